// apply-order, duplicates, export and diff: the list tools on the command line.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/ArgParse.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "db/M_database.h"
#include "lists/ApplyOrder.h"
#include "lists/DatabaseDiff.h"
#include "lists/Duplicates.h"
#include "lists/ReferenceList.h"
#include "lists/ServiceExport.h"

namespace {

// Says on standard error that the order of `path` is damaged; false when it is.
bool OrderIntactOrSay(const m_DataBase& db, const std::string& path) {
  // Returns true at once when the order is consistent. Otherwise it prints the path with the
  // reason that IsServiceOrderConsistent wrote into why.
  std::string why;
  if (db.IsServiceOrderConsistent(&why)) return true;
  std::fprintf(stderr, "%s: the service order is damaged: %s\n", path.c_str(), why.c_str());
  return false;
}

}  // namespace

// Checks the output, opens FILE.dld, reads the reference, applies its order with the chosen
// options, prints the report and saves. A refused apply exits with 1 and saves nothing.
int CmdApplyOrder(const CliArgs& args) {
  const char* usage = "apply-order FILE.dld REFERENCE OUT.dld [--delete-unmatched] [--favorites] [--flags]";
  ParsedArgs p = ParseArgs(args, {"--delete-unmatched", "--favorites", "--flags"}, {});
  if (!p.Expect({"FILE.dld", "REFERENCE", "OUT.dld"})) return UsageError(usage, p.error);
  const std::string &in = p.positional[0], &ref = p.positional[1], &out = p.positional[2];
  lists::ApplyOrderOptions options;
  options.deleteUnmatched = p.Has("--delete-unmatched");
  options.favorites = p.Has("--favorites");
  options.flags = p.Has("--flags");
  // OUT is checked against both inputs before any file is read.
  if (!OutputAllowedOrSay(out, {in, ref})) return 2;
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;
  lists::ReferenceList reference;
  std::string error;
  // ReadReferenceDatabase is passed in for the reader to use; a failed read is reported against
  // the reference path and exits with 2.
  if (!lists::ReadReferenceFile(ref, ReadReferenceDatabase, reference, error)) {
    SayAbout(ref, error);
    return 2;
  }
  const lists::ApplyOrderReport report = lists::ApplyReferenceOrder(*db, reference, options);
  // A refused apply ends the command with 1 before the report is printed or OUT is written.
  if (!report.ok) {
    std::fprintf(stderr, "%s: %s\n", in.c_str(), report.error.c_str());
    return 1;
  }
  lists::ApplyOrderReportText(report, [](const std::string& part) { Print(part); });
  if (!SaveDocumentOrSay(*db, out, report.settingsChanged)) return 2;
  Printf("saved %s\n", out.c_str());
  return 0;
}

int CmdDuplicates(const CliArgs& args) {
  const char* usage = "duplicates FILE.dld [--delete OUT.dld [--names]]";
  ParsedArgs p = ParseArgs(args, {"--names"}, {"--delete"});
  if (!p.Expect({"FILE.dld"})) return UsageError(usage, p.error);
  const std::string& in = p.positional[0];
  // An empty out means list-only mode; --names is accepted only together with --delete.
  const std::string out = p.HasValue("--delete") ? p.values["--delete"] : "";
  if (p.Has("--names") && out.empty()) return UsageError(usage, "--names goes with --delete OUT.dld");
  if (!out.empty() && !OutputAllowedOrSay(out, {in})) return 2;
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;
  const lists::DuplicateReport report = lists::FindDuplicates(*db);
  Print(lists::DuplicateReportText(report));
  // Without --delete, the exit code says whether any duplicate group was found: 0 for none, 1 for
  // some.
  if (out.empty()) return report.groups.empty() ? 0 : 1;
  // chosen is built from the report, with --names deciding whether same-name groups take part, and
  // those services are then deleted.
  const std::vector<int> chosen = lists::DefaultDuplicateDeletions(report, p.Has("--names"));
  const lists::DeleteResult deleted = lists::DeleteDuplicateServices(*db, chosen);
  // When nothing was deleted, the message only tells an empty report apart from a non-empty one;
  // the file is still saved below.
  if (deleted.deleted == 0)
    Printf("nothing to delete: %s\n",
           report.groups.empty() ? "no duplicates" : "only services of the same name (--names deletes them)");
  else
    Printf("deleted %d services\n", deleted.deleted);
  if (!SaveDocumentOrSay(*db, out, deleted.settingsChanged)) return 2;
  Printf("saved %s\n", out.c_str());
  return 0;
}

int CmdExport(const CliArgs& args) {
  const char* usage = "export FILE.dld --format csv|json|html OUT";
  ParsedArgs p = ParseArgs(args, {}, {"--format"});
  if (!p.Expect({"FILE.dld", "OUT"})) return UsageError(usage, p.error);
  // kind is set only by ParseExportFormat, which runs only after --format has been found.
  lists::ExportFormat kind;
  if (!p.HasValue("--format")) return UsageError(usage, "--format is missing");
  if (!lists::ParseExportFormat(p.values["--format"], kind))
    return UsageError(usage, "unknown format '" + p.values["--format"] + "' (csv, json or html)");
  const std::string &in = p.positional[0], &out = p.positional[1];
  if (!OutputAllowedOrSay(out, {in})) return 2;
  const std::unique_ptr<m_DataBase> db = OpenDocumentOrSay(in);
  if (!db) return 2;
  const lists::ExportReport report = lists::ExportServiceList(*db, kind);
  // The list is written before the order check, so a damaged order still leaves OUT written, with
  // exit code 1.
  if (!WriteOutputOrSay(out, report.text)) return 2;
  Printf("wrote %s (%d services)\n", out.c_str(), report.services);
  // The list holds every service, those the damaged order does not reach at its end.
  return OrderIntactOrSay(*db, in) ? 0 : 1;
}

// Both files are opened before the comparison, and a failure to open either one exits with 2. The
// exit code is 0 only when the report says the files are equal.
int CmdDiff(const CliArgs& args) {
  const char* usage = "diff A.dld B.dld [--json]";
  ParsedArgs p = ParseArgs(args, {"--json"}, {});
  if (!p.Expect({"A.dld", "B.dld"})) return UsageError(usage, p.error);
  const std::unique_ptr<m_DataBase> a = OpenDocumentOrSay(p.positional[0]);
  if (!a) return 2;
  const std::unique_ptr<m_DataBase> b = OpenDocumentOrSay(p.positional[1]);
  if (!b) return 2;
  const lists::DiffReport report = lists::CompareDatabases(*a, *b);
  Print(p.Has("--json") ? lists::DiffReportJson(report) : lists::DiffReportText(report));
  return report.Equal() ? 0 : 1;
}
