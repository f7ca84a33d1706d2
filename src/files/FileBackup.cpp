#include "files/FileBackup.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace fileio {

std::string BackupPath(const std::string& path) { return path + ".bak"; }

bool CopyFileReplacing(const std::string& from, const std::string& to, std::string* why) {
  auto fail = [why](const QFileDevice& file, const std::string& name) {
    if (why) *why = name + ": " + file.errorString().toStdString();
    return false;
  };
  QFile source(QString::fromStdString(from));
  if (!source.open(QIODevice::ReadOnly)) return fail(source, from);
  QSaveFile copy(QString::fromStdString(to));
  if (!copy.open(QIODevice::WriteOnly)) return fail(copy, to);
  char buffer[64 * 1024];
  for (;;) {
    const qint64 n = source.read(buffer, sizeof buffer);
    if (n < 0) {
      fail(source, from);
      copy.cancelWriting();
      return false;
    }
    if (n == 0) break;
    // A short write is no error yet: the next one says why it stopped.
    for (qint64 done = 0; done < n;) {
      const qint64 written = copy.write(buffer + done, n - done);
      if (written <= 0) {
        fail(copy, to);  // the reason, before cancelling replaces it
        copy.cancelWriting();
        return false;
      }
      done += written;
    }
  }
  // The open copy is the temporary file: it takes the source's permissions before the rename.
  copy.setPermissions(source.permissions());
  if (!copy.commit()) return fail(copy, to);
  return true;
}

}  // namespace fileio
