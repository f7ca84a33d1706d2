/*
 * Deletes each chosen used service, first checking whether a system settings entry links to it,
 * and rebuilds the service view once afterwards.
 */
#include "lists/DeleteServices.h"

#include "db/M_database.h"

namespace lists {

DeleteResult DeleteServices(m_DataBase& db, const std::vector<int>& services) {
  DeleteResult r;
  for (int slot : services) {
    if (!db.IsServiceUsed(slot)) continue;
    for (int n = 0; n < m_DataBase::kEntryCount; ++n)
      if (db.GetServiceLinkedService(n) == slot) r.settingsChanged = true;
    db.DeleteService(slot);
    ++r.deleted;
  }
  if (r.deleted) db.BuildServiceView();
  return r;
}

}  // namespace lists
