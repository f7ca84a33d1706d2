// The SatcoDX reader and the import into a generated database.
//
// Input: [options][frequency tolerance][satellite chosen when no slot is free][.sdx bytes].
// Option bits: 0 delete the satellite's transponders first, 1 skip positions not in the
// database, 2-4 tolerant matching compares symbol rate, polarisation, FEC; 5-7 the sample: 7 the
// full one, 6 the demo, the rest the small demo (whose runs cost a fraction of the others). A
// chosen satellite of 0xFF means none.
//
// Each sample is decoded once; after a run the records the import changed are decoded back
// from the sample (builds that replay inputs check that this gives the sample again).
//
// Holds: a refused file says why and changes nothing; an import leaves a database that passes
// the consistency check, keeps the table limits, and changes nothing when it reports no change.
#include <algorithm>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "db/ConsistencyCheck.h"
#include "db/M_database.h"
#include "import/SatcoDxImport.h"

using fuzz::Bytes;

namespace {

// Far more records than any satellite carries; longer inputs are cut here.
constexpr size_t kMaxBytes = 256 * satcodx::kRecordSize;

std::string Errors(const m_DataBase& db) {
  std::string out;
  for (const DbFinding& f : CheckDatabaseConsistency(db))
    if (f.severity == DbFinding::ERROR) out += f.text + "\n";
  return out;
}

struct Decoded {
  std::unique_ptr<m_DataBase> db = std::make_unique<m_DataBase>();
  Bytes bytes;  // the sample's block and system record
};

Decoded& DecodedSample(int which) {
  static Decoded decoded[3];
  Decoded& d = decoded[which];
  if (!d.bytes.empty()) return d;
  const fuzz::SampleData& sample = which == 2   ? fuzz::Sample(SampleProfile::Full)
                                   : which == 1 ? fuzz::Sample(SampleProfile::Demo)
                                                : fuzz::SmallSample();
  d.bytes = sample.block;
  d.bytes.insert(d.bytes.end(), sample.systemRecord.begin(), sample.systemRecord.end());
  d.db->DecodeSystemRecord(sample.systemRecord.data());
  d.db->DecodeDatabase(sample.block.data());
  const std::string errors = Errors(*d.db);
  FUZZ_CHECK_WHY(errors.empty(), "the sample itself: " + errors);
  return d;
}

// The database's block and system record, in the layout of the sample's bytes, into `out`.
void Encode(const m_DataBase& db, const Bytes& sample, Bytes& out) {
  out.resize(sample.size());
  db.EncodeDatabase(out.data());
  std::copy(sample.begin() + fuzz::kSystemRecordAt, sample.end(), out.begin() + fuzz::kSystemRecordAt);
  db.EncodeSystemRecord(out.data() + fuzz::kSystemRecordAt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reader in(data, size);
  const uint8_t flags = in.U8();
  satcodx::ImportOptions options;
  options.withSame = flags & 1;
  options.withNew = (flags >> 1) & 1;
  options.sameTpSymbol = flags & 4;
  options.sameTpPolarity = flags & 8;
  options.sameTpFec = flags & 16;
  options.sameTpFreq = static_cast<int8_t>(in.U8());
  const uint8_t chosen = in.U8();
  const Bytes sdx = in.Take(kMaxBytes);
  const int sample = flags >> 5;
  Decoded& d = DecodedSample(sample == 7 ? 2 : sample == 6 ? 1 : 0);
  m_DataBase& db = *d.db;

  satcodx::ImportState state;
  satcodx::Importer importer(db, options, state);
  importer.chooseSatellite = [chosen](const satcodx::SdxFile&, const std::string&) {
    return chosen == 0xFF ? -1 : chosen % dblayout::kSatelliteCount;
  };
  const satcodx::ImportResult result = importer.ImportSatcodxBytes(sdx, "input.sdx");

  static Bytes after;
  Encode(db, d.bytes, after);
  const fuzz::Changes changes = fuzz::Differences(after.data(), d.bytes.data(), after.size());
  if (!result.error.empty() || !result.dataChanged) FUZZ_CHECK_WHY(changes.empty(), result.error);
  FUZZ_CHECK(db.GetTransponderCount() <= dblayout::kTransponderCount);
  for (int s = 0; s < dblayout::kSatelliteCount; ++s)
    FUZZ_CHECK_WHY(db.GetSatelliteTransponderCount(s) <= dblayout::kTranspondersPerSatellite,
                   "satellite " + std::to_string(s));
  if (!changes.empty()) {
    const std::string errors = Errors(db);
    FUZZ_CHECK_WHY(errors.empty(), errors);
  }

  // Back to the sample for the next run.
  fuzz::DecodeChanged(db, d.bytes.data(), changes);
#ifdef TORVANE_FUZZ_REPLAY
  Encode(db, d.bytes, after);
  FUZZ_CHECK(after == d.bytes);
#endif
  return 0;
}
