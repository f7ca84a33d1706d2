// Brings a service list into the order of a reference list: the services the reference lists
// come first, in its order; the others follow in their current order (or are deleted). The
// reference's favorite groups and lock/skip flags can be taken as well. Everything goes through
// the database's own operations, so the service order, counts and links stay right.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lists/ReferenceList.h"

class m_DataBase;

namespace lists {

struct ApplyOrderOptions {
  bool deleteUnmatched = false;  // delete the services the reference does not list
  bool favorites = false;        // take the reference's favorite groups (names and members)
  bool flags = false;            // take the reference's lock and skip flags
};

// Names one after another in one text: a long reference can leave millions of them unfound.
class NameList {
 public:
  void push_back(const std::string& name);
  size_t size() const { return m_ends.size(); }
  bool empty() const { return m_ends.empty(); }
  std::string operator[](size_t i) const;
  std::vector<std::string> ToVector() const;

 private:
  std::string m_text;
  std::vector<uint32_t> m_ends;
};

struct ApplyOrderReport {
  bool ok = false;
  std::string error;  // why nothing was changed
  int referenceServices = 0;
  int matchedById = 0;
  int matchedByName = 0;
  NameList notFound;  // names (record text) of reference services no service matched
  int leftOver = 0;   // services the reference does not list
  int deleted = 0;    // of those, deleted
  bool orderChanged = false;
  int flagsChanged = 0;           // services whose lock or skip flag changed
  int favoriteGroupsChanged = 0;  // groups whose name or members changed
  std::string favoritesSkipped;   // why the favorite groups were not taken, when asked for
  bool dataChanged = false;
  bool settingsChanged = false;  // a deletion cleared system settings entries
};

ApplyOrderReport ApplyReferenceOrder(m_DataBase& db, const ReferenceList& reference,
                                     const ApplyOrderOptions& options);

// The report in words, one fact per line.
std::string ApplyOrderReportText(const ApplyOrderReport& report);
// The same handed to `write` in parts, for a report too long to hold twice.
void ApplyOrderReportText(const ApplyOrderReport& report,
                          const std::function<void(const std::string&)>& write);

}  // namespace lists
