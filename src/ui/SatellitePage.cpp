// Construction of the Satellite page and its page operations: refresh, grid fill, row refresh,
// the tool bar and auto scan bar of the selected satellite and its service list.
#include "ui/SatellitePage.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/GridCellDelegate.h"
#include "ui/NumericEntry.h"
#include "ui/PageBars.h"
#include "ui/SatelliteChoices.h"
#include "ui/SatelliteGridModel.h"
#include "ui/TransponderChoices.h"

using pagebars::ShowText;

namespace {
QString Q(const std::string& text) { return FromRecord(text); }
}  // namespace

// The tool bar and the auto scan bar are built before the grid. They are added first to the
// vertical layout, so they sit above the body.
SatellitePage::SatellitePage(PageHost& form) : PageBase(form, PageTab::Satellite) {
  setObjectName("P_SatellitePage");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  BuildToolBar(this);
  BuildAutoScanBar(this);

  auto* body = new QHBoxLayout;
  body->setSpacing(2);
  auto* panel = new QWidget(this);
  panel->setObjectName("P_Antenna");
  panel->setFixedWidth(755);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  m_model = new SatelliteGridModel(m_db, this);
  m_grid = new PageGridView(*this, "XSG_Antenna", panel);
  m_grid->setModel(m_model);
  m_grid->SetDropsAccepted(false);
  // The bars are found by object name, so they must already exist here.
  m_grid->TabInto({findChild<QWidget*>("TB_Antenna"), findChild<QWidget*>("TB_AntTp")});
  // The delegate is installed after setModel so that it draws this model's cells.
  m_delegate = new GridCellDelegate({}, {}, this);
  m_delegate->SetFocusFrame(true);
  m_grid->setItemDelegate(m_delegate);
  std::vector<int> widths;
  for (int c = 0; c < SatelliteGridModel::kColumns; ++c) widths.push_back(SatelliteGridModel::ColumnWidth(c));
  m_grid->SetColumnWidths(std::move(widths), {{2, 120}});  // the name fits the panel
  panelLayout->addWidget(m_grid);
  body->addWidget(panel);
  m_LB_AntennaSer = new QListWidget(this);
  m_LB_AntennaSer->setObjectName("LB_AntennaSer");
  m_LB_AntennaSer->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_LB_AntennaSer->setUniformItemSizes(true);
  // Only the clicked item's row is passed on. LB_AntennaSerClick looks the item up again and reads
  // its stored slot.
  connect(m_LB_AntennaSer, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { LB_AntennaSerClick(m_LB_AntennaSer->row(item)); });
  body->addWidget(m_LB_AntennaSer, 1);
  layout->addLayout(body, 1);

  // The context menu connects to m_grid, and FillSatelliteGrid reads the grid's row, so both must
  // come after the grid and model exist.
  BuildContextMenu();
  FillSatelliteGrid();
}

// The window's database is gone by the time its child widgets are destroyed.
SatellitePage::~SatellitePage() = default;

int SatellitePage::Selected() const {
  // Any stored selection outside 0 to kSatelliteCount-1 counts as none (-1). Every show and edit
  // method tests for this.
  const int s = m_db.GetSelectedSatellite();
  return s >= 0 && s < dblayout::kSatelliteCount ? s : -1;
}

// The index runs from 0 to 2. Index 0 gives "Next (1/3)" and index 1 gives "Next (2/3)". Index 2
// gives "Previous (3/3)", because the next click wraps back to 0.
QString SatellitePage::AutoScanButtonCaption(int autoScan) {
  //: The button that shows the next of a satellite's three auto-scan transponders; %1 is the
  //: transponder shown, %2 how many there are
  if (autoScan < 2) return tr("Next (%1/%2)").arg(autoScan + 1).arg(3);
  //: The button that goes back to the first auto-scan transponder; %1 is the transponder shown
  //: (the last), %2 how many there are
  return tr("Previous (%1/%2)").arg(autoScan + 1).arg(3);
}

int SatellitePage::GridRow() const { return m_grid->Row(); }

void SatellitePage::SetGridRow(int row) { m_grid->SetRow(row); }

void SatellitePage::RefreshSatellitePage() {
  // The auto scan bar restarts at the first transponder, and the page returns to the full
  // satellite view, with the context menu's caption reset to match.
  m_autoScan = 0;
  m_TB_AntTpNext->setText(AutoScanButtonCaption(0));
  m_TB_AntTpNext->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  m_db.SetViewMode(VIEW_SATELLITE);
  m_PM_ShowSat->setText(tr("Show active satellites"));
  // With no valid selection, the satellite of the current service is adopted, if that service is
  // in use.
  if (Selected() < 0 && m_db.IsServiceUsed(m_db.GetCurrentService()))
    m_db.SetSelectedSatellite(m_db.GetServiceSatellite(m_db.GetCurrentService()));
  // The view is rebuilt before the grid is filled, because Fill takes its row count from the view.
  m_db.BuildSatelliteView();
  FillSatelliteGrid();
  SetGridRow(1);
  SetGridRow(m_db.FindSatelliteViewPosition(Selected()));
  // Without a satellite to start from, the edits go to the one the grid shows.
  if (Selected() < 0) m_db.SetSelectedSatellite(m_model->SatelliteAtRow(GridRow()));
  ShowSelectedSatellite();
}

