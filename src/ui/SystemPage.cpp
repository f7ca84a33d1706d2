// Showing the system settings and the handlers of the System page.
#include "ui/SystemPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <algorithm>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"

namespace {

// Both password boxes must hold exactly this many characters before anything happens.
constexpr int kPasswordLength = 4;
// The order of the language lists: English first, then Deutsch, Greek, French, ...
constexpr int kLanguageOrder[SystemPage::kLanguageCount] = {0, 12, 8,  1,  2,  3,  4,  5,  6,  7,
                                                            9, 10, 11, 13, 14, 15, 16, 17, 18, 19};
const QColor kReadOnlyGrey(0xB7, 0xB7, 0xB9);  // colour value 12171191
// Item 0 of the allowed-time and timer switches means enabled; item 1 of the automatic update and
// daylight combos means on.
constexpr int kEnable = 0;                     // item 0 of "Enable" / "Disable"
constexpr int kOn = 1;                         // item 1 of "OFF" / "ON"
// GMT item used when the combo has no selection. It gives 30 * 24 - 720 = 0 minutes of shift.
constexpr int kGmtItem = 24;

// One minute later, held at 23:59 (an allowed time cannot run past midnight).
QTime MinuteLater(const QTime& t) { return t.hour() == 23 && t.minute() == 59 ? t : t.addSecs(60); }

// The current time cut to whole minutes, since the pickers store only hour and minute.
QTime Now() {
  const QTime t = QTime::currentTime();
  return QTime(t.hour(), t.minute());
}

// Blocks signals so that showing a value never runs a select handler or records an undo step. An
// out-of-range item shows no selection; for example, LanguageItem's kLanguageCount is past the end
// of the language list.
void SelectQuietly(QComboBox* combo, int item) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(item >= 0 && item < combo->count() ? item : -1);
}

}  // namespace

// Date and time edits count as spin boxes here. Combos pass nullptr, so each selection is its own
// undo step.
void SystemPage::Modified(const std::function<void()>& change) {
  // Typing into a time or date edit is one step until the focus leaves it.
  QWidget* focus = QApplication::focusWidget();
  //: Undo step: a setting of the System page changed
  Edit(tr("System Setting").toStdString(), change,
       qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QLineEdit*>(focus) ? focus : nullptr);
}

// A cleared combo reports item -1. This returns -1 for it, and callers return on a negative code.
int SystemPage::LanguageCode(int item) const {
  return item >= 0 && item < static_cast<int>(m_languageCodes.size()) ? m_languageCodes[item] : -1;
}

int SystemPage::LanguageItem(int code) const {
  const auto it = std::find(m_languageCodes.begin(), m_languageCodes.end(), code);
  return it == m_languageCodes.end() ? kLanguageCount : static_cast<int>(it - m_languageCodes.begin());
}

void SystemPage::RefreshSystemPage() {
  if (!Loaded()) return;
  // The lists must be filled first, because ShowSystemSettings looks up items through
  // m_languageCodes.
  FillLanguageLists();
  ShowSystemSettings();
}

void SystemPage::FillLanguageLists() {
  const uint32_t mask = m_db.GetLanguageMask();
  m_languageCodes.clear();
  QStringList names;
  // Only languages whose bit is set in the mask are listed, in kLanguageOrder. Example: bits 0 and
  // 12 give codes {0, 12} as items 0 and 1.
  for (int code : kLanguageOrder)
    if (mask & (1u << code)) {
      m_languageCodes.push_back(code);
      names << FromRecord(m_DataBase::GetLanguageName(code));
    }
  for (QComboBox* c : {m_CB_MenuLang, m_CB_AudLang, m_CB_EpgLang, m_CB_TelLang, m_CB_SubLang}) {
    // Clearing a combo emits an index change, so signals stay blocked for the whole refill. The
    // default position shown here is replaced by ShowSystemSettings.
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(names);
    SelectQuietly(c, m_db.GetDefaultLanguagePosition());
  }
}

