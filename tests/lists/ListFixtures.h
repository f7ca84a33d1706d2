// Databases for the list tool tests: the generated demo file, copies of it in another order, and
// a copy with known duplicate services.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../doc/GeneratedFiles.h"
#include "db/M_database.h"

namespace listfixtures {

inline std::unique_ptr<m_DataBase> Demo() {
  auto db = std::make_unique<m_DataBase>();
  db->SetFileKind(17);
  const std::string failure = generated::LoadSample(*db, SampleProfile::Demo);
  EXPECT_EQ(failure, "");
  return db;
}

inline std::unique_ptr<m_DataBase> Copy(const m_DataBase& db) { return std::make_unique<m_DataBase>(db); }

// Puts the services in the given order through the database's moves.
inline void SetOrder(m_DataBase& db, const std::vector<int>& order) {
  if (order.empty()) return;
  if (db.FirstService() != order.front()) db.MoveServiceBefore(order.front(), db.FirstService());
  for (size_t i = 1; i < order.size(); ++i) db.MoveServiceAfter(order[i], order[i - 1]);
}

inline std::vector<int> Shuffled(std::vector<int> order, unsigned seed) {
  std::mt19937 rng(seed);
  std::shuffle(order.begin(), order.end(), rng);
  return order;
}

// Adds a service at the end of the order, of the original's type and delivery kind, on the given
// transponder with the given service ID and name.
inline int AddService(m_DataBase& db, int like, int transponder, const std::string& serviceId,
                      const std::string& name) {
  ViewState view = db.GetViewState();
  view.viewMode = VIEW_ALL;
  view.deliveryKind = db.GetServiceDelivery(like);
  view.serviceType = db.GetServiceType(like);
  view.satellite = db.GetServiceSatellite(like);
  db.SetViewState(view);
  db.BuildServiceView();
  const int slot = db.AddService(db.GetServiceViewCount() + 1, false);
  EXPECT_GE(slot, 0);
  db.SetServiceTransponder(slot, transponder);
  db.SetServiceId(slot, serviceId);
  db.SetServiceName(slot, name);
  return slot;
}

inline std::vector<int> ServicesOn(const m_DataBase& db, int transponder) {
  std::vector<int> out;
  for (int s : db.ServiceOrder())
    if (db.GetServiceDelivery(s) == 1 && db.GetServiceTransponder(s) == transponder) out.push_back(s);
  return out;
}

// The transponder slots of a satellite that carry services.
inline std::vector<int> TranspondersOf(const m_DataBase& db, int satellite) {
  std::vector<int> out;
  for (int t = 0; t < dblayout::kTransponderCount; ++t)
    if (db.IsTransponderUsed(t) && db.GetTransponderSatellite(t) == satellite && !ServicesOn(db, t).empty())
      out.push_back(t);
  return out;
}

// The demo with every service renamed to a name of its own, then three planted groups:
//   sameSlot:  a service and a copy on the same transponder with the same service ID and name;
//   twinTp:    a service and a copy with another name on a second transponder of the same
//              satellite that has the same frequency, polarisation and symbol rate;
//   sameName:  a service and another service of the same name (other case, blanks around it)
//              on another transponder of the same satellite; a third one of that name on
//              another satellite is no duplicate.
struct Planted {
  std::vector<int> sameSlot, twinTp, sameName;
  int otherSatellite = -1;
};

inline Planted PlantDuplicates(m_DataBase& db) {
  for (int s : db.ServiceOrder()) db.SetServiceName(s, "Service " + std::to_string(s));
  Planted p;
  const std::vector<int> tps = TranspondersOf(db, 1);
  // A service on one transponder, copied onto the same transponder.
  const int a = ServicesOn(db, tps[0]).front();
  p.sameSlot = {a, AddService(db, a, tps[0], db.GetServiceIdText(a), db.GetServiceName(a))};
  // Another transponder of satellite 1 takes the carrier data of a third one.
  const int from = tps[2], twin = tps[3];
  db.SetTransponderFrequency(twin, std::to_string(db.GetTransponderFrequency(from)));
  db.SetTransponderSymbolRate(twin, std::to_string(db.GetTransponderSymbolRate(from)));
  db.SetTransponderPolarity(twin, db.GetTransponderPolarity(from));
  const int b = ServicesOn(db, from).front();
  p.twinTp = {b, AddService(db, b, twin, db.GetServiceIdText(b), "Second copy")};
  const int c = ServicesOn(db, tps[5]).front();
  db.SetServiceName(c, "Sky Sport");
  p.sameName = {c, AddService(db, c, tps[6], "40001", "  SKY sport ")};
  const int elsewhere = ServicesOn(db, TranspondersOf(db, 2)[0]).front();
  db.SetServiceName(elsewhere, "Sky Sport");
  p.otherSatellite = elsewhere;
  return p;
}

inline void ExpectConsistent(const m_DataBase& db) {
  EXPECT_EQ(generated::Errors(db), std::vector<std::string>());
}

}  // namespace listfixtures
