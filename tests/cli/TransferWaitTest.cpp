// download and upload with nothing answering on the port (a pseudo-terminal nobody reads): the wait
// for the receiver ends after --timeout, and SIGTERM or SIGINT end it as Cancel does. Either way
// the exit code is 1 and nothing is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "CliRun.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A pseudo-terminal whose other end stays open and silent; `port` is the device the CLI opens.
struct SilentPort {
  int master = -1;
  std::string port;
  SilentPort() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0) port = ::ptsname(master);
  }
  ~SilentPort() {
    if (master >= 0) ::close(master);
  }
};

std::string Text(const std::string& path) {
  if (!fs::exists(path)) return {};
  const auto bytes = testsupport::ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

TEST(CliTransferWait, ASilentPortTimesOut) {
  SilentPort pty;
  if (pty.port.empty()) GTEST_SKIP() << "no pseudo-terminal";
  const std::string dir = testsupport::TempDir();
  const std::string demo = dir + "/demo.dld";
  ASSERT_EQ(Cli("sample --profile demo " + Q(demo)).code, 0);
  const std::string rows[] = {
      "upload --port " + Q(pty.port) + " --kind data --timeout 1 " + Q(dir + "/up.dld"),
      "download --port " + Q(pty.port) + " --timeout 1 " + Q(demo)};
  for (const std::string& args : rows) {
    SCOPED_TRACE(args);
    const auto start = std::chrono::steady_clock::now();
    const CliRun r = CliToFile(args, dir + "/status.txt");
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("no answer from the receiver on " + pty.port + " within 1 seconds"),
              std::string::npos)
        << r.out;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  }
  EXPECT_FALSE(fs::exists(dir + "/up.dld"));
  EXPECT_FALSE(fs::exists(dir + "/up.dld.part"));
}

TEST(CliTransferWait, SignalsCancelTheWait) {
  SilentPort pty;
  if (pty.port.empty()) GTEST_SKIP() << "no pseudo-terminal";
  const std::string dir = testsupport::TempDir();
  testsupport::WriteFile(dir + "/up.dld", {'o', 'l', 'd'});
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const std::string command = "exec " + std::string(TORVANE_CLI) + " upload --port " + Q(pty.port) +
                                " --kind data --timeout 0 " + Q(dir + "/up.dld") + " >" + Q(dir + "/out") +
                                " 2>" + Q(dir + "/err");
    fs::remove(dir + "/out");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Once the port is open the CLI says so; then it waits for a receiver that never answers.
    for (int i = 0; i < 400 && Text(dir + "/out").find("Connect") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ::kill(pid, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of cancelling";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Text(dir + "/err").find("the transfer was cancelled; the output file is left as it was"),
              std::string::npos)
        << Text(dir + "/err");
    EXPECT_EQ(testsupport::ReadFile(dir + "/up.dld"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists(dir + "/up.dld.part"));
  }
}

}  // namespace
