// The Document: one read per open, a failed open that changes nothing, every change one step with
// one caption, and the signals the window follows.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QObject>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "db/M_database.h"
#include "doc/Document.h"
#include "doc/SampleFile.h"

namespace {

// Writes a data sample (kind 17) and a default sample (kind 4) to a temp dir. It also records
// every changed, historyChanged and modifiedChanged signal in order, so tests see what the window
// would see.
class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::TempDir();
    dataFile = dir + "/demo.dld";
    defaultFile = dir + "/demo-default.dld";
    ASSERT_TRUE(WriteSampleFile(dataFile, SampleProfile::Demo, 17).ok);
    ASSERT_TRUE(WriteSampleFile(defaultFile, SampleProfile::Demo, 4).ok);
    // Connected before any Open, so the Opened change is recorded too.
    QObject::connect(&doc, &Document::changed, [this](const DocumentChange& c) { changes.push_back(c); });
    QObject::connect(&doc, &Document::historyChanged,
                     [this](const HistoryState& h) { histories.push_back(h); });
    QObject::connect(&doc, &Document::modifiedChanged, [this](bool m) { modified.push_back(m); });
  }
  m_DataBase& Db() { return doc.Database(); }
  int First() { return Db().FirstService(); }
  // A non-null field lets consecutive renames join one typing step.
  void Rename(const std::string& name, const void* field = nullptr) {
    doc.Change(
        "Service Name", [&] { return Db().SetServiceName(First(), name); }, nullptr, field);
  }

  std::string dir, dataFile, defaultFile;
  Document doc;
  std::vector<DocumentChange> changes;
  std::vector<HistoryState> histories;
  std::vector<bool> modified;
};

// How often `path` is opened while `action` runs (inotify).
template <typename Action>
int OpensOf(const std::string& path, Action action) {
  // Non-blocking, so the read loop stops once the queue is empty; -1 when inotify is unavailable
  // fails the caller's expected count.
  const int fd = inotify_init1(IN_NONBLOCK);
  if (fd < 0) return -1;
  // Closes are watched too: inotify joins identical events that follow each other unread.
  inotify_add_watch(fd, path.c_str(), IN_OPEN | IN_CLOSE);
  action();
  int opens = 0;
  alignas(inotify_event) char buffer[4096];
  // One read can hold several events of varying length: each step skips the header plus its name
  // length, and only IN_OPEN events are counted.
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n;
         p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
      opens += (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) ? 1 : 0;
  close(fd);
  return opens;
}

TEST_F(DocumentTest, OpenReadsTheFileOnceIntoTheSameDatabaseObject) {
  m_DataBase* object = &Db();
  // One look at byte 60 (the kind), one read of the whole file.
  EXPECT_EQ(OpensOf(dataFile, [&] { ASSERT_TRUE(doc.Open(dataFile, KindWanted::Data, "").ok); }), 2);
  // Open loads into the existing database object instead of replacing it.
  EXPECT_EQ(&Db(), object);
  EXPECT_TRUE(doc.IsOpen());
  EXPECT_EQ(doc.Path(), dataFile);
  EXPECT_EQ(doc.Kind(), 17);
  EXPECT_EQ(Db().GetUsedServiceCount(), 420);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, DocumentChange::Kind::Opened);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, AFailedOpenKeepsTheDocumentItsPathKindAndState) {
  ASSERT_TRUE(doc.Open(defaultFile, KindWanted::Either, "").ok);
  // Two steps before the failed opens: a name edit and a setting, which SettingsModified later
  // checks.
  Rename("Edited");
  doc.Change("System Setting", [&] { Db().SetClockYear(2031); });
  const std::vector<uint8_t> block = Db().EncodeDatabase();
  const HistoryState history = doc.History();
  changes.clear();

  auto bytes = testsupport::ReadFile(dataFile);
  // Flipping one byte gives a file that Open must refuse; a missing path and a directory fail
  // differently.
  bytes[200] ^= 0xFF;
  const std::string broken = dir + "/broken.dld";
  testsupport::WriteFile(broken, bytes);
  // Each failed open must leave path, kind, both modified flags, undo text, encoded bytes and
  // clock year untouched.
  for (const std::string& path : {broken, dataFile + ".missing", dir}) {
    SCOPED_TRACE(path);
    const DocResult r = doc.Open(path, KindWanted::Either, "");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.NoticeText().empty());
    EXPECT_TRUE(doc.IsOpen());
    EXPECT_EQ(doc.Path(), defaultFile);
    EXPECT_EQ(doc.Kind(), 4);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.SettingsModified());
    EXPECT_EQ(doc.History().undoText, history.undoText);
    EXPECT_TRUE(Db().EncodeDatabase() == block);
    EXPECT_EQ(Db().GetClockYear(), 2031);
  }
  // The data file is refused by a command that opens default files only.
  EXPECT_FALSE(doc.Open(dataFile, KindWanted::Default, "").ok);
  EXPECT_EQ(doc.Path(), defaultFile);
  // No failed or refused open emitted a change.
  EXPECT_TRUE(changes.empty());
}

