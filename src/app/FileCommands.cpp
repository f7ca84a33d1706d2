#include "app/FileCommands.h"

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

void FileCommands::ResetFileState(DocumentHost& host) { host.Database().ResetFileState(); }

bool FileCommands::LoadDocument(DocumentHost& host, const std::string& path) {
  UserDialogs& dialogs = host.Dialogs();
  dialogs.ShowBusyNotice(GetMessageText(kMsgLoading));
  const DocResult r = LoadDldFile(host.Database(), path, host.WorkFolder());
  dialogs.HideBusyNotice();
  if (!r.ok) {
    host.Document().history.Clear();
    // The catalogue text, and on a second line why the file could not be read.
    dialogs.Notify(notice::kLoadError, r.messageCode ? r.NoticeText() : "Open File Error: " + r.detail);
    return false;
  }
  AddRecentFile(host.Settings(), path);
  host.Document().history.Start(host.Database());
  return true;
}

bool FileCommands::SaveChangesBeforeReplacing(DocumentHost& host) {
  DocumentState& doc = host.Document();
  if (!doc.databaseLoaded || !doc.IsModified()) return true;
  switch (host.Dialogs().AskDestructive(notice::kSaveChangesQuestion, kSaveChangesQuestion)) {
    case Answer::Yes: return PageIsValid(host) && SaveDocument(host, doc.documentPath);
    case Answer::No: return true;
    default: return false;
  }
}

bool FileCommands::ReplaceDocument(DocumentHost& host, const std::string& path, uint8_t kind) {
  UserDialogs& dialogs = host.Dialogs();
  auto loaded = std::make_unique<m_DataBase>();
  loaded->SetFileKind(kind);
  dialogs.ShowBusyNotice(GetMessageText(kMsgLoading));
  const DocResult r = LoadDldFile(*loaded, path, host.WorkFolder());
  if (!r.ok) {
    dialogs.HideBusyNotice();
    // The catalogue text, and on a second line why the file could not be read.
    dialogs.Notify(notice::kLoadError, r.messageCode ? r.NoticeText() : "Open File Error: " + r.detail);
    return false;
  }
  // The file is whole: read it again into the window's own database, which keeps what the
  // window installed in it (the favorite notices). Should the second read fail, the copy read
  // first stands in for it.
  host.ResetEditor();
  m_DataBase& db = host.Database();
  db.SetFileKind(kind);
  if (!LoadDldFile(db, path, host.WorkFolder()).ok) db = *loaded;
  dialogs.HideBusyNotice();
  DocumentState& doc = host.Document();
  doc.documentPath = path;
  AddRecentFile(host.Settings(), path);
  doc.history.Start(host.Database());
  AfterLoad(host, true);
  return true;
}

bool FileCommands::SaveDocument(DocumentHost& host, const std::string& path) {
  UserDialogs& dialogs = host.Dialogs();
  DocumentState& doc = host.Document();
  std::string backupProblem;
  if (!doc.backups.BeforeReplacing(path, host.Options().keepBackup, &backupProblem)) {
    dialogs.Notify(notice::kValidationError, backupProblem);
    return false;
  }
  const bool wasModified = doc.dataModified;
  doc.dataModified = false;
  dialogs.ShowBusyNotice(GetMessageText(kMsgSaving));
  const DocResult r = SaveDldFile(host.Database(), path, host.WorkFolder(), doc.settingsModified);
  dialogs.HideBusyNotice();
  if (r.ok) {
    doc.history.MarkSaved(host.Database());
    return true;
  }
  // Nothing was written over the target; keep the edits marked as unsaved.
  doc.dataModified = wasModified;
  // The detail names the file and the system's reason.
  dialogs.Notify(notice::kValidationError, r.message + ": " + (r.detail.empty() ? path : r.detail));
  return false;
}

void FileCommands::Open(DocumentHost& host, OpenCommand command) {
  UserDialogs& dialogs = host.Dialogs();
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
  if (!SaveChangesBeforeReplacing(host)) return;
  ReplaceDocument(host, path, kind);
}

void FileCommands::OpenKnownFile(DocumentHost& host, const std::string& path, bool forgetMissing) {
  uint8_t kind = 0;
  const DocResult check = CheckDldFile(path, KindWanted::Either, kind);
  if (!check.ok) {
    host.Dialogs().Notify(notice::kLoadError, check.NoticeText());
    if (forgetMissing && check.messageCode == kMsgFileNotExist) RemoveRecentFile(host.Settings(), path);
    return;
  }
  if (!SaveChangesBeforeReplacing(host)) return;
  ReplaceDocument(host, path, kind);
}

void FileCommands::Reopen(DocumentHost& host, const std::string& path) { OpenKnownFile(host, path, true); }

void FileCommands::OpenAtStartup(DocumentHost& host, const std::string& path) {
  // A path given on the command line is relative to where the program was started; the
  // document path and the recent-files list need it whole.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  OpenKnownFile(host, ec ? path : whole.lexically_normal().string(), false);
}

void FileCommands::Save(DocumentHost& host, SaveCommand command) {
  DocumentState& doc = host.Document();
  if (!doc.databaseLoaded) return;
  if (!PageIsValid(host)) return;
  if (command == SaveCommand::Save) {
    SaveDocument(host, doc.documentPath);
    return;
  }
  UserDialogs& dialogs = host.Dialogs();
  const std::string path = dialogs.ChooseSavePath(SaveDldDialogOptions());
  if (path.empty()) return;
  if (Exists(path) && !AskMessage(dialogs, kMsgOverwrite)) return;
  m_DataBase& db = host.Database();
  const uint8_t previousKind = db.FileKind();
  db.SetFileKind(command == SaveCommand::SaveToData ? files::kKindData : files::kKindDefault);
  if (!SaveDocument(host, path)) {
    db.SetFileKind(previousKind);
    return;
  }
  // The saved file becomes the document: reload it so the window shows what was written.
  doc.documentPath = path;
  host.ResetEditor();
  AfterLoad(host, LoadDocument(host, path));
}
