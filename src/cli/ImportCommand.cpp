// import: merges the satellites and transponders of a SatcoDX file into a channel file and
// saves the result.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/ArgParse.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"
#include "files/PartitionMaps.h"
#include "import/SatcoDxImport.h"

namespace {

// The usage line handed to UsageError, together with the reason, whenever the import command line
// is rejected.
const char* kUsage =
    "import FILE.dld SATCODX.sdx OUT.dld [--replace] [--tolerance MHZ] [--any-symbol-rate] [--any-polarity] "
    "[--any-fec] [--no-new] [--satellite SLOT]";

// A whole number in [min, max]; `what` names it in the message that says why not.
bool ParseNumber(const std::string& text, long min, long max, const std::string& what, long& value,
                 std::string& error) {
  // errno is cleared before strtol so that an ERANGE seen afterwards comes from this call alone;
  // end is left at the first character strtol did not use.
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  // The empty text is refused here because strtol would turn it into 0 with end already at its
  // terminator. Trailing characters are refused too: "12x" stops at 'x' and fails as not a whole
  // number.
  if (text.empty() || *end != '\0') {
    error = what + " must be a whole number, not '" + text + "'";
    return false;
  }
  // On overflow strtol returns LONG_MAX or LONG_MIN and sets ERANGE, so a huge number is reported
  // as out of range rather than wrapped. With the tolerance's bounds, "-40000" fails here.
  if (errno == ERANGE || value < min || value > max) {
    error =
        what + " " + text + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
    return false;
  }
  return true;
}

// A refused file gets no line here. A negative satellite means the file was skipped, and
// noFreeSlot picks which of the two reasons is printed. Otherwise one line of counts is written,
// with the not-added count appended only when it is nonzero.
void PrintReport(const satcodx::FileReport& f) {
  if (f.outcome == satcodx::FileReport::Refused) return;
  if (f.satellite < 0) {
    Printf("%s: skipped (%s)\n", f.path.c_str(),
           f.noFreeSlot ? "no free satellite slot" : "position not in the file");
    return;
  }
  Printf("%s: satellite slot %d%s: %d added, %d already present, %d deleted first, %d outside the band",
         f.path.c_str(), f.satellite, f.newSatellite ? " (new)" : "", f.added, f.matched, f.deleted,
         f.outOfRange);
  if (f.notAdded) Printf(", %d not added (300 per satellite or no free transponder slot)", f.notAdded);
  Printf("\n");
}

}  // namespace

int CmdImport(const CliArgs& args) {
  ParsedArgs p =
      ParseArgs(args, {"--replace", "--no-new", "--any-symbol-rate", "--any-polarity", "--any-fec"},
                {"--tolerance", "--satellite"});
  if (!p.Expect({"FILE.dld", "SATCODX.sdx", "OUT.dld"})) return UsageError(kUsage, p.error);
  satcodx::ImportOptions options;
  // These flags are turned into values as the code stands: --replace sets withSame to 1, --no-new
  // sets withNew to 1, and each --any flag clears the matching same-transponder check.
  options.withSame = p.Has("--replace") ? 1 : 0;
  options.withNew = p.Has("--no-new") ? 1 : 0;
  options.sameTpSymbol = !p.Has("--any-symbol-rate");
  options.sameTpPolarity = !p.Has("--any-polarity");
  options.sameTpFec = !p.Has("--any-fec");
  // tolerance starts from the options' own sameTpFreq, so leaving out --tolerance keeps that
  // value; chosen stays -1 without --satellite.
  long chosen = -1, tolerance = options.sameTpFreq;
  std::string error;
  if (p.HasValue("--tolerance") &&
      !ParseNumber(p.values["--tolerance"], -32768, 32767, "the tolerance (MHz)", tolerance, error))
    return UsageError(kUsage, error);
  // The parse range is exactly the range of int16_t, so this cast cannot change the value.
  options.sameTpFreq = static_cast<int16_t>(tolerance);
  if (p.HasValue("--satellite") && !ParseNumber(p.values["--satellite"], 0, dblayout::kSatelliteCount - 1,
                                                "the satellite slot", chosen, error))
    return UsageError(kUsage, error);
  const std::string &in = p.positional[0], &sdx = p.positional[1], &out = p.positional[2];
  // OUT is checked against both inputs before any file is opened.
  if (!OutputAllowedOrSay(out, {in, sdx})) return 2;

  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;

  satcodx::ImportState state;
  satcodx::Importer importer(*db, options, state);
  // The callback ignores the file and the path it is given and returns the same slot for every
  // file, -1 when --satellite was absent.
  importer.chooseSatellite = [chosen](const satcodx::SdxFile&, const std::string&) {
    return static_cast<int>(chosen);
  };
  const satcodx::ImportResult result = importer.ImportSatcodxFiles({sdx});
  for (const auto& f : result.files) PrintReport(f);
  if (!result.error.empty()) {
    std::fprintf(stderr, "%s\n", result.error.c_str());
    return 2;  // nothing of the file was applied; OUT is not written
  }
  // The file is imported whole or not at all: records that found no room make the request one
  // that could not be carried out.
  for (const auto& f : result.files) {
    // The first file that filled the database or left records out ends the command with 1 before
    // the save, so the modified in-memory copy is never saved.
    if (!f.databaseFull && f.notAdded == 0) continue;
    std::fprintf(stderr, "%s: %s; nothing was written\n", f.path.c_str(),
                 f.databaseFull ? "Database is full, can not append any more!"
                                : "not every transponder found room (300 per satellite)");
    return 1;
  }
  // A run with no change still saves. The message says the file was skipped when there is no
  // report or the first report has no satellite; otherwise it says every transponder was already
  // there.
  if (!result.dataChanged)
    Printf("nothing to import: %s\n", result.files.empty() || result.files.front().satellite < 0
                                          ? "the file was skipped"
                                          : "every transponder is already there");
  // settingsChanged is passed to the save exactly as the import reported it.
  if (!SaveDocumentOrSay(*db, out, result.settingsChanged)) return 2;
  Printf("saved %s\n", out.c_str());
  return 0;
}