void SystemPage::ShowLanguage(QComboBox* combo, int code) { SelectQuietly(combo, LanguageItem(code)); }

void SystemPage::SetPicker(QTimeEdit* edit, int hour, int minute) {
  const QSignalBlocker block(edit);
  edit->setTime(QTime(hour, minute));
}

void SystemPage::ConfirmBoxReadOnly() {
  const QSignalBlocker block(m_E_ConPass);
  m_E_ConPass->clear();
  m_E_ConPass->setReadOnly(true);
  QPalette p = m_E_ConPass->palette();
  p.setColor(QPalette::Base, kReadOnlyGrey);
  m_E_ConPass->setPalette(p);
}

void SystemPage::ShowSystemSettings() {
  const m_DataBase& db = m_db;
  // All pickers start disabled and the GMT combo enabled. Each is then re-enabled according to its
  // switch below.
  for (QWidget* w : {static_cast<QWidget*>(m_AllowStartTime), static_cast<QWidget*>(m_AllowEndTime),
                     static_cast<QWidget*>(m_PowerOnTime), static_cast<QWidget*>(m_PowerOffTime),
                     static_cast<QWidget*>(m_CurrentDate), static_cast<QWidget*>(m_CurrentTime)})
    w->setEnabled(false);
  m_CB_GmtOff->setEnabled(true);

  ShowLanguage(m_CB_MenuLang, db.GetMenuLanguage());
  ShowLanguage(m_CB_AudLang, db.GetAudioLanguage());
  ShowLanguage(m_CB_EpgLang, db.GetEpgLanguage());
  ShowLanguage(m_CB_TelLang, db.GetTeletextLanguage());
  ShowLanguage(m_CB_SubLang, db.GetSubtitleLanguage());
  // Item = stored value minus offset, the inverse of SimpleSelect; with offset 1, a stored 3 shows
  // item 2.
  for (const SimpleCombo& c : m_simple) SelectQuietly(c.combo, (db.*c.get)() - c.offset);
  // A stored banner time of 0 shows item 0. This runs after the loop, so it overrides any
  // selection the loop made on that combo.
  if (db.GetBannerTime() == 0) SelectQuietly(m_CB_BanDis, 0);
  const int standard = db.GetTvStandard();
  // Stored values 0 and 1 show items 0 and 1; higher values shift down by 2, so 4 shows item 2.
  // CB_TVStaSelect applies the inverse.
  SelectQuietly(m_CB_TVSta, standard < 2 ? standard : standard - 2);
  SelectQuietly(m_CB_TVSca, db.GetTvOutput());
  // Both output combos show the one stored value, and TvOutputSelect keeps them in step.
  SelectQuietly(m_CB_YPbProutput, db.GetTvOutput());
  SelectQuietly(m_CB_AllTime, db.GetAllowedTimeSwitch());
  SelectQuietly(m_CB_PowOn, db.GetPowerOnSwitch());
  SelectQuietly(m_CB_PowOff, db.GetPowerOffSwitch());
  SelectQuietly(m_CB_AutUpdate, db.GetAutoUpdate());

  // With automatic update off, the date and time are set by hand and the GMT offset does not
  // apply.
  if (m_CB_AutUpdate->currentIndex() == 0) {
    m_CurrentDate->setEnabled(true);
    m_CurrentTime->setEnabled(true);
    m_CB_GmtOff->setEnabled(false);
  }
  const bool allow = m_CB_AllTime->currentIndex() == kEnable;
  m_AllowStartTime->setEnabled(allow);
  m_AllowEndTime->setEnabled(allow);

  SetPicker(m_AllowStartTime, db.GetAllowedStartHour(), db.GetAllowedStartMinute());
  SetPicker(m_AllowEndTime, db.GetAllowedEndHour(), db.GetAllowedEndMinute());
  SetPicker(m_PowerOnTime, db.GetPowerOnHour(), db.GetPowerOnMinute());
  SetPicker(m_PowerOffTime, db.GetPowerOffHour(), db.GetPowerOffMinute());
  // This must follow the combo selections, because ShownClockShift reads their current items.
  ShowShiftedDateTime();

  m_PowerOnTime->setEnabled(m_CB_PowOn->currentIndex() == kEnable);
  m_PowerOffTime->setEnabled(m_CB_PowOff->currentIndex() == kEnable);

  {
    const QSignalBlocker block(m_E_Pass);
    m_E_Pass->setText(FromRecord(db.GetPin()));
  }
  // The confirmation always starts empty and locked, so a new password first needs four characters
  // in m_E_Pass.
  ConfirmBoxReadOnly();
}

