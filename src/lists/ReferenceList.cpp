/*
 * Builds a ReferenceList from a file or from a database. ReadReferenceFile loads the whole file.
 * If a NUL byte appears in the first 4096 bytes, it treats the file as a .dld, loads it through
 * the caller's reader and converts it with ReferenceFromDatabase; otherwise it hands the bytes to
 * ParseText. ParseText drops a UTF-8 BOM and re-encodes non-UTF-8 bytes from Latin-1. It then
 * reads JSON when the first non-blank character is '{' or '[', CSV when the first line has
 * "position" and "name" columns, and a list of names otherwise. Every reader appends entries
 * through Add or AddName and attaches favorite groups through AddToGroup.
 */
#include "lists/ReferenceList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string_view>

#include "db/FixedWidthText.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "files/PartitionMaps.h"
#include "lists/Csv.h"

namespace lists {

namespace {

// Group numbers are accepted from 0 to kGroups - 1.
constexpr int kGroups = dblayout::kFavoriteGroupCount;

// A name as a record holds it: Latin-1 bytes, at most the 31 characters a service name keeps.
std::string RecordName(const QString& text) { return recordtext::Storable(ToRecord(text.trimmed()), 31); }

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(const char* text, size_t n) {
  // The loop walks by lead byte: ASCII takes one byte, and other lead bytes say how many
  // continuation bytes follow.
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  for (size_t i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t more;
    uint32_t v;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above start values
    // past U+10FFFF. Stray continuation bytes (80 to BF) also fall to the rejecting else.
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
      v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      v = c & 0x07;
    } else {
      return false;
    }
    // This rejects a sequence cut short by the end of the text. For example, with n = 5, i = 3 and
    // more = 2, only one byte follows the lead.
    if (n - i <= more) return false;
    for (size_t k = 1; k <= more; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      v = (v << 6) | (p[i + k] & 0x3F);
    }
    // For example, E0 80 80 decodes to 0, which is overlong, and ED A0 80 decodes to D800, which
    // is a surrogate.
    if ((more == 2 && (v < 0x800 || (v >= 0xD800 && v <= 0xDFFF))) ||
        (more == 3 && (v < 0x10000 || v > 0x10FFFF)))
      return false;
    i += more + 1;
  }
  return true;
}

// The value saturates rather than wraps: 40000 becomes 32767, and -1 stays -1.
int16_t Small(int64_t v) {
  return static_cast<int16_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t Clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The helpers that read text return -1 for text they do not know, which the key treats as unknown.
int TypeOfText(const std::string& t) {
  if (t == "TV" || t == "tv" || t == "0") return 0;
  if (t == "Radio" || t == "radio" || t == "1") return 1;
  if (t == "Data" || t == "data" || t == "2") return 2;
  return -1;
}

int DeliveryOfText(const std::string& t) {
  if (t == "satellite" || t == "1") return kDeliverySatellite;
  if (t == "terrestrial" || t == "2") return kDeliveryTerrestrial;
  return -1;
}

// H reads as 0 and V as 1.
int PolarityOfText(const std::string& t) { return t == "H" || t == "h" ? 0 : t == "V" || t == "v" ? 1 : -1; }

int64_t NumberOf(const std::string& t) {
  uint32_t v = 0;
  // Returns -1 for text that ParseDecimal rejects under the bound 0xFFFFFFFF.
  return recordtext::ParseDecimal(t, 0xFFFFFFFFu, &v) ? static_cast<int64_t>(v) : -1;
}

// The shown frequency (MHz on satellite, kHz on terrestrial) as the kHz the keys compare.
int64_t KeyFrequency(int delivery, int64_t shown) {
  // For example, satellite 11494 becomes 11494000 kHz, while terrestrial 474000 stays as it is.
  if (shown < 0) return -1;
  return delivery == kDeliveryTerrestrial ? shown : shown * 1000;
}

void AddToGroup(ReferenceList& out, std::map<int, size_t>& at, int group, const std::string& name,
                int member) {
  // Group numbers outside the range are dropped silently.
  if (group < 0 || group >= kGroups) return;
  auto it = at.find(group);
  // A group is created on its first mention, with that mention's name; later names are ignored.
  // `at` maps each group number to its index in out.groups, so groups keep their order of first
  // mention.
  if (it == at.end()) {
    it = at.emplace(group, out.groups.size()).first;
    out.groups.push_back({group, name, {}});
  }
  // A member of -1 only makes sure the group exists.
  if (member >= 0) out.groups[it->second].members.push_back(member);
}

// "1:News; 3:Sports": group numbers from 1 with their names.
std::vector<std::pair<int, std::string>> ParseFavoritesText(const std::string& text) {
  std::vector<std::pair<int, std::string>> out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t colon = text.find(':', i);
    if (colon == std::string::npos) break;
    const int64_t number = NumberOf(text.substr(i, colon - i));
    // The name runs to the next "; " that starts another "N:" entry.
    size_t end = colon + 1;
    // A "; " ends the name only when the text up to the next ':' reads as a number above 0. For
    // example, "1:News; Sport; 3:Films" gives group 0 "News; Sport" and group 2 "Films".
    for (;;) {
      end = text.find("; ", end);
      if (end == std::string::npos) break;
      const size_t nextColon = text.find(':', end + 2);
      if (nextColon != std::string::npos && NumberOf(text.substr(end + 2, nextColon - end - 2)) > 0) break;
      end += 2;
    }
    const std::string name =
        text.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    // Numbers outside 1 to kGroups are skipped, and the rest are stored from 0.
    if (number >= 1 && number <= kGroups) out.push_back({static_cast<int>(number - 1), name});
    if (end == std::string::npos) break;
    i = end + 2;
  }
  return out;
}

// An exported CSV list, read one record at a time.
bool FromCsv(const char* text, size_t size, ReferenceList& out, std::string& error) {
  // Maps each head-row field name to its column. With repeated names, the last column wins.
  std::map<std::string, size_t> column;
  size_t columns = 0, record = 0;
  std::map<int, size_t> groupAt;
  out.source = ReferenceList::Source::Csv;
  bool ok = true;
  const bool read = ForEachCsvRecord(
      text, size,
      [&](const CsvRow& row) {
        ++record;
        // The first record is the head row, and no service comes from it.
        if (record == 1) {
          for (size_t c = 0; c < row.size(); ++c) column[row[c]] = c;
          columns = row.size();
          out.hasGroups = column.count("favorites") > 0;
          return true;
        }
        if (row.size() == 1 && row[0].empty()) return true;  // an empty line
        // A row of the wrong width stops the whole read with an error.
        if (row.size() != columns) {
          error = "record " + std::to_string(record) + " has " + std::to_string(row.size()) +
                  " fields, the head row " + std::to_string(columns);
          ok = false;
          return false;
        }
        // A missing column reads as empty text, which each parser turns into unknown.
        auto get = [&](const char* name) -> std::string {
          const auto it = column.find(name);
          return it != column.end() && it->second < row.size() ? row[it->second] : std::string();
        };
        MatchKey key;
        key.type = TypeOfText(get("type"));
        key.delivery = DeliveryOfText(get("delivery"));
        const LongitudeReading longitude = ReadLongitude(get("longitude"));
        // Taking the value modulo 3600 wraps a full circle, so 3600 tenths becomes 0.
        if (longitude.kind == LongitudeReading::Kind::Valid) key.longitude = longitude.tenthsEast % 3600;
        key.frequency = KeyFrequency(key.delivery, NumberOf(get("frequency")));
        key.polarity = PolarityOfText(get("polarity"));
        key.serviceId = static_cast<int>(NumberOf(get("service_id")));
        ReferenceService flags;
        // Flags are kept only when both columns exist, so HasFlags does not report half-filled
        // flags.
        if (column.count("locked") && column.count("skipped")) {
          flags.hasFlags = true;
          flags.locked = get("locked") == "yes";
          flags.skipped = get("skipped") == "yes";
        }
        // The size before Add is the index the new entry gets, and the group members refer to it.
        const int index = static_cast<int>(out.size());
        out.Add(key, RecordName(QString::fromStdString(get("name"))), flags);
        for (const auto& g : ParseFavoritesText(get("favorites")))
          AddToGroup(out, groupAt, g.first, RecordName(QString::fromStdString(g.second)), index);
        return true;
      },
      error);
  // A read that fails gets the CSV prefix; a field-count error keeps its own message.
  if (!read) error = "the CSV cannot be read: " + error;
  return read && ok;
}

// One name per line.
void FromNames(const char* text, size_t size, ReferenceList& out) {
  out.source = ReferenceList::Source::Names;
  // Sized once: growing by doubling would hold the old and the new copy at once.
  out.nameEnds.reserve(static_cast<size_t>(std::count(text, text + size, '\n')) + 1);
  out.names.reserve(size);
  for (size_t start = 0; start < size;) {
    const void* lf = std::memchr(text + start, '\n', size - start);
    const size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - text) : size;
    // Trimming in RecordName removes a trailing '\r', so CRLF files read the same as LF files.
    const std::string name = RecordName(QString::fromUtf8(text + start, static_cast<qsizetype>(end - start)));
    if (!recordtext::Trim(name).empty()) out.AddName(name);
    // The next line starts past the LF. When there is no LF, start becomes size + 1 and the loop
    // ends.
    start = end + 1;
  }
}

