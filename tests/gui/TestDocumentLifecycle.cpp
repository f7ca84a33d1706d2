// The document through the real window with its pages: the close question after a settings
// edit and a plain Save, the recent-files list as the File menu shows it, the first start,
// the file named at start-up, and saves that fail or cannot be stored.
#include <sys/resource.h>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <csignal>
#include <filesystem>

#include "PageFixture.h"
#include "WindowTests.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "db/M_database.h"
#include "files/Bytes.h"
#include "ui/SystemPage.h"

namespace {
// Lowers the largest file this process may write, for the lifetime of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit lower = m_old;
    lower.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

 private:
  rlimit m_old{};
};

QStringList VisibleReopenItems(TSDIAppForm& form) {
  form.Menu_FileClick();
  QStringList items;
  for (QAction* a : form.findChild<QMenu*>("Menu_Reopen")->actions())
    if (a->isVisible()) items << a->text();
  return items;
}
}  // namespace

class TestDocumentLifecycle : public QObject {
  Q_OBJECT
  PageFixture f;

  bool AsksOnClose() {
    const size_t before = f.dialogs->MessageTexts().size();
    f.dialogs->answers.push_back(Answer::Cancel);
    QCloseEvent close;
    QApplication::sendEvent(f.form.get(), &close);
    return f.dialogs->MessageTexts().size() > before && !close.isAccepted();
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    QFile::remove(f.dir.filePath("Velmora.ini"));
    f.OpenWindow();
  }
  void cleanup() { f.CloseWindow(); }

  // The settings stay marked as edited after a plain save, so later saves write the record; the
  // close question asks about unsaved changes only.
  void settingsEditOutlivesAPlainSaveButTheCloseQuestionDoesNot() {
    QVERIFY(!AsksOnClose());
    f.form->PageControl()->setCurrentIndex(TabIndex(PageTab::System));
    QComboBox* brightness = f.Find<QComboBox>("CB_VidBri");
    const int item = brightness->findText("Level7") >= 0 && brightness->currentText() != "Level7"
                         ? brightness->findText("Level7")
                         : brightness->findText("Level6");
    brightness->setCurrentIndex(item);
    emit brightness->activated(item);
    QVERIFY(f.form->Doc().SettingsModified());
    QVERIFY(f.form->Doc().IsModified());
    f.Find<QToolButton>("TB_Save")->click();
    QVERIFY(f.form->Doc().SettingsModified());
    QVERIFY(!f.form->Doc().IsModified());
    QVERIFY(!AsksOnClose());
    brightness->setCurrentIndex(brightness->findText("Level1"));
    emit brightness->activated(brightness->findText("Level1"));
    QVERIFY(AsksOnClose());
    QCOMPARE(f.LastMessage(), QString::fromStdString(GetMessageText(15)));
  }

  // The title names the file and carries the unsaved mark exactly while there are unsaved
  // changes; the status bar confirms a save, an export, an undo and a redo.
  void titleAndStatusBarFollowTheDocument() {
    QStatusBar* status = f.form->statusBar();
    QCOMPARE(f.form->windowTitle(), QString("demo.dld[*] - Torvane 2.0.12"));
    QVERIFY(!f.form->isWindowModified());
    MakeUnsavedChange(f.form->Doc());
    QVERIFY(f.form->isWindowModified());
    f.form->findChild<QAction*>("Menu_Undo")->trigger();
    QVERIFY(!f.form->isWindowModified());
    QCOMPARE(status->currentMessage(), QString("Undone: Test Edit"));
    f.form->findChild<QAction*>("Menu_Redo")->trigger();
    QVERIFY(f.form->isWindowModified());
    QCOMPARE(status->currentMessage(), QString("Redone: Test Edit"));
    f.Find<QToolButton>("TB_Save")->click();
    QVERIFY(!f.form->isWindowModified());
    QCOMPARE(status->currentMessage(), QString("Saved demo.dld"));
    const std::string csv = f.dir.filePath("list.csv").toStdString();
    f.dialogs->paths.push_back(csv);
    f.form->findChild<QAction*>("Menu_ExportList")->trigger();
    QCOMPARE(status->currentMessage(), QString("Exported list.csv"));
    f.form->Doc().Close();
    QCOMPARE(f.form->windowTitle(), QString("Torvane 2.0.12"));
    QVERIFY(!f.form->isWindowModified());
  }

