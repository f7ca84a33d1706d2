// The main window shell: caption, the two states, menu rules, close question, options dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "WindowTests.h"
#include "WiredWindow.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "doc/Document.h"
#include "doc/DocumentCommands.h"
#include "doc/SampleFile.h"
#include "window/TFormOptions.h"
#include "window/TSDIAppForm.h"
#include "window/TtUsesForm.h"

namespace {
// Enabled state of a menu item, a submenu or a widget, by object name.
bool IsEnabled(QWidget* w, const QString& name) {
  // Checks a menu before a plain widget because a QMenu is itself a QWidget and its enabled state
  // lives on its menuAction; the lookups go menu, then action, then widget, and an unknown name
  // aborts the whole run through qFatal rather than failing one check.
  if (auto* menu = w->findChild<QMenu*>(name)) return menu->menuAction()->isEnabled();
  if (auto* action = w->findChild<QAction*>(name)) return action->isEnabled();
  auto* widget = w->findChild<QWidget*>(name);
  if (!widget) qFatal("no control %s", qPrintable(name));
  // The widget's own setting: the hidden SatcoDX and Optimize panels do not count.
  return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// Stands in for the window's file commands and records each call as a text line, so a test can
// compare the exact sequence; ConfirmClose always agrees, and Save records its command as a
// number, so SaveToData shows up as "save 1" in the test below.
struct RecordingFileCommands : FileCommands {
  QStringList calls;
  void Open(OpenCommand c) override { calls << (c == OpenCommand::Data ? "open data" : "open default"); }
  void Reopen(const std::string& path) override { calls << "reopen " + QString::fromStdString(path); }
  void OpenAtStartup(const std::string& path) override { calls << "start " + QString::fromStdString(path); }
  void Save(SaveCommand c) override { calls << QString("save %1").arg(int(c)); }
  bool ConfirmClose() override { return true; }
};
}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private:
  // One temporary folder serves every test function of this object; init deletes Velmora.ini in
  // it, so each test starts with no saved settings or recent files.
  QTemporaryDir m_dir;
  std::unique_ptr<WiredWindow> m_form;
  // Points into the ScriptedDialogs that init hands to the form, so it is used only while m_form
  // exists and is replaced on every init.
  ScriptedDialogs* m_dialogs = nullptr;

  // Opens a demo file as the window's document.
  void LoadDocument() {
    const std::string demo = m_dir.filePath("demo.dld").toStdString();
    // Both writing the sample and opening it must report ok, otherwise the calling test stops at
    // this point.
    QVERIFY(WriteSampleFile(demo, SampleProfile::Demo, 17).ok);
    QVERIFY(m_form->Doc().Open(demo, KindWanted::Data, m_form->WorkFolder()).ok);
  }

