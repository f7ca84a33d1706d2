// The transponder update: pairing, conversion, kept slots and services, gone transponders kept and
// removed, skipped lines, the table limits, terrestrial regions, and the database left consistent
// (or untouched when the update is refused).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

#include "../db/EditTestDb.h"
#include "import/TransponderUpdate.h"
#include "import/UpdateChoices.h"
#include "import/UpdateReport.h"

using namespace tpupdate;
using edittest::AppendService;
using edittest::AppendTransponder;
using edittest::Errors;
using edittest::Svc;

namespace {

const std::string kData = std::string(TORVANE_TEST_DATA) + "/import/data/";

Source Read(const std::string& file) {
  const SourceRead r = ReadSource(kData + file);
  EXPECT_TRUE(r.ok) << r.error;
  return r.source;
}

Source Inline(const std::string& xml) {
  const SourceRead r = ParseSource(xml, "inline.xml");
  EXPECT_TRUE(r.ok) << r.error;
  return r.source;
}

// Makes a satellite slot look used: a name, a longitude string in degrees east (a west position as
// 360 minus it, so 125.0W is "235.0" and 7.0W is "353.0"), and an LNB type.
void MakeSatellite(m_DataBase& db, int slot, const std::string& name, const std::string& longitude) {
  db.SetAntennaName(slot, name);
  db.SetAntennaLongitude(slot, longitude);
  db.SetAntennaLnbType(slot, 0);  // marks the slot used
}

// Appends a satellite transponder and returns its slot. Frequency is in MHz, symbol rate in kS/s,
// and polarity 0 shows as H and 1 as V. The FEC is a database code, and modulation 0 shows as S1
// and 1 as S2 in the expected report strings.
int Tp(m_DataBase& db, int sat, int mhz, int rate, int pol, int fec, int modulation = 0) {
  const int t = AppendTransponder(db, sat, mhz, rate, pol, fec);
  db.SetTransponderModulation(t, modulation);
  return t;
}

// Appends a service on the given transponder slot with the given delivery type and returns the
// service slot; these services are what the tests check for surviving or going with their
// transponder.
int Service(m_DataBase& db, const std::string& name, int sat, int tp, int delivery = DELIVERY_SATELLITE) {
  Svc v;
  v.name = name;
  v.satellite = sat;
  v.transponder = tp;
  v.delivery = delivery;
  return AppendService(db, v);
}

// The database the fixtures update. Satellites: 0 at 19.2E, 1 at 125.0W, 2 at 7.0W, 3 at 53.0E
// (not in the source); the other slots are free.
struct Doc {
  // Tests work on *doc.db; the two maps name slots so that expectations do not depend on the order
  // of appending.
  std::unique_ptr<m_DataBase> db = std::make_unique<m_DataBase>();
  std::map<std::string, int> tp;  // transponder slots by a short name
  // Service slots by short name, used to check which services stay on their transponder and which
  // are removed.
  std::map<std::string, int> svc;

  // Builds the fixture so that each pairing rule in the small satellite file is met by one of our
  // transponders. Services sit on both paired and gone transponders, and one of each is a
  // favourite. The fixture ends by checking the database for consistency errors, so a broken
  // fixture fails here rather than inside a test.
  Doc() {
    m_DataBase& d = *db;
    MakeSatellite(d, 0, "Astra 19.2E", "19.2");
    MakeSatellite(d, 1, "Galaxy 30", "235.0");
    MakeSatellite(d, 2, "Eutelsat 7 West A", "353.0");
    MakeSatellite(d, 3, "Express AM6", "53.0");
    tp["a1"] = Tp(d, 0, 10744, 22000, 0, 5);     // = line 6
    tp["a2"] = Tp(d, 0, 10773, 22000, 0, 3);     // line 7: 5/6 S2
    tp["a3"] = Tp(d, 0, 11494, 27500, 0, 2);     // line 8, circular left: 22000
    tp["a4"] = Tp(d, 0, 11539, 22000, 1, 0);     // line 9, circular right, 1 MHz off: 11538 S2
    tp["a5"] = Tp(d, 0, 11597, 22000, 0, 0);     // gone: line 10 is vertical
    tp["a6"] = Tp(d, 0, 11739, 27500, 1, 3, 1);  // kept: line 11 is a multistream, skipped
    tp["g1"] = Tp(d, 1, 11720, 20000, 0, 3);     // = line 34
    tp["e1"] = Tp(d, 2, 11000, 27500, 1, 3);     // lines 27 (1 MHz) and 28 (1.5 MHz) are near
    tp["e2"] = Tp(d, 2, 11200, 27500, 0, 3);     // lines 29 and 30 are both 1 MHz away
    tp["e3"] = Tp(d, 2, 11302, 27500, 1, 3);     // line 31 is 1 MHz from e3 and e4
    tp["e4"] = Tp(d, 2, 11300, 27500, 1, 3);
    // x1 is on Express, a satellite the source lacks, so any change to it means an unasked-for
    // satellite was touched.
    tp["x1"] = Tp(d, 3, 11000, 27500, 0, 3);
    // kept1 and kept3 sit on transponders that get paired, so after Apply they must still point at
    // the same slots.
    svc["kept1"] = Service(d, "Kept One", 0, tp["a1"]);
    svc["kept3"] = Service(d, "Kept Three", 0, tp["a3"]);
    // Two services on a5, the transponder with no partner, so the report lists two names and
    // removing a5 must take both.
    svc["goneA"] = Service(d, "Gone A", 0, tp["a5"]);
    svc["goneB"] = Service(d, "Gone B", 0, tp["a5"]);
    svc["express"] = Service(d, "Express", 3, tp["x1"]);
    // One favourite on a kept transponder and one on a gone one, so removal can be shown to drop
    // only the gone service's entry.
    d.ToggleServiceFavorite(svc["kept1"], 1);
    d.ToggleServiceFavorite(svc["goneA"], 1);
    // Terrestrial: 474 MHz (= Berlin), 490 MHz (Berlin's 490.5 MHz), 650 MHz (not in Berlin).
    tp["t1"] = TerTp(d, 1, 474000, 2, 21);
    // t2 is half a MHz below Berlin's transponder and is expected to change; t3 has no partner and
    // goes.
    tp["t2"] = TerTp(d, 2, 490000, 2, 23);
    tp["t3"] = TerTp(d, 3, 650000, 2, 43);
    svc["terKept"] = Service(d, "Ter Kept", 0, tp["t1"], DELIVERY_TERRESTRIAL);
    svc["terGone"] = Service(d, "Ter Gone", 0, tp["t3"], DELIVERY_TERRESTRIAL);
    // A fixture the consistency check rejects would make every later expectation meaningless.
    EXPECT_TRUE(Errors(d).empty());
  }

