// The Satellite page's tool bars, popup menus, edits and grid mouse handling.
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

#include "app/UserDialogs.h"
#include "db/Longitude.h"
#include "db/M_database.h"
#include "db/NumberText.h"
#include "db/RecordLatin1.h"
#include "db/TransponderLimits.h"
#include "ui/NameEntry.h"
#include "ui/NumericEntry.h"
#include "ui/PageBars.h"
#include "ui/SatelliteChoices.h"
#include "ui/SatelliteGridModel.h"
#include "ui/SatellitePage.h"
#include "ui/TransponderChoices.h"

// One filter serves four edits. Key presses are filtered only for the longitude edit. Key releases
// that are not auto-repeats run the matching KeyUp handler, so holding a key down writes one edit
// when it is finally released.
bool SatellitePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == m_E_SatLong) {
    // E_SatLongKeyPress: digits, the point and backspace, and what a position is written
    // with: a blank, "E" or "W" after the number, or a minus sign for west.
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys that carry no text, such as arrows and Shift, and shortcuts with Ctrl or Alt, such as
    // Ctrl+C, pass unfiltered.
    if (!text.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      const QChar c = text.at(0);
      // Tab, Return, Escape and backspace type no printable character and pass.
      if (text.size() == 1 && !c.isPrint()) return QWidget::eventFilter(watched, event);
      // A single character passes if it is a digit, ".", "-", a blank, or E or W in either case.
      // So "12.5 W" and "-12.5" can be typed. Input of several characters at once is refused.
      const bool kept = text.size() == 1 && (c.isDigit() || QStringLiteral(".- EWew").contains(c));
      // Returning true swallows the key before the edit sees it.
      if (!kept) return true;
    }
  } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    if (watched == m_E_AntName) E_AntNameKeyUp();
    if (watched == m_E_SatLong) E_SatLongKeyUp();
    // The map holds only the two auto scan edits, so the name and longitude edits are not matched
    // here.
    auto it = m_autoScanEdits.find(watched);
    if (it != m_autoScanEdits.end()) AutoScanEditKeyUp(it->second);
  }
  return QWidget::eventFilter(watched, event);
}

