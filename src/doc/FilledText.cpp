/*
 * Replaces the markers %1 to %9 with byte strings in one pass from left to right, so markers
 * inside an argument are never expanded: "%1 and %2" with {"x%2", "y"} gives "x%2 and y".
 */
#include "doc/FilledText.h"

#include <vector>

std::string FillText(const QString& text, std::initializer_list<std::string> args) {
  const std::string pattern = text.toStdString();
  const std::vector<std::string> values(args);
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < values.size()) {
      out += values[static_cast<size_t>(next - '1')];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
