// satellites.xml and terrestrial.xml: the transponder lists that the Linux receiver community
// publishes every day. The reader keeps what a file says, in the file's own units and codes; the
// update (TransponderUpdate.h) decides what of it this receiver can use.
//
// satellites.xml:  <satellites><sat name=".." position="192"><transponder frequency=".."
//                  symbol_rate=".." polarization=".." .../></sat>...</satellites>
// terrestrial.xml: <locations><terrestrial name=".."><transponder centre_frequency=".."
//                  bandwidth=".." .../></terrestrial>...</locations>
// Unknown attributes and elements are passed over.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tpupdate {

enum class SourceKind { Satellites, Terrestrial };

// A <transponder> of a <sat>. `problem` is not empty when a required attribute is missing or a
// value cannot be read; such a transponder is reported and left out.
struct SatSourceTransponder {
  int line = 0;
  int64_t frequency = 0;   // kHz
  int64_t symbolRate = 0;  // symbols per second
  int polarization = 0;    // 0 horizontal, 1 vertical, 2 circular left, 3 circular right
  int fec = 0;             // fec_inner code of the file (0 Auto when absent)
  int system = 0;          // 0 DVB-S (absent), 1 DVB-S2, 2 and up forks' codes
  int modulation = 1;      // 0 Auto, 1 QPSK (absent), 2 8PSK, 3 QAM16, 4 16APSK, 5 32APSK
  int64_t isId = -1;       // multistream input stream, -1 none
  bool t2mi = false;       // t2mi_plp_id or t2mi_pid given
  std::string problem;
  bool placed = false;  // frequency and polarization were read, even when something else was not
};

struct SourceSatellite {
  int line = 0;
  std::string name;      // UTF-8, as the file writes it
  int position = 0;      // tenths of a degree east, 0 to 3599
  int filePosition = 0;  // as the file writes it: tenths, west negative
  std::vector<SatSourceTransponder> transponders;
};

// A <transponder> of a <terrestrial> region.
struct TerSourceTransponder {
  int line = 0;
  int64_t frequency = 0;  // centre frequency, Hz
  int bandwidth = -1;     // the file's code (0 8 MHz, 1 7 MHz, 2 6 MHz, ...); -1 when absent
  int system = 0;         // 0 DVB-T (absent), 1 DVB-T2
  std::string problem;
  bool placed = false;  // centre_frequency was read, even when something else was not
};

struct SourceRegion {
  int line = 0;
  std::string name;  // UTF-8
  std::string countryCode;
  std::vector<TerSourceTransponder> transponders;
};

// Something of the file left out as a whole, such as a satellite without a position.
struct SourceNote {
  int line = 0;
  std::string text;
};

struct Source {
  SourceKind kind = SourceKind::Satellites;
  std::string name;  // the file, as reports name it
  std::vector<SourceSatellite> satellites;
  std::vector<SourceRegion> regions;
  std::vector<SourceNote> notes;
};

struct SourceRead {
  bool ok = false;
  std::string error;  // the file, and why it cannot be used
  Source source;
};

// Larger files are refused: the daily satellites.xml is under half a megabyte.
constexpr int64_t kMaxSourceSize = 64ll * 1024 * 1024;

// Reads a file's bytes; `name` stands for the file in messages. Malformed XML is refused with its
// line and column; a file of another kind is refused with what it is.
SourceRead ParseSource(const std::string& bytes, const std::string& name);
// Reads a file from disk.
SourceRead ReadSource(const std::string& path);

// Orbital positions as users write them: "19.2E", "7.0W" (tenths of a degree east 0 to 3599).
std::string PositionText(int tenthsEast);
// Reads "19.2E", "19.2 e", "7W", "7.0W" or a whole number of tenths as satellites.xml writes it
// ("192", "-70" for 7.0W). False for anything else or a position beyond 180 degrees.
bool ParsePosition(const std::string& text, int& tenthsEast);

}  // namespace tpupdate
