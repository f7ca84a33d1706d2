/*
 * Keeps at most one backup per file in a run. BeforeReplacing copies an existing regular file to
 * its backup path only the first time its key is seen, and Kept reports whether that key has been
 * seen.
 */
#include "doc/ReplacedFileBackups.h"

#include <QCoreApplication>
#include <filesystem>

#include "doc/FilledText.h"
#include "files/FileBackup.h"

// When the path cannot be made canonical, the path as given is the key, so two spellings may then
// count as two files.
std::string ReplacedFileBackups::Key(const std::string& path) {
  // One file under several spellings (relative, "..", links) is one file.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : whole.string();
}

bool ReplacedFileBackups::Kept(const std::string& path) const { return m_kept.count(Key(path)) != 0; }

bool ReplacedFileBackups::BeforeReplacing(const std::string& path, bool enabled, std::string* message) {
  if (!enabled) return true;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return true;
  const std::string key = Key(path);
  if (m_kept.count(key)) return true;
  const std::string backup = fileio::BackupPath(path);
  std::string why;
  if (!fileio::CopyFileReplacing(path, backup, &why)) {
    //: %1 is the path of the backup, %2 the system's reason.
    if (message)
      *message = FillText(QCoreApplication::translate("ReplacedFileBackups",
                                                      "The file to be replaced could not be kept as %1: %2. "
                                                      "Nothing was written."),
                          {backup, why});
    // The key is not stored on failure, so the next save tries the backup again.
    return false;
  }
  m_kept.insert(key);
  return true;
}
