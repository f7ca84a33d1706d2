// torvane-cli run as a user runs it: generated files of every profile and kind go through
// info, verify, dump and resave.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "BadFiles.h"
#include "CliRun.h"
#include "TestSupport.h"
#include "app/MessageCatalogue.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"
#include "files/Bytes.h"

namespace {

// The database block a file holds, as the editor extracts it.
std::vector<uint8_t> Block(const std::string& path) {
  // The file's kind is read and set before the load. Comparing only the extracted database block
  // lets tests match stored data without matching the rest of the file's bytes.
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(ReadDldFileKind(path));
  std::vector<uint8_t> block;
  EXPECT_TRUE(db->LoadDldBlock(path, "", block)) << db->LastErrorDetail();
  return block;
}

// One generated file: the profile and kind passed to `sample`, and the service count that info and
// dump must report for it.
struct Sample {
  const char* profile;
  const char* kind;
  int services;
};

class CliSample : public ::testing::TestWithParam<Sample> {};

TEST_P(CliSample, GeneratedFileVerifiesDumpsAndResavesUnchanged) {
  const Sample s = GetParam();
  const std::string dir = testsupport::TempDir();
  const std::string file = dir + "/" + s.profile + "-" + s.kind + ".dld";
  // Each case writes its own file named after its profile and kind, so no two cases share an
  // output.
  ASSERT_EQ(Cli(std::string("sample --profile ") + s.profile + " --kind " + s.kind + " " + Q(file)).code, 0);

  const CliRun verify = Cli("verify " + Q(file));
  EXPECT_EQ(verify.code, 0) << verify.out;
  EXPECT_NE(verify.out.find("0 errors, 0 warnings"), std::string::npos) << verify.out;

  const CliRun info = Cli("info " + Q(file));
  ASSERT_EQ(info.code, 0) << info.out;
  // Kinds starting with "da" (that is, "data") must report "17 (data)"; any other kind must report
  // "4 (default)".
  EXPECT_NE(info.out.find(std::string("kind: ") +
                          (s.kind[0] == 'd' && s.kind[1] == 'a' ? "17 (data)" : "4 (default)")),
            std::string::npos)
      << info.out;
  // The trailing space stops a prefix from matching. "services: 42 " does not match "services: 420
  // ".
  EXPECT_NE(info.out.find("services: " + std::to_string(s.services) + " "), std::string::npos) << info.out;

  const CliRun dump = Cli("dump --json " + Q(file));
  ASSERT_EQ(dump.code, 0);
  // Cli merges stderr into the output, so any stray stderr text would make the JSON parse fail.
  // The root would then be empty, and every array check below would fail.
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
  for (const char* key : {"satellites", "transponders", "terrestrial_transponders", "services", "providers",
                          "ca_systems", "favorites", "order"})
    EXPECT_TRUE(root[key].isArray()) << key;
  EXPECT_TRUE(root["system"].isObject());
  EXPECT_EQ(root["services"].toArray().size(), s.services);
  // The order array must be as long as the service list, so the order reaches every service.
  EXPECT_EQ(root["order"].toArray().size(), s.services);

  const std::string again = dir + "/again.dld";
  ASSERT_EQ(Cli("resave " + Q(file) + " " + Q(again)).code, 0);
  // A resave must leave the database block unchanged. The JSON dump of the copy must also match
  // the original's dump text exactly.
  EXPECT_EQ(Block(again), Block(file));
  EXPECT_EQ(Cli("dump --json " + Q(again)).out, dump.out);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CliSample,
                         ::testing::Values(Sample{"demo", "data", 420}, Sample{"demo", "default", 420},
                                           Sample{"full", "data", 6000}, Sample{"full", "default", 6000},
                                           Sample{"empty", "data", 0}, Sample{"empty", "default", 0}),
                         [](const auto& sample) {
                           // Test names are profile and kind joined by an underscore, for example
                           // demo_data.
                           return std::string(sample.param.profile) + "_" + sample.param.kind;
                         });

// Only the full profile fills these tables, and each count is checked as a whole line of info's
// output.
TEST(Cli, FullSampleFillsEveryTable) {
  const std::string file = testsupport::TempDir() + "/full.dld";
  ASSERT_EQ(Cli("sample --profile full " + Q(file)).code, 0);
  const CliRun info = Cli("info " + Q(file));
  for (const char* line : {"transponders: 4000\n", "terrestrial transponders: 200\n", "providers: 400\n",
                           "ca systems: 100\n", "favorite groups: 32 in use\n"})
    EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
}

TEST(Cli, UnreadableFilesExitWithTwo) {
  const std::string dir = testsupport::TempDir();
  const std::string file = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(file)).code, 0);
  auto bytes = testsupport::ReadFile(file);
  // XOR with 0x55 changes the byte at offset 150, so the file no longer opens. verify must report
  // the open error and exit with 2, not 1.
  bytes[150] ^= 0x55;
  testsupport::WriteFile(dir + "/corrupt.dld", bytes);
  const CliRun corrupt = Cli("verify " + Q(dir + "/corrupt.dld"));
  EXPECT_EQ(corrupt.code, 2);
  EXPECT_NE(corrupt.out.find("Open File Error: create temp File error!"), std::string::npos) << corrupt.out;

  const CliRun missing = Cli("info " + Q(dir + "/missing.dld"));
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.out.find("Open File Error: file not exist!"), std::string::npos) << missing.out;

  // An unknown command, an unknown profile and a resave with no output path are all command-line
  // errors, so each must exit with 2.
  EXPECT_EQ(Cli("frobnicate").code, 2);
  EXPECT_EQ(Cli("sample --profile huge " + Q(dir + "/x.dld")).code, 2);
  EXPECT_EQ(Cli("resave " + Q(file)).code, 2);
}