int64_t JsonNumber(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(key);
  // A missing, null or non-number value reads as -1, and fractions are truncated.
  return v.isDouble() ? static_cast<int64_t>(v.toDouble()) : -1;
}

bool FromJson(const QJsonDocument& doc, ReferenceList& out, std::string& error) {
  // Every entry is checked before any is added, so a rejected file adds no services.
  if (!doc.isObject() || !doc.object().value("services").isArray()) {
    error = "the JSON is not a service list written by the export command";
    return false;
  }
  const QJsonArray services = doc.object().value("services").toArray();
  for (const auto& v : services)
    if (!v.isObject() || !v.toObject().contains("position")) {
      error = "the JSON is not a service list written by the export command";
      return false;
    }
  out.source = ReferenceList::Source::Json;
  // Maps each exported slot number to its reference index, so the members of the "favorites" array
  // can be resolved.
  std::map<int64_t, int> indexOfSlot;
  std::map<int, size_t> groupAt;
  for (const auto& v : services) {
    const QJsonObject o = v.toObject();
    MatchKey key;
    key.type = static_cast<int>(JsonNumber(o, "type"));
    key.delivery = static_cast<int>(JsonNumber(o, "delivery"));
    key.longitude = static_cast<int>(JsonNumber(o, "longitude"));
    if (key.longitude >= 0) key.longitude %= 3600;
    key.frequency = KeyFrequency(key.delivery, JsonNumber(o, "frequency"));
    key.polarity = static_cast<int>(JsonNumber(o, "polarity"));
    key.serviceId = static_cast<int>(JsonNumber(o, "service_id"));
    ReferenceService flags;
    if (o.value("locked").isBool() && o.value("skipped").isBool()) {
      flags.hasFlags = true;
      flags.locked = o.value("locked").toBool();
      flags.skipped = o.value("skipped").toBool();
    }
    const int index = static_cast<int>(out.size());
    if (o.contains("slot")) indexOfSlot[JsonNumber(o, "slot")] = index;
    out.Add(key, RecordName(o.value("name").toString()), flags);
  }
  // The groups with their own order when the list carries them, else from the services' groups.
  const QJsonArray favorites = doc.object().value("favorites").toArray();
  if (!favorites.isEmpty()) {
    out.hasGroups = true;
    for (const auto& v : favorites) {
      const QJsonObject g = v.toObject();
      const int group = static_cast<int>(JsonNumber(g, "group"));
      // Registers the group even when none of its members resolve.
      AddToGroup(out, groupAt, group, RecordName(g.value("name").toString()), -1);
      for (const auto& m : g.value("services").toArray()) {
        // Members that are not numbers read as -1, and members with no matching slot are skipped.
        const auto it = indexOfSlot.find(static_cast<int64_t>(m.toDouble(-1)));
        if (it != indexOfSlot.end()) AddToGroup(out, groupAt, group, "", it->second);
      }
    }
  } else {
    // Without a "favorites" array, groups are built from each service's own list. Having the key
    // at all, even empty, marks the reference as telling groups.
    for (size_t i = 0; i < static_cast<size_t>(services.size()); ++i) {
      const QJsonArray groups = services[static_cast<int>(i)].toObject().value("favorite_groups").toArray();
      if (services[static_cast<int>(i)].toObject().contains("favorite_groups")) out.hasGroups = true;
      for (const auto& g : groups)
        AddToGroup(out, groupAt, static_cast<int>(JsonNumber(g.toObject(), "group")),
                   RecordName(g.toObject().value("name").toString()), static_cast<int>(i));
    }
  }
  return true;
}

}  // namespace

