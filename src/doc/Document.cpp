#include "doc/Document.h"

#include "db/M_database.h"

Document::Document(QObject* parent) : QObject(parent), m_db(std::make_unique<m_DataBase>()) {
  qRegisterMetaType<DocumentChange>();
  qRegisterMetaType<HistoryState>();
}

Document::~Document() = default;

uint8_t Document::Kind() const { return m_db->FileKind(); }

HistoryState Document::History() const {
  HistoryState state;
  //: The Undo command when there is nothing to undo.
  state.undoText = tr("Undo");
  //: The Redo command when there is nothing to redo.
  state.redoText = tr("Redo");
  if (!m_open || !m_history.Started()) return state;
  state.canUndo = m_history.CanUndo();
  state.canRedo = m_history.CanRedo();
  state.undoCount = m_history.UndoCount();
  state.redoCount = m_history.RedoCount();
  // The menu item names the step: "Undo Service Name".
  //: %1 names the step, as the page that made it calls it ("Service Name").
  if (state.canUndo) state.undoText = tr("Undo %1").arg(QString::fromStdString(m_history.UndoLabel()));
  //: %1 names the step, as the page that made it calls it ("Service Name").
  if (state.canRedo) state.redoText = tr("Redo %1").arg(QString::fromStdString(m_history.RedoLabel()));
  return state;
}

DocResult Document::Open(const std::string& path, KindWanted wanted, const std::string& workDir) {
  LoadedDatabase loaded = ReadDatabaseFile(path, wanted, workDir);
  if (!loaded.result.ok) return loaded.result;
  // The file is whole: it replaces the open document. The database object stays the same.
  loaded.db->TakeSortDirections(*m_db);
  *m_db = std::move(*loaded.db);
  m_open = true;
  m_history.Start(*m_db);
  SetPath(path);
  emit changed({DocumentChange::Kind::Opened, nullptr, EditContext(), false, QString()});
  AnnounceHistory();
  return loaded.result;
}

DocResult Document::Save(const std::string& path, const std::string& workDir, bool keepBackup) {
  DocResult r;
  if (!m_open) {
    r.message = tr("No file is open.").toStdString();
    return r;
  }
  std::string backupProblem;
  if (!m_backups.BeforeReplacing(path, keepBackup, &backupProblem)) {
    r.message = backupProblem;
    return r;
  }
  // Every change comes through Change(); should one not have, it is recorded now, so that what
  // is saved is a state of the history and the settings flag knows of it.
  //: The name of an undo step of changes that were not recorded as they were made.
  m_history.Record(*m_db, tr("Change").toStdString());
  r = SaveDldFile(*m_db, path, workDir, m_history.SettingsModified());
  if (!r.ok) {
    // SaveDldFile names the system's reason; without one, say which file.
    if (r.detail.empty() && r.reason.empty()) r.detail = path;
    return r;
  }
  m_history.MarkSaved(*m_db);
  AnnounceHistory();
  emit saved(QString::fromStdString(path));
  return r;
}

DocResult Document::SaveAs(const std::string& path, uint8_t kind, const std::string& workDir,
                           bool keepBackup) {
  const uint8_t previousKind = m_db->FileKind();
  m_db->SetFileKind(kind);
  DocResult r = Save(path, workDir, keepBackup);
  if (!r.ok) {
    m_db->SetFileKind(previousKind);
    return r;
  }
  SetPath(path);
  // The saved file becomes the document, read back so that what is shown is what was written.
  const DocResult reopened = Open(path, KindWanted::Either, workDir);
  return reopened.ok ? r : reopened;
}

void Document::Close() {
  const bool wasOpen = m_open;
  m_open = false;
  m_db->ResetFileState();
  m_db->ClearDatabase();
  m_history.Clear();
  if (wasOpen) emit changed({DocumentChange::Kind::Closed, nullptr, EditContext(), false, QString()});
  AnnounceHistory();
}

LoadedDatabase Document::ReadOther(const std::string& path, const std::string& workDir) {
  return ReadDatabaseFile(path, KindWanted::Either, workDir);
}

EditContext Document::CurrentPlace() const {
  EditContext c;
  c.pageCode = m_pageTab;
  c.service = m_db->GetCurrentService();
  c.transponder = m_db->GetSelectedTransponder();
  c.satellite = m_db->GetSelectedSatellite();
  c.provider = m_db->GetSelectedProvider();
  c.casSystem = m_db->GetSelectedCas();
  return c;
}

void Document::Commit(const std::string& caption, const void* source, const void* typingField) {
  if (!typingField) m_history.EndMerge();
  const bool recorded = m_history.Record(*m_db, caption, CurrentPlace(), typingField);
  // A command is a step of its own: what follows never joins it.
  if (!typingField) m_history.EndMerge();
  if (!recorded) return;
  emit changed({source ? DocumentChange::Kind::Edit : DocumentChange::Kind::Command, source, EditContext(),
                false, QString()});
  AnnounceHistory();
}

void Document::EndTyping() { m_history.EndMerge(); }

bool Document::RevertTyping(const void* field) {
  if (!m_open || !m_history.RevertMerge(*m_db, field)) return false;
  AnnounceHistory();
  return true;
}

bool Document::Undo() {
  if (!m_open) return false;
  const QString caption = QString::fromStdString(m_history.UndoLabel());
  const std::optional<EditContext> place = m_history.Undo(*m_db);
  if (!place) return false;
  emit changed({DocumentChange::Kind::History, nullptr, *place, true, caption});
  AnnounceHistory();
  return true;
}

bool Document::Redo() {
  if (!m_open) return false;
  const QString caption = QString::fromStdString(m_history.RedoLabel());
  const std::optional<EditContext> place = m_history.Redo(*m_db);
  if (!place) return false;
  emit changed({DocumentChange::Kind::History, nullptr, *place, false, caption});
  AnnounceHistory();
  return true;
}

void Document::SetDefaultFlag(uint8_t flag) { m_db->SetDefaultFlag(flag); }

void Document::AnnounceHistory() {
  emit historyChanged(History());
  const bool modified = m_open && m_history.Unsaved();
  if (modified != m_wasModified) {
    m_wasModified = modified;
    emit modifiedChanged(modified);
  }
}

void Document::SetPath(const std::string& path) {
  if (path == m_path) return;
  m_path = path;
  emit pathChanged(QString::fromStdString(path));
}
