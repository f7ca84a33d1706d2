/*
 * Reads satellites.xml and terrestrial.xml transponder lists into a SourceRead, and converts
 * orbital positions between tenths of a degree east and text. ParseSource first checks the leading
 * bytes for known non-XML kinds, then a Reader walks the document once with QXmlStreamReader. The
 * root element selects satellite or terrestrial mode; each sat or terrestrial child is read
 * together with its transponder children, and other elements are skipped. Problems with single
 * attributes are kept per satellite or transponder, while malformed XML anywhere fails the whole
 * read and drops everything collected.
 */
#include "import/TransponderSource.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <cstdio>
#include <fstream>

#include "db/Longitude.h"

namespace tpupdate {

namespace {

// Positions are in tenths of a degree: 3600 is a full turn and 1800 a half.
constexpr int kFullCircle = 3600;
constexpr int kHalfCircle = 1800;

std::string Utf8(QStringView text) { return text.toString().toStdString(); }

// What a file that is no XML list of either kind holds, when it can be told from its first bytes.
std::string ForeignKind(const std::string& bytes) {
  // Only the leading bytes are examined; an empty result passes the bytes on to the XML reader.
  if (bytes.empty()) return "an empty file";
  // compare clamps to a shorter string, so a file under seven bytes simply fails this test.
  if (bytes.compare(0, 7, "SATCODX") == 0) return "a SatcoDX file (read it with the SatcoDX import)";
  // The receiver-file test reads bytes 0 and 60, so the size is checked first.
  if (bytes.size() > 60 && static_cast<uint8_t>(bytes[0]) == 0x11 &&
      (static_cast<uint8_t>(bytes[60]) == 17 || static_cast<uint8_t>(bytes[60]) == 4))
    return "a receiver data file (.dld)";
  // A NUL within the first 4096 bytes marks binary data; when there is none, find returns npos,
  // which never passes the test.
  if (bytes.find('\0') < 4096) return "a binary file, not XML";
  return std::string();
}

// What an XML file of another root element is.
std::string ForeignRoot(QStringView root) {
  if (root == u"cables") return "a cables.xml (cable transponders, which this receiver does not use)";
  return "an XML file whose root element is <" + Utf8(root) + ">";
}

class Reader {
 public:
  // fromRawData does not copy, so bytes must outlive the reader; ParseSource ensures this by using
  // the Reader as a temporary.
  Reader(const std::string& bytes, const std::string& name)
      : m_xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))) {
    m_read.source.name = name;
  }

  SourceRead Run() {
    const std::string& name = m_read.source.name;
    // A document that ends before any element, with the reader at column 0, gets the no-element
    // message; every other failure here quotes the XML error.
    if (!m_xml.readNextStartElement()) {
      if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && m_xml.columnNumber() == 0)
        return Fail(name + ": not a satellites.xml or terrestrial.xml: it holds no XML element.");
      return Fail(name + ": " + XmlError());
    }
    const QStringView root = m_xml.name();
    if (root == u"satellites") {
      m_read.source.kind = SourceKind::Satellites;
      // Unknown children of the root are skipped whole, content included.
      while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"sat")
          ReadSatellite();
        else
          m_xml.skipCurrentElement();
      }
    } else if (root == u"locations") {
      m_read.source.kind = SourceKind::Terrestrial;
      while (m_xml.readNextStartElement()) {
        if (m_xml.name() == u"terrestrial")
          ReadRegion();
        else
          m_xml.skipCurrentElement();
      }
    } else {
      return Fail(name + ": not a satellites.xml or terrestrial.xml: it is " + ForeignRoot(root) + ".");
    }
    // The rest of the document must be well-formed too.
    while (!m_xml.atEnd()) m_xml.readNext();
    if (m_xml.hasError()) return Fail(name + ": " + XmlError());
    m_read.ok = true;
    // m_read is moved out, so each Reader is meant to run once.
    return std::move(m_read);
  }

 private:
  // The result is a fresh SourceRead, so the name, the notes and the satellites or regions read so
  // far are dropped.
  SourceRead Fail(const std::string& error) {
    SourceRead failed;
    failed.error = error;
    return failed;
  }

  std::string XmlError() const {
    char where[64];
    std::snprintf(where, sizeof where, "line %lld, column %lld: ", static_cast<long long>(m_xml.lineNumber()),
                  static_cast<long long>(m_xml.columnNumber()));
    return where + m_xml.errorString().toStdString() + " (malformed XML)";
  }

  // This is the line of the start tag just read, stored with satellites, regions and transponders.
  int Line() const { return static_cast<int>(m_xml.lineNumber()); }

  // A whole-number attribute. Absent: false, `value` untouched. Unreadable: false and `problem`
  // names it (only when it is empty, so that the first problem is the one reported).
  static bool Number(const QXmlStreamAttributes& a, const char* attribute, int64_t& value,
                     std::string& problem) {
    // A null view means the attribute is absent. An empty value counts as present and fails the
    // conversion; whitespace around a number is allowed.
    const QStringView text = a.value(QLatin1String(attribute));
    if (text.isNull()) return false;
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) {
      if (problem.empty()) problem = std::string(attribute) + " '" + Utf8(text) + "' is not a whole number";
      return false;
    }
    value = v;
    return true;
  }

  // A present but unreadable attribute keeps its own message; only an absent one gets "no" plus
  // the attribute name.
  static bool Required(const QXmlStreamAttributes& a, const char* attribute, int64_t& value,
                       std::string& problem) {
    if (Number(a, attribute, value, problem)) return true;
    if (problem.empty()) problem = std::string("no ") + attribute;
    return false;
  }

  // A small code; values beyond int are out of every code's range anyway.
  static int Code(int64_t v) { return v < -1000000 ? -1000000 : v > 1000000 ? 1000000 : static_cast<int>(v); }

  void ReadSatellite() {
    SourceSatellite sat;
    sat.line = Line();
    const QXmlStreamAttributes a = m_xml.attributes();
    sat.name = Utf8(a.value(QLatin1String("name")));
    int64_t position = 0;
    std::string problem;
    // The position must lie strictly within one full turn either way, from -3599 to 3599.
    const bool hasPosition = Required(a, "position", position, problem);
    if (hasPosition && (position <= -kFullCircle || position >= kFullCircle))
      problem = "position " + std::to_string(position) + " is not an orbital position";
    // Transponders are read even for a satellite that is later left out. skipCurrentElement then
    // consumes each child, transponder or not, up to its end tag.
    while (m_xml.readNextStartElement()) {
      if (m_xml.name() == u"transponder") sat.transponders.push_back(ReadSatTransponder());
      m_xml.skipCurrentElement();
    }
    // Only satellite-level problems drop the satellite; a transponder's problem stays on that
    // transponder.
    if (!problem.empty()) {
      m_read.source.notes.push_back({sat.line, "satellite '" + sat.name + "' left out: " + problem});
      return;
    }
    sat.filePosition = static_cast<int>(position);
    // West (negative) positions are folded into 0 to 3599: -450 becomes 3150, and 130 stays 130.
    sat.position = (sat.filePosition + kFullCircle) % kFullCircle;
    m_read.source.satellites.push_back(std::move(sat));
  }

  SatSourceTransponder ReadSatTransponder() {
    SatSourceTransponder tp;
    tp.line = Line();
    const QXmlStreamAttributes a = m_xml.attributes();
    std::string& p = tp.problem;
    int64_t v = 0;
    // All attributes report into tp.problem, and the first failure is kept: frequency, then
    // symbol_rate, polarization and the optional ones in order.
    const bool hasFrequency = Required(a, "frequency", tp.frequency, p);
    Required(a, "symbol_rate", tp.symbolRate, p);
    const bool hasPolarization = Required(a, "polarization", v, p);
    if (hasPolarization) tp.polarization = Code(v);
    // A missing symbol rate records a problem but does not stop the transponder from being placed.
    tp.placed = hasFrequency && hasPolarization;
    if (Number(a, "fec_inner", v, p)) tp.fec = Code(v);
    if (Number(a, "system", v, p)) tp.system = Code(v);
    if (Number(a, "modulation", v, p)) tp.modulation = Code(v);
    Number(a, "is_id", tp.isId, p);
    // Only the presence of either T2-MI attribute matters; their values are not read.
    tp.t2mi = a.hasAttribute(QLatin1String("t2mi_plp_id")) || a.hasAttribute(QLatin1String("t2mi_pid"));
    return tp;
  }

  void ReadRegion() {
    SourceRegion region;
    region.line = Line();
    const QXmlStreamAttributes a = m_xml.attributes();
    // An absent name or country code gives an empty string; regions have no checks of their own.
    region.name = Utf8(a.value(QLatin1String("name")));
    region.countryCode = Utf8(a.value(QLatin1String("countrycode")));
    while (m_xml.readNextStartElement()) {
      if (m_xml.name() == u"transponder") region.transponders.push_back(ReadTerTransponder());
      m_xml.skipCurrentElement();
    }
    m_read.source.regions.push_back(std::move(region));
  }

  TerSourceTransponder ReadTerTransponder() {
    TerSourceTransponder tp;
    tp.line = Line();
    const QXmlStreamAttributes a = m_xml.attributes();
    int64_t v = 0;
    // A transponder is placed only with a readable centre_frequency; bandwidth and system are
    // optional.
    tp.placed = Required(a, "centre_frequency", tp.frequency, tp.problem);
    if (Number(a, "bandwidth", v, tp.problem)) tp.bandwidth = Code(v);
    if (Number(a, "system", v, tp.problem)) tp.system = Code(v);
    return tp;
  }

  QXmlStreamReader m_xml;
  SourceRead m_read;
};

}  // namespace

