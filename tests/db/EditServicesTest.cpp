/*
 * Tests service editing on m_DataBase: adding, deleting and moving single services and blocks of
 * marked services, and bulk edits on the marked or current service. Databases come from the
 * edittest helpers, which link slots into a doubly linked service order through first/last and
 * next/previous. Row arguments are 1-based positions in the service view, which the tests build
 * with BuildServiceView. Results are read through Order, which follows the links, and Errors, the
 * ERROR findings of the consistency check. An empty error list is expected after each edit,
 * showing that links, counts and references stay in step.
 */
#include <gtest/gtest.h>

#include "EditTestDb.h"

using namespace edittest;

namespace {

// Appends n services named S0, S1 and so on, and records their slots in append order. Building the
// view afterwards means row 1 shows slots[0].
std::unique_ptr<m_DataBase> DbWithServices(int n, std::vector<int>* slots) {  // view built
  auto db = NewDb();
  for (int i = 0; i < n; ++i) slots->push_back(AppendService(*db, {"S" + std::to_string(i)}));
  db->BuildServiceView();
  return db;
}

}  // namespace

// The first add into an empty order makes that service both first and last. Each later add reads
// its row from the view as it stands after the previous add.
TEST(EditAddService, LinksBeforeTheRowServiceOrAppends) {
  auto db = NewDb();
  const int first = db->AddService(1, false);
  ASSERT_GE(first, 0);
  EXPECT_EQ(db->GetFirstService(), first);
  EXPECT_EQ(db->GetLastService(), first);
  EXPECT_EQ(db->GetUsedServiceCount(), 1);
  EXPECT_EQ(db->GetUsedServiceTypeCount(0), 1);
  EXPECT_EQ(db->GetServiceName(first), "New Service");

  const int appended = db->AddService(5, false);  // row without a service
  const int atTop = db->AddService(1, false);
  // After atTop the order is atTop, first, appended, so row 3 names appended.
  const int middle = db->AddService(3, false);  // before the service at row 3 (appended)
  EXPECT_EQ(Order(*db), (std::vector<int>{atTop, first, middle, appended}));
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// The freed slot s[0] is the one AddService reuses, so the stale row 1 names the new service
// itself. It must be appended at the end instead of being linked before itself.
TEST(EditAddService, StaleViewRowOfTheReusedSlotDoesNotLinkItToItself) {
  std::vector<int> s;
  auto db = DbWithServices(3, &s);
  db->DeleteService(s[0]);  // the view still shows s[0] at row 1
  const int added = db->AddService(1, false);
  EXPECT_EQ(added, s[0]);
  EXPECT_EQ(Order(*db), (std::vector<int>{s[1], s[2], added}));
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// The new service takes the delivery kind and satellite of the view state. The HD flag takes
// effect for the service type 0 view but not once the view type is 1.
TEST(EditAddService, HdPageAndTerrestrialDelivery) {
  auto db = NewDb();
  ViewState v;
  v.deliveryKind = DELIVERY_TERRESTRIAL;
  v.satellite = 4;
  db->SetViewState(v);
  const int tv = db->AddService(1, true);
  EXPECT_TRUE(db->IsServiceHd(tv));
  EXPECT_EQ(db->GetServiceDelivery(tv), DELIVERY_TERRESTRIAL);
  EXPECT_EQ(db->GetServiceSatellite(tv), 4);
  db->SetViewServiceType(1);
  const int radio = db->AddService(1, true);
  EXPECT_FALSE(db->IsServiceHd(radio));
  EXPECT_EQ(db->GetUsedServiceTypeCount(1), 1);
}

// Once every slot is used, AddService returns -1. Freeing slot 5999 makes it the slot the next add
// takes, and the used count returns to the full table.
TEST(EditAddService, RefusedWhenTheTableIsFullAndReusesFreedSlots) {
  auto db = NewDb();
  for (int i = 0; i < dblayout::kServiceCount; ++i) AppendService(*db, {"x"});
  EXPECT_EQ(db->AddService(1, false), -1);
  db->SetServiceMark(5999, true);
  db->DeleteService(5999);
  EXPECT_EQ(db->AddService(1, false), 5999);
  EXPECT_FALSE(db->IsServiceMarked(5999));  // a new service does not inherit a mark
  EXPECT_EQ(db->GetUsedServiceCount(), dblayout::kServiceCount);
}

// Deleting the only service sets first and last to -1 and zeroes both counts.
TEST(EditDeleteService, OnlyServiceEmptiesTheOrder) {
  auto db = NewDb();
  const int s = db->AddService(1, false);
  db->DeleteService(s);
  EXPECT_EQ(db->GetFirstService(), -1);
  EXPECT_EQ(db->GetLastService(), -1);
  EXPECT_EQ(db->GetUsedServiceCount(), 0);
  EXPECT_EQ(db->GetUsedServiceTypeCount(0), 0);
  db->DeleteService(s);  // a free slot changes nothing
  EXPECT_EQ(db->GetUsedServiceCount(), 0);
}

// Deleting the head, a middle service and the tail each keeps the remaining links joined.
TEST(EditDeleteService, UnlinksFirstMiddleAndLast) {
  std::vector<int> s;
  auto db = DbWithServices(5, &s);
  db->DeleteService(s[0]);
  db->DeleteService(s[2]);
  db->DeleteService(s[4]);
  EXPECT_EQ(Order(*db), (std::vector<int>{s[1], s[3]}));
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// Every service joins group 0 (bit 0) and group 31 (bit 31), and system entry 2 refers to s[1].
// Deleting s[1] shifts the group lists and sets that entry to 0xFFFF.
TEST(EditDeleteService, RemovesFavoritesAndSystemEntries) {
  std::vector<int> s;
  auto db = DbWithServices(3, &s);
  for (uint32_t mask : {0x1u, 0x80000000u})
    for (int slot : s) db->ToggleServiceFavorite(slot, mask);
  db->SetServiceLinkedService(2, s[1]);
  db->DeleteService(s[1]);
  for (int g : {0, 31}) {
    ASSERT_EQ(db->GetFavoriteGroupCount(g), 2);
    EXPECT_EQ(db->GetFavoriteGroupEntry(g, 0), s[0]);
    EXPECT_EQ(db->GetFavoriteGroupEntry(g, 1), s[2]);
  }
  EXPECT_EQ(db->GetServiceLinkedService(2), 0xFFFF);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// Svc fields are given in order name, type, delivery, satellite, transponder, provider. Providers
// 7, 8 and 9 start with use counts 1, 0 and 1, and CA slot 0 (0x0500) and slot 1 (0x0501) with use
// counts 2 and 5.
TEST(EditDeleteService, ProviderAndCaUseCounts) {
  auto db = NewDb();
  const int a = AppendService(*db, {"a", 0, 1, 0, -1, 7});
  const int b = AppendService(*db, {"b", 0, 1, 0, -1, 8});
  const int c = AppendService(*db, {"c", 0, 1, 0, -1, 9});
  const int d = AppendService(*db, {"d", 0, 1, 0, -1, 9});
  AddProvidersAndCas(*db, {{7, 1}, {8, 0}, {9, 1}}, {{0, 0x0500, 2}, {1, 0x0501, 5}},
                     {{a, {0x05FF, 0x0100}}, {b, {0x0501}}});
  db->DeleteService(a);
  EXPECT_FALSE(db->IsProviderUsed(7));  // its last user is gone
  EXPECT_EQ(db->GetCasUseCount(0), 1);  // 0x05FF matched the first used 0x05xx slot
  // Slot 1 stays at 5, so 0x0100 in a's list changed neither CA count.
  EXPECT_EQ(db->GetCasUseCount(1), 5);
  db->DeleteService(b);
  EXPECT_TRUE(db->IsProviderUsed(8));  // count already 0: untouched
  // b's 0x0501 also counted down slot 0, the first used 0x05xx slot, and not slot 1, which holds
  // exactly that identifier.
  EXPECT_EQ(db->GetCasUseCount(0), 0);
  // The count says one user, but d still refers to provider 9: it must not be freed under d.
  db->DeleteService(c);
  EXPECT_TRUE(db->IsProviderUsed(9));
  EXPECT_EQ(db->GetServiceProvider(d), 9);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

// A move to where the service already is, or next to itself, returns false and changes nothing.
TEST(EditMoveService, SingleMovesKeepBothLinksAndEnds) {
  std::vector<int> s;
  auto db = DbWithServices(4, &s);
  EXPECT_FALSE(db->MoveServiceAfter(s[1], s[0]));  // already there
  EXPECT_FALSE(db->MoveServiceBefore(s[0], s[1]));
  EXPECT_FALSE(db->MoveServiceAfter(s[1], s[1]));
  // Order 0,1,2,3 becomes 1,2,3,0. Moving s[0] back before s[1] restores it, and moving s[3] after
  // s[0] gives 0,3,1,2.
  EXPECT_TRUE(db->MoveServiceAfter(s[0], s[3]));
  EXPECT_EQ(Order(*db), (std::vector<int>{s[1], s[2], s[3], s[0]}));
  EXPECT_TRUE(db->MoveServiceBefore(s[0], s[1]));
  EXPECT_EQ(Order(*db), (std::vector<int>{s[0], s[1], s[2], s[3]}));
  EXPECT_TRUE(db->MoveServiceAfter(s[3], s[0]));
  EXPECT_EQ(Order(*db), (std::vector<int>{s[0], s[3], s[1], s[2]}));
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(EditMoveService, BlockPasteKeepsViewOrder) {
  std::vector<int> s;
  auto db = DbWithServices(15, &s);
  for (int i : {12, 2, 5}) db->SetServiceMark(s[i], true);
  // Gathering pulls s[5] and s[12] up behind s[2], the first marked service in view order. The
  // view then reads s0, s1, s2, s5, s12, s3, s4, s6, s7, s8, so s[2] is at row 3 and row 10 holds
  // s[8].
  const int first = db->GatherMarkedServices();
  EXPECT_EQ(first, s[2]);
  const int r = db->FindServiceViewPosition(first);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(db->GetServiceViewEntry(10), s[8]);  // the view after gathering
  // The block lands after row 10's service in view order (s2, s5, s12), not in the order the marks
  // were set, and the call returns its first service.
  EXPECT_EQ(db->MoveMarkedServicesAfter(10), s[2]);
  std::vector<int> expected = {s[0], s[1],  s[3], s[4],  s[6],  s[7],  s[8], s[2],
                               s[5], s[12], s[9], s[10], s[11], s[13], s[14]};
  EXPECT_EQ(Order(*db), expected);

  db->MoveMarkedServicesBefore(1);
  expected = {s[2], s[5], s[12], s[0], s[1], s[3], s[4], s[6], s[7], s[8], s[9], s[10], s[11], s[13], s[14]};
  EXPECT_EQ(Order(*db), expected);
  // Row 16 lies past the 15 rows, so the move is refused with -1.
  EXPECT_EQ(db->MoveMarkedServicesAfter(16), -1);
  EXPECT_EQ(Errors(*db), std::vector<std::string>());
}

TEST(EditMoveService, MoveToPositionWithoutMarks) {
  std::vector<int> s;
  auto db = DbWithServices(5, &s);
  // With nothing marked, the service at row 1 moves so that it ends at row 4, and that row is
  // returned.
  EXPECT_EQ(db->MoveServicesToPosition(1, 4), 4);
  EXPECT_EQ(Order(*db), (std::vector<int>{s[1], s[2], s[3], s[0], s[4]}));
  db->MoveServicesToPosition(5, 1);
  EXPECT_EQ(Order(*db), (std::vector<int>{s[4], s[1], s[2], s[3], s[0]}));
}

TEST(EditMarkedServices, TransponderLimitAndToggles) {
  auto db = NewDb();
  const int tp = AppendTransponder(*db, 0);
  std::vector<int> s;
  // The first 119 services are on tp and the last three on no transponder.
  for (int i = 0; i < 122; ++i) s.push_back(AppendService(*db, {"x", 0, 1, 0, i < 119 ? tp : -1}));
  db->BuildServiceView();
  db->SetCurrentService(s[119]);
  // With no marks, the setting applies to the current service.
  EXPECT_TRUE(db->SetMarkedServicesTransponder(tp));  // 119 -> 120
  db->SetCurrentService(s[120]);
  EXPECT_TRUE(db->SetMarkedServicesTransponder(tp));  // 120 carried: fewer than 121, so 121
  db->SetCurrentService(s[121]);
  // A third service would take tp past 121, so it is refused.
  EXPECT_FALSE(db->SetMarkedServicesTransponder(tp));
  EXPECT_EQ(db->CountTransponderServices(tp), 121);
  // The count of 121 is allowed, but the consistency check reports it as a WARNING, which Errors
  // would not show.
  bool warned = false;
  for (const auto& f : CheckDatabaseConsistency(*db))
    warned |= f.severity == DbFinding::WARNING && f.text.find("more than 120") != std::string::npos;
  EXPECT_TRUE(warned);

  db->SetServiceMark(s[0], true);
  db->SetServiceMark(s[1], true);
  db->ToggleMarkedServicesLocked();
  db->ToggleMarkedServicesHd();
  EXPECT_TRUE(db->IsServiceLocked(s[0]) && db->IsServiceLocked(s[1]));
  // With marks present, the toggles apply only to the marked services.
  EXPECT_FALSE(db->IsServiceLocked(s[121]));  // the current service is left alone
  EXPECT_TRUE(db->IsServiceHd(s[1]));
  db->SetMarkedServicesProvider(-1);
  // Two marked services go, and the view shrinks with the table without a rebuild.
  db->DeleteMarkedServices();
  EXPECT_EQ(db->GetUsedServiceCount(), 120);
  EXPECT_EQ(db->GetServiceViewCount(), 120);
}
