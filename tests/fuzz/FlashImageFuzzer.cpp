// The flash image alone: bank choice and verification, database extraction, the system slot
// search and the kept blocks, starting from a generated image with patches over it.
//
// Input: [flags][patches]. Flags: bit 0 default image (else data image); bits 1-2 the sample
// (demo, empty, full); bit 3 rewrites the CRC table entries of changed bank blocks; bit 4 the
// CRCs of changed system slots. Patches: see fuzz::ApplyPatches; the regions are the bank
// headers, compressed data and CRC tables, the system slots, the kept blocks and the whole image.
//
// Holds: a refused image is reported with "Open File Error: CRC error!" (5); what loads builds
// an image that loads the same database and system settings again (checked once per distinct
// load).
#include <algorithm>

#include "FuzzSupport.h"
#include "files/Bytes.h"
#include "files/Crc32.h"
#include "files/FlashLayout.h"
#include "files/M_dldfile.h"
#include "files/PartitionMaps.h"

using fuzz::Bytes;

namespace {

SampleProfile ProfileOf(uint8_t flags) {
  switch ((flags >> 1) & 3) {
    case 1: return SampleProfile::Empty;
    case 2: return SampleProfile::Full;
    default: return SampleProfile::Demo;
  }
}

std::vector<fuzz::Region> BankRegions(const Bytes& image, size_t base) {
  const uint32_t length = bytes::GetU32(image.data() + base + flash::kBankLength);
  const flash::SizeClass c = flash::ClassOf(length, base);
  return {{base, flash::kBankData}, {base + flash::kBankData, length}, {c.tableOffset, c.entries * 4}};
}

struct Base {
  Bytes image;
  std::vector<fuzz::Region> regions;
  Bytes blocks[3];  // the database each bank (index 1, 2) of the image extracts to, once known
};

// The database of the chosen bank into `block`, or nullptr (and the file's error set) when it does
// not decompress. A bank whose length and data a run left as the base image has them extracts
// to what it extracted to the first time: the decompressor runs once for it, not on every run.
const Bytes* Extract(m_DLDFile& file, const Bytes& image, Base& base, const fuzz::Changes& changes,
                     Bytes& block) {
  const int bank = file.CurrentBank();
  const size_t at = file.FileKind() == files::kKindDefault ? flash::kDefaultBank
                    : bank == 1                            ? flash::kBank1
                                                           : flash::kBank2;
  const size_t end = at + flash::kBankData + bytes::GetU32(base.image.data() + at + flash::kBankLength);
  const bool asBase = std::none_of(changes.begin(), changes.end(), [&](const auto& c) {
    return c.first < end && at + flash::kBankLength < c.second;
  });
  Bytes& known = base.blocks[bank];
#ifndef TORVANE_FUZZ_REPLAY
  if (asBase && !known.empty()) return &known;
#endif
  if (!file.ExtractDatabase(image, block)) return nullptr;
  if (asBase) {
    FUZZ_CHECK(known.empty() || known == block);
    known = block;
  }
  return &block;
}

Base& BaseImage(SampleProfile profile, uint8_t kind) {
  static Base bases[3][2];
  Base& b = bases[static_cast<int>(profile)][kind == files::kKindDefault];
  if (!b.image.empty()) return b;
  b.image = fuzz::SampleImage(profile, kind);
  if (kind == files::kKindDefault) {
    b.regions = BankRegions(b.image, flash::kDefaultBank);
    b.regions.push_back({flash::kDefaultSlot, flash::kSlotSize});
  } else {
    b.regions = BankRegions(b.image, flash::kBank1);
    for (const auto& r : BankRegions(b.image, flash::kBank2)) b.regions.push_back(r);
    b.regions.push_back({flash::kSlotLowest, flash::kSlotHighest + flash::kSlotSize - flash::kSlotLowest});
    b.regions.push_back({0, flash::kOffset0BlockSize});
    b.regions.push_back({flash::kKeptBlockOffset, flash::kKeptBlockSize});
  }
  b.regions.push_back({0, b.image.size()});
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reader in(data, size);
  const uint8_t flags = in.U8();
  const uint8_t kind = flags & 1 ? files::kKindDefault : files::kKindData;
  Base& base = BaseImage(ProfileOf(flags), kind);
  // Kept from run to run, so that their buffers are not allocated anew; each step starts afresh.
  // The image is the base again once the bytes the last run changed are put back.
  static Bytes image, block, saved, block2;
  static m_DLDFile file;
  static const Base* last = nullptr;
  static fuzz::Changes changes;
  if (last != &base || image.size() != base.image.size()) {
    image = base.image;
  } else {
    for (const auto& c : changes)
      std::copy(base.image.begin() + static_cast<std::ptrdiff_t>(c.first),
                base.image.begin() + static_cast<std::ptrdiff_t>(std::min(c.second, image.size())),
                image.begin() + static_cast<std::ptrdiff_t>(c.first));
  }
  last = &base;
  changes = fuzz::ApplyPatches(in, base.regions, image);
  if (flags & 8) {
    if (kind == files::kKindDefault) {
      fuzz::RebuildBankCrcs(image, flash::kDefaultBank, changes);
    } else {
      fuzz::RebuildBankCrcs(image, flash::kBank1, changes);
      fuzz::RebuildBankCrcs(image, flash::kBank2, changes);
    }
  }
  if (flags & 16) fuzz::RebuildSlotCrcs(image, kind, changes);

  file.ResetFileState();
  file.SetFileKind(kind);
  const Bytes* loaded = file.VerifyBanks(image) ? Extract(file, image, base, changes, block) : nullptr;
  if (!loaded) {
    FUZZ_CHECK_WHY(file.LastMessageCode() == 5, file.LastErrorDetail());
    return 0;
  }
  FUZZ_CHECK(loaded->size() == flash::kDatabaseBlockSize);
  file.FindSystemSlot(image);
  file.ReadBankHeader(image);
  if (file.SystemSlotFound()) {
    const uint8_t* slot = file.SystemSlot();
    FUZZ_CHECK(Crc32(slot, flash::kSystemRecordSize) == bytes::GetU32(slot + flash::kSystemRecordSize));
  }
  const Bytes record(file.SystemRecord(), file.SystemRecord() + flash::kSystemRecordSize);
  const Bytes kept(file.KeptBlock(), file.KeptBlock() + flash::kKeptBlockSize);
  const bool found = file.SystemSlotFound();

  // A save of what loaded, with the settings unedited, loads the same again. What the save
  // writes follows from the compressed database, the slot, the kept blocks and (data image) the
  // system area.
  const size_t bank = kind == files::kKindDefault ? flash::kDefaultBank
                      : file.CurrentBank() == 1   ? flash::kBank1
                                                  : flash::kBank2;
  const uint32_t length = bytes::GetU32(image.data() + bank + flash::kBankLength);
  uint64_t fp = fuzz::Mix(fuzz::Mix(kind, file.CurrentBank()), length);
  fp = fuzz::Mix(fp, fuzz::Fingerprint(image.data() + bank + flash::kBankData, length));
  fp = fuzz::Mix(fuzz::Mix(fp, found), fuzz::Fingerprint(file.SystemSlot(), flash::kSlotSize));
  fp = fuzz::Mix(fp, fuzz::Fingerprint(file.KeptBlock(), flash::kKeptBlockSize));
  fp = fuzz::Mix(fp, fuzz::Fingerprint(file.BankHeader(), flash::kBankHeaderSize));
  if (kind == files::kKindData) fp = fuzz::Mix(fp, fuzz::Fingerprint(image.data(), flash::kSystemAreaSize));
  if (!fuzz::FirstTime(fp)) return 0;
  if (!file.BuildImage(kind, *loaded, nullptr, false, saved)) {
    FUZZ_CHECK_WHY(file.LastError() == DldError::DatabaseTooLarge, file.LastErrorDetail());
    return 0;
  }
  m_DLDFile again;
  again.SetFileKind(kind);
  FUZZ_CHECK_WHY(again.VerifyBanks(saved) && again.ExtractDatabase(saved, block2), again.LastErrorDetail());
  FUZZ_CHECK(block2 == *loaded);
  again.FindSystemSlot(saved);
  // A default image always gets its record written; a data image keeps its system area as it was.
  FUZZ_CHECK(again.SystemSlotFound() == (found || kind == files::kKindDefault));
  FUZZ_CHECK(std::equal(record.begin(), record.end(), again.SystemRecord()));
  if (kind == files::kKindData) FUZZ_CHECK(std::equal(kept.begin(), kept.end(), again.KeptBlock()));
  return 0;
}
