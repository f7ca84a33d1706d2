// Updating the transponders of the open database from a satellites.xml or terrestrial.xml.
//
// Two steps, so that a window can show what would change before anything does:
//   Plan plan = MakePlan(db, source, options);   // reads the database, changes nothing
//   ... show RenderPlanText(plan) or the plan's lists ...
//   ApplyResult r = Apply(db, plan);             // carries the plan out, or changes nothing
// The window records the applied plan as one undo step; the command line prints the same plan as
// its report (UpdateReport.h).
//
// Satellites: each satellite of the database is paired with the source's satellite at exactly
// its position (the C-band or Ka-band entry one tenth away is another satellite). Transponders
// are paired by polarisation (circular left as horizontal, right as vertical) and frequency
// within the tolerance, closest pairs first; a paired transponder keeps its slot and number,
// so its services stay on it, and takes the source's frequency, symbol rate, FEC and S1/S2. The
// source's unpaired transponders are appended; ours without a partner are "gone" and stay unless
// the options remove them (with their services, as the transponder deletion does). A source
// transponder this receiver cannot take (multistream, T2-MI, APSK, out of range, ...) is never
// added, but it pairs all the same: the source still lists it, so ours stays as it is rather than
// going. Terrestrial: the same against one region of a terrestrial.xml, pairing within 1 MHz.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "import/TransponderSource.h"

class m_DataBase;

namespace tpupdate {

constexpr int kDefaultToleranceKHz = 2000;
constexpr int kTerToleranceKHz = 1000;
constexpr int kMaxToleranceKHz = 100000;

struct Options {
  // Satellites: every satellite of the database whose position the source has, or only those
  // at `positions` (tenths of a degree east; each must be in the database and in the source).
  bool allPositions = true;
  std::vector<int> positions;
  // Source satellites the database lacks, to be added as new satellites in free slots.
  std::vector<int> addPositions;
  int toleranceKHz = kDefaultToleranceKHz;
  bool removeGone = false;  // delete our transponders that the source no longer lists
  // Terrestrial: the region, by its exact name or a part of it that only one name holds (any
  // case); DVB-T2 transponders are left out unless asked for.
  std::string region;
  int regionIndex = -1;  // the region by its place in the source, when not -1 (before `region`)
  bool includeT2 = false;
};

// One transponder's values in the record's units.
struct TpValues {
  int frequency = 0;   // MHz (satellite), kHz (terrestrial)
  int symbolRate = 0;  // kS/s
  int polarity = 0;    // 0 horizontal, 1 vertical
  int fec = 0;         // 0 Auto, 1 1/2, 2 2/3, 3 3/4, 4 4/5, 5 5/6, 6 7/8, 7 8/9, 8 9/10
  int modulation = 0;  // 0 S1 (DVB-S), 1 S2 (DVB-S2)
  int bandwidth = 0;   // terrestrial: 0 6 MHz, 1 7 MHz, 2 8 MHz
  int channel = 0;     // terrestrial channel number, 0 off the raster

  bool operator==(const TpValues& o) const {
    return frequency == o.frequency && symbolRate == o.symbolRate && polarity == o.polarity && fec == o.fec &&
           modulation == o.modulation && bandwidth == o.bandwidth && channel == o.channel;
  }
  bool operator!=(const TpValues& o) const { return !(*this == o); }
};

// One of ours paired with a source transponder whose values differ.
struct Change {
  int slot = -1;
  int number = 0;       // before the update
  int numberAfter = 0;  // after it: removing gone transponders closes up the numbers behind them
  TpValues before, after;
  int line = 0;  // of the source transponder
};

// A source transponder appended to the list.
struct Addition {
  int number = 0;  // the number it gets
  TpValues values;
  int line = 0;
};

// One of ours that the source does not list.
struct Gone {
  int slot = -1;
  int number = 0;
  TpValues values;
  std::vector<std::string> services;  // names of the services on it (UTF-8), in service order
};

// One of ours paired with a source transponder that is skipped: left as it is.
struct Kept {
  int slot = -1;
  int number = 0;
  TpValues values;
  int line = 0;        // of the source transponder
  std::string reason;  // why the source transponder is skipped
};

// A source transponder left out.
struct Skip {
  int line = 0;
  std::string transponder;  // as the source gives it ("11747.000 V 27500"), empty when unreadable
  std::string reason;
};

// What happens to one satellite, or to the terrestrial list.
struct TargetPlan {
  bool terrestrial = false;
  int slot = -1;                 // satellite slot (of a new satellite: the free slot it takes)
  bool newSatellite = false;     // made from the source's satellite
  std::string satelliteSkipped;  // a new satellite that cannot be made, and why
  int position = 0;              // tenths of a degree east (satellites)
  std::string name;              // our satellite's name (UTF-8); of a new one, the name it gets
  std::string sourceName;        // the source's satellite or region
  int sourceLine = 0;
  int sourceTransponders = 0;
  std::vector<Change> changed;
  int unchanged = 0;  // paired and equal
  std::vector<Addition> added;
  std::vector<Gone> gone;
  std::vector<Kept> kept;
  std::vector<Skip> skipped;
};

// One of our satellites.
struct SatelliteRef {
  int slot = -1;
  int position = 0;  // tenths east
  std::string name;  // UTF-8
};

struct PlanTotals {
  int targets = 0, changed = 0, unchanged = 0, added = 0, gone = 0, skipped = 0;
  int kept = 0;                // of ours, paired with skipped source transponders
  int newSatellites = 0;       // made from the source
  int satellitesNotAdded = 0;  // asked for, but no satellite slot was free
  int goneServices = 0;        // services on gone transponders
};

struct Plan {
  bool ok = false;
  std::string error;  // why the request cannot be carried out; nothing else is set then
  SourceKind kind = SourceKind::Satellites;
  std::string sourceName;
  int sourceEntries = 0;  // satellites or regions of the source
  int sourceTransponders = 0;
  bool removeGone = false;
  int toleranceKHz = kDefaultToleranceKHz;
  bool includeT2 = false;
  std::vector<TargetPlan> targets;
  std::vector<SourceNote> notes;  // what of the source was left out as a whole, and where
  // Our satellites the source has no satellite for (slots), when every satellite was asked for.
  std::vector<SatelliteRef> notInSource;
  uint32_t fingerprint = 0;  // of the database the plan was made for

  PlanTotals Totals() const;
  // Applying would change nothing.
  bool NothingToDo() const;
};

Plan MakePlan(const m_DataBase& db, const Source& source, const Options& options);

struct ApplyResult {
  bool ok = false;
  std::string error;             // why nothing was changed
  bool dataChanged = false;      // tables changed
  bool settingsChanged = false;  // deleted services cleared entries of the system settings
};

// Carries a plan out through the table operations. Refused, with the database as it was, when
// the database is no longer the one the plan was made for or an operation fails.
ApplyResult Apply(m_DataBase& db, const Plan& plan);

// The source's satellites as a chooser lists them, in source order.
struct SourceSatelliteEntry {
  int position = 0;  // tenths east
  std::string name;
  int transponders = 0;
  std::vector<int> documentSlots;  // our satellites at that position; empty when the database lacks it
};
std::vector<SourceSatelliteEntry> ListSourceSatellites(const m_DataBase& db, const Source& source);

// The region a --region text names: its exact name, else the one name holding the text (any
// case). -1 with `error` listing the candidates otherwise.
int FindRegion(const Source& source, const std::string& text, std::string& error);

}  // namespace tpupdate
