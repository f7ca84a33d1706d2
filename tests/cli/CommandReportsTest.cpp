// What the commands report and which exit code goes with it: a request that could not be carried
// out is no success, "nothing to do" is one and says so, a wrong command line says what is wrong,
// and damage a command meets is reported rather than passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../db/EditTestDb.h"
#include "../lists/ListFixtures.h"
#include "CliRun.h"
#include "TestSupport.h"
#include "doc/DocumentIO.h"

namespace fs = std::filesystem;

namespace {

// This searches the combined stdout and stderr that Cli keeps.
bool Has(const CliRun& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

void Save(m_DataBase& db, const std::string& path) {
  const DocResult r = SaveDldFile(db, path, "", false);
  ASSERT_TRUE(r.ok) << r.message << r.detail;
}

// The kind is read from the file before the load. EXPECT rather than ASSERT lets the helper still
// return the database when the load fails.
std::unique_ptr<m_DataBase> Load(const std::string& path) {
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(ReadDldFileKind(path));
  EXPECT_TRUE(LoadDldFile(*db, path, "").ok) << path;
  return db;
}

std::string Text(const std::string& path) {
  const auto bytes = testsupport::ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// This builds one 128-character record of spaces with text at fixed columns: name at 10, frequency
// at 33, position at 51 and symbol rate at 69, plus single characters at 42 and 74. The record is
// written as the whole file.
std::string SatcoDx(const std::string& path, const std::string& position, const std::string& frequency) {
  std::string r(128, ' ');
  r.replace(10, 8, "Test Sat");
  r.replace(33, 9, frequency);
  r[42] = '1';
  r.replace(51, 4, position);
  r.replace(69, 5, "27500");
  r[74] = '3';
  testsupport::WriteFile(path, std::vector<uint8_t>(r.begin(), r.end()));
  return path;
}

// The unused pass on the full sample, whose terrestrial services carry the slot numbers of
// satellite transponders: every satellite transponder left carries a satellite service.
TEST(CliReports, OptimizeKeepsOnlyTranspondersUsedByTheirOwnKind) {
  const std::string dir = testsupport::TempDir();
  const std::string full = dir + "/full.dld";
  ASSERT_EQ(Cli("sample --profile full " + Q(full)).code, 0);
  // --no-multiple leaves only the unused pass, and on the full sample that pass removes 964
  // transponders.
  const CliRun r = Cli("optimize " + Q(full) + " " + Q(dir + "/out.dld") + " --no-multiple");
  ASSERT_EQ(r.code, 0) << r.out;
  EXPECT_TRUE(Has(r, "Unused Transponder deleted   : 964")) << r.out;
  auto db = Load(dir + "/out.dld");
  std::set<int> carried;
  for (int s : db->UsedServiceSlots())
    if (db->GetServiceDelivery(s) == DELIVERY_SATELLITE) carried.insert(db->GetServiceTransponder(s));
  // Only satellite-delivery services count as carriers. A terrestrial service holding a satellite
  // transponder's slot number must not keep that transponder.
  for (int t : db->UsedTransponderSlots()) EXPECT_TRUE(carried.count(t)) << "transponder " << t;
}

// A copy 1 MHz below its original, in a later slot: merged in one run, and a second run finds
// nothing left to do and says so.
TEST(CliReports, OptimizeMergesACopyBelowItsOriginal) {
  const std::string dir = testsupport::TempDir();
  auto db = listfixtures::Demo();
  int original = -1;
  // The transponder of the first satellite service in list order is the original that gets copied.
  for (int s : db->ServiceOrder())
    if (db->GetServiceDelivery(s) == DELIVERY_SATELLITE) {
      original = db->GetServiceTransponder(s);
      break;
    }
  ASSERT_GE(original, 0);
  const int satellite = db->GetTransponderSatellite(original);
  const int copy = edittest::AppendTransponder(
      *db, satellite, db->GetTransponderFrequency(original) - 1, db->GetTransponderSymbolRate(original),
      db->GetTransponderPolarity(original), db->GetTransponderFec(original));
  // The case under test needs the copy in a later slot than its original, with a frequency 1 MHz
  // lower.
  ASSERT_GT(copy, original);
  Save(*db, dir + "/copy.dld");
  const std::string sat = std::to_string(satellite);
  const CliRun first =
      Cli("optimize " + Q(dir + "/copy.dld") + " " + Q(dir + "/one.dld") + " --satellite " + sat);
  ASSERT_EQ(first.code, 0) << first.out;
  auto one = Load(dir + "/one.dld");
  // The merge must free the copy's slot and keep the original's.
  EXPECT_FALSE(one->IsTransponderUsed(copy));
  EXPECT_TRUE(one->IsTransponderUsed(original));
  const CliRun second =
      Cli("optimize " + Q(dir + "/one.dld") + " " + Q(dir + "/two.dld") + " --satellite " + sat);
  EXPECT_EQ(second.code, 0) << second.out;
  // Finding nothing to merge still counts as success, so the second run exits with 0 and says so.
  EXPECT_TRUE(Has(second, "nothing to optimise")) << second.out;
}

// An import that finds no room writes nothing and fails; one that finds every transponder there
// already succeeds and says so.
TEST(CliReports, ImportIntoAFullDatabaseFailsAndWritesNothing) {
  const std::string dir = testsupport::TempDir();
  const std::string full = dir + "/full.dld", demo = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile full " + Q(full)).code, 0);
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
  const std::string sdx = SatcoDx(dir + "/a.sdx", "0192", "011499000");

  // The full sample has no free transponder slot, so the import fails with 1 and the output file
  // must not exist.
  const CliRun refused = Cli("import " + Q(full) + " " + Q(sdx) + " " + Q(dir + "/out.dld"));
  EXPECT_EQ(refused.code, 1) << refused.out;
  EXPECT_TRUE(Has(refused, "Database is full, can not append any more!; nothing was written")) << refused.out;
  EXPECT_FALSE(fs::exists(dir + "/out.dld"));

  ASSERT_EQ(Cli("import " + Q(demo) + " " + Q(sdx) + " " + Q(dir + "/once.dld")).code, 0);
  // Importing the same file a second time finds every transponder already present. It exits with
  // 0, reports that, and still writes its output file.
  const CliRun again = Cli("import " + Q(dir + "/once.dld") + " " + Q(sdx) + " " + Q(dir + "/twice.dld"));
  EXPECT_EQ(again.code, 0) << again.out;
  EXPECT_TRUE(Has(again, "nothing to import: every transponder is already there")) << again.out;
  EXPECT_TRUE(fs::exists(dir + "/twice.dld"));

  // Passing the folder itself as the SatcoDX path must be refused with 2 as a folder, not as an
  // oversized file.
  const CliRun folder = Cli("import " + Q(demo) + " " + Q(dir) + " " + Q(dir + "/x.dld"));
  EXPECT_EQ(folder.code, 2);
  EXPECT_TRUE(Has(folder, "this is a folder, not a SatcoDX file")) << folder.out;
  EXPECT_FALSE(Has(folder, "too large")) << folder.out;
}

// A wrong command line says what is wrong, then how the command is used.
TEST(CliReports, UsageErrorsSayWhatIsWrong) {
  // f names a file that is never created. A missing file alone would also give exit 2, so each row
  // is proven only by its own message and the usage text.
  const std::string f = "'" + testsupport::TempDir() + "/f.dld'";
  const std::pair<std::string, std::string> rows[] = {
      {"info " + f + " --bogus", "torvane-cli info: unknown option '--bogus'"},
      {"info", "torvane-cli info: missing argument FILE.dld"},
      {"verify " + f + " " + f, "torvane-cli verify: unexpected argument"},
      {"resave " + f, "torvane-cli resave: missing argument OUT.dld"},
      {"export " + f + " out.csv --format", "torvane-cli export: option '--format' needs a value"},
      {"export " + f + " out.csv", "torvane-cli export: --format is missing"},
      {"export " + f + " out.xml --format xml", "torvane-cli export: unknown format 'xml'"},
      {"import " + f + " a.sdx out.dld --tolerance 99999",
       "torvane-cli import: the tolerance (MHz) 99999 is out of range (-32768 to 32767)"},
      {"import " + f + " a.sdx out.dld --tolerance x", "the tolerance (MHz) must be a whole number, not 'x'"},
      {"import " + f + " a.sdx out.dld --satellite 64", "the satellite slot 64 is out of range (0 to 63)"},
      {"duplicates " + f + " --names", "torvane-cli duplicates: --names goes with --delete OUT.dld"},
      {"sample --profile huge x.dld", "torvane-cli sample: unknown profile 'huge'"},
      {"download " + f, "torvane-cli download: --port is missing"},
      {"download --port 1 --timeout soon " + f, "the timeout must be a whole number of seconds"},
      {"upload --port 1 out.dld", "torvane-cli upload: --kind is missing"},
      {"optimize " + f + " out.dld --satellite x", "the satellite slot must be 0 to 63, not 'x'"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    const CliRun r = Cli(row.first);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(Has(r, row.second)) << r.out;
    // The usage text must follow on its own line after the error message.
    EXPECT_TRUE(Has(r, "\nusage: torvane-cli ")) << r.out;
  }
}

// Every command's help states its exit codes.
TEST(CliReports, EveryHelpStatesTheExitCodes) {
  for (const char* command : {"sample", "info", "verify", "dump", "resave", "optimize", "import",
                              "apply-order", "duplicates", "export", "diff", "download", "upload"}) {
    const CliRun r = Cli(std::string(command) + " --help");
    EXPECT_EQ(r.code, 0) << command;
    EXPECT_TRUE(Has(r, "exit codes:\n  0  ")) << command << "\n" << r.out;
    // Every command's help must exit with 0 and list exit codes 0 and 2 in the expected layout.
    EXPECT_TRUE(Has(r, "\n  2  a file cannot be read, the command line is wrong")) << command;
  }
  EXPECT_TRUE(Has(Cli("sample --help"), "a demo database (the default)"));
  EXPECT_TRUE(Has(Cli("duplicates --help"), "with --delete: they were deleted"));
}

// A service order that reaches a free slot: export lists every service without an empty row,
// dump shows them all, and both report the damage; apply-order refuses on standard error.
TEST(CliReports, ADamagedServiceOrderIsReported) {
  const std::string dir = testsupport::TempDir();
  auto db = listfixtures::Demo();
  const std::vector<int> order = db->ServiceOrder();
  const int free = db->FindFreeServiceSlot();
  ASSERT_GE(free, 0);
  // The tenth service's next link now points at a free slot, so following the order leaves the
  // used services at that point.
  ASSERT_TRUE(db->SetServiceNext(order[9], free));
  const std::string broken = dir + "/broken.dld";
  Save(*db, broken);

  const CliRun exported = Cli("export " + Q(broken) + " --format csv " + Q(dir + "/list.csv"));
  EXPECT_EQ(exported.code, 1) << exported.out;
  EXPECT_TRUE(Has(exported, "broken.dld: the service order is damaged: the order reaches the free slot"))
      << exported.out;
  const std::string csv = Text(dir + "/list.csv");
  // A head row plus all 420 services means export still lists the services the damaged order does
  // not reach, and none is written as an empty row.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 421) << "a head row and 420 services";
  EXPECT_EQ(csv.find(",,,,,,"), std::string::npos) << "an empty row";

  const std::string dumpOut = dir + "/dump.txt";
  // CliToFile sends stdout to the file, so `out` holds only what the command wrote on stderr.
  const CliRun dump = CliToFile("dump " + Q(broken), dumpOut);
  EXPECT_EQ(dump.code, 1);
  EXPECT_TRUE(Has(dump, "the service order is damaged")) << dump.out;
  const std::string text = Text(dumpOut);
  EXPECT_NE(text.find("(a free slot: the service order is damaged here)"), std::string::npos);
  EXPECT_NE(text.find("services the service order does not reach\n"), std::string::npos);
  // The last service of the original order lies past the break, so finding it shows that dump
  // lists the unreached services too.
  EXPECT_NE(text.find(db->GetServiceName(order.back())), std::string::npos) << "the last service is shown";

  const std::string reportOut = dir + "/report.txt";
  const CliRun apply = CliToFile(
      "apply-order " + Q(broken) + " " + Q(dir + "/list.csv") + " " + Q(dir + "/out.dld"), reportOut);
  EXPECT_EQ(apply.code, 1);
  EXPECT_TRUE(Has(apply, "the service order of the file is damaged")) << apply.out;
  // apply-order writes nothing on stdout and creates no output file. Its refusal appears only on
  // stderr, with exit code 1.
  EXPECT_EQ(Text(reportOut), "");
  EXPECT_FALSE(fs::exists(dir + "/out.dld"));
}

// The text dump shows the system settings; diff names satellites as the window does and keeps a
// name with a line feed on its line.
TEST(CliReports, DumpAndDiffTexts) {
  const std::string dir = testsupport::TempDir();
  auto db = listfixtures::Demo();
  Save(*db, dir + "/a.dld");
  const CliRun dump = Cli("dump " + Q(dir + "/a.dld"));
  // The demo's system settings include a clock year of 2026, and the text dump prints it under its
  // own heading.
  EXPECT_TRUE(Has(dump, "\nsystem settings\n  clock_year: 2026\n")) << dump.out;

  const int service = db->ServiceOrder()[2];
  ASSERT_TRUE(db->SetServiceName(service, "Two\nLines"));
  const int satellite = db->GetServiceSatellite(service);
  // The label is built before the rename, from the 1-based satellite number, the longitude text
  // and the old name. The diff must name the changed satellite by this old label.
  const std::string label = "satellite " + std::to_string(satellite + 1) + " [" +
                            db->GetAntennaLongitudeText(satellite) + "] \"" + db->GetAntennaName(satellite) +
                            "\"";
  ASSERT_TRUE(db->SetAntennaName(satellite, "Renamed"));
  Save(*db, dir + "/b.dld");
  const CliRun diff = Cli("diff " + Q(dir + "/a.dld") + " " + Q(dir + "/b.dld"));
  // diff exits with 1 when the two files differ.
  EXPECT_EQ(diff.code, 1);
  EXPECT_TRUE(Has(diff, "\"Two\\nLines\"")) << diff.out;
  EXPECT_TRUE(Has(diff, "changed " + label + ": name ")) << diff.out;
  // No output line may begin with "Lines", which shows the raw line feed never reached the output.
  // It appears only as the escaped \n.
  for (size_t at = diff.out.find('\n'); at != std::string::npos; at = diff.out.find('\n', at + 1))
    EXPECT_NE(diff.out.compare(at + 1, 5, "Lines"), 0) << "a name broke its line";
}

}  // namespace
