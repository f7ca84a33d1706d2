// Construction of the Service page, its edit bar, favorite bar, context menu and the HD page.
#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "ui/DropDownCombo.h"
#include "ui/FormFind.h"
#include "ui/FormMove.h"
#include "ui/GridCellDelegate.h"
#include "ui/NumericEntry.h"
#include "ui/PageBars.h"
#include "ui/ServiceGridModel.h"
#include "ui/ServicePage.h"
#include "ui/WindowActions.h"

namespace {
QWidget* NewBar(QWidget* parent, const char* name) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(name);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(3);
  return bar;
}

void AddToBar(QWidget* bar, QWidget* w) { static_cast<QHBoxLayout*>(bar->layout())->addWidget(w); }

void EndBar(QWidget* bar) { static_cast<QHBoxLayout*>(bar->layout())->addStretch(1); }
}  // namespace

ServicePage::ServicePage(PageHost& form) : PageBase(form, PageTab::Service) {
  setObjectName("P_Service");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  BuildEditBar(this);
  BuildFavoriteBar(this);

  m_model = new ServiceGridModel(m_db, this);
  m_grid = new PageGridView(*this, "XSG_Service", this);
  m_delegate =
      new GridCellDelegate([this](int row) { return m_db.IsServiceMarked(m_model->ServiceAtRow(row)); },
                           [this] { return m_form.CutPending(); }, this);
  m_grid->setModel(m_model);
  connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { FollowGridRow(); });
  m_grid->TabInto({m_TB_Service1a, m_TB_Service1b, m_TB_Service2});
  m_grid->setItemDelegate(m_delegate);
  layout->addWidget(m_TB_Service2);
  layout->addWidget(m_TB_Service1a);
  layout->addWidget(m_TB_Service1b);
  layout->addWidget(m_TB_Service3);
  layout->addWidget(m_grid, 1);

  BuildContextMenu();
  BuildHdPage();
  m_formFind = new FormFind(m_db, form.DialogParent());
  m_formMove = new FormMove(form, form.DialogParent());
  ConnectWindowCommands();
  OnEditorReset();
  FillServiceGrid();
}

// The window's database is gone by the time its child widgets are destroyed: nothing here may
// reach it.
ServicePage::~ServicePage() = default;

QLineEdit* ServicePage::AddEdit(QWidget* bar, const char* name, const QString& hint, int width,
                                bool numeric) {
  auto* edit = new QLineEdit(bar);
  edit->setObjectName(name);
  edit->setToolTip(hint);
  edit->setText(hint);  // the hint is the initial text
  edit->setFixedWidth(width);
  if (numeric) InstallDigitsOnlyFilter(edit);
  edit->installEventFilter(this);
  AddToBar(bar, edit);
  return edit;
}

QToolButton* ServicePage::AddSpeedButton(QWidget* bar, const char* name, const QString& caption,
                                         const QString& hint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(name);
  b->setText(caption);
  b->setToolTip(hint);
  AddToBar(bar, b);
  return b;
}

DropDownCombo* ServicePage::AddCombo(QWidget* parent, const char* name, const QStringList& items, int width) {
  auto* combo = new DropDownCombo(parent);
  combo->setObjectName(name);
  combo->addItems(items);
  combo->setFixedWidth(width);
  combo->installEventFilter(this);
  AddToBar(parent, combo);
  return combo;
}

