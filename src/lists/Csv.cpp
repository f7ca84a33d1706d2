/*
 * Writes and reads comma-separated records. Field quotes a value only when it holds a comma, a
 * quote, a CR or an LF. ForEachCsvRecord is a single-pass state machine that hands each record to
 * a callback as soon as it ends, and ParseCsv collects every record through it.
 */
#include "lists/Csv.h"

namespace lists {

namespace {

// Example: a"b becomes "a""b", with its quote doubled and the whole value quoted.
std::string Field(const std::string& f) {
  if (f.find_first_of(",\"\r\n") == std::string::npos) return f;
  std::string out = "\"";
  for (char c : f) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string CsvRecord(const CsvRow& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += Field(fields[i]);
  }
  return out + "\r\n";
}

bool ParseCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& error) {
  rows.clear();
  return ForEachCsvRecord(
      text.data(), text.size(),
      [&rows](const CsvRow& row) {
        rows.push_back(row);
        return true;
      },
      error);
}

bool ForEachCsvRecord(const char* text, size_t n, const std::function<bool(const CsvRow&)>& record,
                      std::string& error) {
  CsvRow row;
  std::string field;
  bool quoted = false;      // inside a quoted field
  bool afterQuote = false;  // a quoted field has just ended
  bool started = false;     // the current record has begun
  size_t line = 1, quoteLine = 1;
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote stands for one quote character.
      if (c == '"' && i + 1 < n && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        afterQuote = true;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == ',') {
      row.push_back(field);
      field.clear();
      afterQuote = false;
      started = true;
    } else if (c == '\r' || c == '\n') {
      // An empty line still gives a record with one empty field.
      row.push_back(field);
      field.clear();
      if (!record(row)) return true;
      row.clear();
      // Clearing `started` here is why a trailing line break adds no empty record.
      afterQuote = started = false;
      // CRLF is taken as a single break.
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      ++line;
    } else if (afterQuote) {
      error = "text after a closing quote on line " + std::to_string(line);
      return false;
    } else if (c == '"') {
      // A quote may only open an empty field: any text before it, even spaces, is an error.
      if (!field.empty()) {
        error = "a quote inside an unquoted field on line " + std::to_string(line);
        return false;
      }
      quoted = started = true;
      quoteLine = line;
    } else {
      field += c;
      started = true;
    }
  }
  if (quoted) {
    error = "a quoted field that starts on line " + std::to_string(quoteLine) + " never ends";
    return false;
  }
  if (started) {
    row.push_back(field);
    record(row);
  }
  return true;
}

}  // namespace lists
