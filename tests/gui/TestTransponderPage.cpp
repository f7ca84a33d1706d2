// The Transponder page on the demo file: grid texts, the edit bar's checks, marks and the
// commands that apply to them, adding, deleting, the satellite chooser, hiding empty
// transponders, drag-and-drop reordering, the leave check and the choices in the window's
// language.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

#include "PageFixture.h"
#include "ui/TransponderChoices.h"
#include "ui/TransponderGridModel.h"
#include "ui/TransponderPage.h"

// Qt Test runs each private slot as one test. initTestCase builds the demo file once, init opens a
// window on the Transponder page before every test, and cleanup closes it afterwards.
class TestTransponderPage : public QObject {
  Q_OBJECT
  PageFixture f;
  // The page under test. init reassigns it for each window, so it must not be kept past cleanup.
  TransponderPage* tp = nullptr;

  m_DataBase& Db() { return f.Db(); }
  TransponderGridModel* Model() { return tp->GridModel(); }
  // Rows in these helpers count from 1. The result is the database slot of the transponder shown
  // on that row, which is what the database getters take.
  int Slot(int row) { return Model()->TransponderAtRow(row); }
  int Selected() { return Db().GetSelectedTransponder(); }
  // The row counts from 1 and the column from 0, so Cell(3, 0) is the text in the number column of
  // the third row.
  QString Cell(int row, int column) { return Model()->CellText(row, column); }
  QAction* Action(const char* name) { return f.Find<QAction>(name); }

  QPoint CellPoint(int row, int column) {
    // The grid model counts rows from 0, so the row from 1 is lowered by one. The scroll comes
    // first because an off-screen row's rectangle lies outside the viewport, and a click there
    // would miss.
    const QModelIndex at = Model()->index(row - 1, column);
    tp->Grid()->scrollTo(at);
    return tp->Grid()->visualRect(at).center();
  }
  // The clicks go to the viewport as real mouse input, so the page handles them as it handles a
  // user's, Shift ranges included.
  void Click(int row, int column, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(tp->Grid()->viewport(), Qt::LeftButton, mods, CellPoint(row, column));
  }
  void DoubleClick(int row, int column) {
    QTest::mouseDClick(tp->Grid()->viewport(), Qt::LeftButton, {}, CellPoint(row, column));
  }
  void Trigger(const char* menu, const QString& caption) {
    // Matches on the shown caption, so it finds items only while the captions are untranslated.
    for (QAction* a : f.Find<QMenu>(menu)->actions())
      if (a->text() == caption) return a->trigger();
    // Reached only when no caption matched. QFAIL returns from this helper only, and the calling
    // test is already recorded as failed.
    QFAIL(qPrintable(QString("no item %1").arg(caption)));
  }
  // Types over the whole text of an edit, one key at a time.
  void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting all first makes the first key replace the old text. Each later key goes through
    // the edit, so the page checks every prefix: "12751" is checked as 1, 12, 127, 1275 and 12751.
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // The satellite-view position of the first satellite without transponders.
  int EmptySatellitePosition() {
    // Satellite-view positions run from 1 to the view count. The result is -1 when every shown
    // satellite has transponders, which callers catch with p > 0.
    for (int p = 1; p <= Db().GetSatelliteViewCount(); ++p)
      if (Db().GetSatelliteTransponderCount(Db().GetSatelliteViewEntry(p)) == 0) return p;
    return -1;
  }
  // Satellite services of one type on a transponder.
  int ServicesOn(int t, int type) {
    int n = 0;
    // Scans every service slot and adds 1 for each service that matches all four tests. Callers
    // pass 0 for the list shown on entry and 1 after the radio button.
    for (int s = 0; s < dblayout::kServiceCount; ++s)
      n += Db().IsServiceUsed(s) && Db().GetServiceTransponder(s) == t && Db().GetServiceType(s) == type &&
           Db().GetServiceDelivery(s) == DELIVERY_SATELLITE;
    return n;
  }
  std::vector<int> Numbers() {
    std::vector<int> n;
    // Numbers in grid order, used to check that they run 1, 2, 3 and so on with no gap.
    for (int r = 1; r <= Db().GetTransponderViewCount(); ++r) n.push_back(Db().GetTransponderNumber(Slot(r)));
    return n;
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    f.OpenWindow();
    tp = &f.frame->Transponder();
    // The page-code check confirms the switch took effect before any test clicks or types.
    f.frame->GoTo(PageTab::Transponder);
    QCOMPARE(f.form->CurrentPageCode(), PageCode::Transponder);
  }
  void cleanup() { f.CloseWindow(); }

