// Service record setters and getters: each setter writes exactly its bits, and image and view agree.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "ProgramTestTables.h"
#include "files/Bytes.h"

namespace {

// A slot away from both ends, so the records on either side of it exist and can be checked
// unchanged after each setter.
constexpr int kSlot = 1234;

// One bit field of the 68-byte service record: width bits starting at bit first, in the word of
// the given size at the given byte offset.
struct Field {
  size_t offset;
  unsigned size;  // word size in bytes: 1, 2 or 4
  unsigned first;
  unsigned width;
  uint32_t value;  // the value the field must hold afterwards
};

// A named setter call and every field it may change; set returns the setter's success.
struct SetterCase {
  const char* name;
  std::function<bool(TestTables&)> set;
  std::vector<Field> fields;
};

// Each no-value case expects its field filled with ones: transponder -1 becomes 0xFFF in 12 bits,
// satellite -1 becomes 0xFF, and provider -1 becomes 0x1FF. HD changes two bits of byte 4, bits 3
// and 5.
const std::vector<SetterCase>& Cases() {
  static const std::vector<SetterCase> cases = {
      {"type", [](TestTables& t) { return t.SetServiceType(kSlot, 1); }, {{4, 1, 1, 2, 1}}},
      {"delivery", [](TestTables& t) { return t.SetServiceDelivery(kSlot, 2); }, {{6, 2, 0, 4, 2}}},
      {"transponder",
       [](TestTables& t) { return t.SetServiceTransponder(kSlot, 0xABC); },
       {{6, 2, 4, 12, 0xABC}}},
      {"no transponder",
       [](TestTables& t) { return t.SetServiceTransponder(kSlot, -1); },
       {{6, 2, 4, 12, 0xFFF}}},
      {"satellite", [](TestTables& t) { return t.SetServiceSatellite(kSlot, 17); }, {{21, 1, 0, 8, 17}}},
      {"no satellite", [](TestTables& t) { return t.SetServiceSatellite(kSlot, -1); }, {{21, 1, 0, 8, 0xFF}}},
      {"provider", [](TestTables& t) { return t.SetServiceProvider(kSlot, 0x155); }, {{22, 2, 0, 9, 0x155}}},
      {"no provider", [](TestTables& t) { return t.SetServiceProvider(kSlot, -1); }, {{22, 2, 0, 9, 0x1FF}}},
      {"service ID", [](TestTables& t) { return t.SetServiceId(kSlot, "65535"); }, {{10, 2, 0, 16, 65535}}},
      {"PCR PID", [](TestTables& t) { return t.SetServicePcrPid(kSlot, "8191"); }, {{12, 2, 0, 13, 8191}}},
      {"video PID",
       [](TestTables& t) { return t.SetServiceVideoPid(kSlot, "8191"); },
       {{14, 2, 0, 13, 8191}}},
      {"audio PID", [](TestTables& t) { return t.SetServiceAudioPid(kSlot, "256"); }, {{16, 4, 6, 13, 256}}},
      {"audio PID max",
       [](TestTables& t) { return t.SetServiceAudioPid(kSlot, "8191"); },
       {{16, 4, 6, 13, 8191}}},
      {"PMT PID", [](TestTables& t) { return t.SetServicePmtPid(kSlot, "4660"); }, {{18, 2, 3, 13, 4660}}},
      {"PMT PID zero", [](TestTables& t) { return t.SetServicePmtPid(kSlot, "0"); }, {{18, 2, 3, 13, 0}}},
      {"locked", [](TestTables& t) { return t.SetServiceLocked(kSlot, true); }, {{4, 1, 6, 1, 1}}},
      {"unlocked", [](TestTables& t) { return t.SetServiceLocked(kSlot, false); }, {{4, 1, 6, 1, 0}}},
      {"skipped", [](TestTables& t) { return t.SetServiceSkipped(kSlot, true); }, {{4, 1, 7, 1, 1}}},
      {"scrambled", [](TestTables& t) { return t.SetServiceScrambled(kSlot, true); }, {{16, 1, 5, 1, 1}}},
      {"free to air", [](TestTables& t) { return t.SetServiceScrambled(kSlot, false); }, {{16, 1, 5, 1, 0}}},
      {"HD", [](TestTables& t) { return t.SetServiceHd(kSlot, true); }, {{4, 1, 3, 1, 1}, {4, 1, 5, 1, 1}}},
      {"not HD",
       [](TestTables& t) { return t.SetServiceHd(kSlot, false); },
       {{4, 1, 3, 1, 0}, {4, 1, 5, 1, 0}}},
      {"favorite mask",
       [](TestTables& t) {
         // This setter gives no result, so the lambda reports success itself and the bit checks do
         // the testing.
         t.SetServiceFavoriteMask(kSlot, 0x80000001u);
         return true;
       },
       {{24, 4, 0, 32, 0x80000001u}}},
      {"previous", [](TestTables& t) { return t.SetServicePrevious(kSlot, 5999); }, {{0, 2, 0, 16, 5999}}},
      {"next", [](TestTables& t) { return t.SetServiceNext(kSlot, -1); }, {{2, 2, 0, 16, 0xFFFF}}},
      {"3-bit value", [](TestTables& t) { return t.SetServiceValue3(kSlot, 5); }, {{14, 2, 13, 3, 5}}},
      {"5-bit value", [](TestTables& t) { return t.SetServiceValue5(kSlot, 4); }, {{16, 1, 0, 5, 4}}},
  };
  return cases;
}

// Bits a case may change, as a mask over the 68 record bytes.
std::vector<uint8_t> AllowedBits(const SetterCase& c) {
  // Starts all zero and gets ones written across each field of the case, so any bit left zero is
  // one the setter must not touch.
  std::vector<uint8_t> mask(dblayout::kServiceRecordSize, 0);
  for (const Field& f : c.fields)
    bytes::SetBits(mask.data() + f.offset, f.size, f.first, f.width, 0xFFFFFFFFu);
  return mask;
}

// A decoded table and a second one decoded from its own encoding: their getters must agree.
void ExpectViewMatchesImage(const TestTables& t, const char* name) {
  // The edited table's getters are compared with those of a table decoded from its encoding, so a
  // setter that updates the cached view but not the image, or the reverse, shows up here.
  TestTables fresh;
  fresh.Decode(t.Encode());
  EXPECT_EQ(fresh.GetServiceType(kSlot), t.GetServiceType(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceDelivery(kSlot), t.GetServiceDelivery(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceTransponder(kSlot), t.GetServiceTransponder(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceSatellite(kSlot), t.GetServiceSatellite(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceProvider(kSlot), t.GetServiceProvider(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceIdText(kSlot), t.GetServiceIdText(kSlot)) << name;
  EXPECT_EQ(fresh.GetServicePcrPidText(kSlot), t.GetServicePcrPidText(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceVideoPidText(kSlot), t.GetServiceVideoPidText(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceAudioPidText(kSlot), t.GetServiceAudioPidText(kSlot)) << name;
  EXPECT_EQ(fresh.GetServicePmtPidText(kSlot), t.GetServicePmtPidText(kSlot)) << name;
  EXPECT_EQ(fresh.IsServiceLocked(kSlot), t.IsServiceLocked(kSlot)) << name;
  EXPECT_EQ(fresh.IsServiceSkipped(kSlot), t.IsServiceSkipped(kSlot)) << name;
  EXPECT_EQ(fresh.IsServiceScrambled(kSlot), t.IsServiceScrambled(kSlot)) << name;
  EXPECT_EQ(fresh.IsServiceHd(kSlot), t.IsServiceHd(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceFavoriteMask(kSlot), t.GetServiceFavoriteMask(kSlot)) << name;
  EXPECT_EQ(fresh.GetServicePrevious(kSlot), t.GetServicePrevious(kSlot)) << name;
  EXPECT_EQ(fresh.GetServiceNext(kSlot), t.GetServiceNext(kSlot)) << name;
  // value3, value5 and hdCopy have no getter of their own and are read from the info record
  // directly.
  EXPECT_EQ(fresh.GetServiceInfo(kSlot)->value3, t.GetServiceInfo(kSlot)->value3) << name;
  EXPECT_EQ(fresh.GetServiceInfo(kSlot)->value5, t.GetServiceInfo(kSlot)->value5) << name;
  EXPECT_EQ(fresh.GetServiceInfo(kSlot)->hdCopy, t.GetServiceInfo(kSlot)->hdCopy) << name;
}

// Three seeds give three random starting images, so each field is rewritten from different old bit
// values.
TEST(ProgramFields, EachSetterChangesExactlyItsBits) {
  for (uint32_t seed : {21u, 22u, 23u}) {
    std::vector<uint8_t> block = RandomBlock(seed);
    // Setters refuse free slots, so the slot is marked used in the raw block before decoding.
    SetServiceUsedBit(block, kSlot, true);
    for (const SetterCase& c : Cases()) {
      TestTables t;
      // Each case decodes the same unchanged block, so one setter's effect never carries into the
      // next case.
      t.Decode(block);
      ASSERT_TRUE(c.set(t)) << c.name;
      const std::vector<uint8_t> out = t.Encode();
      // Records are 68 bytes apiece from kServiceOffset, so slot 1234 starts 83912 bytes after it.
      const uint8_t* before = block.data() + dblayout::kServiceOffset + 68 * kSlot;
      const uint8_t* after = out.data() + dblayout::kServiceOffset + 68 * kSlot;
      const std::vector<uint8_t> allowed = AllowedBits(c);
      // XOR leaves the bits that changed; any of them outside the allowed mask fails the case at
      // that byte.
      for (size_t i = 0; i < dblayout::kServiceRecordSize; ++i)
        ASSERT_EQ((before[i] ^ after[i]) & ~allowed[i], 0) << c.name << " byte " << i;
      // A field that already held the target value passes the XOR check unchanged, so the value
      // itself is checked too.
      for (const Field& f : c.fields)
        EXPECT_EQ(bytes::GetBits(after + f.offset, f.size, f.first, f.width), f.value) << c.name;
      // The neighbouring records are untouched.
      EXPECT_EQ(0, std::memcmp(before - 68, after - 68, 68)) << c.name;
      EXPECT_EQ(0, std::memcmp(before + 68, after + 68, 68)) << c.name;
      ExpectViewMatchesImage(t, c.name);
    }
  }
}

// Slots -1 and 6000 lie outside 0..5999, and slot 7 is in range but marked free; every setter on
// them must report failure.
TEST(ProgramFields, SettersIgnoreBadAndFreeSlotsAndBadValues) {
  std::vector<uint8_t> block = RandomBlock(31);
  SetServiceUsedBit(block, kSlot, true);
  SetServiceUsedBit(block, 7, false);
  TestTables t;
  t.Decode(block);
  const std::vector<uint8_t> original = t.Encode();
  for (int slot : {-1, 7, 6000}) {
    EXPECT_FALSE(t.SetServiceName(slot, "X"));
    EXPECT_FALSE(t.SetServicePcrPid(slot, "1"));
    EXPECT_FALSE(t.SetServiceLocked(slot, true));
    EXPECT_FALSE(t.SetServiceTransponder(slot, 1));
    EXPECT_FALSE(t.SetServicePrevious(slot, 1));
    EXPECT_FALSE(t.ToggleServiceHd(slot));
    t.SetServiceFavoriteMask(slot, 1);
  }
  // Texts that are not numbers of the field's range are refused whole.
  for (const char* text : {"8192", "-1", "", "12a", "99999999999"}) {
    EXPECT_FALSE(t.SetServiceAudioPid(kSlot, text)) << text;
    EXPECT_FALSE(t.SetServicePmtPid(kSlot, text)) << text;
  }
  // 65536 is one past the 16-bit service ID field.
  EXPECT_FALSE(t.SetServiceId(kSlot, "65536"));
  // Type 3 fits the 2-bit field but is still refused; only 0, 1 and 2 are set elsewhere.
  EXPECT_FALSE(t.SetServiceType(kSlot, 3));
  // 0x1000 needs 13 bits against the 12-bit transponder field, and 0x200 needs 10 bits against the
  // 9-bit provider field.
  EXPECT_FALSE(t.SetServiceTransponder(kSlot, 0x1000));
  EXPECT_FALSE(t.SetServiceProvider(kSlot, 0x200));
  // 6000 is past the last slot; 8 and 32 are one past the 3-bit and 5-bit maxima.
  EXPECT_FALSE(t.SetServiceNext(kSlot, 6000));
  EXPECT_FALSE(t.SetServiceValue3(kSlot, 8));
  EXPECT_FALSE(t.SetServiceValue5(kSlot, 32));
  // None of the refused calls, the void favorite-mask writes included, may change a single byte of
  // the image.
  EXPECT_TRUE(original == t.Encode());
}

// Out-of-range and free slots read as none: -1 for numbers, 0 for counts and masks, false for
// flags, and empty text.
TEST(ProgramFields, GettersAnswerNoneForBadAndFreeSlots) {
  std::vector<uint8_t> block = RandomBlock(41);
  SetServiceUsedBit(block, 7, false);
  TestTables t;
  t.Decode(block);
  for (int slot : {-1, 7, 6000}) {
    EXPECT_FALSE(t.IsServiceUsed(slot));
    EXPECT_EQ(t.GetServiceType(slot), -1);
    EXPECT_EQ(t.GetServiceDelivery(slot), -1);
    EXPECT_EQ(t.GetServiceTransponder(slot), -1);
    EXPECT_EQ(t.GetServiceSatellite(slot), -1);
    EXPECT_EQ(t.GetServiceProvider(slot), -1);
    EXPECT_EQ(t.GetServiceCaCount(slot), 0);
    EXPECT_EQ(t.GetServiceCa(slot, 0), 0);
    EXPECT_EQ(t.GetServiceFavoriteMask(slot), 0u);
    EXPECT_FALSE(t.IsServiceLocked(slot) || t.IsServiceSkipped(slot) || t.IsServiceScrambled(slot) ||
                 t.IsServiceHd(slot));
    EXPECT_EQ(t.GetServiceName(slot), "");
    EXPECT_EQ(t.GetServicePmtPidText(slot), "");
    EXPECT_EQ(t.GetServicePrevious(slot), -1);
    EXPECT_EQ(t.GetServiceNext(slot), -1);
  }
  EXPECT_EQ(t.GetServiceInfo(-1), nullptr);
  EXPECT_EQ(t.GetServiceInfo(6000), nullptr);
}

// The text is stored as typed, the getter trims it, and the record holds the number. ' 0100 '
// becomes 100 in the low 13 bits of the word at offset 12, so the leading zero does not mean
// octal.
TEST(ProgramFields, NumberTextsAreKeptAsTypedAndReadTrimmed) {
  TestTables t;
  ASSERT_TRUE(t.MarkServiceUsed(0));
  ASSERT_TRUE(t.SetServicePcrPid(0, " 0100 "));
  EXPECT_EQ(t.GetServiceInfo(0)->pcrPidText, " 0100 ");
  EXPECT_EQ(t.GetServicePcrPidText(0), "0100");
  EXPECT_EQ(bytes::GetU16(t.GetServiceRecord(0)->bytes + 12) & 0x1FFF, 100);
}

// A 39-character name is cut to 31, the cut survives a reload, and the first byte of the next
// record still matches the block, so the cut name ends within its own record.
TEST(ProgramFields, NamesKeepAtMost31CharactersAndTheBytesBehindTheNul) {
  std::vector<uint8_t> block = RandomBlock(51);
  SetServiceUsedBit(block, kSlot, true);
  TestTables t;
  t.Decode(block);
  const std::string name31(31, 'N');
  ASSERT_TRUE(t.SetServiceName(kSlot, name31 + "overflow"));
  EXPECT_EQ(t.GetServiceName(kSlot), name31);
  TestTables reloaded;
  reloaded.Decode(t.Encode());
  EXPECT_EQ(reloaded.GetServiceName(kSlot), name31);
  EXPECT_EQ(t.Encode()[dblayout::kServiceOffset + 68 * (kSlot + 1)], ServiceBytes(block, kSlot + 1)[0]);

  // A shorter name puts its NUL after the three letters and leaves the rest of the old field in
  // place.
  ASSERT_TRUE(t.SetServiceName(kSlot, "BBC"));
  const uint8_t* name = t.GetServiceRecord(kSlot)->bytes + 36;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(name), 4), std::string("BBC\0", 4));
  EXPECT_EQ(name[4], 'N');  // the old name's tail stays behind the NUL
  EXPECT_EQ(t.GetServiceName(kSlot), "BBC");
}

// HD toggles only for type 0; for types 1 and 2 the toggle fails and the image stays identical.
TEST(ProgramFields, TogglesInvertOneFlagAndHdOnlyForTv) {
  TestTables t;
  for (int slot : {0, 1, 2}) {
    ASSERT_TRUE(t.MarkServiceUsed(slot));
    ASSERT_TRUE(t.SetServiceType(slot, slot));  // 0 TV, 1 radio, 2 data
  }
  EXPECT_TRUE(t.ToggleServiceHd(0));
  EXPECT_TRUE(t.IsServiceHd(0));
  // 0x28 covers bits 3 and 5, the two bits the HD case in Cases sets together.
  EXPECT_EQ(t.GetServiceRecord(0)->bytes[4] & 0x28, 0x28);
  for (int slot : {1, 2}) {
    const std::vector<uint8_t> before = t.Encode();
    EXPECT_FALSE(t.ToggleServiceHd(slot));
    EXPECT_TRUE(before == t.Encode());
  }
  EXPECT_TRUE(t.ToggleServiceLocked(1));
  EXPECT_TRUE(t.IsServiceLocked(1));
  EXPECT_TRUE(t.ToggleServiceLocked(1));
  EXPECT_FALSE(t.IsServiceLocked(1));
  EXPECT_TRUE(t.ToggleServiceScrambled(2));
  EXPECT_TRUE(t.IsServiceScrambled(2));
  EXPECT_FALSE(t.IsServiceSkipped(2));
}

// A new table encodes as a cleared image. Equality after ResetService therefore shows the reset
// restores every field of slot 5999, name and PMT PID included, not just the used flag.
TEST(ProgramFields, FreedSlotHoldsResetValuesAndSlot5999IsUsable) {
  TestTables t;
  const std::vector<uint8_t> cleared = t.Encode();
  EXPECT_EQ(t.FindFreeServiceSlot(), 0);
  ASSERT_TRUE(t.MarkServiceUsed(5999));
  ASSERT_TRUE(t.SetServiceName(5999, "Last"));
  ASSERT_TRUE(t.SetServicePmtPid(5999, "32"));
  EXPECT_EQ(t.GetServiceName(5999), "Last");
  t.ResetService(5999);
  EXPECT_FALSE(t.IsServiceUsed(5999));
  EXPECT_TRUE(cleared == t.Encode());
}

// Each step sets the mode, then reports one service of the given type. Adding TV and data gives
// total 2, and the radio step under no change leaves it. The first TV removal takes total to 1 and
// TV to 0. The second takes total to 0 and leaves TV at 0. A radio addition then ends at total 1,
// TV 0, radio 1 and data 1.
TEST(ProgramHeader, CountsFollowTheCountUpdateMode) {
  struct Step {
    CountUpdateMode mode;
    int type;
    int total, tv, radio, data;
  };
  const Step steps[] = {
      {COUNT_INCREMENT, 0, 1, 1, 0, 0}, {COUNT_INCREMENT, 2, 2, 1, 0, 1}, {COUNT_NO_CHANGE, 1, 2, 1, 0, 1},
      {COUNT_DECREMENT, 0, 1, 0, 0, 1}, {COUNT_DECREMENT, 0, 0, 0, 0, 1},  // never below 0
      {COUNT_INCREMENT, 1, 1, 0, 1, 1},
  };
  TestTables t;
  for (const Step& s : steps) {
    t.SetCountUpdateMode(s.mode);
    t.UpdateServiceCounts(s.type);
    EXPECT_EQ(t.GetUsedServiceCount(), s.total);
    EXPECT_EQ(t.GetUsedServiceTypeCount(0), s.tv);
    EXPECT_EQ(t.GetUsedServiceTypeCount(1), s.radio);
    EXPECT_EQ(t.GetUsedServiceTypeCount(2), s.data);
  }
  // Each of the three header words read below holds 1 after the last step.
  const std::vector<uint8_t> out = t.Encode();
  const uint8_t* h = out.data() + dblayout::kProgramHeaderOffset;
  EXPECT_EQ(bytes::GetU16(h + 8), 1);
  EXPECT_EQ(bytes::GetU16(h + 12), 1);
  EXPECT_EQ(bytes::GetU16(h + 14), 1);
}

// The links accept 0 through 5999 and refuse 6000. The first-service word sits at header offset 4,
// and 0xFFFF written through the setter reads back as -1, meaning no service.
TEST(ProgramHeader, FirstAndLastServiceLinks) {
  TestTables t;
  EXPECT_EQ(t.GetFirstService(), -1);
  EXPECT_TRUE(t.SetFirstService(5999));
  EXPECT_TRUE(t.SetLastService(0));
  EXPECT_FALSE(t.SetLastService(6000));
  EXPECT_EQ(t.GetFirstService(), 5999);
  EXPECT_EQ(t.GetLastService(), 0);
  const std::vector<uint8_t> out = t.Encode();
  EXPECT_EQ(bytes::GetU16(out.data() + dblayout::kProgramHeaderOffset + 4), 5999);
  EXPECT_TRUE(t.SetFirstService(0xFFFF));
  EXPECT_EQ(t.GetFirstService(), -1);
}

}  // namespace

// The used-slot list stands in for a walk over every slot: it must name exactly the used slots,
// in order, after each way a slot's used flag changes.
TEST(ProgramFields, UsedSlotListFollowsTheUsedFlags) {
  TestTables t;
  // Recomputes the used list and the first free slot by walking all slots, and compares them with
  // what the table keeps.
  auto expectInStep = [&t](const char* step) {
    std::vector<int> used;
    for (int s = 0; s < dblayout::kServiceCount; ++s)
      if (t.IsServiceUsed(s)) used.push_back(s);
    EXPECT_EQ(t.UsedServiceSlots(), used) << step;
    int free = -1;
    for (int s = 0; s < dblayout::kServiceCount && free < 0; ++s)
      if (!t.IsServiceUsed(s)) free = s;
    EXPECT_EQ(t.FindFreeServiceSlot(), free) << step;
  };
  expectInStep("cleared");
  // Marked out of order and with 7 twice, so the list must come out sorted and hold 7 once.
  for (int s : {7, 0, 5999, 1, 7}) ASSERT_TRUE(t.MarkServiceUsed(s));
  expectInStep("marked");
  t.ResetService(0);
  expectInStep("reset");
  std::vector<uint8_t> block = RandomBlock(12);
  t.Decode(block);
  expectInStep("random block");
  // Flip the used bit of a few records and decode only a range around them.
  for (int s : {100, 101, 150, 199}) ServiceBytes(block, s)[4] ^= 1;
  t.DecodeServices(block.data(), 90, 120);
  expectInStep("range");
  // With every used bit set there is no free slot, so FindFreeServiceSlot must answer -1.
  for (int s = 0; s < dblayout::kServiceCount; ++s) ServiceBytes(block, s)[4] |= 1;
  t.DecodeServices(block.data());
  expectInStep("every slot used");
  t.ResetServices();
  expectInStep("all reset");
}
