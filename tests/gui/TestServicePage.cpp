// The Service page frame and edit bar: numeric checks, transponder and provider choosers,
// choice-only combos, the leave check and the list switches, on the demo file.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "PageFixture.h"
#include "ui/DropDownCombo.h"
#include "ui/NumericEntry.h"

class TestServicePage : public QObject {
  Q_OBJECT
  PageFixture f;

  // The slot the database reports as current, which is the service shown in the edit bar.
  int Current() { return f.Db().GetCurrentService(); }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  // The lower bound is 0 in every row. Both bounds are inclusive: 0 and 8191 pass and 8192 fails.
  // Empty text, letters and a sign fail, and a number too long for any integer type must fail
  // rather than wrap.
  void isValidNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("valid");
    QTest::newRow("zero") << "0" << 8191 << true;
    QTest::newRow("empty") << "" << 8191 << false;
    QTest::newRow("top") << "8191" << 8191 << true;
    QTest::newRow("above") << "8192" << 8191 << false;
    QTest::newRow("letter") << "12a" << 8191 << false;
    QTest::newRow("sign") << "-1" << 8191 << false;
    QTest::newRow("huge") << "99999999999999999999999" << 65535 << false;
  }
  void isValidNumber() {
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(bool, valid);
    QCOMPARE(IsValidNumber(text, 0, max), valid);
  }

  void openFillsGridAndEditBar() {
    m_DataBase& db = f.Db();
    // The demo must hold more than 20 services. The grid has one row per service in the view and,
    // outside favorite edit mode, 20 columns.
    QVERIFY(db.GetServiceViewCount() > 20);
    QCOMPARE(f.page->GridModel()->rowCount(), db.GetServiceViewCount());
    QCOMPARE(f.page->GridModel()->columnCount(), 20);
    // Opening the file selects row 1 and makes its service current.
    QCOMPARE(f.page->GridRow(), 1);
    QCOMPARE(Current(), f.Slot(1));
    const int s = f.Slot(1);
    QCOMPARE(f.page->GridModel()->CellText(1, 1), QString::fromStdString(db.GetServiceName(s)));
    // Column 16 shows the video PID text.
    QCOMPARE(f.page->GridModel()->CellText(1, 16), QString::fromStdString(db.GetServiceVideoPidText(s)));
    QCOMPARE(f.Find<QLineEdit>("E_SerName")->text(), QString::fromStdString(db.GetServiceName(s)));
    QCOMPARE(f.Find<QLineEdit>("E_Pmt")->text(), QString::fromStdString(db.GetServicePmtPidText(s)));
    QVERIFY(!f.form->Doc().IsModified());
  }

  void pidEditsValidateEveryKeyRelease() {
    QLineEdit* vid = f.Find<QLineEdit>("E_Vid");
    const int s = Current();
    const QString stored = QString::fromStdString(f.Db().GetServiceVideoPidText(s));
    // Letters never reach a numeric edit.
    vid->setFocus();
    // end(false) moves the cursor to the end without selecting, so "x" would be appended.
    vid->end(false);
    QTest::keyClicks(vid, "x");
    QCOMPARE(vid->text(), stored);
    QCOMPARE(f.MessageCount(), size_t(0));
    // Erasing every digit is an invalid PID: the notice, and the stored value back.
    vid->selectAll();
    // Backspace over the selection empties the field, which the check on key release refuses.
    QTest::keyClick(vid, Qt::Key_Backspace);
    QCOMPARE(f.LastMessage(), QString("Invalid PID."));
    QCOMPARE(vid->text(), stored);
    QVERIFY(!f.form->Doc().IsModified());
    // A valid PID is written at once and shown in the grid row.
    vid->selectAll();
    // Each release checks the text so far. "1" and then "17" are both valid, so each is stored as
    // soon as it is typed.
    QTest::keyClicks(vid, "17");
    QCOMPARE(QString::fromStdString(f.Db().GetServiceVideoPidText(s)), QString("17"));
    QCOMPARE(f.page->GridModel()->CellText(1, 16), QString("17"));
    QVERIFY(f.form->Doc().IsModified());
    // Each release checks the whole text: 17000 is refused, and the entry goes with it: the
    // field and the database hold what they held when the entry began.
    QTest::keyClicks(vid, "000");
    QCOMPARE(f.LastMessage(), QString("Invalid PID."));
    QCOMPARE(vid->text(), stored);
    // The refused entry rolls back to `stored`, not to the intermediate 17, and the modified flag
    // is cleared as well.
    QCOMPARE(QString::fromStdString(f.Db().GetServiceVideoPidText(s)), stored);
    QVERIFY(!f.form->Doc().IsModified());
  }

  void sameTransponderChangesNothing() {
    m_DataBase& db = f.Db();
    const int s = Current();
    const int tp = db.GetServiceTransponder(s);
    // The chooser is dropped down before selecting. Its item index is the transponder's 1-based
    // view position minus one.
    f.page->TransponderDropDown();
    // Choosing the transponder the service already has changes nothing and shows no message.
    f.page->TransponderSelect(db.FindTransponderViewPosition(tp) - 1);
    QCOMPARE(db.GetServiceTransponder(s), tp);
    QVERIFY(!f.form->Doc().IsModified());
    QCOMPARE(f.MessageCount(), size_t(0));
  }

  void transponderHoldsAtMost120() {
    m_DataBase& db = f.Db();
    const int s = Current();
    QVERIFY(db.GetTransponderViewCount() > 1);
    int target = db.GetTransponderViewEntry(1);
    // The target must differ from the current service's transponder, so the second entry is used
    // when the first one is that transponder.
    if (target == db.GetServiceTransponder(s)) target = db.GetTransponderViewEntry(2);
    // Fill the target up to 119 services with services of other rows.
    for (int r = 2; r <= db.GetServiceViewCount() && db.CountTransponderServices(target) < 119; ++r)
      if (f.Slot(r) != s && db.GetServiceTransponder(f.Slot(r)) != target)
        db.SetServiceTransponder(f.Slot(r), target);
    // The loop only moves services that are on other transponders, so the target's count only
    // rises until it reaches 119.
    QCOMPARE(db.CountTransponderServices(target), 119);
    // A second service that is not on the target is needed as the other marked service.
    int other = -1;
    for (int r = 2; r <= db.GetServiceViewCount() && other < 0; ++r)
      if (f.Slot(r) != s && db.GetServiceTransponder(f.Slot(r)) != target) other = f.Slot(r);
    QVERIFY(other >= 0);
    const int index = db.FindTransponderViewPosition(target) - 1;

    // Two marked services would make 121: refused with message 43.
    db.SetServiceMark(s, true);
    db.SetServiceMark(other, true);
    f.page->TransponderDropDown();
    f.page->TransponderSelect(index);
    QVERIFY(f.LastMessage().startsWith("The max number of Program every Transponder is 120,"));
    QVERIFY(f.LastMessage().endsWith("So Program can not be added on this Transponder!"));
    QCOMPARE(db.CountTransponderServices(target), 119);
    QVERIFY(!f.form->Doc().IsModified());

    // One more service makes 120: accepted.
    db.SetServiceMark(s, false);
    db.SetServiceMark(other, false);
    f.page->TransponderDropDown();
    f.page->TransponderSelect(index);
    // With no marks only the current service moves: 119 + 1 = 120, which is still allowed.
    QCOMPARE(db.GetServiceTransponder(s), target);
    QCOMPARE(db.CountTransponderServices(target), 120);
    QVERIFY(f.form->Doc().IsModified());
    // The chooser now shows the satellite label of the new transponder.
    QCOMPARE(f.Find<QComboBox>("CB_SerTp")->currentText(),
             QString::fromStdString(db.GetTransponderLabel(target, DELIVERY_SATELLITE)));
  }

  void fecItemStoresItsIndex() {
    m_DataBase& db = f.Db();
    QComboBox* fec = f.Find<QComboBox>("CB_SerTpFEC");
    // The test expects "7/8" to be stored as 6, the item's index in the combo.
    f.page->CB_SerTpFECSelect(fec->findText("7/8"));
    QCOMPARE(db.GetTransponderFec(db.GetServiceTransponder(Current())), 6);
    QCOMPARE(fec->currentText(), QString("7/8"));
    QVERIFY(f.form->Doc().IsModified());
  }

  void providerChooserListsEveryProvider() {
    m_DataBase& db = f.Db();
    auto* provider = f.Find<DropDownCombo>("CB_SerPro");
    // Dropping down fills the chooser with one item per provider in the view, in view order.
    f.page->CB_SerProDropDown();
    QCOMPARE(provider->count(), db.GetProviderViewCount());
    const int last = db.GetProviderViewEntry(db.GetProviderViewCount());
    QCOMPARE(provider->itemText(provider->count() - 1), QString::fromStdString(db.GetProviderName(last)));
    f.page->CB_SerProSelect(provider->count() - 1);
    QCOMPARE(db.GetServiceProvider(Current()), last);
    // The chooser's text has two leading spaces, while column 2 of the grid shows the bare name.
    QCOMPARE(provider->currentText(), "  " + QString::fromStdString(db.GetProviderName(last)));
    QCOMPARE(f.page->GridModel()->CellText(1, 2), QString::fromStdString(db.GetProviderName(last)));
  }

  void choiceOnlyCombosRefuseTyping() {
    QComboBox* chooser = f.Find<QComboBox>("CB_SerTp");
    const QString shown = chooser->currentText();
    for (const char* name : {"CB_SerTp", "CB_SerTpFEC", "CB_SerTpPol", "CB_SerTpMod"}) {
      const size_t before = f.MessageCount();
      // Each Down key on a choice-only combo shows exactly one notice and leaves the selection as
      // it was.
      QTest::keyClick(f.Find<QComboBox>(name), Qt::Key_Down);
      QCOMPARE(f.MessageCount(), before + 1);
      QCOMPARE(f.LastMessage(), QString("Coulden't input anything here!!"));
    }
    QCOMPARE(chooser->currentText(), shown);
    QVERIFY(!f.form->Doc().IsModified());
  }

  void leavingWithoutTransponderKeepsThePage() {
    m_DataBase& db = f.Db();
    // Setting row 7's service to transponder -1 makes the page refuse to be left.
    db.SetServiceTransponder(f.Slot(7), -1);
    QTabBar* tabs = f.form->PageControl()->tabBar();
    // Clicking tab 3 tries to leave the Service page at index 0. The page stays, shows the notice
    // and selects the offending row 7.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(f.form->PageControl()->currentIndex(), 0);
    QCOMPARE(f.LastMessage(), QString("No select Transponder."));
    QCOMPARE(f.page->GridRow(), 7);
    // The save path asks the same question of the page.
    int row = 0;
    // The same check returns 22 and reports the offending row through the pointer.
    QCOMPARE(f.form->CheckPageBeforeLeaving(&row), 22);
    QCOMPARE(row, 7);
    // With the transponder back the page may be left.
    db.SetServiceTransponder(f.Slot(7), db.GetTransponderViewEntry(1));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    QCOMPARE(f.form->PageControl()->currentIndex(), 3);
  }

  void tvRadioSwitch() {
    m_DataBase& db = f.Db();
    // In the Radio view every listed service has type 1, the HD switch is disabled and row 1 is
    // current. TV restores type 0 services and enables the switch.
    f.Find<QToolButton>("SB_Radio")->click();
    QVERIFY(!f.Find<QToolButton>("SB_Hd")->isEnabled());
    QCOMPARE(f.page->GridRow(), 1);
    QVERIFY(db.GetServiceViewCount() > 0);
    for (int r = 1; r <= db.GetServiceViewCount(); ++r) QCOMPARE(db.GetServiceType(f.Slot(r)), 1);
    QCOMPARE(f.page->GridModel()->rowCount(), db.GetServiceViewCount());
    QCOMPARE(Current(), f.Slot(1));
    f.Find<QToolButton>("SB_TV")->click();
    QVERIFY(f.Find<QToolButton>("SB_Hd")->isEnabled());
    QCOMPARE(db.GetServiceType(f.Slot(1)), 0);
  }

  void satelliteTerrestrialSwitch() {
    m_DataBase& db = f.Db();
    QTabWidget* pages = f.form->PageControl();
    // Terrestrial mode hides tab 6 and swaps the transponder panels, and every service in the view
    // has delivery 2. Satellite mode restores tab 6, the panel and delivery 1.
    f.Find<QToolButton>("SB_Ter")->click();
    QVERIFY(!pages->isTabVisible(6));
    QVERIFY(f.Find<QWidget>("P_TerTp_sev")->isVisible());
    QVERIFY(!f.Find<QWidget>("P_SatTp_Sev")->isVisible());
    QVERIFY(db.GetServiceViewCount() > 0);
    for (int r = 1; r <= db.GetServiceViewCount(); ++r) QCOMPARE(db.GetServiceDelivery(f.Slot(r)), 2);
    // Terrestrial services belong to no satellite, yet the page may be left.
    int row = 0;
    // A result of 0 means the page may be left.
    QCOMPARE(f.form->CheckPageBeforeLeaving(&row), 0);
    f.Find<QToolButton>("SB_Sat")->click();
    QVERIFY(pages->isTabVisible(6));
    QVERIFY(f.Find<QWidget>("P_SatTp_Sev")->isVisible());
    QCOMPARE(db.GetServiceDelivery(f.Slot(1)), 1);
  }

  void hdChannelSwitch() {
    m_DataBase& db = f.Db();
    QToolButton* hd = f.Find<QToolButton>("SB_HdEdit");
    // Switching the HD view on limits the view to HD services and changes the caption. Switching
    // it off changes the caption back.
    hd->click();
    QCOMPARE(hd->text(), QString("OUT HDChannel"));
    QVERIFY(db.GetServiceViewCount() > 0);
    for (int r = 1; r <= db.GetServiceViewCount(); ++r) QVERIFY(db.IsServiceHd(f.Slot(r)));
    hd->click();
    QCOMPARE(hd->text(), QString("TO HDChannel"));
    // A service without transponder keeps the switch where it was.
    db.SetServiceTransponder(f.Slot(3), -1);
    const int count = db.GetServiceViewCount();
    // The switch is refused: the HD flag stays off, the view keeps its size and row 3, the one
    // without a transponder, is selected.
    hd->click();
    QCOMPARE(f.LastMessage(), QString("No select Transponder."));
    QCOMPARE(hd->text(), QString("TO HDChannel"));
    QVERIFY(!f.Db().GetHdViewFlag());
    QCOMPARE(db.GetServiceViewCount(), count);
    QCOMPARE(f.page->GridRow(), 3);
  }

  void hdPageListsHdServices() {
    m_DataBase& db = f.Db();
    // Showing tab 2 turns the HD view flag on, and LB_Hd lists each service in the view as
    // "position:  name". Going back to tab 0 turns the flag off again.
    f.form->PageControl()->setCurrentIndex(2);
    QVERIFY(f.Db().GetHdViewFlag());
    auto* list = f.Find<QListWidget>("LB_Hd");
    QCOMPARE(list->count(), db.GetServiceViewCount());
    QVERIFY(list->count() > 0);
    QCOMPARE(list->item(0)->text(),
             "1:  " + QString::fromStdString(db.GetServiceName(db.GetServiceViewEntry(1))));
    f.form->PageControl()->setCurrentIndex(0);
    QVERIFY(!f.Db().GetHdViewFlag());
    QCOMPARE(f.page->GridModel()->rowCount(), db.GetServiceViewCount());
  }
};

QTEST_MAIN(TestServicePage)
#include "TestServicePage.moc"
