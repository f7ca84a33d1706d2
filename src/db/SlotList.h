// A view list: table slots in display order, a count and a fixed array. Pages address it by
// 1-based view positions; the entries behind the count hold -1.
#pragma once
#include <algorithm>
#include <array>

template <int Capacity>
class SlotList {
 public:
  static constexpr int kNone = -1;

  SlotList() { m_slots.fill(kNone); }

  // Entries behind the count already hold kNone.
  void Clear() {
    std::fill(m_slots.begin(), m_slots.begin() + m_count, kNone);
    m_count = 0;
  }
  void Append(int slot) {
    if (m_count < Capacity) m_slots[m_count++] = slot;
  }

  int Count() const { return m_count; }
  // Entry index 0 to Capacity - 1 (position index + 1).
  int At(int index) const { return m_slots[index]; }
  int& At(int index) { return m_slots[index]; }

  // The slot at a 1-based position; a position outside 1 to `limit` yields the first entry.
  int Entry(int position, int limit = Capacity) const {
    if (position < 1 || position > std::min(limit, Capacity)) position = 1;
    return m_slots[position - 1];
  }

  // The 1-based position of a slot; 1 when the slot is absent or negative.
  int Find(int slot) const {
    if (slot < 0) return 1;
    const auto it = std::find(begin(), end(), slot);
    return it == end() ? 1 : static_cast<int>(it - begin()) + 1;
  }

  // Keeps, in their order, the entries for which keep(slot) is true.
  template <typename Keep>
  void KeepIf(Keep keep) {
    int kept = 0;
    for (int i = 0; i < m_count; ++i)
      if (keep(m_slots[i])) m_slots[kept++] = m_slots[i];
    std::fill(m_slots.begin() + kept, m_slots.begin() + m_count, kNone);
    m_count = kept;
  }

  const int* begin() const { return m_slots.data(); }
  const int* end() const { return m_slots.data() + m_count; }

 private:
  std::array<int, Capacity> m_slots;
  int m_count = 0;
};
