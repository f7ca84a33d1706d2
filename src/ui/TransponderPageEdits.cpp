// The Transponder page's edit bar, satellite chooser and context menu commands.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "db/TransponderLimits.h"
#include "ui/NumericEntry.h"
#include "ui/TransponderChoices.h"
#include "ui/TransponderGridModel.h"
#include "ui/TransponderPage.h"

// Handles the Transponder page's edit bar, satellite chooser and context menu commands. Key
// releases in the number edits listed in m_numberEdits reach NumberEditKeyUp. It checks the text
// against that field's limit and refuses and restores the entry on failure. Otherwise it writes
// the value through Edit and refreshes the rows and the bar through ShowAfterEdit. Menu commands
// act on the selected or marked transponders, then refill or repaint the grid. The satellite
// chooser rebuilds the transponder view for the chosen satellite by switching the database's view
// mode around BuildTransponderView.
bool TransponderPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    auto it = m_numberEdits.find(watched);
    // Auto-repeated releases are skipped, so a held key is checked and written once, on its real
    // release.
    if (it != m_numberEdits.end() && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
      NumberEditKeyUp(it->second);
  } else if (event->type() == QEvent::KeyPress && watched == m_CB_SatTpMod) {
    CB_SatTpModKeyDown();
    return true;  // nothing is typed into the modulation box
  }
  // The base filter lets the event go on, so the edits still get their own key releases.
  return QWidget::eventFilter(watched, event);
}

// Must run after m_grid exists, because the add and delete actions and the context menu signal are
// attached to the grid.
void TransponderPage::BuildContextMenu() {
  m_PM_SatTpRight = new QMenu(this);
  m_PM_SatTpRight->setObjectName("PM_SatTpRight");
  // The Polarity and FEC captions are rewritten just before each showing, from the row last under
  // the mouse.
  connect(m_PM_SatTpRight, &QMenu::aboutToShow, this, &TransponderPage::PM_SatTpRightPopup);
  auto add = [](QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  // These captions are placeholders until PM_SatTpRightPopup fills in the values.
  m_PM_TpPol = add(m_PM_SatTpRight, "PM_TpPol", tr("Polarity:"));
  m_PM_TpFEC = add(m_PM_SatTpRight, "PM_TpFEC", tr("FEC:"));
  m_PM_SatTpRight->addSeparator();
  QAction* addTp = add(m_PM_SatTpRight, "PM_SatTpAddTp", tr("Add Transponder"));
  QAction* delTp = add(m_PM_SatTpRight, "PM_SatTpDelTp", tr("Delete Transponder"));
  addTp->setShortcut(QKeySequence("Ctrl+N"));
  delTp->setShortcut(QKeySequence(Qt::Key_Delete));
  for (QAction* a : {addTp, delTp}) {
    // With a widget-level context, Delete typed in an edit of the bar deletes text, not
    // transponders.
    a->setShortcutContext(Qt::WidgetShortcut);
    m_grid->addAction(a);  // the shortcuts work while the grid has the focus
  }
  connect(addTp, &QAction::triggered, this, &TransponderPage::PM_SatTpAddTpClick);
  connect(delTp, &QAction::triggered, this, &TransponderPage::PM_SatTpDelTpClick);
  m_PM_SatTpRight->addSeparator();
  QMenu* select = m_PM_SatTpRight->addMenu(tr("Select Transponder"));
  select->setObjectName("PM_SatTpSelect");
  const char* const names[] = {"PM_SatTpAll", "PM_SatTpUnAll", "PM_SatTpOth", "PM_SatTpAnt"};
  // "Select" marks transponders for the commands that work on the marked ones.
  const char* const captions[] = {//: Marks every transponder shown
                                  QT_TR_NOOP("Select All"),
                                  //: Clears the marks
                                  QT_TR_NOOP("Unselect All"),
                                  //: Turns every mark over
                                  QT_TR_NOOP("Select Others"),
                                  //: Marks the transponders of the satellite of the row
                                  QT_TR_NOOP("Select Antenna")};
  // Each item's index c is the code SelectTranspondersCommand switches on: 0 all, 1 none, 2
  // invert, 3 antenna.
  for (int c = 0; c < 4; ++c) {
    QAction* a = add(select, names[c], tr(captions[c]));
    connect(a, &QAction::triggered, this, [this, c] { SelectTranspondersCommand(c); });
    // Only the antenna item is kept, so the popup can hide it for terrestrial lists.
    if (c == 3) m_PM_SatTpAnt = a;
  }
  m_PM_SatTpHide = add(m_PM_SatTpRight, "PM_SatTpHide", tr("Hide all empty transponders"));
  connect(m_PM_SatTpHide, &QAction::triggered, this, &TransponderPage::PM_SatTpHideClick);
  AddGoToMenu(m_PM_SatTpRight, "PM_SatTpGoTo",
              {{"PM_TpGoService", QT_TRANSLATE_NOOP("PageBase", "Go to Service"), PageTab::Service},
               {"PM_TpGoFav", QT_TRANSLATE_NOOP("PageBase", "Go to Favorite"), PageTab::Favorite},
               {"PM_TpGoProvider", QT_TRANSLATE_NOOP("PageBase", "Go to Provider"), PageTab::Provider},
               {"PM_TpGoCas", QT_TRANSLATE_NOOP("PageBase", "Go to CASystem"), PageTab::CaSystem},
               {"PM_TpGoAntenna", QT_TRANSLATE_NOOP("PageBase", "Go to Antenna"), PageTab::Satellite}});
  // A scroll area reports the request position in viewport coordinates, which is why the viewport
  // maps it to the screen.
  m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_grid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { m_PM_SatTpRight->popup(m_grid->viewport()->mapToGlobal(pos)); });
}

