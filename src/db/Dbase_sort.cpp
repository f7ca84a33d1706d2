// The sort command and the selection commands that mark by a common property.
#include <algorithm>
#include <iterator>

#include "db/M_database.h"

namespace {

// Index of a sort key's direction flag: name, provider, transponder, satellite.
int DirectionIndex(int key) {
  // Keys without a direction flag, such as SORT_ORIGINAL, give -1.
  switch (key) {
    case SORT_NAME: return 0;
    case SORT_PROVIDER: return 1;
    case SORT_TRANSPONDER: return 2;
    case SORT_SATELLITE: return 3;
    default: return -1;
  }
}

}  // namespace

// A key without a direction flag always reads as not ascending.
bool m_DataBase::IsSortAscending(int key) const {
  const int i = DirectionIndex(key);
  return i >= 0 && m_sortAscending[i];
}

// Copies only the direction flags and the active key; m_sortMode itself is kept.
void m_DataBase::TakeSortDirections(const m_DataBase& from) {
  std::copy(std::begin(from.m_sortAscending), std::end(from.m_sortAscending), std::begin(m_sortAscending));
  m_activeSortKey = from.m_activeSortKey;
}

// An unknown mode changes nothing and reports whether the original order is still active; each
// repeat of a keyed sort flips its direction, so choosing the name sort twice reverses it.
bool m_DataBase::ApplySortCommand(int sortMode) {
  const int i = DirectionIndex(sortMode);
  if (sortMode != SORT_ORIGINAL && i < 0) return m_sortMode == SORT_ORIGINAL;
  m_sortMode = sortMode;
  if (i >= 0) {
    m_sortAscending[i] = !m_sortAscending[i];
    m_activeSortKey = sortMode;
  }
  m_view.serviceSort = sortMode;
  // A favorite view is rebuilt with its own mask, so sorting does not leave the favorite list.
  if (m_view.viewMode == VIEW_FAVORITE)
    BuildFavoriteServiceView(m_view.favoriteMask);
  else
    BuildServiceView();
  return sortMode == SORT_ORIGINAL;
}

// ---- Selection ------------------------------------------------------------------------------

void m_DataBase::MarkServicesOfProvider(int row) {
  const int provider = GetServiceProviderSlot(GetServiceViewEntry(row));
  MarkServicesWhere([&](int s) { return GetServiceProviderSlot(s) == provider; });
}

void m_DataBase::MarkServicesOfTransponder(int row) {
  const int tp = GetServiceTransponder(GetServiceViewEntry(row));
  MarkServicesWhere([&](int s) { return GetServiceTransponder(s) == tp; });
}

void m_DataBase::MarkServicesOfAntenna(int row) {
  const int sat = GetServiceSatellite(GetServiceViewEntry(row));
  MarkServicesWhere([&](int s) { return GetServiceSatellite(s) == sat; });
}

void m_DataBase::MarkHdServices() {
  MarkServicesWhere([&](int s) { return IsServiceHd(s); });
}

// The satellite comes from the transponder in the given row, and only transponders in the
// transponder view are considered.
void m_DataBase::MarkTranspondersOfAntenna(int row) {
  const int sat = GetTransponderSatellite(GetTransponderViewEntry(row));
  m_transponderMarks.MarkOnlyIn(m_transponderView, [&](int t) { return GetTransponderSatellite(t) == sat; });
}
