// Loading a .dld file into the database and saving the database into a .dld file, without any
// window: the pipelines behind Open, Reopen, Save and the command line.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class m_DataBase;

struct DocResult {
  bool ok = false;
  int messageCode = 0;  // catalogue code of the failure, 0 when it has none
  std::string message;  // text for the user: the catalogue text, or a plain description
  std::string detail;   // where and why (offset, record, partition, file-system cause)
  std::string reason;   // why the file cannot be opened, in plain words; empty when unknown

  // The window's text of the result: the message, then on a second line the reason when there is
  // one, or else what failed where after a colon. (The command line prints its own two lines.)
  std::string NoticeText() const;
};

// Which kinds a command opens: Open Data only data files, Open Default only default files,
// Reopen, the file named at start-up and the command line either.
enum class KindWanted { Data, Default, Either };

// Checks, before anything of the open document changes, that `path` is a readable file whose
// byte 60 names a kind the command opens. `kind` receives byte 60 (0 when it cannot be read).
// A missing file fails with message 3, anything else with message 6; `reason` says which.
DocResult CheckDldFile(const std::string& path, KindWanted wanted, uint8_t& kind);

// Reads the database and the system settings of `path` (of kind `kind`, 17 or 4) into `db`.
// The database is cleared first, so a failed load leaves it empty. `workDir` receives the
// working files of the load (empty: none are written).
DocResult LoadDldFile(m_DataBase& db, const std::string& path, const std::string& workDir);

// Saves `db` as a container of the database's current file kind at `path`. The target is written
// beside itself and renamed over the old file only when complete. `systemEdited`: the system
// settings record was changed (or must be written because the kind changes).
DocResult SaveDldFile(m_DataBase& db, const std::string& path, const std::string& workDir, bool systemEdited);

// The file kind at byte 60 of `path` (17 data, 4 default), 0 when unreadable.
uint8_t ReadDldFileKind(const std::string& path);

// A file read whole into a database of its own.
struct LoadedDatabase {
  DocResult result;
  std::unique_ptr<m_DataBase> db;  // null unless result.ok
};

// Checks `path` (CheckDldFile) and reads it into a new database: the one way a file is read,
// whether it becomes the open document or serves as a second file (a reference order, a
// comparison, the command line's inputs).
LoadedDatabase ReadDatabaseFile(const std::string& path, KindWanted wanted = KindWanted::Either,
                                const std::string& workDir = std::string());
