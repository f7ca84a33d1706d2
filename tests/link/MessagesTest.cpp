// Byte layouts: control frames, data packets, the region request and upload patching.
#include <gtest/gtest.h>

#include <algorithm>

#include "LinkTestKit.h"
#include "files/Bytes.h"
#include "files/Crc32.h"
#include "link/Messages.h"
#include "link/StatusCodes.h"
#include "link/TransferProtocol.h"

using namespace rlink;

// Each case pairs a status code with the four-byte frame EncodeControlFrame gives for it, the code
// DecodeControlFrame gives back from that frame, and its StatusText. In the frames the table
// shows, byte 0 is 2, byte 1 picks the step and byte 2 is 0 for failure or 1 for success; codes 2
// and 6 encode to {2,0,0,0}.
TEST(StatusCodes, FramesRoundTripAndTexts) {
  struct Case {
    int code;
    ControlFrame frame;
    int decoded;
    const char* text;
  };
  // A decoded value of -1 marks a frame that does not lead back to its code: code 22's frame
  // {2,9,1,3}, and {2,0,0,0}, which codes 2 and 6 share. Codes 6, 23 and 24 have an empty text.
  const Case cases[] = {
      {1, {2, 1, 0, 3}, 1, "Connectting..."},
      {7, {2, 4, 0, 3}, 7, "Verify failed!"},
      {8, {2, 4, 1, 3}, 8, "Verify Success!"},
      {14, {2, 6, 1, 3}, 14, "Erase flash Success!"},
      {16, {2, 7, 0, 3}, 16, "Program flash failed!"},
      {22, {2, 9, 1, 3}, -1, "Update Success!"},
      {23, {2, 0x0A, 0, 3}, 23, ""},
      {24, {2, 0x0B, 0, 3}, 24, ""},
      {2, {2, 0, 0, 0}, -1, "Connect failed!"},
      {6, {2, 0, 0, 0}, -1, ""},
  };
  // The code is streamed into each expectation so a failure names the case it came from.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeControlFrame(c.code), c.frame) << c.code;
    EXPECT_EQ(DecodeControlFrame(c.frame.data()), c.decoded) << c.code;
    EXPECT_EQ(StatusText(c.code), c.text) << c.code;
  }
  const uint8_t nonZeroParameter[4] = {2, 6, 7, 0};  // any non-zero parameter is success; byte 3 unchecked
  EXPECT_EQ(DecodeControlFrame(nonZeroParameter), kEraseSuccess);
  // Step byte 8 with a zero parameter, a step the table above does not list, decodes to
  // kProgramNvmFailed.
  const uint8_t nvmFailed[4] = {2, 8, 0, 3};
  EXPECT_EQ(DecodeControlFrame(nvmFailed), kProgramNvmFailed);
}

// A data packet is always 1024 bytes: 0x02, the sequence byte, its complement (0xFF minus the
// sequence, so 255 gives 0x00 and 0 gives 0xFF), up to 1020 payload bytes, and a checksum byte at
// 1023 that is the low byte of the payload sum.
TEST(DataPacket, FramingChecksumAndSequence) {
  linktest::Bytes payload(1020);
  // The pattern i*13+5, cut to eight bits, gives bytes that differ from their neighbours, so a
  // one-bit flip anywhere changes the sum.
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 13 + 5);
  unsigned sum = 0;
  // The sum runs in unsigned and only its low eight bits are compared with byte 1023.
  for (auto b : payload) sum += b;
  const Packet full = BuildDataPacket(255, payload.data(), payload.size());
  EXPECT_EQ(full[0], 0x02);
  EXPECT_EQ(full[1], 0xFF);
  EXPECT_EQ(full[2], 0x00);
  EXPECT_EQ(full[1023], static_cast<uint8_t>(sum));  // bytes 0..2 are not summed
  EXPECT_TRUE(IsValidDataPacket(full));

  // A one-byte payload still yields a full packet: byte 3 holds it and every byte after it up to
  // the checksum is zero.
  const Packet shortOne = BuildDataPacket(0, payload.data(), 1);
  EXPECT_EQ(shortOne[2], 0xFF);
  EXPECT_EQ(shortOne[3], payload[0]);
  EXPECT_EQ(shortOne[4], 0);
  EXPECT_EQ(shortOne[1023], payload[0]);  // zero fill adds nothing

  // The checksum is recomputed after byte 2 is spoiled, so only the complement test can reject
  // this packet.
  Packet badComplement = full;
  badComplement[2] = 0x01;
  badComplement[1023] = PacketChecksum(badComplement);
  EXPECT_FALSE(IsValidDataPacket(badComplement));
  // Flipping a payload bit without updating byte 1023 leaves the sequence and complement intact,
  // so only the sum test can reject it.
  Packet badSum = full;
  badSum[500] ^= 1;
  EXPECT_FALSE(IsValidDataPacket(badSum));
}

