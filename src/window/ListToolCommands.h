// The list tools of the Edit menu: Apply Reference Order, Find Duplicates, Export List, Print List
// and Compare With File. They work on the open document through the list library and the
// database's own operations; a command that changes the database is one step of the document's
// history.
#pragma once
#include <QObject>
#include <memory>
#include <string>

#include "window/ListToolDialogs.h"

class DocumentHost;
class QAction;
class QMenu;
class QPrinter;
class QWidget;

class ListToolCommands : public QObject {
  Q_OBJECT
 public:
  struct Actions {
    QAction* applyOrder = nullptr;
    QAction* findDuplicates = nullptr;
    QAction* exportList = nullptr;
    QAction* printList = nullptr;
    QAction* compare = nullptr;
  };

  // `window` parents the actions and the Qt dialogs.
  ListToolCommands(DocumentHost& host, QWidget* window);
  ~ListToolCommands() override;

  // Adds the five items to `menu`. They start disabled; the window enables them with a document.
  void AddToMenu(QMenu* menu);
  const Actions& GetActions() const { return m_actions; }

  // Replaces the dialogs (tests answer them); null restores the Qt ones.
  void SetDialogs(std::unique_ptr<ListToolDialogs> dialogs);

  void ApplyReferenceOrder();
  void FindDuplicates();
  // Writes the list as CSV, JSON, HTML or PDF, by the extension of the chosen file.
  void ExportList();
  void PrintList();
  void CompareWithFile();

  // Paints the printed list of the open document on `printer` (a PDF file or a printer); false
  // with the reason when it could not be printed.
  bool PrintTo(QPrinter& printer, std::string* error);

 signals:
  // The list was written to `path`.
  void exported(const QString& path);

 private:
  DocumentHost& m_host;
  QWidget* m_window;
  std::unique_ptr<ListToolDialogs> m_dialogs;
  Actions m_actions;
};
