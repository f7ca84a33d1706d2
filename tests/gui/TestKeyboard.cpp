// The window from the keyboard alone: the shortcuts of the menu commands, Del, Cut and Paste in
// the service grid, and Enter and Escape in the search and move-to dialogs.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "PageFixture.h"
#include "app/MessageCatalogue.h"
#include "ui/FavoriteGridModel.h"
#include "ui/FavoritePage.h"
#include "ui/FormFind.h"
#include "ui/FormMove.h"
#include "ui/SatelliteGridModel.h"
#include "ui/SatellitePage.h"
#include "ui/TransponderGridModel.h"
#include "ui/TransponderPage.h"

class TestKeyboard : public QObject {
  Q_OBJECT
  PageFixture f;

  // Runs `step` once the modal dialog `dialog` is up.
  void WhenShown(QWidget* dialog, std::function<void()> step) {
    QTimer::singleShot(0, dialog, [dialog, step] {
      QTRY_VERIFY(dialog->isVisible());
      step();
    });
  }
  void Activate() {
    f.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.form.get()));
  }
  void Press(QWidget* target, const char* key) {
    const QKeySequence seq(key);
    QTest::keySequence(target, seq);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    f.OpenWindow();
    Activate();
  }
  void cleanup() { f.CloseWindow(); }

  void menusAndToolTipsShowTheKeys() {
    const struct {
      const char* item;
      const char* key;
    } items[] = {{"Menu_OpenData", "Ctrl+O"}, {"Menu_Save", "Ctrl+S"},        {"Menu_Search", "Ctrl+F"},
                 {"Menu_Exit", "Ctrl+Q"},     {"Menu_SerCut", "Ctrl+X"},      {"Menu_SerPaste", "Ctrl+V"},
                 {"Menu_Service", "Ctrl+1"},  {"Menu_Favorite", "Ctrl+2"},    {"Menu_Provider", "Ctrl+4"},
                 {"Menu_CASystem", "Ctrl+5"}, {"Menu_Transponder", "Ctrl+6"}, {"Menu_Antenna", "Ctrl+7"},
                 {"Menu_System", "Ctrl+8"},   {"PM_SerDeleteService", "Del"}};
    for (const auto& i : items)
      QVERIFY2(f.form->findChild<QAction*>(i.item)->shortcut() == QKeySequence(i.key), i.item);
    for (const char* button : {"TB_Open", "TB_Save", "TB_Find", "TB_Cut", "TB_Paste", "TB_Exit"})
      QVERIFY2(f.Find<QToolButton>(button)->toolTip().contains("(Ctrl+"), button);
    QCOMPARE(f.Find<QToolButton>("TB_Save")->toolTip(), QString("Save (Ctrl+S)"));
    QCOMPARE(f.Find<QToolButton>("TB_Save")->statusTip(), QString("Save current file"));
    QCOMPARE(f.form->PageControl()->tabToolTip(2), QString("Ctrl+3"));
  }

  void pageKeysOpenTheirPages() {
    QWidget* grid = f.Grid();
    grid->setFocus();
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 0}) {
      Press(f.form.get(), qPrintable(QString("Ctrl+%1").arg(tab + 1)));
      QCOMPARE(f.form->PageControl()->currentIndex(), tab);
    }
    QVERIFY(!f.Db().GetHdViewFlag());
    Press(f.form.get(), "Ctrl+3");
    QVERIFY(f.Db().GetHdViewFlag());
  }

  void fileKeysOpenSaveAndExit() {
    // Ctrl+S saves: the modified flag goes, the busy notice of a save came and went.
    f.form->Doc().Change("Service Name", [&] { f.Db().SetServiceName(f.Slot(1), "Keyboard One"); });
    Press(f.Grid(), "Ctrl+S");
    QVERIFY(!f.form->Doc().IsModified());
    // Ctrl+O asks for the file to open, like "Open Data".
    const int opens = f.dialogs->CountOf(ScriptedDialogs::Shown::OpenDialog);
    f.dialogs->paths.push_back(f.demo);
    Press(f.form.get(), "Ctrl+O");
    QCOMPARE(f.dialogs->CountOf(ScriptedDialogs::Shown::OpenDialog), opens + 1);
    QCOMPARE(QString::fromStdString(f.Db().GetServiceName(f.Slot(1))), QString("Keyboard One"));
    // Ctrl+F opens the search on the Service page.
    FormFind* find = f.page->FindForm();
    bool searched = false;
    WhenShown(find, [&] {
      searched = true;
      QTest::keyClick(find->findChild<QLineEdit*>("E_ProgName"), Qt::Key_Escape);
    });
    Press(f.Grid(), "Ctrl+F");
    QVERIFY(searched);
    QVERIFY(!find->isVisible());
    // Ctrl+Q closes the window.
    Activate();
    Press(f.form.get(), "Ctrl+Q");
    QVERIFY(!f.form->isVisible());
  }

  void deleteAsksAndRemovesCurrentOrMarked() {
    m_DataBase& db = f.Db();
    const int count = db.GetServiceViewCount();
    f.ClickCell(3, 0);
    const int third = f.Slot(3);
    const QString question = QString::fromStdString(GetMessageText(54));
    // "No" keeps the service.
    f.dialogs->answers.push_back(Answer::No);
    Press(f.Grid(), "Del");
    QCOMPARE(f.LastMessage(), question);
    QCOMPARE(db.GetServiceViewCount(), count);
    // "Yes" deletes the current service.
    f.dialogs->answers.push_back(Answer::Yes);
    Press(f.Grid(), "Del");
    QCOMPARE(db.GetServiceViewCount(), count - 1);
    QVERIFY(!db.IsServiceUsed(third));
    QVERIFY(f.form->Doc().IsModified());
    // With marks, the marked services go and the current one stays.
    const int fifth = f.Slot(5), seventh = f.Slot(7);
    f.DoubleClickCell(5, 1);
    f.DoubleClickCell(7, 1);
    f.ClickCell(2, 0);
    const int second = f.Slot(2);
    f.dialogs->answers.push_back(Answer::Yes);
    Press(f.Grid(), "Del");
    QCOMPARE(db.GetServiceViewCount(), count - 3);
    QVERIFY(!db.IsServiceUsed(fifth) && !db.IsServiceUsed(seventh));
    QVERIFY(db.IsServiceUsed(second));
    // In a text field Del deletes characters, not services.
    auto* name = f.Find<QLineEdit>("E_SerName");
    name->setFocus();
    name->setCursorPosition(0);
    const size_t asked = f.MessageCount();
    Press(name, "Del");
    QCOMPARE(f.MessageCount(), asked);
    QCOMPARE(db.GetServiceViewCount(), count - 3);
  }

  void cutAndPasteWhileTheGridHasTheFocus() {
    const std::vector<int> before = f.Rows(1, 9);
    f.ClickCell(2, 0);
    Press(f.Grid(), "Ctrl+X");
    QVERIFY(f.form->CutPending());
    QVERIFY(f.Db().IsServiceMarked(before[1]));
    f.ClickCell(8, 0);
    Press(f.Grid(), "Ctrl+V");
    QVERIFY(!f.form->CutPending());
    QCOMPARE(f.Slot(8), before[1]);
    QCOMPARE(f.Slot(2), before[2]);

    // In the name field the keys cut and paste text; no service moves.
    const std::vector<int> after = f.Rows(1, 9);
    f.ClickCell(4, 0);
    auto* name = f.Find<QLineEdit>("E_SerName");
    name->setFocus();
    name->selectAll();
    Press(name, "Ctrl+X");
    QVERIFY(!f.form->CutPending());
    QVERIFY(name->text().isEmpty());
    Press(name, "Ctrl+V");
    QVERIFY(!name->text().isEmpty());
    QCOMPARE(f.Rows(1, 9), after);
  }

  // A paste moves the marked service to the current row, which it then fills: the edit bar shows
  // that service, so Tab through the bar writes nothing and a typed name goes to it.
  void afterAPasteTheEditBarShowsTheRowsService() {
    m_DataBase& db = f.Db();
    f.ClickCell(5, 0);
    const int moved = f.Slot(5);
    Press(f.Grid(), "Ctrl+X");
    for (int i = 0; i < 5; ++i) QTest::keyClick(f.Grid(), Qt::Key_Down);
    Press(f.Grid(), "Ctrl+V");
    const int row = f.Grid()->Row();
    QCOMPARE(f.Slot(row), moved);
    QCOMPARE(db.GetCurrentService(), moved);
    auto* name = f.Find<QLineEdit>("E_SerName");
    QCOMPARE(name->text(), QString::fromStdString(db.GetServiceName(moved)));
    QCOMPARE(f.Find<QLineEdit>("E_SID")->text(), QString::fromStdString(db.GetServiceIdText(moved)));
    QCOMPARE(f.Find<QLineEdit>("E_Pmt")->text(), QString::fromStdString(db.GetServicePmtPidText(moved)));

    const std::vector<uint8_t> before = db.EncodeDatabase();
    QTest::mouseClick(name, Qt::LeftButton);
    for (int i = 0; i < 9; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(db.EncodeDatabase() == before);

    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Moved");
    QCOMPARE(db.GetServiceName(moved), std::string("Moved"));
    QCOMPARE(f.Grid()->model()->index(row - 1, 1).data().toString().trimmed(), QString("Moved"));
  }

  // Every page from the keyboard alone: entering a page puts the focus on its grid, the arrows
  // move the current row and the edit bar follows, Space marks and unmarks the row.
  void pagesWorkFromTheKeyboard() {
    m_DataBase& db = f.Db();
    auto focused = [] { return QApplication::focusWidget(); };
    QTRY_COMPARE(focused(), static_cast<QWidget*>(f.Grid()));
    QTest::keyClick(f.Grid(), Qt::Key_Down);
    QTest::keyClick(f.Grid(), Qt::Key_Down);
    QCOMPARE(f.page->GridRow(), 3);
    QCOMPARE(db.GetCurrentService(), f.Slot(3));
    QCOMPARE(f.Find<QLineEdit>("E_SerName")->text(), QString::fromStdString(db.GetServiceName(f.Slot(3))));
    QTest::keyClick(f.Grid(), Qt::Key_Space);
    QVERIFY(db.IsServiceMarked(f.Slot(3)));
    QTest::keyClick(f.Grid(), Qt::Key_Up);
    QTest::keyClick(f.Grid(), Qt::Key_Space);
    QCOMPARE(db.CountMarkedServices(), 2);
    QTest::keyClick(f.Grid(), Qt::Key_Space);
    QVERIFY(!db.IsServiceMarked(f.Slot(2)) && db.IsServiceMarked(f.Slot(3)));

    // Transponder page: the frequency edit follows the row, Space marks the transponder.
    Press(f.Grid(), "Ctrl+6");
    TransponderPage& tp = f.frame->Transponder();
    QTRY_COMPARE(focused(), static_cast<QWidget*>(tp.Grid()));
    const int startRow = tp.GridRow();
    QTest::keyClick(tp.Grid(), startRow > 1 ? Qt::Key_Up : Qt::Key_Down);
    const int t = tp.GridModel()->TransponderAtRow(tp.GridRow());
    QVERIFY(tp.GridRow() != startRow);
    QCOMPARE(db.GetSelectedTransponder(), t);
    QCOMPARE(f.Find<QLineEdit>("E_SatTpFre")->text(), QString::number(db.GetTransponderFrequency(t)));
    QTest::keyClick(tp.Grid(), Qt::Key_Space);
    QVERIFY(db.IsTransponderMarked(t));

    // Satellite page: the name edit follows the row.
    Press(tp.Grid(), "Ctrl+7");
    SatellitePage& sp = f.frame->Satellite();
    QTRY_COMPARE(focused(), static_cast<QWidget*>(sp.Grid()));
    QTest::keyClick(sp.Grid(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(sp.Grid(), Qt::Key_Down);
    QCOMPARE(db.GetSelectedSatellite(), sp.GridModel()->SatelliteAtRow(2));
    QCOMPARE(f.Find<QLineEdit>("E_AntName")->text(),
             QString::fromStdString(db.GetAntennaName(db.GetSelectedSatellite())));

    // Favorite page: the service list takes the focus and Space marks its row.
    Press(sp.Grid(), "Ctrl+2");
    PageGridView* services = f.frame->Favorite().ServiceList();
    QTRY_COMPARE(focused(), static_cast<QWidget*>(services));
    QTest::keyClick(services, Qt::Key_Down);
    const int listed = f.frame->Favorite().ModelOf(services)->ServiceAtRow(2);
    QTest::keyClick(services, Qt::Key_Space);
    QVERIFY(db.IsServiceMarked(listed));
    QTest::keyClick(services, Qt::Key_Space);
    QVERIFY(!db.IsServiceMarked(listed));
  }

  // Tab leaves the Service, Transponder and Satellite grids for their edit bars and Shift+Tab
  // comes back; Left and Right still move within the grid.
  void tabLeavesTheGridsForTheEditBars() {
    auto focused = [] { return QApplication::focusWidget(); };
    const struct {
      const char* key;
      const char* grid;
      const char* first;
    } pages[] = {{"Ctrl+1", "XSG_Service", "E_SerName"},
                 {"Ctrl+6", "XSG_Tp", "TB_TpAnt"},
                 {"Ctrl+7", "XSG_Antenna", "E_AntName"}};
    for (const auto& p : pages) {
      Press(f.form.get(), p.key);
      auto* grid = f.Find<PageGridView>(p.grid);
      QTRY_COMPARE(focused(), static_cast<QWidget*>(grid));
      const int row = grid->Row();
      QTest::keyClick(grid, Qt::Key_Right);
      QCOMPARE(focused(), static_cast<QWidget*>(grid));
      QCOMPARE(grid->Row(), row);
      QTest::keyClick(grid, Qt::Key_Tab);
      QCOMPARE(focused()->objectName(), QString(p.first));
      QTest::keyClick(focused(), Qt::Key_Backtab);
      QCOMPARE(focused(), static_cast<QWidget*>(grid));
      QCOMPARE(grid->Row(), row);
    }
  }

  void enterAndEscapeInTheSearchDialog() {
    m_DataBase& db = f.Db();
    const int wanted = f.Slot(6);
    FormFind* find = f.page->FindForm();
    // Enter in the name field runs "Find" on the first match.
    WhenShown(find, [&] {
      auto* box = find->findChild<QLineEdit*>("E_ProgName");
      QTest::keyClicks(box, QString::fromStdString(db.GetServiceName(wanted)));
      QTest::keyClick(box, Qt::Key_Return);
    });
    f.Find<QToolButton>("TB_Find")->click();
    QVERIFY(!find->isVisible());
    QCOMPARE(find->Result(), wanted);
    QCOMPARE(db.GetCurrentService(), wanted);
    // Escape cancels, whatever was typed.
    WhenShown(find, [&] {
      QTest::keyClicks(find->findChild<QLineEdit*>("E_ProgName"), "a");
      QTest::keyClick(find, Qt::Key_Escape);
    });
    f.Find<QToolButton>("TB_Find")->click();
    QCOMPARE(find->Result(), -1);
  }

  void enterAndEscapeInTheMoveDialog() {
    FormMove* move = f.page->MoveForm();
    const int moved = f.Slot(6);
    f.ClickCell(6, 0);
    WhenShown(move, [&] {
      move->findChild<QLineEdit*>("E_Move")->setText("2");
      QTest::keyClick(move, Qt::Key_Enter);
    });
    f.form->findChild<QAction*>("Moveto1")->trigger();
    QVERIFY(!move->isVisible());
    QCOMPARE(f.Slot(2), moved);
    const std::vector<int> before = f.Rows(1, 8);
    WhenShown(move, [&] {
      move->findChild<QLineEdit*>("E_Move")->setText("5");
      QTest::keyClick(move, Qt::Key_Escape);
    });
    f.form->findChild<QAction*>("Moveto1")->trigger();
    QCOMPARE(move->Result(), -1);
    QCOMPARE(f.Rows(1, 8), before);
  }
};

QTEST_MAIN(TestKeyboard)
#include "TestKeyboard.moc"
