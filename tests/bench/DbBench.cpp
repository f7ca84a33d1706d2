// Database operations on the generated full database: 6000 services, 4000 transponders, every
// other table at capacity.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "db/M_database.h"
#include "db/TransponderOptimizer.h"
#include "doc/SampleFile.h"

namespace {

// Each call builds a new full sample database, so a benchmark that changes data can have a copy of
// its own.
std::unique_ptr<m_DataBase> FullDb() {
  auto db = std::make_unique<m_DataBase>();
  BuildSampleDatabase(*db, SampleProfile::Full);
  return db;
}

// The service view of every TV service of every delivery kind.
void ShowAllServices(m_DataBase& db) {
  ViewState v = db.GetViewState();
  v.viewMode = VIEW_ALL;
  v.deliveryKind = DELIVERY_ANY;
  v.serviceType = 0;
  db.SetViewState(v);
}

// Built once on first use and shared by the benchmarks that only rebuild views or encode; each one
// that changes the view state or the service sort puts it back before returning.
m_DataBase& Shared() {
  static std::unique_ptr<m_DataBase> db = [] {
    auto full = FullDb();
    ShowAllServices(*full);
    return full;
  }();
  return *db;
}

void BM_BuildServiceView(benchmark::State& state) {
  m_DataBase& db = Shared();
  const int key = static_cast<int>(state.range(0));
  const bool ascending = state.range(1) != 0;
  while (key != SORT_ORIGINAL && db.IsSortAscending(key) != ascending) db.ApplySortCommand(key);
  db.SetServiceSort(key);
  for (auto _ : state) {
    db.BuildServiceView();
    // Reading an entry after each build stops the compiler from discarding the build as unused
    // work.
    benchmark::DoNotOptimize(db.GetServiceViewEntry(1));
  }
  state.counters["rows"] = db.GetServiceViewCount();
  // Back to the original order, so the next benchmark on the shared database starts where the
  // others expect.
  db.SetServiceSort(SORT_ORIGINAL);
}
BENCHMARK(BM_BuildServiceView)
    ->ArgNames({"key", "ascending"})
    ->ArgsProduct({{SORT_ORIGINAL, SORT_NAME, SORT_TRANSPONDER, SORT_PROVIDER, SORT_SATELLITE}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The satellite view listing only the satellites with services (view mode 7).
void BM_BuildSatelliteView(benchmark::State& state) {
  m_DataBase& db = Shared();
  // The saved state is restored after the loop so that this view mode does not carry over into
  // later benchmarks.
  const ViewState saved = db.GetViewState();
  ViewState v = saved;
  v.viewMode = VIEW_ACTIVE_SATELLITES;
  db.SetViewState(v);
  for (auto _ : state) {
    db.BuildSatelliteView();
    benchmark::DoNotOptimize(db.GetSatelliteViewCount());
  }
  db.SetViewState(saved);
}
BENCHMARK(BM_BuildSatelliteView)->Unit(benchmark::kMicrosecond);

// One satellite's transponders, keeping those that carry services (view mode 8).
void BM_BuildTransponderView(benchmark::State& state) {
  m_DataBase& db = Shared();
  const ViewState saved = db.GetViewState();
  ViewState v = saved;
  v.viewMode = VIEW_USED_TRANSPONDERS;
  v.deliveryKind = DELIVERY_SATELLITE;
  // One fixed satellite, so every run lists the same transponders.
  v.satellite = 3;
  db.SetViewState(v);
  for (auto _ : state) {
    db.BuildTransponderView();
    benchmark::DoNotOptimize(db.GetTransponderViewCount());
  }
  state.counters["rows"] = db.GetTransponderViewCount();
  db.SetViewState(saved);
}
BENCHMARK(BM_BuildTransponderView)->Unit(benchmark::kMicrosecond);

// Load and save of the database block alone: every table decoded from, or encoded into, its bytes.
void BM_DecodeDatabase(benchmark::State& state) {
  // The block is encoded once, outside the timed loop; each iteration clears the database before
  // decoding, so every run starts from empty.
  const std::vector<uint8_t> block = Shared().EncodeDatabase();
  auto db = std::make_unique<m_DataBase>();
  for (auto _ : state) {
    db->ClearDatabase();
    db->DecodeDatabase(block.data());
    benchmark::DoNotOptimize(db->GetUsedServiceCount());
  }
}
BENCHMARK(BM_DecodeDatabase)->Unit(benchmark::kMicrosecond);

void BM_EncodeDatabase(benchmark::State& state) {
  const m_DataBase& db = Shared();
  for (auto _ : state) {
    const std::vector<uint8_t> block = db.EncodeDatabase();
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_EncodeDatabase)->Unit(benchmark::kMicrosecond);

void BM_FindServicesByName(benchmark::State& state) {
  m_DataBase& db = Shared();
  for (auto _ : state) {
    db.BuildServiceView();
    db.FindServicesByName("BBC");
    benchmark::DoNotOptimize(db.GetServiceViewCount());
  }
  state.counters["found"] = db.GetServiceViewCount();
}
BENCHMARK(BM_FindServicesByName)->Unit(benchmark::kMicrosecond);

void BM_DeleteAndReadd100(benchmark::State& state) {
  // A copy of its own: the re-added services replace generated ones.
  auto owned = FullDb();
  m_DataBase& db = *owned;
  ShowAllServices(db);
  db.BuildServiceView();
  for (auto _ : state) {
    // Deleting at multiples of 37 spreads the 100 deletions across the table; the check after the
    // loop expects the count back at dblayout::kServiceCount with the service order intact.
    for (int i = 0; i < 100; ++i) db.DeleteService(i * 37);
    for (int i = 0; i < 100; ++i) db.AddService(1 + i, false);
  }
  if (!db.IsServiceOrderConsistent() || db.GetUsedServiceCount() != dblayout::kServiceCount)
    state.SkipWithError("the service order broke");
}
BENCHMARK(BM_DeleteAndReadd100)->Unit(benchmark::kMillisecond);

void BM_OptimizeRun(benchmark::State& state) {
  OptimizeOptions options;
  options.multipleTp = options.unusedTp = options.multipleTpFreq = true;
  options.sameSymbolRate = options.samePolarity = options.sameFec = true;
  OptimizeResult result;
  for (auto _ : state) {
    // Building a fresh database and its transponder view is kept out of the timing, because the
    // optimizer changes the database and every run must start from the full one.
    state.PauseTiming();
    auto db = FullDb();
    ViewState v;
    v.satellite = 3;
    db->SetViewState(v);
    db->BuildTransponderView();
    state.ResumeTiming();
    result = TransponderOptimizer(*db).Run(options);
    benchmark::DoNotOptimize(result);
  }
  state.counters["unused"] = result.unusedDeleted;
  state.counters["merged"] = result.multipleMerged;
}
// Only three iterations, since each one rebuilds the full database.
BENCHMARK(BM_OptimizeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
