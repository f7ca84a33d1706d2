// Keyboard shortcuts of the main window: the keys of the menu commands, shown beside the menu
// items and in the tool-bar tool tips.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "app/window/TSDIAppForm.h"

namespace {
// A key that the menu item shows but never fires itself: another action of the window carries
// it, because the item is enabled only while its menu is open.
void ShowKeyOnly(QAction* item, const QKeySequence& key) {
  item->setShortcut(key);
  item->setShortcutContext(Qt::WidgetShortcut);  // the item is added to no widget but its menu
}

QString WithKey(const QString& toolTip, const QKeySequence& key) {
  return QString("%1 (%2)").arg(toolTip, key.toString(QKeySequence::NativeText));
}
}  // namespace

void TSDIAppForm::BuildKeys() {
  const struct {
    const char* action;
    const char* button;  // the tool button of the same command, or none
    const char* key;
    Qt::ShortcutContext context;
  } keys[] = {
      {"Menu_OpenData", "TB_Open", "Ctrl+O", Qt::WindowShortcut},
      {"Menu_Search", "TB_Find", "Ctrl+F", Qt::WindowShortcut},
      {"Menu_Exit", "TB_Exit", "Ctrl+Q", Qt::WindowShortcut},
      // Cut and Paste move services only while the service grid has the focus (the Service page
      // adds them to its grid); text fields keep their own Ctrl+X and Ctrl+V.
      {"Menu_SerCut", "TB_Cut", "Ctrl+X", Qt::WidgetWithChildrenShortcut},
      {"Menu_SerPaste", "TB_Paste", "Ctrl+V", Qt::WidgetWithChildrenShortcut},
  };
  for (const auto& k : keys) {
    QAction* item = ActionNamed(k.action);
    item->setShortcut(QKeySequence(k.key));
    item->setShortcutContext(k.context);
    if (k.button) {
      QToolButton* b = findChild<QToolButton*>(k.button);
      b->setToolTip(WithKey(b->toolTip(), item->shortcut()));
    }
  }
  // The context menu of the service grid shows the keys of its Cut and Paste items as well.
  ShowKeyOnly(ActionNamed("PM_SerCut"), QKeySequence("Ctrl+X"));
  ShowKeyOnly(ActionNamed("PM_SerPaste"), QKeySequence("Ctrl+V"));

  // Save: "&Save" is enabled only while the File menu is open, so the key has an action of its
  // own that saves whenever the tool button could.
  const QKeySequence saveKey("Ctrl+S");
  ShowKeyOnly(ActionNamed("Menu_Save"), saveKey);
  QToolButton* save = findChild<QToolButton*>("TB_Save");
  save->setToolTip(WithKey(save->toolTip(), saveKey));
  auto* saveByKey = new QAction(this);
  saveByKey->setObjectName("Key_Save");
  saveByKey->setShortcut(saveKey);
  addAction(saveByKey);
  connect(saveByKey, &QAction::triggered, this, [save] {
    if (save->isEnabled()) save->click();
  });

  // Ctrl+1 ... Ctrl+8: the pages in tab order. The View menu's page items carry their keys; the
  // HD page, which has no item, gets an action of its own. Each tab names its key in its tip.
  const char* const pageItems[] = {"Menu_Service",  "Menu_Favorite",    nullptr,        "Menu_Provider",
                                   "Menu_CASystem", "Menu_Transponder", "Menu_Antenna", "Menu_System"};
  for (int tab = 0; tab < 8; ++tab) {
    const QKeySequence key(QString("Ctrl+%1").arg(tab + 1));
    m_PC_Main->setTabToolTip(tab, key.toString(QKeySequence::NativeText));
    if (pageItems[tab]) {
      ActionNamed(pageItems[tab])->setShortcut(key);
      continue;
    }
    auto* pageByKey = new QAction(this);
    pageByKey->setObjectName("Key_HD");
    pageByKey->setShortcut(key);
    addAction(pageByKey);
    connect(pageByKey, &QAction::triggered, this, [this, tab] {
      // As the View menu's page items: enabled exactly while they are.
      if (!ActionNamed("Menu_Service")->isEnabled() || !m_PC_Main->isTabVisible(tab)) return;
      if (m_PC_Main->currentIndex() == tab)
        PC_MainChange(tab);
      else
        m_PC_Main->setCurrentIndex(tab);  // runs PC_MainChange
    });
  }
}
