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

// Table checks run first and report on their own; References then walks the services once and
// returns the use counts the transponder loads and the provider and CA checks compare against, so
// it must come before them. Every check appends to the shared out.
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
  // Recounts the used services and those of each type 0 to 2 against the stored counts; a service
  // of any other type counts toward the total only.
  int used = 0;
  int byType[3] = {0, 0, 0};
  for (int s : m_db.UsedServiceSlots()) {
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
  // why receives the reason for the finding.
  if (!m_db.IsServiceOrderConsistent(&why)) Error("service order: " + why);
}

ServiceUses ServiceCheck::References() {
  ServiceUses uses{std::vector<int>(dblayout::kTransponderCount, 0), std::vector<int>(dblayout::kTerCount, 0),
                   std::vector<int>(dblayout::kProviderCount, 0), std::vector<int>(dblayout::kCasCount, 0)};
  // The CA system each vendor byte finds (the lowest used slot of the vendor), looked up once
  // rather than once for every entry of every service.
  std::vector<int> casOfVendor(256, -1);
  // Walked from the highest slot down so the lowest used slot writes last and keeps the vendor
  // byte. Example: used slots 2 and 7 sharing bits 8 to 15 of the identifier leave that entry at
  // 2.
  for (int c = dblayout::kCasCount - 1; c >= 0; --c)
    if (m_db.IsCasUsed(c)) casOfVendor[(static_cast<uint32_t>(m_db.GetCasIdentifier(c)) >> 8) & 0xFF] = c;
  for (int s : m_db.UsedServiceSlots()) {
    TransponderReference(s, uses);
    ProviderReference(s, uses);
    CasReferences(s, casOfVendor, uses);
  }
  return uses;
}

void ServiceCheck::TransponderReference(int service, ServiceUses& uses) {
  // A negative transponder means none. Any delivery but terrestrial is looked up in the satellite
  // table, and only used slots are counted, so the Load checks never see counts on free slots.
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
  // Counted even when the provider is free; ProviderCheck compares counts only for used providers.
  const int provider = m_db.GetServiceProviderSlot(service);
  if (provider < 0) return;
  if (!m_db.IsProviderUsed(provider))
    Error("service " + Str(service) + " refers to the free provider " + Str(provider));
  ++uses.providers[provider];
}

void ServiceCheck::CasReferences(int service, const std::vector<int>& casOfVendor, ServiceUses& uses) const {
  // At most four CA entries are read. Each entry whose vendor byte has a used CA system counts one
  // use, so two entries of one vendor count twice; others are passed over without a finding.
  const int n = std::min(m_db.GetServiceCaCount(service), 4);
  for (int i = 0; i < n; ++i) {
    const int cas = casOfVendor[(static_cast<uint32_t>(m_db.GetServiceCa(service, i)) >> 8) & 0xFF];
    if (cas >= 0) ++uses.casSystems[cas];
  }
}

// ---- Satellite transponders ---------------------------------------------------------------

void TransponderCheck::Table() {
  // Transponders outside the satellite table are reported and left out of the per-satellite
  // counts, but still count in the total.
  int used = 0;
  std::vector<int> perSat(dblayout::kSatelliteCount, 0);
  // numbered[sat * kNumberLimit + n]: the satellite has a transponder numbered n.
  std::vector<uint8_t> numbered(static_cast<size_t>(dblayout::kSatelliteCount) * kNumberLimit, 0);
  for (int t : m_db.UsedTransponderSlots()) {
    ++used;
    const int sat = m_db.GetTransponderSatellite(t);
    if (sat < 0 || sat >= dblayout::kSatelliteCount) {
      Error("transponder " + Str(t) + " belongs to no satellite");
      continue;
    }
    ++perSat[sat];
    const int n = m_db.GetTransponderNumber(t);
    // Numbers outside 0..kNumberLimit-1 are not recorded, so they show up later as a missing
    // number.
    if (n >= 0 && n < kNumberLimit) numbered[static_cast<size_t>(sat * kNumberLimit + n)] = 1;
  }
  if (m_db.GetTransponderCount() != used)
    Error("transponder count " + Str(m_db.GetTransponderCount()) + " but " + Str(used) +
          " transponders are used");
  for (int sat = 0; sat < dblayout::kSatelliteCount; ++sat)
    Satellite(sat, perSat[sat], numbered.data() + static_cast<size_t>(sat) * kNumberLimit);
}

