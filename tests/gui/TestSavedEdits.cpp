// Edits made through the window, saved with the Save button, read back by torvane-cli exactly
// as they were made.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

#include "PageFixture.h"

class TestSavedEdits : public QObject {
  Q_OBJECT
  PageFixture f;

  // Runs the command-line tool on the fixture's demo file and returns the JSON object whose "slot"
  // equals `slot`. A run longer than 30 seconds, a nonzero exit code or no matching slot all give
  // an empty object, so the caller's comparisons fail instead of waiting.
  QJsonObject DumpedService(int slot) {
    QProcess cli;
    cli.start(TORVANE_CLI, {"dump", "--json", QString::fromStdString(f.demo)});
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return {};
    const QJsonObject root = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    for (const auto& s : root["services"].toArray())
      if (s.toObject()["slot"].toInt() == slot) return s.toObject();
    return {};
  }
  // selectAll before keyClicks makes the typed text replace the edit's whole value rather than
  // append to it.
  void Type(const char* edit, const QString& text) {
    QLineEdit* e = f.Find<QLineEdit>(edit);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  void editsSurviveSaveAndReload() {
    const int slot = f.Db().GetCurrentService();
    QVERIFY(slot >= 0);
    // The lock button toggles, so the saved value expected at the end is the opposite of this
    // state, whatever the demo file held.
    const bool wasLocked = f.Db().IsServiceLocked(slot);
    Type("E_SerName", "Torvane Test 1");
    Type("E_Vid", "1234");
    Type("E_Aud", "1235");
    Type("E_PCR", "1236");
    Type("E_Pmt", "99");
    Type("E_SID", "54321");
    f.Find<QToolButton>("SB_Lock")->click();
    QVERIFY(f.form->Doc().IsModified());

    f.Find<QToolButton>("TB_Save")->click();
    // Save must clear the modified flag. Only then is the file on disk expected to hold the edits
    // that the command-line tool reads back.
    QVERIFY(!f.form->Doc().IsModified());

    const QJsonObject s = DumpedService(slot);
    QCOMPARE(s["name"].toString(), QString("Torvane Test 1"));
    QCOMPARE(s["video_pid"].toInt(), 1234);
    QCOMPARE(s["audio_pid"].toInt(), 1235);
    QCOMPARE(s["pcr_pid"].toInt(), 1236);
    QCOMPARE(s["pmt_pid"].toInt(), 99);
    QCOMPARE(s["service_id"].toInt(), 54321);
    QCOMPARE(s["locked"].toBool(), !wasLocked);
  }

  void namesAreSingleByteTexts() {
    // One typed character is one stored byte, and a stored byte shows as one character.
    const int slot = f.Db().GetCurrentService();
    QLineEdit* name = f.Find<QLineEdit>("E_SerName");
    name->setFocus();
    name->selectAll();
    // Each character goes out as its own key event. The key code is taken from its upper-case
    // form, and the event carries the character itself as text.
    for (const QChar c : QString::fromUtf8("T\u00e9l\u00e9 \u00c9t\u00e9"))  // keyClicks types ASCII only
      QTest::sendKeyEvent(QTest::Click, name, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    // The stored name is compared byte by byte: each accented character must be stored as the one
    // Latin-1 byte of its code point, not as a multi-byte UTF-8 sequence.
    QCOMPARE(f.Db().GetServiceName(slot), std::string("T\xe9l\xe9 \xc9t\xe9"));
    // Row 1, column 1 is the Name cell, and it must turn those bytes back into the same
    // characters.
    QCOMPARE(f.page->GridModel()->CellText(1, 1), QString::fromUtf8("T\u00e9l\u00e9 \u00c9t\u00e9"));
  }
};

QTEST_MAIN(TestSavedEdits)
#include "TestSavedEdits.moc"
