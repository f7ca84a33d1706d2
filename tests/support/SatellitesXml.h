// A generated satellites.xml the size of the one the Linux receiver community publishes daily:
// 200 satellites, 3,400 transponders, about 420 KB, with C-band entries one tenth away from a
// Ku-band position and about one transponder in twenty on T2-MI, a multistream or 16/32APSK.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

// `first` are positions (tenths east) that come first, such as the satellites of a database to
// update; the rest of the 200 are spread over the arc.
inline std::string GenerateSatellitesXml(const std::vector<int>& first = {}, int satellites = 200,
                                         int transpondersEach = 17) {
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  std::vector<int> positions;
  std::vector<bool> taken(3600, false);
  auto take = [&](int p) {
    p = ((p % 3600) + 3600) % 3600;
    if (taken[static_cast<size_t>(p)] || static_cast<int>(positions.size()) >= satellites) return;
    taken[static_cast<size_t>(p)] = true;
    positions.push_back(p);
  };
  for (int p : first) take(p);
  for (int i = 0; static_cast<int>(positions.size()) < satellites; ++i) {
    const int p = (i * 173 + 7) % 3600;
    take(p);
    // Now and then the C-band side of the same position, one tenth further from zero.
    if (i % 12 == 5) take(p > 1800 ? p - 1 : p + 1);
  }
  static const int kRates[] = {22000000, 27500000, 27500000, 29900000, 30000000, 6111000, 23000000};
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- generated for the transponder update benchmark -->\n<satellites>\n";
  char line[320];
  int n = 0;
  for (int p : positions) {
    const int filePosition = p > 1800 ? p - 3600 : p;
    const int tenths = filePosition < 0 ? -filePosition : filePosition;
    std::snprintf(line, sizeof line,
                  "\t<sat name=\"%d.%d%c Generated satellite %d\" flags=\"1\" position=\"%d\">\n",
                  tenths / 10, tenths % 10, filePosition < 0 ? 'W' : 'E', n++, filePosition);
    xml += line;
    int mhz = 10700;
    for (int t = 0; t < transpondersEach; ++t) {
      mhz += 40 + static_cast<int>(next(80));
      const int khz = mhz * 1000 + (next(4) == 0 ? 250 : 0);
      const int rate = kRates[next(7)];
      const int s2 = next(3) == 0 ? 1 : 0;
      const uint32_t odd = next(60);
      if (odd == 0) {
        std::snprintf(
            line, sizeof line,
            "\t\t<transponder frequency=\"%d\" symbol_rate=\"%d\" polarization=\"%u\" fec_inner=\"%u\" "
            "system=\"1\" modulation=\"2\" is_id=\"%u\" pls_code=\"262141\" pls_mode=\"0\"/>\n",
            khz, rate, next(2), 1 + next(9), next(4));
      } else if (odd == 1) {
        std::snprintf(
            line, sizeof line,
            "\t\t<transponder frequency=\"%d\" symbol_rate=\"%d\" polarization=\"%u\" fec_inner=\"%u\" "
            "system=\"1\" modulation=\"2\" t2mi_plp_id=\"0\" t2mi_pid=\"4096\"/>\n",
            khz, rate, next(2), 1 + next(9));
      } else {
        std::snprintf(
            line, sizeof line,
            "\t\t<transponder frequency=\"%d\" symbol_rate=\"%d\" polarization=\"%u\" fec_inner=\"%u\" "
            "system=\"%d\" modulation=\"%d\"%s/>\n",
            khz, rate, next(4), next(10), s2, odd == 2 ? 4 : s2 + 1, s2 ? " rolloff=\"0\"" : "");
      }
      xml += line;
    }
    xml += "\t</sat>\n";
  }
  xml += "</satellites>\n";
  return xml;
}

}  // namespace testsupport
