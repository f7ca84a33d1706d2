#include "ui/PageFrame.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "doc/Document.h"
#include "ui/FavoritePage.h"
#include "ui/ProviderPage.h"
#include "ui/SatellitePage.h"
#include "ui/ServicePage.h"
#include "ui/SystemPage.h"
#include "ui/TransponderPage.h"

PageFrame::PageFrame(PageHost& form, QObject* parent) : QObject(parent), m_form(form) {
  setObjectName("PageFrame");
  m_service = new ServicePage(form);
  m_system = new SystemPage(form);
  m_transponder = new TransponderPage(form);
  m_satellite = new SatellitePage(form);
  m_favorite = new FavoritePage(form);
  m_provider = new ProviderPage(form, ProviderPage::Provider);
  m_casystem = new ProviderPage(form, ProviderPage::CaSystem);
  // The leave check runs before the user's own tab changes (mouse, wheel and keys).
  form.PageControl()->tabBar()->installEventFilter(this);
  form.PageControl()->installEventFilter(this);
}

int PageFrame::CheckPageBeforeLeaving(int* row) const {
  if (row) *row = 0;
  m_DataBase& db = m_form.Doc().Database();
  const PageTab tab = TabAt(m_form.PageControl()->currentIndex());
  if (tab == PageTab::Service) return m_service->CheckServices(row);
  if (tab == PageTab::Transponder && db.GetViewDelivery() != DELIVERY_TERRESTRIAL) {
    for (int p = 1; p <= db.GetTransponderViewCount(); ++p) {
      const int sat = db.GetTransponderSatellite(db.GetTransponderViewEntry(p));
      if (sat < 0 || sat >= dblayout::kSatelliteCount) {  // none (0xFF) or no satellite slot
        if (row) *row = p;
        return kMsgNoSatellite;
      }
    }
  }
  return 0;
}

void PageFrame::SelectPageRow(int row) {
  const PageTab tab = TabAt(m_form.PageControl()->currentIndex());
  if (tab == PageTab::Service) m_service->SelectRow(row);
  if (tab == PageTab::Transponder) m_transponder->SelectRow(row);
}

bool PageFrame::PC_MainChanging() {
  if (!m_form.Doc().IsOpen()) return true;
  const PageTab tab = TabAt(m_form.PageControl()->currentIndex());
  bool allowed = true;
  if (tab == PageTab::Service || tab == PageTab::Transponder) {
    int row = 0;
    const int code = CheckPageBeforeLeaving(&row);
    if (code) {
      allowed = false;
      ShowMessage(m_form.Dialogs(), static_cast<uint16_t>(code), notice::kValidationError);
      SelectPageRow(row);
    }
    if (tab == PageTab::Service) m_form.SetCutPending(false);
  } else if (tab == PageTab::Hd) {
    m_form.Doc().Database().SetHdViewFlag(false);
  } else {
    m_favoritesPage = 1;
  }
  return allowed;
}

bool PageFrame::eventFilter(QObject* watched, QEvent* event) {
  // Only a press, the wheel or a key can change the page. Nothing else is looked at, also
  // because the tab widgets keep receiving events while the window is being destroyed.
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::Wheel && type != QEvent::KeyPress)
    return QObject::eventFilter(watched, event);
  QTabWidget* pages = m_form.PageControl();
  QTabBar* bar = pages->tabBar();
  bool changing = false;
  if (watched == bar && event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    const int target = bar->tabAt(press->position().toPoint());
    changing = press->button() == Qt::LeftButton && target >= 0 && target != pages->currentIndex();
  } else if (watched == bar && event->type() == QEvent::Wheel) {
    changing = true;
  } else if (event->type() == QEvent::KeyPress && (watched == bar || watched == pages)) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrlTab = (key->modifiers() & Qt::ControlModifier) &&
                         (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                          key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
    const bool arrows = watched == bar && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                                           key->key() == Qt::Key_Home || key->key() == Qt::Key_End);
    changing = ctrlTab || arrows;
  }
  if (changing && !PC_MainChanging()) return true;  // the page stays
  return QObject::eventFilter(watched, event);
}

