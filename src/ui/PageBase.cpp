/*
 * Holds what every page shares. Constructing a page puts it inside its tab sheet, Loaded tells
 * whether a document is open, and AddGoToMenu builds the translated "Go to..." menu.
 */
#include "ui/PageBase.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "db/M_database.h"

namespace {
// The "Go to" items of the pages' menus, one per page a menu goes to. The pages mark their
// captions with QT_TRANSLATE_NOOP("PageBase", ...); the menu shows them translated.
[[maybe_unused]] const char* const kGoToCaptions[] = {
    QT_TRANSLATE_NOOP("PageBase", "Go to Service"),     QT_TRANSLATE_NOOP("PageBase", "Go to Favorite"),
    QT_TRANSLATE_NOOP("PageBase", "Go to Provider"),    QT_TRANSLATE_NOOP("PageBase", "Go to CASystem"),
    QT_TRANSLATE_NOOP("PageBase", "Go to Transponder"), QT_TRANSLATE_NOOP("PageBase", "Go to Antenna")};
}  // namespace

bool LanguageGroupsShown(const m_DataBase& db) {
  // Language groups are shown only when the database's program marker is the no-favorites marker.
  return db.GetProgramMarker() == dblayout::kMarkerNoFavorites;
}

PageBase::PageBase(PageHost& form, PageTab tab)
    : QWidget(form.PageControl()->widget(TabIndex(tab))),
      m_form(form),
      m_document(form.Doc()),
      m_db(form.Doc().Database()) {
  // The layout goes on the tab sheet, not on the page, so the page fills the sheet with no
  // margins.
  auto* sheetLayout = new QVBoxLayout(parentWidget());
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  sheetLayout->addWidget(this);
}

bool PageBase::Loaded() const { return m_document.IsOpen(); }

QMenu* PageBase::AddGoToMenu(QMenu* menu, const char* name, std::initializer_list<GoToItem> items) {
  QMenu* go = menu->addMenu(QCoreApplication::translate("PageBase", "Go to..."));
  go->setObjectName(name);
  for (const GoToItem& item : items) {
    QAction* a = go->addAction(QCoreApplication::translate("PageBase", item.caption));
    a->setObjectName(item.name);
    const PageTab tab = item.tab;
    // The tab is copied into the lambda so each action opens its own page. The page is the
    // connection's context, so the connection ends when the page is destroyed.
    connect(a, &QAction::triggered, this, [this, tab] { m_form.GoTo(tab); });
  }
  return go;
}
