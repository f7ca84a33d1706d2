// Reading satellites.xml and terrestrial.xml: what the reader keeps of the hand-made fixtures,
// malformed XML, files of another kind, and orbital positions as users write them.
#include <gtest/gtest.h>

#include "SatellitesXml.h"
#include "TestSupport.h"
#include "import/TransponderSource.h"

using namespace tpupdate;

namespace {

// Fixture files are read from the data directory the build passes in TORVANE_TEST_DATA.
const std::string kData = std::string(TORVANE_TEST_DATA) + "/import/data/";

// The name "x.xml" is the prefix that error messages must begin with, which the malformed-XML test
// checks.
SourceRead Parse(const std::string& xml) { return ParseSource(xml, "x.xml"); }

}  // namespace

TEST(TransponderSource, ReadsSatellitesWithDefaultsAndLinesAndLeavesOutUnplacedOnes) {
  const SourceRead r = ReadSource(kData + "satellites-small.xml");
  ASSERT_TRUE(r.ok) << r.error;
  const Source& s = r.source;
  EXPECT_EQ(s.kind, SourceKind::Satellites);
  // Six satellites are kept. 'Unplaced' lacks a position, so it becomes a note carrying its source
  // line instead.
  ASSERT_EQ(s.satellites.size(), 6u);  // "Unplaced" has no position
  ASSERT_EQ(s.notes.size(), 1u);
  EXPECT_EQ(s.notes[0].line, 40);
  EXPECT_NE(s.notes[0].text.find("'Unplaced' left out: no position"), std::string::npos);

  const SourceSatellite& astra = s.satellites[0];
  EXPECT_EQ(astra.name, "19.2E Astra 1KR/1L/1M/1N");
  EXPECT_EQ(astra.line, 5);
  EXPECT_EQ(astra.position, 192);
  ASSERT_EQ(astra.transponders.size(), 13u);  // the unknown <note> element is passed over
  const SatSourceTransponder& first = astra.transponders[0];
  EXPECT_EQ(first.line, 6);
  EXPECT_EQ(first.frequency, 10743750);
  EXPECT_EQ(first.symbolRate, 22000000);
  const SatSourceTransponder& plain = astra.transponders[2];  // no system, modulation or is_id
  EXPECT_EQ(plain.polarization, 2);
  EXPECT_EQ(plain.system, 0);
  EXPECT_EQ(plain.modulation, 1);
  EXPECT_EQ(plain.isId, -1);
  EXPECT_FALSE(plain.t2mi);
  EXPECT_EQ(astra.transponders[5].isId, 5);
  EXPECT_TRUE(astra.transponders[6].t2mi);
  EXPECT_EQ(astra.transponders[8].problem, "no symbol_rate");

  // West positions are kept as tenths east, the file's value beside them.
  EXPECT_EQ(s.satellites[2].filePosition, -70);
  // 7.0W is stored as 3600 - 70 = 3530 tenths east, while filePosition keeps the file's signed
  // -70.
  EXPECT_EQ(s.satellites[2].position, 3530);
  // 125.1W gives 3600 - 1251 = 2349.
  EXPECT_EQ(s.satellites[4].position, 2349);  // 125.1W, the C-band side of 125.0W
}

TEST(TransponderSource, ReadsTerrestrialRegions) {
  const SourceRead r = ReadSource(kData + "terrestrial-small.xml");
  ASSERT_TRUE(r.ok) << r.error;
  const Source& s = r.source;
  EXPECT_EQ(s.kind, SourceKind::Terrestrial);
  ASSERT_EQ(s.regions.size(), 4u);
  const SourceRegion& berlin = s.regions[0];
  EXPECT_EQ(berlin.name, "Germany: Berlin");
  EXPECT_EQ(berlin.countryCode, "DEU");
  ASSERT_EQ(berlin.transponders.size(), 9u);
  EXPECT_EQ(berlin.transponders[0].frequency, 474000000);
  EXPECT_EQ(berlin.transponders[0].bandwidth, 0);
  // A missing system attribute defaults to 0, and a transponder lacking a required attribute is
  // kept with its problem text.
  EXPECT_EQ(berlin.transponders[1].system, 0);  // absent: DVB-T
  EXPECT_EQ(berlin.transponders[4].system, 1);
  EXPECT_EQ(berlin.transponders[7].problem, "no centre_frequency");
  EXPECT_EQ(berlin.transponders[8].bandwidth, -1);
}

