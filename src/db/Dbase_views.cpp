// The view lists: the service, satellite and transponder views, their filters, the service sort
// and the name search.
#include <algorithm>
#include <vector>

#include "db/M_database.h"
#include "db/ViewBuilder.h"

namespace {

// Equal bytes always match; otherwise only an ASCII letter matches its other case, and bytes of
// 0x80 and above must be identical. Example: 'b' and 'B' match, '[' and '{' do not.
bool SameLetter(unsigned char a, unsigned char b) {
  if (a == b) return true;
  if (a >= 0x80 || b >= 0x80) return false;
  auto lower = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 0x20) : c;
  };
  return lower(a) == lower(b) && ((a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z'));
}

// Name order: ASCII letters without case, bytes of 0x80 and above after ASCII, an empty name last.
int CompareNames(const std::string& na, const std::string& nb) {
  // Only the common length is compared, so a prefix compares equal unless it is empty: "ab" and
  // "abc" give 0, "" and "abc" give 1.
  const size_t n = std::min(na.size(), nb.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned ca = static_cast<unsigned char>(na[i]);
    unsigned cb = static_cast<unsigned char>(nb[i]);
    if (ca == cb) continue;
    if (ca < 0x80 && cb < 0x80) {
      // Upper case folds to lower case, so punctuation between the two ranges sorts by its own
      // code against lowercase letters: '_' comes before 'a'.
      if (ca >= 0x41 && ca <= 0x5A) ca += 0x20;
      if (cb >= 0x41 && cb <= 0x5A) cb += 0x20;
      if (ca == cb) continue;
      return ca < cb ? -1 : 1;
    }
    if (ca >= 0x80 && cb >= 0x80) return ca < cb ? -1 : 1;
    // Exactly one byte is 0x80 or above, and its name sorts later.
    return ca >= 0x80 ? 1 : -1;
  }
  if (na.empty() != nb.empty()) return na.empty() ? 1 : -1;
  return 0;
}

int CompareValues(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// GetServiceName without the copy, for the comparisons of a sort.
const std::string& NameOf(const m_DataBase& db, int slot) {
  // Unused or missing slots share this empty name, which CompareNames puts last.
  static const std::string kNoName;
  const progarm_info_show_s* info = db.GetServiceInfo(slot);
  return info && info->used ? info->name : kNoName;
}

}  // namespace

// A service belongs to the current list when it is used, has the view's service type and, unless
// the view takes any delivery, the view's delivery kind.
bool ViewBuilder::ServiceInCurrentList(int slot) const {
  if (!m_db.IsServiceUsed(slot)) return false;
  if (m_db.GetServiceType(slot) != m_db.GetViewServiceType()) return false;
  const int kind = m_db.GetViewDelivery();
  return kind == DELIVERY_ANY || m_db.GetServiceDelivery(slot) == kind;
}

bool ViewBuilder::ServiceMatchesView(int slot) const {
  if (!ServiceInCurrentList(slot)) return false;
  // Modes not handled below keep match true; honoursHd marks the modes where the HD flag further
  // narrows to HD services.
  bool match = true;
  bool honoursHd = false;
  switch (m_db.GetViewMode()) {
    case VIEW_ALL:
    case VIEW_ALL_HD: honoursHd = true; break;
    case VIEW_SATELLITE:
      match = m_db.GetServiceSatellite(slot) == m_db.GetSelectedSatellite();
      honoursHd = true;
      break;
    case VIEW_FAVORITE: {
      const uint32_t mask = m_db.GetViewFavoriteMask();
      // A zero mask takes any service in some favorite group; otherwise IsServiceInFavorite
      // decides for the mask.
      match = mask == 0 ? m_db.GetServiceFavoriteMask(slot) != 0 : m_db.IsServiceInFavorite(slot, mask);
      break;
    }
    case VIEW_PROVIDER: {
      const int provider = m_db.GetSelectedProvider();
      // The value kProviderCount selects every provider.
      match = provider == dblayout::kProviderCount || m_db.GetServiceProviderSlot(slot) == provider;
      break;
    }
    case VIEW_CAS: {
      const int cas = m_db.GetSelectedCas();
      match = false;
      const int n = std::min(m_db.GetServiceCaCount(slot), 4);
      // Matches when any of the first four CA entries resolves to the selected CA system; a
      // negative selection never matches.
      for (int i = 0; i < n && !match; ++i)
        match = cas >= 0 && m_db.FindCasByIdentifier(m_db.GetServiceCa(slot, i)) == cas;
      break;
    }
    case VIEW_TRANSPONDER:
    case VIEW_USED_TRANSPONDERS:
      match = m_db.GetServiceTransponder(slot) == m_db.GetSelectedTransponder();
      break;
    case VIEW_ACTIVE_SATELLITES:
      match = m_db.GetServiceDelivery(slot) == DELIVERY_SATELLITE;
      honoursHd = true;
      break;
    default: break;
  }
  if (match && honoursHd && m_db.GetHdViewFlag()) match = m_db.IsServiceHd(slot);
  return match;
}

void ViewBuilder::BuildServices(ServiceViewList& view) const {
  view.Clear();
  // Follows the stored service order, filtered by the view, then sorts unless the original order
  // is wanted.
  for (int s : m_db.ServiceOrder())
    if (ServiceMatchesView(s)) view.Append(s);
  SortIfWanted(view);
}

// Lists the group in its own entry order rather than the service order; a mask with no group
// leaves the view empty.
void ViewBuilder::BuildFavoriteServices(ServiceViewList& view, uint32_t mask) const {
  view.Clear();
  const int group = m_db.FavoriteGroupOfBit(mask);
  if (group < 0) return;
  const int count = std::min<int>(m_db.GetFavoriteGroupCount(group), dblayout::kFavoriteGroupCapacity);
  std::vector<bool> seen(dblayout::kServiceCount, false);
  for (int i = 0; i < count; ++i) {
    const int s = m_db.GetFavoriteGroupEntry(group, i);
    // Entries out of range or already seen are skipped, so a service listed twice shows once.
    if (s < 0 || s >= dblayout::kServiceCount || seen[s]) continue;
    seen[s] = true;
    if (ServiceInCurrentList(s)) view.Append(s);
  }
  SortIfWanted(view);
}

void ViewBuilder::SortIfWanted(ServiceViewList& view) const {
  // Views of one entry or none are already in order.
  if (m_db.GetServiceSort() != SORT_ORIGINAL && view.Count() > 1) SortServices(view, 1, view.Count());
}

int ViewBuilder::CompareServices(int a, int b, int key) const {
  switch (key) {
    case SORT_NAME: return CompareNames(NameOf(m_db, a), NameOf(m_db, b));
    case SORT_TRANSPONDER: {
      const int ta = m_db.GetServiceTransponder(a);
      const int tb = m_db.GetServiceTransponder(b);
      // A missing transponder or provider compares as 0xFFF or 0xFFFF instead of a negative value,
      // so ascending order puts it after smaller slots.
      return CompareValues(ta < 0 ? 0xFFF : ta, tb < 0 ? 0xFFF : tb);
    }
    case SORT_PROVIDER: {
      const int pa = m_db.GetServiceProviderSlot(a);
      const int pb = m_db.GetServiceProviderSlot(b);
      return CompareValues(pa < 0 ? 0xFFFF : pa, pb < 0 ? 0xFFFF : pb);
    }
    case SORT_SATELLITE: return CompareValues(m_db.GetServiceSatellite(a), m_db.GetServiceSatellite(b));
    default: return 0;
  }
}

void ViewBuilder::SortServices(ServiceViewList& view, int first, int last) const {
  first = std::max(first, 1);
  last = std::min(last, view.Count());
  if (first >= last) return;
  // The range is clamped to the view's 1-based positions; the direction is read for the active
  // sort key, while SortPartition compares by GetServiceSort.
  SortPartition(view, first, last, m_db.IsSortAscending(m_db.GetActiveSortKey()));
}

// The receiver's partition sort over view positions; the order it leaves equal keys in is part
// of what the pages show, so it is kept exactly as it is.
void ViewBuilder::SortPartition(ServiceViewList& view, int first, int last, bool ascending) const {
  const int key = m_db.GetServiceSort();
  auto cmp = [&](int a, int b) {
    // Descending order negates the comparison rather than reversing the result.
    return ascending ? CompareServices(a, b, key) : -CompareServices(a, b, key);
  };
  // Positions are 1-based; index the array instead of forming a pointer before its start.
  auto v = [&view](int position) -> int& { return view.At(position - 1); };
  // The pivot is a slot copied from the middle position, so swaps that move that entry do not
  // change what is compared against.
  const int pivot = v((first + last) / 2);
  int i = first;
  int j = last;
  while (i <= j) {
    while (i <= last && cmp(v(i), pivot) < 0) ++i;
    while (j >= first && cmp(v(j), pivot) > 0) --j;
    if (i <= j) {
      // Entries comparing equal are not swapped, yet i and j still step past them; this decides
      // where equal keys end up.
      if (i != j && cmp(v(i), v(j)) != 0) std::swap(v(i), v(j));
      ++i;
      --j;
    }
  }
  if (first < j) SortPartition(view, first, j, ascending);
  if (i < last) SortPartition(view, i, last, ascending);
}

void ViewBuilder::NarrowServicesByName(ServiceViewList& view, const std::string& text) const {
  // Only the first 31 bytes of text are compared, but the name must be at least as long as the
  // whole text. Example: "bbc" keeps "BBC One" and drops "BB".
  const size_t compared = std::min<size_t>(text.size(), 31);
  view.KeepIf([&](int s) {
    const std::string name = m_db.GetServiceName(s);
    if (name.size() < text.size()) return false;
    for (size_t i = 0; i < compared; ++i)
      if (!SameLetter(static_cast<unsigned char>(name[i]), static_cast<unsigned char>(text[i]))) return false;
    return true;
  });
}

void ViewBuilder::BuildSatellites(SatelliteViewList& view) const {
  view.Clear();
  const bool activeOnly = m_db.GetViewMode() == VIEW_ACTIVE_SATELLITES;
  // Counts are worked out only in the active-satellites mode, which lists satellites with a
  // satellite-delivered service; other modes list every satellite.
  const std::vector<int> counts = activeOnly ? m_db.CountServicesPerSatellite() : std::vector<int>();
  for (int sat = 0; sat < dblayout::kSatelliteCount; ++sat)
    if (!activeOnly || counts[sat] != 0) view.Append(sat);
}

void ViewBuilder::BuildTransponders(TransponderViewList& view) const {
  view.Clear();
  const int satellite = m_db.GetSelectedSatellite();
  // One pass over the table gives the slot of every number.
  if (m_db.GetViewDelivery() == DELIVERY_TERRESTRIAL) {
    // Terrestrial transponders are listed in number order with gaps skipped; the selected
    // satellite plays no part.
    const std::vector<int> byNumber = m_db.TranspondersByNumber(-1);
    for (int n = 1; n <= dblayout::kTerCount; ++n)
      if (byNumber[n] >= 0) view.Append(byNumber[n]);
  } else if (satellite >= 0 && satellite < dblayout::kSatelliteCount) {
    // Only numbers 1..count are listed, count being the stored transponder count capped at the
    // per-satellite limit; a transponder numbered 0 or above count is not shown.
    const int count =
        std::min<int>(m_db.GetSatelliteTransponderCount(satellite), dblayout::kTranspondersPerSatellite);
    const std::vector<int> byNumber = m_db.TranspondersByNumber(satellite);
    for (int n = 1; n <= count; ++n)
      if (byNumber[n] >= 0) view.Append(byNumber[n]);
  }
  if (m_db.GetViewMode() == VIEW_USED_TRANSPONDERS) {
    // The transponder fields the used services hold, any delivery kind.
    std::vector<bool> carried(0x1000, false);
    // KeepIf then drops slots no service refers to, keeping the number order.
    for (int s : m_db.UsedServiceSlots()) {
      const int tp = m_db.GetServiceTransponder(s);
      if (tp >= 0 && tp < 0x1000) carried[tp] = true;
    }
    view.KeepIf([&carried](int tp) { return tp >= 0 && tp < 0x1000 && carried[tp]; });
  }
}

// ---- The database's views -------------------------------------------------------------------

void m_DataBase::BuildServiceView() {
  ViewBuilder(*this).BuildServices(m_serviceView);
  // An empty view clears the current service.
  if (m_serviceView.Count() == 0) m_currentService = kNone;
}

void m_DataBase::BuildFavoriteServiceView(uint32_t mask) {
  // Unlike BuildServiceView, the current service stays even when the view comes out empty.
  ViewBuilder(*this).BuildFavoriteServices(m_serviceView, mask);
}

// position is passed on with the size of the table the view's delivery kind indexes.
int m_DataBase::GetTransponderViewEntry(int position) const {
  const int limit =
      m_view.deliveryKind == DELIVERY_TERRESTRIAL ? dblayout::kTerCount : dblayout::kTransponderCount;
  return m_transponderView.Entry(position, limit);
}

std::vector<int> m_DataBase::CountServicesPerSatellite() const {
  std::vector<int> counts(dblayout::kSatelliteCount, 0);
  for (int s : UsedServiceSlots()) {
    // Only satellite-delivered services on a satellite inside the table are counted.
    if (GetServiceDelivery(s) != DELIVERY_SATELLITE) continue;
    const int sat = GetServiceSatellite(s);
    if (sat >= 0 && sat < dblayout::kSatelliteCount) ++counts[sat];
  }
  return counts;
}

int m_DataBase::CountTransponderServices(int transponder) const {
  // Counts by the transponder field alone, whatever the delivery; a negative transponder counts
  // nothing.
  if (transponder < 0) return 0;
  int n = 0;
  for (int s : UsedServiceSlots())
    if (GetServiceTransponder(s) == transponder) ++n;
  return n;
}