// Compares the stored count with the transponders found, then requires each number 1..used. Only
// the first gap is reported, and a repeat shows as a gap: numbers 1, 1, 2 with used = 3 report no
// number 3.
void TransponderCheck::Satellite(int sat, int used, const uint8_t* numbered) {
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

// More services than kServicesPerTransponder gives a warning, not an error.
void TransponderCheck::Load(const std::vector<int>& services) {
  // Services are counted only on used transponders.
  for (int t : m_db.UsedTransponderSlots())
    if (services[t] > dblayout::kServicesPerTransponder)
      Warning("transponder " + Str(t) + " carries " + Str(services[t]) + " services (more than 120)");
}

// ---- Terrestrial transponders -------------------------------------------------------------

void TerTransponderCheck::Table() {
  // Terrestrial numbers may have gaps, so only repeats are reported, once per number when its
  // second user appears; numbers outside 0..255 go unchecked.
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
  // Every slot is checked; free slots stay at 0, as References counts only used ones.
  for (int t = 0; t < dblayout::kTerCount; ++t)
    if (services[t] > dblayout::kServicesPerTransponder)
      Warning("terrestrial transponder " + Str(t) + " carries " + Str(services[t]) +
              " services (more than 120)");
}

// ---- Providers and CA systems -------------------------------------------------------------

void ProviderCheck::UseCounts(const std::vector<int>& uses) {
  // Only used providers are compared, and a mismatch is a warning.
  for (int p = 0; p < dblayout::kProviderCount; ++p)
    if (m_db.IsProviderUsed(p) && m_db.GetProviderUseCount(p) != uses[p])
      Warning("provider " + Str(p) + " counts " + Str(m_db.GetProviderUseCount(p)) + " uses, " +
              Str(uses[p]) + " services refer to it");
}

void CasCheck::UseCounts(const std::vector<int>& uses) {
  // The same comparison for used CA systems, with counts built through the vendor-byte table.
  for (int c = 0; c < dblayout::kCasCount; ++c)
    if (m_db.IsCasUsed(c) && m_db.GetCasUseCount(c) != uses[c])
      Warning("CA system " + Str(c) + " counts " + Str(m_db.GetCasUseCount(c)) + " uses, " + Str(uses[c]) +
              " services list it");
}

// ---- Favorite groups ----------------------------------------------------------------------

void FavoriteCheck::Groups() {
  // Without favorite groups there is nothing to check.
  if (!m_db.FavoriteGroupsPresent()) return;
  // Bit g of listedIn[s]: group g lists service s. With every list read first, each service's
  // mask is read once, and only the services whose mask disagrees are looked at per group.
  std::vector<uint32_t> listedIn(dblayout::kServiceCount, 0);
  // Free services in a list stay out of listedIn; Listings reports them.
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g)
    for (int i = 0, entries = Entries(g); i < entries; ++i) {
      const int s = m_db.GetFavoriteGroupEntry(g, i);
      if (m_db.IsServiceUsed(s)) listedIn[s] |= 1u << g;
    }
  std::vector<int> disagreeing;
  for (int s : m_db.UsedServiceSlots())
    if (m_db.GetServiceFavoriteMask(s) != listedIn[s]) disagreeing.push_back(s);
  // Shared across groups; as groups are visited in rising order, a value equal to the current
  // group means an earlier entry of the same group.
  std::vector<int> listedBy(dblayout::kServiceCount, -1);
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) {
    Listings(g, listedBy);
    Masks(g, listedIn, disagreeing);
  }
}

int FavoriteCheck::Entries(int group) const {
  // Clamps the stored count to the capacity so a too-large count never reads past the group's
  // entries; Listings reports the excess.
  return std::min(m_db.GetFavoriteGroupCount(group), dblayout::kFavoriteGroupCapacity);
}

// Reports the group's free and repeated entries; listedBy[s] is the last group that listed s.
void FavoriteCheck::Listings(int group, std::vector<int>& listedBy) {
  // Groups are printed 1-based.
  const std::string name = "favorite group " + Str(group + 1);
  if (m_db.GetFavoriteGroupCount(group) > dblayout::kFavoriteGroupCapacity)
    Error(name + " counts more than 200 entries");
  for (int i = 0, entries = Entries(group); i < entries; ++i) {
    const int s = m_db.GetFavoriteGroupEntry(group, i);
    if (!m_db.IsServiceUsed(s)) {
      Error(name + " lists the free service " + Str(s));
      continue;
    }
    // Example: a group listing service 5 at entries 0 and 3 reports it at entry 3; a third listing
    // reports again.
    if (listedBy[s] == group) Error(name + " lists service " + Str(s) + " twice");
    listedBy[s] = group;
  }
}

void FavoriteCheck::Masks(int group, const std::vector<uint32_t>& listedIn,
                          const std::vector<int>& disagreeing) {
  // Only services whose mask disagrees somewhere are visited; a matching bit here means the
  // difference lies in another group.
  for (int s : disagreeing) {
    const bool bit = (m_db.GetServiceFavoriteMask(s) >> group) & 1u;
    if (bit == ((listedIn[s] >> group) & 1u)) continue;
    Error("service " + Str(s) +
          (bit ? " has the mask bit of favorite group " : " is not marked in favorite group ") +
          Str(group + 1) + (bit ? " but is not listed" : " but is listed"));
  }
}

// ---- System settings ----------------------------------------------------------------------

void SystemCheck::ServiceEntries() {
  // Negative values and 0xFFFF name no service; any other value must be a used service slot.
  for (int n = 0; n < M_system::kEntryCount; ++n) {
    const int s = m_db.GetServiceLinkedService(n);
    if (s >= 0 && s != 0xFFFF && !m_db.IsServiceUsed(s))
      Error("system settings entry " + Str(n) + " refers to the free service " + Str(s));
  }
}

}  // namespace dbcheck
