#include "window/TSDIAppForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/AppInfo.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocation.h"
#include "db/M_database.h"
#include "doc/Document.h"
#include "ui/PageFrame.h"
#include "window/ListToolCommands.h"
#include "window/QtUserDialogs.h"
#include "window/TFormOptions.h"
#include "window/TFormSelectSat.h"
#include "window/TtUsesForm.h"
#include "window/UndoActions.h"
#include "window/UpdateTransponderCommand.h"

namespace {
// Reopen items and drop-down captions show the path itself, not a keyboard mnemonic.
QString MenuText(const std::string& path) { return QString::fromStdString(path).replace('&', "&&"); }

// Stand-ins for commands the program did not hand in: the window runs without them.
struct NoFileCommands : FileCommands {
  void Open(OpenCommand) override {}
  void Reopen(const std::string&) override {}
  void OpenAtStartup(const std::string&) override {}
  void Save(SaveCommand) override {}
  bool ConfirmClose() override { return true; }
};
struct NoTransferCommands : TransferCommands {
  void Transfer(TransferCommand) override {}
};
struct NoChannelToolCommands : ChannelToolCommands {
  void ImportSatcoDx() override {}
  void Optimize() override {}
};
NoFileCommands noFileCommands;
NoTransferCommands noTransferCommands;
NoChannelToolCommands noChannelToolCommands;

}  // namespace

void ConfigureApplication() {
  QApplication::setApplicationName(kApplicationTitle);
  // An installed editor: the desktop entry and the icon theme give the task bar its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("torvane"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("torvane")));
}

TSDIAppForm::TSDIAppForm(const std::string& programFolder, QWidget* parent)
    : QMainWindow(parent),
      m_Document(new Document(this)),
      m_Settings(new SettingsFile(SettingsFilePath(programFolder))) {
  SetDocumentCommands({});
  setObjectName("SDIAppForm");
  BuildMenus();
  BuildToolBar();
  m_Undo = new UndoActions(*m_Document, this, m_Menu_Edit, m_ToolBar1);
  BuildCentralArea();
  BuildKeys();
  ListSwitchedControls();
  // Every page is laid out whole from this size up.
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  // The size the window returns to from maximised, and what it has where nothing maximises it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableGeometry().size();
    resize(std::min(1200, room.width()), std::min(780, room.height()));
  }

  // The busy notice and the dialogs exist before the first reset, so that every step of the reset
  // can reach them.
  m_tUsesForm = new TtUsesForm(this);
  m_Dialogs = std::make_unique<QtUserDialogs>(this, m_tUsesForm);

  // The pages, built into the tab sheets of the page control.
  m_Pages = new PageFrame(*this, this);

  // FormCreate: reset, then the caption.
  ResetEditor();
  UpdateTitle();

  // The options exist before their dialog, which copies them once.
  m_FormOptions = new TFormOptions(m_Options, *m_Settings, this);
  m_FormSelectSat = new TFormSelectSat(this);

  m_WorkFolder = NewPrivateWorkFolder();
  connect(m_PC_Main, &QTabWidget::currentChanged, this, &TSDIAppForm::PC_MainChange);
  connect(m_Document, &Document::changed, this, &TSDIAppForm::DocumentChanged);
  connect(m_Document, &Document::modifiedChanged, this, &TSDIAppForm::UpdateTitle);
  connect(m_Document, &Document::pathChanged, this, &TSDIAppForm::UpdateTitle);
  // The status bar confirms for a few seconds what went to a file and what undo and redo did.
  connect(m_Document, &Document::saved, this,
          [this](const QString& path) { Confirm(tr("Saved %1").arg(QFileInfo(path).fileName())); });
  connect(m_ListTools, &ListToolCommands::exported, this,
          [this](const QString& path) { Confirm(tr("Exported %1").arg(QFileInfo(path).fileName())); });
}

// The pages go first: their widgets must not outlive the document they show.
TSDIAppForm::~TSDIAppForm() { delete m_Pages; }

void TSDIAppForm::SetDocumentCommands(const DocumentCommands& commands) {
  m_Commands.files = commands.files ? commands.files : &noFileCommands;
  m_Commands.transfers = commands.transfers ? commands.transfers : &noTransferCommands;
  m_Commands.channelTools = commands.channelTools ? commands.channelTools : &noChannelToolCommands;
}

void TSDIAppForm::SetDialogs(std::unique_ptr<UserDialogs> dialogs) {
  m_Dialogs = dialogs ? std::move(dialogs) : std::make_unique<QtUserDialogs>(this, m_tUsesForm);
}

