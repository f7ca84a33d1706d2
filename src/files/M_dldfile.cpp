/*
 * Holds the header handling, the path-based forms and the load and save pipelines of m_DLDFile. A
 * load unpacks the container into an image and verifies its banks, which chooses m_currentBank. It
 * then extracts that bank's database and keeps the system slot and bank header. A save builds an
 * image from a database block, packs it and only then stamps the container's total length. Every
 * header write copies the in-memory header, whose CRC is renewed on each change. Failures go
 * through Fail into a code, a detail and an optional sentence for the user.
 */
#include "files/M_dldfile.h"

using namespace files;

#include <algorithm>

#include "files/Bytes.h"
#include "files/Crc32.h"
#include "files/FileIo.h"

// Working-file names, written into workDir by LoadDldBlock and SaveDldBlock when workDir is not
// empty.
const char* const m_DLDFile::kLoadImageName = "Test_DldToBin.bin";
const char* const m_DLDFile::kLoadBlockName = "Test_Decompress.bin";
const char* const m_DLDFile::kSaveBlockName = "Test_tempsave.bin";
const char* const m_DLDFile::kBuildImageName = "Test_Compress.bin";
const char* const m_DLDFile::kBuildPackedName = "Test_BinToDld.dld";

m_DLDFile::m_DLDFile() {
  // Without a loaded file the header is all zero apart from tag and length; the image blocks
  // that are kept from a load start as erased flash, the offset-0 block as zeros.
  m_header.fill(0);
  m_header[0] = dld::kTagHeader;
  bytes::PutU16(m_header.data() + 1, dld::kHeaderLength);
  m_descriptor.fill(0xFF);
  m_slot.fill(0xFF);
  m_bankHeader.fill(0xFF);
  m_keptBlock.fill(0xFF);
  m_offset0Block.fill(0);
}

// The :: reaches the free function, which this member's own name hides inside the class; member
// functions that call Crc32 arrive here.
uint32_t m_DLDFile::Crc32(const uint8_t* bytes, size_t count) { return ::Crc32(bytes, count); }

size_t m_DLDFile::NominalImageLength(uint8_t kind) const {
  return kind == kKindDefault ? flash::kDefaultImageLength : flash::kDataImageLength;
}

void m_DLDFile::ResetFileState() {
  m_currentBank = 0;
  m_slotFound = false;
  m_slotOffset = 0;
  m_defaultFlag = 0;
  // Nothing kept from the previous document may reach the next one's saves.
  m_slot.fill(0xFF);
  m_bankHeader.fill(0xFF);
  m_keptBlock.fill(0xFF);
  m_systemArea.clear();
  ClearError();
}

// Always returns false, so callers can return Fail(...) directly.
bool m_DLDFile::Fail(DldError e, const std::string& detail, const std::string& reason) {
  m_error = e;
  m_errorDetail = detail;
  m_errorReason = reason;
  return false;
}

void m_DLDFile::ClearError() {
  m_error = DldError::None;
  m_errorDetail.clear();
  m_errorReason.clear();
}

// --- Header --------------------------------------------------------------------------------

uint8_t m_DLDFile::ReadFileKind(const std::string& path) {
  Bytes head;
  // A failed read and a file too short to hold the kind byte both give 0.
  if (!fileio::ReadFile(path, head, dld::kHeaderSize) || head.size() <= dld::kHeaderFileKind) return 0;
  return head[dld::kHeaderFileKind];
}

bool m_DLDFile::ReadDldHeader(const Bytes& container) {
  // Only the length is checked here; the tag and the CRC are not examined.
  if (container.size() < dld::kHeaderSize)
    return Fail(DldError::ContainerCorrupt, "file shorter than its header");
  std::copy(container.begin(), container.begin() + dld::kHeaderSize, m_header.begin());
  return true;
}

bool m_DLDFile::ReadDldHeader(const std::string& path) {
  Bytes head;
  // At most the header is read; a shorter file is then refused by the overload as
  // ContainerCorrupt.
  if (!fileio::ReadFile(path, head, dld::kHeaderSize)) return Fail(DldError::FileNotExist, path);
  return ReadDldHeader(head);
}

void m_DLDFile::SetHeaderField(int which, uint32_t value) {
  // Any other value of which changes nothing, but the CRC is still refreshed.
  if (which == 0)
    m_header[dld::kHeaderDefaultFlag] = static_cast<uint8_t>(value);
  else if (which == 1)
    m_header[dld::kHeaderFileKind] = static_cast<uint8_t>(value);
  else if (which == 2)
    bytes::PutU24(m_header.data() + dld::kHeaderTotalLength, value);
  // The CRC covers the bytes from 3 up to the CRC field, past the tag and the length, so it must
  // come after the change.
  bytes::PutU32(m_header.data() + dld::kHeaderCrc, Crc32(m_header.data() + 3, dld::kHeaderCrc - 3));
}

void m_DLDFile::SetHeaderField(int which, uint32_t value, Bytes& container) {
  SetHeaderField(which, value);
  // A short container is padded with zeros so the whole header fits; its first bytes are always
  // replaced by the in-memory header.
  if (container.size() < dld::kHeaderSize) container.resize(dld::kHeaderSize, 0);
  std::copy(m_header.begin(), m_header.end(), container.begin());
}

bool m_DLDFile::SetHeaderField(int which, uint32_t value, const std::string& path) {
  SetHeaderField(which, value);
  std::string why;
  // A missing file is created empty first, since WriteAt only overwrites an existing one.
  if (!fileio::Exists(path) && !fileio::WriteFile(path, {}, &why))
    return Fail(DldError::WriteFailed, path + ": " + why);
  if (!fileio::WriteAt(path, 0, m_header.data(), m_header.size(), &why))
    return Fail(DldError::WriteFailed, path + ": " + why);
  return true;
}

