// Runs torvane-cli as a user does and keeps what it printed on stdout and stderr.
#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct CliRun {
  int code;
  std::string out;
};

inline CliRun Cli(const std::string& args) {
  const std::string cmd = std::string(TORVANE_CLI) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  CliRun r{-1, {}};
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A path quoted for the shell.
inline std::string Q(const std::string& path) { return "'" + path + "'"; }

// Runs torvane-cli with its standard output sent to `stdoutPath` (a file or a device made for the
// test); `out` then holds what it said on standard error. `shellPrefix` runs before it in the
// same shell ("ulimit -f 4;").
inline CliRun CliToFile(const std::string& args, const std::string& stdoutPath,
                        const std::string& shellPrefix = "") {
  const std::string cmd =
      shellPrefix + " exec " + std::string(TORVANE_CLI) + " " + args + " 2>&1 >'" + stdoutPath + "'";
  FILE* p = popen(cmd.c_str(), "r");
  CliRun r{-1, {}};
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
