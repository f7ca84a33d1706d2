// The command line of the window program: `torvane [--help] [--version] [--language CODE]
// [FILE.dld]`. Read
// before the window system starts, so that --help and --version work without a display.
#pragma once
#include <string>
#include <vector>

struct StartupRequest {
  enum Action { OpenWindow, ShowHelp, ShowVersion, BadUsage } action = OpenWindow;
  std::string file;  // OpenWindow: the file to open once the window is up; empty for none
  bool languageGiven = false;
  std::string language;  // OpenWindow: --language CODE, for this run over the Options' choice
  std::string error;     // BadUsage: what was wrong
};

// Reads the arguments after the program name. The window toolkit's own options (-platform NAME,
// -style NAME, -reverse, ...) are passed over, so that they reach it unchanged.
StartupRequest ParseStartupArguments(const std::vector<std::string>& args);

// "torvane-cli 2.0.12 (receiver model STi710X)".
std::string VersionText(const std::string& program);
// The --help text of the window program.
std::string StartupUsage();

// Prints what a request other than OpenWindow asks for (help and version on standard output,
// a usage error with the usage on standard error) and returns the exit code: 0, or 2 for
// bad usage.
int AnswerStartupRequest(const StartupRequest& request);
