// Open, Reopen and the save commands, driven through a host that stands in for the window.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "TestSupport.h"
#include "app/DocumentIO.h"
#include "app/FileCommands.h"
#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "app/SampleFile.h"
#include "app/ScriptedDialogs.h"
#include "app/SettingsFile.h"
#include "db/M_database.h"

namespace {

// A DocumentHost whose state is public fields. Tests set the page-check results and queue dialog
// paths and answers, then read the counters and flags.
class FakeHost : public DocumentHost {
public:
  // The settings file and work folder live in the test's temporary directory, and the work folder
  // is created so WorkFolder names an existing folder.
  explicit FakeHost(const std::string& dir) : settings(dir + "/Velmora.ini"), work(dir + "/work") {
    std::filesystem::create_directories(work);
  }
  m_DataBase& Database() override { return *db; }
  DocumentState& Document() override { return doc; }
  UserDialogs& Dialogs() override { return dialogs; }
  SettingsFile& Settings() override { return settings; }
  OptionValues& Options() override { return options; }
  const std::string& WorkFolder() const override { return work; }
  // Counts each reset and clears the document flags and the database, so tests can see whether a
  // failed open dropped the document.
  void ResetEditor() override {
    ++resets;
    db->ResetFileState();
    doc.databaseLoaded = doc.dataModified = doc.settingsModified = doc.cutPending = false;
    db->ClearDatabase();
  }
  // pageCode and pageRow are set by the test. PageProblemStopsTheSaveAndSelectsTheRow shows that
  // code 38 stops a save and selects row 7.
  int CheckPageBeforeLeaving(int* row) override {
    *row = pageRow;
    return pageCode;
  }
  void SelectPageRow(int row) override { selectedRow = row; }
  void PreparePage() override { ++prepared; }
  void EnterDocumentState() override { ++entered; }
  void ShowOptionsDialog() override {}

  std::unique_ptr<m_DataBase> db = std::make_unique<m_DataBase>();
  DocumentState doc;
  ScriptedDialogs dialogs;
  SettingsFile settings;
  OptionValues options;
  std::string work;
  int resets = 0, prepared = 0, entered = 0, selectedRow = -1;
  int pageCode = 0, pageRow = 0;
};

class FileCommandsTest : public ::testing::Test {
protected:
  // Writes two sample files, of kinds 17 and 4. The data file's name holds a space, so every test
  // also uses a path with a space.
  void SetUp() override {
    dir = testsupport::TempDir();
    dataFile = dir + "/demo data.dld";
    defaultFile = dir + "/demo-default.dld";
    ASSERT_TRUE(WriteSampleFile(dataFile, SampleProfile::Demo, 17).ok);
    ASSERT_TRUE(WriteSampleFile(defaultFile, SampleProfile::Demo, 4).ok);
    host = std::make_unique<FakeHost>(dir);
  }
  // The path is queued before Open, which takes it as the file dialog's answer.
  void OpenData(const std::string& path) {
    host->dialogs.paths.push_back(path);
    commands.Open(*host, OpenCommand::Data);
  }
  // Returns an empty string when no message has been shown.
  std::string LastMessage() const {
    auto texts = host->dialogs.MessageTexts();
    return texts.empty() ? std::string() : texts.back();
  }

