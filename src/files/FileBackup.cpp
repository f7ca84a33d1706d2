/*
 * Makes a backup of a file by reading the whole source into memory and passing it to
 * ReplaceFileWithMode with the source's permission bits, so the copy is written the way
 * ReplaceFile writes. Any failure names the file concerned in `why`.
 */
#include "files/FileBackup.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/FileIo.h"

namespace fileio {

std::string BackupPath(const std::string& path) { return path + ".bak"; }

bool CopyFileReplacing(const std::string& from, const std::string& to, std::string* why) {
  auto fail = [why](const std::string& name, const std::string& reason) {
    if (why) *why = name + ": " + reason;
    return false;
  };
  namespace fs = std::filesystem;
  std::error_code ec;
  // A missing file or a failed status call is reported with the system's own message.
  const fs::file_status status = fs::status(from, ec);
  if (ec) return fail(from, ec.message());
  if (!fs::is_regular_file(status)) return fail(from, "not a regular file");
  errno = 0;
  std::ifstream in(from, std::ios::binary);
  if (!in) return fail(from, SystemReason(errno));
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return fail(from, SystemReason(errno));
  // The copy takes the permissions of `from`; the rules of ReplaceFile decide how `to` is written.
  std::string reason;
  // Only the permission bits are passed (masked with 07777); the file type bits are dropped.
  if (!ReplaceFileWithMode(to, bytes.data(), bytes.size(),
                           static_cast<unsigned>(status.permissions()) & 07777, &reason))
    return fail(to, reason);
  return true;
}

}  // namespace fileio
