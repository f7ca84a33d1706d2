#include <gtest/gtest.h>

#include "EditTestDb.h"

using namespace edittest;

namespace {

// Five transponders of satellite 2, shown in the transponder view.
std::unique_ptr<m_DataBase> SatDb(std::vector<int>* t, int n = 5) {
  auto db = NewDb();
  for (int i = 0; i < n; ++i) t->push_back(AppendTransponder(*db, 2, 10000 + i));
  ViewState v;
  v.satellite = 2;
  db->SetViewState(v);
  db->BuildTransponderView();
  return db;
}

std::vector<int> Numbers(const m_DataBase& db, const std::vector<int>& t) {
  std::vector<int> n;
  for (int slot : t) n.push_back(db.GetTransponderNumber(slot));
  return n;
}

}  // namespace

TEST(EditTransponder, AddTakesTheRowNumberAndRenumbers) {
  std::vector<int> t;
  auto db = SatDb(&t);
  const int added = db->AddTransponder(3);
  ASSERT_GE(added, 0);
  EXPECT_EQ(db->GetTransponderNumber(added), 3);
  EXPECT_EQ(Numbers(*db, t), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(db->GetTransponderFrequencyText(added), "4000");
  EXPECT_EQ(db->GetTransponderSymbolRateText(added), "28125");
  EXPECT_EQ(db->GetSatelliteTransponderCount(2), 6);
  EXPECT_EQ(db->GetTransponderViewEntry(3), added);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// A freed slot keeps bits 0-1 of the word at 12 (the modulation among them) and the word at 8; a
// transponder added in it starts as S1 and takes every other byte as the add always did.
TEST(EditTransponder, AddInAFreedSlotStartsAsS1) {
  std::vector<int> t;
  auto db = SatDb(&t);
  db->SetTransponderModulation(t[1], 1);
  std::vector<uint8_t> block = db->EncodeDatabase();
  uint8_t* rec = &block[dblayout::kTransponderOffset + t[1] * dblayout::kTransponderRecordSize];
  rec[12] |= 0x02;  // not interpreted: stays
  rec[8] = 0x5A;
  db->DecodeDatabase(block.data());
  db->DeleteTransponder(t[1], true);
  const std::vector<uint8_t> freed = db->EncodeDatabase();
  ASSERT_EQ(db->FindFreeTransponderSlot(DELIVERY_SATELLITE), t[1]);

  const int added = db->AddTransponder(2);
  ASSERT_EQ(added, t[1]);
  EXPECT_EQ(db->GetTransponderModulation(added), 0);
  EXPECT_EQ(db->GetTransponderModulationText(added), "S1");
  const std::vector<uint8_t> after = db->EncodeDatabase();
  const size_t at = dblayout::kTransponderOffset + added * dblayout::kTransponderRecordSize;
  EXPECT_EQ(after[at + 12], freed[at + 12] & 0xFE);
  for (size_t i : {3u, 8u, 9u, 10u, 11u, 13u, 14u, 15u}) EXPECT_EQ(after[at + i], freed[at + i]) << i;
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(EditTransponder, DeleteRenumbersWithoutGapAndDropsItsServices) {
  std::vector<int> t;
  auto db = SatDb(&t);
  const int onIt = AppendService(*db, {"sat", 0, 1, 2, t[1]});
  const int terSameNumber = AppendService(*db, {"ter", 0, 2, 2, t[1]});
  AppendTerTransponder(*db, 1);
  const int terTp = AppendTerTransponder(*db, 2);
  db->SetServiceTransponder(terSameNumber, terTp);
  ASSERT_EQ(terTp, t[1]);  // both tables use slot number 1
  db->DeleteTransponder(t[1], true);
  EXPECT_FALSE(db->IsServiceUsed(onIt));
  EXPECT_TRUE(db->IsServiceUsed(terSameNumber));  // refers to the terrestrial table
  EXPECT_EQ(Numbers(*db, {t[0], t[2], t[3], t[4]}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(db->GetSatelliteTransponderCount(2), 4);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// The services a transponder carries come in service order, then those the order misses (a
// damaged file) by slot; a cycle in the links neither repeats nor drops a service.
TEST(EditTransponder, ServicesOnATransponderComeInServiceOrder) {
  std::vector<int> t;
  auto db = SatDb(&t);
  std::vector<int> s;
  for (int i = 0; i < 6; ++i) s.push_back(AppendService(*db, {"S" + std::to_string(i), 0, 1, 2, t[i % 2]}));
  EXPECT_EQ(db->ServicesOnTransponder(t[0], false), (std::vector<int>{s[0], s[2], s[4]}));
  EXPECT_EQ(db->ServicesOnTransponder(t[0], true), std::vector<int>());
  EXPECT_EQ(db->ServicesOnTransponder(t[2], false), std::vector<int>());
  ASSERT_TRUE(db->MoveServiceBefore(s[4], s[0]));
  EXPECT_EQ(db->ServicesOnTransponder(t[0], false), (std::vector<int>{s[4], s[0], s[2]}));
  // s[2] drops out of the order: s[0] links past it.
  db->SetServiceNext(s[0], s[3]);
  db->SetServicePrevious(s[3], s[0]);
  EXPECT_EQ(db->ServicesOnTransponder(t[0], false), (std::vector<int>{s[4], s[0], s[2]}));
  db->SetServiceNext(s[5], s[4]);  // s[4] s[0] s[3] s[5] s[4]...: a cycle
  EXPECT_EQ(db->ServicesOnTransponder(t[0], false), (std::vector<int>{s[4], s[0], s[2]}));
  EXPECT_EQ(db->ServicesOnTransponder(t[1], false), (std::vector<int>{s[3], s[5], s[1]}));
}

// Deleting a satellite's transponders at once leaves what deleting them one by one leaves, on a
// sound database and on damaged ones (which go one by one).
TEST(EditTransponder, DeletingASatellitesTranspondersMatchesOneByOne) {
  auto build = [](int damage) {
    auto db = NewDb();
    std::vector<int> sat2;
    for (int i = 0; i < 7; ++i) {
      sat2.push_back(AppendTransponder(*db, 2, 10000 + i));
      AppendTransponder(*db, 3, 11000 + i);
    }
    const int ter = AppendTerTransponder(*db, 1);  // the slot number of sat2[0]
    std::vector<int> s;
    for (int i = 0; i < 30; ++i) {
      const bool terrestrial = i % 5 == 4;
      s.push_back(AppendService(*db, {"S" + std::to_string(i), i % 3, terrestrial ? 2 : 1, i % 2 ? 2 : 3,
                                      terrestrial ? ter : sat2[static_cast<size_t>(i % 7)]}));
    }
    db->MoveServiceBefore(s[20], s[1]);
    db->MoveServiceAfter(s[3], s[27]);
    for (int g = 0; g < 3; ++g) db->ToggleServiceFavorite(s[static_cast<size_t>(g * 7)], 1u << g);
    if (damage == 1) {  // the header counts one transponder too many
      db->SetCountUpdateMode(COUNT_INCREMENT);
      db->UpdateSatelliteTransponderCount(2);
      db->SetCountUpdateMode(COUNT_NO_CHANGE);
    } else if (damage == 2) {  // s[5] drops out of the order
      db->SetServiceNext(s[4], s[6]);
      db->SetServicePrevious(s[6], s[4]);
    }
    return db;
  };
  for (int damage = 0; damage < 3; ++damage) {
    auto oneByOne = build(damage);
    auto atOnce = build(damage);
    int freed = 0;
    for (int t : std::vector<int>(oneByOne->UsedTransponderSlots())) {
      if (oneByOne->GetTransponderSatellite(t) != 2) continue;
      oneByOne->DeleteTransponder(t, true);
      if (!oneByOne->IsTransponderUsed(t)) ++freed;
    }
    EXPECT_EQ(atOnce->DeleteSatelliteTransponders(2), freed) << damage;
    EXPECT_EQ(atOnce->EncodeDatabase(), oneByOne->EncodeDatabase()) << damage;
    EXPECT_EQ(freed, 7) << damage;
    if (damage == 0) {
      EXPECT_EQ(Errors(*atOnce), std::vector<std::string>());
      EXPECT_EQ(atOnce->GetUsedServiceCount(), 6);  // the terrestrial ones
    }
  }
}

TEST(EditTransponder, OnlyTransponderAndSatelliteLimit) {
  std::vector<int> t;
  auto db = SatDb(&t, 1);
  db->DeleteMarkedTransponders();  // none marked, nothing current
  EXPECT_EQ(db->GetSatelliteTransponderCount(2), 1);
  db->SetSelectedTransponder(t[0]);
  db->DeleteMarkedTransponders();
  EXPECT_EQ(db->GetSatelliteTransponderCount(2), 0);
  EXPECT_EQ(db->GetTransponderViewCount(), 0);

  for (int i = 0; i < dblayout::kTranspondersPerSatellite; ++i) ASSERT_GE(db->AddTransponder(1), 0);
  EXPECT_EQ(db->AddTransponder(1), -1);
  db->SetSelectedSatellite(-1);
  EXPECT_EQ(db->AddTransponder(1), -1);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(EditTransponder, MovesRenumberOnlyTheMovedRange) {
  struct Case {
    int tp, anchor;
    bool after;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {4, 1, true, {1, 2, 4, 5, 3}},   // 5 after 2 -> 3
      {0, 3, true, {4, 1, 2, 3, 5}},   // 1 after 4 -> 4
      {4, 0, false, {2, 3, 4, 5, 1}},  // 5 before 1 -> 1
      {0, 4, false, {4, 1, 2, 3, 5}},  // 1 before 5 -> 4
      {2, 2, true, {1, 2, 3, 4, 5}},   // itself: nothing
  };
  for (const auto& c : cases) {
    std::vector<int> t;
    auto db = SatDb(&t);
    if (c.after)
      db->MoveTransponderAfter(2, t[c.tp], t[c.anchor]);
    else
      db->MoveTransponderBefore(2, t[c.tp], t[c.anchor]);
    EXPECT_EQ(Numbers(*db, t), c.numbers) << c.tp << (c.after ? " after " : " before ") << c.anchor;
  }
}

TEST(EditTransponder, MarkedBlockMovesAndPolarity) {
  std::vector<int> t;
  auto db = SatDb(&t);
  db->SetTransponderMark(t[0], true);
  db->SetTransponderMark(t[2], true);
  EXPECT_EQ(db->CountMarkedTransponders(), 2);
  EXPECT_EQ(db->MoveMarkedTranspondersAfter(5, 2), t[0]);
  EXPECT_EQ(TpView(*db), (std::vector<int>{t[1], t[3], t[4], t[0], t[2]}));
  EXPECT_EQ(db->MoveMarkedTranspondersBefore(1, 2), t[0]);
  EXPECT_EQ(TpView(*db), (std::vector<int>{t[0], t[2], t[1], t[3], t[4]}));
  EXPECT_EQ(db->MoveMarkedTranspondersAfter(6, 2), -1);

  db->UnselectAllTransponders();
  db->SetTransponderMark(t[4], true);  // only the last row
  db->SetSelectedTransponder(t[0]);
  db->SetMarkedTranspondersPolarity(1);
  EXPECT_EQ(db->GetTransponderPolarity(t[4]), 1);
  EXPECT_EQ(db->GetTransponderPolarity(t[0]), 0);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(EditTerTransponder, DeleteLeavesGapAndAddNeverDuplicatesANumber) {
  auto db = NewDb();
  std::vector<int> t;
  for (int n = 1; n <= 5; ++n) t.push_back(AppendTerTransponder(*db, n));
  ViewState v;
  v.deliveryKind = DELIVERY_TERRESTRIAL;
  db->SetViewState(v);
  db->DeleteTerTransponder(t[2], false);
  db->DeleteTerTransponder(t[3], false);
  EXPECT_EQ(db->GetTerTransponderNumber(t[4]), 5);  // gap at 3 and 4
  db->BuildTransponderView();
  ASSERT_EQ(TpView(*db), (std::vector<int>{t[0], t[1], t[4]}));
  const int added = db->AddTransponder(3);  // at the row of number 5
  ASSERT_GE(added, 0);
  db->BuildTransponderView();
  EXPECT_EQ(TpView(*db), (std::vector<int>{t[0], t[1], added, t[4]}));
  EXPECT_EQ(db->GetTerTransponderCount(), 4);

  db->MoveTerTransponderBefore(t[4], t[0]);
  db->BuildTransponderView();
  EXPECT_EQ(TpView(*db), (std::vector<int>{t[4], t[0], t[1], added}));
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(EditTerTransponder, AddAtTheTopOfAFullNumberRangeStaysVisible) {
  auto db = NewDb();
  // Numbers 2..200 used (199 transponders); adding in front of number 2 must not push 200 out.
  for (int n = 2; n <= 200; ++n) AppendTerTransponder(*db, n);
  ViewState v;
  v.deliveryKind = DELIVERY_TERRESTRIAL;
  db->SetViewState(v);
  db->BuildTransponderView();
  const int atRow = db->GetTransponderViewEntry(1);
  const int added = db->AddTransponder(1);
  ASSERT_GE(added, 0);
  db->BuildTransponderView();
  EXPECT_EQ(db->GetTransponderViewCount(), 200);
  EXPECT_EQ(db->GetTransponderViewEntry(1), added);
  EXPECT_EQ(db->GetTransponderViewEntry(2), atRow);
  EXPECT_EQ(db->AddTransponder(1), -1);  // table full
}
