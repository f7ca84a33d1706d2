// Open, Reopen, the save commands and the close question, driven through a host that stands in
// for the window.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "BadFiles.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "app/MessageCatalogue.h"
#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocation.h"
#include "db/M_database.h"
#include "doc/DldFileCommands.h"
#include "doc/Document.h"
#include "doc/DocumentIO.h"
#include "doc/SampleFile.h"

namespace {

// Stands in for the window: Open and Save dialogs and answers come from the scripted `dialogs`
// queues, the settings file and work folder live under the test's temp folder, and the page check
// returns whatever `pageCode` and `pageRow` a test sets.
class FakeHost : public DocumentHost {
 public:
  // The settings file sits inside `dir`, and the `work` folder is created up front so the commands
  // have a folder for their working files. The slot counts only changes of kind Opened, so
  // `opened` tells how many loads went through, and failed or refused opens leave it as it was.
  explicit FakeHost(const std::string& dir) : settings(dir + "/Velmora.ini"), work(dir + "/work") {
    std::filesystem::create_directories(work);
    QObject::connect(&doc, &Document::changed, [this](const DocumentChange& c) {
      if (c.kind == DocumentChange::Kind::Opened) ++opened;
    });
  }
  Document& Doc() override { return doc; }
  UserDialogs& Dialogs() override { return dialogs; }
  SettingsFile& Settings() override { return settings; }
  OptionValues& Options() override { return options; }
  const std::string& WorkFolder() const override { return work; }
  // Hands `pageRow` back through `row` and returns `pageCode`. With the default 0 the saves in
  // these tests go on; a test that sets a nonzero code, such as 38, sees the save stop and that
  // row selected.
  int CheckPageBeforeLeaving(int* row) override {
    *row = pageRow;
    return pageCode;
  }
  void SelectPageRow(int row) override { selectedRow = row; }
  // Always accepts, so nothing a command does waits on an options dialog.
  bool ShowOptionsDialog() override { return true; }

  m_DataBase& Db() { return doc.Database(); }
  // A change of the channel data, recorded as the pages record theirs.
  void Edit(const std::string& name = "Edited") {
    doc.Change("Service Name", [&] { Db().SetServiceName(Db().FirstService(), name); });
  }

  Document doc;
  ScriptedDialogs dialogs;
  SettingsFile settings;
  OptionValues options;
  std::string work;
  // `selectedRow` stays -1 until a command asks the host to select a page row.
  int opened = 0, selectedRow = -1;
  int pageCode = 0, pageRow = 0;
};

// Each test gets a fresh temp folder holding two demo samples. `dataFile` opens with kind 17 and
// `defaultFile` with kind 4, and the tests check both kinds and use them to tell which file a
// command took.
class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::TempDir();
    dataFile = dir + "/demo data.dld";
    defaultFile = dir + "/demo-default.dld";
    ASSERT_TRUE(WriteSampleFile(dataFile, SampleProfile::Demo, 17).ok);
    ASSERT_TRUE(WriteSampleFile(defaultFile, SampleProfile::Demo, 4).ok);
    // `commands` keeps a reference to the host, so the host is made first. Declaring `commands`
    // after `host` also destroys it first.
    host = std::make_unique<FakeHost>(dir);
    commands = std::make_unique<DldFileCommands>(*host);
  }
  // The scripted Open dialog returns the queued path. With nothing queued it counts as cancelled,
  // as CancelledOpenDialogChangesNothing shows.
  void OpenData(const std::string& path) {
    host->dialogs.paths.push_back(path);
    commands->Open(OpenCommand::Data);
  }
  std::string LastMessage() const {
    auto texts = host->dialogs.MessageTexts();
    // Returns an empty string when no message was shown, so checks against it fail rather than
    // crash.
    return texts.empty() ? std::string() : texts.back();
  }
  // The catalogue text of the last notice; the reason on its second line is left out.
  std::string LastCatalogueText() const {
    const std::string text = LastMessage();
    // With no newline, `find` gives npos and `substr(0, npos)` keeps the whole text.
    return text.substr(0, text.find('\n'));
  }

  std::string dir, dataFile, defaultFile;
  std::unique_ptr<FakeHost> host;
  std::unique_ptr<DldFileCommands> commands;
};

