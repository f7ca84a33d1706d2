// The database block as a whole: every table decoded from and encoded to its offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <tuple>

#include "db/M_database.h"
#include "files/Bytes.h"

namespace {

using namespace dblayout;

// Areas of the block that carry nothing and are 0xFF in every file the editor writes.
const std::pair<size_t, size_t> kGaps[] = {
    {0x0F00, 0x1000}, {0x10A84, 0x11000}, {0x11644, 0x12000}, {0x7B200, kBlockSize}};

// Each byte is the low 8 bits of one mt19937 draw, so a given seed always gives the same block.
// The gaps are then overwritten with 0xFF, and the marker is written last so that it wins over the
// random bytes at the program header.
std::vector<uint8_t> RandomBlock(uint32_t seed, uint32_t marker) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> block(kBlockSize);
  for (auto& b : block) b = static_cast<uint8_t>(rng());
  for (auto [from, to] : kGaps)
    std::fill(block.begin() + static_cast<long>(from), block.begin() + static_cast<long>(to), 0xFF);
  bytes::PutU32(block.data() + kProgramHeaderOffset, marker);
  return block;
}

// Decoding and then encoding must give back every byte, including bits the tables do not
// interpret. Three seeds vary the content while staying reproducible.
TEST(DatabaseBlock, AnyBlockComesBackByteForByte) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    const auto block = RandomBlock(seed, 0x12345678);
    auto db = std::make_unique<m_DataBase>();
    db->DecodeDatabase(block.data());
    EXPECT_EQ(db->EncodeDatabase(), block) << "seed " << seed;
  }
}

// With kMarkerNoFavorites the favorite area is written as 0xFF whatever the input held there, and
// every other byte still comes back unchanged.
TEST(DatabaseBlock, AbsentFavoriteGroupsAreNeitherReadNorWritten) {
  auto block = RandomBlock(7, kMarkerNoFavorites);
  auto db = std::make_unique<m_DataBase>();
  db->DecodeDatabase(block.data());
  const auto out = db->EncodeDatabase();
  for (size_t i = kFavoriteOffset; i < kFavoriteOffset + kFavoriteAreaSize; ++i) ASSERT_EQ(out[i], 0xFF) << i;
  // The expected block is the input with the favorite area set to 0xFF, so that one comparison
  // checks both the area and everything around it.
  std::fill(block.begin() + static_cast<long>(kFavoriteOffset),
            block.begin() + static_cast<long>(kFavoriteOffset + kFavoriteAreaSize), 0xFF);
  EXPECT_EQ(out, block);
}

// A default-constructed database encodes to a full block with kMarkerCleared, no first or last
// service, zero counts, empty transponder headers and 0xFF gaps.
TEST(DatabaseBlock, ClearedDatabaseWritesResetTablesAndEmptyGaps) {
  auto db = std::make_unique<m_DataBase>();
  const auto block = db->EncodeDatabase();
  ASSERT_EQ(block.size(), kBlockSize);
  EXPECT_EQ(bytes::GetU32(block.data() + kProgramHeaderOffset), kMarkerCleared);
  EXPECT_EQ(bytes::GetU16(block.data() + kProgramHeaderOffset + 4), 0xFFFF);  // first service
  EXPECT_EQ(bytes::GetU16(block.data() + kProgramHeaderOffset + 6), 0xFFFF);  // last service
  // These are the four 16-bit words after the first and last service words, at header offsets 8,
  // 10, 12 and 14.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes::GetU16(block.data() + kProgramHeaderOffset + 8 + 2 * i), 0);
  EXPECT_EQ(bytes::GetU16(block.data() + kTransponderHeaderOffset), 0);
  EXPECT_EQ(bytes::GetU16(block.data() + kTerHeaderOffset), 0);
  for (auto [from, to] : kGaps)
    for (size_t i = from; i < to; ++i) ASSERT_EQ(block[i], 0xFF) << i;
  // A freed service slot: no links, every PID 0x1FFF, no transponder.
  const uint8_t* last = block.data() + kServiceOffset + kServiceRecordSize * (kServiceCount - 1);
  EXPECT_EQ(bytes::GetU16(last), 0xFFFF);
  // 0xFFF sets all 12 bits of the field and 0x1FFF all 13, which is the largest value each field
  // holds.
  EXPECT_EQ(bytes::GetBits(last + 6, 2, 4, 12), 0xFFFu);
  EXPECT_EQ(bytes::GetBits(last + 14, 2, 0, 13), 0x1FFFu);

  // The cleared block must itself round-trip, so the reset values survive a decode.
  auto again = std::make_unique<m_DataBase>();
  again->DecodeDatabase(block.data());
  EXPECT_EQ(again->EncodeDatabase(), block);
}

