/*
 * Wraps standard output so failed writes are remembered rather than checked at each call: Print
 * and Printf record the first errno, and FinishOutput flushes and reports it once at the end. The
 * other helpers print usage errors and vet or write output files, saying on standard error why a
 * step failed.
 */
#include "cli/CliOutput.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "files/FileIo.h"

namespace {

int g_stdoutError = 0;  // errno of the first write to standard output that failed

void Remember(bool ok) {
  // Only the first failure is kept; when the failing call left errno at zero, EIO is used so the
  // failure still counts.
  if (!ok && g_stdoutError == 0) g_stdoutError = errno ? errno : EIO;
}

}  // namespace

void Print(const std::string& text) {
  if (text.empty()) return;
  // errno is cleared first so a value left by an earlier call is not blamed for this write.
  errno = 0;
  Remember(std::fwrite(text.data(), 1, text.size(), stdout) == text.size());
}

void Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  // This call only measures the length; `again` is needed because a va_list cannot be reused once
  // consumed. A negative length prints nothing.
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::vector<char> text(static_cast<size_t>(n > 0 ? n : 0) + 1);
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  Print(std::string(text.data(), static_cast<size_t>(n > 0 ? n : 0)));
}

bool FinishOutput() {
  errno = 0;
  Remember(std::fflush(stdout) == 0 && !std::ferror(stdout));
  if (g_stdoutError == 0) return true;
  std::fprintf(stderr, "torvane-cli: standard output: %s\n", fileio::SystemReason(g_stdoutError).c_str());
  return false;
}

int UsageError(const std::string& usage, const std::string& what) {
  const std::string command = usage.substr(0, usage.find(' '));
  std::fprintf(stderr, "torvane-cli %s: %s\nusage: torvane-cli %s\n(torvane-cli %s --help tells more)\n",
               command.c_str(), what.c_str(), usage.c_str(), command.c_str());
  return 2;
}

bool OutputAllowedOrSay(const std::string& out, std::initializer_list<std::string> inputs) {
  for (const std::string& in : inputs) {
    // Empty input names are skipped.
    if (in.empty() || !fileio::SameFile(in, out)) continue;
    std::fprintf(stderr, "%s: is the input %s; give another output file (nothing was written)\n", out.c_str(),
                 in.c_str());
    return false;
  }
  const std::string refused = fileio::OutputRefusal(out);
  if (refused.empty()) return true;
  std::fprintf(stderr, "%s: %s (nothing was written)\n", out.c_str(), refused.c_str());
  return false;
}

bool WriteOutputOrSay(const std::string& path, const std::string& text) {
  std::string why;
  if (fileio::ReplaceFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), &why))
    return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
  return false;
}
