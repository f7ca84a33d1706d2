/*
 * Merges parsed SatcoDX files into the receiver database, one satellite per file. ImportFile finds
 * the in-use satellite whose longitude equals the file's position, or creates one in a free slot,
 * and may delete that satellite's transponders first. ImportSatcodxRecords then turns each record
 * into a Candidate, drops those outside the band, and adds each one that FindSatcodxTransponder
 * does not match among the satellite's current transponders. ImportState carries the last
 * polarisation across records, files and imports. A refused file stops a multi-file import, while
 * the files before it stay applied.
 */
#include "import/SatcoDxImport.h"

#include <cstdio>

#include "db/Longitude.h"
#include "db/M_database.h"

namespace satcodx {

namespace {

// Frequencies are in MHz and symbol rates are as read; both bounds are inclusive, so 2000 and
// 12750 pass and 12751 is out of range.
constexpr int kMinFrequency = 2000;
constexpr int kMaxFrequency = 12750;
constexpr int kMinSymbolRate = 1000;
constexpr int kMaxSymbolRate = 45000;

// A snapshot of every entry's linked service, compared before and after a deletion to tell whether
// deleting transponders changed the settings.
std::vector<int> LinkedServices(const m_DataBase& db) {
  std::vector<int> services;
  for (int n = 0; n < m_DataBase::kEntryCount; ++n) services.push_back(db.GetServiceLinkedService(n));
  return services;
}

// The satellites that transponders or satellite services refer to.
std::vector<bool> CarriedSatellites(const m_DataBase& db) {
  std::vector<bool> carried(dblayout::kSatelliteCount, false);
  // Satellite numbers outside the table are ignored rather than used as indices.
  for (int t : db.UsedTransponderSlots()) {
    const int s = db.GetTransponderSatellite(t);
    if (s >= 0 && s < dblayout::kSatelliteCount) carried[static_cast<size_t>(s)] = true;
  }
  const std::vector<int> services = db.CountServicesPerSatellite();
  // The loop is bounded by both sizes, so if the count list is shorter, the later slots depend on
  // the transponder check alone.
  for (size_t s = 0; s < carried.size() && s < services.size(); ++s)
    if (services[s] > 0) carried[s] = true;
  return carried;
}

}  // namespace

Importer::Importer(m_DataBase& db, const ImportOptions& options, ImportState& state)
    : m_db(db), m_options(options), m_state(state) {}

// Free: the slot's free mark is set and its LNB-type flag clear. A slot that still carries
// transponders or services is in use whatever its marks say: taking it over would rename the
// satellite those records belong to.
std::vector<bool> FreeSatelliteSlots(const m_DataBase& db) {
  const std::vector<bool> carried = CarriedSatellites(db);
  std::vector<bool> free(dblayout::kSatelliteCount, false);
  for (int s = 0; s < dblayout::kSatelliteCount; ++s) {
    // A slot without an antenna view counts as in use.
    const satellite_info_show_s* v = db.GetAntennaView(s);
    free[static_cast<size_t>(s)] =
        v && v->flag4 == 1 && v->lnbTypeFlag == 0 && !carried[static_cast<size_t>(s)];
  }
  return free;
}

void SetUpNewSatellite(m_DataBase& db, int slot, const std::string& name, int position) {
  db.SetAntennaName(slot, name);
  db.SetAntennaLongitude(slot, LongitudeText(position, LongitudeStyle::DegreesEast));
  // Setting the LNB type (to the one it has) marks the slot used, so that the next new
  // satellite of this run or a later one does not take the same slot over.
  db.SetAntennaLnbType(slot, db.GetAntennaLnbType(slot));
}

// The whole free list is rebuilt on every call, and a slot outside the table is never free.
bool Importer::IsSatelliteSlotFree(int slot) const {
  return slot >= 0 && slot < dblayout::kSatelliteCount && FreeSatelliteSlots(m_db)[static_cast<size_t>(slot)];
}

int Importer::FindSatelliteAt(int position) const {
  const std::vector<bool> free = FreeSatelliteSlots(m_db);
  // Only slots in use are compared, lowest index first, so a free slot that holds the same
  // longitude is never picked here.
  for (int s = 0; s < dblayout::kSatelliteCount; ++s)
    if (!free[static_cast<size_t>(s)] && m_db.GetAntennaLongitude(s) == position) return s;
  return -1;
}

int Importer::FindFreeSatellite() const {
  const std::vector<bool> free = FreeSatelliteSlots(m_db);
  for (int s = 0; s < dblayout::kSatelliteCount; ++s)
    if (free[static_cast<size_t>(s)]) return s;
  return -1;
}

int Importer::CreateSatellite(const SdxFile& file, const std::string& path, FileReport& report) {
  int slot = FindFreeSatellite();
  // The callback is asked only when no slot is free, and its answer is range-checked here. A
  // failed choice leaves the report Skipped with noFreeSlot set.
  if (slot < 0 && chooseSatellite) slot = chooseSatellite(file, path);
  if (slot < 0 || slot >= dblayout::kSatelliteCount) {
    report.noFreeSlot = true;
    return -1;
  }
  // The name comes from the first record, the only one that carries it.
  SetUpNewSatellite(m_db, slot, file.records.front().satelliteName, file.position);
  report.newSatellite = true;
  return slot;
}

int Importer::DeleteSatelliteTransponders(int satellite) {
  return m_db.DeleteSatelliteTransponders(satellite);
}

ImportResult Importer::ImportSatcodxFiles(const std::vector<std::string>& paths) {
  ImportResult result;
  // This is checked before any file is read, so nothing is imported when too many are given.
  if (paths.size() > kMaxFiles) {
    result.error = "Open File Error: at most 255 files can be opened at one time.";
    return result;
  }
  for (const std::string& path : paths)
    if (!ImportFile(ReadSdxFile(path), path, result)) break;
  return result;
}

ImportResult Importer::ImportSatcodxBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  ImportResult result;
  // The return value is not needed, since there is only one file to import.
  ImportFile(ParseSdx(bytes, name), name, result);
  return result;
}

