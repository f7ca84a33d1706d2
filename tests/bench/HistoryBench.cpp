// Undo history on the generated full database: recording a step after a one-field edit, one
// undo and one redo, and what a thousand one-field steps hold.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "db/M_database.h"
#include "doc/EditHistory.h"
#include "doc/SampleFile.h"

namespace {

std::unique_ptr<m_DataBase> FullDb() {
  auto db = std::make_unique<m_DataBase>();
  BuildSampleDatabase(*db, SampleProfile::Full);
  return db;
}

void BM_RecordFieldEdit(benchmark::State& state) {
  auto db = FullDb();
  EditHistory history;
  history.Start(*db);
  int i = 0;
  for (auto _ : state) {
    db->SetServiceName(i % dblayout::kServiceCount, "Edited " + std::to_string(i));
    benchmark::DoNotOptimize(history.Record(*db, "service name"));
    ++i;
  }
}
BENCHMARK(BM_RecordFieldEdit)->Unit(benchmark::kMicrosecond);

// Arg 0: a one-field step; arg 1: a step that deleted 100 services.
void BM_UndoRedoStep(benchmark::State& state) {
  auto db = FullDb();
  EditHistory history;
  history.Start(*db);
  if (state.range(0) == 0) {
    db->SetServiceName(10, "Edited");
  } else {
    for (int i = 0; i < 100; ++i) db->DeleteService(i * 37);
  }
  history.Record(*db, "edit");
  for (auto _ : state) {
    benchmark::DoNotOptimize(history.Undo(*db));
    benchmark::DoNotOptimize(history.Redo(*db));
  }
  // Each iteration is two steps.
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_UndoRedoStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ThousandFieldSteps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto db = FullDb();
    EditHistory history;
    history.Start(*db);
    state.ResumeTiming();
    size_t fixed = 0;  // the kept states, held in full from the first step on
    for (int i = 0; i < 1000; ++i) {
      db->SetServiceName((i * 7) % dblayout::kServiceCount, "Step " + std::to_string(i));
      history.Record(*db, "service name");
      if (i == 0) fixed = history.MemoryUsed();
    }
    state.counters["steps_MB"] = static_cast<double>(history.MemoryUsed() - fixed) / (1 << 20);
    state.counters["total_MB"] = static_cast<double>(history.MemoryUsed()) / (1 << 20);
  }
}
BENCHMARK(BM_ThousandFieldSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
