// Adding, deleting and reordering transponders, and the changes applied to marked transponders.
// A satellite of -1 selects the terrestrial list.
#include <algorithm>

#include "db/M_database.h"

namespace {
constexpr int kMaxSatNumber = 511;  // 9-bit number field
constexpr int kMaxTerNumber = 255;  // 8-bit number field
}  // namespace

// Gives the number of a slot only when the slot is in use and, for a satellite, belongs to that
// satellite; otherwise -1, so callers use it both as a look-up and as a test of membership. A
// terrestrial slot is checked only for use.
int m_DataBase::TransponderNumberOf(int satellite, int slot) const {
  if (satellite < 0) return IsTerTransponderUsed(slot) ? GetTerTransponderNumber(slot) : -1;
  return IsTransponderUsed(slot) && GetTransponderSatellite(slot) == satellite ? GetTransponderNumber(slot)
                                                                               : -1;
}

// Writes the number without checking use or satellite; the callers here pass slots taken from
// TranspondersByNumber or already checked through TransponderNumberOf.
void m_DataBase::SetTransponderNumberOf(int satellite, int slot, int number) {
  if (satellite < 0)
    SetTerTransponderNumber(slot, number);
  else
    SetTransponderNumber(slot, number);
}

// Number -> slot of the satellite's transponders (the lowest slot wins, as in the look-up).
std::vector<int> m_DataBase::TranspondersByNumber(int satellite) const {
  const int maxNumber = satellite < 0 ? kMaxTerNumber : kMaxSatNumber;
  // Two entries past the largest number: the last is never written and stays -1, and index 0
  // collects transponders numbered 0.
  std::vector<int> byNumber(maxNumber + 2, -1);
  auto note = [&](int t) {
    const int n = TransponderNumberOf(satellite, t);
    // An entry already set is kept, so for a repeated number the first slot seen stays.
    if (n >= 0 && n <= maxNumber && byNumber[n] < 0) byNumber[n] = t;
  };
  if (satellite < 0) {
    // Every terrestrial slot is visited, as TransponderNumberOf returns -1 for free ones; for a
    // satellite only used slots are walked and the look-up drops those of other satellites.
    for (int t = 0; t < dblayout::kTerCount; ++t) note(t);
  } else {
    for (int t : UsedTransponderSlots()) note(t);
  }
  return byNumber;
}

// Frees number k for a new transponder by moving the run of transponders numbered k, k+1, ...
// up to the first unused number one place up. When that run would leave the numbers the list
// shows (terrestrial lists keep gaps), the run ending at k-1 moves one place down instead and
// the new transponder takes k-1, so it still stands directly in front of the old k. Returns the
// number for the new transponder.
int m_DataBase::MakeRoomForTransponder(int satellite, int k) {
  const int limit = satellite < 0 ? dblayout::kTerCount : dblayout::kTranspondersPerSatellite;
  const std::vector<int> byNumber = TranspondersByNumber(satellite);
  // First case: find the first unused number m at or above k. Example: numbers 1 to 5 used and k =
  // 3 give m = 6; the loop renumbers 5, 4, 3 to 6, 5, 4 and the new transponder takes 3.
  int m = k;
  while (m <= limit && byNumber[m] >= 0) ++m;
  // The shifting reads a snapshot of byNumber, so numbers already rewritten never disturb the
  // slots still to move.
  if (m <= limit) {
    for (int n = m - 1; n >= k; --n) SetTransponderNumberOf(satellite, byNumber[n], n + 1);
    return k;
  }
  // No free number up to the limit: look for a gap below k instead. Example: k = 5 with only 2
  // free gives g = 2; 3 and 4 become 2 and 3, and the new transponder takes 4, just before the old
  // 5.
  int g = k - 1;
  while (g >= 1 && byNumber[g] >= 0) --g;
  if (g >= 1) {
    for (int n = g + 1; n <= k - 1; ++n) SetTransponderNumberOf(satellite, byNumber[n], n - 1);
    return k - 1;
  }
  // No gap either way: every used number from k up to the smaller of limit and the table's largest
  // number moves one up, the highest past limit, and the new transponder takes k.
  for (int n = std::min(limit, static_cast<int>(byNumber.size()) - 2); n >= k; --n)
    if (byNumber[n] >= 0) SetTransponderNumberOf(satellite, byNumber[n], n + 1);
  return k;
}

