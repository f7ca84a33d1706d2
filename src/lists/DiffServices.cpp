// The service and favorite-group parts of the comparison.
#include <algorithm>
#include <cstdio>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "lists/DiffParts.h"

namespace lists {

namespace {

// Two records in the same slot describe the same service when they agree on its identity on the
// carrier (service ID and transponder) or on its name and type.
bool AgreeOnIdentity(const ServiceFacts& a, const ServiceFacts& b) {
  // Services with different delivery, such as satellite against terrestrial, never agree.
  // Otherwise either test is enough: same service ID and transponder slot, or same folded name and
  // same type. So a renamed service on the same carrier still counts as the same service, and so
  // does a service moved to another transponder under its old name.
  if (a.delivery != b.delivery) return false;
  const bool sameCarrier = a.serviceId == b.serviceId && a.transponder == b.transponder;
  const bool sameName = FoldName(a.name) == FoldName(b.name) && a.type == b.type;
  return sameCarrier || sameName;
}

// The transponder slot names a row of the terrestrial table or of the satellite table, chosen by
// the delivery. A free row reads "none", a terrestrial one its frequency with " kHz", and a
// satellite one its frequency, polarity text and symbol rate.
std::string TransponderText(const m_DataBase& db, int slot, int delivery) {
  if (delivery == kDeliveryTerrestrial) {
    if (!db.IsTerTransponderUsed(slot)) return "none";
    return std::to_string(db.GetTerTransponderFrequency(slot)) + " kHz";
  }
  if (!db.IsTransponderUsed(slot)) return "none";
  return std::to_string(db.GetTransponderFrequency(slot)) + " " + db.GetTransponderPolarityText(slot) + " " +
         std::to_string(db.GetTransponderSymbolRate(slot));
}

// Slots outside the satellite table, such as a negative one, read "none" and never reach
// SatelliteLabel.
std::string SatelliteText(const m_DataBase& db, int slot) {
  if (slot < 0 || slot >= dblayout::kSatelliteCount) return "none";
  return SatelliteLabel(db, slot);
}

std::string ProviderText(const m_DataBase& db, int slot) {
  return db.IsProviderUsed(slot) ? Quoted(db.GetProviderName(slot)) : "none";
}

// Lists at most the first four CA-system IDs of the service, each cut to 16 bits and written as
// four upper-case hex digits, separated by spaces. For example, IDs 0x0B00 and 0x1800 give "0x0B00
// 0x1800", and a service without any gives "none".
std::string CaText(const m_DataBase& db, int slot) {
  std::string out;
  for (int i = 0; i < db.GetServiceCaCount(slot) && i < 4; ++i) {
    char id[8];
    // Once the value is masked, "0x", four digits and the terminator fill the eight bytes exactly.
    std::snprintf(id, sizeof id, "0x%04X", db.GetServiceCa(slot, i) & 0xFFFF);
    out += (out.empty() ? "" : " ") + std::string(id);
  }
  return out.empty() ? "none" : out;
}

// Collects the field changes of one paired service, from its slot in A to its slot in B. Each goes
// through Compare, which appends only when the two texts differ, so an empty result means no
// Changed item.
std::vector<FieldChange> ServiceChanges(const m_DataBase& a, int sa, const m_DataBase& b, int sb) {
  std::vector<FieldChange> out;
  Compare(out, "type", ServiceTypeText(a.GetServiceType(sa)), ServiceTypeText(b.GetServiceType(sb)));
  Compare(out, "delivery", DeliveryText(a.GetServiceDelivery(sa)), DeliveryText(b.GetServiceDelivery(sb)));
  // Transponders, satellites and providers keep their slots, so the slots say whether the
  // service refers to another one; a change of the record itself is reported with its table.
  if (a.GetServiceTransponder(sa) != b.GetServiceTransponder(sb) ||
      a.GetServiceDelivery(sa) != b.GetServiceDelivery(sb))
    Compare(out, "transponder", TransponderText(a, a.GetServiceTransponder(sa), a.GetServiceDelivery(sa)),
            TransponderText(b, b.GetServiceTransponder(sb), b.GetServiceDelivery(sb)));
  if (a.GetServiceSatellite(sa) != b.GetServiceSatellite(sb))
    Compare(out, "satellite", SatelliteText(a, a.GetServiceSatellite(sa)),
            SatelliteText(b, b.GetServiceSatellite(sb)));
  if (a.GetServiceProvider(sa) != b.GetServiceProvider(sb))
    Compare(out, "provider", ProviderText(a, a.GetServiceProvider(sa)),
            ProviderText(b, b.GetServiceProvider(sb)));
  Compare(out, "service ID", a.GetServiceIdText(sa), b.GetServiceIdText(sb));
  Compare(out, "PMT PID", a.GetServicePmtPidText(sa), b.GetServicePmtPidText(sb));
  Compare(out, "video PID", a.GetServiceVideoPidText(sa), b.GetServiceVideoPidText(sb));
  Compare(out, "audio PID", a.GetServiceAudioPidText(sa), b.GetServiceAudioPidText(sb));
  Compare(out, "PCR PID", a.GetServicePcrPidText(sa), b.GetServicePcrPidText(sb));
  Compare(out, "locked", YesNoText(a.IsServiceLocked(sa)), YesNoText(b.IsServiceLocked(sb)));
  Compare(out, "skipped", YesNoText(a.IsServiceSkipped(sa)), YesNoText(b.IsServiceSkipped(sb)));
  Compare(out, "scrambled", YesNoText(a.IsServiceScrambled(sa)), YesNoText(b.IsServiceScrambled(sb)));
  Compare(out, "HD", YesNoText(a.IsServiceHd(sa)), YesNoText(b.IsServiceHd(sb)));
  Compare(out, "CA systems", CaText(a, sa), CaText(b, sb));
  return out;
}

// Builds the detail text of an added or deleted service: its type, then the frequency in kHz for
// terrestrial services, or for satellite ones the satellite label with the frequency divided by
// 1000, polarity and symbol rate, and last the service ID. A negative frequency or satellite
// leaves that part out.
std::string Where(const m_DataBase& db, const ServiceFacts& f) {
  std::string out = ServiceTypeText(f.type);
  if (f.delivery == kDeliveryTerrestrial) {
    out += ", terrestrial";
    if (f.frequency >= 0) out += " " + std::to_string(f.frequency) + " kHz";
  } else if (f.satellite >= 0) {
    out += ", satellite " + SatelliteLabel(db, f.satellite);
    if (f.frequency >= 0)
      out += " " + std::to_string(f.frequency / 1000) + " " + PolarityText(f.polarity) + " " +
             std::to_string(f.symbolRate);
  }
  return out + ", service ID " + std::to_string(f.serviceId);
}

// Indexes (into `sequence`) of one longest increasing run, kept in order.
std::vector<size_t> LongestIncreasing(const std::vector<int>& sequence) {
  // Patience-style search in O(n log n). tails holds, for each run length, the index of the
  // smallest last value seen so far, so their values increase. previous links each index to the
  // one before it in its run.
  std::vector<size_t> tails;  // index of the last element of the best run of each length
  std::vector<int> previous(sequence.size(), -1);
  for (size_t i = 0; i < sequence.size(); ++i) {
    // lower_bound finds the first tail not smaller than the value, so an equal value never extends
    // a run and the run is strictly increasing.
    const auto it = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                     [&](size_t t, int v) { return sequence[t] < v; });
    if (it != tails.begin()) previous[i] = static_cast<int>(*(it - 1));
    if (it == tails.end())
      tails.push_back(i);
    else
      *it = i;
  }
  // Walks back from the end of the longest run through previous, then reverses. For [3, 1, 2],
  // tails becomes [0], then [1] when 1 replaces 3, then [1, 2] with previous[2] = 1, giving
  // indexes 1 and 2. Empty input gives an empty run.
  std::vector<size_t> run;
  for (int i = tails.empty() ? -1 : static_cast<int>(tails.back()); i >= 0;
       i = previous[static_cast<size_t>(i)])
    run.push_back(static_cast<size_t>(i));
  std::reverse(run.begin(), run.end());
  return run;
}

// The member slots of the group, in the order the group stores them.
std::vector<int> GroupMembers(const m_DataBase& db, int group) {
  std::vector<int> out;
  for (int i = 0; i < db.GetFavoriteGroupCount(group); ++i) out.push_back(db.GetFavoriteGroupEntry(group, i));
  return out;
}

// Groups are numbered from 1 for display.
std::string GroupSubject(const m_DataBase& db, int group) {
  return "group " + std::to_string(group + 1) + " " + Quoted(db.GetFavoriteGroupName(group));
}

}  // namespace

