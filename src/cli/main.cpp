#include <cstdio>
#include <cstring>
#include <string>

#include "app/StartupOptions.h"
#include "cli/Commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const CliArgs&);
  const char* usage;
  const char* summary;  // what the command does, for its --help
};

const Command kCommands[] = {
    {"sample", CmdSample, "sample --profile demo|full|empty [--kind data|default] OUT.dld",
     "Write a generated receiver file: a demo database, every table at capacity, or an empty one."},
    {"info", CmdInfo, "info FILE.dld",
     "Print the file's kind, its partitions, the bank and system slot in use and the table sizes."},
    {"verify", CmdVerify, "verify FILE.dld",
     "Check every CRC, the bank, the system slot and the links between the tables.\n"
     "Exit code 1 when the database has errors."},
    {"dump", CmdDump, "dump FILE.dld [--json]", "Print every table as text, or as JSON with --json."},
    {"resave", CmdResave, "resave IN.dld OUT.dld", "Open IN.dld and save it again as OUT.dld."},
    {"optimize", CmdOptimize, "optimize FILE OUT [--no-unused] [--no-multiple] [--satellite SLOT] ...",
     "Remove duplicate and unused transponders and save the result as OUT.\n"
     "  --no-unused         keep transponders that carry no service\n"
     "  --no-multiple       keep transponders listed more than once\n"
     "  --satellite SLOT    only the satellite in this slot (0-63)\n"
     "  --exact-frequency   count transponders as the same only at the same frequency\n"
     "  --same-symbol-rate, --same-polarity, --same-fec\n"
     "                      count them as the same only when these agree too"},
    {"import", CmdImport, "import FILE.dld SATCODX.sdx OUT.dld [--replace] [--tolerance MHZ] [--no-new] ...",
     "Import the satellites and transponders of a SatcoDX file and save the result as OUT.dld.\n"
     "  --replace           delete the satellite's transponders (and their services) first\n"
     "  --tolerance MHZ     frequency tolerance of merging into an existing satellite (default 1)\n"
     "  --any-symbol-rate, --any-polarity, --any-fec\n"
     "                      merge transponders that differ in these\n"
     "  --no-new            skip the file when its position is not in FILE.dld\n"
     "  --satellite SLOT    slot for a new satellite when no slot is free"},
    {"update-transponders", CmdUpdateTransponders,
     "update-transponders FILE.dld SOURCE.xml OUT.dld [--position POS]... [--remove-gone] ...",
     "Bring the transponders up to date from a satellites.xml or terrestrial.xml, print what changes\n"
     "and save the result as OUT.dld. Services, favorites and the order stay; satellite settings too.\n"
     "Options: [--position POS]... [--add-position POS]... [--remove-gone] [--tolerance MHZ]\n"
     "         [--region NAME] [--include-t2] [--dry-run] [--json]\n"
     "  --position POS      only the satellite at POS (19.2E, 7.0W, or tenths east as 192); repeatable.\n"
     "                      Without it, every satellite of FILE.dld whose position the source lists\n"
     "  --add-position POS  add the source's satellite at POS, which FILE.dld lacks, in a free slot\n"
     "  --remove-gone       delete transponders the source no longer lists, with their services\n"
     "                      (kept and reported by default)\n"
     "  --tolerance MHZ     pair transponders this close in frequency (default 2; terrestrial: 1)\n"
     "  --region NAME       the terrestrial.xml region: its name or a part only one name holds\n"
     "  --include-t2        take DVB-T2 transponders of the region too\n"
     "  --dry-run           print the report only; OUT.dld may then be left out\n"
     "  --json              print the report as JSON\n"
     "Satellites and transponders are numbered from 1 as the window shows them (JSON adds the 0-based\n"
     "slot). Exit code 0 success (also when there is nothing to do), 1 the update cannot be carried\n"
     "out (a position or region the files lack; nothing is written), 2 a file cannot be read, the\n"
     "command line is wrong or OUT.dld names an input."},
    {"apply-order", CmdApplyOrder,
     "apply-order FILE.dld REFERENCE OUT.dld [--delete-unmatched] [--favorites] [--flags]",
     "Bring the services into the order of a reference list (a .dld file, an exported CSV or JSON\n"
     "list, or a text file with one service name per line) and save the result as OUT.dld.\n"
     "  --delete-unmatched  delete the services the reference does not list\n"
     "  --favorites         also take the reference's favorite groups\n"
     "  --flags             also take the reference's lock and skip flags"},
    {"duplicates", CmdDuplicates, "duplicates FILE.dld [--delete OUT.dld [--names]]",
     "List services that are in the list twice, and services with the same name on one satellite.\n"
     "  --delete OUT.dld    delete all but the first of each group and save the result\n"
     "  --names             with --delete, also delete same-name duplicates"},
    {"export", CmdExport, "export FILE.dld --format csv|json|html OUT",
     "Write the service list in service order as CSV, JSON or an HTML table."},
    {"diff", CmdDiff, "diff A.dld B.dld [--json]",
     "Say what differs between two files. Exit code 0 when equal, 1 when they differ, 2 when a\n"
     "file cannot be read."},
    {"download", CmdDownload, "download --port DEVICE FILE",
     "Send FILE to the receiver's loader over a serial port (a device path or 1-10)."},
    {"upload", CmdUpload, "upload --port DEVICE --kind data|default OUT.dld",
     "Read the receiver's data or default data over a serial port into OUT.dld."},
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: torvane-cli COMMAND ...\n       torvane-cli COMMAND --help\ncommands:\n");
  for (const auto& c : kCommands) std::fprintf(out, "  %s\n", c.usage);
  std::fprintf(
      out,
      "options:\n  -h, --help     show this help and exit\n  -v, --version  show the version and exit\n"
      "exit codes: 0 success, 1 the file has problems (or a transfer failed), 2 the file cannot be read\n"
      "            or the command line is wrong\n");
}

bool AsksForHelp(const CliArgs& args) {
  for (const auto& a : args) {
    if (a == "--") break;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string first = argv[1];
  if (first == "--help" || first == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  if (first == "--version" || first == "-v") {
    std::printf("%s\n", VersionText("torvane-cli").c_str());
    return 0;
  }
  CliArgs args(argv + 2, argv + argc);
  for (const auto& c : kCommands) {
    if (first != c.name) continue;
    if (AsksForHelp(args)) {
      std::printf("usage: torvane-cli %s\n", c.usage);
      if (c.summary) std::printf("%s\n", c.summary);
      return 0;
    }
    return c.run(args);
  }
  std::fprintf(stderr, "torvane-cli: unknown %s '%s'\n", first[0] == '-' ? "option" : "command",
               first.c_str());
  PrintUsage(stderr);
  return 2;
}