TEST_F(FileCommandsTest, OpenDataLoadsTheDocumentAndRemembersIt) {
  OpenData(dataFile);
  EXPECT_TRUE(host->doc.IsOpen());
  EXPECT_EQ(host->doc.Path(), dataFile);
  EXPECT_EQ(host->doc.Kind(), 17);
  EXPECT_EQ(host->Db().GetUsedServiceCount(), 420);
  EXPECT_EQ(host->opened, 1);
  EXPECT_FALSE(host->doc.IsModified());
  EXPECT_EQ(ReadRecentFiles(host->settings).front(), dataFile);
  // The busy indicator is shown once for the load and is hidden again by the time Open returns.
  EXPECT_EQ(host->dialogs.CountOf(ScriptedDialogs::Shown::BusyShown), 1);
  EXPECT_FALSE(host->dialogs.busyVisible);
}

TEST_F(FileCommandsTest, RefusedKindKeepsTheOpenDocument) {
  OpenData(dataFile);
  host->Edit();
  // Open Data on the kind 4 file is refused with a validation notice. The document, its kind and
  // its unsaved edit stay as they were.
  OpenData(defaultFile);
  EXPECT_EQ(LastCatalogueText(), "Open File Error: partition number wrong!");
  EXPECT_EQ(host->dialogs.log.back().style, notice::kValidationError);
  EXPECT_TRUE(host->doc.IsOpen());
  EXPECT_TRUE(host->doc.IsModified());
  EXPECT_EQ(host->doc.Path(), dataFile);
  EXPECT_EQ(host->doc.Kind(), 17);
  EXPECT_EQ(host->Db().GetUsedServiceCount(), 420);

  // A later Save writes a data file to the document's own path, not to the refused file.
  const auto defaultBefore = testsupport::ReadFile(defaultFile);
  // Save uses the document's own path, so the refused file's bytes are unchanged, and the data
  // file keeps kind 17.
  commands->Save(SaveCommand::Save);
  EXPECT_EQ(testsupport::ReadFile(defaultFile), defaultBefore);
  EXPECT_EQ(ReadDldFileKind(dataFile), 17);
  EXPECT_FALSE(host->doc.IsModified());
}

TEST_F(FileCommandsTest, CancelledOpenDialogChangesNothing) {
  commands->Open(OpenCommand::Data);
  EXPECT_FALSE(host->doc.IsOpen());
  EXPECT_EQ(host->opened, 0);
  EXPECT_TRUE(host->dialogs.MessageTexts().empty());
}

TEST_F(FileCommandsTest, ReopenOfAMissingFileDropsItFromTheList) {
  OpenData(dataFile);
  const std::string gone = dir + "/gone.dld";
  // Opening a copy puts `gone` at the front of the recent list. Removing it afterwards makes the
  // following Reopen fail on a listed path.
  std::filesystem::copy_file(dataFile, gone);
  host->dialogs.paths.push_back(gone);
  commands->Open(OpenCommand::Data);
  std::filesystem::remove(gone);
  ASSERT_EQ(ReadRecentFiles(host->settings).front(), gone);

  commands->Reopen(gone);
  EXPECT_EQ(LastCatalogueText(), "Open File Error: file not exist!");
  const auto entries = ReadRecentFiles(host->settings);
  // The failed Reopen takes the missing path out of the list and leaves only the file that still
  // exists.
  EXPECT_EQ(entries, std::vector<std::string>{dataFile});
}

TEST_F(FileCommandsTest, ReopenAcceptsEitherKind) {
  // Reopen takes the kind 4 file without the kind check that refused it in Open Data.
  commands->Reopen(defaultFile);
  EXPECT_TRUE(host->doc.IsOpen());
  EXPECT_EQ(host->doc.Kind(), 4);
}

TEST_F(FileCommandsTest, CorruptFileKeepsTheOpenDocument) {
  auto bytes = testsupport::ReadFile(dataFile);
  // Inverting every bit of byte 200 damages the copy, and its load fails with the catalogue's temp
  // file error.
  bytes[200] ^= 0xFF;
  const std::string broken = dir + "/broken.dld";
  testsupport::WriteFile(broken, bytes);
  OpenData(dataFile);
  host->Edit();
  // A snapshot of the edited records taken before the failed open. Comparing against it shows the
  // load did not replace them.
  const auto edited = host->Db().EncodeDatabase();
  OpenData(broken);
  EXPECT_EQ(LastCatalogueText(), "Open File Error: create temp File error!");
  // An error notice offers OK alone.
  EXPECT_EQ(host->dialogs.log.back().style, notice::kValidationError);
  EXPECT_TRUE(host->doc.IsOpen());
  EXPECT_EQ(host->doc.Path(), dataFile);
  EXPECT_EQ(host->doc.Kind(), 17);
  EXPECT_TRUE(host->doc.IsModified());
  EXPECT_TRUE(host->doc.History().canUndo);
  EXPECT_TRUE(host->Db().EncodeDatabase() == edited);
}

