// The service list in service order as a file for people and other programs: CSV (RFC 4180 with
// a head row), JSON (the service objects of `dump --json` with the names of what they refer to)
// or an HTML table. Every text is UTF-8; record names are read as Latin-1 like the pages do.
#pragma once
#include <string>
#include <vector>

#include "lists/ServiceFacts.h"

class m_DataBase;

namespace lists {

enum class ExportFormat { Csv, Json, Html };

// "csv", "json" or "html".
bool ParseExportFormat(const std::string& text, ExportFormat& format);

struct ExportReport {
  int services = 0;
  std::string text;  // the file's content, UTF-8
};

ExportReport ExportServiceList(const m_DataBase& db, ExportFormat format);

// The columns of the CSV and HTML lists, in order (also the head row of the CSV).
const std::vector<std::string>& ExportColumns();
// The favorite groups of a service as the lists write them: "1:News; 3:Sports" (group numbers
// from 1, as the pages count them).
std::string FavoritesText(const m_DataBase& db, const ServiceFacts& facts);

}  // namespace lists
