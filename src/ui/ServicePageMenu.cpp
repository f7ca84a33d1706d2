// The Service page's commands from menus and tool buttons: the context menu captions, sorting,
// selection, adding and deleting services, "Move to ..." and the search.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/FormFind.h"
#include "ui/FormMove.h"
#include "ui/ServiceGridModel.h"
#include "ui/ServicePage.h"
#include "ui/WindowActions.h"

void ServicePage::ConnectWindowCommands() {
  const WindowActions& actions = m_form.Actions();
  const std::pair<const CommandControls*, void (ServicePage::*)()> commands[] = {
      {&actions.find, &ServicePage::TB_FindClick},
      {&actions.cut, &ServicePage::PM_SerCutClick},
      {&actions.paste, &ServicePage::PM_SerPasteClick}};
  for (const auto& [controls, handler] : commands) {
    connect(controls->button, &QToolButton::clicked, this, handler);
    connect(controls->menuItem, &QAction::triggered, this, handler);
    if (controls->popupItem) connect(controls->popupItem, &QAction::triggered, this, handler);
  }
  // Their keys, Ctrl+X and Ctrl+V, move services while the grid has the focus.
  m_grid->addAction(actions.cut.menuItem);
  m_grid->addAction(actions.paste.menuItem);
  for (int c = 0; c < static_cast<int>(actions.select.size()); ++c)
    connect(actions.select[static_cast<size_t>(c)], &QAction::triggered, this,
            [this, c] { SelectServicesCommand(c); });
  for (QAction* item : actions.sort)
    connect(item, &QAction::triggered, this, [this, item] { PM_SortAlphaClick(item->data().toInt()); });
}

void ServicePage::PM_ServiceRightPopup() {
  const int s = ServiceAtRow(m_lastRow);
  // Each item names the state of the service under the mouse; a click toggles it. The spaces
  // line the words up after "YES" and "NO".
  //: Context menu item: the service is locked (a click unlocks it)
  const QString lockedYes = tr("YES   Locked");
  //: Context menu item: the service is not locked (a click locks it)
  const QString lockedNo = tr("NO    Locked");
  m_PM_SerLocked->setText(m_db.IsServiceLocked(s) ? lockedYes : lockedNo);
  //: Context menu item: the receiver skips the service
  const QString skipYes = tr("YES   Skip");
  //: Context menu item: the receiver does not skip the service
  const QString skipNo = tr("NO    Skip");
  m_PM_SerSkip->setText(m_db.IsServiceSkipped(s) ? skipYes : skipNo);
  //: Context menu item: the service is encrypted
  const QString scrambled = tr("Scrambled");
  //: Context menu item: the service is free to air
  const QString freeToAir = tr("Free");
  m_PM_SerScr->setText(m_db.IsServiceScrambled(s) ? scrambled : freeToAir);
  //: Context menu item: the service is marked HD
  const QString hdYes = tr("YES   HD");
  //: Context menu item: the service is not marked HD
  const QString hdNo = tr("NO    HD");
  m_PM_SerHd->setText(m_db.IsServiceHd(s) ? hdYes : hdNo);
  //: Favorite menu item: the service is in the favorite group %1 (its name from the file)
  const QString inGroup = tr("YES    %1");
  //: Favorite menu item: the service is not in the favorite group %1 (its name from the file)
  const QString notInGroup = tr("NO     %1");
  const uint32_t mask = s >= 0 ? m_db.GetServiceFavoriteMask(s) : 0;
  for (int g = 0; g < 32; ++g)
    m_PM_Fav[static_cast<size_t>(g)]->setText(
        (mask & (1u << g) ? inGroup : notInGroup).arg(FromRecord(m_db.GetFavoriteGroupName(g))));
  m_form.Actions().paste.popupItem->setEnabled(m_form.CutPending());
}

void ServicePage::PM_SortAlphaClick(int sortMode) {
  if (!Loaded()) return;
  const bool serviceOrder = m_db.ApplySortCommand(sortMode);
  m_Moveto1->setEnabled(serviceOrder);
  SetCutEnabled(serviceOrder && !m_favEdit);
  FillServiceGrid();
  SetGridRow(m_db.FindServiceViewPosition(m_db.GetCurrentService()));
  ShowCurrentService();
}

void ServicePage::SelectServicesCommand(int command) {
  if (!Loaded()) return;
  const int row = GridRow();
  // Every command but "Select Others" starts from no marks, which also ends a pending cut.
  if (command != 2) {
    m_form.SetCutPending(false);
    SetPasteEnabled(false);
  }
  switch (command) {
    case 0: m_db.SelectAllServices(); break;
    case 1: m_db.UnselectAllServices(); break;
    case 2: m_db.InvertServiceMarks(); break;
    case 3: m_db.MarkServicesOfProvider(row); break;
    case 4: m_db.MarkServicesOfTransponder(row); break;
    case 5: m_db.MarkServicesOfAntenna(row); break;
    case 6: m_db.MarkHdServices(); break;
    default: break;
  }
  RepaintGrid();
}

void ServicePage::PM_SerAddServiceClick() {
  if (!Loaded() || m_favEdit) return;
  const int row = GridRow();
  const int slot = Edit(tr("Add Service", "undo step").toStdString(),
                        [&] { return m_db.AddService(row, m_db.GetHdViewFlag()); });
  if (slot < 0) return;
  m_db.SetCurrentService(slot);
  FillServiceGrid();
  SetGridRow(m_db.FindServiceViewPosition(slot));
  ShowCurrentService();
}

void ServicePage::PM_SerDeleteServiceClick() {
  if (!Loaded() || m_favEdit) return;
  if (!m_db.IsServiceUsed(m_db.GetCurrentService()) && m_db.CountMarkedServices() == 0) return;
  if (!AskMessage(m_form.Dialogs(), kMsgDeleteService)) return;
  const int row = GridRow();
  Edit(tr("Delete Service", "undo step").toStdString(), [&] { m_db.DeleteMarkedServices(); });
  FillServiceGrid();
  const int count = m_db.GetServiceViewCount();
  SetGridRow(row <= count ? row : count > 0 ? count : 1);
  MakeRowCurrent();
  ShowCurrentService();
}

void ServicePage::Moveto1Click() {
  if (!Loaded() || m_favEdit || m_db.GetServiceViewCount() == 0) return;
  const int target = m_formMove->Run(m_db.GetServiceViewCount());
  if (target < 1) return;
  // The row the menu was opened on; the grid row when the menu came from the keyboard.
  const int source = m_lastRow >= 1 && m_lastRow <= m_db.GetServiceViewCount() ? m_lastRow : GridRow();
  Edit(tr("Move Services", "undo step").toStdString(), [&] { m_db.MoveServicesToPosition(source, target); });
  FillServiceGrid();
  SetGridRow(target);
}

void ServicePage::TB_FindClick() {
  if (!Loaded()) return;
  const int found = m_formFind->Run();
  if (found < 0) return;
  int row = 0;
  for (int p = 1; p <= m_db.GetServiceViewCount(); ++p)
    if (m_db.GetServiceViewEntry(p) == found) row = p;
  if (row > 0) SetGridRow(row);
  MakeRowCurrent();
  ShowCurrentService();
  m_grid->setFocus();
}