void ServicePage::BuildEditBar(QWidget* parent) {
  // TB_Service2: the satellite chooser; transponder and provider are chosen in the combos.
  m_TB_Service2 = NewBar(parent, "TB_Service2");
  // Shows the current service's satellite once a file is open.
  m_TB_SerAnt = AddSpeedButton(m_TB_Service2, "TB_SerAnt", tr("Satellite"), tr("Satellite"));
  m_TB_SerAnt->setPopupMode(QToolButton::InstantPopup);
  connect(m_TB_SerAnt, &QToolButton::clicked, this, &ServicePage::TB_SerAntClick);
  // Never shown: their texts are not offered for translation.
  AddSpeedButton(m_TB_Service2, "TB_SerTp", "Transponder", "Transponder")->hide();
  AddSpeedButton(m_TB_Service2, "SB_SerPro", "Provider", "Provider")->hide();
  EndBar(m_TB_Service2);

  // TB_Service1, first row.
  m_TB_Service1a = NewBar(parent, "TB_Service1");
  m_E_SerName = AddEdit(m_TB_Service1a, "E_SerName", tr("Service Name"), 200, false);
  m_E_SerName->setMaxLength(32);
  m_keyUp[m_E_SerName] = [this] { E_SerNameKeyUp(); };
  const struct {
    QToolButton** button;
    const char* name;
    const char* caption;
    void (ServicePage::*click)();
  } flags[] = {//: Service flag switch: the receiver asks for the PIN before showing the service
               {&m_SB_Lock, "SB_Lock", QT_TR_NOOP("Lock"), &ServicePage::TB_LockClick},
               //: Service flag switch: the receiver's channel keys pass over the service
               {&m_SB_Skip, "SB_Skip", QT_TR_NOOP("Skip"), &ServicePage::TB_SkipClick},
               //: Service flag switch: the service is encrypted
               {&m_SB_Scr, "SB_Scr", QT_TR_NOOP("Scrambled"), &ServicePage::TB_ScrClick},
               //: Service flag switch: high definition
               {&m_SB_Hd, "SB_Hd", QT_TR_NOOP("HD"), &ServicePage::SB_HdClick}};
  for (const auto& f : flags) {
    *f.button = AddSpeedButton(m_TB_Service1a, f.name, tr(f.caption), tr(f.caption));
    (*f.button)->setCheckable(true);
    connect(*f.button, &QToolButton::clicked, this, f.click);
  }
  const struct {
    QLineEdit** edit;
    const char* name;
    const char* hint;
  } pids[] = {{&m_E_Pmt, "E_Pmt", QT_TR_NOOP("PMT PID")},
              {&m_E_Vid, "E_Vid", QT_TR_NOOP("Video PID")},
              {&m_E_Aud, "E_Aud", QT_TR_NOOP("Audio PID")},
              {&m_E_PCR, "E_PCR", QT_TR_NOOP("PCR PID")},
              {&m_E_SID, "E_SID", QT_TR_NOOP("Service ID")}};
  for (const auto& p : pids) {
    QLineEdit* edit = *p.edit = AddEdit(m_TB_Service1a, p.name, tr(p.hint), 70, true);
    m_keyUp[edit] = [this, edit] { PidKeyUp(edit); };
  }
  m_SB_FavEdit = AddSpeedButton(m_TB_Service1a, "SB_FavEdit", FavoriteEditCaption(false),
                                //: Tool tip of the button that switches the grid between the
                                //: service columns and the 32 favorite group columns
                                tr("Favorite /Programe switch"));
  connect(m_SB_FavEdit, &QToolButton::clicked, this, &ServicePage::SB_FavEditClick);
  m_SB_HdEdit = AddSpeedButton(m_TB_Service1a, "SB_HdEdit", HdViewCaption(false),
                               //: Tool tip of the button that lists only the HD services or all
                               tr("HD / All Service switch"));
  connect(m_SB_HdEdit, &QToolButton::clicked, this, &ServicePage::SB_HdEditClick);
  EndBar(m_TB_Service1a);

  // TB_Service1, second row: provider, then the terrestrial or the satellite transponder panel.
  m_TB_Service1b = NewBar(parent, "TB_Service1_Row2");
  m_CB_SerPro = AddCombo(m_TB_Service1b, "CB_SerPro", {}, 200);
  m_CB_SerPro->setEditable(true);
  m_CB_SerPro->setToolTip(tr("Provider"));
  m_CB_SerPro->lineEdit()->installEventFilter(this);
  m_keyUp[m_CB_SerPro->lineEdit()] = [this] { CB_SerProKeyUp(); };
  connect(m_CB_SerPro, &DropDownCombo::dropDown, this, &ServicePage::CB_SerProDropDown);
  connect(m_CB_SerPro, qOverload<int>(&QComboBox::activated), this, &ServicePage::CB_SerProSelect);

  m_P_TerTp_sev = NewBar(m_TB_Service1b, "P_TerTp_sev");
  m_P_TerTp_sev->layout()->setContentsMargins(0, 0, 0, 0);
  m_CB_TerTpDetail = AddCombo(m_P_TerTp_sev, "CB_TerTpDetail", {}, 230);
  //: Channel bandwidth of a terrestrial transponder (6, 7 or 8)
  const QString bandwidth = tr("%1 MHZ");
  m_CB_TerTpBW =
      AddCombo(m_P_TerTp_sev, "CB_TerTpBW", {bandwidth.arg(6), bandwidth.arg(7), bandwidth.arg(8)}, 80);
  m_E_TerTpFre_Sev = AddEdit(m_P_TerTp_sev, "E_TerTpFre_Sev", tr("Frequency"), 80, true);
  //: Hint of the terrestrial channel number field
  m_E_TerTpChNo_Sev = AddEdit(m_P_TerTp_sev, "E_TerTpChNo_Sev", tr("Channel.NO"), 60, true);
  AddToBar(m_TB_Service1b, m_P_TerTp_sev);
  m_P_SatTp_Sev = NewBar(m_TB_Service1b, "P_SatTp_Sev");
  m_P_SatTp_Sev->layout()->setContentsMargins(0, 0, 0, 0);
  m_CB_SerTp = AddCombo(m_P_SatTp_Sev, "CB_SerTp", {}, 230);
  // The FEC code rates, in the order of their stored values after "Auto" (0).
  static const char* const kCodeRates[] = {QT_TR_NOOP("1/2"), QT_TR_NOOP("2/3"), QT_TR_NOOP("3/4"),
                                           QT_TR_NOOP("4/5"), QT_TR_NOOP("5/6"), QT_TR_NOOP("7/8"),
                                           QT_TR_NOOP("8/9"), QT_TR_NOOP("9/10")};
  //: FEC code rate chosen by the receiver
  QStringList fec{tr("Auto", "FEC")};
  for (const char* rate : kCodeRates) fec << tr(rate);
  m_CB_SerTpFEC = AddCombo(m_P_SatTp_Sev, "CB_SerTpFEC", fec, 70);
  m_E_SerTpFre = AddEdit(m_P_SatTp_Sev, "E_SerTpFre", tr("Frequency"), 70, true);
  //: Polarisation of a satellite transponder
  const QString horizontal = tr("Horizontal");
  //: Polarisation of a satellite transponder
  const QString vertical = tr("Vertical");
  m_CB_SerTpPol = AddCombo(m_P_SatTp_Sev, "CB_SerTpPol", {horizontal, vertical}, 90);
  m_E_SerTpSys = AddEdit(m_P_SatTp_Sev, "E_SerTpSys", tr("Symbol Rate"), 70, true);
  //: Name of a broadcast standard (the modulation); usually kept as it is
  const QString dvbS1 = tr("DVB-S1");
  //: Name of a broadcast standard (the modulation); usually kept as it is
  const QString dvbS2 = tr("DVB-S2");
  m_CB_SerTpMod = AddCombo(m_P_SatTp_Sev, "CB_SerTpMod", {dvbS1, dvbS2}, 80);
  AddToBar(m_TB_Service1b, m_P_SatTp_Sev);
  EndBar(m_TB_Service1b);

  for (QLineEdit* edit : {m_E_SerTpFre, m_E_SerTpSys, m_E_TerTpFre_Sev, m_E_TerTpChNo_Sev})
    m_keyUp[edit] = [this, edit] { TransponderEditKeyUp(edit); };
  m_choiceOnly = {m_CB_SerTp, m_CB_SerTpFEC, m_CB_SerTpPol, m_CB_SerTpMod, m_CB_TerTpDetail, m_CB_TerTpBW};
  for (DropDownCombo* chooser : {m_CB_SerTp, m_CB_TerTpDetail}) {
    connect(chooser, &DropDownCombo::dropDown, this, &ServicePage::TransponderDropDown);
    connect(chooser, qOverload<int>(&QComboBox::activated), this, &ServicePage::TransponderSelect);
  }
  connect(m_CB_SerTpFEC, qOverload<int>(&QComboBox::activated), this, &ServicePage::CB_SerTpFECSelect);
  connect(m_CB_SerTpPol, qOverload<int>(&QComboBox::activated), this, &ServicePage::CB_SerTpPolSelect);
  connect(m_CB_SerTpMod, qOverload<int>(&QComboBox::activated), this, &ServicePage::CB_SerTpModSelect);
  connect(m_CB_TerTpBW, qOverload<int>(&QComboBox::activated), this, &ServicePage::CB_TerTpBWSelect);
  m_P_TerTp_sev->hide();

  // Short labels before the edit bar's fields: the bar is as narrow as the window allows.
  const std::pair<QWidget*, const char*> labels[] = {
      {m_E_SerName, QT_TR_NOOP("Name")},
      {m_E_Pmt, QT_TR_NOOP("PMT")},
      {m_E_Vid, QT_TR_NOOP("Video")},
      {m_E_Aud, QT_TR_NOOP("Audio")},
      {m_E_PCR, QT_TR_NOOP("PCR")},
      //: Short label: the service ID
      {m_E_SID, QT_TR_NOOP("SID")},
      {m_CB_SerPro, QT_TR_NOOP("Provider")},
      //: Short label: the service's transponder
      {m_CB_TerTpDetail, QT_TR_NOOP("TP")},
      //: Short label: the transponder's bandwidth
      {m_CB_TerTpBW, QT_TR_NOOP("BW")},
      //: Short label: the terrestrial frequency, in kHz
      {m_E_TerTpFre_Sev, QT_TR_NOOP("Freq kHz")},
      //: Short label: the terrestrial channel number
      {m_E_TerTpChNo_Sev, QT_TR_NOOP("Ch")},
      {m_CB_SerTp, QT_TR_NOOP("TP")},
      {m_CB_SerTpFEC, QT_TR_NOOP("FEC")},
      //: Short label: the satellite frequency, in MHz
      {m_E_SerTpFre, QT_TR_NOOP("Freq MHz")},
      //: Short label: the polarisation
      {m_CB_SerTpPol, QT_TR_NOOP("Pol")},
      //: Short label: the symbol rate, in kilosymbols per second
      {m_E_SerTpSys, QT_TR_NOOP("Sym kS/s")},
      //: Short label: the modulation (DVB-S1 or DVB-S2)
      {m_CB_SerTpMod, QT_TR_NOOP("Mod")}};
  for (const auto& [field, text] : labels) pagebars::LabelField(field, tr(text));

  // The fields give width back when the window is narrow, down to what their values need: a name
  // of ten characters, a PID of four digits, a whole transponder label and every item of a list.
  using pagebars::FieldWidthFor;
  using pagebars::FieldWidthForChars;
  using pagebars::SetFieldWidths;
  const auto digits = [](QWidget* field, int count) { return FieldWidthFor(field, {QString(count, '0')}); };
  const auto items = [](QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return FieldWidthFor(combo, texts);
  };
  SetFieldWidths(m_E_SerName, FieldWidthForChars(m_E_SerName, 10), 200, true);
  for (QLineEdit* pid : {m_E_Pmt, m_E_Vid, m_E_Aud, m_E_PCR}) SetFieldWidths(pid, digits(pid, 4), 56);
  SetFieldWidths(m_E_SID, digits(m_E_SID, 5), 62);
  SetFieldWidths(m_CB_SerPro, FieldWidthForChars(m_CB_SerPro, 10), 200, true);
  SetFieldWidths(m_CB_SerTp, FieldWidthFor(m_CB_SerTp, {"  00000-H-00000-S2"}), 230, true);
  SetFieldWidths(m_CB_TerTpDetail, FieldWidthFor(m_CB_TerTpDetail, {"  000-[000.0  MHz]-[8 MHz]"}), 230,
                 true);
  for (DropDownCombo* list : {m_CB_SerTpFEC, m_CB_SerTpPol, m_CB_SerTpMod, m_CB_TerTpBW})
    SetFieldWidths(list, items(list), list->maximumWidth());
  SetFieldWidths(m_E_SerTpFre, digits(m_E_SerTpFre, 5), 70);
  SetFieldWidths(m_E_SerTpSys, digits(m_E_SerTpSys, 5), 70);
  SetFieldWidths(m_E_TerTpFre_Sev, digits(m_E_TerTpFre_Sev, 7), 80);
  SetFieldWidths(m_E_TerTpChNo_Sev, digits(m_E_TerTpChNo_Sev, 3), 60);
  // The transponder panels share the row's free width with the provider, for their chooser.
  for (QWidget* panel : {m_P_TerTp_sev, m_P_SatTp_Sev}) {
    EndBar(panel);
    pagebars::SetTakesFreeWidth(panel);
  }
}

