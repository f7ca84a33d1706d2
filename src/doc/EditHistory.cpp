#include "doc/EditHistory.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "db/M_database.h"

namespace {

constexpr size_t kBlockSize = dblayout::kBlockSize;
constexpr size_t kSystemSize = dblayout::kSystemRecordSize;
// Where the system record sits in the address space of a patch: after the block.
constexpr size_t kSystemBase = kBlockSize;

// The label of changes that reach an undo or a save without having been recorded, in the
// window's language.
std::string UnrecordedLabel() {
  //: The name of an undo step of changes that were not recorded as they were made ("Undo change").
  return QCoreApplication::translate("EditHistory", "change").toStdString();
}

// The tables of the block in the order the database decodes them, each with the bytes it covers.
// Undo decodes only the tables a step touched: decoding all of them (display texts of 6000
// services and 4000 transponders) is most of what an undo costs.
struct TableArea {
  size_t first, end;
  void (*decode)(m_DataBase& db, const uint8_t* block);
};
const TableArea kTables[] = {
    {dblayout::kSatelliteOffset,
     dblayout::kSatelliteOffset + dblayout::kSatelliteCount* dblayout::kSatelliteSlotSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeAntennas(b); }},
    {dblayout::kTransponderHeaderOffset,
     dblayout::kTransponderOffset + dblayout::kTransponderCount* dblayout::kTransponderRecordSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeSatTransponders(b); }},
    {dblayout::kTerHeaderOffset, dblayout::kTerOffset + dblayout::kTerCount* dblayout::kTerRecordSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeTerTransponders(b); }},
    {dblayout::kProgramHeaderOffset, dblayout::kProgramHeaderOffset + dblayout::kProgramHeaderSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeProgramHeader(b); }},
    // The state always holds the favorite groups (see Capture), so they are always decoded.
    {dblayout::kFavoriteOffset, dblayout::kFavoriteOffset + dblayout::kFavoriteAreaSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeFavorites(b); }},
    {dblayout::kProviderOffset,
     dblayout::kProviderOffset + dblayout::kProviderCount* dblayout::kProviderRecordSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeProviders(b); }},
    {dblayout::kCasOffset, dblayout::kCasOffset + dblayout::kCasCount* dblayout::kCasRecordSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeCaSystems(b); }},
    {dblayout::kServiceOffset,
     dblayout::kServiceOffset + dblayout::kServiceCount* dblayout::kServiceRecordSize,
     [](m_DataBase& db, const uint8_t* b) { db.DecodeServices(b); }},
};

// Decodes the tables of `block` that `patch` touched; everything when it touched bytes outside them.
void DecodeTouchedTables(m_DataBase& db, const uint8_t* block, const BytePatch& patch) {
  size_t covered = 0;  // changed bytes inside a table
  for (const TableArea& t : kTables)
    for (const BytePatch::Run& r : patch.Runs())
      if (r.offset >= t.first && r.offset + r.length <= t.end) covered += r.length;
  size_t changed = 0;
  for (const BytePatch::Run& r : patch.Runs())
    if (r.offset < kBlockSize) changed += r.length;
  for (const TableArea& t : kTables)
    if (covered != changed || patch.Touches(t.first, t.end)) t.decode(db, block);
}

size_t StepBytes(const std::string& label, const BytePatch& patch) {
  return 128 + label.capacity() + patch.MemoryUsed();
}

}  // namespace

EditHistory::EditHistory() = default;

void EditHistory::Capture(const m_DataBase& db, State& state) {
  state.block = db.EncodeDatabase();
  // A file whose marker says the favorite groups are absent does not store them, yet the groups
  // in memory are still the editor's; keep them in the state so undo brings them back too.
  if (db.GetProgramMarker() == dblayout::kMarkerNoFavorites) db.EncodeFavorites(state.block.data());
  db.EncodeSystemRecord(state.system.data());
}

BytePatch EditHistory::Difference(const State& before, const State& after) {
  BytePatch patch;
  patch.AddDifferences(before.block.data(), after.block.data(), kBlockSize, 0);
  patch.AddDifferences(before.system.data(), after.system.data(), kSystemSize, kSystemBase);
  patch.ShrinkToFit();
  return patch;
}

void EditHistory::Start(const m_DataBase& db) {
  Clear();
  Capture(db, m_current);
  m_savedBlock = m_current.block;
  m_savedSystem = m_current.system;
  m_openedSystem = m_current.system;
  UpdateFlags();
}

void EditHistory::Clear() {
  m_undo.clear();
  m_redo.clear();
  m_stepBytes = 0;
  m_mergeOpen = false;
  m_current = State();
  m_next = State();
  m_savedBlock.clear();
  m_savedBlock.shrink_to_fit();
  m_dataModified = false;
  m_settingsModified = false;
  m_unsaved = false;
}