  // Appends a terrestrial transponder with its own number, a frequency in kHz, a bandwidth code
  // and a channel; frequency and channel go in as text because those setters take strings. Static
  // so that tests can build a terrestrial database without Doc.
  static int TerTp(m_DataBase& d, int number, int kHz, int bandwidth, int channel) {
    const int t = edittest::AppendTerTransponder(d, number);
    d.SetTerTransponderFrequency(t, std::to_string(kHz));
    d.SetTerTransponderBandwidth(t, bandwidth);
    d.SetTerTransponderChannel(t, std::to_string(channel));
    return t;
  }
};

// Puts values in report form, e.g. "10773 H 22000 5/6 S2" for a satellite and "490500 kHz 8 MHz
// channel 0" for a terrestrial transponder, so expectations read like the report.
std::string Values(const TpValues& v, bool terrestrial = false) { return ValuesText(v, terrestrial); }

// Reads a satellite transponder's stored values into the plan's value type, so stored and planned
// values can be compared through Values.
TpValues SatValues(const m_DataBase& db, int slot) {
  TpValues v;
  v.frequency = db.GetTransponderFrequency(slot);
  v.symbolRate = db.GetTransponderSymbolRate(slot);
  v.polarity = db.GetTransponderPolarity(slot);
  v.fec = db.GetTransponderFec(slot);
  v.modulation = db.GetTransponderModulation(slot);
  return v;
}

// Linear search of the plan's targets for a database satellite slot; returns null when that
// satellite has no target.
const TargetPlan* TargetAt(const Plan& plan, int slot) {
  for (const TargetPlan& t : plan.targets)
    if (t.slot == slot) return &t;
  return nullptr;
}

// "line: reason" of every skipped source transponder.
std::map<int, std::string> Skips(const TargetPlan& t) {
  // Keyed by source line, so two skips on one line would leave only the later reason.
  std::map<int, std::string> out;
  for (const Skip& s : t.skipped) out[s.line] = s.reason;
  return out;
}

// Byte image of the database plus its system record, used to tell whether Apply wrote anything.
// The buffer grows by the system record size, and the record is encoded at offset kBlockSize.
std::vector<uint8_t> Bytes(const m_DataBase& db) {
  std::vector<uint8_t> b = db.EncodeDatabase();
  b.resize(b.size() + dblayout::kSystemRecordSize);
  db.EncodeSystemRecord(b.data() + dblayout::kBlockSize);
  return b;
}

}  // namespace

// The full satellite update of the small file with default options. Three satellites pair by
// position, and each of Astra's six transponders ends up in a different group: unchanged, changed,
// gone or kept.
TEST(TransponderUpdate, PairsConvertsAndKeepsSlotsNumbersAndServices) {
  Doc doc;
  m_DataBase& db = *doc.db;
  const Plan plan = MakePlan(db, Read("satellites-small.xml"), Options());
  ASSERT_TRUE(plan.ok) << plan.error;
  ASSERT_EQ(plan.targets.size(), 3u);  // Astra, Galaxy 30 at 125.0W, Eutelsat at 7.0W
  // The only database satellite the source lacks is slot 3, Express at 53.0E; it is reported but
  // gets no target.
  ASSERT_EQ(plan.notInSource.size(), 1u);
  EXPECT_EQ(plan.notInSource[0].slot, 3);

  const TargetPlan& astra = *TargetAt(plan, 0);
  // a1 matches its source transponder exactly, so it is counted and not listed.
  EXPECT_EQ(astra.unchanged, 1);
  ASSERT_EQ(astra.changed.size(), 3u);
  EXPECT_EQ(astra.changed[0].slot, doc.tp["a2"]);
  // Changed entries follow our slot order, and "after" holds the converted source values, not
  // ours.
  EXPECT_EQ(Values(astra.changed[0].after), "10773 H 22000 5/6 S2");
  EXPECT_EQ(astra.changed[1].slot, doc.tp["a3"]);
  EXPECT_EQ(Values(astra.changed[1].after), "11494 H 22000 2/3 S1");
  EXPECT_EQ(astra.changed[2].slot, doc.tp["a4"]);
  EXPECT_EQ(Values(astra.changed[2].after), "11538 V 22000 Auto S2");  // FEC 3/5 becomes Auto
  ASSERT_EQ(astra.added.size(), 2u);
  // All six existing transponders stay by default, so the new ones are numbered 7 and 8.
  EXPECT_EQ(astra.added[0].number, 7);
  EXPECT_EQ(astra.added[0].line, 10);
  EXPECT_EQ(Values(astra.added[0].values), "11597 V 22000 Auto S2");  // fork FEC code 20, system S2X
  EXPECT_EQ(astra.added[1].number, 8);
  EXPECT_EQ(Values(astra.added[1].values), "12227 H 27500 3/4 S1");  // halves round up
  // a5's only nearby source transponder has the other polarity, so a5 pairs with nothing; both
  // services on it are named.
  ASSERT_EQ(astra.gone.size(), 1u);
  EXPECT_EQ(astra.gone[0].slot, doc.tp["a5"]);
  EXPECT_EQ(astra.gone[0].services, (std::vector<std::string>{"Gone A", "Gone B"}));
  // a6 is kept, not gone, because its partner is a multistream the receiver cannot take.
  ASSERT_EQ(astra.kept.size(), 1u);
  EXPECT_EQ(astra.kept[0].slot, doc.tp["a6"]);
  EXPECT_EQ(astra.kept[0].line, 11);
  const std::map<int, std::string> skips = Skips(astra);
  // Seven Astra source transponders are skipped, each for its own reason. Most checks look for a
  // phrase so the wording around it may change, but "no symbol_rate" is matched whole.
  ASSERT_EQ(skips.size(), 7u);
  EXPECT_NE(skips.at(11).find("multistream is_id 5"), std::string::npos);
  EXPECT_NE(skips.at(12).find("T2-MI"), std::string::npos);
  EXPECT_NE(skips.at(13).find("16APSK"), std::string::npos);
  EXPECT_EQ(skips.at(14), "no symbol_rate");
  EXPECT_NE(skips.at(15).find("frequency outside"), std::string::npos);
  EXPECT_NE(skips.at(16).find("symbol rate outside"), std::string::npos);
  EXPECT_NE(skips.at(17).find("symbol rate outside"), std::string::npos);

  // 125.0W takes nothing of the C-band entry at 125.1W.
  const TargetPlan& galaxy = *TargetAt(plan, 1);
  // The target carries the source's name for the satellite, while the database keeps its own.
  EXPECT_EQ(galaxy.sourceName, "125.0W Galaxy 30");
  EXPECT_EQ(galaxy.unchanged, 1);
  EXPECT_TRUE(galaxy.added.empty() && galaxy.changed.empty() && galaxy.gone.empty());

  // West position; closest pairs first, ties by source order, then by our slot order.
  const TargetPlan& eutelsat = *TargetAt(plan, 2);
  EXPECT_EQ(eutelsat.sourceName, "7.0W Eutelsat 7 West A");
  // Maps each changed slot to the source line it took, so these checks do not depend on the order
  // of the changed list.
  std::map<int, int> pairedLine;
  for (const Change& c : eutelsat.changed) pairedLine[c.slot] = c.line;
  // e1 takes the 1 MHz partner over the 1.5 MHz one, and e2's two partners tie at 1 MHz, so the
  // earlier source line wins. e3 and e4 tie for one source line, which goes to e3 by slot order.
  EXPECT_EQ(pairedLine[doc.tp["e1"]], 27);
  EXPECT_EQ(pairedLine[doc.tp["e2"]], 29);
  EXPECT_EQ(pairedLine[doc.tp["e3"]], 31);
  ASSERT_EQ(eutelsat.added.size(), 2u);
  EXPECT_EQ(eutelsat.added[0].line, 28);  // two transponders within the tolerance of e1
  EXPECT_EQ(eutelsat.added[1].line, 30);
  // e4 lost that tie and has no partner left, so it is gone.
  ASSERT_EQ(eutelsat.gone.size(), 1u);
  EXPECT_EQ(eutelsat.gone[0].slot, doc.tp["e4"]);

  // Snapshot taken so that the byte comparison after Apply proves data was written.
  const std::vector<uint8_t> before = Bytes(db);
  const ApplyResult r = Apply(db, plan);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.dataChanged);
  // This update changes transponder data only, no receiver setting.
  EXPECT_FALSE(r.settingsChanged);
  EXPECT_NE(Bytes(db), before);
  EXPECT_TRUE(Errors(db).empty());
  // Paired transponders keep slot, number and services; the new ones follow in source order.
  EXPECT_EQ(db.GetTransponderNumber(doc.tp["a3"]), 3);
  // a3 keeps number 3 but takes its partner's symbol rate, 22000.
  EXPECT_EQ(db.GetTransponderSymbolRate(doc.tp["a3"]), 22000);
  EXPECT_EQ(db.GetServiceTransponder(doc.svc["kept3"]), doc.tp["a3"]);
  EXPECT_EQ(db.GetTransponderFrequency(doc.tp["a4"]), 11538);
  // The S2 partner sets a4's modulation to 1, the value that shows as S2.
  EXPECT_EQ(db.GetTransponderModulation(doc.tp["a4"]), 1);
  // Six existing plus two added gives 8, since the gone a5 is not removed by default.
  EXPECT_EQ(db.GetSatelliteTransponderCount(0), 8);
  // The first added transponder is found by its number, 7, and is stored vertical (polarity 1) and
  // S2.
  const int added = db.FindTransponderByNumber(0, 7);
  EXPECT_EQ(db.GetTransponderFrequency(added), 11597);
  EXPECT_EQ(db.GetTransponderPolarity(added), 1);
  EXPECT_EQ(db.GetTransponderModulation(added), 1);
  // Gone transponders are kept with their services.
  EXPECT_TRUE(db.IsTransponderUsed(doc.tp["a5"]));
  EXPECT_EQ(db.GetServiceTransponder(doc.svc["goneA"]), doc.tp["a5"]);
  // The satellite keeps its own name, though the source names it differently, and x1 on Express
  // keeps its frequency.
  EXPECT_EQ(db.GetAntennaName(0), "Astra 19.2E");
  EXPECT_EQ(db.GetTransponderFrequency(doc.tp["x1"]), 11000);

  // Done once, the same update finds nothing to do.
  const Plan again = MakePlan(db, Read("satellites-small.xml"), Options());
  // Nothing is left to change or add, yet a5 and e4 are still reported gone and a6 kept, because
  // default options never remove.
  EXPECT_TRUE(again.NothingToDo());
  EXPECT_EQ(again.Totals().gone, 2);
  EXPECT_EQ(again.Totals().kept, 1);
}

