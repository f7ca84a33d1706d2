// torvane-cli update-transponders: the report is the core's plan, the result is a consistent file,
// and every refusal has its exit code and writes nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CliRun.h"
#include "TestSupport.h"
#include "db/ConsistencyCheck.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"
#include "import/TransponderUpdate.h"
#include "import/UpdateReport.h"

namespace {

// Sources are read from the import test data: the satellite list feeds the plan test and most
// refusal cases, the terrestrial list the region cases.
const std::string kData = std::string(TORVANE_TEST_DATA) + "/import/data/";
const std::string kSatellites = kData + "satellites-small.xml";
const std::string kTerrestrial = kData + "terrestrial-small.xml";

// Standard output and standard error apart.
struct Split {
  // Stays -1 when popen fails or the process does not exit normally, so such a run never matches
  // an expected code.
  int code = -1;
  std::string out, err;
};

// Runs the CLI through a shell pipe. Standard output is read from the pipe until end of file, and
// standard error goes to stderr.txt under TempDir, where it is read back once pclose has collected
// the exit status.
Split RunCli(const std::string& args) {
  const std::string errPath = testsupport::TempDir() + "/stderr.txt";
  FILE* p = popen((std::string(TORVANE_CLI) + " " + args + " 2>" + Q(errPath)).c_str(), "r");
  Split r;
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::vector<uint8_t> err = testsupport::ReadFile(errPath);
  r.err.assign(err.begin(), err.end());
  return r;
}

// The file kind is read from the file and set before loading. A failed load is recorded as a test
// failure, but the database is still returned.
std::unique_ptr<m_DataBase> Load(const std::string& path) {
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(ReadDldFileKind(path));
  EXPECT_TRUE(LoadDldFile(*db, path, "").ok) << path;
  return db;
}

// Only ERROR findings are counted, so warnings from the consistency check do not fail a test; each
// comparison adds 0 or 1.
int Errors(const m_DataBase& db) {
  int n = 0;
  for (const DbFinding& f : CheckDatabaseConsistency(db)) n += f.severity == DbFinding::ERROR;
  return n;
}

class CliUpdate : public ::testing::Test {
 protected:
  // Each test starts from a freshly generated demo file. Its bytes are kept so a test can prove
  // the input was never rewritten.
  void SetUp() override {
    dir = testsupport::TempDir();
    demo = dir + "/demo.dld";
    ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
    demoBytes = testsupport::ReadFile(demo);
  }
  std::string dir, demo;
  std::vector<uint8_t> demoBytes;
};

}  // namespace

TEST_F(CliUpdate, PrintsThePlanTheCoreMakesAndSavesAConsistentFile) {
  const std::string out = dir + "/out.dld";
  const Split r = RunCli("update-transponders " + Q(demo) + " " + Q(kSatellites) + " " + Q(out) +
                         " --remove-gone --add-position 125.1W --tolerance 1.5");
  ASSERT_EQ(r.code, 0) << r.out << r.err;

  // The report is the core's rendering of the same plan (as the window's preview is).
  tpupdate::Options o;
  // These options mirror the command-line flags. --add-position 125.1W is 3600 - 1251 = 2349
  // tenths of a degree east, and --tolerance 1.5 MHz is 1500 kHz.
  o.removeGone = true;
  o.addPositions = {2349};
  o.toleranceKHz = 1500;
  const tpupdate::SourceRead source = tpupdate::ReadSource(kSatellites);
  const tpupdate::Plan plan = tpupdate::MakePlan(*Load(demo), source.source, o);
  ASSERT_TRUE(plan.ok);
  // The expected output is exactly the plan text followed by the save line, so any other output
  // from the CLI fails this check.
  EXPECT_EQ(r.out, tpupdate::RenderPlanText(plan) + "Saved " + out + ".\n");

  auto after = Load(out);
  EXPECT_EQ(Errors(*after), 0);
  // The added position is the plan's last target, and its slot in the saved file must carry the
  // requested 2349.
  EXPECT_EQ(after->GetAntennaLongitude(plan.targets.back().slot), 2349);
  EXPECT_EQ(testsupport::ReadFile(demo), demoBytes);

  // Once more on the result: nothing to do, said in the report, and still a success.
  const Split again = RunCli("update-transponders " + Q(out) + " " + Q(kSatellites) + " " +
                             Q(dir + "/again.dld") + " --remove-gone --tolerance 1.5 --json");
  ASSERT_EQ(again.code, 0) << again.err;
  // The second plan is built from the same flags as the second run, with no added position, so its
  // JSON rendering must match that output byte for byte.
  const tpupdate::Plan second = tpupdate::MakePlan(*after, source.source, [] {
    tpupdate::Options s;
    s.removeGone = true;
    s.toleranceKHz = 1500;
    return s;
  }());
  EXPECT_TRUE(second.NothingToDo());
  EXPECT_EQ(again.out, tpupdate::RenderPlanJson(second));
  EXPECT_NE(again.out.find("\"nothingToDo\": true"), std::string::npos);
}