ReferenceList ReferenceFromDatabase(const m_DataBase& db) {
  ReferenceList out;
  out.source = ReferenceList::Source::Database;
  const std::vector<ServiceFacts> services = ServicesInOrder(db);
  // Maps database slots to reference indexes, so group entries can be translated.
  std::vector<int> indexOfSlot(dblayout::kServiceCount, -1);
  for (const ServiceFacts& f : services) {
    ReferenceService flags;
    flags.hasFlags = true;
    flags.locked = f.locked;
    flags.skipped = f.skipped;
    indexOfSlot[static_cast<size_t>(f.slot)] = static_cast<int>(out.size());
    out.Add(KeyOf(f), f.name, flags);
  }
  out.hasGroups = db.FavoriteGroupsPresent();
  // All kGroups groups are added, empty ones included.
  if (out.hasGroups)
    for (int g = 0; g < kGroups; ++g) {
      ReferenceGroup group{g, db.GetFavoriteGroupName(g), {}};
      for (int i = 0; i < db.GetFavoriteGroupCount(g); ++i) {
        const int slot = db.GetFavoriteGroupEntry(g, i);
        // Entries out of range, or entries pointing to a slot that has no listed service, are
        // skipped.
        if (slot >= 0 && slot < dblayout::kServiceCount && indexOfSlot[static_cast<size_t>(slot)] >= 0)
          group.members.push_back(indexOfSlot[static_cast<size_t>(slot)]);
      }
      out.groups.push_back(group);
    }
  return out;
}

