// The used slots of a table in ascending order, kept beside the records so that walks over the
// used records cost what the table holds, not what it could hold.
#pragma once
#include <algorithm>
#include <vector>

class UsedSlotIndex {
 public:
  const std::vector<int>& Slots() const { return m_slots; }
  void Clear() { m_slots.clear(); }

  // Brings one slot in step with its used flag.
  void Note(int slot, bool used) {
    const auto at = std::lower_bound(m_slots.begin(), m_slots.end(), slot);
    const bool listed = at != m_slots.end() && *at == slot;
    if (used && !listed)
      m_slots.insert(at, slot);
    else if (!used && listed)
      m_slots.erase(at);
  }

  // Brings the slots [first, end) in step; used(slot) says whether a slot is used.
  template <typename Used>
  void NoteRange(int first, int end, Used used) {
    if (first >= end) return;
    const auto from = std::lower_bound(m_slots.begin(), m_slots.end(), first);
    const auto to = std::lower_bound(from, m_slots.end(), end);
    std::vector<int> found;
    for (int slot = first; slot < end; ++slot)
      if (used(slot)) found.push_back(slot);
    m_slots.insert(m_slots.erase(from, to), found.begin(), found.end());
  }

  // The lowest free slot of a table of `capacity` slots, -1 when every slot is used: the first
  // slot whose number differs from its place in the list.
  int FirstFree(int capacity) const {
    const int count = static_cast<int>(m_slots.size());
    for (int i = 0; i < count; ++i)
      if (m_slots[static_cast<size_t>(i)] != i) return i;
    return count < capacity ? count : -1;
  }

 private:
  std::vector<int> m_slots;
};
