/*
 * Checks a .dld file that already loads for faults the loader lets through, collecting each as a
 * FileFinding. CheckContainer compares the header's 24-bit total length with the file size, then
 * walks the descriptor and data record pairs in file order. Each Checker::Partition call returns
 * the offset after its pair, and 0 ends the walk. After that it reports bytes left over after the
 * last pair. For a data-kind file it unpacks the image with m_DLDFile and tests the bank the load
 * did not choose against its CRC table.
 */
#include "files/ContainerCheck.h"

#include <cstdio>

#include "files/Bytes.h"
#include "files/Crc32.h"
#include "files/DldFormat.h"
#include "files/Lzo.h"
#include "files/M_dldfile.h"
#include "files/PartitionMaps.h"

namespace files {

namespace {

// The width is a minimum with zero padding and uppercase digits, so Hex(0xAB, 4) gives "0x00AB"
// and a width of 0 adds no padding.
std::string Hex(uint32_t v, int digits = 0) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%0*X", digits, v);
  return buf;
}

// `file` is held by reference, so the container must outlive the Checker; findings keep the order
// in which the checks ran.
struct Checker {
  const std::vector<uint8_t>& file;
  std::vector<FileFinding> findings;

  void Error(const std::string& text) { findings.push_back({true, text}); }
  void Warning(const std::string& text) { findings.push_back({false, text}); }

  // One descriptor and its data record at `offset`; returns the offset after them, 0 when the
  // records are not there (the loader would not have opened the file).
  size_t Partition(uint8_t kind, int i, size_t offset) {
    // The extra 4 bytes are the data record's tag and its 24-bit length field, which come straight
    // after the 26-byte descriptor.
    if (offset + dld::kDescriptorSize + 4 > file.size()) return 0;
    const uint8_t* d = file.data() + offset;
    const size_t dataAt = offset + dld::kDescriptorSize;
    // The length counts the compressed bytes plus their trailing 4-byte CRC, so a length of 1004
    // means 1000 compressed bytes.
    const uint32_t length = bytes::GetU24(file.data() + dataAt + 1);
    if (length < 4 || dataAt + 4 + length > file.size()) return 0;
    const uint8_t* packed = file.data() + dataAt + 4;
    const uint32_t packedSize = length - 4;
    const uint32_t packedCrc = bytes::GetU32(packed + packedSize);
    const std::string where = "partition " + std::to_string(i) + " descriptor: ";

    if (d[2] != 0) Error(where + "byte 2 holds " + Hex(d[2], 2) + ", not 0");
    // The return of PartitionFlashAddress is ignored; 0xFFFFFFFF matches the 0xFF fill that
    // PackDld leaves in the field when no address is reported.
    uint32_t address = 0xFFFFFFFFu;
    PartitionFlashAddress(kind, i, address);
    if (bytes::GetU32(d + dld::kDescAddress) != address)
      Error(where + "flash address " + Hex(bytes::GetU32(d + dld::kDescAddress), 8) +
            ", the partition's is " + Hex(address, 8));
    const uint32_t size = PartitionSize(kind, i);
    if (bytes::GetU24(d + dld::kDescSize) != size)
      Error(where + "length " + std::to_string(bytes::GetU24(d + dld::kDescSize)) + ", the partition has " +
            std::to_string(size) + " bytes");
    if (bytes::GetU24(d + dld::kDescPackedSize) != packedSize)
      Error(where + "compressed length " + std::to_string(bytes::GetU24(d + dld::kDescPackedSize)) +
            ", its data record holds " + std::to_string(packedSize));
    if (bytes::GetU32(d + dld::kDescPackedCrc) != packedCrc)
      Error(where + "CRC of the compressed data " + Hex(bytes::GetU32(d + dld::kDescPackedCrc), 8) +
            ", its data record's is " + Hex(packedCrc, 8));
    // Rounds up to whole thousands: a packedSize of 1992 gives (1992 + 8 + 999) / 1000 = 2.
    const uint32_t blocks = (packedSize + 8 + 999) / 1000;
    if (d[dld::kDescBlocks] != blocks)
      Error(where + "block count " + std::to_string(d[dld::kDescBlocks]) + ", its data record takes " +
            std::to_string(blocks));

    // Same size and fill as the loader's buffer, so decompression fails here exactly when it would
    // fail on load.
    std::vector<uint8_t> unpacked(dld::kUnpackBuffer, 0xFF);
    size_t produced = 0;
    if (lzo::Decompress(packed, packedSize, unpacked.data(), unpacked.size(), produced) !=
        lzo::DecodeResult::Ok)
      return dataAt + 4 + length;  // the loader refuses it; nothing more to say here
    if (produced != size)
      Error("partition " + std::to_string(i) + ": its data decompresses to " + std::to_string(produced) +
            " bytes, the partition has " + std::to_string(size));
    const uint32_t crc = Crc32(unpacked.data(), produced);
    // The CRC is compared only when the length matched, because a length mismatch has already been
    // reported.
    if (produced == size && bytes::GetU32(d + dld::kDescCrc) != crc)
      Error(where + "CRC of the partition " + Hex(bytes::GetU32(d + dld::kDescCrc), 8) + ", its data's is " +
            Hex(crc, 8));
    return dataAt + 4 + length;
  }
};

}  // namespace

std::vector<FileFinding> CheckContainer(const std::vector<uint8_t>& container) {
  Checker c{container, {}};
  // A file too short for its header gives no findings at all.
  if (container.size() < dld::kHeaderSize) return c.findings;
  const uint8_t kind = container[dld::kHeaderFileKind];

  const uint32_t total = bytes::GetU24(container.data() + dld::kHeaderTotalLength);
  if (total != container.size())
    c.Error("header: the total length says " + std::to_string(total) + " bytes, the file has " +
            std::to_string(container.size()));

  size_t offset = dld::kHeaderSize;
  // The kind byte also serves as the partition count, and a 0 offset from a missing record stops
  // the walk.
  for (int i = 0; offset && i < kind; ++i) offset = c.Partition(kind, i, offset);
  // An offset equal to the file size means the last record ends exactly at the end of the file.
  if (offset && offset < container.size())
    c.Error(std::to_string(container.size() - offset) + " bytes follow the last partition (from offset " +
            Hex(static_cast<uint32_t>(offset)) + "); the receiver's loader is not written for them");

  // The bank the load did not take is the receiver's second copy: damaged, it is a warning.
  if (kind == kKindData) {
    m_DLDFile file;
    file.SetFileKind(kind);
    std::vector<uint8_t> image;
    if (file.UnpackDld(container, image) && file.VerifyBanks(image)) {
      // Banks are numbered 1 and 2, so the spare one is whichever the load did not use.
      const int spare = file.CurrentBank() == 1 ? 2 : 1;
      if (!file.BankMatchesCrcTable(image, spare))
        c.Warning("bank " + std::to_string(spare) +
                  " (the spare copy of the database) does not match its CRC " +
                  "table; the file loads from bank " + std::to_string(file.CurrentBank()) +
                  ", and a save writes both banks again");
    }
  }
  return c.findings;
}

}  // namespace files