void TSDIAppForm::ListSwitchedControls() {
  // Control, disabled by the editor reset, enabled on entering the document state. Save and
  // Save As are enabled by opening the File menu, Paste by a Cut.
  const SwitchedControl actions[] = {
      {m_Menu_Save, nullptr, true, false},
      {m_Menu_SaveAs->menuAction(), nullptr, true, false},
      {m_Actions.paste.menuItem, nullptr, true, false},
      {m_Actions.paste.popupItem, nullptr, true, false},
      {m_Actions.find.menuItem, nullptr, true, true},
      {m_Actions.cut.menuItem, nullptr, true, true},
      {m_Menu_Select->menuAction(), nullptr, true, true},
      {m_Menu_Sort->menuAction(), nullptr, true, true},
      {m_Menu_Download, nullptr, true, true},
      {m_Menu_TV, nullptr, true, true},
      {m_Menu_Radio, nullptr, true, true},
      {nullptr, m_TB_Save, true, true},
      {nullptr, m_Actions.find.button, true, true},
      {nullptr, m_Actions.cut.button, true, true},
      {nullptr, m_Actions.paste.button, true, false},
      {nullptr, m_SB_SatCoDX, true, true},
      {nullptr, m_SB_Optimize, true, true},
      {nullptr, m_TB_Download, true, true},
      {nullptr, m_TB_Upload, false, true},
      {nullptr, m_SB_TV, true, true},
      {nullptr, m_SB_Radio, true, true},
      {nullptr, m_SB_Sat, true, true},
      {nullptr, m_SB_Ter, true, true},
  };
  m_SwitchedControls.assign(std::begin(actions), std::end(actions));
  for (QAction* item : m_PageItems) m_SwitchedControls.push_back({item, nullptr, true, true});
  const ListToolCommands::Actions& tools = m_ListTools->GetActions();
  for (QAction* item : {tools.applyOrder, tools.findDuplicates, tools.exportList, tools.printList,
                        tools.compare, m_TransponderUpdate->Action()})
    m_SwitchedControls.push_back({item, nullptr, true, true});
}

void TSDIAppForm::ResetEditor() {
  // 1. Window set-up.
  setWindowState(windowState() | Qt::WindowMaximized);
  {
    const QSignalBlocker block(m_PC_Main);  // not a page change the user made
    m_PC_Main->setCurrentIndex(TabIndex(PageTab::Service));
  }
  for (const SwitchedControl& c : m_SwitchedControls) {
    if (!c.disabledByReset) continue;
    if (c.action) c.action->setEnabled(false);
    if (c.widget) c.widget->setEnabled(false);
  }
  m_Image_Main->show();
  m_P_Main->hide();
  m_SB_TV->setChecked(true);
  m_SB_Sat->setChecked(true);
  m_P_SatSwitch->setFixedWidth(50);
  m_PC_Main->setTabVisible(TabIndex(PageTab::Satellite), true);
  // 2. The Service page. 3. The view switches are the database's, which an open starts afresh.
  m_PageCode = PageCode::Service;
  m_Document->SetPlace(TabIndex(PageTab::Service));
  // 4. Flags of the pages.
  m_CutPending = false;
  if (m_Pages) m_Pages->OnEditorReset();
  // 5. Read the options.
  m_Options = ReadOptions(*m_Settings);
}

void TSDIAppForm::EnterDocumentState() {
  m_Image_Main->hide();
  m_P_Main->show();
  for (const SwitchedControl& c : m_SwitchedControls) {
    if (!c.enabledByDocument) continue;
    if (c.action) c.action->setEnabled(true);
    if (c.widget) c.widget->setEnabled(true);
  }
}

void TSDIAppForm::ShowStartImage() {
  m_P_Main->hide();
  m_Image_Main->show();
}

void TSDIAppForm::ShowPages() {
  if (!m_Document->IsOpen()) return;
  m_Image_Main->hide();
  m_P_Main->show();
}

void TSDIAppForm::DocumentChanged(const DocumentChange& change) {
  switch (change.kind) {
    case DocumentChange::Kind::Opened:
      ResetEditor();
      PreparePage();
      EnterDocumentState();
      UpdateTitle();
      break;
    case DocumentChange::Kind::Closed:
      ResetEditor();
      UpdateTitle();
      break;
    case DocumentChange::Kind::Command: PreparePage(); break;
    case DocumentChange::Kind::History:
      ShowPlaceOf(change);
      if (change.undone)
        //: Status bar after an undo; %1 names the step ("Service Name").
        Confirm(tr("Undone: %1").arg(change.caption));
      else
        //: Status bar after a redo; %1 names the step ("Service Name").
        Confirm(tr("Redone: %1").arg(change.caption));
      break;
    case DocumentChange::Kind::Edit: break;  // the page that made it shows it
  }
}

