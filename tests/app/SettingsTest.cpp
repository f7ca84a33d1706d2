/*
 * Exercises the settings file in three ways: option values read with defaults and written under
 * exact key names, the recent-file list kept newest first in its own section, and where the
 * settings file and working folders are placed. Several tests reopen the file through a second
 * SettingsFile or read its raw text, so values are proven on disk and not only in memory. The
 * private work folder tests expect each request to give a new empty directory outside the program
 * folder, closed to other users and removed together with its owner.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "app/OptionValues.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocation.h"

namespace {
// Copies the file's raw bytes into a string, so the line checks see exactly the text and newlines
// that were written.
std::string ReadText(const std::string& path) {
  auto bytes = testsupport::ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}
void WriteText(const std::string& path, const std::string& text) {
  testsupport::WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
// Every settings test uses this same name beneath testsupport::TempDir(); the first-start test
// expects no file to be found there.
std::string IniPath() { return testsupport::TempDir() + "/Velmora.ini"; }
}  // namespace

TEST(Options, FirstStartWithoutSettingsFileGivesDefaults) {
  SettingsFile settings(IniPath());
  OptionValues o = ReadOptions(settings);
  // Defaults expected with no file: port 1, every transponder-merging flag on, and the "same
  // frequency" choice at 1 while the other two choices are 0.
  EXPECT_EQ(o.port, 1);
  EXPECT_TRUE(o.multipleTp && o.multipleTpFreq && o.multipleTpFec && o.unusedTp);
  EXPECT_EQ(o.satcoDxWithSame, 0);
  EXPECT_EQ(o.satcoDxSameTpFreq, 1);
  EXPECT_EQ(o.satcoDxWithNew, 0);
  EXPECT_TRUE(o.showSatcoDx && o.showOptimize && o.showUpgrade && o.showDownload);
  EXPECT_TRUE(o.keepBackup);
  EXPECT_EQ(o.language, "");  // the system's language
  // With no [PORTS] entry a port maps to a serial device numbered one lower: port 1 gives
  // /dev/ttyS0.
  EXPECT_EQ(o.PortDevice(1), "/dev/ttyS0");
  EXPECT_TRUE(ReadRecentFiles(settings).empty());
}

TEST(Options, WriteUsesExactKeysAndReadsBack) {
  const std::string path = IniPath();
  SettingsFile settings(path);
  OptionValues o;
  o.port = 7;
  o.multipleTpFec = false;
  o.satcoDxSameTpFreq = -3;
  o.satcoDxWithNew = 2;
  o.showDownload = false;
  o.keepBackup = false;
  o.language = "de";
  WriteOptions(settings, o);

  const std::string text = ReadText(path);
  // Each key is searched with its trailing newline, so a key that is a prefix of another, such as
  // "Options Multiple Tp" and "Options Multiple Tp Freq", cannot match by accident; keys not set
  // above must appear with their default values.
  for (const char* line : {"[MANAGE_OPTIONS]",
                           "Com=7",
                           "Options Multiple Tp=1",
                           "Options Multiple Tp Freq=1",
                           "Options Multiple Tp Symbol=1",
                           "Options Multiple Tp Polarity=1",
                           "Options Multiple Tp Fect=0",
                           "Options Unused Tp=1",
                           "SatcoDX With Same=0",
                           "SatcoDX With Same Tp Freq=-3",
                           "SatcoDX With Same Tp Symbol=1",
                           "SatcoDX With Same Tp Polarity=1",
                           "SatcoDX With Same Tp Fect=1",
                           "SatcoDX With New=2",
                           "Show Rule Of SatcoDX=1",
                           "Show Rule Of Optimize=1",
                           "Show Rule Of Upgrade=1",
                           "Show Rule Of Download=0",
                           "Keep Backup Of Replaced File=0",
                           "Language=de"})
    EXPECT_NE(text.find(std::string(line) + "\n"), std::string::npos) << line;

  // A second SettingsFile reads the file again, so the values below come from disk and not from
  // the first object.
  SettingsFile again(path);
  OptionValues r = ReadOptions(again);
  EXPECT_EQ(r.port, 7);
  EXPECT_FALSE(r.multipleTpFec);
  EXPECT_EQ(r.satcoDxSameTpFreq, -3);
  EXPECT_EQ(r.satcoDxWithNew, 2);
  EXPECT_FALSE(r.showDownload);
  EXPECT_TRUE(r.showUpgrade);
  EXPECT_FALSE(r.keepBackup);
  EXPECT_EQ(r.language, "de");
}

TEST(Options, HandEditedValuesAndPortsSection) {
  const std::string path = IniPath();
  // Three sections: [PORTS] giving COM3 its own device, a partial MANAGE_OPTIONS with a flag of 5
  // and a non-number, and an unrelated section that must survive a rewrite.
  WriteText(path,
            "[PORTS]\nCOM3=/dev/ttyUSB0\n"
            "[MANAGE_OPTIONS]\nCom=3\nOptions Unused Tp=5\nShow Rule Of Upgrade=0\nSatcoDX With Same=x\n"
            "[OTHER]\nkeep=me\n");
  SettingsFile settings(path);
  OptionValues o = ReadOptions(settings);
  EXPECT_EQ(o.port, 3);
  EXPECT_TRUE(o.unusedTp);  // any non-zero value reads as 1
  EXPECT_FALSE(o.showUpgrade);
  EXPECT_EQ(o.satcoDxWithSame, 0);  // not a number: the default
  EXPECT_EQ(o.PortDevice(3), "/dev/ttyUSB0");
  // Port 4 has no [PORTS] entry and falls back to /dev/ttyS3; ports 0 and 11 are expected to give
  // no device at all.
  EXPECT_EQ(o.PortDevice(4), "/dev/ttyS3");
  EXPECT_EQ(o.PortDevice(0), "");
  EXPECT_EQ(o.PortDevice(11), "");

  WriteOptions(settings, o);  // rewrites MANAGE_OPTIONS, keeps the rest of the file
  const std::string text = ReadText(path);
  // The hand-written 5 was read as true and comes back out as 1.
  EXPECT_NE(text.find("Options Unused Tp=1\n"), std::string::npos);
  EXPECT_NE(text.find("COM3=/dev/ttyUSB0\n"), std::string::npos);
  EXPECT_NE(text.find("keep=me\n"), std::string::npos);
}

TEST(RecentFiles, FirstOpenCreatesTheFileWithOneEntry) {
  const std::string path = IniPath();
  SettingsFile settings(path);
  // With no file yet, one add creates the section with a count of 1 and the path under index 0.
  AddRecentFile(settings, "/data/a.dld");
  const std::string text = ReadText(path);
  EXPECT_NE(text.find("[LATEST_FILE_NAME]\n"), std::string::npos);
  EXPECT_NE(text.find("File Number=1\n"), std::string::npos);
  EXPECT_NE(text.find("File Name0=/data/a.dld\n"), std::string::npos);
}

TEST(RecentFiles, BackslashAndSpacePathsSurvive) {
  SettingsFile settings(IniPath());
  const std::vector<std::string> paths = {"C:\\My Files\\chan nels.dld", "/home/u/My Data/x y.dld",
                                          "\\\\server\\share\\a.dld", "/tmp/a&b=c;d.dld"};
  // Paths are added in reverse so the newest-first list read back matches the vector; backslashes,
  // spaces and the characters = ; & must round-trip through the ini text unchanged.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it) AddRecentFile(settings, *it);
  SettingsFile fresh(settings.Path());
  EXPECT_EQ(ReadRecentFiles(fresh), paths);
}

TEST(RecentFiles, ReopeningAnEntryMovesItToTheHead) {
  SettingsFile settings(IniPath());
  // /f5 added first and /f0 last leaves /f0 at index 0, which shows the list is newest first.
  for (const char* p : {"/f5", "/f4", "/f3", "/f2", "/f1", "/f0"}) AddRecentFile(settings, p);
  ASSERT_EQ(ReadRecentFiles(settings), (std::vector<std::string>{"/f0", "/f1", "/f2", "/f3", "/f4", "/f5"}));
  // Re-adding a listed path moves it to the head instead of duplicating it, so the list stays at
  // six entries.
  AddRecentFile(settings, "/f4");
  EXPECT_EQ(ReadRecentFiles(settings), (std::vector<std::string>{"/f4", "/f0", "/f1", "/f2", "/f3", "/f5"}));
}

TEST(RecentFiles, EleventhFileDropsTheOldestAndCaseMatters) {
  SettingsFile settings(IniPath());
  for (int i = 0; i < 10; ++i) AddRecentFile(settings, "/f" + std::to_string(i));
  // After /f0 to /f9 the list is full at ten; /F9 compares unequal to /f9, so it goes in at the
  // head and the oldest entry, /f0, is dropped.
  AddRecentFile(settings, "/F9");  // differs only in case: a new entry
  auto list = ReadRecentFiles(settings);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front(), "/F9");
  EXPECT_EQ(list[1], "/f9");
  EXPECT_EQ(list.back(), "/f1");  // "/f0" fell off
}

TEST(RecentFiles, RemoveClearsTheKeyAfterTheLastEntry) {
  const std::string path = IniPath();
  SettingsFile settings(path);
  for (const char* p : {"/e4", "/e3", "/e2", "/e1", "/e0"}) AddRecentFile(settings, p);
  // Removing /e3 from five entries shifts the later ones up; the file then holds File Number=4,
  // and File Name4 keeps the key with an empty value instead of the old path.
  RemoveRecentFile(settings, "/e3");
  EXPECT_EQ(ReadRecentFiles(settings), (std::vector<std::string>{"/e0", "/e1", "/e2", "/e4"}));
  const std::string text = ReadText(path);
  EXPECT_NE(text.find("File Number=4\n"), std::string::npos);
  EXPECT_NE(text.find("File Name4=\n"), std::string::npos);
  // A path that is not listed is ignored and the count stays at four.
  RemoveRecentFile(settings, "/not-there");
  EXPECT_EQ(ReadRecentFiles(settings).size(), 4u);
}

TEST(RecentFiles, HandEditedCountAboveTenShowsTen) {
  const std::string path = IniPath();
  std::string text = "[LATEST_FILE_NAME]\nFile Number=15\n";
  // Fifteen entries /p0 to /p14 under a count of 15: reading stops at ten, so /p9 is the last one
  // shown.
  for (int k = 0; k < 15; ++k) text += "File Name" + std::to_string(k) + "=/p" + std::to_string(k) + "\n";
  WriteText(path, text);
  SettingsFile settings(path);
  auto list = ReadRecentFiles(settings);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.back(), "/p9");
  // Adding after the capped read writes the count back as 10, so entries past the tenth are not
  // kept.
  AddRecentFile(settings, "/new");
  list = ReadRecentFiles(settings);
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front(), "/new");
  EXPECT_NE(ReadText(path).find("File Number=10\n"), std::string::npos);

  // The file is replaced behind the open SettingsFile; the next read is expected to see the new
  // text and to treat a negative count as an empty list.
  WriteText(path, "[LATEST_FILE_NAME]\nFile Number=-4\n");
  EXPECT_TRUE(ReadRecentFiles(settings).empty());
}

TEST(RecentFiles, DropDownCaptionsNumberTheEntries) {
  // A caption is the 1-based position followed directly by the path, with no separator: "/a.dld"
  // in first place becomes "1/a.dld".
  EXPECT_EQ(OpenDropDownCaptions({"/a.dld", "/b.dld"}), (std::vector<std::string>{"1/a.dld", "2/b.dld"}));
}

TEST(SettingsLocation, BesideTheProgramOrInTheUserConfigFolder) {
  const std::string programDir = testsupport::TempDir();
  // When the program folder is writable, the settings file and the working folder both live there.
  EXPECT_EQ(SettingsFilePath(programDir), programDir + "/Velmora.ini");
  EXPECT_EQ(WorkingFolder(programDir), programDir);

  const std::string home = testsupport::TempDir();
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
  // A folder that does not exist, and one on a read-only file system (closed even to root).
  for (const std::string& unwritable : {programDir + "/missing", std::string("/proc")}) {
    EXPECT_EQ(SettingsFilePath(unwritable), home + "/config/torvane/Velmora.ini");
    EXPECT_EQ(WorkingFolder(unwritable), home + "/cache/torvane");
  }
  // Writing the fallback settings file creates its folder.
  SettingsFile settings(SettingsFilePath(programDir + "/missing"));
  // The fallback folder under the temporary XDG_CONFIG_HOME does not exist yet, so this first
  // write has to create it.
  AddRecentFile(settings, "/x.dld");
  SettingsFile fresh(settings.Path());
  EXPECT_EQ(ReadRecentFiles(fresh), std::vector<std::string>{"/x.dld"});
  // The variables are cleared so that later tests resolve locations from the real environment.
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_CACHE_HOME");
}

TEST(SettingsLocation, EveryEditorGetsAWorkFolderOfItsOwn) {
  const std::string a = NewPrivateWorkFolder();
  const std::string b = NewPrivateWorkFolder();
  ASSERT_FALSE(a.empty());
  ASSERT_NE(a, b);
  namespace fs = std::filesystem;
  for (const std::string& folder : {a, b}) {
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    // rfind with a start position of 0 is a prefix test: no work folder may lie inside the
    // program's folder.
    EXPECT_NE(folder.rfind(ProgramFolder() + "/", 0), 0u) << folder;
  }
  // The process's folder is closed to other users.
  EXPECT_EQ(
      fs::status(fs::path(a).parent_path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
      fs::perms::none);

  // The folders go when their owner goes (for the process's own: at its end).
  std::string gone;
  {
    // The object owns the folders it creates; when it leaves this scope, both the folder holding
    // the written file and its parent are expected to be gone.
    PrivateWorkFolders folders;
    gone = folders.NewFolder();
    ASSERT_FALSE(gone.empty());
    WriteText(gone + "/Test_tempsave.bin", "working file");
    EXPECT_NE(folders.NewFolder(), gone);
  }
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_FALSE(fs::exists(fs::path(gone).parent_path()));
}
