// The open and save commands on receiver data files: Open Data, Open Default, Reopen, the file
// named at start-up, Save, Save to Data and Save to Default; and the saving and replacing of the
// open document that the receiver transfers and the close question use.
#pragma once
#include <QCoreApplication>
#include <string>

#include "doc/DocumentCommands.h"
#include "doc/DocumentFiles.h"
#include "doc/DocumentHost.h"

class DldFileCommands : public FileCommands, public DocumentFiles {
  Q_DECLARE_TR_FUNCTIONS(DldFileCommands)

 public:
  explicit DldFileCommands(DocumentHost& host) : m_host(host) {}

  // FileCommands
  void Open(OpenCommand command) override;
  void Reopen(const std::string& path) override;
  void OpenAtStartup(const std::string& path) override;
  void Save(SaveCommand command) override;
  bool ConfirmClose() override { return SaveChangesBeforeClosing(); }

  // DocumentFiles
  bool SaveDocument(const std::string& path) override;
  bool SaveChangesBeforeReplacing() override;
  bool SaveChangesBeforeClosing() override;
  bool ReplaceDocument(const std::string& path) override;

 private:
  // Reopen and start-up: any kind the editor knows, `forgetMissing` drops a missing path from
  // the recent-files list.
  void OpenKnownFile(const std::string& path, bool forgetMissing);
  // Asks `question` with Save / Discard / Cancel when the document has unsaved changes.
  bool SaveChangesFirst(const std::string& question);

  DocumentHost& m_host;
};
