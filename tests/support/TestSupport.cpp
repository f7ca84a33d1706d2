/*
 * Gives tests scratch folders under one per-process temporary root, whole-file binary reads and
 * writes, and Linux-only fixtures: a small tmpfs filled until little space is left, a character
 * device node copied from an existing one, and a background reader that drains a FIFO. TempDir
 * hands out numbered subfolders of a root that is created on first use and removed recursively
 * when static objects are destroyed. NearlyFullFileSystem mounts onto such a folder and records it
 * so it is detached before that removal. FifoReader's thread owns the descriptor and fills a heap
 * State, which Collect returns after joining.
 */
#include "TestSupport.h"

#ifdef __linux__
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {
// mkdtemp replaces the XXXXXX suffix in place, so the string's own buffer receives the unique
// name; a failure throws from the first TempDir call.
struct TempRoot {
  std::filesystem::path path;
  TempRoot() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "torvane-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path = tmpl;
  }
  ~TempRoot() {
    std::error_code ec;
    // The error_code overload keeps a destructor that runs at exit from throwing when removal
    // fails.
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

std::string TempDir() {
  // Function-local statics: the root is made on the first call, and n numbers the subfolders 0, 1,
  // 2, so the second call returns <root>/1.
  static TempRoot root;
  static int n = 0;
  auto dir = root.path / std::to_string(n++);
  std::filesystem::create_directories(dir);
  return dir.string();
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Bytes are taken unchanged, with no newline translation; an empty file gives an empty vector.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked after the write, so both a failed open and a short write throw.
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
  // Mounting needs privilege, and any failure returns an empty string that callers take as
  // unavailable; the size option caps the tmpfs at `bytes`.
  if (mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) return {};
  mounts.dirs.push_back(dir);
  // The filler takes bytes - freeBytes zeros, so 65536 and 4096 write 61440 bytes.
  WriteFile(dir + "/filler", std::vector<uint8_t>(bytes - freeBytes, 0));
  return dir;
#else
  (void)bytes;
  (void)freeBytes;
  return {};
#endif
}

std::string MakeDeviceLike(const std::string& model, const std::string& path) {
#ifdef __linux__
  struct stat st {};
  // Only character devices qualify, because st_rdev carries their device numbers into the mknod
  // below.
  if (::stat(model.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return "this system has no " + model;
  if (::geteuid() != 0) return "making a device node needs root";
  if (::mknod(path.c_str(), S_IFCHR | 0666, st.st_rdev) != 0)
    return "mknod " + path + ": " + std::strerror(errno);
  // A file system mounted without devices refuses to open it.
  const int fd = ::open(path.c_str(), O_WRONLY);
  // The node is unlinked so a failed attempt leaves nothing at `path`.
  if (fd < 0) {
    const std::string why =
        "the temporary folder does not allow devices: " + std::string(std::strerror(errno));
    ::unlink(path.c_str());
    return why;
  }
  ::close(fd);
  return {};
#else
  (void)model;
  (void)path;
  return "no device nodes on this system";
#endif
}

struct FifoReader::State {
  std::vector<uint8_t> bytes;
  std::thread thread;
};

// O_NONBLOCK lets the open return even with no writer, and reads then report EAGAIN instead of
// blocking.
FifoReader::FifoReader(const std::string& path) : m_state(new State) {
  // Opened at once (without waiting for a writer), so a writer's open never waits for the thread.
  // Reads until the writer closes it, or gives up after 20 s when no writer comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
  // The thread shares the raw State pointer with this object and writes the collected bytes into
  // it.
  m_state->thread = std::thread([fd, state = m_state] {
    if (fd < 0) return;
    bool writer = false;
    uint8_t buffer[65536];
    // Only sleeps advance `waited`, so the 20000 ms budget counts idle time and not time spent
    // reading.
    for (int waited = 0; waited < 20000;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      // Data is appended. EAGAIN means a writer holds the FIFO open with nothing pending. A zero
      // read after a writer was seen is end of file. A zero read before any writer means no writer
      // yet, checked every 5 ms.
      if (n > 0) {
        writer = true;
        state->bytes.insert(state->bytes.end(), buffer, buffer + n);
      } else if (n < 0 && errno == EAGAIN) {
        writer = true;  // open for writing, nothing written yet
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        waited += 2;
      } else if (n == 0 && writer) {
        break;  // the writer closed it
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        waited += 5;
      }
    }
    ::close(fd);
  });
}

FifoReader::~FifoReader() {
  // While the thread exists it still writes to State, so State is not deleted here.
  if (m_state->thread.joinable())
    m_state->thread.detach();  // never blocks a failing test
  else
    delete m_state;
}

std::vector<uint8_t> FifoReader::Collect() {
  // Joining waits for the writer to close or for the budget to run out; a later call finds no
  // joinable thread and returns the same bytes.
  if (m_state->thread.joinable()) m_state->thread.join();
  return m_state->bytes;
}

}  // namespace testsupport
