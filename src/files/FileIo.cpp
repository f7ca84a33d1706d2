#include "files/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <QSaveFile>
#include <QString>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fileio {

namespace {

// Records the reason of the call that failed, before anything else can change errno.
bool Failed(std::string* why, int error) {
  if (why) *why = SystemReason(error);
  return false;
}

bool Refused(std::string* why, const std::string& reason) {
  if (why) *why = reason;
  return false;
}

// Closes `f`; a failed close (buffered bytes that found no room) is a failed write.
bool Close(std::FILE* f, bool ok, std::string* why) {
  const int error = errno;
  if (std::fclose(f) != 0 && ok) return Failed(why, errno);
  if (!ok) return Failed(why, error);
  return true;
}

#ifndef _WIN32

constexpr int kMaxLinks = 40;

// Writes everything, going on after a short write; the failing call's errno stays.
bool WriteAll(int fd, const uint8_t* bytes, size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// A character device or a FIFO: written in place, never replaced. Opening a FIFO waits for
// its reader, as the shell's redirection does.
bool WriteInPlace(const std::string& path, const uint8_t* bytes, size_t count, std::string* why) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Failed(why, errno);
  if (!WriteAll(fd, bytes, count)) {
    const int error = errno;
    ::close(fd);
    return Failed(why, error);
  }
  if (::close(fd) != 0 && errno != EINTR) return Failed(why, errno);
  return true;
}

// A fresh file beside `path`, created with `mode` (the process's umask applies).
int CreateBeside(const std::string& path, unsigned mode, std::string& temp) {
  const std::filesystem::path target(path);
  const std::string stem = target.filename().string();
  const auto seed =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%ld.%llx.tmp", static_cast<long>(::getpid()),
                  (seed + attempt * 0x9E3779B97F4A7C15ull) & 0xFFFFFFFFFFull);
    temp = (target.parent_path() / ("." + stem + suffix)).string();
    if (target.parent_path().empty()) temp = "." + stem + suffix;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes a file beside `path` and renames it over `path` (a regular file or none).
bool WriteByRename(const std::string& path, const uint8_t* bytes, size_t count, const unsigned* mode,
                   std::string* why) {
  struct stat old {};
  const bool existing = ::stat(path.c_str(), &old) == 0;
  std::string temp;
  const int fd = CreateBeside(path, mode ? *mode : 0666, temp);
  if (fd < 0) return Failed(why, errno);
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Failed(why, error);
  };
  if (!WriteAll(fd, bytes, count)) return fail(errno);
  // The replaced file's owner and permissions carry over (the owner only where the system lets
  // this process give the file away, as it does root).
  if (existing && !mode) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Not permitted: the new file stays this user's, as any file it writes.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
  } else if (mode && ::fchmod(fd, static_cast<mode_t>(*mode & 07777)) != 0) {
    return fail(errno);
  }
  // Some file systems report a full disk only when the data is flushed, which the rename would
  // not notice.
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failed(why, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return Failed(why, error);
  }
  return true;
}

bool Replace(const std::string& path, const uint8_t* bytes, size_t count, const unsigned* mode,
             std::string* why) {
  const OutputTarget target = ResolveOutput(path);
  switch (target.kind) {
    case OutputKind::Missing:
    case OutputKind::Regular: return WriteByRename(target.path, bytes, count, mode, why);
    case OutputKind::CharDevice:
    case OutputKind::Fifo: return WriteInPlace(target.path, bytes, count, why);
    case OutputKind::Directory:
    case OutputKind::Other: break;
  }
  return Refused(why, OutputRefusal(path));
}

#else

bool Replace(const std::string& path, const uint8_t* bytes, size_t count, const unsigned*, std::string* why) {
  QSaveFile file(QString::fromStdString(path));
  auto failed = [&](const QString& reason) {
    if (why) *why = reason.toStdString();
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
  const char* data = reinterpret_cast<const char*>(bytes);
  for (qint64 done = 0; done < static_cast<qint64>(count);) {
    const qint64 n = file.write(data + done, static_cast<qint64>(count) - done);
    if (n <= 0) return failed(file.errorString());
    done += n;
  }
  if (!file.commit()) return failed(file.errorString());
  return true;
}

#endif

}  // namespace

