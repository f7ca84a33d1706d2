// The checks of a .dld file that the loader does not need: a file can load and still carry a
// damaged spare bank, descriptors whose fields disagree with their partitions (which a download
// hands to the receiver), a wrong total length or bytes after its last partition.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace files {

struct FileFinding {
  bool error = true;  // false: a warning (the file still loads and saves whole)
  std::string text;
};

// `container` is a file that loads (its records, CRCs and chosen bank are sound).
std::vector<FileFinding> CheckContainer(const std::vector<uint8_t>& container);

}  // namespace files
