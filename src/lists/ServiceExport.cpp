/*
 * Writes a database's services, in the order ServicesInOrder returns, as CSV, JSON or HTML. One
 * static column table pairs each field name with an HTML heading and a cell function. The CSV and
 * HTML rows are built from it, and ExportColumns takes the CSV head row from the same table, so
 * the heads and the fields stay in step. JSON starts from ServiceJson for each slot and adds the
 * shown-unit fields, the service's favorite groups, the file kind and FavoritesJson. FavoritesText
 * writes "N:name" pairs joined by "; ", the form ParseFavoritesText in the reference reader reads
 * back.
 */
#include "lists/ServiceExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <functional>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "lists/Csv.h"
#include "lists/DatabaseJson.h"

namespace lists {

namespace {

std::string Utf8(const std::string& recordText) { return FromRecord(recordText).toStdString(); }

// A negative value gives an empty cell, so -1 exports as "".
std::string Num(int64_t v) { return v < 0 ? std::string() : std::to_string(v); }

std::string YesNo(bool v) { return v ? "yes" : "no"; }

// The frequency as the pages show it: MHz for a satellite transponder, kHz for a terrestrial one.
int64_t ShownFrequency(const ServiceFacts& f) {
  if (f.frequency < 0) return -1;
  // For example, 11494000 kHz shows as 11494; the division truncates.
  return f.delivery == kDeliveryTerrestrial ? f.frequency : f.frequency / 1000;
}

using Cell = std::function<std::string(const m_DataBase&, const ServiceFacts&)>;

struct Column {
  const char* name;  // the field name of CSV and JSON, which apply-order reads back
  const char* head;  // the head of the HTML table, for people
  Cell cell;
};

// The table is built once. Its order is the column order for CSV, HTML and the head row alike.
const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = {
      {"position", "No.", [](const m_DataBase&, const ServiceFacts& f) { return Num(f.position); }},
      {"name", "Name", [](const m_DataBase&, const ServiceFacts& f) { return Utf8(f.name); }},
      {"type", "Type",
       [](const m_DataBase&, const ServiceFacts& f) { return std::string(ServiceTypeText(f.type)); }},
      {"delivery", "Delivery",
       [](const m_DataBase&, const ServiceFacts& f) { return std::string(DeliveryText(f.delivery)); }},
      {"satellite", "Satellite",
       [](const m_DataBase&, const ServiceFacts& f) { return Utf8(f.satelliteName); }},
      {"longitude", "Position",
       [](const m_DataBase&, const ServiceFacts& f) { return LongitudeText(f.longitude); }},
      {"frequency", "Frequency",
       [](const m_DataBase&, const ServiceFacts& f) { return Num(ShownFrequency(f)); }},
      {"polarity", "Polarity",
       [](const m_DataBase&, const ServiceFacts& f) { return std::string(PolarityText(f.polarity)); }},
      {"symbol_rate", "Symbol rate",
       [](const m_DataBase&, const ServiceFacts& f) { return Num(f.symbolRate); }},
      {"provider", "Provider", [](const m_DataBase&, const ServiceFacts& f) { return Utf8(f.providerName); }},
      {"service_id", "Service ID", [](const m_DataBase&, const ServiceFacts& f) { return Num(f.serviceId); }},
      {"pmt_pid", "PMT PID", [](const m_DataBase&, const ServiceFacts& f) { return Num(f.pmtPid); }},
      {"video_pid", "Video PID", [](const m_DataBase&, const ServiceFacts& f) { return Num(f.videoPid); }},
      {"audio_pid", "Audio PID", [](const m_DataBase&, const ServiceFacts& f) { return Num(f.audioPid); }},
      {"pcr_pid", "PCR PID", [](const m_DataBase&, const ServiceFacts& f) { return Num(f.pcrPid); }},
      {"locked", "Locked", [](const m_DataBase&, const ServiceFacts& f) { return YesNo(f.locked); }},
      {"skipped", "Skipped", [](const m_DataBase&, const ServiceFacts& f) { return YesNo(f.skipped); }},
      {"scrambled", "Scrambled", [](const m_DataBase&, const ServiceFacts& f) { return YesNo(f.scrambled); }},
      {"hd", "HD", [](const m_DataBase&, const ServiceFacts& f) { return YesNo(f.hd); }},
      {"favorites", "Favorites",
       [](const m_DataBase& db, const ServiceFacts& f) { return FavoritesText(db, f); }},
  };
  return columns;
}

std::vector<int> FavoriteGroupsOf(const m_DataBase& db, const ServiceFacts& f) {
  std::vector<int> groups;
  if (!db.FavoriteGroupsPresent()) return groups;
  for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g)
    if (f.favorites & (1u << g)) groups.push_back(g);
  return groups;
}

