// The .dld container: reading records, unpacking into a flash image, packing an image.
#include <algorithm>
#include <cstdio>

#include "files/Bytes.h"
#include "files/Crc32.h"
#include "files/Lzo.h"
#include "files/M_dldfile.h"

using namespace files;

namespace {

std::string Hex(size_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%zX", v);
  return buf;
}

// Any tag other than the header or descriptor tag is named "data".
const char* RecordName(uint8_t tag) {
  return tag == dld::kTagHeader ? "header" : tag == dld::kTagDescriptor ? "descriptor" : "data";
}

// Why a record that runs past the end of the file could not be read: how much of the file is
// there, and how far the partitions got.
std::string CutShortReason(const std::vector<uint8_t>& file, size_t offset, uint8_t tag, int partition,
                           uint8_t kind) {
  const std::string has = "The file is cut short: it has " + std::to_string(file.size());
  if (tag == dld::kTagHeader)
    return has + " bytes and ends inside its " + std::to_string(dld::kHeaderSize) + "-byte header.";
  // The total length is trusted only as far as the header that carries it was read intact.
  const uint32_t total = bytes::GetU24(file.data() + dld::kHeaderTotalLength);
  // The declared total is mentioned only when it exceeds the file: a 1000-byte file whose header
  // says 5000 reads "it has 1000 of its 5000 bytes".
  std::string reason = has + (total > file.size() ? " of its " + std::to_string(total) + " bytes" : " bytes");
  // A descriptor expected exactly at the end of the file means the file stops cleanly between
  // partitions, and `partition` then equals the number of partitions already read.
  if (tag == dld::kTagDescriptor && offset == file.size())
    return reason + " and holds only " + std::to_string(partition) + " of the " + std::to_string(kind) +
           " partitions of a " + (kind == kKindDefault ? "default" : "data") + " file.";
  return reason + " and ends inside partition " + std::to_string(partition) + ".";
}

}  // namespace

