#include "app/window/DocumentUndo.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <cstdint>

#include "app/EditHistory.h"
#include "app/window/TSDIAppForm.h"
#include "db/M_database.h"

DocumentUndo::DocumentUndo(TSDIAppForm& form, QMenu* editMenu, QToolBar* toolBar)
    : QObject(&form), m_form(form) {
  m_undo = new QAction("Undo", &form);
  m_undo->setObjectName("Menu_Undo");
  m_undo->setShortcut(QKeySequence::Undo);
  m_undo->setIcon(QIcon::fromTheme("edit-undo"));
  m_redo = new QAction("Redo", &form);
  m_redo->setObjectName("Menu_Redo");
  m_redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  m_redo->setIcon(QIcon::fromTheme("edit-redo"));
  // A text field that has the focus keeps Ctrl+Z for its own undo (it claims the keys first).
  for (QAction* a : {m_undo, m_redo}) a->setShortcutContext(Qt::WindowShortcut);
  connect(m_undo, &QAction::triggered, this, &DocumentUndo::Undo);
  connect(m_redo, &QAction::triggered, this, &DocumentUndo::Redo);
  if (editMenu) {
    QAction* first = editMenu->actions().isEmpty() ? nullptr : editMenu->actions().first();
    editMenu->insertAction(first, m_undo);
    editMenu->insertAction(first, m_redo);
    editMenu->insertSeparator(first);
  }
  if (toolBar) {
    toolBar->addSeparator();
    toolBar->addAction(m_undo);
    toolBar->addAction(m_redo);
  }
  form.addAction(m_undo);
  form.addAction(m_redo);
  connect(editMenu, &QMenu::aboutToShow, this, &DocumentUndo::UpdateActions);
  // The focus leaving a field ends its entry. A notice taking the focus for a moment does not.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || now == m_field.data() || QApplication::activeModalWidget()) return;
    EndField();
  });
  UpdateActions();
}

std::string DocumentUndo::FieldKey(QObject* field) const {
  // The field alone: showing a record refreshes lists that may move the current service, so the
  // slots are no part of the key. Choosing another record takes the focus out of the field.
  return "field:" + field->objectName().toStdString() + "@" +
         std::to_string(reinterpret_cast<uintptr_t>(field));
}

EditContext DocumentUndo::CurrentContext() const {
  m_DataBase& db = m_form.Database();
  EditContext c;
  c.pageCode = m_form.PageControl()->currentIndex();  // the tab: the HD page shares page code 0
  c.service = db.GetCurrentService();
  c.transponder = db.GetSelectedTransponder();
  c.satellite = db.GetSelectedSatellite();
  c.provider = db.GetSelectedProvider();
  c.casSystem = db.GetSelectedCas();
  return c;
}

void DocumentUndo::Record(const std::string& label, QObject* field) {
  EditHistory& history = m_form.Document().history;
  if (!history.Started()) return;
  if (field != m_field) {
    // The records of the field left were taken as its changes were made. Taken again now, they
    // would carry this change into that field's step.
    if (m_pendingKey.rfind("field:", 0) == 0) {
      m_pendingLabel.clear();
      m_pendingKey.clear();
    }
    EndField();
  }
  std::string key;
  if (field) {
    m_field = field;
    key = FieldKey(field);
  } else {
    key = "command:" + std::to_string(++m_commandSerial);
  }
  const bool changed = history.Record(m_form.Database(), label, CurrentContext(), key);
  m_pendingLabel = label;
  m_pendingKey = key;
  if (!m_flushQueued) {
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this, [this] { Flush(); }, Qt::QueuedConnection);
  }
  // A command that reports its change before making it has set its flag already; the flush
  // brings the flags in line with the history once the change is recorded.
  if (changed)
    Sync();
  else
    UpdateActions();
}

void DocumentUndo::RecordPending(const std::string& label) {
  EndField();
  EditHistory& history = m_form.Document().history;
  if (history.Started()) history.Record(m_form.Database(), label, CurrentContext());
  Sync();
}

void DocumentUndo::Flush() {
  m_flushQueued = false;
  if (m_pendingLabel.empty()) return;
  EditHistory& history = m_form.Document().history;
  if (history.Started()) history.Record(m_form.Database(), m_pendingLabel, CurrentContext(), m_pendingKey);
  const bool command = m_pendingKey.rfind("command:", 0) == 0;
  m_pendingLabel.clear();
  m_pendingKey.clear();
  if (command) history.EndMerge();
  Sync();
}

void DocumentUndo::EndField() {
  Flush();
  m_form.Document().history.EndMerge();
  m_field = nullptr;
}

void DocumentUndo::RefuseEntry(QObject* field) {
  EditHistory& history = m_form.Document().history;
  const std::string key = FieldKey(field);
  m_pendingLabel.clear();
  m_pendingKey.clear();
  history.RevertMerge(m_form.Database(), key);
  m_field = nullptr;
  Sync();
}

void DocumentUndo::Undo() { Step(true); }

void DocumentUndo::Redo() { Step(false); }

void DocumentUndo::Step(bool undo) {
  EndField();
  EditHistory& history = m_form.Document().history;
  if (!m_form.Document().databaseLoaded) return;
  const std::optional<EditContext> context =
      undo ? history.Undo(m_form.Database()) : history.Redo(m_form.Database());
  Sync();
  if (context) Restore(*context);
}

void DocumentUndo::Restore(const EditContext& context) {
  m_DataBase& db = m_form.Database();
  // The place of the change, as far as it still exists after the step.
  db.SetCurrentService(db.IsServiceUsed(context.service) ? context.service : -1);
  const bool terrestrial = m_form.DeliveryKind() == 2;
  const bool transponder =
      terrestrial ? db.IsTerTransponderUsed(context.transponder) : db.IsTransponderUsed(context.transponder);
  db.SetSelectedTransponder(transponder ? context.transponder : -1);
  if (context.satellite >= 0) db.SetSelectedSatellite(context.satellite);
  if (context.provider >= 0) db.SetSelectedProvider(context.provider);
  if (context.casSystem >= 0) db.SetSelectedCas(context.casSystem);
  QTabWidget* pages = m_form.PageControl();
  const int shown = pages->currentIndex();
  if (context.pageCode >= 0 && context.pageCode != shown && pages->isTabVisible(context.pageCode))
    pages->setCurrentIndex(context.pageCode);  // the page change refreshes the page
  // The same page, or a page that may not be left yet: it shows the restored data where it is.
  if (pages->currentIndex() == shown) m_form.PreparePage();
}

void DocumentUndo::Sync() {
  DocumentState& doc = m_form.Document();
  const EditHistory& history = doc.history;
  if (doc.databaseLoaded && history.Started()) {
    doc.dataModified = history.DataModified();
    doc.settingsModified = history.SettingsModified();
  }
  UpdateActions();
}

void DocumentUndo::UpdateActions() {
  const DocumentState& doc = m_form.Document();
  const EditHistory& history = doc.history;
  const bool on = doc.databaseLoaded && history.Started();
  m_undo->setEnabled(on && history.CanUndo());
  m_redo->setEnabled(on && history.CanRedo());
  m_undo->setText(QString::fromStdString(on ? history.UndoText() : "Undo"));
  m_redo->setText(QString::fromStdString(on ? history.RedoText() : "Redo"));
}
