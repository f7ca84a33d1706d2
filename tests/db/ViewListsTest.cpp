/*
 * Checks the service, satellite and transponder views of the editing database. CompareServices
 * orders two services under one sort key, and ApplySortCommand sorts the view, with a second
 * identical command reversing it. View mode, selection, the HD flag and favourite masks filter the
 * views that the Build calls produce; view positions clamp; and a cycle in the next links must not
 * hang building, deleting or finding. Each test starts from NewDb and appends its own services, so
 * slot numbers come from AppendService.
 */
#include <gtest/gtest.h>

#include "EditTestDb.h"

using namespace edittest;

namespace {

// One CompareServices case under SORT_NAME: expected is -1 when a sorts first, 1 when b does, 0
// when the key ties.
struct NameCase {
  const char* a;
  const char* b;
  int expected;
};

}  // namespace

TEST(ViewCompare, NameKeyByteRules) {
  // These cases pin the name rules. Case is ignored and a name that is a prefix of the other ties.
  // An empty name sorts after every nonempty one. "Z" after "[" shows letters compare in lower
  // case, and bytes from 0xC0 up sort after letters.
  const NameCase cases[] = {
      {"ABC", "abc", 0},    {"ABC", "ABCD", 0},    {"ABCD", "ABC", 0},  {"", "", 0},
      {"", "A", 1},         {"A", "", -1},         {"a", "B", -1},      {"Z", "[", 1},
      {"\xC0x", "Zulu", 1}, {"Zulu", "\xC0x", -1}, {"\xC1", "\xC0", 1}, {"ab1", "ab2", -1},
  };
  auto db = NewDb();
  // Each case appends two fresh services, so no comparison reuses an earlier pair; the streamed
  // message names the failing pair.
  for (const auto& c : cases) {
    const int a = AppendService(*db, {c.a});
    const int b = AppendService(*db, {c.b});
    EXPECT_EQ(db->CompareServices(a, b, SORT_NAME), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
  }
}

TEST(ViewCompare, LinkKeysPlaceNoneAtTheirEnd) {
  auto db = NewDb();
  // Both services are type 0 with delivery 1; "none" has -1 in all three link fields, while "some"
  // links satellite 0, transponder 5 and provider 3.
  const int none = AppendService(*db, {"n", 0, 1, -1, -1, -1});
  const int some = AppendService(*db, {"s", 0, 1, 0, 5, 3});
  EXPECT_EQ(db->CompareServices(none, some, SORT_PROVIDER), 1);     // no provider after every provider
  EXPECT_EQ(db->CompareServices(none, some, SORT_TRANSPONDER), 1);  // 0xFFF after every transponder
  EXPECT_EQ(db->CompareServices(none, some, SORT_SATELLITE), -1);   // -1 before satellite 0
  EXPECT_EQ(db->CompareServices(none, some, 3), 0);
}

// Two names over five services make the exact place of tied entries visible, not only the key
// order.
TEST(ViewSort, PartitionProcedureDecidesTheOrderOfEqualKeys) {
  auto db = NewDb();
  const int s0 = AppendService(*db, {"b"});
  const int s1 = AppendService(*db, {"a"});
  const int s2 = AppendService(*db, {"b"});
  const int s3 = AppendService(*db, {"a"});
  const int s4 = AppendService(*db, {"b"});
  db->ApplySortCommand(SORT_NAME);  // first choice: ascending
  // A stable sort would give s1 s3 s0 s2 s4; the receiver's partition sort leaves this order.
  EXPECT_EQ(View(*db), (std::vector<int>{s3, s1, s0, s2, s4}));
}

TEST(ViewSort, EmptyNamesLastAscendingFirstDescending) {
  auto db = NewDb();
  const int empty = AppendService(*db, {""});
  const int b = AppendService(*db, {"beta"});
  const int a = AppendService(*db, {"Alpha"});
  const int c = AppendService(*db, {"\xC0"});
  // The empty name goes last, and \xC0 goes after the lower-case "beta".
  db->ApplySortCommand(SORT_NAME);
  EXPECT_EQ(View(*db), (std::vector<int>{a, b, c, empty}));
  // Repeating the same sort command reverses the whole order, which moves the empty name to the
  // front.
  db->ApplySortCommand(SORT_NAME);
  EXPECT_EQ(View(*db), (std::vector<int>{empty, c, b, a}));
}

// The radio service (type 1) never shows in these service views, since the view keeps one service
// type.
TEST(ViewFilter, ModesAndHdFlag) {
  auto db = NewDb();
  const int tvSat0 = AppendService(*db, {"a", 0, 1, 0, 7, 2, 0, true});
  const int tvSat1 = AppendService(*db, {"b", 0, 1, 1, 8, 2});
  const int terSat2 = AppendService(*db, {"c", 0, 2, 2, 7, -1});
  AppendService(*db, {"radio", 1, 1, 0});
  ViewState v;
  // DELIVERY_ANY admits the terrestrial service c next to the satellite ones.
  v.deliveryKind = DELIVERY_ANY;
  db->SetViewState(v);
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{tvSat0, tvSat1, terSat2}));

  db->SetViewMode(VIEW_SATELLITE);
  db->SetSelectedSatellite(1);
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{tvSat1}));

  db->SetViewMode(VIEW_TRANSPONDER);
  // Transponder mode matches the number 7 across delivery kinds, so tvSat0 and the terrestrial
  // terSat2 both show.
  db->SetSelectedTransponder(7);
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{tvSat0, terSat2}));

  // Only tvSat0 was appended with the trailing true, so VIEW_ALL with the HD flag keeps it alone.
  db->SetHdViewFlag(true);
  db->SetViewMode(VIEW_ALL);
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{tvSat0}));
  db->SetViewMode(VIEW_PROVIDER);  // the HD flag does not apply here
  db->SetSelectedProvider(2);
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{tvSat0, tvSat1}));
  db->SetSelectedProvider(dblayout::kProviderCount);  // every provider
  db->BuildServiceView();
  // Three entries, as in VIEW_ALL without the flag, even though terSat2 links no provider.
  EXPECT_EQ(db->GetServiceViewCount(), 3);

  db->SetHdViewFlag(false);
  // VIEW_ACTIVE_SATELLITES lists satellites carrying a satellite service: 0 and 1, so entry 2 is
  // satellite 1.
  db->SetViewMode(VIEW_ACTIVE_SATELLITES);
  db->BuildSatelliteView();  // satellite 2 carries only a terrestrial service
  EXPECT_EQ(db->GetSatelliteViewCount(), 2);
  EXPECT_EQ(db->GetSatelliteViewEntry(2), 1);
  db->SetViewMode(VIEW_ALL);
  db->BuildSatelliteView();
  // VIEW_ALL lists every one of the 64 satellite slots, used or not.
  EXPECT_EQ(db->GetSatelliteViewCount(), 64);
}

