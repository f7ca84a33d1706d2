// Opening and saving through the real main window, with scripted answers for its dialogs.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <filesystem>

#include "BadFiles.h"
#include "ScriptedDialogs.h"
#include "WindowTests.h"
#include "WiredWindow.h"
#include "app/MessageCatalogue.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "db/M_database.h"
#include "doc/DocumentIO.h"
#include "doc/SampleFile.h"
#include "window/QtUserDialogs.h"

// Drives the real main window through its file commands, with a `ScriptedDialogs` object standing
// in for every dialog. `init` builds a fresh `WiredWindow`, hands it the scripted dialogs and
// keeps a pointer to them, so each test queues its answers, such as file paths, before it fires a
// command. It then reads back the messages shown through `LastMessage`. `initTestCase` writes two
// demo files into one temporary folder, `m_data` as kind 17 and `m_default` as kind 4, and every
// test opens copies of these or the files themselves.
class TestFileCommands : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<WiredWindow> m_form;
  // Not owned: the window owns the dialogs after `SetDialogs`, so this pointer is only valid
  // between `init` and `cleanup`.
  ScriptedDialogs* m_dialogs = nullptr;
  std::string m_data, m_default;

  // Fails the current test if the action is missing or still disabled; QVERIFY2 returns from this
  // helper, so the action is then never triggered.
  void Trigger(const char* name) {
    m_form->Menu_FileClick();  // opening the File menu enables the save items
    QAction* a = m_form->findChild<QAction*>(name);
    QVERIFY2(a, name);
    QVERIFY2(a->isEnabled(), name);
    a->trigger();
  }
  // The path is queued before the command so the scripted open dialog has an answer when the
  // command asks for one.
  void OpenData(const std::string& path) {
    m_dialogs->paths.push_back(path);
    Trigger("Menu_OpenData");
  }
  // Returns an empty string when no message has been shown yet.
  QString LastMessage() const {
    const auto texts = m_dialogs->MessageTexts();
    return texts.empty() ? QString() : QString::fromStdString(texts.back());
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    m_data = m_dir.filePath("demo data.dld").toStdString();
    m_default = m_dir.filePath("demo-default.dld").toStdString();
    // The last argument is the file kind that `FileKind()` reports after opening, 17 here and 4
    // below.
    QVERIFY(WriteSampleFile(m_data, SampleProfile::Demo, 17).ok);
    QVERIFY(WriteSampleFile(m_default, SampleProfile::Demo, 4).ok);
  }
  void init() {
    // Removing the settings file gives every test an empty recent-file list, which the count of 2
    // in `missingReopenFileDropsFromTheList` relies on.
    QFile::remove(m_dir.filePath("Velmora.ini"));
    m_form = std::make_unique<WiredWindow>(m_dir.path().toStdString());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs = dialogs.get();
    m_form->SetDialogs(std::move(dialogs));
    m_form->show();
  }
  void cleanup() {
    m_form->Doc().Close();
    m_form.reset();
  }

  void openEachKind() {
    OpenData(m_data);
    QVERIFY(m_form->Doc().IsOpen());
    QCOMPARE(m_form->Doc().Database().FileKind(), 17);
    QVERIFY(m_form->findChild<QToolButton*>("TB_Save")->isEnabled());
    QCOMPARE(m_form->Doc().Path(), m_data);

    m_dialogs->paths.push_back(m_default);
    Trigger("Menu_OpenDefault");
    QCOMPARE(m_form->Doc().Database().FileKind(), 4);
    QCOMPARE(m_form->Doc().Path(), m_default);
    QCOMPARE(m_form->Doc().Database().GetUsedServiceCount(), 420);
  }

  void refusedKindKeepsDocumentAndPath() {
    OpenData(m_data);
    // Open Data refuses the kind-4 file; only the first line of the message is compared, since
    // more text may follow the newline.
    OpenData(m_default);
    QCOMPARE(LastMessage().section('\n', 0, 0), QString("Open File Error: partition number wrong!"));
    QVERIFY(m_form->Doc().IsOpen());
    QCOMPARE(m_form->Doc().Path(), m_data);
    QCOMPARE(m_form->Doc().Database().FileKind(), 17);
  }

  void missingReopenFileDropsFromTheList() {
    const std::string gone = m_dir.filePath("gone.dld").toStdString();
    std::filesystem::copy_file(m_data, gone, std::filesystem::copy_options::overwrite_existing);
    OpenData(gone);
    OpenData(m_data);
    std::filesystem::remove(gone);
    // The newest file is listed first, so entry 2 is `gone`, opened before `m_data`.
    QCOMPARE(ReadRecentFiles(m_form->Settings()).size(), size_t(2));
    m_form->SB_LatestFileClick(2);
    QCOMPARE(LastMessage().section('\n', 0, 0), QString("Open File Error: file not exist!"));
    // The failed entry is dropped and `m_data` is left as the only one.
    QCOMPARE(ReadRecentFiles(m_form->Settings()), std::vector<std::string>{m_data});
    QVERIFY(m_form->Doc().IsOpen());  // the open document stays
  }

  void unopenableFilesSayWhy() {
    const QString dir = m_dir.filePath("bad");
    QVERIFY(QDir().mkpath(dir));
    for (const badfiles::Case& c : badfiles::Make(dir.toStdString())) {
      // Reopening `m_data` each round means every bad file is tried with a document already open.
      OpenData(m_data);
      m_dialogs->paths.push_back(c.path);
      Trigger(c.command == KindWanted::Default ? "Menu_OpenDefault" : "Menu_OpenData");
      // The expected message is the catalogue text for the case's code, a newline, then the case's
      // reason.
      QCOMPARE(LastMessage(), QString::fromStdString(GetMessageText(static_cast<uint16_t>(c.messageCode)) +
                                                     "\n" + c.reason));
      // A refused file and a file that fails to load both leave the open document.
      QVERIFY(m_form->Doc().IsOpen());
    }
  }

  void saveAsReloadsTheSavedFile() {
    OpenData(m_data);
    m_form->Doc().Change("Service Name", [&] {
      m_form->Doc().Database().SetServiceName(m_form->Doc().Database().GetFirstService(), "Renamed");
    });
    const std::string target = m_dir.filePath("saved-as.dld").toStdString();
    m_dialogs->paths.push_back(target);
    // Saving to Default switches the document to kind 4 and reopens it from the new path.
    Trigger("Menu_SaveToDefault");
    QCOMPARE(m_form->Doc().Path(), target);
    QCOMPARE(m_form->Doc().Database().FileKind(), 4);
    QVERIFY(m_form->Doc().IsOpen());
    QVERIFY(!m_form->Doc().IsModified());
    QCOMPARE(QString::fromStdString(
                 m_form->Doc().Database().GetServiceName(m_form->Doc().Database().GetFirstService())),
             QString("Renamed"));
    // The saved-as file becomes the newest recent entry.
    QCOMPARE(ReadRecentFiles(m_form->Settings()).front(), target);
  }

  void failedSaveLeavesTheTargetAndSaysWhy() {
    const QByteArray before = ReadAll(m_data);
    // The target folder turns into a file: nothing can be written beside the document any more.
    const std::string folder = m_dir.filePath("gone-folder").toStdString();
    std::filesystem::create_directory(folder);
    const std::string target = folder + "/doc.dld";
    std::filesystem::copy_file(m_data, target);
    OpenData(target);
    MakeUnsavedChange(m_form->Doc());
    // Replacing the folder with a plain file of the same name leaves doc.dld with no directory to
    // be written into.
    std::filesystem::remove_all(folder);
    QFile blocker(QString::fromStdString(folder));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Trigger("Menu_Save");
    QVERIFY2(LastMessage().startsWith("Save File Error"), qPrintable(LastMessage()));
    QVERIFY(LastMessage().contains("doc.dld"));
    QVERIFY(m_form->Doc().IsModified());
    // The original demo file is compared byte for byte, so the failed save cannot have written
    // there.
    QCOMPARE(ReadAll(m_data), before);
  }

  // The file dialogs name what they show the same way everywhere, and Compare offers backups.
  void fileDialogsNameTheirFiles() {
    OpenData(m_data);
    QCOMPARE(m_form->findChild<QMenu*>("Menu_SaveAs")->title(), QString("Save As..."));
    // Filters use "label|pattern" pairs joined by "|"; `ToQtFileFilter` turns each pair into the
    // Qt form and joins them with ";;".
    const std::string dld = "Receiver data files (*.dld)|*.dld|All files (*)|*";
    // Clearing the log first means exactly the three dialogs below are counted.
    m_dialogs->log.clear();
    Trigger("Menu_OpenData");
    Trigger("Menu_SaveToData");
    m_form->findChild<QAction*>("Menu_CompareWithFile")->trigger();
    QCOMPARE(m_dialogs->log.size(), size_t(3));
    QCOMPARE(m_dialogs->log[0].text, dld);
    QCOMPARE(m_dialogs->log[1].text, dld);
    QCOMPARE(m_dialogs->log[2].text,
             std::string("Receiver data files (*.dld)|*.dld|Backups (*.bak)|*.bak|All files (*)|*"));
    QCOMPARE(ToQtFileFilter(dld), QString("Receiver data files (*.dld);;All files (*)"));
  }

  void plainSaveWritesTheDocument() {
    OpenData(m_data);
    auto& db = m_form->Doc().Database();
    m_form->Doc().Change("Service Name", [&] { db.SetServiceName(db.GetFirstService(), "Saved name"); });
    Trigger("Menu_Save");
    QVERIFY(!m_form->Doc().IsModified());
    auto reread = std::make_unique<m_DataBase>();
    // The kind is set before loading, matching the kind-17 file that was saved.
    reread->SetFileKind(17);
    QVERIFY(LoadDldFile(*reread, m_data, "").ok);
    QCOMPARE(QString::fromStdString(reread->GetServiceName(reread->GetFirstService())),
             QString("Saved name"));
  }
};

QTEST_MAIN(TestFileCommands)
#include "TestFileCommands.moc"