void ServicePage::BuildFavoriteBar(QWidget* parent) {
  m_TB_Service3 = NewBar(parent, "TB_Service3");
  //: Head of the column of program numbers: the service's place in the list
  m_L_Sev_Fav_ProNo = new QLabel(tr("ProNo"), m_TB_Service3);
  m_L_Sev_Fav_ProNo->setObjectName("L_Sev_Fav_ProNo");
  m_L_Sev_Fav_ProNo->setToolTip(tr("Prog No In list"));
  m_L_Sev_Fav_ProNo->setFixedWidth(40);
  m_L_Sev_Fav_Name = new QLabel(tr("Name"), m_TB_Service3);
  m_L_Sev_Fav_Name->setObjectName("L_Sev_Fav_Name");
  m_L_Sev_Fav_Name->setFixedWidth(150);
  AddToBar(m_TB_Service3, m_L_Sev_Fav_ProNo);
  AddToBar(m_TB_Service3, m_L_Sev_Fav_Name);
  m_TB_Service3->layout()->setSpacing(0);
  for (int k = 1; k <= 32; ++k) {
    const QString name = QString("SB_Fav%1").arg(k);
    QToolButton* b = AddSpeedButton(m_TB_Service3, name.toLatin1().constData(),
                                    QString("%1").arg(k, 2, 10, QLatin1Char('0')), QString());
    b->setCheckable(true);
    b->setFixedWidth(20);
    const int group = k - 1;
    connect(b, &QToolButton::clicked, this, [this, group] { SB_Fav1Click(group); });
    m_SB_Fav[static_cast<size_t>(group)] = b;
  }
  EndBar(m_TB_Service3);
  m_TB_Service3->hide();
}

