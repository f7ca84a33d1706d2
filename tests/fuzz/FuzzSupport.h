// What the fuzz targets share: reading their structured inputs (and writing them, for the seed
// generator), patches over a base file, the generated databases they start from, the CRCs they
// rebuild so that mutations reach past the checks, and the check that stops a run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "doc/SampleFile.h"

class m_DataBase;

namespace fuzz {

using Bytes = std::vector<uint8_t>;

// Stop the run when a property does not hold, saying which and (second form) why; libFuzzer
// keeps the input.
#define FUZZ_CHECK(cond) FUZZ_CHECK_WHY(cond, std::string())
#define FUZZ_CHECK_WHY(cond, detail)                              \
  do {                                                            \
    if (!(cond)) ::fuzz::Fail(#cond, __FILE__, __LINE__, detail); \
  } while (0)
[[noreturn]] void Fail(const char* cond, const char* file, int line, const std::string& detail);

// Reads an input front to back; past its end every number reads as 0 and every run of bytes is
// cut short.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  size_t Left() const { return pos_ < size_ ? size_ - pos_ : 0; }
  uint8_t U8() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  uint32_t U24() { return U16() | static_cast<uint32_t>(U8()) << 16; }
  Bytes Take(size_t n);
  Bytes Rest() { return Take(Left()); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// The other way round, for the seed generator.
class Writer {
 public:
  Writer& U8(uint8_t v) {
    out.push_back(v);
    return *this;
  }
  Writer& U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
  Writer& U24(uint32_t v) { return U16(static_cast<uint16_t>(v)).U8(static_cast<uint8_t>(v >> 16)); }
  Writer& Put(const Bytes& b) {
    out.insert(out.end(), b.begin(), b.end());
    return *this;
  }
  Bytes out;
};

// A region of a base file that patches address: patch offsets are taken modulo its size.
struct Region {
  size_t offset;
  size_t size;
};

// Byte ranges [first, second) of a base file that patches changed.
using Changes = std::vector<std::pair<size_t, size_t>>;

// A patch: [region][offset u24][length][bytes]. Applies the patches that follow in `in` to
// `base`; a patch never reaches past its region.
Changes ApplyPatches(Reader& in, const std::vector<Region>& regions, Bytes& base);
void WritePatch(Writer& w, uint8_t region, uint32_t offset, const Bytes& bytes);

// The database targets keep a block and the system record after it in one run of bytes.
constexpr size_t kSystemRecordAt = 0x7E000;

// Decodes into `db` again what `changes` touched of `bytes` (block and system record), the way a
// load decodes them: after it, `db` holds what a load of `bytes` gives, when it held a load of
// bytes that differ only there. The favorite groups are cleared when the header says they are
// absent, as a load leaves them.
void DecodeChanged(m_DataBase& db, const uint8_t* bytes, const Changes& changes);
// The ranges where two runs of `count` bytes differ.
Changes Differences(const uint8_t* a, const uint8_t* b, size_t count);

// The generator's databases, encoded: the block and the system settings record.
struct SampleData {
  Bytes block;
  Bytes systemRecord;
};
const SampleData& Sample(SampleProfile profile);
// The demo with one service in eight kept (deleted the way the editor deletes them): every kind
// of record the demo has, at a fraction of the cost per run.
const SampleData& SmallSample();

// A finished container of `kind` (17 or 4) holding the sample, as a save writes it.
Bytes SampleContainer(SampleProfile profile, uint8_t kind);
// The flash image inside it.
Bytes SampleImage(SampleProfile profile, uint8_t kind);

// Rewrites the record CRCs of a container as far as its records can be followed, so that a
// mutation reaches the decompressor and the partition placement.
void RebuildContainerCrcs(Bytes& container, uint8_t kind);
// Rewrites the entries of the CRC table of the bank at `base` whose blocks were changed (all of
// them when its length was), for the length the bank claims, and adds the table to `changes`.
void RebuildBankCrcs(Bytes& image, size_t base, Changes& changes);
// Rewrites the CRC of each system slot that was changed, and adds the CRCs to `changes`.
void RebuildSlotCrcs(Bytes& image, uint8_t kind, Changes& changes);

// True the first time a fingerprint is offered: lets a target run a costly check (a save and
// reload) once per distinct result rather than once per input. Remembers a bounded number.
bool FirstTime(uint64_t fingerprint);
// A fingerprint of bytes, quick on long runs of them.
uint64_t Fingerprint(const uint8_t* bytes, size_t count);
// Mixes `value` into a fingerprint.
inline uint64_t Mix(uint64_t fingerprint, uint64_t value) {
  return (fingerprint ^ value) * 0x100000001B3ull + (fingerprint >> 29);
}

// A folder for the files a target writes, in memory where the system offers it.
const std::string& ScratchDir();

}  // namespace fuzz
