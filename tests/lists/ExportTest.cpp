// The exported service list read back: CSV with a small RFC 4180 reader of its own, JSON against
// `dump --json`, HTML as a table.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "ListFixtures.h"
#include "db/RecordLatin1.h"
#include "lists/Csv.h"
#include "lists/DatabaseJson.h"
#include "lists/ServiceExport.h"

namespace {

using namespace listfixtures;

// RFC 4180: CRLF between records, quoted fields with doubled quotes.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  // Starts with one row holding one empty field, so the first character always has a field to
  // append to; each comma or line break adds the next empty field or row before it is needed.
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Taken afresh on every character because emplace_back on rows or on the last row can
    // reallocate and leave an older reference dangling.
    std::string& field = rows.back().back();
    if (quoted) {
      // Inside quotes a doubled quote gives one literal quote: text[i++] appends the first and
      // skips the second, so "a""b" reads as a"b.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
        field += text[i++];
      else if (c == '"')
        quoted = false;
      else
        field += c;
    } else if (c == '"') {
      // The opening quote only switches state and is not kept in the field.
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      field += c;
    }
  }
  // Text that ends with CRLF leaves one more row holding a single empty field; dropping it makes
  // 420 services plus the head read as 421 rows.
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

// Names come out of the database as record text, while the export writes UTF-8, so expected values
// pass through FromRecord before comparison.
std::string Utf8(const std::string& record) { return FromRecord(record).toStdString(); }

// Names that need quoting or are not ASCII.
void PlantAwkwardNames(m_DataBase& db) {
  // The first three services in the order get the awkward names; later checks rely on them being
  // rows 1 to 3 of the CSV and index 1 of the JSON.
  const std::vector<int> order = db.ServiceOrder();
  db.SetServiceName(order[0], "Comma, \"Quote\"");
  db.SetServiceName(order[1], "T\xE9l\xE9 1");  // Latin-1 bytes of "Télé 1"
  db.SetServiceName(order[2], "Line\r\nBreak <b>");
}

TEST(Export, CsvReadsBackWithTheRightRowsAndFields) {
  auto db = Demo();
  PlantAwkwardNames(*db);
  const auto report = lists::ExportServiceList(*db, lists::ExportFormat::Csv);
  EXPECT_EQ(report.services, 420);
  const auto rows = ReadCsv(report.text);
  ASSERT_EQ(rows.size(), 421u);
  const std::vector<std::string> head = rows[0];
  EXPECT_EQ(head, lists::ExportColumns());
  // Columns are looked up by head name, so the checks do not depend on the column order of
  // ExportColumns.
  auto col = [&](const char* name) { return std::find(head.begin(), head.end(), name) - head.begin(); };

  const std::vector<int> order = db->ServiceOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    const auto& row = rows[i + 1];
    const int s = order[i];
    ASSERT_EQ(row.size(), head.size()) << i;
    // Row i + 1 belongs to order[i] because row 0 is the head, and the position text is 1-based.
    EXPECT_EQ(row[col("position")], std::to_string(i + 1));
    EXPECT_EQ(row[col("name")], Utf8(db->GetServiceName(s)));
    EXPECT_EQ(row[col("service_id")], db->GetServiceIdText(s));
    EXPECT_EQ(row[col("audio_pid")], db->GetServiceAudioPidText(s));
    EXPECT_EQ(row[col("locked")], db->IsServiceLocked(s) ? "yes" : "no");
    EXPECT_EQ(row[col("provider")], Utf8(db->GetProviderName(db->GetServiceProvider(s))));
    const int tp = db->GetServiceTransponder(s);
    // Only delivery kind 1 is checked against the satellite transponder fields; every other kind
    // must read terrestrial, with the terrestrial frequency and an empty longitude.
    if (db->GetServiceDelivery(s) == 1) {
      EXPECT_EQ(row[col("satellite")], Utf8(db->GetAntennaName(db->GetTransponderSatellite(tp))));
      EXPECT_EQ(row[col("frequency")], std::to_string(db->GetTransponderFrequency(tp)));
      EXPECT_EQ(row[col("polarity")], db->GetTransponderPolarityText(tp));
      EXPECT_EQ(row[col("symbol_rate")], std::to_string(db->GetTransponderSymbolRate(tp)));
    } else {
      EXPECT_EQ(row[col("delivery")], "terrestrial");
      EXPECT_EQ(row[col("frequency")], std::to_string(db->GetTerTransponderFrequency(tp)));
      EXPECT_EQ(row[col("longitude")], "");
    }
    // Builds the expected text from the 32 favorite bits: group g is written as g + 1, then a
    // colon and its name, joined by "; ", so bits 0 and 2 give "1:<name>; 3:<name>".
    std::string groups;
    for (int g = 0; g < 32; ++g)
      if (db->IsServiceInFavorite(s, 1u << g))
        groups +=
            (groups.empty() ? "" : "; ") + std::to_string(g + 1) + ":" + Utf8(db->GetFavoriteGroupName(g));
    EXPECT_EQ(row[col("favorites")], groups);
  }
  EXPECT_EQ(rows[1][col("name")], "Comma, \"Quote\"");
  // Each Latin-1 byte planted for this name must come out as its two-byte UTF-8 sequence.
  EXPECT_EQ(rows[2][col("name")], "T\xC3\xA9l\xC3\xA9 1");
  EXPECT_EQ(rows[3][col("name")], "Line\r\nBreak <b>");
  EXPECT_EQ(rows[1][col("longitude")], LongitudeText(db->GetAntennaLongitude(db->GetTransponderSatellite(
                                           db->GetServiceTransponder(order[0])))));
}

