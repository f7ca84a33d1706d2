#include "ui/PageBase.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/DocumentState.h"

PageBase::PageBase(PageHost& form, PageTab tab)
    : QWidget(form.PageControl()->widget(TabIndex(tab))), m_form(form), m_db(form.Database()) {
  auto* sheetLayout = new QVBoxLayout(parentWidget());
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  sheetLayout->addWidget(this);
}

bool PageBase::Loaded() const { return m_form.Document().databaseLoaded; }

void PageBase::SetModified(const char* label, QObject* field) {
  m_form.Document().dataModified = true;
  m_form.RecordChange(label, field);
}

QMenu* PageBase::AddGoToMenu(QMenu* menu, const char* name, std::initializer_list<GoToItem> items) {
  QMenu* go = menu->addMenu("Go to...");
  go->setObjectName(name);
  for (const GoToItem& item : items) {
    QAction* a = go->addAction(item.caption);
    a->setObjectName(item.name);
    const PageTab tab = item.tab;
    connect(a, &QAction::triggered, this, [this, tab] { m_form.GoTo(tab); });
  }
  return go;
}