bool EditHistory::Record(const m_DataBase& db, const std::string& label, const EditContext& context,
                         const void* typingKey) {
  if (!Started()) return false;
  Capture(db, m_next);
  BytePatch patch = Difference(m_current, m_next);
  if (patch.Empty()) return false;

  for (const Step& s : m_redo) m_stepBytes -= StepBytes(s.label, s.patch);
  m_redo.clear();

  const bool merge = m_mergeOpen && typingKey && !m_undo.empty() && m_undo.back().typingKey == typingKey;
  if (merge) {
    // The joined step runs from the state before the newest step to the state now.
    Step& top = m_undo.back();
    m_stepBytes -= StepBytes(top.label, top.patch);
    top.patch.ApplyBefore(m_current.block.data(), 0, kBlockSize);
    top.patch.ApplyBefore(m_current.system.data(), kSystemBase, kSystemSize);
    patch = Difference(m_current, m_next);
    if (patch.Empty()) {
      // Typed back to where it started: nothing is left to undo, and the next key starts a step
      // of its own rather than joining an older step of the same field.
      m_undo.pop_back();
      std::swap(m_current, m_next);
      m_mergeOpen = false;
      UpdateFlags();
      return true;
    } else {
      top.patch = std::move(patch);
      top.label = label;
      top.context = context;
      m_stepBytes += StepBytes(top.label, top.patch);
    }
  } else {
    m_undo.push_back(Step{label, typingKey, context, std::move(patch)});
    m_stepBytes += StepBytes(label, m_undo.back().patch);
  }
  std::swap(m_current, m_next);
  m_mergeOpen = typingKey != nullptr;
  UpdateFlags();
  DropOldSteps();
  return true;
}

void EditHistory::ApplyStep(m_DataBase& db, const Step& step, bool undo) {
  const auto apply = undo ? &BytePatch::ApplyBefore : &BytePatch::ApplyAfter;
  (step.patch.*apply)(m_current.block.data(), 0, kBlockSize);
  (step.patch.*apply)(m_current.system.data(), kSystemBase, kSystemSize);
  if (step.patch.Touches(kSystemBase, kSystemBase + kSystemSize))
    db.DecodeSystemRecord(m_current.system.data());
  if (step.patch.Touches(0, kBlockSize)) DecodeTouchedTables(db, m_current.block.data(), step.patch);
}

bool EditHistory::RevertMerge(m_DataBase& db, const void* typingKey) {
  if (!Started()) return false;
  const bool open = m_mergeOpen && typingKey && !m_undo.empty() && m_undo.back().typingKey == typingKey;
  m_mergeOpen = false;
  if (!open) return false;
  // What was typed since the last record belongs to the same entry.
  Capture(db, m_next);
  BytePatch unrecorded = Difference(m_current, m_next);
  if (!unrecorded.Empty()) {
    std::swap(m_current, m_next);
    ApplyStep(db, Step{std::string(), nullptr, EditContext(), std::move(unrecorded)}, true);
  }
  Step top = std::move(m_undo.back());
  m_undo.pop_back();
  m_stepBytes -= StepBytes(top.label, top.patch);
  ApplyStep(db, top, true);
  UpdateFlags();
  return true;
}

std::optional<EditContext> EditHistory::Undo(m_DataBase& db) { return Move(db, true); }

std::optional<EditContext> EditHistory::Redo(m_DataBase& db) { return Move(db, false); }

std::optional<EditContext> EditHistory::Move(m_DataBase& db, bool undo) {
  if (!Started()) return std::nullopt;
  // A change not recorded yet becomes a step first: it is what an undo takes back, and for a
  // redo it is a new edit, which ends what could be redone.
  Record(db, UnrecordedLabel());
  std::deque<Step>& from = undo ? m_undo : m_redo;
  std::deque<Step>& to = undo ? m_redo : m_undo;
  if (from.empty()) return std::nullopt;
  to.push_back(std::move(from.back()));
  from.pop_back();
  ApplyStep(db, to.back(), undo);
  m_mergeOpen = false;
  UpdateFlags();
  return to.back().context;
}

void EditHistory::MarkSaved(const m_DataBase& db) {
  if (!Started()) return;
  // What was saved must be a state the history can return to.
  Record(db, UnrecordedLabel());
  m_savedBlock = m_current.block;
  m_savedSystem = m_current.system;
  m_mergeOpen = false;
  UpdateFlags();
}

void EditHistory::UpdateFlags() {
  m_dataModified = m_current.block != m_savedBlock;
  m_settingsModified = m_current.system != m_savedSystem || m_current.system != m_openedSystem;
  m_unsaved = m_dataModified || m_current.system != m_savedSystem;
}

std::string EditHistory::UndoText() const { return CanUndo() ? "Undo " + m_undo.back().label : "Undo"; }

std::string EditHistory::RedoText() const { return CanRedo() ? "Redo " + m_redo.back().label : "Redo"; }

size_t EditHistory::MemoryUsed() const {
  return m_stepBytes + m_current.block.capacity() + m_next.block.capacity() + m_savedBlock.capacity() +
         4 * kSystemSize;
}

void EditHistory::SetMemoryLimit(size_t bytes) {
  m_memoryLimit = bytes;
  DropOldSteps();
}

void EditHistory::DropOldSteps() {
  // The newest step always stays, however large it is.
  while (m_stepBytes > m_memoryLimit && m_undo.size() > 1) {
    const Step& oldest = m_undo.front();
    m_stepBytes -= StepBytes(oldest.label, oldest.patch);
    m_undo.pop_front();
  }
}