// With removeGone, a5 and both its services are deleted, and Astra's numbers close up with no gap.
TEST(TransponderUpdate, RemovesGoneTransponderWithTheirServicesWhenAsked) {
  Doc doc;
  m_DataBase& db = *doc.db;
  Options o;
  o.removeGone = true;
  const Plan plan = MakePlan(db, Read("satellites-small.xml"), o);
  ASSERT_TRUE(plan.ok) << plan.error;
  const TargetPlan& astra = *TargetAt(plan, 0);
  // One of six goes: the new ones are numbered from 6.
  EXPECT_EQ(astra.added[0].number, 6);
  // a4 keeps number 4 because the removed a5 came after it; numberAfter is the number it has once
  // Apply is done.
  EXPECT_EQ(astra.changed[2].number, 4);
  EXPECT_EQ(astra.changed[2].numberAfter, 4);
  ASSERT_TRUE(Apply(db, plan).ok);
  EXPECT_TRUE(Errors(db).empty());
  // The gone one is deleted and the rest numbered without a gap (the one a multistream line keeps
  // among them), the new ones last.
  std::vector<std::string> list;
  // Reading by number rather than by slot checks the renumbering itself: a6 moves to 5, behind a4,
  // and the two new ones take 6 and 7.
  for (int n = 1; n <= db.GetSatelliteTransponderCount(0); ++n)
    list.push_back(Values(SatValues(db, db.FindTransponderByNumber(0, n))));
  EXPECT_EQ(list,
            (std::vector<std::string>{"10744 H 22000 5/6 S1", "10773 H 22000 5/6 S2", "11494 H 22000 2/3 S1",
                                      "11538 V 22000 Auto S2", "11739 V 27500 3/4 S2",
                                      "11597 V 22000 Auto S2", "12227 H 27500 3/4 S1"}));
  // Both services on a5 go with it, while kept1 on a paired transponder stays.
  EXPECT_FALSE(db.IsServiceUsed(doc.svc["goneA"]));
  EXPECT_FALSE(db.IsServiceUsed(doc.svc["goneB"]));
  EXPECT_TRUE(db.IsServiceUsed(doc.svc["kept1"]));
  // The favourite group ends with kept1 alone, so removing goneA also removed its favourite entry.
  EXPECT_EQ(db.GetFavoriteGroupCount(0), 1);
  EXPECT_EQ(db.GetFavoriteGroupEntry(0, 0), doc.svc["kept1"]);
  // The satellite not in the source is untouched.
  EXPECT_TRUE(db.IsServiceUsed(doc.svc["express"]));
}

