// Deleting a set of services through the database's own deletion, with all its consequences
// (service order, counts, favorite groups, provider and CA-system uses, system settings entries).
#pragma once
#include <vector>

class m_DataBase;

namespace lists {

struct DeleteResult {
  int deleted = 0;
  // Entries of the system settings record that referred to a deleted service were cleared: the
  // settings record must be written by the next save.
  bool settingsChanged = false;
};

// Deletes every used service of `services` (free slots and repeats are skipped) and rebuilds the
// service view when something was deleted.
DeleteResult DeleteServices(m_DataBase& db, const std::vector<int>& services);

}  // namespace lists