// ---- current date and time ----

// Plain calendar arithmetic on the values as they stand: done in UTC, so the computer's own time
// zone and its daylight-saving switches never move the result.
QDateTime SystemPage::ShiftClock(const QDateTime& at, int minutes) {
  // Example: 31 December 23:30 moved by 60 minutes gives 1 January 00:30 of the next year.
  return QDateTime(at.date(), at.time(), Qt::UTC).addSecs(60LL * minutes);
}

int SystemPage::ShownClockShift() const {
  int shift = 0;
  if (m_CB_AutUpdate->currentIndex() == kOn) {
    const int g = m_CB_GmtOff->currentIndex() >= 0 ? m_CB_GmtOff->currentIndex() : kGmtItem;
    // Example: item 26 gives +60 minutes, item 0 gives -720, and item 26 with the daylight hour
    // gives 120.
    shift += 30 * g - 720;
  }
  if (m_CB_DaylightTime->currentIndex() == kOn) shift += 60;
  return shift;
}

// The stored clock; a stored day past the end of its month reads as the month's last day.
QDateTime SystemPage::StoredClock() const {
  // The month is clamped before daysInMonth, which needs a valid month. Example: day 31 of month 2
  // in 2023 reads as the 28th. Hour and minute are capped at 23 and 59.
  const int month = std::clamp(m_db.GetClockMonth(), 1, 12);
  const int year = m_db.GetClockYear();
  const int day = std::clamp(m_db.GetClockDay(), 1, QDate(year, month, 1).daysInMonth());
  return QDateTime(QDate(year, month, day),
                   QTime(std::min(m_db.GetClockHour(), 23), std::min(m_db.GetClockMinute(), 59)), Qt::UTC);
}

void SystemPage::ShowShiftedDateTime() {
  // What is shown equals the stored clock plus the shift.
  const QDateTime shown = ShiftClock(StoredClock(), ShownClockShift());
  const QSignalBlocker blockDate(m_CurrentDate);
  const QSignalBlocker blockTime(m_CurrentTime);
  m_CurrentDate->setDate(shown.date());
  m_CurrentTime->setTime(shown.time());
}

// The pickers show the clock shifted; what is stored is the clock without the shift, so the
// picker keeps showing exactly what the user set.
void SystemPage::CurrentDateTimeChange() {
  if (!Loaded()) return;
  Modified([&] {
    // Seconds are dropped. Example: with a shift of 120, a shown 1 March 2023 01:30 is stored as
    // 28 February 23:30.
    const QDateTime shown(m_CurrentDate->date(),
                          QTime(m_CurrentTime->time().hour(), m_CurrentTime->time().minute()), Qt::UTC);
    const QDateTime stored = ShiftClock(shown, -ShownClockShift());
    m_db.SetClockYear(stored.date().year());
    m_db.SetClockMonth(stored.date().month());
    m_db.SetClockDay(stored.date().day());
    m_db.SetClockHour(stored.time().hour());
    m_db.SetClockMinute(stored.time().minute());
  });
}

void SystemPage::CB_AutUpdateSelect(int item) {
  if (!Loaded()) return;
  Modified([&] {
    const bool on = item == kOn;
    m_CurrentDate->setEnabled(!on);
    m_CurrentTime->setEnabled(!on);
    m_CB_GmtOff->setEnabled(on);
    m_db.SetAutoUpdate(item);
    // The shift depends on this combo, so the shown clock is redrawn; the stored clock stays as it
    // was.
    ShowShiftedDateTime();
  });
}