// Conversion of each source value, through satellites added from the source.
TEST(TransponderUpdate, ConvertsEverySourceValueOrSaysWhyNot) {
  // One case per source transponder: its attributes, and either the values expected to be added or
  // a phrase expected in the skip reason; exactly one of the two is non-empty.
  struct Case {
    const char* attributes;
    const char* values;  // what is added, or empty
    const char* reason;  // why it is skipped, or empty
  } cases[] = {
      {R"(frequency="11000000" symbol_rate="27500000" polarization="0")", "11000 H 27500 Auto S1", ""},
      {R"(frequency="11000499" symbol_rate="27500499" polarization="1" fec_inner="1")",
       "11000 V 27500 1/2 S1", ""},
      {R"(frequency="11000500" symbol_rate="27500500" polarization="2" fec_inner="2")",
       "11001 H 27501 2/3 S1", ""},
      {R"(frequency="11002000" symbol_rate="27500000" polarization="3" fec_inner="3")",
       "11002 V 27500 3/4 S1", ""},
      {R"(frequency="11003000" symbol_rate="27500000" polarization="0" fec_inner="4")",
       "11003 H 27500 5/6 S1", ""},
      {R"(frequency="11004000" symbol_rate="27500000" polarization="0" fec_inner="5")",
       "11004 H 27500 7/8 S1", ""},
      {R"(frequency="11005000" symbol_rate="27500000" polarization="0" fec_inner="6")",
       "11005 H 27500 8/9 S1", ""},
      {R"(frequency="11006000" symbol_rate="27500000" polarization="0" fec_inner="7")",
       "11006 H 27500 Auto S1", ""},
      {R"(frequency="11007000" symbol_rate="27500000" polarization="0" fec_inner="8")",
       "11007 H 27500 4/5 S1", ""},
      {R"(frequency="11008000" symbol_rate="27500000" polarization="0" fec_inner="9")",
       "11008 H 27500 9/10 S1", ""},
      {R"(frequency="11009000" symbol_rate="27500000" polarization="0" fec_inner="10")",
       "11009 H 27500 Auto S1", ""},
      {R"(frequency="11010000" symbol_rate="27500000" polarization="0" fec_inner="15")",
       "11010 H 27500 Auto S1", ""},
      {R"(frequency="11011000" symbol_rate="27500000" polarization="0" fec_inner="31")",
       "11011 H 27500 Auto S1", ""},
      {R"(frequency="11012000" symbol_rate="27500000" polarization="0" system="1" modulation="0")",
       "11012 H 27500 Auto S2", ""},
      {R"(frequency="11013000" symbol_rate="27500000" polarization="0" system="1" modulation="2" is_id="-1")",
       "11013 H 27500 Auto S2", ""},
      {R"(frequency="12750499" symbol_rate="1000000" polarization="0")", "12750 H 1000 Auto S1", ""},
      {R"(frequency="1999499" symbol_rate="45000000" polarization="0")", "",
       "frequency outside 2,000-12,750 MHz"},
      {R"(frequency="12750500" symbol_rate="27500000" polarization="0")", "", "frequency outside"},
      {R"(frequency="11100000" symbol_rate="999499" polarization="0")", "",
       "symbol rate outside 1,000-45,000 kS/s"},
      {R"(frequency="11101000" symbol_rate="45000500" polarization="0")", "", "symbol rate outside"},
      {R"(frequency="11102000" symbol_rate="27500000" polarization="4")", "", "polarization 4 is unknown"},
      {R"(frequency="11103000" symbol_rate="27500000" polarization="0" modulation="3")", "",
       "modulation QAM16"},
      {R"(frequency="11104000" symbol_rate="27500000" polarization="0" modulation="5")", "",
       "modulation 32APSK"},
      {R"(frequency="11105000" symbol_rate="27500000" polarization="0" is_id="0")", "",
       "multistream is_id 0"},
      {R"(frequency="11106000" symbol_rate="27500000" polarization="0" t2mi_pid="4096")", "", "T2-MI"},
      {R"(frequency="11107000" symbol_rate="27500000")", "", "no polarization"},
      {R"(symbol_rate="27500000" polarization="0")", "", "no frequency"},
      {R"(frequency="11.1 GHz" symbol_rate="27500000" polarization="0")", "", "frequency '11.1 GHz' is not"},
  };
  std::string xml = "<satellites>\n<sat name=\"1.0W Test\" position=\"-10\">\n";
  for (const Case& c : cases) xml += std::string("<transponder ") + c.attributes + "/>\n";
  xml += "</sat>\n</satellites>\n";
  // An empty database, so the satellite added from the source takes slot 0.
  m_DataBase db;  // every satellite slot free
  Options o;
  // Positions are tenths of a degree east: 360.0 - 1.0 = 359.0, so 3590 asks to add the source's
  // 1.0W.
  o.addPositions = {3590};
  const Plan plan = MakePlan(db, Inline(xml), o);
  ASSERT_TRUE(plan.ok) << plan.error;
  ASSERT_EQ(plan.targets.size(), 1u);
  const TargetPlan& t = plan.targets[0];
  EXPECT_TRUE(t.newSatellite);
  EXPECT_EQ(t.slot, 0);
  std::map<int, std::string> added;
  for (const Addition& a : t.added) added[a.line] = Values(a.values);
  const std::map<int, std::string> skipped = Skips(t);
  // Frequencies in kHz and symbol rates in S/s round to MHz and kS/s with halves up, so 11000499
  // gives 11000 and 11000500 gives 11001. The limits apply after rounding: 12750499 (12750) is
  // taken, while 12750500 (12751) and 1999499 (1999) are skipped.
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    // Case i is on XML line i + 3, matching the line each addition or skip records.
    const int line = static_cast<int>(i) + 3;
    if (*cases[i].values) {
      EXPECT_EQ(added[line], cases[i].values) << cases[i].attributes;
    } else {
      // ASSERT, so that a missing skip stops this case before at() would throw.
      ASSERT_EQ(skipped.count(line), 1u) << cases[i].attributes;
      EXPECT_NE(skipped.at(line).find(cases[i].reason), std::string::npos) << skipped.at(line);
    }
  }
  ASSERT_TRUE(Apply(db, plan).ok);
  EXPECT_TRUE(Errors(db).empty());
  // Every planned addition is written and no skipped transponder adds anything.
  EXPECT_EQ(db.GetSatelliteTransponderCount(0), static_cast<int>(t.added.size()));
}

TEST(TransponderUpdate, AddsASourceSatelliteOnlyWhenAskedWithItsNameAsTheRecordHoldsIt) {
  Doc doc;
  m_DataBase& db = *doc.db;
  // Two source entries a tenth of a degree apart: Galaxy 30 at 125.0W and a C-band entry at 125.1W
  // whose name has characters outside a single-byte set.
  const Source source = Inline(
      "<satellites>\n"
      "<sat name=\"125.0W Galaxy 30\" position=\"-1250\"><transponder frequency=\"11720000\" "
      "symbol_rate=\"20000000\" polarization=\"0\" fec_inner=\"3\"/></sat>\n"
      "<sat name=\"Ωmega Šat über 125.1W C-band\" position=\"-1251\"><transponder frequency=\"3720000\" "
      "symbol_rate=\"30000000\" polarization=\"0\"/></sat>\n"
      "</satellites>\n");
  // documentSlots are the database satellites an entry would update: slot 1 for 125.0W and none
  // for 125.1W, since positions must match exactly.
  const std::vector<SourceSatelliteEntry> listed = ListSourceSatellites(db, source);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].documentSlots, std::vector<int>{1});
  EXPECT_TRUE(listed[1].documentSlots.empty());

  // Without asking, the C-band entry one tenth away is not merged into 125.0W.
  const Plan plain = MakePlan(db, source, Options());
  ASSERT_TRUE(plain.ok) << plain.error;
  ASSERT_EQ(plain.targets.size(), 1u);
  // The only target is Galaxy, and nothing from the 125.1W entry is added to it.
  EXPECT_TRUE(plain.targets[0].added.empty());

  Options o;
  // 360.0 - 125.1 = 234.9, so 2349 asks to add the 125.1W entry as a new satellite.
  o.addPositions = {2349};
  const Plan plan = MakePlan(db, source, o);
  ASSERT_TRUE(plan.ok) << plan.error;
  ASSERT_EQ(plan.targets.size(), 2u);
  const TargetPlan& added = plan.targets[1];
  EXPECT_TRUE(added.newSatellite);
  // Slots 0 to 3 are taken, so the new satellite goes to slot 4, the first free one.
  EXPECT_EQ(added.slot, 4);
  EXPECT_EQ(added.name, "?mega ?at über 125");  // single-byte text, cut to 18 characters
  ASSERT_TRUE(Apply(db, plan).ok);
  EXPECT_TRUE(Errors(db).empty());
  // ü is stored as the single byte 0xFC. The literal is split because a hex escape takes every hex
  // digit after it, and "be" would otherwise be read into the escape.
  EXPECT_EQ(db.GetAntennaName(4),
            "?mega ?at \xFC"
            "ber 125");
  // The longitude reads back in tenths of a degree east, 2349.
  EXPECT_EQ(db.GetAntennaLongitude(4), 2349);
  EXPECT_EQ(db.GetSatelliteTransponderCount(4), 1);
  // Galaxy still has its one transponder; the new satellite took nothing from it.
  EXPECT_EQ(db.GetSatelliteTransponderCount(1), 1);
  // The new satellite is no longer free: the next update updates it.
  EXPECT_EQ(ListSourceSatellites(db, source)[1].documentSlots, std::vector<int>{4});
}