bool Importer::ImportFile(const SdxFile& file, const std::string& path, ImportResult& result) {
  if (!file.ok) {
    // Nothing of this file is applied; the files before it stay imported.
    result.error = file.error;
    FileReport refused;
    refused.outcome = FileReport::Refused;
    refused.path = path;
    result.files.push_back(refused);
    return false;
  }
  FileReport report;
  report.path = path;
  int satellite = FindSatelliteAt(file.position);
  const bool existing = satellite >= 0;
  if (existing) {
    // withSame 1 empties the satellite before merging; any other value keeps its transponders, and
    // they are then matched tolerantly.
    if (m_options.withSame == 1) {
      const std::vector<int> before = LinkedServices(m_db);
      report.deleted = DeleteSatelliteTransponders(satellite);
      if (LinkedServices(m_db) != before) result.settingsChanged = true;
      if (report.deleted > 0) result.dataChanged = true;
    }
  } else if (m_options.withNew == 0) {
    satellite = CreateSatellite(file, path, report);
    if (satellite >= 0) result.dataChanged = true;
  }
  // A skipped file still returns true, so the remaining files are imported.
  if (satellite < 0) {
    result.files.push_back(report);
    return true;
  }
  report.satellite = satellite;
  report.outcome = FileReport::Imported;
  // A database that fills up stops only this file's records; ImportFile still returns true and the
  // next file is tried.
  if (ImportSatcodxRecords(satellite, file, existing, report)) result.imported = true;
  if (report.added > 0) result.dataChanged = true;
  result.files.push_back(report);
  return true;
}

Candidate Importer::MakeCandidate(int satellite, const SdxRecord& r) {
  Candidate c;
  c.satellite = satellite;
  // Numbered one past the satellite's current count; each add raises that count, so consecutive
  // added records get consecutive numbers.
  c.number = m_db.GetSatelliteTransponderCount(satellite) + 1;
  // Digits 0 and 2 give 1, and 1 and 3 give 0. Any other digit repeats the previous record's
  // polarisation. A non-digit character was read as 0, so it gives 1.
  switch (r.polarisationDigit) {
    case 0:
    case 2: c.polarisation = 1; break;
    case 1:
    case 3: c.polarisation = 0; break;
    default: c.polarisation = m_state.lastPolarisation; break;
  }
  // This is updated for every record, even one later dropped as out of range, and it stays in
  // m_state for the next file and the next import.
  m_state.lastPolarisation = c.polarisation;
  c.fec = r.fec;
  c.frequencyMHz = r.frequencyMHz;
  c.symbolRate = r.symbolRate;
  return c;
}

