// Where the settings file and the working files live: the settings file beside the program when
// its folder is writable, otherwise in the user's XDG folders; the working files in a folder of
// each editor's own.
#pragma once
#include <memory>
#include <string>

class QTemporaryDir;

inline constexpr const char* kSettingsFileName = "Velmora.ini";

// Folder of the running program, without a trailing separator.
std::string ProgramFolder();
// True when files can be created in `folder` (tried, not guessed from permission bits).
bool IsWritableFolder(const std::string& folder);
// $XDG_CONFIG_HOME/torvane, or ~/.config/torvane.
std::string UserConfigFolder();
// $XDG_CACHE_HOME/torvane, or ~/.cache/torvane.
std::string UserCacheFolder();

// The settings file: programFolder/Velmora.ini, or UserConfigFolder()/Velmora.ini when the
// program folder is not writable.
std::string SettingsFilePath(const std::string& programFolder);
// The folder for the load and save working files, without a trailing separator: the program
// folder, or UserCacheFolder() when the program folder is not writable.
std::string WorkingFolder(const std::string& programFolder);

// Folders for the working files of each editor: one folder under the system's temporary folder,
// readable by this user only, holding a folder per editor. Destroying the object removes it with
// everything in it.
class PrivateWorkFolders {
 public:
  PrivateWorkFolders();
  ~PrivateWorkFolders();
  PrivateWorkFolders(const PrivateWorkFolders&) = delete;
  PrivateWorkFolders& operator=(const PrivateWorkFolders&) = delete;

  // A new empty folder, without a trailing separator; empty when none could be made.
  std::string NewFolder();

 private:
  std::unique_ptr<QTemporaryDir> m_root;
  int m_next = 0;
};

// A new folder for the working files of one editor (a main window), from the process's
// PrivateWorkFolders, which the end of the process removes. Every editor gets its own, so two
// editors running at once never write or read each other's working files. Empty when no folder
// could be made; the load and save then write no working files.
std::string NewPrivateWorkFolder();