// A record is a tag byte, a length field of lengthBytes bytes, then a payload and a 4-byte CRC,
// with the length counting payload plus CRC. The function returns the offset just past the record,
// or 0 after Fail has recorded why.
size_t m_DLDFile::ReadRecord(const Bytes& file, size_t offset, uint8_t tag, int lengthBytes, int partition,
                             Bytes& image) {
  std::string where = std::string(RecordName(tag)) + " record";
  if (partition >= 0) where += " of partition " + std::to_string(partition);
  where += " at offset " + Hex(offset);
  // Reasons in the user's words start with what is damaged.
  const std::string damaged = tag == dld::kTagHeader
                                  ? std::string("The file header is damaged: ")
                                  : "Partition " + std::to_string(partition) + " is damaged: ";
  // Returning 0 both records the failure and breaks the caller's chain of offsets.
  auto bad = [&](const std::string& why, const std::string& reason) {
    Fail(DldError::ContainerCorrupt, where + why, reason);
    return size_t{0};
  };

  // This is the offset just after the tag and the length field: for the header at 0 with a 2-byte
  // length it is 3.
  const size_t fieldEnd = offset + 1 + static_cast<size_t>(lengthBytes);
  if (fieldEnd > file.size())
    return bad(": file ends", CutShortReason(file, offset, tag, partition, m_fileKind));
  if (file[offset] != tag) {
    const std::string found = Hex(file[offset]);
    if (tag == dld::kTagHeader)
      return bad(": wrong tag " + found,
                 "Not a receiver data file: it does not start with a file header (byte 0 holds " + found +
                     ", a header starts with " + Hex(tag) + ").");
    return bad(": wrong tag " + found, damaged + "its " + RecordName(tag) +
                                           " record should start at offset " + Hex(offset) + " with " +
                                           Hex(tag) + ", but " + found + " stands there.");
  }

  const uint8_t* p = file.data() + offset + 1;
  uint32_t length = lengthBytes == 1 ? p[0] : lengthBytes == 2 ? bytes::GetU16(p) : bytes::GetU24(p);
  const std::string badLength = damaged + "its " + RecordName(tag) +
                                " record gives an impossible length of " + std::to_string(length) + " bytes.";
  // A length below 4 has no room for the CRC; a payload above the reader's buffer is refused
  // before anything is read.
  if (length < 4) return bad(": length field " + std::to_string(length), badLength);
  // The header's length of 76 gives a 72-byte payload, with its CRC in the 4 bytes after it.
  const size_t payload = length - 4;
  if (payload > dld::kMaxPayload) return bad(": payload of " + std::to_string(payload) + " bytes", badLength);
  if (tag == dld::kTagHeader && length != dld::kHeaderLength)
    return bad(": header length " + std::to_string(length), damaged + "its length field says " +
                                                                std::to_string(length) + ", a header has " +
                                                                std::to_string(dld::kHeaderLength) + ".");
  // This sum is also the offset of the next record that the function returns.
  if (fieldEnd + length > file.size())
    return bad(": file ends", CutShortReason(file, offset, tag, partition, m_fileKind));

  const uint8_t* data = file.data() + fieldEnd;
  // The CRC covers the payload only, not the tag or the length field.
  if (Crc32(data, payload) != bytes::GetU32(data + payload))
    return bad(": CRC mismatch", tag == dld::kTagHeader
                                     ? damaged + "it fails its CRC check."
                                     : damaged + "its " + RecordName(tag) + " fails its CRC check.");

  if (tag == dld::kTagData) {
    // One buffer serves every partition: only the bytes a record produces are taken from it.
    Bytes& out = m_unpacked;
    // The buffer is refilled only when its size is wrong, so it may still hold bytes from an
    // earlier partition past `produced`; those bytes are never copied.
    if (out.size() != dld::kUnpackBuffer) out.assign(dld::kUnpackBuffer, 0xFF);
    size_t produced = 0;
    const lzo::DecodeResult r = lzo::Decompress(data, payload, out.data(), out.size(), produced);
    if (r == lzo::DecodeResult::OutputOverrun)
      return bad(": decompresses past its buffer", damaged + "its data decompresses to more than " +
                                                       std::to_string(dld::kUnpackBuffer) + " bytes.");
    if (r != lzo::DecodeResult::Ok)
      return bad(": corrupt compressed data", damaged + "its data does not decompress.");
    const size_t at = PartitionImageOffset(m_fileKind, partition);
    // Output that runs past the current image grows it with 0xFF, and any gap left unwritten stays
    // 0xFF.
    if (image.size() < at + produced) image.resize(at + produced, 0xFF);
    std::copy(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(produced),
              image.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return fieldEnd + length;
}

// The header record is read first, then one descriptor and one data record per partition, with the
// file kind giving the count. Only data records change `image`; descriptor records are checked and
// skipped.
bool m_DLDFile::UnpackDld(const Bytes& container, Bytes& image) {
  ClearError();
  if (m_fileKind != kKindData && m_fileKind != kKindDefault)
    return Fail(DldError::ContainerCorrupt,
                "file kind " + std::to_string(m_fileKind) + " is neither 17 nor 4",
                "Not a receiver data file: its kind " + std::to_string(m_fileKind) +
                    " is neither data (17) nor default (4).");
  // The image starts fully erased, so any part that no record covers reads 0xFF.
  image.assign(NominalImageLength(m_fileKind), 0xFF);
  ReadDldHeader(container);
  m_defaultFlag = 0;
  size_t offset = ReadRecord(container, 0, dld::kTagHeader, 2, -1, image);
  for (int i = 0; offset && i < m_fileKind; ++i) {
    offset = ReadRecord(container, offset, dld::kTagDescriptor, 1, i, image);
    if (offset) offset = ReadRecord(container, offset, dld::kTagData, 3, i, image);
  }
  // True only when every record was read; bytes after the last partition are not looked at here.
  return offset != 0;
}

// Each partition is written as a descriptor record followed by a data record whose compressed
// payload is followed by its CRC. The records follow the header fields that SetHeaderField places
// in `out`.
m_DLDFile::Bytes m_DLDFile::PackDld(const Bytes& image) {
  Bytes out;
  SetHeaderField(0, m_defaultFlag, out);
  SetHeaderField(1, m_fileKind, out);
  for (int i = 0; i < m_fileKind; ++i) {
    // The shared descriptor buffer is refilled on every pass, so the address stays all 0xFF when
    // PartitionFlashAddress reports none.
    std::fill(m_descriptor.begin(), m_descriptor.end(), 0xFF);
    uint8_t* d = m_descriptor.data();
    d[0] = dld::kTagDescriptor;
    d[1] = dld::kDescriptorLength;
    d[2] = 0;
    uint32_t address = 0;
    if (PartitionFlashAddress(m_fileKind, i, address)) bytes::PutU32(d + dld::kDescAddress, address);
    const uint32_t size = PartitionSize(m_fileKind, i);
    const size_t at = PartitionImageOffset(m_fileKind, i);
    bytes::PutU24(d + dld::kDescSize, size);

    // The part of the partition beyond the end of the image reads as erased flash.
    Bytes part(size, 0xFF);
    if (at < image.size()) {
      // For an image of 0x100 bytes, a partition at 0xC0 of size 0x80 takes n = 0x40, and its last
      // 0x40 bytes stay 0xFF.
      const size_t n = std::min<size_t>(size, image.size() - at);
      std::copy(image.begin() + static_cast<std::ptrdiff_t>(at),
                image.begin() + static_cast<std::ptrdiff_t>(at + n), part.begin());
    }
    // This CRC covers the whole padded partition, which is what ContainerCheck recomputes after
    // decompressing.
    bytes::PutU32(d + dld::kDescCrc, Crc32(part.data(), part.size()));

    const Bytes packed = lzo::Compress(part.data(), part.size());
    const uint32_t packedCrc = Crc32(packed.data(), packed.size());
    bytes::PutU24(d + dld::kDescPackedSize, static_cast<uint32_t>(packed.size()));
    bytes::PutU32(d + dld::kDescPackedCrc, packedCrc);
    // Rounded up the same way ContainerCheck expects, so 1992 compressed bytes give 2.
    d[dld::kDescBlocks] = static_cast<uint8_t>((packed.size() + 8 + 999) / 1000);
    // This covers 20 bytes from offset 2, the range up to and including the block count.
    bytes::PutU32(d + dld::kDescOwnCrc, Crc32(d + 2, 20));
    out.insert(out.end(), m_descriptor.begin(), m_descriptor.end());

    uint8_t head[4] = {dld::kTagData, 0, 0, 0};
    // The length is the compressed size plus 4 for the CRC appended below, which keeps it at least
    // 4 as ReadRecord requires.
    bytes::PutU24(head + 1, static_cast<uint32_t>(packed.size() + 4));
    out.insert(out.end(), head, head + 4);
    out.insert(out.end(), packed.begin(), packed.end());
    uint8_t crc[4];
    bytes::PutU32(crc, packedCrc);
    out.insert(out.end(), crc, crc + 4);
  }
  return out;
}
