/*
 * Turns the document layer's DocResult into command-line text and prints failures on standard
 * error, each line prefixed with the path; ReadReferenceDatabase instead hands the text back to
 * its caller.
 */
#include "cli/CliFiles.h"

#include <cstdio>

#include "db/M_database.h"
#include "doc/Document.h"
#include "doc/DocumentIO.h"

std::string CliResultText(const std::string& path, const DocResult& r) {
  // The catalogue text on the first line; the reason in plain words on the second, with the
  // record and offset for those who look at the bytes.
  if (r.reason.empty()) return r.message + (r.detail.empty() ? "" : " - " + r.detail);
  // The detail is shown in brackets only when it adds something beyond the path, which already
  // starts every printed line.
  const bool where = !r.detail.empty() && r.detail != path;
  return r.message + "\n" + r.reason + (where ? " [" + r.detail + "]" : "");
}

void SayAbout(const std::string& path, const std::string& text) {
  size_t start = 0;
  // The <= means an empty text, or one ending in a newline, still prints a final line holding only
  // the path prefix.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::fprintf(stderr, "%s: %s\n", path.c_str(), line.c_str());
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

namespace {

void Say(const std::string& path, const DocResult& r) { SayAbout(path, CliResultText(path, r)); }

}  // namespace

bool CheckDldFileOrSay(const std::string& path, uint8_t& kind) {
  const DocResult check = CheckDldFile(path, KindWanted::Either, kind);
  if (!check.ok) Say(path, check);
  return check.ok;
}

std::unique_ptr<m_DataBase> OpenDocumentOrSay(const std::string& path) {
  LoadedDatabase loaded = Document::ReadOther(path);
  if (!loaded.result.ok) Say(path, loaded.result);
  // The message is printed on failure and the database is moved out either way; callers go by
  // whether it is null.
  return std::move(loaded.db);
}

std::unique_ptr<m_DataBase> ReadReferenceDatabase(const std::string& path, std::string& error) {
  LoadedDatabase loaded = Document::ReadOther(path);
  if (!loaded.result.ok) error = CliResultText(path, loaded.result);
  return std::move(loaded.db);
}

bool SaveDocumentOrSay(m_DataBase& db, const std::string& path, bool settingsEdited) {
  const DocResult r = SaveDldFile(db, path, "", settingsEdited);
  if (!r.ok) Say(path, r);
  return r.ok;
}
