/*
 * Implements the helpers that fuzz targets share. Reader and Writer read and write the structured
 * inputs, and ApplyPatches turns patches into edited bytes plus a Changes list of the byte ranges
 * it touched. RebuildBankCrcs and RebuildSlotCrcs read that Changes list and extend it.
 * Differences builds the same kind of list from two byte runs, and DecodeChanged uses it to
 * re-decode only the affected database records. Sample databases, the first-seen fingerprint table
 * and the scratch folder live in function statics, so they are built on first use and shared by
 * every later run in the process.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "db/M_database.h"
#include "files/Bytes.h"
#include "files/Crc32.h"
#include "files/DldFormat.h"
#include "files/FlashLayout.h"
#include "files/M_dldfile.h"

namespace fuzz {

// The flush makes sure the report is out before abort ends the process, which runs no destructors.
void Fail(const char* cond, const char* file, int line, const std::string& detail) {
  std::fprintf(stderr, "\n%s:%d: check failed: %s\n%s%s", file, line, cond, detail.c_str(),
               detail.empty() ? "" : "\n");
  std::fflush(stderr);
  std::abort();
}

// A request past the end is cut to what is left: with 10 bytes left, Take(255) returns 10 bytes
// and leaves the reader Empty.
Bytes Reader::Take(size_t n) {
  n = std::min(n, Left());
  Bytes b(data_ + pos_, data_ + pos_ + n);
  pos_ += n;
  return b;
}

// The region index is taken modulo the region count, so regions must not be empty. A region of
// size 0 is treated as size 1, so every patch lands at its start. Example: region {0x100, 0x40}
// with offset 0x50 lands at 0x110, and a 60-byte patch is cut to 48 so it ends at 0x140. A cut-off
// patch at the end of the input reads zeros for its missing fields.
Changes ApplyPatches(Reader& in, const std::vector<Region>& regions, Bytes& base) {
  Changes changes;
  while (!in.Empty()) {
    const Region& r = regions[in.U8() % regions.size()];
    const size_t offset = r.offset + in.U24() % std::max<size_t>(r.size, 1);
    const Bytes bytes = in.Take(in.U8());
    const size_t n = std::min(bytes.size(), r.offset + std::max<size_t>(r.size, 1) - offset);
    // Base grows, filled with 0xFF, only when a patch reaches past its current end.
    if (offset + n > base.size()) base.resize(offset + n, 0xFF);
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n),
              base.begin() + static_cast<std::ptrdiff_t>(offset));
    // A zero-length patch moves the reader on but records no change.
    if (n) changes.push_back({offset, offset + n});
  }
  return changes;
}

void WritePatch(Writer& w, uint8_t region, uint32_t offset, const Bytes& bytes) {
  w.U8(region).U24(offset).U8(static_cast<uint8_t>(bytes.size())).Put(bytes);
}

// Each profile is built and encoded once. The returned reference stays valid because inserting
// into a std::map never moves existing entries.
const SampleData& Sample(SampleProfile profile) {
  static std::map<SampleProfile, SampleData> samples;
  auto it = samples.find(profile);
  if (it != samples.end()) return it->second;
  auto db = std::make_unique<m_DataBase>();
  BuildSampleDatabase(*db, profile);
  SampleData d;
  d.block = db->EncodeDatabase();
  // The record starts as 0xFF bytes, so any byte the encoder leaves alone stays 0xFF.
  d.systemRecord.assign(dblayout::kSystemRecordSize, 0xFF);
  db->EncodeSystemRecord(d.systemRecord.data());
  return samples[profile] = d;
}

// An empty block means the small sample has not been built yet. Of the used slots, those at
// positions 0, 8, 16 and so on are kept, so 20 used services become 3.
const SampleData& SmallSample() {
  static SampleData small;
  if (!small.block.empty()) return small;
  auto db = std::make_unique<m_DataBase>();
  BuildSampleDatabase(*db, SampleProfile::Demo);
  const std::vector<int> used = db->UsedServiceSlots();
  for (size_t i = 0; i < used.size(); ++i)
    if (i % 8 != 0) db->DeleteService(used[i]);
  small.block = db->EncodeDatabase();
  small.systemRecord.assign(dblayout::kSystemRecordSize, 0xFF);
  db->EncodeSystemRecord(small.systemRecord.data());
  return small;
}

Bytes SampleContainer(SampleProfile profile, uint8_t kind) {
  m_DLDFile file;
  file.SetFileKind(kind);
  Bytes container;
  const SampleData& d = Sample(profile);
  if (!file.SaveDldBytes(d.block, d.systemRecord.data(), true, container))
    Fail("SaveDldBytes", __FILE__, __LINE__, file.LastErrorDetail());
  return container;
}

Bytes SampleImage(SampleProfile profile, uint8_t kind) {
  m_DLDFile file;
  file.SetFileKind(kind);
  Bytes image;
  const SampleData& d = Sample(profile);
  if (!file.BuildImage(kind, d.block, d.systemRecord.data(), true, image))
    Fail("BuildImage", __FILE__, __LINE__, file.LastErrorDetail());
  return image;
}

// Each record is a tag byte, a length field and a payload whose last 4 bytes are a CRC32 of the
// rest. For kind 4 there are 9 records. The header's 2-byte length of 76 puts its CRC at byte 75.
// A descriptor's 1-byte length of 24 puts its CRC 22 bytes after its tag.
void RebuildContainerCrcs(Bytes& container, uint8_t kind) {
  // Records follow one another: the header, then a descriptor and a data record per partition.
  size_t offset = 0;
  for (int record = 0; record < 1 + 2 * kind; ++record) {
    const int lengthBytes = record == 0 ? 2 : record % 2 == 1 ? 1 : 3;
    if (offset + 1 + static_cast<size_t>(lengthBytes) > container.size()) return;
    const uint8_t* p = container.data() + offset + 1;
    const uint32_t length = lengthBytes == 1 ? p[0] : lengthBytes == 2 ? bytes::GetU16(p) : bytes::GetU24(p);
    const size_t payload = offset + 1 + static_cast<size_t>(lengthBytes);
    // The walk stops at the first length that is too short, too large or runs past the end.
    // Records from there on keep their old CRCs.
    if (length < 4 || length - 4 > dld::kMaxPayload || payload + length > container.size()) return;
    bytes::PutU32(container.data() + payload + length - 4, Crc32(container.data() + payload, length - 4));
    offset = payload + length;
  }
}

namespace {

bool Touches(const Changes& changes, size_t first, size_t last) {
  return std::any_of(changes.begin(), changes.end(),
                     [&](const auto& c) { return c.first < last && first < c.second; });
}

}  // namespace

// The size class comes from the length word the bank claims. A change anywhere from that word to
// the data start rewrites every entry. The whole table range is added to changes even when no
// entry was rewritten.
void RebuildBankCrcs(Bytes& image, size_t base, Changes& changes) {
  if (base + flash::kBankData > image.size()) return;
  const flash::SizeClass c = flash::ClassOf(bytes::GetU32(image.data() + base + flash::kBankLength), base);
  const bool all = Touches(changes, base + flash::kBankLength, base + flash::kBankData);
  const size_t start = base + flash::kBankData;
  if (image.size() < c.tableOffset + c.entries * 4) image.resize(c.tableOffset + c.entries * 4, 0xFF);
  for (size_t j = 0; j < c.entries; ++j) {
    const size_t from = start + j * 256;
    // Each entry covers 256 data bytes, and the last one covers the remainder: with 1000 bytes
    // covered and four entries, the last entry covers 232.
    const size_t n = std::min<size_t>(256, c.covered - j * 256);
    if (all || Touches(changes, from, from + n))
      bytes::PutU32(image.data() + c.tableOffset + j * 4, Crc32(image.data() + from, n));
  }
  changes.push_back({c.tableOffset, c.tableOffset + c.entries * 4});
}

// A slot's CRC sits right after its system record. New ranges are collected in `written` and
// appended at the end, because pushing to `changes` inside the loop over it would invalidate that
// loop's iterators.
void RebuildSlotCrcs(Bytes& image, uint8_t kind, Changes& changes) {
  Changes written;
  auto rebuild = [&](size_t slot) {
    if (slot + flash::kSlotSize > image.size() || !Touches(changes, slot, slot + flash::kSlotSize)) return;
    const size_t crc = slot + flash::kSystemRecordSize;
    bytes::PutU32(image.data() + crc, Crc32(image.data() + slot, flash::kSystemRecordSize));
    written.push_back({crc, crc + 4});
  };
  // Kind 4 has only the default slot. Other kinds scan every slot between the lowest and highest
  // for each change, so a slot hit by several changes is rewritten more than once, each time with
  // the same CRC.
  if (kind == 4) {
    rebuild(flash::kDefaultSlot);
  } else {
    for (const auto& c : changes)
      for (size_t slot = flash::kSlotLowest; slot <= flash::kSlotHighest; slot += flash::kSlotSize)
        if (c.first < slot + flash::kSlotSize && slot < c.second) rebuild(slot);
  }
  changes.insert(changes.end(), written.begin(), written.end());
}

namespace {

bool Touched(const Changes& changes, size_t at, size_t size) {
  return std::any_of(changes.begin(), changes.end(),
                     [&](const auto& c) { return c.first < at + size && at < c.second; });
}

// Calls decode(first, count) for the records of a table that each change overlaps.
template <typename Decode>
void ChangedRecords(const Changes& changes, size_t at, size_t size, int records, Decode decode) {
  for (const auto& c : changes) {
    // Skips changes that end before the table or start after its last record.
    if (c.second <= at || at + size * static_cast<size_t>(records) <= c.first) continue;
    // Example: a table at 0x1000 with 16-byte records and a change [0x1018, 0x1031) gives first 1
    // and last 3, so decode(1, 3) runs.
    const size_t first = c.first > at ? (c.first - at) / size : 0;
    const size_t last = std::min<size_t>(records - 1, (c.second - 1 - at) / size);
    decode(static_cast<int>(first), static_cast<int>(last - first + 1));
  }
}

}  // namespace

static_assert(kSystemRecordAt == dblayout::kBlockSize, "the system record follows the block");

void DecodeChanged(m_DataBase& db, const uint8_t* bytes, const Changes& changes) {
  using namespace dblayout;
  // The order of a load: the system record, then the tables.
  if (Touched(changes, kSystemRecordAt, kSystemRecordSize)) db.DecodeSystemRecord(bytes + kSystemRecordAt);
  if (Touched(changes, kSatelliteOffset, kSatelliteCount * kSatelliteSlotSize)) db.DecodeAntennas(bytes);
  if (Touched(changes, kTransponderHeaderOffset, kTransponderHeaderSize))
    db.DecodeSatTransponders(bytes, 0, 0);
  ChangedRecords(changes, kTransponderOffset, kTransponderRecordSize, kTransponderCount,
                 [&](int first, int count) { db.DecodeSatTransponders(bytes, first, count); });
  if (Touched(changes, kTerHeaderOffset, kTerHeaderSize + kTerCount * kTerRecordSize))
    db.DecodeTerTransponders(bytes);
  const bool header = Touched(changes, kProgramHeaderOffset, kProgramHeaderSize);
  if (header) db.DecodeProgramHeader(bytes);
  // The marker is read after the header may have been re-decoded, so it reflects the new bytes.
  if (db.GetProgramMarker() == kMarkerNoFavorites) {
    if (header) db.ResetFavorites();
  } else if (header || Touched(changes, kFavoriteOffset, kFavoriteAreaSize)) {
    db.DecodeFavorites(bytes);
  }
  if (Touched(changes, kProviderOffset, kProviderCount * kProviderRecordSize)) db.DecodeProviders(bytes);
  if (Touched(changes, kCasOffset, kCasCount * kCasRecordSize)) db.DecodeCaSystems(bytes);
  ChangedRecords(changes, kServiceOffset, kServiceRecordSize, kServiceCount,
                 [&](int first, int count) { db.DecodeServices(bytes, first, count); });
}

// Bytes are compared in 256-byte steps, so ranges are widened to whole steps and clipped to count.
// Neighbouring steps merge: with count 600 and differences at bytes 10 and 300, the result is the
// single range [0, 512).
Changes Differences(const uint8_t* a, const uint8_t* b, size_t count) {
  constexpr size_t kStep = 256;
  Changes out;
  for (size_t at = 0; at < count; at += kStep) {
    const size_t n = std::min(kStep, count - at);
    if (std::memcmp(a + at, b + at, n) == 0) continue;
    if (!out.empty() && out.back().second == at)
      out.back().second = at + n;
    else
      out.push_back({at, at + n});
  }
  return out;
}

// The table is wiped once it is half full, so an old fingerprint can count as new again. Keeping
// the load at half or below guarantees a free slot, so the linear probe always ends.
bool FirstTime(uint64_t fingerprint) {
  // Open addressing in a table allocated once: a run that remembers a fingerprint allocates
  // nothing, which libFuzzer would otherwise take for a leak to look into.
  constexpr size_t kSlots = 1u << 16;
  static std::vector<uint64_t> table(kSlots, 0);
  static size_t used = 0;
  if (used >= kSlots / 2) {
    std::fill(table.begin(), table.end(), 0);
    used = 0;
  }
  // Fingerprints that differ only in bit 0 become the same key and count as one.
  const uint64_t key = fingerprint | 1;  // 0 marks a free slot
  for (size_t i = key % kSlots;; i = (i + 1) % kSlots) {
    if (table[i] == key) return false;
    if (table[i] == 0) {
      table[i] = key;
      ++used;
      return true;
    }
  }
}

// std::hash values only have to stay the same within one run of the program, so fingerprints
// should not be stored between runs.
uint64_t Fingerprint(const uint8_t* bytes, size_t count) {
  return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

// Created on first call, in /dev/shm when that directory exists and otherwise in the system temp
// folder. If mkdtemp fails, the run stops with the template as detail.
const std::string& ScratchDir() {
  static const std::string dir = [] {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path root =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    std::string tmpl = (root / "torvane-fuzz-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so tmpl then holds the created path.
    if (!mkdtemp(tmpl.data())) Fail("mkdtemp", __FILE__, __LINE__, tmpl);
    // This static's destructor removes the folder and its contents at exit. Errors are taken into
    // e and dropped.
    static struct Remove {
      std::string path;
      ~Remove() {
        std::error_code e;
        std::filesystem::remove_all(path, e);
      }
    } remove{tmpl};
    return tmpl;
  }();
  return dir;
}

}  // namespace fuzz
