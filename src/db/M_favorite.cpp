/*
 * Keeps the favorite groups in two parallel copies: m_favImage holds each group's raw record bytes
 * as read from and written to the database block, and m_favInfo holds a decoded view of the same
 * record. Decoding fills the view from the image, and every later change goes through PutCount,
 * PutEntry or the rename, which write both copies so they stay equal. Toggling also updates the
 * service's favorite mask through the inherited service calls. The several-service operations are
 * loops over ToggleServiceFavorite and MoveEntry.
 */
#include "db/M_favorite.h"

#include <algorithm>
#include <cstring>

#include "db/FixedWidthText.h"
#include "files/Bytes.h"

namespace {
// Byte offsets inside one group record: a u16 count at 0, the name field from 2, and the u16
// service list from 18 with one entry per list place.
constexpr size_t kCount = 0;
constexpr size_t kName = 2;
constexpr size_t kNameSize = 16;
// Renames clear and write only 15 of the 16 name bytes, while decoding reads all 16.
constexpr size_t kNameClear = 15;
constexpr size_t kNameMaxChars = 15;
constexpr size_t kList = 18;
constexpr int kCapacity = dblayout::kFavoriteGroupCapacity;
// Value of an empty list place.
constexpr uint16_t kNoEntry = 0xFFFF;
}  // namespace

M_favorite::M_favorite()
    : m_favImage(dblayout::kFavoriteGroupCount), m_favInfo(dblayout::kFavoriteGroupCount) {
  // Gives every group an empty image and a matching view before any block is decoded.
  ResetFavorites();
}

// Rebuilds the view of one group from its image: the count and the list entries as u16 values, and
// the name from the fixed 16-byte field. Every list place is copied, not only the first count of
// them.
void M_favorite::DecodeGroupView(int group) {
  const uint8_t* r = m_favImage[group].bytes;
  fav_grogup_info_show_s& v = m_favInfo[group];
  v.count = bytes::GetU16(r + kCount);
  v.name = recordtext::ReadFixed(r + kName, kNameSize);
  for (int i = 0; i < kCapacity; ++i) v.list[i] = bytes::GetU16(r + kList + 2 * static_cast<size_t>(i));
}

void M_favorite::ResetFavorites() {
  for (int group = 0; group < dblayout::kFavoriteGroupCount; ++group) {
    uint8_t* r = m_favImage[group].bytes;
    // Zeroes the count and the whole name field, which together fill the first 18 bytes.
    std::memset(r, 0, kList);
    // Filling the list with 0xFF bytes makes every place read as kNoEntry.
    std::memset(r + kList, 0xFF, 2 * static_cast<size_t>(kCapacity));
    DecodeGroupView(group);
  }
}

// Replaces every group's image with its record from the block's favorite area, group n starting n
// record sizes from the area start, then rebuilds that group's view.
void M_favorite::DecodeFavorites(const uint8_t* block) {
  const uint8_t* area = block + dblayout::kFavoriteOffset;
  for (int group = 0; group < dblayout::kFavoriteGroupCount; ++group) {
    std::memcpy(m_favImage[group].bytes, area + dblayout::kFavoriteRecordSize * static_cast<size_t>(group),
                dblayout::kFavoriteRecordSize);
    DecodeGroupView(group);
  }
}

// Writes the images back in the same layout; the views are not read, so they must already match
// the images.
void M_favorite::EncodeFavorites(uint8_t* block) const {
  uint8_t* area = block + dblayout::kFavoriteOffset;
  for (int group = 0; group < dblayout::kFavoriteGroupCount; ++group)
    std::memcpy(area + dblayout::kFavoriteRecordSize * static_cast<size_t>(group), m_favImage[group].bytes,
                dblayout::kFavoriteRecordSize);
}

int M_favorite::FavoriteGroupOfBit(uint32_t mask) {
  // A mask with one bit set shares no bit with mask - 1; zero and masks with several bits return
  // -1.
  if (mask == 0 || (mask & (mask - 1)) != 0) return -1;
  // For mask 0x8 the loop below counts up until 0x8 >> 3 equals 1, and the result is group 3.
  int group = 0;
  while ((mask >> group) != 1u) ++group;
  return group;
}