// ---- combos ----

void SystemPage::SimpleSelect(const SimpleCombo& c, int item) {
  // Item -1 from a cleared combo is ignored.
  if (!Loaded() || item < 0) return;
  Modified([&] { (m_db.*c.set)(item + c.offset); });
}

void SystemPage::CB_MenuLangSelect(int item) {
  if (!Loaded()) return;
  const int code = LanguageCode(item);
  if (code < 0) return;
  Modified([&] {
    // The menu language sets all four other languages too, and their combos show the same item
    // without firing their handlers.
    m_db.SetMenuLanguage(code);
    m_db.SetAudioLanguage(code);
    m_db.SetEpgLanguage(code);
    m_db.SetTeletextLanguage(code);
    m_db.SetSubtitleLanguage(code);
    for (QComboBox* c : {m_CB_AudLang, m_CB_EpgLang, m_CB_TelLang, m_CB_SubLang}) SelectQuietly(c, item);
  });
}

void SystemPage::LanguageSelect(QComboBox* combo, int item) {
  if (!Loaded()) return;
  const int code = LanguageCode(item);
  if (code < 0) return;
  Modified([&] {
    if (combo == m_CB_AudLang)
      m_db.SetAudioLanguage(code);
    else if (combo == m_CB_EpgLang)
      m_db.SetEpgLanguage(code);
    else if (combo == m_CB_TelLang)
      m_db.SetTeletextLanguage(code);
    else if (combo == m_CB_SubLang)
      m_db.SetSubtitleLanguage(code);
  });
}

void SystemPage::TvOutputSelect(QComboBox* combo, int item) {
  if (!Loaded() || item < 0) return;
  Modified([&] {
    m_db.SetTvOutput(item);
    // Mirrors the choice into the other output combo quietly, so no second undo step is recorded.
    SelectQuietly(combo == m_CB_TVSca ? m_CB_YPbProutput : m_CB_TVSca, item);
  });
}

void SystemPage::CB_TVStaSelect(int item) {
  if (!Loaded() || item < 0) return;
  // Inverse of the display mapping: items 2 and 3 store 4 and 5.
  Modified([&] { m_db.SetTvStandard(item < 2 ? item : item + 2); });
}

// ---- parental control times ----

void SystemPage::StoreAllowStart() {
  m_db.SetAllowedStartHour(m_AllowStartTime->time().hour());
  m_db.SetAllowedStartMinute(m_AllowStartTime->time().minute());
}

void SystemPage::StoreAllowEnd() {
  m_db.SetAllowedEndHour(m_AllowEndTime->time().hour());
  m_db.SetAllowedEndMinute(m_AllowEndTime->time().minute());
}

void SystemPage::CB_AllTimeSelect(int item) {
  if (!Loaded() || item < 0) return;
  Modified([&] {
    const bool enable = item == kEnable;
    m_AllowStartTime->setEnabled(enable);
    m_AllowEndTime->setEnabled(enable);
    // Enabling presets the window from now to one minute later and stores both ends. At 23:59 both
    // ends stay 23:59.
    if (enable) {
      const QTime start = Now();
      SetPicker(m_AllowStartTime, start.hour(), start.minute());
      const QTime end = MinuteLater(start);
      SetPicker(m_AllowEndTime, end.hour(), end.minute());
      StoreAllowStart();
      StoreAllowEnd();
    }
    m_db.SetAllowedTimeSwitch(item);
  });
}

void SystemPage::AllowStartTimeChange() {
  if (!Loaded()) return;
  Modified([&] {
    StoreAllowStart();
    const QTime start = m_AllowStartTime->time();
    const QTime end = m_AllowEndTime->time();
    // Keeps the end after the start. Example: start 10:00 with end 09:30 moves the end to 10:01; a
    // start of 23:59 leaves the end equal to it.
    if (end.hour() < start.hour() || (end.hour() == start.hour() && end.minute() <= start.minute())) {
      const QTime later = MinuteLater(start);
      SetPicker(m_AllowEndTime, later.hour(), later.minute());
      StoreAllowEnd();
    }
  });
}