// ---- Edit bar ----------------------------------------------------------------------------------

QString TransponderPage::StoredNumberText(QLineEdit* edit) const {
  // Gives the text a field would show for the selected transponder; NumberEditKeyUp uses it to
  // restore a refused entry and to spot a key that changed nothing.
  const int t = m_db.GetSelectedTransponder();
  if (edit == m_E_SatTpFre) return FromRecord(m_db.GetTransponderFrequencyText(t));
  if (edit == m_E_SatTpSys) return FromRecord(m_db.GetTransponderSymbolRateText(t));
  // The terrestrial frequency is entered in kHz, so the edit shows the stored kHz.
  if (edit == m_E_TerTpFre)
    return m_db.IsTerTransponderUsed(t) ? QString::number(m_db.GetTerTransponderFrequency(t)) : QString();
  // An unused terrestrial slot gives empty fields, not a stored number.
  if (edit == m_E_TerTpChNo)
    return m_db.IsTerTransponderUsed(t) ? QString::number(m_db.GetTerTransponderChannel(t)) : QString();
  // Any other edit has no stored value.
  return QString();
}

void TransponderPage::RestoreNumberEdit(QLineEdit* edit) { edit->setText(StoredNumberText(edit)); }

// Runs on each real key release, so every keystroke is checked and, if valid and changed, written
// at once.
void TransponderPage::NumberEditKeyUp(QLineEdit* edit) {
  if (!Loaded()) return;
  const int t = m_db.GetSelectedTransponder();
  const bool terrestrialEdit = edit == m_E_TerTpFre || edit == m_E_TerTpChNo;
  // Nothing is written for an unused slot; satellite and terrestrial slots are tested with their
  // own used checks.
  if (terrestrialEdit ? !m_db.IsTerTransponderUsed(t) : !m_db.IsTransponderUsed(t)) return;
  long long max = 0;
  uint16_t code = 0;
  // Each field pairs its upper limit with the message shown when the text falls outside 0..max.
  if (edit == m_E_SatTpFre) max = tplimits::kMaxFrequencyMhz, code = kMsgInvalidFrequency;
  if (edit == m_E_SatTpSys) max = tplimits::kMaxSymbolRate, code = kMsgInvalidSymbolRate;
  if (edit == m_E_TerTpFre) max = tplimits::kMaxTerFrequencyKhz, code = kMsgInvalidFrequency;
  if (edit == m_E_TerTpChNo) max = tplimits::kMaxTerChannel, code = kMsgInvalidChannel;
  if (!IsValidNumber(edit->text(), 0, max)) {
    // The field and the database go back to what they held when this entry began.
    RefuseEntry(edit);
    ShowMessage(m_form.Dialogs(), code, notice::kValidationError);
    // The rows are repainted before the edit is refilled, so both show the value as restored in
    // the database.
    RefreshTransponderRows();
    RestoreNumberEdit(edit);
    edit->setFocus();
    return;
  }
  if (edit->text() == StoredNumberText(edit)) return;  // a key that typed nothing
  // The text is turned into the record's encoding, the same one FromRecord reads back.
  const std::string text = ToRecord(edit->text());
  const bool written = Edit(
      tr("Transponder Edit").toStdString(),
      [&] {
        if (edit == m_E_SatTpFre) return m_db.SetTransponderFrequency(t, text);
        if (edit == m_E_SatTpSys) return m_db.SetTransponderSymbolRate(t, text);
        if (edit == m_E_TerTpFre) return m_db.SetTerTransponderFrequency(t, text);
        if (edit == m_E_TerTpChNo) return m_db.SetTerTransponderChannel(t, text);
        return false;
      },
      edit);
  // The rows and the bar are refreshed only when Edit reports the write.
  if (!written) return;
  m_typing = edit;  // the edit keeps the text and cursor the user is typing
  ShowAfterEdit();
  // Cleared at once, so only this refresh treats the edit as the one being typed in.
  m_typing = nullptr;
}