// Adds an empty transponder in front of the one at view position row and returns its slot, or -1
// when no slot is free or the satellite cannot take another; a row without a numbered transponder
// puts it at number 1.
int m_DataBase::AddTransponder(int row) {
  const bool terrestrial = m_view.deliveryKind == DELIVERY_TERRESTRIAL;
  const int slot = FindFreeTransponderSlot(terrestrial ? DELIVERY_TERRESTRIAL : DELIVERY_SATELLITE);
  if (slot < 0) return -1;
  const int atRow = GetTransponderViewEntry(row);
  int number;
  if (terrestrial) {
    const int k = IsTerTransponderUsed(atRow) ? GetTerTransponderNumber(atRow) : 1;
    // The mode is set only around the count update and put back to COUNT_NO_CHANGE right after.
    SetCountUpdateMode(COUNT_INCREMENT);
    UpdateTerTransponderCount();
    SetCountUpdateMode(COUNT_NO_CHANGE);
    number = MakeRoomForTransponder(-1, k);
    MarkTerTransponderUsed(slot);
    SetTerTransponderNumber(slot, number);
    SetTerTransponderChannel(slot, "0");
    SetTerTransponderFrequency(slot, "0");
    SetTerTransponderBandwidth(slot, 0);
  } else {
    const int sat = m_view.satellite;
    // A refused satellite is caught before any count is touched.
    if (sat < 0 || sat >= dblayout::kSatelliteCount) return -1;
    if (GetSatelliteTransponderCount(sat) >= dblayout::kTranspondersPerSatellite) return -1;
    // A number above 0 also proves the row's transponder belongs to this satellite.
    const int k = TransponderNumberOf(sat, atRow) > 0 ? GetTransponderNumber(atRow) : 1;
    SetCountUpdateMode(COUNT_INCREMENT);
    UpdateTransponderCount();
    UpdateSatelliteTransponderCount(sat);
    SetCountUpdateMode(COUNT_NO_CHANGE);
    number = MakeRoomForTransponder(sat, k);
    MarkTransponderUsed(slot);
    // A freed slot keeps the modulation bit of the transponder deleted from it.
    SetTransponderModulation(slot, 0);
    SetTransponderSatellite(slot, sat);
    SetTransponderNumber(slot, number);
    SetTransponderFrequency(slot, "4000");
    SetTransponderSymbolRate(slot, "28125");
    SetTransponderPolarity(slot, 0);
    SetTransponderFec(slot, 0);
  }
  // Marks stay on deleted slots; a new transponder must not inherit one.
  m_transponderMarks.SetMark(slot, false);
  // Rebuilt so the new slot shows at its number.
  BuildTransponderView();
  return slot;
}

// Deletes one satellite transponder, its services first when withServices is set, then closes its
// satellite's numbering: every other transponder of that satellite numbered above it moves down
// one. Example: deleting 3 of 1..5 turns 4 and 5 into 3 and 4.
void m_DataBase::DeleteTransponder(int slot, bool withServices) {
  if (!IsTransponderUsed(slot)) return;
  const int sat = GetTransponderSatellite(slot);
  const bool satInTable = sat >= 0 && sat < dblayout::kSatelliteCount;
  // Stored counts of zero stop the delete, so neither count goes below zero; a satellite outside
  // the table skips only its own count check.
  if (GetTransponderCount() == 0 || (satInTable && GetSatelliteTransponderCount(sat) == 0)) return;
  const int k = GetTransponderNumber(slot);
  // The decrement mode stays in force through the service delete and the slot free, and is reset
  // only at the end.
  SetCountUpdateMode(COUNT_DECREMENT);
  UpdateTransponderCount();
  UpdateSatelliteTransponderCount(sat);
  if (withServices) DeleteTransponderServices(slot, false);
  for (int t : UsedTransponderSlots())
    if (t != slot && GetTransponderSatellite(t) == sat && GetTransponderNumber(t) > k)
      SetTransponderNumber(t, GetTransponderNumber(t) - 1);
  FreeTransponderSlot(slot);
  SetCountUpdateMode(COUNT_NO_CHANGE);
}