void SystemPage::AllowEndTimeChange() {
  if (!Loaded()) return;
  Modified([&] { StoreAllowEnd(); });
}

// ---- timers ----

void SystemPage::CB_PowOnSelect(int item) {
  if (!Loaded() || item < 0) return;
  Modified([&] {
    m_PowerOnTime->setEnabled(item == kEnable);
    if (item == kEnable) {
      // SetPicker blocks the picker's signal, so the preset time is stored by calling the change
      // handler directly.
      SetPicker(m_PowerOnTime, Now().hour(), Now().minute());
      PowerOnTimeChange();
    }
    m_db.SetPowerOnSwitch(item);
  });
}

void SystemPage::CB_PowOffSelect(int item) {
  if (!Loaded() || item < 0) return;
  Modified([&] {
    m_PowerOffTime->setEnabled(item == kEnable);
    if (item == kEnable) {
      // Same as for power on: the blocked picker does not store the preset, so the handler is
      // called here.
      SetPicker(m_PowerOffTime, Now().hour(), Now().minute());
      PowerOffTimeChange();
    }
    m_db.SetPowerOffSwitch(item);
  });
}

void SystemPage::PowerOnTimeChange() {
  if (!Loaded()) return;
  Modified([&] {
    m_db.SetPowerOnHour(m_PowerOnTime->time().hour());
    m_db.SetPowerOnMinute(m_PowerOnTime->time().minute());
  });
}

void SystemPage::PowerOffTimeChange() {
  if (!Loaded()) return;
  Modified([&] {
    m_db.SetPowerOffHour(m_PowerOffTime->time().hour());
    m_db.SetPowerOffMinute(m_PowerOffTime->time().minute());
  });
}

// ---- password ----

bool SystemPage::eventFilter(QObject* watched, QEvent* event) {
  // Auto-repeated releases are skipped, so holding a key counts once. Every event still goes on to
  // the base filter.
  if (watched == m_E_Pass && event->type() == QEvent::KeyRelease &&
      !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    E_PassKeyUp();
  } else if (watched == m_E_ConPass && event->type() == QEvent::FocusOut) {
    // Leaving for a menu, a popup or a message box is not leaving the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) E_ConPassExit();
  }
  return QWidget::eventFilter(watched, event);
}

// Once four characters are typed, the confirmation box is unlocked, given the button colour and
// focused.
void SystemPage::E_PassKeyUp() {
  if (!Loaded() || m_E_Pass->text().size() != kPasswordLength) return;
  m_E_ConPass->setReadOnly(false);
  QPalette p = m_E_ConPass->palette();
  p.setColor(QPalette::Base, palette().color(QPalette::Button));
  m_E_ConPass->setPalette(p);
  m_E_ConPass->setFocus(Qt::OtherFocusReason);
}

// The password is stored once the confirmation holds four digits that equal the new password;
// a confirmation that differs stores nothing and is refused when the box is left.
void SystemPage::E_ConPassChange(const QString& text) {
  // A locked box, or text of another length or content, stores nothing.
  if (!Loaded() || m_E_ConPass->isReadOnly() || text.size() != kPasswordLength || text != m_E_Pass->text())
    return;
  Modified([&] { m_db.SetPin(ToRecord(text)); });
}

// An empty confirmation may be left: nothing was stored, so the password change is abandoned.
void SystemPage::E_ConPassExit() {
  if (!Loaded() || m_E_ConPass->isReadOnly()) return;
  // A box still locked was never offered, and a matching confirmation is accepted; anything else
  // is refused, cleared and focused again.
  if (m_E_ConPass->text().isEmpty() || m_E_ConPass->text() == m_E_Pass->text()) return;
  ShowMessage(m_form.Dialogs(), kMsgConfirmPassword, notice::kValidationError);
  m_E_ConPass->clear();
  m_E_ConPass->setFocus(Qt::OtherFocusReason);
}