void TransponderPage::ShowAfterEdit() {
  RefreshTransponderRows();
  ShowSelectedTransponder();
}

// The guard asks only for a selected transponder; the chosen polarity then goes to every marked
// transponder, and the page is refreshed whatever Edit returns.
void TransponderPage::PM_SatTpPolHClick(int tag) {
  if (!Loaded() || m_db.GetSelectedTransponder() < 0) return;
  Edit(tr("Polarity").toStdString(), [&] { m_db.SetMarkedTranspondersPolarity(tag); });
  ShowAfterEdit();
}

void TransponderPage::PM_SatTpFECAutoClick(int tag) {
  if (!Loaded() || m_db.GetSelectedTransponder() < 0) return;
  Edit(tr("FEC").toStdString(), [&] { m_db.SetMarkedTranspondersFec(tag); });
  ShowAfterEdit();
}

// Bandwidth is written to the selected terrestrial transponder only, and the bar is refreshed only
// when Edit reports the write.
void TransponderPage::N6MHz1Click(int tag) {
  if (!Loaded() || !m_db.IsTerTransponderUsed(m_db.GetSelectedTransponder())) return;
  if (!Edit(tr("Bandwidth").toStdString(),
            [&] { return m_db.SetTerTransponderBandwidth(m_db.GetSelectedTransponder(), tag); }))
    return;
  ShowAfterEdit();
}

void TransponderPage::CB_SatTpModSelect(int index) {
  if (!Loaded() || !m_db.IsTransponderUsed(m_db.GetSelectedTransponder())) return;
  // Any index other than 1 stores 0, so the box's choices map to the values 0 and 1.
  if (!Edit(tr("Modulation").toStdString(),
            [&] { return m_db.SetTransponderModulation(m_db.GetSelectedTransponder(), index == 1 ? 1 : 0); }))
    return;
  ShowAfterEdit();
}

// Called for each key press the filter takes from the modulation box; after the notice, the
// refresh shows the stored choice again.
void TransponderPage::CB_SatTpModKeyDown() {
  if (!Loaded()) return;
  //: The receiver's own words (with its spelling): the box takes no typing, only a choice
  m_form.Dialogs().Notify(notice::kValidationError, tr("Coulden't input anything here!!").toStdString());
  ShowSelectedTransponder();
  RefreshTransponderRows();
}

// ---- Satellite chooser and the view switch -----------------------------------------------------

void TransponderPage::TB_TpAntClick() {
  // Only satellite lists have a chooser; the menu is rebuilt on every click, so it follows the
  // current satellite view.
  if (!Loaded() || !Satellite()) return;
  m_PM_SatTpSatList->clear();
  // Positions start at 1, and each action's data is its position, which PM_SatTpSatListClick
  // receives.
  for (int i = 1; i <= m_db.GetSatelliteViewCount(); ++i)
    m_PM_SatTpSatList->addAction(FromRecord(m_db.GetAntennaLabel(m_db.GetSatelliteViewEntry(i))))->setData(i);
  m_PM_SatTpSatList->popup(QCursor::pos());
}

void TransponderPage::PM_SatTpSatListClick(int position) {
  // An out-of-range position does nothing.
  if (!Loaded() || position < 1 || position > m_db.GetSatelliteViewCount()) return;
  // The mode is satellite while selecting and building, so the new view lists the whole satellite
  // with its empty transponders; the hide caption is reset to match.
  m_db.SetViewMode(VIEW_SATELLITE);
  m_db.SetSelectedSatellite(m_db.GetSatelliteViewEntry(position));
  m_db.BuildTransponderView();
  SetHideCaption(false);
  m_db.SetViewMode(VIEW_TRANSPONDER);
  // The first transponder of the new view becomes selected, or -1 when the satellite has none.
  m_db.SetSelectedTransponder(m_db.GetTransponderViewCount() > 0 ? m_db.GetTransponderViewEntry(1) : -1);
  FillTransponderGrid();
  // Row 1 is the first data row; row 0 is the head.
  SetGridRow(1);
  m_grid->setFocus();
  ShowSelectedTransponder();
}