SourceRead ParseSource(const std::string& bytes, const std::string& name) {
  // The check comes first so that a recognised non-XML file gets a message naming its kind rather
  // than an XML parse error.
  const std::string foreign = ForeignKind(bytes);
  if (!foreign.empty()) {
    SourceRead read;
    read.error = name + ": not a satellites.xml or terrestrial.xml: it is " + foreign + ".";
    return read;
  }
  return Reader(bytes, name).Run();
}

SourceRead ReadSource(const std::string& path) {
  SourceRead read;
  // No folder or regular-file check is made here. Opening at the end lets tellg give the length.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    read.error = path + ": the file cannot be opened.";
    return read;
  }
  const std::streamoff length = in.tellg();
  if (length < 0) {
    read.error = path + ": the file cannot be read.";
    return read;
  }
  // The size is checked before the buffer is allocated.
  if (length > kMaxSourceSize) {
    read.error =
        path + ": the file is too large for a transponder list (" + std::to_string(length) + " bytes).";
    return read;
  }
  std::string bytes(static_cast<size_t>(length), '\0');
  in.seekg(0);
  if (!bytes.empty() && !in.read(bytes.data(), length)) {
    read.error = path + ": the file cannot be read.";
    return read;
  }
  return ParseSource(bytes, path);
}

