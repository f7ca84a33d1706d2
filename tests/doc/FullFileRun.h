// A random mix of the editing operations on a database, each checked against what it should
// have done: adds and deletes of services and transponders, single and block moves, flag
// toggles, favorites and transponder assignments. Used by the tests that run long random
// sessions on the generated full file.
#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GeneratedFiles.h"

namespace generated {

// Drives the random session. Each Step resets the service view, picks one editing operation with
// weighted odds, performs it on the shared database and checks the outcome, returning text only
// when an expectation fails. It keeps the last touched transponder list for the caller's numbering
// check and the refusal kinds seen so far. It also keeps a favoured transponder slot that persists
// across steps so that it fills up.
class FullFileRun {
 public:
  // The database is held by reference and must outlive the run. The same seed replays the same
  // operations, so a failing step can be reproduced.
  FullFileRun(m_DataBase& db, uint32_t seed) : m_db(db), m_rng(seed) {}

  // One random operation; returns a description of a broken expectation, or "".
  std::string Step() {
    // Reset to 0 so that after a service-only step the caller checks satellite 0's numbering. The
    // transponder steps overwrite it through SelectTransponderList.
    m_touched = 0;
    // Each step starts from a freshly drawn service view, and every row number below refers to the
    // view built here.
    ResetServiceView();
    // Sixteen equal cases weight the operations. Service adds, service deletes, single moves,
    // block moves and favorites get two cases each (1 in 8). The rest get one (1 in 16), with 15
    // falling to the default.
    switch (Pick(16)) {
      case 0:
      case 1: return AddService();
      case 2:
      case 3: return DeleteService();
      case 4: return DeleteMarked();
      case 5:
      case 6: return MoveOne();
      case 7:
      case 8: return MoveBlock();
      case 9: return ToggleFlags();
      case 10:
      case 11: return ToggleFavorite();
      case 12: return AddTransponder();
      case 13: return DeleteTransponders();
      case 14: return MoveTransponders();
      default: return AssignTransponder();
    }
  }

  // The list the last step worked on: a satellite index, -1 for the terrestrial list, or 0 when no
  // transponder list was touched.
  int Touched() const { return m_touched; }
  // The names of operations refused at a limit that also left the database unchanged.
  const std::set<std::string>& Refused() const { return m_refused; }

 private:
  // Reduces the 32-bit draw modulo n, so n must be positive. Pick(16) gives 0..15.
  int Pick(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }

  void ResetServiceView() {
    ViewState v = m_db.GetViewState();
    v.viewMode = VIEW_ALL;
    v.serviceSort = SORT_ORIGINAL;
    // serviceType is 0 in seven of ten draws, otherwise 1 or 2 with equal odds.
    v.serviceType = Pick(10) < 7 ? 0 : Pick(2) + 1;
    const int d = Pick(10);
    // The delivery draw d of 0..9 maps 0..6 to satellite (70%), 7..8 to any (20%) and 9 to
    // terrestrial (10%).
    v.deliveryKind = d < 7 ? DELIVERY_SATELLITE : d < 9 ? DELIVERY_ANY : DELIVERY_TERRESTRIAL;
    v.satellite = Pick(dblayout::kSatelliteCount);
    m_db.SetViewState(v);
    // The view is rebuilt so that GetServiceViewCount and GetServiceViewEntry follow the new
    // state.
    m_db.BuildServiceView();
  }

  // Rows are 1-based, so a view of 5 gives rows 1..5. For an empty view the max keeps Pick from
  // dividing by zero and yields row 1.
  int RandomRow() { return 1 + Pick(std::max(1, m_db.GetServiceViewCount())); }

  // Tries up to 64 random slots and returns the first used one. Only when all miss does it fall
  // back to the first service of the order, so a sparse table still yields a service.
  int RandomUsedService() {
    for (int tries = 0; tries < 64; ++tries) {
      const int s = Pick(dblayout::kServiceCount);
      if (m_db.IsServiceUsed(s)) return s;
    }
    return m_db.FirstService();
  }

