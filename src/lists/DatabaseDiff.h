// What differs between two databases, in words a user understands: services added, deleted,
// renamed, moved and changed; transponders, satellites, providers and CA systems changed;
// favorite groups changed; system settings changed. Services are paired by slot where both
// records agree on which service they are, then by identity and by name, so that a rename is
// a rename and a move is a move.
#pragma once
#include <string>
#include <vector>

class m_DataBase;

namespace lists {

enum class DiffSection {
  File,
  Service,
  Transponder,
  TerrestrialTransponder,
  Satellite,
  Provider,
  CaSystem,
  Favorite,
  System
};
enum class DiffAction { Added, Deleted, Renamed, Moved, Changed, Reordered };

struct FieldChange {
  std::string field;   // "audio PID", "frequency", ...
  std::string before;  // UTF-8 texts of the values
  std::string after;
};

struct DiffItem {
  DiffSection section = DiffSection::Service;
  DiffAction action = DiffAction::Changed;
  std::string subject;  // what it concerns (UTF-8): a service name, "group 1 \"News\"", ...
  std::string detail;   // more about it (UTF-8): where a service is, the member of a group, ...
  int oldPosition = 0;  // services: 1-based places in each service order, 0 where it has none
  int newPosition = 0;
  std::vector<FieldChange> changes;
};

struct DiffReport {
  std::vector<DiffItem> items;  // grouped by section, in the order of DiffSection
  bool Equal() const { return items.empty(); }
};

DiffReport CompareDatabases(const m_DataBase& a, const m_DataBase& b);

std::string DiffReportText(const DiffReport& report);
std::string DiffReportJson(const DiffReport& report);

const char* DiffSectionName(DiffSection section);  // "services", "transponders", ...
const char* DiffActionName(DiffAction action);     // "added", "deleted", ...

}  // namespace lists