TEST(Export, JsonServicesCarryTheFieldsOfTheDump) {
  auto db = Demo();
  PlantAwkwardNames(*db);
  const QJsonObject exported =
      QJsonDocument::fromJson(
          QByteArray::fromStdString(lists::ExportServiceList(*db, lists::ExportFormat::Json).text))
          .object();
  const QJsonObject dump = QJsonDocument::fromJson(QByteArray::fromStdString(DumpJson(*db))).object();
  std::map<int, QJsonObject> dumped;
  // Dumped services are keyed by slot, so each exported service can be matched whatever its
  // position in the order.
  for (const auto& v : dump["services"].toArray()) dumped[v.toObject()["slot"].toInt()] = v.toObject();

  const QJsonArray services = exported["services"].toArray();
  const std::vector<int> order = db->ServiceOrder();
  ASSERT_EQ(services.size(), static_cast<qsizetype>(order.size()));
  for (size_t i = 0; i < order.size(); ++i) {
    const QJsonObject o = services[static_cast<qsizetype>(i)].toObject();
    EXPECT_EQ(o["slot"].toInt(), order[i]);
    EXPECT_EQ(o["position"].toInt(), static_cast<int>(i) + 1);
    const QJsonObject& d = dumped[order[i]];
    // Only keys of the dump are compared, so the export may add fields such as position, but it
    // must repeat every dumped field with the same value.
    for (const QString& key : d.keys())
      EXPECT_EQ(o[key], d[key]) << key.toStdString() << " of slot " << order[i];
  }
  EXPECT_EQ(services[1].toObject()["name"].toString(), QString::fromUtf8("T\xC3\xA9l\xC3\xA9 1"));
  EXPECT_EQ(exported["favorites"], dump["favorites"]);
}

TEST(Export, HtmlIsOneEscapedTableRowPerService) {
  auto db = Demo();
  PlantAwkwardNames(*db);
  const std::string html = lists::ExportServiceList(*db, lists::ExportFormat::Html).text;
  size_t rows = 0;
  // Searching again from at + 1 counts each "<tr>" once; 421 means one head row plus one row per
  // service.
  for (size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rows;
  EXPECT_EQ(rows, 421u);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<td>Comma, &quot;Quote&quot;</td>"), std::string::npos);
  EXPECT_NE(html.find("Break &lt;b&gt;</td>"), std::string::npos);
  // No raw "<b>" anywhere shows that the planted name was escaped and not passed through as
  // markup.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  // People read the table: its heads are words, the field names stay in CSV and JSON.
  EXPECT_NE(html.find("<th>Symbol rate</th><th>Provider</th><th>Service ID</th><th>PMT PID</th>"),
            std::string::npos);
  EXPECT_EQ(html.find("symbol_rate"), std::string::npos);
  EXPECT_EQ(html.find("pmt_pid"), std::string::npos);
}

}  // namespace

namespace {

TEST(Export, ListReaderTakesBackWhatTheWriterWrites) {
  // The rows cover a comma, doubled quotes, an embedded CRLF, an empty field and a field that is
  // just two quote characters, all of which must survive writing and reading back.
  const std::vector<lists::CsvRow> rows = {
      {"position", "name", "favorites"},
      {"1", "Comma, \"Quote\"", ""},
      {"2", "Line\r\nBreak", "1:News; 3:Sports"},
      {"3", "", "\"\""},
  };
  std::string text;
  for (const auto& row : rows) text += lists::CsvRecord(row);
  std::vector<lists::CsvRow> back;
  std::string error;
  ASSERT_TRUE(lists::ParseCsv(text, back, error)) << error;
  EXPECT_EQ(back, rows);
  // Bare line feeds end records too, and a last record may lack its line break.
  ASSERT_TRUE(lists::ParseCsv("a,b\n1,2", back, error));
  EXPECT_EQ(back, (std::vector<lists::CsvRow>{{"a", "b"}, {"1", "2"}}));
}

}  // namespace