TEST(TransponderUpdate, RefusesRequestsTheFilesCannotMeet) {
  Doc doc;
  const Source sats = Read("satellites-small.xml");
  const Source ter = Read("terrestrial-small.xml");
  // Each case refers to a source declared above, which outlives the array.
  struct Case {
    const Source& source;
    Options options;
    const char* error;
  };
  // Starts from default Options and applies one change, so each case states only what it alters.
  auto with = [](auto change) {
    Options o;
    change(o);
    return o;
  };
  const Case cases[] = {
      {sats, with([](Options& o) {
         // 282 is 28.2E, which the database lacks.
         o.allPositions = false;
         o.positions = {282};
       }),
       "The database has no satellite at 28.2E."},
      {sats, with([](Options& o) {
         // 53.0E exists only in the database, so naming it, either as a position to update or as
         // one to add, is refused.
         o.allPositions = false;
         o.positions = {530};
       }),
       "has no satellite at 53.0E."},
      {sats, with([](Options& o) {
         // One bad position among valid ones refuses the whole request. Adding 3530 (7.0W) is
         // refused because Eutelsat is already there; "satellite 3" is slot 2 counted from one.
         o.addPositions = {130, 530};
       }),
       "has no satellite at 53.0E."},
      {sats, with([](Options& o) { o.addPositions = {3530}; }),
       "already has a satellite at 7.0W (satellite 3)"},
      {sats, with([](Options& o) { o.toleranceKHz = kMaxToleranceKHz + 1; }), "The tolerance must be"},
      {ter, with([](Options& o) { o.region = "Germany"; }), "is part of 2 region names"},
      {ter, with([](Options& o) { o.region = "France"; }), "No region of"},
      {ter, Options(), "Choose a region"},
  };
  // Each refused plan carries its error and no targets, and Apply refuses it too, so a refused
  // request never reaches the database.
  for (const Case& c : cases) {
    const Plan plan = MakePlan(*doc.db, c.source, c.options);
    EXPECT_FALSE(plan.ok) << c.error;
    EXPECT_NE(plan.error.find(c.error), std::string::npos) << plan.error;
    EXPECT_TRUE(plan.targets.empty());
    EXPECT_FALSE(Apply(*doc.db, plan).ok);
  }
  std::string error;
  // Returns the region's index. An exact name wins over names that merely contain it, and matching
  // ignores case, as "vienna" shows.
  EXPECT_EQ(FindRegion(ter, "Austria", error), 2);  // exact, though "Austria: Vienna" holds it too
  EXPECT_EQ(FindRegion(ter, "vienna", error), 3);
  // An ambiguous name gives -1, and the error lists the candidates one per indented line.
  EXPECT_EQ(FindRegion(ter, "Germany", error), -1);
  EXPECT_NE(error.find("\n  Germany: Berlin\n  Germany: Hamburg"), std::string::npos) << error;
}

TEST(TransponderUpdate, SkipsWhatTheTablesCannotHoldAndWritesNothingHalf) {
  // Three transponders for 19.2E and one for 13.0E, all far from any frequency the tests put in
  // the database, so none pairs.
  const std::string xml =
      "<satellites><sat name=\"19.2E\" position=\"192\">"
      "<transponder frequency=\"12001000\" symbol_rate=\"27500000\" polarization=\"0\"/>"
      "<transponder frequency=\"12002000\" symbol_rate=\"27500000\" polarization=\"0\"/>"
      "<transponder frequency=\"12003000\" symbol_rate=\"27500000\" polarization=\"0\"/>"
      "</sat><sat name=\"13.0E\" position=\"130\">"
      "<transponder frequency=\"12004000\" symbol_rate=\"27500000\" polarization=\"0\"/></sat></satellites>";
  const Source source = Inline(xml);
  {
    // A satellite with 299 transponders takes one more.
    m_DataBase db;
    MakeSatellite(db, 0, "Astra", "19.2");
    // 299 transponders 2 MHz apart from 3000 MHz, all far from the source, so none pairs.
    for (int i = 0; i < 299; ++i) Tp(db, 0, 3000 + i * 2, 27500, 1, 0);
    const Plan plan = MakePlan(db, source, Options());
    ASSERT_TRUE(plan.ok);
    // One more reaches the limit of 300 per satellite; the other two are skipped with that reason.
    ASSERT_EQ(plan.targets[0].added.size(), 1u);
    ASSERT_EQ(plan.targets[0].skipped.size(), 2u);
    EXPECT_NE(plan.targets[0].skipped[0].reason.find("holds 300 transponders"), std::string::npos);
    ASSERT_TRUE(Apply(db, plan).ok);
    EXPECT_EQ(db.GetSatelliteTransponderCount(0), 300);
    EXPECT_TRUE(Errors(db).empty());
  }
  {
    // A full table takes nothing; removing gone transponders makes room first; no free satellite
    // slot leaves a new satellite out.
    m_DataBase db;
    // Fills every satellite slot, then renames slot 0 to Astra at 19.2 so that it matches the
    // source's 19.2E.
    for (int s = 0; s < dblayout::kSatelliteCount; ++s) MakeSatellite(db, s, "S", std::to_string(100 + s));
    MakeSatellite(db, 0, "Astra", "19.2");
    // Fills the whole transponder table spread over satellites 0 to 19, 200 each. The frequency
    // steps 2 MHz with each round of 20, so none lies near the source.
    for (int i = 0; i < dblayout::kTransponderCount; ++i) Tp(db, i % 20, 3000 + (i / 20) * 2, 27500, 1, 0);
    Options o;
    o.addPositions = {130};
    Plan plan = MakePlan(db, source, o);
    ASSERT_TRUE(plan.ok) << plan.error;
    ASSERT_EQ(plan.targets.size(), 2u);
    // With the table full, nothing is added and all three 19.2E transponders are skipped.
    EXPECT_TRUE(plan.targets[0].added.empty());
    ASSERT_EQ(plan.targets[0].skipped.size(), 3u);
    EXPECT_EQ(plan.targets[0].skipped[0].reason, "the transponder table is full (4,000)");
    // 13.0E cannot become a new satellite because no slot is free.
    EXPECT_EQ(plan.targets[1].satelliteSkipped, "no free satellite slot (the receiver holds 64 satellites)");
    // All 200 of Astra's transponders lack a partner and are gone.
    EXPECT_EQ(plan.Totals().gone, 200);
    EXPECT_EQ(plan.Totals().satellitesNotAdded, 1);
    EXPECT_NE(RenderPlanText(plan).find("Total: 2 satellites (1 not added), 0 changed"), std::string::npos);
    // The plan reports but changes nothing, so Apply succeeds and leaves every byte as it was.
    EXPECT_TRUE(plan.NothingToDo());
    const std::vector<uint8_t> before = Bytes(db);
    ASSERT_TRUE(Apply(db, plan).ok);
    EXPECT_EQ(Bytes(db), before);

    // Removing the 200 gone transponders first frees room for all three new ones.
    o.removeGone = true;
    plan = MakePlan(db, source, o);
    EXPECT_EQ(plan.targets[0].added.size(), 3u);
    ASSERT_TRUE(Apply(db, plan).ok);
    EXPECT_EQ(db.GetSatelliteTransponderCount(0), 3);
    // The full table minus 200 removed plus 3 added.
    EXPECT_EQ(db.GetTransponderCount(), dblayout::kTransponderCount - 200 + 3);
    EXPECT_TRUE(Errors(db).empty());
  }
}

