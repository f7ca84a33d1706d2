#include "lists/ReferenceList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <map>
#include <memory>

#include "db/FixedWidthText.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "files/PartitionMaps.h"
#include "lists/Csv.h"

namespace lists {

namespace {

constexpr int kGroups = dblayout::kFavoriteGroupCount;

// A name as a record holds it: Latin-1 bytes, at most the 31 characters a service name keeps.
std::string RecordName(const QString& text) { return recordtext::Storable(ToRecord(text.trimmed()), 31); }

QString DecodeText(const std::string& bytes) {
  std::string b = bytes;
  if (b.compare(0, 3, "\xEF\xBB\xBF") == 0) b.erase(0, 3);
  const QByteArray raw = QByteArray::fromStdString(b);
  const QString utf8 = QString::fromUtf8(raw);
  // Text that is not UTF-8 decodes with replacement characters; such a file is read as Latin-1.
  if (utf8.toUtf8() == raw) return utf8;
  return QString::fromLatin1(raw);
}

ReferenceService Named(const std::string& recordName) {
  ReferenceService r;
  r.name = recordName;
  r.key.name = FoldName(recordName);
  return r;
}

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

int PolarityOfText(const std::string& t) { return t == "H" || t == "h" ? 0 : t == "V" || t == "v" ? 1 : -1; }

int64_t NumberOf(const std::string& t) {
  uint32_t v = 0;
  return recordtext::ParseDecimal(t, 0xFFFFFFFFu, &v) ? static_cast<int64_t>(v) : -1;
}

// The shown frequency (MHz on satellite, kHz on terrestrial) as the kHz the keys compare.
int64_t KeyFrequency(int delivery, int64_t shown) {
  if (shown < 0) return -1;
  return delivery == kDeliveryTerrestrial ? shown : shown * 1000;
}

void AddToGroup(ReferenceList& out, std::map<int, size_t>& at, int group, const std::string& name,
                int member) {
  if (group < 0 || group >= kGroups) return;
  auto it = at.find(group);
  if (it == at.end()) {
    it = at.emplace(group, out.groups.size()).first;
    out.groups.push_back({group, name, {}});
  }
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
    for (;;) {
      end = text.find("; ", end);
      if (end == std::string::npos) break;
      const size_t nextColon = text.find(':', end + 2);
      if (nextColon != std::string::npos && NumberOf(text.substr(end + 2, nextColon - end - 2)) > 0) break;
      end += 2;
    }
    const std::string name =
        text.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    if (number >= 1 && number <= kGroups) out.push_back({static_cast<int>(number - 1), name});
    if (end == std::string::npos) break;
    i = end + 2;
  }
  return out;
}

bool FromCsv(const std::vector<CsvRow>& rows, ReferenceList& out, std::string& error) {
  std::map<std::string, size_t> column;
  for (size_t c = 0; c < rows[0].size(); ++c) column[rows[0][c]] = c;
  auto get = [&](const CsvRow& row, const char* name) -> std::string {
    const auto it = column.find(name);
    return it != column.end() && it->second < row.size() ? row[it->second] : std::string();
  };
  out.source = ReferenceList::Source::Csv;
  out.hasGroups = column.count("favorites") > 0;
  std::map<int, size_t> groupAt;
  for (size_t i = 1; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    if (row.size() == 1 && row[0].empty()) continue;  // an empty line
    if (row.size() != rows[0].size()) {
      error = "record " + std::to_string(i + 1) + " has " + std::to_string(row.size()) +
              " fields, the head row " + std::to_string(rows[0].size());
      return false;
    }
    ReferenceService r = Named(RecordName(QString::fromStdString(get(row, "name"))));
    r.key.type = TypeOfText(get(row, "type"));
    r.key.delivery = DeliveryOfText(get(row, "delivery"));
    const LongitudeReading longitude = ReadLongitude(get(row, "longitude"));
    if (longitude.kind == LongitudeReading::Kind::Valid) r.key.longitude = longitude.tenthsEast % 3600;
    r.key.frequency = KeyFrequency(r.key.delivery, NumberOf(get(row, "frequency")));
    r.key.polarity = PolarityOfText(get(row, "polarity"));
    r.key.serviceId = static_cast<int>(NumberOf(get(row, "service_id")));
    if (column.count("locked") && column.count("skipped")) {
      r.hasFlags = true;
      r.locked = get(row, "locked") == "yes";
      r.skipped = get(row, "skipped") == "yes";
    }
    const int index = static_cast<int>(out.services.size());
    out.services.push_back(r);
    for (const auto& g : ParseFavoritesText(get(row, "favorites")))
      AddToGroup(out, groupAt, g.first, RecordName(QString::fromStdString(g.second)), index);
  }
  return true;
}

int64_t JsonNumber(const QJsonObject& o, const char* key) {
  const QJsonValue v = o.value(key);
  return v.isDouble() ? static_cast<int64_t>(v.toDouble()) : -1;
}

bool FromJson(const QJsonDocument& doc, ReferenceList& out, std::string& error) {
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
  std::map<int64_t, int> indexOfSlot;
  std::map<int, size_t> groupAt;
  for (const auto& v : services) {
    const QJsonObject o = v.toObject();
    ReferenceService r = Named(RecordName(o.value("name").toString()));
    r.key.type = static_cast<int>(JsonNumber(o, "type"));
    r.key.delivery = static_cast<int>(JsonNumber(o, "delivery"));
    r.key.longitude = static_cast<int>(JsonNumber(o, "longitude"));
    if (r.key.longitude >= 0) r.key.longitude %= 3600;
    r.key.frequency = KeyFrequency(r.key.delivery, JsonNumber(o, "frequency"));
    r.key.polarity = static_cast<int>(JsonNumber(o, "polarity"));
    r.key.serviceId = static_cast<int>(JsonNumber(o, "service_id"));
    if (o.value("locked").isBool() && o.value("skipped").isBool()) {
      r.hasFlags = true;
      r.locked = o.value("locked").toBool();
      r.skipped = o.value("skipped").toBool();
    }
    const int index = static_cast<int>(out.services.size());
    if (o.contains("slot")) indexOfSlot[JsonNumber(o, "slot")] = index;
    out.services.push_back(r);
  }
  // The groups with their own order when the list carries them, else from the services' groups.
  const QJsonArray favorites = doc.object().value("favorites").toArray();
  if (!favorites.isEmpty()) {
    out.hasGroups = true;
    for (const auto& v : favorites) {
      const QJsonObject g = v.toObject();
      const int group = static_cast<int>(JsonNumber(g, "group"));
      AddToGroup(out, groupAt, group, RecordName(g.value("name").toString()), -1);
      for (const auto& m : g.value("services").toArray()) {
        const auto it = indexOfSlot.find(static_cast<int64_t>(m.toDouble(-1)));
        if (it != indexOfSlot.end()) AddToGroup(out, groupAt, group, "", it->second);
      }
    }
  } else {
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
  std::vector<int> indexOfSlot(dblayout::kServiceCount, -1);
  for (const ServiceFacts& f : services) {
    ReferenceService r;
    r.key = KeyOf(f);
    r.name = f.name;
    r.hasFlags = true;
    r.locked = f.locked;
    r.skipped = f.skipped;
    indexOfSlot[static_cast<size_t>(f.slot)] = static_cast<int>(out.services.size());
    out.services.push_back(r);
  }
  out.hasGroups = db.FavoriteGroupsPresent();
  if (out.hasGroups)
    for (int g = 0; g < kGroups; ++g) {
      ReferenceGroup group{g, db.GetFavoriteGroupName(g), {}};
      for (int i = 0; i < db.GetFavoriteGroupCount(g); ++i) {
        const int slot = db.GetFavoriteGroupEntry(g, i);
        if (slot >= 0 && slot < dblayout::kServiceCount && indexOfSlot[static_cast<size_t>(slot)] >= 0)
          group.members.push_back(indexOfSlot[static_cast<size_t>(slot)]);
      }
      out.groups.push_back(group);
    }
  return out;
}

bool ParseReferenceText(const std::string& bytes, ReferenceList& out, std::string& error) {
  out = ReferenceList();
  const QString text = DecodeText(bytes);
  const QString head = text.trimmed();
  if (head.startsWith('{') || head.startsWith('[')) {
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (doc.isNull()) {
      error = "the JSON cannot be read: " + parseError.errorString().toStdString() + " at character " +
              std::to_string(parseError.offset);
      return false;
    }
    return FromJson(doc, out, error);
  }
  const std::string utf8 = text.toStdString();
  const std::string firstLine = utf8.substr(0, utf8.find_first_of("\r\n"));
  std::vector<CsvRow> headRow;
  std::string ignored;
  if (ParseCsv(firstLine, headRow, ignored) && !headRow.empty()) {
    const CsvRow& h = headRow[0];
    const bool csv = std::find(h.begin(), h.end(), "position") != h.end() &&
                     std::find(h.begin(), h.end(), "name") != h.end();
    if (csv) {
      std::vector<CsvRow> rows;
      if (!ParseCsv(utf8, rows, error)) {
        error = "the CSV cannot be read: " + error;
        return false;
      }
      return FromCsv(rows, out, error);
    }
  }
  out.source = ReferenceList::Source::Names;
  for (const QString& line : text.split('\n')) {
    const std::string name = RecordName(line);
    if (!recordtext::Trim(name).empty()) out.services.push_back(Named(name));
  }
  return true;
}

bool ReadReferenceFile(const std::string& path, const DatabaseReader& readDatabase, ReferenceList& out,
                       std::string& error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString().toStdString();
    return false;
  }
  const QByteArray bytes = file.readAll();
  file.close();
  const uint8_t kind = m_DLDFile::ReadFileKind(path);
  const bool binary = bytes.left(4096).contains('\0');
  if (binary) {
    if (kind != files::kKindData && kind != files::kKindDefault) {
      error = "neither a .dld file nor a text list";
      return false;
    }
    const std::unique_ptr<m_DataBase> db = readDatabase(path, error);
    if (!db) return false;
    out = ReferenceFromDatabase(*db);
    return true;
  }
  return ParseReferenceText(bytes.toStdString(), out, error);
}

}  // namespace lists
