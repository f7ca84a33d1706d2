// Bringing a list into a reference's order: by identity, by name, with the rest following or
// deleted, and with the reference's favorite groups and flags when asked.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ListFixtures.h"
#include "doc/Document.h"
#include "lists/ApplyOrder.h"
#include "lists/ServiceExport.h"

namespace {

// Reads a reference .dld the way the editor does.
std::unique_ptr<m_DataBase> ReadWhole(const std::string& path, std::string& error) {
  // The database is returned whatever the result; error is set only when the read did not succeed.
  LoadedDatabase loaded = Document::ReadOther(path);
  if (!loaded.result.ok) error = loaded.result.NoticeText();
  return std::move(loaded.db);
}

using namespace listfixtures;
using lists::ApplyOrderOptions;
using lists::ApplyReferenceOrder;
using lists::ReferenceList;

// The demo in a shuffled order with some services renamed, so only their identity finds them.
std::unique_ptr<m_DataBase> ShuffledAndRenamed(const m_DataBase& demo) {
  auto copy = Copy(demo);
  // Shuffled with a fixed seed, so every run gets the same order.
  SetOrder(*copy, Shuffled(demo.ServiceOrder(), 7));
  // Every service whose slot number is a multiple of 5 is renamed, slot 5 among them, so a match
  // by name could not find it.
  for (int s : demo.ServiceOrder())
    if (s % 5 == 0) copy->SetServiceName(s, "Renamed " + std::to_string(s));
  // Checks that the shuffle really moved something, or restoring the order would prove nothing.
  EXPECT_NE(copy->ServiceOrder(), demo.ServiceOrder());
  ExpectConsistent(*copy);
  return copy;
}

// A named way to build a reference from the demo; the name becomes the test's suffix.
struct ReferenceKind {
  const char* name;
  std::function<ReferenceList(const m_DataBase&)> make;
};

class ApplyOrderByIdentity : public ::testing::TestWithParam<ReferenceKind> {};

TEST_P(ApplyOrderByIdentity, ShuffledRenamedCopyGetsTheOriginalOrderBack) {
  auto demo = Demo();
  auto copy = ShuffledAndRenamed(*demo);
  const ReferenceList reference = GetParam().make(*demo);
  // The demo holds 420 services, and each reference kind must list all of them.
  ASSERT_EQ(reference.size(), 420u);

  // Every service, renamed or not, must be found by identity: none by name, none missing, none
  // left over.
  const auto report = ApplyReferenceOrder(*copy, reference, {});
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(report.matchedById, 420);
  EXPECT_EQ(report.matchedByName, 0);
  EXPECT_TRUE(report.notFound.empty());
  EXPECT_EQ(report.leftOver, 0);
  EXPECT_TRUE(report.orderChanged);
  EXPECT_EQ(copy->ServiceOrder(), demo->ServiceOrder());
  EXPECT_EQ(copy->GetServiceName(5), "Renamed 5");  // the order is taken, not the names
  ExpectConsistent(*copy);

  // A second run finds everything in place and changes nothing.
  const auto again = ApplyReferenceOrder(*copy, reference, {});
  // Applying the same reference to a list already in order reports no data change.
  EXPECT_FALSE(again.dataChanged);
}

// Exports the database as text and parses it back; since these references must also match all 420
// by identity, each export has to carry enough to identify a service.
ReferenceList Parsed(const m_DataBase& db, lists::ExportFormat format) {
  ReferenceList r;
  std::string error;
  EXPECT_TRUE(lists::ParseReferenceText(lists::ExportServiceList(db, format).text, r, error)) << error;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    References, ApplyOrderByIdentity,
    ::testing::Values(
        ReferenceKind{"database", [](const m_DataBase& db) { return lists::ReferenceFromDatabase(db); }},
        ReferenceKind{"dld_file",
                      [](const m_DataBase&) {
                        ReferenceList r;
                        std::string error;
                        EXPECT_TRUE(lists::ReadReferenceFile(generated::SampleFilePath(SampleProfile::Demo),
                                                             ReadWhole, r, error))
                            << error;
                        EXPECT_EQ(r.source, ReferenceList::Source::Database);
                        return r;
                      }},
        ReferenceKind{"csv", [](const m_DataBase& db) { return Parsed(db, lists::ExportFormat::Csv); }},
        ReferenceKind{"json", [](const m_DataBase& db) { return Parsed(db, lists::ExportFormat::Json); }}),
    [](const auto& kind) { return std::string(kind.param.name); });

// Twenty services whose names occur once in the demo, listed in reverse, written with other
// case and blanks, plus a name the list does not have.
struct NameList {
  std::string text;
  std::vector<int> slots;
};

// uses counts each folded name, so only names that occur once are taken, walking from the end of
// the order until 20 are found. Odd entries are upper-cased, entries with i divisible by 3 get two
// leading blanks, entries with i divisible by 4 end in " \r\n", and after entry 10 an unknown name
// and a blank line are added; entry 0, for example, becomes two blanks, the name, " \r\n".
NameList TwentyUniqueNames(const m_DataBase& db) {
  std::map<std::string, int> uses;
  for (int s : db.ServiceOrder()) uses[lists::FoldName(db.GetServiceName(s))]++;
  NameList list;
  const std::vector<int> order = db.ServiceOrder();
  for (auto it = order.rbegin(); it != order.rend() && list.slots.size() < 20; ++it)
    if (uses[lists::FoldName(db.GetServiceName(*it))] == 1) list.slots.push_back(*it);
  for (size_t i = 0; i < list.slots.size(); ++i) {
    std::string name = db.GetServiceName(list.slots[i]);
    if (i % 2) std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    list.text += (i % 3 ? "" : "  ") + name + (i % 4 ? "\n" : " \r\n");
    if (i == 10) list.text += "No Such Channel\n\n";
  }
  return list;
}

TEST(ApplyOrder, NameListPutsItsServicesFirstAndTheRestFollowInOrder) {
  auto demo = Demo();
  const NameList names = TwentyUniqueNames(*demo);
  ASSERT_EQ(names.slots.size(), 20u);
  ReferenceList reference;
  std::string error;
  ASSERT_TRUE(lists::ParseReferenceText(names.text, reference, error)) << error;
  EXPECT_EQ(reference.source, ReferenceList::Source::Names);

  const std::vector<int> before = demo->ServiceOrder();
  const auto report = ApplyReferenceOrder(*demo, reference, {});
  ASSERT_TRUE(report.ok);
  EXPECT_EQ(report.matchedByName, 20);
  EXPECT_EQ(report.matchedById, 0);
  // Only the name that matched nothing is reported; the blank line is not.
  EXPECT_EQ(report.notFound.ToVector(), std::vector<std::string>{"No Such Channel"});
  // 420 services less the 20 named leave 400 to follow.
  EXPECT_EQ(report.leftOver, 400);

  // The named services come first in list order, then the rest in their old relative order.
  std::vector<int> expected = names.slots;
  for (int s : before)
    if (std::find(names.slots.begin(), names.slots.end(), s) == names.slots.end()) expected.push_back(s);
  EXPECT_EQ(demo->ServiceOrder(), expected);
  ExpectConsistent(*demo);
}

TEST(ApplyOrder, DeletesTheUnmatchedThroughTheNormalDelete) {
  auto demo = Demo();
  const NameList names = TwentyUniqueNames(*demo);
  ReferenceList reference;
  std::string error;
  ASSERT_TRUE(lists::ParseReferenceText(names.text, reference, error));
  // An entry of the system settings refers to a service that goes.
  const int goes = demo->ServiceOrder().front();
  // Entry 3 of the system settings is pointed at that service so the deletion has a settings link
  // to clear.
  ASSERT_TRUE(demo->SetServiceLinkedService(3, goes));

  ApplyOrderOptions options;
  options.deleteUnmatched = true;
  const auto report = ApplyReferenceOrder(*demo, reference, options);
  EXPECT_EQ(report.deleted, 400);
  EXPECT_TRUE(report.settingsChanged);
  // The cleared link reads 0xFFFF.
  EXPECT_EQ(demo->GetServiceLinkedService(3), 0xFFFF);
  // With deleteUnmatched only the 20 named services remain, in list order.
  EXPECT_EQ(demo->ServiceOrder(), names.slots);
  EXPECT_EQ(demo->GetUsedServiceCount(), 20);
  ExpectConsistent(*demo);
}

TEST(ApplyOrder, TakesFavoriteGroupsAndFlagsOnlyWhenAsked) {
  auto demo = Demo();
  // The reference: group 1 renamed with other members, group 6 emptied, one service locked.
  auto reference = Copy(*demo);
  // The setter and ToggleServiceFavorite take a group bit mask; the getters take a group index.
  reference->SetFavoriteGroupName(1u << 0, "Nachrichten");
  for (int i = 0; i < 3; ++i)
    reference->ToggleServiceFavorite(reference->GetFavoriteGroupEntry(0, 0), 1u << 0);
  const std::vector<int> order = demo->ServiceOrder();
  // Each is added only if it is not already in group 0, since a toggle would otherwise remove it.
  for (int s : {order[400], order[3]})
    if (!reference->IsServiceInFavorite(s, 1u << 0)) reference->ToggleServiceFavorite(s, 1u << 0);
  while (reference->GetFavoriteGroupCount(5) > 0)
    reference->ToggleServiceFavorite(reference->GetFavoriteGroupEntry(5, 0), 1u << 5);
  const int locked = order[17];
  reference->SetServiceLocked(locked, !demo->IsServiceLocked(locked));
  ExpectConsistent(*reference);

  auto target = ShuffledAndRenamed(*demo);
  auto plain = Copy(*target);
  const auto without = ApplyReferenceOrder(*plain, lists::ReferenceFromDatabase(*reference), {});
  // Without the options, neither favorites nor flags are taken from the reference.
  EXPECT_EQ(without.favoriteGroupsChanged, 0);
  EXPECT_EQ(plain->GetFavoriteGroupName(0), demo->GetFavoriteGroupName(0));
  EXPECT_EQ(plain->IsServiceLocked(locked), demo->IsServiceLocked(locked));

  ApplyOrderOptions options;
  options.favorites = true;
  options.flags = true;
  const auto report = ApplyReferenceOrder(*target, lists::ReferenceFromDatabase(*reference), options);
  // Two groups changed, 0 and 5, and one flag, the lock flipped on order[17].
  EXPECT_EQ(report.favoriteGroupsChanged, 2);
  EXPECT_EQ(report.flagsChanged, 1);
  // Each group must match the reference in name and in member order.
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) {
    EXPECT_EQ(target->GetFavoriteGroupName(g), reference->GetFavoriteGroupName(g)) << g;
    std::vector<int> want, got;
    for (int i = 0; i < reference->GetFavoriteGroupCount(g); ++i)
      want.push_back(reference->GetFavoriteGroupEntry(g, i));
    for (int i = 0; i < target->GetFavoriteGroupCount(g); ++i)
      got.push_back(target->GetFavoriteGroupEntry(g, i));
    EXPECT_EQ(got, want) << g;
  }
  EXPECT_EQ(target->IsServiceLocked(locked), reference->IsServiceLocked(locked));
  ExpectConsistent(*target);

