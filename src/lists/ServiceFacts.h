// What the list tools know about one service: its own fields and those of the records it refers
// to (satellite, transponder, provider), read once through the database's getters.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "db/Longitude.h"

class m_DataBase;

namespace lists {

constexpr int kDeliverySatellite = 1;
constexpr int kDeliveryTerrestrial = 2;

struct ServiceFacts {
  int slot = -1;
  int position = 0;           // 1-based place in the service order
  std::string name;           // record text: one byte per character
  int type = 0;               // 0 TV, 1 radio, 2 data
  int delivery = 0;           // 1 satellite, 2 terrestrial
  int satellite = -1;         // satellite slot of the carrier, -1 none
  std::string satelliteName;  // record text
  int longitude = -1;         // orbital position, tenths of a degree east (0..3599); -1 none
  int transponder = -1;       // transponder slot in the table of the delivery kind, -1 none
  int64_t frequency = -1;     // kHz (a satellite transponder's MHz times 1000), -1 none
  int polarity = -1;          // 0 horizontal, 1 vertical, -1 none
  int symbolRate = -1;        // kS/s, -1 none
  int provider = -1;
  std::string providerName;  // record text
  int serviceId = 0;
  int pmtPid = 0;
  int videoPid = 0;
  int audioPid = 0;
  int pcrPid = 0;
  bool locked = false;
  bool skipped = false;
  bool scrambled = false;
  bool hd = false;
  uint32_t favorites = 0;  // bit g: member of favorite group g
};

// The facts of a used service; `position` is taken as given.
ServiceFacts FactsOf(const m_DataBase& db, int slot, int position);
// Every used service: the service order first, then (in a damaged file) the used services the
// order does not reach, in slot order.
std::vector<ServiceFacts> ServicesInOrder(const m_DataBase& db);

// A name as the tools compare it: blanks around it dropped, letters in lower case (ASCII and the
// Latin-1 letters of the record texts).
std::string FoldName(const std::string& recordText);

const char* ServiceTypeText(int type);   // "TV", "Radio", "Data"
const char* DeliveryText(int delivery);  // "satellite", "terrestrial"
const char* PolarityText(int polarity);  // "H", "V", ""

}  // namespace lists
