// What a replacing write does to what stands at its path: a regular file (or a link to one) is
// replaced whole, a device or FIFO is written in place and stays what it is, anything else is
// refused and left alone. Devices are copies made in a temporary folder, never the system's own.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "files/FileBackup.h"
#include "files/FileIo.h"

namespace fs = std::filesystem;

namespace {

const std::vector<uint8_t> kNew(100000, 0x5A);  // more than a pipe holds at once
const std::vector<uint8_t> kOld{'o', 'l', 'd'};

// Uses lstat, so a link reports its own mode rather than its target's; on failure the expectation
// fails and a zero mode comes back.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode;
}

TEST(OutputTarget, RegularFilesAndLinksToThemAreReplacedWhole) {
  const std::string dir = testsupport::TempDir();
  testsupport::WriteFile(dir + "/file.dld", kOld);
  // Mode 0640, checked again after the replacement, shows that the new file keeps the old one's
  // permissions.
  fs::permissions(dir + "/file.dld", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  testsupport::WriteFile(dir + "/target.dld", kOld);
  // Relative link targets resolve against the link's own folder.
  fs::create_symlink("target.dld", dir + "/link.dld");
  fs::create_symlink(dir + "/link.dld", dir + "/link2.dld");  // a link to a link
  // later.dld does not exist yet, so writing through this link must create it.
  fs::create_symlink("later.dld", dir + "/dangling.dld");

  std::string why;
  ASSERT_TRUE(fileio::ReplaceFile(dir + "/file.dld", kNew, &why)) << why;
  EXPECT_EQ(testsupport::ReadFile(dir + "/file.dld"), kNew);
  EXPECT_EQ(ModeOf(dir + "/file.dld") & 0777, 0640u);

  for (const char* link : {"/link.dld", "/link2.dld"}) {
    testsupport::WriteFile(dir + "/target.dld", kOld);
    ASSERT_TRUE(fileio::ReplaceFile(dir + link, kNew, &why)) << why;
    // The write goes through to target.dld; the link itself is not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(dir + link)) << link;
    EXPECT_EQ(testsupport::ReadFile(dir + "/target.dld"), kNew) << link;
  }
  ASSERT_TRUE(fileio::ReplaceFile(dir + "/dangling.dld", kNew, &why)) << why;
  EXPECT_TRUE(fs::is_symlink(dir + "/dangling.dld"));
  // After this the folder must hold six entries: file, target, the two links, the dangling link
  // and the later.dld it now points to, so no working file was left.
  EXPECT_EQ(testsupport::ReadFile(dir + "/later.dld"), kNew);
  // Nothing but the files above is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 6);
}

TEST(OutputTarget, AFifoIsWrittenInPlace) {
  const std::string fifo = testsupport::TempDir() + "/pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader drains the pipe while ReplaceFile writes, so it must exist before the write starts.
  testsupport::FifoReader reader(fifo);
  std::string why;
  ASSERT_TRUE(fileio::ReplaceFile(fifo, kNew, &why)) << why;
  EXPECT_EQ(reader.Collect(), kNew);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
}

TEST(OutputTarget, DevicesAreWrittenInPlaceAndReportTheirErrors) {
  const std::string dir = testsupport::TempDir();
  const std::string null = dir + "/null", full = dir + "/full";
  // Skips where the process may not create device nodes; once the first one succeeds, the second
  // must succeed too.
  const std::string skip = testsupport::MakeDeviceLike("/dev/null", null);
  if (!skip.empty()) GTEST_SKIP() << skip;
  ASSERT_EQ(testsupport::MakeDeviceLike("/dev/full", full), "");
  fs::create_symlink("full", dir + "/to-full");

  std::string why;
  EXPECT_TRUE(fileio::ReplaceFile(null, kNew, &why)) << why;
  // Writes to the full device, directly or through a link, must fail with the system's ENOSPC
  // text.
  for (const std::string& path : {full, dir + "/to-full"}) {
    EXPECT_FALSE(fileio::ReplaceFile(path, kNew, &why)) << path;
    EXPECT_EQ(why, std::strerror(ENOSPC));
  }
  // A backup over a device is written the same way.
  testsupport::WriteFile(dir + "/doc.dld", kOld);
  // CopyFileReplacing onto the null device succeeds in the same way that ReplaceFile does.
  EXPECT_TRUE(fileio::CopyFileReplacing(dir + "/doc.dld", null, &why)) << why;
  for (const std::string& device : {null, full}) EXPECT_TRUE(S_ISCHR(ModeOf(device))) << device;
  EXPECT_TRUE(fs::is_symlink(dir + "/to-full"));
  // Four entries remain: the two devices, the link and doc.dld, so no working file was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

TEST(OutputTarget, FoldersAndSocketsAreRefusedAndLeftAlone) {
  const std::string dir = testsupport::TempDir();
  fs::create_directory(dir + "/folder");
  fs::create_symlink("folder", dir + "/to-folder");
  const std::string socket = dir + "/socket";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Copies at most one byte less than sun_path's size, so the zeroed last byte ends the string.
  std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << socket;

  for (const std::string& path : {dir + "/folder", dir + "/to-folder", socket}) {
    SCOPED_TRACE(path);
    // Each of these paths is refused with a nonempty reason, and ReplaceFile must report that same
    // text.
    EXPECT_NE(fileio::OutputRefusal(path), "");
    std::string why;
    EXPECT_FALSE(fileio::ReplaceFile(path, kNew, &why));
    EXPECT_EQ(why, fileio::OutputRefusal(path));
  }
  ::close(fd);
  EXPECT_TRUE(fs::is_directory(dir + "/folder"));
  // The folder is still empty, so nothing was written into it.
  EXPECT_TRUE(fs::is_empty(dir + "/folder"));
  EXPECT_TRUE(fs::is_socket(socket));
  // A path where nothing stands yet is not refused.
  EXPECT_EQ(fileio::OutputRefusal(dir + "/new.dld"), "");
}

// SameFile follows symlinks, hard links and .. in paths. Missing files are resolved the same way,
// so a dangling link equals the missing file it names.
TEST(OutputTarget, SameFileSeesThroughLinksAndSpellings) {
  const std::string dir = testsupport::TempDir();
  testsupport::WriteFile(dir + "/a.dld", kOld);
  testsupport::WriteFile(dir + "/b.dld", kOld);
  fs::create_symlink("a.dld", dir + "/link.dld");
  fs::create_hard_link(dir + "/a.dld", dir + "/hard.dld");
  fs::create_directory(dir + "/sub");
  fs::create_symlink("missing.dld", dir + "/dangling.dld");
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {dir + "/a.dld", dir + "/a.dld", true},
      {dir + "/a.dld", dir + "/link.dld", true},
      {dir + "/a.dld", dir + "/hard.dld", true},
      {dir + "/a.dld", dir + "/sub/../a.dld", true},
      {dir + "/a.dld", dir + "/b.dld", false},
      {dir + "/missing.dld", dir + "/sub/../missing.dld", true},
      {dir + "/missing.dld", dir + "/dangling.dld", true},
      {dir + "/a.dld", dir + "/missing.dld", false},
  };
  for (const Case& c : cases) EXPECT_EQ(fileio::SameFile(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
