/*
 * Splits a sub-command's arguments into flags, valued options and positional paths, then checks
 * the positional count; only the first problem found is kept in `error`.
 */
#include "cli/ArgParse.h"

#include <algorithm>

namespace {

bool Listed(std::initializer_list<const char*> list, const std::string& a) {
  return std::any_of(list.begin(), list.end(), [&](const char* o) { return a == o; });
}

}  // namespace

bool ParsedArgs::Expect(const std::vector<const char*>& names) {
  // A parse error already found takes precedence over a count error.
  if (!error.empty()) return false;
  // Every absent name is listed from the first missing one, e.g. names {IN.dld, OUT.dld} with one
  // positional gives "missing argument OUT.dld".
  if (positional.size() < names.size()) {
    std::string missing;
    for (size_t i = positional.size(); i < names.size(); ++i)
      missing += (missing.empty() ? "" : " ") + std::string(names[i]);
    error = (names.size() - positional.size() == 1 ? "missing argument " : "missing arguments ") + missing;
    return false;
  }
  // Only the first surplus argument is named.
  if (positional.size() > names.size()) {
    error = "unexpected argument '" + positional[names.size()] + "'";
    return false;
  }
  return true;
}

ParsedArgs ParseArgs(const std::vector<std::string>& args, std::initializer_list<const char*> flags,
                     std::initializer_list<const char*> valued) {
  ParsedArgs out;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (options && a == "--") {
      options = false;
    } else if (options && a.size() > 1 && a[0] == '-') {
      if (Listed(flags, a)) {
        out.flags.insert(a);
      } else if (Listed(valued, a)) {
        // A valued option with nothing after it records the error and is otherwise dropped.
        if (i + 1 >= args.size()) {
          if (out.error.empty()) out.error = "option '" + a + "' needs a value";
          continue;
        }
        // The value is consumed by advancing i, and a repeated option overwrites the earlier
        // value.
        out.values[a] = args[++i];
      } else if (out.error.empty()) {
        out.error = "unknown option '" + a + "'";
      }
    } else {
      out.positional.push_back(a);
    }
  }
  return out;
}
