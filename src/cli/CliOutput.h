// What torvane-cli writes: standard output with every write checked, usage errors that say what
// was wrong, and the checks and writes of output files.
#pragma once
#include <initializer_list>
#include <string>

// Standard output. A write that fails is remembered; FinishOutput reports it.
void Print(const std::string& text);
void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Flushes standard output at the end of a command; false after saying on standard error why it
// could not be written.
bool FinishOutput();

// A command line the command cannot take: says what is wrong and how the command is used, on
// standard error. Returns exit code 2.
int UsageError(const std::string& usage, const std::string& what);

// Checks, before any work, that `out` may be written: it is neither one of `inputs` (the same
// file under any name) nor a folder or a kind of file that is never written. False after saying
// why on standard error.
bool OutputAllowedOrSay(const std::string& out, std::initializer_list<std::string> inputs);

// Writes `text` to `path` whole (as the file layer writes every output); false after saying why.
bool WriteOutputOrSay(const std::string& path, const std::string& text);
