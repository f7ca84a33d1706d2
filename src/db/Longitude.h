// Satellite positions as text, both ways. A position is kept in tenths of a degree east, 0 to
// 3599, a western position as its eastern equivalent (30.0 W is 3300). (The Satellite page's
// column shows the satellite record's own view text, which pads the number.)
#pragma once
#include <string>

enum class LongitudeStyle {
  EastWest,     // "19.2E", beyond 180.0 degrees its western equivalent "30.0W"
  DegreesEast,  // "19.2", "330.0": what the satellite record's longitude setter takes
};

// The text of a position (taken modulo 360 degrees); empty for a negative value (none).
std::string LongitudeText(int tenthsEast, LongitudeStyle style = LongitudeStyle::EastWest);

// A position as people write it: "19.2" or "19.2 E" (east), "30.0 W", "30.0W" or "-30.0" (west),
// 0 to 360 degrees, at most six characters of number. A western position is returned as its
// eastern equivalent.
struct LongitudeReading {
  enum class Kind {
    Valid,
    Incomplete,  // a sign with no number yet: nothing to store, nothing wrong either
    Invalid,
  };
  Kind kind = Kind::Invalid;
  int tenthsEast = -1;      // rounded to the nearest tenth; 3600 for "360"
  std::string degreesEast;  // degrees east as written; one decimal when counted from a western entry
};
LongitudeReading ReadLongitude(const std::string& text);