namespace {

// `text` is the file's bytes; it is taken over (and may be replaced by its UTF-8 form).
bool ParseText(std::string& text, ReferenceList& out, std::string& error) {
  // Resets `out` so that nothing from an earlier parse is kept.
  out = ReferenceList();
  size_t bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // Text that is not UTF-8 is read as Latin-1.
  if (!IsUtf8(text.data() + bom, text.size() - bom)) {
    const QByteArray utf8 =
        QString::fromLatin1(text.data() + bom, static_cast<qsizetype>(text.size() - bom)).toUtf8();
    // Frees the original bytes before the UTF-8 copy is taken in, so the large list is not held
    // twice.
    std::string().swap(text);
    text.assign(utf8.constData(), static_cast<size_t>(utf8.size()));
    bom = 0;
  }
  const char* data = text.data() + bom;
  const size_t size = text.size() - bom;
  const size_t first = std::string_view(data, size).find_first_not_of(" \t\r\n\f\v");
  if (first != std::string::npos && (data[first] == '{' || data[first] == '[')) {
    QJsonParseError parseError;
    // fromRawData does not copy, so `text` must outlive `doc`. FromJson copies what it needs into
    // `out` before this function returns.
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromRawData(data, static_cast<qsizetype>(size)), &parseError);
    if (doc.isNull()) {
      error = "the JSON cannot be read: " + parseError.errorString().toStdString() + " at character " +
              std::to_string(parseError.offset);
      return false;
    }
    return FromJson(doc, out, error);
  }
  // Only the first line is parsed to test for a CSV head.
  const size_t lineEnd = std::string_view(data, size).find_first_of("\r\n");
  std::vector<CsvRow> headRow;
  std::string ignored;
  // A head that fails to parse, or that lacks either column, means the file is read as a list of
  // names.
  if (ParseCsv(std::string(data, lineEnd == std::string::npos ? size : lineEnd), headRow, ignored) &&
      !headRow.empty()) {
    const CsvRow& h = headRow[0];
    if (std::find(h.begin(), h.end(), "position") != h.end() &&
        std::find(h.begin(), h.end(), "name") != h.end())
      return FromCsv(data, size, out, error);
  }
  FromNames(data, size, out);
  return true;
}

}  // namespace