// A region request is 0x02, a 16-bit length, the kind as an entry count, then kind entries of
// eight bytes (a zero byte, a 32-bit address, a 24-bit size), then a CRC-32 over everything before
// it, then zeros to the end of the packet. Some entries inside the count are all zero, as STi5100
// entry 12 and STi51XX_2M entry 8 of kind 17.
TEST(RegionRequest, BytesAndCrcForEveryModel) {
  struct Case {
    ReceiverModel model;
    int kind;
    int i;
    uint32_t address, size;
  };
  const Case cases[] = {
      {ReceiverModel::STi710X, 17, 0, 0xA0760000u, 0x10000},
      {ReceiverModel::STi710X, 17, 8, 0xA07E0000u, 0x10000},
      {ReceiverModel::STi710X, 17, 9, 0xA07F0000u, 0x2000},
      {ReceiverModel::STi710X, 17, 16, 0xA07FE000u, 0x2000},
      {ReceiverModel::STi710X, 4, 3, 0xA0750000u, 0x10000},
      {ReceiverModel::STi5100, 17, 7, 0x7FC0E000u, 0x2000},
      {ReceiverModel::STi5100, 17, 8, 0x7FC10000u, 0x10000},
      {ReceiverModel::STi5100, 17, 12, 0, 0},
      {ReceiverModel::STi5100, 4, 0, 0x7FC50000u, 0x10000},
      {ReceiverModel::STi51XX_4M, 17, 4, 0x403F0000u, 0x2000},
      {ReceiverModel::STi51XX_4M, 17, 11, 0x403FE000u, 0x2000},
      {ReceiverModel::STi51XX_4M, 4, 1, 0x403A0000u, 0x10000},
      {ReceiverModel::STi51XX_2M, 17, 4, 0x401F0000u, 0x8000},
      {ReceiverModel::STi51XX_2M, 17, 7, 0x401FC000u, 0x4000},
      {ReceiverModel::STi51XX_2M, 17, 8, 0, 0},
      {ReceiverModel::STi51XX_2M, 4, 2, 0x401B0000u, 0x10000},
  };
  for (const auto& c : cases) {
    const Packet p = BuildRegionRequest(c.model, c.kind);
    // For kind 17, end = 4 + 8 * 17 = 140, where the CRC starts; the length field then reads 144,
    // the bytes up to and including the CRC.
    const size_t end = 4 + 8 * static_cast<size_t>(c.kind);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.model) << " kind " << c.kind << " entry " << c.i);
    EXPECT_EQ(p[0], 0x02);
    EXPECT_EQ(bytes::GetU16(&p[1]), end + 4);
    EXPECT_EQ(p[3], c.kind);
    const uint8_t* e = &p[4 + 8 * c.i];
    EXPECT_EQ(e[0], 0);
    EXPECT_EQ(bytes::GetU32(e + 1), c.address);
    EXPECT_EQ(bytes::GetU24(e + 5), c.size);
    EXPECT_EQ(bytes::GetU32(&p[end]), Crc32(p.data(), end));
    // ASSERT stops the case at the first non-zero padding byte and prints its index.
    for (size_t k = end + 4; k < p.size(); ++k) ASSERT_EQ(p[k], 0) << k;
  }
  // CRC-32/MPEG-2 check value.
  const char* check = "123456789";
  // The same Crc32 seals region requests, upload headers and descriptors, so this known check
  // value pins down its variant.
  EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(check), 9), 0x0376E6E7u);
}

// The upload header is the container's first 79 bytes, with a CRC-32 over bytes 3..74 stored at
// 75..78.
TEST(UploadPatching, HeaderAndDescriptor) {
  linktest::Bytes file = linktest::MakeContainer(17, {0x8000 - 8, 992});
  linktest::Bytes header(file.begin(), file.begin() + 79);
  // Byte 61 is made non-zero so that the patch's clearing of the 24-bit field at 61..63 can be
  // seen.
  header[61] = 0x12;
  // The CRC is resealed so the header passes the check before patching.
  bytes::PutU32(&header[75], Crc32(&header[3], 72));
  linktest::Bytes patched = header;
  // Patching with 1 and 4 puts them in bytes 59 and 60, clears 61..63 and reseals the CRC; bytes
  // 0..58 and 64..74 must come out unchanged.
  ASSERT_TRUE(CheckAndPatchUploadHeader(patched.data(), 1, 4));
  EXPECT_EQ(patched[59], 1);
  EXPECT_EQ(patched[60], 4);
  EXPECT_EQ(bytes::GetU24(&patched[61]), 0u);
  EXPECT_EQ(bytes::GetU32(&patched[75]), Crc32(&patched[3], 72));
  EXPECT_TRUE(std::equal(header.begin(), header.begin() + 59, patched.begin()));
  EXPECT_TRUE(std::equal(header.begin() + 64, header.begin() + 75, patched.begin() + 64));

  linktest::Bytes stale = header;
  stale[10] ^= 1;  // CRC no longer matches
  // Any byte of 3..74 that no longer matches the stored CRC makes the patch refuse with false.
  EXPECT_FALSE(CheckAndPatchUploadHeader(stale.data(), 1, 4));

  struct Case {
    uint32_t s;
    uint8_t blocks;
  };
  // Each case gives the 24-bit size at descriptor offset 14 and the count the patch must write to
  // byte 21: 992 still counts one block, 999 two, 0x8000 thirty-three, and even a size of 0 counts
  // one.
  for (const Case c : {Case{0x8000, 33}, Case{999, 2}, Case{992, 1}, Case{0, 1}}) {
    // Only the lead byte 0x22 and the 24 at byte 1 are set; the other bytes start at zero.
    uint8_t d[26] = {0x22, 24};
    bytes::PutU24(d + 14, c.s);
    bytes::PutU32(d + 22, Crc32(d + 2, 20));
    ASSERT_TRUE(IsValidDescriptor(d));
    EXPECT_EQ(PatchUploadDescriptor(d), c.s);
    EXPECT_EQ(d[21], c.blocks) << c.s;
    // The patch must reseal the CRC over bytes 2..21, since byte 21 lies inside it.
    EXPECT_TRUE(IsValidDescriptor(d));
  }
}