// The command line names the catalogue text and, on the next line, the reason.
TEST(Cli, UnopenableFilesSayWhy) {
  for (const badfiles::Case& c : badfiles::Make(testsupport::TempDir())) {
    SCOPED_TRACE(c.name);
    const CliRun info = Cli("info " + Q(c.path));
    // For these cases the file itself is readable, so info must succeed and no message is checked.
    if (c.onlyTheCommandIsWrong) {
      EXPECT_EQ(info.code, 0) << info.out;
      continue;
    }
    EXPECT_EQ(info.code, 2);
    const std::string said = c.path + ": " + GetMessageText(static_cast<uint16_t>(c.messageCode)) + "\n" +
                             c.path + ": " + c.reason;
    // rfind with position 0 checks that the output starts with the catalogue message line followed
    // by the reason line.
    EXPECT_EQ(info.out.rfind(said, 0), 0u) << info.out;
  }
  // A transfer checks its file before it opens the port.
  const std::string text = testsupport::TempDir() + "/notes.dld";
  // The port path names a file that is never created. The expected message is about the data file,
  // so the file check must run and fail first. 'x' is 0x78, which is 120, so byte 60 is reported
  // as 120.
  testsupport::WriteFile(text, std::vector<uint8_t>(100, 'x'));
  const CliRun download = Cli("download --port " + Q(testsupport::TempDir() + "/no-port") + " " + Q(text));
  EXPECT_EQ(download.code, 2);
  EXPECT_NE(download.out.find("Not a receiver data file: byte 60 holds 120 (0x78, 'x')"), std::string::npos)
      << download.out;
}

TEST(Cli, VerifyReportsABrokenDatabaseWithOne) {
  const std::string dir = testsupport::TempDir();
  const std::string file = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(file)).code, 0);
  // Break the service count held in the program header and save through the editor's writer.
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(17);
  ASSERT_TRUE(LoadDldFile(*db, file, "").ok);
  std::vector<uint8_t> block = db->EncodeDatabase();
  // This writes 7 into the 16-bit field at offset 8 of the program header, then decodes the block
  // back into the database. The editor's own writer then saves that inconsistency. Because the
  // file still opens, verify must answer 1 (errors found) rather than 2.
  bytes::PutU16(block.data() + dblayout::kProgramHeaderOffset + 8, 7);
  db->DecodeDatabase(block.data());
  ASSERT_TRUE(SaveDldFile(*db, dir + "/broken.dld", "", false).ok);

  const CliRun verify = Cli("verify " + Q(dir + "/broken.dld"));
  EXPECT_EQ(verify.code, 1) << verify.out;
  EXPECT_NE(verify.out.find("error: "), std::string::npos) << verify.out;
}

}  // namespace

namespace {

TEST(Cli, OptimizeMergesDuplicatesAndDropsUnusedTransponders) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);

  // The demo lists three transponders of its first satellite twice, 1 MHz apart.
  const CliRun exact =
      Cli("optimize " + Q(demo) + " " + Q(dir + "/exact.dld") + " --no-unused --exact-frequency");
  EXPECT_NE(exact.out.find("Multiple Transponder deleted : 0"), std::string::npos) << exact.out;

  const CliRun merged =
      Cli("optimize " + Q(demo) + " " + Q(dir + "/merged.dld") + " --no-unused --satellite 0");
  ASSERT_EQ(merged.code, 0) << merged.out;
  EXPECT_NE(merged.out.find("Multiple Transponder deleted : 3\n\nUnused Transponder deleted   : 0"),
            std::string::npos)
      << merged.out;
  EXPECT_EQ(Cli("verify " + Q(dir + "/merged.dld")).code, 0);

  const CliRun both = Cli("optimize " + Q(demo) + " " + Q(dir + "/both.dld"));
  ASSERT_EQ(both.code, 0) << both.out;
  const CliRun verify = Cli("verify " + Q(dir + "/both.dld"));
  EXPECT_NE(verify.out.find("0 errors, 0 warnings"), std::string::npos) << verify.out;
  // Every transponder left carries a service; no service was lost (their IDs differ).
  const QJsonObject root =
      QJsonDocument::fromJson(QByteArray::fromStdString(Cli("dump --json " + Q(dir + "/both.dld")).out))
          .object();
  EXPECT_EQ(root["services"].toArray().size(), 420);
  std::set<int> carriers;
  // This collects the distinct transponders named by services whose delivery is 1. If that set is
  // as large as the transponder list, every transponder left is named by at least one service.
  for (const auto& s : root["services"].toArray())
    if (s.toObject()["delivery"].toInt() == 1) carriers.insert(s.toObject()["transponder"].toInt());
  EXPECT_EQ(static_cast<size_t>(root["transponders"].toArray().size()), carriers.size());

  // Slot 64 is one past the last satellite slot (0 to 63), so the run is refused with 2.
  EXPECT_EQ(Cli("optimize " + Q(demo) + " " + Q(dir + "/x.dld") + " --satellite 64").code, 2);
}

