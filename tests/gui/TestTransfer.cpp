// Receiver transfers through the real main window and its progress window, against
// torvane-receiver-sim on a pseudo-terminal.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ScriptedDialogs.h"
#include "WindowTests.h"
#include "WiredWindow.h"
#include "app/MessageCatalogue.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocation.h"
#include "db/M_database.h"
#include "doc/SampleFile.h"
#include "link/TransferSession.h"
#include "link/window/TFormUpgrade.h"

namespace {

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

QString Caption(int number) { return QString::fromStdString(GetMessageText(static_cast<uint16_t>(number))); }

// The simulator on its own pseudo-terminal; its first output line is the device path.
class Simulator {
 public:
  // Appends a 20000 ms timeout to the caller's arguments, then blocks until the simulator starts
  // and prints its first line; if either wait fails, the device path stays empty.
  explicit Simulator(QStringList args) {
    args << "--timeout-ms"
         << "20000";
    m_process.start(TORVANE_SIMULATOR, args);
    if (m_process.waitForStarted() && m_process.waitForReadyRead())
      m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
  }
  // Terminates and waits for a simulator that is still running, so no simulator outlives the test
  // that made it.
  ~Simulator() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.terminate();
      m_process.waitForFinished();
    }
  }
  // Empty when the simulator did not start or printed nothing; the window is then pointed at an
  // empty device path.
  const QString& Device() const { return m_device; }
  // Exit code once the session is over as the receiver sees it; -1 when it did not end.
  int Finish() {
    // The window's event pump may already have seen the simulator end.
    if (m_process.state() != QProcess::NotRunning) m_process.waitForFinished();
    // A crash or a process still running after the wait both give -1, so the tests' comparisons
    // with 0 fail in either case.
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
               ? m_process.exitCode()
               : -1;
  }

 private:
  QProcess m_process;
  QString m_device;
};

}  // namespace

// Each test builds its own window on a fresh simulator with MakeWindow, drives a menu command, and
// checks the progress window, the status texts it showed, the files on disk and the open document.
class TestTransfer : public QObject {
  Q_OBJECT

 private:
  // One temporary folder serves every test, so tests remove or overwrite the files they reuse
  // before relying on them.
  QTemporaryDir m_dir;
  // Replaced by each MakeWindow and destroyed in cleanup.
  std::unique_ptr<WiredWindow> m_form;
  // Not owning: the window owns the dialogs after SetDialogs, so this pointer is valid only while
  // m_form lives.
  ScriptedDialogs* m_dialogs = nullptr;
  QStringList m_statuses;  // every text the status field showed, in order

  QString Path(const char* name) const { return m_dir.filePath(name); }
  SerialTransferCommands& Commands() { return m_form->transfers; }
  TFormUpgrade& Progress() { return Commands().FormUpgrade(); }

  // Port 1 of the settings file leads to `device`; the options dialog stays away.
  void MakeWindow(const QString& device) {
    // The settings are saved into the folder before the window is created on that same folder.
    SettingsFile ini(SettingsFilePath(m_dir.path().toStdString()));
    ini.Load();
    // Port number 1 matches the "COM1" entry written below; the download test expects "COM1" in
    // the progress window's port field.
    ini.WriteInt("MANAGE_OPTIONS", "Com", 1);
    ini.WriteInt("MANAGE_OPTIONS", "Show Rule Of Upgrade", 0);
    ini.WriteInt("MANAGE_OPTIONS", "Show Rule Of Download", 0);
    ini.WriteText("PORTS", "COM1", device.toStdString());
    QVERIFY(ini.Save());
    m_form = std::make_unique<WiredWindow>(m_dir.path().toStdString());
    // The raw pointer is taken before ownership moves into the window.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs = dialogs.get();
    m_form->SetDialogs(std::move(dialogs));
    m_form->show();
    // Cleared so a test sees only the statuses of the window it just made.
    m_statuses.clear();
    // Recording every change keeps the intermediate texts that later ones overwrite in the field.
    connect(Progress().StatusField(), &QLineEdit::textChanged, this,
            [this](const QString& t) { m_statuses << t; });
  }
  void OpenDocument(const QString& path, OpenCommand command) {
    // The queued path is consumed by the open dialog that the command asks for.
    m_dialogs->paths.push_back(path.toStdString());
    m_form->files.Open(command);
    QVERIFY(m_form->Doc().IsOpen());
  }
  void Trigger(const char* name) {
    QAction* a = m_form->findChild<QAction*>(name);
    // If the action is missing or disabled, the check fails and nothing is triggered.
    QVERIFY2(a && a->isEnabled(), name);
    a->trigger();
  }
  void Upload(const QString& target, bool defaultData) {
    // An empty target stands for a cancelled save dialog, as the uploadRefusedByUser row shows.
    m_dialogs->paths.push_back(target.toStdString());
    Trigger(defaultData ? "PM_UpgradeDefault" : "PM_UpgradeData");
  }
  // After every transfer the main window is usable again and the progress window is gone.
  void CheckTransferOver() {
    QVERIFY(m_form->isEnabled());
    QVERIFY(!Progress().isVisible());
  }
  // The main page is visible only while the window shows a document.
  bool PagesShown() const { return m_form->findChild<QWidget*>("P_Main")->isVisible(); }

