/*
 * Reads SatcoDX channel files from disk or from memory into SdxFile values. ReadSdxFile checks the
 * path and loads the whole file. ParseSdx uses RecordSizeOf to pick the record length, splits the
 * bytes into complete records and converts each record's numbers with ParseNumberField. Any
 * failure returns an SdxFile with ok false, an error text and no records. Only the first record
 * supplies the orbital position and the satellite name.
 */
#include "import/SatcoDxFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace satcodx {

namespace {

// Byte offsets within a record, the same for both record lengths; fields given without a width are
// single characters.
constexpr size_t kNameOffset = 10;
constexpr size_t kNameWidth = 18;
constexpr size_t kFrequencyOffset = 33;
constexpr size_t kFrequencyWidth = 9;
constexpr size_t kPolarisationOffset = 42;
constexpr size_t kPositionOffset = 51;
constexpr size_t kPositionWidth = 4;
constexpr size_t kSymbolRateOffset = 69;
constexpr size_t kSymbolRateWidth = 5;
constexpr size_t kFecOffset = 74;

// A non-digit counts as 0, so a blank polarisation or FEC character reads as 0.
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The field as the message quotes it: printable characters, others as '?'.
std::string Quoted(const char* field, size_t width) {
  std::string text;
  for (size_t i = 0; i < width; ++i) {
    const unsigned char c = static_cast<unsigned char>(field[i]);
    text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  return "'" + text + "'";
}

}  // namespace

// Trailing blanks and signs are refused, and so is an all-blank field or a width of 0. With width
// 5, "  450" gives 450, while " 45 0" fails at the inner blank.
bool ParseNumberField(const char* field, size_t width, long long& value) {
  size_t i = 0;
  while (i < width && field[i] == ' ') ++i;
  if (i == width) return false;
  long long v = 0;
  for (; i < width; ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
  }
  value = v;
  return true;
}

size_t RecordSizeOf(const std::vector<uint8_t>& bytes) {
  // Only the first 133 bytes are searched, and only the first line feed decides. A line feed at
  // index 132 means 133-byte records; one anywhere else, or none at all, means 128.
  for (size_t i = 0; i < bytes.size() && i < kLaterRecordSize; ++i)
    if (bytes[i] == '\n') return i + 1 == kLaterRecordSize ? kLaterRecordSize : kRecordSize;
  return kRecordSize;
}

SdxFile ParseSdx(const std::vector<uint8_t>& bytes, const std::string& name) {
  SdxFile file;
  const size_t size = RecordSizeOf(bytes);
  file.recordSize = size;
  // Line mode is decided from the first record alone: its last byte must be a line feed.
  const bool lines = !bytes.empty() && size <= bytes.size() && bytes[size - 1] == '\n';
  // Where each record starts. Files of lines end at a NUL where a record would start, and their
  // last line may lack its line feed; other files are read record by record to the last complete one.
  std::vector<size_t> starts;
  size_t at = 0;
  for (; at < bytes.size(); at += size) {
    if (lines && bytes[at] == 0) break;
    // Example with 128-byte lines and 255 bytes: the record at 128 would need 256 bytes, but 128 +
    // 127 equals 255, so it is taken without its line feed.
    const bool complete = at + size <= bytes.size() || (lines && at + size - 1 == bytes.size());
    if (!complete) break;
    // A full record in line mode that lacks its line feed refuses the whole file, not just that
    // record.
    if (lines && at + size <= bytes.size() && bytes[at + size - 1] != '\n') {
      file.error = name + ": record " + std::to_string(starts.size() + 1) +
                   " does not end with a line feed where its " + std::to_string(size - 1) +
                   "-byte line should.";
      return file;
    }
    starts.push_back(at);
  }
  // After the last step the loop can leave at past the end, hence the min. For example, 300 bytes
  // of 128-byte records without line feeds give records at 0 and 128 and an ignored tail of 44.
  file.ignoredTail = bytes.size() - std::min(at, bytes.size());
  if (starts.empty()) {
    file.error =
        name + ": not a SatcoDX file: it holds no complete " + std::to_string(size) + "-byte record.";
    return file;
  }
  // Returns a copy of file with the error set and its records emptied, so ok stays false whenever
  // any field fails.
  auto fail = [&](size_t k, const char* what, const char* field, size_t width) {
    file.error = name + ": record " + std::to_string(k + 1) + ": " + Quoted(field, width) +
                 " is not a valid " + what + ".";
    file.records.clear();
    return file;
  };
  const char* data = reinterpret_cast<const char*>(bytes.data());
  const char* first = data + starts.front();
  long long position = 0;
  // The field accepts no sign, so only the upper bound needs checking; a bad position refuses the
  // file before any other record is read.
  if (!ParseNumberField(first + kPositionOffset, kPositionWidth, position) || position > kMaxPosition)
    return fail(0, "orbital position", first + kPositionOffset, kPositionWidth);
  file.position = static_cast<int>(position);
  file.records.reserve(starts.size());
  for (size_t k = 0; k < starts.size(); ++k) {
    const char* r = data + starts[k];
    SdxRecord rec;
    long long frequency = 0, symbolRate = 0;
    if (!ParseNumberField(r + kFrequencyOffset, kFrequencyWidth, frequency))
      return fail(k, "frequency", r + kFrequencyOffset, kFrequencyWidth);
    if (!ParseNumberField(r + kSymbolRateOffset, kSymbolRateWidth, symbolRate))
      return fail(k, "symbol rate", r + kSymbolRateOffset, kSymbolRateWidth);
    // A 9-digit field of kHz still fits an int after division: 11778000 kHz gives 11778 MHz, and
    // any remainder is dropped.
    rec.frequencyMHz = static_cast<int>(frequency / 1000);
    rec.symbolRate = static_cast<int>(symbolRate);
    rec.polarisationDigit = DigitValue(r[kPolarisationOffset]);
    rec.fec = DigitValue(r[kFecOffset]);
    // Only the first record keeps a name, and later ones leave satelliteName empty. The name is
    // cut at its first NUL and loses its trailing blanks.
    if (k == 0) {
      std::string n(r + kNameOffset, kNameWidth);
      n = n.substr(0, n.find('\0'));
      while (!n.empty() && n.back() == ' ') n.pop_back();
      rec.satelliteName = n;
    }
    file.records.push_back(rec);
  }
  file.ok = true;
  return file;
}

SdxFile ReadSdxFile(const std::string& path) {
  SdxFile file;
  // A folder opens as a stream on some systems and reports a length that means nothing.
  std::error_code ec;
  // The error_code overload does not throw. For a path that does not exist, exists() is false, and
  // the open below reports the problem instead.
  const auto status = std::filesystem::status(path, ec);
  if (std::filesystem::is_directory(status)) {
    file.error = path + ": this is a folder, not a SatcoDX file.";
    return file;
  }
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    file.error = path + ": this is not a regular file, so it is not read as a SatcoDX file.";
    return file;
  }
  // Opening at the end lets tellg give the file length.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    file.error = path + ": the file cannot be opened.";
    return file;
  }
  const std::streamoff length = in.tellg();
  if (length < 0) {
    file.error = path + ": the file cannot be read.";
    return file;
  }
  // The size is checked before the buffer is allocated.
  if (static_cast<uint64_t>(length) > kMaxFileSize) {
    file.error = path + ": the file is too large for a SatcoDX file (" + std::to_string(length) + " bytes).";
    return file;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  in.seekg(0);
  // An empty file skips the read and reaches ParseSdx, which refuses it because it holds no
  // complete record.
  if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), length)) {
    file.error = path + ": the file cannot be read.";
    return file;
  }
  return ParseSdx(bytes, path);
}

}  // namespace satcodx
