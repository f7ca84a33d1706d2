// The open and save commands of the main window: Open Data, Open Default, Reopen, the file
// named at start-up, Save, Save to Data and Save to Default.
#pragma once
#include <string>

#include "app/DocumentController.h"
#include "import/SatcoDxImport.h"

class FileCommands : public DocumentController {
 public:
  void ResetFileState(DocumentHost& host) override;
  void Open(DocumentHost& host, OpenCommand command) override;
  void Reopen(DocumentHost& host, const std::string& path) override;
  void OpenAtStartup(DocumentHost& host, const std::string& path) override;
  void Save(DocumentHost& host, SaveCommand command) override;
  // SB_SatCoDXClick: imports a SatcoDX file into the open database.
  void ImportSatcoDx(DocumentHost& host) override;
  // SB_OptimizeClick: the options dialog, then, on OK, the optimiser on the selected satellite.
  void Optimize(DocumentHost& host) override;

  // Loads `path` (kind already set, editor already reset) with the busy notice; shows the load
  // error, or records the path in the recent-files list and starts a new undo history. Returns
  // whether the database loaded.
  static bool LoadDocument(DocumentHost& host, const std::string& path);
  // Saves the document to `path` in the database's current kind with the busy notice. The first
  // save of the run over an existing file keeps the old file as NAME.bak first (option
  // keepBackup); a backup that cannot be written stops the save. A save makes the saved state the
  // undo history's clean point. A failure is shown with the file and its cause and leaves the
  // data-modified flag as it was.
  static bool SaveDocument(DocumentHost& host, const std::string& path);
  // Before another file replaces the open document: with unsaved changes, asks whether to save
  // them (Save / Discard / Cancel). True when the open may go on: nothing to save, Discard, or
  // Save that succeeded. Cancel and a save that failed (or a page that is not valid) stop it.
  static bool SaveChangesBeforeReplacing(DocumentHost& host);
  // Loads `path` (of file kind `kind`) into a database of its own; only when it loaded completely
  // does it become the open document, with a new undo history. A failure is shown and leaves the
  // open document, its path, kind and flags exactly as they were.
  static bool ReplaceDocument(DocumentHost& host, const std::string& path, uint8_t kind);

 private:
  // Reopen and start-up: any kind the editor knows, `forgetMissing` drops a missing path from
  // the recent-files list.
  void OpenKnownFile(DocumentHost& host, const std::string& path, bool forgetMissing);

  satcodx::ImportState m_satcoDx;  // carried from one import to the next
};
