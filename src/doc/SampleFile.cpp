/*
 * Builds a sample channel database in passes that all draw from one seeded generator: satellites,
 * then transponders, then where each service goes and the service records, then providers and CA
 * lists patched into the encoded block, then favorites and the system settings. PlanFor turns a
 * profile into table sizes, and each pass hands its slot lists to the next one. Because the passes
 * take random numbers in a fixed order, a profile always gives the same content, and adding,
 * dropping or reordering any draw changes everything generated after it. WriteSampleFile runs the
 * build in a fresh database and saves it.
 */
#include "doc/SampleFile.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "db/Longitude.h"
#include "db/M_database.h"
#include "doc/SampleCatalog.h"
#include "files/Bytes.h"

namespace {

using namespace samplecatalog;

// A small fixed generator, so every machine makes the same sample bytes.
class Rng {
 public:
  explicit Rng(uint32_t seed) : m_state(seed) {}
  // Xorshift with shifts 13, 17 and 5; a state of zero would stay zero, and both seeds used here
  // are nonzero.
  uint32_t Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
  }
  // Inclusive on both ends: Range(5, 30) gives one of 26 values, 5 to 30.
  int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
  // Chance(30) is true when the draw from 0 to 99 is below 30, so for 30 values in 100.
  bool Chance(int percent) { return Range(0, 99) < percent; }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Next() % N];
  }

 private:
  uint32_t m_state;
};

// Table sizes for one profile; the Empty profile keeps the zero defaults, but BuildSampleDatabase
// returns before it reads them.
struct Plan {
  int satellites = 0;          // satellites that carry transponders
  int namedSatellites = 0;     // satellites with a name and position
  int tpMin = 0, tpMax = 0;    // transponders per satellite
  // When this is set, tpMin and tpMax are ignored, as in the Full profile.
  int totalTransponders = -1;  // exact total, or -1 for the per-satellite range
  int terrestrial = 0;
  int services = 0;
  int providers = 0;
  int caSystems = 0;
  int groups = 0;
  int groupSize = 0;
  int duplicates = 0;  // transponders of satellite 0 listed a second time, 1 MHz higher
};

// Demo gives 6 satellites with 20 to 60 transponders each, so 120 to 360 transponders, plus 3
// duplicates.
Plan PlanFor(SampleProfile profile) {
  Plan p;
  if (profile == SampleProfile::Demo) {
    p.satellites = 6;
    p.namedSatellites = 6;
    p.tpMin = 20;
    p.tpMax = 60;
    p.terrestrial = 6;
    p.services = 420;
    p.providers = 18;
    p.caSystems = 10;
    p.groups = 6;
    p.groupSize = 24;
    p.duplicates = 3;
  } else if (profile == SampleProfile::Full) {
    p.satellites = dblayout::kSatelliteCount;
    p.namedSatellites = dblayout::kSatelliteCount;
    p.totalTransponders = dblayout::kTransponderCount;
    p.terrestrial = dblayout::kTerCount;
    p.services = dblayout::kServiceCount;
    p.providers = dblayout::kProviderCount;
    p.caSystems = dblayout::kCasCount;
    p.groups = dblayout::kFavoriteGroupCount;
    p.groupSize = dblayout::kFavoriteGroupCapacity;
  }
  return p;
}

std::string SatelliteName(int slot) {
  constexpr int seeds = static_cast<int>(sizeof kSatellites / sizeof kSatellites[0]);
  if (slot < seeds) return kSatellites[slot].name;
  return "Satellite " + std::to_string(slot + 1);
}

int SatelliteLongitude(int slot) {
  constexpr int seeds = static_cast<int>(sizeof kSatellites / sizeof kSatellites[0]);
  if (slot < seeds) return kSatellites[slot].longitudeTenthsEast;
  // Slots past the seed table get a spread-out position, for example slot 20 gives 20 * 97 % 3600
  // = 1940.
  return (slot * 97) % 3600;
}

