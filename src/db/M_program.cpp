/*
 * Keeps the program header and the service table in memory. Each slot has a raw record in
 * m_programImage, laid out as in the file, and a decoded view in m_programView. Decoding fills the
 * view from the image, and each setter writes the bit field in the image and the matching view
 * field in the same call. The header is kept only as raw bytes and is read and written field by
 * field. m_usedSlots follows each slot's used flag so that free slots can be found; it is told
 * about a slot after each reset, decode or mark. Most setters and getters act only on used slots
 * and otherwise fail or return -1, 0 or empty text.
 */
#include "db/M_program.h"

#include <algorithm>
#include <cstring>

#include "db/FixedWidthText.h"
#include "files/Bytes.h"

using bytes::GetBits;
using bytes::SetBits;
namespace ph = programheader;

namespace {
// Field positions inside program_rec_s.
constexpr size_t kPrevious = 0;
// The previous and next links at 0 and 2 hold a slot number, with 0xFFFF meaning none.
constexpr size_t kNext = 2;
constexpr size_t kFlags = 4;  // bit 0 used, 1-2 type, 3 HD, 5 HD copy, 6 locked, 7 skipped
constexpr unsigned kUsedBit = 0, kHdBit = 3, kHdCopyBit = 5, kLockedBit = 6, kSkippedBit = 7;
// The three code bytes at 5, 8 and 9 are copied unchanged into the view's code array.
constexpr size_t kCode1 = 5;
constexpr size_t kDelivery = 6;  // u16: bits 0-3 delivery kind, 4-15 transponder
constexpr size_t kCode2 = 8;
constexpr size_t kCode3 = 9;
constexpr size_t kServiceId = 10;
constexpr size_t kPcr = 12;    // u16: bits 0-12 PCR PID, 13-15 CA count
constexpr size_t kVideo = 14;  // u16: bits 0-12 video PID, 13-15 the 3-bit value
constexpr size_t kAudio = 16;  // byte: bits 0-4 the 5-bit value, 5 scrambled; u32: bits 6-18 audio PID
constexpr unsigned kScrambledBit = 5;
constexpr size_t kPmt = 18;  // u16: bits 3-15 PMT PID
// The satellite is a whole byte, with 0xFF meaning none.
constexpr size_t kSatellite = 21;
constexpr size_t kProvider = 22;  // u16: bits 0-8 provider, 9-10 the 2-bit value
// The favorite mask is a u32 with one bit per favorite group.
constexpr size_t kFavorites = 24;
// Four u16 CA entries occupy bytes 28 to 35, directly before the name.
constexpr size_t kCaList = 28;
constexpr size_t kName = 36;
constexpr size_t kNameSize = 32;
// At most 31 characters are kept, which leaves room for the NUL in the 32-byte name.
constexpr size_t kNameMaxChars = 31;

// All-ones values of their fields, used as the none values: a 13-bit PID, a 12-bit transponder, a
// 9-bit provider and an 8-bit satellite.
constexpr uint32_t kPidMax = 0x1FFF;
constexpr uint32_t kTransponderNone = 0xFFF;
constexpr uint32_t kProviderNone = 0x1FF;
constexpr uint8_t kSatelliteNone = 0xFF;

// Converts between link fields and ints. A negative int stores 0xFFFF and 0xFFFF reads back as -1,
// so -1 means no link on the int side.
uint16_t ToLink(int value) { return value < 0 ? 0xFFFF : static_cast<uint16_t>(value); }
int FromLink(uint16_t value) { return value == 0xFFFF ? -1 : value; }
}  // namespace

// Both vectors get one entry per slot; the header and every slot are then reset, so the object
// starts with an empty table.
M_program::M_program() : m_programImage(dblayout::kServiceCount), m_programView(dblayout::kServiceCount) {
  ResetProgramHeader();
  ResetServices();
}

// ---------------------------------------------------------------------------------------------
// Program header

