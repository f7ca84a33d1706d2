// apply-order, duplicates, export and diff run as a user runs them.
#include <gtest/gtest.h>

#include <fstream>

#include "../lists/ListFixtures.h"
#include "CliRun.h"
#include "TestSupport.h"
#include "doc/DocumentIO.h"

namespace {

using namespace listfixtures;

// Searches only the captured output r.out.
bool Has(const CliRun& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

// A failed ASSERT here returns only from this helper, not from the calling test, which goes on
// after a failed save.
void Save(m_DataBase& db, const std::string& path, bool systemEdited = false) {
  const DocResult r = SaveDldFile(db, path, "", systemEdited);
  ASSERT_TRUE(r.ok) << r.message << r.detail;
}

// Writes the demo sample through the program under test, so the reference file comes from the same
// build.
std::string Demo(const std::string& dir) {
  const std::string path = dir + "/demo.dld";
  EXPECT_EQ(Cli("sample --profile demo " + Q(path)).code, 0);
  return path;
}

TEST(CliLists, ApplyOrderTakesTheReferenceOrder) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  auto db = listfixtures::Demo();
  // Reorders the in-memory demo without changing any service, so every one of its 420 services can
  // still be matched by ID against the reference.
  SetOrder(*db, Shuffled(db->ServiceOrder(), 3));
  // An entry of the system settings refers to a service the name list below does not keep.
  const int goes = db->ServiceOrder()[0];
  ASSERT_NE(db->GetServiceName(goes), "ZDF HD");
  ASSERT_TRUE(db->SetServiceLinkedService(2, goes));
  Save(*db, dir + "/shuffled.dld", true);

  const CliRun byId =
      Cli("apply-order " + Q(dir + "/shuffled.dld") + " " + Q(demo) + " " + Q(dir + "/out.dld"));
  ASSERT_EQ(byId.code, 0) << byId.out;
  EXPECT_TRUE(Has(byId, "matched by ID: 420\nmatched by name: 0\nnot found: 0\nleft over: 0\n")) << byId.out;
  // The order is taken over in full, so the JSON dump of the result equals the reference's.
  EXPECT_EQ(Cli("dump --json " + Q(dir + "/out.dld")).out, Cli("dump --json " + Q(demo)).out);

  // One name per line; the services it does not name are deleted.
  std::ofstream(dir + "/names.txt") << "ZDF HD\nNo Such Channel\n";
  const CliRun byName = Cli("apply-order " + Q(dir + "/shuffled.dld") + " " + Q(dir + "/names.txt") + " " +
                            Q(dir + "/named.dld") + " --delete-unmatched");
  ASSERT_EQ(byName.code, 0) << byName.out;
  // Names that are not found are listed, indented, under the count.
  EXPECT_TRUE(Has(byName, "matched by name: 1\nnot found: 1\n  No Such Channel\n")) << byName.out;
  // With --delete-unmatched only "ZDF HD" remains: one service.
  EXPECT_TRUE(Has(Cli("info " + Q(dir + "/named.dld")), "services: 1 ")) << byName.out;
  EXPECT_TRUE(Has(Cli("verify " + Q(dir + "/named.dld")), "0 errors"));
  // The cleared entry reached the file: it does not point at a freed (and reusable) slot.
  auto named = std::make_unique<m_DataBase>();
  ASSERT_TRUE(LoadDldFile(*named, dir + "/named.dld", "").ok);
  // After reload the cleared link entry reads back as 0xFFFF.
  EXPECT_EQ(named->GetServiceLinkedService(2), 0xFFFF);

  // A missing order file exits with 2, and the message starts with its file name.
  const CliRun missing = Cli("apply-order " + Q(demo) + " " + Q(dir + "/none.txt") + " " + Q(dir + "/x.dld"));
  EXPECT_EQ(missing.code, 2);
  EXPECT_TRUE(Has(missing, "none.txt: ")) << missing.out;
  // Without an output path the run exits with 2, and adding --sort also exits with 2.
  EXPECT_EQ(Cli("apply-order " + Q(demo) + " " + Q(demo)).code, 2);
  EXPECT_EQ(Cli("apply-order " + Q(demo) + " " + Q(demo) + " " + Q(dir + "/x.dld") + " --sort").code, 2);
}

TEST(CliLists, DuplicatesListsThemAndDeletesAllButTheFirst) {
  const std::string dir = testsupport::TempDir();
  auto db = listfixtures::Demo();
  PlantDuplicates(*db);
  Save(*db, dir + "/dups.dld");

  const CliRun list = Cli("duplicates " + Q(dir + "/dups.dld"));
  // Listing exits with 1 when duplicates are found and with 0 when there are none.
  EXPECT_EQ(list.code, 1) << list.out;
  EXPECT_TRUE(Has(list, "same service more than once: 2 groups\n")) << list.out;
  EXPECT_TRUE(Has(list, "same name on one satellite: 1 group\n")) << list.out;

  const CliRun del = Cli("duplicates " + Q(dir + "/dups.dld") + " --delete " + Q(dir + "/clean.dld"));
  ASSERT_EQ(del.code, 0) << del.out;
  // Each of the 2 groups keeps its first service, so deleting 2 services means each group held
  // two.
  EXPECT_TRUE(Has(del, "deleted 2 services\n")) << del.out;
  EXPECT_TRUE(Has(Cli("verify " + Q(dir + "/clean.dld")), "0 errors, 0 warnings"));
  const CliRun after = Cli("duplicates " + Q(dir + "/clean.dld"));
  EXPECT_TRUE(Has(after, "same service more than once: 0 groups\n")) << after.out;

  const CliRun names =
      Cli("duplicates " + Q(dir + "/dups.dld") + " --delete " + Q(dir + "/names.dld") + " --names");
  // --names also counts the same-name group: 2 services plus 1 gives 3 deleted.
  EXPECT_TRUE(Has(names, "deleted 3 services\n")) << names.out;
  EXPECT_EQ(Cli("duplicates " + Q(dir + "/names.dld")).code, 0);

  // --names without --delete exits with 2.
  EXPECT_EQ(Cli("duplicates " + Q(dir + "/dups.dld") + " --names").code, 2);
}

TEST(CliLists, ExportWritesEachFormatOrNothing) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  // Pairs each format with the text its file must start with; rfind(prefix, 0) == 0 is a prefix
  // test.
  const std::pair<const char*, const char*> formats[] = {
      {"csv", "position,name,type,"}, {"json", "{"}, {"html", "<!DOCTYPE html>"}};
  for (const auto& f : formats) {
    const std::string out = dir + "/list." + f.first;
    const CliRun r = Cli("export " + Q(demo) + " --format " + f.first + " " + Q(out));
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(Has(r, "(420 services)")) << r.out;
    const auto bytes = testsupport::ReadFile(out);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind(f.second, 0), 0u) << f.first;
  }
  // An unknown format exits with 2, and so does a path in a missing folder, whose message names
  // the file.
  EXPECT_EQ(Cli("export " + Q(demo) + " --format xml " + Q(dir + "/list.xml")).code, 2);
  const CliRun nowhere = Cli("export " + Q(demo) + " --format csv " + Q(dir + "/no/such/folder/list.csv"));
  EXPECT_EQ(nowhere.code, 2);
  EXPECT_TRUE(Has(nowhere, "list.csv: ")) << nowhere.out;
}