  std::string dir, dataFile, defaultFile;
  std::unique_ptr<FakeHost> host;
  FileCommands commands;
};

// One open prepares the page once, enters the document state once, and shows the busy notice once
// then hides it. It also puts the path first in the recent files.
TEST_F(FileCommandsTest, OpenDataLoadsTheDocumentAndRemembersIt) {
  OpenData(dataFile);
  EXPECT_TRUE(host->doc.databaseLoaded);
  EXPECT_EQ(host->doc.documentPath, dataFile);
  EXPECT_EQ(host->db->FileKind(), 17);
  EXPECT_EQ(host->db->GetUsedServiceCount(), 420);
  EXPECT_EQ(host->prepared, 1);
  EXPECT_EQ(host->entered, 1);
  EXPECT_EQ(ReadRecentFiles(host->settings).front(), dataFile);
  EXPECT_EQ(host->dialogs.CountOf(ScriptedDialogs::Shown::BusyShown), 1);
  EXPECT_FALSE(host->dialogs.busyVisible);
}

// A kind-4 file opened as data is refused with a message. The modified kind-17 document stays as
// it was, and a later Save writes only to its own path.
TEST_F(FileCommandsTest, RefusedKindKeepsTheOpenDocument) {
  OpenData(dataFile);
  host->doc.dataModified = true;
  OpenData(defaultFile);
  EXPECT_EQ(LastMessage(), "Open File Error: partition number wrong!");
  EXPECT_TRUE(host->doc.databaseLoaded);
  EXPECT_TRUE(host->doc.dataModified);
  EXPECT_EQ(host->doc.documentPath, dataFile);
  EXPECT_EQ(host->db->FileKind(), 17);
  EXPECT_EQ(host->db->GetUsedServiceCount(), 420);

  // A later Save writes a data file to the document's own path, not to the refused file.
  const auto defaultBefore = testsupport::ReadFile(defaultFile);
  commands.Save(*host, SaveCommand::Save);
  EXPECT_EQ(testsupport::ReadFile(defaultFile), defaultBefore);
  EXPECT_EQ(ReadDldFileKind(dataFile), 17);
  EXPECT_FALSE(host->doc.dataModified);
}

// With no queued path the dialog is cancelled: no reset and no message.
TEST_F(FileCommandsTest, CancelledOpenDialogChangesNothing) {
  commands.Open(*host, OpenCommand::Data);
  EXPECT_EQ(host->resets, 0);
  EXPECT_TRUE(host->dialogs.MessageTexts().empty());
}

// gone.dld is opened so it heads the recent list, then deleted. Reopen reports it and drops only
// that entry.
TEST_F(FileCommandsTest, ReopenOfAMissingFileDropsItFromTheList) {
  OpenData(dataFile);
  const std::string gone = dir + "/gone.dld";
  std::filesystem::copy_file(dataFile, gone);
  host->dialogs.paths.push_back(gone);
  commands.Open(*host, OpenCommand::Data);
  std::filesystem::remove(gone);
  ASSERT_EQ(ReadRecentFiles(host->settings).front(), gone);

  commands.Reopen(*host, gone);
  EXPECT_EQ(LastMessage(), "Open File Error: file not exist!");
  const auto entries = ReadRecentFiles(host->settings);
  EXPECT_EQ(entries, std::vector<std::string>{dataFile});
}

// Reopen has no kind restriction, unlike Open with OpenCommand::Data, so a kind-4 file loads.
TEST_F(FileCommandsTest, ReopenAcceptsEitherKind) {
  commands.Reopen(*host, defaultFile);
  EXPECT_TRUE(host->doc.databaseLoaded);
  EXPECT_EQ(host->db->FileKind(), 4);
}

// Flipping byte 200 corrupts the copy. Unlike the refused kind in RefusedKindKeepsTheOpenDocument,
// this failed open leaves no document loaded and no services.
TEST_F(FileCommandsTest, CorruptFileLeavesNoDocument) {
  auto bytes = testsupport::ReadFile(dataFile);
  bytes[200] ^= 0xFF;
  const std::string broken = dir + "/broken.dld";
  testsupport::WriteFile(broken, bytes);
  OpenData(dataFile);
  OpenData(broken);
  EXPECT_EQ(LastMessage(), "Open File Error: create temp File error!");
  EXPECT_FALSE(host->doc.databaseLoaded);
  EXPECT_EQ(host->db->GetUsedServiceCount(), 0);
}

// The first cover question is answered Cancel, which keeps the file's bytes and the document path.
// The second is answered Yes, which writes a kind-4 file and moves the document to that path.
TEST_F(FileCommandsTest, SaveToDefaultAsksBeforeCoveringAFile) {
  OpenData(dataFile);
  const auto before = testsupport::ReadFile(defaultFile);
  host->dialogs.paths.push_back(defaultFile);
  host->dialogs.answers.push_back(Answer::Cancel);
  commands.Save(*host, SaveCommand::SaveToDefault);
  EXPECT_EQ(LastMessage(), "Data file already exists, are you sure to cover it?");
  EXPECT_EQ(testsupport::ReadFile(defaultFile), before);
  EXPECT_EQ(host->doc.documentPath, dataFile);

  host->dialogs.paths.push_back(defaultFile);
  host->dialogs.answers.push_back(Answer::Yes);
  commands.Save(*host, SaveCommand::SaveToDefault);
  EXPECT_EQ(host->doc.documentPath, defaultFile);
  EXPECT_EQ(host->db->FileKind(), 4);
  EXPECT_TRUE(host->doc.databaseLoaded);
  EXPECT_EQ(ReadDldFileKind(defaultFile), 4);
}

// Converting a kind-4 document to kind 17 keeps its clock year 2026 and all 420 services, and
// finds the system slot.
TEST_F(FileCommandsTest, SaveToDataOfADefaultDocumentKeepsTheSettings) {
  host->dialogs.paths.push_back(defaultFile);
  commands.Open(*host, OpenCommand::Default);
  ASSERT_EQ(host->db->GetClockYear(), 2026);
  const std::string converted = dir + "/converted.dld";
  host->dialogs.paths.push_back(converted);
  commands.Save(*host, SaveCommand::SaveToData);

  EXPECT_EQ(host->doc.documentPath, converted);
  EXPECT_EQ(host->db->FileKind(), 17);
  EXPECT_TRUE(host->db->SystemSlotFound());
  EXPECT_EQ(host->db->GetClockYear(), 2026);
  EXPECT_EQ(host->db->GetUsedServiceCount(), 420);
}

// The page check stops the save before any busy notice, so the count stays at 1 from the load, and
// the file's bytes are unchanged.
TEST_F(FileCommandsTest, PageProblemStopsTheSaveAndSelectsTheRow) {
  OpenData(dataFile);
  const auto before = testsupport::ReadFile(dataFile);
  host->doc.dataModified = true;
  host->pageCode = 38;
  host->pageRow = 7;
  commands.Save(*host, SaveCommand::Save);
  EXPECT_EQ(host->selectedRow, 7);
  EXPECT_TRUE(host->doc.dataModified);
  EXPECT_EQ(host->dialogs.CountOf(ScriptedDialogs::Shown::BusyShown), 1);  // only the load's
  EXPECT_EQ(testsupport::ReadFile(dataFile), before);
}

// A path in a missing folder makes the save fail. The message names the path, the edits stay
// marked, and the busy notice is hidden again.
TEST_F(FileCommandsTest, FailedSaveIsReportedAndKeepsTheEditsMarked) {
  OpenData(dataFile);
  host->doc.dataModified = true;
  host->doc.documentPath = dir + "/no such folder/x.dld";
  commands.Save(*host, SaveCommand::Save);
  EXPECT_NE(LastMessage().find("no such folder/x.dld"), std::string::npos) << LastMessage();
  EXPECT_TRUE(host->doc.dataModified);
  EXPECT_FALSE(host->dialogs.busyVisible);
}

// The test is skipped when the helper returns an empty path. The message must carry the path and
// the system's text for ENOSPC, and the old three bytes must survive the failed save.
TEST_F(FileCommandsTest, SaveOnAFullDiskNamesTheReasonAndKeepsTheFile) {
  const std::string full = testsupport::NearlyFullFileSystem(256 * 1024, 8 * 1024);
  if (full.empty()) GTEST_SKIP() << "this process may not mount a small file system";
  OpenData(dataFile);
  host->doc.dataModified = true;
  host->doc.documentPath = full + "/doc.dld";
  testsupport::WriteFile(host->doc.documentPath, {'o', 'l', 'd'});
  commands.Save(*host, SaveCommand::Save);
  EXPECT_NE(LastMessage().find(full + "/doc.dld: " + std::strerror(ENOSPC)), std::string::npos)
      << LastMessage();
  EXPECT_EQ(testsupport::ReadFile(full + "/doc.dld"), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(host->doc.dataModified);
}

// A directory at the target, with the cover answered Yes, makes the save fail. The directory
// stays, and the document keeps its path and kind 17.
TEST_F(FileCommandsTest, SaveOverADirectoryLeavesItAndReportsIt) {
  OpenData(dataFile);
  const std::string target = dir + "/target.dld";
  std::filesystem::create_directory(target);
  host->dialogs.paths.push_back(target);
  host->dialogs.answers.push_back(Answer::Yes);
  commands.Save(*host, SaveCommand::SaveToData);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(host->doc.documentPath, dataFile);
  EXPECT_EQ(host->db->FileKind(), 17);
  EXPECT_NE(LastMessage().find("Save File Error"), std::string::npos);
}

// A plain Save writes the clock year into the data file (the reread finds 2030) yet leaves
// settingsModified set. Closing therefore still asks, and the answer No makes ConfirmClose return
// false.
TEST_F(FileCommandsTest, SettingsEditSurvivesAPlainSave) {
  OpenData(dataFile);
  host->db->SetClockYear(2030);
  host->doc.settingsModified = true;
  commands.Save(*host, SaveCommand::Save);
  EXPECT_TRUE(host->doc.settingsModified);
  host->dialogs.answers.push_back(Answer::No);
  EXPECT_FALSE(ConfirmClose(host->doc, host->dialogs));

  auto reread = std::make_unique<m_DataBase>();
  reread->SetFileKind(17);
  ASSERT_TRUE(LoadDldFile(*reread, dataFile, "").ok);
  EXPECT_EQ(reread->GetClockYear(), 2030);
}

}  // namespace
