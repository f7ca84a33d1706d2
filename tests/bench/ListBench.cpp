// The list tools on the generated full database: 6000 services, 32 full favorite groups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

#include "db/M_database.h"
#include "doc/SampleFile.h"
#include "lists/ApplyOrder.h"
#include "lists/DatabaseDiff.h"
#include "lists/Duplicates.h"
#include "lists/ServiceExport.h"

namespace {

const m_DataBase& Full() {
  static std::unique_ptr<m_DataBase> db = [] {
    auto full = std::make_unique<m_DataBase>();
    BuildSampleDatabase(*full, SampleProfile::Full);
    return full;
  }();
  return *db;
}

// The full database in a shuffled order.
const m_DataBase& Shuffled() {
  // Built once on first call from a copy of Full() and shuffled with the fixed seed 11, so every
  // run and every benchmark sees the same shuffled order.
  static std::unique_ptr<m_DataBase> db = [] {
    auto copy = std::make_unique<m_DataBase>(Full());
    std::vector<int> order = copy->ServiceOrder();
    std::shuffle(order.begin(), order.end(), std::mt19937(11));
    // The first shuffled service becomes the head, and each later one is moved right after the one
    // before it. The chain then follows the shuffled vector exactly.
    copy->MoveServiceBefore(order[0], copy->FirstService());
    for (size_t i = 1; i < order.size(); ++i) copy->MoveServiceAfter(order[i], order[i - 1]);
    return copy;
  }();
  return *db;
}

// Arg 0: the order only; 1: with favorite groups and flags.
void BM_ApplyOrder(benchmark::State& state) {
  // The reference comes from the unshuffled database and is made once, outside the timed loop.
  // Applying it to the shuffled copy should restore Full()'s order.
  const lists::ReferenceList reference = lists::ReferenceFromDatabase(Full());
  lists::ApplyOrderOptions options;
  options.favorites = options.flags = state.range(0) != 0;
  auto work = std::make_unique<m_DataBase>(Shuffled());
  lists::ApplyOrderReport report;
  for (auto _ : state) {
    // ApplyReferenceOrder reorders `work` in place, so each iteration restores the shuffled state
    // first. Without this, every iteration after the first would start already in order. The
    // restore is paused so that only the apply is timed.
    state.PauseTiming();
    *work = Shuffled();
    state.ResumeTiming();
    report = lists::ApplyReferenceOrder(*work, reference, options);
  }
  // Only the last iteration's report is checked. Every service must match by ID, and the resulting
  // order must equal the full database's order.
  if (report.matchedById != dblayout::kServiceCount || work->ServiceOrder() != Full().ServiceOrder())
    state.SkipWithError("the order was not restored");
  state.counters["matched"] = report.matchedById;
}
BENCHMARK(BM_ApplyOrder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FindDuplicates(benchmark::State& state) {
  lists::DuplicateReport report;
  for (auto _ : state) report = lists::FindDuplicates(Full());
  state.counters["groups"] = static_cast<double>(report.groups.size());
}
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);

// Arg 0: seventy edits; 1: the same edits on a shuffled copy, where every service moved.
void BM_Diff(benchmark::State& state) {
  // The edits fall on slots 0, 101, …, 4949 (renames) and 13, 110, …, 1856 (deletes), plus the
  // clock year. With arg 1, every service has also moved.
  auto edited = std::make_unique<m_DataBase>(state.range(0) ? Shuffled() : Full());
  for (int s = 0; s < 50; ++s) edited->SetServiceName(s * 101, "Renamed " + std::to_string(s));
  for (int s = 0; s < 20; ++s) edited->DeleteService(s * 97 + 13);
  edited->SetClockYear(2031);
  lists::DiffReport report;
  // The edited copy is made once, so only CompareDatabases is timed.
  for (auto _ : state) report = lists::CompareDatabases(Full(), *edited);
  state.counters["differences"] = static_cast<double>(report.items.size());
}
BENCHMARK(BM_Diff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(lists::ExportServiceList(Full(), lists::ExportFormat::Csv).text.size());
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

}  // namespace
