// Writing and replacing the open document: what the receiver transfers and the window's close
// share with the open and save commands.
#pragma once
#include <string>

class DocumentFiles {
 public:
  virtual ~DocumentFiles() = default;
  // Saves the document to `path` in its current kind with the busy notice (see Document::Save).
  // A failure is shown with the file and its cause.
  virtual bool SaveDocument(const std::string& path) = 0;
  // Before another file replaces the open document: with unsaved changes, asks whether to save
  // them (Save / Discard / Cancel). True when the open may go on: nothing to save, Discard, or
  // Save that succeeded. Cancel and a save that failed (or a page that is not valid) stop it.
  virtual bool SaveChangesBeforeReplacing() = 0;
  // The same before the window closes, with the close question's text.
  virtual bool SaveChangesBeforeClosing() = 0;
  // Reads `path` into a database of its own; only when it loaded completely does it become the
  // open document, with a new undo history. A failure is shown and leaves the open document,
  // its path, kind and state exactly as they were.
  virtual bool ReplaceDocument(const std::string& path) = 0;
};
