// Positions as text and back: the one formatting and the one reading every part of the editor uses.
#include <gtest/gtest.h>

#include "db/Longitude.h"

// Each value is formatted both ways. 1801 tenths is 180.1 degrees east, shown as 179.9W because
// 360.0 - 180.1 = 179.9. 3600 wraps to 0.0E, and -1 gives empty text in both styles.
TEST(Longitude, TextOfAPosition) {
  const struct {
    int tenths;
    const char* eastWest;
    const char* degrees;
  } cases[] = {
      {0, "0.0E", "0.0"},       {192, "19.2E", "19.2"},  {1800, "180.0E", "180.0"}, {1801, "179.9W", "180.1"},
      {3300, "30.0W", "330.0"}, {3599, "0.1W", "359.9"}, {3600, "0.0E", "0.0"},     {-1, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongitudeText(c.tenths), c.eastWest) << c.tenths;
    EXPECT_EQ(LongitudeText(c.tenths, LongitudeStyle::DegreesEast), c.degrees) << c.tenths;
  }
}

// Reading is looser than formatting. A leading minus means west, so -30.0 gives 3600 - 300 = 3300
// tenths. 19.25 rounds to 193 tenths while degreesEast keeps the typed 19.25. 360 is accepted
// though formatting wraps it. A lone minus is Incomplete, and a minus together with W is Invalid.
TEST(Longitude, ReadingWhatPeopleWrite) {
  using Kind = LongitudeReading::Kind;
  const struct {
    const char* text;
    Kind kind;
    int tenths;
    const char* degrees;
  } cases[] = {
      {"19.2", Kind::Valid, 192, "19.2"},  {" 19.2 E ", Kind::Valid, 192, "19.2"},
      {"19.2e", Kind::Valid, 192, "19.2"}, {"30.0 W", Kind::Valid, 3300, "330.0"},
      {"30W", Kind::Valid, 3300, "330.0"}, {"-30.0", Kind::Valid, 3300, "330.0"},
      {"360", Kind::Valid, 3600, "360"},   {"19.25", Kind::Valid, 193, "19.25"},
      {"-", Kind::Incomplete, -1, ""},     {"- ", Kind::Incomplete, -1, ""},
      {"", Kind::Invalid, -1, ""},         {"E", Kind::Invalid, -1, ""},
      {"400", Kind::Invalid, -1, ""},      {"19,2", Kind::Invalid, -1, ""},
      {"1234567", Kind::Invalid, -1, ""},  {".5", Kind::Invalid, -1, ""},
      {"-30W", Kind::Invalid, -1, ""},
  };
  for (const auto& c : cases) {
    const LongitudeReading r = ReadLongitude(c.text);
    EXPECT_EQ(r.kind, c.kind) << '"' << c.text << '"';
    if (c.kind != Kind::Valid) continue;
    EXPECT_EQ(r.tenthsEast, c.tenths) << c.text;
    EXPECT_EQ(r.degreesEast, c.degrees) << c.text;
  }
}