// BuildFavoriteServiceView lists a group in the order services joined it (b, then a), not in
// service order. VIEW_FAVORITE with mask 0 uses service order.
TEST(ViewFilter, FavoriteViewFollowsGroupOrder) {
  auto db = NewDb();
  const int a = AppendService(*db, {"a"});
  const int b = AppendService(*db, {"b"});
  AppendService(*db, {"c"});
  db->ToggleServiceFavorite(b, 0x4);
  db->ToggleServiceFavorite(a, 0x4);
  db->BuildFavoriteServiceView(0x4);
  EXPECT_EQ(View(*db), (std::vector<int>{b, a}));
  db->BuildFavoriteServiceView(0x6);  // not a single group
  EXPECT_EQ(db->GetServiceViewCount(), 0);
  db->SetViewMode(VIEW_FAVORITE);
  db->SetViewFavoriteMask(0);  // any group
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{a, b}));
}

// Entries and positions count from 1. Position 0 and position 6001, outside the table, both yield
// the first entry. An unknown service or -1 gets position 1.
TEST(ViewPositions, ClampingAndAbsentSlots) {
  auto db = NewDb();
  const int a = AppendService(*db, {"a"});
  const int b = AppendService(*db, {"b"});
  db->SetCurrentService(b);
  db->BuildServiceView();
  EXPECT_EQ(db->GetServiceViewEntry(0), a);
  EXPECT_EQ(db->GetServiceViewEntry(6001), a);
  EXPECT_EQ(db->GetServiceViewEntry(3), -1);  // inside the table, beyond the view
  EXPECT_EQ(db->FindServiceViewPosition(b), 2);
  EXPECT_EQ(db->FindServiceViewPosition(-1), 1);
  EXPECT_EQ(db->FindServiceViewPosition(77), 1);

  db->DeleteService(a);
  db->DeleteService(b);
  db->BuildServiceView();
  EXPECT_EQ(db->GetServiceViewCount(), 0);
  // Deleting every service leaves no current service, so it drops to -1.
  EXPECT_EQ(db->GetCurrentService(), -1);
}