TEST(CliLists, DiffExitsWithZeroOneOrTwo) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = Demo(dir);
  const CliRun same = Cli("diff " + Q(demo) + " " + Q(demo));
  EXPECT_EQ(same.code, 0);
  EXPECT_EQ(same.out, "the databases are the same\n");

  auto db = listfixtures::Demo();
  // A renamed service and a changed clock year make two differences and exit code 1. The reference
  // year, 2026, comes from the sample.
  db->SetServiceName(db->ServiceOrder()[3], "Renamed channel");
  db->SetClockYear(2031);
  Save(*db, dir + "/edited.dld", true);
  const CliRun differ = Cli("diff " + Q(demo) + " " + Q(dir + "/edited.dld"));
  EXPECT_EQ(differ.code, 1);
  EXPECT_TRUE(Has(differ, "services:\n  renamed \"")) << differ.out;
  EXPECT_TRUE(Has(differ, "system settings:\n  clock year: 2026 -> 2031\n2 differences\n")) << differ.out;
  const CliRun json = Cli("diff --json " + Q(demo) + " " + Q(dir + "/edited.dld"));
  EXPECT_EQ(json.code, 1);
  EXPECT_TRUE(Has(json, "\"equal\": false")) << json.out;

  // A missing second file, or no second argument at all, exits with 2.
  EXPECT_EQ(Cli("diff " + Q(demo) + " " + Q(dir + "/missing.dld")).code, 2);
  EXPECT_EQ(Cli("diff " + Q(demo)).code, 2);
}

}  // namespace
