// The database block without the file around it: every table's decoder and view records, the
// system settings record, the consistency check, the view lists and their sorting.
//
// Input: [sample][view state: 8 bytes][sort][patches]. The sample (modulo 4: 0 demo, 1 empty, 2
// and 3 the small demo) gives the block and system record that the patches change; the regions
// are the tables and headers of the block and the system record (see fuzz::ApplyPatches). The
// full sample is left to the image target: a run on it costs about forty here, and the fuzzer
// keeps favouring it.
//
// Each sample is decoded once; a run decodes again only the tables and records its patches
// changed, the way a load decodes them, and decodes the sample's bytes back afterwards. Builds
// that replay inputs (CTest) also load every input whole and compare.
//
// Holds: the consistency check runs to the end on any block; encoding gives back the block
// byte for byte (favorite groups excepted when the header says they are absent) and the system
// record as read; every view lists used slots once each, sorted either way.
#include <algorithm>
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "db/ConsistencyCheck.h"
#include "db/M_database.h"
#include "files/Bytes.h"

using fuzz::Bytes;
using namespace dblayout;

namespace {

constexpr size_t kRecordAt = fuzz::kSystemRecordAt;

const std::vector<fuzz::Region> kRegions = {
    {kSatelliteOffset, kSatelliteCount* kSatelliteSlotSize},
    {kTransponderHeaderOffset, kTransponderHeaderSize},
    {kTransponderOffset, kTransponderCount* kTransponderRecordSize},
    {kTerHeaderOffset, kTerHeaderSize},
    {kTerOffset, kTerCount* kTerRecordSize},
    {kProgramHeaderOffset, kProgramHeaderSize},
    {kFavoriteOffset, kFavoriteAreaSize},
    {kCasOffset, kCasCount* kCasRecordSize},
    {kProviderOffset, kProviderCount* kProviderRecordSize},
    {kServiceOffset, kServiceCount* kServiceRecordSize},
    {kRecordAt, kSystemRecordSize},
};

const int kViewModes[] = {VIEW_ALL,   VIEW_SATELLITE,   VIEW_FAVORITE,          VIEW_PROVIDER,
                          VIEW_CAS,   VIEW_TRANSPONDER, VIEW_ACTIVE_SATELLITES, VIEW_USED_TRANSPONDERS,
                          VIEW_ALL_HD};
const int kSortKeys[] = {SORT_ORIGINAL, SORT_NAME, SORT_TRANSPONDER, SORT_PROVIDER, SORT_SATELLITE};
const int kDeliveries[] = {DELIVERY_SATELLITE, DELIVERY_TERRESTRIAL, DELIVERY_ANY};

// A view state the pages can set: every value in its range.
ViewState ViewFrom(fuzz::Reader& in) {
  ViewState v;
  v.viewMode = kViewModes[in.U8() % 9];
  v.serviceType = in.U8() % 3;
  v.deliveryKind = kDeliveries[in.U8() % 3];
  v.satellite = in.U8() % (kSatelliteCount + 1) - 1;
  const int pick = in.U16();
  v.transponder = pick % (kTransponderCount + 1) - 1;
  v.provider = pick % (kProviderCount + 2) - 1;  // 400 admits every provider
  v.casSystem = pick % (kCasCount + 1) - 1;
  v.favoriteMask = 1u << (in.U8() % kFavoriteGroupCount) | (in.U8() & 1u ? 0xFFFFFFFFu : 0u);
  v.serviceSort = SORT_ORIGINAL;
  return v;
}

// Everything a run looks at, so that two ways of decoding can be compared.
struct Observation {
  explicit Observation(Bytes& blockBuffer) : block(blockBuffer) {}
  std::vector<std::string> findings;
  Bytes& block;  // a buffer the caller keeps from run to run
  Bytes record;
  std::vector<std::vector<int>> views;
};

template <typename Entry>
std::vector<int> ViewEntries(int count, Entry entry) {
  std::vector<int> out;
  for (int p = 1; p <= count; ++p) out.push_back(entry(p));
  return out;
}

// The view lists, each sort run both ways (which also leaves the sort directions as they were).
void ObserveViews(m_DataBase& db, const ViewState& view, int sortKey, Observation& o) {
  db.SetViewState(view);
  db.BuildSatelliteView();
  db.BuildTransponderView();
  db.BuildProviderView();
  db.BuildCasView();
  const m_DataBase& d = db;
  o.views.push_back(
      ViewEntries(d.GetSatelliteViewCount(), [&](int p) { return d.GetSatelliteViewEntry(p); }));
  o.views.push_back(
      ViewEntries(d.GetTransponderViewCount(), [&](int p) { return d.GetTransponderViewEntry(p); }));
  o.views.push_back(ViewEntries(d.GetProviderViewCount(), [&](int p) { return d.GetProviderViewEntry(p); }));
  o.views.push_back(ViewEntries(d.GetCasViewCount(), [&](int p) { return d.GetCasViewEntry(p); }));
  // The original order has no direction: a second pass would build the same list again.
  for (int pass = 0; pass < (sortKey == SORT_ORIGINAL ? 1 : 2); ++pass) {
    db.ApplySortCommand(sortKey);
    o.views.push_back(ViewEntries(d.GetServiceViewCount(), [&](int p) { return d.GetServiceViewEntry(p); }));
  }
}

void Observe(m_DataBase& db, const ViewState& view, int sortKey, const uint8_t* record, Observation& o) {
  for (const DbFinding& f : CheckDatabaseConsistency(db)) o.findings.push_back(f.text);
  o.block.resize(kBlockSize);
  db.EncodeDatabase(o.block.data());
  o.record.assign(record, record + kSystemRecordSize);
  db.EncodeSystemRecord(o.record.data());
  ObserveViews(db, view, sortKey, o);
}

// Entries of a view: used slots below `capacity`, none twice.
template <typename Used>
void CheckView(const char* name, const std::vector<int>& entries, int capacity, Used used) {
  FUZZ_CHECK_WHY(static_cast<int>(entries.size()) <= capacity, std::string(name) + " view");
  static std::vector<uint8_t> seen;
  seen.assign(static_cast<size_t>(capacity), 0);
  for (size_t p = 0; p < entries.size(); ++p) {
    const int slot = entries[p];
    FUZZ_CHECK_WHY(
        slot >= 0 && slot < capacity && used(slot),
        std::string(name) + " view position " + std::to_string(p + 1) + ": " + std::to_string(slot));
    FUZZ_CHECK_WHY(!seen[static_cast<size_t>(slot)],
                   std::string(name) + " view lists " + std::to_string(slot) + " twice");
    seen[static_cast<size_t>(slot)] = 1;
  }
}

void CheckSame(const char* what, const uint8_t* got, const uint8_t* want, size_t from, size_t to) {
  if (std::memcmp(got + from, want + from, to - from) == 0) return;
  const auto at = std::mismatch(got + from, got + to, want + from).first - got;
  FUZZ_CHECK_WHY(false, std::string(what) + " differs at offset " + std::to_string(at));
}

struct Decoded {
  const fuzz::SampleData* sample;
  std::unique_ptr<m_DataBase> db = std::make_unique<m_DataBase>();
  Bytes bytes;  // block and system record as decoded now
};

Decoded& DecodedSample(int which) {
  static Decoded decoded[3];
  Decoded& d = decoded[which];
  if (!d.bytes.empty()) return d;
  d.sample = which == 0   ? &fuzz::Sample(SampleProfile::Demo)
             : which == 1 ? &fuzz::Sample(SampleProfile::Empty)
                          : &fuzz::SmallSample();
  d.bytes = d.sample->block;
  d.bytes.insert(d.bytes.end(), d.sample->systemRecord.begin(), d.sample->systemRecord.end());
  d.db->DecodeSystemRecord(d.bytes.data() + kRecordAt);
  d.db->DecodeDatabase(d.bytes.data());
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reader in(data, size);
  // Mostly the small demo: a run on the demo costs about two of its runs.
  Decoded& d = DecodedSample(std::min(in.U8() % 4, 2));
  const ViewState view = ViewFrom(in);
  const int sortKey = kSortKeys[in.U8() % 5];
  const fuzz::Changes changes = fuzz::ApplyPatches(in, kRegions, d.bytes);
  const uint8_t* block = d.bytes.data();
  const uint8_t* record = block + kRecordAt;
  m_DataBase& db = *d.db;
  fuzz::DecodeChanged(db, block, changes);

  static Bytes encoded;
  Observation o(encoded);
  Observe(db, view, sortKey, record, o);
  if (bytes::GetU32(block + kProgramHeaderOffset) == kMarkerNoFavorites) {
    CheckSame("block", o.block.data(), block, 0, kFavoriteOffset);
    FUZZ_CHECK(std::all_of(o.block.begin() + kFavoriteOffset,
                           o.block.begin() + kFavoriteOffset + kFavoriteAreaSize,
                           [](uint8_t b) { return b == 0xFF; }));
    CheckSame("block", o.block.data(), block, kFavoriteOffset + kFavoriteAreaSize, kBlockSize);
  } else {
    CheckSame("block", o.block.data(), block, 0, kBlockSize);
  }
  CheckSame("system record", o.record.data(), record, 0, kSystemRecordSize);
  CheckView("satellite", o.views[0], kSatelliteCount, [](int) { return true; });
  const bool terrestrial = view.deliveryKind == DELIVERY_TERRESTRIAL;
  CheckView("transponder", o.views[1], terrestrial ? kTerCount : kTransponderCount,
            [&](int t) { return terrestrial ? db.IsTerTransponderUsed(t) : db.IsTransponderUsed(t); });
  CheckView("provider", o.views[2], kProviderCount, [&](int s) { return db.IsProviderUsed(s); });
  CheckView("CA system", o.views[3], kCasCount, [&](int s) { return db.IsCasUsed(s); });
  for (size_t v = 4; v < o.views.size(); ++v)
    CheckView("service", o.views[v], kServiceCount, [&](int s) { return db.IsServiceUsed(s); });

#ifdef TORVANE_FUZZ_REPLAY
  // What a load of the whole block gives must be what the changed parts gave.
  auto whole = std::make_unique<m_DataBase>();
  whole->DecodeSystemRecord(record);
  whole->DecodeDatabase(block);
  Bytes wholeEncoded;
  Observation w(wholeEncoded);
  Observe(*whole, view, sortKey, record, w);
  FUZZ_CHECK(w.findings == o.findings);
  FUZZ_CHECK(w.block == o.block);
  FUZZ_CHECK(w.record == o.record);
  FUZZ_CHECK(w.views == o.views);
#endif

  // Back to the sample for the next run.
  for (const auto& c : changes)
    std::copy(d.sample->block.begin() + static_cast<std::ptrdiff_t>(std::min(c.first, kRecordAt)),
              d.sample->block.begin() + static_cast<std::ptrdiff_t>(std::min(c.second, kRecordAt)),
              d.bytes.begin() + static_cast<std::ptrdiff_t>(std::min(c.first, kRecordAt)));
  std::copy(d.sample->systemRecord.begin(), d.sample->systemRecord.end(), d.bytes.begin() + kRecordAt);
  fuzz::DecodeChanged(db, d.bytes.data(), changes);
  return 0;
}
