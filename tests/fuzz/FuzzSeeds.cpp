// Writes the seed inputs of every fuzz target into OUT/<target>/, made from the sample
// generator's databases: the files and conversations a fuzz run starts from.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "LinkScript.h"
#include "db/M_database.h"
#include "files/FlashLayout.h"

using fuzz::Bytes;
using fuzz::Writer;

namespace {

// Set by main before any seed is written.
std::filesystem::path g_out;

// Truncates any earlier seed of the same name and exits with status 1 if the write fails.
void Seed(const char* target, const std::string& name, const Bytes& bytes) {
  const auto dir = g_out / target;
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", (dir / name).string().c_str());
    std::exit(1);
  }
}

// Concatenates in order, so Cat({{1}, c}) is the flag byte 1 followed by c.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Flag 1 makes the container fuzzer rewrite record CRCs. There are four seeds: empty and demo,
// each as data (17) and default (4).
void ContainerSeeds() {
  for (auto [profile, name] : {std::pair{SampleProfile::Empty, "empty"}, {SampleProfile::Demo, "demo"}})
    for (uint8_t kind : {17, 4})
      Seed("container", std::string(name) + (kind == 17 ? "-data" : "-default"),
           Cat({{1}, fuzz::SampleContainer(profile, kind)}));
}

// 0x18 sets bits 3 and 4 on a data image of the demo. 0x19 adds bit 0 for the default image, 0x1A
// picks sample 1 (empty), and 0x1C picks sample 2 (full).
void ImageSeeds() {
  // Flags: bit 0 default, bits 1-2 sample (0 demo, 1 empty, 2 full), bit 3/4 rebuild bank/slot CRCs.
  Seed("image", "demo-data", {0x18});
  Seed("image", "demo-default", {0x19});
  Seed("image", "empty-data", {0x1A});
  Seed("image", "full-data", {0x1C});
  Writer bank2Invalid;  // bank 2 not marked valid: bank 1 is chosen first
  bank2Invalid.U8(0x18);
  // Region 3 is the second bank's header, since the data image lists bank 1's three regions first.
  fuzz::WritePatch(bank2Invalid, 3, flash::kBankValidFlag, {0, 0, 0, 0});
  Seed("image", "bank2-not-valid", bank2Invalid.out);
  Writer slot;  // a second valid system slot above the one a save writes
  slot.U8(0x18);
  // Region 6 is the slot range starting at kSlotLowest, so this offset places the bytes at
  // absolute 0x1F800.
  fuzz::WritePatch(slot, 6, 0x1F800 - flash::kSlotLowest, Bytes(200, 0x41));
  Seed("image", "second-slot", slot.out);
}

void DatabaseSeeds() {
  // [sample][view mode, service type, delivery, satellite, pick (2), favorite group, all][sort];
  // sample 0 is the demo, 1 the empty database, 2 the small demo.
  struct View {
    const char* name;
    uint8_t sample, mode, type, delivery, satellite;
    uint16_t pick;
    uint8_t sort;
  };
  const View views[] = {
      {"demo-all-by-name", 0, 0, 0, 0, 0, 0, 1},       {"demo-satellite-by-tp", 2, 1, 0, 0, 2, 0, 2},
      {"demo-favorites", 2, 2, 1, 0, 0, 0, 0},         {"demo-provider-by-sat", 2, 3, 0, 0, 0, 3, 4},
      {"demo-terrestrial", 2, 6, 0, 1, 0, 2, 3},       {"empty", 1, 0, 0, 0, 0, 0, 0},
      {"small-used-tps-by-name", 2, 7, 2, 2, 5, 9, 1},
  };
  // Bytes follow the fuzzer's read order. The favorite group and the "all groups" flag are 0, and
  // sort 1 selects SORT_NAME.
  for (const View& v : views)
    Seed("database", v.name,
         Writer()
             .U8(v.sample)
             .U8(v.mode)
             .U8(v.type)
             .U8(v.delivery)
             .U8(v.satellite)
             .U16(v.pick)
             .U8(0)
             .U8(0)
             .U8(v.sort)
             .out);
  Writer noFavorites;  // the header marks the favorite groups absent
  // Sample 2, favorite view, "all groups" flag set. The patch writes four bytes at the start of
  // region 5, the program header, whose first 32-bit value the fuzzer compares with
  // kMarkerNoFavorites.
  noFavorites.U8(2).U8(2).U8(0).U8(0).U8(0).U16(0).U8(0).U8(1).U8(0);
  fuzz::WritePatch(noFavorites, 5, 0, {0x55, 0xAA, 0x55, 0xAA});
  Seed("database", "demo-no-favorites", noFavorites.out);
  Writer broken;  // the first service points past the transponder table
  broken.U8(2).U8(0).U8(0).U8(0).U8(0).U16(0).U8(0).U8(0).U8(4);
  // Region 9 is the service table; the two bytes go at offset 6 of its first record. Sort 4 is
  // SORT_SATELLITE.
  fuzz::WritePatch(broken, 9, 6, {0x51, 0xFA});
  Seed("database", "demo-transponder-past-the-table", broken.out);
}

