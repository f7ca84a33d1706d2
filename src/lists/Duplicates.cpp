/*
 * Finds services that a database holds more than once, lists them as text and picks which copies
 * to delete by default. FindDuplicates reads the services in order and builds two keyed lists: a
 * carrier-and-service-ID key for each service that has a transponder, and a delivery, satellite
 * and folded-name key for each named service. GroupsOf turns each keyed list into groups of two or
 * more. The report holds the same-service groups first, then the same-name groups that are not
 * already covered by one same-service group. DefaultDuplicateDeletions and DuplicateReportText
 * both work from that report, and DeleteDuplicateServices passes the chosen slots on to
 * DeleteServices.
 */
#include "lists/Duplicates.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "db/FixedWidthText.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"

namespace lists {

namespace {

// What makes two services the same service: where the carrier is and the service ID. The same
// transponder slot gives the same carrier, so one key covers both rules.
using ServiceKey = std::tuple<int, int, int64_t, int, int, int>;

// std::map compares the tuple field by field, so two services share a key only when all six values
// are equal.
ServiceKey SameServiceKey(const ServiceFacts& f) {
  return {f.delivery, f.satellite, f.frequency, f.polarity, f.symbolRate, f.serviceId};
}

// Buckets the indexes by key. FindDuplicates fills `keyed` in ascending index, so each bucket
// keeps service order. For example, keys A, B, A at indexes 0, 1, 2 give the single group {0, 2},
// and B is dropped as a singleton.
template <typename Key>
std::vector<std::vector<size_t>> GroupsOf(const std::vector<ServiceFacts>& services,
                                          const std::vector<std::pair<Key, size_t>>& keyed) {
  std::map<Key, std::vector<size_t>> byKey;
  for (const auto& k : keyed) byKey[k.first].push_back(k.second);
  std::vector<std::vector<size_t>> groups;
  for (auto& entry : byKey)
    if (entry.second.size() > 1) groups.push_back(entry.second);
  // In the service order of each group's first service.
  std::sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
    // Each index falls in one bucket only, so no two groups of one kind share a first service.
    return services[a.front()].position < services[b.front()].position;
  });
  return groups;
}

// For example, this returns "terrestrial 474000 kHz", or "(no transponder)" when the frequency is
// negative. Otherwise it returns the satellite name, or "no satellite" when there is no satellite
// index, with the longitude added when it is known.
std::string Where(const ServiceFacts& f) {
  if (f.delivery == kDeliveryTerrestrial)
    return "terrestrial " +
           (f.frequency >= 0 ? std::to_string(f.frequency) + " kHz" : std::string("(no transponder)"));
  std::string sat =
      f.satellite >= 0 ? FromRecord(f.satelliteName).toStdString() : std::string("no satellite");
  if (f.longitude >= 0) sat += " (" + LongitudeText(f.longitude) + ")";
  return sat;
}

}  // namespace

int DuplicateReport::Count(DuplicateKind kind) const {
  int n = 0;
  // The bool adds 0 or 1.
  for (const DuplicateGroup& g : groups) n += g.kind == kind;
  return n;
}

