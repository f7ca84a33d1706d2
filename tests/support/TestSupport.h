// Helpers shared by the test programs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {
// A fresh empty folder under the system temp folder, removed at process exit.
std::string TempDir();
std::vector<uint8_t> ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// A fresh folder holding a file system of `bytes` bytes (a tmpfs mount, removed at process exit)
// of which only `freeBytes` are left free; empty when this process may not mount one.
std::string NearlyFullFileSystem(size_t bytes, size_t freeBytes);
// A character device at `path` with the numbers of the system's `model` ("/dev/null",
// "/dev/full"), made with mknod, so a test can write to a device without naming the system's own.
// Returns "" when it is made and usable, else why not (not root, a file system without devices).
std::string MakeDeviceLike(const std::string& model, const std::string& path);
// Reads everything written into the FIFO at `path` until its writer closes it, on a thread of its
// own (giving up after 20 s without a writer); Collect() waits for the end and returns the bytes.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path);
  ~FifoReader();
  std::vector<uint8_t> Collect();

 private:
  struct State;
  State* m_state;
};
}  // namespace testsupport