bool M_favorite::FavoriteGroupsPresent() const { return GetProgramMarker() != dblayout::kMarkerNoFavorites; }

const fav_grogup_info_show_s* M_favorite::GetFavoriteGroupInfo(int group) const {
  return IsGroup(group) ? &m_favInfo[group] : nullptr;
}

const fav_group_rec_s* M_favorite::GetFavoriteGroupRecord(int group) const {
  return IsGroup(group) ? &m_favImage[group] : nullptr;
}

int M_favorite::GetFavoriteGroupCount(int group) const {
  if (!IsGroup(group)) return 0;
  // The count is read signed: a negative count means an empty group, and the list has 200 places.
  return std::clamp<int>(static_cast<int16_t>(m_favInfo[group].count), 0, kCapacity);
}

// A bad group has count 0, so it fails here before its list is read.
int M_favorite::GetFavoriteGroupEntry(int group, int index) const {
  if (index < 0 || index >= GetFavoriteGroupCount(group)) return -1;
  const uint16_t entry = m_favInfo[group].list[index];
  return entry == kNoEntry ? -1 : entry;
}

std::string M_favorite::GetFavoriteGroupName(int group) const {
  return IsGroup(group) ? m_favInfo[group].name : std::string();
}

bool M_favorite::SetFavoriteGroupName(uint32_t mask, const std::string& text) {
  const int group = FavoriteGroupOfBit(mask);
  if (group < 0) return false;
  // The shortened text goes into the image and into the view, so both hold the same name.
  const std::string name = recordtext::Storable(text, kNameMaxChars);
  recordtext::WriteFixed(m_favImage[group].bytes + kName, kNameClear, name);
  m_favInfo[group].name = name;
  return true;
}

// Searches only the first count places. The group is used as an index directly, so callers check
// it first.
int M_favorite::IndexInGroup(int group, int service) const {
  const uint16_t* list = m_favInfo[group].list;
  const uint16_t* end = list + GetFavoriteGroupCount(group);
  const uint16_t* at = std::find(list, end, service);
  return at == end ? -1 : static_cast<int>(at - list);
}

// Writes the count to the image and to the view together; PutEntry pairs its writes the same way,
// which keeps the two copies equal.
void M_favorite::PutCount(int group, int count) {
  bytes::PutU16(m_favImage[group].bytes + kCount, static_cast<uint16_t>(count));
  m_favInfo[group].count = static_cast<uint16_t>(count);
}

void M_favorite::PutEntry(int group, int index, uint16_t service) {
  bytes::PutU16(m_favImage[group].bytes + kList + 2 * static_cast<size_t>(index), service);
  m_favInfo[group].list[index] = service;
}

// Membership is read from the service's mask, not from the group list.
bool M_favorite::IsServiceInFavorite(int service, uint32_t mask) const {
  return IsServiceUsed(service) && FavoriteGroupsPresent() && (GetServiceFavoriteMask(service) & mask) != 0;
}

bool M_favorite::ToggleServiceFavorite(int service, uint32_t mask, bool* groupFull) {
  if (groupFull) *groupFull = false;
  const int group = FavoriteGroupOfBit(mask);
  // Group lists are not saved while the groups are absent, so no mask may change either.
  if (group < 0 || !IsServiceUsed(service) || !FavoriteGroupsPresent()) return false;
  const uint32_t serviceMask = GetServiceFavoriteMask(service);
  // A member is removed from the list and loses the bit; the call returns true even when the list
  // did not hold it.
  if (serviceMask & mask) {
    RemoveServiceFromFavorite(service, group);
    SetServiceFavoriteMask(service, serviceMask & ~mask);
    return true;
  }
  // A service already listed only has its mask bit put right; it is never listed twice.
  if (IndexInGroup(group, service) < 0) {
    // The new service goes at the first place behind the current entries.
    const int count = GetFavoriteGroupCount(group);
    if (count >= kCapacity) {
      if (groupFull) *groupFull = true;
      return false;
    }
    PutEntry(group, count, static_cast<uint16_t>(service));
    PutCount(group, count + 1);
  }
  // Reached both after an append and when the service was already listed but lacked the bit.
  SetServiceFavoriteMask(service, serviceMask | mask);
  return true;
}

