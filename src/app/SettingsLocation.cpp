/*
 * Chooses the folders for the settings and working files: beside the program when a trial file can
 * be created there, otherwise under the user's XDG config or cache base. It also hands out a
 * working folder for each editor inside one temporary folder.
 */
#include "app/SettingsLocation.h"

#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>

namespace {
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
  const char* base = std::getenv(variable);
  std::string folder;
  // Only an absolute path is taken from the variable. Otherwise HOME=/home/u gives
  // /home/u/.config/torvane, and with no HOME the result is /tmp/.config/torvane.
  if (base && *base == '/') {
    folder = base;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home && *home ? home : "/tmp") + "/" + fallbackUnderHome;
  }
  return folder + "/torvane";
}
}  // namespace

std::string ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // When the link cannot be read, the current working folder is returned instead.
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

bool IsWritableFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return false;
  // Try it: permission bits alone say nothing for root, and nothing about read-only mounts.
  std::string probe = folder + "/.torvane-probe-XXXXXX";
  // mkstemp replaces the XXXXXX in place and creates the file, which is why the text is passed
  // writable.
  int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

std::string SettingsFilePath(const std::string& programFolder) {
  const std::string folder = IsWritableFolder(programFolder) ? programFolder : UserConfigFolder();
  return folder + "/" + kSettingsFileName;
}

std::string WorkingFolder(const std::string& programFolder) {
  if (IsWritableFolder(programFolder)) return programFolder;
  std::string folder = UserCacheFolder();
  std::error_code ec;
  // A failure to create the cache folder is not reported; the path is still returned.
  std::filesystem::create_directories(folder, ec);
  return folder;
}

PrivateWorkFolders::PrivateWorkFolders()
    : m_root(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/torvane-XXXXXX")) {}

PrivateWorkFolders::~PrivateWorkFolders() = default;

std::string PrivateWorkFolders::NewFolder() {
  if (!m_root->isValid()) return {};
  // Subfolders are numbered 1, 2, ... in order of request.
  const std::string folder = m_root->path().toStdString() + "/" + std::to_string(++m_next);
  std::error_code ec;
  return std::filesystem::create_directory(folder, ec) ? folder : std::string();
}

std::string NewPrivateWorkFolder() {
  // Destroyed, and so removed, at the end of the process.
  static PrivateWorkFolders folders;
  return folders.NewFolder();
}
