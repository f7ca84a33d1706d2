#include "window/UndoActions.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QToolBar>

#include "doc/Document.h"

UndoActions::UndoActions(Document& document, QWidget* window, QMenu* editMenu, QToolBar* toolBar)
    : QObject(window), m_document(document) {
  const auto make = [window](const char* name, const QString& caption, const char* icon) {
    auto* a = new QAction(caption, window);
    a->setObjectName(name);
    a->setIcon(QIcon::fromTheme(icon));
    return a;
  };
  m_undo = make("Menu_Undo", tr("Undo"), "edit-undo");
  m_redo = make("Menu_Redo", tr("Redo"), "edit-redo");
  m_undo->setShortcut(QKeySequence::Undo);
  m_redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  // A text field that has the focus keeps Ctrl+Z for its own undo (it claims the keys first).
  for (QAction* a : {m_undo, m_redo}) a->setShortcutContext(Qt::WindowShortcut);
  window->addAction(m_undo);
  window->addAction(m_redo);
  // The buttons keep their short captions, so a long step caption never pushes the next button
  // out of the tool bar; the tip names the step.
  m_undoButton = make("TB_Undo", tr("Undo"), "edit-undo");
  m_redoButton = make("TB_Redo", tr("Redo"), "edit-redo");
  for (QAction* a : {m_undo, m_undoButton})
    connect(a, &QAction::triggered, this, [this] { m_document.Undo(); });
  for (QAction* a : {m_redo, m_redoButton})
    connect(a, &QAction::triggered, this, [this] { m_document.Redo(); });

  if (editMenu) {
    QAction* first = editMenu->actions().isEmpty() ? nullptr : editMenu->actions().first();
    editMenu->insertAction(first, m_undo);
    editMenu->insertAction(first, m_redo);
    editMenu->insertSeparator(first);
  }
  if (toolBar) {
    toolBar->addSeparator();
    toolBar->addAction(m_undoButton);
    toolBar->addAction(m_redoButton);
  }
  connect(&document, &Document::historyChanged, this, &UndoActions::Follow);
  Follow(document.History());

  // The focus leaving a field ends its entry: typing there again later is a step of its own. A
  // notice taking the focus for a moment, or the focus coming back to the field, does not.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || QApplication::activeModalWidget() || m_document.IsTyping(now)) return;
    m_document.EndTyping();
  });
}

void UndoActions::Follow(const HistoryState& state) {
  m_undo->setEnabled(state.canUndo);
  m_redo->setEnabled(state.canRedo);
  m_undo->setText(state.undoText);
  m_redo->setText(state.redoText);
  m_undoButton->setEnabled(state.canUndo);
  m_redoButton->setEnabled(state.canRedo);
  m_undoButton->setToolTip(state.undoText);
  m_redoButton->setToolTip(state.redoText);
  m_undoButton->setStatusTip(state.undoText);
  m_redoButton->setStatusTip(state.redoText);
}