 private slots:
  void initTestCase() { QVERIFY(m_dir.isValid()); }
  void cleanup() {
    // Closes the document before the window is destroyed.
    if (m_form) m_form->Doc().Close();
    m_form.reset();
  }

  void downloadArrivesByteForByte_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("modified");
    // The kind is the file-kind value written into the sample file; the test also expects it as
    // the progress bar's maximum.
    QTest::newRow("data file, unchanged") << 17 << false;
    QTest::newRow("default file, edited") << 4 << true;
  }
  void downloadArrivesByteForByte() {
    QFETCH(int, kind);
    QFETCH(bool, modified);
    const QString file = Path(kind == 17 ? "send-data.dld" : "send-default.dld");
    const QString received = Path("received.dld");
    // Removed so a file left by the other row cannot satisfy the comparison.
    QFile::remove(received);
    QVERIFY(WriteSampleFile(file.toStdString(), kind == 17 ? SampleProfile::Empty : SampleProfile::Demo,
                            static_cast<uint8_t>(kind))
                .ok);
    // With --save the simulator writes what it receives to `received`.
    Simulator sim({"--save", received});
    MakeWindow(sim.Device());
    OpenDocument(file, kind == 17 ? OpenCommand::Data : OpenCommand::Default);
    // Captured after opening but before any edit, so the edited row can show that the download
    // saved first.
    const QByteArray before = ReadAll(file);
    if (modified) MakeUnsavedChange(m_form->Doc());

    // The checks below run right after the trigger, so the whole transfer has ended by the time it
    // returns.
    Trigger("Menu_Download");

    CheckTransferOver();
    QCOMPARE(sim.Finish(), 0);
    // Caption 62 for a data file, 63 for a default file.
    QCOMPARE(Progress().windowTitle(), Caption(kind == 17 ? 62 : 63));
    QCOMPARE(Progress().ComField()->text(), QString("COM1"));
    QCOMPARE(Progress().FileNameField()->text(), file);
    QCOMPARE(Progress().StatusField()->text(), QString("Update Success!"));
    // Intermediate texts are looked up in the recorded list; the field itself ends on "Update
    // Success!".
    for (const char* text :
         {"Connectting...", "Transfering Data:  100%", "Erase flash...  100%", "Program flash...  100%"})
      QVERIFY2(m_statuses.contains(text), text);
    QCOMPARE(Progress().ProgressBar()->maximum(), kind);
    QCOMPARE(Progress().ProgressBar()->value(), kind);  // the bar filled once in the last phase

    // Read after the transfer, because the edited row's document is saved before sending.
    const QByteArray sent = ReadAll(file);
    QCOMPARE(ReadAll(received), sent);
    QVERIFY(!m_form->Doc().IsModified());
    if (modified) {
      QVERIFY(sent != before);
      QCOMPARE(int(sent.at(59)), kind == 4 ? 1 : 0);  // the save already marks a default file
    } else {
      QCOMPARE(sent, before);  // nothing to save, nothing saved
    }
  }

  void uploadOpensReceivedFile_data() {
    QTest::addColumn<bool>("defaultData");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("data into a new file") << false << false;
    QTest::newRow("default over an old file") << true << true;
  }
  void uploadOpensReceivedFile() {
    QFETCH(bool, defaultData);
    QFETCH(bool, targetExists);
    const int kind = defaultData ? 4 : 17;
    const QString served = Path("served.dld");
    const QString target = Path("uploaded.dld");
    // The simulator serves this file; its kind decides which kind the opened result must have.
    QVERIFY(WriteSampleFile(served.toStdString(), SampleProfile::Demo, static_cast<uint8_t>(kind)).ok);
    QFile::remove(target);
    QFile::remove(target + ".bak");
    // In the second row an old target exists, which brings up the overwrite question.
    if (targetExists) WriteAll(target, "old");
    Simulator sim({"--serve", served});
    MakeWindow(sim.Device());
    // Answers that question Yes; in the new-file row no question is asked and the answer goes
    // unused.
    m_dialogs->answers.push_back(Answer::Yes);

    Upload(target, defaultData);

    CheckTransferOver();
    QCOMPARE(sim.Finish(), 0);
    // Caption 61 for a default upload, 60 for a data upload.
    QCOMPARE(Progress().windowTitle(), Caption(defaultData ? 61 : 60));
    QCOMPARE(Progress().StatusField()->text(), QString("Update Success!"));
    QCOMPARE(m_dialogs->CountOf(ScriptedDialogs::Shown::Question), targetExists ? 1 : 0);
    QVERIFY(m_form->Doc().IsOpen());
    QCOMPARE(int(m_form->Doc().Database().FileKind()), kind);
    QCOMPARE(QString::fromStdString(m_form->Doc().Path()), target);
    QVERIFY(PagesShown());
    QVERIFY(!QFile::exists(QString::fromStdString(rlink::UploadTempPath(target.toStdString()))));
    const QByteArray got = ReadAll(target);
    const QByteArray sent = ReadAll(served);
    QCOMPARE(int(got.at(59)), defaultData ? 1 : 0);
    // Only bytes from offset 79 on are compared; byte 59 is checked on its own above.
    QCOMPARE(got.mid(79), sent.mid(79));
    // The file the upload replaced is kept beside it.
    QCOMPARE(QFile::exists(target + ".bak"), targetExists);
    if (targetExists) QCOMPARE(ReadAll(target + ".bak"), QByteArray("old"));
  }

  void uploadRefusedByUser_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("save dialog cancelled") << QString();
    QTest::newRow("overwrite answered Cancel") << QString("keep.dld");
  }
  void uploadRefusedByUser() {
    QFETCH(QString, chosen);
    const QString doc = Path("open.dld");
    QVERIFY(WriteSampleFile(doc.toStdString(), SampleProfile::Empty, 17).ok);
    WriteAll(Path("keep.dld"), "keep");
    // The port path does not exist; the test expects the refusal before any transfer, so the port
    // is never needed.
    MakeWindow(Path("no-such-port"));
    OpenDocument(doc, OpenCommand::Data);
    // Cancel answers the overwrite question in the second row.
    m_dialogs->answers.push_back(Answer::Cancel);

    Upload(chosen.isEmpty() ? QString() : Path(chosen.toLatin1().constData()), true);

    QCOMPARE(ReadAll(Path("keep.dld")), QByteArray("keep"));
    // The title is still the default one, showing the progress window was never set up for a
    // transfer.
    QCOMPARE(Progress().windowTitle(), QString("FormUpgrade"));  // never shown
    QVERIFY(m_statuses.isEmpty());
    QCOMPARE(int(m_form->Doc().Database().FileKind()), 17);
    QVERIFY(m_form->Doc().IsOpen());
    QVERIFY(PagesShown());
  }

  // Cancel while the editor waits for a receiver that never answers.
  void cancelEndsTheWait_data() {
    QTest::addColumn<bool>("download");
    QTest::newRow("upload") << false;
    QTest::newRow("download") << true;
  }
  void cancelEndsTheWait() {
    QFETCH(bool, download);
    const QString doc = Path("open.dld");
    const QString target = Path("target.dld");
    QVERIFY(WriteSampleFile(doc.toStdString(), SampleProfile::Empty, 17).ok);
    WriteAll(target, "old");
    // With --silent the simulator never answers, so the editor waits until cancelled.
    Simulator sim({"--silent"});
    MakeWindow(sim.Device());
    OpenDocument(doc, OpenCommand::Data);
    const QByteArray docBefore = ReadAll(doc);
    // Clicks Cancel as soon as the progress window waits for the receiver.
    QTimer watcher;
    bool clicked = false;
    connect(&watcher, &QTimer::timeout, this, [&] {
      if (clicked || Progress().StatusField()->text() != "Connectting...") return;
      QVERIFY(!m_form->isEnabled());
      QVERIFY(Progress().CancelButton()->isEnabled());
      clicked = true;
      QTest::mouseClick(Progress().CancelButton(), Qt::LeftButton);
    });
    watcher.start(0);
    // For the upload row the target exists, so the overwrite question is answered Yes.
    m_dialogs->answers.push_back(Answer::Yes);

    if (download)
      Trigger("Menu_Download");
    else
      Upload(target, true);

    QVERIFY(clicked);
    CheckTransferOver();
    // The cancel must also close the serial port, not just hide the window.
    QVERIFY(!Commands().Channel().IsPortOpen());
    QCOMPARE(m_statuses.last(), QString("Update failed!"));
    QVERIFY(!m_statuses.contains("Connect failed!"));  // a cancelled wait is not a refusal
    QCOMPARE(ReadAll(target), QByteArray("old"));
    QVERIFY(!QFile::exists(QString::fromStdString(rlink::UploadTempPath(target.toStdString()))));
    QCOMPARE(ReadAll(doc), docBefore);
    // The open document keeps its kind, so saving it later writes a data file again.
    QCOMPARE(int(m_form->Doc().Database().FileKind()), 17);
    QCOMPARE(QString::fromStdString(m_form->Doc().Path()), doc);
  }

  void connectFailures_data() {
    QTest::addColumn<bool>("badPort");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("wrong first frame")
        << false << QStringList{"Connectting...", "Connect failed!", "Update failed!"};
    // Opening the port fails before any status is written.
    QTest::newRow("port cannot be opened") << true << QStringList{};  // the field stays empty
  }
  void connectFailures() {
    QFETCH(bool, badPort);
    QFETCH(QStringList, texts);
    const QString target = Path("never.dld");
    QFile::remove(target);
    Simulator sim({"--wrong-first-frame"});
    // In the bad-port row the simulator still runs but the window is pointed at a missing path.
    const QString device = badPort ? Path("missing-tty") : sim.Device();
    MakeWindow(device);

    Upload(target, false);

    CheckTransferOver();
    QCOMPARE(m_statuses, texts);
    // No failed connection may leave a target file behind or open a document.
    QVERIFY(!QFile::exists(target));
    QVERIFY(!m_form->Doc().IsOpen());
    const auto messages = m_dialogs->MessageTexts();
    if (badPort) {
      QCOMPARE(messages.size(), size_t(1));
      QCOMPARE(QString::fromStdString(messages[0]), "Error: Unable to open " + device + " !");
    } else {
      QVERIFY(messages.empty());
    }
  }

  // A download after a save that failed would send the old file as if the edits had gone out.
  void failedSaveStopsDownload() {
    // The document's folder goes away while it is open.
    QVERIFY(QDir().mkpath(Path("going-folder")));
    const QString doc = Path("going-folder/open.dld");
    QVERIFY(WriteSampleFile(doc.toStdString(), SampleProfile::Demo, 17).ok);
    Simulator sim({});
    MakeWindow(sim.Device());
    OpenDocument(doc, OpenCommand::Data);
    MakeUnsavedChange(m_form->Doc());
    // Removed after opening, so the save that precedes the download has nowhere to write.
    QVERIFY(QDir(Path("going-folder")).removeRecursively());

    Trigger("Menu_Download");

    CheckTransferOver();
    const auto messages = m_dialogs->MessageTexts();
    QCOMPARE(messages.size(), size_t(1));  // the save's error
    QVERIFY(QString::fromStdString(messages[0]).startsWith("Save File Error"));
    QVERIFY(m_statuses.isEmpty());  // the receiver was never contacted
    // The edits stay unsaved because the save failed.
    QVERIFY(m_form->Doc().IsModified());
  }

  void progressBarFillsOncePerPhase() {
    // A progress window on its own, with no main window or transfer.
    TFormUpgrade form;
    QCOMPARE(form.ProgressBar()->maximum(), 100);
    // Resets the bar before the phases report progress.
    form.OnProgressReset();
    QList<int> seen;
    for (rlink::ProgressPhase phase : {rlink::ProgressPhase::Erase, rlink::ProgressPhase::Program})
      for (int j = 1; j <= 4; ++j) {
        // Each call reports step j of 4; the bar takes 4 as its maximum and j as its value, so the
        // second phase starts again from 1.
        form.OnProgress(phase, j, 4);
        seen << form.ProgressBar()->value();
      }
    QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 1, 2, 3, 4}));
    QCOMPARE(form.ProgressBar()->maximum(), 4);
  }
};

// Generates the main function that creates the application and runs every private slot as a test.
QTEST_MAIN(TestTransfer)
#include "TestTransfer.moc"
