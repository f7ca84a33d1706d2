/*
 * Combines one mixin per table into the database of the open file. ClearDatabase resets every
 * table and the file's view state, and DecodeDatabase fills every table from one block.
 * EncodeDatabase writes every table into a block filled with 0xFF. The favorites table is decoded
 * or encoded only when the program header's marker is not kMarkerNoFavorites. The selection marks
 * are kept here and read against the view lists.
 */
#include "db/M_database.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kLanguageNames[m_DataBase::kLanguageCount] = {
    "English",   "French", "Turkish",    "Russian",  "Arabic",  "Persian",  "Hungarian",
    "Indonesia", "Greek",  "Albania",    "Polish",   "Ukraine", "Deutsch",  "Italian",
    "Spanish",   "Czech",  "Portuguese", "Romanian", "Slovak",  "Slovenian"};

}  // namespace

// Every table resets itself as it is made, and the view state, the view lists and the marks
// start empty: a new database is a cleared one without clearing it twice.
m_DataBase::m_DataBase() = default;

void m_DataBase::ClearDatabase() {
  ResetProgramHeader();
  ResetFavorites();
  ResetCaSystems();
  ResetProviders();
  ResetServices();
  ResetSatTransponders();
  ResetTerTransponders();
  ResetAntennas();
  ResetSystemView();
  SetCountUpdateMode(COUNT_NO_CHANGE);
  // The view state and the marks belong to the file; the sort direction flags live for the run.
  m_view = ViewState();
  m_currentService = kNone;
  ClearViewLists();
  m_serviceMarks.ClearAll();
  m_transponderMarks.ClearAll();
}

void m_DataBase::ClearViewLists() {
  m_serviceView.Clear();
  m_satelliteView.Clear();
  m_transponderView.Clear();
}

void m_DataBase::DecodeDatabase(const uint8_t* block) {
  DecodeAntennas(block);
  DecodeSatTransponders(block);
  DecodeTerTransponders(block);
  DecodeProgramHeader(block);
  // DecodeProgramHeader must run first so the marker is the new file's; with no favorites the
  // favorites table keeps what it held.
  if (GetProgramMarker() != dblayout::kMarkerNoFavorites) DecodeFavorites(block);
  DecodeProviders(block);
  DecodeCaSystems(block);
  DecodeServices(block);
}

std::vector<uint8_t> m_DataBase::EncodeDatabase() const {
  // The 0xFF fill means bytes no table writes, such as the favorites area when it is skipped, come
  // out as 0xFF.
  std::vector<uint8_t> block(dblayout::kBlockSize, 0xFF);
  EncodeTables(block.data());
  return block;
}

void m_DataBase::EncodeDatabase(uint8_t* block) const {
  std::memset(block, 0xFF, dblayout::kBlockSize);
  EncodeTables(block);
}

void m_DataBase::EncodeTables(uint8_t* b) const {
  EncodeAntennas(b);
  EncodeSatTransponders(b);
  EncodeTerTransponders(b);
  EncodeProgramHeader(b);
  if (GetProgramMarker() != dblayout::kMarkerNoFavorites) EncodeFavorites(b);
  EncodeProviders(b);
  EncodeCaSystems(b);
  EncodeServices(b);
}

// Supplies the selector that M_antenna uses to pick the DiSEqC/motor byte, answering from
// GetSatelliteSettingSelector.
bool m_DataBase::SatelliteSettingSelector() const { return GetSatelliteSettingSelector(); }

void m_DataBase::SetViewState(const ViewState& state) { m_view = state; }

ViewState m_DataBase::GetViewState() const { return m_view; }

std::string m_DataBase::GetLanguageName(int index) {
  if (index < 0 || index >= kLanguageCount) return std::string();
  return kLanguageNames[index];
}

// ---- Selection marks ------------------------------------------------------------------------

std::vector<int> m_DataBase::MarkedOrCurrentServices() const {
  // Only marks of services in the service view count; the current service is added only when
  // IsServiceUsed accepts it.
  std::vector<int> out = m_serviceMarks.MarkedIn(m_serviceView);
  if (out.empty() && IsServiceUsed(m_currentService)) out.push_back(m_currentService);
  return out;
}

std::vector<int> m_DataBase::MarkedOrCurrentTransponders() const {
  std::vector<int> out = m_transponderMarks.MarkedIn(m_transponderView);
  // For transponders, the fallback checks only that the selected slot is not negative.
  if (out.empty() && m_view.transponder >= 0) out.push_back(m_view.transponder);
  return out;
}