bool M_favorite::RemoveServiceFromFavorite(int service, int group) {
  // Service numbers from 0xFFFF up cannot be list entries, since 0xFFFF marks an empty place.
  if (!IsGroup(group) || service < 0 || service >= kNoEntry) return false;
  const int index = IndexInGroup(group, service);
  if (index < 0) return false;
  const int count = GetFavoriteGroupCount(group);
  // Shifts the later entries down by one and empties the freed last place. For [10, 20, 30, 40]
  // with 20 removed, the list becomes [10, 30, 40, empty] with count 3.
  for (int i = index; i + 1 < count; ++i) PutEntry(group, i, m_favInfo[group].list[i + 1]);
  PutEntry(group, count - 1, kNoEntry);
  PutCount(group, count - 1);
  return true;
}

bool M_favorite::MoveEntry(int group, int service, int anchor, bool after) {
  if (!IsGroup(group) || service == anchor) return false;
  const int from = IndexInGroup(group, service);
  const int to = IndexInGroup(group, anchor);
  if (from < 0 || to < 0) return false;
  const int count = GetFavoriteGroupCount(group);
  // Works on a copy of the listed entries, so the new order can be compared with the current one
  // before anything is written.
  std::vector<uint16_t> list(m_favInfo[group].list, m_favInfo[group].list + count);
  list.erase(list.begin() + from);
  // The anchor is looked up again because erasing the moved entry shifts later positions by one.
  // For [A, B, C, D], moving D before B: the erase gives [A, B, C], B stays at 1, and the insert
  // gives [A, D, B, C].
  const auto anchorAt = std::find(list.begin(), list.end(), static_cast<uint16_t>(anchor));
  list.insert(after ? anchorAt + 1 : anchorAt, static_cast<uint16_t>(service));
  // An unchanged order writes nothing and returns false, for example when moving B after A in [A,
  // B, C].
  if (std::equal(list.begin(), list.end(), m_favInfo[group].list)) return false;
  // The list keeps its length, so the count stays as it is.
  for (int i = 0; i < count; ++i) PutEntry(group, i, list[static_cast<size_t>(i)]);
  return true;
}

bool M_favorite::MoveFavoriteEntryBefore(int group, int service, int anchor) {
  return MoveEntry(group, service, anchor, false);
}

bool M_favorite::MoveFavoriteEntryAfter(int group, int service, int anchor) {
  return MoveEntry(group, service, anchor, true);
}

bool M_favorite::ToggleServicesFavorite(const std::vector<int>& services, uint32_t mask) {
  const int group = FavoriteGroupOfBit(mask);
  if (group < 0) return false;
  for (int service : services) {
    bool full = false;
    ToggleServiceFavorite(service, mask, &full);
    // A refused service ends the loop at once with true.
    if (full) return true;
    // Reaching capacity stops the loop with false even when services remain, since the next
    // addition would be refused.
    if (GetFavoriteGroupCount(group) >= kCapacity) break;
  }
  return false;
}

int M_favorite::GatherFavoriteEntries(int group, const std::vector<int>& services) {
  const size_t n = std::min(services.size(), static_cast<size_t>(kCapacity));
  // An unlisted service, or one equal to its predecessor, makes MoveEntry do nothing, and the loop
  // goes on with the next pair.
  for (size_t i = 1; i < n; ++i) MoveEntry(group, services[i], services[i - 1], true);
  return n == 0 ? -1 : services.front();
}

void M_favorite::MoveFavoriteEntriesBefore(int group, const std::vector<int>& services, int anchor) {
  // Going from last to first, each service is put in front of the one placed before it, so the
  // block ends up in the given order. For [X, Y] and anchor A, Y goes before A and then X before
  // Y, giving X, Y, A.
  for (auto it = services.rbegin(); it != services.rend(); ++it) {
    MoveEntry(group, *it, anchor, false);
    anchor = *it;
  }
}

void M_favorite::MoveFavoriteEntriesAfter(int group, const std::vector<int>& services, int anchor) {
  // Each service goes behind the one placed just before it, starting at the anchor, so [X, Y]
  // after A gives A, X, Y.
  for (int service : services) {
    MoveEntry(group, service, anchor, true);
    anchor = service;
  }
}
