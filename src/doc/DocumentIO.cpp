#include "doc/DocumentIO.h"

#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/MessageCatalogue.h"
#include "db/M_database.h"
#include "doc/FilledText.h"
#include "files/DldFormat.h"
#include "files/PartitionMaps.h"

namespace {

// The texts in the window's language when the window installed one; the command line installs
// none, so what it prints stays English.
struct DocumentIO {
  Q_DECLARE_TR_FUNCTIONS(DocumentIO)
};

// `fallback` names the operation when the file layer gives no catalogue code.
DocResult Failure(const m_DLDFile& file, const QString& fallback) {
  DocResult r;
  r.messageCode = file.LastMessageCode();
  r.detail = file.LastErrorDetail();
  r.reason = file.LastErrorReason();
  r.message = r.messageCode ? GetMessageText(static_cast<uint16_t>(r.messageCode))
              : file.LastError() == DldError::DatabaseTooLarge
                  ? DocumentIO::tr("Save File Error: the database is too large").toStdString()
                  : fallback.toStdString();
  return r;
}

std::string NoFile(const std::string& path) {
  return FillText(QCoreApplication::translate("DocumentIO", "There is no file %1."), {path});
}

DocResult OpenFailure(uint16_t code, const std::string& path, const std::string& reason) {
  DocResult r;
  r.messageCode = code;
  r.message = GetMessageText(code);
  r.detail = path;
  r.reason = reason;
  return r;
}

// "101 (0x65, 'e')": the byte as a number, and as a letter when it is one.
std::string DescribeByte(uint8_t b) {
  char buf[32];
  if (b > 0x20 && b < 0x7F)
    std::snprintf(buf, sizeof buf, "%u (0x%02X, '%c')", b, b, b);
  else
    std::snprintf(buf, sizeof buf, "%u (0x%02X)", b, b);
  return buf;
}

}  // namespace

std::string DocResult::NoticeText() const {
  if (!reason.empty()) return message + "\n" + reason;
  return detail.empty() ? message : message + ": " + detail;
}

uint8_t ReadDldFileKind(const std::string& path) { return m_DLDFile::ReadFileKind(path); }

DocResult CheckDldFile(const std::string& path, KindWanted wanted, uint8_t& kind) {
  constexpr uint16_t kMsgFileNotExist = 3;
  constexpr uint16_t kMsgWrongKind = 6;
  namespace fs = std::filesystem;
  kind = 0;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return OpenFailure(kMsgFileNotExist, path, NoFile(path));
  if (fs::is_directory(status))
    return OpenFailure(kMsgFileNotExist, path,
                       FillText(DocumentIO::tr("%1 is a folder, not a file."), {path}));
  if (!fs::is_regular_file(status))
    return OpenFailure(kMsgFileNotExist, path, FillText(DocumentIO::tr("%1 is not a regular file."), {path}));

  std::array<uint8_t, dld::kHeaderSize> head{};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    const std::string why = std::strerror(errno);
    //: %1 is the system's reason ("Permission denied").
    return OpenFailure(kMsgWrongKind, path, FillText(DocumentIO::tr("The file cannot be read: %1."), {why}));
  }
  const size_t n = std::fread(head.data(), 1, head.size(), f);
  const bool readError = std::ferror(f) != 0;
  std::fclose(f);
  if (readError)
    return OpenFailure(kMsgWrongKind, path, DocumentIO::tr("The file cannot be read.").toStdString());
  if (n == 0)
    return OpenFailure(kMsgWrongKind, path,
                       DocumentIO::tr("Not a receiver data file: the file is empty.").toStdString());
  if (n <= dld::kHeaderFileKind)
    //: Byte 60 of the file's head names its kind: 17 a data file, 4 a default file.
    return OpenFailure(kMsgWrongKind, path,
                       DocumentIO::tr("Not a receiver data file: it has only %n bytes, "
                                      "too few for byte 60 that names the kind of file.",
                                      nullptr, static_cast<int>(n))
                           .toStdString());

  const uint8_t found = head[dld::kHeaderFileKind];
  kind = found;
  if (found != files::kKindData && found != files::kKindDefault)
    //: %1 is the byte as a number ("101 (0x65, 'e')").
    return OpenFailure(kMsgWrongKind, path,
                       FillText(DocumentIO::tr("Not a receiver data file: byte 60 holds %1; "
                                               "a data file has 17 there, a default file 4."),
                                {DescribeByte(found)}));
  if (wanted == KindWanted::Data && found == files::kKindDefault)
    //: "Open Data" and "Open Default" are the items of the File > Open menu.
    return OpenFailure(kMsgWrongKind, path,
                       DocumentIO::tr("This is a default file (byte 60 holds 4); Open Data opens data files "
                                      "(17). Use Open Default.")
                           .toStdString());
  if (wanted == KindWanted::Default && found == files::kKindData)
    //: "Open Data" and "Open Default" are the items of the File > Open menu.
    return OpenFailure(kMsgWrongKind, path,
                       DocumentIO::tr("This is a data file (byte 60 holds 17); Open Default opens default "
                                      "files (4). Use Open Data.")
                           .toStdString());
  DocResult r;
  r.ok = true;
  return r;
}

namespace {

// Reads `path` into `db`, which holds no tables yet (new, or cleared).
DocResult LoadInto(m_DataBase& db, const std::string& path, const std::string& workDir) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return OpenFailure(3, path, NoFile(path));
  m_DLDFile::Bytes block;
  if (!db.LoadDldBlock(path, workDir, block)) return Failure(db, DocumentIO::tr("Open File Error"));
  if (db.SystemSlotFound()) db.DecodeSystemRecord(db.SystemRecord());
  db.DecodeDatabase(block.data());
  DocResult r;
  r.ok = true;
  return r;
}

}  // namespace

DocResult LoadDldFile(m_DataBase& db, const std::string& path, const std::string& workDir) {
  db.ResetFileState();
  db.ClearDatabase();
  return LoadInto(db, path, workDir);
}

DocResult SaveDldFile(m_DataBase& db, const std::string& path, const std::string& workDir,
                      bool systemEdited) {
  const std::vector<uint8_t> block = db.EncodeDatabase();
  std::array<uint8_t, 508> record{};
  // Start from the record as loaded so bytes the editor does not interpret are written back.
  std::copy(db.SystemRecord(), db.SystemRecord() + record.size(), record.begin());
  db.EncodeSystemRecord(record.data());
  if (!db.SaveDldBlock(path, workDir, block, record.data(), systemEdited))
    return Failure(db, DocumentIO::tr("Save File Error"));
  DocResult r;
  r.ok = true;
  return r;
}

LoadedDatabase ReadDatabaseFile(const std::string& path, KindWanted wanted, const std::string& workDir) {
  LoadedDatabase loaded;
  uint8_t kind = 0;
  loaded.result = CheckDldFile(path, wanted, kind);
  if (!loaded.result.ok) return loaded;
  auto db = std::make_unique<m_DataBase>();  // new: nothing to clear
  db->SetFileKind(kind);
  loaded.result = LoadInto(*db, path, workDir);
  if (loaded.result.ok) loaded.db = std::move(db);
  return loaded;
}