void M_program::ResetProgramHeader() {
  std::memset(m_programHeader, 0, sizeof m_programHeader);
  // A cleared header carries kMarkerCleared, zero counts and no first or last service.
  bytes::PutU32(m_programHeader + ph::kMarker, dblayout::kMarkerCleared);
  bytes::PutU16(m_programHeader + ph::kFirst, 0xFFFF);
  bytes::PutU16(m_programHeader + ph::kLast, 0xFFFF);
}

void M_program::DecodeProgramHeader(const uint8_t* block) {
  std::memcpy(m_programHeader, block + dblayout::kProgramHeaderOffset, sizeof m_programHeader);
}

void M_program::EncodeProgramHeader(uint8_t* block) const {
  std::memcpy(block + dblayout::kProgramHeaderOffset, m_programHeader, sizeof m_programHeader);
}

uint32_t M_program::GetProgramMarker() const { return bytes::GetU32(m_programHeader + ph::kMarker); }

int M_program::GetFirstService() const { return FromLink(bytes::GetU16(m_programHeader + ph::kFirst)); }
int M_program::GetLastService() const { return FromLink(bytes::GetU16(m_programHeader + ph::kLast)); }

bool M_program::SetFirstService(int slot) {
  // Accepts -1 or 0xFFFF for none, or any valid slot whether used or not; ToLink stores both none
  // values as 0xFFFF.
  if (slot != -1 && slot != 0xFFFF && !IsSlot(slot)) return false;
  bytes::PutU16(m_programHeader + ph::kFirst, ToLink(slot));
  return true;
}

bool M_program::SetLastService(int slot) {
  if (slot != -1 && slot != 0xFFFF && !IsSlot(slot)) return false;
  bytes::PutU16(m_programHeader + ph::kLast, ToLink(slot));
  return true;
}

int M_program::GetUsedServiceCount() const { return bytes::GetU16(m_programHeader + ph::kTotal); }

int M_program::GetUsedServiceTypeCount(int type) const {
  // Only the three service types 0 to 2 have a count; any other type reads 0.
  if (type < 0 || type > 2) return 0;
  return bytes::GetU16(m_programHeader + ph::kTypeCounts + 2 * static_cast<size_t>(type));
}

void M_program::UpdateServiceCounts(int type) {
  uint8_t* total = m_programHeader + ph::kTotal;
  // The total is always passed through ApplyCountUpdate; a type outside 0 to 2 changes only the
  // total.
  bytes::PutU16(total, ApplyCountUpdate(bytes::GetU16(total)));
  if (type < 0 || type > 2) return;
  uint8_t* typed = m_programHeader + ph::kTypeCounts + 2 * static_cast<size_t>(type);
  bytes::PutU16(typed, ApplyCountUpdate(bytes::GetU16(typed)));
}

// ---------------------------------------------------------------------------------------------
// Table

void M_program::ResetServices() {
  // Every free slot holds the same bytes and view: the first is made, the others copied.
  ResetServiceRecord(0);
  for (int slot = 1; slot < dblayout::kServiceCount; ++slot) {
    std::memcpy(Rec(slot), Rec(0), dblayout::kServiceRecordSize);
    m_programView[slot] = m_programView[0];
  }
  // Every slot is free now, so the tracker is emptied instead of being told slot by slot.
  m_usedSlots.Clear();
}

void M_program::ResetService(int slot) {
  if (!IsSlot(slot)) return;
  ResetServiceRecord(slot);
  // ResetServiceRecord clears the used bit, so the tracker is then told the slot's new state.
  // ResetServices skips this step and clears the tracker instead.
  NoteServiceUse(slot);
}

