/*
 * Turns the window program's arguments into a StartupRequest, and answers help, version and usage
 * errors before any window exists. Each argument is, in turn, a file name, "--", help, version,
 * --language, a toolkit option (skipped together with its value), or an error.
 */
#include "app/StartupOptions.h"

#include <cstdio>

#include "app/AppInfo.h"
#include "app/WindowLanguages.h"
#include "files/PartitionMaps.h"

namespace {

// Options of the window toolkit that take a value, and those that stand alone; it accepts
// them with one dash or two, and the value also as "-option=value".
const char* const kToolkitValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "icon"};
// With "=value" attached, these are not recognised, and the argument is reported as unknown.
const char* const kToolkitFlags[] = {"reverse", "nograb", "dograb", "widgetcount", "sync", "testability"};

// 0: not a toolkit option; 1: a toolkit option standing alone; 2: one followed by its value.
int ToolkitOptionWords(const std::string& arg) {
  // "--style=fusion" and "-style=fusion" both leave "style=fusion".
  std::string name = arg.substr(arg.rfind("--", 0) == 0 ? 2 : 1);
  const size_t eq = name.find('=');
  const bool inlineValue = eq != std::string::npos;
  if (inlineValue) name.resize(eq);
  // qmljsdebugger counts as one word either way, so its value must be attached with "=".
  if (name == "qmljsdebugger") return 1;
  for (const char* o : kToolkitValueOptions)
    if (name == o) return inlineValue ? 1 : 2;
  for (const char* o : kToolkitFlags)
    if (name == o && !inlineValue) return 1;
  return 0;
}

}  // namespace

StartupRequest ParseStartupArguments(const std::vector<std::string>& args) {
  StartupRequest request;
  // Every error returns through this, carrying the message along with whatever was read so far.
  auto bad = [&request](const std::string& error) {
    request.action = StartupRequest::BadUsage;
    request.error = error;
    return request;
  };
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-", and every argument after "--", counts as a file name.
    const bool option = !optionsEnded && arg.size() > 1 && arg[0] == '-';
    if (!option) {
      if (!request.file.empty())
        return bad("only one file can be opened: '" + request.file + "', '" + arg + "'");
      request.file = arg;
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      request.action = StartupRequest::ShowHelp;
      // Help and version return at once; the arguments after them are not looked at.
      return request;
    } else if (arg == "--version" || arg == "-v") {
      request.action = StartupRequest::ShowVersion;
      return request;
    } else if (arg == "--language" || arg.rfind("--language=", 0) == 0) {
      std::string code;
      if (arg == "--language") {
        // The code must be the next argument; "torvane --language" has none.
        if (++i == args.size())
          return bad("option '--language' needs a language code (" + WindowLanguageCodes() + ")");
        code = args[i];
      } else {
        code = arg.substr(std::string("--language=").size());
      }
      // An empty code, as in "--language=", is accepted and means the system's language; "de_AT"
      // passes on its language part.
      if (!code.empty() && !FindWindowLanguage(code))
        return bad("unknown language '" + code + "' (" + WindowLanguageCodes() + ")");
      request.languageGiven = true;
      request.language = code;
    } else if (const int words = ToolkitOptionWords(arg)) {
      // Advancing i past the value keeps it from being read as a file name.
      if (words == 2 && ++i == args.size()) return bad("option '" + arg + "' needs a value");
    } else {
      return bad("unknown option '" + arg + "'");
    }
  }
  return request;
}

std::string VersionText(const std::string& program) {
  return program + " " + kProgramVersion + " (receiver model " + files::ModelName(files::kBuildModel) + ")";
}

std::string StartupUsage() {
  return std::string("Usage: torvane [OPTION]... [FILE.dld]\n") + "Edit the channel database of " +
         files::ModelName(files::kBuildModel) +
         " set-top receivers: satellites, transponders, services,\n"
         "providers, CA systems, favorite groups and the receiver's settings.\n"
         "\n"
         "  FILE.dld         open this receiver data or default file when the window is up\n"
         "  --language CODE  the window's language for this run: " +
         WindowLanguageCodes() +
         "\n"
         "                   (empty: the system's; Options > Language keeps a choice)\n"
         "  -h, --help       show this help and exit\n"
         "  -v, --version    show the version and exit\n"
         "\n"
         "Options of the Qt window system (-platform NAME, -style NAME, ...) are passed on.\n"
         "The same files from scripts: torvane-cli --help.\n";
}

int AnswerStartupRequest(const StartupRequest& request) {
  switch (request.action) {
    case StartupRequest::ShowHelp: std::fputs(StartupUsage().c_str(), stdout); return 0;
    case StartupRequest::ShowVersion: std::printf("%s\n", VersionText("torvane").c_str()); return 0;
    case StartupRequest::BadUsage:
      std::fprintf(stderr, "torvane: %s\n%s", request.error.c_str(), StartupUsage().c_str());
      return 2;
    // OpenWindow prints nothing and gives 0.
    case StartupRequest::OpenWindow: break;
  }
  return 0;
}
