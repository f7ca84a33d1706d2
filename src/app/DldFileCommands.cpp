#include "app/DldFileCommands.h"

#include <filesystem>
#include <memory>

#include "app/DocumentIO.h"
#include "app/MessageCatalogue.h"
#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "files/PartitionMaps.h"

namespace {

const char kSaveChangesQuestion[] =
    "The open file has changes that are not saved.\nSave them before another file replaces it?";

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Runs the page check of a save; shows the problem and selects its row when there is one.
bool PageIsValid(DocumentHost& host) {
  int row = -1;
  const int code = host.CheckPageBeforeLeaving(&row);
  if (code == 0) return true;
  ShowMessage(host.Dialogs(), static_cast<uint16_t>(code), notice::kValidationError);
  host.SelectPageRow(row);
  return false;
}

void AfterLoad(DocumentHost& host, bool loaded) {
  host.Document().databaseLoaded = loaded;
  if (!loaded) return;
  host.PreparePage();
  host.EnterDocumentState();
}

}  // namespace

bool DldFileCommands::LoadDocument(const std::string& path) {
  UserDialogs& dialogs = m_host.Dialogs();
  dialogs.ShowBusyNotice(GetMessageText(kMsgLoading));
  const DocResult r = LoadDldFile(m_host.Database(), path, m_host.WorkFolder());
  dialogs.HideBusyNotice();
  if (!r.ok) {
    m_host.Document().history.Clear();
    // The catalogue text, and on a second line why the file could not be read.
    dialogs.Notify(notice::kLoadError, r.messageCode ? r.NoticeText() : "Open File Error: " + r.detail);
    return false;
  }
  AddRecentFile(m_host.Settings(), path);
  m_host.Document().history.Start(m_host.Database());
  return true;
}

bool DldFileCommands::SaveChangesBeforeReplacing() {
  DocumentState& doc = m_host.Document();
  if (!doc.databaseLoaded || !doc.IsModified()) return true;
  switch (m_host.Dialogs().AskDestructive(notice::kSaveChangesQuestion, kSaveChangesQuestion)) {
    case Answer::Yes: return PageIsValid(m_host) && SaveDocument(doc.documentPath);
    case Answer::No: return true;
    default: return false;
  }
}

bool DldFileCommands::ReplaceDocument(const std::string& path, uint8_t kind) {
  UserDialogs& dialogs = m_host.Dialogs();
  auto loaded = std::make_unique<m_DataBase>();
  loaded->SetFileKind(kind);
  dialogs.ShowBusyNotice(GetMessageText(kMsgLoading));
  const DocResult r = LoadDldFile(*loaded, path, m_host.WorkFolder());
  if (!r.ok) {
    dialogs.HideBusyNotice();
    // The catalogue text, and on a second line why the file could not be read.
    dialogs.Notify(notice::kLoadError, r.messageCode ? r.NoticeText() : "Open File Error: " + r.detail);
    return false;
  }
  // The file is whole: read it again into the window's own database, which keeps what the
  // window installed in it (the favorite notices). Should the second read fail, the copy read
  // first stands in for it.
  m_host.ResetEditor();
  m_DataBase& db = m_host.Database();
  db.SetFileKind(kind);
  if (!LoadDldFile(db, path, m_host.WorkFolder()).ok) db = *loaded;
  dialogs.HideBusyNotice();
  DocumentState& doc = m_host.Document();
  doc.documentPath = path;
  AddRecentFile(m_host.Settings(), path);
  doc.history.Start(m_host.Database());
  AfterLoad(m_host, true);
  return true;
}

bool DldFileCommands::SaveDocument(const std::string& path) {
  UserDialogs& dialogs = m_host.Dialogs();
  DocumentState& doc = m_host.Document();
  std::string backupProblem;
  if (!doc.backups.BeforeReplacing(path, m_host.Options().keepBackup, &backupProblem)) {
    dialogs.Notify(notice::kValidationError, backupProblem);
    return false;
  }
  const bool wasModified = doc.dataModified;
  doc.dataModified = false;
  dialogs.ShowBusyNotice(GetMessageText(kMsgSaving));
  const DocResult r = SaveDldFile(m_host.Database(), path, m_host.WorkFolder(), doc.settingsModified);
  dialogs.HideBusyNotice();
  if (r.ok) {
    doc.history.MarkSaved(m_host.Database());
    return true;
  }
  // Nothing was written over the target; keep the edits marked as unsaved.
  doc.dataModified = wasModified;
  // The detail names the file and the system's reason.
  dialogs.Notify(notice::kValidationError, r.message + ": " + (r.detail.empty() ? path : r.detail));
  return false;
}

void DldFileCommands::Open(OpenCommand command) {
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string path = dialogs.ChooseOpenPath(OpenDldDialogOptions());
  if (path.empty()) return;
  uint8_t kind = 0;
  const DocResult check =
      CheckDldFile(path, command == OpenCommand::Data ? KindWanted::Data : KindWanted::Default, kind);
  if (!check.ok) {
    // The open document, its path, kind and header stay as they were.
    dialogs.Notify(check.messageCode == kMsgWrongKind ? notice::kValidationError : notice::kLoadError,
                   check.NoticeText());
    return;
  }
  if (!SaveChangesBeforeReplacing()) return;
  ReplaceDocument(path, kind);
}

void DldFileCommands::OpenKnownFile(const std::string& path, bool forgetMissing) {
  uint8_t kind = 0;
  const DocResult check = CheckDldFile(path, KindWanted::Either, kind);
  if (!check.ok) {
    m_host.Dialogs().Notify(notice::kLoadError, check.NoticeText());
    if (forgetMissing && check.messageCode == kMsgFileNotExist) RemoveRecentFile(m_host.Settings(), path);
    return;
  }
  if (!SaveChangesBeforeReplacing()) return;
  ReplaceDocument(path, kind);
}

void DldFileCommands::Reopen(const std::string& path) { OpenKnownFile(path, true); }

void DldFileCommands::OpenAtStartup(const std::string& path) {
  // A path given on the command line is relative to where the program was started; the
  // document path and the recent-files list need it whole.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  OpenKnownFile(ec ? path : whole.lexically_normal().string(), false);
}

void DldFileCommands::Save(SaveCommand command) {
  DocumentState& doc = m_host.Document();
  if (!doc.databaseLoaded) return;
  if (!PageIsValid(m_host)) return;
  if (command == SaveCommand::Save) {
    SaveDocument(doc.documentPath);
    return;
  }
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string path = dialogs.ChooseSavePath(SaveDldDialogOptions());
  if (path.empty()) return;
  if (Exists(path) && !AskMessage(dialogs, kMsgOverwrite)) return;
  m_DataBase& db = m_host.Database();
  const uint8_t previousKind = db.FileKind();
  db.SetFileKind(command == SaveCommand::SaveToData ? files::kKindData : files::kKindDefault);
  if (!SaveDocument(path)) {
    db.SetFileKind(previousKind);
    return;
  }
  // The saved file becomes the document: reload it so the window shows what was written.
  doc.documentPath = path;
  m_host.ResetEditor();
  AfterLoad(m_host, LoadDocument(path));
}
