// The transponder, satellite, provider and CA-system parts of the comparison. Their records keep
// their slots while a file is edited, so records are paired by slot.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "lists/DiffParts.h"

namespace lists {

namespace {

std::string SatelliteSubject(const m_DataBase& db, int sat) { return "satellite " + SatelliteLabel(db, sat); }

// Names a satellite transponder by its satellite, frequency, polarity text and symbol rate, as
// read from the file passed in.
std::string TransponderSubject(const m_DataBase& db, int t) {
  return SatelliteSubject(db, db.GetTransponderSatellite(t)) + " transponder " +
         std::to_string(db.GetTransponderFrequency(t)) + " " + db.GetTransponderPolarityText(t) + " " +
         std::to_string(db.GetTransponderSymbolRate(t));
}

std::string TerSubject(const m_DataBase& db, int t) {
  return "terrestrial transponder " + std::to_string(db.GetTerTransponderFrequency(t)) + " kHz";
}

// The slots of `slots` ordered by their numbers in `db`.
std::vector<int> ByNumber(std::vector<int> transponders, const std::function<int(int)>& number) {
  // The stable sort keeps the given slot order among equal numbers, so two files that give the
  // same numbers produce the same list.
  std::stable_sort(transponders.begin(), transponders.end(),
                   [&](int x, int y) { return number(x) < number(y); });
  return transponders;
}

// A slot counts as the same transponder only when both files use it on the same satellite.
// Otherwise its use in A is reported Deleted and its use in B Added, so a transponder moved to
// another satellite gives both items.
void SatelliteTransponders(DiffContext& c) {
  std::vector<std::vector<int>> common(dblayout::kSatelliteCount);
  for (int t = 0; t < dblayout::kTransponderCount; ++t) {
    const bool usedA = c.a.IsTransponderUsed(t), usedB = c.b.IsTransponderUsed(t);
    if (!usedA && !usedB) continue;
    const bool same = usedA && usedB && c.a.GetTransponderSatellite(t) == c.b.GetTransponderSatellite(t);
    if (!same) {
      if (usedA) c.Add(DiffSection::Transponder, DiffAction::Deleted, TransponderSubject(c.a, t));
      if (usedB) c.Add(DiffSection::Transponder, DiffAction::Added, TransponderSubject(c.b, t));
      continue;
    }
    const int sat = c.a.GetTransponderSatellite(t);
    // Common transponders are collected per satellite for the order check below. A satellite index
    // outside the table is left out of that check.
    if (sat >= 0 && sat < dblayout::kSatelliteCount) common[static_cast<size_t>(sat)].push_back(t);
    std::vector<FieldChange> changes;
    Compare(changes, "frequency", c.a.GetTransponderFrequency(t), c.b.GetTransponderFrequency(t));
    Compare(changes, "polarisation", c.a.GetTransponderPolarityText(t), c.b.GetTransponderPolarityText(t));
    Compare(changes, "symbol rate", c.a.GetTransponderSymbolRate(t), c.b.GetTransponderSymbolRate(t));
    Compare(changes, "FEC", c.a.GetTransponderFecText(t), c.b.GetTransponderFecText(t));
    Compare(changes, "modulation", c.a.GetTransponderModulationText(t), c.b.GetTransponderModulationText(t));
    // Changed items are named from A's record.
    if (!changes.empty())
      c.Add(DiffSection::Transponder, DiffAction::Changed, TransponderSubject(c.a, t)).changes = changes;
  }
  // The numbers give the transponders' order; an added or deleted one renumbers the rest without
  // changing their order.
  for (int sat = 0; sat < dblayout::kSatelliteCount; ++sat) {
    const auto& transponders = common[static_cast<size_t>(sat)];
    // Compares the order each file gives a satellite's common transponders. Slots [5, 7, 9]
    // numbered 1, 2, 3 in A and 1, 3, 2 in B sort to [5, 7, 9] and [5, 9, 7], giving one Reordered
    // item. Numbered 2, 3, 4 in B instead, the order is equal and nothing is reported.
    if (ByNumber(transponders, [&](int t) { return c.a.GetTransponderNumber(t); }) !=
        ByNumber(transponders, [&](int t) { return c.b.GetTransponderNumber(t); }))
      c.Add(DiffSection::Transponder, DiffAction::Reordered, SatelliteSubject(c.b, sat));
  }
}

// Pairs by slot as for satellite transponders, but without a satellite, so the order check runs
// over one list of all common terrestrial transponders.
void TerrestrialTransponders(DiffContext& c) {
  std::vector<int> common;
  for (int t = 0; t < dblayout::kTerCount; ++t) {
    const bool usedA = c.a.IsTerTransponderUsed(t), usedB = c.b.IsTerTransponderUsed(t);
    if (usedA && !usedB) c.Add(DiffSection::TerrestrialTransponder, DiffAction::Deleted, TerSubject(c.a, t));
    if (usedB && !usedA) c.Add(DiffSection::TerrestrialTransponder, DiffAction::Added, TerSubject(c.b, t));
    if (!usedA || !usedB) continue;
    common.push_back(t);
    std::vector<FieldChange> changes;
    Compare(changes, "frequency (kHz)", static_cast<long>(c.a.GetTerTransponderFrequency(t)),
            static_cast<long>(c.b.GetTerTransponderFrequency(t)));
    Compare(changes, "channel", c.a.GetTerTransponderChannel(t), c.b.GetTerTransponderChannel(t));
    Compare(changes, "bandwidth", c.a.GetTerTransponderBandwidthText(t),
            c.b.GetTerTransponderBandwidthText(t));
    if (!changes.empty())
      c.Add(DiffSection::TerrestrialTransponder, DiffAction::Changed, TerSubject(c.a, t)).changes = changes;
  }
  if (ByNumber(common, [&](int t) { return c.a.GetTerTransponderNumber(t); }) !=
      ByNumber(common, [&](int t) { return c.b.GetTerTransponderNumber(t); }))
    c.Add(DiffSection::TerrestrialTransponder, DiffAction::Reordered, "terrestrial transponders");
}

}  // namespace

// Satellite transponders come first, then terrestrial ones, so the report lists them in that
// order.
void DiffTransponders(DiffContext& c) {
  SatelliteTransponders(c);
  TerrestrialTransponders(c);
}

// Every satellite slot is compared field by field, whether or not it is in use. Each satellite
// gets one Changed item holding all its changes.
void DiffSatellites(DiffContext& c) {
  const m_DataBase& a = c.a;
  const m_DataBase& b = c.b;
  for (int s = 0; s < dblayout::kSatelliteCount; ++s) {
    std::vector<FieldChange> ch;
    Compare(ch, "name", FromRecord(a.GetAntennaName(s)).toStdString(),
            FromRecord(b.GetAntennaName(s)).toStdString());
    // Longitudes are taken modulo 3600 in both files, so values a multiple of 3600 apart show no
    // change.
    Compare(ch, "position", LongitudeText(a.GetAntennaLongitude(s) % 3600),
            LongitudeText(b.GetAntennaLongitude(s) % 3600));
    Compare(ch, "LNB type", M_antenna::LnbTypeMenuText(a.GetAntennaLnbType(s)),
            M_antenna::LnbTypeMenuText(b.GetAntennaLnbType(s)));
    Compare(ch, "user LNB frequency", a.GetAntennaUserLnbFrequency(s), b.GetAntennaUserLnbFrequency(s));
    Compare(ch, "22 kHz", a.GetAntenna22KText(s), b.GetAntenna22KText(s));
    Compare(ch, "12 V", a.GetAntenna12VText(s), b.GetAntenna12VText(s));
    Compare(ch, "LNB power", a.GetAntennaPowerText(s), b.GetAntennaPowerText(s));
    Compare(ch, "DiSEqC", a.GetAntennaDiseqcText(s), b.GetAntennaDiseqcText(s));
    Compare(ch, "motor", a.GetAntennaMotorText(s), b.GetAntennaMotorText(s));
    // Each of the satellite's auto scan transponders is compared on frequency, symbol rate and
    // polarity text, labelled from 1.
    for (int n = 0; n < M_antenna::kAutoScanCount; ++n) {
      const std::string scan = "auto scan transponder " + std::to_string(n + 1) + " ";
      Compare(ch, scan + "frequency", a.GetAutoScanTpFrequencyText(s, n), b.GetAutoScanTpFrequencyText(s, n));
      Compare(ch, scan + "symbol rate", a.GetAutoScanTpSymbolRateText(s, n),
              b.GetAutoScanTpSymbolRateText(s, n));
      Compare(ch, scan + "polarisation", M_transponder::PolarityText(a.GetAutoScanTpPolarity(s, n)),
              M_transponder::PolarityText(b.GetAutoScanTpPolarity(s, n)));
    }
    if (!ch.empty()) c.Add(DiffSection::Satellite, DiffAction::Changed, SatelliteSubject(a, s)).changes = ch;
  }
}

// Providers and CA systems are paired by slot. A slot used in one file only gives a Deleted or an
// Added item.
void DiffProvidersAndCas(DiffContext& c) {
  for (int p = 0; p < dblayout::kProviderCount; ++p) {
    const bool usedA = c.a.IsProviderUsed(p), usedB = c.b.IsProviderUsed(p);
    if (usedA && !usedB) c.Add(DiffSection::Provider, DiffAction::Deleted, Quoted(c.a.GetProviderName(p)));
    if (usedB && !usedA) c.Add(DiffSection::Provider, DiffAction::Added, Quoted(c.b.GetProviderName(p)));
    // A provider used in both files is compared only by name, as record bytes, and shown decoded.
    if (usedA && usedB && c.a.GetProviderName(p) != c.b.GetProviderName(p))
      Compare(c.Add(DiffSection::Provider, DiffAction::Renamed, Quoted(c.b.GetProviderName(p))).changes,
              "name", FromRecord(c.a.GetProviderName(p)).toStdString(),
              FromRecord(c.b.GetProviderName(p)).toStdString());
  }
  for (int s = 0; s < dblayout::kCasCount; ++s) {
    const bool usedA = c.a.IsCasUsed(s), usedB = c.b.IsCasUsed(s);
    if (usedA && !usedB) c.Add(DiffSection::CaSystem, DiffAction::Deleted, Quoted(c.a.GetCasName(s)));
    if (usedB && !usedA) c.Add(DiffSection::CaSystem, DiffAction::Added, Quoted(c.b.GetCasName(s)));
    if (!usedA || !usedB) continue;
    std::vector<FieldChange> ch;
    Compare(ch, "name", FromRecord(c.a.GetCasName(s)).toStdString(),
            FromRecord(c.b.GetCasName(s)).toStdString());
    char idA[8], idB[8];
    // Identifiers are cut to 16 bits and written as four upper-case hex digits, so only those bits
    // count as a change.
    std::snprintf(idA, sizeof idA, "0x%04X", c.a.GetCasIdentifier(s) & 0xFFFF);
    std::snprintf(idB, sizeof idB, "0x%04X", c.b.GetCasIdentifier(s) & 0xFFFF);
    Compare(ch, "identifier", idA, idB);
    // Named from B's record, like the Renamed provider item.
    if (!ch.empty())
      c.Add(DiffSection::CaSystem, DiffAction::Changed, Quoted(c.b.GetCasName(s))).changes = ch;
  }
}

}  // namespace lists
