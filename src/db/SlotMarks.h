// Selection marks: one mark per table slot. Marks belong to slots, not to view positions, so
// they survive the rebuilding of a view; the commands over a view touch only the view's slots.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "db/SlotList.h"

template <int Capacity>
class SlotMarks {
 public:
  using View = SlotList<Capacity>;

  SlotMarks() { ClearAll(); }

  void ClearAll() { m_marks.fill(0); }
  bool IsMarked(int slot) const { return InTable(slot) && m_marks[slot] != 0; }
  void SetMark(int slot, bool on) {
    if (InTable(slot)) m_marks[slot] = on ? 1 : 0;
  }
  void ToggleMark(int slot) { SetMark(slot, !IsMarked(slot)); }

  int CountIn(const View& view) const {
    int n = 0;
    for (int slot : view) n += IsMarked(slot) ? 1 : 0;
    return n;
  }
  // The marked slots of the view, in view order.
  std::vector<int> MarkedIn(const View& view) const {
    std::vector<int> out;
    for (int slot : view)
      if (IsMarked(slot)) out.push_back(slot);
    return out;
  }
  void ClearIn(const View& view) {
    for (int slot : view) SetMark(slot, false);
  }
  void InvertIn(const View& view) {
    for (int slot : view) ToggleMark(slot);
  }
  void SelectAllIn(const View& view) {
    ClearIn(view);
    InvertIn(view);
  }
  // Clears the view's marks, then marks the view's slots for which match(slot) is true.
  template <typename Match>
  void MarkOnlyIn(const View& view, Match match) {
    ClearIn(view);
    for (int slot : view)
      if (match(slot)) SetMark(slot, true);
  }

 private:
  static bool InTable(int slot) { return slot >= 0 && slot < Capacity; }

  std::array<uint8_t, Capacity> m_marks;
};