void ReferenceList::Add(const MatchKey& key, const std::string& recordName, ReferenceService r) {
  r.frequency = Clamp32(key.frequency);
  r.serviceId = Clamp32(key.serviceId);
  r.delivery = Small(key.delivery);
  r.type = Small(key.type);
  r.longitude = Small(key.longitude);
  r.polarity = Small(key.polarity);
  // Entries added earlier by AddName get default fields (all -1, no flags), so services[i] still
  // lines up with name i. For example, after two AddName calls, this Add lands at index 2.
  services.resize(nameEnds.size());  // names added alone before have no fields
  services.push_back(r);
  AddName(recordName);
}

void ReferenceList::AddName(const std::string& recordName) {
  names += recordName;
  // Each end offset is cumulative over all names so far.
  nameEnds.push_back(static_cast<uint32_t>(names.size()));
}

std::string ReferenceList::Name(size_t i) const {
  // For example, names "AB" and "CDE" give nameEnds {2, 5}, and Name(1) is substr(2, 3), which is
  // "CDE".
  const size_t begin = i ? nameEnds[i - 1] : 0;
  return names.substr(begin, nameEnds[i] - begin);
}

MatchKey ReferenceList::Key(size_t i) const {
  // For a list of names only, Fields returns all -1, so only the name can match.
  const ReferenceService r = Fields(i);
  MatchKey k;
  k.delivery = r.delivery;
  k.type = r.type;
  k.longitude = r.longitude;
  k.frequency = r.frequency;
  k.polarity = r.polarity;
  k.serviceId = r.serviceId;
  k.name = FoldName(Name(i));
  return k;
}

bool ParseReferenceText(const std::string& bytes, ReferenceList& out, std::string& error) {
  // ParseText may replace its buffer, so it works on a copy.
  std::string text = bytes;
  return ParseText(text, out, error);
}

bool ReadReferenceFile(const std::string& path, const DatabaseReader& readDatabase, ReferenceList& out,
                       std::string& error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString().toStdString();
    return false;
  }
  // Read into one buffer sized for the file: a long list is held once, not in copies.
  std::string bytes;
  // The extra byte leaves room so appending the last chunk does not reallocate. A negative size
  // reserves only that byte.
  bytes.reserve(static_cast<size_t>(std::max<qint64>(file.size(), 0)) + 1);
  std::vector<char> chunk(1 << 16);
  for (;;) {
    const qint64 n = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
    // A read error stops the whole read; a read of 0 means end of file.
    if (n < 0) {
      error = file.errorString().toStdString();
      return false;
    }
    if (n == 0) break;
    bytes.append(chunk.data(), static_cast<size_t>(n));
  }
  file.close();
  // A NUL byte in the first 4096 bytes marks the file as binary.
  const bool binary = std::string_view(bytes.data(), std::min<size_t>(bytes.size(), 4096)).find('\0') !=
                      std::string_view::npos;
  if (binary) {
    // Frees the bytes before the database is loaded.
    std::string().swap(bytes);
    const uint8_t kind = m_DLDFile::ReadFileKind(path);
    // Only data and default .dld kinds are accepted.
    if (kind != files::kKindData && kind != files::kKindDefault) {
      error = "neither a .dld file nor a text list";
      return false;
    }
    const std::unique_ptr<m_DataBase> db = readDatabase(path, error);
    if (!db) return false;
    out = ReferenceFromDatabase(*db);
    return true;
  }
  return ParseText(bytes, out, error);
}

}  // namespace lists
