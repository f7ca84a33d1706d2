// What a page needs from the main window: the database and the document, the dialogs, the
// window's view switches, the shared service commands, the status bar and the page control.
// The window implements it; pages never see the window itself.
#pragma once
#include <QString>
#include <string>

#include "ui/PageTabs.h"

class m_DataBase;
class QObject;
class QTabWidget;
class QWidget;
class UserDialogs;
struct DocumentState;
struct WindowActions;

class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual m_DataBase& Database() = 0;
  virtual DocumentState& Document() = 0;
  virtual UserDialogs& Dialogs() = 0;
  // The service commands of the tool bar and the menus.
  virtual const WindowActions& Actions() const = 0;
  // The page control `PC_Main` whose tab sheets hold the pages.
  virtual QTabWidget* PageControl() const = 0;
  virtual PageCode CurrentPageCode() const = 0;
  // Refreshes the page shown (PC_MainChange).
  virtual void PC_MainChange(int index) = 0;
  virtual void PreparePage() = 0;
  // The catalogue code of the first item without its parent on the page shown, and its row.
  virtual int CheckPageBeforeLeaving(int* row) = 0;
  // Makes tab `tab` active and enters it; nothing without a document or for a hidden tab.
  virtual void GoTo(PageTab tab) = 0;
  virtual void ShowStatus(const QString& text) = 0;
  // Records the change a page has just made for undo, named `label` in the menu ("Undo <label>").
  // `field` is the edit it was typed into (its records join one step until the focus leaves
  // it), or nullptr for a command.
  virtual void RecordChange(const std::string& label, QObject* field) = 0;
  // A number typed into `field` was refused: the database goes back to what it held when this
  // entry began. The page shows the stored value again.
  virtual void RefuseEntry(QObject* field) = 0;
  virtual QString StatusText() const = 0;
  // The parent of the pages' own dialogs.
  virtual QWidget* DialogParent() = 0;

  // The view switches of the window.
  virtual bool HdView() const = 0;
  virtual void SetHdView(bool on) = 0;
  virtual int ServiceType() const = 0;   // 0 TV, 1 radio
  virtual int DeliveryKind() const = 0;  // 1 satellite, 2 terrestrial
  virtual int SortMode() const = 0;
  virtual void SetSortMode(int mode) = 0;
  virtual bool LanguageServiceMode() const = 0;
  virtual void SetLanguageServiceMode(bool on) = 0;
};
