// The transponder update on a generated satellites.xml of the daily file's size (200 satellites,
// 3,400 transponders, about 420 KB) against the full sample file (4,000 transponders, 6,000
// services): reading the file, the preview of every satellite, and applying it to six satellites.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "SatellitesXml.h"
#include "db/M_database.h"
#include "doc/SampleFile.h"
#include "import/TransponderUpdate.h"
#include "import/UpdateReport.h"

namespace {

struct Fixture {
  std::unique_ptr<m_DataBase> db = std::make_unique<m_DataBase>();
  std::vector<uint8_t> block;
  std::array<uint8_t, dblayout::kSystemRecordSize> system{};
  std::string xml;
  tpupdate::Source source;

  Fixture() {
    BuildSampleDatabase(*db, SampleProfile::Full);
    block = db->EncodeDatabase();
    db->EncodeSystemRecord(system.data());
    std::vector<int> positions;
    for (int s = 0; s < dblayout::kSatelliteCount; ++s) positions.push_back(db->GetAntennaLongitude(s));
    xml = testsupport::GenerateSatellitesXml(positions);
    source = tpupdate::ParseSource(xml, "satellites.xml").source;
  }

  // The database as the sample file holds it.
  void Restore() {
    db->DecodeAntennas(block.data());
    db->DecodeSatTransponders(block.data());
    db->DecodeTerTransponders(block.data());
    db->DecodeProgramHeader(block.data());
    db->DecodeFavorites(block.data());
    db->DecodeProviders(block.data());
    db->DecodeCaSystems(block.data());
    db->DecodeServices(block.data());
    db->DecodeSystemRecord(system.data());
  }

  // The first six satellites of the sample.
  tpupdate::Options SixSatellites(bool removeGone) const {
    tpupdate::Options o;
    o.allPositions = false;
    for (int s = 0; s < 6; ++s) o.positions.push_back(db->GetAntennaLongitude(s));
    o.removeGone = removeGone;
    return o;
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_ParseSatellitesXml(benchmark::State& state) {
  const std::string& xml = Shared().xml;
  for (auto _ : state) {
    const tpupdate::SourceRead r = tpupdate::ParseSource(xml, "satellites.xml");
    benchmark::DoNotOptimize(r.source.satellites.size());
  }
  state.counters["KB"] = static_cast<double>(xml.size()) / 1024;
  state.counters["satellites"] = static_cast<double>(Shared().source.satellites.size());
}
BENCHMARK(BM_ParseSatellitesXml)->Unit(benchmark::kMillisecond);

// The preview of every satellite of the sample: the plan, and the plan with its text.
void BM_PreviewFullSample(benchmark::State& state) {
  Fixture& f = Shared();
  const bool text = state.range(0) != 0;
  size_t chars = 0;
  for (auto _ : state) {
    const tpupdate::Plan plan = tpupdate::MakePlan(*f.db, f.source, tpupdate::Options());
    if (text) chars = tpupdate::RenderPlanText(plan).size();
    benchmark::DoNotOptimize(plan.targets.size());
  }
  const tpupdate::PlanTotals t = tpupdate::MakePlan(*f.db, f.source, tpupdate::Options()).Totals();
  state.counters["satellites"] = t.targets;
  state.counters["changed"] = t.changed;
  state.counters["gone"] = t.gone;
  if (text) state.counters["text KB"] = static_cast<double>(chars) / 1024;
}
BENCHMARK(BM_PreviewFullSample)->ArgName("text")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Applying the plan of six satellites; with remove-gone their gone transponders go with their
// services and the source's new ones take their places.
void BM_ApplySixSatellites(benchmark::State& state) {
  Fixture& f = Shared();
  const tpupdate::Options options = f.SixSatellites(state.range(0) != 0);
  tpupdate::PlanTotals totals;
  for (auto _ : state) {
    state.PauseTiming();
    f.Restore();
    const tpupdate::Plan plan = tpupdate::MakePlan(*f.db, f.source, options);
    totals = plan.Totals();
    state.ResumeTiming();
    const tpupdate::ApplyResult r = tpupdate::Apply(*f.db, plan);
    if (!r.ok) state.SkipWithError(r.error.c_str());
  }
  f.Restore();
  state.counters["changed"] = totals.changed;
  state.counters["added"] = totals.added;
  state.counters["gone"] = totals.gone;
}
BENCHMARK(BM_ApplySixSatellites)->ArgName("removeGone")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
