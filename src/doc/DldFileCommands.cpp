/*
 * Carries out the file commands by driving the document through the host's dialogs. An open first
 * checks the chosen file, then asks about unsaved changes, then replaces the document under a busy
 * notice and adds the path to the recent-files list. Every save runs the page check first; Save As
 * also asks before overwriting and writes the kind the command names. Replacing and closing share
 * one question about unsaved changes.
 */
#include "doc/DldFileCommands.h"

#include <filesystem>

#include "app/MessageCatalogue.h"
#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "app/UserDialogs.h"
#include "doc/Document.h"
#include "doc/DocumentIO.h"
#include "files/PartitionMaps.h"

namespace {

// The error_code form does not throw: a missing path, a folder or one whose status cannot be read
// gives false.
bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Runs the page check of a save; shows the problem and selects its row when there is one.
bool PageIsValid(DocumentHost& host) {
  int row = 0;
  // The check puts the row of the problem in row; code 0 means the page passes, any other code is
  // a catalogue message.
  const int code = host.CheckPageBeforeLeaving(&row);
  if (code == 0) return true;
  ShowMessage(host.Dialogs(), static_cast<uint16_t>(code), notice::kValidationError);
  host.SelectPageRow(row);
  return false;
}

}  // namespace

bool DldFileCommands::SaveChangesFirst(const std::string& question) {
  Document& doc = m_host.Doc();
  // With no document or nothing unsaved there is nothing to ask, and the caller goes on.
  if (!doc.IsOpen() || !doc.IsModified()) return true;
  // Yes goes on only when both the page check and the save succeed; No goes on without saving; any
  // other answer stops the caller.
  switch (m_host.Dialogs().AskDestructive(notice::kSaveChangesQuestion, question)) {
    case Answer::Yes: return PageIsValid(m_host) && SaveDocument(doc.Path());
    case Answer::No: return true;
    default: return false;
  }
}

bool DldFileCommands::SaveChangesBeforeReplacing() {
  //: Asked with Save, Discard and Cancel before another file is opened.
  return SaveChangesFirst(
      tr("The open file has changes that are not saved.\nSave them before another file replaces it?")
          .toStdString());
}

bool DldFileCommands::SaveChangesBeforeClosing() {
  return SaveChangesFirst(GetMessageText(kMsgCloseUnsaved));
}

bool DldFileCommands::ReplaceDocument(const std::string& path) {
  UserDialogs& dialogs = m_host.Dialogs();
  dialogs.ShowBusyNotice(GetMessageText(kMsgLoading));
  const DocResult r = m_host.Doc().Open(path, KindWanted::Either, m_host.WorkFolder());
  // The busy notice is hidden before any failure notice is shown.
  dialogs.HideBusyNotice();
  if (!r.ok) {
    // The catalogue text, and on a second line why the file could not be read.
    dialogs.Notify(notice::kValidationError, r.NoticeText());
    return false;
  }
  // Only a file that opened is added to the recent-files list.
  AddRecentFile(m_host.Settings(), path);
  return true;
}

bool DldFileCommands::SaveDocument(const std::string& path) {
  UserDialogs& dialogs = m_host.Dialogs();
  dialogs.ShowBusyNotice(GetMessageText(kMsgSaving));
  const DocResult r = m_host.Doc().Save(path, m_host.WorkFolder(), m_host.Options().keepBackup);
  dialogs.HideBusyNotice();
  if (!r.ok) dialogs.Notify(notice::kValidationError, r.NoticeText());
  return r.ok;
}

void DldFileCommands::Open(OpenCommand command) {
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string path = dialogs.ChooseOpenPath(OpenDldDialogOptions());
  if (path.empty()) return;
  uint8_t kind = 0;
  // The file is checked before the unsaved-changes question, so an unreadable file is refused
  // without asking it.
  const DocResult check =
      CheckDldFile(path, command == OpenCommand::Data ? KindWanted::Data : KindWanted::Default, kind);
  if (!check.ok) {
    // The open document, its path, kind and header stay as they were.
    dialogs.Notify(notice::kValidationError, check.NoticeText());
    return;
  }
  // A cancelled or failed save leaves the open document as it was.
  if (!SaveChangesBeforeReplacing()) return;
  ReplaceDocument(path);
}

void DldFileCommands::OpenKnownFile(const std::string& path, bool forgetMissing) {
  uint8_t kind = 0;
  const DocResult check = CheckDldFile(path, KindWanted::Either, kind);
  if (!check.ok) {
    m_host.Dialogs().Notify(notice::kValidationError, check.NoticeText());
    // Only a path that does not exist is dropped; other failures keep its entry.
    if (forgetMissing && check.messageCode == kMsgFileNotExist) RemoveRecentFile(m_host.Settings(), path);
    return;
  }
  if (!SaveChangesBeforeReplacing()) return;
  ReplaceDocument(path);
}

void DldFileCommands::Reopen(const std::string& path) { OpenKnownFile(path, true); }

void DldFileCommands::OpenAtStartup(const std::string& path) {
  // A path given on the command line is relative to where the program was started; the
  // document path and the recent-files list need it whole.
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  // When absolute() fails the path is used as given; otherwise lexically_normal turns
  // "./a/../b.dld" started in /work into "/work/b.dld".
  OpenKnownFile(ec ? path : whole.lexically_normal().string(), false);
}

void DldFileCommands::Save(SaveCommand command) {
  Document& doc = m_host.Doc();
  if (!doc.IsOpen()) return;
  if (!PageIsValid(m_host)) return;
  if (command == SaveCommand::Save) {
    SaveDocument(doc.Path());
    return;
  }
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string path = dialogs.ChooseSavePath(SaveDldDialogOptions());
  if (path.empty()) return;
  // Declining the overwrite stops before anything is written.
  if (Exists(path) && !AskMessage(dialogs, kMsgOverwrite)) return;
  const uint8_t kind = command == SaveCommand::SaveToData ? files::kKindData : files::kKindDefault;
  dialogs.ShowBusyNotice(GetMessageText(kMsgSaving));
  const DocResult r = doc.SaveAs(path, kind, m_host.WorkFolder(), m_host.Options().keepBackup);
  dialogs.HideBusyNotice();
  if (!r.ok) {
    dialogs.Notify(notice::kValidationError, r.NoticeText());
    return;
  }
  // The path joins the recent-files list only after a successful save.
  AddRecentFile(m_host.Settings(), path);
}