TEST(TransponderUpdate, UpdatesTheTerrestrialListFromOneRegion) {
  Doc doc;
  m_DataBase& db = *doc.db;
  const Source ter = Read("terrestrial-small.xml");
  Options o;
  // The region is found regardless of case.
  o.region = "berlin";
  const Plan plan = MakePlan(db, ter, o);
  ASSERT_TRUE(plan.ok) << plan.error;
  ASSERT_EQ(plan.targets.size(), 1u);
  const TargetPlan& t = plan.targets[0];
  EXPECT_TRUE(t.terrestrial);
  EXPECT_EQ(t.sourceName, "Germany: Berlin");
  // t1 at 474 MHz matches Berlin exactly.
  EXPECT_EQ(t.unchanged, 1);
  ASSERT_EQ(t.changed.size(), 1u);
  EXPECT_EQ(t.changed[0].slot, doc.tp["t2"]);
  // t2 takes Berlin's 490.5 MHz, which is off the channel raster, so the channel becomes 0.
  EXPECT_EQ(Values(t.changed[0].after, true), "490500 kHz 8 MHz channel 0");  // off the raster
  std::vector<std::string> added;
  // The new ones are numbered from 4, after the three existing terrestrial transponders.
  for (const Addition& a : t.added) added.push_back(std::to_string(a.number) + ": " + Values(a.values, true));
  EXPECT_EQ(added,
            (std::vector<std::string>{"4: 177500 kHz 7 MHz channel 5", "5: 226500 kHz 7 MHz channel 12",
                                      "6: 578000 kHz 6 MHz channel 34"}));
  ASSERT_EQ(t.gone.size(), 1u);
  EXPECT_EQ(t.gone[0].services, std::vector<std::string>{"Ter Gone"});
  const std::map<int, std::string> skips = Skips(t);
  // Each terrestrial skip reason is matched whole.
  EXPECT_EQ(skips.at(9), "DVB-T2, not asked for");
  EXPECT_EQ(skips.at(10), "bandwidth auto, which the record cannot hold");
  EXPECT_EQ(skips.at(12), "no centre_frequency");
  EXPECT_EQ(skips.at(13), "no bandwidth");
  ASSERT_TRUE(Apply(db, plan).ok);
  EXPECT_TRUE(Errors(db).empty());
  EXPECT_EQ(db.GetTerTransponderFrequency(doc.tp["t2"]), 490500);
  // t2 keeps number 2 while its frequency changes.
  EXPECT_EQ(db.GetTerTransponderNumber(doc.tp["t2"]), 2);
  // Three existing plus three added; t3 stays because removal was not asked for.
  EXPECT_EQ(db.GetTerTransponderCount(), 6);
  EXPECT_TRUE(db.IsServiceUsed(doc.svc["terGone"]));

  // DVB-T2 when asked; gone ones removed with their services; satellites untouched.
  o.includeT2 = true;
  o.removeGone = true;
  const Plan more = MakePlan(db, ter, o);
  ASSERT_TRUE(more.ok);
  ASSERT_EQ(more.targets[0].added.size(), 1u);
  // With DVB-T2 included, its one transponder is the only new addition.
  EXPECT_EQ(Values(more.targets[0].added[0].values, true), "538000 kHz 8 MHz channel 29");
  EXPECT_EQ(more.targets[0].added[0].number, 7);
  ASSERT_TRUE(Apply(db, more).ok);
  EXPECT_TRUE(Errors(db).empty());
  EXPECT_FALSE(db.IsServiceUsed(doc.svc["terGone"]));
  EXPECT_TRUE(db.IsServiceUsed(doc.svc["terKept"]));
  // t3 is removed and the DVB-T2 transponder added, so the count stays at six.
  EXPECT_EQ(db.GetTerTransponderCount(), 6);
  // Astra's six satellite transponders are untouched by the terrestrial update.
  EXPECT_EQ(db.GetSatelliteTransponderCount(0), 6);
}