void SatellitePage::FillSatelliteGrid() {
  // Fill resets the model, which can lose the view's current row, so the row is saved and set
  // again.
  const int keep = GridRow();
  m_model->Fill();
  SetGridRow(keep);
}

void SatellitePage::ShowSatelliteRow(int satellite) { m_model->RefreshSatellite(satellite); }

void SatellitePage::ShowSelectedSatellite() {
  // With no valid selection, the controls keep what they last showed.
  const int s = Selected();
  if (s < 0) return;
  // setEditText on the frequency box emits editTextChanged. While m_showing is set,
  // CB_AntFreqChange ignores that, so loading the controls writes nothing back.
  m_showing = true;
  // The edit the user is typing in is not rewritten, so its text and cursor stay as typed.
  if (m_typing != m_E_AntName) ShowText(m_E_AntName, Q(m_db.GetAntennaName(s)));
  if (m_typing != m_E_SatLong) ShowText(m_E_SatLong, Q(m_db.GetAntennaLongitudeText(s)).trimmed());
  const int type = m_db.GetAntennaLnbType(s);
  const int user = m_db.GetAntennaUserLnbFrequency(s);
  m_SB_AntType->setText(satchoice::LnbTypeButton(type, user));
  // Only LNB type code 9 takes its frequency from the box. The box is disabled for other types,
  // and CB_AntFreqChange ignores a disabled box.
  m_CB_AntFreq->setEnabled(type == 9);
  // The text is set only when it differs, which avoids a needless editTextChanged.
  if (m_typing != m_CB_AntFreq && m_CB_AntFreq->currentText() != QString::number(user))
    m_CB_AntFreq->setEditText(QString::number(user));
  // For type codes 0 and 1 the tone is shown as automatic and cannot be chosen. PM_AntType0Click
  // stores 22K code 2 for these types.
  const bool universal = type == 0 || type == 1;
  m_SB_22K->setText(universal ? satchoice::Tone22KAuto()
                              : satchoice::OnOff(M_antenna::OnOffText(m_db.GetAntenna22K(s))));
  m_SB_22K->setEnabled(!universal);
  m_SB_12V->setText(satchoice::OnOff(m_db.GetAntenna12VText(s)));
  m_SB_Power->setText(satchoice::Power(m_db.GetAntennaPowerText(s)));
  m_SB_DiSEqC->setText(satchoice::Diseqc(m_db.GetAntennaDiseqcText(s)));
  m_SB_Motor->setText(satchoice::Motor(m_db.GetAntennaMotorText(s)));
  m_showing = false;
  // This runs after m_showing is cleared. The auto scan fields and the service list have no change
  // handler that m_showing guards.
  ShowAutoScanTransponder();
  FillSatelliteServices();
}

void SatellitePage::ShowAutoScanTransponder() {
  const int s = Selected();
  if (s < 0) return;
  ShowText(m_E_AntAutoTpFreq, Q(m_db.GetAutoScanTpFrequencyText(s, m_autoScan)));
  ShowText(m_E_AntAutoTpSym, Q(m_db.GetAutoScanTpSymbolRateText(s, m_autoScan)));
  const int pol = m_db.GetAutoScanTpPolarity(s, m_autoScan);
  m_SB_AntPol->setText(tpchoice::Polarity(pol));
}

void SatellitePage::FillSatelliteServices() {
  m_LB_AntennaSer->clear();
  // The service view is built in VIEW_SATELLITE mode, and the page's previous mode, such as active
  // satellites, is then put back.
  const int mode = m_db.GetViewMode();
  m_db.SetViewMode(VIEW_SATELLITE);
  m_db.BuildServiceView();
  m_db.SetViewMode(mode);
  for (int i = 1; i <= m_db.GetServiceViewCount(); ++i) {
    const int slot = m_db.GetServiceViewEntry(i);
    // Each label is the 1-based position, two blanks and the name, for example "3:  " followed by
    // the name.
    auto* item = new QListWidgetItem(QString("%1:  %2").arg(i).arg(Q(m_db.GetServiceName(slot))));
    item->setData(Qt::UserRole, slot);  // the list keeps its services whatever rebuilds the view
    m_LB_AntennaSer->addItem(item);
  }
}

void SatellitePage::AfterListKindChange() {
  // The list is refilled only while this page is the current one.
  if (m_form.CurrentPageCode() == PageCode::Satellite) FillSatelliteServices();
}

void SatellitePage::OnEditorReset() {
  // The auto scan index and the last mouse cell are forgotten. The service list is cleared but not
  // refilled, and the grid takes its row count from the database again.
  m_autoScan = 0;
  m_lastColumn = m_lastRow = -1;
  m_TB_AntTpNext->setText(AutoScanButtonCaption(0));
  m_LB_AntennaSer->clear();
  m_model->Fill();
}
