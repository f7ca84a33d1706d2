/*
 * One page class serves both the Provider and the CA system tabs, and the kind picks the database
 * calls and widget names used. Fills follow a fixed order. FillList rebuilds the left view and
 * lists it, then calls FillServices. FillServices switches the database's view mode to this kind,
 * builds the service view for the selected entry, and updates the name edit. Clicks set the
 * selected entry or current service in the database, and the name edit writes renames back through
 * Edit.
 */
#include "ui/ProviderPage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/NameEntry.h"
#include "ui/ProviderPageLists.h"

namespace {
// Object names, tool tip, maximum name length and sizes for one kind of page.
struct PageNames {
  const char* page;
  const char* toolBar;
  const char* edit;
  const char* hint;  // the name edit's tool tip
  int maxLength;
  const char* listPanel;
  int listWidth;
  const char* list;
  const char* servicePanel;
  const char* services;
  int itemHeight;
};

// Indexed by Kind, so entry 0 must stay the Provider page and entry 1 the CA system page.
const PageNames kNames[] = {
    {"P_ProviderPage", "TB_Provider", "E_ProName", QT_TRANSLATE_NOOP("ProviderPage", "Provider name"), 13,
     "P_Provider", 273, "LB_Provider", "P_ProProg", "LB_ProSer", 16},
    //: Tool tip: the name of the conditional-access system (CASystem)
    {"P_CASPage", "TB_CASystem", "E_CASName", QT_TRANSLATE_NOOP("ProviderPage", "CASystem Name"), 4, "P_CAS",
     297, "LB_CAS", "P_CASProg", "LB_CASSer", 20},
};

// A panel with a margin-free vertical layout, which the constructor relies on when adding lists
// through layout().
QWidget* Panel(QWidget* parent, const char* name) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  return panel;
}
}  // namespace

ProviderPage::ProviderPage(PageHost& form, Kind kind)
    : PageBase(form, kind == Provider ? PageTab::Provider : PageTab::CaSystem), m_kind(kind) {
  const PageNames& n = kNames[kind];
  setObjectName(n.page);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* bar = new QWidget(this);
  bar->setObjectName(n.toolBar);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(0, 0, 0, 0);
  m_name = new QLineEdit(bar);
  m_name->setObjectName(n.edit);
  m_name->setToolTip(tr(n.hint));
  // The name edit is limited to 13 characters for providers and 4 for CA systems.
  LimitNameEntry(m_name, n.maxLength);
  m_name->setFixedWidth(160);
  // Key releases reach NameKeyUp through eventFilter, and edits by other means arrive via
  // textEdited.
  m_name->installEventFilter(this);
  connect(m_name, &QLineEdit::textEdited, this, &ProviderPage::NameKeyUp);
  barLayout->addWidget(m_name);
  barLayout->addStretch(1);
  layout->addWidget(bar);

  auto* body = new QHBoxLayout;
  QWidget* left = Panel(this, n.listPanel);
  left->setFixedWidth(n.listWidth);
  m_list = new ColumnListView(n.list, 1, n.itemHeight, left);
  m_list->setModel(
      new SlotListModel([this](int, int slot) { return FromRecord(NameOf(slot)); }, n.itemHeight, m_list));
  left->layout()->addWidget(m_list);
  body->addWidget(left);
  QWidget* right = Panel(this, n.servicePanel);
  m_services = new ColumnListView(n.services, 3, n.itemHeight, right);
  m_services->setModel(new SlotListModel(
      [this](int item, int slot) {
        // Items are numbered from 1, so item 0 of slot s reads "1:  " followed by that service's
        // name.
        return QStringLiteral("%1:  %2").arg(item + 1).arg(FromRecord(m_db.GetServiceName(slot)));
      },
      n.itemHeight, m_services));
  right->layout()->addWidget(m_services);
  body->addWidget(right, 1);
  layout->addLayout(body, 1);

  connect(m_list, &ColumnListView::itemClicked, this, &ProviderPage::ListClick);
  connect(m_services, &ColumnListView::itemClicked, this, &ProviderPage::ServiceClick);
}

int ProviderPage::Selected() const {
  return m_kind == Provider ? m_db.GetSelectedProvider() : m_db.GetSelectedCas();
}

void ProviderPage::SetSelected(int slot) {
  if (m_kind == Provider)
    m_db.SetSelectedProvider(slot);
  else
    m_db.SetSelectedCas(slot);
}

int ProviderPage::ViewCount() const {
  return m_kind == Provider ? m_db.GetProviderViewCount() : m_db.GetCasViewCount();
}

int ProviderPage::ViewEntry(int position) const {
  return m_kind == Provider ? m_db.GetProviderViewEntry(position) : m_db.GetCasViewEntry(position);
}

std::string ProviderPage::NameOf(int slot) const {
  return m_kind == Provider ? m_db.GetProviderName(slot) : m_db.GetCasName(slot);
}

// ---- Fills -----------------------------------------------------------------------------------