std::string PositionText(int tenthsEast) {
  // Any value, negatives included, is folded into 0 to 3599 first: -450 gives 3150, and 7300 gives
  // 100.
  return LongitudeText(((tenthsEast % kFullCircle) + kFullCircle) % kFullCircle);
}

bool ParsePosition(const std::string& text, int& tenthsEast) {
  // Only spaces are trimmed, not tabs.
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  const std::string t = text.substr(b, e - b);
  if (t.empty()) return false;
  const char last = t.back();
  if (last == 'E' || last == 'e' || last == 'W' || last == 'w') {
    // Degrees with at most one decimal, at most 180.0 to either side.
    const size_t dot = t.find('.');
    // More than one digit after the dot is refused. In "19.25E" the first non-digit after the dot
    // is at 5, past 4; "19.2E" and "19.E" pass.
    if (dot != std::string::npos && t.find_first_not_of("0123456789", dot + 1) > dot + 2) return false;
    const LongitudeReading reading = ReadLongitude(t);
    if (reading.kind != LongitudeReading::Kind::Valid) return false;
    const bool west = last == 'W' || last == 'w';
    // The distance west is taken as 3600 minus the reading's tenths east, and the value for the
    // side named must not exceed 1800.
    if ((west ? kFullCircle - reading.tenthsEast : reading.tenthsEast) > kHalfCircle) return false;
    // The modulo folds a reading of 3600 to 0.
    tenthsEast = reading.tenthsEast % kFullCircle;
    return true;
  }
  // Without a letter, the text is tenths of a degree east, up to four digits, with a leading minus
  // for west; a plus sign or decimals are refused.
  const bool negative = t[0] == '-';
  const std::string digits = negative ? t.substr(1) : t;
  if (digits.empty() || digits.size() > 4) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  const int v = std::stoi(digits);
  // West allows up to 1800 and east up to 3599: "-450" gives 3150, "-0" gives 0, and "3600" fails.
  if (negative ? v > kHalfCircle : v >= kFullCircle) return false;
  tenthsEast = negative ? (kFullCircle - v) % kFullCircle : v;
  return true;
}

}  // namespace tpupdate
