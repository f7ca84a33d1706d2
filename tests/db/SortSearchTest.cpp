/*
 * Exercises the service list's sort commands, name search, search and move-to dialogs, and mark
 * selections, all on a database built by NewDb and AppendService. Each test appends services,
 * builds or sorts the view, then reads the visible slot order with View or the mark state through
 * the database queries. The name searches and mark operations here all run after the view is
 * built, and the mark tests show they touch only services inside that view, so a service left out
 * of the view keeps its mark.
 */
#include <gtest/gtest.h>

#include "EditTestDb.h"
#include "db/ServiceMoveTo.h"
#include "db/ServiceSearch.h"

using namespace edittest;

// Each sort key keeps its own direction flag, which flips every time that key is applied. Name
// goes ascending, descending, ascending. The provider sort uses the last AppendService field (c 0,
// b 1, a 2), so ascending gives c, b, a. The next name sort continues name's own sequence and is
// descending, untouched by the provider sort in between.
TEST(SortCommand, EachKeyKeepsItsOwnAlternation) {
  auto db = NewDb();
  const int b = AppendService(*db, {"b", 0, 1, 0, -1, 1});
  const int a = AppendService(*db, {"a", 0, 1, 0, -1, 2});
  const int c = AppendService(*db, {"c", 0, 1, 0, -1, 0});
  // A key sort returns false here, while SORT_ORIGINAL returns true.
  EXPECT_FALSE(db->ApplySortCommand(SORT_NAME));
  EXPECT_EQ(View(*db), (std::vector<int>{a, b, c}));
  db->ApplySortCommand(SORT_NAME);
  EXPECT_EQ(View(*db), (std::vector<int>{c, b, a}));
  db->ApplySortCommand(SORT_NAME);
  EXPECT_EQ(View(*db), (std::vector<int>{a, b, c}));
  db->ApplySortCommand(SORT_PROVIDER);  // provider's first choice: ascending
  EXPECT_EQ(View(*db), (std::vector<int>{c, b, a}));
  db->ApplySortCommand(SORT_NAME);  // name's fourth choice: descending
  EXPECT_EQ(View(*db), (std::vector<int>{c, b, a}));
  EXPECT_FALSE(db->IsSortAscending(SORT_NAME));
  EXPECT_TRUE(db->ApplySortCommand(SORT_ORIGINAL));  // moves and cuts possible again
  // SORT_ORIGINAL gives back append order: b, a, c.
  EXPECT_EQ(View(*db), (std::vector<int>{b, a, c}));
  db->ClearDatabase();  // the direction flags live for the whole run
  // Provider was applied once, ascending, and that flag survives ClearDatabase.
  EXPECT_TRUE(db->IsSortAscending(SORT_PROVIDER));
}

// A name matches when it starts with the search text, with ASCII letters folded. "bb" matches "BBC
// One", "bbc two" and "BB" in append order. It does not match "B", which is too short, or "Abb",
// where "bb" is not at the start.
TEST(SortSearch, NamePrefixRules) {
  auto db = NewDb();
  const int bbcOne = AppendService(*db, {"BBC One"});
  const int bbcTwo = AppendService(*db, {"bbc two"});
  const int bb = AppendService(*db, {"BB"});
  AppendService(*db, {"B"});
  AppendService(*db, {"Abb"});
  const int high = AppendService(*db, {"\xC0\xC1x"});
  db->BuildServiceView();
  db->FindServicesByName("bb");
  EXPECT_EQ(View(*db), (std::vector<int>{bbcOne, bbcTwo, bb}));
  db->BuildServiceView();
  // Bytes above 0x7F still match when they are identical.
  db->FindServicesByName("\xC0\xC1");
  EXPECT_EQ(View(*db), (std::vector<int>{high}));
  db->BuildServiceView();
  db->FindServicesByName("\xE0");  // no case folding above 0x7F
  EXPECT_EQ(db->GetServiceViewCount(), 0);
  db->BuildServiceView();
  db->FindServicesByName("b[");  // '[' is not a letter: no folding with '{'
  EXPECT_EQ(db->GetServiceViewCount(), 0);
}

// The search dialog lists matches without disturbing the caller's view. Cancel and Find both leave
// the sorted view and the SORT_NAME key as they were. A search that finds nothing makes Find
// return -1.
TEST(SortSearch, DialogFindAndCancelRestoreTheView) {
  auto db = NewDb();
  const int z = AppendService(*db, {"Zed"});
  const int a = AppendService(*db, {"Alpha"});
  const int a2 = AppendService(*db, {"alp"});
  db->ApplySortCommand(SORT_NAME);
  const std::vector<int> before = View(*db);
  ServiceSearch search(*db);
  search.Show();
  const auto& rows = search.TextChanged("al");
  ASSERT_EQ(rows.size(), 2u);
  // The index column shows the slot as a one-based number.
  EXPECT_EQ(rows[0].index, std::to_string(rows[0].slot + 1));
  EXPECT_EQ(rows[0].name, db->GetServiceName(rows[0].slot));
  EXPECT_NE(rows[0].slot, z);
  EXPECT_NE(rows[1].slot, z);
  // Two matches give a grid of three rows. The empty result of "q" below still gives two rows.
  EXPECT_EQ(search.GridRowCount(), 3);
  search.Cancel();
  EXPECT_EQ(search.Result(), -1);
  EXPECT_EQ(View(*db), before);
  EXPECT_EQ(db->GetServiceSort(), SORT_NAME);

  search.Show();
  search.TextChanged("q");
  EXPECT_EQ(search.GridRowCount(), 2);
  EXPECT_EQ(search.Find(1), -1);
  search.Show();
  search.TextChanged("ALPH");
  // "ALPH" matches "Alpha" regardless of case, but not "alp", which is shorter than the text.
  EXPECT_EQ(search.Find(1), a);
  EXPECT_EQ(View(*db), before);
  (void)a2;
}