TEST_F(DocumentTest, EveryChangeIsOneStepWithOneCaption) {
  // Without a document nothing runs.
  bool ran = false;
  // With no document open, Change does not run its function at all.
  doc.Change("Nothing", [&] { ran = true; });
  EXPECT_FALSE(ran);

  ASSERT_TRUE(doc.Open(dataFile, KindWanted::Data, "").ok);
  // Cleared after opening, so only the edits below are counted.
  histories.clear();
  modified.clear();
  changes.clear();
  const std::string name = Db().GetServiceName(First());

  // Typing in one field joins one step; a command is a step of its own, also a nested one.
  int field = 0;
  Rename("A", &field);
  Rename("AB", &field);
  EXPECT_TRUE(doc.IsTyping(&field));
  EXPECT_EQ(doc.History().undoText, "Undo Service Name");
  // The inner Change runs inside the outer step: the caption stays "Lock", and the typing in the
  // field ends.
  doc.Change("Lock", [&] {
    Db().SetServiceLocked(First(), !Db().IsServiceLocked(First()));
    doc.Change("Inner", [&] { Db().SetServiceSkipped(First(), !Db().IsServiceSkipped(First())); });
  });
  EXPECT_EQ(doc.History().undoText, "Undo Lock");
  EXPECT_FALSE(doc.IsTyping(&field));
  // A change that changes nothing is no step.
  doc.Change("Same", [&] { Db().SetServiceName(First(), "AB"); });
  EXPECT_EQ(doc.History().undoText, "Undo Lock");

  // Three changes: both renames and Lock. "Same" and the inner change emit none, and
  // modifiedChanged fires once.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].kind, DocumentChange::Kind::Command);
  EXPECT_EQ(modified, std::vector<bool>{true});
  EXPECT_EQ(histories.back().undoText, "Undo Lock");
  EXPECT_TRUE(histories.back().canUndo);
  EXPECT_FALSE(histories.back().canRedo);

  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(changes.back().kind, DocumentChange::Kind::History);
  EXPECT_EQ(histories.back().redoText, "Redo Lock");
  // The second undo removes the joined typing step, which restores the opened name and clears
  // modified.
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(Db().GetServiceName(First()), name);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(modified, (std::vector<bool>{true, false}));
  // No step is left to undo.
  EXPECT_FALSE(doc.Undo());
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(Db().GetServiceName(First()), "AB");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentTest, ARefusedEntryGoesBackAndAPageEditNamesItsSource) {
  ASSERT_TRUE(doc.Open(dataFile, KindWanted::Data, "").ok);
  const std::string name = Db().GetServiceName(First());
  int page = 0, field = 0;
  // Passing a page makes this an Edit change whose source is that page.
  doc.Change(
      "Service Name", [&] { Db().SetServiceName(First(), "12"); }, &page, &field);
  EXPECT_EQ(changes.back().kind, DocumentChange::Kind::Edit);
  EXPECT_EQ(changes.back().source, &page);
  // RevertTyping undoes the open typing step and drops it from history. A second call finds no
  // typing step and returns false.
  EXPECT_TRUE(doc.RevertTyping(&field));
  EXPECT_EQ(Db().GetServiceName(First()), name);
  EXPECT_FALSE(doc.History().canUndo);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.RevertTyping(&field));
}

TEST_F(DocumentTest, SaveAsAnotherKindOpensTheSavedFile) {
  ASSERT_TRUE(doc.Open(dataFile, KindWanted::Data, "").ok);
  Rename("Saved as default");
  const std::string target = dir + "/as-default.dld";
  // Saving as kind 4 switches the document to the saved file: new path and kind, unmodified and
  // empty history, with the edit kept.
  ASSERT_TRUE(doc.SaveAs(target, 4, "", true).ok);
  EXPECT_EQ(doc.Path(), target);
  EXPECT_EQ(doc.Kind(), 4);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.History().canUndo);
  EXPECT_EQ(Db().GetServiceName(First()), "Saved as default");

  // A save that fails keeps the kind and the path.
  EXPECT_FALSE(doc.SaveAs(dir + "/no folder/x.dld", 17, "", true).ok);
  EXPECT_EQ(doc.Kind(), 4);
  EXPECT_EQ(doc.Path(), target);
}

}  // namespace
