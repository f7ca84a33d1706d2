// Keeping a copy of a file before it is replaced.
#pragma once
#include <string>

namespace fileio {

// "NAME.dld" -> "NAME.dld.bak", in the same folder.
std::string BackupPath(const std::string& path);

// Copies `from` over `to`: the copy is written to a temporary file beside `to`, flushed to the
// disk and renamed over it, and gets the permissions of `from`. On failure `to` is left as it
// was and `why` (when given) receives the file concerned and the system's reason.
bool CopyFileReplacing(const std::string& from, const std::string& to, std::string* why = nullptr);

}  // namespace fileio