  // Marks up to n random services of the view; returns the marked ones in view order.
  std::vector<int> MarkRandom(int n) {
    // Clearing first means only this call's picks end up marked.
    m_db.UnselectAllServices();
    const int count = m_db.GetServiceViewCount();
    if (count == 0) return {};
    // Picks may repeat, so fewer than n services can be marked. With n = 0 none are.
    for (int i = 0; i < n; ++i) m_db.SetServiceMark(m_db.GetServiceViewEntry(1 + Pick(count)), true);
    // Collecting by walking the view drops the repeats and gives view order, which MoveBlock
    // expects the moved block to keep.
    std::vector<int> marked;
    for (int p = 1; p <= count; ++p)
      if (m_db.IsServiceMarked(m_db.GetServiceViewEntry(p))) marked.push_back(m_db.GetServiceViewEntry(p));
    return marked;
  }

  // Compares the database with a snapshot taken before a refused operation.
  std::string Unchanged(const std::vector<uint8_t>& before, const char* what) {
    // The kind is recorded even when the comparison fails. The test expects each limit kind to be
    // reached at least once.
    m_refused.insert(what);
    // The encoded database is compared byte for byte with the snapshot taken before the call.
    return m_db.EncodeDatabase() == before ? std::string()
                                           : std::string(what) + " was refused but changed the database";
  }

  // Adds one to eight services, so that the table refills and meets its limit; a refusal ends
  // the burst.
  std::string AddService() {
    // The burst stops early once the table is full. With 3 free slots and n = 8, three adds fill
    // it.
    for (int n = 1 + Pick(8); n > 0 && m_db.GetUsedServiceCount() < dblayout::kServiceCount; --n) {
      const std::string broken = AddOneService();
      if (!broken.empty()) return broken;
    }
    // This final add always runs. After a burst that filled the table, it is the one that meets
    // the limit and must be refused.
    return AddOneService();
  }

  std::string AddOneService() {
    // Rows range over 1..count+2, so up to two rows lie past the view's end.
    const int row = 1 + Pick(m_db.GetServiceViewCount() + 2);
    const bool full = m_db.GetUsedServiceCount() >= dblayout::kServiceCount;
    // A snapshot is taken only when a refusal is expected.
    const std::vector<uint8_t> before = full ? m_db.EncodeDatabase() : std::vector<uint8_t>();
    // The row's service is read before the add, which shifts the view.
    const int anchor = m_db.GetServiceViewEntry(row);
    const bool anchorUsed = m_db.IsServiceUsed(anchor);
    const int count = m_db.GetUsedServiceCount();
    const int slot = m_db.AddService(row, Pick(2) == 1);
    // At capacity, a negative slot must leave the database byte-identical, and any slot counts as
    // a failure.
    if (full) return slot < 0 ? Unchanged(before, "adding a service") : "a service was added to a full table";
    if (slot < 0) return "adding a service was refused below the capacity";
    if (m_db.GetUsedServiceCount() != count + 1 || m_db.GetServiceName(slot) != "New Service")
      return "the added service is not counted or not filled";
    // With a used service at the row, the new one must directly precede it in the order. Otherwise
    // it must be last.
    if (anchorUsed ? m_db.NextService(slot) != anchor : m_db.LastService() != slot)
      return "the added service is not in front of the row's service";
    return "";
  }

  std::string DeleteService() {
    const int s = RandomUsedService();
    const int count = m_db.GetUsedServiceCount();
    m_db.DeleteService(s);
    // The service must become unused and the count must drop by exactly one.
    if (m_db.IsServiceUsed(s) || m_db.GetUsedServiceCount() != count - 1)
      return "the deleted service is still counted";
    return "";
  }

