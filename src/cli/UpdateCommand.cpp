// update-transponders: brings the satellites' (or the terrestrial list's) transponders of a
// channel file up to date from a satellites.xml or terrestrial.xml, prints what changes and saves
// the result.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "db/M_database.h"
#include "import/TransponderUpdate.h"
#include "import/UpdateReport.h"

namespace {

// Printed in full after every command-line error of this command.
const char* kUsage =
    "usage: torvane-cli update-transponders FILE.dld SOURCE.xml OUT.dld [--position POS]...\n"
    "           [--add-position POS]... [--remove-gone] [--tolerance MHZ] [--region NAME]\n"
    "           [--include-t2] [--dry-run] [--json]\n";

// Prints the reason when there is one, then the usage, and always returns exit code 2.
int Usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "torvane-cli update-transponders: %s\n", why.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// Prints the reason without the usage, and also returns 2.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "torvane-cli update-transponders: %s\n", why.c_str());
  return 2;
}

// MHz with up to three decimals, 0 to the largest tolerance, as kHz.
bool ParseTolerance(const std::string& text, int& kHz) {
  // The text splits at its first dot into 1 to 3 whole digits and up to 3 decimals, and a dot must
  // have a digit after it. "2.5" pads to "500" and gives 2500 kHz, and "0.125" gives 125, while
  // "2.", "-1" and "1.2.3" fail.
  const size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (whole.empty() || whole.size() > 3 || frac.size() > 3 || (dot != std::string::npos && frac.empty()))
    return false;
  for (char c : whole + frac)
    if (c < '0' || c > '9') return false;
  while (frac.size() < 3) frac += '0';
  // stoi cannot overflow here, since each side has at most three digits, so the result is at most
  // 999999 before the upper bound is checked.
  kHz = std::stoi(whole) * 1000 + std::stoi(frac);
  return kHz <= tpupdate::kMaxToleranceKHz;
}

// Puts each region name on its own indented line, for the message that asks for --region.
std::string RegionList(const tpupdate::Source& source) {
  std::string list;
  for (const tpupdate::SourceRegion& r : source.regions) list += "\n  " + r.name;
  return list;
}

}  // namespace

int CmdUpdateTransponders(const CliArgs& args) {
  tpupdate::Options options;
  bool dryRun = false, json = false, toleranceGiven = false;
  std::vector<std::string> files;
  // Options may come in any order among the files. Each option that takes a value consumes the
  // next argument with ++i, so that value is never read as a file or an option.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // True when another argument follows; that argument is taken as the value even if it starts
    // with a dash.
    const bool hasValue = i + 1 < args.size();
    if (a == "--remove-gone") {
      options.removeGone = true;
    } else if (a == "--include-t2") {
      options.includeT2 = true;
    } else if (a == "--dry-run") {
      dryRun = true;
    } else if (a == "--json") {
      json = true;
    } else if (a == "--position" || a == "--add-position") {
      if (!hasValue) return Usage(a + " needs a position");
      int position = 0;
      if (!tpupdate::ParsePosition(args[++i], position))
        return Usage("'" + args[i] + "' is not a position (write 19.2E, 7.0W or tenths east as 192)");
      (a == "--position" ? options.positions : options.addPositions).push_back(position);
    } else if (a == "--tolerance") {
      if (!hasValue) return Usage("--tolerance needs a number of MHz");
      if (!ParseTolerance(args[++i], options.toleranceKHz))
        return Usage("the tolerance must be 0 to " + std::to_string(tpupdate::kMaxToleranceKHz / 1000) +
                     " MHz, not '" + args[i] + "'");
      toleranceGiven = true;
    } else if (a == "--region") {
      if (!hasValue) return Usage("--region needs a name");
      options.region = args[++i];
      if (options.region.empty()) return Usage("--region needs a name");
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option '" + a + "'");
    } else if (files.size() < 3) {
      files.push_back(a);
    } else {
      return Usage("one file too many: '" + a + "'");
    }
  }
  // Two files are enough only for a dry run; a third file is then optional and, when given, is
  // still checked.
  if (files.size() < 2 || (files.size() < 3 && !dryRun))
    return Usage("FILE.dld, SOURCE.xml and OUT.dld are needed");
  const std::string& in = files[0];
  const std::string& sourcePath = files[1];
  const std::string out = files.size() > 2 ? files[2] : std::string();
  // Without --position, every position is covered.
  options.allPositions = options.positions.empty();
  if (!out.empty() && !OutputAllowedOrSay(out, {in, sourcePath})) return 2;

  const tpupdate::SourceRead read = tpupdate::ReadSource(sourcePath);
  if (!read.ok) return Refuse(read.error);
  const tpupdate::Source& source = read.source;
  // The option checks wait until the source's kind is known. A terrestrial source refuses the
  // position and tolerance options and must name a region; a satellites source refuses --region
  // and --include-t2.
  if (source.kind == tpupdate::SourceKind::Terrestrial) {
    if (!options.positions.empty() || !options.addPositions.empty() || toleranceGiven)
      return Usage(sourcePath +
                   " is a terrestrial.xml: --position, --add-position and --tolerance apply to a "
                   "satellites.xml");
    if (options.region.empty())
      return Usage(sourcePath +
                   " is a terrestrial.xml: choose its region with --region NAME:" + RegionList(source));
  } else if (!options.region.empty() || options.includeT2) {
    return Usage(sourcePath + " is a satellites.xml: --region and --include-t2 apply to a terrestrial.xml");
  }

  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;
  // The plan is made before anything is printed; a plan that cannot be made exits with 1 and
  // nothing is written.
  const tpupdate::Plan plan = tpupdate::MakePlan(*db, source, options);
  if (!plan.ok) {
    std::fprintf(stderr, "torvane-cli update-transponders: %s\n", plan.error.c_str());
    return 1;
  }
  const std::string report = json ? tpupdate::RenderPlanJson(plan) : tpupdate::RenderPlanText(plan);
  // The report is the point of a dry run, and the record of what a real one changed: when it
  // cannot be written, nothing is saved.
  Print(report);
  if (!FinishOutput()) return 2;
  if (dryRun) return 0;

  // Apply carries out the plan that was just printed; if it fails, the command exits with 1 and
  // skips the save.
  const tpupdate::ApplyResult result = tpupdate::Apply(*db, plan);
  if (!result.ok) {
    std::fprintf(stderr, "torvane-cli update-transponders: %s\n", result.error.c_str());
    return 1;
  }
  if (!SaveDocumentOrSay(*db, out, result.settingsChanged)) return 2;
  // With --json no extra line follows, so standard output holds the JSON report alone.
  if (!json) Printf("Saved %s.\n", out.c_str());
  return 0;
}
