// Files that cannot be opened, made from generated samples: not receiver files at all, cut
// short, damaged in one byte, damaged inside the flash image, or of the other kind. Each comes
// with the catalogue message and the reason line a user should see, for the window's notices
// and the command line alike.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "doc/DocumentIO.h"
#include "doc/SampleFile.h"
#include "files/Bytes.h"
#include "files/M_dldfile.h"

namespace badfiles {

using Bytes = std::vector<uint8_t>;

struct Case {
  std::string name;
  std::string path;
  KindWanted command;  // Open Data or Open Default in the window; the command line opens either
  int messageCode;
  std::string reason;
  bool onlyTheCommandIsWrong = false;  // a good file of the other kind: the command line opens it
};

inline Bytes Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void Write(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Offsets of the descriptor and data records of each partition.
inline void Walk(const Bytes& c, int pairs, std::vector<size_t>& descriptors, std::vector<size_t>& data) {
  size_t off = 79;
  for (int i = 0; i < pairs; ++i) {
    descriptors.push_back(off);
    data.push_back(off + 26);
    off += 26 + 4 + bytes::GetU24(c.data() + off + 27);
  }
}

// Unpacks a data file, lets `damage` change its flash image and packs it again with valid
// container CRCs.
template <typename F>
Bytes WithDamagedImage(const Bytes& container, F damage) {
  m_DLDFile file;
  file.SetFileKind(17);
  Bytes image;
  if (!file.UnpackDld(container, image)) return {};
  damage(image);
  Bytes out = file.PackDld(image);
  file.FinishDldHeader(out);
  return out;
}

// Writes the files into `dir` (which must exist) and lists them with what they must show.
inline std::vector<Case> Make(const std::string& dir) {
  const std::string data = dir + "/good-data.dld";
  const std::string defaults = dir + "/good-default.dld";
  WriteSampleFile(data, SampleProfile::Demo, 17);
  WriteSampleFile(defaults, SampleProfile::Demo, 4);
  const Bytes good = Read(data);
  const std::string size = std::to_string(good.size());
  std::vector<size_t> descriptors, records;
  Walk(good, 17, descriptors, records);

  std::vector<Case> cases;
  auto add = [&](const std::string& name, const Bytes& bytes, int code, const std::string& reason) {
    const std::string path = dir + "/" + name + ".dld";
    Write(path, bytes);
    cases.push_back({name, path, KindWanted::Data, code, reason});
  };
  auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  auto flip = [&](size_t at) {
    Bytes b = good;
    b[at] ^= 0x40;
    return b;
  };

  const std::string text =
      "Channel list exported on Monday\nSatellite; Transponder; Service; Provider\n"
      "Astra 19.2E; 11494 H 22000; Das Erste HD; ARD\n";
  add("text", Bytes(text.begin(), text.end()), 6,
      "Not a receiver data file: byte 60 holds 105 (0x69, 'i'); a data file has 17 there, a default file 4.");
  add("empty", {}, 6, "Not a receiver data file: the file is empty.");
  {
    std::mt19937 gen(20240611);
    Bytes random(40000);
    for (auto& b : random) b = static_cast<uint8_t>(gen());
    add("random", random, 6,
        "Not a receiver data file: byte 60 holds 204 (0xCC); a data file has 17 there, a default file 4.");
  }
  add("cut-before-kind", cut(60), 6,
      "Not a receiver data file: it has only 60 bytes, too few for byte 60 that names the kind of file.");
  add("cut-in-header", cut(70), 7,
      "The file is cut short: it has 70 bytes and ends inside its 79-byte header.");
  add("cut-in-first-partition", cut(records[0] + 100), 7,
      "The file is cut short: it has " + std::to_string(records[0] + 100) + " of its " + size +
          " bytes and ends inside partition 0.");
  add("cut-between-partitions", cut(descriptors[4]), 7,
      "The file is cut short: it has " + std::to_string(descriptors[4]) + " of its " + size +
          " bytes and holds only 4 of the 17 partitions of a data file.");
  add("cut-in-last-partition", cut(good.size() - 10), 7,
      "The file is cut short: it has " + std::to_string(good.size() - 10) + " of its " + size +
          " bytes and ends inside partition 16.");
  add("flipped-header", flip(10), 7, "The file header is damaged: it fails its CRC check.");
  add("flipped-descriptor", flip(descriptors[2] + 8), 7,
      "Partition 2 is damaged: its descriptor fails its CRC check.");
  add("flipped-data", flip(records[5] + 40), 7, "Partition 5 is damaged: its data fails its CRC check.");
  add("bad-banks",
      WithDamagedImage(good,
                       [](Bytes& image) {
                         image[0x20100] ^= 1;
                         image[0x60100] ^= 1;
                       }),
      5, "The channel database is damaged: neither of its two copies (banks 1 and 2) matches its CRC table.");
  // A shorter length leaves the CRC table matching but cuts the compressed stream.
  add("database-cut",
      WithDamagedImage(good,
                       [](Bytes& image) {
                         bytes::PutU32(image.data() + 0x60054, bytes::GetU32(image.data() + 0x60054) - 16);
                       }),
      5, "The channel database in bank 2 does not decompress.");

  cases.push_back(
      {"default-as-data", defaults, KindWanted::Data, 6,
       "This is a default file (byte 60 holds 4); Open Data opens data files (17). Use Open Default.", true});
  cases.push_back(
      {"data-as-default", data, KindWanted::Default, 6,
       "This is a data file (byte 60 holds 17); Open Default opens default files (4). Use Open Data.", true});
  const std::string missing = dir + "/missing.dld";
  cases.push_back({"missing", missing, KindWanted::Data, 3, "There is no file " + missing + "."});
  const std::string folder = dir + "/folder.dld";
  std::filesystem::create_directories(folder);
  cases.push_back({"folder", folder, KindWanted::Data, 3, folder + " is a folder, not a file."});
  return cases;
}

}  // namespace badfiles
