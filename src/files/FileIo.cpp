#include "files/FileIo.h"

#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fileio {

namespace {

// Records the reason of the call that failed, before anything else can change errno.
bool Failed(std::string* why, int error) {
  if (why) *why = SystemReason(error);
  return false;
}

// Closes `f`; a failed close (buffered bytes that found no room) is a failed write.
bool Close(std::FILE* f, bool ok, std::string* why) {
  const int error = errno;
  if (std::fclose(f) != 0 && ok) return Failed(why, errno);
  if (!ok) return Failed(why, error);
  return true;
}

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
  out.resize(limit);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(limit));
  out.resize(static_cast<size_t>(in.gcount()));
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return Failed(why, errno);
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return Close(f, written && std::fflush(f) == 0, why);
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string* why) {
  // Unbuffered, so that every write reaches the system and a failing one comes back with the
  // system's reason; a short write is followed by another, which reports why it stopped.
  QSaveFile file(QString::fromStdString(path));
  auto failed = [&](const QString& reason) {
    if (why) *why = reason.toStdString();
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
  const char* data = reinterpret_cast<const char*>(bytes.data());
  const qint64 size = static_cast<qint64>(bytes.size());
  for (qint64 done = 0; done < size;) {
    const qint64 n = file.write(data + done, size - done);
    if (n <= 0) return failed(file.errorString());
    done += n;
  }
#ifndef _WIN32
  // Some file systems report a full disk only when the data is flushed, which the rename would
  // not notice.
  if (::fsync(file.handle()) != 0) return failed(QString::fromStdString(SystemReason(errno)));
#endif
  if (!file.commit()) return failed(file.errorString());
  return true;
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