// The move-to dialog accepts 1 to the count given to Show. Zero, one past the count, and empty
// input are each refused with an error naming the range, and the text box is emptied.
TEST(SortMoveTo, DialogRange) {
  ServiceMoveTo move;
  move.Show(120);
  EXPECT_EQ(move.AreaLabel(), "(area: 1 ~ 120)");
  for (const char* bad : {"0", "121", ""}) {
    EXPECT_FALSE(move.Go(bad)) << bad;
    EXPECT_EQ(move.ErrorText(), "Invalid data.\n\n(area: 1 ~ 120)");
    EXPECT_EQ(move.Text(), "");
  }
  EXPECT_TRUE(move.Go("120"));
  EXPECT_EQ(move.Result(), 120);
  EXPECT_TRUE(ServiceMoveTo::AcceptsKey('7'));
  // 0x08 is backspace, so editing keys pass the filter along with digits. '-' is refused.
  EXPECT_TRUE(ServiceMoveTo::AcceptsKey(0x08));
  EXPECT_FALSE(ServiceMoveTo::AcceptsKey('-'));
}

// The radio service is outside the TV view built here. Each Mark... call replaces the marks in the
// view: the count drops from 2 to 1 after the transponder call. CountMarkedServices counts only
// the view, so it reads 0 after UnselectAllServices even though the radio service is still marked.
TEST(SortSelect, ServiceAndTransponderSelections) {
  auto db = NewDb();
  const int t0 = AppendTransponder(*db, 5);
  const int t1 = AppendTransponder(*db, 5);
  const int none1 = AppendService(*db, {"a", 0, 1, 5, t0, -1});
  const int withP = AppendService(*db, {"b", 0, 1, 5, t1, 3, 0, true});
  const int none2 = AppendService(*db, {"c", 0, 1, 6, t0, -1});
  const int radio = AppendService(*db, {"r", 1, 1, 5, t0, -1});
  db->SetServiceMark(radio, true);  // not in the view: left alone
  db->BuildServiceView();
  db->MarkServicesOfProvider(1);
  EXPECT_TRUE(db->IsServiceMarked(none1) && db->IsServiceMarked(none2));
  EXPECT_FALSE(db->IsServiceMarked(withP));
  db->MarkServicesOfTransponder(2);
  EXPECT_EQ(db->CountMarkedServices(), 1);
  db->MarkServicesOfAntenna(1);
  EXPECT_EQ(db->CountMarkedServices(), 2);
  db->InvertServiceMarks();
  EXPECT_TRUE(db->IsServiceMarked(none2));
  // withP is the only service whose last AppendService field is true, and MarkHdServices picks it.
  db->MarkHdServices();
  EXPECT_TRUE(db->IsServiceMarked(withP));
  db->SelectAllServices();
  EXPECT_EQ(db->CountMarkedServices(), 3);
  db->UnselectAllServices();
  EXPECT_EQ(db->CountMarkedServices(), 0);
  EXPECT_TRUE(db->IsServiceMarked(radio));

  db->SetSelectedSatellite(5);
  db->BuildTransponderView();
  db->SetServiceMark(none1, true);
  // Both transponders belong to satellite 5. Marking transponders leaves the service mark on none1
  // as it was.
  db->MarkTranspondersOfAntenna(1);
  EXPECT_EQ(db->CountMarkedTransponders(), 2);
  EXPECT_TRUE(db->IsServiceMarked(none1));
  db->InvertTransponderMarks();
  EXPECT_EQ(db->CountMarkedTransponders(), 0);
  db->SelectAllTransponders();
  EXPECT_EQ(db->CountMarkedTransponders(), 2);
}

// MarkServicesWhere sets the mark on each view entry the predicate matches and clears it on each
// view entry it does not. Services outside the view are never touched, whether or not they match.
TEST(SortSelect, MarkServicesWhereActsOnTheViewOnly) {
  auto db = NewDb();
  const int a = AppendService(*db, {"a"});
  const int b = AppendService(*db, {"b"});
  const int radio = AppendService(*db, {"r", 1});
  db->BuildServiceView();
  db->SetServiceMark(b, true);  // in the view and not matched: cleared
  db->MarkServicesWhere([&](int s) { return s == a || s == radio; });
  EXPECT_TRUE(db->IsServiceMarked(a));
  EXPECT_FALSE(db->IsServiceMarked(b));
  EXPECT_FALSE(db->IsServiceMarked(radio));  // matched, but not in the view
  EXPECT_EQ(db->CountMarkedServices(), 1);
}
