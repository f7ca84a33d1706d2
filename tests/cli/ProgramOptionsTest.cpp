// --help, --version and bad options of both programs, run as processes the way a user or a
// package script runs them: the window program answers them without any display.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "doc/SampleFile.h"

extern char** environ;

namespace {

struct ProcessRun {
  int code;
  std::string out, err;
};

// Runs `program` with `args` and no display of any kind; collects both output streams.
ProcessRun Start(const std::string& program, const std::vector<std::string>& args) {
  const std::string dir = testsupport::TempDir();
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + program + "'";
  for (const auto& a : args) cmd += " '" + a + "'";
  cmd += " >'" + dir + "/out' 2>'" + dir + "/err'";
  const int status = std::system(cmd.c_str());
  auto text = [](const std::string& path) {
    const auto bytes = testsupport::ReadFile(path);
    return std::string(bytes.begin(), bytes.end());
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(dir + "/out"), text(dir + "/err")};
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A program, its arguments and a part of what it must say.
struct Row {
  const char* program;
  std::vector<std::string> args;
  const char* says;
};

TEST(ProgramOptions, HelpAndVersionAnswerOnStandardOutput) {
  const Row rows[] = {
      {TORVANE_WINDOW, {"--help"}, "Usage: torvane [OPTION]... [FILE.dld]"},
      {TORVANE_WINDOW, {"-h"}, "-v, --version"},
      {TORVANE_WINDOW, {"--version"}, "torvane 2.0.12 (receiver model STi710X)\n"},
      {TORVANE_WINDOW, {"-platform", "offscreen", "-v"}, "torvane 2.0.12"},
      {TORVANE_CLI, {"--version"}, "torvane-cli 2.0.12 (receiver model STi710X)\n"},
      {TORVANE_CLI, {"--help"}, "usage: torvane-cli COMMAND ..."},
      {TORVANE_CLI, {"info", "--help"}, "usage: torvane-cli info FILE.dld\n"},
      {TORVANE_CLI, {"optimize", "-h"}, "--exact-frequency"},
      {TORVANE_CLI, {"upload", "--port", "1", "--help"}, "usage: torvane-cli upload --port DEVICE"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.program) + " " + r.args.front());
    const ProcessRun run = Start(r.program, r.args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(Has(run.out, r.says)) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

TEST(ProgramOptions, BadUsageExitsWithTwoAndTheUsage) {
  const Row rows[] = {
      {TORVANE_WINDOW, {"--frobnicate"}, "torvane: unknown option '--frobnicate'"},
      {TORVANE_WINDOW, {"-x", "demo.dld"}, "torvane: unknown option '-x'"},
      {TORVANE_WINDOW, {"a.dld", "b.dld"}, "torvane: only one file can be opened"},
      {TORVANE_WINDOW, {"-style"}, "torvane: option '-style' needs a value"},
      {TORVANE_CLI, {"--frobnicate"}, "torvane-cli: unknown option '--frobnicate'"},
      {TORVANE_CLI, {"frobnicate"}, "torvane-cli: unknown command 'frobnicate'"},
      {TORVANE_CLI, {}, "usage: torvane-cli COMMAND"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.program) + " " + (r.args.empty() ? "" : r.args.front()));
    const ProcessRun run = Start(r.program, r.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(Has(run.err, r.says)) << run.err;
    EXPECT_TRUE(Has(run.err, "usage: torvane") || Has(run.err, "Usage: torvane")) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// `torvane FILE.dld` still opens the file: a copy of the program in a folder of its own keeps
// its settings file there, and the file appears in its recent-files list once it is loaded.
TEST(ProgramOptions, WindowProgramOpensTheFileItIsGiven) {
  namespace fs = std::filesystem;
  const std::string dir = testsupport::TempDir();
  const std::string program = dir + "/torvane";
  fs::copy_file(TORVANE_WINDOW, program);
  const std::string file = dir + "/start up.dld";
  ASSERT_TRUE(WriteSampleFile(file, SampleProfile::Demo, 17).ok);

  const std::vector<std::string> argv = {program, "-platform", "offscreen", file};
  std::vector<char*> cargv;
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, cargv.data(), environ), 0);

  // Wait for the load to reach the settings file, or for the program to end on its own.
  const std::string ini = dir + "/Velmora.ini";
  bool listed = false, ended = false;
  int status = 0;
  for (int i = 0; i < 1200 && !listed && !ended; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (fs::exists(ini)) {
      const auto bytes = testsupport::ReadFile(ini);
      listed = Has(std::string(bytes.begin(), bytes.end()), file);
    }
    ended = waitpid(pid, &status, WNOHANG) == pid;
  }
  if (!ended) {
    kill(pid, SIGTERM);
    waitpid(pid, &status, 0);
  }
  EXPECT_TRUE(listed) << "the window did not open " << file;
  EXPECT_FALSE(ended) << "the window program ended by itself";
}

}  // namespace