TEST(TransponderSource, RefusesMalformedXmlNamingLineAndColumn) {
  struct Case {
    const char* xml;
    const char* where;
  } cases[] = {
      {"<satellites>\n<sat position=\"1\">\n</satellites>\n", "line 3, column"},
      {"<?xml version=\"1.0\"?>\n<satellites>\n\t<sat position=\"192>\n", "line 4, column"},
      {"<locations>\n</locations>\n<locations/>\n", "line 3, column"},
      {"<satellites>\n<sat position=\"192\"><transponder frequency=\"1\" &/></sat>\n", "line 2, column"},
      {"<satellites>", "line 1, column 12"},
  };
  for (const Case& c : cases) {
    const SourceRead r = Parse(c.xml);
    EXPECT_FALSE(r.ok) << c.xml;
    // `rfind` from position 0 only finds a match at the start, so this checks that the message
    // begins with the file name.
    EXPECT_EQ(r.error.rfind("x.xml: ", 0), 0u) << r.error;
    // The last case ends inside the root element. The error points at column 12, just past its
    // twelve characters.
    EXPECT_NE(r.error.find(c.where), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("malformed XML"), std::string::npos) << r.error;
  }
}

TEST(TransponderSource, SaysWhatAFileOfAnotherKindIs) {
  std::string dld(80, '\0');
  dld[0] = 0x11;
  dld[60] = 17;
  struct Case {
    std::string bytes;
    const char* says;
  } cases[] = {
      {"<?xml version=\"1.0\"?>\n<cables><cable name=\"x\"/></cables>\n", "a cables.xml"},
      {"<channels/>", "root element is <channels>"},
      {std::string(128, ' ').replace(0, 10, "SATCODX103"), "a SatcoDX file"},
      {dld, "a receiver data file (.dld)"},
      {std::string("\x7F"
                   "ELF\x02\x01",
                   6) +
           std::string(10, '\0'),
       "a binary file"},
      {"", "an empty file"},
      {"   \n", "holds no XML element"},
  };
  for (const Case& c : cases) {
    const SourceRead r = Parse(c.bytes);
    EXPECT_FALSE(r.ok) << c.says;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
  EXPECT_NE(ReadSource(testsupport::TempDir() + "/none.xml").error.find("cannot be opened"),
            std::string::npos);
}

TEST(TransponderSource, WritesAndReadsPositions) {
  struct Case {
    const char* text;
    // Positions are tenths east from 0 to 3599, and a west value becomes 3600 minus it. Bare
    // numbers are tenths, negatives are west, and 180.0W equals 1800, written back as 180.0E. More
    // than one decimal, values past 180 degrees, 3600 or more, a comma, a leading '+' and empty
    // text are refused.
    int tenths;  // -1: refused
    const char* written;
  } cases[] = {
      {"19.2E", 192, "19.2E"},
      {"19.2 e", 192, "19.2E"},
      {"7.0W", 3530, "7.0W"},
      {"7w", 3530, "7.0W"},
      {"192", 192, "19.2E"},
      {"-70", 3530, "7.0W"},
      {"3530", 3530, "7.0W"},
      {"0", 0, "0.0E"},
      {"180.0W", 1800, "180.0E"},
      {"125.1W", 2349, "125.1W"},
      {"19.25E", -1, ""},
      {"180.1E", -1, ""},
      {"3600", -1, ""},
      {"-1801", -1, ""},
      {"E", -1, ""},
      {"19,2E", -1, ""},
      {"", -1, ""},
      {"+192", -1, ""},
  };
  for (const Case& c : cases) {
    int tenths = -1;
    const bool ok = ParsePosition(c.text, tenths);
    EXPECT_EQ(ok, c.tenths >= 0) << c.text;
    if (!ok) continue;
    EXPECT_EQ(tenths, c.tenths) << c.text;
    EXPECT_EQ(PositionText(tenths), c.written) << c.text;
  }
}

// The benchmark's generated file has the daily file's shape.
TEST(TransponderSource, GeneratedFileHasTheSizeOfTheDailyOne) {
  // The positions passed in come first, which is why satellites[1] sits at 3530.
  const std::string xml = testsupport::GenerateSatellitesXml({192, 3530});
  EXPECT_GT(xml.size(), 380u * 1024);
  EXPECT_LT(xml.size(), 460u * 1024);
  const SourceRead r = Parse(xml);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.source.satellites.size(), 200u);
  EXPECT_EQ(r.source.satellites[1].position, 3530);
  size_t transponders = 0, unusual = 0;
  for (const SourceSatellite& s : r.source.satellites) {
    transponders += s.transponders.size();
    for (const SatSourceTransponder& t : s.transponders)
      if (t.t2mi || t.isId != -1 || t.modulation > 2) ++unusual;
  }
  // Exactly 3400 transponders over 200 satellites is 17 each on average. The unusual ones, with
  // T2-MI, an is_id or a modulation above 2, must make up more than 85 and fewer than 340 of them.
  EXPECT_EQ(transponders, 3400u);
  EXPECT_GT(unusual, transponders / 40);
  EXPECT_LT(unusual, transponders / 10);
}