DuplicateReport FindDuplicates(const m_DataBase& db) {
  const std::vector<ServiceFacts> services = ServicesInOrder(db);
  std::vector<std::pair<ServiceKey, size_t>> sameService;
  std::vector<std::pair<std::tuple<int, int, std::string>, size_t>> sameName;
  for (size_t i = 0; i < services.size(); ++i) {
    const ServiceFacts& f = services[i];
    // A service without a transponder has no carrier to compare.
    if (f.transponder >= 0) sameService.push_back({SameServiceKey(f), i});
    // Names that fold to empty text are never grouped by name.
    const std::string name = FoldName(f.name);
    // Terrestrial services get -1 as their satellite, so all of them are compared by name
    // together, whatever their satellite field holds.
    if (!name.empty())
      sameName.push_back({{f.delivery, f.delivery == kDeliveryTerrestrial ? -1 : f.satellite, name}, i});
  }
  DuplicateReport report;
  // For each service index, the report index of its same-service group, or -1 when it has none.
  // The same-name pass uses it.
  std::vector<int> serviceGroupOf(services.size(), -1);
  for (const auto& members : GroupsOf(services, sameService)) {
    DuplicateGroup g;
    g.kind = DuplicateKind::SameService;
    for (size_t i : members) {
      serviceGroupOf[i] = static_cast<int>(report.groups.size());
      g.services.push_back(services[i]);
    }
    report.groups.push_back(g);
  }
  for (const auto& members : GroupsOf(services, sameName)) {
    // A name group is skipped only when its first member is in a same-service group and every
    // member is in that same group. For example, {3, 7} with both in group 0 is skipped, but {3,
    // 7, 9} with 9 outside group 0 is kept.
    const int first = serviceGroupOf[members.front()];
    bool covered = first >= 0;
    for (size_t i : members) covered = covered && serviceGroupOf[i] == first;
    if (covered) continue;
    DuplicateGroup g;
    g.kind = DuplicateKind::SameName;
    for (size_t i : members) g.services.push_back(services[i]);
    report.groups.push_back(g);
  }
  return report;
}

std::vector<int> DefaultDuplicateDeletions(const DuplicateReport& report, bool sameNames) {
  std::vector<int> victims;
  std::set<int> deleted;
  // The set keeps a slot that appears in several groups from being listed twice. The victims stay
  // in first-seen order.
  auto remove = [&](int slot) {
    if (deleted.insert(slot).second) victims.push_back(slot);
  };
  // The same-service pass runs first and keeps the first member of each group.
  for (const DuplicateGroup& g : report.groups)
    if (g.kind == DuplicateKind::SameService)
      for (size_t i = 1; i < g.services.size(); ++i) remove(g.services[i].slot);
  if (!sameNames) return victims;
  // Of a group of the same name, the first service that is not already going stays.
  for (const DuplicateGroup& g : report.groups) {
    if (g.kind != DuplicateKind::SameName) continue;
    bool kept = false;
    // The pass skips services that are already going before it sets `kept`. For example, with
    // slots 5, 8, 12 where 5 is already deleted, 8 stays and 12 is removed.
    for (const ServiceFacts& f : g.services) {
      if (deleted.count(f.slot)) continue;
      if (kept) remove(f.slot);
      kept = true;
    }
  }
  return victims;
}

DeleteResult DeleteDuplicateServices(m_DataBase& db, const std::vector<int>& services) {
  return DeleteServices(db, services);
}

std::string DuplicateReportText(const DuplicateReport& report) {
  std::string out;
  // Each kind gets a heading with its group count, singular for exactly one, and then its groups.
  for (DuplicateKind kind : {DuplicateKind::SameService, DuplicateKind::SameName}) {
    const bool same = kind == DuplicateKind::SameService;
    out += std::string(same ? "same service more than once" : "same name on one satellite") + ": " +
           std::to_string(report.Count(kind)) + (report.Count(kind) == 1 ? " group\n" : " groups\n");
    for (const DuplicateGroup& g : report.groups) {
      if (g.kind != kind) continue;
      const ServiceFacts& f = g.services.front();
      out += "  ";
      // A same-service heading describes the first member's carrier. On satellite the frequency is
      // divided by 1000 (kHz to MHz), and terrestrial headings leave out the frequency, polarity
      // and symbol rate.
      if (same)
        out += Where(f) +
               (f.delivery == kDeliveryTerrestrial
                    ? std::string()
                    : " " + std::to_string(f.frequency / 1000) + " " + PolarityText(f.polarity) + " " +
                          std::to_string(f.symbolRate)) +
               ", service ID " + std::to_string(f.serviceId) + ":\n";
      else
        out += "\"" + FromRecord(recordtext::Trim(f.name)).toStdString() + "\" on " + Where(f) + ":\n";
      // Same-name lines add each member's service ID, since that is where the members differ.
      for (const ServiceFacts& s : g.services)
        out += "    position " + std::to_string(s.position) + "  \"" + FromRecord(s.name).toStdString() +
               "\"" + (same ? "" : "  service ID " + std::to_string(s.serviceId)) + "\n";
    }
  }
  return out;
}

}  // namespace lists
