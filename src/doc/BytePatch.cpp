#include "doc/BytePatch.h"

#include <cstring>

namespace {

// Equal stretches shorter than this stay inside a run: one more run costs more than a few bytes.
constexpr size_t kJoinGap = 8;
// Equal buffers are skipped a chunk at a time.
constexpr size_t kChunk = 64;

}  // namespace

void BytePatch::AddDifferences(const uint8_t* before, const uint8_t* after, size_t size, size_t base) {
  size_t i = 0;
  while (i < size) {
    if (i % kChunk == 0 && i + kChunk <= size && std::memcmp(before + i, after + i, kChunk) == 0) {
      i += kChunk;
      continue;
    }
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    const size_t start = i;
    size_t end = i + 1;  // one past the last differing byte
    size_t j = end;
    for (; j < size && j - end < kJoinGap; ++j)
      if (before[j] != after[j]) end = j + 1;
    m_runs.push_back({static_cast<uint32_t>(base + start), static_cast<uint32_t>(end - start)});
    m_before.insert(m_before.end(), before + start, before + end);
    m_after.insert(m_after.end(), after + start, after + end);
    i = j;  // [end, j) is equal
  }
}

bool BytePatch::Touches(size_t first, size_t end) const {
  for (const Run& r : m_runs)
    if (r.offset < end && r.offset + r.length > first) return true;
  return false;
}

void BytePatch::Apply(const std::vector<uint8_t>& contents, uint8_t* bytes, size_t base, size_t size) const {
  size_t at = 0;
  for (const Run& r : m_runs) {
    if (r.offset >= base && r.offset + r.length <= base + size)
      std::memcpy(bytes + (r.offset - base), contents.data() + at, r.length);
    at += r.length;
  }
}

size_t BytePatch::MemoryUsed() const {
  return m_runs.capacity() * sizeof(Run) + m_before.capacity() + m_after.capacity();
}

void BytePatch::ShrinkToFit() {
  m_runs.shrink_to_fit();
  m_before.shrink_to_fit();
  m_after.shrink_to_fit();
}