 private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    QFile::remove(m_dir.filePath("Velmora.ini"));
    // The form gets the temporary folder as its path, which is where Velmora.ini is expected to be
    // written in the option tests.
    m_form = std::make_unique<WiredWindow>(m_dir.path().toStdString());
    auto dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs = dialogs.get();
    m_form->SetDialogs(std::move(dialogs));
    m_form->show();
  }
  void cleanup() {
    m_form->Doc().Close();  // let it close without a question
    m_form.reset();
  }

  void captionAndTitle() {
    ConfigureApplication();
    QCOMPARE(QApplication::applicationName(), QString("[Velmora]"));
    QCOMPARE(m_form->windowTitle(), QString("Torvane 2.0.12"));
    const QStringList tabs = {"Service",  "Favorite",    "HD",        "Provider",
                              "CASystem", "Transponder", "Satellite", "System"};
    // The tab count must be exactly eight, and the loop then checks each caption in order, so the
    // Provider tab sits at index 3 and CASystem at index 4.
    QCOMPARE(m_form->PageControl()->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) QCOMPARE(m_form->PageControl()->tabText(i), tabs[i]);
  }

  void enableTableInBothStates() {
    // name, enabled after the reset, enabled after entering the document state
    const struct {
      const char* name;
      bool reset, document;
    } table[] = {
        {"Menu_Save", false, false},     {"Menu_SaveAs", false, false},
        {"TB_Save", false, true},        {"TB_Find", false, true},
        {"TB_Cut", false, true},         {"TB_Paste", false, false},
        {"Menu_SerPaste", false, false}, {"PM_SerPaste", false, false},
        {"Menu_Select", false, true},    {"Menu_Search", false, true},
        {"Menu_SerCut", false, true},    {"SB_SatCoDX", false, true},
        {"SB_Optimize", false, true},    {"TB_Download", false, true},
        {"Menu_Download", false, true},  {"TB_Upload", true, true},
        {"SB_TV", false, true},          {"SB_Radio", false, true},
        {"Menu_TV", false, true},        {"Menu_Radio", false, true},
        {"SB_Sat", false, true},         {"SB_Ter", false, true},
        {"Menu_Sort", false, true},      {"Menu_Service", false, true},
        {"Menu_Favorite", false, true},  {"Menu_Provider", false, true},
        {"Menu_CASystem", false, true},  {"Menu_Transponder", false, true},
        {"Menu_Antenna", false, true},   {"Menu_System", false, true},
        {"SB_Cab", true, true},          {"Menu_Upload", true, true},
    };
    // For each row, compares the control against its reset column when document is false and
    // against its document column when true, then checks that the start image and the main panel
    // swap visibility while the SatcoDX and Optimize panels stay hidden in both states.
    auto check = [&](bool document) {
      for (const auto& row : table)
        QVERIFY2(IsEnabled(m_form.get(), row.name) == (document ? row.document : row.reset), row.name);
      QCOMPARE(m_form->findChild<QLabel*>("Image_Main")->isVisible(), !document);
      QCOMPARE(m_form->findChild<QWidget*>("P_Main")->isVisible(), document);
      QVERIFY(!m_form->findChild<QWidget*>("P_SatCoDX")->isVisible());
      QVERIFY(!m_form->findChild<QWidget*>("P_Optimize")->isVisible());
    };
    check(false);
    LoadDocument();
    check(true);
    // Closing the document must bring back exactly the reset column, not leave any control from
    // the document state enabled.
    m_form->Doc().Close();
    QVERIFY(!m_form->Doc().IsOpen());
    check(false);
    // After that reset the switch panel is 50 pixels wide and the TV and Sat buttons are the
    // checked ones.
    QCOMPARE(m_form->findChild<QWidget*>("P_SatSwitch")->width(), 50);
    QVERIFY(m_form->findChild<QToolButton*>("SB_TV")->isChecked());
    QVERIFY(m_form->findChild<QToolButton*>("SB_Sat")->isChecked());
  }

  void hintsSplitBetweenToolTipAndStatusBar() {
    auto* save = m_form->findChild<QToolButton*>("TB_Save");
    QCOMPARE(save->toolTip(), QString("Save (Ctrl+S)"));
    QCOMPARE(save->statusTip(), QString("Save current file"));
    auto* find = m_form->findChild<QToolButton*>("TB_Find");
    QCOMPARE(find->toolTip(), QString("Search Service (Ctrl+F)"));
    QCOMPARE(find->statusTip(), QString("Search Service"));
  }

  // Every tool button a user can reach shows a picture that really renders (the drawings come from
  // a resource file in a static library, which is easy to leave unregistered).
  void toolButtonsShowARenderedPicture() {
    for (const char* name : {"TB_Open", "TB_Save", "TB_Find", "TB_Cut", "TB_Paste", "TB_Options", "TB_Upload",
                             "TB_Download", "SB_TV", "SB_Radio", "SB_Sat", "SB_Ter", "TB_Exit"}) {
      auto* b = m_form->findChild<QToolButton*>(name);
      QVERIFY2(b && !b->icon().isNull(), name);
      const QImage image = b->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
      int inked = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
      QVERIFY2(inked > 16, name);
    }
  }

  void fileMenuEnablesSaveAndListsRecentFiles() {
    QMenu* file = m_form->findChild<QMenu*>("Menu_File");
    // The signal is emitted by hand because no menu is actually popped up; the window refreshes
    // Save, Save As and the reopen items from this signal.
    emit file->aboutToShow();
    QVERIFY(!IsEnabled(m_form.get(), "Menu_Save"));
    QVERIFY(!IsEnabled(m_form.get(), "Menu_SaveAs"));
    // With no recent files, all ten reopen items Menu_Reopen1 to Menu_Reopen10 stay hidden.
    for (int tag = 1; tag <= 10; ++tag)
      QVERIFY(!m_form->findChild<QAction*>(QString("Menu_Reopen%1").arg(tag))->isVisible());

    SettingsFile settings(m_dir.filePath("Velmora.ini").toStdString());
    // Added in the order c, b, a, so the latest addition leads: the menu shows /a.dld, /R&D/b.dld,
    // /c.dld, and only items 1 to 3 become visible.
    for (const char* p : {"/c.dld", "/R&D/b.dld", "/a.dld"}) AddRecentFile(settings, p);
    LoadDocument();
    emit file->aboutToShow();
    QVERIFY(IsEnabled(m_form.get(), "Menu_Save"));
    QVERIFY(IsEnabled(m_form.get(), "Menu_SaveAs"));
    // The ampersand is doubled in the item text so the menu shows it literally instead of taking
    // it as a shortcut mark.
    const QStringList shown = {"/a.dld", "/R&&D/b.dld", "/c.dld"};
    for (int tag = 1; tag <= 10; ++tag) {
      QAction* item = m_form->findChild<QAction*>(QString("Menu_Reopen%1").arg(tag));
      QCOMPARE(item->isVisible(), tag <= 3);
      if (tag <= 3) QCOMPARE(item->text(), shown[tag - 1]);
    }

    QMenu* dropDown = m_form->findChild<QMenu*>("PM_Latest");
    emit dropDown->aboutToShow();
    QCOMPARE(dropDown->actions().size(), 3);
    // Drop-down entries carry their position as a prefix, so the first one reads "1" followed by
    // /a.dld.
    QCOMPARE(dropDown->actions().at(0)->text(), QString("1/a.dld"));
  }

  void editAndViewMenusFollowThePage() {
    QMenu* edit = m_form->findChild<QMenu*>("Menu_Edit");
    QMenu* view = m_form->findChild<QMenu*>("Menu_View");
    // Without a file only Paste follows the cut-pending flag.
    m_form->SetCutPending(true);
    emit edit->aboutToShow();
    QVERIFY(IsEnabled(m_form.get(), "Menu_SerPaste"));
    QVERIFY(!IsEnabled(m_form.get(), "Menu_Search"));

    LoadDocument();
    // On the Favorite page every service edit and sort command is off even with a file open.
    m_form->PageControl()->setCurrentIndex(1);  // Favorite
    m_form->SetCutPending(false);
    emit edit->aboutToShow();
    emit view->aboutToShow();
    for (const char* name : {"Menu_SerCut", "Menu_Search", "Menu_Select", "Menu_SerPaste", "Menu_Sort"})
      QVERIFY2(!IsEnabled(m_form.get(), name), name);

    m_form->PageControl()->setCurrentIndex(0);  // Service
    emit edit->aboutToShow();
    emit view->aboutToShow();
    for (const char* name : {"Menu_Search", "Menu_Select", "Menu_Sort"})
      QVERIFY2(IsEnabled(m_form.get(), name), name);
    // Paste stays off because the cut-pending flag was cleared before this refresh.
    QVERIFY(!IsEnabled(m_form.get(), "Menu_SerPaste"));
  }

  void closeAsksOnlyWhenModified() {
    // With no document, closing succeeds at once and asks nothing.
    QVERIFY(m_form->close());
    QCOMPARE(m_dialogs->CountOf(ScriptedDialogs::Shown::Question), 0);

    m_form->show();
    LoadDocument();
    QVERIFY(m_form->close());  // opened and not changed: no question
    QCOMPARE(m_dialogs->CountOf(ScriptedDialogs::Shown::Question), 0);

    m_form->show();
    MakeUnsavedChange(m_form->Doc());
    // Save, Discard or Cancel (the default): Cancel keeps the window, Discard closes it.
    m_dialogs->answers = {Answer::Cancel, Answer::No};
    QVERIFY(!m_form->close());
    QVERIFY(m_form->isVisible());
    QCOMPARE(m_dialogs->MessageTexts(),
             std::vector<std::string>{"Settings not saved, exit and ignore the modification?"});
    QCOMPARE(m_dialogs->log.back().style, notice::kSaveChangesQuestion);
    QVERIFY(m_dialogs->log.back().safeDefault);
    QVERIFY(m_form->close());
    QCOMPARE(m_dialogs->CountOf(ScriptedDialogs::Shown::Question), 2);
  }

  void optionsCancelKeepsPendingPortAndSwitches() {
    TFormOptions* options = m_form->OptionsForm();
    const QString ini = m_dir.filePath("Velmora.ini");
    QVERIFY(options->findChild<QRadioButton*>("RB_Com0")->isChecked());
    QVERIFY(!options->findChild<QRadioButton*>("RB_Bau")->isEnabled());

    // Picks the third port button; the port starts at 1 for RB_Com0, and after OK it becomes 3 for
    // RB_Com2, so the stored value is the button index plus one.
    QTest::mouseClick(options->findChild<QRadioButton*>("RB_Com2"), Qt::LeftButton);
    options->findChild<QCheckBox*>("CB_DownloadRun")->click();
    QCheckBox* keepBackup = options->findChild<QCheckBox*>("CB_KeepBackup");
    QVERIFY(keepBackup->isChecked());
    keepBackup->click();
    options->findChild<QPushButton*>("SB_Can")->click();
    QCOMPARE(int(m_form->Options().port), 1);
    QVERIFY(!m_form->Options().showDownload);  // takes effect at once
    QVERIFY(m_form->Options().keepBackup);     // ours waits for OK, like the port
    // Cancel writes no settings file, so the file first appears only when OK is pressed below.
    QVERIFY(!QFile::exists(ini));              // nothing written

    options->findChild<QPushButton*>("SB_OK")->click();
    QCOMPARE(int(m_form->Options().port), 3);
    QCOMPARE(int(m_form->Options().satcoDxWithSame), 1);
    const QString text = QString::fromUtf8(ReadAll(ini));
    // Each saved setting appears as its own "key=value" line in the file.
    QVERIFY(text.contains("Com=3\n"));
    QVERIFY(text.contains("SatcoDX With Same=1\n"));
    QVERIFY(text.contains("Show Rule Of Download=0\n"));
    QVERIFY(!m_form->Options().keepBackup);
    QVERIFY(text.contains("Keep Backup Of Replaced File=0\n"));
  }

  void resetRereadsOptionsChangedOnlyInMemory() {
    LoadDocument();
    TFormOptions* options = m_form->OptionsForm();
    // Unchecking this box changes showUpgrade in memory only; nothing is saved to the file.
    options->findChild<QCheckBox*>("CB_UpgradeRun")->click();
    QVERIFY(!m_form->Options().showUpgrade);
    // Closing resets the editor and reads the options again from the file, which still holds the
    // old value, so showUpgrade goes back to true.
    m_form->Doc().Close();  // the editor reset
    QVERIFY(m_form->Options().showUpgrade);
  }

  void optionsToolButtonShowsTheDialogModally() {
    TFormOptions* options = m_form->OptionsForm();
    // Queued with zero delay because clicking TB_Options does not return until the modal dialog
    // closes; the timer fires inside the dialog's own event loop and presses OK there.
    QTimer::singleShot(0, options, [options] {
      QVERIFY(options->isModal() && options->isVisible());
      options->findChild<QPushButton*>("SB_OK")->click();
    });
    m_form->findChild<QToolButton*>("TB_Options")->click();
    QVERIFY(!options->isVisible());
    // Pressing OK is what writes the settings file, so it exists only after the dialog has closed.
    QVERIFY(QFile::exists(m_dir.filePath("Velmora.ini")));
  }

  void busyNoticeLooksTheSameForEveryText() {
    TtUsesForm* busy = m_form->BusyForm();
    busy->ShowNotice("File loading, please wait...");
    QVERIFY(busy->isVisible());
    // The notice keeps a fixed size and label layout whatever text it is given.
    QCOMPARE(busy->size(), QSize(500, 45));
    QCOMPARE(busy->Label()->text(), QString("File loading, please wait..."));
    QCOMPARE(busy->Label()->pos(), QPoint(50, 9));
    QCOMPARE(busy->Label()->font().family(), QString("Arial"));
    QCOMPARE(busy->Label()->font().pointSize(), 17);
    QCOMPARE(busy->Label()->palette().color(QPalette::WindowText), QColor(Qt::red));
    busy->HideNotice();
    QVERIFY(!busy->isVisible());
  }

  void commandsReachTheFileCommands() {
    RecordingFileCommands calls;
    // Routes the menu commands to the recorder for this test only; the recorder is a local, so the
    // window's own file commands are put back at the end before it goes out of scope.
    m_form->SetDocumentCommands({&calls, &m_form->transfers, &m_form->channelTools});
    SettingsFile settings(m_dir.filePath("Velmora.ini").toStdString());
    // With b added first and a second, a is entry 1 and b is entry 2, so clicking entry 2 reopens
    // /b.dld.
    for (const char* p : {"/b.dld", "/a.dld"}) AddRecentFile(settings, p);

    m_form->findChild<QAction*>("Menu_OpenDefault")->trigger();
    m_form->findChild<QAction*>("Menu_SaveToData")->trigger();
    m_form->SB_LatestFileClick(2);
    m_form->SB_LatestFileClick(3);  // no such entry: nothing happens
    QCOMPARE(calls.calls, (QStringList{"open default", "save 1", "reopen /b.dld"}));
    m_form->SetDocumentCommands({&m_form->files, &m_form->transfers, &m_form->channelTools});
  }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