void SatellitePage::BuildToolBar(QWidget* parent) {
  using namespace pagebars;
  QWidget* bar = NewBar(parent, "TB_Antenna");
  parent->layout()->addWidget(bar);
  m_E_AntName = AddEdit(bar, "E_AntName", tr("Antenna Name"), 150);
  // The name may not exceed the length the database record keeps.
  LimitNameEntry(m_E_AntName, static_cast<int>(M_antenna::kNameMaxLength));
  m_E_SatLong = AddEdit(bar, "E_SatLong", tr("Longitude"), 70);
  // This page filters both edits: key presses matter only for the longitude, and key releases for
  // both.
  for (QLineEdit* e : {m_E_AntName, m_E_SatLong}) e->installEventFilter(this);
  m_SB_AntType = AddButton(bar, "SB_AntType", satchoice::LnbTypeButton(0, 0), tr("LNB Type"));
  m_SB_AntType->setMinimumWidth(110);
  m_CB_AntFreq = new QComboBox(bar);
  m_CB_AntFreq->setObjectName("CB_AntFreq");
  m_CB_AntFreq->setEditable(true);
  // A typed frequency is not added to the preset list.
  m_CB_AntFreq->setInsertPolicy(QComboBox::NoInsert);
  m_CB_AntFreq->addItems(
      {"5150", "5750", "9750", "10000", "10050", "10600", "10750", "11200", "11300", "11475"});
  m_CB_AntFreq->setFixedWidth(80);
  InstallDigitsOnlyFilter(m_CB_AntFreq->lineEdit());
  connect(m_CB_AntFreq, &QComboBox::editTextChanged, this, &SatellitePage::CB_AntFreqChange);
  AddToBar(bar, m_CB_AntFreq);

  // Each row ties a button to its menu and its handler. The LNB type row has no name, because its
  // button was already made above with its own caption, so the loop does not create it again.
  struct Popup {
    QToolButton** button;
    const char* name;
    QString hint;
    const char* menuName;
    QStringList items;
    void (SatellitePage::*click)(int);
  };
  QStringList types;
  // Type codes 0 to 9 are listed in order, so menu item i stands for type code i.
  for (int t = 0; t <= 9; ++t) types << satchoice::LnbTypeItem(t);
  const Popup popups[] = {
      {&m_SB_AntType, nullptr, tr("LNB Type"), "PM_AntType", types, &SatellitePage::PM_AntType0Click},
      //: Tool tip: the 22 kHz tone
      {&m_SB_22K, "SB_22K", tr("22K"), "PM_Ant22K", satchoice::OnOffItems(),
       &SatellitePage::PM_Ant22KOffClick},
      //: Tool tip: the 12 V output
      {&m_SB_12V, "SB_12V", tr("12V"), "PM_Ant12V", satchoice::OnOffItems(),
       &SatellitePage::PM_Ant12VOffClick},
      //: Tool tip: the LNB power
      {&m_SB_Power, "SB_Power", tr("Power"), "PM_AntPower", satchoice::PowerItems(),
       &SatellitePage::PM_AntPower0Click},
      {&m_SB_DiSEqC, "SB_DiSEqC", tr("DiSEqC"), "PM_AntDis", satchoice::DiseqcItems(),
       &SatellitePage::PM_AntDisOffClick},
      //: Tool tip: the dish motor
      {&m_SB_Motor, "SB_Motor", tr("Motor"), "PM_AntMotor", satchoice::MotorItems(),
       &SatellitePage::PM_AntMotorOffClick}};
  for (const Popup& p : popups) {
    if (p.name) {
      *p.button = AddButton(bar, p.name, satchoice::OnOff("OFF"), p.hint);
      (*p.button)->setMinimumWidth(60);
    }
    // The data of the triggered action is passed as the code to the row's handler.
    QMenu* menu = NewTagMenu(this, p.menuName, p.items);
    // The member pointer is copied so that the lambda captures it by value and not the loop's row.
    const auto click = p.click;
    connect(menu, &QMenu::triggered, this, [this, click](QAction* a) { (this->*click)(a->data().toInt()); });
    connect(*p.button, &QToolButton::clicked, this, [this, menu] {
      // The menus open only once Loaded() holds, so no setting can be chosen before then.
      if (Loaded()) menu->popup(QCursor::pos());
    });
  }
  EndBar(bar);
  // The short labels of the tool bar's fields.
  //: Label: the satellite's name
  LabelField(m_E_AntName, tr("Name"));
  //: Label: longitude
  LabelField(m_E_SatLong, tr("Long."));
  LabelField(m_SB_AntType, tr("LNB"));
  //: Label of the LNB frequency of the user's
  LabelField(m_CB_AntFreq, tr("MHz"));
  LabelField(m_SB_22K, tr("22K"));
  LabelField(m_SB_12V, tr("12V"));
  LabelField(m_SB_Power, tr("Power"));
  LabelField(m_SB_DiSEqC, tr("DiSEqC"));
  LabelField(m_SB_Motor, tr("Motor"));
  // The name, the longitude and the user frequency give width back when the window is narrow.
  SetFieldWidths(m_E_AntName, FieldWidthForChars(m_E_AntName, 10), 150, true);
  SetFieldWidths(m_E_SatLong, FieldWidthFor(m_E_SatLong, {"000.0 W"}), 70);
  SetFieldWidths(m_CB_AntFreq, FieldWidthFor(m_CB_AntFreq, {"00000"}), 80);
}