TEST(Cli, OptimizeSavesTheSettingsEntriesItsDeletesClear) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld";
  const std::string named = dir + "/named.dld";
  const std::string out = dir + "/out.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
  // Every transponder of the first satellite describes one carrier and every service there has
  // one ID, so the merges delete the services of the transponders given up. The settings entries
  // name services on each of those transponders.
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(ReadDldFileKind(demo));
  ASSERT_TRUE(LoadDldFile(*db, demo, "").ok);
  int first = -1;
  std::set<int> named_transponders;
  int entry = 0;
  // The first used transponder of satellite 0 is kept as it is. Every later one gets its frequency
  // text, so all of them become duplicates of it.
  for (int t = 0; t < dblayout::kTransponderCount; ++t) {
    if (!db->IsTransponderUsed(t) || db->GetTransponderSatellite(t) != 0) continue;
    if (first < 0) {
      first = t;
      continue;
    }
    ASSERT_TRUE(db->SetTransponderFrequency(t, db->GetTransponderFrequencyText(first)));
  }
  ASSERT_GE(first, 0);
  // Every satellite-0 service gets ID "1". insert().second is true only the first time a
  // transponder is seen, so each settings entry names a service on a different transponder, up to
  // kEntryCount entries.
  for (int s = 0; s < dblayout::kServiceCount; ++s) {
    if (!db->IsServiceUsed(s) || db->GetServiceSatellite(s) != 0) continue;
    db->SetServiceId(s, "1");
    if (entry < M_system::kEntryCount && named_transponders.insert(db->GetServiceTransponder(s)).second) {
      ASSERT_TRUE(db->SetServiceLinkedService(entry++, s));
    }
  }
  // With entries on at least two transponders and only one transponder surviving the merge, at
  // least one entry must name a deleted service.
  ASSERT_GT(entry, 1);
  ASSERT_TRUE(SaveDldFile(*db, named, "", true).ok);

  const CliRun run = Cli("optimize " + Q(named) + " " + Q(out) + " --no-unused --satellite 0");
  ASSERT_EQ(run.code, 0) << run.out;
  // The zero-deletion text must be absent, which proves that merges actually ran.
  ASSERT_EQ(run.out.find("Multiple Transponder deleted : 0"), std::string::npos) << run.out;
  auto optimized = std::make_unique<m_DataBase>();
  optimized->SetFileKind(ReadDldFileKind(out));
  ASSERT_TRUE(LoadDldFile(*optimized, out, "").ok);
  int cleared = 0;
  for (int n = 0; n < M_system::kEntryCount; ++n) {
    const int s = optimized->GetServiceLinkedService(n);
    // An entry counts as cleared when it reads 0xFFFF or a negative value. Any other entry must
    // still name a used service.
    if (s == 0xFFFF || s < 0)
      ++cleared;
    else
      EXPECT_TRUE(optimized->IsServiceUsed(s)) << "entry " << n << " names deleted service " << s;
  }
  EXPECT_GT(cleared, 0);
}

}  // namespace

namespace {

TEST(Cli, TwoRunsAtOnceWriteTheirOwnFilesAndNothingBesideTheProgram) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld", full = dir + "/full.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
  ASSERT_EQ(Cli("sample --profile full --kind default " + Q(full)).code, 0);
  // Both resaves run side by side.
  FILE* one = popen(
      (std::string(TORVANE_CLI) + " resave " + Q(demo) + " " + Q(dir + "/demo2.dld") + " 2>&1").c_str(), "r");
  FILE* two = popen(
      (std::string(TORVANE_CLI) + " resave " + Q(full) + " " + Q(dir + "/full2.dld") + " 2>&1").c_str(), "r");
  ASSERT_TRUE(one && two);
  // Each pipe is read to its end before pclose, so neither child can block on a full pipe. pclose
  // returning 0 means the child exited with 0.
  for (FILE* run : {one, two}) {
    char buf[256];
    while (fread(buf, 1, sizeof buf, run) > 0) {
    }
    EXPECT_EQ(pclose(run), 0);
  }
  EXPECT_EQ(Block(dir + "/demo2.dld"), Block(demo));
  EXPECT_EQ(Block(dir + "/full2.dld"), Block(full));
  // After both runs, no entry in the program's own folder may start with "Test_".
  const std::string programFolder = std::filesystem::path(TORVANE_CLI).parent_path().string();
  for (const auto& entry : std::filesystem::directory_iterator(programFolder))
    EXPECT_NE(entry.path().filename().string().rfind("Test_", 0), 0u) << entry.path();
}

}  // namespace
