// What a page needs from the main window beyond the document and the dialogs: the page control,
// the shared service commands, the status bar, "Go to" and the pending cut. The window
// implements it; pages never see the window itself. The view switches (TV/radio,
// satellite/terrestrial, HD, sort) are the database's view state, kept there alone.
#pragma once
#include <QString>

#include "doc/DocumentHost.h"
#include "ui/PageTabs.h"

class QTabWidget;
class QWidget;
struct WindowActions;

class PageHost : public WindowServices {
 public:
  // The service commands of the tool bar and the menus.
  virtual const WindowActions& Actions() const = 0;
  // The page control `PC_Main` whose tab sheets hold the pages.
  virtual QTabWidget* PageControl() const = 0;
  virtual PageCode CurrentPageCode() const = 0;
  // Makes tab `tab` active and enters it; nothing without a document or for a hidden tab.
  virtual void GoTo(PageTab tab) = 0;
  virtual void ShowStatus(const QString& text) = 0;
  virtual QString StatusText() const = 0;
  // The parent of the pages' own dialogs.
  virtual QWidget* DialogParent() = 0;
  // Services cut and waiting for Paste.
  virtual bool CutPending() const = 0;
  virtual void SetCutPending(bool on) = 0;
};

// True when the favorite groups of the open file are language groups (its program header says
// the favorite groups are absent).
bool LanguageGroupsShown(const class m_DataBase& db);
