// The storage of a small table of fixed-size records, as the provider and CA-system tables keep
// it: the image records byte for byte as in the block, their view records, and the view list of
// the used slots in slot order. The view record has a `used` flag and a `name` text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "db/FixedWidthText.h"
#include "db/SlotList.h"

// A name field of a record: where it sits, its width, how many bytes a rename clears and how
// many characters a name keeps.
struct NameField {
  size_t offset;
  size_t width;
  size_t clearBytes;
  size_t maxChars;
};

template <typename Image, typename Info, int Count>
class SlotTable {
 public:
  static constexpr size_t kRecordSize = sizeof(Image::bytes);

  SlotTable() : m_image(Count), m_info(Count) {}

  static bool InTable(int slot) { return slot >= 0 && slot < Count; }
  bool IsUsed(int slot) const { return InTable(slot) && m_info[slot].used != 0; }

  uint8_t* Bytes(int slot) { return m_image[slot].bytes; }
  const uint8_t* Bytes(int slot) const { return m_image[slot].bytes; }
  Info& InfoOf(int slot) { return m_info[slot]; }
  const Info& InfoOf(int slot) const { return m_info[slot]; }
  const Info* FindInfo(int slot) const { return InTable(slot) ? &m_info[slot] : nullptr; }
  const Image* FindImage(int slot) const { return InTable(slot) ? &m_image[slot] : nullptr; }

  // Copies the records from, or to, the table's place in a database block.
  void Load(const uint8_t* block, size_t offset) {
    for (int slot = 0; slot < Count; ++slot)
      std::memcpy(m_image[slot].bytes, block + offset + kRecordSize * static_cast<size_t>(slot), kRecordSize);
  }
  void Store(uint8_t* block, size_t offset) const {
    for (int slot = 0; slot < Count; ++slot)
      std::memcpy(block + offset + kRecordSize * static_cast<size_t>(slot), m_image[slot].bytes, kRecordSize);
  }

  std::string ReadName(int slot, const NameField& field) const {
    return recordtext::ReadFixed(m_image[slot].bytes + field.offset, field.width);
  }
  std::string Name(int slot) const { return IsUsed(slot) ? m_info[slot].name : std::string(); }
  // Renames a used slot in view and image; false for a slot outside the table or free.
  bool SetName(int slot, const NameField& field, const std::string& text) {
    if (!IsUsed(slot)) return false;
    const std::string name = recordtext::Storable(text, field.maxChars);
    recordtext::WriteFixed(m_image[slot].bytes + field.offset, field.clearBytes, name);
    m_info[slot].name = name;
    return true;
  }

  // The view: every used slot in slot order.
  void BuildView() {
    m_view.Clear();
    for (int slot = 0; slot < Count; ++slot)
      if (m_info[slot].used) m_view.Append(slot);
  }
  void ClearView() { m_view.Clear(); }
  const SlotList<Count>& View() const { return m_view; }

 private:
  std::vector<Image> m_image;
  std::vector<Info> m_info;
  SlotList<Count> m_view;
};