void M_program::ResetServiceRecord(int slot) {
  uint8_t* r = Rec(slot);
  std::memset(r, 0, dblayout::kServiceRecordSize);
  bytes::PutU16(r + kPrevious, 0xFFFF);
  bytes::PutU16(r + kNext, 0xFFFF);
  // SetBits takes the field's byte width, first bit, bit count and value, matching the layout
  // comments above.
  SetBits(r + kFlags, 1, 1, 2, 2);  // type: data
  // The transponder, PIDs, satellite and provider are set to their none values, so a free record
  // decodes as none rather than as 0.
  SetBits(r + kDelivery, 2, 4, 12, kTransponderNone);
  SetBits(r + kPcr, 2, 0, 13, kPidMax);
  SetBits(r + kVideo, 2, 0, 13, kPidMax);
  SetBits(r + kAudio, 4, 6, 13, kPidMax);
  SetBits(r + kPmt, 2, 3, 13, kPidMax);
  r[kSatellite] = kSatelliteNone;
  SetBits(r + kProvider, 2, 0, 9, kProviderNone);
  // The 2-bit value at bit 9 of the provider word starts as 1.
  SetBits(r + kProvider, 2, 9, 2, 1);
  // The view is decoded from the reset image, so that view and image agree for a free slot too.
  DecodeServiceView(slot);
}

// Rebuilds every view field from the image, so it must be called after any direct change to the
// record bytes.
void M_program::DecodeServiceView(int slot) {
  const uint8_t* r = Rec(slot);
  progarm_info_show_s& v = m_programView[slot];
  v.previous = bytes::GetU16(r + kPrevious);
  v.next = bytes::GetU16(r + kNext);
  v.used = static_cast<uint8_t>(GetBits(r + kFlags, 1, kUsedBit, 1));
  v.type = static_cast<uint8_t>(GetBits(r + kFlags, 1, 1, 2));
  v.value3 = static_cast<uint8_t>(GetBits(r + kVideo, 2, 13, 3));
  v.hdCopy = static_cast<uint8_t>(GetBits(r + kFlags, 1, kHdCopyBit, 1));
  v.locked = static_cast<uint8_t>(GetBits(r + kFlags, 1, kLockedBit, 1));
  v.skipped = static_cast<uint8_t>(GetBits(r + kFlags, 1, kSkippedBit, 1));
  v.delivery = static_cast<uint8_t>(GetBits(r + kDelivery, 2, 0, 4));
  const uint32_t transponder = GetBits(r + kDelivery, 2, 4, 12);
  // The 12-bit none value becomes 0xFFFF in the view, the same none value the links use; the
  // provider below is handled the same way.
  v.transponder = transponder == kTransponderNone ? 0xFFFF : static_cast<uint16_t>(transponder);
  v.code[0] = r[kCode1];
  v.code[1] = r[kCode2];
  v.code[2] = r[kCode3];
  // Numeric fields are kept as decimal text in the view; for example, the reset PCR PID 0x1FFF
  // becomes "8191".
  v.serviceIdText = std::to_string(bytes::GetU16(r + kServiceId));
  v.pcrPidText = std::to_string(GetBits(r + kPcr, 2, 0, 13));
  v.caCount = static_cast<uint8_t>(GetBits(r + kPcr, 2, 13, 3));
  v.videoPidText = std::to_string(GetBits(r + kVideo, 2, 0, 13));
  v.value5 = static_cast<uint8_t>(GetBits(r + kAudio, 1, 0, 5));
  // value3Again always equals value3, and SetServiceValue3 writes both.
  v.value3Again = v.value3;
  // The view keeps the HD bit 3 as text and bit 5 separately as hdCopy; SetServiceHd sets both
  // bits to the same value.
  v.hdText = GetBits(r + kFlags, 1, kHdBit, 1) ? "1" : "0";
  v.value2 = static_cast<uint8_t>(GetBits(r + kProvider, 2, 9, 2));
  v.audioPidText = std::to_string(GetBits(r + kAudio, 4, 6, 13));
  v.scrambled = static_cast<uint8_t>(GetBits(r + kAudio, 1, kScrambledBit, 1));
  v.pmtPidText = std::to_string(GetBits(r + kPmt, 2, 3, 13));
  v.favoriteMask = bytes::GetU32(r + kFavorites);
  // A satellite byte of 0xFF becomes -1.
  v.satellite = r[kSatellite] == kSatelliteNone ? -1 : r[kSatellite];
  const uint32_t provider = GetBits(r + kProvider, 2, 0, 9);
  v.provider = provider == kProviderNone ? 0xFFFF : static_cast<uint16_t>(provider);
  for (size_t i = 0; i < 4; ++i) v.ca[i] = bytes::GetU16(r + kCaList + 2 * i);
  v.name = recordtext::ReadFixed(r + kName, kNameSize);
}