// Returns how many of the satellite's transponders were freed.
int m_DataBase::DeleteSatelliteTransponders(int satellite) {
  std::vector<int> slots;
  for (int t : UsedTransponderSlots())
    if (GetTransponderSatellite(t) == satellite) slots.push_back(t);
  const int n = static_cast<int>(slots.size());
  // With counts that cover them all and a sound service order, every one of them goes: the
  // numbers need no closing up, and one walk of the order finds the services of each in the
  // order the single delete takes them. Anything else goes one by one, as the delete command.
  const bool whole = satellite >= 0 && satellite < dblayout::kSatelliteCount && GetTransponderCount() >= n &&
                     GetSatelliteTransponderCount(satellite) == n && IsServiceOrderConsistent();
  if (!whole) {
    int deleted = 0;
    for (int t : slots) {
      DeleteTransponder(t, true);
      // Counted only when the slot is free afterwards, as DeleteTransponder can return without
      // deleting.
      if (!IsTransponderUsed(t)) ++deleted;
    }
    return deleted;
  }
  // Maps a slot to its index in slots, -1 for slots of other satellites, so each service finds its
  // transponder in one look-up.
  std::vector<int> bucketOf(dblayout::kTransponderCount, -1);
  for (int i = 0; i < n; ++i) bucketOf[static_cast<size_t>(slots[static_cast<size_t>(i)])] = i;
  std::vector<std::vector<int>> services(static_cast<size_t>(n));
  for (int s : ServiceOrder()) {
    const int tp = GetServiceTransponder(s);
    // Terrestrial services are skipped: their transponder field indexes the terrestrial table.
    if (tp >= 0 && tp < dblayout::kTransponderCount && bucketOf[static_cast<size_t>(tp)] >= 0 &&
        GetServiceDelivery(s) != DELIVERY_TERRESTRIAL)
      services[static_cast<size_t>(bucketOf[static_cast<size_t>(tp)])].push_back(s);
  }
  // Each transponder gets its own decrement of both counts, as one DeleteTransponder per slot
  // would, but no renumbering.
  for (int i = 0; i < n; ++i) {
    SetCountUpdateMode(COUNT_DECREMENT);
    UpdateTransponderCount();
    UpdateSatelliteTransponderCount(satellite);
    for (int s : services[static_cast<size_t>(i)]) DeleteService(s);
    FreeTransponderSlot(slots[static_cast<size_t>(i)]);
    SetCountUpdateMode(COUNT_NO_CHANGE);
  }
  return n;
}

// Unlike the satellite delete, the other terrestrial numbers stay as they are, so the deleted
// number becomes a gap.
void m_DataBase::DeleteTerTransponder(int slot, bool withServices) {
  if (!IsTerTransponderUsed(slot) || GetTerTransponderCount() == 0) return;
  SetCountUpdateMode(COUNT_DECREMENT);
  UpdateTerTransponderCount();
  if (withServices) DeleteTransponderServices(slot, true);
  FreeTerTransponderSlot(slot);
  SetCountUpdateMode(COUNT_NO_CHANGE);
}

// The view's delivery kind picks the table; each slot goes with its services, and the view is
// rebuilt once after all of them.
void m_DataBase::DeleteMarkedTransponders() {
  const bool terrestrial = m_view.deliveryKind == DELIVERY_TERRESTRIAL;
  for (int t : MarkedOrCurrentTransponders()) {
    if (terrestrial)
      DeleteTerTransponder(t, true);
    else
      DeleteTransponder(t, true);
  }
  BuildTransponderView();
}

