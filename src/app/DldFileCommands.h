// The open and save commands on receiver data files: Open Data, Open Default, Reopen, the file
// named at start-up, Save, Save to Data and Save to Default; and the saving and replacing of the
// open document that the receiver transfers use.
#pragma once
#include <cstdint>
#include <string>

#include "app/DocumentCommands.h"
#include "app/DocumentFiles.h"
#include "app/DocumentHost.h"

class DldFileCommands : public FileCommands, public DocumentFiles {
 public:
  explicit DldFileCommands(DocumentHost& host) : m_host(host) {}

  // FileCommands
  void Open(OpenCommand command) override;
  void Reopen(const std::string& path) override;
  void OpenAtStartup(const std::string& path) override;
  void Save(SaveCommand command) override;

  // DocumentFiles
  bool SaveDocument(const std::string& path) override;
  bool SaveChangesBeforeReplacing() override;
  bool ReplaceDocument(const std::string& path, uint8_t kind) override;

 private:
  // Loads `path` (kind already set, editor already reset) with the busy notice; shows the load
  // error, or records the path in the recent-files list and starts a new undo history. Returns
  // whether the database loaded.
  bool LoadDocument(const std::string& path);
  // Reopen and start-up: any kind the editor knows, `forgetMissing` drops a missing path from
  // the recent-files list.
  void OpenKnownFile(const std::string& path, bool forgetMissing);

  DocumentHost& m_host;
};
