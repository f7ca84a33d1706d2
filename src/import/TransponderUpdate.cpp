/*
 * Turns a transponder list that has been read into a plan of changes to the receiver's database,
 * and then carries that plan out. MakePlan runs a Planner over a Source. The Planner checks each
 * source transponder and pairs the usable and placeable ones with the database's own by frequency,
 * and for satellites also by polarisation. For each target it records what changes, what is added,
 * what is gone, what is kept and what is skipped. The plan holds a CRC of the encoded database
 * taken when the plan was made; Apply refuses a plan whose fingerprint no longer matches, runs an
 * Applier over each target, and on the first failure restores a Snapshot taken before any change.
 * ListSourceSatellites and FindRegion help a caller choose the positions or the region that go
 * into the Options.
 */
#include "import/TransponderUpdate.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>

#include "db/FixedWidthText.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "files/Crc32.h"
#include "import/SatcoDxImport.h"

namespace tpupdate {

namespace {

// Limits in the record's units: satellite frequencies in whole MHz, symbol rates in kS/s and
// terrestrial frequencies in kHz. Check compares the rounded source values against these.
constexpr int kMinFrequencyMHz = 2000;
constexpr int kMaxFrequencyMHz = 12750;
constexpr int kMinSymbolRate = 1000;
constexpr int kMaxSymbolRate = 45000;
constexpr int kMaxTerFrequencyKHz = 1000000;
// NextTerNumber hands out terrestrial numbers from 1 up to this value; it returns 0 when none is
// free.
constexpr int kMaxTerNumber = dblayout::kTerCount;
// Orbital positions are tenths of a degree east, so 0 to 3599 index the per-position tables;
// database longitudes are taken modulo this value before use.
constexpr int kPositions = 3600;

// Thousandths to whole units, to the nearest, halves up.
int64_t RoundThousandths(int64_t v) {
  // Truncating division gives the remainder the sign of v, so both signs work. For example,
  // 10714250 gives 10714 rest 250 and so 10714; 10714500 gives 10715; -1600 gives -1 rest -600 and
  // so -2; -1500 stays -1.
  const int64_t q = v / 1000, r = v % 1000;
  return r >= 500 ? q + 1 : r < -500 ? q - 1 : q;
}

// The record's FEC for the file's fec_inner code: the same fraction, Auto for every other code.
int RecordFec(int code) {
  // Code 0, code 7 and every code above 9 become 0 (Auto). The record numbers its fractions in
  // another order, so file code 8 (4/5) lands at record 4 and 5/6 moves up to 5.
  switch (code) {
    case 1: return 1;  // 1/2
    case 2: return 2;  // 2/3
    case 3: return 3;  // 3/4
    case 4: return 5;  // 5/6
    case 5: return 6;  // 7/8
    case 6: return 7;  // 8/9
    case 8: return 4;  // 4/5
    case 9: return 8;  // 9/10
    default: return 0;
  }
}

// The record's bandwidth for the file's code (0 8 MHz, 1 7 MHz, 2 6 MHz); -1 for other sizes.
int RecordBandwidth(int code) {
  // The order is reversed between the file and the record: file 0 (8 MHz) becomes record 2, and
  // file 2 (6 MHz) becomes record 0. Check turns a -1 result into a skip reason.
  switch (code) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 0;
    default: return -1;
  }
}

// Used only in skip messages, for file codes the record cannot hold. A nullptr result makes the
// caller print the bare code instead.
const char* FileBandwidthText(int code) {
  switch (code) {
    case 3: return "auto";
    case 4: return "5 MHz";
    case 5: return "1.712 MHz";
    case 6: return "10 MHz";
    default: return nullptr;
  }
}

// The channel of the European raster a frequency sits exactly on (VHF III 5-12, UHF 21-69), else 0.
int RasterChannel(int kHz) {
  // Worked values: 474000 kHz is channel 21 and 858000 is channel 69 on the 8 MHz UHF step; 177500
  // is channel 5 and 226500 is channel 12 on the 7 MHz VHF step. 474001 and 480000 both give 0.
  if (kHz >= 474000 && kHz <= 858000 && (kHz - 474000) % 8000 == 0) return 21 + (kHz - 474000) / 8000;
  if (kHz >= 177500 && kHz <= 226500 && (kHz - 177500) % 7000 == 0) return 5 + (kHz - 177500) / 7000;
  return 0;
}

// "11747", "10714.25": a value in thousandths as a decimal text.
std::string Thousandths(int64_t v) {
  char text[40];
  const bool negative = v < 0;
  // The magnitude is taken in unsigned arithmetic, so negating the most negative int64_t cannot
  // overflow.
  const uint64_t a = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  std::snprintf(text, sizeof text, "%s%llu.%03llu", negative ? "-" : "",
                static_cast<unsigned long long>(a / 1000), static_cast<unsigned long long>(a % 1000));
  // Trailing zeros of the three-digit fraction are dropped, then a bare point. So 11747000 prints
  // "11747.000" and ends as "11747", 10714250 ends as "10714.25", and 0 ends as "0". The loop
  // always stops at the point or at a non-zero digit.
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string SourcePolarisation(int code) {
  static const char* const kNames[] = {"H", "V", "L", "R"};
  // Codes outside 0 to 3 are still named, by number, so that a skip line can show them.
  return code >= 0 && code <= 3 ? kNames[code] : "polarization " + std::to_string(code);
}

// Writes the file's units as MHz, polarisation letter and kS/s: 10714250 kHz, H and 22000000 S/s
// read "10714.25 H 22000". The result is empty when `problem` is set.
std::string Describe(const SatSourceTransponder& t) {
  if (!t.problem.empty()) return std::string();
  return Thousandths(t.frequency) + " " + SourcePolarisation(t.polarization) + " " +
         Thousandths(t.symbolRate);
}

// Hz are rounded to kHz and then printed as MHz: 474000000 Hz gives 474000 kHz and "474 MHz".
std::string Describe(const TerSourceTransponder& t) {
  if (!t.problem.empty()) return std::string();
  return Thousandths(RoundThousandths(t.frequency)) + " MHz";
}

std::string Grouped(int v) {
  std::string s = std::to_string(v);
  // Inserts a comma every three digits from the right: 12750 becomes "12,750" and 1000000 becomes
  // "1,000,000". Values below 1000 get no comma.
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
  return s;
}

// Names only modulation codes that Check refuses. Codes 0 to 2 pass Check and never reach here,
// and codes without a name are printed as numbers.
const char* ModulationName(int code) {
  switch (code) {
    case 3: return "QAM16";
    case 4: return "16APSK";
    case 5: return "32APSK";
    default: return nullptr;
  }
}

// A source transponder in the pairing, in the record's units. One this receiver cannot take has
// only its place (line, distance base, polarity) and why it is skipped.
struct Candidate {
  int line = 0;
  // This is the unrounded source frequency, so pairing measures distance at the file's precision
  // rather than at the rounded record value.
  int64_t distanceBase = 0;  // kHz (satellite) or Hz (terrestrial), to measure the distance to ours
  TpValues values;
  // A non-empty skip marks a candidate that may pair with one of ours, so that one is not reported
  // gone, but whose values are never written.
  std::string skip;  // why it is skipped; empty when it can be taken
};

// Why a satellite source transponder cannot be used; empty when it can, with `c` filled.
std::string Check(const SatSourceTransponder& t, Candidate& c) {
  // The order of these checks decides which reason is reported when several apply: reading
  // problem, polarisation, T2-MI, multistream, modulation, then the ranges.
  if (!t.problem.empty()) return t.problem;
  if (t.polarization < 0 || t.polarization > 3)
    return "polarization " + std::to_string(t.polarization) + " is unknown";
  if (t.t2mi) return "T2-MI stream (t2mi_plp_id or t2mi_pid), which this receiver cannot tune";
  if (t.isId != -1)
    return "multistream is_id " + std::to_string(t.isId) + ", which this receiver cannot tune";
  if (t.modulation < 0 || t.modulation > 2) {
    const char* name = ModulationName(t.modulation);
    return std::string("modulation ") + (name ? name : std::to_string(t.modulation).c_str()) +
           ", which this receiver cannot tune";
  }
  // Ranges are checked on the rounded values the record will store. For example, 12750499 kHz
  // rounds to 12750 MHz and passes, while 12750500 rounds to 12751 and is refused.
  const int64_t mhz = RoundThousandths(t.frequency);
  if (mhz < kMinFrequencyMHz || mhz > kMaxFrequencyMHz)
    return "frequency outside " + Grouped(kMinFrequencyMHz) + "-" + Grouped(kMaxFrequencyMHz) + " MHz";
  const int64_t rate = RoundThousandths(t.symbolRate);
  if (rate < kMinSymbolRate || rate > kMaxSymbolRate)
    return "symbol rate outside " + Grouped(kMinSymbolRate) + "-" + Grouped(kMaxSymbolRate) + " kS/s";
  c.line = t.line;
  c.distanceBase = t.frequency;
  c.values.frequency = static_cast<int>(mhz);
  c.values.symbolRate = static_cast<int>(rate);
  // The record has two polarities: horizontal and circular left both become 0, and vertical and
  // circular right both become 1.
  c.values.polarity = t.polarization == 0 || t.polarization == 2 ? 0 : 1;
  c.values.fec = RecordFec(t.fec);
  // The record's modulation is taken from the delivery system: 0 for DVB-S and 1 for any other
  // system the checks let through.
  c.values.modulation = t.system == 0 ? 0 : 1;
  return std::string();
}

// A skipped source transponder still pairs with ours when its place is known: the source lists it,
// so ours is not gone. False when its frequency or polarisation is not known.
bool Place(const SatSourceTransponder& t, const std::string& why, Candidate& c) {
  // Only line, frequency and polarity are filled, and every other value stays at its default. That
  // is why a placed candidate is only ever kept and never written.
  if (!t.placed || t.polarization < 0 || t.polarization > 3) return false;
  c.line = t.line;
  c.distanceBase = t.frequency;
  c.values.polarity = t.polarization == 0 || t.polarization == 2 ? 0 : 1;
  c.skip = why;
  return true;
}

// A terrestrial place needs only the frequency, because terrestrial pairing ignores polarity.
bool Place(const TerSourceTransponder& t, const std::string& why, Candidate& c) {
  if (!t.placed) return false;
  c.line = t.line;
  c.distanceBase = t.frequency;
  c.skip = why;
  return true;
}

std::string Check(const TerSourceTransponder& t, bool includeT2, Candidate& c) {
  if (!t.problem.empty()) return t.problem;
  // T2 is refused only by option. Unknown systems are checked afterwards, so system 1 without
  // includeT2 reports the option rather than the system.
  if (t.system == 1 && !includeT2) return "DVB-T2, not asked for";
  if (t.system != 0 && t.system != 1) return "system " + std::to_string(t.system) + " is unknown";
  // -1 means the file gave no bandwidth attribute.
  if (t.bandwidth < 0) return "no bandwidth";
  const int bandwidth = RecordBandwidth(t.bandwidth);
  if (bandwidth < 0) {
    const char* size = FileBandwidthText(t.bandwidth);
    return std::string("bandwidth ") + (size ? size : "code " + std::to_string(t.bandwidth)) +
           ", which the record cannot hold";
  }
  // Hz are rounded to kHz: 474000000 becomes 474000, which lies within 1 to 1,000,000 kHz.
  const int64_t kHz = RoundThousandths(t.frequency);
  if (kHz < 1 || kHz > kMaxTerFrequencyKHz)
    return "frequency outside 1-" + Grouped(kMaxTerFrequencyKHz) + " kHz";
  c.line = t.line;
  c.distanceBase = t.frequency;
  c.values.frequency = static_cast<int>(kHz);
  c.values.bandwidth = bandwidth;
  // The channel follows from the rounded kHz value, so only frequencies exactly on the raster get
  // a channel; all others store 0.
  c.values.channel = RasterChannel(c.values.frequency);
  return std::string();
}

// Reads the record's values for a satellite transponder slot, in the same units Check produces, so
// the planner's comparison of before and after compares like with like.
TpValues SatValuesOf(const m_DataBase& db, int slot) {
  TpValues v;
  v.frequency = db.GetTransponderFrequency(slot);
  v.symbolRate = db.GetTransponderSymbolRate(slot);
  v.polarity = db.GetTransponderPolarity(slot);
  v.fec = db.GetTransponderFec(slot);
  v.modulation = db.GetTransponderModulation(slot);
  return v;
}

// Reads the record's values for a terrestrial slot. The frequency is in kHz here; the planner
// multiplies it by 1000 to pair it against Hz.
TpValues TerValuesOf(const m_DataBase& db, int slot) {
  TpValues v;
  v.frequency = static_cast<int>(db.GetTerTransponderFrequency(slot));
  v.bandwidth = db.GetTerTransponderBandwidth(slot);
  v.channel = db.GetTerTransponderChannel(slot);
  return v;
}

// CRC-32 of the whole encoded database. Run stores it in the plan and Apply compares it, so a plan
// is refused if the database was edited after the plan was made.
uint32_t Fingerprint(const m_DataBase& db) {
  const std::vector<uint8_t> block = db.EncodeDatabase();
  return Crc32(block.data(), block.size());
}

// Converts the text to the record's form and fits it to the antenna name length, so a new
// satellite's planned name equals the name SetUpNewSatellite is given.
std::string NameForRecord(const std::string& utf8) {
  return recordtext::Storable(ToRecord(QString::fromStdString(utf8)), M_antenna::kNameMaxLength);
}

// One of ours in the pairing.
struct Ours {
  int slot = -1;
  // This is the record frequency times 1000, which turns MHz into kHz for satellites and kHz into
  // Hz for terrestrial slots.
  int64_t distanceBase = 0;  // in the candidates' unit
  int polarity = 0;          // -1: any (terrestrial)
};

// Pairs source candidates with ours: same polarisation and within the tolerance, the closest
// pairs first, ties by source order and then by our slot order, each at most once.
// Returns, per candidate, the index into `ours` it pairs with, or -1.
std::vector<int> Pair(const std::vector<Candidate>& cands, const std::vector<int>& candPolarity,
                      const std::vector<Ours>& ours, int64_t tolerance) {
  // Every candidate-and-ours pair within tolerance becomes a link, so n candidates and m of ours
  // give at most n times m links.
  struct Link {
    int64_t distance;
    size_t cand, our;
  };
  std::vector<Link> links;
  for (size_t i = 0; i < cands.size(); ++i)
    for (size_t j = 0; j < ours.size(); ++j) {
      if (ours[j].polarity >= 0 && ours[j].polarity != candPolarity[i]) continue;
      // Absolute difference computed in int64_t.
      const int64_t d = cands[i].distanceBase > ours[j].distanceBase
                            ? cands[i].distanceBase - ours[j].distanceBase
                            : ours[j].distanceBase - cands[i].distanceBase;
      if (d <= tolerance) links.push_back({d, i, j});
    }
  // Sorting by distance, then candidate index, then our slot makes the greedy pass deterministic.
  // Example: candidates A at 11000 kHz and B at 11002, ours X at 11001, tolerance 2. Both links
  // have distance 1, A comes first and takes X, and B stays unpaired.
  std::sort(links.begin(), links.end(), [&](const Link& a, const Link& b) {
    return std::make_tuple(a.distance, a.cand, ours[a.our].slot) <
           std::make_tuple(b.distance, b.cand, ours[b.our].slot);
  });
  std::vector<int> partner(cands.size(), -1);
  std::vector<bool> taken(ours.size(), false);
  // Greedy pass: a link is used only when neither of its ends is taken yet, so each candidate and
  // each of ours pairs at most once.
  for (const Link& l : links) {
    if (partner[l.cand] >= 0 || taken[l.our]) continue;
    partner[l.cand] = static_cast<int>(l.our);
    taken[l.our] = true;
  }
  return partner;
}

class Planner {
 public:
  // Holds references only, so db, source and options must outlive the planner.
  Planner(const m_DataBase& db, const Source& source, const Options& options)
      : m_db(db), m_source(source), m_options(options) {}

  Plan Run() {
    m_plan.kind = m_source.kind;
    m_plan.sourceName = m_source.name;
    m_plan.notes = m_source.notes;
    m_plan.removeGone = m_options.removeGone;
    m_plan.toleranceKHz = m_options.toleranceKHz;
    m_plan.includeT2 = m_options.includeT2;
    // Fail returns a fresh plan. A tolerance out of range therefore yields a plan with only the
    // error set, without the fields copied just above.
    if (m_options.toleranceKHz < 0 || m_options.toleranceKHz > kMaxToleranceKHz)
      return Fail("The tolerance must be 0 to " + std::to_string(kMaxToleranceKHz / 1000) + " MHz.");
    // Services are indexed before planning, because gone transponders carry the names of their
    // services.
    IndexServices();
    const bool ok = m_source.kind == SourceKind::Satellites ? PlanSatellites() : PlanTerrestrial();
    // On failure, Error has already replaced m_plan with a plan that holds only the message.
    if (!ok) return std::move(m_plan);
    // The fingerprint is taken after planning. Planning only reads the database through a const
    // reference.
    m_plan.fingerprint = Fingerprint(m_db);
    m_plan.ok = true;
    return std::move(m_plan);
  }

 private:
  Plan Fail(const std::string& error) {
    Plan failed;
    failed.error = error;
    return failed;
  }

  // Lets a planning step that returns bool write `return Error(...)` and leave the failed plan in
  // m_plan.
  bool Error(const std::string& error) {
    m_plan = Fail(error);
    return false;
  }

  // Services by the transponder they are on, in service order (then any outside the order).
  void IndexServices() {
    // One list per transponder slot; a service whose transponder index is out of range is dropped
    // rather than used as an index.
    m_satServices.assign(dblayout::kTransponderCount, {});
    m_terServices.assign(dblayout::kTerCount, {});
    std::vector<bool> seen(dblayout::kServiceCount, false);
    // Skips services that are out of range, unused or already seen. The seen flags let the second
    // pass add only the services missing from the order.
    auto note = [&](int s) {
      if (s < 0 || s >= dblayout::kServiceCount || seen[static_cast<size_t>(s)] || !m_db.IsServiceUsed(s))
        return;
      seen[static_cast<size_t>(s)] = true;
      const int tp = m_db.GetServiceTransponder(s);
      // Terrestrial services are filed by terrestrial slot, and every other service by satellite
      // transponder slot.
      if (m_db.GetServiceDelivery(s) == DELIVERY_TERRESTRIAL) {
        if (tp >= 0 && tp < dblayout::kTerCount) m_terServices[static_cast<size_t>(tp)].push_back(s);
      } else if (tp >= 0 && tp < dblayout::kTransponderCount) {
        m_satServices[static_cast<size_t>(tp)].push_back(s);
      }
    };
    for (int s : m_db.ServiceOrder()) note(s);
    for (int s : m_db.UsedServiceSlots()) note(s);
  }

  // Returns the names in the index's order, converted from the record's text.
  std::vector<std::string> ServiceNames(int slot, bool terrestrial) const {
    std::vector<std::string> names;
    for (int s : (terrestrial ? m_terServices : m_satServices)[static_cast<size_t>(slot)])
      names.push_back(FromRecord(m_db.GetServiceName(s)).toStdString());
    return names;
  }

  std::string SourceLabel() const { return m_source.name; }

  // ---- satellites ----

  bool PlanSatellites() {
    // The counts cover every source satellite and transponder, including those left out later.
    m_plan.sourceEntries = static_cast<int>(m_source.satellites.size());
    std::vector<int> sourceAt(kPositions, -1);
    for (size_t i = 0; i < m_source.satellites.size(); ++i) {
      const SourceSatellite& sat = m_source.satellites[i];
      m_plan.sourceTransponders += static_cast<int>(sat.transponders.size());
      // Satellites with a position outside 0 to 3599 are counted but take no place and get no
      // note.
      if (sat.position < 0 || sat.position >= kPositions) continue;
      int& first = sourceAt[static_cast<size_t>(sat.position)];
      // Only the first satellite at a position is used; each later one at the same position gets a
      // note naming the first one's line and is never planned.
      if (first < 0) {
        first = static_cast<int>(i);
      } else {
        m_plan.notes.push_back(
            {sat.line, "satellite '" + sat.name + "' left out: the satellite at line " +
                           std::to_string(m_source.satellites[static_cast<size_t>(first)].line) +
                           " has the same position"});
      }
    }
    // Source notes and duplicate-position notes end up in one list ordered by line.
    std::sort(m_plan.notes.begin(), m_plan.notes.end(),
              [](const SourceNote& a, const SourceNote& b) { return a.line < b.line; });

    // Kept as a member because PlanNewSatellite marks the slots it takes, so two new satellites
    // never get the same slot.
    m_free = satcodx::FreeSatelliteSlots(m_db);
    std::vector<std::vector<int>> oursAt(kPositions);
    // Several of our satellites may share a position; each one is listed, and each is updated from
    // the same source satellite.
    for (int s = 0; s < dblayout::kSatelliteCount; ++s)
      if (!m_free[static_cast<size_t>(s)])
        oursAt[static_cast<size_t>(m_db.GetAntennaLongitude(s) % kPositions)].push_back(s);

    m_tpBySatellite.assign(dblayout::kSatelliteCount, {});
    // Groups the used transponders by their satellite slot, in the order UsedTransponderSlots
    // returns them.
    for (int t : m_db.UsedTransponderSlots()) {
      const int s = m_db.GetTransponderSatellite(t);
      if (s >= 0 && s < dblayout::kSatelliteCount) m_tpBySatellite[static_cast<size_t>(s)].push_back(t);
    }
    m_satCount.assign(dblayout::kSatelliteCount, 0);
    for (int s = 0; s < dblayout::kSatelliteCount; ++s)
      m_satCount[static_cast<size_t>(s)] = m_db.GetSatelliteTransponderCount(s);
    // Free transponder slots, as the smaller of two measures: unused slots and room left by the
    // table's count. All targets share this value, so satellites planned earlier use it up first.
    m_freeTp = std::min(dblayout::kTransponderCount - static_cast<int>(m_db.UsedTransponderSlots().size()),
                        dblayout::kTransponderCount - m_db.GetTransponderCount());

    // Which of ours to update.
    std::vector<int> update;
    // With allPositions, every used satellite is either updated or reported as not in the source,
    // in slot order.
    if (m_options.allPositions) {
      for (int s = 0; s < dblayout::kSatelliteCount; ++s) {
        if (m_free[static_cast<size_t>(s)]) continue;
        if (sourceAt[static_cast<size_t>(m_db.GetAntennaLongitude(s) % kPositions)] >= 0)
          update.push_back(s);
        else
          m_plan.notInSource.push_back({s, m_db.GetAntennaLongitude(s) % kPositions,
                                        FromRecord(m_db.GetAntennaName(s)).toStdString()});
      }
    } else {
      // Explicit positions fail the whole plan at the first bad one. Repeated positions are
      // ignored, and the collected slots are sorted into slot order afterwards.
      std::vector<bool> asked(kPositions, false);
      for (int p : m_options.positions) {
        if (p < 0 || p >= kPositions)
          return Error("Position " + std::to_string(p) + " is not an orbital position.");
        if (asked[static_cast<size_t>(p)]) continue;
        asked[static_cast<size_t>(p)] = true;
        if (oursAt[static_cast<size_t>(p)].empty())
          return Error("The database has no satellite at " + PositionText(p) + ".");
        if (sourceAt[static_cast<size_t>(p)] < 0)
          return Error(SourceLabel() + " has no satellite at " + PositionText(p) + ".");
        for (int s : oursAt[static_cast<size_t>(p)]) update.push_back(s);
      }
      std::sort(update.begin(), update.end());
    }
    std::vector<int> add;
    std::vector<bool> adding(kPositions, false);
    // Adding is only for positions the database lacks. A position it already has must be updated
    // instead, and the error says so with the 1-based satellite number.
    for (int p : m_options.addPositions) {
      if (p < 0 || p >= kPositions)
        return Error("Position " + std::to_string(p) + " is not an orbital position.");
      if (adding[static_cast<size_t>(p)]) continue;
      adding[static_cast<size_t>(p)] = true;
      if (sourceAt[static_cast<size_t>(p)] < 0)
        return Error(SourceLabel() + " has no satellite at " + PositionText(p) + ".");
      if (!oursAt[static_cast<size_t>(p)].empty())
        return Error("The database already has a satellite at " + PositionText(p) + " (satellite " +
                     std::to_string(oursAt[static_cast<size_t>(p)].front() + 1) +
                     "): update it, do not add it.");
      add.push_back(p);
    }

    // Updates are planned before additions, so existing satellites claim free transponder slots
    // from m_freeTp first.
    for (int s : update)
      PlanSatellite(s, m_source.satellites[static_cast<size_t>(
                           sourceAt[static_cast<size_t>(m_db.GetAntennaLongitude(s) % kPositions)])]);
    for (int p : add)
      PlanNewSatellite(m_source.satellites[static_cast<size_t>(sourceAt[static_cast<size_t>(p)])]);
    return true;
  }

  // The transponders of a source satellite in source order: the usable ones, and the skipped ones
  // whose place is known (they pair, but are never added). Every skipped one goes to
  // `target.skipped`.
  std::vector<Candidate> SatCandidates(const SourceSatellite& sat, TargetPlan& target) {
    std::vector<Candidate> cands;
    for (const SatSourceTransponder& t : sat.transponders) {
      Candidate c;
      const std::string why = Check(t, c);
      if (why.empty()) {
        cands.push_back(c);
        continue;
      }
      target.skipped.push_back({t.line, Describe(t), why});
      // A skipped transponder enters the pairing only when Place can fill in its frequency and
      // polarity.
      if (Place(t, why, c)) cands.push_back(c);
    }
    return cands;
  }

  // Ours paired with a skipped source transponder stays as it is.
  void Keep(TargetPlan& target, int slot, int number, const TpValues& values, const Candidate& c) {
    // Records our slot, number and current values together with the source line and skip reason.
    target.kept.push_back({slot, number, values, c.line, c.skip});
  }

  // Plans one existing satellite against its source satellite in this order: pairing, then
  // changes, gone transponders, renumbering, and finally additions.
  void PlanSatellite(int slot, const SourceSatellite& sat) {
    TargetPlan target;
    target.slot = slot;
    target.position = sat.position;
    target.name = FromRecord(m_db.GetAntennaName(slot)).toStdString();
    target.sourceName = sat.name;
    target.sourceLine = sat.line;
    target.sourceTransponders = static_cast<int>(sat.transponders.size());
    const std::vector<Candidate> cands = SatCandidates(sat, target);

    std::vector<Ours> ours;
    for (int t : m_tpBySatellite[static_cast<size_t>(slot)])
      ours.push_back({t, int64_t{m_db.GetTransponderFrequency(t)} * 1000, m_db.GetTransponderPolarity(t)});
    std::vector<int> polarity;
    for (const Candidate& c : cands) polarity.push_back(c.values.polarity);
    const std::vector<int> partner = Pair(cands, polarity, ours, m_options.toleranceKHz);

    std::vector<bool> paired(ours.size(), false);
    std::vector<const Candidate*> unpaired;
    for (size_t i = 0; i < cands.size(); ++i) {
      if (partner[i] < 0) {
        // An unpaired candidate is added only when it is usable. An unpaired skipped candidate was
        // already reported in `skipped` and goes no further.
        if (cands[i].skip.empty()) unpaired.push_back(&cands[i]);
        continue;
      }
      const int t = ours[static_cast<size_t>(partner[i])].slot;
      paired[static_cast<size_t>(partner[i])] = true;
      if (!cands[i].skip.empty()) {
        Keep(target, t, m_db.GetTransponderNumber(t), SatValuesOf(m_db, t), cands[i]);
        continue;
      }
      Change change;
      change.slot = t;
      change.number = m_db.GetTransponderNumber(t);
      change.before = SatValuesOf(m_db, t);
      // Polarity stays as ours, because pairing already required it to match the candidate's.
      change.after = change.before;
      change.after.frequency = cands[i].values.frequency;
      change.after.symbolRate = cands[i].values.symbolRate;
      change.after.fec = cands[i].values.fec;
      change.after.modulation = cands[i].values.modulation;
      change.line = cands[i].line;
      // Only real differences count as changes; the others only raise `unchanged`.
      if (change.after == change.before)
        ++target.unchanged;
      else
        target.changed.push_back(change);
    }
    // Each of ours that no source transponder paired with is gone and carries its services' names.
    // It is deleted only when removeGone is set.
    for (size_t j = 0; j < ours.size(); ++j) {
      if (paired[j]) continue;
      const int t = ours[j].slot;
      target.gone.push_back({t, m_db.GetTransponderNumber(t), SatValuesOf(m_db, t), ServiceNames(t, false)});
    }
    // With removeGone, deleting gone transponders shifts later numbers down. Example: a change to
    // number 5 with gone numbers 2 and 7 gets numberAfter 4; without removeGone it stays 5.
    for (Change& c : target.changed) {
      c.numberAfter = c.number;
      if (m_options.removeGone)
        for (const Gone& g : target.gone)
          if (g.number < c.number) --c.numberAfter;
    }
    // Taken by reference, so additions number on from it and the shared table keeps this slot's
    // new total for later use.
    int& count = m_satCount[static_cast<size_t>(slot)];
    if (m_options.removeGone) {
      // std::max keeps the count from going below 0.
      count = std::max(0, count - static_cast<int>(target.gone.size()));
      m_freeTp += static_cast<int>(target.gone.size());
    }
    // Additions are numbered after the count that is left once gone transponders are removed: a
    // count of 10 with 2 gone gives 8, so the first addition is number 9.
    AddSatTransponders(unpaired, count, target);
    Finish(target);
  }

  void AddSatTransponders(const std::vector<const Candidate*>& cands, int& count, TargetPlan& target) {
    for (const Candidate* c : cands) {
      // The per-satellite limit is checked before the table limit, so a full satellite is reported
      // as such even when the table is also full.
      if (count >= dblayout::kTranspondersPerSatellite) {
        target.skipped.push_back({c->line, DescribeCandidate(*c),
                                  "the satellite holds " +
                                      std::to_string(dblayout::kTranspondersPerSatellite) +
                                      " transponders, the most it can"});
      } else if (m_freeTp <= 0) {
        target.skipped.push_back(
            {c->line, DescribeCandidate(*c),
             "the transponder table is full (" + Grouped(dblayout::kTransponderCount) + ")"});
      } else {
        --m_freeTp;
        // Pre-increment: the new number is one past the current count, and the count is raised for
        // the next addition.
        target.added.push_back({++count, c->values, c->line});
      }
    }
  }

  // Describes a candidate in record units: whole MHz, polarity text and kS/s.
  static std::string DescribeCandidate(const Candidate& c) {
    return std::to_string(c.values.frequency) + " " + M_transponder::PolarityText(c.values.polarity) + " " +
           std::to_string(c.values.symbolRate);
  }

  void PlanNewSatellite(const SourceSatellite& sat) {
    TargetPlan target;
    target.newSatellite = true;
    target.position = sat.position;
    target.sourceName = sat.name;
    target.sourceLine = sat.line;
    target.sourceTransponders = static_cast<int>(sat.transponders.size());
    // The name goes through the record conversion and back, so the plan shows what will be stored.
    target.name = FromRecord(NameForRecord(sat.name)).toStdString();
    // Picks the lowest free slot; the loop stops once target.slot is set.
    for (int s = 0; s < dblayout::kSatelliteCount && target.slot < 0; ++s)
      if (m_free[static_cast<size_t>(s)]) target.slot = s;
    // With no free slot, the target is reported with its reason and without transponders, and
    // Finish is not called.
    if (target.slot < 0) {
      target.satelliteSkipped = "no free satellite slot (the receiver holds " +
                                std::to_string(dblayout::kSatelliteCount) + " satellites)";
      m_plan.targets.push_back(target);
      return;
    }
    // Marked as taken at once, so a later new satellite picks another slot.
    m_free[static_cast<size_t>(target.slot)] = false;
    const std::vector<Candidate> cands = SatCandidates(sat, target);
    std::vector<const Candidate*> all;
    // Candidates that are placed but skipped are dropped, because a new satellite has none of ours
    // to pair them with.
    for (const Candidate& c : cands)
      if (c.skip.empty()) all.push_back(&c);
    AddSatTransponders(all, m_satCount[static_cast<size_t>(target.slot)], target);
    Finish(target);
  }

  void Finish(TargetPlan& target) {
    // Stable sorts keep source order among equal numbers; skipped entries are ordered by source
    // line.
    auto byNumber = [](const auto& a, const auto& b) { return a.number < b.number; };
    std::stable_sort(target.changed.begin(), target.changed.end(), byNumber);
    std::stable_sort(target.gone.begin(), target.gone.end(), byNumber);
    std::stable_sort(target.kept.begin(), target.kept.end(), byNumber);
    std::stable_sort(target.skipped.begin(), target.skipped.end(),
                     [](const Skip& a, const Skip& b) { return a.line < b.line; });
    m_plan.targets.push_back(std::move(target));
  }

  // ---- terrestrial ----

  bool PlanTerrestrial() {
    m_plan.sourceEntries = static_cast<int>(m_source.regions.size());
    for (const SourceRegion& r : m_source.regions)
      m_plan.sourceTransponders += static_cast<int>(r.transponders.size());
    // A file without regions fails before any region is chosen.
    if (m_source.regions.empty()) return Error(SourceLabel() + " lists no region.");
    std::string error;
    // A valid index wins over the name. An index out of range falls back to FindRegion, whose
    // message becomes the plan's error.
    const bool byIndex =
        m_options.regionIndex >= 0 && m_options.regionIndex < static_cast<int>(m_source.regions.size());
    const int index = byIndex ? m_options.regionIndex : FindRegion(m_source, m_options.region, error);
    if (index < 0) return Error(error);
    const SourceRegion& region = m_source.regions[static_cast<size_t>(index)];

    TargetPlan target;
    target.terrestrial = true;
    target.name = region.name;
    target.sourceName = region.name;
    target.sourceLine = region.line;
    target.sourceTransponders = static_cast<int>(region.transponders.size());
    std::vector<Candidate> cands;
    for (const TerSourceTransponder& t : region.transponders) {
      Candidate c;
      const std::string why = Check(t, m_options.includeT2, c);
      if (why.empty()) {
        cands.push_back(c);
        continue;
      }
      target.skipped.push_back({t.line, Describe(t), why});
      if (Place(t, why, c)) cands.push_back(c);
    }
    std::vector<Ours> ours;
    std::vector<bool> numberUsed(256, false);
    int used = 0;
    // Ours is every used terrestrial transponder of the whole table, not of one region, so gone
    // covers every used slot that no source transponder pairs with.
    for (int t = 0; t < dblayout::kTerCount; ++t) {
      if (!m_db.IsTerTransponderUsed(t)) continue;
      ++used;
      ours.push_back({t, m_db.GetTerTransponderFrequency(t) * 1000, -1});
    }
    const std::vector<int> partner =
        Pair(cands, std::vector<int>(cands.size(), -1), ours, int64_t{kTerToleranceKHz} * 1000);
    std::vector<bool> paired(ours.size(), false);
    std::vector<const Candidate*> unpaired;
    for (size_t i = 0; i < cands.size(); ++i) {
      if (partner[i] < 0) {
        if (cands[i].skip.empty()) unpaired.push_back(&cands[i]);
        continue;
      }
      const int t = ours[static_cast<size_t>(partner[i])].slot;
      paired[static_cast<size_t>(partner[i])] = true;
      if (!cands[i].skip.empty()) {
        Keep(target, t, m_db.GetTerTransponderNumber(t), TerValuesOf(m_db, t), cands[i]);
        continue;
      }
      Change change;
      change.slot = t;
      change.number = m_db.GetTerTransponderNumber(t);
      change.numberAfter = change.number;  // terrestrial numbers keep their gaps
      change.before = TerValuesOf(m_db, t);
      // A terrestrial change takes all the source values: frequency, bandwidth and channel.
      change.after = cands[i].values;
      change.line = cands[i].line;
      if (change.after == change.before)
        ++target.unchanged;
      else
        target.changed.push_back(change);
    }
    // numberUsed collects the numbers that remain: paired numbers always, and gone numbers only
    // when they are not removed. Numbers outside 0 to 255 are not tracked.
    for (size_t j = 0; j < ours.size(); ++j) {
      const int t = ours[j].slot;
      const int n = m_db.GetTerTransponderNumber(t);
      if (paired[j]) {
        if (n >= 0 && n < 256) numberUsed[static_cast<size_t>(n)] = true;
        continue;
      }
      target.gone.push_back({t, n, TerValuesOf(m_db, t), ServiceNames(t, true)});
      if (!m_options.removeGone && n >= 0 && n < 256) numberUsed[static_cast<size_t>(n)] = true;
    }
    // Free slots are the smaller of unused slots and the room left by the count, plus the gone
    // slots that removal frees.
    int freeSlots = std::min(dblayout::kTerCount - used, dblayout::kTerCount - m_db.GetTerTransponderCount());
    if (m_options.removeGone) freeSlots += static_cast<int>(target.gone.size());
    for (const Candidate* c : unpaired) {
      int number = 0;
      // No number is sought when no slot is free, so 0 means the table is full in both cases.
      if (freeSlots > 0) number = NextTerNumber(numberUsed);
      if (number == 0) {
        target.skipped.push_back({c->line, Thousandths(c->values.frequency) + " MHz",
                                  "the terrestrial table is full (" + Grouped(dblayout::kTerCount) + ")"});
        continue;
      }
      --freeSlots;
      // Marked at once, so the next addition gets the following number.
      numberUsed[static_cast<size_t>(number)] = true;
      target.added.push_back({number, c->values, c->line});
    }
    Finish(target);
    return true;
  }

  // The number after the highest in use, or the lowest free one when that would pass 200.
  static int NextTerNumber(const std::vector<bool>& used) {
    // Example: with numbers 1, 2 and 5 in use the result is 6. When the highest number is already
    // kMaxTerNumber, the lowest gap from 1 is returned instead, such as 3; the result is 0 when
    // every number from 1 to kMaxTerNumber is used.
    int highest = 0;
    for (int n = 1; n < static_cast<int>(used.size()); ++n)
      if (used[static_cast<size_t>(n)]) highest = n;
    if (highest < kMaxTerNumber) return highest + 1;
    for (int n = 1; n <= kMaxTerNumber; ++n)
      if (!used[static_cast<size_t>(n)]) return n;
    return 0;
  }

  const m_DataBase& m_db;
  const Source& m_source;
  const Options& m_options;
  Plan m_plan;
  // Service slots per satellite transponder slot and per terrestrial slot, filled by
  // IndexServices.
  std::vector<std::vector<int>> m_satServices, m_terServices;
  // Satellite slots still free, updated as new satellites are planned.
  std::vector<bool> m_free;
  std::vector<std::vector<int>> m_tpBySatellite;
  // Transponder count per satellite slot, lowered by removals and raised by additions during
  // planning.
  std::vector<int> m_satCount;
  // Free satellite transponder slots left across all satellite targets.
  int m_freeTp = 0;
};

// The file-side state of the database, to put back when an update cannot be finished.
class Snapshot {
 public:
  // The encoded block holds the sections Restore decodes; the system record is kept separately.
  explicit Snapshot(const m_DataBase& db) : m_block(db.EncodeDatabase()) {
    // Favorite groups a file says it does not store are still the editor's.
    if (db.GetProgramMarker() == dblayout::kMarkerNoFavorites) db.EncodeFavorites(m_block.data());
    db.EncodeSystemRecord(m_system.data());
  }
  // Decodes every section back from the block in turn, then the system record, which also undoes
  // targets that were already applied.
  void Restore(m_DataBase& db) const {
    db.DecodeAntennas(m_block.data());
    db.DecodeSatTransponders(m_block.data());
    db.DecodeTerTransponders(m_block.data());
    db.DecodeProgramHeader(m_block.data());
    db.DecodeFavorites(m_block.data());
    db.DecodeProviders(m_block.data());
    db.DecodeCaSystems(m_block.data());
    db.DecodeServices(m_block.data());
    db.DecodeSystemRecord(m_system.data());
  }
  // Lets Apply compare the system record before and after the update.
  const std::array<uint8_t, dblayout::kSystemRecordSize>& System() const { return m_system; }

 private:
  std::vector<uint8_t> m_block;
  std::array<uint8_t, dblayout::kSystemRecordSize> m_system{};
};

class Applier {
 public:
  explicit Applier(m_DataBase& db) : m_db(db) {}

  // An empty text when the target was carried out, else what failed.
  std::string Satellite(const TargetPlan& target, bool removeGone) {
    // A new satellite that had no free slot has nothing to apply and counts as done.
    if (!target.satelliteSkipped.empty()) return std::string();
    const int sat = target.slot;
    if (target.newSatellite) {
      // The planned slot is checked again against the live database before it is set up.
      if (sat < 0 || sat >= dblayout::kSatelliteCount ||
          !satcodx::FreeSatelliteSlots(m_db)[static_cast<size_t>(sat)])
        return "satellite slot " + std::to_string(sat) + " is not free";
      satcodx::SetUpNewSatellite(m_db, sat, NameForRecord(target.sourceName), target.position);
    }
    // A slot counts as ours only while it is used and belongs to this satellite; each step checks
    // this before touching a slot.
    auto ours = [&](int t) { return m_db.IsTransponderUsed(t) && m_db.GetTransponderSatellite(t) == sat; };
    // Deletions come first, because each addition checks the satellite's count against a number
    // planned after the removals.
    if (removeGone) {
      for (const Gone& g : target.gone) {
        if (!ours(g.slot)) return "transponder slot " + std::to_string(g.slot) + " is not the one planned";
        // After each deletion the slot must be free, or the step fails.
        m_db.DeleteTransponder(g.slot, true);
        if (m_db.IsTransponderUsed(g.slot))
          return "transponder slot " + std::to_string(g.slot) + " was not deleted";
      }
    }
    for (const Change& c : target.changed) {
      if (!ours(c.slot)) return "transponder slot " + std::to_string(c.slot) + " is not the one planned";
      // Frequency and symbol rate are set from text. The chain stops at the first setter that
      // refuses.
      if (!m_db.SetTransponderFrequency(c.slot, std::to_string(c.after.frequency)) ||
          !m_db.SetTransponderSymbolRate(c.slot, std::to_string(c.after.symbolRate)) ||
          !m_db.SetTransponderFec(c.slot, c.after.fec) ||
          !m_db.SetTransponderModulation(c.slot, c.after.modulation))
        return "transponder slot " + std::to_string(c.slot) + " did not take its new values";
    }
    satcodx::ImportOptions importOptions;
    satcodx::ImportState importState;
    satcodx::Importer importer(m_db, importOptions, importState);
    for (const Addition& a : target.added) {
      // The free slot is found before the import so it can be checked afterwards to belong to this
      // satellite. The count must be exactly one below the planned number.
      const int slot = m_db.FindFreeTransponderSlot(DELIVERY_SATELLITE);
      if (slot < 0 || m_db.GetSatelliteTransponderCount(sat) + 1 != a.number)
        return "transponder " + std::to_string(a.number) + " cannot be added";
      const satcodx::Candidate c{sat,          a.number,           a.values.polarity,
                                 a.values.fec, a.values.frequency, a.values.symbolRate};
      // The count mode is set to increment only around the import, then set back to no change.
      m_db.SetCountUpdateMode(COUNT_INCREMENT);
      const bool added = importer.AddSatcodxTransponder(c);
      m_db.SetCountUpdateMode(COUNT_NO_CHANGE);
      // Modulation is set on the slot after the import.
      if (!added || !ours(slot) || !m_db.SetTransponderModulation(slot, a.values.modulation))
        return "transponder " + std::to_string(a.number) + " cannot be added";
      // A new transponder must not inherit the mark of a deleted one.
      m_db.SetTransponderMark(slot, false);
    }
    return std::string();
  }

  std::string Terrestrial(const TargetPlan& target, bool removeGone) {
    if (removeGone) {
      // Deletions come first, so their slots are free for the additions below.
      for (const Gone& g : target.gone) {
        if (!m_db.IsTerTransponderUsed(g.slot))
          return "terrestrial slot " + std::to_string(g.slot) + " is not used";
        m_db.DeleteTerTransponder(g.slot, true);
        if (m_db.IsTerTransponderUsed(g.slot))
          return "terrestrial slot " + std::to_string(g.slot) + " was not deleted";
      }
    }
    for (const Change& c : target.changed) {
      if (!m_db.IsTerTransponderUsed(c.slot))
        return "terrestrial slot " + std::to_string(c.slot) + " is not used";
      if (!Set(c.slot, c.after))
        return "terrestrial slot " + std::to_string(c.slot) + " did not take its new values";
    }
    for (const Addition& a : target.added) {
      const int slot = m_db.FindFreeTransponderSlot(DELIVERY_TERRESTRIAL);
      if (slot < 0) return "terrestrial transponder " + std::to_string(a.number) + " cannot be added";
      // Raises the terrestrial count by one, using the same mode switch as satellite additions.
      m_db.SetCountUpdateMode(COUNT_INCREMENT);
      m_db.UpdateTerTransponderCount();
      m_db.SetCountUpdateMode(COUNT_NO_CHANGE);
      // The slot is marked used before its number and values are set.
      m_db.MarkTerTransponderUsed(slot);
      if (!m_db.SetTerTransponderNumber(slot, a.number) || !Set(slot, a.values))
        return "terrestrial transponder " + std::to_string(a.number) + " cannot be added";
      m_db.SetTransponderMark(slot, false);
    }
    return std::string();
  }

 private:
  // Sets channel, frequency and bandwidth in that order and stops at the first refusal.
  bool Set(int slot, const TpValues& v) {
    return m_db.SetTerTransponderChannel(slot, std::to_string(v.channel)) &&
           m_db.SetTerTransponderFrequency(slot, std::to_string(v.frequency)) &&
           m_db.SetTerTransponderBandwidth(slot, v.bandwidth);
  }

  m_DataBase& m_db;
};

}  // namespace

// Sums over every target; a new satellite counts as added or not added depending on whether it was
// skipped.
PlanTotals Plan::Totals() const {
  PlanTotals t;
  for (const TargetPlan& p : targets) {
    ++t.targets;
    if (p.newSatellite) ++(p.satelliteSkipped.empty() ? t.newSatellites : t.satellitesNotAdded);
    t.changed += static_cast<int>(p.changed.size());
    t.unchanged += p.unchanged;
    t.added += static_cast<int>(p.added.size());
    t.gone += static_cast<int>(p.gone.size());
    t.skipped += static_cast<int>(p.skipped.size());
    t.kept += static_cast<int>(p.kept.size());
    for (const Gone& g : p.gone) t.goneServices += static_cast<int>(g.services.size());
  }
  return t;
}

bool Plan::NothingToDo() const {
  const PlanTotals t = Totals();
  // Gone transponders count as work only when they will be removed.
  return t.changed == 0 && t.added == 0 && t.newSatellites == 0 && (!removeGone || t.gone == 0);
}

Plan MakePlan(const m_DataBase& db, const Source& source, const Options& options) {
  return Planner(db, source, options).Run();
}

ApplyResult Apply(m_DataBase& db, const Plan& plan) {
  ApplyResult result;
  // A failed plan carries its own error; a plan without one gets a general message.
  if (!plan.ok) {
    result.error = plan.error.empty() ? "The update has no plan." : plan.error;
    return result;
  }
  // Refused when the database differs from the one the plan was made from, and nothing is touched.
  if (Fingerprint(db) != plan.fingerprint) {
    result.error =
        "The channel list changed after the update was previewed; nothing was changed. Preview it again.";
    return result;
  }
  // With nothing to change, the result is success without a snapshot, and dataChanged is not set.
  if (plan.NothingToDo()) {
    result.ok = true;
    return result;
  }
  // Taken before the first target, so any failure also undoes the targets applied before it.
  const Snapshot before(db);
  Applier applier(db);
  for (const TargetPlan& target : plan.targets) {
    const std::string failure = target.terrestrial ? applier.Terrestrial(target, plan.removeGone)
                                                   : applier.Satellite(target, plan.removeGone);
    if (!failure.empty()) {
      before.Restore(db);
      result.error = "The update could not be carried out (" + failure + "); nothing was changed.";
      return result;
    }
  }
  std::array<uint8_t, dblayout::kSystemRecordSize> system{};
  db.EncodeSystemRecord(system.data());
  result.ok = true;
  result.dataChanged = true;
  // Reports whether the system record differs from the snapshot's.
  result.settingsChanged = system != before.System();
  return result;
}

// Returns one entry per source satellite in file order, duplicates included, each with the
// database's satellite slots at the same position.
std::vector<SourceSatelliteEntry> ListSourceSatellites(const m_DataBase& db, const Source& source) {
  const std::vector<bool> free = satcodx::FreeSatelliteSlots(db);
  std::vector<SourceSatelliteEntry> entries;
  for (const SourceSatellite& sat : source.satellites) {
    SourceSatelliteEntry e;
    e.position = sat.position;
    e.name = sat.name;
    e.transponders = static_cast<int>(sat.transponders.size());
    for (int s = 0; s < dblayout::kSatelliteCount; ++s)
      if (!free[static_cast<size_t>(s)] && db.GetAntennaLongitude(s) % kPositions == sat.position)
        e.documentSlots.push_back(s);
    entries.push_back(std::move(e));
  }
  return entries;
}

// An exact name wins wherever it appears in the list. Otherwise a single case-insensitive
// containing match is chosen.
int FindRegion(const Source& source, const std::string& text, std::string& error) {
  const QString wanted = QString::fromStdString(text);
  std::vector<int> holding;
  for (size_t i = 0; i < source.regions.size(); ++i) {
    // An exact match requires non-empty text, so empty text matches nothing and every region ends
    // up listed.
    if (source.regions[i].name == text && !text.empty()) return static_cast<int>(i);
    if (!wanted.isEmpty() &&
        QString::fromStdString(source.regions[i].name).contains(wanted, Qt::CaseInsensitive))
      holding.push_back(static_cast<int>(i));
  }
  // Example: text contained in exactly one name returns that region; text contained in two names
  // gives an error listing those two.
  if (holding.size() == 1) return holding.front();
  std::string list;
  const bool some = !holding.empty();
  if (!some)
    for (size_t i = 0; i < source.regions.size(); ++i) holding.push_back(static_cast<int>(i));
  for (int i : holding) list += "\n  " + source.regions[static_cast<size_t>(i)].name;
  // The message depends on the case: no text asks for a choice, several matches list only those,
  // and no match lists every region.
  if (text.empty())
    error = "Choose a region of " + source.name + ":" + list;
  else if (some)
    error =
        "'" + text + "' is part of " + std::to_string(holding.size()) + " region names; choose one:" + list;
  else
    error = "No region of " + source.name + " is named '" + text + "'; the regions are:" + list;
  return -1;
}

}  // namespace tpupdate
