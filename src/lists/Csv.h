// Comma-separated values as RFC 4180 has them: fields separated by commas, records by CRLF, a
// field with a comma, a quote or a line break quoted and its quotes doubled.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lists {

using CsvRow = std::vector<std::string>;

// One record with its CRLF.
std::string CsvRecord(const CsvRow& fields);

// Reads every record of `text` (a trailing line break ends the last record, it does not start an
// empty one; a bare LF is taken as a record end too). False, with the reason, for a quoted
// field that never ends or a quote inside an unquoted field.
bool ParseCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& error);
// The same reading, one record at a time: `record` gets each in turn and returns false to stop
// (which is no error). Holds only the record being read.
bool ForEachCsvRecord(const char* text, size_t size, const std::function<bool(const CsvRow&)>& record,
                      std::string& error);

}  // namespace lists