void TSDIAppForm::ShowPlaceOf(const DocumentChange& change) {
  const EditContext& place = change.place;
  m_DataBase& db = m_Document->Database();
  // The place of the change, as far as it still exists after the step.
  db.SetCurrentService(db.IsServiceUsed(place.service) ? place.service : -1);
  const bool terrestrial = db.GetViewDelivery() == DELIVERY_TERRESTRIAL;
  const bool transponder =
      terrestrial ? db.IsTerTransponderUsed(place.transponder) : db.IsTransponderUsed(place.transponder);
  db.SetSelectedTransponder(transponder ? place.transponder : -1);
  if (place.satellite >= 0) db.SetSelectedSatellite(place.satellite);
  if (place.provider >= 0) db.SetSelectedProvider(place.provider);
  if (place.casSystem >= 0) db.SetSelectedCas(place.casSystem);
  const int shown = m_PC_Main->currentIndex();
  if (place.pageCode >= 0 && place.pageCode != shown && m_PC_Main->isTabVisible(place.pageCode))
    m_PC_Main->setCurrentIndex(place.pageCode);  // the page change refreshes the page
  // The same page, or a page that may not be left yet: it shows the restored data where it is.
  if (m_PC_Main->currentIndex() == shown) PreparePage();
}

void TSDIAppForm::UpdateTitle() {
  const QString caption = QString::fromStdString(MainWindowCaption());
  if (!m_Document->IsOpen()) {
    setWindowTitle(caption);
    setWindowModified(false);
    return;
  }
  const QString name = QFileInfo(QString::fromStdString(m_Document->Path())).fileName();
  setWindowTitle(name + "[*] - " + caption);
  setWindowModified(m_Document->IsModified());
}

int TSDIAppForm::CheckPageBeforeLeaving(int* row) {
  if (row) *row = 0;
  return m_Pages->CheckPageBeforeLeaving(row);
}

void TSDIAppForm::SelectPageRow(int row) { m_Pages->SelectPageRow(row); }

void TSDIAppForm::PreparePage() {
  const PageTab tab = TabAt(m_PC_Main->currentIndex());
  m_PageCode = PageCodeOf(tab, LanguageGroupsShown(m_Document->Database()));
  m_Document->SetPlace(TabIndex(tab));
  m_P_SatSwitch->setVisible(TabIndex(tab) <= TabIndex(PageTab::Transponder));
  // RefreshCurrentPage: a refresh ends any pending cut; the page clears the selection marks.
  m_CutPending = false;
  m_Pages->RefreshCurrentPage(m_PageCode);
}

void TSDIAppForm::PC_MainChange(int index) {
  if (!m_Document->IsOpen()) return;
  m_DataBase& db = m_Document->Database();
  const PageTab tab = TabAt(index);
  if (tab == PageTab::Service) {
    db.SetHdViewFlag(false);
    m_Actions.find.SetEnabled(true);
    if (db.GetSortMode() == SORT_ORIGINAL) {
      m_Actions.cut.SetEnabled(true);
      if (m_CutPending) m_Actions.paste.SetEnabled(true);
    }
  } else {
    if (tab == PageTab::Hd) db.SetHdViewFlag(true);
    for (const CommandControls* c : {&m_Actions.find, &m_Actions.cut, &m_Actions.paste}) c->SetEnabled(false);
  }
  PreparePage();
}

void TSDIAppForm::GoTo(PageTab tab) {
  const int index = TabIndex(tab);
  if (!m_Document->IsOpen() || !m_PC_Main->isTabVisible(index)) return;
  if (m_PC_Main->currentIndex() == index) {
    PC_MainChange(index);
    return;
  }
  m_PC_Main->setCurrentIndex(index);  // the window enters the page
}

void TSDIAppForm::ShowStatus(const QString& text) { statusBar()->showMessage(text); }

void TSDIAppForm::Confirm(const QString& text) { statusBar()->showMessage(text, kConfirmationMs); }
QString TSDIAppForm::StatusText() const { return statusBar()->currentMessage(); }

void TSDIAppForm::Menu_FileClick() {
  if (m_Document->IsOpen()) {
    m_Menu_Save->setEnabled(true);
    m_Menu_SaveAs->menuAction()->setEnabled(true);
  }
  ShowReopenItems();
}

void TSDIAppForm::Menu_EditClick() {
  if (m_Document->IsOpen()) {
    const bool servicePage = TabAt(m_PC_Main->currentIndex()) == PageTab::Service;
    m_Actions.find.menuItem->setEnabled(servicePage);
    m_Menu_Select->menuAction()->setEnabled(servicePage);
    if (!servicePage) m_Actions.cut.menuItem->setEnabled(false);
  }
  m_Actions.paste.menuItem->setEnabled(m_CutPending);
}