// A source transponder this receiver cannot take still pairs with ours by the same rules: ours is
// kept as it is (never gone, never removed) and listed with the reason; the skipped one is never
// added. One whose frequency or polarisation is unknown pairs with nothing.
TEST(TransponderUpdate, SkippedSourceTransponderKeepsOursAsItIs) {
  struct Case {
    int mhz, pol;        // ours
    const char* source;  // the source's transponder near it
    const char* kept;    // the reason ours is kept for, or empty when it is gone
  } cases[] = {
      {11739, 1, R"(frequency="11739000" symbol_rate="27500000" polarization="1" is_id="5")",
       "multistream is_id 5"},
      {11758, 0, R"(frequency="11758000" symbol_rate="27500000" polarization="2" t2mi_pid="4096")", "T2-MI"},
      {11778, 1, R"(frequency="11779000" symbol_rate="27500000" polarization="3" modulation="4")", "16APSK"},
      {12750, 0, R"(frequency="12751000" symbol_rate="27500000" polarization="0")", "frequency outside"},
      {12000, 1, R"(frequency="12000000" symbol_rate="500000" polarization="1")", "symbol rate outside"},
      {11817, 1, R"(frequency="11817000" polarization="1")", "no symbol_rate"},
      {11900, 0, R"(frequency="11900000" symbol_rate="27500000" polarization="4")", ""},
      {11920, 0, R"(frequency="11920000" symbol_rate="27500000")", ""},
      {11940, 0, R"(frequency="11940000" symbol_rate="27500000" polarization="1" is_id="2")", ""},
  };
  m_DataBase db;
  MakeSatellite(db, 0, "Astra", "19.2");
  std::string xml = "<satellites>\n<sat name=\"19.2E\" position=\"192\">\n";
  std::vector<int> ours, services;
  for (const Case& c : cases) {
    ours.push_back(Tp(db, 0, c.mhz, 22000, c.pol, 2));
    services.push_back(Service(db, "On " + std::to_string(c.mhz), 0, ours.back()));
    xml += std::string("<transponder ") + c.source + "/>\n";
  }
  // Closest pairs first: the multistream at 12100 V takes ours, the usable one 1 MHz away is added.
  const int near = Tp(db, 0, 12100, 22000, 1, 2);
  xml +=
      "<transponder frequency=\"12101000\" symbol_rate=\"27500000\" polarization=\"1\"/>\n"
      "<transponder frequency=\"12100000\" symbol_rate=\"27500000\" polarization=\"1\" is_id=\"1\"/>\n"
      "</sat>\n</satellites>\n";
  const int casesCount = static_cast<int>(sizeof cases / sizeof cases[0]);
  Options o;
  // Removal is asked for, so the test also shows that kept transponders are never removed.
  o.removeGone = true;
  const Plan plan = MakePlan(db, Inline(xml), o);
  ASSERT_TRUE(plan.ok) << plan.error;
  const TargetPlan& t = plan.targets.at(0);
  std::map<int, std::string> kept, gone;
  for (const Kept& k : t.kept) {
    kept[k.slot] = k.reason;
    // A kept entry carries our current values, not the source's.
    EXPECT_EQ(Values(k.values), Values(SatValues(db, k.slot)));
  }
  for (const Gone& g : t.gone) gone[g.slot] = Values(g.values);
  for (int i = 0; i < casesCount; ++i) {
    const Case& c = cases[i];
    const int slot = ours[static_cast<size_t>(i)];
    // Polarization 2 pairs with our H and 3 with our V. The 12751 MHz partner is 1 MHz away but
    // out of range, so ours is kept. Polarization 4, no polarization, and a multistream on the
    // other polarity pair with nothing, so those three of ours are gone.
    if (*c.kept) {
      ASSERT_EQ(kept.count(slot), 1u) << c.source;
      EXPECT_NE(kept[slot].find(c.kept), std::string::npos) << kept[slot];
    } else {
      EXPECT_EQ(gone.count(slot), 1u) << c.source;
    }
  }
  // near is kept: its exact multistream partner beats the usable transponder 1 MHz away, which is
  // added instead.
  EXPECT_EQ(kept.count(near), 1u);
  ASSERT_EQ(t.added.size(), 1u);
  EXPECT_EQ(Values(t.added[0].values), "12101 V 27500 Auto S1");
  EXPECT_TRUE(t.changed.empty());
  // The nine case transponders plus the extra multistream are skipped, ten in all.
  EXPECT_EQ(static_cast<int>(t.skipped.size()), casesCount + 1);
  // Six kept cases plus near.
  EXPECT_EQ(plan.Totals().kept, 7);
  const std::string text = RenderPlanText(plan);
  // A kept line shows our number and values, the reason, and the source line of the skipped
  // partner.
  EXPECT_NE(
      text.find(
          "  kept 7, their source transponders skipped:\n    #1 11739 V 22000 2/3 S1: multistream is_id 5, "
          "which this receiver cannot tune   (line 3)\n"),
      std::string::npos)
      << text;
  // The three gone transponders are removed with their three services.
  EXPECT_NE(text.find(" gone (removed, 3 services on them), 7 kept (source skipped), 10 skipped\n"),
            std::string::npos)
      << text;
  // The JSON report counts and lists the same seven kept transponders.
  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(RenderPlanJson(plan))).object();
  EXPECT_EQ(json["totals"].toObject()["kept"].toInt(), 7);
  EXPECT_EQ(json["targets"].toArray()[0].toObject()["kept"].toArray().size(), 7);

  // Removing gone transponders leaves the kept ones and their services as they were.
  ASSERT_TRUE(Apply(db, plan).ok);
  EXPECT_TRUE(Errors(db).empty());
  std::vector<int> left;
  for (int n = 1; n <= db.GetSatelliteTransponderCount(0); ++n)
    left.push_back(db.GetTransponderFrequency(db.FindTransponderByNumber(0, n)));
  // The six kept cases keep their order and the three removed leave no gap. near follows, and the
  // added 12101 comes last.
  EXPECT_EQ(left, (std::vector<int>{11739, 11758, 11778, 12750, 12000, 11817, 12100, 12101}));
  // A service survives exactly when its transponder was kept.
  for (int i = 0; i < casesCount; ++i)
    EXPECT_EQ(db.IsServiceUsed(services[static_cast<size_t>(i)]), *cases[i].kept != 0) << cases[i].source;

  // Terrestrial: DVB-T2 left out, a bandwidth the record cannot hold and no bandwidth keep ours.
  m_DataBase ter;
  const int t2 = Doc::TerTp(ter, 1, 538000, 2, 29);
  const int autoBw = Doc::TerTp(ter, 2, 562000, 2, 32);
  const int noBw = Doc::TerTp(ter, 3, 594000, 2, 36);
  const int away = Doc::TerTp(ter, 4, 610000, 2, 38);
  // One region: DVB-T2 at 538 MHz, 562.5 MHz with a bandwidth code the record cannot hold, 594 MHz
  // with no bandwidth, and a transponder with no frequency, which pairs with nothing.
  const Source region = Inline(
      "<locations><terrestrial name=\"Here\">\n"
      "<transponder centre_frequency=\"538000000\" bandwidth=\"0\" system=\"1\"/>\n"
      "<transponder centre_frequency=\"562500000\" bandwidth=\"3\"/>\n"
      "<transponder centre_frequency=\"594000000\"/>\n"
      "<transponder bandwidth=\"0\"/>\n"
      "</terrestrial></locations>\n");
  o.region = "Here";
  Plan terPlan = MakePlan(ter, region, o);
  ASSERT_TRUE(terPlan.ok) << terPlan.error;
  std::vector<int> keptTer;
  for (const Kept& k : terPlan.targets.at(0).kept) keptTer.push_back(k.slot);
  // The kept ones come in slot order. away at 610 MHz has no source partner, so it is gone.
  EXPECT_EQ(keptTer, (std::vector<int>{t2, autoBw, noBw}));
  ASSERT_EQ(terPlan.targets[0].gone.size(), 1u);
  EXPECT_EQ(terPlan.targets[0].gone[0].slot, away);
  EXPECT_TRUE(terPlan.targets[0].added.empty());
  o.includeT2 = true;  // asked for, DVB-T2 is an ordinary partner
  terPlan = MakePlan(ter, region, o);
  // With DVB-T2 included, its partner pairs normally and counts as unchanged, leaving two kept.
  EXPECT_EQ(terPlan.targets.at(0).kept.size(), 2u);
  EXPECT_EQ(terPlan.targets[0].unchanged, 1);
}

TEST(TransponderUpdate, RefusesAPlanForAnotherStateOfTheDatabase) {
  Doc doc;
  m_DataBase& db = *doc.db;
  const Plan plan = MakePlan(db, Read("satellites-small.xml"), Options());
  ASSERT_TRUE(plan.ok);
  // Changing e1 after the plan was made leaves the plan describing a different database.
  db.SetTransponderFrequency(doc.tp["e1"], "11010");
  const std::vector<uint8_t> before = Bytes(db);
  const ApplyResult r = Apply(db, plan);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("changed after the update was previewed"), std::string::npos);
  // The refused Apply wrote nothing.
  EXPECT_EQ(Bytes(db), before);
}

