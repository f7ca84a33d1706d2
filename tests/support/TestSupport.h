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
}  // namespace testsupport