  std::string DeleteMarked() {
    // Zero to five picks. An empty result tests the fallback to the current service.
    const std::vector<int> marked = MarkRandom(Pick(6));
    // When services are marked the current service is -1, so only the marks may be deleted.
    const int current =
        marked.empty() && m_db.GetServiceViewCount() > 0 ? m_db.GetServiceViewEntry(RandomRow()) : -1;
    m_db.SetCurrentService(current);
    const int count = m_db.GetUsedServiceCount();
    // The expected removals are the number of marks, or one for a used current service when
    // nothing is marked, else zero. Marks {4, 9} give 2.
    const size_t expected = marked.empty() ? (m_db.IsServiceUsed(current) ? 1u : 0u) : marked.size();
    m_db.DeleteMarkedServices();
    if (m_db.GetUsedServiceCount() != count - static_cast<int>(expected))
      return "deleting the marked services miscounted";
    for (int s : marked)
      if (m_db.IsServiceUsed(s)) return "a marked service survived the deletion";
    return "";
  }

  std::string MoveOne() {
    const int s = RandomUsedService();
    const int a = RandomUsedService();
    const bool after = Pick(2) == 0;
    // The order is snapshotted to check a refused move and to compare the sets after a move.
    const std::vector<int> before = m_db.ServiceOrder();
    const bool moved = after ? m_db.MoveServiceAfter(s, a) : m_db.MoveServiceBefore(s, a);
    const std::vector<int> order = m_db.ServiceOrder();
    if (!moved) {
      // A refusal is accepted only when the service already stands where the move would put it: it
      // is its own anchor, or already directly after or before the anchor.
      const bool inPlace = s == a || (after ? m_db.NextService(a) == s : m_db.NextService(s) == a);
      if (!inPlace) return "a move was refused although the service was elsewhere";
      return order == before ? std::string() : "a refused move changed the order";
    }
    if (after ? m_db.NextService(a) != s : m_db.NextService(s) != a)
      return "the moved service is not next to its anchor";
    // Sorted copies compare the orders as multisets. A move may reorder services but must not lose
    // or duplicate any.
    std::vector<int> a1 = before, a2 = order;
    std::sort(a1.begin(), a1.end());
    std::sort(a2.begin(), a2.end());
    return a1 == a2 ? std::string() : "a move changed the set of services in the order";
  }

  std::string MoveBlock() {
    const std::vector<int> marked = MarkRandom(1 + Pick(8));
    // Only an empty view yields no marks.
    if (marked.empty()) return "";
    const int row = RandomRow();
    const bool after = Pick(2) == 0;
    // Half the time the marks are gathered first, so block moves run on both scattered and
    // contiguous marks.
    if (Pick(2) == 0) m_db.GatherMarkedServices();
    // The row's service is read before the move, which changes what stands at the row.
    const int anchor = m_db.GetServiceViewEntry(row);
    const int first = after ? m_db.MoveMarkedServicesAfter(row) : m_db.MoveMarkedServicesBefore(row);
    if (first != marked.front()) return "a block move did not report the first marked service";
    // The marked services stand together in their view order, next to an unmarked anchor.
    const std::vector<int> order = m_db.ServiceOrder();
    const auto at = std::find(order.begin(), order.end(), marked.front());
    // The marked services must stand together in the full order, in their view order, starting at
    // the first marked one. The length check keeps std::equal inside the order.
    if (at == order.end() || order.end() - at < static_cast<long>(marked.size()) ||
        !std::equal(marked.begin(), marked.end(), at))
      return "the moved block is not together in its view order";
    // When the row's service is itself marked it has no fixed place beside the block, so the
    // neighbour check is skipped.
    if (std::find(marked.begin(), marked.end(), anchor) == marked.end()) {
      // The anchor must directly precede the block for an after move, or directly follow its last
      // member for a before move. A block of 3 at index 10 needs the anchor at index 13.
      const bool placed = after ? at != order.begin() && *(at - 1) == anchor
                                : at + static_cast<long>(marked.size()) != order.end() &&
                                      *(at + static_cast<long>(marked.size())) == anchor;
      if (!placed) return "the moved block is not next to the row's service";
    }
    return "";
  }

