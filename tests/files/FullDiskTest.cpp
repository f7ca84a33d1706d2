// Writes that run out of room: each names the file and the system's reason, and none leaves a
// half-written target behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "FileFixtures.h"
#include "TestSupport.h"
#include "files/FileIo.h"
#include "files/M_dldfile.h"

namespace {

using fixtures::Bytes;

// Large enough to overrun the free room part way, so the first writes succeed.
constexpr size_t kFreeBytes = 64 * 1024;
const Bytes kLarge(200 * 1024, 0x5A);
const Bytes kOld{'o', 'l', 'd'};

int FileCount(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

TEST(FullDisk, EveryWriteNamesTheSystemsReason) {
  const std::string elsewhere = testsupport::TempDir();
  const Bytes block = fixtures::SampleBlock(3);
  m_DLDFile source;
  Bytes container;
  ASSERT_TRUE(source.SaveDldBytes(block, fixtures::SystemRecord(2).data(), true, container));
  testsupport::WriteFile(elsewhere + "/doc.dld", container);
  const std::string noSpace = std::strerror(ENOSPC);

  struct Case {
    const char* what;
    bool replaces;  // writes beside the target and renames: the old target stays whole
    // Runs the write in `full`; returns the failure text, "" on success.
    std::function<std::string(const std::string& full)> write;
  };
  const Case cases[] = {
      {"working file", false,
       [](const std::string& full) {
         std::string why;
         return fileio::WriteFile(full + "/target.dld", kLarge, &why) ? "" : why;
       }},
      {"replacing a file", true,
       [](const std::string& full) {
         std::string why;
         return fileio::ReplaceFile(full + "/target.dld", kLarge, &why) ? "" : why;
       }},
      {"writing into a file", false,
       [](const std::string& full) {
         std::string why;
         return fileio::WriteAt(full + "/target.dld", 0, kLarge.data(), kLarge.size(), &why) ? "" : why;
       }},
      {"save of a container", true,
       [&](const std::string& full) {
         m_DLDFile f;
         const Bytes random = fixtures::BlockWithRandomHead(150 * 1024);
         return f.SaveDldBlock(full + "/target.dld", "", random, nullptr, true) ? "" : f.LastErrorDetail();
       }},
      {"working files of a save", false,
       [&](const std::string& full) {
         m_DLDFile f;
         return f.SaveDldBlock(elsewhere + "/saved.dld", full, block, nullptr, true) ? ""
                                                                                     : f.LastErrorDetail();
       }},
      {"working files of a load", false,
       [&](const std::string& full) {
         m_DLDFile f;
         Bytes loaded;
         if (f.LoadDldBlock(elsewhere + "/doc.dld", full, loaded)) return std::string();
         EXPECT_EQ(f.LastMessageCode(), 7);
         return f.LastErrorDetail();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string full = testsupport::NearlyFullFileSystem(512 * 1024, kFreeBytes);
    if (full.empty()) GTEST_SKIP() << "this process may not mount a small file system";
    testsupport::WriteFile(full + "/target.dld", kOld);
    const int files = FileCount(full);
    const std::string why = c.write(full);
    // The file layer's own writers give the bare reason; the pipelines name the file too.
    EXPECT_TRUE(why == noSpace || (why.find(full) == 0 && why.find(": " + noSpace) != std::string::npos))
        << why;
    if (c.replaces) {
      EXPECT_EQ(testsupport::ReadFile(full + "/target.dld"), kOld);
      EXPECT_EQ(FileCount(full), files) << "a temporary file was left behind";
    }
  }
}

// The same without a file system to fill: every write to a full device fails with ENOSPC. The
// device is a copy of /dev/full's numbers in a temporary folder, never the system's own.
TEST(FullDisk, WritesToAFullDeviceNameTheSystemsReason) {
  const std::string device = testsupport::TempDir() + "/full";
  const std::string skip = testsupport::MakeDeviceLike("/dev/full", device);
  if (!skip.empty()) GTEST_SKIP() << skip;
  const std::string noSpace = std::strerror(ENOSPC);
  std::string why;
  EXPECT_FALSE(fileio::WriteFile(device, kLarge, &why));
  EXPECT_EQ(why, noSpace);
  why.clear();
  EXPECT_FALSE(fileio::WriteAt(device, 0, kLarge.data(), kLarge.size(), &why));
  EXPECT_EQ(why, noSpace);
  m_DLDFile header;
  EXPECT_FALSE(header.SetHeaderField(0, 1, device));
  EXPECT_EQ(header.LastErrorDetail(), device + ": " + noSpace);
}

}  // namespace
