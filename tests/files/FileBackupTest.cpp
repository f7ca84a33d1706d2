// Copying a file over its backup: the copy is whole or absent, carries the file's permissions and
// says why it failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "files/FileBackup.h"

namespace fs = std::filesystem;

namespace {

// Byte i is seed + 7*i truncated to 8 bits; because 7 is odd, the pattern repeats only every 256
// bytes.
std::vector<uint8_t> Bytes(size_t n, uint8_t seed) {
  std::vector<uint8_t> b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 7);
  return b;
}

TEST(FileBackup, ReplacesAnOlderBackupWithTheFileAndItsPermissions) {
  const std::string dir = testsupport::TempDir();
  const std::string file = dir + "/list.dld";
  EXPECT_EQ(fileio::BackupPath(file), file + ".bak");
  const auto bytes = Bytes(300000, 3);  // more than one copy buffer
  testsupport::WriteFile(file, bytes);
  // The source gets mode 0640 and the old backup 0707, so matching modes afterwards show that the
  // copy took the source's permissions, not those of the file it replaced.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  testsupport::WriteFile(file + ".bak", Bytes(10, 9));
  fs::permissions(file + ".bak", fs::perms::owner_all | fs::perms::others_all);

  std::string why;
  ASSERT_TRUE(fileio::CopyFileReplacing(file, file + ".bak", &why)) << why;
  EXPECT_EQ(testsupport::ReadFile(file + ".bak"), bytes);
  EXPECT_EQ(fs::status(file + ".bak").permissions(), fs::status(file).permissions());
  // The source itself must be unchanged by the copy.
  EXPECT_EQ(testsupport::ReadFile(file), bytes);
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST(FileBackup, AFailedCopyLeavesTheTargetAndSaysWhy) {
  const std::string dir = testsupport::TempDir();
  const std::string file = dir + "/list.dld";
  testsupport::WriteFile(file, Bytes(100, 1));
  const auto older = Bytes(20, 5);
  testsupport::WriteFile(dir + "/older.bak", older);

  // named is the path as it must appear in the message, immediately before ': '.
  struct Case {
    std::string from, to, named;
  } cases[] = {
      {dir + "/missing.dld", dir + "/older.bak", "missing.dld"},          // nothing to read
      {file, dir + "/no folder/list.dld.bak", "no folder/list.dld.bak"},  // nowhere to write
      {file, dir + "/taken", "taken"},                                    // a folder stands there
  };
  // Made after the cases are listed but before the loop, so the third copy finds a folder standing
  // at its target.
  fs::create_directory(dir + "/taken");
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(fileio::CopyFileReplacing(c.from, c.to, &why)) << c.to;
    EXPECT_NE(why.find(c.named + ": "), std::string::npos) << why;
    // The message must be longer than the name plus ': ', so some reason text has to follow.
    EXPECT_GT(why.size(), c.named.size() + 4) << "no reason given: " << why;
  }
  // Only the first case targets older.bak; its failed copy must leave the old backup byte for
  // byte.
  EXPECT_EQ(testsupport::ReadFile(dir + "/older.bak"), older);
  EXPECT_TRUE(fs::is_directory(dir + "/taken"));
  // Only list.dld, older.bak and taken remain, so no failed copy left a working file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

}  // namespace
