/*
 * Keeps the CA-system slots in a SlotTable that holds each slot's raw record bytes next to a
 * decoded info record. DecodeCasView turns a slot's bytes into its info record: the used bit, the
 * 15-bit use count, the identifier and the name. Getters answer from the info records. SetCasName
 * and AddCasUse change the bytes and the info record together. The view list of used slots is not
 * kept up by decoding or editing; BuildCasView must be called to fill it.
 */
#include "db/M_casystem.h"

#include <algorithm>
#include <cstring>

#include "files/Bytes.h"

namespace {
constexpr size_t kFlags = 0;  // u16: bit 0 used, bits 1-15 use count
constexpr size_t kIdentifier = 2;
// A rename clears the first 4 bytes of the 8-byte field and keeps 4 characters.
constexpr NameField kName{4, 8, 4, 4};
constexpr long kUseCountMax = 0x7FFF;
}  // namespace

M_casystem::M_casystem() { ResetCaSystems(); }

void M_casystem::DecodeCasView(int slot) {
  const uint8_t* r = m_casTable.Bytes(slot);
  cas_grogup_info_show_t& v = m_casTable.InfoOf(slot);
  v.used = static_cast<uint8_t>(bytes::GetBits(r + kFlags, 2, 0, 1));
  v.useCount = static_cast<uint16_t>(bytes::GetBits(r + kFlags, 2, 1, 15));
  v.identifier = bytes::GetU16(r + kIdentifier);
  v.name = m_casTable.ReadName(slot, kName);
}

void M_casystem::ResetCaSystems() {
  for (int slot = 0; slot < dblayout::kCasCount; ++slot) {
    std::memset(m_casTable.Bytes(slot), 0, dblayout::kCasRecordSize);
    DecodeCasView(slot);
  }
  // The view list is cleared after the reset; it stays empty until BuildCasView runs.
  m_casTable.ClearView();
}

void M_casystem::DecodeCaSystems(const uint8_t* block) {
  // Load fills the raw bytes, then each info record is decoded again; the view list is left as it
  // was.
  m_casTable.Load(block, dblayout::kCasOffset);
  for (int slot = 0; slot < dblayout::kCasCount; ++slot) DecodeCasView(slot);
}

void M_casystem::EncodeCaSystems(uint8_t* block) const { m_casTable.Store(block, dblayout::kCasOffset); }

void M_casystem::BuildCasView() { m_casTable.BuildView(); }

int M_casystem::GetCasViewEntry(int position) const { return m_casTable.View().Entry(position); }

int M_casystem::GetCasViewCount() const { return m_casTable.View().Count(); }

const cas_grogup_info_show_t* M_casystem::GetCasInfo(int slot) const { return m_casTable.FindInfo(slot); }

const casystem_rec_s* M_casystem::GetCasRecord(int slot) const { return m_casTable.FindImage(slot); }

bool M_casystem::IsCasUsed(int slot) const { return m_casTable.IsUsed(slot); }

std::string M_casystem::GetCasName(int slot) const { return m_casTable.Name(slot); }

int M_casystem::GetCasIdentifier(int slot) const {
  return m_casTable.IsUsed(slot) ? static_cast<int>(m_casTable.InfoOf(slot).identifier) : 0;
}

int M_casystem::GetCasUseCount(int slot) const {
  return m_casTable.IsUsed(slot) ? m_casTable.InfoOf(slot).useCount : 0;
}

int M_casystem::FindCasByIdentifier(int identifier) const {
  // Only bits 8-15 are compared, so 0x0B00 and 0x0B01 match; the scan goes in ascending slot order
  // and answers with the first used match.
  const uint32_t vendor = (static_cast<uint32_t>(identifier) >> 8) & 0xFF;
  for (int slot = 0; slot < dblayout::kCasCount; ++slot) {
    const cas_grogup_info_show_t& v = m_casTable.InfoOf(slot);
    if (v.used && ((v.identifier >> 8) & 0xFF) == vendor) return slot;
  }
  return -1;
}

bool M_casystem::SetCasName(int slot, const std::string& text) {
  return m_casTable.SetName(slot, kName, text);
}

bool M_casystem::AddCasUse(int slot, int delta) {
  if (!m_casTable.IsUsed(slot)) return false;
  uint8_t* r = m_casTable.Bytes(slot);
  // The sum is clamped as a long, so a delta below zero on a count of 0 gives 0, and 32760 + 20
  // gives 32767.
  const long count =
      std::clamp<long>(static_cast<long>(bytes::GetBits(r + kFlags, 2, 1, 15)) + delta, 0, kUseCountMax);
  // Bit 0, the used bit, lies outside the 15 bits written, so it keeps its value.
  bytes::SetBits(r + kFlags, 2, 1, 15, static_cast<uint32_t>(count));
  m_casTable.InfoOf(slot).useCount = static_cast<uint16_t>(count);
  return true;
}
