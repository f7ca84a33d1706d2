// optimize: removes unused and duplicate transponders of one satellite, or of every satellite,
// and saves the result.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/ArgParse.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "db/M_database.h"
#include "db/TransponderOptimizer.h"
#include "doc/DocumentIO.h"
#include "files/PartitionMaps.h"

namespace {

const char* kUsage =
    "optimize FILE OUT [--no-unused] [--no-multiple] [--satellite SLOT] [--exact-frequency] "
    "[--same-symbol-rate] "
    "[--same-polarity] [--same-fec]";

}  // namespace

int CmdOptimize(const CliArgs& args) {
  ParsedArgs p = ParseArgs(args,
                           {"--no-unused", "--no-multiple", "--exact-frequency", "--same-symbol-rate",
                            "--same-polarity", "--same-fec"},
                           {"--satellite"});
  if (!p.Expect({"FILE", "OUT"})) return UsageError(kUsage, p.error);
  OptimizeOptions options;
  // The --no flags switch off checks that are on by default, and the --same flags switch on
  // stricter matching; --exact-frequency clears multipleTpFreq.
  options.unusedTp = !p.Has("--no-unused");
  options.multipleTp = !p.Has("--no-multiple");
  options.multipleTpFreq = !p.Has("--exact-frequency");
  options.sameSymbolRate = p.Has("--same-symbol-rate");
  options.samePolarity = p.Has("--same-polarity");
  options.sameFec = p.Has("--same-fec");
  // -1 means every satellite slot is processed.
  int only = -1;
  if (p.HasValue("--satellite")) {
    const std::string& text = p.values["--satellite"];
    char* end = nullptr;
    const long slot = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 0 to kSatelliteCount-1: "3x" stops at 'x', and an empty
    // text is refused.
    if (*end || text.empty() || slot < 0 || slot >= dblayout::kSatelliteCount)
      return UsageError(kUsage, "the satellite slot must be 0 to " +
                                    std::to_string(dblayout::kSatelliteCount - 1) + ", not '" + text + "'");
    only = static_cast<int>(slot);
  }
  const std::string &in = p.positional[0], &out = p.positional[1];
  if (!OutputAllowedOrSay(out, {in})) return 2;

  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;
  // Deleting a transponder deletes its services, which clears the settings entries that named
  // them; the save must then write the system record too.
  std::array<uint8_t, dblayout::kSystemRecordSize> systemBefore{}, systemAfter{};
  db->EncodeSystemRecord(systemBefore.data());
  OptimizeResult total;
  // Each slot is handled on its own. The view is set to all entries of satellite delivery for that
  // slot, and the transponder view is rebuilt, before a fresh optimizer runs.
  for (int s = 0; s < dblayout::kSatelliteCount; ++s) {
    if (only >= 0 && s != only) continue;
    ViewState view;
    view.viewMode = VIEW_ALL;
    view.deliveryKind = DELIVERY_SATELLITE;
    view.satellite = s;
    db->SetViewState(view);
    db->BuildTransponderView();
    const OptimizeResult r = TransponderOptimizer(*db).Run(options);
    // Only the two counters are summed; the report is made once, from the totals.
    total.unusedDeleted += r.unusedDeleted;
    total.multipleMerged += r.multipleMerged;
  }
  Printf("%s\n", TransponderOptimizer::Report(total).c_str());
  // Even when there is nothing to remove, the run still goes on to the save.
  if (total.unusedDeleted + total.multipleMerged == 0)
    Printf("nothing to optimise: no transponder to remove\n");
  db->EncodeSystemRecord(systemAfter.data());
  if (!SaveDocumentOrSay(*db, out, systemAfter != systemBefore)) return 2;
  return 0;
}