// Maps a slot of A through indexA to its index in servicesA, then through the pairing to
// servicesB, and back to a slot of B. Out-of-range slots, free slots and unpaired services all
// give -1.
int DiffContext::PartnerInB(int slotA) const {
  if (slotA < 0 || slotA >= dblayout::kServiceCount || indexA[static_cast<size_t>(slotA)] < 0) return -1;
  const int t = pairing.targetOf[static_cast<size_t>(indexA[static_cast<size_t>(slotA)])];
  return t < 0 ? -1 : servicesB[static_cast<size_t>(t)].slot;
}

// Appends an empty item of the given kind and returns it for the caller to fill. Callers finish
// with the item before the next Add.
DiffItem& DiffContext::Add(DiffSection section, DiffAction action, const std::string& subject) {
  DiffItem item;
  item.section = section;
  item.action = action;
  item.subject = subject;
  report.items.push_back(item);
  return report.items.back();
}

// First pairs each service of A with the service in the same slot of B when AgreeOnIdentity holds,
// marking it MatchedBy::Slot and filling both directions of the pairing.
void PairDiffServices(DiffContext& c) {
  c.pairing = EmptyPairing(c.servicesA.size(), c.servicesB.size());
  for (size_t i = 0; i < c.servicesA.size(); ++i) {
    const int j = c.indexB[static_cast<size_t>(c.servicesA[i].slot)];
    if (j < 0 || !AgreeOnIdentity(c.servicesA[i], c.servicesB[static_cast<size_t>(j)])) continue;
    c.pairing.targetOf[i] = j;
    c.pairing.by[i] = MatchedBy::Slot;
    c.pairing.referenceOf[static_cast<size_t>(j)] = static_cast<int>(i);
  }
  const auto unpaired = [](const std::vector<int>& v) {
    return std::find(v.begin(), v.end(), -1) != v.end();
  };
  // When either side is fully paired, no further pair can be made, so key matching is skipped.
  // Otherwise PairServices gets the match keys of both lists along with the slot pairs made so
  // far.
  if (!unpaired(c.pairing.targetOf) || !unpaired(c.pairing.referenceOf)) return;
  std::vector<MatchKey> keysA, keysB;
  for (const ServiceFacts& f : c.servicesA) keysA.push_back(KeyOf(f));
  for (const ServiceFacts& f : c.servicesB) keysB.push_back(KeyOf(f));
  PairServices(keysA, keysB, c.pairing);
}

