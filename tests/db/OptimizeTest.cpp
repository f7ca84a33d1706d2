#include <gtest/gtest.h>

#include "EditTestDb.h"
#include "db/TransponderOptimizer.h"

using namespace edittest;

namespace {

std::unique_ptr<m_DataBase> DbOnSatellite(int sat) {
  auto db = NewDb();
  ViewState v;
  v.satellite = sat;
  db->SetViewState(v);
  return db;
}

OptimizeOptions Multiple(bool freqRule) {
  OptimizeOptions o;
  o.multipleTp = true;
  o.multipleTpFreq = freqRule;
  o.sameSymbolRate = o.samePolarity = o.sameFec = true;
  return o;
}

}  // namespace

TEST(Optimize, BothRulesClearChangeNothing) {
  auto db = DbOnSatellite(1);
  AppendTransponder(*db, 1);
  AppendTransponder(*db, 1);
  const auto before = db->EncodeDatabase();
  const OptimizeResult r = TransponderOptimizer(*db).Run(OptimizeOptions());
  EXPECT_EQ(r.unusedDeleted + r.multipleMerged, 0);
  EXPECT_EQ(db->EncodeDatabase(), before);
  EXPECT_EQ(TransponderOptimizer::Report(r),
            "Multiple Transponder deleted : 0\n\nUnused Transponder deleted   : 0");
}

