// Opening and saving documents for the sub-commands, with the failure printed on stderr.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class m_DataBase;
struct DocResult;

// The command line's text of a file that cannot be opened or saved: the message on the first
// line, the reason in plain words on a second.
std::string CliResultText(const std::string& path, const DocResult& r);
// Prints `text` on standard error, each line after "PATH: ".
void SayAbout(const std::string& path, const std::string& text);

// Checks that `path` is a data or a default file and sets `kind`; false after printing why not.
bool CheckDldFileOrSay(const std::string& path, uint8_t& kind);
// Reads `path` (a data or a default file) into a database of its own; null after printing why it
// cannot be read.
std::unique_ptr<m_DataBase> OpenDocumentOrSay(const std::string& path);
// Reads a reference .dld for apply-order; null with the reason in `error`.
std::unique_ptr<m_DataBase> ReadReferenceDatabase(const std::string& path, std::string& error);
// Saves `db` at `path` in its current kind; false after printing why it was not saved.
bool SaveDocumentOrSay(m_DataBase& db, const std::string& path, bool settingsEdited);
