// The System page in the real window on the demo file: edits land in the record and survive
// Save, the settings-modified flag, the language lists, the clock display, the allowed times
// and the password confirmation.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <ctime>

#include "PageFixture.h"
#include "ui/SystemPage.h"

class TestSystemPage : public QObject {
  Q_OBJECT
  PageFixture f;

  // The fixture frame's System page.
  SystemPage& Page() { return f.frame->System(); }
  void EnterPage() {
    // Changing the tab is what makes the System page current, and the page code must follow.
    f.form->PageControl()->setCurrentIndex(TabIndex(PageTab::System));
    QCOMPARE(f.form->CurrentPageCode(), PageCode::System);
  }
  QComboBox* Combo(const char* name) { return f.Find<QComboBox>(name); }
  // setCurrentIndex does not emit activated, which only user picks emit. Emitting it here runs the
  // page's handler as a user's choice would.
  void Choose(const char* name, int item) {
    QComboBox* c = Combo(name);
    c->setCurrentIndex(item);
    emit c->activated(item);
  }
  void ChooseText(const char* name, const QString& text) {
    const int item = Combo(name)->findText(text);
    // Fails with the missing text as the message when no item has that text.
    QVERIFY2(item >= 0, qPrintable(text));
    Choose(name, item);
  }
  // Sends FocusOut straight to the widget, so its leave handling runs without moving real focus.
  void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
  }
  // Replaces the 508-byte record with one whose fields `edit` changed.
  template <typename Edit>
  void EditRecord(Edit edit) {
    // Encodes the current settings, lets `edit` change raw bytes and decodes the result back, so
    // fields `edit` leaves alone keep their values.
    uint8_t record[dblayout::kSystemRecordSize];
    f.Db().EncodeSystemRecord(record);
    edit(record);
    f.Db().DecodeSystemRecord(record);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  void editsLandInTheRecordAndSurviveSave() {
    EnterPage();
    // A snapshot of the encoded channel database, used to prove that settings edits leave it
    // untouched.
    const std::vector<uint8_t> channels = f.Db().EncodeDatabase();
    ChooseText("CB_TVSta", "720P_50Hz");
    ChooseText("CB_VidBri", "Level7");
    ChooseText("CB_BanDis", "12 sec");
    ChooseText("CB_GmtOff", "GMT-03:30");
    ChooseText("CB_YPbProutput", "ON");
    ChooseText("CB_MenuLang", "French");
    ChooseText("CB_RemotMod", "RC 1&2");
    f.Find<QTimeEdit>("AllowEndTime")->setTime(QTime(21, 7));
    // The database holds codes, not item texts. For example, "12 sec" is stored as 12.
    QCOMPARE(f.Db().GetTvStandard(), 4);
    QCOMPARE(f.Db().GetVideoBrightness(), 7);
    QCOMPARE(f.Db().GetBannerTime(), 12);
    QCOMPARE(f.Db().GetTimeZone(), 17);
    QCOMPARE(f.Db().GetTvOutput(), 1);
    // Choosing ON for YPbPr output leaves CB_TVSca showing CVBS.
    QCOMPARE(Combo("CB_TVSca")->currentText(), QString("CVBS"));
    QVERIFY(f.form->Doc().SettingsModified());
    QVERIFY(f.form->Doc().IsModified());
    QVERIFY(f.Db().EncodeDatabase() == channels);  // the channel data are untouched

    f.Find<QToolButton>("TB_Save")->click();
    // Save must show no message.
    QVERIFY(f.dialogs->MessageTexts().empty());
    f.CloseWindow();
    f.OpenWindow();  // the saved demo file again
    QVERIFY(!f.form->Doc().SettingsModified());
    QCOMPARE(f.Db().GetTvStandard(), 4);
    QCOMPARE(f.Db().GetVideoBrightness(), 7);
    QCOMPARE(f.Db().GetBannerTime(), 12);
    QCOMPARE(f.Db().GetTimeZone(), 17);
    QCOMPARE(f.Db().GetTvOutput(), 1);
    // Choosing French as the menu language also set the subtitle language to the same code, and
    // that survives the save.
    QCOMPARE(f.Db().GetMenuLanguage(), 1);
    QCOMPARE(f.Db().GetSubtitleLanguage(), 1);
    QCOMPARE(f.Db().GetRemoteMode(), 2);
    QCOMPARE(f.Db().GetAllowedEndHour(), 21);
    QCOMPARE(f.Db().GetAllowedEndMinute(), 7);
    EnterPage();
    QCOMPARE(Combo("CB_TVSta")->currentText(), QString("720P_50Hz"));
    QCOMPARE(Combo("CB_YPbProutput")->currentText(), QString("ON"));
    // The teletext list followed the menu language too.
    QCOMPARE(Combo("CB_TelLang")->currentText(), QString("French"));
    QCOMPARE(f.Find<QTimeEdit>("AllowEndTime")->time(), QTime(21, 7));
  }

  void onlySettingEditsMarkTheSettingsModified() {
    EnterPage();
    f.form->PreparePage();  // showing and refreshing is no edit
    QVERIFY(!f.form->Doc().SettingsModified());
    QVERIFY(!f.form->Doc().IsModified());
    const std::vector<uint8_t> channels = f.Db().EncodeDatabase();
    // A single setting edit sets the settings-modified flag and leaves the encoded channel data
    // equal to the snapshot.
    Choose("CB_OSDTra", 3);
    QCOMPARE(f.Db().GetOsdTransparency(), 3);
    QVERIFY(f.form->Doc().SettingsModified());
    QVERIFY(f.Db().EncodeDatabase() == channels);  // the channel data are untouched

    // Without an open file every handler is inert.
    f.form->Doc().Close();
    // After Close, the combo and the time edit still change on screen. The stored transparency
    // reads 0 and the flag stays off.
    Choose("CB_OSDTra", 1);
    f.Find<QTimeEdit>("PowerOnTime")->setTime(QTime(5, 5));
    QVERIFY(!f.form->Doc().SettingsModified());
    QCOMPARE(f.Db().GetOsdTransparency(), 0);
  }

  void languageListsFollowTheMask() {
    // Only English (0), Greek (8), French (1) and Russian (3) are offered.
    EditRecord([](uint8_t* r) {
      // Bytes 0x13C to 0x13F are read as one little-endian 32-bit word. The low 12 bits are kept,
      // and the bits above them get one bit per offered language code.
      uint32_t word = r[0x13C] | r[0x13D] << 8 | r[0x13E] << 16 | uint32_t(r[0x13F]) << 24;
      word = (word & 0xFFFu) | (((1u << 0) | (1u << 8) | (1u << 1) | (1u << 3)) << 12);
      // Writes the word back, least significant byte first.
      for (int i = 0; i < 4; ++i) r[0x13C + i] = static_cast<uint8_t>(word >> (8 * i));
    });
    f.Db().SetAudioLanguage(12);  // Deutsch: not offered
    EnterPage();
    // There is one item per set bit. Greek, code 8, sits at item 1, so the list is not in code
    // order.
    QCOMPARE(Combo("CB_MenuLang")->count(), 4);
    QCOMPARE(Combo("CB_MenuLang")->itemText(1), QString("Greek"));
    QCOMPARE(Combo("CB_AudLang")->currentIndex(), -1);  // a stored language the list lacks
    // Choosing a menu language copies it to the four other language lists and to their stored
    // values.
    ChooseText("CB_MenuLang", "French");
    for (const char* name : {"CB_AudLang", "CB_EpgLang", "CB_TelLang", "CB_SubLang"})
      QCOMPARE(Combo(name)->currentText(), QString("French"));
    QCOMPARE(f.Db().GetAudioLanguage(), 1);
    QCOMPARE(f.Db().GetEpgLanguage(), 1);
    ChooseText("CB_EpgLang", "Russian");
    QCOMPARE(f.Db().GetEpgLanguage(), 3);
    // Changing only the EPG language leaves the menu language alone.
    QCOMPARE(f.Db().GetMenuLanguage(), 1);
  }

  void currentDateAndTimeShowTheShiftedClock() {
    m_DataBase& db = f.Db();
    // The clock is 23:30 on 31 December 2008. With auto update on, zone 28 and daylight saving,
    // the page shows 02:30 on 1 January 2009: three hours later in all, one of which is the
    // daylight hour.
    db.SetClockYear(2008), db.SetClockMonth(12), db.SetClockDay(31), db.SetClockHour(23),
        db.SetClockMinute(30);
    db.SetAutoUpdate(1), db.SetTimeZone(28), db.SetDaylightSaving(1);
    EnterPage();
    QDateEdit* date = f.Find<QDateEdit>("CurrentDate");
    QTimeEdit* time = f.Find<QTimeEdit>("CurrentTime");
    QCOMPARE(date->date(), QDate(2009, 1, 1));
    QCOMPARE(time->time(), QTime(2, 30));
    // The date picker is disabled while auto update is on, and the GMT offset combo is enabled.
    QVERIFY(!date->isEnabled());
    QVERIFY(Combo("CB_GmtOff")->isEnabled());

    Choose("CB_AutUpdate", 0);  // OFF: only the daylight hour is added
    QVERIFY(date->isEnabled());
    QVERIFY(!Combo("CB_GmtOff")->isEnabled());
    // Only the daylight hour is added: 23:30 + 60 minutes = 00:30 the next day.
    QCOMPARE(time->time(), QTime(0, 30));
    QCOMPARE(date->date(), QDate(2009, 1, 1));
    // With daylight saving off as well, the raw clock shows.
    Choose("CB_DaylightTime", 0);
    QCOMPARE(date->date(), QDate(2008, 12, 31));
    QCOMPARE(time->time(), QTime(23, 30));

    // What the user sets is what the picker keeps showing; the record holds it unshifted.
    Choose("CB_DaylightTime", 1);
    // Setting 08:15 with daylight saving on stores 07:15: the hour is taken off before storing,
    // and the date stays 1 January 2009.
    time->setTime(QTime(8, 15));
    QCOMPARE(db.GetClockHour(), 7);
    QCOMPARE(db.GetClockMinute(), 15);
    QCOMPARE(db.GetClockDay(), 1);
    QCOMPARE(db.GetClockYear(), 2009);
    // Refreshing reads the stored clock and adds the hour again, giving 08:15.
    f.form->PreparePage();
    QCOMPARE(time->time(), QTime(8, 15));
    // 23:00 + 90 minutes on 28 February 2024 gives 00:30 on the leap day, and the result is in
    // UTC.
    QCOMPARE(SystemPage::ShiftClock(QDateTime(QDate(2024, 2, 28), QTime(23, 0)), 90),
             QDateTime(QDate(2024, 2, 29), QTime(0, 30), Qt::UTC));
    // 720 minutes back from 00:10 on 1 March 2100 gives 12:10 on 28 February, because 2100 is not
    // a leap year.
    QCOMPARE(SystemPage::ShiftClock(QDateTime(QDate(2100, 3, 1), QTime(0, 10)), -720),
             QDateTime(QDate(2100, 2, 28), QTime(12, 10), Qt::UTC));
  }

  // The computer's clock moves forward at 01:00 on the first Thursday of January (1 January
  // 2009): a shift across that hour still adds exactly its minutes, both ways.
  void shiftedClockIgnoresTheComputersDaylightSwitch() {
    // Sets TZ for the length of the test. The destructor restores the old value, or unsets TZ if
    // there was none, and calls tzset again, even on an early return.
    struct Zone {
      const QByteArray before = qgetenv("TZ");
      const bool had = qEnvironmentVariableIsSet("TZ");
      Zone() { qputenv("TZ", "UTC0XDT,M1.1.4/1,M6.1.0"), tzset(); }
      ~Zone() { had ? qputenv("TZ", before) : qunsetenv("TZ"), tzset(); }
    } zone;
    // Reruns the whole clock test under that zone and stops here if it failed.
    currentDateAndTimeShowTheShiftedClock();
    if (QTest::currentTestFailed()) return;

    m_DataBase& db = f.Db();
    db.SetClockYear(2008), db.SetClockMonth(12), db.SetClockDay(31), db.SetClockHour(23),
        db.SetClockMinute(30);
    f.form->PreparePage();
    QTimeEdit* time = f.Find<QTimeEdit>("CurrentTime");
    // Auto update is still off from the rerun and daylight saving is on: 23:30 + 60 minutes =
    // 00:30.
    QCOMPARE(time->time(), QTime(0, 30));  // daylight only
    time->setTime(QTime(1, 30));           // an hour the computer's clock skips that day
    // 01:30 minus the daylight hour is stored as 00:30 on 1 January, unaffected by the computer's
    // skipped hour.
    QCOMPARE(db.GetClockDay(), 1);
    QCOMPARE(db.GetClockHour(), 0);
    QCOMPARE(db.GetClockMinute(), 30);
  }

  void allowedEndFollowsTheStart() {
    // Switch value 0 leaves the start and end edits enabled.
    f.Db().SetAllowedTimeSwitch(0);
    f.Db().SetAllowedStartHour(10), f.Db().SetAllowedStartMinute(50);
    f.Db().SetAllowedEndHour(12), f.Db().SetAllowedEndMinute(30);
    EnterPage();
    QTimeEdit* start = f.Find<QTimeEdit>("AllowStartTime");
    QTimeEdit* end = f.Find<QTimeEdit>("AllowEndTime");
    QVERIFY(start->isEnabled());
    start->setTime(QTime(10, 55));
    // 10:55 is still before the end at 12:30, so the end stays where it is.
    QCOMPARE(end->time(), QTime(12, 30));
    start->setTime(QTime(12, 45));
    // A start of 12:45 passes the end, so the end becomes the start plus one minute and is stored.
    QCOMPARE(end->time(), QTime(12, 46));
    QCOMPARE(f.Db().GetAllowedEndMinute(), 46);
    start->setTime(QTime(23, 59));  // no minute after 23:59
    QCOMPARE(end->time(), QTime(23, 59));
    QCOMPARE(f.Db().GetAllowedEndHour(), 23);

    // Value 1 disables both edits and is stored. Switching back must still give an end one minute
    // after the start, or equal to it at 23:59, with both minutes stored.
    Choose("CB_AllTime", 1);
    QVERIFY(!start->isEnabled() && !end->isEnabled());
    QCOMPARE(f.Db().GetAllowedTimeSwitch(), 1);
    Choose("CB_AllTime", 0);
    QVERIFY(start->isEnabled());
    const QTime s = start->time(), e = end->time();
    QVERIFY(e == s.addSecs(60) || (s == QTime(23, 59) && e == s));
    QCOMPARE(f.Db().GetAllowedStartMinute(), s.minute());
    QCOMPARE(f.Db().GetAllowedEndMinute(), e.minute());
  }

  void passwordNeedsAMatchingConfirmation() {
    EnterPage();
    QLineEdit* pass = f.Find<QLineEdit>("E_Pass");
    QLineEdit* confirm = f.Find<QLineEdit>("E_ConPass");
    // The PIN shows 0000, and the confirmation box starts read-only.
    QCOMPARE(pass->text(), QString("0000"));
    QVERIFY(confirm->isReadOnly());

    pass->setFocus();
    pass->clear();
    QTest::keyClicks(pass, "12a3");  // letters are dropped
    QCOMPARE(pass->text(), QString("123"));
    // The confirmation box stays read-only until the PIN has four digits.
    QVERIFY(confirm->isReadOnly());
    QTest::keyClicks(pass, "4");
    QVERIFY(!confirm->isReadOnly());

    // A confirmation that does not match stores nothing. Only leaving the box shows the notice and
    // clears it.
    QTest::keyClicks(confirm, "1235");
    QCOMPARE(f.Db().GetPin(), std::string("0000"));  // a mismatch stores nothing
    Leave(confirm);
    QCOMPARE(f.LastMessage(), QString("Confirm password error!"));
    QVERIFY(confirm->text().isEmpty());
    QVERIFY(!f.form->Doc().SettingsModified());

    // A matching confirmation stores the PIN as it is typed and sets the settings flag. Leaving
    // the box afterwards adds no message.
    QTest::keyClicks(confirm, "1234");
    QCOMPARE(f.Db().GetPin(), std::string("1234"));
    QVERIFY(f.form->Doc().SettingsModified());
    const size_t shown = f.MessageCount();
    Leave(confirm);
    QCOMPARE(f.MessageCount(), shown);

    f.form->PreparePage();  // the confirmation box is closed again
    QVERIFY(confirm->isReadOnly());
    QCOMPARE(pass->text(), QString("1234"));
  }

  void valuesWithoutAnItemShowNoSelection() {
    // UHF channel 5 has no item, so that combo shows -1. TV standard 1 shows PAL, and banner time
    // 0 selects item 0. The UHF panel is hidden while the remote mode combo is visible.
    f.Db().SetUhfChannel(5);
    f.Db().SetTvStandard(1);
    f.Db().SetBannerTime(0);
    EnterPage();
    QCOMPARE(Combo("CB_UHFCha")->currentIndex(), -1);
    QCOMPARE(Combo("CB_TVSta")->currentText(), QString("PAL"));
    QCOMPARE(Combo("CB_BanDis")->currentIndex(), 0);
    QVERIFY(!f.Find<QWidget>("P_SysUHF")->isVisible());
    QVERIFY(f.Find<QWidget>("CB_RemotMod")->isVisible());
  }
};

QTEST_MAIN(TestSystemPage)
#include "TestSystemPage.moc"