std::string Csv(const m_DataBase& db, const std::vector<ServiceFacts>& rows) {
  std::string out = CsvRecord(ExportColumns());
  for (const ServiceFacts& f : rows) {
    CsvRow fields;
    // The fields come from the same table as ExportColumns, so each row matches the head row's
    // width.
    for (const Column& c : Columns()) fields.push_back(c.cell(db, f));
    out += CsvRecord(fields);
  }
  return out;
}

// Negative values become JSON null, which JsonNumber in the reader reads as -1.
QJsonValue OrNull(int64_t v) { return v < 0 ? QJsonValue() : QJsonValue(static_cast<qint64>(v)); }

std::string Json(const m_DataBase& db, const std::vector<ServiceFacts>& rows) {
  QJsonArray services;
  for (const ServiceFacts& f : rows) {
    // Starts from ServiceJson's object and overwrites or adds keys on it.
    QJsonObject o = ServiceJson(db, f.slot);
    o["position"] = f.position;
    o["satellite_name"] = FromRecord(f.satelliteName);
    o["longitude"] = OrNull(f.longitude);
    // Writes the shown unit (MHz on satellite), which KeyFrequency in the reader turns back into
    // kHz.
    o["frequency"] = OrNull(ShownFrequency(f));
    o["polarity"] = OrNull(f.polarity);
    o["symbol_rate"] = OrNull(f.symbolRate);
    o["provider_name"] = FromRecord(f.providerName);
    QJsonArray groups;
    for (int g : FavoriteGroupsOf(db, f)) {
      QJsonObject group;
      group["group"] = g;
      group["name"] = FromRecord(db.GetFavoriteGroupName(g));
      groups.append(group);
    }
    // Set even when empty. The reader treats the key's presence as the list telling groups.
    o["favorite_groups"] = groups;
    services.append(o);
  }
  QJsonObject root;
  root["kind"] = db.FileKind();
  root["services"] = services;
  root["favorites"] = FavoritesJson(db);
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

std::string Escape(const std::string& utf8) {
  return QString::fromStdString(utf8).toHtmlEscaped().toStdString();
}

std::string Html(const m_DataBase& db, const std::vector<ServiceFacts>& rows) {
  std::string out =
      "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Service list</title>\n<style>\n"
      "body { font-family: sans-serif; }\n"
      "table { border-collapse: collapse; }\n"
      "th, td { border: 1px solid #999; padding: 2px 6px; text-align: left; white-space: nowrap; }\n"
      "th { background: #e4e4e4; }\n"
      "tr:nth-child(even) td { background: #f6f6f6; }\n"
      "</style>\n</head>\n<body>\n<table>\n<thead>\n<tr>";
  // Both the heads and the cells are escaped, since names come from the database.
  for (const Column& c : Columns()) out += "<th>" + Escape(c.head) + "</th>";
  out += "</tr>\n</thead>\n<tbody>\n";
  for (const ServiceFacts& f : rows) {
    out += "<tr>";
    for (const Column& c : Columns()) out += "<td>" + Escape(c.cell(db, f)) + "</td>";
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n</body>\n</html>\n";
  return out;
}

}  // namespace

// On failure `format` is left untouched. The match is case-sensitive.
bool ParseExportFormat(const std::string& text, ExportFormat& format) {
  if (text == "csv")
    format = ExportFormat::Csv;
  else if (text == "json")
    format = ExportFormat::Json;
  else if (text == "html")
    format = ExportFormat::Html;
  else
    return false;
  return true;
}

const std::vector<std::string>& ExportColumns() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Column& c : Columns()) v.push_back(c.name);
    return v;
  }();
  return names;
}

std::string FavoritesText(const m_DataBase& db, const ServiceFacts& f) {
  std::string out;
  for (int g : FavoriteGroupsOf(db, f)) {
    if (!out.empty()) out += "; ";
    // Group numbers are written from 1. For example, groups 0 and 2 named "News" and "Films" give
    // "1:News; 3:Films".
    out += std::to_string(g + 1) + ":" + Utf8(db.GetFavoriteGroupName(g));
  }
  return out;
}

ExportReport ExportServiceList(const m_DataBase& db, ExportFormat format) {
  const std::vector<ServiceFacts> rows = ServicesInOrder(db);
  ExportReport r;
  r.services = static_cast<int>(rows.size());
  // Any format that is not CSV or JSON is written as HTML.
  r.text = format == ExportFormat::Csv    ? Csv(db, rows)
           : format == ExportFormat::Json ? Json(db, rows)
                                          : Html(db, rows);
  return r;
}

}  // namespace lists
