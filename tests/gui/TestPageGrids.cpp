// What the page grids share, through the real window on the demo file: the look of their head
// rows, and models that keep Qt's item-model contract through every page and a reopen.
#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QTableView>

#include "PageFixture.h"

namespace {
// Object names of every grid checked below, found by name in the real window.
const char* const kGrids[] = {"XSG_Service", "XSG_FavSer", "XSG_Fav1", "XSG_Fav2",
                              "XSG_Fav3",    "XSG_Fav4",   "XSG_Tp",   "XSG_Antenna"};
}  // namespace

class TestPageGrids : public QObject {
  Q_OBJECT
  PageFixture f;

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  void everyHeadRowIsNavyBoldAndUnderlined() {
    for (const char* name : kGrids) {
      const QAbstractItemModel* model = f.Find<QTableView>(name)->model();
      QVERIFY2(model->columnCount() > 0, name);
      for (int c = 0; c < model->columnCount(); ++c) {
        const QVariant colour = model->headerData(c, Qt::Horizontal, Qt::ForegroundRole);
        // Each header column must give a brush of navy, RGB 0, 0, 128, for its foreground colour.
        QVERIFY2(colour.canConvert<QBrush>() && colour.value<QBrush>().color() == QColor(0, 0, 128), name);
        const QFont font = model->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>();
        QVERIFY2(font.bold() && font.underline(), name);
      }
    }
  }

  void everyGridModelKeepsTheItemModelContract() {
    // The testers are kept alive for the whole function so they check every model signal sent
    // while the tabs change and the file is opened again.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (const char* name : kGrids)
      testers.push_back(std::make_unique<QAbstractItemModelTester>(
          f.Find<QTableView>(name)->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    auto* tabs = f.Find<QTabWidget>("PC_Main");
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      // Handles pending events so updates the window posts when a tab is shown run while the
      // testers are still watching.
      QCoreApplication::processEvents();
    }
    tabs->setCurrentIndex(0);
    // Queues the demo path as the answer to the open dialog, so the Open Data command reloads the
    // same file and the models are rebuilt under the testers.
    f.dialogs->paths.push_back(f.demo);
    f.form->findChild<QAction*>("Menu_OpenData")->trigger();
    QCoreApplication::processEvents();
  }
};

QTEST_MAIN(TestPageGrids)
#include "TestPageGrids.moc"
