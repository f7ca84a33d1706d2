#include "files/Crc32.h"

namespace {

// table[0] is the usual byte table; table[k][i] is the register after byte i and k zero bytes,
// which lets the loop take four bytes a step (slicing by four).
struct Tables {
  uint32_t table[4][256];
};

Tables MakeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i << 24;
    for (int bit = 0; bit < 8; ++bit) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : (c << 1);
    t.table[0][i] = c;
  }
  for (int k = 1; k < 4; ++k)
    for (uint32_t i = 0; i < 256; ++i)
      t.table[k][i] = (t.table[k - 1][i] << 8) ^ t.table[0][t.table[k - 1][i] >> 24];
  return t;
}

}  // namespace

uint32_t Crc32(const uint8_t* bytes, size_t count) {
  static const Tables tables = MakeTables();
  const auto& t = tables.table;
  uint32_t crc = 0xFFFFFFFFu;
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    crc ^= static_cast<uint32_t>(bytes[i]) << 24 | static_cast<uint32_t>(bytes[i + 1]) << 16 |
           static_cast<uint32_t>(bytes[i + 2]) << 8 | bytes[i + 3];
    crc = t[3][crc >> 24] ^ t[2][(crc >> 16) & 0xFF] ^ t[1][(crc >> 8) & 0xFF] ^ t[0][crc & 0xFF];
  }
  for (; i < count; ++i) crc = t[0][((crc >> 24) ^ bytes[i]) & 0xFF] ^ (crc << 8);
  return crc;
}