std::string SystemReason(int error) { return error ? std::strerror(error) : "the system gave no reason"; }

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t limit) {
  out.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Sized for the file where its size is known (a regular file); a device or a pipe is read in
  // pieces. Either way no more than `limit` bytes.
  std::error_code ec;
  const std::uintmax_t size =
      std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
  size_t step =
      ec || size == 0 ? size_t{1} << 16 : static_cast<size_t>(std::min<std::uintmax_t>(size + 1, limit));
  while (out.size() < limit) {
    const size_t have = out.size();
    const size_t want = std::min(step, limit - have);
    out.resize(have + want);
    in.read(reinterpret_cast<char*>(out.data() + have), static_cast<std::streamsize>(want));
    out.resize(have + static_cast<size_t>(in.gcount()));
    if (static_cast<size_t>(in.gcount()) < want) break;
    step = std::max(step, size_t{1} << 16);
  }
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return Failed(why, errno);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return Close(f, written && std::fflush(f) == 0, why);
}

OutputTarget ResolveOutput(const std::string& path) {
  OutputTarget t;
  t.path = path;
#ifndef _WIN32
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st {};
    if (::lstat(t.path.c_str(), &st) != 0) {
      // Nothing there (or a folder on the way that is missing, which the write then reports).
      t.kind = errno == ELOOP ? OutputKind::Other : OutputKind::Missing;
      return t;
    }
    if (S_ISLNK(st.st_mode)) {
      std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
      const ssize_t n = ::readlink(t.path.c_str(), buffer.data(), buffer.size());
      if (n < 0 || static_cast<size_t>(n) >= buffer.size()) {
        t.kind = OutputKind::Other;
        return t;
      }
      const std::filesystem::path to(std::string(buffer.data(), static_cast<size_t>(n)));
      t.path = to.is_absolute() ? to.string() : (std::filesystem::path(t.path).parent_path() / to).string();
      continue;
    }
    t.kind = S_ISREG(st.st_mode)    ? OutputKind::Regular
             : S_ISDIR(st.st_mode)  ? OutputKind::Directory
             : S_ISCHR(st.st_mode)  ? OutputKind::CharDevice
             : S_ISFIFO(st.st_mode) ? OutputKind::Fifo
                                    : OutputKind::Other;
    return t;
  }
  t.kind = OutputKind::Other;  // a chain of links that does not end
#else
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  t.kind = !std::filesystem::exists(status)           ? OutputKind::Missing
           : std::filesystem::is_regular_file(status) ? OutputKind::Regular
           : std::filesystem::is_directory(status)    ? OutputKind::Directory
                                                      : OutputKind::Other;
#endif
  return t;
}

std::string OutputRefusal(const std::string& path) {
  switch (ResolveOutput(path).kind) {
    case OutputKind::Directory: return "it is a folder, not a file";
    case OutputKind::Other:
      return "it is neither a regular file nor a character device or FIFO, so nothing is written there";
    default: return {};
  }
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code ea, eb;
  const bool both = fs::exists(a, ea) && fs::exists(b, eb);
  if (both) return fs::equivalent(a, b, ea) && !ea;
  std::error_code ca, cb;
  const fs::path pa = fs::weakly_canonical(fs::absolute(ResolveOutput(a).path), ca);
  const fs::path pb = fs::weakly_canonical(fs::absolute(ResolveOutput(b).path), cb);
  return !ca && !cb && pa == pb;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
  return Replace(path, bytes.data(), bytes.size(), nullptr, why);
}

bool ReplaceFile(const std::string& path, const uint8_t* bytes, size_t count, std::string* why) {
  return Replace(path, bytes, count, nullptr, why);
}

bool ReplaceFileWithMode(const std::string& path, const uint8_t* bytes, size_t count, unsigned mode,
                         std::string* why) {
  return Replace(path, bytes, count, &mode, why);
}

bool WriteAt(const std::string& path, size_t offset, const uint8_t* bytes, size_t count, std::string* why) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "r+b");
  if (!f) return Failed(why, errno);
  const bool written = std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0 &&
                       (count == 0 || std::fwrite(bytes, 1, count, f) == count) && std::fflush(f) == 0;
  return Close(f, written, why);
}

std::string Join(const std::string& dir, const char* name) {
  return (std::filesystem::path(dir) / name).string();
}

}  // namespace fileio
