// The container reader alone: record framing, CRCs, decompression and partition placement.
//
// Input: [flags][container bytes]. Flag bit 0 rewrites the record CRCs first, so that mutations
// get past them to the decompressor. The file kind is the container's byte 60 when that is a
// kind, else 17.
//
// Holds: a refused container is reported with the catalogue's "create temp File error" (7); an
// unpacked image packs into a container that unpacks to the same partition bytes (checked once
// per distinct set of partitions).
#include <algorithm>

#include "FuzzSupport.h"
#include "files/Bytes.h"
#include "files/DldFormat.h"
#include "files/M_dldfile.h"
#include "files/PartitionMaps.h"

using fuzz::Bytes;

namespace {

// The bytes the partition occupies in `image`, 0xFF past its end.
Bytes PartitionBytes(const Bytes& image, uint8_t kind, int partition) {
  const size_t at = files::PartitionImageOffset(kind, partition);
  Bytes out(files::PartitionSize(kind, partition), 0xFF);
  if (at < image.size())
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at), std::min(out.size(), image.size() - at),
                out.begin());
  return out;
}

// The data records' lengths and CRCs (checked by the unpack): equal for equal partitions.
uint64_t PartitionsFingerprint(const Bytes& container, uint8_t kind) {
  uint64_t fp = kind;
  size_t offset = dld::kHeaderSize;
  for (int p = 0; p < kind; ++p) {
    offset += 2 + container[offset + 1];  // the descriptor: tag, length, payload and CRC
    const uint32_t length = bytes::GetU24(&container[offset + 1]);
    fp = fuzz::Mix(fuzz::Mix(fp, length), bytes::GetU32(&container[offset + length]));
    offset += 4 + length;
  }
  return fp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reader in(data, size);
  const uint8_t flags = in.U8();
  Bytes container = in.Rest();
  const uint8_t byte60 = container.size() > dld::kHeaderFileKind ? container[dld::kHeaderFileKind] : 0;
  const uint8_t kind = byte60 == files::kKindDefault ? files::kKindDefault : files::kKindData;
  if (flags & 1) fuzz::RebuildContainerCrcs(container, kind);

  // Kept from run to run, so that their buffers are not allocated anew: an unpack starts afresh.
  static m_DLDFile file;
  static Bytes image, image2;
  file.SetFileKind(kind);
  if (!file.UnpackDld(container, image)) {
    FUZZ_CHECK_WHY(file.LastMessageCode() == 7, file.LastErrorDetail());
    return 0;
  }
  FUZZ_CHECK(image.size() >= file.NominalImageLength(kind) && image.size() <= dld::kMaxImage);
  if (!fuzz::FirstTime(PartitionsFingerprint(container, kind))) return 0;

  // What a save of this image writes reads back the same.
  const Bytes repacked = file.PackDld(image);
  m_DLDFile again;
  again.SetFileKind(kind);
  FUZZ_CHECK_WHY(again.UnpackDld(repacked, image2), again.LastErrorDetail());
  for (int p = 0; p < kind; ++p)
    FUZZ_CHECK_WHY(PartitionBytes(image2, kind, p) == PartitionBytes(image, kind, p),
                   "partition " + std::to_string(p));
  return 0;
}
