// The SatcoDX and Optimize panels as the build switches leave them: hidden in the default build;
// with the switches on (a second build of this program) shown, off without a document, and each
// command giving the database the command line gives on the same input, as one undo step.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "PageFixture.h"
#include "doc/DocumentIO.h"
#include "window/BuildSwitches.h"
#include "window/TFormOptions.h"

namespace {

int RunCli(const QStringList& args) {
  QProcess p;
  p.start(TORVANE_CLI, args);
  p.waitForFinished(120000);
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

std::vector<uint8_t> EncodedFile(const QString& path) {
  m_DataBase db;
  db.SetFileKind(ReadDldFileKind(path.toStdString()));
  if (!LoadDldFile(db, path.toStdString(), "").ok) return {};
  return db.EncodeDatabase();
}

// One SatcoDX record: frequency in kHz, polarisation digit, position in tenths, symbol rate.
std::string SdxRecord(int frequencyKhz, char polarity, int position, int symbolRate) {
  std::string r(128, ' ');
  r.replace(10, 9, "Test Sat ");
  r.replace(33, 9, QString("%1").arg(frequencyKhz, 9, 10, QChar('0')).toStdString());
  r[42] = polarity;
  r.replace(51, 4, QString("%1").arg(position, 4, 10, QChar('0')).toStdString());
  r.replace(69, 5, QString("%1").arg(symbolRate, 5, 10, QChar('0')).toStdString());
  r[74] = '3';
  return r;
}

}  // namespace

class TestToolPanels : public QObject {
  Q_OBJECT
  PageFixture f;

  QString Path(const char* name) const { return f.dir.filePath(name); }
  Document& Doc() { return f.form->Doc(); }
  QToolButton* Button(const char* name) { return f.Find<QToolButton>(name); }
  // Answers the options dialog, which the next command shows modally, with OK or Cancel.
  void AnswerOptions(bool ok) {
    QTimer::singleShot(0, f.form.get(), [this, ok] {
      TFormOptions* options = f.form->OptionsForm();
      QVERIFY(options->isVisible());
      options->findChild<QPushButton*>(ok ? "SB_OK" : "SB_Can")->click();
    });
  }
  // Opens `path` and shows the Transponder page, whose satellite the optimiser works on.
  void OpenOnTransponderPage(const QString& path) {
    f.dialogs->paths.push_back(path.toStdString());
    f.form->findChild<QAction*>("Menu_OpenData")->trigger();
    QVERIFY(Doc().IsOpen());
    f.form->PageControl()->setCurrentIndex(5);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    f.OpenWindow();
    // What the program does after building its window.
    f.form->ShowToolPanels(buildswitch::kSatcoDxButton, buildswitch::kOptimizeButton);
  }
  void cleanup() { f.CloseWindow(); }

  void panelsFollowTheBuild() {
    QTRY_COMPARE(f.Find<QWidget>("P_SatCoDX")->isVisible(), buildswitch::kSatcoDxButton);
    QTRY_COMPARE(f.Find<QWidget>("P_Optimize")->isVisible(), buildswitch::kOptimizeButton);
    // A button of a hidden panel counts as disabled; its own setting follows the document.
    const auto enabled = [this](const char* name) {
      return !Button(name)->testAttribute(Qt::WA_ForceDisabled);
    };
    QVERIFY(enabled("SB_SatCoDX") && enabled("SB_Optimize"));
    QCOMPARE(Button("SB_SatCoDX")->isEnabled(), buildswitch::kSatcoDxButton);
    QCOMPARE(Button("SB_Optimize")->isEnabled(), buildswitch::kOptimizeButton);
    f.form->Doc().Close();
    QVERIFY(!enabled("SB_SatCoDX") && !enabled("SB_Optimize"));
    QVERIFY(!Button("SB_SatCoDX")->isEnabled() && !Button("SB_Optimize")->isEnabled());
  }

  void satcoDxButtonImportsLikeTheCommandLine() {
    if (!buildswitch::kSatcoDxButton) QSKIP("the SatcoDX button is not part of this build");
    m_DataBase& db = f.Db();
    const int position = db.GetAntennaLongitude(0);
    const QString sdx = Path("import.sdx");
    QFile file(sdx);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const std::string& r :
         {SdxRecord(11222000, '1', position, 27500), SdxRecord(12111000, '0', position, 22000)})
      file.write(r.data(), static_cast<qint64>(r.size()));
    file.close();

    // OK in the options dialog sets "SatcoDX With Same" to 1: the satellite's transponders are
    // replaced, as --replace does on the command line.
    AnswerOptions(true);
    f.dialogs->paths.push_back(sdx.toStdString());
    QTest::mouseClick(Button("SB_SatCoDX"), Qt::LeftButton);
    QCOMPARE(RunCli({"import", QString::fromStdString(f.demo), sdx, Path("imported.dld"), "--replace"}), 0);
    QVERIFY(db.EncodeDatabase() == EncodedFile(Path("imported.dld")));
    QVERIFY(Doc().IsModified());
    QCOMPARE(Doc().History().undoCount, 1);
    QVERIFY(f.dialogs->MessageTexts().empty());
  }

  void optimizeButtonOptimizesLikeTheCommandLine() {
    if (!buildswitch::kOptimizeButton) QSKIP("the Optimize button is not part of this build");
    // The satellite of the Transponder page gets a transponder no service uses.
    f.form->PageControl()->setCurrentIndex(5);
    const int satellite = f.Db().GetViewState().satellite;
    QVERIFY(satellite >= 0);
    const QString sdx = Path("unused.sdx");
    QFile file(sdx);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string r = SdxRecord(10777000, '1', f.Db().GetAntennaLongitude(satellite), 30000);
    file.write(r.data(), static_cast<qint64>(r.size()));
    file.close();
    const QString input = Path("with-unused.dld");
    QCOMPARE(RunCli({"import", QString::fromStdString(f.demo), sdx, input}), 0);
    OpenOnTransponderPage(input);
    QCOMPARE(f.Db().GetViewState().satellite, satellite);
    const int transponders = f.Db().GetTransponderCount();

    AnswerOptions(true);
    QTest::mouseClick(Button("SB_Optimize"), Qt::LeftButton);
    QCOMPARE(RunCli({"optimize", input, Path("optimized.dld"), "--satellite", QString::number(satellite),
                     "--same-symbol-rate", "--same-polarity", "--same-fec"}),
             0);
    QVERIFY(f.Db().GetTransponderCount() < transponders);
    QVERIFY(f.Db().EncodeDatabase() == EncodedFile(Path("optimized.dld")));
    QVERIFY(Doc().IsModified());
    QCOMPARE(Doc().History().undoCount, 1);
    QVERIFY(f.LastMessage().startsWith("Multiple Transponder deleted : "));
  }

  void cancelledOptionsDialogOptimizesNothing() {
    if (!buildswitch::kOptimizeButton) QSKIP("the Optimize button is not part of this build");
    f.form->PageControl()->setCurrentIndex(5);
    const std::vector<uint8_t> before = f.Db().EncodeDatabase();
    AnswerOptions(false);
    QTest::mouseClick(Button("SB_Optimize"), Qt::LeftButton);
    QVERIFY(f.Db().EncodeDatabase() == before);
    QVERIFY(!Doc().IsModified());
    QVERIFY(f.dialogs->MessageTexts().empty());
  }
};

QTEST_MAIN(TestToolPanels)
#include "TestToolPanels.moc"