void m_DLDFile::FinishDldHeader(Bytes& container) {
  // The total counts the header too: a 1000-byte container stores 1000. m_header keeps the new
  // value as well.
  SetHeaderField(2, static_cast<uint32_t>(container.size()), container);
}

bool m_DLDFile::FinishDldHeader(const std::string& path) {
  Bytes all;
  // Reading one byte past the limit lets an oversized file report more than kMaxContainer rather
  // than exactly kMaxContainer.
  if (!fileio::ReadFile(path, all, dld::kMaxContainer + 1)) return Fail(DldError::FileNotExist, path);
  return SetHeaderField(2, static_cast<uint32_t>(all.size()), path);
}

// --- File forms ----------------------------------------------------------------------------

bool m_DLDFile::UnpackDld(const std::string& containerPath, const std::string& imagePath) {
  Bytes container, image;
  if (!fileio::ReadFile(containerPath, container, dld::kMaxContainer))
    return Fail(DldError::FileNotExist, containerPath);
  if (!UnpackDld(container, image)) return false;
  std::string why;
  if (!fileio::WriteFile(imagePath, image, &why)) return Fail(DldError::TempFile, imagePath + ": " + why);
  return true;
}

bool m_DLDFile::PackDld(const std::string& imagePath, const std::string& containerPath) {
  Bytes image;
  if (!fileio::ReadFile(imagePath, image, dld::kMaxImage)) return Fail(DldError::FileNotExist, imagePath);
  std::string why;
  // The container's total length is still unset here; FinishDldHeader(path) supplies it.
  if (!fileio::WriteFile(containerPath, PackDld(image), &why))
    return Fail(DldError::WriteFailed, containerPath + ": " + why);
  return true;
}

bool m_DLDFile::ExtractDatabase(const Bytes& image, const std::string& blockPath) {
  Bytes block;
  if (!ExtractDatabase(image, block)) return false;
  std::string why;
  if (!fileio::WriteFile(blockPath, block, &why)) return Fail(DldError::TempFile, blockPath + ": " + why);
  return true;
}

// --- Pipelines -----------------------------------------------------------------------------

bool m_DLDFile::LoadDldBytes(const Bytes& container, Bytes& block) {
  Bytes image;
  if (!UnpackDld(container, image)) return false;
  // VerifyBanks must come before ExtractDatabase, which reads the bank it chose; the slot and the
  // bank header are only read from an image that passed both.
  if (!VerifyBanks(image) || !ExtractDatabase(image, block)) return false;
  FindSystemSlot(image);
  ReadBankHeader(image);
  return true;
}

bool m_DLDFile::SaveDldBytes(const Bytes& block, const uint8_t* systemRecord, bool systemEdited,
                             Bytes& container) {
  Bytes image;
  if (!BuildImage(m_fileKind, block, systemRecord, systemEdited, image)) return false;
  container = PackDld(image);
  FinishDldHeader(container);
  return true;
}

bool m_DLDFile::LoadDldBlock(const std::string& path, const std::string& workDir, Bytes& block) {
  ClearError();
  // Checked apart from the read so that a missing file and an unreadable one get different
  // sentences.
  if (!fileio::Exists(path)) return Fail(DldError::FileNotExist, path, "There is no file " + path + ".");
  Bytes container, image;
  if (!fileio::ReadFile(path, container, dld::kMaxContainer))
    return Fail(DldError::FileNotExist, path, "The file " + path + " cannot be read.");
  if (!UnpackDld(container, image)) return false;
  std::string why;
  auto work = [&](const char* name, const Bytes& bytes) {
    const std::string file = fileio::Join(workDir, name);
    if (workDir.empty() || fileio::WriteFile(file, bytes, &why)) return true;
    return Fail(DldError::TempFile, file + ": " + why,
                "The working file " + file + " cannot be written: " + why + ".");
  };
  // The image is written before the bank checks, so it is on disk even when they fail.
  if (!work(kLoadImageName, image)) return false;
  if (!VerifyBanks(image) || !ExtractDatabase(image, block)) return false;
  if (!work(kLoadBlockName, block)) return false;
  FindSystemSlot(image);
  ReadBankHeader(image);
  return true;
}

bool m_DLDFile::SaveDldBlock(const std::string& path, const std::string& workDir, const Bytes& block,
                             const uint8_t* systemRecord, bool systemEdited) {
  ClearError();
  Bytes image, container;
  std::string why;
  auto work = [&](const char* name, const Bytes& bytes) {
    return workDir.empty() || fileio::WriteFile(fileio::Join(workDir, name), bytes, &why);
  };
  // Uses the reason left by the last WriteFile or ReplaceFile; these failures carry no sentence
  // for the user.
  auto failed = [&](const std::string& file) { return Fail(DldError::WriteFailed, file + ": " + why); };
  // The block is written before BuildImage, so it exists even if the database is refused.
  if (!work(kSaveBlockName, block)) return failed(fileio::Join(workDir, kSaveBlockName));
  if (!BuildImage(m_fileKind, block, systemRecord, systemEdited, image)) return false;
  if (!work(kBuildImageName, image)) return failed(fileio::Join(workDir, kBuildImageName));
  container = PackDld(image);
  FinishDldHeader(container);
  if (!work(kBuildPackedName, container)) return failed(fileio::Join(workDir, kBuildPackedName));
  // Only this write touches the target, which stays as it was if the write fails.
  if (!fileio::ReplaceFile(path, container, &why)) return failed(path);
  return true;
}
