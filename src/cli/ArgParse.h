// The arguments of one sub-command: its options and the paths between them.
#pragma once
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

struct ParsedArgs {
  std::set<std::string> flags;                // options without a value that were given
  std::map<std::string, std::string> values;  // options with a value (the last one given)
  std::vector<std::string> positional;        // everything else, in order
  std::string error;                          // what is wrong with the command line, empty when nothing

  bool Has(const std::string& flag) const { return flags.count(flag) > 0; }
  bool HasValue(const std::string& option) const { return values.count(option) > 0; }
  // Checks the number of positional arguments; `names` names them for the message ("FILE.dld").
  bool Expect(const std::vector<const char*>& names);
};

// An argument starting with "-" (other than "-" alone) is an option; "--" ends the options.
ParsedArgs ParseArgs(const std::vector<std::string>& args, std::initializer_list<const char*> flags,
                     std::initializer_list<const char*> valued);