void ProviderPage::RefreshPage() {
  if (!Loaded()) return;
  if (m_kind == Provider) {
    // Read before the fill: a fill that lists no services leaves no current service.
    const int currentProvider = m_db.GetServiceProvider(m_db.GetCurrentService());
    FillList();
    if (Selected() < 0) {
      // With no provider selected, the one of the service that was current before the fill becomes
      // the selected one.
      SetSelected(currentProvider);
      // The list on the right follows the provider that is now selected.
      if (Selected() >= 0) FillServices();
    }
  } else {
    // The view is built first because its entry at position 1 is read before FillList builds it
    // again.
    m_db.BuildCasView();
    if (Selected() < 0) SetSelected(m_db.GetCasViewEntry(1));
    FillList();
  }
  // This runs after either branch, so the highlighted item always matches the selected entry.
  SelectShownEntry();
}

void ProviderPage::SelectShownEntry() {
  // The first list item holding the selected slot is highlighted, and the method ends there.
  for (int item = 0; item < m_list->ListModel()->Count(); ++item)
    if (m_list->ListModel()->SlotAt(item) == Selected()) {
      m_list->SetItemIndex(item);
      return;
    }
  // An empty list keeps the old selection and highlights nothing.
  if (m_list->ListModel()->Count() == 0) return;
  // The entry selected before is gone (a provider is freed with its last service): the first
  // listed one takes its place, so the highlighted item is the one the page shows and renames.
  SetSelected(m_list->ListModel()->SlotAt(0));
  FillServices();
  m_list->SetItemIndex(0);
}

void ProviderPage::FillList() {
  if (m_kind == Provider)
    m_db.BuildProviderView();
  else
    m_db.BuildCasView();
  std::vector<int> entries;
  // View positions count from 1, so list item i holds the entry at position i + 1.
  for (int p = 1; p <= ViewCount(); ++p) entries.push_back(ViewEntry(p));
  m_list->ListModel()->Fill(std::move(entries));
  // The services are refilled even when the selection is unchanged, because the rebuilt view can
  // change them.
  FillServices();
}

void ProviderPage::FillServices() {
  // The view mode is set before building, because the service view lists the services of the
  // selected provider or CA system.
  m_db.SetViewMode(m_kind == Provider ? VIEW_PROVIDER : VIEW_CAS);
  m_db.BuildServiceView();
  // With nothing selected the edit is cleared.
  const QString name = FromRecord(Selected() >= 0 ? NameOf(Selected()) : std::string());
  if (m_name->text() != name) m_name->setText(name);  // an unchanged text keeps the cursor
  std::vector<int> entries;
  for (int p = 1; p <= m_db.GetServiceViewCount(); ++p) entries.push_back(m_db.GetServiceViewEntry(p));
  m_services->ListModel()->Fill(std::move(entries));
}

// ---- Clicks and renaming ---------------------------------------------------------------------

void ProviderPage::ListClick(int item) {
  if (!Loaded()) return;
  // The item index counts from 0 and the view from 1, so item 0 selects the entry at position 1.
  SetSelected(ViewEntry(item + 1));
  FillServices();
  // The service list was just refilled, so the service at its current item becomes the current
  // service.
  ServiceClick(m_services->ItemIndex());
}

void ProviderPage::ServiceClick(int item) {
  if (!Loaded()) return;
  // No current item (-1) falls back to the first service of the view.
  m_db.SetCurrentService(m_db.GetServiceViewEntry(std::max(item, 0) + 1));
}

bool ProviderPage::eventFilter(QObject* watched, QEvent* event) {
  // Only the release of a real key press counts, so a held key does not store once per repeat.
  if (watched == m_name && event->type() == QEvent::KeyRelease &&
      !static_cast<QKeyEvent*>(event)->isAutoRepeat())
    NameKeyUp();
  return QWidget::eventFilter(watched, event);
}

void ProviderPage::NameKeyUp() {
  if (!Loaded()) return;
  const int slot = Selected();
  const std::string text = ToRecord(m_name->text());
  // A rename that matches the stored name does nothing, so the second call from textEdited or a
  // key release stores nothing new.
  if (text == NameOf(slot)) return;  // nothing typed
  // Edit gets the command's caption, the step that stores the name into the selected slot, and the
  // edit.
  const bool stored = Edit(
      (m_kind == Provider ? tr("Provider Name") : tr("CASystem Name")).toStdString(),
      [&] { return m_kind == Provider ? m_db.SetProviderName(slot, text) : m_db.SetCasName(slot, text); },
      m_name);
  if (!stored) return;  // no entry selected
  // The left list is rebuilt so the new name shows there, and the services after it.
  FillList();
}

// ---- Window switches -------------------------------------------------------------------------

void ProviderPage::AfterListKindChange() {
  if (!Loaded()) return;
  // The current service is taken from the old service list before it is rebuilt for the new list
  // kind.
  ServiceClick(m_services->ItemIndex());
  FillServices();
  m_services->SetItemIndex(0);
}

void ProviderPage::AfterDeliveryChange() {
  if (!Loaded()) return;
  // Providers are refilled entirely; for CA systems only the service list is rebuilt.
  if (m_kind == Provider)
    FillList();
  else
    FillServices();
}

void ProviderPage::OnEditorReset() {
  // Empty fills clear both lists without touching the database.
  m_list->ListModel()->Fill({});
  m_services->ListModel()->Fill({});
  m_name->clear();
}
