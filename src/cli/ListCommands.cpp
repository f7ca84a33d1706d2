// apply-order, duplicates, export and diff: the list tools on the command line.
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <memory>
#include <string>

#include "cli/CliFiles.h"
#include "cli/Commands.h"
#include "db/M_database.h"
#include "lists/ApplyOrder.h"
#include "lists/DatabaseDiff.h"
#include "lists/Duplicates.h"
#include "lists/ReferenceList.h"
#include "lists/ServiceExport.h"

namespace {

int Usage(const char* text) {
  std::fprintf(stderr, "usage: torvane-cli %s\n", text);
  return 2;
}

bool IsOption(const std::string& a) { return a.size() > 1 && a[0] == '-'; }

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Writes the whole text or leaves an existing file as it was.
bool WriteFileOrSay(const std::string& path, const std::string& text) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.commit()) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), file.errorString().toStdString().c_str());
    return false;
  }
  return true;
}

}  // namespace

int CmdApplyOrder(const CliArgs& args) {
  const char* usage = "apply-order FILE.dld REFERENCE OUT.dld [--delete-unmatched] [--favorites] [--flags]";
  lists::ApplyOrderOptions options;
  std::vector<std::string> paths;
  for (const auto& a : args) {
    if (a == "--delete-unmatched")
      options.deleteUnmatched = true;
    else if (a == "--favorites")
      options.favorites = true;
    else if (a == "--flags")
      options.flags = true;
    else if (IsOption(a))
      return Usage(usage);
    else
      paths.push_back(a);
  }
  if (paths.size() != 3) return Usage(usage);
  auto db = std::make_unique<m_DataBase>();
  if (!OpenDocumentOrSay(*db, paths[0])) return 2;
  lists::ReferenceList reference;
  std::string error;
  if (!lists::ReadReferenceFile(paths[1], ReadReferenceDatabase, reference, error)) {
    SayAbout(paths[1], error);
    return 2;
  }
  const lists::ApplyOrderReport report = lists::ApplyReferenceOrder(*db, reference, options);
  Print(lists::ApplyOrderReportText(report));
  if (!report.ok) return 1;
  if (!SaveDocumentOrSay(*db, paths[2], report.settingsChanged)) return 2;
  std::printf("saved %s\n", paths[2].c_str());
  return 0;
}

int CmdDuplicates(const CliArgs& args) {
  const char* usage = "duplicates FILE.dld [--delete OUT.dld [--names]]";
  std::string in, out;
  bool names = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--delete" && i + 1 < args.size() && !IsOption(args[i + 1]))
      out = args[++i];
    else if (args[i] == "--names")
      names = true;
    else if (IsOption(args[i]) || !in.empty())
      return Usage(usage);
    else
      in = args[i];
  }
  if (in.empty() || (names && out.empty())) return Usage(usage);
  auto db = std::make_unique<m_DataBase>();
  if (!OpenDocumentOrSay(*db, in)) return 2;
  const lists::DuplicateReport report = lists::FindDuplicates(*db);
  Print(lists::DuplicateReportText(report));
  if (out.empty()) return report.groups.empty() ? 0 : 1;
  const lists::DeleteResult deleted =
      lists::DeleteDuplicateServices(*db, lists::DefaultDuplicateDeletions(report, names));
  std::printf("deleted %d services\n", deleted.deleted);
  if (!SaveDocumentOrSay(*db, out, deleted.settingsChanged)) return 2;
  std::printf("saved %s\n", out.c_str());
  return 0;
}

int CmdExport(const CliArgs& args) {
  const char* usage = "export FILE.dld --format csv|json|html OUT";
  std::vector<std::string> paths;
  std::string format;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--format" && i + 1 < args.size())
      format = args[++i];
    else if (IsOption(args[i]))
      return Usage(usage);
    else
      paths.push_back(args[i]);
  }
  lists::ExportFormat kind;
  if (paths.size() != 2 || !lists::ParseExportFormat(format, kind)) return Usage(usage);
  auto db = std::make_unique<m_DataBase>();
  if (!OpenDocumentOrSay(*db, paths[0])) return 2;
  const lists::ExportReport report = lists::ExportServiceList(*db, kind);
  if (!WriteFileOrSay(paths[1], report.text)) return 2;
  std::printf("wrote %s (%d services)\n", paths[1].c_str(), report.services);
  return 0;
}

int CmdDiff(const CliArgs& args) {
  const char* usage = "diff A.dld B.dld [--json]";
  std::vector<std::string> paths;
  bool json = false;
  for (const auto& a : args) {
    if (a == "--json")
      json = true;
    else if (IsOption(a))
      return Usage(usage);
    else
      paths.push_back(a);
  }
  if (paths.size() != 2) return Usage(usage);
  auto a = std::make_unique<m_DataBase>();
  auto b = std::make_unique<m_DataBase>();
  if (!OpenDocumentOrSay(*a, paths[0]) || !OpenDocumentOrSay(*b, paths[1])) return 2;
  const lists::DiffReport report = lists::CompareDatabases(*a, *b);
  Print(json ? lists::DiffReportJson(report) : lists::DiffReportText(report));
  return report.Equal() ? 0 : 1;
}