void TSDIAppForm::Menu_ViewClick() {
  if (m_Document->IsOpen())
    m_Menu_Sort->menuAction()->setEnabled(TabAt(m_PC_Main->currentIndex()) == PageTab::Service);
}

void TSDIAppForm::ShowReopenItems() {
  const std::vector<std::string> entries = ReadRecentFiles(*m_Settings);
  for (int tag = 1; tag <= kMaxRecentFiles; ++tag) {
    QAction* item = m_ReopenItems[static_cast<size_t>(tag - 1)];
    const bool shown = tag <= static_cast<int>(entries.size());
    item->setText(shown ? MenuText(entries[tag - 1]) : QString());
    item->setVisible(shown);
  }
}

void TSDIAppForm::FillOpenDropDown() {
  m_PM_Latest->clear();
  const std::vector<std::string> captions = OpenDropDownCaptions(ReadRecentFiles(*m_Settings));
  for (size_t n = 1; n <= captions.size(); ++n) {
    const int tag = static_cast<int>(n);
    QAction* item = m_PM_Latest->addAction(MenuText(captions[n - 1]));
    item->setData(tag);
    connect(item, &QAction::triggered, this, [this, tag] { SB_LatestFileClick(tag); });
  }
}

void TSDIAppForm::SB_LatestFileClick(int tag) {
  const std::vector<std::string> entries = ReadRecentFiles(*m_Settings);
  if (tag < 1 || tag > static_cast<int>(entries.size())) return;
  m_Commands.files->Reopen(entries[tag - 1]);
}

void TSDIAppForm::OpenAtStartup(const std::string& path) { m_Commands.files->OpenAtStartup(path); }

void TSDIAppForm::TB_OpenClick() { m_PM_Open->popup(QCursor::pos()); }

void TSDIAppForm::TB_UploadClick() {
  m_PM_UpgradeData->setEnabled(true);
  m_PM_Upgrade->popup(QCursor::pos());
}

void TSDIAppForm::TB_OptionsClick() { ShowOptionsDialog(); }

bool TSDIAppForm::ShowOptionsDialog() {
  const bool ok = m_FormOptions->exec() == QDialog::Accepted;
  m_FormOptions->hide();
  return ok;
}

void TSDIAppForm::ShowToolPanels(bool satcoDx, bool optimize) {
  m_ToolBarSatcoDx->setVisible(satcoDx);
  m_ToolBarOptimize->setVisible(optimize);
}

void TSDIAppForm::SB_TVClick() {
  if (!m_Document->IsOpen()) return;
  m_DataBase& db = m_Document->Database();
  if (db.GetViewServiceType() == 0) return;
  db.SetViewServiceType(0);
  m_SB_TV->setChecked(true);
  ListKindChanged();
}

void TSDIAppForm::SB_RadioClick() {
  if (!m_Document->IsOpen()) return;
  m_DataBase& db = m_Document->Database();
  db.SetHdViewFlag(false);
  if (db.GetViewServiceType() == 1) return;
  db.SetViewServiceType(1);
  m_SB_Radio->setChecked(true);
  ListKindChanged();
}

void TSDIAppForm::SB_SatClick() {
  if (!m_Document->IsOpen() || m_Document->Database().GetViewDelivery() == DELIVERY_SATELLITE) return;
  m_Document->Database().SetViewDelivery(DELIVERY_SATELLITE);
  m_PC_Main->setTabVisible(TabIndex(PageTab::Satellite), true);
  DeliveryChanged();
}

void TSDIAppForm::SB_TerClick() {
  if (!m_Document->IsOpen() || m_Document->Database().GetViewDelivery() == DELIVERY_TERRESTRIAL) return;
  m_Document->Database().SetViewDelivery(DELIVERY_TERRESTRIAL);
  m_PC_Main->setTabVisible(TabIndex(PageTab::Satellite), false);
  DeliveryChanged();
}

void TSDIAppForm::ListKindChanged() {
  m_CutPending = false;
  m_Pages->AfterListKindChange();
}

void TSDIAppForm::DeliveryChanged() {
  m_CutPending = false;
  m_Pages->AfterDeliveryChange();
}

void TSDIAppForm::closeEvent(QCloseEvent* event) {
  // FormCloseQuery: unsaved changes are saved, discarded, or the window stays.
  if (m_Commands.files->ConfirmClose())
    event->accept();
  else
    event->ignore();
}