// Open and Reopen show the catalogue text and, on a second line, why the file cannot be opened.
TEST_F(FileCommandsTest, UnopenableFilesSayWhy) {
  // Each bad file case brings its own path, the command it is opened with, the message code and
  // the reason line. The expected notice is the catalogue text, a newline, then the reason.
  for (const badfiles::Case& c : badfiles::Make(testsupport::TempDir())) {
    SCOPED_TRACE(c.name);
    const std::string notice = GetMessageText(static_cast<uint16_t>(c.messageCode)) + "\n" + c.reason;
    host->dialogs.paths.push_back(c.path);
    commands->Open(c.command == KindWanted::Default ? OpenCommand::Default : OpenCommand::Data);
    EXPECT_EQ(LastMessage(), notice);
    EXPECT_FALSE(host->doc.IsOpen());

    commands->Reopen(c.path);
    // Reopen accepts either kind, so only cases whose fault is the command's kind open here. Every
    // other case shows the same notice as Open.
    EXPECT_EQ(host->doc.IsOpen(), c.onlyTheCommandIsWrong);
    if (!c.onlyTheCommandIsWrong) {
      EXPECT_EQ(LastMessage(), notice);
    }
    // Closing after each case means the next case starts with no document open.
    host->doc.Close();
  }
}

TEST_F(FileCommandsTest, SaveToDefaultAsksBeforeCoveringAFile) {
  OpenData(dataFile);
  const auto before = testsupport::ReadFile(defaultFile);
  host->dialogs.paths.push_back(defaultFile);
  // Cancel to the cover question leaves the existing file byte for byte and the document on its
  // own path. The Yes in the second round covers the file and moves the document there with kind
  // 4.
  host->dialogs.answers.push_back(Answer::Cancel);
  commands->Save(SaveCommand::SaveToDefault);
  EXPECT_EQ(LastMessage(), "Data file already exists, are you sure to cover it?");
  EXPECT_EQ(testsupport::ReadFile(defaultFile), before);
  EXPECT_EQ(host->doc.Path(), dataFile);

  host->dialogs.paths.push_back(defaultFile);
  host->dialogs.answers.push_back(Answer::Yes);
  commands->Save(SaveCommand::SaveToDefault);
  EXPECT_EQ(host->doc.Path(), defaultFile);
  EXPECT_EQ(host->doc.Kind(), 4);
  EXPECT_TRUE(host->doc.IsOpen());
  EXPECT_EQ(ReadDldFileKind(defaultFile), 4);
}

TEST_F(FileCommandsTest, SaveToDataOfADefaultDocumentKeepsTheSettings) {
  host->dialogs.paths.push_back(defaultFile);
  commands->Open(OpenCommand::Default);
  // The demo default sample opens with clock year 2026. The conversion below keeps it and finds a
  // system slot in the new data file.
  ASSERT_EQ(host->Db().GetClockYear(), 2026);
  const std::string converted = dir + "/converted.dld";
  host->dialogs.paths.push_back(converted);
  commands->Save(SaveCommand::SaveToData);

  EXPECT_EQ(host->doc.Path(), converted);
  EXPECT_EQ(host->doc.Kind(), 17);
  EXPECT_TRUE(host->Db().SystemSlotFound());
  EXPECT_EQ(host->Db().GetClockYear(), 2026);
  EXPECT_EQ(host->Db().GetUsedServiceCount(), 420);
}

