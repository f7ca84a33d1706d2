/*
 * Keeps the provider table as one SlotTable that holds, for each slot, the raw record bytes and a
 * decoded view record. DecodeProviders copies the records in from a block and rebuilds every
 * slot's view from the bit fields; EncodeProviders copies the record bytes back out unchanged. The
 * setters write the record bytes and the view together, so the two stay in step without a fresh
 * decode. A freed slot gets a cleared used bit, the all-ones 15-bit value, a zero use count and a
 * cleared name.
 */
#include "db/M_provider.h"

#include <algorithm>
#include <cstring>

#include "files/Bytes.h"

namespace {
constexpr size_t kFlags = 0;  // u16: bit 0 used, bits 1-15 the 15-bit value
constexpr size_t kUseCount = 2;
// All fifteen value bits set; this is the 15-bit value that ClearProvider writes into a freed
// record.
constexpr uint32_t kFreedValue = 0x7FFF;
// A rename clears the first 14 bytes of the 16-byte field and keeps 13 characters.
constexpr NameField kName{4, 16, 14, 13};
}  // namespace

M_provider::M_provider() { ResetProviders(); }

// Only the flags word, the use count and the first kName.clearBytes bytes of the name are written;
// other bytes of the record keep what they held, which is why ResetProviders zeroes the whole
// record first.
void M_provider::ClearProvider(int slot) {
  uint8_t* r = m_providerTable.Bytes(slot);
  bytes::SetBits(r + kFlags, 2, 0, 1, 0);
  bytes::SetBits(r + kFlags, 2, 1, 15, kFreedValue);
  bytes::PutU16(r + kUseCount, 0);
  std::memset(r + kName.offset, 0, kName.clearBytes);
  PROVIDER_GROGUP_INFO_SHOW_T& v = m_providerTable.InfoOf(slot);
  v.used = 0;
  v.value = 0xFFFFFFFF;
  v.useCount = 0;
  v.name.clear();
}

// Each record is zeroed in full before ClearProvider runs, so the bytes that ClearProvider leaves
// alone start at 0; ClearView then empties the view list.
void M_provider::ResetProviders() {
  for (int slot = 0; slot < dblayout::kProviderCount; ++slot) {
    std::memset(m_providerTable.Bytes(slot), 0, dblayout::kProviderRecordSize);
    ClearProvider(slot);
  }
  m_providerTable.ClearView();
}

// Every slot, used or free, gets its view decoded from the bits: used from bit 0, value from bits
// 1 to 15 of the flags word, the use count from the next word, and the name through kName.
void M_provider::DecodeProviders(const uint8_t* block) {
  m_providerTable.Load(block, dblayout::kProviderOffset);
  for (int slot = 0; slot < dblayout::kProviderCount; ++slot) {
    const uint8_t* r = m_providerTable.Bytes(slot);
    PROVIDER_GROGUP_INFO_SHOW_T& v = m_providerTable.InfoOf(slot);
    v.used = static_cast<uint8_t>(bytes::GetBits(r + kFlags, 2, 0, 1));
    v.value = bytes::GetBits(r + kFlags, 2, 1, 15);
    v.useCount = bytes::GetU16(r + kUseCount);
    v.name = m_providerTable.ReadName(slot, kName);
  }
}

void M_provider::EncodeProviders(uint8_t* block) const {
  m_providerTable.Store(block, dblayout::kProviderOffset);
}

void M_provider::BuildProviderView() { m_providerTable.BuildView(); }

int M_provider::GetProviderViewEntry(int position) const { return m_providerTable.View().Entry(position); }

int M_provider::GetProviderViewCount() const { return m_providerTable.View().Count(); }

const PROVIDER_GROGUP_INFO_SHOW_T* M_provider::GetProviderInfo(int slot) const {
  return m_providerTable.FindInfo(slot);
}

const provider_rec_s* M_provider::GetProviderRecord(int slot) const {
  return m_providerTable.FindImage(slot);
}

bool M_provider::IsProviderUsed(int slot) const { return m_providerTable.IsUsed(slot); }

std::string M_provider::GetProviderName(int slot) const { return m_providerTable.Name(slot); }

int M_provider::GetProviderUseCount(int slot) const {
  return m_providerTable.IsUsed(slot) ? static_cast<int>(m_providerTable.InfoOf(slot).useCount) : 0;
}

bool M_provider::SetProviderName(int slot, const std::string& text) {
  return m_providerTable.SetName(slot, kName, text);
}

// The record's count is widened to long before delta is added, then clamped: a count of 65530 plus
// 10 stores 65535, and 3 plus -5 stores 0. The record and the view receive the same clamped value.
bool M_provider::AddProviderUse(int slot, int delta) {
  if (!m_providerTable.IsUsed(slot)) return false;
  uint8_t* r = m_providerTable.Bytes(slot);
  const long count = std::clamp<long>(static_cast<long>(bytes::GetU16(r + kUseCount)) + delta, 0, 0xFFFF);
  bytes::PutU16(r + kUseCount, static_cast<uint16_t>(count));
  m_providerTable.InfoOf(slot).useCount = static_cast<uint32_t>(count);
  return true;
}

bool M_provider::FreeProvider(int slot) {
  if (!m_providerTable.IsUsed(slot)) return false;
  ClearProvider(slot);
  return true;
}
