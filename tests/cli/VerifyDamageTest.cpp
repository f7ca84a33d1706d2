// verify on files that load but carry damage a receiver would meet: each is reported, a damaged
// spare bank as a warning (the file still loads from the other bank), the rest as errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CliRun.h"
#include "TestSupport.h"
#include "files/Bytes.h"
#include "files/Crc32.h"
#include "files/FlashLayout.h"
#include "files/M_dldfile.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Unpacks the container, lets `change` alter the image and packs it again.
Bytes WithImage(const Bytes& container, const std::function<void(Bytes&)>& change) {
  // Byte 60 of the container gives the file kind for both unpacking and packing. FinishDldHeader
  // is applied to the packed bytes after change has run.
  m_DLDFile file;
  file.SetFileKind(container[60]);
  Bytes image;
  EXPECT_TRUE(file.UnpackDld(container, image));
  change(image);
  Bytes out = file.PackDld(image);
  file.FinishDldHeader(out);
  return out;
}

// The descriptor of partition `index`, found by walking the records.
size_t DescriptorAt(const Bytes& c, int index) {
  // Records start at offset 79. Each is a 26-byte descriptor, 4 more bytes and a payload whose
  // 24-bit length sits at descriptor offset 27. With a first payload of L bytes, partition 1
  // therefore starts at 79 + 30 + L.
  size_t offset = 79;
  for (int i = 0; i < index; ++i) offset += 26 + 4 + bytes::GetU24(c.data() + offset + 26 + 1);
  return offset;
}

// The descriptor CRC covers its bytes 2 to 21 and is stored at 22. Rewriting it after an edit
// keeps the descriptor self-consistent, so verify reports the edited field and not the CRC.
void FixDescriptorCrc(Bytes& c, size_t at) {
  bytes::PutU32(c.data() + at + 22, Crc32(c.data() + at + 2, 20));
}
// The header CRC covers bytes 3 to 74 and is stored at 75; that range takes in the total length
// written at offset 61.
void FixHeaderCrc(Bytes& c) { bytes::PutU32(c.data() + 75, Crc32(c.data() + 3, 72)); }

TEST(CliVerify, ReportsDamageTheLoaderPassesOver) {
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
  const Bytes good = testsupport::ReadFile(demo);

  struct Case {
    const char* name;
    std::function<Bytes()> make;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {"spare bank",
       [&] {
         return WithImage(good, [](Bytes& image) {
           // Bank 2's length picks its CRC table. Flipping one bit in that table makes bank 2 fail
           // while bank 1 stays intact, which verify reports as a warning with exit code 0.
           const uint32_t length = bytes::GetU32(image.data() + flash::kBank2 + flash::kBankLength);
           image[flash::ClassOf(length, flash::kBank2).tableOffset + 12] ^= 0x01;
         });
       },
       0,
       "warning: bank 2 (the spare copy of the database) does not match its CRC table; the file loads from "
       "bank 1"},
      {"trailing record",
       [&] {
         Bytes c = good;
         const size_t first = DescriptorAt(c, 0), second = DescriptorAt(c, 1);
         // The whole first record, from its descriptor up to the next one, is appended after the
         // last partition.
         c.insert(c.end(), good.begin() + static_cast<long>(first), good.begin() + static_cast<long>(second));
         m_DLDFile header;
         header.ReadDldHeader(c);
         header.FinishDldHeader(c);
         return c;
       },
       1, "bytes follow the last partition"},
      {"total length",
       [&] {
         Bytes c = good;
         // The report is expected to give 16777200, which is 0xFFFFF0, the low 24 bits of the
         // value written here.
         bytes::PutU32(c.data() + 61, 0xFFFFFFF0u);
         FixHeaderCrc(c);
         return c;
       },
       1, "error: header: the total length says 16777200 bytes, the file has " + std::to_string(good.size())},
      {"flash address",
       [&] {
         Bytes c = good;
         const size_t at = DescriptorAt(c, 3);
         // Adding 0x1000 turns 0xA0790000 into 0xA0791000, the two values the expected message
         // names.
         bytes::PutU32(c.data() + at + 3, bytes::GetU32(c.data() + at + 3) + 0x1000);
         FixDescriptorCrc(c, at);
         return c;
       },
       1, "error: partition 3 descriptor: flash address 0xA0791000, the partition's is 0xA0790000"},
      {"block count",
       [&] {
         Bytes c = good;
         const size_t at = DescriptorAt(c, 16);
         c[at + 21] += 1;
         FixDescriptorCrc(c, at);
         return c;
       },
       1, "error: partition 16 descriptor: block count"},
      {"partition CRC",
       [&] {
         Bytes c = good;
         const size_t at = DescriptorAt(c, 9);
         // Byte 10 lies in the field the expected message calls the CRC of the partition; the
         // descriptor's own CRC is then recomputed over the change.
         c[at + 10] ^= 0xFF;
         FixDescriptorCrc(c, at);
         return c;
       },
       1, "error: partition 9 descriptor: CRC of the partition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name + ".dld";
    testsupport::WriteFile(path, c.make());
    // Each kind of damage must be one the loader passes over, so info still succeeds. Verify must
    // then report exactly one finding: an error, or the single warning.
    ASSERT_EQ(Cli("info " + Q(path)).code, 0) << "the damaged file must still load";
    const CliRun r = Cli("verify " + Q(path));
    EXPECT_EQ(r.code, c.code) << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.code ? "1 errors, 0 warnings" : "0 errors, 1 warnings"), std::string::npos)
        << r.out;
  }
}

}  // namespace