TEST(Optimize, ThreeIdenticalEmptyTranspondersLeaveOne) {
  auto db = DbOnSatellite(1);
  for (int i = 0; i < 3; ++i) AppendTransponder(*db, 1, 11000, 27500, 1, 3);
  AppendTransponder(*db, 1, 11000, 22000, 1, 3);  // other symbol rate
  EXPECT_EQ(TransponderOptimizer(*db).RemoveMultipleTransponders(1, Multiple(false)), 2);
  EXPECT_EQ(db->GetSatelliteTransponderCount(1), 2);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(Optimize, MergeMovesServicesOfTheBusierTransponderExceptKnownIds) {
  auto db = DbOnSatellite(1);
  const int one = AppendTransponder(*db, 1);
  const int three = AppendTransponder(*db, 1);
  const int keep = AppendService(*db, {"k", 0, 1, 1, one, -1, 100});
  const int dup = AppendService(*db, {"d", 0, 1, 1, three, -1, 100});
  const int m1 = AppendService(*db, {"m1", 0, 1, 1, three, -1, 101});
  const int m2 = AppendService(*db, {"m2", 0, 1, 1, three, -1, 102});
  // A terrestrial service whose terrestrial slot carries the victim's slot number stays put.
  AppendTerTransponder(*db, 1);
  AppendTerTransponder(*db, 2);
  const int ter = AppendService(*db, {"t", 0, 2, 1, three, -1, 100});
  EXPECT_EQ(TransponderOptimizer(*db).MergeTransponders(one, three), three);
  EXPECT_FALSE(db->IsTransponderUsed(three));
  EXPECT_FALSE(db->IsServiceUsed(dup));
  for (int s : {keep, m1, m2}) EXPECT_EQ(db->GetServiceTransponder(s), one);
  EXPECT_TRUE(db->IsServiceUsed(ter));
  EXPECT_EQ(db->GetServiceTransponder(ter), three);
  EXPECT_EQ(db->GetTransponderNumber(one), 1);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// The tolerance holds above and below, whichever transponder has the lower slot.
TEST(Optimize, FrequencyToleranceHoldsEitherWay) {
  struct Case {
    int first, second;
    bool freqRule;
    int merges;
  };
  const Case cases[] = {{11000, 11001, true, 1},  {11001, 11000, true, 1}, {11000, 11001, false, 0},
                        {11000, 11000, false, 1}, {11000, 11002, true, 0}, {11002, 11000, true, 0}};
  for (const auto& c : cases) {
    auto db = DbOnSatellite(1);
    AppendTransponder(*db, 1, c.first);
    AppendTransponder(*db, 1, c.second);
    EXPECT_EQ(TransponderOptimizer(*db).RemoveMultipleTransponders(1, Multiple(c.freqRule)), c.merges)
        << c.first << " " << c.second;
  }
  auto db = DbOnSatellite(-1);
  AppendTransponder(*db, 1);
  AppendTransponder(*db, 1);
  // No satellite selected: no candidates.
  EXPECT_EQ(TransponderOptimizer(*db).RemoveMultipleTransponders(-1, Multiple(false)), 0);
}

// A copy 1 MHz away, in a slot before or after the original, above or below it: one run merges
// it into the original (which carries the services) and a second run finds nothing.
TEST(Optimize, NearCopiesMergeWhateverTheirSlots) {
  for (const bool copyFirst : {true, false})
    for (const int offset : {+1, -1}) {
      SCOPED_TRACE(std::string(copyFirst ? "copy before" : "copy after") +
                   (offset > 0 ? ", above" : ", below"));
      auto db = DbOnSatellite(1);
      const int other = AppendTransponder(*db, 1, 12000);
      const int copy0 = copyFirst ? AppendTransponder(*db, 1, 11000 + offset) : -1;
      const int original = AppendTransponder(*db, 1, 11000);
      const int copy = copyFirst ? copy0 : AppendTransponder(*db, 1, 11000 + offset);
      const int service = AppendService(*db, {"s", 0, 1, 1, original, -1, 100});
      TransponderOptimizer optimizer(*db);
      EXPECT_EQ(optimizer.RemoveMultipleTransponders(1, Multiple(true)), 1);
      EXPECT_FALSE(db->IsTransponderUsed(copy));
      EXPECT_TRUE(db->IsTransponderUsed(original));
      EXPECT_TRUE(db->IsTransponderUsed(other));
      EXPECT_EQ(db->GetServiceTransponder(service), original);
      EXPECT_EQ(optimizer.RemoveMultipleTransponders(1, Multiple(true)), 0);
      EXPECT_EQ(Errors(*db), std::vector<std::string>());
    }
  // A transponder that outlives a merge meets its other copies in the same run.
  auto db = DbOnSatellite(1);
  const int original = AppendTransponder(*db, 1, 11000);
  AppendService(*db, {"s", 0, 1, 1, original, -1, 100});
  AppendTransponder(*db, 1, 11001);
  AppendTransponder(*db, 1, 10999);
  EXPECT_EQ(TransponderOptimizer(*db).RemoveMultipleTransponders(1, Multiple(true)), 2);
  EXPECT_EQ(db->GetSatelliteTransponderCount(1), 1);
  EXPECT_TRUE(db->IsTransponderUsed(original));
}

// A transponder is used only by services of its own delivery kind: terrestrial services number
// terrestrial transponders, whose slot numbers say nothing about satellite transponders.
TEST(Optimize, UnusedPass) {
  auto db = DbOnSatellite(1);
  const int used = AppendTransponder(*db, 1);
  const int terNumber = AppendTransponder(*db, 1);
  const int unused = AppendTransponder(*db, 1);
  AppendTerTransponder(*db, 1);
  AppendTerTransponder(*db, 2);
  AppendService(*db, {"s", 0, 1, 1, used});
  AppendService(*db, {"t", 0, 2, 1, terNumber});  // terrestrial slot 1, not the satellite one
  db->BuildTransponderView();
  OptimizeOptions o;
  o.unusedTp = true;
  EXPECT_EQ(TransponderOptimizer(*db).Run(o).unusedDeleted, 2);
  EXPECT_TRUE(db->IsTransponderUsed(used));
  EXPECT_FALSE(db->IsTransponderUsed(terNumber));
  EXPECT_FALSE(db->IsTransponderUsed(unused));
  EXPECT_EQ(db->GetTransponderViewCount(), 1);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());

  // The terrestrial view: the transponder of the terrestrial service stays, the other goes,
  // though a satellite service carries its slot number.
  ViewState v = db->GetViewState();
  v.deliveryKind = DELIVERY_TERRESTRIAL;
  db->SetViewState(v);
  db->BuildTransponderView();
  ASSERT_EQ(db->GetTransponderViewCount(), 2);
  EXPECT_EQ(TransponderOptimizer(*db).RemoveUnusedTransponders(), 1);
  EXPECT_TRUE(db->IsTerTransponderUsed(terNumber));
  EXPECT_EQ(db->GetTerTransponderCount(), 1);

  auto lone = DbOnSatellite(4);
  AppendTransponder(*lone, 4);
  lone->BuildTransponderView();
  EXPECT_EQ(TransponderOptimizer(*lone).RemoveUnusedTransponders(), 1);
  EXPECT_EQ(lone->GetSatelliteTransponderCount(4), 0);
}
