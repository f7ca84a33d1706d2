/*
 * Gathers what the list tools need about each used service: its own fields plus those of the
 * transponder, satellite and provider it points to. ServicesInOrder walks the database's service
 * order and then the used slots that order skipped, calling FactsOf with a running 1-based
 * position. FactsOf follows a reference only when the record it points to is in use, and leaves -1
 * and an empty name otherwise. FoldName and the text helpers turn the facts into forms for
 * comparing and printing.
 */
#include "lists/ServiceFacts.h"

#include <cmath>
#include <cstdlib>

#include "db/FixedWidthText.h"
#include "db/M_database.h"

namespace lists {

namespace {

// A text that ParseDecimal rejects gives 0, the same as a stored 0, so a zero PID or service ID
// can also mean an unreadable field.
int Number(const std::string& text) {
  uint32_t v = 0;
  return recordtext::ParseDecimal(text, 0xFFFFFFu, &v) ? static_cast<int>(v) : 0;
}

}  // namespace

ServiceFacts FactsOf(const m_DataBase& db, int slot, int position) {
  ServiceFacts f;
  f.slot = slot;
  f.position = position;
  f.name = db.GetServiceName(slot);
  f.type = db.GetServiceType(slot);
  f.delivery = db.GetServiceDelivery(slot);
  f.transponder = db.GetServiceTransponder(slot);
  f.satellite = db.GetServiceSatellite(slot);
  // A terrestrial service never has a satellite. Its frequency is taken from the terrestrial table
  // as stored, without the scaling of the satellite branch.
  if (f.delivery == kDeliveryTerrestrial) {
    f.satellite = -1;
    if (db.IsTerTransponderUsed(f.transponder)) {
      f.frequency = db.GetTerTransponderFrequency(f.transponder);
    } else {
      // An unused transponder slot counts as none, so frequency, polarity and symbol rate stay -1.
      f.transponder = -1;
    }
  } else if (db.IsTransponderUsed(f.transponder)) {
    // The carrier's satellite is the one the receiver tunes, whatever the service's own field says.
    f.satellite = db.GetTransponderSatellite(f.transponder);
    // The value is widened before it is scaled from MHz to kHz, for example 11778 becomes
    // 11778000.
    f.frequency = static_cast<int64_t>(db.GetTransponderFrequency(f.transponder)) * 1000;
    f.polarity = db.GetTransponderPolarity(f.transponder);
    f.symbolRate = db.GetTransponderSymbolRate(f.transponder);
  } else {
    // Same as the terrestrial case: the satellite field is left as the service's own, but the
    // transponder's values stay -1.
    f.transponder = -1;
  }
  // A satellite slot past the table counts as none, so no antenna name or longitude is read for
  // it.
  if (f.satellite >= dblayout::kSatelliteCount) f.satellite = -1;
  if (f.satellite >= 0) {
    f.satelliteName = db.GetAntennaName(f.satellite);
    // For a stored 3600 this gives 0, so the longitude stays in 0..3599.
    f.longitude = db.GetAntennaLongitude(f.satellite) % 3600;
  }
  // A provider that is not in use becomes -1, and its name stays empty.
  f.provider = db.IsProviderUsed(db.GetServiceProvider(slot)) ? db.GetServiceProvider(slot) : -1;
  if (f.provider >= 0) f.providerName = db.GetProviderName(f.provider);
  f.serviceId = Number(db.GetServiceIdText(slot));
  f.pmtPid = Number(db.GetServicePmtPidText(slot));
  f.videoPid = Number(db.GetServiceVideoPidText(slot));
  f.audioPid = Number(db.GetServiceAudioPidText(slot));
  f.pcrPid = Number(db.GetServicePcrPidText(slot));
  f.locked = db.IsServiceLocked(slot);
  f.skipped = db.IsServiceSkipped(slot);
  f.scrambled = db.IsServiceScrambled(slot);
  f.hd = db.IsServiceHd(slot);
  f.favorites = db.GetServiceFavoriteMask(slot);
  return f;
}

std::vector<ServiceFacts> ServicesInOrder(const m_DataBase& db) {
  std::vector<ServiceFacts> out;
  out.reserve(static_cast<size_t>(db.GetUsedServiceCount()));
  // Marks the slots already output, so the second pass adds only used slots the order never
  // reached.
  std::vector<bool> listed(dblayout::kServiceCount, false);
  for (int s : db.ServiceOrder()) {
    if (!db.IsServiceUsed(s)) continue;  // a damaged order that reaches a free slot
    listed[static_cast<size_t>(s)] = true;
    out.push_back(FactsOf(db, s, static_cast<int>(out.size()) + 1));
  }
  // Positions go on after the ordered services: with 10 in the order, the first slot it missed
  // gets position 11.
  for (int s = 0; s < dblayout::kServiceCount; ++s)
    if (!listed[static_cast<size_t>(s)] && db.IsServiceUsed(s))
      out.push_back(FactsOf(db, s, static_cast<int>(out.size()) + 1));
  return out;
}

// Works byte by byte on record text: the blanks around the name go, and each capital gains 0x20,
// so "BBC One" becomes "bbc one" and 0xC4 becomes 0xE4.
std::string FoldName(const std::string& recordText) {
  std::string s = recordtext::Trim(recordText);
  for (char& c : s) {
    const auto b = static_cast<unsigned char>(c);
    // ASCII A-Z and the Latin-1 capitals 0xC0-0xDE (except the multiplication sign 0xD7).
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 0x20);
  }
  return s;
}

// Any type other than 0 or 1 prints as "Data".
const char* ServiceTypeText(int type) { return type == 0 ? "TV" : type == 1 ? "Radio" : "Data"; }

// Any delivery other than terrestrial, 0 included, prints as "satellite".
const char* DeliveryText(int delivery) {
  return delivery == kDeliveryTerrestrial ? "terrestrial" : "satellite";
}

const char* PolarityText(int polarity) { return polarity == 0 ? "H" : polarity == 1 ? "V" : ""; }

}  // namespace lists
