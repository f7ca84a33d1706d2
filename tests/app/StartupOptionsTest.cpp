// The window program's command line: which file it opens and what it refuses, with the window
// toolkit's own options passed over.
#include <gtest/gtest.h>

#include "app/StartupOptions.h"

namespace {

TEST(StartupOptions, FindsTheFileAmongToolkitOptions) {
  struct Row {
    std::vector<std::string> args;
    StartupRequest::Action action;
    std::string file;
  };
  const Row rows[] = {
      {{}, StartupRequest::OpenWindow, ""},
      {{"demo.dld"}, StartupRequest::OpenWindow, "demo.dld"},
      {{"-style", "fusion", "demo.dld", "-reverse"}, StartupRequest::OpenWindow, "demo.dld"},
      {{"--platform", "offscreen", "-stylesheet=a.qss", "demo.dld"}, StartupRequest::OpenWindow, "demo.dld"},
      {{"--", "-odd name.dld"}, StartupRequest::OpenWindow, "-odd name.dld"},
      {{"-"}, StartupRequest::OpenWindow, "-"},
      {{"demo.dld", "--version"}, StartupRequest::ShowVersion, "demo.dld"},
      {{"-h", "--bogus"}, StartupRequest::ShowHelp, ""},
      {{"--bogus", "-h"}, StartupRequest::BadUsage, ""},
      {{"-reverse=1"}, StartupRequest::BadUsage, ""},
      {{"--", "a.dld", "--help"}, StartupRequest::BadUsage, "a.dld"},
      {{"-platform"}, StartupRequest::BadUsage, ""},
  };
  for (const Row& r : rows) {
    const StartupRequest request = ParseStartupArguments(r.args);
    SCOPED_TRACE(testing::PrintToString(r.args));
    EXPECT_EQ(request.action, r.action) << request.error;
    EXPECT_EQ(request.file, r.file);
    EXPECT_EQ(request.error.empty(), r.action != StartupRequest::BadUsage);
  }
}

}  // namespace
