// Texts for the user with paths and names put in byte for byte. A path, or a name read from a
// file, need not be UTF-8; a round trip through QString would change such bytes, and the command
// line prints these texts as it got them.
#pragma once
#include <QString>
#include <initializer_list>
#include <string>

// `text` (translated, "%1 is a folder, not a file.") as UTF-8, with each marker %1 ... %9 replaced
// by that argument of `args`; a marker without an argument stays. What the arguments hold is
// taken as it is, markers and all.
std::string FillText(const QString& text, std::initializer_list<std::string> args);
