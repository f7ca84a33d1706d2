// The provider table (400 slots) and its view list.
#pragma once
#include <cstdint>
#include <string>

#include "db/DbContext.h"
#include "db/DbLayout.h"
#include "db/ProviderRecords.h"
#include "db/SlotTable.h"

class M_provider : public virtual DbContext {
 public:
  M_provider();

  void ResetProviders();
  void DecodeProviders(const uint8_t* block);
  void EncodeProviders(uint8_t* block) const;

  // View: the used provider slots in slot order.
  void BuildProviderView();
  // The slot at a 1-based position; a position outside 1 to 400 yields the first entry; -1 for none.
  int GetProviderViewEntry(int position) const;
  int GetProviderViewCount() const;

  // The view record of a slot (used or free); nullptr outside the table.
  const PROVIDER_GROGUP_INFO_SHOW_T* GetProviderInfo(int slot) const;
  const provider_rec_s* GetProviderRecord(int slot) const;

  // Getters answer false, an empty text or 0 for a slot outside the table or free.
  bool IsProviderUsed(int slot) const;
  std::string GetProviderName(int slot) const;
  int GetProviderUseCount(int slot) const;

  // Setters change nothing (false) for a slot outside the table or free.
  bool SetProviderName(int slot, const std::string& text);  // at most 13 characters are kept
  // Adds delta to the use count; the count stays within 0 to 65535.
  bool AddProviderUse(int slot, int delta);
  // Frees a used provider: used 0, 15-bit value 0x7FFF, use count 0, name cleared.
  bool FreeProvider(int slot);

 private:
  void ClearProvider(int slot);

  SlotTable<provider_rec_s, PROVIDER_GROGUP_INFO_SHOW_T, dblayout::kProviderCount> m_providerTable;
};
