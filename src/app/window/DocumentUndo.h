// The window's side of the undo history: the Undo and Redo actions of the Edit menu and the tool
// bar, the recording of every change the pages, dialogs and commands make, and the refusal of a
// number typed into a field.
//
// Recording: a page calls Record() when it has changed the database or the system settings. The
// change is recorded at once and once more when control returns to the event loop, both into the
// same step, so a command that reports its change before making it is still recorded whole.
// Records made while one field is being typed in (`field`) join one step until the focus leaves
// that field; everything else is a step of its own.
#pragma once
#include <QObject>
#include <QPointer>
#include <string>

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TSDIAppForm;
struct EditContext;

class DocumentUndo : public QObject {
  Q_OBJECT
 public:
  DocumentUndo(TSDIAppForm& form, QMenu* editMenu, QToolBar* toolBar);

  // Records the change just made, named `label` in the menu ("Undo <label>"). `field` is the edit
  // the change was typed into, or nullptr for a command.
  void Record(const std::string& label, QObject* field = nullptr);
  // Records whatever changed without a Record() of its own (a dialog or a document command).
  void RecordPending(const std::string& label);
  // A number typed into `field` was refused: the database goes back to the state it held before
  // this entry began (when the field took the focus, or at the first key after a refusal), and
  // the next key starts a new entry. The caller shows the stored value again.
  void RefuseEntry(QObject* field);

  void Undo();
  void Redo();
  // Sets the modified flags from the history (which has recorded every change), then the
  // actions. Called after each record, undo, redo and load.
  void Sync();
  // The texts and states of the actions alone.
  void UpdateActions();

  QAction* UndoAction() const { return m_undo; }
  QAction* RedoAction() const { return m_redo; }

 private:
  void Flush();
  void EndField();
  std::string FieldKey(QObject* field) const;
  EditContext CurrentContext() const;
  void Restore(const EditContext& context);
  void Step(bool undo);

  TSDIAppForm& m_form;
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QToolButton* m_undoButton = nullptr;
  QToolButton* m_redoButton = nullptr;
  // The record that runs again when control returns to the event loop.
  bool m_flushQueued = false;
  std::string m_pendingLabel;
  std::string m_pendingKey;
  QPointer<QObject> m_field;  // the field whose records join one step
  unsigned m_commandSerial = 0;
};
