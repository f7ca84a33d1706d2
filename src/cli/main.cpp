/*
 * Entry point of the command-line tool. The first argument picks a command from a fixed table, or
 * asks for the general help or the version, and the remaining arguments go to that command's
 * function. A --help or -h anywhere before "--" prints the command's usage, summary and exit codes
 * instead of running it. main ignores SIGXFSZ where that signal exists and, after the command
 * returns, turns any failure to finish standard output into exit code 2.
 */
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/StartupOptions.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"

namespace {

// One table row: name is compared exactly with the first argument, and run receives the arguments
// after it and returns the exit code. usage, summary and exits make up the command's help text.
struct Command {
  const char* name;
  int (*run)(const CliArgs&);
  const char* usage;
  const char* summary;  // what the command does, for its --help
  const char* exits;    // its exit codes, for its --help
};

// Exit codes, the same for every command: 0 success (including "nothing to do", which the
// report then says); 1 the file has problems, or the request could not be carried out; 2 a file
// cannot be read, the command line is wrong, or an output is refused or cannot be written.
constexpr const char* kCannot =
    "  2  a file cannot be read, the command line is wrong, or an output is refused (an input's\n"
    "     own file, a folder) or cannot be written (standard output included)";

// Rows are searched in this order and listed in this order by PrintUsage. No exits text lists code
// 2; kCannot adds it to every command's help.
const Command kCommands[] = {
    {"sample", CmdSample, "sample [--profile demo|full|empty] [--kind data|default] OUT.dld",
     "Write a generated receiver file: a demo database (the default), every table at capacity, or an\n"
     "empty one; a data file unless --kind default.",
     "  0  OUT.dld written"},
    {"info", CmdInfo, "info FILE.dld",
     "Print the file's kind, its partitions, the bank and system slot in use and the table sizes.\n"
     "Partitions count from 0.",
     "  0  printed"},
    {"verify", CmdVerify, "verify FILE.dld",
     "Check every CRC (records, descriptors, both banks' CRC tables, the system slot), the header's\n"
     "total length, the descriptors' fields, what follows the last partition and the links between\n"
     "the tables. A damaged spare bank is a warning: the file still loads from the other one.",
     "  0  no errors (warnings may be listed)\n"
     "  1  the file has errors"},
    {"dump", CmdDump, "dump FILE.dld [--json]",
     "Print every table as text, or as JSON with --json. Slots count from 0; in the text the\n"
     "positions in the service order and the favorite groups count from 1, in JSON the groups\n"
     "count from 0 (\"group\": 0 is the first).",
     "  0  printed\n"
     "  1  printed, but the service order is damaged (said on standard error)"},
    {"resave", CmdResave, "resave IN.dld OUT.dld", "Open IN.dld and save it again as OUT.dld.",
     "  0  OUT.dld written"},
    {"optimize", CmdOptimize, "optimize FILE OUT [--no-unused] [--no-multiple] [--satellite SLOT] ...",
     "Remove duplicate and unused transponders and save the result as OUT.\n"
     "  --no-unused         keep transponders that carry no service\n"
     "  --no-multiple       keep transponders listed more than once\n"
     "  --satellite SLOT    only the satellite in this slot (0-63; slots count from 0, the\n"
     "                      window's satellite numbers from 1)\n"
     "  --exact-frequency   count transponders as the same only at the same frequency\n"
     "  --same-symbol-rate, --same-polarity, --same-fec\n"
     "                      count them as the same only when these agree too",
     "  0  OUT written (also when there was nothing to remove, which the report says)"},
    {"import", CmdImport, "import FILE.dld SATCODX.sdx OUT.dld [--replace] [--tolerance MHZ] [--no-new] ...",
     "Import the satellites and transponders of a SatcoDX file and save the result as OUT.dld. The\n"
     "file is imported whole or not at all.\n"
     "  --replace           delete the satellite's transponders (and their services) first\n"
     "  --tolerance MHZ     frequency tolerance of merging into an existing satellite (default 1;\n"
     "                      -32768 to 32767)\n"
     "  --any-symbol-rate, --any-polarity, --any-fec\n"
     "                      merge transponders that differ in these\n"
     "  --no-new            skip the file when its position is not in FILE.dld\n"
     "  --satellite SLOT    slot for a new satellite when no slot is free (0-63, from 0)",
     "  0  OUT.dld written (also when every transponder was already there, which the report says)\n"
     "  1  the import could not be carried out (the database is full, or a satellite's 300\n"
     "     transponders); nothing was written"},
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
     "slot).",
     "  0  OUT.dld written, or the report printed with --dry-run (also when there is nothing to do,\n"
     "     which the report says)\n"
     "  1  the update cannot be carried out (a position or region the files lack); nothing is written"},
    {"apply-order", CmdApplyOrder,
     "apply-order FILE.dld REFERENCE OUT.dld [--delete-unmatched] [--favorites] [--flags]",
     "Bring the services into the order of a reference list (a .dld file, an exported CSV or JSON\n"
     "list, or a text file with one service name per line) and save the result as OUT.dld.\n"
     "Positions count from 1.\n"
     "  --delete-unmatched  delete the services the reference does not list\n"
     "  --favorites         also take the reference's favorite groups\n"
     "  --flags             also take the reference's lock and skip flags",
     "  0  OUT.dld written (also when the order was already right, which the report says)\n"
     "  1  the service order of FILE.dld is damaged; nothing was written"},
    {"duplicates", CmdDuplicates, "duplicates FILE.dld [--delete OUT.dld [--names]]",
     "List services that are in the list twice, and services with the same name on one satellite.\n"
     "Positions count from 1.\n"
     "  --delete OUT.dld    delete all but the first of each group and save the result\n"
     "  --names             with --delete, also delete same-name duplicates",
     "  0  no duplicates; with --delete: they were deleted (or there were none) and OUT.dld written\n"
     "  1  duplicates found (without --delete)"},
    {"export", CmdExport, "export FILE.dld --format csv|json|html OUT",
     "Write the service list in service order as CSV, JSON or an HTML table. Positions count from\n"
     "1; favorite groups count from 1 in CSV and HTML (\"1:News\") and from 0 in JSON, slots from 0.",
     "  0  OUT written\n"
     "  1  OUT written, but the service order is damaged (said on standard error; the services it\n"
     "     does not reach are listed at the end)"},
    {"diff", CmdDiff, "diff A.dld B.dld [--json]",
     "Say what differs between two files. Satellites are named as the window names them: their\n"
     "number (from 1) and position; positions in the service order count from 1.",
     "  0  the files hold the same data\n"
     "  1  they differ"},
    {"download", CmdDownload, "download --port DEVICE [--timeout SECONDS] FILE",
     "Send FILE to the receiver's loader over a serial port (a device path or 1-10).\n"
     "  --timeout SECONDS   how long to wait for the receiver's first frame (default 120, 0: no\n"
     "                      limit). Ctrl+C or SIGTERM cancel the transfer.",
     "  0  the receiver reported success\n"
     "  1  the transfer failed, timed out or was cancelled"},
    {"upload", CmdUpload, "upload --port DEVICE --kind data|default [--timeout SECONDS] OUT.dld",
     "Read the receiver's data or default data over a serial port into OUT.dld. OUT.dld is replaced\n"
     "only by a complete upload.\n"
     "  --timeout SECONDS   how long to wait for the receiver's first frame (default 120, 0: no\n"
     "                      limit). Ctrl+C or SIGTERM cancel the transfer.",
     "  0  OUT.dld received\n"
     "  1  the transfer failed, timed out or was cancelled; OUT.dld is left as it was"},
};

