// Reading a satellite longitude as users write it: "19.2" or "19.2 E" east, "30.0 W", "30.0W"
// or "-30.0" west, each from 0 to 360 degrees. A western position is kept as its eastern
// equivalent, 330.0 for 30.0 W.
#pragma once
#include <string>

struct LongitudeEntry {
  enum class Kind {
    Valid,
    Incomplete,  // a sign with no number yet: nothing to store, nothing wrong either
    Invalid,
  };
  Kind kind = Kind::Invalid;
  std::string number;  // degrees east as typed; one decimal when counted from a western entry
  int tenths = -1;     // tenths of a degree east
};

LongitudeEntry ReadLongitudeEntry(const std::string& typed);