void PageFrame::GoTo(PageTab tab) { m_form.GoTo(tab); }

void PageFrame::ClearServiceMarks() {
  m_DataBase& db = m_form.Doc().Database();
  for (int s = 0; s < dblayout::kServiceCount; ++s) db.SetServiceMark(s, false);
}

void PageFrame::SetFavoriteTabText() {
  const bool defaultFile = m_form.Doc().Database().FileKind() == 4;
  //: Tab caption
  QString caption = tr("Favorite");
  if (defaultFile && LanguageGroupsShown(m_form.Doc().Database()))
    //: Tab caption for a default-settings file whose groups are language groups ("Setvice": the
    //: receiver's spelling of "Service")
    caption = tr("Language Setvice");
  else if (defaultFile)
    //: Tab caption for a default-settings file ("Setvice": the receiver's spelling of "Service")
    caption = tr("Favorite Setvice");
  m_form.PageControl()->setTabText(TabIndex(PageTab::Favorite), caption);
}

void PageFrame::RefreshCurrentPage(PageCode pageCode) {
  if (!m_form.Doc().IsOpen()) return;
  SetFavoriteTabText();
  ClearServiceMarks();
  switch (pageCode) {
    case PageCode::Service: m_service->RefreshServicePage(); break;
    case PageCode::Favorite:
    case PageCode::Language: m_favorite->RefreshFavoritePage(); break;
    case PageCode::Provider: m_provider->RefreshPage(); break;
    case PageCode::CaSystem: m_casystem->RefreshPage(); break;
    case PageCode::Transponder: m_transponder->RefreshTransponderPage(); break;
    case PageCode::Satellite: m_satellite->RefreshSatellitePage(); break;
    case PageCode::System: m_system->RefreshSystemPage(); break;
  }
  // Once the window shows the page (a load enters the document state after this refresh).
  QTimer::singleShot(0, this, &PageFrame::FocusPageList);
}

// A page entered from the tabs, a menu or a key starts with the keyboard on its list, so the
// arrows move through the rows at once. A refresh of the page the user is working in leaves
// the focus where it is.
void PageFrame::FocusPageList() {
  QWidget* sheet = m_form.PageControl()->currentWidget();
  QWidget* focus = QApplication::focusWidget();
  const bool entered = sheet != m_focusedSheet;
  m_focusedSheet = sheet;
  if (!sheet || (!entered && focus && sheet->isAncestorOf(focus))) return;
  for (QAbstractItemView* list : sheet->findChildren<QAbstractItemView*>()) {
    if (list->isVisible() && list->isEnabled() && (list->focusPolicy() & Qt::TabFocus)) {
      list->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void PageFrame::AfterListKindChange() {
  ClearServiceMarks();
  m_service->AfterListKindChange();
  m_transponder->AfterListKindChange();
  m_satellite->AfterListKindChange();
  const PageCode code = m_form.CurrentPageCode();
  if (IsFavoritePage(code)) m_favorite->AfterListKindChange();
  if (code == PageCode::Provider) m_provider->AfterListKindChange();
  if (code == PageCode::CaSystem) m_casystem->AfterListKindChange();
}

void PageFrame::AfterDeliveryChange() {
  ClearServiceMarks();
  m_service->AfterDeliveryChange();
  m_transponder->AfterDeliveryChange();
  const PageCode code = m_form.CurrentPageCode();
  if (IsFavoritePage(code)) m_favoritesPage = 1;
  if (IsFavoritePage(code)) m_favorite->AfterDeliveryChange();
  if (code == PageCode::Provider) m_provider->AfterDeliveryChange();
  if (code == PageCode::CaSystem) m_casystem->AfterDeliveryChange();
}

void PageFrame::OnEditorReset() {
  m_favoritesPage = 1;
  m_focusedSheet = nullptr;  // the next file starts with the focus on its first list
  m_service->OnEditorReset();
  m_transponder->OnEditorReset();
  m_satellite->OnEditorReset();
  m_favorite->OnEditorReset();
  m_provider->OnEditorReset();
  m_casystem->OnEditorReset();
}