void M_program::DecodeServices(const uint8_t* block, int first, int count) {
  const uint8_t* table = block + dblayout::kServiceOffset;
  // The copied range is clamped to the table. For first -2 and count 5, slots 0 to 2 are read, and
  // a range past the end stops at the last slot. Record n comes from n record sizes after the
  // start of the service area.
  const int end = std::min(dblayout::kServiceCount, first + count);
  for (int slot = std::max(first, 0); slot < end; ++slot) {
    std::memcpy(Rec(slot), table + dblayout::kServiceRecordSize * static_cast<size_t>(slot),
                dblayout::kServiceRecordSize);
    DecodeServiceView(slot);
  }
  // The tracker is told about the whole range in one call after all views exist, because it reads
  // the used flag from them.
  NoteServiceUse(std::max(first, 0), end);
}

// Reads the used flag from the view, so the view must be decoded or updated first.
void M_program::NoteServiceUse(int slot) { m_usedSlots.Note(slot, m_programView[slot].used != 0); }

void M_program::NoteServiceUse(int first, int end) {
  m_usedSlots.NoteRange(first, end, [this](int slot) { return m_programView[slot].used != 0; });
}

void M_program::EncodeServices(uint8_t* block) const {
  // The records lie side by side as in the table: one copy writes them all.
  static_assert(sizeof(program_rec_s) == dblayout::kServiceRecordSize, "records are packed");
  // Copies the whole image vector, so every slot is written, decoded or not.
  std::memcpy(block + dblayout::kServiceOffset, m_programImage.data(),
              dblayout::kServiceRecordSize * m_programImage.size());
}

// The search is handed to m_usedSlots, which the NoteServiceUse calls keep current.
int M_program::FindFreeServiceSlot() const { return m_usedSlots.FirstFree(dblayout::kServiceCount); }

// Unlike most getters, these two accept free slots and return their view or record.
const progarm_info_show_s* M_program::GetServiceInfo(int slot) const {
  return IsSlot(slot) ? &m_programView[slot] : nullptr;
}

