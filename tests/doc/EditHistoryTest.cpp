// Undo and redo of database and system settings edits: long random sessions come back to the
// byte, steps join and split as the window asks, the modified flags follow the saved state, and
// what is not in the file survives an undo.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FullFileRun.h"
#include "GeneratedFiles.h"
#include "doc/EditHistory.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes SystemBytes(const m_DataBase& db) {
  Bytes record(dblayout::kSystemRecordSize);
  db.EncodeSystemRecord(record.data());
  return record;
}

// The file-side state of the database: the encoded block followed by the system record.
Bytes FileState(const m_DataBase& db) {
  Bytes state = db.EncodeDatabase();
  const Bytes system = SystemBytes(db);
  state.insert(state.end(), system.begin(), system.end());
  return state;
}

size_t Fingerprint(const m_DataBase& db) {
  const Bytes state = FileState(db);
  return std::hash<std::string>()(std::string(state.begin(), state.end()));
}

// One random edit of the system settings record: a field the System page edits, or the PIN.
class SystemEdits {
 public:
  explicit SystemEdits(uint32_t seed) : m_rng(seed) {}

  std::string Step(m_DataBase& db) {
    struct Field {
      bool (M_system::*set)(int);
      int width;
    };
#define SYSTEM_FIELD(name, offset, size, first, width, count) {&M_system::Set##name, width},
    static const Field kFields[] = {BOX_EDITED_FIELDS(SYSTEM_FIELD)};
#undef SYSTEM_FIELD
    const size_t pick = m_rng() % (std::size(kFields) + 1);
    if (pick == std::size(kFields)) {
      std::string pin;
      for (int i = 0; i < 4; ++i) pin += static_cast<char>('0' + m_rng() % 10);
      db.SetPin(pin);
      return "PIN";
    }
    const Field& f = kFields[pick];
    const int value = static_cast<int>(m_rng() % (1u << std::min(f.width, 16)));
    return (db.*f.set)(value) ? "system field" : "a system field refused a value of its width";
  }

 private:
  std::mt19937 m_rng;
};

std::unique_ptr<m_DataBase> Loaded(SampleProfile profile) {
  auto db = std::make_unique<m_DataBase>();
  const std::string why = generated::LoadSample(*db, profile);
  EXPECT_EQ(why, "");
  return db;
}

TEST(EditHistory, ARandomSessionUndoesToTheOpenedFileAndRedoesToItsEnd) {
  constexpr uint32_t kSeed = 0x5EED0D0;
  constexpr int kSteps = 240;
  auto db = Loaded(SampleProfile::Full);
  ASSERT_TRUE(db);
  const Bytes opened = FileState(*db);
  EditHistory history;
  history.Start(*db);

  generated::FullFileRun run(*db, kSeed);
  SystemEdits system(kSeed);
  std::mt19937 pick(kSeed);
  // The fingerprint of every state the session passes through, in order.
  std::vector<size_t> states{Fingerprint(*db)};
  for (int step = 0; step < kSteps; ++step) {
    const bool settings = pick() % 5 == 0;
    const std::string what = settings ? system.Step(*db) : run.Step();
    ASSERT_NE(what, "a system field refused a value of its width") << "step " << step;
    if (!settings) {
      ASSERT_EQ(what, "") << "step " << step;
    }
    EditContext where;
    where.pageCode = settings ? 6 : 0;
    where.service = step;
    if (history.Record(*db, settings ? "system setting" : "edit", where)) states.push_back(Fingerprint(*db));
  }
  ASSERT_EQ(history.UndoCount() + 1, static_cast<int>(states.size()));
  ASSERT_GT(history.UndoCount(), kSteps / 2);
  const Bytes edited = FileState(*db);
  EXPECT_TRUE(history.DataModified());
  EXPECT_TRUE(history.SettingsModified());

  for (int back = history.UndoCount(); back > 0; --back) {
    const std::optional<EditContext> where = history.Undo(*db);
    ASSERT_TRUE(where.has_value());
    ASSERT_EQ(Fingerprint(*db), states[back - 1]) << "undoing step " << back;
  }
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.Undo(*db).has_value());
  EXPECT_TRUE(FileState(*db) == opened);
  EXPECT_FALSE(history.DataModified());
  EXPECT_FALSE(history.SettingsModified());
  // The decoded views agree with the restored records.
  EXPECT_EQ(generated::Errors(*db), std::vector<std::string>());

  for (size_t forward = 1; forward < states.size(); ++forward) {
    ASSERT_TRUE(history.Redo(*db).has_value());
    ASSERT_EQ(Fingerprint(*db), states[forward]) << "redoing step " << forward;
  }
  EXPECT_FALSE(history.CanRedo());
  EXPECT_TRUE(FileState(*db) == edited);
  EXPECT_TRUE(history.DataModified());
  EXPECT_TRUE(history.SettingsModified());
  EXPECT_EQ(generated::Errors(*db), std::vector<std::string>());
}

class EditHistoryDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    db = Loaded(SampleProfile::Demo);
    ASSERT_TRUE(db);
    service = db->FirstService();
    ASSERT_GE(service, 0);
    name = db->GetServiceName(service);
    history.Start(*db);
  }

  // The typing key of the name field of `slot`: one per slot.
  static const void* NameKey(int slot) { return &kNameKeys[slot + 2]; }

  // Types `text` into the name of `slot` one key at a time, recording each key as the window does.
  void TypeName(int slot, const std::string& text) {
    for (size_t n = 1; n <= text.size(); ++n) {
      db->SetServiceName(slot, text.substr(0, n));
      history.Record(*db, "service name", EditContext(), NameKey(slot));
    }
  }

  static inline char kNameKeys[dblayout::kServiceCount + 2] = {};
  std::unique_ptr<m_DataBase> db;
  EditHistory history;
  int service = -1;
  std::string name;
};

TEST_F(EditHistoryDemo, KeysInOneFieldAreOneStepAndOtherRecordsStartNewOnes) {
  TypeName(service, "Alpha");
  EXPECT_EQ(history.UndoCount(), 1);
  EXPECT_EQ(history.UndoText(), "Undo service name");
  const int other = db->NextService(service);
  TypeName(other, "Beta");  // another field: a step of its own
  TypeName(service, "Gamma");
  EXPECT_EQ(history.UndoCount(), 3);
  history.EndMerge();
  TypeName(service, "Delta");
  EXPECT_EQ(history.UndoCount(), 4);

  // Nothing changed: no step.
  EXPECT_FALSE(history.Record(*db, "nothing"));
  EXPECT_EQ(history.UndoCount(), 4);

  history.Undo(*db);
  EXPECT_EQ(db->GetServiceName(service), "Gamma");
  EXPECT_EQ(history.RedoText(), "Redo service name");
  history.Undo(*db);
  history.Undo(*db);
  history.Undo(*db);
  EXPECT_EQ(db->GetServiceName(service), name);
  EXPECT_EQ(history.UndoText(), "Undo");

  // Typing a field back to what it held leaves nothing to undo.
  TypeName(service, "X");
  TypeName(service, name);
  EXPECT_FALSE(history.CanUndo());
}

TEST_F(EditHistoryDemo, ARefusedEntryGoesBackToWhereTheFieldsEntryBegan) {
  const Bytes opened = FileState(*db);
  db->SetServiceLocked(service, !db->IsServiceLocked(service));
  history.Record(*db, "lock");
  const Bytes beforeEntry = FileState(*db);
  TypeName(service, "Refused");
  db->SetServiceName(service, "Refused and not recorded");
  EXPECT_TRUE(history.RevertMerge(*db, NameKey(service)));
  EXPECT_EQ(FileState(*db), beforeEntry);
  EXPECT_EQ(db->GetServiceName(service), name);
  EXPECT_EQ(history.UndoText(), "Undo lock");
  EXPECT_FALSE(history.CanRedo());
  // The next key starts an entry of its own; another field's key reverts nothing.
  TypeName(service, "Kept");
  EXPECT_FALSE(history.RevertMerge(*db, NameKey(-2)));
  EXPECT_EQ(db->GetServiceName(service), "Kept");
  EXPECT_FALSE(history.RevertMerge(*db, NameKey(service)));  // the merge ended
  EXPECT_EQ(history.UndoCount(), 2);
  history.Undo(*db);
  history.Undo(*db);
  EXPECT_EQ(FileState(*db), opened);

  // A field typed back to where it began and on: its next entry does not join an older step.
  history.EndMerge();
  TypeName(service, "Old step");
  history.EndMerge();
  TypeName(service, "X");
  TypeName(service, "Old step");
  TypeName(service, "New");
  EXPECT_TRUE(history.RevertMerge(*db, NameKey(service)));
  EXPECT_EQ(db->GetServiceName(service), "Old step");
}

TEST_F(EditHistoryDemo, ANewEditDropsWhatCouldBeRedone) {
  db->SetServiceLocked(service, !db->IsServiceLocked(service));
  history.Record(*db, "lock");
  history.Undo(*db);
  ASSERT_TRUE(history.CanRedo());
  db->SetServiceSkipped(service, !db->IsServiceSkipped(service));
  history.Record(*db, "skip");
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.Redo(*db).has_value());
  EXPECT_EQ(history.UndoText(), "Undo skip");
}

TEST_F(EditHistoryDemo, AChangeNotRecordedYetIsWhatUndoTakesBackFirst) {
  db->SetServiceName(service, "Recorded");
  history.Record(*db, "name");
  db->SetServiceName(service, "Forgotten");
  history.Undo(*db);
  EXPECT_EQ(db->GetServiceName(service), "Recorded");
  history.Undo(*db);
  EXPECT_EQ(db->GetServiceName(service), name);
  EXPECT_EQ(history.RedoCount(), 2);
}