// Pads on the left with zeros and never cuts: Digits(42, 4) is "0042" and Digits(12345, 4) is
// "12345".
std::string Digits(long value, size_t width) {
  std::string s = std::to_string(value);
  return std::string(width > s.size() ? width - s.size() : 0, '0') + s;
}

// One 128-byte SatcoDX record.
Bytes SdxRecord(const std::string& name, int position, int mhz, int polarisation, int symbolRate, int fec) {
  std::string r(128, ' ');
  r.replace(0, 10, "SATCODX103");
  r.replace(10, std::min<size_t>(name.size(), 18), name.substr(0, 18));
  // The frequency is written in kHz: 10714 becomes "010714000".
  r.replace(33, 9, Digits(mhz * 1000L, 9));
  r[42] = polarisation == 1 ? '0' : '1';
  r.replace(51, 4, Digits(position, 4));
  r.replace(69, 5, Digits(symbolRate, 5));
  // Only the last decimal digit of fec fits the one-character field.
  r[74] = static_cast<char>('0' + fec % 10);
  return Bytes(r.begin(), r.end());
}

void SatcoDxSeeds() {
  auto db = std::make_unique<m_DataBase>();
  BuildSampleDatabase(*db, SampleProfile::Demo);
  int satellite = -1;
  // Takes the first satellite that has transponders.
  for (int s = 0; s < dblayout::kSatelliteCount && satellite < 0; ++s)
    if (db->GetSatelliteTransponderCount(s) > 0) satellite = s;
  const int position = db->GetAntennaLongitude(satellite);
  const std::string name = db->GetAntennaName(satellite);
  Bytes records;
  int found = 0;
  // Copies at most eight of that satellite's used transponders as records.
  for (int t = 0; t < dblayout::kTransponderCount && found < 8; ++t) {
    if (!db->IsTransponderUsed(t) || db->GetTransponderSatellite(t) != satellite) continue;
    ++found;
    records =
        Cat({records, SdxRecord(name, position, db->GetTransponderFrequency(t), db->GetTransponderPolarity(t),
                                db->GetTransponderSymbolRate(t), db->GetTransponderFec(t))});
  }
  const Bytes fresh =
      Cat({SdxRecord(name, position, 10714, 1, 22000, 5), SdxRecord(name, position, 12603, 0, 27500, 3),
           SdxRecord(name, position, 1800, 0, 500, 9)});
  // [options][tolerance][chosen satellite][records]
  Seed("satcodx", "merge", Cat({{0x1C, 1, 0xFF}, records, fresh}));
  Seed("satcodx", "replace", Cat({{0x1D, 1, 0xFF}, records, fresh}));
  Seed("satcodx", "replace-on-the-whole-demo", Cat({{0xDD, 1, 0xFF}, records, fresh}));
  const Bytes elsewhere = Cat({SdxRecord("Fuzz Sat 1.5W", 3585, 11000, 1, 30000, 2),
                               SdxRecord("Fuzz Sat 1.5W", 3585, 11040, 0, 30000, 2)});
  // The four trailing bytes are less than one 128-byte record.
  Seed("satcodx", "new-satellite", Cat({{0x1C, 0xFE, 0xFF}, elsewhere, {'t', 'a', 'i', 'l'}}));
  Seed("satcodx", "full-choose-slot", Cat({{0xFC, 1, 3}, elsewhere}));
}

void LinkSeeds() {
  // Mode: bit 0 upload, bit 1 default file, bit 2 the demo sample.
  for (uint8_t kind : {17, 4}) {
    // Mode bit 1 marks the default file, so kind 4 sets 2. Mode 6 below adds bit 2 for the demo.
    const uint8_t defaultBit = kind == 4 ? 2 : 0;
    const std::string suffix = kind == 17 ? "-data" : "-default";
    const Bytes empty = fuzz::SampleContainer(SampleProfile::Empty, kind);
    Seed("link", "download-empty" + suffix, Cat({{defaultBit}, fuzz::DownloadScript(empty, kind)}));
    Seed("link", "upload-empty" + suffix,
         Cat({{static_cast<uint8_t>(1 | defaultBit)}, fuzz::UploadScript(empty)}));
  }
  const Bytes demo = fuzz::SampleContainer(SampleProfile::Demo, 4);
  Seed("link", "download-demo-default", Cat({{6}, fuzz::DownloadScript(demo, 4)}));
}

}  // namespace

// Takes exactly one argument, the output folder, and exits with 2 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: torvane-fuzz-seeds OUT\n");
    return 2;
  }
  g_out = argv[1];
  ContainerSeeds();
  ImageSeeds();
  DatabaseSeeds();
  SatcoDxSeeds();
  LinkSeeds();
  return 0;
}
