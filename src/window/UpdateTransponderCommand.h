// Edit > "Update Transponders...": brings the transponders of the open document up to date from a
// satellites.xml or terrestrial.xml. The user picks the file, then the satellites (or the region)
// and the options while a preview shows what would change; Apply carries the plan out as one
// step of the document's history, or changes nothing and says why.
#pragma once
#include <QObject>
#include <memory>

#include "window/UpdateTransponderDialogs.h"

class QAction;
class QMenu;
class QWidget;
class WindowServices;

class UpdateTransponderCommand : public QObject {
  Q_OBJECT
 public:
  // `window` parents the action and the Qt dialog.
  UpdateTransponderCommand(WindowServices& host, QWidget* window);
  ~UpdateTransponderCommand() override;

  // Adds the item to `menu`. It starts disabled; the window enables it with a document.
  void AddToMenu(QMenu* menu);
  QAction* Action() const { return m_action; }

  // Replaces the dialog (tests answer it); null restores the Qt one.
  void SetDialogs(std::unique_ptr<UpdateTransponderDialogs> dialogs);

  void UpdateTransponders();

 private:
  WindowServices& m_host;
  QWidget* m_window;
  std::unique_ptr<UpdateTransponderDialogs> m_dialogs;
  QAction* m_action;
};
