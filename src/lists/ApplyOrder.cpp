/*
 * Puts a service database into the order of a reference list, optionally deletes the services the
 * reference does not list, copies its lock/skip flags and favorite groups, and turns the outcome
 * into a text report. ApplyReferenceOrder refuses a file whose service order is damaged, pairs
 * reference entries with the current services, and then deletes, reorders, copies flags and copies
 * favorites, in that sequence. All of these steps work from one pairing and from the service list
 * taken before any change. NameList packs the unfound names into one string, and
 * ApplyOrderReportText can hand the report out in parts.
 */
#include "lists/ApplyOrder.h"

#include "db/FixedWidthText.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "lists/DeleteServices.h"

namespace lists {

namespace {

// Passed to recordtext::Storable, so the wanted group name is compared in its stored form and a
// name equal in that form is not rewritten.
constexpr size_t kFavoriteNameLength = 15;

// Puts the services in `order` at the head of the service order, in that order.
bool Reorder(m_DataBase& db, const std::vector<int>& order) {
  bool moved = false;
  int previous = -1;
  // Example: order [5, 2, 9] with service 7 first moves 5 before 7, then 2 after 5 and 9 after 2.
  // If 5 is already first it stays where it is.
  for (int s : order) {
    if (previous < 0) {
      const int first = db.FirstService();
      if (first != s) moved |= db.MoveServiceBefore(s, first);
    } else {
      moved |= db.MoveServiceAfter(s, previous);
    }
    previous = s;
  }
  return moved;
}

// Copies lock and skip flags onto paired services that are still in use, writing a flag only where
// it differs. The result counts each service once, even when both of its flags changed.
int TakeFlags(m_DataBase& db, const ReferenceList& reference, const Pairing& pairing,
              const std::vector<ServiceFacts>& services) {
  int changed = 0;
  for (size_t r = 0; r < reference.size(); ++r) {
    const ReferenceService ref = reference.Fields(r);
    const int t = pairing.targetOf[r];
    if (t < 0 || !ref.hasFlags) continue;
    const int slot = services[static_cast<size_t>(t)].slot;
    if (!db.IsServiceUsed(slot)) continue;
    bool change = false;
    if (db.IsServiceLocked(slot) != ref.locked) change |= db.SetServiceLocked(slot, ref.locked);
    if (db.IsServiceSkipped(slot) != ref.skipped) change |= db.SetServiceSkipped(slot, ref.skipped);
    changed += change;
  }
  return changed;
}

std::vector<int> GroupList(const m_DataBase& db, int group) {
  std::vector<int> list;
  for (int i = 0; i < db.GetFavoriteGroupCount(group); ++i)
    list.push_back(db.GetFavoriteGroupEntry(group, i));
  return list;
}

// Gives one group the wanted name and members through the favorite operations.
bool SetGroup(m_DataBase& db, int group, const std::string& name, const std::vector<int>& members) {
  // Bit `group` of a service's favorite mask marks membership; the same mask selects the group for
  // the name setter.
  const uint32_t mask = 1u << group;
  const std::string stored = recordtext::Storable(name, kFavoriteNameLength);
  bool changed = false;
  if (db.GetFavoriteGroupName(group) != stored) changed |= db.SetFavoriteGroupName(mask, stored);
  // Same members in the same order, so only the name can have changed.
  if (GroupList(db, group) == members) return changed;
  // Always takes entry 0, so the loop relies on each toggle or removal taking that entry out of
  // the list. A listed service whose mask bit is clear is removed from the list directly.
  while (db.GetFavoriteGroupCount(group) > 0) {
    const int s = db.GetFavoriteGroupEntry(group, 0);
    if (db.IsServiceInFavorite(s, mask))
      db.ToggleServiceFavorite(s, mask);
    else
      db.RemoveServiceFromFavorite(s, group);
  }
  for (int s : members) {
    // A mask bit without a list entry (a damaged file) is cleared by the first toggle.
    if (db.IsServiceInFavorite(s, mask)) db.ToggleServiceFavorite(s, mask);
    db.ToggleServiceFavorite(s, mask);
  }
  // Counts as a change whenever the member list differed, whatever the calls returned.
  return true;
}

// Maps each in-range group's member indexes through the pairing to current slots. Unused or
// repeated slots are dropped, and at most kFavoriteGroupCapacity members are kept.
int TakeFavorites(m_DataBase& db, const ReferenceList& reference, const Pairing& pairing,
                  const std::vector<ServiceFacts>& services) {
  int changed = 0;
  for (const ReferenceGroup& g : reference.groups) {
    if (g.group < 0 || g.group >= dblayout::kFavoriteGroupCount) continue;
    std::vector<int> members;
    std::vector<bool> listed(dblayout::kServiceCount, false);
    for (int m : g.members) {
      // A member index outside the pairing counts as unpaired.
      const int t = m >= 0 && static_cast<size_t>(m) < pairing.targetOf.size()
                        ? pairing.targetOf[static_cast<size_t>(m)]
                        : -1;
      if (t < 0) continue;
      const int slot = services[static_cast<size_t>(t)].slot;
      if (!db.IsServiceUsed(slot) || listed[static_cast<size_t>(slot)]) continue;
      if (static_cast<int>(members.size()) >= dblayout::kFavoriteGroupCapacity) break;
      listed[static_cast<size_t>(slot)] = true;
      members.push_back(slot);
    }
    changed += SetGroup(db, g.group, g.name, members);
  }
  return changed;
}

}  // namespace

// Example: reference A, B, C and services in order X, C, A give order A, C, X. B is reported as
// not found and X as left over, or X is deleted when deleteUnmatched is set.
ApplyOrderReport ApplyReferenceOrder(m_DataBase& db, const ReferenceList& reference,
                                     const ApplyOrderOptions& options) {
  ApplyOrderReport report;
  std::string why;
  // A damaged order stops everything before any write, with ok left false.
  if (!db.IsServiceOrderConsistent(&why)) {
    report.error = "the service order of the file is damaged (" + why + "); nothing was changed";
    return report;
  }
  const std::vector<ServiceFacts> services = ServicesInOrder(db);
  std::vector<MatchKey> targetKeys;
  for (const ServiceFacts& f : services) targetKeys.push_back(KeyOf(f));
  Pairing pairing = EmptyPairing(reference.size(), targetKeys.size());
  PairServices(
      reference.size(), [&reference](size_t r) { return reference.Key(r); }, targetKeys, pairing);

  report.ok = true;
  report.referenceServices = static_cast<int>(reference.size());
  std::vector<int> order, unmatched;
  for (size_t r = 0; r < reference.size(); ++r) {
    const int t = pairing.targetOf[r];
    if (t < 0) {
      report.notFound.push_back(reference.Name(r));
      continue;
    }
    (pairing.by[r] == MatchedBy::Id ? report.matchedById : report.matchedByName)++;
    order.push_back(services[static_cast<size_t>(t)].slot);
  }
  for (size_t t = 0; t < services.size(); ++t)
    if (pairing.referenceOf[t] < 0) unmatched.push_back(services[t].slot);
  report.leftOver = static_cast<int>(unmatched.size());

  if (options.deleteUnmatched) {
    const DeleteResult d = DeleteServices(db, unmatched);
    report.deleted = d.deleted;
    report.settingsChanged = d.settingsChanged;
  } else {
    order.insert(order.end(), unmatched.begin(), unmatched.end());
  }
  report.orderChanged = Reorder(db, order);
  if (options.flags) report.flagsChanged = TakeFlags(db, reference, pairing, services);
  if (options.favorites) {
    if (!reference.hasGroups)
      report.favoritesSkipped = "the reference has no favorite groups";
    else if (!db.FavoriteGroupsPresent())
      report.favoritesSkipped = "the file keeps no favorite groups";
    else
      report.favoriteGroupsChanged = TakeFavorites(db, reference, pairing, services);
  }
  report.dataChanged = report.orderChanged || report.deleted > 0 || report.flagsChanged > 0 ||
                       report.favoriteGroupsChanged > 0;
  // The service view is rebuilt only after something was written.
  if (report.dataChanged) db.BuildServiceView();
  return report;
}

// Pushing "ab" and then "cde" gives text "abcde" and ends [2, 5].
void NameList::push_back(const std::string& name) {
  m_text += name;
  m_ends.push_back(static_cast<uint32_t>(m_text.size()));
}

// Index 1 from the example above starts at offset 2 and has length 3, giving "cde".
std::string NameList::operator[](size_t i) const {
  const size_t begin = i ? m_ends[i - 1] : 0;
  return m_text.substr(begin, m_ends[i] - begin);
}

std::vector<std::string> NameList::ToVector() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
  return out;
}