void FillSatellites(m_DataBase& db, const Plan& plan, Rng& rng) {
  for (int s = 0; s < plan.namedSatellites; ++s) {
    db.SetAntennaName(s, SatelliteName(s));
    db.SetAntennaLongitude(s, LongitudeText(SatelliteLongitude(s), LongitudeStyle::DegreesEast));
    // Slots 7, 16, 25 and so on get LNB type 6; FillTransponders reads that type back to choose
    // the starting frequency.
    const int lnb = s % 9 == 7 ? 6 : 0;  // a C-band dish now and then, universal LNBs otherwise
    db.SetAntennaLnbType(s, lnb);
    db.SetAntenna22K(s, lnb <= 1 ? 2 : 0);
    db.SetAntennaPower(s, 3);
    // Only slots 0 to 3 get a DiSEqC value (1 to 4), and only slots 4 to 7 get motor value 2.
    db.SetAntennaDiseqc(s, s < 4 ? s + 1 : 0);
    db.SetAntennaMotor(s, s >= 4 && s < 8 ? 2 : 0);
    // Three auto-scan entries per satellite, with polarity 0, 1, 0 and a frequency from 10700 to
    // 12700.
    for (int n = 0; n < 3; ++n) {
      db.SetAutoScanTpFrequency(s, n, std::to_string(10700 + rng.Range(0, 2000)));
      db.SetAutoScanTpSymbolRate(s, n, "27500");
      db.SetAutoScanTpPolarity(s, n, n % 2);
    }
  }
}

// Adds the transponders; returns the transponder slots per satellite.
std::vector<std::vector<int>> FillTransponders(m_DataBase& db, const Plan& plan, Rng& rng) {
  std::vector<std::vector<int>> perSat(static_cast<size_t>(plan.satellites));
  std::vector<int> counts(static_cast<size_t>(plan.satellites));
  if (plan.totalTransponders >= 0) {
    // An exact total is dealt out in turn: 10 transponders over 4 satellites gives 3, 3, 2, 2.
    for (int i = 0; i < plan.totalTransponders; ++i) counts[static_cast<size_t>(i % plan.satellites)]++;
  } else {
    for (auto& c : counts) c = rng.Range(plan.tpMin, plan.tpMax);
  }
  static const int kSymbolRates[] = {22000, 27500, 27500, 29900, 30000, 6111, 23000};
  // The count updates in the loops below run in COUNT_INCREMENT mode, and the mode is set back to
  // COUNT_NO_CHANGE at the end.
  db.SetCountUpdateMode(COUNT_INCREMENT);
  // Slots are handed out in sequence, so each satellite's transponders take one run of consecutive
  // slots.
  int slot = 0;
  for (int s = 0; s < plan.satellites; ++s) {
    const bool cBand = db.GetAntennaLnbType(s) == 6;
    int frequency = cBand ? 3700 : 10714;
    for (int n = 0; n < counts[static_cast<size_t>(s)]; ++n, ++slot) {
      db.MarkTransponderUsed(slot);
      db.SetTransponderSatellite(slot, s);
      db.SetTransponderNumber(slot, n + 1);
      // Each step adds 5 to 30, so frequencies rise within a satellite.
      frequency += rng.Range(5, 30);
      db.SetTransponderFrequency(slot, std::to_string(frequency));
      db.SetTransponderSymbolRate(slot, std::to_string(rng.Pick(kSymbolRates)));
      db.SetTransponderPolarity(slot, rng.Range(0, 1));
      db.SetTransponderFec(slot, rng.Pick({1, 2, 3, 5, 6}));
      db.SetTransponderModulation(slot, rng.Chance(30) ? 1 : 0);
      db.UpdateTransponderCount();
      db.UpdateSatelliteTransponderCount(s);
      perSat[static_cast<size_t>(s)].push_back(slot);
    }
  }
  // Lists scanned twice carry the same transponder again a little off frequency; the optimiser
  // merges these.
  for (int d = 0; d < plan.duplicates && plan.satellites > 0 && d < static_cast<int>(perSat[0].size());
       ++d, ++slot) {
    // The copies come after every satellite's run; perSat[0] grows on each copy, which also bounds
    // the loop.
    const int original = perSat[0][static_cast<size_t>(d)];
    db.MarkTransponderUsed(slot);
    db.SetTransponderSatellite(slot, 0);
    // Numbers carry on after the satellite's list: with 30 transponders the copies are numbered
    // 31, 32 and 33.
    db.SetTransponderNumber(slot, static_cast<int>(perSat[0].size()) + 1);
    db.SetTransponderFrequency(slot, std::to_string(db.GetTransponderFrequency(original) + 1));
    db.SetTransponderSymbolRate(slot, std::to_string(db.GetTransponderSymbolRate(original)));
    db.SetTransponderPolarity(slot, db.GetTransponderPolarity(original));
    db.SetTransponderFec(slot, db.GetTransponderFec(original));
    db.SetTransponderModulation(slot, db.GetTransponderModulation(original));
    db.UpdateTransponderCount();
    db.UpdateSatelliteTransponderCount(0);
    perSat[0].push_back(slot);
  }
  for (int t = 0; t < plan.terrestrial; ++t) {
    db.MarkTerTransponderUsed(t);
    db.SetTerTransponderNumber(t, t + 1);
    // The channels run from 21 to 68; t = 1 gives channel 28 and frequency 306000 + 8000 * 28 =
    // 530000.
    const int channel = 21 + (t * 7) % 48;
    db.SetTerTransponderChannel(t, std::to_string(channel));
    db.SetTerTransponderFrequency(t, std::to_string(306000 + 8000 * channel));
    db.SetTerTransponderBandwidth(t, 2);
    db.UpdateTerTransponderCount();
  }
  db.SetCountUpdateMode(COUNT_NO_CHANGE);
  return perSat;
}

