/*
 * Compares two databases into a list of DiffItems and renders that list as sectioned text or as
 * JSON. CompareDatabases fills a DiffContext with both databases, their services in service order
 * and slot-to-position indexes. It runs the pairing pass before the per-section passes. It then
 * stable-sorts the items by section, so each pass keeps its own order within its group. The
 * helpers here turn values into the UTF-8 texts the passes store and the lines the report prints.
 */
#include "lists/DatabaseDiff.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "files/PartitionMaps.h"
#include "lists/DiffParts.h"

namespace lists {

namespace {

// Maps each slot to its place in `services`; a slot the order does not reach stays -1.
std::vector<int> IndexBySlot(const std::vector<ServiceFacts>& services) {
  std::vector<int> index(dblayout::kServiceCount, -1);
  for (size_t i = 0; i < services.size(); ++i)
    index[static_cast<size_t>(services[i].slot)] = static_cast<int>(i);
  return index;
}

// Any kind other than data or default reads "unknown".
const char* KindText(int kind) {
  return kind == files::kKindData ? "data" : kind == files::kKindDefault ? "default" : "unknown";
}

// Added items have only a new place and deleted items only an old one; every other action prints
// the new place.
std::string Positions(const DiffItem& item) {
  switch (item.action) {
    case DiffAction::Added: return " at position " + std::to_string(item.newPosition);
    case DiffAction::Deleted: return " (was at position " + std::to_string(item.oldPosition) + ")";
    case DiffAction::Moved:
      return " from position " + std::to_string(item.oldPosition) + " to " + std::to_string(item.newPosition);
    default: return " (position " + std::to_string(item.newPosition) + ")";
  }
}

// Example: two changes give "a 1 -> 2, b x -> y".
std::string ChangesText(const std::vector<FieldChange>& changes) {
  std::string out;
  for (const FieldChange& f : changes)
    out += (out.empty() ? "" : ", ") + f.field + " " + f.before + " -> " + f.after;
  return out;
}

// Names may hold control characters (a line feed among them): written as escapes, so that each
// item stays on one line.
std::string OneLine(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Bytes from 0x20 upward pass through, except 0x7F, so UTF-8 bytes above 0x7F are kept. Other
    // control bytes become \xNN: byte 0x01 gives \x01.
    if (b >= 0x20 && b != 0x7F) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out;
}

std::string ItemText(const DiffItem& item) {
  std::string out = DiffActionName(item.action);
  if (item.section == DiffSection::Service) {
    // For a rename, the first change holds the old and new names, and these are printed in place
    // of the subject.
    if (item.action == DiffAction::Renamed)
      return out + " \"" + item.changes.front().before + "\" to \"" + item.changes.front().after + "\"" +
             Positions(item);
    out += " " + item.subject + Positions(item);
    if (!item.detail.empty()) out += ": " + item.detail;
    if (!item.changes.empty()) out += ": " + ChangesText(item.changes);
    return out;
  }
  // A system item is printed from its first change alone.
  if (item.section == DiffSection::System)
    return item.subject + ": " + item.changes.front().before + " -> " + item.changes.front().after;
  out += " " + item.subject;
  if (!item.detail.empty()) out += ": " + item.detail;
  if (!item.changes.empty()) out += ": " + ChangesText(item.changes);
  return out;
}

}  // namespace

std::string Quoted(const std::string& recordText) {
  return "\"" + FromRecord(recordText).toStdString() + "\"";
}

// Slots are shown counting from 1, so slot 0 prints as "1 [longitude] "name"".
std::string SatelliteLabel(const m_DataBase& db, int slot) {
  return std::to_string(slot + 1) + " [" + db.GetAntennaLongitudeText(slot) + "] " +
         Quoted(db.GetAntennaName(slot));
}

std::string YesNoText(bool v) { return v ? "yes" : "no"; }

// Adds a change only when the values differ. The numeric overload compares the numbers and turns
// them into text only when they differ.
void Compare(std::vector<FieldChange>& out, const std::string& field, const std::string& before,
             const std::string& after) {
  if (before != after) out.push_back({field, before, after});
}

void Compare(std::vector<FieldChange>& out, const std::string& field, long before, long after) {
  if (before != after) out.push_back({field, std::to_string(before), std::to_string(after)});
}

const char* DiffSectionName(DiffSection section) {
  switch (section) {
    case DiffSection::File: return "file";
    case DiffSection::Service: return "services";
    case DiffSection::Transponder: return "transponders";
    case DiffSection::TerrestrialTransponder: return "terrestrial transponders";
    case DiffSection::Satellite: return "satellites";
    case DiffSection::Provider: return "providers";
    case DiffSection::CaSystem: return "CA systems";
    case DiffSection::Favorite: return "favorite groups";
    case DiffSection::System: return "system settings";
  }
  return "";
}

const char* DiffActionName(DiffAction action) {
  switch (action) {
    case DiffAction::Added: return "added";
    case DiffAction::Deleted: return "deleted";
    case DiffAction::Renamed: return "renamed";
    case DiffAction::Moved: return "moved";
    case DiffAction::Changed: return "changed";
    case DiffAction::Reordered: return "order changed";
  }
  return "";
}

DiffReport CompareDatabases(const m_DataBase& a, const m_DataBase& b) {
  DiffReport report;
  DiffContext c{a, b, ServicesInOrder(a), ServicesInOrder(b), {}, {}, {}, report};
  c.indexA = IndexBySlot(c.servicesA);
  c.indexB = IndexBySlot(c.servicesB);
  if (a.FileKind() != b.FileKind()) {
    DiffItem& item = c.Add(DiffSection::File, DiffAction::Changed, "file");
    Compare(item.changes, "kind", KindText(a.FileKind()), KindText(b.FileKind()));
  }
  PairDiffServices(c);
  DiffServices(c);
  DiffTransponders(c);
  DiffSatellites(c);
  DiffProvidersAndCas(c);
  DiffFavorites(c);
  DiffSystem(c);
  std::stable_sort(report.items.begin(), report.items.end(),
                   [](const DiffItem& x, const DiffItem& y) { return x.section < y.section; });
  return report;
}

std::string DiffReportText(const DiffReport& report) {
  if (report.Equal()) return "the databases are the same\n";
  std::string out;
  for (size_t i = 0; i < report.items.size(); ++i) {
    const DiffItem& item = report.items[i];
    // A header is written whenever the section changes; because the items are sorted by section,
    // each header appears once.
    if (i == 0 || report.items[i - 1].section != item.section)
      out += std::string(DiffSectionName(item.section)) + ":\n";
    out += "  " + OneLine(ItemText(item)) + "\n";
  }
  // Ends with the item count, in the singular for exactly one.
  out +=
      std::to_string(report.items.size()) + (report.items.size() == 1 ? " difference\n" : " differences\n");
  return out;
}

std::string DiffReportJson(const DiffReport& report) {
  QJsonArray items;
  for (const DiffItem& item : report.items) {
    QJsonObject o;
    o["section"] = DiffSectionName(item.section);
    o["action"] = DiffActionName(item.action);
    o["subject"] = QString::fromStdString(item.subject);
    if (!item.detail.empty()) o["detail"] = QString::fromStdString(item.detail);
    // A position of 0 means the service has no place and is left out, as are empty detail and
    // changes.
    if (item.oldPosition) o["old_position"] = item.oldPosition;
    if (item.newPosition) o["new_position"] = item.newPosition;
    QJsonArray changes;
    for (const FieldChange& f : item.changes)
      changes.append(QJsonObject{{"field", QString::fromStdString(f.field)},
                                 {"before", QString::fromStdString(f.before)},
                                 {"after", QString::fromStdString(f.after)}});
    if (!changes.isEmpty()) o["changes"] = changes;
    items.append(o);
  }
  QJsonObject root;
  // "equal" is true only when there are no items.
  root["equal"] = report.Equal();
  root["differences"] = items;
  return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace lists
