// The backup a save keeps of the file it replaces: before the first save of a run of the editor
// over an existing file, the old file is copied to NAME.bak beside it (replacing an older
// backup). Later saves over the same file keep that first backup, so it holds the file as it
// was before this run changed it.
#pragma once
#include <set>
#include <string>

class ReplacedFileBackups {
 public:
  // Call before `path` is replaced. Does nothing (and succeeds) when `enabled` is off, the file
  // does not exist or this run has already kept it. False when the backup could not be written:
  // `message` then holds the text for the user, and the save must not go on.
  bool BeforeReplacing(const std::string& path, bool enabled, std::string* message);
  bool Kept(const std::string& path) const;

 private:
  static std::string Key(const std::string& path);

  std::set<std::string> m_kept;  // files whose backup this run has written
};
