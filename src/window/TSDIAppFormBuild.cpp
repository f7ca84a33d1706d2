// Construction of the main window's menus, tool bar and client area.
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/IconSet.h"
#include "window/ListToolCommands.h"
#include "window/TSDIAppForm.h"
#include "window/UpdateTransponderCommand.h"

// Adds the item at the end of `menu`, which owns it, and gives it an object name so the item can
// be looked up by name; the caller connects it.
QAction* TSDIAppForm::AddAction(QMenu* menu, const char* name, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  return a;
}

// The button is created with the window as its parent but is not placed anywhere; each caller adds
// it to the tool bar or to a panel itself.
QToolButton* TSDIAppForm::AddToolButton(const char* name, const QString& caption, const QString& tip,
                                        const QString& status) {
  auto* b = new QToolButton(this);
  b->setObjectName(name);
  b->setText(caption);
  b->setToolTip(tip);
  // With no separate status text, the status bar shows the tool tip. For example, Find passes only
  // "Search Service", so both the tip and the status line read "Search Service".
  b->setStatusTip(status.isEmpty() ? tip : status);
  b->setAutoRaise(true);
  // Captions under the pictures keep the whole tool bar within the window's minimum width.
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setIconSize(QSize(20, 20));
  return b;
}

// Must run before BuildToolBar, because the Open button takes m_PM_Latest as its drop-down. It
// must also run before BuildKeys, which reads m_PageItems and the m_Actions menu items created
// here.
void TSDIAppForm::BuildMenus() {
  QMenuBar* bar = menuBar();

  // File
  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName("Menu_File");
  // Menu_FileClick runs each time the File menu is about to open, so the state of its items is
  // worked out fresh on every opening.
  connect(file, &QMenu::aboutToShow, this, &TSDIAppForm::Menu_FileClick);
  QMenu* open = file->addMenu(tr("&Open"));
  open->setObjectName("Menu_Open");
  //: Data and Default are the receiver's two kinds of file: its channel list, and the list it
  //: returns to on a factory reset.
  m_Menu_OpenData = AddAction(open, "Menu_OpenData", tr("Open Data"));
  // The lambda reads m_Commands only when triggered, so commands handed in later through
  // SetDocumentCommands take effect without the menus being rebuilt.
  connect(m_Menu_OpenData, &QAction::triggered, this, [this] { m_Commands.files->Open(OpenCommand::Data); });
  connect(AddAction(open, "Menu_OpenDefault", tr("Open Default")), &QAction::triggered, this,
          [this] { m_Commands.files->Open(OpenCommand::Default); });
  m_Menu_Reopen = file->addMenu(tr("&Reopen"));
  m_Menu_Reopen->setObjectName("Menu_Reopen");
  // There is one hidden item per recent-file slot. Tag t goes to m_ReopenItems[t - 1] and is named
  // "Menu_ReopenT"; for example, tag 1 becomes slot 0 and "Menu_Reopen1". The same tag is passed
  // to SB_LatestFileClick.
  for (int tag = 1; tag <= kMaxRecentFiles; ++tag) {
    QAction* a = m_Menu_Reopen->addAction(QString());
    m_ReopenItems[static_cast<size_t>(tag - 1)] = a;
    a->setObjectName(QString("Menu_Reopen%1").arg(tag));
    a->setData(tag);
    a->setVisible(false);
    connect(a, &QAction::triggered, this, [this, tag] { SB_LatestFileClick(tag); });
  }
  m_Menu_Save = AddAction(file, "Menu_Save", tr("&Save"));
  connect(m_Menu_Save, &QAction::triggered, this, [this] { m_Commands.files->Save(SaveCommand::Save); });
  QMenu* saveAs = m_Menu_SaveAs = file->addMenu(tr("Save As..."));
  saveAs->setObjectName("Menu_SaveAs");
  connect(AddAction(saveAs, "Menu_SaveToData", tr("Save to Data")), &QAction::triggered, this,
          [this] { m_Commands.files->Save(SaveCommand::SaveToData); });
  connect(AddAction(saveAs, "Menu_SaveToDefault", tr("Save to Default")), &QAction::triggered, this,
          [this] { m_Commands.files->Save(SaveCommand::SaveToDefault); });
  file->addSeparator();
  m_Menu_Exit = AddAction(file, "Menu_Exit", tr("Exit"));
  // close() goes through closeEvent, so Exit asks the same close question as the window's close
  // box.
  connect(m_Menu_Exit, &QAction::triggered, this, &QWidget::close);

  // Edit: the service commands are carried out by the Service page, which connects to these.
  QMenu* edit = m_Menu_Edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName("Menu_Edit");
  connect(edit, &QMenu::aboutToShow, this, &TSDIAppForm::Menu_EditClick);
  m_Actions.cut.menuItem = AddAction(edit, "Menu_SerCut", tr("Cut service"));
  m_Actions.paste.menuItem = AddAction(edit, "Menu_SerPaste", tr("Paste Service"));
  m_Actions.find.menuItem = AddAction(edit, "Menu_Search", tr("Search Service"));
  QMenu* select = m_Menu_Select = edit->addMenu(tr("Select Service"));
  select->setObjectName("Menu_Select");
  // QT_TR_NOOP only marks the captions for translation; tr() translates them as each item is made.
  // The loop reads this table by the index of m_Actions.select, so the table needs a row for every
  // slot there.
  const struct {
    const char* name;
    const char* caption;
  } selectItems[] = {{"Menu_SelectAll", QT_TR_NOOP("Select All")},
                     {"Menu_UnselectAll", QT_TR_NOOP("Unselect All")},
                     //: Selects the services that are not selected, and unselects the others.
                     {"Menu_SelectOthers", QT_TR_NOOP("Select Others")},
                     {"Menu_SelectPro", QT_TR_NOOP("Select Provider")},
                     {"Menu_SelectTp", QT_TR_NOOP("Select Transponder")},
                     {"Menu_SelectAnt", QT_TR_NOOP("Select Antenna")}};
  for (size_t i = 0; i < m_Actions.select.size(); ++i)
    m_Actions.select[i] = AddAction(select, selectItems[i].name, tr(selectItems[i].caption));
  edit->addSeparator();
  // The list tools and the transponder update add their own items to the Edit menu, between the
  // two separators. The window is their parent, so they are deleted with it.
  m_ListTools = new ListToolCommands(*this, this);
  m_ListTools->AddToMenu(edit);
  // The cast hands the window over as its DocumentHost interface.
  m_TransponderUpdate = new UpdateTransponderCommand(static_cast<DocumentHost&>(*this), this);
  m_TransponderUpdate->AddToMenu(edit);
  edit->addSeparator();
  connect(AddAction(edit, "Menu_Options", tr("Options")), &QAction::triggered, this,
          &TSDIAppForm::TB_OptionsClick);

  // The service grid's pop-up items that the window enables and disables with the Edit menu.
  m_Actions.cut.popupItem = new QAction(tr("Cut service"), this);
  m_Actions.cut.popupItem->setObjectName("PM_SerCut");
  m_Actions.paste.popupItem = new QAction(tr("Paste Service"), this);
  m_Actions.paste.popupItem->setObjectName("PM_SerPaste");

  // View
  QMenu* view = bar->addMenu(tr("View"));
  view->setObjectName("Menu_View");
  connect(view, &QMenu::aboutToShow, this, &TSDIAppForm::Menu_ViewClick);
  // TV List and Radio List run the same slots as the TV and Radio tool buttons.
  m_Menu_TV = AddAction(view, "Menu_TV", tr("TV List"));
  connect(m_Menu_TV, &QAction::triggered, this, &TSDIAppForm::SB_TVClick);
  m_Menu_Radio = AddAction(view, "Menu_Radio", tr("Radio List"));
  connect(m_Menu_Radio, &QAction::triggered, this, &TSDIAppForm::SB_RadioClick);
  QMenu* sort = m_Menu_Sort = view->addMenu(tr("Sort"));
  sort->setObjectName("Menu_Sort");
  // Each sort mode travels with its item as action data, so it does not depend on the item's
  // position. The menu order differs from the mode order: Provider (5) comes before Transponder
  // (4).
  const struct {
    const char* name;
    const char* caption;
    int mode;
  } sorts[] = {//: Sort order: the order of the services in the file.
               {"Menu_SortOriginal", QT_TR_NOOP("Original"), 0},
               //: Sort order: by service name.
               {"Menu_SortAlpha", QT_TR_NOOP("Alpha Sort"), 1},
               {"Menu_SortProvider", QT_TR_NOOP("Provider Sort"), 5},
               {"Menu_SortTransponder", QT_TR_NOOP("Transponder Sort"), 4},
               //: Sort order: by satellite.
               {"Menu_SortAntenna", QT_TR_NOOP("Antenna Sort"), 6}};
  for (size_t i = 0; i < m_Actions.sort.size(); ++i) {
    m_Actions.sort[i] = AddAction(sort, sorts[i].name, tr(sorts[i].caption));
    m_Actions.sort[i]->setData(sorts[i].mode);
  }
  view->addSeparator();
  const struct {
    const char* name;
    const char* caption;
    PageTab tab;
  } pages[] = {{"Menu_Service", QT_TR_NOOP("Service"), PageTab::Service},
               {"Menu_Favorite", QT_TR_NOOP("Favorite"), PageTab::Favorite},
               {"Menu_Provider", QT_TR_NOOP("Provider"), PageTab::Provider},
               //: The page of the conditional access systems.
               {"Menu_CASystem", QT_TR_NOOP("CASystem"), PageTab::CaSystem},
               {"Menu_Transponder", QT_TR_NOOP("Transponder"), PageTab::Transponder},
               //: The Satellite page (the receiver calls a satellite an antenna).
               {"Menu_Antenna", QT_TR_NOOP("Antenna"), PageTab::Satellite},
               //: The page of the receiver's system settings.
               {"Menu_System", QT_TR_NOOP("System"), PageTab::System}};
  // There are seven page items, one for every tab but HD. TabIndex turns each page into its tab
  // index once, here, and the lambda keeps that index.
  for (const auto& p : pages) {
    const int tab = TabIndex(p.tab);
    m_PageItems.push_back(AddAction(view, p.name, tr(p.caption)));
    connect(m_PageItems.back(), &QAction::triggered, this, [this, tab] {
      // setCurrentIndex emits no change signal when the index is already current. In that case
      // PC_MainChange is called directly, so choosing the page already shown still refreshes it.
      if (m_PC_Main->currentIndex() == tab)
        PC_MainChange(tab);
      else
        m_PC_Main->setCurrentIndex(tab);  // runs PC_MainChange
    });
  }

  // IRD
  //: The receiver ("integrated receiver decoder").
  QMenu* ird = bar->addMenu(tr("IRD"));
  ird->setObjectName("Menu_IRD");
  connect(AddAction(ird, "Menu_Upload", tr("Upload from receiver")), &QAction::triggered, this,
          &TSDIAppForm::TB_UploadClick);
  // Download here runs the same transfer command as the Download tool button.
  m_Menu_Download = AddAction(ird, "Menu_Download", tr("Download to receiver"));
  connect(m_Menu_Download, &QAction::triggered, this,
          [this] { m_Commands.transfers->Transfer(TransferCommand::Download); });

  // Pop-up menus of the Open and Upload buttons, and the Open button's drop-down list.
  m_PM_Open = new QMenu(this);
  m_PM_Open->setObjectName("PM_Open");
  connect(AddAction(m_PM_Open, "PM_OpenData", tr("Open data")), &QAction::triggered, this,
          [this] { m_Commands.files->Open(OpenCommand::Data); });
  connect(AddAction(m_PM_Open, "PM_OpenDefault", tr("Open default")), &QAction::triggered, this,
          [this] { m_Commands.files->Open(OpenCommand::Default); });
  // The Upload pop-up picks which of the receiver's two files to receive.
  m_PM_Upgrade = new QMenu(this);
  m_PM_Upgrade->setObjectName("PM_Upgrade");
  //: Receives the receiver's data file (an upload from the receiver).
  m_PM_UpgradeData = AddAction(m_PM_Upgrade, "PM_UpgradeData", tr("Upgrade data"));
  connect(m_PM_UpgradeData, &QAction::triggered, this,
          [this] { m_Commands.transfers->Transfer(TransferCommand::UpgradeData); });
  //: Receives the receiver's default file (an upload from the receiver).
  connect(AddAction(m_PM_Upgrade, "PM_UpgradeDefault", tr("Upgrade default")), &QAction::triggered, this,
          [this] { m_Commands.transfers->Transfer(TransferCommand::UpgradeDefault); });
  // FillOpenDropDown refills this list each time it is about to show. It is attached to the Open
  // button as that button's drop-down.
  m_PM_Latest = new QMenu(this);
  m_PM_Latest->setObjectName("PM_Latest");
  connect(m_PM_Latest, &QMenu::aboutToShow, this, &TSDIAppForm::FillOpenDropDown);
}

