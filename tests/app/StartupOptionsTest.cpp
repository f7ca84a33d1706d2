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
  // Rows cover toolkit options that take a separate value (-style fusion, --platform offscreen) or
  // an inline one (-stylesheet=), "--" ending option parsing so that a name starting with a dash
  // is a file, and a lone "-" taken as a file.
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
  // Order matters: -h wins when it comes before an unknown option, while an unknown option first
  // gives BadUsage; after "--" even --help is not taken as help, and the row expects BadUsage with
  // a.dld kept.
  for (const Row& r : rows) {
    const StartupRequest request = ParseStartupArguments(r.args);
    SCOPED_TRACE(testing::PrintToString(r.args));
    EXPECT_EQ(request.action, r.action) << request.error;
    EXPECT_EQ(request.file, r.file);
    // An error text must be present for BadUsage rows and empty for every other action.
    EXPECT_EQ(request.error.empty(), r.action != StartupRequest::BadUsage);
  }
}

TEST(StartupOptions, LanguageForOneRun) {
  struct Row {
    std::vector<std::string> args;
    StartupRequest::Action action;
    bool given;
    std::string language;
  };
  // --language accepts a separate or "=" value; an empty value means the system's language and
  // still counts as given, while an unknown code or a missing value is refused.
  const Row rows[] = {
      {{"demo.dld"}, StartupRequest::OpenWindow, false, ""},
      {{"--language", "de", "demo.dld"}, StartupRequest::OpenWindow, true, "de"},
      {{"--language=fa"}, StartupRequest::OpenWindow, true, "fa"},
      {{"--language", "de_AT"}, StartupRequest::OpenWindow, true, "de_AT"},
      {{"--language="}, StartupRequest::OpenWindow, true, ""},  // the system's language
      {{"--language", "xx"}, StartupRequest::BadUsage, false, ""},
      {{"--language"}, StartupRequest::BadUsage, false, ""},
  };
  for (const Row& r : rows) {
    const StartupRequest request = ParseStartupArguments(r.args);
    SCOPED_TRACE(testing::PrintToString(r.args));
    EXPECT_EQ(request.action, r.action) << request.error;
    // Language fields are checked only for rows that open the window.
    if (r.action != StartupRequest::OpenWindow) continue;
    EXPECT_EQ(request.languageGiven, r.given);
    EXPECT_EQ(request.language, r.language);
  }
}

}  // namespace
