#include "files/Crc32.h"

#if defined(__SANITIZE_ADDRESS__)
#define TORVANE_CRC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVANE_CRC_ASAN 1
#endif
#endif
#ifdef TORVANE_CRC_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// table[0] is the usual byte table; table[k][i] is the register after byte i and k zero bytes,
// which lets the loop take eight bytes a step (slicing by eight).
struct Tables {
  uint32_t table[8][256];
};

Tables MakeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i << 24;
    for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
    t.table[0][i] = c;
  }
  for (int k = 1; k < 8; ++k)
    for (uint32_t i = 0; i < 256; ++i)
      t.table[k][i] = (t.table[k - 1][i] << 8) ^ t.table[0][t.table[k - 1][i] >> 24];
  return t;
}

// Under the sanitizers the caller's range is checked as a whole in Crc32, not byte by byte; the
// table indexes are masked to their range.
#ifdef TORVANE_CRC_ASAN
__attribute__((no_sanitize("address", "undefined")))
#endif
uint32_t
Sum(const uint8_t* bytes, size_t count) {
  static const Tables tables = MakeTables();
  const auto& t = tables.table;
  uint32_t crc = 0xFFFFFFFFu;
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const uint8_t* b = bytes + i;
    const uint32_t high = crc ^ (static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
                                 static_cast<uint32_t>(b[2]) << 8 | b[3]);
    const uint32_t low = static_cast<uint32_t>(b[4]) << 24 | static_cast<uint32_t>(b[5]) << 16 |
                         static_cast<uint32_t>(b[6]) << 8 | b[7];
    crc = t[7][high >> 24] ^ t[6][(high >> 16) & 0xFF] ^ t[5][(high >> 8) & 0xFF] ^ t[4][high & 0xFF] ^
          t[3][low >> 24] ^ t[2][(low >> 16) & 0xFF] ^ t[1][(low >> 8) & 0xFF] ^ t[0][low & 0xFF];
  }
  for (; i < count; ++i) crc = t[0][((crc >> 24) ^ bytes[i]) & 0xFF] ^ (crc << 8);
  return crc;
}

}  // namespace

uint32_t Crc32(const uint8_t* bytes, size_t count) {
#ifdef TORVANE_CRC_ASAN
  // A range that is not all readable: read it byte by byte, so the report names the first bad one.
  if (count && __asan_region_is_poisoned(const_cast<uint8_t*>(bytes), count))
    for (size_t i = 0; i < count; ++i) static_cast<void>(*static_cast<const volatile uint8_t*>(bytes + i));
#endif
  return Sum(bytes, count);
}
