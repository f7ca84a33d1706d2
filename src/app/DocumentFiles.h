// Writing and replacing the open document: what the receiver transfers share with the open and
// save commands.
#pragma once
#include <cstdint>
#include <string>

class DocumentFiles {
 public:
  virtual ~DocumentFiles() = default;
  // Saves the document to `path` in the database's current kind with the busy notice. The first
  // save of the run over an existing file keeps the old file as NAME.bak first (option
  // keepBackup); a backup that cannot be written stops the save. A save makes the saved state the
  // undo history's clean point. A failure is shown with the file and its cause and leaves the
  // data-modified flag as it was.
  virtual bool SaveDocument(const std::string& path) = 0;
  // Before another file replaces the open document: with unsaved changes, asks whether to save
  // them (Save / Discard / Cancel). True when the open may go on: nothing to save, Discard, or
  // Save that succeeded. Cancel and a save that failed (or a page that is not valid) stop it.
  virtual bool SaveChangesBeforeReplacing() = 0;
  // Loads `path` (of file kind `kind`) into a database of its own; only when it loaded completely
  // does it become the open document, with a new undo history. A failure is shown and leaves the
  // open document, its path, kind and flags exactly as they were.
  virtual bool ReplaceDocument(const std::string& path, uint8_t kind) = 0;
};