// Renumbers tp to sit directly after or before anchor in the given list, shifting the numbers
// between them one step toward tp's old number. Example, after: tp 2, anchor 5 moves 3..5 down to
// 2..4 and gives tp 5. Before: tp 7, anchor 3 moves 3..6 up to 4..7 and gives tp 3.
void m_DataBase::MoveTransponderGeneric(int satellite, int tp, int anchor, bool after) {
  if (tp == anchor) return;
  const int na = TransponderNumberOf(satellite, tp);
  const int nb = TransponderNumberOf(satellite, anchor);
  // Nothing moves when either slot is outside this list or both carry the same number.
  if (na < 0 || nb < 0 || na == nb) return;
  const std::vector<int> byNumber = TranspondersByNumber(satellite);
  // Numbers with no transponder are skipped, and tp is never shifted, as it gets its new number
  // afterwards.
  auto shift = [&](int from, int to, int delta) {
    for (int n = from; n <= to; ++n)
      if (n >= 0 && n < static_cast<int>(byNumber.size()) && byNumber[n] >= 0 && byNumber[n] != tp)
        SetTransponderNumberOf(satellite, byNumber[n], n + delta);
  };
  if (after) {
    if (na > nb) {
      shift(nb + 1, na - 1, +1);
      SetTransponderNumberOf(satellite, tp, nb + 1);
    } else {
      shift(na + 1, nb, -1);
      SetTransponderNumberOf(satellite, tp, nb);
    }
  } else {
    if (na > nb) {
      shift(nb, na - 1, +1);
      SetTransponderNumberOf(satellite, tp, nb);
    } else {
      shift(na + 1, nb - 1, -1);
      SetTransponderNumberOf(satellite, tp, nb - 1);
    }
  }
}

void m_DataBase::MoveTransponderAfter(int satellite, int tp, int anchor) {
  MoveTransponderGeneric(satellite, tp, anchor, true);
}
void m_DataBase::MoveTransponderBefore(int satellite, int tp, int anchor) {
  MoveTransponderGeneric(satellite, tp, anchor, false);
}
void m_DataBase::MoveTerTransponderAfter(int tp, int anchor) { MoveTransponderGeneric(-1, tp, anchor, true); }
void m_DataBase::MoveTerTransponderBefore(int tp, int anchor) {
  MoveTransponderGeneric(-1, tp, anchor, false);
}

// Moves each marked transponder directly behind the one before it in MarkedIn's order, so they
// form one block starting at the first; returns that first slot, or -1 when none is marked.
int m_DataBase::GatherMarkedTransponders(int satellite) {
  const std::vector<int> marked = m_transponderMarks.MarkedIn(m_transponderView);
  for (size_t i = 1; i < marked.size(); ++i)
    MoveTransponderGeneric(satellite, marked[i], marked[i - 1], true);
  BuildTransponderView();
  return marked.empty() ? -1 : marked.front();
}

int m_DataBase::MoveMarkedTranspondersAfter(int row, int satellite) {
  // row is a 1-based view position; out of range changes nothing.
  if (row < 1 || row > m_transponderView.Count()) return -1;
  const std::vector<int> marked = m_transponderMarks.MarkedIn(m_transponderView);
  int anchor = GetTransponderViewEntry(row);
  // Each moved transponder becomes the anchor for the next, so the block keeps MarkedIn's order
  // right after the row's transponder; a marked row transponder is skipped since tp equals anchor.
  for (int t : marked) {
    MoveTransponderGeneric(satellite, t, anchor, true);
    anchor = t;
  }
  BuildTransponderView();
  return marked.empty() ? -1 : marked.front();
}

int m_DataBase::MoveMarkedTranspondersBefore(int row, int satellite) {
  if (row < 1 || row > m_transponderView.Count()) return -1;
  const std::vector<int> marked = m_transponderMarks.MarkedIn(m_transponderView);
  int anchor = GetTransponderViewEntry(row);
  // Walked from the last marked one, each placed before the previous, so the block keeps its order
  // and ends just in front of the row's transponder.
  for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
    MoveTransponderGeneric(satellite, *it, anchor, false);
    anchor = *it;
  }
  BuildTransponderView();
  return marked.empty() ? -1 : marked.front();
}

void m_DataBase::SetMarkedTranspondersPolarity(int value) {
  // Only the satellite setter is used and the view is not rebuilt; the same holds for FEC and
  // modulation below.
  for (int t : MarkedOrCurrentTransponders()) SetTransponderPolarity(t, value);
}

void m_DataBase::SetMarkedTranspondersFec(int value) {
  for (int t : MarkedOrCurrentTransponders()) SetTransponderFec(t, value);
}

void m_DataBase::SetMarkedTranspondersModulation(int value) {
  for (int t : MarkedOrCurrentTransponders()) SetTransponderModulation(t, value);
}