  std::string ToggleFlags() {
    // Without marks, the toggle is applied to the current service, set here to a random used one.
    std::vector<int> targets = MarkRandom(Pick(4));
    if (targets.empty()) {
      m_db.SetCurrentService(RandomUsedService());
      targets.push_back(m_db.GetCurrentService());
    }
    // Member pointers pair each database toggle with its per-service getter, so one check loop
    // covers all four flags.
    struct Flag {
      void (m_DataBase::*toggle)();
      bool (M_program::*get)(int) const;
    };
    static const Flag kFlags[] = {
        {&m_DataBase::ToggleMarkedServicesLocked, &M_program::IsServiceLocked},
        {&m_DataBase::ToggleMarkedServicesSkipped, &M_program::IsServiceSkipped},
        {&m_DataBase::ToggleMarkedServicesScrambled, &M_program::IsServiceScrambled},
        {&m_DataBase::ToggleMarkedServicesHd, &M_program::IsServiceHd}};
    const Flag& f = kFlags[Pick(4)];
    std::vector<bool> before;
    for (int s : targets) before.push_back((m_db.*f.get)(s));
    (m_db.*f.toggle)();
    for (size_t i = 0; i < targets.size(); ++i) {
      // HD applies to TV services only.
      const bool flips = f.get != &M_program::IsServiceHd || m_db.GetServiceType(targets[i]) == 0;
      // Every flag except HD must invert. HD inverts only on type 0 services, so a type 1 service
      // with HD off stays off.
      if ((m_db.*f.get)(targets[i]) != (flips ? !before[i] : before[i]))
        return "a flag toggle missed a service";
    }
    return "";
  }

  std::string ToggleFavorite() {
    const int s = RandomUsedService();
    const int group = Pick(dblayout::kFavoriteGroupCount);
    // Groups are single bits of a mask; group 3 gives mask 8.
    const uint32_t mask = 1u << group;
    const bool member = m_db.IsServiceInFavorite(s, mask);
    const int count = m_db.GetFavoriteGroupCount(group);
    // A refusal is expected only for joining a group already at capacity, never for leaving one.
    const bool full = !member && count >= dblayout::kFavoriteGroupCapacity;
    const std::vector<uint8_t> before = full ? m_db.EncodeDatabase() : std::vector<uint8_t>();
    const bool changed = m_db.ToggleServiceFavorite(s, mask);
    if (full)
      return changed ? "a full favorite group took a service" : Unchanged(before, "joining a favorite group");
    if (!changed) return "a favorite toggle was refused below the capacity";
    // Membership must flip and the group count must move by one in the matching direction: -1 on
    // leaving, +1 on joining.
    if (m_db.IsServiceInFavorite(s, mask) == member ||
        m_db.GetFavoriteGroupCount(group) != count + (member ? -1 : 1))
      return "a favorite toggle did not change the membership";
    return "";
  }

  // Points the transponder view at a random satellite (or the terrestrial list).
  int SelectTransponderList() {
    ViewState v = m_db.GetViewState();
    // One draw in five selects the terrestrial list.
    const bool terrestrial = Pick(5) == 0;
    v.deliveryKind = terrestrial ? DELIVERY_TERRESTRIAL : DELIVERY_SATELLITE;
    v.satellite = Pick(dblayout::kSatelliteCount);
    m_db.SetViewState(v);
    m_db.BuildTransponderView();
    // Recorded so that the caller checks the numbering of exactly this list after the step.
    m_touched = terrestrial ? -1 : v.satellite;
    return m_touched;
  }

