// download and upload: the receiver link from the command line. Status texts go to stdout,
// one per line; on a terminal the progress of each phase is drawn as a bar on one line.
// Ctrl+C (SIGINT) and SIGTERM cancel the transfer the way the Cancel button does: by closing the
// channel. The wait for the receiver's first frame ends after --timeout seconds.
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

#include "app/OptionValues.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocation.h"
#include "cli/ArgParse.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "files/FileIo.h"
#include "link/ReceiverModel.h"
#include "link/StatusCodes.h"
#include "link/TransferSession.h"
#include "link/serial/ComPortNames.h"
#include "link/serial/LinkChannel.h"
#include "link/serial/OpenComPort.h"
#include "link/serial/QtSerialPortChannel.h"

namespace {

// Only the signal handler sets this flag, and it is cleared before each transfer. volatile
// sig_atomic_t is the type a handler may write and the pump may then read.
volatile std::sig_atomic_t g_cancelled = 0;
void OnInterrupt(int) { g_cancelled = 1; }

// Called once, when a CliObserver is built, to decide whether progress is drawn as a bar.
bool StdoutIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdout)) != 0;
#else
  return isatty(STDOUT_FILENO) != 0;
#endif
}

// Routes the session's callbacks. Port errors, file errors and refused line settings go to
// standard error; the file name and status lines go to standard output. On a terminal, progress is
// a bar redrawn on one line. Its public connected flag is what stops the timeout check in
// RunTransfer.
class CliObserver : public rlink::TransferObserver {
 public:
  void OnPortError(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
  void OnFileError(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }
  void OnPortState(bool configured) override {
    if (!configured) std::fprintf(stderr, "torvane-cli: the port's line settings were refused\n");
  }
  void OnFileName(const std::string& path) override { Printf("File Name: %s\n", path.c_str()); }
  void OnStatus(const std::string& text) override {
    // The receiver's first frame is recognised by the exact connect-success status text; once it
    // has come, the timeout no longer applies.
    if (text == rlink::StatusText(rlink::kConnectSuccess)) connected = true;
    // On a terminal a progress text is drawn by OnProgress as a bar.
    if (tty_ && !text.empty() && text.back() == '%') return;
    // When a bar is on the line, a newline ends it first, so the status text starts on a line of
    // its own instead of after the bar.
    if (inBar_) {
      Print("\n");
      inBar_ = false;
    }
    if (!text.empty()) Print(text + "\n");
    std::fflush(stdout);
  }
  void OnProgress(rlink::ProgressPhase phase, int step, int count) override {
    // A count of zero or less draws nothing, which also keeps the division below from dividing by
    // zero.
    if (!tty_ || count <= 0) return;
    constexpr int kWidth = 30;
    // The bar gets an integer share of the 30 columns: step 5 of count 20 gives 5*30/20 = 7 '#'
    // and 23 '.'.
    const int filled = step * kWidth / count;
    // Carriage return and ESC [K move to the start of the line and clear it, so each call redraws
    // the bar in place.
    Printf("\r\033[K[%s%s] %s", std::string(static_cast<size_t>(filled), '#').c_str(),
           std::string(static_cast<size_t>(kWidth - filled), '.').c_str(),
           rlink::ProgressText(phase, step, count).c_str());
    inBar_ = true;
    std::fflush(stdout);
  }

  bool connected = false;  // the receiver's first frame has come

 private:
  bool tty_ = StdoutIsTerminal();
  bool inBar_ = false;
};

// device is what gets opened; display is the name used in messages.
struct PortChoice {
  std::string device;
  std::string display;
};

// --port takes a port number 1..10 or a device path. A number goes through the settings file's
// PORTS section, as in the window, so a USB adapter set up there is found by its number too.
PortChoice ChoosePort(const std::string& port) {
  // A number counts only when the whole text parses and lies in 1..10. "3" takes PortDevice(3)
  // from the settings file and ComDisplayName(3); "11" or "/dev/ttyS0" is used as given for both
  // fields.
  char* end = nullptr;
  const long n = std::strtol(port.c_str(), &end, 10);
  if (!port.empty() && *end == '\0' && n >= 1 && n <= 10) {
    SettingsFile settings(SettingsFilePath(ProgramFolder()));
    const std::string device = ReadOptions(settings).PortDevice(static_cast<int>(n));
    return {device, rlink::ComDisplayName(static_cast<int>(n))};
  }
  return {port, port};
}

// Returns 0 when the session reports success and 1 otherwise. Cancellation and timeout get their
// own message here; any other failure shows only what the observer printed.
int RunTransfer(const PortChoice& port, bool download, const std::string& path, uint8_t kind,
                int timeoutSeconds) {
  // QSerialPort's notifiers want the thread's event dispatcher, which QCoreApplication creates.
  // No event loop runs: the transfer only polls the channel.
  int appArgc = 1;
  char appName[] = "torvane-cli";
  char* appArgv[] = {appName, nullptr};
  std::unique_ptr<QCoreApplication> app;
  // The application object is made only when the channel type is the Qt serial port and no
  // instance exists yet. It lives until this function returns.
  if constexpr (std::is_same_v<rlink::LinkChannel, rlink::QtSerialPortChannel>) {
    if (!QCoreApplication::instance()) app = std::make_unique<QCoreApplication>(appArgc, appArgv);
  }
  rlink::LinkChannel channel;
  CliObserver observer;
  rlink::LinkPacer pacer;
  // The deadline counts from this point, before the port is opened. A timeout of 0 is never
  // checked by the pump.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool timedOut = false;
  // Cancellation and the timeout both end the transfer the same way, by closing the channel from
  // the pacer's pump. The timeout fires only before the first frame and while the port is open,
  // and timedOut latches so the later message can tell a timeout from other failures.
  pacer.pump = [&] {
    if (g_cancelled) channel.CloseComPort();
    if (timeoutSeconds > 0 && !observer.connected && !timedOut && channel.IsPortOpen() &&
        std::chrono::steady_clock::now() >= deadline) {
      timedOut = true;
      channel.CloseComPort();
    }
  };
  rlink::LinkSession session{channel, pacer, observer, [&] {
                               return rlink::OpenComPort(channel, port.device, port.display, observer);
                             }};
  session.finalHoldMs = 0;
  // The flag is cleared before the handlers are installed, so a flag left by an earlier transfer
  // cannot cancel this one.
  g_cancelled = 0;
  auto previousInt = std::signal(SIGINT, OnInterrupt);
  auto previousTerm = std::signal(SIGTERM, OnInterrupt);
  const bool ok = download ? rlink::DownloadToReceiver(session, path, kind)
                           : rlink::UploadFromReceiver(session, path, kind);
  // The handlers that were there before come back once the transfer returns.
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  // The port is closed on every outcome before the result is reported.
  channel.CloseComPort();
  if (ok) return 0;
  // When a cancellation and a timeout both happened, the cancellation message is the one printed.
  if (g_cancelled)
    std::fprintf(stderr, "torvane-cli: the transfer was cancelled%s\n",
                 download ? "" : "; the output file is left as it was");
  else if (timedOut)
    std::fprintf(stderr,
                 "torvane-cli: no answer from the receiver on %s within %d seconds (is it switched on and "
                 "its loader waiting?)\n",
                 port.display.c_str(), timeoutSeconds);
  return 1;
}

// Without --timeout the wait is 120 seconds; 0 means no limit because the pump only checks a
// positive timeout. Otherwise the text must be a whole number from 0 to 86400 ("90s" fails on its
// 's'), and the reason goes into p.error for the caller's UsageError.
bool ParseTimeout(ParsedArgs& p, int& seconds) {
  seconds = 120;
  if (!p.HasValue("--timeout")) return true;
  const std::string& text = p.values["--timeout"];
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || v < 0 || v > 86400) {
    p.error = "the timeout must be a whole number of seconds from 0 (no limit) to 86400, not '" + text + "'";
    return false;
  }
  seconds = static_cast<int>(v);
  return true;
}

}  // namespace