// Builds the whole text first, with one usage line per table row, followed once by the options and
// the exit codes.
void PrintUsage(std::FILE* out) {
  std::string text = "usage: torvane-cli COMMAND ...\n       torvane-cli COMMAND --help\ncommands:\n";
  for (const auto& c : kCommands) text += std::string("  ") + c.usage + "\n";
  text +=
      "options:\n  -h, --help     show this help and exit\n  -v, --version  show the version and exit\n"
      "exit codes: 0 success (also when there was nothing to do); 1 the file has problems, or the\n"
      "            request could not be carried out; 2 a file cannot be read, the command line is\n"
      "            wrong, or an output is refused or cannot be written\n";
  // Text meant for stdout goes through Print, as the commands' reports do; any other stream gets
  // it directly through fputs.
  if (out == stdout)
    Print(text);
  else
    std::fputs(text.c_str(), out);
}

// Only words before a "--" count, so a -h or --help after it is passed to the command as an
// ordinary argument.
bool AsksForHelp(const CliArgs& args) {
  for (const auto& a : args) {
    if (a == "--") break;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

int Run(int argc, char** argv) {
  // Giving no command at all is a command-line error: the usage goes to standard error and the
  // exit code is 2.
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string first = argv[1];
  // General help and the version are recognised only as the first word; both are printed on
  // standard output with exit code 0.
  if (first == "--help" || first == "-h") {
    PrintUsage(stdout);
    return 0;
  }
  if (first == "--version" || first == "-v") {
    Print(VersionText("torvane-cli") + "\n");
    return 0;
  }
  // The command sees its arguments without the program name and the command word.
  CliArgs args(argv + 2, argv + argc);
  for (const auto& c : kCommands) {
    if (first != c.name) continue;
    // A help request wins over running the command, whatever else is on the line; the shared
    // kCannot text follows the command's own exit codes.
    if (AsksForHelp(args)) {
      Printf("usage: torvane-cli %s\n%s\nexit codes:\n%s\n%s\n", c.usage, c.summary, c.exits, kCannot);
      return 0;
    }
    // The command's exit code is returned as it is, though main raises it to 2 if standard output
    // cannot be finished.
    return c.run(args);
  }
  // A word that is not in the table is called an option when it starts with a dash: "--verbose"
  // gives unknown option '--verbose', and "lst" gives unknown command 'lst'.
  std::fprintf(stderr, "torvane-cli: unknown %s '%s'\n", first[0] == '-' ? "option" : "command",
               first.c_str());
  PrintUsage(stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Under a file-size limit a write that would pass it fails with "File too large" and is
  // reported, instead of the signal ending the program with a cut file.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  int code = Run(argc, argv);
  // Whatever the command did, a report that did not reach standard output is a failure.
  if (!FinishOutput()) code = 2;
  return code;
}