// Works in A's service order. It reports a Deleted item for each unpaired service of A and up to
// two items for each paired one, then the Moved items, then an Added item for each service of B
// that no service of A pairs with.
void DiffServices(DiffContext& c) {
  for (size_t i = 0; i < c.servicesA.size(); ++i) {
    const ServiceFacts& fa = c.servicesA[i];
    const int j = c.pairing.targetOf[i];
    if (j < 0) {
      DiffItem& item = c.Add(DiffSection::Service, DiffAction::Deleted, Quoted(fa.name));
      item.oldPosition = fa.position;
      item.detail = Where(c.a, fa);
      continue;
    }
    const ServiceFacts& fb = c.servicesB[static_cast<size_t>(j)];
    // Names are compared as stored record bytes and shown decoded through FromRecord. A rename and
    // field changes of the same service give separate Renamed and Changed items.
    if (fa.name != fb.name) {
      DiffItem& item = c.Add(DiffSection::Service, DiffAction::Renamed, Quoted(fb.name));
      item.oldPosition = fa.position;
      item.newPosition = fb.position;
      Compare(item.changes, "name", FromRecord(fa.name).toStdString(), FromRecord(fb.name).toStdString());
    }
    std::vector<FieldChange> changes = ServiceChanges(c.a, fa.slot, c.b, fb.slot);
    if (!changes.empty()) {
      DiffItem& item = c.Add(DiffSection::Service, DiffAction::Changed, Quoted(fb.name));
      item.oldPosition = fa.position;
      item.newPosition = fb.position;
      item.changes = changes;
    }
  }
  // Moved: the paired services outside one longest run that keeps its order in both lists.
  std::vector<int> newPositions;
  // newPositions holds, in A's order, the position in B of each paired service; pairedA holds the
  // matching indexes into servicesA.
  std::vector<size_t> pairedA;
  for (size_t i = 0; i < c.servicesA.size(); ++i)
    if (c.pairing.targetOf[i] >= 0) {
      pairedA.push_back(i);
      newPositions.push_back(c.servicesB[static_cast<size_t>(c.pairing.targetOf[i])].position);
    }
  std::vector<bool> stays(pairedA.size(), false);
  // Services whose new positions form the longest increasing run keep their relative order and are
  // not reported. For new positions [3, 1, 2], the second and third stay and only the first is
  // Moved.
  for (size_t k : LongestIncreasing(newPositions)) stays[k] = true;
  for (size_t k = 0; k < pairedA.size(); ++k) {
    if (stays[k]) continue;
    const ServiceFacts& fa = c.servicesA[pairedA[k]];
    const ServiceFacts& fb = c.servicesB[static_cast<size_t>(c.pairing.targetOf[pairedA[k]])];
    DiffItem& item = c.Add(DiffSection::Service, DiffAction::Moved, Quoted(fb.name));
    item.oldPosition = fa.position;
    item.newPosition = fb.position;
  }
  // A negative referenceOf entry is a service of B that no service of A pairs with.
  for (size_t j = 0; j < c.servicesB.size(); ++j) {
    if (c.pairing.referenceOf[j] >= 0) continue;
    const ServiceFacts& fb = c.servicesB[j];
    DiffItem& item = c.Add(DiffSection::Service, DiffAction::Added, Quoted(fb.name));
    item.newPosition = fb.position;
    item.detail = Where(c.b, fb);
  }
}

