// The Undo and Redo commands of the window: the Edit menu's items (with the step's caption,
// "Undo Service Name"), the tool bar's buttons (short captions, the step in their tips) and the
// keys. They follow the document's history at every moment, and they end the entry being typed
// in a field when the focus leaves it.
#pragma once
#include <QObject>

class Document;
class QAction;
class QMenu;
class QToolBar;
class QWidget;
struct HistoryState;

class UndoActions : public QObject {
  Q_OBJECT
 public:
  // The menu items go at the top of `editMenu`, the buttons at the end of `toolBar`; the keys
  // work anywhere in `window`.
  UndoActions(Document& document, QWidget* window, QMenu* editMenu, QToolBar* toolBar);

  QAction* UndoAction() const { return m_undo; }
  QAction* RedoAction() const { return m_redo; }
  QAction* UndoButtonAction() const { return m_undoButton; }
  QAction* RedoButtonAction() const { return m_redoButton; }

 private:
  void Follow(const HistoryState& state);

  Document& m_document;
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QAction* m_undoButton = nullptr;
  QAction* m_redoButton = nullptr;
};
