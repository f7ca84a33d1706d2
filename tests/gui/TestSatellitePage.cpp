// The Satellite page on the demo file: grid texts, the LNB type and its 22 kHz tone, the
// longitude entry, the dish setting menus, the auto scan bar, "Show active satellites" and
// the service list, and the dish choices in the window's language.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTranslator>

#include "PageFixture.h"
#include "ui/SatelliteChoices.h"
#include "ui/SatelliteGridModel.h"
#include "ui/SatellitePage.h"

// Tests the Satellite page through PageFixture: `init` opens a fresh window on the demo file and
// switches to the Satellite page, and `cleanup` closes it, so no test sees another's edits. The
// helpers below always read the row of the database's selected satellite, so a check follows the
// selection wherever it moves.
class TestSatellitePage : public QObject {
  Q_OBJECT
  PageFixture f;
  // Set in `init` to the frame's Satellite page and only meaningful between `init` and `cleanup`,
  // while that window is open.
  SatellitePage* sp = nullptr;

  m_DataBase& Db() { return f.Db(); }
  int Sat() { return Db().GetSelectedSatellite(); }
  // View positions here count from 1: the click test clicks model row `row - 1` for view position
  // `row`, and after "Show active satellites" the page's `GridRow` is 1.
  int Row() { return Db().FindSatelliteViewPosition(Sat()); }
  // `CellText` takes the view position from `Row`, so a cell always belongs to the selected
  // satellite, even after a filter or click moves it.
  QString Cell(int column) { return sp->GridModel()->CellText(Row(), column); }
  QString Button(const char* name) { return f.Find<QToolButton>(name)->text(); }
  void Trigger(const char* menu, const QString& caption) {
    for (QAction* a : f.Find<QMenu>(menu)->actions())
      if (a->text() == caption) return a->trigger();
    // `QFAIL` records the failure and returns from this helper; the calling test goes on with its
    // next check.
    QFAIL(qPrintable(QString("no item %1").arg(caption)));
  }
  // Puts a text into an edit and releases a key that types nothing, as after typing it.
  void Enter(QLineEdit* edit, const QString& text) {
    // The focus comes first so the key below reaches this edit; End only moves the cursor, so the
    // text set here is what the page reads.
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_End);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    // The order matters: the window must be open before the frame hands out its Satellite page,
    // and the page code check confirms the switch took effect before any test runs.
    f.OpenWindow();
    sp = &f.frame->Satellite();
    f.frame->GoTo(PageTab::Satellite);
    QCOMPARE(f.form->CurrentPageCode(), PageCode::Satellite);
  }
  void cleanup() { f.CloseWindow(); }

  void entryShowsAllSatellitesAndTheCurrentServicesOne() {
    m_DataBase& db = Db();
    // All 64 slots are listed before any filter; column 0 shows the slot index plus one and column
    // 2 the name, and the name edit mirrors that cell.
    QCOMPARE(sp->GridModel()->rowCount(), 64);
    QCOMPARE(Sat(), db.GetServiceSatellite(db.GetCurrentService()));
    QCOMPARE(sp->GridRow(), Row());
    QCOMPARE(Cell(0), QString::number(Sat() + 1));
    QCOMPARE(Cell(2), QString::fromStdString(db.GetAntennaName(Sat())));
    QCOMPARE(f.Find<QLineEdit>("E_AntName")->text(), Cell(2));
    QCOMPARE(Button("TB_AntTpNext"), QString("Next (1/3)"));
    // The services of the satellite, and a click makes one current.
    auto* list = f.Find<QListWidget>("LB_AntennaSer");
    QVERIFY(list->count() > 1);
    // Index 1 is the list's second item, whose text carries the prefix "2:  ", so `mid(4)` strips
    // those four characters to leave the service name.
    sp->LB_AntennaSerClick(1);
    QVERIFY(list->item(1)->text().startsWith("2:  "));
    QCOMPARE(QString::fromStdString(db.GetServiceName(db.GetCurrentService())), list->item(1)->text().mid(4));
    QCOMPARE(db.GetServiceSatellite(db.GetCurrentService()), Sat());
    // Picking a service only moves the selection, so the document stays unmodified.
    QVERIFY(!f.form->Doc().IsModified());
  }

  void lnbTypeSetsThe22kTone() {
    m_DataBase& db = Db();
    QToolButton* tone = f.Find<QToolButton>("SB_22K");
    // A universal LNB stores tone code 2, shown as "Auto", and disables the tone button because
    // the tone is not set by hand; C-Band stores 0 ("OFF") and enables it again.
    Trigger("PM_AntType", "Uni(9750/10600)");
    QCOMPARE(db.GetAntenna22K(Sat()), 2);
    QCOMPARE(Cell(4), QString("Auto"));
    QCOMPARE(Cell(3), QString("9750/10600"));
    QCOMPARE(tone->text(), QString("Auto"));
    QVERIFY(!tone->isEnabled());
    QCOMPARE(Button("SB_AntType"), QString("Uni.(9750/10600)"));
    Trigger("PM_AntType", "C-Band(5150)");
    QVERIFY(f.form->Doc().IsModified());
    QCOMPARE(db.GetAntenna22K(Sat()), 0);
    QCOMPARE(Cell(4), QString("OFF"));
    QCOMPARE(Cell(3), QString("5150"));
    QVERIFY(tone->isEnabled());
    QVERIFY(!f.Find<QComboBox>("CB_AntFreq")->isEnabled());
    Trigger("PM_Ant22K", "ON");
    QCOMPARE(Cell(4), QString("ON"));
    // The user type takes its frequency from the box.
    Trigger("PM_AntType", "User(5150)");
    auto* freq = f.Find<QComboBox>("CB_AntFreq");
    QVERIFY(freq->isEnabled());
    // With the user type, each edit of the box's text is stored at once and also changes the type
    // button's caption.
    freq->setEditText("11475");
    QCOMPARE(db.GetAntennaUserLnbFrequency(Sat()), 11475);
    QCOMPARE(Cell(3), QString("11475"));
    QCOMPARE(Button("SB_AntType"), QString("User(11475)"));
    // An empty text is refused silently, so the last valid value (11475) stays stored.
    freq->setEditText("");  // emptied while typing: nothing stored
    QCOMPARE(db.GetAntennaUserLnbFrequency(Sat()), 11475);
  }

  void dishSettingMenus() {
    m_DataBase& db = Db();
    Trigger("PM_AntDis", "DisEqC B");
    Trigger("PM_AntMotor", "USALS");
    Trigger("PM_Ant12V", "ON");
    Trigger("PM_AntPower", "13.5/18.5");
    QCOMPARE(db.GetAntennaDiseqc(Sat()), 2);
    // USALS is motor menu choice 2, stored as the nibble 2 × 2 = 4; DisEqC B is stored as 2. Grid
    // columns 5 to 8 and the four buttons must agree.
    QCOMPARE(db.GetAntennaMotor(Sat()), 4);
    QCOMPARE((QStringList{Cell(5), Cell(6), Cell(7), Cell(8)}),
             (QStringList{"ON", "13.5/18.5", "DisEqC B", "USALS"}));
    QCOMPARE((QStringList{Button("SB_12V"), Button("SB_Power"), Button("SB_DiSEqC"), Button("SB_Motor")}),
             (QStringList{"ON", "13.5/18.5", "DisEqC B", "USALS"}));
  }

  // Stored values are tenths of a degree east, and a western position is stored as 3600 minus its
  // tenths: 12.3 W gives 3600 − 123 = 3477, and 9.6 W gives 3504. The value 360 is kept as 3600
  // and shown as 0.0 W; 19.25 is rounded to 193.
  void longitudeEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");  // tenths east; -1: refused
    QTest::addColumn<QString>("shown");
    QTest::newRow("east") << "19.2" << 192 << "19.2 E";
    QTest::newRow("whole") << "360" << 3600 << "  0.0 W";
    QTest::newRow("west") << "350.5" << 3505 << "  9.5 W";
    QTest::newRow("above") << "361" << -1 << "";
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("point only") << "." << -1 << "";
    QTest::newRow("too long") << "19.20000" << -1 << "";
    QTest::newRow("two decimals") << "19.25" << 193 << " 19.3 E";
    QTest::newRow("shown east") << "45.5 E" << 455 << "45.5 E";
    // A western position that is edited stays western.
    QTest::newRow("shown west") << "9.6 W" << 3504 << "  9.6 W";
    // West as users write it: stored as its eastern equivalent, 347.7 for 12.3 W.
    QTest::newRow("west blank") << "12.3 W" << 3477 << " 12.3 W";
    QTest::newRow("west joined") << "12.3W" << 3477 << " 12.3 W";
    QTest::newRow("west small") << "12.3w" << 3477 << " 12.3 W";
    QTest::newRow("west minus") << "-12.3" << 3477 << " 12.3 W";
    QTest::newRow("minus blank") << "- 12" << 3480 << " 12.0 W";
    QTest::newRow("east joined") << "19.2E" << 192 << "19.2 E";
    QTest::newRow("minus above") << "-361" << -1 << "";
    QTest::newRow("minus and west") << "-30 W" << -1 << "";
    QTest::newRow("letter only") << "W" << -1 << "";
  }
  void longitudeEntry() {
    QFETCH(QString, text);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    m_DataBase& db = Db();
    const int before = db.GetAntennaLongitude(Sat());
    QLineEdit* edit = f.Find<QLineEdit>("E_SatLong");
    Enter(edit, text);
    // A refused entry shows the message, keeps the stored longitude and puts the grid's text back
    // in the edit.
    if (stored < 0) {
      QCOMPARE(f.LastMessage(), QString("Antenna Longitude is Invalid."));
      QCOMPARE(db.GetAntennaLongitude(Sat()), before);
      QCOMPARE(edit->text(), Cell(1).trimmed());
      QVERIFY(!f.form->Doc().IsModified());
    } else {
      // An accepted entry shows no message at all, not even a passing one.
      QCOMPARE(f.MessageCount(), size_t(0));
      QCOMPARE(db.GetAntennaLongitude(Sat()), stored);
      QCOMPARE(Cell(1), shown);
      QVERIFY(f.form->Doc().IsModified());
    }
  }

  void longitudeKeysThatTypeNothingChangeNothing() {
    QLineEdit* edit = f.Find<QLineEdit>("E_SatLong");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    // The keys go in at the start of the edit; since the text still matches the cell, every one of
    // these characters was filtered out before it reached the edit.
    QTest::keyClicks(edit, "x/+N");  // only what a longitude is written with passes
    QCOMPARE(edit->text(), Cell(1).trimmed());
    QVERIFY(!f.form->Doc().IsModified());
    QCOMPARE(f.MessageCount(), size_t(0));
  }

  // Typed key by key, a leading minus waits for its number instead of being refused.
  void longitudeTypedWestKeyByKey() {
    QLineEdit* edit = f.Find<QLineEdit>("E_SatLong");
    const struct {
      const char* typed;
      int stored;
      const char* shown;
    } entries[] = {{"-12.3", 3477, " 12.3 W"}, {"8.5 W", 3515, "  8.5 W"}};
    for (const auto& e : entries) {
      edit->setFocus();
      // The edit is cleared so each entry starts empty; each keystroke is handled on its own, so
      // the lone "-" and the partial "8.5 " must not raise a message.
      edit->clear();
      QTest::keyClicks(edit, e.typed);
      QCOMPARE(f.MessageCount(), size_t(0));
      QCOMPARE(Db().GetAntennaLongitude(Sat()), e.stored);
      QCOMPARE(Cell(1), QString(e.shown));
    }
    QVERIFY(f.form->Doc().IsModified());
  }

  void autoScanBar() {
    m_DataBase& db = Db();
    QToolButton* next = f.Find<QToolButton>("TB_AntTpNext");
    QLineEdit* freq = f.Find<QLineEdit>("E_AntAutoTpFreq");
    QLineEdit* sym = f.Find<QLineEdit>("E_AntAutoTpSym");
    // The bar cycles through three auto scan transponders: clicks 1 to 3 show indexes 1, 2 and 0,
    // and on the last transponder the caption reads "Previous (3/3)".
    const QStringList captions = {"Next (2/3)", "Previous (3/3)", "Next (1/3)"};
    for (int k = 1; k <= 3; ++k) {
      next->click();
      QCOMPARE(next->text(), captions[k - 1]);
      QCOMPARE(sp->AutoScanIndex(), k % 3);
      QCOMPARE(freq->text(), QString::fromStdString(db.GetAutoScanTpFrequencyText(Sat(), k % 3)));
    }
    const int firstPolarity = db.GetAutoScanTpPolarity(Sat(), 0);
    next->click();  // the second auto scan transponder
    Enter(freq, "11778");
    Enter(sym, "27500");
    // The polarity menu changes only the transponder now shown (index 1, where Vertical is stored
    // as 1); the first keeps its value.
    Trigger("PM_AntPol", "Vertical");
    QCOMPARE(QString::fromStdString(db.GetAutoScanTpFrequencyText(Sat(), 1)), QString("11778"));
    QCOMPARE(QString::fromStdString(db.GetAutoScanTpSymbolRateText(Sat(), 1)), QString("27500"));
    QCOMPARE(db.GetAutoScanTpPolarity(Sat(), 1), 1);
    QCOMPARE(db.GetAutoScanTpPolarity(Sat(), 0), firstPolarity);
    QCOMPARE(Button("SB_AntPol"), QString("Vertical"));
    // Out-of-range values are refused with a message, and the edit goes back to the last stored
    // text.
    Enter(freq, "12751");
    QCOMPARE(f.LastMessage(), QString("Transponder Frequency is Invalid."));
    QCOMPARE(freq->text(), QString("11778"));
    Enter(sym, "45001");
    QCOMPARE(f.LastMessage(), QString("Transponder Symbolrate is Invalid."));
    QCOMPARE(sym->text(), QString("27500"));
  }

  void showActiveSatellites() {
    m_DataBase& db = Db();
    const std::vector<int> counts = db.CountServicesPerSatellite();
    // Active satellites are those with at least one service; the test needs some but not all of
    // them to be active, so the filter visibly shrinks the grid.
    const int active =
        static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }));
    QVERIFY(active > 0 && active < 64);
    QAction* show = f.Find<QAction>("PM_ShowSat");
    show->trigger();
    QCOMPARE(show->text(), QString("Show all satellites"));
    QCOMPARE(sp->GridModel()->rowCount(), active);
    // After filtering, the selection moves to the first view row, and the action's caption
    // switches to the way back.
    QCOMPARE(sp->GridRow(), 1);
    QCOMPARE(Sat(), db.GetSatelliteViewEntry(1));
    show->trigger();
    QCOMPARE(show->text(), QString("Show active satellites"));
    QCOMPARE(sp->GridModel()->rowCount(), 64);
  }

  void clickSelectsTheSatelliteOfTheRow() {
    m_DataBase& db = Db();
    // A row different from the current one is chosen, so the click really changes the selection.
    const int row = Row() == 10 ? 11 : 10;
    const QModelIndex at = sp->GridModel()->index(row - 1, 2);
    // The grid scrolls first so the cell is on screen and its visual rectangle can be clicked.
    sp->Grid()->scrollTo(at);
    QTest::mouseClick(sp->Grid()->viewport(), Qt::LeftButton, {}, sp->Grid()->visualRect(at).center());
    QCOMPARE(Sat(), db.GetSatelliteViewEntry(row));
    QCOMPARE(f.Find<QLineEdit>("E_AntName")->text(), QString::fromStdString(db.GetAntennaName(Sat())));
    QLineEdit* name = f.Find<QLineEdit>("E_AntName");
    name->setFocus();
    name->selectAll();
    // The name is stored on each keystroke, so after typing the database and the grid already hold
    // the full text.
    QTest::keyClicks(name, "Hot Bird");
    QCOMPARE(QString::fromStdString(db.GetAntennaName(Sat())), QString("Hot Bird"));
    QCOMPARE(Cell(2), QString("Hot Bird"));
  }

  // Every dish choice the database names is shown translated and numbers as they are; menu item
  // i is the choice of code i.
  void dishChoicesFollowTheStoredCodesInTheWindowsLanguage() {
    // The translator wraps every source text in brackets, so a translated string can be told apart
    // from one passed through as it is; `isEmpty` returns false so that Qt consults it.
    struct Marking : QTranslator {
      QString translate(const char*, const char* source, const char*, int) const override {
        return QString("[%1]").arg(source);
      }
      bool isEmpty() const override { return false; }
    } marking;
    QCoreApplication::installTranslator(&marking);
    const auto marked = [](const std::string& text) {
      return QString("[%1]").arg(QString::fromStdString(text));
    };
    for (int type = 0; type <= 9; ++type)
      QCOMPARE(satchoice::LnbTypeItem(type), marked(M_antenna::LnbTypeMenuText(type)));
    QCOMPARE(satchoice::LnbTypeButton(0, 0), QString("[Uni.(9750/10600)]"));
    QCOMPARE(satchoice::LnbTypeButton(9, 5750), QString("[User(5750)]"));
    QCOMPARE(satchoice::LnbFrequency("One Cable H"), QString("[One Cable H]"));
    // A plain frequency pair comes back without brackets: only worded choices go through
    // translation.
    QCOMPARE(satchoice::LnbFrequency("9750/10600"), QString("9750/10600"));
    const QStringList onOff = satchoice::OnOffItems();
    QCOMPARE(onOff.size(), 2);
    for (int code = 0; code < 2; ++code) {
      QCOMPARE(onOff[code], marked(M_antenna::OnOffText(code)));
      QCOMPARE(satchoice::OnOff(M_antenna::OnOffText(code)), onOff[code]);
    }
    QCOMPARE(satchoice::OnOff("Auto"), satchoice::Tone22KAuto());
    QCOMPARE(satchoice::Tone22KAuto(), QString("[Auto]"));
    const QStringList power = satchoice::PowerItems();
    QCOMPARE(power.size(), 7);
    for (int code = 0; code < power.size(); ++code) {
      const std::string text = M_antenna::LnbPowerText(code);
      // Only power code 0 is a word; the other codes are voltages and stay as they are.
      QCOMPARE(power[code], code == 0 ? marked(text) : QString::fromStdString(text));  // volts stay numbers
      QCOMPARE(satchoice::Power(text), power[code]);
    }
    const QStringList diseqc = satchoice::DiseqcItems();
    QCOMPARE(diseqc.size(), 5);
    for (int code = 0; code < diseqc.size(); ++code) {
      QCOMPARE(diseqc[code], marked(M_antenna::DiseqcText(code)));
      QCOMPARE(satchoice::Diseqc(M_antenna::DiseqcText(code)), diseqc[code]);
    }
    // The motor menu's choice i is stored as the nibble 2i (and read back from 2i or 2i+1).
    const QStringList motor = satchoice::MotorItems();
    QCOMPARE(motor.size(), 3);
    for (int choice = 0; choice < motor.size(); ++choice) {
      QCOMPARE(motor[choice], marked(M_antenna::MotorText(2 * choice)));
      QCOMPARE(satchoice::Motor(M_antenna::MotorText(2 * choice + 1)), motor[choice]);
    }
    QCoreApplication::removeTranslator(&marking);
    // With the translator removed, choices come back untranslated, so no later test sees the
    // brackets.
    QCOMPARE(satchoice::OnOff("ON"), QString("ON"));
  }
};

QTEST_MAIN(TestSatellitePage)
#include "TestSatellitePage.moc"
