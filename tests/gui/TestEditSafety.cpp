// Edits through the window change only what the user meant: a refused number leaves no trace,
// keys that type nothing write nothing, names are never cut, marks do not outlive their page,
// destroying answers are never the default, and another file replaces the document only after
// the unsaved changes were saved or given up and only when it loaded completely.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "PageFixture.h"
#include "ui/TransponderPage.h"
#include "window/QtUserDialogs.h"

namespace {
constexpr int kServiceTab = 0;
constexpr int kProviderTab = 3;
constexpr int kCasTab = 4;
constexpr int kTransponderTab = 5;
constexpr int kSatelliteTab = 6;

using Bytes = std::vector<uint8_t>;

// The file-side state of the document: the encoded database block and the system record.
Bytes FileState(const m_DataBase& db) {
  Bytes state = db.EncodeDatabase();
  Bytes system(dblayout::kSystemRecordSize);
  db.EncodeSystemRecord(system.data());
  state.insert(state.end(), system.begin(), system.end());
  return state;
}
}  // namespace

class TestEditSafety : public QObject {
  Q_OBJECT
  PageFixture f;

  QLineEdit* Edit(const char* name) { return f.Find<QLineEdit>(name); }
  // Puts the focus into `edit` with its whole text selected, as a click and Ctrl+A would.
  void Select(QLineEdit* edit) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  }
  void GoTo(int tab) {
    f.frame->GoTo(TabAt(tab));
    QCoreApplication::processEvents();
  }
  void Baseline() { QVERIFY(f.AcceptSetup()); }
  bool Modified() {
    QCoreApplication::processEvents();
    return f.form->Doc().IsModified();
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    f.OpenWindow();
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
  }
  void cleanup() { f.CloseWindow(); }

  void refusedNumberLeavesNoTrace_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("service video PID") << kServiceTab << "E_Vid"
                                       << "9999";
    QTest::newRow("service id") << kServiceTab << "E_SID"
                                << "99999";
    QTest::newRow("service page frequency") << kServiceTab << "E_SerTpFre"
                                            << "99999";
    QTest::newRow("service page symbol rate") << kServiceTab << "E_SerTpSys"
                                              << "99999";
    QTest::newRow("transponder frequency") << kTransponderTab << "E_SatTpFre"
                                           << "99999";
    QTest::newRow("transponder symbol rate") << kTransponderTab << "E_SatTpSys"
                                             << "99999";
    QTest::newRow("longitude") << kSatelliteTab << "E_SatLong"
                               << "400";
    QTest::newRow("auto-scan frequency") << kSatelliteTab << "E_AntAutoTpFreq"
                                         << "99999";
  }
  void refusedNumberLeavesNoTrace() {
    QFETCH(int, tab);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    GoTo(tab);
    QLineEdit* e = Edit(edit.toLatin1().constData());
    const QString shown = e->text();
    const Bytes before = FileState(f.Db());
    const size_t notices = f.MessageCount();
    Select(e);
    QTest::keyClicks(e, typed);  // every prefix but the whole entry is a valid number
    QCOMPARE(f.MessageCount(), notices + 1);
    QVERIFY(FileState(f.Db()) == before);
    QCOMPARE(e->text().trimmed(), shown.trimmed());
    QVERIFY(!Modified());
  }

  void numericFiltersPassKeysThatTypeNothingAndPasteDigits() {
    QLineEdit* vid = Edit("E_Vid");
    const int slot = f.Db().GetCurrentService();
    Select(vid);
    QTest::keyClicks(vid, "1x2-3 ");  // typed characters other than digits are refused
    QCOMPARE(vid->text(), QString("123"));
    QApplication::clipboard()->setText("4a5\n6");
    Select(vid);
    QTest::keyClick(vid, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(vid->text(), QString("456"));
    QCOMPARE(f.Db().GetServiceVideoPidText(slot), std::string("456"));
    // Tab leaves the field, Shift+Tab comes back.
    QTest::keyClick(vid, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != vid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), vid);

    // A selection survives the keys that type nothing: Ctrl+A, then the digits replace it.
    QLineEdit* frequency = Edit("E_SerTpFre");
    Select(frequency);
    QTest::keyClicks(frequency, "11111");
    QCOMPARE(frequency->text(), QString("11111"));
    QCOMPARE(f.Db().GetTransponderFrequencyText(f.Db().GetSelectedTransponder()), std::string("11111"));
    QLineEdit* symbolRate = Edit("E_SerTpSys");
    Select(symbolRate);
    QTest::keyClick(symbolRate, Qt::Key_Right, Qt::ShiftModifier);  // a selection key changes nothing
    Select(symbolRate);
    QTest::keyClicks(symbolRate, "22000");
    QCOMPARE(symbolRate->text(), QString("22000"));
  }

  void tabLeavesEveryNumericFieldOfEveryPage() {
    for (int tab = 0; tab < f.form->PageControl()->count(); ++tab) {
      if (!f.form->PageControl()->isTabVisible(tab)) continue;
      GoTo(tab);
      for (QLineEdit* e : f.form->PageControl()->widget(tab)->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->focusPolicy() == Qt::NoFocus) continue;
        e->setFocus();
        if (QApplication::focusWidget() != e) continue;
        QTest::keyClick(e, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() != e, qPrintable(e->objectName()));
      }
    }
  }

  void namesAreWrittenOnlyWhenTyped() {
    // Over-long stored names, as files written by other tools hold them.
    m_DataBase& db = f.Db();
    db.BuildProviderView();
    db.BuildCasView();
    const int provider = db.GetProviderViewEntry(1);
    const int cas = db.GetCasViewEntry(1);
    {
      // A rename keeps 13 characters; the record's field holds more.
      std::vector<uint8_t> block = db.EncodeDatabase();
      uint8_t* record = block.data() + dblayout::kProviderOffset + provider * dblayout::kProviderRecordSize;
      const std::string shown = db.GetProviderName(provider);
      auto* at = std::search(record, record + dblayout::kProviderRecordSize, shown.begin(), shown.end());
      const char kLong[] = "Media Broadcast";
      QVERIFY(at + sizeof kLong <= record + dblayout::kProviderRecordSize);
      std::copy(kLong, kLong + sizeof kLong, at);
      db.DecodeProviders(block.data());
    }
    QCOMPARE(db.GetProviderName(provider), std::string("Media Broadcast"));
    Baseline();
    db.SetSelectedProvider(provider);
    db.SetSelectedCas(cas);
    const Bytes before = FileState(db);
    for (const auto& [tab, edit] : {std::pair{kProviderTab, "E_ProName"}, std::pair{kCasTab, "E_CASName"}}) {
      GoTo(tab);
      QLineEdit* e = Edit(edit);
      e->setFocus();
      for (auto key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) QTest::keyClick(e, key);
      QTest::keyClick(e, Qt::Key_Home, Qt::ShiftModifier);
      QTest::keyClick(e, Qt::Key_End);
      QTest::keyClicks(e, "X");  // no room: refused, nothing else dropped
    }
    QVERIFY(FileState(db) == before);
    QCOMPARE(db.GetProviderName(provider), std::string("Media Broadcast"));
    QVERIFY(!Modified());

    // A full satellite name takes no further character, at the end or in the middle.
    GoTo(kSatelliteTab);
    const int satellite = db.GetSelectedSatellite();
    QLineEdit* name = Edit("E_AntName");
    Select(name);
    QTest::keyClicks(name, "ABCDEFGHIJKLMNOPQR");
    QCOMPARE(db.GetAntennaName(satellite), std::string("ABCDEFGHIJKLMNOPQR"));
    name->setCursorPosition(5);
    QTest::keyClicks(name, "T");
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, "S");
    QCOMPARE(name->text(), QString("ABCDEFGHIJKLMNOPQR"));
    QCOMPARE(db.GetAntennaName(satellite), std::string("ABCDEFGHIJKLMNOPQR"));
  }

  void enteringTheTransponderPageClearsEveryMark() {
    m_DataBase& db = f.Db();
    int elsewhere = -1;
    const int shownSatellite = db.GetServiceSatellite(db.GetCurrentService());
    for (int t = 0; t < dblayout::kTransponderCount && elsewhere < 0; ++t)
      if (db.IsTransponderUsed(t) && db.GetTransponderSatellite(t) != shownSatellite) elsewhere = t;
    QVERIFY(elsewhere >= 0);
    db.SetTransponderMark(elsewhere, true);
    GoTo(kTransponderTab);
    for (int t = 0; t < dblayout::kTransponderCount; ++t) QVERIFY(!db.IsTransponderMarked(t));
  }

  void destroyingQuestionsDefaultToTheSafeAnswer() {
    // Through the window: each question that deletes or discards asks with the safe default.
    f.dialogs->fallback = Answer::No;
    f.page->PM_SerDeleteServiceClick();
    QVERIFY(f.dialogs->log.back().safeDefault);
    GoTo(kTransponderTab);
    f.frame->Transponder().PM_SatTpDelTpClick();
    QVERIFY(f.dialogs->log.back().safeDefault);
    GoTo(kServiceTab);
    f.Find<QToolButton>("SB_Lock")->click();
    f.dialogs->fallback = Answer::Cancel;  // the close question's safe answer keeps the window
    QVERIFY(!f.form->close());
    QVERIFY(f.dialogs->log.back().safeDefault);

    // And the message boxes: Enter answers No, or Cancel where there is no No.
    QWidget parent;
    QtUserDialogs boxes(&parent, nullptr);
    for (const uint16_t code : {15, 42, 54, 14}) {
      bool safeDefault = false;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QAbstractButton* safe =
            box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Cancel);
        safeDefault = safe && static_cast<QAbstractButton*>(box->defaultButton()) == safe;
        QTest::keyClick(box, Qt::Key_Return);
      });
      QVERIFY(!AskMessage(boxes, code));
      QVERIFY2(safeDefault, qPrintable(QString::number(code)));
    }
  }

  void openAsksToSaveAndKeepsTheDocumentWhenTheFileFails() {
    const QString cut = f.dir.filePath("cut.dld");
    {
      QFile demo(QString::fromStdString(f.demo));
      QVERIFY(demo.open(QIODevice::ReadOnly));
      QFile out(cut);
      QVERIFY(out.open(QIODevice::WriteOnly));
      out.write(demo.read(20000));
    }
    QLineEdit* name = Edit("E_SerName");
    Select(name);
    QTest::keyClicks(name, "Unsaved");
    QVERIFY(Modified());
    const Bytes edited = FileState(f.Db());
    const std::string path = f.form->Doc().Path();
    const uint8_t kind = f.Db().FileKind();
    QAction* open = f.form->findChild<QAction*>("Menu_OpenData");

    // Cancel: nothing is loaded.
    f.dialogs->answers = {Answer::Cancel};
    f.dialogs->paths = {f.demo};
    open->trigger();
    QCOMPARE(f.dialogs->log.back().type, ScriptedDialogs::Shown::Question);
    QVERIFY(f.dialogs->log.back().safeDefault);
    QCOMPARE(f.dialogs->CountOf(ScriptedDialogs::Shown::BusyShown), 1);  // the first open only
    QVERIFY(FileState(f.Db()) == edited);

    // Discard, then a file that does not load: the edited document stays exactly as it was.
    f.dialogs->answers = {Answer::No};
    f.dialogs->paths = {cut.toStdString()};
    open->trigger();
    QVERIFY(FileState(f.Db()) == edited);
    QCOMPARE(f.form->Doc().Path(), path);
    QCOMPARE(f.Db().FileKind(), kind);
    QVERIFY(f.form->Doc().IsOpen());
    QVERIFY(Modified());
    QCOMPARE(Edit("E_SerName")->text(), QString("Unsaved"));

    // Save: the changes reach the file before the other file is opened.
    f.dialogs->answers = {Answer::Yes};
    f.dialogs->paths = {f.demo};
    open->trigger();
    QVERIFY(!Modified());
    QCOMPARE(Edit("E_SerName")->text(), QString("Unsaved"));
  }

  void deletingAServiceNamedBySettingsMarksTheSettingsModified() {
    m_DataBase& db = f.Db();
    const int slot = db.GetCurrentService();
    QVERIFY(db.SetServiceLinkedService(0, slot));
    Baseline();
    f.dialogs->answers = {Answer::Yes};
    f.page->PM_SerDeleteServiceClick();
    QVERIFY(!db.IsServiceUsed(slot));
    QVERIFY(f.form->Doc().SettingsModified());
  }

  void undoAndRedoFollowTheEditsAndTheSavedState() {
    m_DataBase& db = f.Db();
    const int slot = db.GetCurrentService();
    const std::string vid = db.GetServiceVideoPidText(slot);
    QLineEdit* e = Edit("E_Vid");
    Select(e);
    QTest::keyClicks(e, "1234");
    Edit("E_Aud")->setFocus();
    QCoreApplication::processEvents();
    QAction* undo = f.form->findChild<QAction*>("Menu_Undo");
    QAction* redo = f.form->findChild<QAction*>("Menu_Redo");
    QCOMPARE(undo->text(), QString("Undo PID Edit"));
    // Ctrl+Z in a text field stays the field's own; the window's undo is the menu's.
    f.Grid()->setFocus();
    undo->trigger();
    QCOMPARE(db.GetServiceVideoPidText(slot), vid);
    QCOMPARE(Edit("E_Vid")->text(), QString::fromStdString(vid));
    QVERIFY(!Modified());
    QCOMPARE(redo->text(), QString("Redo PID Edit"));
    redo->trigger();
    QCOMPARE(db.GetServiceVideoPidText(slot), std::string("1234"));
    QVERIFY(Modified());

    // An undo puts back the page where the change was made.
    GoTo(kTransponderTab);
    QLineEdit* frequency = Edit("E_SatTpFre");
    Select(frequency);
    QTest::keyClicks(frequency, "11");
    GoTo(kServiceTab);
    undo->trigger();
    QCOMPARE(f.form->PageControl()->currentIndex(), kTransponderTab);
    undo->trigger();
    QCOMPARE(db.GetServiceVideoPidText(slot), vid);
    QVERIFY(!Modified());
    QVERIFY(f.form->close());  // back at the opened state: no question
  }
};

QTEST_MAIN(TestEditSafety)
#include "TestEditSafety.moc"