int CmdDownload(const CliArgs& args) {
  const char* usage = "download --port DEVICE [--timeout SECONDS] FILE";
  ParsedArgs p = ParseArgs(args, {}, {"--port", "--timeout"});
  int timeout = 0;
  if (!p.Expect({"FILE"}) || !ParseTimeout(p, timeout)) return UsageError(usage, p.error);
  if (!p.HasValue("--port")) return UsageError(usage, "--port is missing");
  const std::string& file = p.positional[0];
  uint8_t fileKind = 0;
  // The file is checked before the port is touched, and the kind that the check fills in is what
  // the transfer is given.
  if (!CheckDldFileOrSay(file, fileKind)) return 2;
  return RunTransfer(ChoosePort(p.values["--port"]), true, file, fileKind, timeout);
}

int CmdUpload(const CliArgs& args) {
  const char* usage = "upload --port DEVICE --kind data|default [--timeout SECONDS] OUT.dld";
  ParsedArgs p = ParseArgs(args, {}, {"--port", "--kind", "--timeout"});
  int timeout = 0;
  if (!p.Expect({"OUT.dld"}) || !ParseTimeout(p, timeout)) return UsageError(usage, p.error);
  if (!p.HasValue("--port")) return UsageError(usage, "--port is missing");
  // A missing --kind becomes the empty text, so the test below reports it as missing.
  const std::string kind = p.HasValue("--kind") ? p.values["--kind"] : "";
  if (kind != "data" && kind != "default")
    return UsageError(usage,
                      kind.empty() ? "--kind is missing" : "unknown kind '" + kind + "' (data or default)");
  const std::string& file = p.positional[0];
  if (!OutputAllowedOrSay(file, {})) return 2;
  // Only a missing or a regular target is accepted, because the upload is received beside the file
  // and renamed over it.
  const fileio::OutputKind target = fileio::ResolveOutput(file).kind;
  if (target != fileio::OutputKind::Missing && target != fileio::OutputKind::Regular) {
    std::fprintf(stderr,
                 "%s: an upload is received beside its file and renamed over it, so it goes to a "
                 "regular file only (nothing was written)\n",
                 file.c_str());
    return 2;
  }
  const uint8_t fileKind = kind == "data" ? rlink::kDataFileKind : rlink::kDefaultFileKind;
  return RunTransfer(ChoosePort(p.values["--port"]), false, file, fileKind, timeout);
}
