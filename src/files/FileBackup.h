// Keeping a copy of a file before it is replaced.
#pragma once
#include <string>

namespace fileio {

// "NAME.dld" -> "NAME.dld.bak", in the same folder.
std::string BackupPath(const std::string& path);

// Copies the regular file `from` over `to` as ReplaceFile writes (a regular file is replaced by a
// complete copy renamed over it), giving the copy the permissions of `from`. On failure `to` is
// left as it was and `why` (when given) receives the file concerned and the reason.
bool CopyFileReplacing(const std::string& from, const std::string& to, std::string* why = nullptr);

}  // namespace fileio