  std::string AddTransponder() {
    const int list = SelectTransponderList();
    // Rows 1..count+1, where the last row lies just past the list.
    const int row = 1 + Pick(m_db.GetTransponderViewCount() + 1);
    // A terrestrial add meets one limit. A satellite add is refused when the whole table is full
    // or when that satellite's own list is full.
    const bool full =
        list < 0 ? m_db.GetTerTransponderCount() >= dblayout::kTerCount
                 : m_db.GetTransponderCount() >= dblayout::kTransponderCount ||
                       m_db.GetSatelliteTransponderCount(list) >= dblayout::kTranspondersPerSatellite;
    const std::vector<uint8_t> before = full ? m_db.EncodeDatabase() : std::vector<uint8_t>();
    const int atRow = m_db.GetTransponderViewEntry(row);
    // Read before the add: whether the row held a transponder, and which one.
    const bool rowHolds = row <= m_db.GetTransponderViewCount();
    const int slot = m_db.AddTransponder(row);
    if (full)
      return slot < 0 ? Unchanged(before, "adding a transponder") : "a transponder was added to a full list";
    if (slot < 0) return "adding a transponder was refused below the capacity";
    // Only satellite adds are checked for position. Terrestrial adds are checked only for being
    // accepted.
    if (list >= 0) {
      const std::vector<int> now = generated::TranspondersInNumberOrder(m_db, list);
      const auto at = std::find(now.begin(), now.end(), slot);
      if (at == now.end()) return "the added transponder is not in its satellite's list";
      // In number order the new slot must directly precede the row's former transponder. A
      // past-end row has no neighbour to check.
      if (rowHolds && (at + 1 == now.end() || *(at + 1) != atRow))
        return "the added transponder is not in front of the row's transponder";
    }
    return "";
  }

  std::string DeleteTransponders() {
    const int list = SelectTransponderList();
    const int count = m_db.GetTransponderViewCount();
    if (count == 0) return "";
    m_db.UnselectAllTransponders();
    std::vector<int> targets;
    // Zero to two picks, and repeats collapse.
    const int marks = Pick(3);
    for (int i = 0; i < marks; ++i)
      m_db.SetTransponderMark(m_db.GetTransponderViewEntry(1 + Pick(count)), true);
    for (int p = 1; p <= count; ++p)
      if (m_db.IsTransponderMarked(m_db.GetTransponderViewEntry(p)))
        targets.push_back(m_db.GetTransponderViewEntry(p));
    // With nothing marked, the selected transponder is the one expected to go.
    if (targets.empty()) {
      m_db.SetSelectedTransponder(m_db.GetTransponderViewEntry(1 + Pick(count)));
      targets.push_back(m_db.GetSelectedTransponder());
    }
    const int before = list < 0 ? m_db.GetTerTransponderCount() : m_db.GetSatelliteTransponderCount(list);
    m_db.DeleteMarkedTransponders();
    const int after = list < 0 ? m_db.GetTerTransponderCount() : m_db.GetSatelliteTransponderCount(list);
    // The list's count must drop by exactly the number of targets.
    if (after != before - static_cast<int>(targets.size())) return "deleting transponders miscounted";
    for (int t : targets)
      if (list < 0 ? m_db.IsTerTransponderUsed(t) : m_db.IsTransponderUsed(t))
        return "a deleted transponder is still used";
    return "";
  }

  std::string MoveTransponders() {
    const int list = SelectTransponderList();
    const int count = m_db.GetTransponderViewCount();
    // A move needs at least two transponders in the list.
    if (count < 2) return "";
    const std::vector<int> before = generated::TranspondersInNumberOrder(m_db, list);
    const int tp = m_db.GetTransponderViewEntry(1 + Pick(count));
    const int anchor = m_db.GetTransponderViewEntry(1 + Pick(count));
    const bool after = Pick(2) == 0;
    // One time in three this is a block move of up to two marked transponders to a random row.
    // Otherwise a single transponder moves by slot through the terrestrial or satellite call. tp
    // and anchor may be equal.
    if (Pick(3) == 0) {
      m_db.UnselectAllTransponders();
      m_db.SetTransponderMark(tp, true);
      m_db.SetTransponderMark(m_db.GetTransponderViewEntry(1 + Pick(count)), true);
      const int row = 1 + Pick(count);
      if (after)
        m_db.MoveMarkedTranspondersAfter(row, list);
      else
        m_db.MoveMarkedTranspondersBefore(row, list);
    } else if (list < 0) {
      if (after)
        m_db.MoveTerTransponderAfter(tp, anchor);
      else
        m_db.MoveTerTransponderBefore(tp, anchor);
    } else if (after) {
      m_db.MoveTransponderAfter(list, tp, anchor);
    } else {
      m_db.MoveTransponderBefore(list, tp, anchor);
    }
    std::vector<int> now = generated::TranspondersInNumberOrder(m_db, list);
    std::vector<int> sortedBefore = before;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    // Only the sets of slots are compared, since numbers may change. The numbering itself is
    // checked by the caller through Touched.
    std::sort(now.begin(), now.end());
    return now == sortedBefore ? std::string() : "a transponder move changed the set of transponders";
  }

