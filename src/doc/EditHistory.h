// Undo and redo for everything the editor changes in a file: the channel database and the
// system settings record.
//
// How it works: the history keeps the file-side state of the database, that is the encoded
// database block and the 508-byte system record, as it stood after the last recorded step.
// Recording encodes the database again and stores only the bytes that differ (old and new), so
// a step costs a few bytes for a field edit and at most two blocks for a whole-table command.
// Undo and redo write the old or new bytes back and decode the tables they touched.
//
// Why snapshots and not one command object per operation: the editor has dozens of operations
// (field setters, flag toggles, moves, drag and drop, cut and paste, deletes with their
// consequences in other tables, favorites, transponder and satellite edits, the System page,
// the optimiser, the SatcoDX import) and more will come. A difference of the encoded state
// covers every one of them, present and future, without a line of undo code per operation and
// without a chance of an operation's undo missing one of its side effects (counts, links,
// references cleared in other tables). It is exact by construction: what is restored is byte
// for byte what a save would have written. The price is one encode and compare per step, which
// the encoders (plain copies of the image records) keep well under a millisecond.
//
// What is restored and what is not: undo replaces the table images and their decoded views
// and the system record. It leaves alone everything that is not in the file: the view state,
// the view lists (the caller rebuilds them), the selection marks, the sort state, and all of
// m_DLDFile's file-side state (kind, header, bank, kept image blocks, the slot found on load).
//
// Use: the Document owns the history and is its only user: Start() after a file is opened,
// Record() after every change, with the label for the menu and the place where the user made
// the change; MarkSaved() after a successful save.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "db/DbLayout.h"
#include "doc/BytePatch.h"

class m_DataBase;

// Where a change was made, so the window can put the page back when it is undone or redone.
// The window decides what it records; -1 means "none".
struct EditContext {
  int pageCode = -1;
  int service = -1;      // service slot
  int transponder = -1;  // transponder slot (of the table the page shows)
  int satellite = -1;    // satellite slot
  int provider = -1;     // provider slot
  int casSystem = -1;    // CA-system slot

  bool operator==(const EditContext& o) const {
    return pageCode == o.pageCode && service == o.service && transponder == o.transponder &&
           satellite == o.satellite && provider == o.provider && casSystem == o.casSystem;
  }
};

class EditHistory {
 public:
  // Held by the steps before the oldest are dropped.
  static constexpr size_t kDefaultMemoryLimit = 64u << 20;

  EditHistory();

  // Begins a new history from the database as it is now, which counts as saved.
  void Start(const m_DataBase& db);
  // Forgets everything (no document).
  void Clear();
  bool Started() const { return !m_current.block.empty(); }

  // Records what changed since the last step as one step. `label` names it in the menu ("Undo
  // <label>"); `context` is where the change was made. A record whose `typingKey` is not null and
  // equals the newest step's joins that step (typing in one field: the key is the field), until
  // EndMerge(), an undo, a redo or a save. Returns false when nothing changed (nothing is
  // recorded). A new step drops the steps that could be redone.
  bool Record(const m_DataBase& db, const std::string& label, const EditContext& context = EditContext(),
              const void* typingKey = nullptr);
  // The next record starts a step of its own, whatever its typing key.
  void EndMerge() { m_mergeOpen = false; }
  // True while the newest step is the open entry of `typingKey`.
  bool IsTyping(const void* typingKey) const {
    return m_mergeOpen && typingKey && !m_undo.empty() && m_undo.back().typingKey == typingKey;
  }
  // Takes back the open step of `typingKey` (the entry being typed in one field): the database
  // returns to the state before that step, the step is dropped and cannot be redone, and the next
  // record starts a step of its own. Changes not recorded yet are taken back with it. Returns
  // false, changing nothing but the merge, when no step of that key is open.
  bool RevertMerge(m_DataBase& db, const void* typingKey);

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  int UndoCount() const { return static_cast<int>(m_undo.size()); }
  int RedoCount() const { return static_cast<int>(m_redo.size()); }
  // "Undo <label>" / "Redo <label>", or "Undo" / "Redo" when there is nothing to do.
  std::string UndoText() const;
  std::string RedoText() const;
  // The label of the step an undo or a redo would take; empty when there is none.
  std::string UndoLabel() const { return CanUndo() ? m_undo.back().label : std::string(); }
  std::string RedoLabel() const { return CanRedo() ? m_redo.back().label : std::string(); }

  // Puts the database back to the state before the newest step and returns that step's context;
  // nothing (and no change) when there is no step. A change that was not recorded yet is
  // recorded first, so it is what this undo takes back. The caller rebuilds the view lists.
  std::optional<EditContext> Undo(m_DataBase& db);
  std::optional<EditContext> Redo(m_DataBase& db);

  // The database was saved as it is now: this state is the clean point.
  void MarkSaved(const m_DataBase& db);
  // The block or the system record differs from the state last saved or opened: what the close
  // and open questions, the title's mark and the Save command go by.
  bool Unsaved() const { return m_unsaved; }
  // The channel data differ from the state last saved or opened.
  bool DataModified() const { return m_dataModified; }
  // The system record differs from the one last saved, or from the one the file was opened with
  // (a save that wrote edited settings keeps this set, so every later save writes the record
  // again instead of the area the file was opened with).
  bool SettingsModified() const { return m_settingsModified; }

  // Bytes held for the steps and the kept states.
  size_t MemoryUsed() const;
  void SetMemoryLimit(size_t bytes);

 private:
  struct State {
    std::vector<uint8_t> block;  // the encoded block, with the favorite groups always present
    std::array<uint8_t, dblayout::kSystemRecordSize> system{};
  };
  struct Step {
    std::string label;
    const void* typingKey = nullptr;
    EditContext context;
    BytePatch patch;
  };

  static void Capture(const m_DataBase& db, State& state);
  static BytePatch Difference(const State& before, const State& after);
  // Undo (undo set) or redo: moves the newest step from one stack to the other and applies it.
  std::optional<EditContext> Move(m_DataBase& db, bool undo);
  // Applies a step's old (undo) or new (redo) bytes to m_current and decodes what they touched.
  void ApplyStep(m_DataBase& db, const Step& step, bool undo);
  void UpdateFlags();
  void DropOldSteps();

  State m_current;  // the state after the newest step of m_undo
  State m_next;     // scratch for the next capture
  std::vector<uint8_t> m_savedBlock;
  std::array<uint8_t, dblayout::kSystemRecordSize> m_savedSystem{};
  std::array<uint8_t, dblayout::kSystemRecordSize> m_openedSystem{};
  std::deque<Step> m_undo;  // oldest first
  std::deque<Step> m_redo;  // newest undone last
  bool m_mergeOpen = false;
  bool m_dataModified = false;
  bool m_settingsModified = false;
  bool m_unsaved = false;
  size_t m_stepBytes = 0;  // MemoryUsed of every step
  size_t m_memoryLimit = kDefaultMemoryLimit;
};
