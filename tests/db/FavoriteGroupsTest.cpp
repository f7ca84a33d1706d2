// Favorite groups: membership kept in step with the service masks, capacity, names and moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ProgramTestTables.h"
#include "files/Bytes.h"

namespace {

// Short alias for the number of entries one group holds.
constexpr int kCapacity = dblayout::kFavoriteGroupCapacity;

// Every used service's mask bit g is set exactly when the service is listed in group g.
void ExpectMasksMatchLists(const TestTables& t, int services) {
  // For each group, scans that group's list for each service checked and compares the result with
  // the service's mask bit.
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g)
    for (int s = 0; s < services; ++s) {
      bool listed = false;
      for (int i = 0; i < t.GetFavoriteGroupCount(g); ++i)
        listed = listed || t.GetFavoriteGroupEntry(g, i) == s;
      // The shift binds before &, so this tests bit g of the mask.
      ASSERT_EQ(listed, (t.GetServiceFavoriteMask(s) >> g & 1u) != 0) << "group " << g << " service " << s;
    }
}

std::vector<int> GroupList(const TestTables& t, int group) {
  std::vector<int> list;
  for (int i = 0; i < t.GetFavoriteGroupCount(group); ++i) list.push_back(t.GetFavoriteGroupEntry(group, i));
  return list;
}

// Slots 0 to kCapacity are used, one more than a group holds, so a full group can still be offered
// a used service to refuse.
struct FavoriteGroups : ::testing::Test {
  void SetUp() override {
    for (int s = 0; s <= kCapacity; ++s) ASSERT_TRUE(t.MarkServiceUsed(s));
  }
  // Toggles as the pages do, keeping the notice a full group gives back.
  bool Toggle(int service, uint32_t mask) {
    bool full = false;
    const bool changed = t.ToggleServiceFavorite(service, mask, &full);
    if (full) notices.push_back(kFavoriteGroupFullText);
    return changed;
  }
  TestTables t;
  std::vector<std::string> notices;
};