  // A plain list of names tells no groups: nothing is taken, and the report says why.
  ReferenceList names;
  std::string error;
  ASSERT_TRUE(lists::ParseReferenceText("RTL\n", names, error));
  // A names-only list has no groups, so with favorites asked for the report says why they were
  // skipped and the groups stay as they were.
  const auto skipped = ApplyReferenceOrder(*target, names, options);
  EXPECT_FALSE(skipped.favoritesSkipped.empty());
  EXPECT_EQ(target->GetFavoriteGroupName(0), "Nachrichten");
}

TEST(ApplyOrder, RefusesADamagedServiceOrderAndChangesNothing) {
  auto demo = Demo();
  const std::vector<int> order = demo->ServiceOrder();
  // Ending the chain after the 101st service makes ServiceOrder return 101 entries.
  demo->SetServiceNext(order[100], -1);  // the order now ends early
  const auto report = ApplyReferenceOrder(*demo, lists::ReferenceFromDatabase(*Demo()), {});
  EXPECT_FALSE(report.ok);
  EXPECT_NE(report.error.find("damaged"), std::string::npos);
  // After the refusal the order is still the damaged 101 entries long.
  EXPECT_EQ(demo->ServiceOrder().size(), 101u);
}

TEST(ApplyOrder, ReferenceFilesThatCannotBeReadSayWhy) {
  const std::string dir = testsupport::TempDir();
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  // Each case gives a file name, its content, and a phrase the error must contain; the binary
  // content holds a NUL, so its length is given.
  const Case cases[] = {
      {"json.txt", "{\"services\": [{\"name\": \"x\"}]}", "not a service list"},
      {"broken.json", "{\"services\": [", "JSON cannot be read"},
      {"open.csv", "position,name\r\n1,\"Das Erste\r\n", "never ends"},
      {"short.csv", "position,name,type\r\n1,ZDF\r\n", "has 2 fields"},
      {"binary.bin", std::string("\x01\x00\x02", 3), "neither"},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name;
    testsupport::WriteFile(path, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    ReferenceList r;
    std::string error;
    EXPECT_FALSE(lists::ReadReferenceFile(path, ReadWhole, r, error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
  }
  ReferenceList r;
  std::string error;
  // A file that does not exist also fails with some error text.
  EXPECT_FALSE(lists::ReadReferenceFile(dir + "/missing.txt", ReadWhole, r, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