// Groups are compared index by index. Membership is judged through the service pairing, so slots
// of B are the common ground for both files.
void DiffFavorites(DiffContext& c) {
  const bool presentA = c.a.FavoriteGroupsPresent(), presentB = c.b.FavoriteGroupsPresent();
  // When only one file keeps favorite groups, a single item reports that and nothing else is
  // compared. When neither file keeps them, nothing is reported.
  if (presentA != presentB) {
    DiffItem& item = c.Add(DiffSection::Favorite, DiffAction::Changed, "favorite groups");
    Compare(item.changes, "kept in the file", YesNoText(presentA), YesNoText(presentB));
    return;
  }
  if (!presentA) return;
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) {
    if (c.a.GetFavoriteGroupName(g) != c.b.GetFavoriteGroupName(g)) {
      DiffItem& item = c.Add(DiffSection::Favorite, DiffAction::Renamed, GroupSubject(c.b, g));
      Compare(item.changes, "name", FromRecord(c.a.GetFavoriteGroupName(g)).toStdString(),
              FromRecord(c.b.GetFavoriteGroupName(g)).toStdString());
    }
    // Membership of the services both files hold; a service added or deleted is reported as such.
    const std::vector<int> membersA = GroupMembers(c.a, g), membersB = GroupMembers(c.b, g);
    // Both flag arrays are indexed by slots of B: inB marks B's members, and inA marks the
    // partners in B of A's members.
    std::vector<bool> inB(dblayout::kServiceCount, false), inA(dblayout::kServiceCount, false);
    for (int s : membersB)
      if (s >= 0 && s < dblayout::kServiceCount) inB[static_cast<size_t>(s)] = true;
    std::vector<int> commonA;  // the partners in B of A's members that stay, in A's order
    for (int s : membersA) {
      // Members of A whose service has no partner, or whose slot is out of range, are skipped
      // here, since the service part already reports that service's deletion.
      const int partner = c.PartnerInB(s);
      if (partner < 0) continue;
      inA[static_cast<size_t>(partner)] = true;
      if (inB[static_cast<size_t>(partner)]) {
        commonA.push_back(partner);
      } else {
        DiffItem& item = c.Add(DiffSection::Favorite, DiffAction::Deleted, GroupSubject(c.b, g));
        item.detail = Quoted(c.b.GetServiceName(partner));
      }
    }
    std::vector<int> commonB;
    for (int s : membersB) {
      // Members of B that lie outside the table, sit in a free slot, or hold a service no service
      // of A pairs with are skipped, so added services are not reported again here.
      if (s < 0 || s >= dblayout::kServiceCount || c.indexB[static_cast<size_t>(s)] < 0) continue;
      if (c.pairing.referenceOf[static_cast<size_t>(c.indexB[static_cast<size_t>(s)])] < 0) continue;
      if (inA[static_cast<size_t>(s)]) {
        commonB.push_back(s);
      } else {
        DiffItem& item = c.Add(DiffSection::Favorite, DiffAction::Added, GroupSubject(c.b, g));
        item.detail = Quoted(c.b.GetServiceName(s));
      }
    }
    // Both lists hold B's slots for the members common to both files, each in its own file's group
    // order, so a different order gives one Reordered item. For example, A members whose partners
    // are [p1, p2] against B members [p2, p1].
    if (commonA != commonB) c.Add(DiffSection::Favorite, DiffAction::Reordered, GroupSubject(c.b, g));
  }
}

}  // namespace lists
