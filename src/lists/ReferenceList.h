// A reference service list: the order (and, where it tells them, the favorite groups and flags)
// another list is to take. It comes from a .dld file (data or default), from a list exported by
// `torvane-cli export` (CSV or JSON) or from a plain text file with one service name per line.
//
// A reference may be far longer than any channel list (a name list of millions of lines), so an
// entry is kept in a few bytes: its key fields as small numbers (none for a list of names) and its
// name in one shared text.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lists/ServiceMatching.h"

class m_DataBase;

namespace lists {

// What a reference tells of a service besides its name. A list of names tells nothing more and
// keeps none of these.
struct ReferenceService {
  int32_t frequency = -1;  // kHz; -1 unknown
  int32_t serviceId = -1;
  int16_t delivery = -1;
  int16_t type = -1;
  int16_t longitude = -1;  // tenths of a degree east
  int16_t polarity = -1;
  bool hasFlags = false;
  bool locked = false;
  bool skipped = false;
};

struct ReferenceGroup {
  int group = 0;             // 0 to 31
  std::string name;          // record text
  std::vector<int> members;  // indexes of the reference's services, in group order
};

struct ReferenceList {
  enum class Source { Database, Csv, Json, Names };
  Source source = Source::Names;
  std::string names;                       // every service's name (record text), one after another
  std::vector<uint32_t> nameEnds;          // where each name ends in `names`, in the reference's order
  std::vector<ReferenceService> services;  // per service, unless the reference lists names only
  bool hasGroups = false;                  // the reference tells the favorite groups
  std::vector<ReferenceGroup> groups;      // the groups it tells, by group number

  size_t size() const { return nameEnds.size(); }
  // Appends a service: `key` without its name, and its name (record text).
  void Add(const MatchKey& key, const std::string& recordName, ReferenceService flags = {});
  // Appends a service known by its name alone.
  void AddName(const std::string& recordName);
  std::string Name(size_t i) const;
  // The key of service i, its name folded for comparing.
  MatchKey Key(size_t i) const;
  ReferenceService Fields(size_t i) const { return i < services.size() ? services[i] : ReferenceService(); }
  // The reference tells lock and skip flags (a .dld, or an export that has their columns).
  bool HasFlags() const { return !services.empty() && services.front().hasFlags; }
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