void ApplyOrderReportText(const ApplyOrderReport& r, const std::function<void(const std::string&)>& write) {
  if (!r.ok) {
    write("error: " + r.error + "\n");
    return;
  }
  std::string out;
  out += "reference services: " + std::to_string(r.referenceServices) + "\n";
  out += "matched by ID: " + std::to_string(r.matchedById) + "\n";
  out += "matched by name: " + std::to_string(r.matchedByName) + "\n";
  out += "not found: " + std::to_string(r.notFound.size()) + "\n";
  // The names one by one: a long reference may leave millions unfound.
  for (size_t i = 0; i < r.notFound.size(); ++i) {
    out += "  " + FromRecord(r.notFound[i]).toStdString() + "\n";
    // The buffer is handed out each time it passes 65536 bytes, so the whole not-found list is
    // never held as one text.
    if (out.size() > 65536) {
      write(out);
      out.clear();
    }
  }
  out += "left over: " + std::to_string(r.leftOver) +
         (r.deleted ? " (deleted " + std::to_string(r.deleted) + ")" : "") + "\n";
  if (!r.favoritesSkipped.empty())
    out += "favorite groups not taken: " + r.favoritesSkipped + "\n";
  else if (r.favoriteGroupsChanged)
    out += "favorite groups changed: " + std::to_string(r.favoriteGroupsChanged) + "\n";
  if (r.flagsChanged) out += "lock/skip flags changed: " + std::to_string(r.flagsChanged) + "\n";
  if (!r.dataChanged) out += "the list already had this order; nothing changed\n";
  write(out);
}

std::string ApplyOrderReportText(const ApplyOrderReport& r) {
  std::string out;
  ApplyOrderReportText(r, [&out](const std::string& part) { out += part; });
  return out;
}

}  // namespace lists