  // Puts the marked services (or the current one) on a transponder: each joins while the
  // transponder carries at most 120 services, so it can reach 121. Half of the assignments go to
  // one favoured transponder, which fills up over the run and starts refusing.
  std::string AssignTransponder() {
    // Satellite services only: a terrestrial service's field indexes the terrestrial table.
    ViewState v = m_db.GetViewState();
    v.deliveryKind = DELIVERY_SATELLITE;
    m_db.SetViewState(v);
    // The view is rebuilt after narrowing the delivery kind, so every row holds a satellite
    // service.
    m_db.BuildServiceView();
    if (m_db.GetServiceViewCount() == 0) return "";
    std::vector<int> marked = MarkRandom(Pick(7));
    // The current service is set even when services are marked. It becomes the target only when
    // nothing is marked.
    const int current = m_db.GetServiceViewEntry(RandomRow());
    m_db.SetCurrentService(current);
    const std::vector<int> targets = marked.empty() ? std::vector<int>{current} : marked;
    // Half of the draws take the favoured slot and the rest a uniform slot. Either way a free slot
    // is replaced by the lowest used slot, which becomes the favoured one.
    int tp = Pick(2) == 0 ? m_hot : Pick(dblayout::kTransponderCount);
    if (!m_db.IsTransponderUsed(tp)) {
      for (tp = 0; tp < dblayout::kTransponderCount && !m_db.IsTransponderUsed(tp); ++tp) {
      }
      // With no used transponder at all there is nothing to assign.
      if (tp == dblayout::kTransponderCount) return "";
      m_hot = tp;
    }
    std::vector<int> oldTps;
    // The old transponders are kept in target order for the count below and the final check.
    for (int s : targets) oldTps.push_back(m_db.GetServiceTransponder(s));
    // The services the limit lets through, in view order.
    int carried = m_db.CountTransponderServices(tp);
    size_t through = 0;
    // A target gets through while the running count is at most the limit, and only targets not
    // already on tp add to the count. With 119 carried, the first target brings it to 120 and the
    // second to 121, then the third is stopped.
    for (; through < targets.size() && carried <= dblayout::kServicesPerTransponder; ++through)
      carried += oldTps[through] != tp;
    // A snapshot is taken only when no target can get through.
    const std::vector<uint8_t> before = through == 0 ? m_db.EncodeDatabase() : std::vector<uint8_t>();
    const bool set = m_db.SetMarkedServicesTransponder(tp);
    // The call must report success only when every target got through. A partial assignment
    // reports false.
    if (set != (through == targets.size())) return "assigning a transponder reported the wrong result";
    if (through == 0) return Unchanged(before, "assigning a transponder");
    // The first `through` targets must now be on tp, and the rest must keep their old transponder.
    for (size_t i = 0; i < targets.size(); ++i)
      if (m_db.GetServiceTransponder(targets[i]) != (i < through ? tp : oldTps[i]))
        return "assigning a transponder set the wrong services";
    return "";
  }

  // Not owned: the caller's database.
  m_DataBase& m_db;
  std::mt19937 m_rng;
  int m_touched = 0;
  std::set<std::string> m_refused;
  // The starting favoured slot. It is replaced by the lowest used slot whenever a drawn slot is
  // free.
  int m_hot = 17;
};

}  // namespace generated
