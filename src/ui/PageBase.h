// What every page has: its place in a tab sheet of the page control, the window it serves
// through PageHost, the open document, the loaded guard, the one way to change the document and
// the "Go to..." menu.
#pragma once
#include <QWidget>
#include <initializer_list>
#include <string>
#include <utility>

#include "doc/Document.h"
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
  // Runs `operation` on the database as one undo step named `caption` and returns what it
  // returns. `field` is the edit it was typed into (changes typed into one field join one step
  // until the focus leaves it), or nullptr for a command of the page. The page shows the change
  // itself; the other pages show it when they are entered.
  template <class Operation>
  auto Edit(const std::string& caption, Operation&& operation, QObject* field = nullptr) {
    return m_document.Change(caption, std::forward<Operation>(operation), this, field);
  }
  // The same for a change after which the page shown is refreshed whole, like a change made by
  // a command of the window.
  template <class Operation>
  auto EditAndRefresh(const std::string& caption, Operation&& operation) {
    return m_document.Change(caption, std::forward<Operation>(operation));
  }
  // A number typed into `field` was refused: the database goes back to what it held when this
  // entry began. The page shows the stored value again.
  void RefuseEntry(QObject* field) { m_document.RevertTyping(field); }

  struct GoToItem {
    const char* name;
    const char* caption;  // marked QT_TRANSLATE_NOOP("PageBase", "Go to Service")
    PageTab tab;
  };
  // Adds the "Go to..." sub-menu `name` to `menu`; each item makes its tab active. The items show
  // their captions in the window's language.
  QMenu* AddGoToMenu(QMenu* menu, const char* name, std::initializer_list<GoToItem> items);

  PageHost& m_form;
  Document& m_document;
  m_DataBase& m_db;
};
