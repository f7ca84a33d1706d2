// The window-wide state of the open document.
#pragma once
#include <string>

#include "app/EditHistory.h"
#include "app/ReplacedFileBackups.h"

class UserDialogs;

struct DocumentState {
  bool databaseLoaded = false;
  bool dataModified = false;      // channel data edited since the last load or save
  bool settingsModified = false;  // System page edited since the last load (a save keeps it)
  bool cutPending = false;        // services cut and waiting for Paste
  std::string documentPath;       // path of the open document; kept when an open is refused
  ReplacedFileBackups backups;    // the files this run has kept as NAME.bak; lives for the run
  EditHistory history;            // undo and redo of the open document; started by every load

  bool IsModified() const { return dataModified || settingsModified; }
};

// The close question: with unsaved changes asks message 15 and allows closing only on Yes;
// without changes allows closing at once.
bool ConfirmClose(const DocumentState& state, UserDialogs& dialogs);
