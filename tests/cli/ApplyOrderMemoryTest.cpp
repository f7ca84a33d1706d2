// apply-order holds a long reference list in little memory: its peak (the maximum resident size of
// the whole process) stays at or below 64 MB plus 4 times the list's size. A 5 MB list of names,
// most of which match nothing, so the report lists them all. scripts/apply-order-memory.sh
// measures more sizes and kinds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "TestSupport.h"

extern char** environ;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(CliApplyOrderMemory, AFiveMegabyteListStaysWithinItsBound) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' shadow memory is no measure of the program's own";
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
  std::string list;
  for (int i = 0; list.size() < 5 * 1000 * 1000; ++i) list += "Channel " + std::to_string(i) + "\n";
  testsupport::WriteFile(dir + "/names.txt", std::vector<uint8_t>(list.begin(), list.end()));

  const std::vector<std::string> args = {TORVANE_CLI, "apply-order", demo, dir + "/names.txt",
                                         dir + "/out.dld"};
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, (dir + "/report.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, TORVANE_CLI, &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const long limitKb = 64 * 1024 + 4 * static_cast<long>(list.size()) / 1024;
  EXPECT_LE(usage.ru_maxrss, limitKb) << "peak " << usage.ru_maxrss / 1024 << " MB";
  const auto report = testsupport::ReadFile(dir + "/report.txt");
  EXPECT_NE(std::string(report.begin(), report.end()).find("\n  Channel 99999\n"), std::string::npos);
}

}  // namespace
