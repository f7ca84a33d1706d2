// The system settings part of the comparison: every field of the record, the PIN, the entries
// that refer to services (compared through the service pairing) and the bytes kept as read.
#include <cctype>
#include <cstring>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "lists/DiffParts.h"

namespace lists {

namespace {

// One compared field of the system settings record: the label shown in the report and the id
// passed to GetBoxFieldValue.
struct SystemField {
  std::string name;
  int id;
};

// "ClockYear" -> "clock year".
std::string Words(const char* camel) {
  std::string out;
  for (const char* p = camel; *p; ++p) {
    const bool upper = std::isupper(static_cast<unsigned char>(*p)) != 0;
    // An upper-case letter starts a new word only when the character before it is not upper-case,
    // so a run of capitals stays one word: "TVMode" gives "tvmode".
    if (upper && p != camel && !std::isupper(static_cast<unsigned char>(p[-1]))) out += ' ';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  }
  return out;
}

// Built once, on the first call, by expanding the two field-list macros. A field whose count is
// above one gives one entry per element, with consecutive ids from kBox##name. Edited fields are
// labelled in words and numbered from 1; kept fields are labelled "unnamed field" with their raw
// name and indexed from 0.
const std::vector<SystemField>& Fields() {
  static const std::vector<SystemField> fields = [] {
    std::vector<SystemField> v;
#define TORVANE_EDITED(name, offset, size, first, width, count) \
  for (int k = 0; k < (count); ++k)                             \
    v.push_back({Words(#name) + ((count) > 1 ? " " + std::to_string(k + 1) : ""), kBox##name + k});
#define TORVANE_KEPT(name, offset, size, first, width, count)                                            \
  for (int k = 0; k < (count); ++k)                                                                      \
    v.push_back({"unnamed field " #name + ((count) > 1 ? "[" + std::to_string(k) + "]" : std::string()), \
                 kBox##name + k});
    BOX_EDITED_FIELDS(TORVANE_EDITED)
    BOX_KEPT_FIELDS(TORVANE_KEPT)
#undef TORVANE_EDITED
#undef TORVANE_KEPT
    return v;
  }();
  return fields;
}

// Writes two upper-case hex digits per byte, with no separators.
std::string Hex(const uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

void CompareBytes(std::vector<FieldChange>& out, const std::string& field, const uint8_t* a, const uint8_t* b,
                  size_t n) {
  // Adds a change only when the n bytes differ, showing both sides in full hex.
  if (std::memcmp(a, b, n) != 0) out.push_back({field, Hex(a, n), Hex(b, n)});
}

// 0xFFFF marks an entry without a service. A slot that is not in use is shown by its number.
std::string EntryService(const m_DataBase& db, int slot) {
  return slot == 0xFFFF           ? "none"
         : db.IsServiceUsed(slot) ? Quoted(db.GetServiceName(slot))
                                  : "slot " + std::to_string(slot);
}

}  // namespace

void DiffSystem(DiffContext& c) {
  std::vector<FieldChange> changes;
  for (const SystemField& f : Fields())
    Compare(changes, f.name, c.a.GetBoxFieldValue(f.id), c.b.GetBoxFieldValue(f.id));
  Compare(changes, "PIN", c.a.GetPin(), c.b.GetPin());
  const BOX_INFO_SHOW_T& va = c.a.GetSystemView();
  const BOX_INFO_SHOW_T& vb = c.b.GetSystemView();
  CompareBytes(changes, "bytes at 0xF4", va.bytesF4, vb.bytesF4, sizeof va.bytesF4);
  CompareBytes(changes, "bytes at 0x104", va.bytes104, vb.bytes104, sizeof va.bytes104);
  CompareBytes(changes, "bytes at 0x118", va.bytes118, vb.bytes118, sizeof va.bytes118);
  for (int n = 0; n < m_DataBase::kEntryCount; ++n) {
    const box_service_entry_s& ea = va.entry[n];
    const box_service_entry_s& eb = vb.entry[n];
    const std::string entry = "service entry " + std::to_string(n + 1) + " ";
    // The same service, wherever each file keeps it.
    const int partner = ea.service == 0xFFFF ? 0xFFFF : c.PartnerInB(ea.service);
    if (partner != eb.service)
      changes.push_back({entry + "service", EntryService(c.a, ea.service), EntryService(c.b, eb.service)});
    Compare(changes, entry + "second word", ea.second, eb.second);
    CompareBytes(changes, entry + "bytes", ea.bytes, eb.bytes, sizeof ea.bytes);
    Compare(changes, entry + "first double word", static_cast<long>(ea.dword1), static_cast<long>(eb.dword1));
    Compare(changes, entry + "second double word", static_cast<long>(ea.dword2),
            static_cast<long>(eb.dword2));
    Compare(changes, entry + "word", ea.word, eb.word);
    Compare(changes, entry + "mode", ea.mode, eb.mode);
  }
  // The whole record is encoded so that the bytes from 0x144 to its end, beyond the fields read
  // above, can be compared as stored.
  uint8_t ra[dblayout::kSystemRecordSize], rb[dblayout::kSystemRecordSize];
  c.a.EncodeSystemRecord(ra);
  c.b.EncodeSystemRecord(rb);
  constexpr size_t kTail = 0x144;
  CompareBytes(changes, "bytes from 0x144", ra + kTail, rb + kTail, dblayout::kSystemRecordSize - kTail);
  // Each change becomes its own Changed item, whose subject is the field label.
  for (const FieldChange& f : changes) c.Add(DiffSection::System, DiffAction::Changed, f.field).changes = {f};
}

}  // namespace lists