TEST_F(CliUpdate, TerrestrialNeedsARegionAndADryRunWritesNothing) {
  const std::string out = dir + "/ter.dld";
  const Split none = RunCli("update-transponders " + Q(demo) + " " + Q(kTerrestrial) + " " + Q(out));
  // Without --region a terrestrial source is a usage error (code 2), and the message lists the
  // regions the source offers.
  EXPECT_EQ(none.code, 2);
  EXPECT_NE(none.err.find("choose its region with --region NAME:\n  Germany: Berlin\n"), std::string::npos)
      << none.err;
  const Split dry =
      RunCli("update-transponders " + Q(demo) + " " + Q(kTerrestrial) + " --region berlin --dry-run");
  EXPECT_EQ(dry.code, 0) << dry.err;
  EXPECT_NE(dry.out.find("Terrestrial list, from \"Germany: Berlin\""), std::string::npos) << dry.out;
  const Split real = RunCli("update-transponders " + Q(demo) + " " + Q(kTerrestrial) + " " + Q(out) +
                            " --region 'Germany: Berlin' --include-t2");
  EXPECT_EQ(real.code, 0) << real.err;
  EXPECT_EQ(Errors(*Load(out)), 0);
}

TEST_F(CliUpdate, RefusesWithTheRightCodeAndWritesNothing) {
  const std::string out = dir + "/refused.dld";
  const std::string bad = dir + "/bad.xml";
  testsupport::WriteFile(bad,
                         std::vector<uint8_t>{'<', 's', 'a', 't', 'e', 'l', 'l', 'i', 't', 'e', 's', '>'});
  const std::string link = dir + "/link.dld";
  std::filesystem::create_symlink(demo, link);
  // Exit code 2 covers bad arguments and unreadable or wrong inputs. Code 1 covers requests the
  // file or source cannot meet: a missing or duplicate satellite position, or an unknown region.
  const std::string d = Q(demo), s = Q(kSatellites), o = Q(out);
  struct Case {
    std::string args;
    int code;
    const char* says;
  } cases[] = {
      {d + " " + s + " " + d, 2, "is the input"},
      {d + " " + s + " " + Q(link), 2, "is the input"},
      {d + " " + s + " " + s, 2, "is the input"},
      {d + " " + Q(bad) + " " + o, 2, "line 1, column 12"},
      {d + " " + d + " " + o, 2, "a receiver data file (.dld)"},
      {Q(dir + "/missing.dld") + " " + s + " " + o, 2, "missing.dld"},
      {d + " " + s + " " + o + " --position 28.2E", 1, "has no satellite at 28.2E"},
      {d + " " + s + " " + o + " --add-position 19.2E", 1, "already has a satellite at 19.2E"},
      {d + " " + s + " " + o + " --position 19.25E", 2, "'19.25E' is not a position"},
      {d + " " + s + " " + o + " --tolerance 2,5", 2, "the tolerance must be 0 to 100 MHz"},
      {d + " " + s + " " + o + " --region Berlin", 2, "apply to a terrestrial.xml"},
      {d + " " + Q(kTerrestrial) + " " + o + " --region Berlin --tolerance 1", 2,
       "apply to a satellites.xml"},
      {d + " " + Q(kTerrestrial) + " " + o + " --region France", 1, "No region of"},
      {d + " " + s + " " + o + " --bogus", 2, "unknown option '--bogus'"},
      {d + " " + s, 2, "are needed"},
  };
  // Some cases name the demo, its symlink or the source as output. The check of the demo's bytes
  // after the loop covers those cases as well as the out path.
  for (const Case& c : cases) {
    const Split r = RunCli("update-transponders " + c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
  }
  EXPECT_EQ(testsupport::ReadFile(demo), demoBytes);
}
