// torvane-codec-floor IN.dld OUT.dld [--sync]: the CRC and LZO work of opening and saving a data file and
// nothing else, as a floor for what `torvane-cli resave` can cost (scripts/resave-floor.sh).
//
// Open: the header's CRC; for every partition the descriptor's CRC, the compressed bytes' CRC,
// their decompression into the image and the partition's CRC; the chosen bank's CRC table and the
// database's decompression; the system slots' CRCs from the top down to the valid one. Save: the
// database compressed, both banks' CRC tables, every partition compressed with its two CRCs and
// its descriptor's CRC, the header's CRC, and the file written. No tables are decoded or encoded,
// no file is checked beyond its CRCs: this is the work no editor of the format can avoid. With
// --sync the output is flushed to the disk before the program ends, as a safe save does.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/Crc32.h"
#include "files/Lzo.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kHeader = 79;
constexpr size_t kDescriptor = 26;
constexpr size_t kImageSize = 0xA0000;  // the data map's last partition ends here
constexpr size_t kBlockSize = 0x7E000;
constexpr uint32_t kFlashBase = 0xA0760000;
constexpr size_t kBanks[] = {0x20000, 0x60000};
constexpr size_t kSlotSize = 512;

uint32_t U(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

void Put(uint8_t* p, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The CRC table of a bank: one CRC per 256-byte block of R bytes from the database.
size_t TableLength(size_t compressed) {
  return compressed <= 57336 ? 57256 : compressed <= 122872 ? 122792 : compressed <= 188408 ? 188328 : 253864;
}

Bytes BankTable(const uint8_t* data, size_t r) {
  Bytes table(4 * (r / 256 + 1));
  for (size_t i = 0, n = 0; i < r; i += 256, ++n)
    Put(&table[4 * n], Crc32(data + i, std::min<size_t>(256, r - i)), 4);
  return table;
}

int Fail(const char* why) {
  std::fprintf(stderr, "torvane-codec-floor: %s\n", why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool sync = argc == 4 && std::strcmp(argv[3], "--sync") == 0;
  if (argc != 3 && !sync) return Fail("usage: torvane-codec-floor IN.dld OUT.dld [--sync]");
  std::ifstream in(argv[1], std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < kHeader || file[60] != 17) return Fail("not a data file");
  if (Crc32(&file[3], 72) != U(&file[75], 4)) return Fail("header CRC");

  // Open.
  const int partitions = file[60];
  Bytes image(kImageSize, 0xFF);
  struct Part {
    size_t offset, length;
  };
  std::vector<Part> parts;
  size_t at = kHeader;
  for (int i = 0; i < partitions; ++i) {
    const uint8_t* d = &file[at];
    if (Crc32(d + 2, 20) != U(d + 22, 4)) return Fail("descriptor CRC");
    const size_t offset = U(d + 3, 4) - kFlashBase, length = U(d + 7, 3);
    at += kDescriptor;
    const size_t compressed = U(&file[at + 1], 3) - 4;
    const uint8_t* data = &file[at + 4];
    if (Crc32(data, compressed) != U(data + compressed, 4)) return Fail("data CRC");
    size_t produced = 0;
    if (lzo::Decompress(data, compressed, &image[offset], length, produced) != lzo::DecodeResult::Ok ||
        Crc32(&image[offset], length) != U(d + 10, 4))
      return Fail("partition");
    parts.push_back({offset, length});
    at += 4 + compressed + 4;
  }
  const size_t bank = U(&image[kBanks[1] + 0x50], 4) == 1 ? kBanks[1] : kBanks[0];
  const size_t stored = U(&image[bank + 0x54], 4);
  const size_t r = TableLength(stored);
  if (BankTable(&image[bank + 0x58], r) !=
      Bytes(&image[bank + 0x58 + r], &image[bank + 0x58 + r] + 4 * (r / 256 + 1)))
    return Fail("bank CRC table");
  Bytes block(kBlockSize, 0xFF);
  size_t produced = 0;
  if (lzo::Decompress(&image[bank + 0x58], stored, block.data(), block.size(), produced) ==
      lzo::DecodeResult::Corrupt)
    return Fail("database");
  for (size_t slot = 0x1FA00; slot >= 0x200; slot -= kSlotSize)
    if (Crc32(&image[slot], 508) == U(&image[slot + 508], 4)) break;

  // Save.
  const Bytes database = lzo::Compress(block.data(), block.size());
  const size_t rOut = TableLength(database.size());
  for (size_t base : kBanks) {
    std::memcpy(&image[base + 0x58], database.data(), database.size());
    const Bytes table = BankTable(&image[base + 0x58], rOut);
    std::memcpy(&image[base + 0x58 + rOut], table.data(), table.size());
  }
  Bytes out(file.begin(), file.begin() + kHeader);
  for (const Part& p : parts) {
    const Bytes packed = lzo::Compress(&image[p.offset], p.length);
    uint8_t d[kDescriptor] = {0x22, 24, 0};
    Put(d + 3, static_cast<uint32_t>(p.offset + kFlashBase), 4);
    Put(d + 7, static_cast<uint32_t>(p.length), 3);
    Put(d + 10, Crc32(&image[p.offset], p.length), 4);
    Put(d + 14, static_cast<uint32_t>(packed.size()), 3);
    Put(d + 17, Crc32(packed.data(), packed.size()), 4);
    d[21] = static_cast<uint8_t>((packed.size() + 8 + 999) / 1000);
    Put(d + 22, Crc32(d + 2, 20), 4);
    out.insert(out.end(), d, d + kDescriptor);
    uint8_t head[4] = {0x33};
    Put(head + 1, static_cast<uint32_t>(packed.size() + 4), 3);
    out.insert(out.end(), head, head + 4);
    out.insert(out.end(), packed.begin(), packed.end());
    uint8_t crc[4];
    Put(crc, Crc32(packed.data(), packed.size()), 4);
    out.insert(out.end(), crc, crc + 4);
  }
  Put(&out[61], static_cast<uint32_t>(out.size()), 3);
  Put(&out[75], Crc32(&out[3], 72), 4);
  const int fd = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const bool written = fd >= 0 && ::write(fd, out.data(), out.size()) == static_cast<ssize_t>(out.size()) &&
                       (!sync || ::fsync(fd) == 0);
  if (fd >= 0) ::close(fd);
  return written ? 0 : Fail("cannot write OUT.dld");
}
