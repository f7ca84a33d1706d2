#include "cli/CliFiles.h"

#include <cstdio>

#include "app/DocumentIO.h"
#include "db/M_database.h"

namespace {

// The catalogue text on the first line; the reason in plain words on the second, with the
// record and offset for those who look at the bytes.
void Say(const std::string& path, const DocResult& r) {
  if (r.reason.empty()) {
    std::fprintf(stderr, "%s: %s%s%s\n", path.c_str(), r.message.c_str(), r.detail.empty() ? "" : " - ",
                 r.detail.c_str());
    return;
  }
  const bool where = !r.detail.empty() && r.detail != path;
  std::fprintf(stderr, "%s: %s\n%s: %s%s%s%s\n", path.c_str(), r.message.c_str(), path.c_str(),
               r.reason.c_str(), where ? " [" : "", where ? r.detail.c_str() : "", where ? "]" : "");
}

}  // namespace

bool CheckDldFileOrSay(const std::string& path, uint8_t& kind) {
  const DocResult check = CheckDldFile(path, KindWanted::Either, kind);
  if (!check.ok) Say(path, check);
  return check.ok;
}

bool OpenDocumentOrSay(m_DataBase& db, const std::string& path) {
  uint8_t kind = 0;
  if (!CheckDldFileOrSay(path, kind)) return false;
  db.SetFileKind(kind);
  const DocResult r = LoadDldFile(db, path, "");
  if (!r.ok) Say(path, r);
  return r.ok;
}

bool SaveDocumentOrSay(m_DataBase& db, const std::string& path, bool settingsEdited) {
  const DocResult r = SaveDldFile(db, path, "", settingsEdited);
  if (!r.ok) Say(path, r);
  return r.ok;
}