// The text and the JSON report are the same plan.
TEST(TransponderUpdate, TextAndJsonReportsSayTheSame) {
  Doc doc;
  doc.db->SetServiceName(doc.svc["goneB"], "Gone\nB");  // a name never breaks a line of the report
  Options o;
  o.removeGone = true;
  // Removal plus one new satellite, so the report has every kind of section.
  o.addPositions = {130};
  const Plan plan = MakePlan(*doc.db, Read("satellites-small.xml"), o);
  ASSERT_TRUE(plan.ok);
  const std::string text = RenderPlanText(plan);
  // The whole text contains each target's own text as it stands.
  for (const TargetPlan& t : plan.targets) EXPECT_NE(text.find(RenderTargetText(plan, t)), std::string::npos);
  // The newline in the name is written as the two characters \n; the C++ literal escapes the
  // backslash. a5 appears as number 5.
  EXPECT_NE(text.find("    #5 11597 H 22000 Auto S1, 2 services: Gone A, Gone\\nB\n"), std::string::npos)
      << text;
  // "Satellite 4" is slot 3 counted from one.
  EXPECT_NE(text.find("Not in the source, left as they are:\n  Satellite 4 \"Express AM6\" at 53.0E\n"),
            std::string::npos);
  // A second source entry at 19.2E is left out and noted with its source line.
  EXPECT_NE(text.find("line 43: satellite '19.2E Astra again' left out"), std::string::npos);
  const PlanTotals totals = plan.Totals();
  // Four satellites: the three paired plus 13.0E as new.
  EXPECT_NE(text.find("Total: 4 satellites (1 new), " + std::to_string(totals.changed) + " changed"),
            std::string::npos)
      << text;

  const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(RenderPlanJson(plan))).object();
  ASSERT_FALSE(json.isEmpty());
  const QJsonObject t = json["totals"].toObject();
  EXPECT_EQ(t["changed"].toInt(), totals.changed);
  EXPECT_EQ(t["added"].toInt(), totals.added);
  EXPECT_EQ(t["gone"].toInt(), totals.gone);
  // Both gone services are a5's; e4 carries none.
  EXPECT_EQ(t["goneServices"].toInt(), 2);
  EXPECT_EQ(t["skipped"].toInt(), totals.skipped);
  const QJsonArray targets = json["targets"].toArray();
  ASSERT_EQ(targets.size(), 4);
  const QJsonObject astra = targets[0].toObject();
  // The satellite number is counted from one.
  EXPECT_EQ(astra["satellite"].toInt(), 1);
  EXPECT_EQ(astra["position"].toString(), "19.2E");
  EXPECT_EQ(astra["gone"].toArray()[0].toObject()["services"].toArray().size(), 2);
  // "new" holds the values after the change; the first changed transponder takes FEC 5/6.
  EXPECT_EQ(astra["changed"].toArray()[0].toObject()["new"].toObject()["fec"].toString(), "5/6");
  // The last target is the new 13.0E satellite.
  EXPECT_EQ(targets[3].toObject()["new"].toBool(), true);
  EXPECT_EQ(json["notes"].toArray().size(), 2);
}

// The dialog's choices stand for the command line's options, so the preview is its report.
TEST(UpdateChoices, StandForTheCommandLineOptions) {
  Doc doc;
  UpdateChoices choices(*doc.db, Read("satellites-small.xml"));
  const std::vector<ChoiceRow>& rows = choices.Rows();
  ASSERT_EQ(rows.size(), 6u);  // the satellite without a position is left out by the reader
  std::vector<std::string> chosen;
  for (const ChoiceRow& r : rows)
    if (r.chosen) chosen.push_back(r.name + " = " + r.documentName);
  EXPECT_EQ(chosen, (std::vector<std::string>{"19.2E Astra 1KR/1L/1M/1N = Astra 19.2E",
                                              "7.0W Eutelsat 7 West A = Eutelsat 7 West A",
                                              "125.0W Galaxy 30 = Galaxy 30"}));
  // The row whose position repeats an earlier one is marked unusable, and choosing it is refused.
  EXPECT_EQ(rows[5].unusable, "left out: the satellite at line 5 has the same position");
  EXPECT_FALSE(choices.Choose(5, true));

  // At the start: the command without --position.
  const Source source = Read("satellites-small.xml");
  // Plans are compared by their rendered text: the initial choices give the same plan as default
  // options.
  EXPECT_EQ(RenderPlanText(choices.CurrentPlan()), RenderPlanText(MakePlan(*doc.db, source, Options())));
  EXPECT_TRUE(choices.CanApply());
  // TargetsOf gives the targets one row produced; Astra's row maps to database slot 0.
  ASSERT_EQ(choices.TargetsOf(0).size(), 1u);
  EXPECT_EQ(choices.TargetsOf(0)[0]->slot, 0);
  EXPECT_TRUE(choices.TargetsOf(1).empty());  // 13.0E is not chosen

  // Another choice: --position 19.2E --add-position 13.0E --tolerance 1.5 --remove-gone.
  const Plan* before = &choices.CurrentPlan();
  EXPECT_TRUE(choices.Choose(2, false));
  EXPECT_TRUE(choices.Choose(3, false));
  // Rows 2 and 3 are cleared and row 1, 13.0E, is chosen for adding; 1500 kHz is the 1.5 MHz
  // tolerance.
  EXPECT_TRUE(choices.Choose(1, true));
  choices.SetToleranceKHz(1500);
  choices.SetRemoveGone(true);
  Options o;
  o.allPositions = false;
  o.positions = {192};
  o.addPositions = {130};
  o.toleranceKHz = 1500;
  o.removeGone = true;
  const Options made = choices.MakeOptions();
  EXPECT_EQ(made.allPositions, false);
  EXPECT_EQ(made.positions, o.positions);
  EXPECT_EQ(made.addPositions, o.addPositions);
  EXPECT_EQ(RenderPlanText(choices.CurrentPlan()), RenderPlanText(MakePlan(*doc.db, source, o)));
  // Each choice rebuilds the plan in place, so a caller holding the reference sees the new plan.
  EXPECT_EQ(&choices.CurrentPlan(), before);  // the same object, made again
  ASSERT_EQ(choices.TargetsOf(1).size(), 1u);
  EXPECT_TRUE(choices.TargetsOf(1)[0]->newSatellite);
  // A tolerance above the maximum is clamped, not refused.
  choices.SetToleranceKHz(kMaxToleranceKHz + 5);
  EXPECT_EQ(choices.ToleranceKHz(), kMaxToleranceKHz);

  // Nothing chosen: nothing to apply.
  for (size_t i = 0; i < rows.size(); ++i) choices.Choose(i, false);
  EXPECT_TRUE(choices.CurrentPlan().ok);
  EXPECT_FALSE(choices.CanApply());

  // Regions: one at a time, by its place, so that two of one name stay apart.
  Source ter = Read("terrestrial-small.xml");
  // Giving two regions the same name shows that regions are chosen by index, not by name.
  ter.regions[1].name = ter.regions[0].name;
  UpdateChoices regions(*doc.db, ter);
  // A terrestrial source with no region chosen yields a refused plan.
  EXPECT_FALSE(regions.CurrentPlan().ok);  // none chosen yet
  EXPECT_FALSE(regions.CanApply());
  regions.Choose(0, true);
  // Choosing region 1 clears region 0, since one region is used at a time.
  regions.Choose(1, true);
  EXPECT_FALSE(regions.Rows()[0].chosen);
  regions.SetIncludeT2(true);
  ASSERT_TRUE(regions.CurrentPlan().ok) << regions.CurrentPlan().error;
  EXPECT_EQ(regions.CurrentPlan().targets.at(0).sourceLine, 15);
  EXPECT_TRUE(regions.CurrentPlan().includeT2);
  // Region 1 produces the one terrestrial target.
  EXPECT_EQ(regions.TargetsOf(1).size(), 1u);
}
