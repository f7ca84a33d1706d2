/*
 * Turns a typed longitude into a LongitudeEntry. A leading minus or a trailing E or W picks the
 * side, and the number part is checked for length and range. A western value is stored as 360
 * minus it.
 */
#include "ui/LongitudeEntry.h"

#include <cmath>
#include <cstdio>

#include "db/NumberText.h"

namespace {
// The number part of an entry is at most this long ("360.00").
constexpr size_t kLongitudeDigits = 6;

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

LongitudeEntry ReadLongitudeEntry(const std::string& typed) {
  LongitudeEntry entry;
  std::string t = Trimmed(typed);
  bool west = false;
  bool sign = false;
  // A minus marks west. A minus with nothing after it is Incomplete, not Invalid.
  if (!t.empty() && t.front() == '-') {
    sign = west = true;
    t = Trimmed(t.substr(1));
    if (t.empty()) {
      entry.kind = LongitudeEntry::Kind::Incomplete;
      return entry;
    }
  }
  // The E/W letter is only read when there is no minus and at least one other character, so a lone
  // "E" stays Invalid.
  if (t.size() > 1 && !sign) {
    const char last = t.back();
    if (last == 'E' || last == 'e' || last == 'W' || last == 'w') {
      west = last == 'W' || last == 'w';
      t = Trimmed(t.substr(0, t.size() - 1));
    }
  }
  double degrees = -1;
  if (t.empty() || !IsDigit(t.front()) || t.size() > kLongitudeDigits ||
      !numbertext::ParseDecimal(t, degrees) || degrees < 0 || degrees > 360)
    return entry;
  // "30.0 W" gives 330.0, stored as "330.0" with 3300 tenths, and "0 W" gives 360.0.
  if (west) {
    degrees = 360 - degrees;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", degrees);
    t = text;
  }
  entry.kind = LongitudeEntry::Kind::Valid;
  entry.number = t;
  entry.tenths = static_cast<int>(std::floor(degrees * 10 + 0.5));
  return entry;
}