// The transponder view follows transponder numbers, not slots, so moving t3 before t1 puts it
// first.
TEST(ViewTransponders, NumberOrderAndHidingEmptyOnes) {
  auto db = NewDb();
  const int t1 = AppendTransponder(*db, 3);
  const int t2 = AppendTransponder(*db, 3);
  const int t3 = AppendTransponder(*db, 3);
  db->MoveTransponderBefore(3, t3, t1);  // numbers: t3 1, t1 2, t2 3
  // x sits on satellite 3, transponder t2, and y on t3; t1 carries nothing.
  AppendService(*db, {"x", 0, 1, 3, t2});
  AppendService(*db, {"y", 0, 1, 3, t3});
  ViewState v;
  v.satellite = 3;
  db->SetViewState(v);
  db->BuildTransponderView();
  EXPECT_EQ(TpView(*db), (std::vector<int>{t3, t1, t2}));
  db->SetViewMode(VIEW_USED_TRANSPONDERS);
  db->BuildTransponderView();
  // VIEW_USED_TRANSPONDERS drops t1, the one transponder without a service.
  EXPECT_EQ(TpView(*db), (std::vector<int>{t3, t2}));
}

TEST(ViewOrder, CyclicNextLinksDoNotHang) {
  auto db = NewDb();
  const int a = AppendService(*db, {"a"});
  const int b = AppendService(*db, {"b"});
  AppendService(*db, {"c"});
  // c is no longer reachable from a, so the view holds only the cycle's two services.
  db->SetServiceNext(b, a);  // a -> b -> a -> ...
  db->BuildServiceView();
  EXPECT_EQ(View(*db), (std::vector<int>{a, b}));
  std::string why;
  EXPECT_FALSE(db->IsServiceOrderConsistent(&why));
  EXPECT_NE(why.find("cycle"), std::string::npos);
  EXPECT_FALSE(Errors(*db).empty());
  // Deleting and building over the cycle are checked only for ending.
  db->DeleteService(a);  // deleting and finding still end
  db->BuildServiceView();
  db->FindServicesByName("b");
}

TEST(ViewState, SetAllAndLanguageNames) {
  auto db = NewDb();
  ViewState v;
  v.viewMode = 3;
  v.provider = 400;
  v.favoriteMask = 8;
  v.deliveryKind = 2;
  db->SetViewState(v);
  EXPECT_EQ(db->GetSelectedProvider(), 400);
  EXPECT_EQ(db->GetViewFavoriteMask(), 8u);
  EXPECT_EQ(db->GetViewDelivery(), 2);
  // ClearDatabase resets the view mode to 0 and the favourite mask to 1, not to 0.
  db->ClearDatabase();
  EXPECT_EQ(db->GetViewMode(), 0);
  EXPECT_EQ(db->GetViewFavoriteMask(), 1u);
  // Language indexes 0 to 19 have names; index 20 gives an empty string.
  EXPECT_EQ(m_DataBase::GetLanguageName(0), "English");
  EXPECT_EQ(m_DataBase::GetLanguageName(19), "Slovenian");
  EXPECT_EQ(m_DataBase::GetLanguageName(20), "");
}