std::string ServiceName(int type, int index, Rng& rng, bool fullWidth) {
  static const char* const kVariants[] = {"",  " +1", " 2", " Europe", " Plus", " Extra", " International",
                                          " 3"};
  // The pick is drawn even when the full-length base replaces it below, so the draws stay in the
  // same order.
  std::string base = type == 0   ? rng.Pick(kTvNames)
                     : type == 1 ? rng.Pick(kRadioNames)
                                 : rng.Pick(kDataNames);
  // In the Full profile every 50th service gets a long name, which tests the 31-character limit.
  if (fullWidth && index % 50 == 0) base = "Service name of full length " + std::to_string(index % 1000);
  // The suffix changes every 40 slots: index 85 gives (85 / 40) % 8 = 2, so " 2".
  const std::string name = base + kVariants[(index / 40) % 8];
  return name.substr(0, 31);
}

struct ServiceLink {
  int delivery;
  int transponder;
  int satellite;
};

// Spreads the services over the transponders, at most 120 on one.
std::vector<ServiceLink> PlaceServices(m_DataBase& db, const Plan& plan,
                                       const std::vector<std::vector<int>>& perSat, Rng& rng) {
  // One entry per service; FillServices gives slot i the carrier at places[i].
  std::vector<ServiceLink> places;
  std::vector<ServiceLink> carriers;
  for (size_t s = 0; s < perSat.size(); ++s)
    for (int tp : perSat[s]) carriers.push_back({1, tp, static_cast<int>(s)});
  for (int t = 0; t < plan.terrestrial; ++t) carriers.push_back({2, t, -1});
  // With no carriers the list stays empty and FillServices writes no service.
  if (carriers.empty()) return places;
  std::vector<int> load(carriers.size());
  for (int i = 0; i < plan.services; ++i) {
    // A random carrier is picked, and full carriers are stepped past in order, wrapping at the
    // end.
    size_t c = rng.Next() % carriers.size();
    while (load[c] >= dblayout::kServicesPerTransponder) c = (c + 1) % carriers.size();
    load[c]++;
    places.push_back(carriers[c]);
  }
  (void)db;
  return places;
}

void FillServices(m_DataBase& db, const Plan& plan, const std::vector<ServiceLink>& places, Rng& rng,
                  bool fullWidthNames) {
  db.SetCountUpdateMode(COUNT_INCREMENT);
  for (int slot = 0; slot < static_cast<int>(places.size()); ++slot) {
    const ServiceLink& at = places[static_cast<size_t>(slot)];
    const int roll = rng.Range(0, 99);
    // The roll splits the types 70 / 24 / 6 over types 0, 1 and 2.
    const int type = roll < 70 ? 0 : roll < 94 ? 1 : 2;
    db.MarkServiceUsed(slot);
    db.SetServiceType(slot, type);
    db.SetServiceDelivery(slot, at.delivery);
    db.SetServiceTransponder(slot, at.transponder);
    db.SetServiceSatellite(slot, at.satellite);
    // A random provider slot, or -1 when the plan has no providers.
    db.SetServiceProvider(slot, plan.providers ? rng.Range(0, plan.providers - 1) : -1);
    db.SetServiceName(slot, ServiceName(type, slot, rng, fullWidthNames));
    // The product is taken modulo 65000 before adding 1: slot 10 gives 71.
    db.SetServiceId(slot, std::to_string(1 + slot * 7 % 65000));
    // Slot 3 gives PID base 0x160; the pattern repeats every 40 slots.
    const int base = 0x100 + (slot % 40) * 0x20;
    db.SetServicePmtPid(slot, std::to_string(base));
    db.SetServiceVideoPid(slot, std::to_string(type == 0 ? base + 1 : 0x1FFF));
    db.SetServiceAudioPid(slot, std::to_string(base + 2));
    // The PCR PID follows the video PID for type 0 services and the audio PID for the others.
    db.SetServicePcrPid(slot, std::to_string(type == 0 ? base + 1 : base + 2));
    db.SetServiceValue3(slot, 0);
    db.SetServiceValue5(slot, 4);
    db.SetServiceLocked(slot, rng.Chance(4));
    db.SetServiceSkipped(slot, rng.Chance(3));
    db.SetServiceHd(slot, type == 0 && rng.Chance(20));
    // Services are marked scrambled only when CA systems exist, because WriteProvidersAndCas gives
    // each of them a CA list.
    db.SetServiceScrambled(slot, plan.caSystems > 0 && rng.Chance(15));
    db.UpdateServiceCounts(type);
  }
  db.SetCountUpdateMode(COUNT_NO_CHANGE);

  // The channel order is not the slot order: every other block of ten runs backwards.
  std::vector<int> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  // Blocks 0-9, 20-29 and so on are reversed; a last block of fewer than ten is left as it is.
  for (size_t i = 0; i + 10 <= order.size(); i += 20)
    std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(i + 10));
  // With 25 services the order starts 9, 8, ..., so 9 is swapped with order[12], which is 12, and
  // slot 12 becomes the first service.
  if (order.size() > 3) std::swap(order.front(), order[order.size() / 2]);
  // Links the services into a list in this order, with -1 at both ends, and sets its first and
  // last service.
  for (size_t i = 0; i < order.size(); ++i) {
    db.SetServicePrevious(order[i], i == 0 ? -1 : order[i - 1]);
    db.SetServiceNext(order[i], i + 1 == order.size() ? -1 : order[i + 1]);
  }
  db.SetFirstService(order.empty() ? -1 : order.front());
  db.SetLastService(order.empty() ? -1 : order.back());
}