// Uses m_PM_Latest, so BuildMenus must already have run.
void TSDIAppForm::BuildToolBar() {
  //: The name of the tool bar.
  QToolBar* bar = m_ToolBar1 = addToolBar(tr("Tools"));
  bar->setObjectName("ToolBar1");
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);  // the buttons made from actions, too

  QToolButton* open = m_TB_Open = AddToolButton("TB_Open", tr("&Open"), tr("Open"), tr("Open a file"));
  open->setIcon(IconSetIcon("open"));
  open->setMenu(m_PM_Latest);
  // Clicking the main part of the button runs TB_OpenClick, and its arrow opens the m_PM_Latest
  // list.
  open->setPopupMode(QToolButton::MenuButtonPopup);
  connect(open, &QToolButton::clicked, this, &TSDIAppForm::TB_OpenClick);
  bar->addWidget(open);

  QToolButton* save = m_TB_Save = AddToolButton("TB_Save", tr("Save"), tr("Save"), tr("Save current file"));
  save->setIcon(IconSetIcon("save"));
  connect(save, &QToolButton::clicked, this, [this] { m_Commands.files->Save(SaveCommand::Save); });
  bar->addWidget(save);
  // Find, Cut and Paste are stored in m_Actions and left unconnected here, like their Edit menu
  // items.
  QToolButton* find = m_Actions.find.button = AddToolButton("TB_Find", tr("Find"), tr("Search Service"));
  find->setIcon(IconSetIcon("find"));
  bar->addWidget(find);
  QToolButton* cut = m_Actions.cut.button = AddToolButton("TB_Cut", tr("Cut"), tr("Cut Service"));
  cut->setIcon(IconSetIcon("cut"));
  bar->addWidget(cut);
  QToolButton* paste = m_Actions.paste.button =
      AddToolButton("TB_Paste", tr("Paste"), tr("Paste"), tr("Inserts Clipboard contents"));
  paste->setIcon(IconSetIcon("paste"));
  bar->addWidget(paste);
  QToolButton* options = AddToolButton("TB_Options", tr("Options"), tr("Options"));
  options->setIcon(IconSetIcon("options"));
  connect(options, &QToolButton::clicked, this, &TSDIAppForm::TB_OptionsClick);
  bar->addWidget(options);

  // The SatcoDX and Optimize panels are built hidden in this receiver model.
  auto* satcoDxPanel = new QWidget(this);
  satcoDxPanel->setObjectName("P_SatCoDX");
  auto* satcoDxLayout = new QVBoxLayout(satcoDxPanel);
  satcoDxLayout->setContentsMargins(0, 0, 0, 0);
  QToolButton* satcoDx = m_SB_SatCoDX =
      AddToolButton("SB_SatCoDX", tr("SatcoDX"), tr("Input SatcoDX  file (*.sdx)"));
  satcoDxLayout->addWidget(satcoDx);
  connect(satcoDx, &QToolButton::clicked, this, [this] { m_Commands.channelTools->ImportSatcoDx(); });
  // A widget placed on a tool bar is shown or hidden through the action that addWidget returns, so
  // that action is kept and hidden rather than the panel itself.
  m_ToolBarSatcoDx = bar->addWidget(satcoDxPanel);
  m_ToolBarSatcoDx->setVisible(false);
  auto* optimizePanel = new QWidget(this);
  optimizePanel->setObjectName("P_Optimize");
  auto* optimizeLayout = new QVBoxLayout(optimizePanel);
  optimizeLayout->setContentsMargins(0, 0, 0, 0);
  QToolButton* optimize = m_SB_Optimize = AddToolButton("SB_Optimize", tr("Optimize"), tr("Optimize file"));
  optimizeLayout->addWidget(optimize);
  connect(optimize, &QToolButton::clicked, this, [this] { m_Commands.channelTools->Optimize(); });
  m_ToolBarOptimize = bar->addWidget(optimizePanel);
  m_ToolBarOptimize->setVisible(false);

  bar->addSeparator();
  QToolButton* upload = m_TB_Upload = AddToolButton("TB_Upload", tr("Upload"), tr("Upload from receiver"));
  upload->setIcon(IconSetIcon("upload"));
  connect(upload, &QToolButton::clicked, this, &TSDIAppForm::TB_UploadClick);
  bar->addWidget(upload);
  QToolButton* download = m_TB_Download =
      AddToolButton("TB_Download", tr("Download"), tr("Download to receiver"));
  download->setIcon(IconSetIcon("download"));
  connect(download, &QToolButton::clicked, this,
          [this] { m_Commands.transfers->Transfer(TransferCommand::Download); });
  bar->addWidget(download);

  bar->addSeparator();
  QToolButton* tv = m_SB_TV = AddToolButton("SB_TV", tr("TV"), tr("TV List"));
  tv->setIcon(IconSetIcon("tv"));
  QToolButton* radio = m_SB_Radio = AddToolButton("SB_Radio", tr("Radio"), tr("Radio List"));
  radio->setIcon(IconSetIcon("radio"));
  // A QButtonGroup is exclusive by default, so checking TV unchecks Radio and the reverse.
  auto* listGroup = new QButtonGroup(this);
  for (QToolButton* b : {tv, radio}) {
    b->setCheckable(true);
    listGroup->addButton(b);
    bar->addWidget(b);
  }
  connect(tv, &QToolButton::clicked, this, &TSDIAppForm::SB_TVClick);
  connect(radio, &QToolButton::clicked, this, &TSDIAppForm::SB_RadioClick);

  // Satellite / Terrestrial / Cable: 23-pixel buttons at 0, 24 and 48 on a panel cut to 50
  // pixels, which leaves the Cable button (no user path) mostly out of sight. The buttons are too
  // narrow for a picture and a letter, so Satellite and Terrestrial show the picture alone (the
  // letter stays their text, the hint says the rest).
  m_P_SatSwitch = new QWidget(this);
  m_P_SatSwitch->setObjectName("P_SatSwitch");
  auto* deliveryGroup = new QButtonGroup(this);
  const struct {
    const char* name;
    const char* caption;
    const char* hint;
    const char* icon;
    int left;
    // Each row carries the slot its button's click runs, as a pointer to a member function.
    void (TSDIAppForm::*click)();
  } delivery[] = {
      //: One letter on a narrow button: Satellite.
      {"SB_Sat", QT_TR_NOOP("S"), QT_TR_NOOP("Satellite Services"), "satellite", 0,
       &TSDIAppForm::SB_SatClick},
      //: One letter on a narrow button: Terrestrial.
      {"SB_Ter", QT_TR_NOOP("T"), QT_TR_NOOP("Terrestrial Services"), "terrestrial", 24,
       &TSDIAppForm::SB_TerClick},
      //: One letter on a narrow button: Cable.
      {"SB_Cab", QT_TR_NOOP("C"), QT_TR_NOOP("Cable Services"), nullptr, 48, &TSDIAppForm::SB_CabClick}};
  for (const auto& d : delivery) {
    QToolButton* b = AddToolButton(d.name, tr(d.caption), tr(d.hint));
    connect(b, &QToolButton::clicked, this, d.click);
    // The slot pointer identifies which row made the button. Cable's button is not kept in a
    // member.
    if (d.click == &TSDIAppForm::SB_SatClick) m_SB_Sat = b;
    if (d.click == &TSDIAppForm::SB_TerClick) m_SB_Ter = b;
    // Moving the button onto the panel takes it out of the window's direct children. The panel has
    // no layout, so the setGeometry below places the button by absolute position.
    b->setParent(m_P_SatSwitch);
    // Cable has no icon entry, so it shows its letter as text.
    if (d.icon) {
      b->setIcon(IconSetIcon(d.icon));
      b->setIconSize(QSize(18, 18));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
      b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    b->setCheckable(true);
    // The buttons are 23 pixels wide and start at 0, 24 and 48, so one pixel separates each from
    // the next.
    b->setGeometry(d.left, 0, 23, 22);
    deliveryGroup->addButton(b);
  }
  m_P_SatSwitch->setFixedSize(72, 22);
  bar->addWidget(m_P_SatSwitch);

  bar->addSeparator();
  QToolButton* exit = m_TB_Exit = AddToolButton("TB_Exit", tr("Exit"), tr("Exit"));
  exit->setIcon(IconSetIcon("exit"));
  connect(exit, &QToolButton::clicked, this, &QWidget::close);
  bar->addWidget(exit);
}