// A mask with exactly one bit set gives that bit's index. A mask of 0 or with several bits set
// gives -1.
TEST(FavoriteGroupOfBit, SingleBitsOnly) {
  const struct {
    uint32_t mask;
    int group;
  } cases[] = {{1, 0}, {2, 1}, {0x80000000u, 31}, {0, -1}, {3, -1}, {0x80000001u, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(M_favorite::FavoriteGroupOfBit(c.mask), c.group) << std::hex << c.mask;
}

TEST_F(FavoriteGroups, ToggleAddsAndRemovesKeepingListAndMaskInStep) {
  for (int s : {5, 6, 7}) EXPECT_TRUE(Toggle(s, 0x80000000u));
  EXPECT_TRUE(Toggle(6, 1));
  EXPECT_EQ(GroupList(t, 31), (std::vector<int>{5, 6, 7}));
  // Service 6 is in groups 31 and 0, and the query with both bits holds.
  EXPECT_TRUE(t.IsServiceInFavorite(6, 0x80000001u));
  EXPECT_FALSE(t.IsServiceInFavorite(6, 2));

  EXPECT_TRUE(Toggle(5, 0x80000000u));  // remove the first entry
  EXPECT_EQ(GroupList(t, 31), (std::vector<int>{6, 7}));
  // In the encoded record the count is the first word and entries start at byte 18, two bytes
  // each. After service 5 is removed, 6 and 7 move up and the freed entry reads 0xFFFF.
  const std::vector<uint8_t> out = t.Encode();
  const uint8_t* g31 = out.data() + dblayout::kFavoriteOffset + 31 * dblayout::kFavoriteRecordSize;
  EXPECT_EQ(bytes::GetU16(g31), 2);
  EXPECT_EQ(bytes::GetU16(g31 + 18), 6);
  EXPECT_EQ(bytes::GetU16(g31 + 20), 7);
  EXPECT_EQ(bytes::GetU16(g31 + 22), 0xFFFF);
  ExpectMasksMatchLists(t, kCapacity + 1);

  // A toggle is refused for a mask with more than one bit set, for a service that is not used, and
  // for a negative slot.
  EXPECT_FALSE(Toggle(5, 3));    // not a single bit
  EXPECT_FALSE(Toggle(900, 1));  // free service
  EXPECT_FALSE(Toggle(-1, 1));
  EXPECT_TRUE(notices.empty());
}

// The group for mask 4 is group 2. Once it is full, a toggle is refused with the notice and
// neither the list nor the mask bit changes.
TEST_F(FavoriteGroups, A201stServiceIsRefusedWithTheNotice) {
  for (int s = 0; s < kCapacity; ++s) ASSERT_TRUE(Toggle(s, 4));
  EXPECT_EQ(t.GetFavoriteGroupCount(2), kCapacity);
  EXPECT_FALSE(Toggle(kCapacity, 4));
  EXPECT_EQ(notices, (std::vector<std::string>{"Current favorite table is full!"}));
  EXPECT_EQ(t.GetFavoriteGroupCount(2), kCapacity);
  EXPECT_EQ(t.GetServiceFavoriteMask(kCapacity), 0u);
  ExpectMasksMatchLists(t, kCapacity + 1);
}

// Removing the last entry of a full group 0 clears entry index kCapacity-1 to 0xFFFF and leaves
// group 1's record byte for byte as it was.
TEST_F(FavoriteGroups, RemovingTheLastEntryOfAFullGroupLeavesTheNextGroupAlone) {
  for (int s = 0; s < kCapacity; ++s) ASSERT_TRUE(Toggle(s, 1));
  ASSERT_TRUE(Toggle(3, 2));
  const std::vector<uint8_t> before = t.Encode();
  EXPECT_TRUE(Toggle(kCapacity - 1, 1));
  const std::vector<uint8_t> out = t.Encode();
  const uint8_t* g0 = out.data() + dblayout::kFavoriteOffset;
  EXPECT_EQ(bytes::GetU16(g0), kCapacity - 1);
  EXPECT_EQ(bytes::GetU16(g0 + 18 + 2 * (kCapacity - 1)), 0xFFFF);
  EXPECT_EQ(0, std::memcmp(before.data() + dblayout::kFavoriteOffset + dblayout::kFavoriteRecordSize,
                           g0 + dblayout::kFavoriteRecordSize, dblayout::kFavoriteRecordSize));
}

// Group 1 lists 9 and 4 while service 4's mask bit is clear, and membership is read from the mask.
// The toggle sets the bit without appending a second 4.
TEST_F(FavoriteGroups, AListedServiceWithAClearBitIsRepairedNotListedTwice) {
  std::vector<uint8_t> block = t.Encode();
  uint8_t* g1 = FavoriteBytes(block, 1);
  bytes::PutU16(g1, 2);
  bytes::PutU16(g1 + 18, 9);
  bytes::PutU16(g1 + 20, 4);
  t.Decode(block);
  EXPECT_FALSE(t.IsServiceInFavorite(4, 2));
  EXPECT_TRUE(Toggle(4, 2));
  EXPECT_EQ(GroupList(t, 1), (std::vector<int>{9, 4}));
  EXPECT_TRUE(t.IsServiceInFavorite(4, 2));
}

// This call takes a group index (3 for mask 8). It returns false when the service is not listed or
// the index is 32, and it leaves the mask bit set.
TEST_F(FavoriteGroups, RemoveServiceFromFavoriteLeavesTheMask) {
  for (int s : {1, 2, 3}) ASSERT_TRUE(Toggle(s, 8));
  EXPECT_TRUE(t.RemoveServiceFromFavorite(2, 3));
  EXPECT_FALSE(t.RemoveServiceFromFavorite(2, 3));
  EXPECT_FALSE(t.RemoveServiceFromFavorite(1, 32));
  EXPECT_EQ(GroupList(t, 3), (std::vector<int>{1, 3}));
  EXPECT_EQ(t.GetServiceFavoriteMask(2), 8u);
}

// A stored count of 0xFFFF reads as 0 and 500 reads as kCapacity. So group 0 accepts a new entry,
// and group 1 refuses one with a single notice.
TEST_F(FavoriteGroups, StoredCountsOutsideTheListAreKeptInBounds) {
  std::vector<uint8_t> block = t.Encode();
  bytes::PutU16(FavoriteBytes(block, 0), 0xFFFF);  // reads as -1
  bytes::PutU16(FavoriteBytes(block, 1), 500);
  t.Decode(block);
  EXPECT_EQ(t.GetFavoriteGroupCount(0), 0);
  EXPECT_EQ(t.GetFavoriteGroupCount(1), kCapacity);
  EXPECT_EQ(t.GetFavoriteGroupEntry(0, 0), -1);
  EXPECT_TRUE(Toggle(7, 1));
  EXPECT_EQ(GroupList(t, 0), (std::vector<int>{7}));
  EXPECT_FALSE(Toggle(7, 2));  // a group counted beyond 200 is full
  EXPECT_EQ(notices.size(), 1u);
  // The next group's record is never reached.
  const std::vector<uint8_t> out = t.Encode();
  EXPECT_EQ(0, std::memcmp(out.data() + dblayout::kFavoriteOffset + 2 * dblayout::kFavoriteRecordSize,
                           FavoriteBytes(block, 2), dblayout::kFavoriteRecordSize));
}

// With kMarkerNoFavorites the mask word at service record byte 24 is still read, but no group has
// members and toggles leave masks untouched.
TEST_F(FavoriteGroups, AbsentGroupsHaveNoMembersAndRefuseToggles) {
  std::vector<uint8_t> block = t.Encode();
  bytes::PutU32(block.data() + dblayout::kProgramHeaderOffset, dblayout::kMarkerNoFavorites);
  bytes::PutU32(ServiceBytes(block, 4) + 24, 1);
  t.Decode(block);
  EXPECT_EQ(t.GetServiceFavoriteMask(4), 1u);
  EXPECT_FALSE(t.IsServiceInFavorite(4, 1));
  EXPECT_FALSE(Toggle(5, 1));
  EXPECT_EQ(t.GetServiceFavoriteMask(5), 0u);
}

// Group names keep at most 15 characters and need a single-bit mask (0x30 is refused). A shorter
// name zero-fills the rest of the name field, and out-of-range groups give an empty name.
TEST_F(FavoriteGroups, NamesKeep15CharactersAndLeaveTheList) {
  ASSERT_TRUE(Toggle(3, 0x10));
  ASSERT_TRUE(t.SetFavoriteGroupName(0x10, "FifteenLetters!overflow"));
  EXPECT_FALSE(t.SetFavoriteGroupName(0x30, "x"));
  EXPECT_EQ(t.GetFavoriteGroupName(4), "FifteenLetters!");
  TestTables reloaded;
  reloaded.Decode(t.Encode());
  EXPECT_EQ(reloaded.GetFavoriteGroupName(4), "FifteenLetters!");
  EXPECT_EQ(GroupList(reloaded, 4), (std::vector<int>{3}));
  ASSERT_TRUE(t.SetFavoriteGroupName(0x10, "TV"));
  const uint8_t* name = t.GetFavoriteGroupRecord(4)->bytes + 2;
  for (int i = 2; i < 16; ++i) EXPECT_EQ(name[i], 0) << i;
  EXPECT_EQ(t.GetFavoriteGroupName(32), "");
  EXPECT_EQ(t.GetFavoriteGroupName(-1), "");
}

TEST_F(FavoriteGroups, MovesReorderOneGroupsList) {
  for (int s : {10, 11, 12, 13}) ASSERT_TRUE(Toggle(s, 1));
  const struct {
    bool after;
    int service, anchor;
    bool moved;
    std::vector<int> list;
  } steps[] = {
      {true, 10, 13, true, {11, 12, 13, 10}},    // the first after the last
      {false, 10, 11, true, {10, 11, 12, 13}},   // back to the front
      {false, 12, 13, false, {10, 11, 12, 13}},  // already in place
      {true, 10, 10, false, {10, 11, 12, 13}},  {true, 10, 99, false, {10, 11, 12, 13}},  // anchor not listed
      {false, 13, 11, true, {10, 13, 11, 12}},
  };
  // Each step starts from the list the previous step left. An anchor that is the service itself or
  // is not listed returns false and leaves the list as it was.
  for (const auto& s : steps) {
    const bool moved = s.after ? t.MoveFavoriteEntryAfter(0, s.service, s.anchor)
                               : t.MoveFavoriteEntryBefore(0, s.service, s.anchor);
    EXPECT_EQ(moved, s.moved) << s.service << (s.after ? " after " : " before ") << s.anchor;
    EXPECT_EQ(GroupList(t, 0), s.list);
  }
  ExpectMasksMatchLists(t, kCapacity + 1);
}

}  // namespace

namespace {

TEST_F(FavoriteGroups, SeveralServicesToggleUntilTheGroupIsFull) {
  // Services 0 to kCapacity-3 join group 0.
  for (int s = 0; s < kCapacity - 2; ++s) ASSERT_TRUE(Toggle(s, 1));
  // 198 listed: the first of these is removed, then three join and the group is full.
  if (t.ToggleServicesFavorite({0, kCapacity - 2, kCapacity - 1, kCapacity, 5}, 1))
    notices.push_back(kFavoriteGroupFullText);
  EXPECT_EQ(t.GetFavoriteGroupCount(0), kCapacity);
  EXPECT_FALSE(t.IsServiceInFavorite(0, 1));
  EXPECT_TRUE(t.IsServiceInFavorite(kCapacity, 1));
  EXPECT_TRUE(t.IsServiceInFavorite(5, 1));  // never reached
  EXPECT_TRUE(notices.empty());
  ExpectMasksMatchLists(t, kCapacity + 1);
}

TEST_F(FavoriteGroups, BlockMovesKeepTheGivenOrder) {
  for (int s : {10, 11, 12, 13, 14, 15}) ASSERT_TRUE(Toggle(s, 1));
  // Gathering places 13 and 15 right after 11 and returns 11. The later moves keep the block in
  // the given order, after 14 and then before 10.
  EXPECT_EQ(t.GatherFavoriteEntries(0, {11, 13, 15}), 11);
  EXPECT_EQ(GroupList(t, 0), (std::vector<int>{10, 11, 13, 15, 12, 14}));
  t.MoveFavoriteEntriesAfter(0, {11, 13, 15}, 14);
  EXPECT_EQ(GroupList(t, 0), (std::vector<int>{10, 12, 14, 11, 13, 15}));
  t.MoveFavoriteEntriesBefore(0, {11, 13, 15}, 10);
  EXPECT_EQ(GroupList(t, 0), (std::vector<int>{11, 13, 15, 10, 12, 14}));
  // An empty list gathers nothing and returns -1.
  EXPECT_EQ(t.GatherFavoriteEntries(0, {}), -1);
  ExpectMasksMatchLists(t, kCapacity + 1);
}

}  // namespace
