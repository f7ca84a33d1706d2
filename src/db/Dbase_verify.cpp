// The consistency check behind the verify command, table by table. The order of the findings is
// the order the verify command prints them in.
#include <algorithm>

#include "db/ConsistencyCheck.h"
#include "db/M_database.h"

namespace {

std::string Str(int v) { return std::to_string(v); }

// Transponder numbers are a 9-bit field.
constexpr int kNumberLimit = 512;

}  // namespace

DbFindings CheckDatabaseConsistency(const m_DataBase& db) {
  using namespace dbcheck;
  DbFindings out;
  ServiceCheck services(db, out);
  TransponderCheck transponders(db, out);
  TerTransponderCheck terTransponders(db, out);
  services.Counts();
  services.Order();
  transponders.Table();
  terTransponders.Table();
  const ServiceUses uses = services.References();
  transponders.Load(uses.transponders);
  terTransponders.Load(uses.terTransponders);
  ProviderCheck(db, out).UseCounts(uses.providers);
  CasCheck(db, out).UseCounts(uses.casSystems);
  FavoriteCheck(db, out).Groups();
  SystemCheck(db, out).ServiceEntries();
  return out;
}

namespace dbcheck {

// ---- Services -----------------------------------------------------------------------------

void ServiceCheck::Counts() {
  int used = 0;
  int byType[3] = {0, 0, 0};
  for (int s = 0; s < dblayout::kServiceCount; ++s) {
    if (!m_db.IsServiceUsed(s)) continue;
    ++used;
    const int type = m_db.GetServiceType(s);
    if (type >= 0 && type < 3) ++byType[type];
  }
  if (m_db.GetUsedServiceCount() != used)
    Error("service count " + Str(m_db.GetUsedServiceCount()) + " but " + Str(used) + " services are used");
  for (int t = 0; t < 3; ++t)
    if (m_db.GetUsedServiceTypeCount(t) != byType[t])
      Error("service count of type " + Str(t) + " is " + Str(m_db.GetUsedServiceTypeCount(t)) + " but " +
            Str(byType[t]) + " such services are used");
}

void ServiceCheck::Order() {
  std::string why;
  if (!m_db.IsServiceOrderConsistent(&why)) Error("service order: " + why);
}

ServiceUses ServiceCheck::References() {
  ServiceUses uses{std::vector<int>(dblayout::kTransponderCount, 0), std::vector<int>(dblayout::kTerCount, 0),
                   std::vector<int>(dblayout::kProviderCount, 0), std::vector<int>(dblayout::kCasCount, 0)};
  for (int s = 0; s < dblayout::kServiceCount; ++s) {
    if (!m_db.IsServiceUsed(s)) continue;
    TransponderReference(s, uses);
    ProviderReference(s, uses);
    CasReferences(s, uses);
  }
  return uses;
}

void ServiceCheck::TransponderReference(int service, ServiceUses& uses) {
  const int tp = m_db.GetServiceTransponder(service);
  if (tp < 0) return;
  if (m_db.GetServiceDelivery(service) != DELIVERY_TERRESTRIAL) {
    if (m_db.IsTransponderUsed(tp))
      ++uses.transponders[tp];
    else
      Error("service " + Str(service) + " refers to the free transponder " + Str(tp));
  } else if (m_db.IsTerTransponderUsed(tp)) {
    ++uses.terTransponders[tp];
  } else {
    Error("service " + Str(service) + " refers to the free terrestrial transponder " + Str(tp));
  }
}

void ServiceCheck::ProviderReference(int service, ServiceUses& uses) {
  const int provider = m_db.GetServiceProviderSlot(service);
  if (provider < 0) return;
  if (!m_db.IsProviderUsed(provider))
    Error("service " + Str(service) + " refers to the free provider " + Str(provider));
  ++uses.providers[provider];
}

void ServiceCheck::CasReferences(int service, ServiceUses& uses) const {
  const int n = std::min(m_db.GetServiceCaCount(service), 4);
  for (int i = 0; i < n; ++i) {
    const int cas = m_db.FindCasByIdentifier(m_db.GetServiceCa(service, i));
    if (cas >= 0) ++uses.casSystems[cas];
  }
}

// ---- Satellite transponders ---------------------------------------------------------------

void TransponderCheck::Table() {
  int used = 0;
  std::vector<int> perSat(dblayout::kSatelliteCount, 0);
  // numbered[sat][n]: the satellite has a transponder numbered n.
  std::vector<std::vector<bool>> numbered(dblayout::kSatelliteCount, std::vector<bool>(kNumberLimit, false));
  for (int t = 0; t < dblayout::kTransponderCount; ++t) {
    if (!m_db.IsTransponderUsed(t)) continue;
    ++used;
    const int sat = m_db.GetTransponderSatellite(t);
    if (sat < 0 || sat >= dblayout::kSatelliteCount) {
      Error("transponder " + Str(t) + " belongs to no satellite");
      continue;
    }
    ++perSat[sat];
    const int n = m_db.GetTransponderNumber(t);
    if (n >= 0 && n < kNumberLimit) numbered[sat][n] = true;
  }
  if (m_db.GetTransponderCount() != used)
    Error("transponder count " + Str(m_db.GetTransponderCount()) + " but " + Str(used) +
          " transponders are used");
  for (int sat = 0; sat < dblayout::kSatelliteCount; ++sat) Satellite(sat, perSat[sat], numbered[sat]);
}

void TransponderCheck::Satellite(int sat, int used, const std::vector<bool>& numbered) {
  if (m_db.GetSatelliteTransponderCount(sat) != used)
    Error("satellite " + Str(sat) + " counts " + Str(m_db.GetSatelliteTransponderCount(sat)) +
          " transponders but has " + Str(used));
  if (used > dblayout::kTranspondersPerSatellite)
    Error("satellite " + Str(sat) + " has more than 300 transponders");
  for (int n = 1; n <= used; ++n)
    if (n >= kNumberLimit || !numbered[n]) {
      Error("satellite " + Str(sat) + " has no transponder numbered " + Str(n));
      break;
    }
}

void TransponderCheck::Load(const std::vector<int>& services) {
  for (int t = 0; t < dblayout::kTransponderCount; ++t)
    if (services[t] > dblayout::kServicesPerTransponder)
      Warning("transponder " + Str(t) + " carries " + Str(services[t]) + " services (more than 120)");
}

// ---- Terrestrial transponders -------------------------------------------------------------

void TerTransponderCheck::Table() {
  int used = 0;
  std::vector<int> numbers(256, 0);
  for (int t = 0; t < dblayout::kTerCount; ++t) {
    if (!m_db.IsTerTransponderUsed(t)) continue;
    ++used;
    const int n = m_db.GetTerTransponderNumber(t);
    if (n >= 0 && n < 256 && ++numbers[n] == 2)
      Error("two terrestrial transponders carry the number " + Str(n));
  }
  if (m_db.GetTerTransponderCount() != used)
    Error("terrestrial transponder count " + Str(m_db.GetTerTransponderCount()) + " but " + Str(used) +
          " are used");
}

void TerTransponderCheck::Load(const std::vector<int>& services) {
  for (int t = 0; t < dblayout::kTerCount; ++t)
    if (services[t] > dblayout::kServicesPerTransponder)
      Warning("terrestrial transponder " + Str(t) + " carries " + Str(services[t]) +
              " services (more than 120)");
}

// ---- Providers and CA systems -------------------------------------------------------------

void ProviderCheck::UseCounts(const std::vector<int>& uses) {
  for (int p = 0; p < dblayout::kProviderCount; ++p)
    if (m_db.IsProviderUsed(p) && m_db.GetProviderUseCount(p) != uses[p])
      Warning("provider " + Str(p) + " counts " + Str(m_db.GetProviderUseCount(p)) + " uses, " +
              Str(uses[p]) + " services refer to it");
}

void CasCheck::UseCounts(const std::vector<int>& uses) {
  for (int c = 0; c < dblayout::kCasCount; ++c)
    if (m_db.IsCasUsed(c) && m_db.GetCasUseCount(c) != uses[c])
      Warning("CA system " + Str(c) + " counts " + Str(m_db.GetCasUseCount(c)) + " uses, " + Str(uses[c]) +
              " services list it");
}

// ---- Favorite groups ----------------------------------------------------------------------

void FavoriteCheck::Groups() {
  if (!m_db.FavoriteGroupsPresent()) return;
  // The services whose mask has each group's bit, ascending. Going through every slot for each
  // group instead made this check the slowest part of a verify.
  std::vector<std::vector<int>> marked(dblayout::kFavoriteGroupCount);
  for (int s = 0; s < dblayout::kServiceCount; ++s) {
    if (!m_db.IsServiceUsed(s)) continue;
    const uint32_t mask = m_db.GetServiceFavoriteMask(s);
    for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g)
      if ((mask >> g) & 1u) marked[g].push_back(s);
  }
  std::vector<bool> seen(dblayout::kServiceCount, false);
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) Masks(g, Listed(g, seen), marked[g]);
}

