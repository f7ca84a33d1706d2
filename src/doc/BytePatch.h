// The difference between two byte buffers of equal length, kept as runs of changed bytes with
// their old and new contents, so it can be applied in either direction.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class BytePatch {
 public:
  struct Run {
    uint32_t offset;  // where the run starts, in the caller's address space
    uint32_t length;
  };

  // Appends the runs where `after` differs from `before` (both `size` bytes); `base` is added to
  // every offset, so several buffers can share one address space. Runs that are only a few
  // equal bytes apart are joined, which keeps one edited record in one run.
  void AddDifferences(const uint8_t* before, const uint8_t* after, size_t size, size_t base = 0);

  bool Empty() const { return m_runs.empty(); }
  const std::vector<Run>& Runs() const { return m_runs; }
  // True when a run overlaps [first, end).
  bool Touches(size_t first, size_t end) const;

  // Writes the old (ApplyBefore) or new (ApplyAfter) bytes of the runs that fall inside
  // [base, base + size) into `bytes`, which holds that part of the address space.
  void ApplyBefore(uint8_t* bytes, size_t base, size_t size) const { Apply(m_before, bytes, base, size); }
  void ApplyAfter(uint8_t* bytes, size_t base, size_t size) const { Apply(m_after, bytes, base, size); }

  // Bytes held on the heap for the runs and their contents.
  size_t MemoryUsed() const;
  // Gives back what the vectors reserved beyond their contents.
  void ShrinkToFit();

 private:
  void Apply(const std::vector<uint8_t>& contents, uint8_t* bytes, size_t base, size_t size) const;

  std::vector<Run> m_runs;
  std::vector<uint8_t> m_before;  // the runs' old bytes, one after another
  std::vector<uint8_t> m_after;   // the runs' new bytes, one after another
};