void TransponderPage::PM_SatTpHideClick() {
  if (!Loaded()) return;
  // Toggles: from the used-transponders view it goes back to the full satellite view, and from any
  // other mode it hides the empty ones.
  const bool hiding = m_db.GetViewMode() != VIEW_USED_TRANSPONDERS;
  m_db.SetViewMode(hiding ? VIEW_USED_TRANSPONDERS : VIEW_SATELLITE);
  SetHideCaption(hiding);
  m_db.BuildTransponderView();
  FillTransponderGrid();
  m_grid->setFocus();
  // The selection follows whatever transponder now sits at the grid row.
  SelectTransponderAtRow();
  ShowSelectedTransponder();
}

// ---- Context menu ------------------------------------------------------------------------------

void TransponderPage::PM_SatTpRightPopup() {
  // The antenna mark item is shown only for satellite lists.
  if (!Loaded()) return;
  const bool satellite = Satellite();
  m_PM_SatTpAnt->setVisible(satellite);
  // The captions describe the row last under the mouse, not the selected row; when that row holds
  // no transponder they keep their previous text.
  const int t = m_model->TransponderAtRow(m_lastRow);
  if (t < 0) return;
  // For terrestrial lists the two items show bandwidth and frequency instead of polarity and FEC.
  if (satellite) {
    const int pol = m_db.GetTransponderPolarity(t);
    //: %1 is the polarity (Horizontal, Vertical or Auto)
    m_PM_TpPol->setText(tr("Polarity:    %1").arg(tpchoice::Polarity(pol)));
    //: %1 is the FEC (Auto, 1/2, 2/3 ...)
    m_PM_TpFEC->setText(tr("FEC:    %1").arg(tpchoice::Fec(m_db.GetTransponderFecText(t))));
  } else {
    //: %1 is the bandwidth (6 MHz, 7 MHz or 8 MHz)
    m_PM_TpPol->setText(
        tr("Band Width:  [%1]").arg(tpchoice::Bandwidth(m_db.GetTerTransponderBandwidthText(t))));
    //: %1 is the frequency in MHz
    m_PM_TpFEC->setText(tr("Frequency:  [%1] MHz").arg(FromRecord(m_db.GetTerTransponderFrequencyText(t))));
  }
}

// Inserts at the current grid row; a negative slot means AddTransponder found no room, and only
// then is the full-table notice shown.
void TransponderPage::PM_SatTpAddTpClick() {
  if (!Loaded()) return;
  const int row = GridRow();
  const int slot = Edit(tr("Add Transponder").toStdString(), [&] { return m_db.AddTransponder(row); });
  if (slot < 0) {
    m_form.Dialogs().Notify(notice::kValidationError, tr("Transponder table is full!").toStdString());
    return;
  }
  // The new transponder is selected before the refill, and the grid row stays where it was.
  m_db.SetSelectedTransponder(slot);
  FillTransponderGrid();
  SetGridRow(row);
  ShowSelectedTransponder();
}

void TransponderPage::PM_SatTpDelTpClick() {
  if (!Loaded()) return;
  // Nothing happens on an empty list or when the grid row holds no transponder.
  if (m_db.GetTransponderViewCount() == 0 || m_model->TransponderAtRow(GridRow()) < 0) return;
  if (!AskMessage(m_form.Dialogs(), kMsgDeleteTransponder)) return;
  // Saved before the delete, so the grid can go back near the same place.
  const int row = GridRow();
  Edit(tr("Delete Transponder").toStdString(), [&] { m_db.DeleteMarkedTransponders(); });
  FillTransponderGrid();
  // An emptied list gets a new transponder at once, through the add command at row 1.
  if (m_db.GetTransponderViewCount() == 0) {
    SetGridRow(1);
    PM_SatTpAddTpClick();
    return;
  }
  // Example: the grid was on row 7 and 5 rows remain, so row 5 is shown and its transponder
  // selected.
  SetGridRow(std::min(row, m_db.GetTransponderViewCount()));
  SelectTransponderAtRow();
  ShowSelectedTransponder();
}

void TransponderPage::SelectTranspondersCommand(int command) {
  if (!Loaded()) return;
  // A code outside 0..3 returns without a repaint; code 3 changes nothing for terrestrial lists
  // but still repaints.
  switch (command) {
    case 0: m_db.SelectAllTransponders(); break;
    case 1: m_db.UnselectAllTransponders(); break;
    case 2: m_db.InvertTransponderMarks(); break;
    case 3:
      // The antenna mark works from the grid row.
      if (Satellite()) m_db.MarkTranspondersOfAntenna(GridRow());
      break;
    default: return;
  }
  RepaintGrid();
}
