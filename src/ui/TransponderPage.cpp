// Construction of the Transponder page and its page operations: refresh, grid fill, the edit
// bar of the selected transponder, its service list and the row refresh.
#include "ui/TransponderPage.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/GridCellDelegate.h"
#include "ui/HeadFit.h"
#include "ui/NumericEntry.h"
#include "ui/PageBars.h"
#include "ui/TransponderChoices.h"
#include "ui/TransponderGridModel.h"

using pagebars::ShowText;

namespace {
// Converts the database's stored byte strings to QString with FromRecord.
QString Q(const std::string& text) { return FromRecord(text); }
}  // namespace

TransponderPage::TransponderPage(PageHost& form) : PageBase(form, PageTab::Transponder) {
  setObjectName("P_TransponderPage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  // The edit bars are built before anything else so the layout can stack them above the grid and
  // the grid can be given them as tab targets.
  BuildEditBars(this);
  layout->addWidget(m_TB_SatTp);
  layout->addWidget(m_TB_TerTp);

  auto* body = new QHBoxLayout;
  body->setSpacing(2);
  m_P_TP = new QWidget(this);
  m_P_TP->setObjectName("P_TP");
  auto* panel = new QVBoxLayout(m_P_TP);
  panel->setContentsMargins(0, 0, 0, 0);
  // The model reads m_db directly and must exist before the view is given it.
  m_model = new TransponderGridModel(m_db, this);
  m_grid = new PageGridView(*this, "XSG_Tp", m_P_TP);
  m_grid->setModel(m_model);
  m_grid->SetRangeSelect(true);
  m_grid->TabInto({m_TB_SatTp, m_TB_TerTp});
  // A row counts as marked when the database marks the slot the model maps it to; a row with no
  // transponder passes -1.
  m_delegate = new GridCellDelegate(
      [this](int row) { return m_db.IsTransponderMarked(m_model->TransponderAtRow(row)); }, {}, this);
  m_delegate->SetFocusFrame(true);
  m_grid->setItemDelegate(m_delegate);
  panel->addWidget(m_grid);
  body->addWidget(m_P_TP);
  m_LB_SatTpSer = new QListWidget(this);
  m_LB_SatTpSer->setObjectName("LB_SatTpSer");
  m_LB_SatTpSer->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_LB_SatTpSer->setFlow(QListView::TopToBottom);
  m_LB_SatTpSer->setWrapping(true);  // the list runs in columns
  m_LB_SatTpSer->setResizeMode(QListView::Adjust);
  m_LB_SatTpSer->setUniformItemSizes(true);
  body->addWidget(m_LB_SatTpSer, 1);
  layout->addLayout(body, 1);

  // The context menu and the first fill come last, since FillTransponderGrid reads the row from
  // m_grid and fills m_model.
  BuildContextMenu();
  FillTransponderGrid();
}

// The window's database is gone by the time its child widgets are destroyed.
TransponderPage::~TransponderPage() = default;

// Number edits take digits only, route their events through this page's eventFilter, and are
// recorded in m_numberEdits keyed by themselves.
QLineEdit* TransponderPage::AddNumberEdit(QWidget* bar, const char* name, const QString& hint, int width) {
  QLineEdit* edit = pagebars::AddEdit(bar, name, hint, width);
  InstallDigitsOnlyFilter(edit);
  edit->installEventFilter(this);
  m_numberEdits[edit] = edit;
  return edit;
}

void TransponderPage::BuildEditBars(QWidget* parent) {
  using namespace pagebars;
  m_TB_SatTp = NewBar(parent, "TB_SatTp");
  //: The satellite chooser's caption before a file is open
  m_TB_TpAnt = AddButton(m_TB_SatTp, "TB_TpAnt", tr("Antenna"), tr("Satellite"));
  m_TB_TpAnt->setMinimumWidth(220);
  connect(m_TB_TpAnt, &QToolButton::clicked, this, &TransponderPage::TB_TpAntClick);
  // Captions until a transponder is shown: FEC "Auto" and polarity code 0.
  m_SB_TpFEC = AddButton(m_TB_SatTp, "SB_TpFEC", tpchoice::Fec("Auto"), tr("FEC"));
  m_SB_TpFEC->setFixedWidth(60);
  m_SB_TpPol = AddButton(m_TB_SatTp, "SB_TpPol", tpchoice::Polarity(0), tr("Polarity"));
  m_SB_TpPol->setFixedWidth(80);
  m_E_SatTpFre = AddNumberEdit(m_TB_SatTp, "E_SatTpFre", tr("Frequency"), 70);
  m_E_SatTpSys = AddNumberEdit(m_TB_SatTp, "E_SatTpSys", tr("Symbolrate"), 70);
  m_CB_SatTpMod = new QComboBox(m_TB_SatTp);
  m_CB_SatTpMod->setObjectName("CB_SatTpMod");
  //: Tool tip of the modulation box: whether the transponder sends DVB-S2 (the receiver's field name)
  m_CB_SatTpMod->setToolTip(tr("TpIsS2"));
  m_CB_SatTpMod->addItems(tpchoice::ModulationItems());
  m_CB_SatTpMod->installEventFilter(this);
  AddToBar(m_TB_SatTp, m_CB_SatTpMod);
  // qOverload<int> selects the int overload of activated.
  connect(m_CB_SatTpMod, qOverload<int>(&QComboBox::activated), this, &TransponderPage::CB_SatTpModSelect);
  EndBar(m_TB_SatTp);

  m_TB_TerTp = NewBar(parent, "TB_TerTp");
  m_SB_TerTpBW = AddButton(m_TB_TerTp, "SB_TerTpBW", tpchoice::Bandwidth("6 MHz"), tr("Band Width"));
  m_SB_TerTpBW->setFixedWidth(60);
  m_E_TerTpFre = AddNumberEdit(m_TB_TerTp, "E_TerTpFre", tr("Frequency"), 80);
  //: Tool tip: the terrestrial channel number ("Chnnel" is the receiver's spelling of "Channel")
  m_E_TerTpChNo = AddNumberEdit(m_TB_TerTp, "E_TerTpChNo", tr("Chnnel.NO"), 60);
  EndBar(m_TB_TerTp);
  // Only one bar is visible at a time; the satellite bar stays until ShowSelectedTransponder
  // chooses by the delivery.
  m_TB_TerTp->hide();
  // The short labels of the edit bar's fields.
  LabelField(m_TB_TpAnt, tr("Satellite"));
  LabelField(m_SB_TpFEC, tr("FEC"));
  //: Label: polarity
  LabelField(m_SB_TpPol, tr("Pol"));
  //: Label: frequency in MHz
  LabelField(m_E_SatTpFre, tr("Freq MHz"));
  //: Label: symbol rate in kilosymbols per second
  LabelField(m_E_SatTpSys, tr("Sym kS/s"));
  //: Label: modulation
  LabelField(m_CB_SatTpMod, tr("Mod"));
  //: Label: bandwidth
  LabelField(m_SB_TerTpBW, tr("BW"));
  //: Label: frequency in kHz
  LabelField(m_E_TerTpFre, tr("Freq kHz"));
  //: Label: channel number
  LabelField(m_E_TerTpChNo, tr("Ch"));

  m_PM_SatTpPol = NewTagMenu(this, "PM_SatTpPol", tpchoice::PolarityItems());
  m_PM_SatTpFEC = NewTagMenu(this, "PM_SatTpFEC", tpchoice::FecItems());
  m_PM_TerTpBW = NewTagMenu(this, "PM_TerTpBW", tpchoice::BandwidthItems());
  m_PM_SatTpSatList = new QMenu(this);
  m_PM_SatTpSatList->setObjectName("PM_SatTpSatList");
  // Each click handler receives the triggered action's data as an int.
  connect(m_PM_SatTpPol, &QMenu::triggered, this,
          [this](QAction* a) { PM_SatTpPolHClick(a->data().toInt()); });
  connect(m_PM_SatTpFEC, &QMenu::triggered, this,
          [this](QAction* a) { PM_SatTpFECAutoClick(a->data().toInt()); });
  connect(m_PM_TerTpBW, &QMenu::triggered, this, [this](QAction* a) { N6MHz1Click(a->data().toInt()); });
  connect(m_PM_SatTpSatList, &QMenu::triggered, this,
          [this](QAction* a) { PM_SatTpSatListClick(a->data().toInt()); });
  // Each drop-down button opens its menu at the cursor, and only while a file is loaded.
  const std::pair<QToolButton*, QMenu*> popups[] = {
      {m_SB_TpFEC, m_PM_SatTpFEC}, {m_SB_TpPol, m_PM_SatTpPol}, {m_SB_TerTpBW, m_PM_TerTpBW}};
  for (const auto& p : popups) {
    QMenu* menu = p.second;
    connect(p.first, &QToolButton::clicked, this, [this, menu] {
      if (Loaded()) menu->popup(QCursor::pos());
    });
  }
}

// Every delivery other than terrestrial counts as satellite.
bool TransponderPage::Satellite() const { return m_db.GetViewDelivery() != DELIVERY_TERRESTRIAL; }

int TransponderPage::GridRow() const { return m_grid->Row(); }

void TransponderPage::SetGridRow(int row) { m_grid->SetRow(row); }

void TransponderPage::SelectTransponderAtRow() {
  // A grid row with no transponder selects -1.
  m_db.SetSelectedTransponder(m_model->TransponderAtRow(GridRow()));
}

QString TransponderPage::SatelliteCaption(int satellite) const {
  //: The satellite chooser's caption while no satellite is chosen
  if (satellite < 0 || satellite >= dblayout::kSatelliteCount) return tr("  [Blank], Please select.");
  return Q(m_db.GetAntennaLabel(satellite));
}

void TransponderPage::RepaintGrid() { m_grid->viewport()->update(); }

void TransponderPage::SetHideCaption(bool hiding) {
  m_PM_SatTpHide->setText(hiding ? tr("Show all transponders") : tr("Hide all empty transponders"));
}

void TransponderPage::RefreshTransponderPage() {
  // Satellite view mode is set while the selection is checked and the grid is filled; transponder
  // mode is set only afterwards.
  m_db.SetViewMode(VIEW_SATELLITE);
  const bool satellite = Satellite();
  const int selected = m_db.GetSelectedTransponder();
  const bool valid = satellite ? m_db.IsTransponderUsed(selected) : m_db.IsTerTransponderUsed(selected);
  // When the selected slot is not in use for the current delivery, the current service's
  // transponder is taken; failing that, the first entry of a freshly built view, or -1 when that
  // view is empty.
  if (!valid) {
    const int s = m_db.GetCurrentService();
    if (m_db.IsServiceUsed(s)) {
      m_db.SetSelectedTransponder(m_db.GetServiceTransponder(s));
    } else {
      m_db.BuildTransponderView();
      m_db.SetSelectedTransponder(m_db.GetTransponderViewCount() > 0 ? m_db.GetTransponderViewEntry(1) : -1);
    }
  }
  // Built again once the selection is settled, whichever branch ran.
  m_db.BuildTransponderView();
  // Marks made on another satellite are cleared too: a later FEC, polarity or delete of the
  // marked transponders must never reach rows the page does not show.
  m_db.ClearTransponderMarks();
  FillTransponderGrid();
  SetGridRow(1);
  // Moves to the view position of the selected transponder.
  SetGridRow(m_db.FindTransponderViewPosition(m_db.GetSelectedTransponder()));
  SetHideCaption(false);
  m_db.SetViewMode(VIEW_TRANSPONDER);
  // Runs after transponder mode is set, so the selection is read back from the row now current.
  SelectTransponderAtRow();
  ShowSelectedTransponder();
}

void TransponderPage::FillTransponderGrid() {
  // The row is read before Fill resets the model and restored afterwards.
  const int keep = GridRow();
  const bool terrestrial = !Satellite();
  m_model->Fill(terrestrial);
  // The columns keep their widths and share what the panel has beyond them.
  std::vector<int> widths;
  std::vector<PageGridView::StretchColumn> stretch;
  for (int c = 0; c < m_model->columnCount(); ++c) {
    widths.push_back(TransponderGridModel::ColumnWidth(terrestrial, c));
    stretch.push_back({c, widths.back()});
  }
  m_grid->SetColumnWidths(std::move(widths), std::move(stretch));
  // The tables sum to 420 (terrestrial) and 540 (satellite), so each panel is 30 wider than its
  // columns.
  m_P_TP->setFixedWidth(terrestrial ? 450 : 570);
  SetGridRow(keep);
}

void TransponderPage::ShowSelectedTransponder() {
  const bool satellite = Satellite();
  m_TB_SatTp->setVisible(satellite);
  m_TB_TerTp->setVisible(!satellite);
  const int t = m_db.GetSelectedTransponder();
  // A selected slot not in use leaves only the caption to set and the service list empty.
  if (satellite ? !m_db.IsTransponderUsed(t) : !m_db.IsTerTransponderUsed(t)) {
    // Nothing to edit; the chooser still names the satellite whose list is shown.
    if (satellite) m_TB_TpAnt->setText(SatelliteCaption(m_db.GetSelectedSatellite()));
    m_LB_SatTpSer->clear();
    return;
  }
  if (satellite) {
    const int sat = m_db.GetTransponderSatellite(t);
    // The transponder's satellite becomes the selected satellite, so the chooser names the
    // satellite of the transponder shown.
    m_db.SetSelectedSatellite(sat);
    m_TB_TpAnt->setText(SatelliteCaption(sat));
    m_SB_TpPol->setText(tpchoice::Polarity(m_db.GetTransponderPolarity(t)));
    m_SB_TpFEC->setText(tpchoice::Fec(m_db.GetTransponderFecText(t)));
    // The edit being typed in (m_typing) keeps the user's text; every other edit shows the stored
    // value.
    if (m_typing != m_E_SatTpFre) ShowText(m_E_SatTpFre, Q(m_db.GetTransponderFrequencyText(t)));
    if (m_typing != m_E_SatTpSys) ShowText(m_E_SatTpSys, Q(m_db.GetTransponderSymbolRateText(t)));
    // Modulation code 1 selects DVB-S2; any other code shows DVB-S1.
    m_CB_SatTpMod->setCurrentIndex(m_db.GetTransponderModulation(t) == 1 ? 1 : 0);
  } else {
    m_SB_TerTpBW->setText(tpchoice::Bandwidth(m_db.GetTerTransponderBandwidthText(t)));
    if (m_typing != m_E_TerTpFre) ShowText(m_E_TerTpFre, StoredNumberText(m_E_TerTpFre));
    if (m_typing != m_E_TerTpChNo) ShowText(m_E_TerTpChNo, StoredNumberText(m_E_TerTpChNo));
  }
  FillTransponderServices();
}

void TransponderPage::FillTransponderServices() {
  m_LB_SatTpSer->clear();
  // The service view is built in transponder mode, and the caller's view mode is then restored.
  const int mode = m_db.GetViewMode();
  m_db.SetViewMode(VIEW_TRANSPONDER);
  m_db.BuildServiceView();
  m_db.SetViewMode(mode);
  QStringList items;
  items.reserve(m_db.GetServiceViewCount());
  for (int i = 1; i <= m_db.GetServiceViewCount(); ++i)
    items << QString("%1:  %2").arg(i).arg(Q(m_db.GetServiceName(m_db.GetServiceViewEntry(i))));
  m_LB_SatTpSer->addItems(items);
  FitListColumns(m_LB_SatTpSer);
}

// Refreshes the rows of marked transponders; with no marks, only the row of the selected
// transponder, when the view holds it.
void TransponderPage::RefreshTransponderRows() {
  std::vector<int> rows;
  for (int p = 1; p <= m_db.GetTransponderViewCount(); ++p)
    if (m_db.IsTransponderMarked(m_db.GetTransponderViewEntry(p))) rows.push_back(p);
  if (rows.empty() && m_db.GetSelectedTransponder() >= 0) {
    const int t = m_db.GetSelectedTransponder();
    for (int p = 1; p <= m_db.GetTransponderViewCount(); ++p)
      if (m_db.GetTransponderViewEntry(p) == t) {
        rows.push_back(p);
        break;
      }
  }
  m_model->RefreshRows(rows);
}

void TransponderPage::SelectRow(int row) {
  SetGridRow(row);
  m_grid->setFocus();
}

void TransponderPage::AfterListKindChange() {
  // Only refills while the Transponder page is current; otherwise nothing happens.
  if (m_form.CurrentPageCode() == PageCode::Transponder) FillTransponderServices();
}

void TransponderPage::AfterDeliveryChange() {
  if (m_form.CurrentPageCode() != PageCode::Transponder) return;
  // A delivery change rebuilds the view, refills the grid in the new layout and selects its first
  // row.
  m_db.BuildTransponderView();
  FillTransponderGrid();
  SetGridRow(1);
  SelectTransponderAtRow();
  ShowSelectedTransponder();
}

void TransponderPage::OnEditorReset() {
  // Returns to the empty state: no remembered cell, no services, the satellite bar, the default
  // caption and the satellite layout.
  m_lastColumn = m_lastRow = -1;
  m_LB_SatTpSer->clear();
  m_TB_SatTp->show();
  m_TB_TerTp->hide();
  m_TB_TpAnt->setText(tr("Antenna"));
  m_model->Fill(false);
}
