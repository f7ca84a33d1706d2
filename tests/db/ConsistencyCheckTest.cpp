// Each table's checker catches the fault of its own table, and the whole check reports it.
#include <gtest/gtest.h>

#include <functional>

#include "EditTestDb.h"
#include "db/ConsistencyCheck.h"

using namespace edittest;
using namespace dbcheck;

namespace {

// Two TV services on satellite 0: the first on a transponder with a provider and a CA system,
// the second on nothing; one terrestrial transponder.
struct CheckDb {
  // The constructor fills the new database in a fixed order, so tp, first and second hold the
  // slots the fault cases edit.
  std::unique_ptr<m_DataBase> db = NewDb();
  int tp = -1;
  int first = -1;
  int second = -1;

  CheckDb() {
    tp = AppendTransponder(*db, 0);
    AppendTerTransponder(*db, 1);
    first = AppendService(*db, {"a", 0, 1, 0, tp, 3});
    second = AppendService(*db, {"b"});
    // Provider 3 and CA system 2 each start with one recorded use, matching the one service that
    // refers to them. Adding 4 or 2 uses therefore gives the 5 and 3 in the expected texts.
    AddProvidersAndCas(*db, {{3, 1}}, {{2, 0x0500, 1}}, {{first, {0x0500}}});
  }
};

using Checker = std::function<void(const m_DataBase&, DbFindings&)>;

// Each call fills a fresh findings list, so only the one checker's output is compared.
DbFindings RunChecker(const Checker& run, const m_DataBase& db) {
  DbFindings out;
  run(db, out);
  return out;
}

// The reference pass of ServiceCheck gives the use tallies that the load and use-count checkers
// compare against. Its own findings go to a scratch list and are dropped.
ServiceUses Uses(const m_DataBase& db) {
  DbFindings scratch;
  return ServiceCheck(db, scratch).References();
}

// A finding matches only on equal severity and exact text.
bool Holds(const DbFindings& findings, const DbFinding& wanted) {
  for (const DbFinding& f : findings)
    if (f.severity == wanted.severity && f.text == wanted.text) return true;
  return false;
}

}  // namespace

TEST(ConsistencyCheck, EachTableCheckerCatchesItsFault) {
  const auto E = DbFinding::ERROR;
  const auto W = DbFinding::WARNING;
  struct Case {
    const char* table;
    Checker run;
    std::function<void(CheckDb&)> fault;
    DbFinding expected;
  };
  const Case cases[] = {
      {"service counts",
       [](auto& db, auto& out) { ServiceCheck(db, out).Counts(); },
       [](CheckDb& c) {
         // In increment mode the count is bumped by one, giving 3 against the 2 services; the mode
         // is then set back.
         c.db->SetCountUpdateMode(COUNT_INCREMENT);
         c.db->UpdateServiceCounts(1);
         c.db->SetCountUpdateMode(COUNT_NO_CHANGE);
       },
       {E, "service count 3 but 2 services are used"}},
      {"service order",
       [](auto& db, auto& out) { ServiceCheck(db, out).Order(); },
       [](CheckDb& c) { c.db->SetServicePrevious(c.second, -1); },
       {E, "service order: the previous link of slot 1 does not match"}},
      {"service references",
       [](auto& db, auto& out) { ServiceCheck(db, out).References(); },
       [](CheckDb& c) { c.db->SetServiceTransponder(c.second, 5); },
       {E, "service 1 refers to the free transponder 5"}},
      {"transponders",
       [](auto& db, auto& out) { TransponderCheck(db, out).Table(); },
       [](CheckDb& c) { c.db->SetTransponderNumber(c.tp, 2); },
       {E, "satellite 0 has no transponder numbered 1"}},
      {"transponder load",
       [](auto& db, auto& out) { TransponderCheck(db, out).Load(Uses(db).transponders); },
       [](CheckDb& c) {
         // The transponder already carries the first service, so 120 more make 121, one past the
         // limit in the expected warning.
         for (int i = 0; i < dblayout::kServicesPerTransponder; ++i)
           AppendService(*c.db, {"x", 0, 1, 0, c.tp});
       },
       {W, "transponder 0 carries 121 services (more than 120)"}},
      {"terrestrial transponders",
       [](auto& db, auto& out) { TerTransponderCheck(db, out).Table(); },
       [](CheckDb& c) { AppendTerTransponder(*c.db, 1); },
       {E, "two terrestrial transponders carry the number 1"}},
      {"providers",
       [](auto& db, auto& out) { ProviderCheck(db, out).UseCounts(Uses(db).providers); },
       [](CheckDb& c) { c.db->AddProviderUse(3, 4); },
       {W, "provider 3 counts 5 uses, 1 services refer to it"}},
      {"CA systems",
       [](auto& db, auto& out) { CasCheck(db, out).UseCounts(Uses(db).casSystems); },
       [](CheckDb& c) { c.db->AddCasUse(2, 2); },
       {W, "CA system 2 counts 3 uses, 1 services list it"}},
      {"favorite groups",
       [](auto& db, auto& out) { FavoriteCheck(db, out).Groups(); },
       [](CheckDb& c) { c.db->SetServiceFavoriteMask(c.second, 1); },
       {E, "service 1 has the mask bit of favorite group 1 but is not listed"}},
      {"system settings",
       [](auto& db, auto& out) { SystemCheck(db, out).ServiceEntries(); },
       [](CheckDb& c) { c.db->SetServiceLinkedService(2, 7); },
       {E, "system settings entry 2 refers to the free service 7"}},
  };
  for (const Case& c : cases) {
    CheckDb clean;
    // Each checker must first find nothing in the untouched database, so the finding below comes
    // from the fault alone. The whole check must then report it too.
    EXPECT_TRUE(RunChecker(c.run, *clean.db).empty()) << c.table;
    c.fault(clean);
    EXPECT_TRUE(Holds(RunChecker(c.run, *clean.db), c.expected)) << c.table << ": " << c.expected.text;
    EXPECT_TRUE(Holds(CheckDatabaseConsistency(*clean.db), c.expected)) << c.table;
  }
}

TEST(ConsistencyCheck, FavoriteMismatchesComeGroupByGroupInSlotOrder) {
  CheckDb c;
  // Toggling puts a service into a group and sets its mask bit; bit 0 is group 1 and bit 2 is
  // group 3.
  ASSERT_TRUE(c.db->ToggleServiceFavorite(c.second, 1u << 0));
  ASSERT_TRUE(c.db->ToggleServiceFavorite(c.first, 1u << 2));
  c.db->SetServiceFavoriteMask(c.first, (1u << 0) | (1u << 2));  // group 1 without its entry
  // Group 1 lists the second service without its bit; group 3 has its bit without the entry.
  c.db->SetServiceFavoriteMask(c.second, 1u << 2);
  const std::string first = std::to_string(c.first), second = std::to_string(c.second);
  // Findings are expected group by group, and within a group in slot order, so the order of the
  // two services must be known.
  ASSERT_LT(c.first, c.second);
  std::vector<std::string> texts;
  const Checker favorites = [](const m_DataBase& db, DbFindings& out) { FavoriteCheck(db, out).Groups(); };
  for (const DbFinding& f : RunChecker(favorites, *c.db)) texts.push_back(f.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "service " + first + " has the mask bit of favorite group 1 but is not listed",
                       "service " + second + " is not marked in favorite group 1 but is listed",
                       "service " + second + " has the mask bit of favorite group 3 but is not listed",
                   }));
}
