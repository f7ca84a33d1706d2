#include "TestSupport.h"

#ifdef __linux__
#include <sys/mount.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

namespace {
struct TempRoot {
  std::filesystem::path path;
  TempRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "torvane-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
  }
  ~TempRoot() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

std::string TempDir() {
  static TempRoot root;
  static int n = 0;
  auto dir = root.path / std::to_string(n++);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string NearlyFullFileSystem(size_t bytes, size_t freeBytes) {
#ifdef __linux__
  const std::string dir = TempDir();
  // Constructed after the temp root, so unmounted before the root is removed.
  static struct Mounts {
    std::vector<std::string> dirs;
    ~Mounts() {
      for (const auto& d : dirs) umount2(d.c_str(), MNT_DETACH);
    }
  } mounts;
  const std::string options = "size=" + std::to_string(bytes);
  if (mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) return {};
  mounts.dirs.push_back(dir);
  WriteFile(dir + "/filler", std::vector<uint8_t>(bytes - freeBytes, 0));
  return dir;
#else
  (void)bytes;
  (void)freeBytes;
  return {};
#endif
}

}  // namespace testsupport