TEST_F(FileCommandsTest, PageProblemStopsTheSaveAndSelectsTheRow) {
  OpenData(dataFile);
  const auto before = testsupport::ReadFile(dataFile);
  host->Edit();
  // A nonzero page code stops the save before anything is written. Row 7 is selected, the edit
  // stays unsaved, and the busy indicator is not left showing.
  host->pageCode = 38;
  host->pageRow = 7;
  commands->Save(SaveCommand::Save);
  EXPECT_EQ(host->selectedRow, 7);
  EXPECT_TRUE(host->doc.IsModified());
  EXPECT_FALSE(host->dialogs.busyVisible);
  EXPECT_EQ(testsupport::ReadFile(dataFile), before);
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndKeepsTheEditsMarked) {
  // The document's folder goes away while the file is open.
  const std::string folder = dir + "/no such folder";
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(dataFile, folder + "/x.dld");
  OpenData(folder + "/x.dld");
  // The folder is removed after the load, so the save has no folder to write to. The message names
  // the path and the edit stays marked.
  std::filesystem::remove_all(folder);
  host->Edit();
  commands->Save(SaveCommand::Save);
  EXPECT_NE(LastMessage().find("no such folder/x.dld"), std::string::npos) << LastMessage();
  EXPECT_TRUE(host->doc.IsModified());
  EXPECT_FALSE(host->dialogs.busyVisible);
}