// A new database is made without clearing it: clearing it changes nothing, the tables' bytes and
// views, the system record, the view state, the lists and the marks.
TEST(DatabaseBlock, ANewDatabaseNeedsNoClearing) {
  auto fresh = std::make_unique<m_DataBase>();
  auto cleared = std::make_unique<m_DataBase>();
  cleared->ClearDatabase();
  EXPECT_EQ(fresh->EncodeDatabase(), cleared->EncodeDatabase());
  std::array<uint8_t, kSystemRecordSize> a{}, b{};
  fresh->EncodeSystemRecord(a.data());
  cleared->EncodeSystemRecord(b.data());
  EXPECT_EQ(a, b);
  EXPECT_EQ(fresh->GetViewServiceType(), cleared->GetViewServiceType());
  EXPECT_EQ(fresh->GetViewDelivery(), cleared->GetViewDelivery());
  EXPECT_EQ(fresh->GetViewMode(), cleared->GetViewMode());
  EXPECT_EQ(fresh->GetCurrentService(), cleared->GetCurrentService());
  EXPECT_EQ(fresh->GetCountUpdateMode(), cleared->GetCountUpdateMode());
  EXPECT_EQ(fresh->GetServiceViewCount(), cleared->GetServiceViewCount());
  EXPECT_EQ(fresh->CountMarkedServices(), cleared->CountMarkedServices());
  EXPECT_EQ(fresh->GetUsedServiceCount(), cleared->GetUsedServiceCount());
  // One sample each from the first, a middle and the last slot stands in for the whole table.
  for (int s : {0, 17, kServiceCount - 1}) {
    EXPECT_EQ(fresh->GetServiceName(s), cleared->GetServiceName(s));
    EXPECT_EQ(fresh->GetServiceVideoPidText(s), cleared->GetServiceVideoPidText(s));
  }
  for (int t : {0, kTransponderCount - 1})
    EXPECT_EQ(fresh->GetTransponderFrequencyText(t), cleared->GetTransponderFrequencyText(t));
}

// Clearing between two decodes leaves nothing of the first block, so the second block comes back
// exactly.
TEST(DatabaseBlock, OpeningAnotherBlockReplacesEverything) {
  auto db = std::make_unique<m_DataBase>();
  db->DecodeDatabase(RandomBlock(11, 0x1).data());
  db->ClearDatabase();
  const auto second = RandomBlock(12, 0x2);
  db->DecodeDatabase(second.data());
  EXPECT_EQ(db->EncodeDatabase(), second);
}

TEST(DatabaseBlock, DecodingSomeRecordsAgainMatchesDecodingTheBlock) {
  const auto before = RandomBlock(21, 0x1);
  auto changed = RandomBlock(22, 0x1);  // every record differs from `before`
  auto db = std::make_unique<m_DataBase>();
  db->DecodeDatabase(before.data());
  // Only services 10, 11 and 12 are read again from `changed`. The rest keep what `before` gave.
  db->DecodeServices(changed.data(), 10, 3);
  db->DecodeServices(changed.data(), kServiceCount - 1, 5);  // a range past the end stops at the table's
  // Re-reading the last transponder also reloads the transponder header, as the expected block
  // below shows.
  db->DecodeSatTransponders(changed.data(), kTransponderCount - 1, 1);

  // Exactly those records (and the transponder header) now hold the changed bytes.
  auto expected = before;
  // Copies n bytes at offset `at` from `changed` into the expected block.
  auto take = [&](size_t at, size_t n) { std::copy_n(changed.begin() + at, n, expected.begin() + at); };
  take(kServiceOffset + 10 * kServiceRecordSize, 3 * kServiceRecordSize);
  take(kServiceOffset + (kServiceCount - 1) * kServiceRecordSize, kServiceRecordSize);
  take(kTransponderHeaderOffset, kTransponderHeaderSize);
  take(kTransponderOffset + (kTransponderCount - 1) * kTransponderRecordSize, kTransponderRecordSize);
  EXPECT_EQ(db->EncodeDatabase(), expected);

  // And their view records are those a whole decode gives.
  auto whole = std::make_unique<m_DataBase>();
  // A second database decodes the expected block in one go, so its views give the reference for
  // the partially decoded one.
  whole->DecodeDatabase(expected.data());
  for (int s : {10, 11, 12, kServiceCount - 1}) {
    SCOPED_TRACE(s);
    const progarm_info_show_s& a = *db->GetServiceInfo(s);
    const progarm_info_show_s& b = *whole->GetServiceInfo(s);
    // Comparing std::tie tuples checks all the view fields in one assertion.
    EXPECT_EQ(std::tie(a.used, a.name, a.serviceIdText, a.audioPidText, a.pmtPidText, a.transponder, a.next),
              std::tie(b.used, b.name, b.serviceIdText, b.audioPidText, b.pmtPidText, b.transponder, b.next));
  }
  const sat_transponder_info_show_t& a = *db->GetTransponderView(kTransponderCount - 1);
  const sat_transponder_info_show_t& b = *whole->GetTransponderView(kTransponderCount - 1);
  EXPECT_EQ(std::tie(a.used, a.frequencyText, a.symbolRateText, a.fecText),
            std::tie(b.used, b.frequencyText, b.symbolRateText, b.fecText));
}

}  // namespace