void ServicePage::BuildContextMenu() {
  m_PM_ServiceRight = new QMenu(this);
  m_PM_ServiceRight->setObjectName("PM_ServiceRight");
  connect(m_PM_ServiceRight, &QMenu::aboutToShow, this, &ServicePage::PM_ServiceRightPopup);
  auto add = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  // The flag items name the service's state each time the menu opens (PM_ServiceRightPopup).
  m_PM_SerLocked = add(m_PM_ServiceRight, "PM_SerLocked", tr("Locked"));
  m_PM_SerSkip = add(m_PM_ServiceRight, "PM_SerSkip", tr("Skip"));
  m_PM_SerScr = add(m_PM_ServiceRight, "PM_SerScr", tr("Scrambled"));
  m_PM_SerHd = add(m_PM_ServiceRight, "PM_SerHd", tr("HD"));
  connect(m_PM_SerLocked, &QAction::triggered, this, &ServicePage::TB_LockClick);
  connect(m_PM_SerSkip, &QAction::triggered, this, &ServicePage::TB_SkipClick);
  connect(m_PM_SerScr, &QAction::triggered, this, &ServicePage::TB_ScrClick);
  connect(m_PM_SerHd, &QAction::triggered, this, &ServicePage::SB_HdClick);
  //: Menu of the 32 favorite groups
  m_PM_Favorite = m_PM_ServiceRight->addMenu(tr("Favorite"));
  m_PM_Favorite->setObjectName("PM_Favorite");
  for (int n = 1; n <= 32; ++n) {
    QAction* a =
        add(m_PM_Favorite, QString("PM_Fav%1").arg(n).toLatin1().constData(), tr("Favorite %1").arg(n));
    const int group = n - 1;
    connect(a, &QAction::triggered, this, [this, group] { TB_Fav1Click(group); });
    m_PM_Fav[static_cast<size_t>(group)] = a;
  }
  m_PM_ServiceRight->addSeparator();
  m_PM_SerAdd = add(m_PM_ServiceRight, "PM_SerAddService", tr("Add Service"));
  m_PM_SerDelete = add(m_PM_ServiceRight, "PM_SerDeleteService", tr("Delete Service"));
  connect(m_PM_SerAdd, &QAction::triggered, this, &ServicePage::PM_SerAddServiceClick);
  connect(m_PM_SerDelete, &QAction::triggered, this, &ServicePage::PM_SerDeleteServiceClick);
  m_PM_SerDelete->setShortcut(QKeySequence(Qt::Key_Delete));
  m_PM_SerDelete->setShortcutContext(Qt::WidgetShortcut);
  m_grid->addAction(m_PM_SerDelete);  // Del works while the grid has the focus
  // Cut and Paste are the window's actions, shared with the Edit menu's enabling rules.
  QAction* cut = m_form.Actions().cut.popupItem;
  QAction* paste = m_form.Actions().paste.popupItem;
  cut->setText(tr("Cut"));
  paste->setText(tr("Paste"));
  m_PM_ServiceRight->addAction(cut);
  m_PM_ServiceRight->addAction(paste);
  m_Moveto1 = add(m_PM_ServiceRight, "Moveto1", tr("Move to ..."));
  connect(m_Moveto1, &QAction::triggered, this, &ServicePage::Moveto1Click);
  m_PM_ServiceRight->addSeparator();

  QMenu* select = m_PM_ServiceRight->addMenu(tr("Select Service"));
  select->setObjectName("PM_SelectService");
  m_PM_SelectService = select->menuAction();
  const char* const selectNames[] = {"PM_SelectAll", "PM_UnselectAll", "PM_SelectOthers", "PM_SelectPro",
                                     "PM_SelectTp",  "PM_SelectAnt",   "PM_SelectHD"};
  const char* const selectCaptions[] = {QT_TR_NOOP("Select All"), QT_TR_NOOP("Unselect All"),
                                        //: Inverts the marks: the marked services lose theirs
                                        QT_TR_NOOP("Select Others"),
                                        //: Marks the services of the current service's provider
                                        QT_TR_NOOP("Select Provider"), QT_TR_NOOP("Select Transponder"),
                                        //: Marks the services of the current service's satellite
                                        QT_TR_NOOP("Select Antenna"), QT_TR_NOOP("Select HD")};
  for (int c = 0; c < 7; ++c)
    connect(add(select, selectNames[c], tr(selectCaptions[c])), &QAction::triggered, this,
            [this, c] { SelectServicesCommand(c); });

  QMenu* sort = m_PM_ServiceRight->addMenu(tr("Sort"));
  sort->setObjectName("PM_Sort");
  const struct {
    const char* name;
    const char* caption;
    int mode;
  } sorts[] = {//: Sort order: the services' order in the file
               {"PM_Original", QT_TR_NOOP("Original"), SORT_ORIGINAL},
               //: Sort order: by name
               {"PM_SortAlpha", QT_TR_NOOP("Alpha Sort"), SORT_NAME},
               {"PM_SortPro", QT_TR_NOOP("Provider Sort"), SORT_PROVIDER},
               {"PM_SortTp", QT_TR_NOOP("Transponder Sort"), SORT_TRANSPONDER},
               //: Sort order: by satellite
               {"PM_SortAnt", QT_TR_NOOP("Antenna Sort"), SORT_SATELLITE}};
  for (const auto& s : sorts) {
    const int mode = s.mode;
    connect(add(sort, s.name, tr(s.caption)), &QAction::triggered, this,
            [this, mode] { PM_SortAlphaClick(mode); });
  }

  // AddGoToMenu shows the captions in the "PageBase" context, that of the menu it makes.
  AddGoToMenu(m_PM_ServiceRight, "PM_SerGoTo",
              {{"PM_GoFav", QT_TRANSLATE_NOOP("PageBase", "Go to Favorite"), PageTab::Favorite},
               {"PM_GoProvider", QT_TRANSLATE_NOOP("PageBase", "Go to Provider"), PageTab::Provider},
               //: Go to the page of conditional access systems
               {"PM_GoCas", QT_TRANSLATE_NOOP("PageBase", "Go to CASystem"), PageTab::CaSystem},
               {"PM_GoTp", QT_TRANSLATE_NOOP("PageBase", "Go to Transponder"), PageTab::Transponder},
               //: Go to the Satellite page
               {"PM_GoAntenna", QT_TRANSLATE_NOOP("PageBase", "Go to Antenna"), PageTab::Satellite}});
  m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_grid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { m_PM_ServiceRight->popup(m_grid->viewport()->mapToGlobal(pos)); });

  m_PM_SerSatList = new QMenu(this);
  m_PM_SerSatList->setObjectName("PM_SerSatList");
}

void ServicePage::BuildHdPage() {
  QWidget* sheet = m_form.PageControl()->widget(TabIndex(PageTab::Hd));
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* bar = NewBar(sheet, "TB_Hd");
  m_TB_SerAntHd = AddSpeedButton(bar, "TB_SerAntHd", tr("Satellite"), tr("Satellite"));
  connect(m_TB_SerAntHd, &QToolButton::clicked, this, &ServicePage::TB_SerAntClick);
  EndBar(bar);
  layout->addWidget(bar);
  m_LB_Hd = new QListWidget(sheet);
  m_LB_Hd->setObjectName("LB_Hd");
  m_LB_Hd->setFlow(QListView::TopToBottom);
  m_LB_Hd->setWrapping(true);  // the list runs in columns
  m_LB_Hd->setResizeMode(QListView::Adjust);
  m_LB_Hd->setUniformItemSizes(true);
  m_LB_Hd->viewport()->installEventFilter(this);  // four columns across its width
  layout->addWidget(m_LB_Hd, 1);
}
