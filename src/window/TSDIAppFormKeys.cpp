// Keyboard shortcuts of the main window: the keys of the menu commands, shown beside the menu
// items and in the tool-bar tool tips.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "window/TSDIAppForm.h"

namespace {
// A key that the menu item shows but never fires itself: another action of the window carries
// it, because the item is enabled only while its menu is open.
void ShowKeyOnly(QAction* item, const QKeySequence& key) {
  item->setShortcut(key);
  item->setShortcutContext(Qt::WidgetShortcut);  // the item is added to no widget but its menu
}

void AddKeyToToolTip(QToolButton* button, const QKeySequence& key) {
  button->setToolTip(QString("%1 (%2)").arg(button->toolTip(), key.toString(QKeySequence::NativeText)));
}
}  // namespace

void TSDIAppForm::BuildKeys() {
  const struct {
    QAction* item;
    QToolButton* button;  // the tool button of the same command
    const char* key;
    Qt::ShortcutContext context;
  } keys[] = {
      {m_Menu_OpenData, m_TB_Open, "Ctrl+O", Qt::WindowShortcut},
      {m_Actions.find.menuItem, m_Actions.find.button, "Ctrl+F", Qt::WindowShortcut},
      {m_Menu_Exit, m_TB_Exit, "Ctrl+Q", Qt::WindowShortcut},
      // Cut and Paste move services only while the service grid has the focus (the Service page
      // adds them to its grid); text fields keep their own Ctrl+X and Ctrl+V.
      {m_Actions.cut.menuItem, m_Actions.cut.button, "Ctrl+X", Qt::WidgetWithChildrenShortcut},
      {m_Actions.paste.menuItem, m_Actions.paste.button, "Ctrl+V", Qt::WidgetWithChildrenShortcut},
  };
  for (const auto& k : keys) {
    k.item->setShortcut(QKeySequence(k.key));
    k.item->setShortcutContext(k.context);
    AddKeyToToolTip(k.button, k.item->shortcut());
  }
  // The context menu of the service grid shows the keys of its Cut and Paste items as well.
  ShowKeyOnly(m_Actions.cut.popupItem, QKeySequence("Ctrl+X"));
  ShowKeyOnly(m_Actions.paste.popupItem, QKeySequence("Ctrl+V"));

  // Save: "&Save" is enabled only while the File menu is open, so the key has an action of its
  // own that saves whenever the tool button could.
  const QKeySequence saveKey("Ctrl+S");
  ShowKeyOnly(m_Menu_Save, saveKey);
  AddKeyToToolTip(m_TB_Save, saveKey);
  auto* saveByKey = new QAction(this);
  saveByKey->setObjectName("Key_Save");
  saveByKey->setShortcut(saveKey);
  addAction(saveByKey);
  connect(saveByKey, &QAction::triggered, this, [this] {
    if (m_TB_Save->isEnabled()) m_TB_Save->click();
  });

  // Ctrl+1 ... Ctrl+8: the pages in tab order. The View menu's page items (every page but HD)
  // carry their keys; the HD page gets an action of its own. Each tab names its key in its tip.
  size_t item = 0;
  for (int tab = 0; tab < m_PC_Main->count(); ++tab) {
    const QKeySequence key(QString("Ctrl+%1").arg(tab + 1));
    m_PC_Main->setTabToolTip(tab, key.toString(QKeySequence::NativeText));
    if (TabAt(tab) != PageTab::Hd) {
      if (item < m_PageItems.size()) m_PageItems[item++]->setShortcut(key);
      continue;
    }
    auto* pageByKey = new QAction(this);
    pageByKey->setObjectName("Key_HD");
    pageByKey->setShortcut(key);
    addAction(pageByKey);
    connect(pageByKey, &QAction::triggered, this, [this, tab] {
      // As the View menu's page items: enabled exactly while they are.
      if (m_PageItems.empty() || !m_PageItems.front()->isEnabled() || !m_PC_Main->isTabVisible(tab)) return;
      if (m_PC_Main->currentIndex() == tab)
        PC_MainChange(tab);
      else
        m_PC_Main->setCurrentIndex(tab);  // runs PC_MainChange
    });
  }
}