// The used services the group lists, ascending, reporting free and repeated entries. `seen` is
// all false on entry and on return.
std::vector<int> FavoriteCheck::Listed(int group, std::vector<bool>& seen) {
  std::vector<int> listed;
  const std::string name = "favorite group " + Str(group + 1);
  const int count = m_db.GetFavoriteGroupCount(group);
  if (count > dblayout::kFavoriteGroupCapacity) Error(name + " counts more than 200 entries");
  for (int i = 0; i < std::min(count, dblayout::kFavoriteGroupCapacity); ++i) {
    const int s = m_db.GetFavoriteGroupEntry(group, i);
    if (!m_db.IsServiceUsed(s)) {
      Error(name + " lists the free service " + Str(s));
      continue;
    }
    if (seen[s]) {
      Error(name + " lists service " + Str(s) + " twice");
      continue;
    }
    seen[s] = true;
    listed.push_back(s);
  }
  for (int s : listed) seen[s] = false;
  std::sort(listed.begin(), listed.end());
  return listed;
}

// A service in only one of the two ascending lists is reported, in slot order.
void FavoriteCheck::Masks(int group, const std::vector<int>& listed, const std::vector<int>& marked) {
  size_t i = 0, j = 0;
  while (i < listed.size() || j < marked.size()) {
    const int inList = i < listed.size() ? listed[i] : dblayout::kServiceCount;
    const int withBit = j < marked.size() ? marked[j] : dblayout::kServiceCount;
    if (inList == withBit) {
      ++i;
      ++j;
      continue;
    }
    const bool bit = withBit < inList;
    const int s = bit ? marked[j++] : listed[i++];
    Error("service " + Str(s) +
          (bit ? " has the mask bit of favorite group " : " is not marked in favorite group ") +
          Str(group + 1) + (bit ? " but is not listed" : " but is listed"));
  }
}

// ---- System settings ----------------------------------------------------------------------

void SystemCheck::ServiceEntries() {
  for (int n = 0; n < M_system::kEntryCount; ++n) {
    const int s = m_db.GetServiceLinkedService(n);
    if (s >= 0 && s != 0xFFFF && !m_db.IsServiceUsed(s))
      Error("system settings entry " + Str(n) + " refers to the free service " + Str(s));
  }
}

}  // namespace dbcheck