// Providers, CA systems and the services' CA lists exist only in files a receiver wrote (the
// editor adds none), so they are written into the block the way the receiver stores them.
void WriteProvidersAndCas(std::vector<uint8_t>& block, const Plan& plan, Rng& rng) {
  using namespace dblayout;
  std::vector<int> providerUses(static_cast<size_t>(plan.providers));
  std::vector<int> casUses(static_cast<size_t>(plan.caSystems));
  // Catalogue identifiers for the first slots, generated ones after that: c = 10 gives 0x6A00.
  auto identifier = [&](int c) {
    return c < static_cast<int>(sizeof kCaSystems / sizeof kCaSystems[0])
               ? static_cast<int>(kCaSystems[c].identifier)
               : (0x60 + c) << 8;
  };
  for (int s = 0; s < kServiceCount; ++s) {
    uint8_t* r = block.data() + kServiceOffset + kServiceRecordSize * static_cast<size_t>(s);
    // Records whose byte 4 has its low bit clear are skipped.
    if (!(r[4] & 1)) continue;
    const int provider = static_cast<int>(bytes::GetBits(r + 22, 2, 0, 9));
    // Provider values at or above the plan's count are not counted.
    if (provider < plan.providers) providerUses[static_cast<size_t>(provider)]++;
    const bool scrambled = bytes::GetBits(r + 16, 1, 5, 1) != 0;
    if (!scrambled || plan.caSystems == 0) continue;
    // From 1 to 4 entries, taken in turn from a random start: with 10 systems, start 8 and count
    // 3, systems 8, 9 and 0.
    const int count = rng.Range(1, std::min(4, plan.caSystems));
    const int first = rng.Range(0, plan.caSystems - 1);
    for (int i = 0; i < count; ++i) {
      const int c = (first + i) % plan.caSystems;
      bytes::PutU16(r + 28 + 2 * i, static_cast<uint16_t>(identifier(c) | rng.Range(0, 0xFF)));
      casUses[static_cast<size_t>(c)]++;
    }
    // The entry count goes into a 3-bit field, which holds the 4 entries at most.
    bytes::SetBits(r + 12, 2, 13, 3, static_cast<uint32_t>(count));
  }
  for (int p = 0; p < plan.providers; ++p) {
    uint8_t* r = block.data() + kProviderOffset + kProviderRecordSize * static_cast<size_t>(p);
    // Each record is zeroed first, so bytes of a longer name left from earlier content are
    // cleared.
    std::fill(r, r + kProviderRecordSize, 0);
    bytes::PutU16(r, 1);
    bytes::PutU16(r + 2, static_cast<uint16_t>(providerUses[static_cast<size_t>(p)]));
    const int seeds = static_cast<int>(sizeof kProviders / sizeof kProviders[0]);
    const std::string name = p < seeds ? kProviders[p] : "Provider " + std::to_string(p + 1);
    std::copy(name.begin(), name.begin() + static_cast<long>(std::min<size_t>(name.size(), 13)), r + 4);
  }
  for (int c = 0; c < plan.caSystems; ++c) {
    uint8_t* r = block.data() + kCasOffset + kCasRecordSize * static_cast<size_t>(c);
    std::fill(r, r + kCasRecordSize, 0);
    // The use count goes above the low bit, which is always set.
    bytes::PutU16(r, static_cast<uint16_t>(1 | (casUses[static_cast<size_t>(c)] << 1)));
    bytes::PutU16(r + 2, static_cast<uint16_t>(identifier(c)));
    const int seeds = static_cast<int>(sizeof kCaSystems / sizeof kCaSystems[0]);
    const std::string name =
        c < seeds ? std::string(kCaSystems[c].name).substr(0, 4) : "CA" + std::to_string(c);
    std::copy(name.begin(), name.begin() + static_cast<long>(std::min<size_t>(name.size(), 4)), r + 4);
  }
}