TEST_F(FileCommandsTest, SaveOnAFullDiskNamesTheReasonAndKeepsTheFile) {
  // A small file system left nearly full: the sizes are 256 KiB and 8 KiB. An empty path means it
  // could not be mounted, and the test is skipped.
  const std::string full = testsupport::NearlyFullFileSystem(256 * 1024, 8 * 1024);
  if (full.empty()) GTEST_SKIP() << "this process may not mount a small file system";
  OpenData(dataFile);
  host->Edit();
  // A three-byte file to be covered. Yes answers the cover question, and switching off the backup
  // keeps the backup step out of the way, so the failure comes from writing the data itself.
  testsupport::WriteFile(full + "/doc.dld", {'o', 'l', 'd'});
  host->dialogs.paths.push_back(full + "/doc.dld");
  host->dialogs.answers.push_back(Answer::Yes);
  host->options.keepBackup = false;
  commands->Save(SaveCommand::SaveToData);
  EXPECT_NE(LastMessage().find(full + "/doc.dld: " + std::strerror(ENOSPC)), std::string::npos)
      << LastMessage();
  // The write that ran out of space leaves the old bytes in place, and the document stays on its
  // old path with its edit unsaved.
  EXPECT_EQ(testsupport::ReadFile(full + "/doc.dld"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(host->doc.Path(), dataFile);
  EXPECT_TRUE(host->doc.IsModified());
}

TEST_F(FileCommandsTest, SaveOverADirectoryLeavesItAndReportsIt) {
  OpenData(dataFile);
  const std::string target = dir + "/target.dld";
  // A directory standing where the file would go: the save reports an error, leaves the directory,
  // and keeps the document's path and kind.
  std::filesystem::create_directory(target);
  host->dialogs.paths.push_back(target);
  host->dialogs.answers.push_back(Answer::Yes);
  commands->Save(SaveCommand::SaveToData);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(host->doc.Path(), dataFile);
  EXPECT_EQ(host->doc.Kind(), 17);
  EXPECT_NE(LastMessage().find("Save File Error"), std::string::npos);
}

TEST_F(FileCommandsTest, SettingsEditSurvivesAPlainSave) {
  OpenData(dataFile);
  host->doc.Change("System Setting", [&] { host->Db().SetClockYear(2030); });
  EXPECT_TRUE(host->doc.IsModified());
  commands->Save(SaveCommand::Save);
  // The settings stay marked as edited, so every later save writes the record; but nothing is
  // left unsaved, so closing asks nothing.
  EXPECT_TRUE(host->doc.SettingsModified());
  EXPECT_FALSE(host->doc.IsModified());
  EXPECT_TRUE(commands->ConfirmClose());
  EXPECT_EQ(host->dialogs.CountOf(ScriptedDialogs::Shown::Question), 0);

  auto reread = std::make_unique<m_DataBase>();
  // The file kind is set before loading, and the year read back from disk shows the settings
  // record was written.
  reread->SetFileKind(17);
  ASSERT_TRUE(LoadDldFile(*reread, dataFile, "").ok);
  EXPECT_EQ(reread->GetClockYear(), 2030);
}

TEST_F(FileCommandsTest, TheFirstSaveOfTheRunOverAFileKeepsTheOldFileAsABackup) {
  const auto original = testsupport::ReadFile(dataFile);
  const auto originalDefault = testsupport::ReadFile(defaultFile);
  OpenData(dataFile);
  host->Edit("First save");
  commands->Save(SaveCommand::Save);
  // The first save in this run over an existing file keeps the file's previous bytes in the `.bak`
  // next to it.
  EXPECT_EQ(testsupport::ReadFile(dataFile + ".bak"), original);
  ASSERT_NE(testsupport::ReadFile(dataFile), original);

  // Later saves, also after opening the file again, keep the backup of the file as it was
  // before this run changed it.
  host->Edit("Second save");
  commands->Save(SaveCommand::Save);
  // The same file reached through a path with "/./". Saving again still leaves the backup holding
  // the bytes from before the first save.
  OpenData(dir + "/./demo data.dld");
  commands->Save(SaveCommand::Save);
  EXPECT_EQ(testsupport::ReadFile(dataFile + ".bak"), original);

  // Save to Default over an existing file keeps that file; with the option off nothing is kept.
  host->dialogs.paths.push_back(defaultFile);
  host->dialogs.answers.push_back(Answer::Yes);
  commands->Save(SaveCommand::SaveToDefault);
  EXPECT_EQ(testsupport::ReadFile(defaultFile + ".bak"), originalDefault);
  const std::string other = dir + "/other.dld";
  std::filesystem::copy_file(dataFile, other);
  // With `keepBackup` off, covering `other` writes no `.bak` next to it.
  host->options.keepBackup = false;
  host->dialogs.paths.push_back(other);
  host->dialogs.answers.push_back(Answer::Yes);
  commands->Save(SaveCommand::SaveToData);
  EXPECT_EQ(host->doc.Path(), other);
  EXPECT_FALSE(std::filesystem::exists(other + ".bak"));
}

TEST_F(FileCommandsTest, ABackupThatCannotBeWrittenStopsTheSave) {
  const auto original = testsupport::ReadFile(dataFile);
  // A directory at the backup's path makes the backup fail. The save then stops with a message
  // naming the backup and saying nothing was written, and the data file keeps its original bytes.
  std::filesystem::create_directory(dataFile + ".bak");
  OpenData(dataFile);
  host->Edit("Not saved");
  commands->Save(SaveCommand::Save);
  EXPECT_NE(LastMessage().find("demo data.dld.bak"), std::string::npos) << LastMessage();
  EXPECT_NE(LastMessage().find("Nothing was written"), std::string::npos) << LastMessage();
  EXPECT_EQ(testsupport::ReadFile(dataFile), original);
  EXPECT_TRUE(host->doc.IsModified());
  EXPECT_FALSE(host->dialogs.busyVisible);

  // Once the way is clear the save goes through and keeps the file.
  std::filesystem::remove(dataFile + ".bak");
  commands->Save(SaveCommand::Save);
  EXPECT_EQ(testsupport::ReadFile(dataFile + ".bak"), original);
  EXPECT_FALSE(host->doc.IsModified());
}

TEST_F(FileCommandsTest, OpeningAndSavingSteerTheUndoHistory) {
  Document& doc = host->doc;
  OpenData(dataFile);
  EXPECT_FALSE(doc.History().canUndo);
  host->Edit();
  EXPECT_TRUE(doc.IsModified());
  commands->Save(SaveCommand::Save);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(doc.History().canUndo);  // a plain save keeps the history

  // Save As reloads the saved file: a new history, nothing to undo.
  host->dialogs.paths.push_back(dir + "/saved as.dld");
  // No answer is queued because the new path does not exist yet, so no cover question is asked.
  commands->Save(SaveCommand::SaveToData);
  ASSERT_EQ(doc.Path(), dir + "/saved as.dld");
  EXPECT_FALSE(doc.History().canUndo);
  EXPECT_FALSE(doc.IsModified());

  // A load that fails keeps the open document and its history.
  host->Edit("Edited after Save As");
  auto bytes = testsupport::ReadFile(dataFile);
  bytes[200] ^= 0xFF;
  testsupport::WriteFile(dir + "/broken.dld", bytes);
  // No answers the unsaved-changes question by discarding the edit. The open then goes ahead and
  // fails on the damaged file, and the document keeps its path and its undo history.
  host->dialogs.answers.push_back(Answer::No);  // discard the edit: the open goes on and fails
  OpenData(dir + "/broken.dld");
  EXPECT_TRUE(doc.History().canUndo);
  EXPECT_EQ(doc.Path(), dir + "/saved as.dld");
}

// Closing with unsaved changes offers Save, Discard and Cancel, Cancel being the default; a save
// that fails keeps the window open.
TEST_F(FileCommandsTest, CloseQuestionSavesDiscardsOrStays) {
  EXPECT_TRUE(commands->ConfirmClose());  // no document: nothing to ask
  OpenData(dataFile);
  EXPECT_TRUE(commands->ConfirmClose());  // nothing changed
  EXPECT_EQ(host->dialogs.CountOf(ScriptedDialogs::Shown::Question), 0);

  host->Edit("Kept on close");
  const struct {
    Answer answer;
    bool closes, saved;
  } cases[] = {{Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
  for (const auto& c : cases) {
    // The index of the first dialog in this round, so the checks look at this round's question and
    // not at an earlier one.
    const size_t asked = host->dialogs.log.size();
    host->dialogs.answers.push_back(c.answer);
    EXPECT_EQ(commands->ConfirmClose(), c.closes);
    ASSERT_GT(host->dialogs.log.size(), asked);
    EXPECT_EQ(host->dialogs.log[asked].text, GetMessageText(kMsgCloseUnsaved));
    EXPECT_EQ(host->dialogs.log[asked].style, notice::kSaveChangesQuestion);
    // `safeDefault` is true for the close question, which the comment above the test takes as
    // Cancel being the default.
    EXPECT_TRUE(host->dialogs.log[asked].safeDefault);
    EXPECT_EQ(host->doc.IsModified(), !c.saved);
  }
  // The file is read on its own, apart from the open document, to show that the Yes round wrote
  // the edited name.
  auto reread = Document::ReadOther(dataFile);
  ASSERT_TRUE(reread.result.ok);
  EXPECT_EQ(reread.db->GetServiceName(reread.db->FirstService()), "Kept on close");

  // Save chosen, but the save fails: the window stays.
  const std::string folder = dir + "/gone";
  std::filesystem::create_directory(folder);
  std::filesystem::copy_file(dataFile, folder + "/x.dld");
  OpenData(folder + "/x.dld");
  std::filesystem::remove_all(folder);
  host->Edit();
  host->dialogs.answers.push_back(Answer::Yes);
  // Yes was chosen, but the save fails in the removed folder, so ConfirmClose returns false and
  // the edit stays unsaved.
  EXPECT_FALSE(commands->ConfirmClose());
  EXPECT_TRUE(host->doc.IsModified());
}

TEST_F(FileCommandsTest, TwoEditorsKeepTheirWorkingFilesApart) {
  // Two editors, each with its own work folder, open and save different files in turns.
  FakeHost other(testsupport::TempDir());
  // Each editor gets its own private work folder, and the two folders must differ.
  host->work = NewPrivateWorkFolder();
  other.work = NewPrivateWorkFolder();
  ASSERT_NE(host->work, other.work);
  OpenData(dataFile);
  DldFileCommands otherCommands(other);
  otherCommands.Reopen(defaultFile);
  ASSERT_TRUE(other.doc.IsOpen());
  host->Edit("Editor one");
  other.Edit("Editor two");
  commands->Save(SaveCommand::Save);
  otherCommands.Save(SaveCommand::Save);

  for (FakeHost* h : {host.get(), &other}) {
    const std::string& path = h->doc.Path();
    // After a save, each work folder holds `Test_tempsave.bin` equal to that editor's encoded
    // records and `Test_BinToDld.dld` equal to the file it saved. Each file reloads with its own
    // editor's first service name.
    EXPECT_TRUE(testsupport::ReadFile(h->work + "/Test_tempsave.bin") == h->Db().EncodeDatabase()) << path;
    EXPECT_EQ(testsupport::ReadFile(h->work + "/Test_BinToDld.dld"), testsupport::ReadFile(path)) << path;
    auto reread = std::make_unique<m_DataBase>();
    reread->SetFileKind(ReadDldFileKind(path));
    ASSERT_TRUE(LoadDldFile(*reread, path, "").ok) << path;
    EXPECT_EQ(reread->GetServiceName(reread->FirstService()), h->Db().GetServiceName(h->Db().FirstService()));
  }
  // No file starting with "Test_" may appear in the program folder.
  for (const auto& entry : std::filesystem::directory_iterator(ProgramFolder()))
    EXPECT_NE(entry.path().filename().string().rfind("Test_", 0), 0u) << entry.path();
}

}  // namespace