// The start image and the page panel sit in one vertical layout with no margins, the image first.
void TSDIAppForm::BuildCentralArea() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);

  m_Image_Main = new QLabel(central);
  m_Image_Main->setObjectName("Image_Main");
  m_Image_Main->setScaledContents(true);
  // The gradient fills the label's area behind any picture it shows.
  m_Image_Main->setStyleSheet(
      "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #10243f, stop:1 #000000);");
  layout->addWidget(m_Image_Main);

  m_P_Main = new QWidget(central);
  m_P_Main->setObjectName("P_Main");
  auto* pageLayout = new QVBoxLayout(m_P_Main);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  m_PC_Main = new QTabWidget(m_P_Main);
  m_PC_Main->setObjectName("PC_Main");
  const struct {
    const char* name;
    const char* caption;
  } tabs[] = {{"TS_Service", QT_TR_NOOP("Service")},
              {"TS_Fav", QT_TR_NOOP("Favorite")},
              //: The page of the HD services.
              {"TS_HD", QT_TR_NOOP("HD")},
              {"TS_Provider", QT_TR_NOOP("Provider")},
              {"TS_CAS", QT_TR_NOOP("CASystem")},
              {"TS_TP", QT_TR_NOOP("Transponder")},
              {"TS_Antenna", QT_TR_NOOP("Satellite")},
              {"TS_System", QT_TR_NOOP("System")}};
  for (const auto& t : tabs) {
    // The sheet is created without a parent; addTab makes the tab widget its owner.
    auto* sheet = new QWidget;
    sheet->setObjectName(t.name);
    m_PC_Main->addTab(sheet, tr(t.caption));
  }
  pageLayout->addWidget(m_PC_Main);
  layout->addWidget(m_P_Main);
  setCentralWidget(central);

  // statusBar() creates the window's status bar if it has none, so from here on it always exists.
  statusBar()->setObjectName("StatusBar1");
}