void SatellitePage::BuildAutoScanBar(QWidget* parent) {
  using namespace pagebars;
  QWidget* bar = NewBar(parent, "TB_AntTp");
  parent->layout()->addWidget(bar);
  m_E_AntAutoTpFreq = AddEdit(bar, "E_AntAutoTpFreq", tr("Auto Scan Transponder Frequency"), 70);
  m_E_AntAutoTpSym = AddEdit(bar, "E_AntAutoTpSym", tr("Auto Scan Transponder Symbolrate"), 70);
  for (QLineEdit* e : {m_E_AntAutoTpFreq, m_E_AntAutoTpSym}) {
    InstallDigitsOnlyFilter(e);
    e->installEventFilter(this);
    // Each auto scan edit maps to itself. eventFilter uses the map both to recognise these edits
    // and to pass them on as QLineEdit.
    m_autoScanEdits[e] = e;
  }
  m_SB_AntPol = AddButton(bar, "SB_AntPol", tpchoice::Polarity(0), tr("Auto Scan Transponder Polarity"));
  m_SB_AntPol->setMinimumWidth(80);
  QMenu* pol = NewTagMenu(this, "PM_AntPol", tpchoice::PolarityItems());
  connect(pol, &QMenu::triggered, this, [this](QAction* a) { PM_AntPolHClick(a->data().toInt()); });
  connect(m_SB_AntPol, &QToolButton::clicked, this, [this, pol] {
    if (Loaded()) pol->popup(QCursor::pos());
  });
  // The bar starts at transponder 0, so the button reads "Next (1/3)".
  m_TB_AntTpNext = AddButton(bar, "TB_AntTpNext", AutoScanButtonCaption(0), tr("Next Auto Scan Transponder"));
  m_TB_AntTpNext->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  m_TB_AntTpNext->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  connect(m_TB_AntTpNext, &QToolButton::clicked, this, &SatellitePage::TB_AntTpNextClick);
  EndBar(bar);
  // This row is one of the satellite's three auto-scan transponders, and says so.
  //: Label: the row of one of the satellite's auto-scan transponders, then its frequency in MHz
  LabelField(m_E_AntAutoTpFreq, tr("Auto-scan transponder:   Freq MHz"));
  //: Label: symbol rate in kilosymbols per second
  LabelField(m_E_AntAutoTpSym, tr("Sym kS/s"));
  //: Label: polarity
  LabelField(m_SB_AntPol, tr("Pol"));
}

void SatellitePage::BuildContextMenu() {
  m_PM_SatRight = new QMenu(this);
  m_PM_SatRight->setObjectName("PM_SatRight");
  m_PM_ShowSat = m_PM_SatRight->addAction(tr("Show active satellites"));
  m_PM_ShowSat->setObjectName("PM_ShowSat");
  connect(m_PM_ShowSat, &QAction::triggered, this, &SatellitePage::PM_ShowSatClick);
  AddGoToMenu(m_PM_SatRight, "PM_SatGoTo",
              {{"PM_SatGoService", QT_TRANSLATE_NOOP("PageBase", "Go to Service"), PageTab::Service},
               {"PM_SatGoFav", QT_TRANSLATE_NOOP("PageBase", "Go to Favorite"), PageTab::Favorite},
               {"PM_SatGoProvider", QT_TRANSLATE_NOOP("PageBase", "Go to Provider"), PageTab::Provider},
               {"PM_SatGoCas", QT_TRANSLATE_NOOP("PageBase", "Go to CASystem"), PageTab::CaSystem},
               {"PM_SatGoTp", QT_TRANSLATE_NOOP("PageBase", "Go to Transponder"), PageTab::Transponder}});
  m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_grid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { m_PM_SatRight->popup(m_grid->viewport()->mapToGlobal(pos)); });
}

// ---- Edits -------------------------------------------------------------------------------------

void SatellitePage::ShowAfterEdit() {
  // The grid row is repainted first, then the tool bar and the bars below it are reloaded.
  ShowSatelliteRow(Selected());
  ShowSelectedSatellite();
}

template <typename Setter>
void SatellitePage::EditSatellite(Setter set, const QString& label, QObject* field) {
  // The slot is read once, so the setter and the redraw both use the same satellite.
  if (!Loaded() || Selected() < 0) return;
  const int slot = Selected();
  //: Undo step: a dish setting of a satellite changed
  const QString caption = label.isEmpty() ? tr("Antenna Change") : label;
  // Edit runs the setter under the undo caption. When it reports failure, nothing is redrawn.
  if (!Edit(
          caption.toStdString(), [&] { return set(slot); }, field))
    return;
  ShowAfterEdit();
}

void SatellitePage::E_AntNameKeyUp() {
  if (!Loaded() || Selected() < 0) return;
  const std::string text = ToRecord(m_E_AntName->text());
  // The typed text is compared as a Latin-1 record with the stored name. Releases that changed
  // nothing, such as arrows or Shift, make no undo step.
  if (text == m_db.GetAntennaName(Selected())) return;  // a key that typed nothing
  EditSatellite([&](int s) { return m_db.SetAntennaName(s, text); }, tr("Antenna Name"), m_E_AntName);
}

