// The service grid's mouse handling through the real window: drag and drop, marks, Cut and
// Paste, flag and favorite columns, sorting by head, and the search and move-to dialogs.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "PageFixture.h"
#include "ui/FormFind.h"
#include "ui/FormMove.h"
#include "ui/GridCellDelegate.h"
#include "ui/ServiceIcons.h"

class TestServiceGrid : public QObject {
  Q_OBJECT
  PageFixture f;

  // Runs `step` once the modal dialog `dialog` is up.
  void WhenShown(QWidget* dialog, std::function<void()> step) {
    // A zero-delay timer fires only once the caller has entered the dialog's modal loop, and
    // QTRY_VERIFY then polls until the dialog is shown. Because the dialog is the context object,
    // the call is dropped if the dialog goes away first.
    QTimer::singleShot(0, dialog, [dialog, step] {
      QTRY_VERIFY(dialog->isVisible());
      step();
    });
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  void dragRow3OntoRow7AndBack() {
    const std::vector<int> before = f.Rows(1, 10);
    // Row 3 becomes the drag source. Traced with 0-based entries of `before`: rows 3 to 6 receive
    // before[3] to before[6], and row 7 receives before[2], which is the expected vector below.
    f.ClickCell(3, 0);
    f.page->XSG_ServiceDragDrop(7);
    QVERIFY(f.form->Doc().IsModified());
    // The dragged service ends on row 7, rows 4 to 7 move up by one.
    QCOMPARE(f.Rows(1, 10), (std::vector<int>{before[0], before[1], before[3], before[4], before[5],
                                              before[6], before[2], before[7], before[8], before[9]}));
    // The selection follows the dropped service to its new row.
    QCOMPARE(f.page->GridRow(), 7);
    f.ClickCell(7, 0);
    // Dropping from row 7 back on row 3 is the inverse move, so the first ten rows return exactly
    // to `before`.
    f.page->XSG_ServiceDragDrop(3);
    QCOMPARE(f.Rows(1, 10), before);
    // A drop on its own row or on the head row changes nothing.
    f.ClickCell(5, 0);
    f.page->XSG_ServiceDragDrop(5);
    // Row 0 is the head row.
    f.page->XSG_ServiceDragDrop(0);
    QCOMPARE(f.Rows(1, 10), before);
  }

  void marksCutAndPaste() {
    m_DataBase& db = f.Db();
    const std::vector<int> before = f.Rows(1, 12);
    // A double click in column 3 marks nothing; in the Name column it marks the row.
    f.DoubleClickCell(4, 3);
    QCOMPARE(db.CountMarkedServices(), 0);
    f.DoubleClickCell(2, 1);
    f.DoubleClickCell(5, 1);
    // before[1] and before[4] are the services that were on rows 2 and 5.
    QVERIFY(db.IsServiceMarked(before[1]) && db.IsServiceMarked(before[4]));
    QCOMPARE(db.CountMarkedServices(), 2);
    // This is the style of row 2, the first marked row, with false as the second argument. Marked
    // rows draw pure green, emphasised text.
    const GridCellStyle marked = f.page->GridDelegate()->StyleOf(2, false, f.Grid()->palette());
    QCOMPARE(marked.text, QColor(0, 255, 0));
    QVERIFY(marked.emphasised);

    f.Find<QToolButton>("TB_Cut")->click();
    QVERIFY(f.form->CutPending());
    QVERIFY(f.Find<QToolButton>("TB_Paste")->isEnabled());
    // After Cut, a marked row draws on a grey 192,192,192 background until the paste.
    QCOMPARE(f.page->GridDelegate()->StyleOf(2, false, f.Grid()->palette()).brush, QColor(192, 192, 192));
    // Row 9 is the paste anchor.
    f.ClickCell(9, 0);
    f.Find<QToolButton>("TB_Paste")->click();
    // The two services follow the one that was on row 9, in their order.
    const int anchor = db.FindServiceViewPosition(before[8]);
    QCOMPARE(db.FindServiceViewPosition(before[1]), anchor + 1);
    QCOMPARE(db.FindServiceViewPosition(before[4]), anchor + 2);
    QCOMPARE(f.page->GridRow(), 9);
    QVERIFY(!f.form->CutPending());
    QVERIFY(!f.Find<QToolButton>("TB_Paste")->isEnabled());
    QVERIFY(db.IsServiceMarked(before[1]));  // the marks stay
  }

  void unmarkingTheLastCutServiceEndsTheCut() {
    m_DataBase& db = f.Db();
    f.ClickCell(4, 0);
    f.Find<QToolButton>("TB_Cut")->click();  // nothing marked: the current service is cut
    QCOMPARE(db.CountMarkedServices(), 1);
    QVERIFY(db.IsServiceMarked(f.Slot(4)));
    // Double-clicking the Name cell of the cut row unmarks it. With no marked service left, the
    // pending cut is dropped and Paste is disabled.
    f.DoubleClickCell(4, 1);
    QCOMPARE(db.CountMarkedServices(), 0);
    QVERIFY(!f.form->CutPending());
    QVERIFY(!f.Find<QToolButton>("TB_Paste")->isEnabled());
  }

  void flagPicturesRender() {
    for (ServiceIcon icon :
         {ServiceIcon::Lock, ServiceIcon::Skip, ServiceIcon::Scrambled, ServiceIcon::Hd, ServiceIcon::Tick}) {
      // Converting to ARGB32 lets qAlpha read each pixel's alpha whatever the pixmap's native
      // format.
      const QImage image = ServiceIconPixmap(icon).toImage().convertToFormat(QImage::Format_ARGB32);
      QVERIFY(!image.isNull());
      int inked = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
      // An image counts as drawn only if more than 16 of its pixels are not fully transparent.
      QVERIFY(inked > 16);
    }
  }

  void lockColumnTogglesAndPaintsTheIcon() {
    m_DataBase& db = f.Db();
    int row = 1;
    while (db.IsServiceLocked(f.Slot(row))) ++row;
    // Model indexes are 0-based while grid rows are 1-based, hence row - 1. The cell is grabbed
    // before the click to keep the unlocked picture.
    const QRect cell = f.Grid()->visualRect(f.page->GridModel()->index(row - 1, 12));
    const QImage unlocked = f.Grid()->viewport()->grab(cell).toImage();
    f.ClickCell(row, 12);
    QVERIFY(db.IsServiceLocked(f.Slot(row)));
    QVERIFY(f.form->Doc().IsModified());
    f.ClickCell(row, 0);  // move the selected row away so only the icon differs
    // Row 2 is used when the tested row is 1, so the selection always lands on a different row.
    f.ClickCell(row == 1 ? 2 : 1, 0);
    QVERIFY(f.Grid()->viewport()->grab(cell).toImage() != unlocked);
    f.ClickCell(row, 12);
    // A second click in the same column unlocks the service again.
    QVERIFY(!db.IsServiceLocked(f.Slot(row)));
  }

  void favoriteEditColumnTogglesGroupZero() {
    m_DataBase& db = f.Db();
    // Favorite edit mode widens the grid from 20 to 34 columns and makes the name edit read-only.
    // The same button turns the mode off, back to 20 columns.
    f.Find<QToolButton>("SB_FavEdit")->click();
    QCOMPARE(f.page->GridModel()->columnCount(), 34);
    QVERIFY(f.Find<QWidget>("TB_Service3")->isVisible());
    QVERIFY(f.Find<QLineEdit>("E_SerName")->isReadOnly());
    int row = 1;
    while (db.GetServiceFavoriteMask(f.Slot(row)) & 1u) ++row;
    const int s = f.Slot(row);
    const int count = db.GetFavoriteGroupCount(0);
    // In this mode column 2 toggles group 0. The group count rises by exactly one and SB_Fav1
    // becomes checked.
    f.ClickCell(row, 2);
    QVERIFY(db.GetServiceFavoriteMask(s) & 1u);
    QCOMPARE(db.GetFavoriteGroupCount(0), count + 1);
    QVERIFY(f.Find<QToolButton>("SB_Fav1")->isChecked());
    f.ClickCell(row, 2);
    QVERIFY(!(db.GetServiceFavoriteMask(s) & 1u));
    QCOMPARE(db.GetFavoriteGroupCount(0), count);
    f.Find<QToolButton>("SB_FavEdit")->click();
    QCOMPARE(f.page->GridModel()->columnCount(), 20);
  }

  void contextMenuFavoriteTogglesEachServiceOnce() {
    m_DataBase& db = f.Db();
    int row = 1;
    while (db.GetServiceFavoriteMask(f.Slot(row)) & 2u) ++row;
    const int s = f.Slot(row);
    f.ClickCell(row, 0);
    f.DoubleClickCell(row, 1);  // the current service is also the one marked service
    QCOMPARE(db.CountMarkedServices(), 1);
    // The current service is also the only marked one, so a single call must add it exactly once
    // rather than toggle it twice.
    f.page->TB_Fav1Click(1);
    QVERIFY(db.GetServiceFavoriteMask(s) & 2u);
    // With two marked services both join, and the current one only once.
    int other = row + 1;
    while (db.GetServiceFavoriteMask(f.Slot(other)) & 2u) ++other;
    // A second marked row gives two marked services, one already in the group and one not. Each is
    // toggled once.
    f.DoubleClickCell(other, 1);
    f.page->TB_Fav1Click(1);  // toggles both: s leaves, the other joins
    QVERIFY(!(db.GetServiceFavoriteMask(s) & 2u));
    QVERIFY(db.GetServiceFavoriteMask(f.Slot(other)) & 2u);
  }

  void contextMenuFavoriteRefusesAFullGroup() {
    m_DataBase& db = f.Db();
    // Fill group 0 to its 200 services.
    for (int r = 1; r <= db.GetServiceViewCount() && db.GetFavoriteGroupCount(0) < 200; ++r)
      if (!(db.GetServiceFavoriteMask(f.Slot(r)) & 1u)) db.ToggleServiceFavorite(f.Slot(r), 1u);
    // The fill loop stops at 200 or when the rows run out, so this check also proves the demo has
    // enough services to reach 200.
    QCOMPARE(db.GetFavoriteGroupCount(0), 200);
    // With the group full, the call shows the notice and changes neither the count nor the
    // modified flag.
    f.page->TB_Fav1Click(0);
    QCOMPARE(f.LastMessage(), QString("Current favorite table is full!"));
    QCOMPARE(db.GetFavoriteGroupCount(0), 200);
    QVERIFY(!f.form->Doc().IsModified());
  }

  void contextMenuCaptionsFollowTheRow() {
    m_DataBase& db = f.Db();
    f.ClickCell(6, 12);  // locks the service on row 6
    const int s = f.Slot(6);
    QVERIFY(db.IsServiceLocked(s));
    // Opening the popup rebuilds its captions from the current row's service, so each caption is
    // compared with the database value for `s`.
    f.page->PM_ServiceRightPopup();
    auto caption = [&](const char* name) { return f.form->findChild<QAction*>(name)->text(); };
    QCOMPARE(caption("PM_SerLocked"), QString("YES   Locked"));
    QCOMPARE(caption("PM_SerSkip"), db.IsServiceSkipped(s) ? QString("YES   Skip") : QString("NO    Skip"));
    QCOMPARE(caption("PM_SerScr"), db.IsServiceScrambled(s) ? QString("Scrambled") : QString("Free"));
    QVERIFY(!f.form->findChild<QAction*>("PM_SerPaste")->isEnabled());
    const QString group = QString::fromStdString(db.GetFavoriteGroupName(0));
    // YES and NO are padded to the same width before the group name.
    QCOMPARE(caption("PM_Fav1"), ((db.GetServiceFavoriteMask(s) & 1u) ? "YES    " : "NO     ") + group);
  }

  void addAndDeleteServiceKeepTheRow() {
    m_DataBase& db = f.Db();
    const int count = db.GetServiceViewCount();
    const int below = f.Slot(4);
    f.ClickCell(4, 0);
    // The new service is inserted at the current row 4, so the former row-4 service moves to row 5
    // and the edit bar shows the new one.
    f.form->findChild<QAction*>("PM_SerAddService")->trigger();
    QCOMPARE(db.GetServiceViewCount(), count + 1);
    QCOMPARE(f.page->GridRow(), 4);
    QCOMPARE(f.Slot(5), below);
    QCOMPARE(f.Find<QLineEdit>("E_SerName")->text(), QString("New Service"));
    QVERIFY(f.form->Doc().IsModified());
    // Deleting asks first; only Yes deletes.
    f.dialogs->answers.push_back(Answer::Cancel);
    // The fixture's dialogs hand out the queued answers in order. With Cancel, the count stays at
    // count + 1.
    f.form->findChild<QAction*>("PM_SerDeleteService")->trigger();
    QCOMPARE(db.GetServiceViewCount(), count + 1);
    f.dialogs->answers.push_back(Answer::Yes);
    f.form->findChild<QAction*>("PM_SerDeleteService")->trigger();
    // After Yes a warning is shown and the service goes. The row stays 4, and the service that had
    // been pushed below becomes current.
    QVERIFY(f.LastMessage().startsWith("Be careful: all information of the service"));
    QCOMPARE(db.GetServiceViewCount(), count);
    QCOMPARE(f.page->GridRow(), 4);
    QCOMPARE(db.GetCurrentService(), below);
  }

  void sortByHeadAlternates() {
    m_DataBase& db = f.Db();
    const int count = db.GetServiceViewCount();
    const std::vector<int> original = f.Rows(1, count);
    // Compares the first and last rows by name: a negative result means ascending order and a
    // positive one means descending.
    auto nameOrder = [&] { return db.CompareServices(f.Slot(1), f.Slot(count), SORT_NAME); };
    const int current = db.GetCurrentService();
    // Sorting by name disables Cut and move-to, and the selection follows the current service to
    // its new position.
    f.ClickHead(1);
    const std::vector<int> ascending = f.Rows(1, count);
    QCOMPARE(f.Db().GetSortMode(), int(SORT_NAME));
    QVERIFY(nameOrder() < 0);
    QVERIFY(!f.Find<QToolButton>("TB_Cut")->isEnabled());
    QVERIFY(!f.form->findChild<QAction*>("Moveto1")->isEnabled());
    QCOMPARE(f.page->GridRow(), db.FindServiceViewPosition(current));
    // Each further click on the same head flips the direction, so the third click gives the same
    // order as the first.
    f.ClickHead(1);
    QVERIFY(nameOrder() > 0);
    f.ClickHead(1);
    QCOMPARE(f.Rows(1, count), ascending);
    // Other heads keep their own direction: provider starts ascending.
    f.ClickHead(2);
    QCOMPARE(f.Db().GetSortMode(), int(SORT_PROVIDER));
    QVERIFY(db.CompareServices(f.Slot(1), f.Slot(count), SORT_PROVIDER) <= 0);
    // Head 0 restores the stored order and enables Cut and move-to again.
    f.ClickHead(0);
    QCOMPARE(f.Rows(1, count), original);
    QVERIFY(f.Find<QToolButton>("TB_Cut")->isEnabled());
    QVERIFY(f.form->findChild<QAction*>("Moveto1")->isEnabled());
  }

  void searchKeepsPrefixesAndCancelRestores() {
    m_DataBase& db = f.Db();
    const std::vector<int> before = f.Rows(1, db.GetServiceViewCount());
    const int wanted = f.Slot(12);
    // The first three letters in lower case; the matches below are also compared in lower case.
    const QString prefix = QString::fromStdString(db.GetServiceName(wanted)).left(3).toLower();
    FormFind* find = f.page->FindForm();
    int shown = 0;
    bool allMatch = true;
    // The step runs inside the modal search dialog. Setting the text filters the service view
    // while the dialog is open, and the filter is checked there, before Close leaves Result() at
    // -1.
    WhenShown(find, [&] {
      find->findChild<QLineEdit*>("E_ProgName")->setText(prefix);
      shown = db.GetServiceViewCount();
      for (int p = 1; p <= shown; ++p)
        allMatch &=
            QString::fromStdString(db.GetServiceName(db.GetServiceViewEntry(p))).toLower().startsWith(prefix);
      find->findChild<QPushButton*>("SB_Close")->click();
    });
    f.Find<QToolButton>("TB_Find")->click();
    // The prefix must match at least one service but fewer than all of them, which shows a filter
    // was applied.
    QVERIFY(shown >= 1 && shown < static_cast<int>(before.size()));
    QVERIFY(allMatch);
    QCOMPARE(find->Result(), -1);
    QCOMPARE(f.Rows(1, db.GetServiceViewCount()), before);

    // "Find" with the wanted service's row selected makes it current.
    const QString name = QString::fromStdString(db.GetServiceName(wanted));
    WhenShown(find, [&] {
      find->findChild<QLineEdit*>("E_ProgName")->setText(name);
      auto* results = find->findChild<QTableView*>("XSG_FindSer");
      for (int r = 0; r < results->model()->rowCount(); ++r)
        if (results->model()->index(r, 0).data().toInt() == wanted + 1) results->selectRow(r);
      find->findChild<QPushButton*>("SB_Find")->click();
    });
    f.Find<QToolButton>("TB_Find")->click();
    QCOMPARE(find->Result(), wanted);
    QCOMPARE(db.GetCurrentService(), wanted);
    QCOMPARE(f.page->GridRow(), 12);
    QCOMPARE(f.Rows(1, db.GetServiceViewCount()), before);
  }

  void moveToRefusesOutsideTheView() {
    m_DataBase& db = f.Db();
    const int count = db.GetServiceViewCount();
    const int moved = f.Slot(5);
    f.ClickCell(5, 0);
    FormMove* move = f.page->MoveForm();
    // The expected range runs from 1 to the number of services in the view.
    const QString area = QString("(area: 1 ~ %1)").arg(count);
    QStringList notices;
    WhenShown(move, [&] {
      auto* box = move->findChild<QLineEdit*>("E_Move");
      auto* go = move->findChild<QPushButton*>("SB_OK");
      // Zero, one past the count and an empty box are each refused. Each time the notice appears,
      // the dialog stays open and the box is cleared for the next try.
      for (const QString& text : {QString("0"), QString::number(count + 1), QString()}) {
        box->setText(text);
        go->click();
        notices << f.LastMessage();
        QVERIFY(move->isVisible());
        QVERIFY(box->text().isEmpty());
      }
      // "2" is inside the range, so OK moves the current service to row 2.
      box->setText("2");
      go->click();
    });
    // Triggering the action opens the modal dialog, so the queued step has run by the time this
    // call returns.
    f.form->findChild<QAction*>("Moveto1")->trigger();
    QCOMPARE(notices.size(), 3);
    for (const QString& notice : notices) QCOMPARE(notice, "Invalid data.\n\n" + area);
    QCOMPARE(f.Slot(2), moved);
    QCOMPARE(f.page->GridRow(), 2);
    QVERIFY(f.form->Doc().IsModified());
  }
};

QTEST_MAIN(TestServiceGrid)
#include "TestServiceGrid.moc"