const program_rec_s* M_program::GetServiceRecord(int slot) const {
  return IsSlot(slot) ? &m_programImage[slot] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Setters

bool M_program::MarkServiceUsed(int slot) {
  // The only setter that accepts a free slot. It sets the used bit in both copies and tells the
  // tracker, but leaves the header counts untouched.
  if (!IsSlot(slot)) return false;
  SetBits(Rec(slot) + kFlags, 1, kUsedBit, 1, 1);
  m_programView[slot].used = 1;
  NoteServiceUse(slot);
  return true;
}

bool M_program::SetServiceType(int slot, int type) {
  // The type is a 2-bit field, but only 0 to 2 are accepted.
  if (!IsUsedSlot(slot) || type < 0 || type > 2) return false;
  SetBits(Rec(slot) + kFlags, 1, 1, 2, static_cast<uint32_t>(type));
  m_programView[slot].type = static_cast<uint8_t>(type);
  return true;
}

bool M_program::SetServiceDelivery(int slot, int kind) {
  if (!IsUsedSlot(slot) || kind < 0 || kind > 15) return false;
  SetBits(Rec(slot) + kDelivery, 2, 0, 4, static_cast<uint32_t>(kind));
  m_programView[slot].delivery = static_cast<uint8_t>(kind);
  return true;
}

bool M_program::SetServiceTransponder(int slot, int transponder) {
  if (!IsUsedSlot(slot) || transponder < -1 || transponder > static_cast<int>(kTransponderNone)) return false;
  // Both -1 and 0xFFF store the none value; the view then holds 0xFFFF, so GetServiceTransponder
  // returns -1 for either.
  const uint32_t stored = transponder < 0 ? kTransponderNone : static_cast<uint32_t>(transponder);
  SetBits(Rec(slot) + kDelivery, 2, 4, 12, stored);
  m_programView[slot].transponder = stored == kTransponderNone ? 0xFFFF : static_cast<uint16_t>(stored);
  return true;
}

bool M_program::SetServiceSatellite(int slot, int satellite) {
  // Both -1 and 255 mean no satellite and read back as -1.
  if (!IsUsedSlot(slot) || satellite < -1 || satellite > kSatelliteNone) return false;
  const uint8_t stored = satellite < 0 ? kSatelliteNone : static_cast<uint8_t>(satellite);
  Rec(slot)[kSatellite] = stored;
  m_programView[slot].satellite = stored == kSatelliteNone ? -1 : stored;
  return true;
}

bool M_program::SetServiceProvider(int slot, int provider) {
  if (!IsUsedSlot(slot) || provider < -1 || provider > static_cast<int>(kProviderNone)) return false;
  const uint32_t stored = provider < 0 ? kProviderNone : static_cast<uint32_t>(provider);
  SetBits(Rec(slot) + kProvider, 2, 0, 9, stored);
  m_programView[slot].provider = stored == kProviderNone ? 0xFFFF : static_cast<uint16_t>(stored);
  return true;
}

bool M_program::SetServiceName(int slot, const std::string& text) {
  if (!IsUsedSlot(slot)) return false;
  const std::string name = recordtext::Storable(text, kNameMaxChars);
  // Only the text and its NUL are written; the bytes behind the NUL keep what they held.
  std::memcpy(Rec(slot) + kName, name.data(), name.size());
  Rec(slot)[kName + name.size()] = 0;
  m_programView[slot].name = name;
  return true;
}

// Shared by the numeric text setters. The text is parsed as decimal with bytes::Mask(width) as its
// bound, then written into width bits, starting at bit first, of the size-byte field at offset.
// The text is also kept in the view member that view points to.
bool M_program::SetPidText(int slot, const std::string& text, std::string progarm_info_show_s::*view,
                           size_t offset, unsigned size, unsigned first, unsigned width) {
  uint32_t value = 0;
  if (!IsUsedSlot(slot) || !recordtext::ParseDecimal(text, bytes::Mask(width), &value)) return false;
  SetBits(Rec(slot) + offset, size, first, width, value);
  // The view keeps the text as given, not re-rendered from the parsed value; the text getters trim
  // it.
  m_programView[slot].*view = text;
  return true;
}

bool M_program::SetServiceId(int slot, const std::string& text) {
  // The service id uses all 16 bits of its word.
  return SetPidText(slot, text, &progarm_info_show_s::serviceIdText, kServiceId, 2, 0, 16);
}
bool M_program::SetServicePcrPid(int slot, const std::string& text) {
  return SetPidText(slot, text, &progarm_info_show_s::pcrPidText, kPcr, 2, 0, 13);
}
bool M_program::SetServiceVideoPid(int slot, const std::string& text) {
  return SetPidText(slot, text, &progarm_info_show_s::videoPidText, kVideo, 2, 0, 13);
}
bool M_program::SetServiceAudioPid(int slot, const std::string& text) {
  // The audio PID lies in a 4-byte field from bit 6, which shares its first byte with the 5-bit
  // value and the scrambled bit.
  return SetPidText(slot, text, &progarm_info_show_s::audioPidText, kAudio, 4, 6, 13);
}
bool M_program::SetServicePmtPid(int slot, const std::string& text) {
  // The PMT PID sits in bits 3 to 15; this setter leaves the three bits below it unchanged.
  return SetPidText(slot, text, &progarm_info_show_s::pmtPidText, kPmt, 2, 3, 13);
}

// Writes one bit of the byte at offset and sets the matching view member to 0 or 1.
bool M_program::SetFlag(int slot, size_t offset, unsigned bit, uint8_t progarm_info_show_s::*view,
                        bool flag) {
  if (!IsUsedSlot(slot)) return false;
  SetBits(Rec(slot) + offset, 1, bit, 1, flag ? 1 : 0);
  m_programView[slot].*view = flag ? 1 : 0;
  return true;
}

bool M_program::SetServiceLocked(int slot, bool flag) {
  return SetFlag(slot, kFlags, kLockedBit, &progarm_info_show_s::locked, flag);
}
bool M_program::SetServiceSkipped(int slot, bool flag) {
  return SetFlag(slot, kFlags, kSkippedBit, &progarm_info_show_s::skipped, flag);
}
bool M_program::SetServiceScrambled(int slot, bool flag) {
  return SetFlag(slot, kAudio, kScrambledBit, &progarm_info_show_s::scrambled, flag);
}

bool M_program::SetServiceHd(int slot, bool flag) {
  if (!SetFlag(slot, kFlags, kHdCopyBit, &progarm_info_show_s::hdCopy, flag)) return false;
  // SetFlag checks the slot and sets bit 5. Bit 3 and its text view follow only when that
  // succeeded, so both HD bits always change together.
  SetBits(Rec(slot) + kFlags, 1, kHdBit, 1, flag ? 1 : 0);
  m_programView[slot].hdText = flag ? "1" : "0";
  return true;
}

// Returns nothing and ignores a free or invalid slot; the favorite toggles call it only after
// checking that the service is used.
void M_program::SetServiceFavoriteMask(int slot, uint32_t mask) {
  if (!IsUsedSlot(slot)) return;
  bytes::PutU32(Rec(slot) + kFavorites, mask);
  m_programView[slot].favoriteMask = mask;
}

bool M_program::SetLink(int slot, int value, size_t offset, uint16_t progarm_info_show_s::*view) {
  // Uses the same link rules as the header's first and last service, but only on a used slot.
  if (!IsUsedSlot(slot) || (value != -1 && value != 0xFFFF && !IsSlot(value))) return false;
  bytes::PutU16(Rec(slot) + offset, ToLink(value));
  m_programView[slot].*view = ToLink(value);
  return true;
}

bool M_program::SetServicePrevious(int slot, int previous) {
  return SetLink(slot, previous, kPrevious, &progarm_info_show_s::previous);
}
bool M_program::SetServiceNext(int slot, int next) {
  return SetLink(slot, next, kNext, &progarm_info_show_s::next);
}

// The 3-bit value sits in the top bits of the video PID word; both of its view copies are updated
// so they stay equal.
bool M_program::SetServiceValue3(int slot, int value) {
  if (!IsUsedSlot(slot) || value < 0 || value > 7) return false;
  SetBits(Rec(slot) + kVideo, 2, 13, 3, static_cast<uint32_t>(value));
  m_programView[slot].value3 = static_cast<uint8_t>(value);
  m_programView[slot].value3Again = static_cast<uint8_t>(value);
  return true;
}

// The 5-bit value occupies the low bits of the byte at kAudio, below the scrambled bit.
bool M_program::SetServiceValue5(int slot, int value) {
  if (!IsUsedSlot(slot) || value < 0 || value > 31) return false;
  SetBits(Rec(slot) + kAudio, 1, 0, 5, static_cast<uint32_t>(value));
  m_programView[slot].value5 = static_cast<uint8_t>(value);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Getters

bool M_program::IsServiceUsed(int slot) const { return IsUsedSlot(slot); }

// A free or invalid slot reads -1 here, a value no stored 2-bit type can have.
int M_program::GetServiceType(int slot) const { return IsUsedSlot(slot) ? m_programView[slot].type : -1; }

int M_program::GetServiceDelivery(int slot) const {
  return IsUsedSlot(slot) ? m_programView[slot].delivery : -1;
}

int M_program::GetServiceTransponder(int slot) const {
  return IsUsedSlot(slot) ? FromLink(m_programView[slot].transponder) : -1;
}

int M_program::GetServiceSatellite(int slot) const {
  return IsUsedSlot(slot) ? m_programView[slot].satellite : -1;
}

int M_program::GetServiceProvider(int slot) const {
  return IsUsedSlot(slot) ? FromLink(m_programView[slot].provider) : -1;
}

int M_program::GetServiceProviderSlot(int slot) const {
  const int provider = GetServiceProvider(slot);
  // A missing provider is -1 and passes this comparison unchanged; a stored number at or above
  // kProviderCount also gives -1.
  return provider < dblayout::kProviderCount ? provider : -1;
}

int M_program::GetServiceCaCount(int slot) const {
  // The list has four entries; a larger count read from a file cannot name more.
  return IsUsedSlot(slot) ? std::min<int>(m_programView[slot].caCount, 4) : 0;
}

// The index is checked against the four list places, not against the CA count.
int M_program::GetServiceCa(int slot, int index) const {
  if (!IsUsedSlot(slot) || index < 0 || index > 3) return 0;
  return m_programView[slot].ca[index];
}

uint32_t M_program::GetServiceFavoriteMask(int slot) const {
  return IsUsedSlot(slot) ? m_programView[slot].favoriteMask : 0;
}

bool M_program::IsServiceLocked(int slot) const { return IsUsedSlot(slot) && m_programView[slot].locked; }
bool M_program::IsServiceSkipped(int slot) const { return IsUsedSlot(slot) && m_programView[slot].skipped; }
bool M_program::IsServiceScrambled(int slot) const {
  return IsUsedSlot(slot) && m_programView[slot].scrambled;
}
// HD is read from its text view, which only decoding and SetServiceHd set.
bool M_program::IsServiceHd(int slot) const { return IsUsedSlot(slot) && m_programView[slot].hdText == "1"; }

std::string M_program::GetServiceName(int slot) const {
  return IsUsedSlot(slot) ? m_programView[slot].name : std::string();
}

// Shared by the text getters: returns the stored text trimmed, or empty text for a free slot.
std::string M_program::UsedText(int slot, std::string progarm_info_show_s::*view) const {
  return IsUsedSlot(slot) ? recordtext::Trim(m_programView[slot].*view) : std::string();
}

std::string M_program::GetServiceIdText(int slot) const {
  return UsedText(slot, &progarm_info_show_s::serviceIdText);
}
std::string M_program::GetServicePcrPidText(int slot) const {
  return UsedText(slot, &progarm_info_show_s::pcrPidText);
}
std::string M_program::GetServiceVideoPidText(int slot) const {
  return UsedText(slot, &progarm_info_show_s::videoPidText);
}
std::string M_program::GetServiceAudioPidText(int slot) const {
  return UsedText(slot, &progarm_info_show_s::audioPidText);
}
std::string M_program::GetServicePmtPidText(int slot) const {
  return UsedText(slot, &progarm_info_show_s::pmtPidText);
}

int M_program::GetServicePrevious(int slot) const {
  return IsUsedSlot(slot) ? FromLink(m_programView[slot].previous) : -1;
}
int M_program::GetServiceNext(int slot) const {
  return IsUsedSlot(slot) ? FromLink(m_programView[slot].next) : -1;
}

// ---------------------------------------------------------------------------------------------
// Toggles

bool M_program::ToggleServiceLocked(int slot) { return SetServiceLocked(slot, !IsServiceLocked(slot)); }
// Each toggle reads the current state and writes its opposite. On a free slot the getter reads
// false and the setter refuses, so the toggle returns false.
bool M_program::ToggleServiceSkipped(int slot) { return SetServiceSkipped(slot, !IsServiceSkipped(slot)); }
bool M_program::ToggleServiceScrambled(int slot) {
  return SetServiceScrambled(slot, !IsServiceScrambled(slot));
}

bool M_program::ToggleServiceHd(int slot) {
  // Only type 0 services can have HD toggled; a free slot reads type -1 and is refused too.
  if (GetServiceType(slot) != 0) return false;
  return SetServiceHd(slot, !IsServiceHd(slot));
}
