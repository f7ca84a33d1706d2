/*
 * Converts satellite positions between tenths of a degree east and text, with no shared state.
 * LongitudeText formats a stored value either as plain degrees east or, past 180.0, as its western
 * equivalent. ReadLongitude parses what a user types: a leading minus or a trailing E/W letter,
 * then a number. A western entry is turned into its eastern equivalent in both the tenths and the
 * returned text.
 */
#include "db/Longitude.h"

#include <cmath>
#include <cstdio>

#include "db/NumberText.h"

namespace {

constexpr int kHalfCircle = 1800;
constexpr int kFullCircle = 3600;
// The number part of an entry is at most this long ("360.00").
constexpr size_t kLongitudeDigits = 6;

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LongitudeText(int tenthsEast, LongitudeStyle style) {
  if (tenthsEast < 0) return std::string();
  // Taken modulo the full circle, so 3600 prints as "0.0" or "0.0E" and 3725 as "12.5".
  const int east = tenthsEast % kFullCircle;
  char text[16];
  if (style == LongitudeStyle::DegreesEast) {
    std::snprintf(text, sizeof text, "%d.%d", east / 10, east % 10);
    return text;
  }
  // 1800 itself still shows as "180.0E"; 1801 becomes 3600 - 1801 = 1799 tenths, "179.9W".
  const bool west = east > kHalfCircle;
  const int tenths = west ? kFullCircle - east : east;
  std::snprintf(text, sizeof text, "%d.%d%c", tenths / 10, tenths % 10, west ? 'W' : 'E');
  return text;
}

LongitudeReading ReadLongitude(const std::string& text) {
  LongitudeReading reading;
  std::string t = Trimmed(text);
  bool west = false;
  bool sign = false;
  // A bare "-" gives Incomplete rather than Invalid, so typing can go on.
  if (!t.empty() && t.front() == '-') {
    sign = west = true;
    t = Trimmed(t.substr(1));
    if (t.empty()) {
      reading.kind = LongitudeReading::Kind::Incomplete;
      return reading;
    }
  }
  // The letter is only looked for without a minus and with at least two characters. A lone "E" is
  // left in place to fail the digit check.
  if (t.size() > 1 && !sign) {
    const char last = t.back();
    if (last == 'E' || last == 'e' || last == 'W' || last == 'w') {
      west = last == 'W' || last == 'w';
      t = Trimmed(t.substr(0, t.size() - 1));
    }
  }
  double degrees = -1;
  // The number must start with a digit, so ".5" or "+5" is rejected before ParseDecimal sees it.
  if (t.empty() || !IsDigit(t.front()) || t.size() > kLongitudeDigits ||
      !numbertext::ParseDecimal(t, degrees) || degrees < 0 || degrees > 360)
    return reading;
  if (west) {
    // "30.0 W" becomes 330.0 with the text "330.0"; "0 W" becomes 360.0, giving 3600 tenths.
    degrees = 360 - degrees;
    char east[16];
    std::snprintf(east, sizeof east, "%.1f", degrees);
    t = east;
  }
  reading.kind = LongitudeReading::Kind::Valid;
  reading.degreesEast = t;
  reading.tenthsEast = static_cast<int>(std::floor(degrees * 10 + 0.5));
  return reading;
}