void SatellitePage::E_SatLongKeyUp() {
  if (!Loaded() || Selected() < 0) return;
  const int s = Selected();
  // Both texts are trimmed before the comparison, so extra blanks alone write nothing.
  if (m_E_SatLong->text().trimmed() == FromRecord(m_db.GetAntennaLongitudeText(s)).trimmed())
    return;  // a key that typed nothing
  const LongitudeReading entry = ReadLongitude(ToRecord(m_E_SatLong->text()));
  if (entry.kind == LongitudeReading::Kind::Incomplete) return;  // a sign waiting for its number
  if (entry.kind == LongitudeReading::Kind::Invalid) {
    // The field and the database go back to the position held when this entry began.
    RefuseEntry(m_E_SatLong);
    ShowMessage(m_form.Dialogs(), kMsgInvalidLongitude, notice::kValidationError);
    m_E_SatLong->setFocus();
    ShowAfterEdit();
    return;
  }
  // While m_typing is set, ShowSelectedSatellite, reached through ShowAfterEdit, leaves this
  // edit's text alone. It is cleared right after the edit.
  m_typing = m_E_SatLong;  // the edit keeps what the user is typing
  EditSatellite([&](int slot) { return m_db.SetAntennaLongitude(slot, entry.degreesEast); }, tr("Longitude"),
                m_E_SatLong);
  m_typing = nullptr;
}

void SatellitePage::CB_AntFreqChange() {
  // The guard drops changes made while the controls are loaded, or before loading, or with no
  // selection, or while the box is disabled for a type other than 9.
  if (m_showing || !Loaded() || Selected() < 0 || !m_CB_AntFreq->isEnabled()) return;
  uint32_t mhz = 0;
  const std::string text = ToRecord(m_CB_AntFreq->currentText());
  // A box that holds no whole number yet (emptied while typing) changes nothing.
  if (!numbertext::ParseUnsigned(text, mhz) || mhz > 0xFFFF) return;
  // A value equal to the stored one makes no undo step.
  if (static_cast<int>(mhz) == m_db.GetAntennaUserLnbFrequency(Selected())) return;
  m_typing = m_CB_AntFreq;
  // The parsed number is stored as decimal text, so "09750" is stored as "9750".
  EditSatellite([&](int s) { return m_db.SetAntennaLnbFrequency(s, std::to_string(mhz)); },
                tr("LNB Frequency"), m_CB_AntFreq->lineEdit());
  m_typing = nullptr;
}

void SatellitePage::PM_AntType0Click(int type) {
  EditSatellite([&](int s) {
    // The type and the tone are written in one undo step. Types 0 and 1 get tone code 2 and the
    // others get 0. If the type write fails, && skips the tone write.
    return m_db.SetAntennaLnbType(s, type) && m_db.SetAntenna22K(s, type == 0 || type == 1 ? 2 : 0);
  });
}

void SatellitePage::PM_Ant22KOffClick(int value) {
  EditSatellite([&](int s) { return m_db.SetAntenna22K(s, value); });
}

void SatellitePage::PM_Ant12VOffClick(int value) {
  EditSatellite([&](int s) { return m_db.SetAntenna12V(s, value); });
}

void SatellitePage::PM_AntPower0Click(int value) {
  EditSatellite([&](int s) { return m_db.SetAntennaPower(s, value); });
}

void SatellitePage::PM_AntDisOffClick(int value) {
  EditSatellite([&](int s) { return m_db.SetAntennaDiseqc(s, value); });
}

void SatellitePage::PM_AntMotorOffClick(int choice) {
  EditSatellite([&](int s) { return m_db.SetAntennaMotor(s, choice); });
}

void SatellitePage::PM_AntPolHClick(int polarity) {
  // The polarity is written to the transponder the bar shows, m_autoScan.
  EditSatellite([&](int s) { return m_db.SetAutoScanTpPolarity(s, m_autoScan, polarity); });
}

