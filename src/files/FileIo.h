// Whole-file reads and writes for the file layer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fileio {

bool Exists(const std::string& path);
// Reads at most `limit` bytes from the start of the file.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t limit);
// `why`, when given, receives the system's reason for a failure.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why = nullptr);

// What a write to a path would reach, its symbolic links followed.
enum class OutputKind { Missing, Regular, CharDevice, Fifo, Directory, Other };
struct OutputTarget {
  std::string path;  // the path with every symbolic link followed
  OutputKind kind = OutputKind::Missing;
};
OutputTarget ResolveOutput(const std::string& path);
// Why nothing may be written to `path` (a folder, or a kind of file that is neither a regular
// file, a character device nor a FIFO); empty when it may be written.
std::string OutputRefusal(const std::string& path);
// The two paths name one file: the same device and inode, or, where either does not exist yet,
// the same path once links, "." and ".." are resolved.
bool SameFile(const std::string& a, const std::string& b);

// Writes `path` whole or leaves it as it was. A regular file (or none) is replaced by a file
// written beside it, flushed to the disk and renamed over it; it keeps the old file's
// permissions. A symbolic link is followed: its target is replaced, the link stays. A character
// device or a FIFO is written directly, and its write errors are reported. Anything else (a
// folder, a block device, a socket) is refused and left alone.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why = nullptr);
bool ReplaceFile(const std::string& path, const uint8_t* bytes, size_t count, std::string* why = nullptr);
// The same, giving a new regular file the permission bits `mode` rather than the old file's.
bool ReplaceFileWithMode(const std::string& path, const uint8_t* bytes, size_t count, unsigned mode,
                         std::string* why = nullptr);
// Overwrites `count` bytes at `offset` of an existing file.
bool WriteAt(const std::string& path, size_t offset, const uint8_t* bytes, size_t count,
             std::string* why = nullptr);
// The system's text for the error number `error` ("No space left on device").
std::string SystemReason(int error);
std::string Join(const std::string& dir, const char* name);

}  // namespace fileio