TEST_F(EditHistoryDemo, ModifiedFlagsFollowTheSavedAndOpenedStates) {
  db->SetServiceName(service, "Saved");
  history.Record(*db, "name");
  EXPECT_TRUE(history.DataModified());
  EXPECT_FALSE(history.SettingsModified());
  history.MarkSaved(*db);
  EXPECT_FALSE(history.DataModified());
  history.Undo(*db);  // back to the opened state, which is no longer what the file holds
  EXPECT_TRUE(history.DataModified());
  history.Redo(*db);
  EXPECT_FALSE(history.DataModified());

  // Settings: saved once edited, they stay modified against the opened file, so every later
  // save writes the record; undoing past the save leaves them different from the file.
  const int year = db->GetClockYear();
  db->SetClockYear(year + 1);
  history.Record(*db, "year");
  EXPECT_TRUE(history.SettingsModified());
  EXPECT_FALSE(history.DataModified());
  history.MarkSaved(*db);
  EXPECT_TRUE(history.SettingsModified());
  history.Undo(*db);
  EXPECT_EQ(db->GetClockYear(), year);
  EXPECT_TRUE(history.SettingsModified());

  // A change saved without having been recorded is still a state to come back to.
  db->SetServiceName(service, "Unrecorded");
  history.MarkSaved(*db);
  EXPECT_FALSE(history.DataModified());
  history.Undo(*db);
  EXPECT_TRUE(history.DataModified());
  history.Redo(*db);
  EXPECT_FALSE(history.DataModified());
}

TEST_F(EditHistoryDemo, StartingAgainForgetsTheStepsAndCountsAsSaved) {
  db->SetServiceName(service, "Before reopening");
  db->SetClockYear(db->GetClockYear() + 1);
  history.Record(*db, "name");
  history.Start(*db);
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.DataModified());
  EXPECT_FALSE(history.SettingsModified());
  EXPECT_FALSE(history.Undo(*db).has_value());
  EXPECT_EQ(db->GetServiceName(service), "Before reopening");
}

TEST_F(EditHistoryDemo, UndoKeepsWhatIsNotInTheFile) {
  ViewState view = db->GetViewState();
  view.viewMode = VIEW_SATELLITE;
  view.satellite = 2;
  view.serviceSort = SORT_NAME;
  db->SetViewState(view);
  const uint8_t kind = db->FileKind();
  const int bank = db->CurrentBank();
  const Bytes slot(db->SystemSlot(), db->SystemSlot() + 512);
  const Bytes header(db->Header(), db->Header() + dld::kHeaderSize);
  const Bytes kept(db->KeptBlock(), db->KeptBlock() + flash::kKeptBlockSize);

  db->DeleteService(service);
  db->SetClockMinute((db->GetClockMinute() + 1) % 60);
  EditContext where;
  where.pageCode = 0;
  where.service = service;
  history.Record(*db, "delete", where);
  // The window moves on after the delete; the undo leaves its choices alone.
  const int other = db->FirstService();
  db->SetCurrentService(other);
  db->BuildServiceView();
  db->SetServiceMark(other, true);
  const std::optional<EditContext> back = history.Undo(*db);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, where);
  EXPECT_TRUE(db->IsServiceUsed(service));
  EXPECT_EQ(db->GetServiceName(service), name);

  const ViewState now = db->GetViewState();
  EXPECT_EQ(now.viewMode, VIEW_SATELLITE);
  EXPECT_EQ(now.satellite, 2);
  EXPECT_EQ(now.serviceSort, SORT_NAME);
  EXPECT_EQ(db->GetCurrentService(), other);
  EXPECT_TRUE(db->IsServiceMarked(other));
  EXPECT_FALSE(db->IsServiceMarked(service));
  EXPECT_EQ(db->FileKind(), kind);
  EXPECT_EQ(db->CurrentBank(), bank);
  EXPECT_TRUE(Bytes(db->SystemSlot(), db->SystemSlot() + 512) == slot);
  EXPECT_TRUE(Bytes(db->Header(), db->Header() + dld::kHeaderSize) == header);
  EXPECT_TRUE(Bytes(db->KeptBlock(), db->KeptBlock() + flash::kKeptBlockSize) == kept);
}

TEST_F(EditHistoryDemo, OneThousandFieldEditsStayWithinTheirMemoryAndTheLimitDropsTheOldest) {
  size_t fixed = 0;  // the kept states, held from the first step on
  for (int i = 0; i < 1000; ++i) {
    db->SetServiceName(service, "Name " + std::to_string(i));
    history.Record(*db, "service name");
    if (i == 0) fixed = history.MemoryUsed();
  }
  EXPECT_EQ(history.UndoCount(), 1000);
  EXPECT_LE(history.MemoryUsed(), 32u << 20);
  EXPECT_LE(history.MemoryUsed() - fixed, 512u << 10);

  history.SetMemoryLimit(64 << 10);
  EXPECT_LT(history.UndoCount(), 1000);
  EXPECT_GT(history.UndoCount(), 100);
  while (history.CanUndo()) history.Undo(*db);
  EXPECT_NE(db->GetServiceName(service), name);  // the oldest steps are gone
  EXPECT_TRUE(history.DataModified());
}

}  // namespace