void SatellitePage::AutoScanEditKeyUp(QLineEdit* edit) {
  if (!Loaded() || Selected() < 0) return;
  const int s = Selected();
  const bool frequency = edit == m_E_AntAutoTpFreq;
  const std::string stored = frequency ? m_db.GetAutoScanTpFrequencyText(s, m_autoScan)
                                       : m_db.GetAutoScanTpSymbolRateText(s, m_autoScan);
  // The range is checked before the comparison with the stored value. Text out of range is
  // refused, reported, put back from the database, and given the focus.
  if (!IsValidNumber(edit->text(), 0, frequency ? tplimits::kMaxFrequencyMhz : tplimits::kMaxSymbolRate)) {
    RefuseEntry(edit);
    ShowMessage(m_form.Dialogs(), frequency ? kMsgInvalidFrequency : kMsgInvalidSymbolRate,
                notice::kValidationError);
    edit->setText(FromRecord(frequency ? m_db.GetAutoScanTpFrequencyText(s, m_autoScan)
                                       : m_db.GetAutoScanTpSymbolRateText(s, m_autoScan)));
    edit->setFocus();
    return;
  }
  if (ToRecord(edit->text()) == stored) return;  // a key that typed nothing
  // No ShowAfterEdit follows, because the grid has no auto scan column and the edit already shows
  // the text.
  const std::string text = ToRecord(edit->text());
  // The bar keeps what was typed.
  Edit(
      tr("Auto Scan Transponder").toStdString(),
      [&] {
        return frequency ? m_db.SetAutoScanTpFrequency(s, m_autoScan, text)
                         : m_db.SetAutoScanTpSymbolRate(s, m_autoScan, text);
      },
      edit);
}

void SatellitePage::TB_AntTpNextClick() {
  if (!Loaded()) return;
  // The index cycles 0, 1, 2, 0. Only the bar is reloaded, not the grid or the selection.
  m_autoScan = (m_autoScan + 1) % 3;
  m_TB_AntTpNext->setText(AutoScanButtonCaption(m_autoScan));
  m_TB_AntTpNext->setIcon(
      style()->standardIcon(m_autoScan == 2 ? QStyle::SP_ArrowBack : QStyle::SP_ArrowForward));
  ShowAutoScanTransponder();
}

void SatellitePage::PM_ShowSatClick() {
  if (!Loaded()) return;
  // Any mode other than active satellites switches to it, and active satellites switches back to
  // all. The menu caption then names the other choice.
  const bool active = m_db.GetViewMode() != VIEW_ACTIVE_SATELLITES;
  m_db.SetViewMode(active ? VIEW_ACTIVE_SATELLITES : VIEW_SATELLITE);
  m_PM_ShowSat->setText(active ? tr("Show all satellites") : tr("Show active satellites"));
  m_db.BuildSatelliteView();
  FillSatelliteGrid();
  SetGridRow(1);
  m_grid->setFocus();
  // The selection follows the first row of the new view, since the old satellite may not appear in
  // it.
  m_db.SetSelectedSatellite(m_model->SatelliteAtRow(GridRow()));
  ShowSelectedSatellite();
}

void SatellitePage::LB_AntennaSerClick(int itemIndex) {
  if (!Loaded()) return;
  QListWidgetItem* item = m_LB_AntennaSer->item(itemIndex);
  // The service is taken from the slot stored in the item, not from the service view's current
  // order.
  if (item) m_db.SetCurrentService(item->data(Qt::UserRole).toInt());
}

// ---- Grid mouse handling -----------------------------------------------------------------------

void SatellitePage::GridMouseDown(PageGridView&, int column, int row) {
  // Negative coordinates lie outside the cells and are ignored.
  if (!Loaded() || column < 0 || row < 0) return;
  m_lastColumn = column;
  m_lastRow = row;
  // A press in row 0 or column 0 is recorded as the last cell but does not move the current row.
  if (row > 0 && column >= 1) SetGridRow(row);
}

void SatellitePage::GridClick(PageGridView&) {
  if (!Loaded()) return;
  // The selection changes only on click, from the row that the mouse press set.
  const int s = m_model->SatelliteAtRow(GridRow());
  if (s < 0) return;
  m_db.SetSelectedSatellite(s);
  ShowSelectedSatellite();
}

bool SatellitePage::GridMouseMove(PageGridView&, int column, int row, Qt::MouseButtons) {
  if (column >= 0 && row >= 0) {
    m_lastColumn = column;
    m_lastRow = row;
  }
  // The pointing hand shows over every row from 1 down.
  if (row > 0) m_grid->viewport()->setCursor(Qt::PointingHandCursor);
  return false;
}

void SatellitePage::GridHeadMove(PageGridView&, int) {
  m_grid->horizontalHeader()->viewport()->setCursor(Qt::ForbiddenCursor);
}
