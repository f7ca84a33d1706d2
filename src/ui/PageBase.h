// What every page has: its place in a tab sheet of the page control, the window it serves
// through PageHost, the loaded guard, the modified flag and the "Go to..." menu.
#pragma once
#include <QWidget>
#include <initializer_list>

#include "ui/PageHost.h"
#include "ui/PageTabs.h"

class QMenu;

class PageBase : public QWidget {
 public:
  // Fills the tab sheet of `tab` with the page.
  PageBase(PageHost& form, PageTab tab);

 protected:
  // False in the no-document state: the page then neither shows nor changes anything.
  bool Loaded() const;
  // Sets the modified flag and records the change just made for undo; `field` is the edit it
  // was typed into, or nullptr for a command.
  void SetModified(const char* label, QObject* field = nullptr);

  struct GoToItem {
    const char* name;
    const char* caption;
    PageTab tab;
  };
  // Adds the "Go to..." sub-menu `name` to `menu`; each item makes its tab active.
  QMenu* AddGoToMenu(QMenu* menu, const char* name, std::initializer_list<GoToItem> items);

  PageHost& m_form;
  m_DataBase& m_db;
};