bool Importer::ImportSatcodxRecords(int satellite, const SdxFile& file, bool existing, FileReport& report) {
  for (const SdxRecord& r : file.records) {
    // This check runs before every record, so a file can be left partly applied; databaseFull in
    // the report marks that case.
    if (m_db.GetTransponderCount() >= dblayout::kTransponderCount ||
        m_db.GetUsedServiceCount() >= dblayout::kServiceCount) {
      report.databaseFull = true;
      return false;
    }
    const Candidate c = MakeCandidate(satellite, r);
    // Records outside the satellite band are left out: they make no usable transponder.
    if (c.frequencyMHz < kMinFrequency || c.frequencyMHz > kMaxFrequency || c.symbolRate < kMinSymbolRate ||
        c.symbolRate > kMaxSymbolRate) {
      ++report.outOfRange;
      continue;
    }
    // The list is rebuilt for each record, so transponders added earlier in the same file take
    // part in matching, and a repeated record counts as matched.
    std::vector<int> list;
    for (int t : m_db.UsedTransponderSlots())
      if (m_db.GetTransponderSatellite(t) == satellite) list.push_back(t);
    if (FindSatcodxTransponder(c, existing, list) >= 0) {
      ++report.matched;
      continue;
    }
    // COUNT_INCREMENT is in force only around the add; afterwards the mode is set to
    // COUNT_NO_CHANGE, whatever it was before.
    m_db.SetCountUpdateMode(COUNT_INCREMENT);
    const bool added = AddSatcodxTransponder(c);
    m_db.SetCountUpdateMode(COUNT_NO_CHANGE);
    ++(added ? report.added : report.notAdded);
  }
  return true;
}

int Importer::FindSatcodxTransponder(const Candidate& c, bool existing, const std::vector<int>& list) const {
  // Tolerant matching applies only to a satellite that already existed and was not emptied
  // (withSame 0). A new or emptied satellite needs all four values to be equal.
  const bool tolerant = existing && m_options.withSame == 0;
  const int d = m_options.sameTpFreq;
  for (int t : list) {
    const int F = m_db.GetTransponderFrequency(t);
    const int f = c.frequencyMHz;
    const bool sameSymbol = m_db.GetTransponderSymbolRate(t) == c.symbolRate;
    const bool samePolarity = m_db.GetTransponderPolarity(t) == c.polarisation;
    const bool sameFec = m_db.GetTransponderFec(t) == c.fec;
    bool match;
    if (tolerant) {
      // A positive tolerance widens the window upward from the stored frequency, a negative one
      // downward. With d = 1 and F = 11778, 11778 and 11779 match but 11777 does not; with d = -2,
      // 11776 to 11778 match.
      match = d >= 0 ? (F <= f && f <= F + d) : (F + d <= f && f <= F);
      if (m_options.sameTpSymbol) match = match && sameSymbol;
      if (m_options.sameTpPolarity) match = match && samePolarity;
      if (m_options.sameTpFec) match = match && sameFec;
    } else {
      match = F == f && sameSymbol && samePolarity && sameFec;
    }
    // The first match in list order is the one returned.
    if (match) return t;
  }
  return -1;
}

bool Importer::AddSatcodxTransponder(const Candidate& c) {
  // Both refusals happen before anything in the database is changed.
  if (m_db.GetSatelliteTransponderCount(c.satellite) >= dblayout::kTranspondersPerSatellite) return false;
  const int slot = m_db.FindFreeTransponderSlot(DELIVERY_SATELLITE);
  if (slot < 0) return false;
  // The counts are raised before the slot is filled; MakeCandidate reads the per-satellite count
  // to number the next record.
  m_db.UpdateTransponderCount();
  m_db.UpdateSatelliteTransponderCount(c.satellite);
  m_db.MarkTransponderUsed(slot);
  // The records say nothing of DVB-S2; a freed slot keeps the modulation bit of the transponder
  // deleted from it.
  m_db.SetTransponderModulation(slot, 0);
  // Frequency and symbol rate are stored as their decimal text.
  m_db.SetTransponderFrequency(slot, std::to_string(c.frequencyMHz));
  m_db.SetTransponderSymbolRate(slot, std::to_string(c.symbolRate));
  m_db.SetTransponderNumber(slot, c.number);
  m_db.SetTransponderSatellite(slot, c.satellite);
  m_db.SetTransponderPolarity(slot, c.polarisation);
  m_db.SetTransponderFec(slot, c.fec);
  m_db.SetTransponderImportFields(slot);
  return true;
}

}  // namespace satcodx
