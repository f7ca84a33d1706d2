// A reference service list: the order (and, where it tells them, the favorite groups and flags)
// another list is to take. It comes from a .dld file (data or default), from a list exported by
// `torvane-cli export` (CSV or JSON) or from a plain text file with one service name per line.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lists/ServiceMatching.h"

class m_DataBase;

namespace lists {

struct ReferenceService {
  MatchKey key;
  std::string name;  // record text, for reports
  bool hasFlags = false;
  bool locked = false;
  bool skipped = false;
};

struct ReferenceGroup {
  int group = 0;             // 0 to 31
  std::string name;          // record text
  std::vector<int> members;  // indexes into ReferenceList::services, in group order
};

struct ReferenceList {
  enum class Source { Database, Csv, Json, Names };
  Source source = Source::Names;
  std::vector<ReferenceService> services;  // in the reference's order
  bool hasGroups = false;                  // the reference tells the favorite groups
  std::vector<ReferenceGroup> groups;      // the groups it tells, by group number
};

ReferenceList ReferenceFromDatabase(const m_DataBase& db);

// Reads a .dld file whole, the way the editor reads every .dld; null with the reason in `error`
// when it cannot be read.
using DatabaseReader =
    std::function<std::unique_ptr<m_DataBase>(const std::string& path, std::string& error)>;

// Reads a reference of any of the kinds (a .dld through `readDatabase`); false with a reason for
// the user when the file cannot be read or is none of them.
bool ReadReferenceFile(const std::string& path, const DatabaseReader& readDatabase, ReferenceList& out,
                       std::string& error);
// The text kinds: an exported CSV or JSON list, or one name per line (UTF-8, or Latin-1 when the
// bytes are not UTF-8).
bool ParseReferenceText(const std::string& bytes, ReferenceList& out, std::string& error);

}  // namespace lists
