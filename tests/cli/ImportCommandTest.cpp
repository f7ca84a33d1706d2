// torvane-cli import: a SatcoDX file merged into a generated channel file, and a malformed one
// that leaves no output behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "CliRun.h"
#include "TestSupport.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"

namespace {

// Only the exit code is kept; the output captured by Cli is dropped.
int RunCli(const std::string& args) { return Cli(args).code; }

// Builds one 128-character record padded with spaces, writes it to path and returns path so the
// call can sit inside a command line. position must be exactly 4 characters and rate exactly 5,
// because a longer string passed to replace would push every later field out of place.
std::string Sdx(const std::string& path, const std::string& position, const std::string& rate) {
  std::string r(128, ' ');
  r.replace(10, 8, "Test Sat");
  r.replace(33, 9, "011499000");
  r[42] = '1';
  r.replace(51, 4, position);
  r.replace(69, 5, rate);
  r[74] = '3';
  testsupport::WriteFile(path, std::vector<uint8_t>(r.begin(), r.end()));
  return path;
}

// Sets the file kind read from the file before loading. A failed load counts as a test failure,
// but the database is still returned, so the later checks run against it and fail as well.
std::unique_ptr<m_DataBase> Load(const std::string& path) {
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(ReadDldFileKind(path));
  EXPECT_TRUE(LoadDldFile(*db, path, "").ok) << path;
  return db;
}

}  // namespace

TEST(CliImport, MergesTheFileAndRefusesAMalformedOne) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld";
  ASSERT_EQ(RunCli("sample --profile demo '" + demo + "'"), 0);
  auto before = Load(demo);
  // Picks the first satellite slot with a positive antenna longitude as the target of the record.
  // satellite stays -1 when no slot qualifies, and the assertion below stops the test in that
  // case.
  int satellite = -1;
  for (int s = 0; s < dblayout::kSatelliteCount && satellite < 0; ++s)
    if (before->GetAntennaLongitude(s) > 0) satellite = s;
  ASSERT_GE(satellite, 0);
  char position[8];
  // Zero-pads the longitude to the 4-character width of the record's position field. For example,
  // 192 becomes "0192".
  std::snprintf(position, sizeof position, "%04d", before->GetAntennaLongitude(satellite));

  const std::string out = dir + "/out.dld";
  // With --replace the satellite is left with only the imported transponder, found below as
  // transponder number 1 with the record's frequency and rate.
  ASSERT_EQ(RunCli("import '" + demo + "' '" + Sdx(dir + "/a.sdx", position, "27500") + "' '" + out +
                   "' --replace"),
            0);
  auto after = Load(out);
  EXPECT_EQ(after->GetSatelliteTransponderCount(satellite), 1);
  const int t = after->FindTransponderByNumber(satellite, 1);
  EXPECT_EQ(after->GetTransponderFrequency(t), 11499);
  EXPECT_EQ(after->GetTransponderSymbolRate(t), 27500);
  EXPECT_EQ(after->GetTransponderPolarity(t), 0);
  EXPECT_EQ(after->GetTransponderFec(t), 3);
  EXPECT_TRUE(after->IsServiceOrderConsistent());

  const std::string none = dir + "/none.dld";
  // A space inside the symbol-rate field makes the record malformed: the run exits with 2 and
  // creates no output file.
  EXPECT_EQ(RunCli("import '" + demo + "' '" + Sdx(dir + "/b.sdx", position, "27 00") + "' '" + none + "'"),
            2);
  EXPECT_FALSE(std::filesystem::exists(none));
  // A non-numeric --tolerance exits with 2 even with the valid a.sdx.
  EXPECT_EQ(RunCli("import '" + demo + "' '" + dir + "/a.sdx' '" + none + "' --tolerance x"), 2);
}