  void entryShowsTheSelectedSatellitesTransponders() {
    m_DataBase& db = Db();
    const int sat = db.GetSelectedSatellite();
    QVERIFY(db.GetTransponderViewCount() >= 20);
    QCOMPARE(Model()->rowCount(), db.GetTransponderViewCount());
    QCOMPARE(Model()->columnCount(), 6);
    // Column 5 shows the selected satellite index plus 1 (checked below), so satellite 0 shows
    // "1".
    QCOMPARE(Model()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Antenna Index"));
    // The current service's transponder is selected and its row is the grid row.
    const int t = db.GetServiceTransponder(db.GetCurrentService());
    QCOMPARE(Selected(), t);
    // GridRow counts from 1, as Slot expects.
    QCOMPARE(Slot(tp->GridRow()), t);
    QCOMPARE(Cell(3, 0), QString("3"));
    QCOMPARE(Cell(3, 5), QString::number(sat + 1));
    QCOMPARE(f.Find<QToolButton>("TB_TpAnt")->text(), QString::fromStdString(db.GetAntennaLabel(sat)));
    QCOMPARE(f.Find<QLineEdit>("E_SatTpFre")->text(),
             QString::fromStdString(db.GetTransponderFrequencyText(t)));
    QCOMPARE(f.Find<QToolButton>("SB_TpFEC")->text(), QString::fromStdString(db.GetTransponderFecText(t)));
    // Its services, numbered from 1.
    auto* list = f.Find<QListWidget>("LB_SatTpSer");
    QCOMPARE(list->count(), ServicesOn(t, 0));
    // Each service item starts with its number, a colon and two spaces.
    QVERIFY(list->item(0)->text().startsWith("1:  "));
    QCOMPARE(db.GetViewMode(), int(VIEW_TRANSPONDER));
    // Only looking at the page must leave the document unmodified.
    QVERIFY(!f.form->Doc().IsModified());
  }

  void numberEditsCheckEveryKeyAndRestoreTheStoredValue() {
    m_DataBase& db = Db();
    Click(3, 1);
    const int t = Selected();
    QCOMPARE(t, Slot(3));
    QLineEdit* fre = f.Find<QLineEdit>("E_SatTpFre");
    QLineEdit* sym = f.Find<QLineEdit>("E_SatTpSys");
    // Small numbers are shown with leading zeros, five digits each; the row keeps its place.
    TypeOver(fre, "10");
    TypeOver(sym, "950");
    QCOMPARE(Cell(3, 1), QString("00010"));
    QCOMPARE(Cell(3, 3), QString("00950"));
    QCOMPARE(Cell(3, 0), QString("3"));
    QCOMPARE(Cell(3, 5), QString::number(db.GetTransponderSatellite(t) + 1));
    QCOMPARE(fre->text(), QString("10"));
    // Every prefix typed here is valid, so the edits modify the document without any message.
    QVERIFY(f.form->Doc().IsModified());
    QCOMPARE(f.MessageCount(), size_t(0));
    // 1275 is stored on the way; the fifth digit makes 12751 and is refused, and the entry goes
    // with it: the field and the database hold what they held when it began.
    TypeOver(fre, "12751");
    QCOMPARE(f.LastMessage(), QString("Transponder Frequency is Invalid."));
    QCOMPARE(fre->text(), QString("10"));
    // The 1275 stored along the way is rolled back as well, so the database holds 10 again, not
    // 1275.
    QCOMPARE(db.GetTransponderFrequency(t), 10);
    TypeOver(sym, "45001");
    QCOMPARE(f.LastMessage(), QString("Transponder Symbolrate is Invalid."));
    QCOMPARE(sym->text(), QString("950"));
    // Erasing the last digit is invalid too.
    fre->selectAll();
    // Backspace on a full selection would leave the field empty. The empty value is refused, and
    // the field shows "10" again.
    QTest::keyClick(fre, Qt::Key_Backspace);
    QCOMPARE(fre->text(), QString("10"));
    // Three messages in all: one for 12751, one for 45001 and one for the empty frequency.
    QCOMPARE(f.MessageCount(), size_t(3));
  }

  void keysThatTypeNothingChangeNothing() {
    QLineEdit* fre = f.Find<QLineEdit>("E_SatTpFre");
    fre->setFocus();
    // End and Left only move the cursor, so neither modifies the document nor raises a message.
    QTest::keyClick(fre, Qt::Key_End);
    QTest::keyClick(fre, Qt::Key_Left);
    QVERIFY(!f.form->Doc().IsModified());
    QCOMPARE(f.MessageCount(), size_t(0));
  }

  void modulationBoxTakesChoicesOnly() {
    m_DataBase& db = Db();
    auto* mod = f.Find<QComboBox>("CB_SatTpMod");
    const int t = Selected();
    // A letter on this choice-only box brings the message and stores nothing.
    QTest::keyClick(mod, Qt::Key_A);
    QCOMPARE(f.LastMessage(), QString("Coulden't input anything here!!"));
    QVERIFY(!f.form->Doc().IsModified());
    // The other choice than the stored one: a change.
    const int other = db.GetTransponderModulationText(t) == "S2" ? 0 : 1;
    // Calls the slot the popup would call, with the item index.
    tp->CB_SatTpModSelect(other);
    QCOMPARE(QString::fromStdString(db.GetTransponderModulationText(t)), QString(other == 1 ? "S2" : "S1"));
    QCOMPARE(mod->currentIndex(), other);
    QVERIFY(f.form->Doc().IsModified());
  }

  void fecAndPolarityApplyToTheMarkedTransponders() {
    m_DataBase& db = Db();
    // Marks by double click in "TP.NO"; the selected transponder (row 1) stays unmarked.
    DoubleClick(2, 0);
    DoubleClick(4, 0);
    // A single click in column 1 selects row 1 and leaves the marks from the double clicks as they
    // are.
    Click(1, 1);
    QCOMPARE(Selected(), Slot(1));
    QVERIFY(db.IsTransponderMarked(Slot(2)) && db.IsTransponderMarked(Slot(4)));
    const int fec1 = db.GetTransponderFec(Slot(1));
    const int pol1 = db.GetTransponderPolarity(Slot(1));
    Trigger("PM_SatTpFEC", "3/4");
    // Picks the polarity opposite to row 1's. If row 1 holds 1, "Horizontal" is chosen and rows 2
    // and 4 must end at 0.
    Trigger("PM_SatTpPol", pol1 == 1 ? "Horizontal" : "Vertical");
    for (int row : {2, 4}) {
      QCOMPARE(Cell(row, 4), QString("3/4"));
      QCOMPARE(db.GetTransponderPolarity(Slot(row)), pol1 == 1 ? 0 : 1);
    }
    // While marks exist, the selected but unmarked row keeps its FEC and polarity.
    QCOMPARE(db.GetTransponderFec(Slot(1)), fec1);
    QCOMPARE(db.GetTransponderPolarity(Slot(1)), pol1);
    // Without marks the selected transponder takes the change.
    Action("PM_SatTpUnAll")->trigger();
    Trigger("PM_SatTpFEC", "7/8");
    // Now the selected row takes the change, while row 2 keeps code 3 from the earlier "3/4".
    QCOMPARE(db.GetTransponderFec(Slot(1)), 6);
    QCOMPARE(f.Find<QToolButton>("SB_TpFEC")->text(), QString("7/8"));
    QCOMPARE(db.GetTransponderFec(Slot(2)), 3);
  }

  void rangeInTheNumberColumnInvertsMarks() {
    m_DataBase& db = Db();
    DoubleClick(3, 0);  // row 3 marked beforehand: the range inverts it back
    Click(2, 0);
    // Traced: only row 3 is marked before, and the range 2 to 5 inverts rows 2 to 5, giving marks
    // on 2, 4 and 5, while 1 and 6 stay unmarked.
    Click(5, 0, Qt::ShiftModifier);
    // Confirms that the Shift click landed in column 0, the number column, where ranges act on
    // marks.
    QCOMPARE(tp->LastMouseColumn(), 0);
    std::vector<bool> marks;
    for (int r = 1; r <= 6; ++r) marks.push_back(db.IsTransponderMarked(Slot(r)));
    QCOMPARE(marks, (std::vector<bool>{false, true, false, true, true, false}));
    // "Select Antenna" marks the whole satellite; "Select Others" inverts.
    Action("PM_SatTpAnt")->trigger();
    QCOMPARE(db.CountMarkedTransponders(), db.GetTransponderViewCount());
    Action("PM_SatTpOth")->trigger();
    QCOMPARE(db.CountMarkedTransponders(), 0);
    // Marks alone never modify the document.
    QVERIFY(!f.form->Doc().IsModified());
  }

  void addingTakesTheRowsPlaceAndRenumbers() {
    m_DataBase& db = Db();
    Click(3, 1);
    // These transponders sit on rows 3 to 5 before the add. The new one takes row 3 and number 3,
    // and they move to numbers 4, 5 and 6.
    const std::vector<int> before = {Slot(3), Slot(4), Slot(5)};
    const int count = db.GetTransponderViewCount();
    Action("PM_SatTpAddTp")->trigger();
    const int added = Selected();
    QCOMPARE(db.GetTransponderViewCount(), count + 1);
    QCOMPARE(Slot(3), added);
    QCOMPARE(tp->GridRow(), 3);
    QCOMPARE(db.GetTransponderNumber(added), 3);
    for (int i = 0; i < 3; ++i) QCOMPARE(db.GetTransponderNumber(before[static_cast<size_t>(i)]), 4 + i);
    // A new transponder shows the default values checked here: 04000, 28125, H and Auto.
    QCOMPARE(Cell(3, 1), QString("04000"));
    QCOMPARE(Cell(3, 3), QString("28125"));
    QCOMPARE(Cell(3, 2), QString("H"));
    QCOMPARE(Cell(3, 4), QString("Auto"));
    QCOMPARE(Model()->rowCount(), count + 1);
    QVERIFY(f.form->Doc().IsModified());
  }

  void deletingAsksAndRemovesTheServices() {
    m_DataBase& db = Db();
    int row = 1;
    while (db.CountTransponderServices(Slot(row)) == 0) ++row;
    Click(row, 1);
    const int t = Selected();
    const int services = db.CountTransponderServices(t);
    const int count = db.GetTransponderViewCount();
    // No: nothing changes.
    f.dialogs->answers = {Answer::No};
    Action("PM_SatTpDelTp")->trigger();
    QVERIFY(f.LastMessage().startsWith("Be careful: all information and all services belonging"));
    QVERIFY(f.LastMessage().endsWith("are you sure to execute it?"));
    QVERIFY(db.IsTransponderUsed(t));
    QVERIFY(!f.form->Doc().IsModified());
    // Yes: the transponder and its services are gone; the numbers close up; the row stays.
    f.dialogs->answers = {Answer::Yes};
    Action("PM_SatTpDelTp")->trigger();
    QVERIFY(!db.IsTransponderUsed(t));
    QCOMPARE(db.CountTransponderServices(t), 0);
    QVERIFY(services > 0);
    QCOMPARE(db.GetTransponderViewCount(), count - 1);
    std::vector<int> expected(static_cast<size_t>(count - 1));
    // After the delete the numbers must run 1 to count - 1 with no gap.
    for (int i = 0; i < count - 1; ++i) expected[static_cast<size_t>(i)] = i + 1;
    QCOMPARE(Numbers(), expected);
    // The row stays where it was, so the selection moves to the transponder that slid into it.
    QCOMPARE(tp->GridRow(), row);
    QCOMPARE(Selected(), Slot(row));
    QVERIFY(f.form->Doc().IsModified());
  }

  void emptySatelliteGetsADefaultTransponderBackAfterDeletingItsLast() {
    m_DataBase& db = Db();
    const int p = EmptySatellitePosition();
    QVERIFY(p > 0);
    tp->PM_SatTpSatListClick(p);
    QCOMPARE(db.GetSelectedSatellite(), db.GetSatelliteViewEntry(p));
    // With no transponders the grid still shows one blank row.
    QCOMPARE(Model()->rowCount(), 1);
    QCOMPARE(Cell(1, 0), QString());
    Action("PM_SatTpAddTp")->trigger();
    QCOMPARE(db.GetTransponderViewCount(), 1);
    QCOMPARE(Cell(1, 5), QString::number(db.GetSelectedSatellite() + 1));
    tp->SetGridRow(1);
    const int first = Selected();
    // Changes the frequency so that the transponder brought back after the delete can be told
    // apart: it shows the default 04000, not 11000.
    db.SetTransponderFrequency(first, "11000");
    f.dialogs->answers = {Answer::Yes};
    Action("PM_SatTpDelTp")->trigger();
    // Deleting the last transponder leaves one again, as the count of 1 shows.
    QCOMPARE(db.GetTransponderViewCount(), 1);
    QCOMPARE(db.GetSatelliteTransponderCount(db.GetSelectedSatellite()), 1);
    QCOMPARE(Cell(1, 1), QString("04000"));
    QCOMPARE(Selected(), Slot(1));
  }

  void aSatelliteTakesAtMost300Transponders() {
    m_DataBase& db = Db();
    const int sat = db.GetSelectedSatellite();
    while (db.GetSatelliteTransponderCount(sat) < 300) QVERIFY(db.AddTransponder(1) >= 0);
    tp->RefreshTransponderPage();
    Action("PM_SatTpAddTp")->trigger();
    QCOMPARE(f.LastMessage(), QString("Transponder table is full!"));
    QCOMPARE(db.GetSatelliteTransponderCount(sat), 300);
    QCOMPARE(Model()->rowCount(), 300);
  }

  void hidingEmptyTranspondersTogglesTheCaption() {
    m_DataBase& db = Db();
    tp->PM_SatTpSatListClick(EmptySatellitePosition());
    // Two new transponders, both with default values, are removed from view by hiding. The grid
    // then shows the blank row, and showing again brings back 2 rows.
    Action("PM_SatTpAddTp")->trigger();
    Action("PM_SatTpAddTp")->trigger();
    QAction* hide = Action("PM_SatTpHide");
    QCOMPARE(hide->text(), QString("Hide all empty transponders"));
    hide->trigger();
    QCOMPARE(hide->text(), QString("Show all transponders"));
    QCOMPARE(db.GetTransponderViewCount(), 0);
    QCOMPARE(Model()->rowCount(), 1);
    QCOMPARE(Cell(1, 0), QString());
    hide->trigger();
    QCOMPARE(hide->text(), QString("Hide all empty transponders"));
    QCOMPARE(Model()->rowCount(), 2);
  }

  void draggingRow5OntoRow2LeavesItOnRow2() {
    m_DataBase& db = Db();
    const std::vector<int> old = {Slot(1), Slot(2), Slot(3), Slot(4), Slot(5), Slot(6)};
    // Presses on row 5 and drops on row 2. The others keep their order, and rows 2 to 4 move down
    // by one.
    tp->XSG_TpMouseDown(1, 5);
    tp->XSG_TpDragDrop(2);
    QCOMPARE(Slot(2), old[4]);
    QCOMPARE((std::vector<int>{Slot(1), Slot(3), Slot(4), Slot(5), Slot(6)}),
             (std::vector<int>{old[0], old[1], old[2], old[3], old[5]}));
    QCOMPARE(db.GetTransponderNumber(old[4]), 2);
    QCOMPARE(tp->GridRow(), 2);
    QVERIFY(f.form->Doc().IsModified());
    // Marked transponders move as a block behind the drop row.
    DoubleClick(1, 0);
    DoubleClick(3, 0);
    const int a = Slot(1), b = Slot(3);
    tp->XSG_TpMouseDown(1, 1);
    tp->XSG_TpDragDrop(5);
    // The marked rows 1 and 3 end on rows 4 and 5, in their old order.
    QCOMPARE((std::vector<int>{Slot(4), Slot(5)}), (std::vector<int>{a, b}));
  }

  void contextMenuDescribesTheTransponderUnderTheMouse() {
    m_DataBase& db = Db();
    // Sets polarity 1 and FEC code 2 on row 2. The popup opened over row 2 must read "Vertical"
    // and "2/3".
    db.SetTransponderPolarity(Slot(2), 1);
    db.SetTransponderFec(Slot(2), 2);
    tp->XSG_TpMouseDown(1, 2);
    tp->PM_SatTpRightPopup();
    QCOMPARE(Action("PM_TpPol")->text(), QString("Polarity:    Vertical"));
    QCOMPARE(Action("PM_TpFEC")->text(), QString("FEC:    2/3"));
    QVERIFY(Action("PM_SatTpAnt")->isVisible());
  }

  void terrestrialTransponders() {
    m_DataBase& db = Db();
    // The terrestrial switch shows 4 columns and its own tool bar.
    f.Find<QToolButton>("SB_Ter")->click();
    QVERIFY(db.GetTransponderViewCount() > 0);
    QCOMPARE(Model()->columnCount(), 4);
    QVERIFY(f.Find<QWidget>("TB_TerTp")->isVisibleTo(tp));
    QVERIFY(!f.Find<QWidget>("TB_SatTp")->isVisibleTo(tp));
    Click(1, 1);
    const int t = Selected();
    // The frequency is entered and shown in kHz; the grid shows MHz.
    QLineEdit* fre = f.Find<QLineEdit>("E_TerTpFre");
    QCOMPARE(fre->text(), QString::number(db.GetTerTransponderFrequency(t)));
    // Entered in kHz: 474000 shows as "474.0  MHz" in the grid, while the field keeps "474000".
    TypeOver(fre, "474000");
    QCOMPARE(db.GetTerTransponderFrequency(t), 474000);
    QCOMPARE(Cell(1, 2), QString("474.0  MHz"));
    QCOMPARE(fre->text(), QString("474000"));
    QLineEdit* ch = f.Find<QLineEdit>("E_TerTpChNo");
    const QString channel = QString::number(db.GetTerTransponderChannel(t));
    // "256" is refused at the last digit, so the field and the grid keep the old channel.
    TypeOver(ch, "256");
    QCOMPARE(f.LastMessage(), QString("Transponder Channel NO is Invalid."));
    QCOMPARE(ch->text(), channel);
    QCOMPARE(Cell(1, 1), channel);
    Trigger("PM_TerTpBW", "8 MHz");
    QCOMPARE(Cell(1, 3), QString("8 MHz"));
    QCOMPARE(f.Find<QToolButton>("SB_TerTpBW")->text(), QString("8 MHz"));
    tp->XSG_TpMouseDown(1, 1);
    tp->PM_SatTpRightPopup();
    QCOMPARE(Action("PM_TpPol")->text(), QString("Band Width:  [8 MHz]"));
    QCOMPARE(Action("PM_TpFEC")->text(), QString("Frequency:  [474.0] MHz"));
    // The antenna item is hidden for terrestrial transponders.
    QVERIFY(!Action("PM_SatTpAnt")->isVisible());
  }

  void satelliteChooserListsTheSatelliteView() {
    m_DataBase& db = Db();
    tp->TB_TpAntClick();
    QMenu* list = tp->SatelliteMenu();
    // The menu holds one item per satellite-view entry, and item i - 1 stands for position i.
    QCOMPARE(list->actions().size(), db.GetSatelliteViewCount());
    list->close();
    // Chooses position 1 or 2, whichever is not the selected satellite, so the trigger is a real
    // change.
    const int other = db.GetSelectedSatellite() == db.GetSatelliteViewEntry(2) ? 1 : 2;
    list->actions().at(other - 1)->trigger();
    const int sat = db.GetSatelliteViewEntry(other);
    QCOMPARE(db.GetSelectedSatellite(), sat);
    // After the switch, row 1 of the new satellite is the selection and the grid row.
    QCOMPARE(Selected(), Slot(1));
    QCOMPARE(tp->GridRow(), 1);
    QCOMPARE(Model()->rowCount(), db.GetSatelliteTransponderCount(sat));
    QCOMPARE(f.Find<QToolButton>("TB_TpAnt")->text(), QString::fromStdString(db.GetAntennaLabel(sat)));
  }

  void leavingWithATransponderWithoutSatelliteSelectsItsRow() {
    m_DataBase& db = Db();
    tp->SetGridRow(1);
    db.SetTransponderSatellite(Slot(3), 0xFF);  // a damaged record in the shown list
    QTabBar* bar = f.form->PageControl()->tabBar();
    // Clicking tab 0 tries to leave the page. The damaged row 3 stops it: the page stays, the
    // message shows, and the grid moves to row 3.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(f.form->PageControl()->currentIndex(), TabIndex(PageTab::Transponder));
    QCOMPARE(f.LastMessage(), QString("No select Antenna."));
    QCOMPARE(tp->GridRow(), 3);
    // Focus can only be checked while the window is active.
    QVERIFY(tp->Grid()->hasFocus() || !tp->isActiveWindow());
  }

  void listSwitchRefillsTheServiceList() {
    f.Find<QToolButton>("SB_Radio")->click();
    // After the switch to radio, the list holds the type 1 services of the selected transponder.
    QCOMPARE(f.Find<QListWidget>("LB_SatTpSer")->count(), ServicesOn(Selected(), 1));
  }

  // Every choice the database names is shown translated, and menu item i is the choice of code i.
  void choicesFollowTheStoredCodesInTheWindowsLanguage() {
    // Wraps each source text in brackets, so translated text can be told from plain text. It
    // reports itself non-empty because nothing is loaded into it.
    struct Marking : QTranslator {
      QString translate(const char*, const char* source, const char*, int) const override {
        return QString("[%1]").arg(source);
      }
      bool isEmpty() const override { return false; }
    } marking;
    // Installed for this test only. It is removed before the last check, which then sees "3/4"
    // unwrapped.
    QCoreApplication::installTranslator(&marking);
    const auto marked = [](const std::string& text) {
      return QString("[%1]").arg(QString::fromStdString(text));
    };
    const QStringList fec = tpchoice::FecItems();
    // Nine FEC codes, where item i is the translated text of code i.
    QCOMPARE(fec.size(), 9);
    for (int code = 0; code < fec.size(); ++code) {
      QCOMPARE(fec[code], marked(M_transponder::FecText(code)));
      QCOMPARE(tpchoice::Fec(M_transponder::FecText(code)), fec[code]);
    }
    const QStringList bandwidth = tpchoice::BandwidthItems();
    QCOMPARE(bandwidth.size(), 3);
    for (int code = 0; code < bandwidth.size(); ++code) {
      QCOMPARE(bandwidth[code], marked(M_transponder::BandwidthText(code)));
      QCOMPARE(tpchoice::Bandwidth(M_transponder::BandwidthText(code)), bandwidth[code]);
    }
    const QStringList polarity = tpchoice::PolarityItems();
    QCOMPARE(polarity, QStringList({"[Horizontal]", "[Vertical]"}));
    for (int code = 0; code < 2; ++code) {
      QCOMPARE(tpchoice::Polarity(code), polarity[code]);
      QCOMPARE(tpchoice::PolarityShort(M_transponder::PolarityText(code)),
               marked(M_transponder::PolarityText(code)));
    }
    // Polarity also takes code 2, beyond the two menu items, and shows "Auto".
    QCOMPARE(tpchoice::Polarity(2), QString("[Auto]"));
    QCOMPARE(tpchoice::ModulationItems(), QStringList({"[DVB-S1]", "[DVB-S2]"}));
    // What is not a choice (an empty text of a free slot) is shown as it is.
    QCOMPARE(tpchoice::Fec(std::string()), QString());
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(tpchoice::Fec("3/4"), QString("3/4"));
  }
};

QTEST_MAIN(TestTransponderPage)
#include "TestTransponderPage.moc"