// Skipped when there are no services, because the loop below could never reach its target.
void FillFavorites(m_DataBase& db, const Plan& plan, int services, Rng& rng) {
  if (services == 0) return;
  for (int g = 0; g < plan.groups; ++g) {
    // Group g has mask bit g.
    const uint32_t mask = 1u << g;
    const int seeds = static_cast<int>(sizeof kFavoriteGroups / sizeof kFavoriteGroups[0]);
    db.SetFavoriteGroupName(mask, g < seeds ? kFavoriteGroups[g] : "Group " + std::to_string(g + 1));
    int added = 0;
    // Services are visited from a random start in steps of 1 to 7, wrapping, and each one not yet
    // in the group is added until there are min(groupSize, services) members; Demo adds 24 per
    // group.
    int s = rng.Range(0, services - 1);
    while (added < std::min(plan.groupSize, services)) {
      if (!db.IsServiceInFavorite(s, mask) && db.ToggleServiceFavorite(s, mask)) ++added;
      s = (s + 1 + rng.Range(0, 6)) % services;
    }
  }
}

// Fixed values, so the system record is the same on every build.
void FillSystemSettings(m_DataBase& db) {
  db.SetClockYear(2026);
  db.SetClockMonth(12);
  db.SetClockDay(11);
  db.SetClockHour(20);
  db.SetClockMinute(15);
  db.SetMenuLanguage(0);
  db.SetAudioLanguage(12);
  db.SetTimeZone(26);
  db.SetPin("0000");
}

}  // namespace

// Only the exact lowercase words are accepted; for any other text it returns false and leaves
// `profile` as it was.
bool ParseSampleProfile(const std::string& text, SampleProfile& profile) {
  if (text == "demo")
    profile = SampleProfile::Demo;
  else if (text == "full")
    profile = SampleProfile::Full;
  else if (text == "empty")
    profile = SampleProfile::Empty;
  else
    return false;
  return true;
}

void BuildSampleDatabase(m_DataBase& db, SampleProfile profile) {
  db.ClearDatabase();
  if (profile == SampleProfile::Empty) return;
  const Plan plan = PlanFor(profile);
  // Each profile has its own fixed seed, so Demo and Full do not share random sequences.
  Rng rng(profile == SampleProfile::Demo ? 0x5EEDu : 0xF011u);
  // Satellites come before transponders because FillTransponders reads each satellite's LNB type.
  FillSatellites(db, plan, rng);
  const auto perSat = FillTransponders(db, plan, rng);
  const auto places = PlaceServices(db, plan, perSat, rng);
  FillServices(db, plan, places, rng, profile == SampleProfile::Full);
  // Providers and CA lists have no setters, so they are written into the encoded block and decoded
  // back before favorites are added.
  std::vector<uint8_t> block = db.EncodeDatabase();
  WriteProvidersAndCas(block, plan, rng);
  db.DecodeDatabase(block.data());
  // The number of placed services, which can be zero, bounds the favorite picks.
  FillFavorites(db, plan, static_cast<int>(places.size()), rng);
  FillSystemSettings(db);
}

DocResult WriteSampleFile(const std::string& path, SampleProfile profile, uint8_t kind) {
  auto db = std::make_unique<m_DataBase>();
  // The file state is reset before the build, and the file kind is set after it, as
  // BuildSampleDatabase leaves the kind to its caller.
  db->ResetFileState();
  BuildSampleDatabase(*db, profile);
  db->SetFileKind(kind);
  return SaveDldFile(*db, path, "", true);
}
