// Comparing two databases: every edit made to a copy is reported once, as what the user did,
// and nothing else.
#include <gtest/gtest.h>

#include "ListFixtures.h"
#include "lists/DatabaseDiff.h"

namespace {

using namespace listfixtures;
using lists::DiffAction;
using lists::DiffSection;

using Kinds = std::vector<std::pair<DiffSection, DiffAction>>;

// The section and action of each item, in report order.
Kinds KindsOf(const lists::DiffReport& report) {
  Kinds out;
  for (const auto& item : report.items) out.push_back({item.section, item.action});
  return out;
}

// The edits below touch services from different places of the order, so that they can be made
// together without one undoing another.
//
// A service from `from` on whose deletion has no other consequence to report: its provider
// keeps other services.
int QuietlyDeletable(const m_DataBase& db, size_t from) {
  const auto order = db.ServiceOrder();
  for (size_t i = from; i < order.size(); ++i) {
    const int s = order[i];
    if (db.GetServiceProvider(s) < 0 || db.GetProviderUseCount(db.GetServiceProvider(s)) > 1) return s;
  }
  return -1;
}

// Returns the first service at or after position `from` that is not in the group with bit 1 <<
// group, or -1.
int NotInGroup(const m_DataBase& db, int group, size_t from) {
  const auto order = db.ServiceOrder();
  for (size_t i = from; i < order.size(); ++i)
    if (!db.IsServiceInFavorite(order[i], 1u << group)) return order[i];
  return -1;
}

struct Edit {
  const char* name;
  std::function<void(m_DataBase&)> apply;
  Kinds expected;
};

// Built once and kept, so the parameterised suite and the combined test share the same edits.
const std::vector<Edit>& Edits() {
  static const std::vector<Edit> edits = {
      {"rename",
       [](m_DataBase& db) { db.SetServiceName(db.ServiceOrder()[40], "Renamed channel"); },
       {{DiffSection::Service, DiffAction::Renamed}}},
      {"move",
       [](m_DataBase& db) {
         const auto order = db.ServiceOrder();
         // The service at position 301 is moved before position 11; the combined test looks for
         // exactly those one-based positions in the report text.
         db.MoveServiceBefore(order[300], order[10]);
       },
       {{DiffSection::Service, DiffAction::Moved}}},
      {"delete",
       [](m_DataBase& db) { db.DeleteService(QuietlyDeletable(db, 100)); },
       {{DiffSection::Service, DiffAction::Deleted}}},
      {"add",
       [](m_DataBase& db) {
         const int like = db.ServiceOrder()[5];
         AddService(db, like, db.GetServiceTransponder(like), "65000", "Brand New");
       },
       {{DiffSection::Service, DiffAction::Added}}},
      {"service field",
       [](m_DataBase& db) { db.SetServiceAudioPid(db.ServiceOrder()[7], "1234"); },
       {{DiffSection::Service, DiffAction::Changed}}},
      {"transponder",
       [](m_DataBase& db) {
         const int tp = db.GetServiceTransponder(db.ServiceOrder()[0]);
         // The frequency is read as a number, raised by 3 and stored back as text.
         db.SetTransponderFrequency(tp, std::to_string(db.GetTransponderFrequency(tp) + 3));
       },
       {{DiffSection::Transponder, DiffAction::Changed}}},
      {"satellite",
       [](m_DataBase& db) { db.SetAntennaName(2, "Other Bird"); },
       {{DiffSection::Satellite, DiffAction::Changed}}},
      {"favorite",
       [](m_DataBase& db) { db.ToggleServiceFavorite(NotInGroup(db, 2, 50), 1u << 2); },
       {{DiffSection::Favorite, DiffAction::Added}}},
      {"system setting",
       [](m_DataBase& db) { db.SetClockYear(2031); },
       {{DiffSection::System, DiffAction::Changed}}},
      // The slot a deleted service freed is taken by the next one added: still a deletion and
      // an addition, not a rename.
      {"delete then add",
       [](m_DataBase& db) {
         const int gone = QuietlyDeletable(db, 200);
         db.DeleteService(gone);
         const int like = db.ServiceOrder()[5];
         // The new service must get the slot the deleted one freed, yet the expected report is a
         // deletion and an addition.
         EXPECT_EQ(AddService(db, like, db.GetServiceTransponder(like), "65001", "Newcomer"), gone);
       },
       {{DiffSection::Service, DiffAction::Deleted}, {DiffSection::Service, DiffAction::Added}}},
  };
  return edits;
}

class DiffEdit : public ::testing::TestWithParam<Edit> {};

TEST_P(DiffEdit, IsReportedOnceAndNothingElse) {
  auto demo = Demo();
  auto edited = Copy(*demo);
  GetParam().apply(*edited);
  ExpectConsistent(*edited);
  const auto report = lists::CompareDatabases(*demo, *edited);
  // For a single edit the report must hold exactly the expected items in that order; the report
  // text is printed when it does not.
  EXPECT_EQ(KindsOf(report), GetParam().expected) << lists::DiffReportText(report);
}

INSTANTIATE_TEST_SUITE_P(Edits, DiffEdit, ::testing::ValuesIn(Edits()), [](const auto& edit) {
  std::string n = edit.param.name;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
});

TEST(Diff, AllEditsTogetherAreEachReportedOnceInWords) {
  auto demo = Demo();
  auto edited = Copy(*demo);
  Kinds expected;
  // Edits are applied in list order onto one copy and their expected items gathered together.
  for (const Edit& e : Edits()) {
    e.apply(*edited);
    expected.insert(expected.end(), e.expected.begin(), e.expected.end());
  }
  const auto report = lists::CompareDatabases(*demo, *edited);
  Kinds got = KindsOf(report);
  // Both lists are sorted because with several edits the report order need not follow the order
  // they were made in.
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, expected) << lists::DiffReportText(report);

  const std::string text = lists::DiffReportText(report);
  EXPECT_NE(text.find("to \"Renamed channel\""), std::string::npos) << text;
  EXPECT_NE(text.find("from position 301 to 11"), std::string::npos) << text;
  EXPECT_NE(text.find("audio PID "), std::string::npos) << text;
  EXPECT_NE(text.find("clock year: 2026 -> 2031"), std::string::npos) << text;
  // The summary line counts every item, one for each expected entry.
  EXPECT_NE(text.find(std::to_string(expected.size()) + " differences"), std::string::npos) << text;

  // Compared the other way round, additions and deletions swap.
  const auto back = lists::CompareDatabases(*edited, *demo);
  EXPECT_EQ(back.items.size(), report.items.size()) << lists::DiffReportText(back);
}

TEST(Diff, IdenticalDatabasesAreEqual) {
  auto demo = Demo();
  const auto report = lists::CompareDatabases(*demo, *Copy(*demo));
  EXPECT_TRUE(report.Equal());
  // Databases that are the same give this exact one-line text.
  EXPECT_EQ(lists::DiffReportText(report), "the databases are the same\n");
}

}  // namespace