  void recentFilesAsTheFileMenuShowsThem() {
    // Eleven documents: the list keeps the ten most recent, newest first.
    std::vector<std::string> files;
    for (int i = 0; i < 11; ++i) {
      files.push_back(f.dir.filePath(QString("doc%1.dld").arg(i)).toStdString());
      std::filesystem::copy_file(f.demo, files.back(), std::filesystem::copy_options::overwrite_existing);
      f.dialogs->paths.push_back(files.back());
      f.form->findChild<QAction*>("Menu_OpenData")->trigger();
    }
    QStringList items = VisibleReopenItems(*f.form);
    QCOMPARE(items.size(), 10);
    QVERIFY(items.first().contains("doc10.dld"));
    QVERIFY(!items.join("|").contains("doc0.dld"));
    // Reopening the fourth entry moves it to the head.
    f.form->SB_LatestFileClick(4);
    QCOMPARE(f.form->Doc().Path(), files[7]);
    items = VisibleReopenItems(*f.form);
    QVERIFY(items.first().contains("doc7.dld"));
    QCOMPARE(items.size(), 10);
  }

  void firstStartShowsNoRecentFiles() {
    f.CloseWindow();
    QFile::remove(f.dir.filePath("Velmora.ini"));
    f.form = std::make_unique<WiredWindow>(f.dir.path().toStdString());
    QVERIFY(VisibleReopenItems(*f.form).isEmpty());
    QCOMPARE(f.form->Options().port, 1);
    QVERIFY(!f.form->Doc().IsOpen());
    f.OpenWindow();  // leave a window for cleanup
  }

  void fileNamedAtStartUpIsRememberedWhole() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(f.dir.path());
    f.form->OpenAtStartup("demo.dld");
    QDir::setCurrent(previous);
    const std::string whole = QDir(f.dir.path()).absoluteFilePath("demo.dld").toStdString();
    QVERIFY(f.form->Doc().IsOpen());
    QCOMPARE(f.form->Doc().Path(), whole);
    QCOMPARE(ReadRecentFiles(f.form->Settings()).front(), whole);
  }

  void failedWriteLeavesTheExistingTarget() {
    const QByteArray before = ReadAll(f.demo);
    f.form->Doc().Change("Service Name",
                         [&] { f.Db().SetServiceName(f.Db().GetFirstService(), "Never written"); });
    const QStringList files = QDir(f.dir.path()).entryList({"demo.dld*"}, QDir::Files);
    // With the backup of the replaced file on, writing the backup fails first; without, the save.
    for (const bool backup : {true, false}) {
      f.form->Options().keepBackup = backup;
      {
        const FileSizeLimit limit(1000);  // far below the size of the container
        f.Find<QToolButton>("TB_Save")->click();
      }
      const QString message = f.LastMessage();
      QVERIFY2(message.startsWith(backup ? "The file to be replaced could not be kept" : "Save File Error"),
               qPrintable(message));
      QVERIFY2(message.contains("File too large"), qPrintable(message));  // the reason
      QVERIFY(f.form->Doc().IsModified());
      QCOMPARE(ReadAll(f.demo), before);
      QCOMPARE(QDir(f.dir.path()).entryList({"demo.dld*"}, QDir::Files), files);  // nothing left over
    }
  }

  void databaseTooLargeToStoreIsRefused() {
    // Random bytes in the service table do not compress: no bank can hold them. (From the System
    // page, whose leave check does not look at the services.)
    f.form->PageControl()->setCurrentIndex(TabIndex(PageTab::System));
    std::vector<uint8_t> block = f.Db().EncodeDatabase();
    uint32_t x = 12345;
    for (size_t i = dblayout::kServiceOffset; i < dblayout::kServiceOffset + 0x60000; ++i) {
      x = x * 1103515245u + 12345u;
      block[i] = static_cast<uint8_t>(x >> 24);
    }
    f.form->Doc().Change("Test Edit", [&] { f.Db().DecodeDatabase(block.data()); });
    const QByteArray before = ReadAll(f.demo);
    f.Find<QToolButton>("TB_Save")->click();
    QVERIFY2(f.LastMessage().contains("too large"), qPrintable(f.LastMessage()));
    QVERIFY(f.form->Doc().IsModified());
    QCOMPARE(ReadAll(f.demo), before);
  }
};

QTEST_MAIN(TestDocumentLifecycle)
#include "TestDocumentLifecycle.moc"
