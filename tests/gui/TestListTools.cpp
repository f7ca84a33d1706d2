// The list tools of the Edit menu on generated files, each checked against the command line's
// result on the same input: reference order, duplicates, export, print and compare; and the
// transponder update with its dialog.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "PageFixture.h"
#include "SatellitesXml.h"
#include "ScriptedListToolDialogs.h"
#include "db/ConsistencyCheck.h"
#include "db/RecordLatin1.h"
#include "doc/DocumentIO.h"
#include "import/TransponderSource.h"
#include "import/UpdateChoices.h"
#include "import/UpdateReport.h"
#include "lists/DatabaseDiff.h"
#include "lists/Duplicates.h"
#include "window/ListPrintout.h"
#include "window/ListToolCommands.h"
#include "window/UpdateTransponderCommand.h"
#include "window/UpdateTransponderDialog.h"

namespace {

// The update dialog answered by a function of the choices; keeps the report of what it answered.
class ScriptedUpdateDialogs : public UpdateTransponderDialogs {
 public:
  // The default answer applies the choices as the dialog opened them. Tests replace it to change
  // rows and options, or to cancel by returning false.
  std::function<bool(tpupdate::UpdateChoices&)> answer = [](tpupdate::UpdateChoices&) { return true; };
  // Counts calls, so a test can tell whether the update stopped before the dialog.
  int shown = 0;
  std::string report;

  bool ChooseUpdate(const std::string&, tpupdate::UpdateChoices& choices) override {
    ++shown;
    // The result is dropped. Computing the plan first matches the dialog's opening preview, so an
    // answer that edits the document afterwards finds a plan already previewed.
    choices.CurrentPlan();  // the preview the dialog opens with
    const bool apply = answer(choices);
    // Rendered after the answer, so the text reflects the rows and options the answer set. Tests
    // compare it with the command line's output.
    report = tpupdate::RenderPlanText(choices.CurrentPlan());
    return apply;
  }
};

// The block and the system settings record.
std::vector<uint8_t> AllBytes(const m_DataBase& db) {
  // The block is encoded first, then the buffer grows by the record size so EncodeSystemRecord
  // writes past the block's end. The last kSystemRecordSize bytes are thus always the settings
  // record, which the update test compares on its own.
  std::vector<uint8_t> b = db.EncodeDatabase();
  const size_t block = b.size();
  b.resize(block + dblayout::kSystemRecordSize);
  db.EncodeSystemRecord(b.data() + block);
  return b;
}

bool WriteText(const QString& path, const std::string& text) {
  // WriteOnly truncates an existing file, and the result is true only when every byte was written.
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

// A satellites.xml of the daily file's size, the satellites of `db` first.
std::string DailySatellitesXml(const m_DataBase& db) {
  std::vector<int> positions;
  // One longitude per satellite slot, in slot order, from 0 to kSatelliteCount - 1.
  for (int s = 0; s < dblayout::kSatelliteCount; ++s) positions.push_back(db.GetAntennaLongitude(s));
  return testsupport::GenerateSatellitesXml(positions);
}

struct CliRun {
  // Stays -1 when the process did not exit normally, so a crash never reads as success.
  int exitCode = -1;
  QString out;
};

CliRun RunCli(const QStringList& args) {
  QProcess p;
  // TORVANE_CLI names the command-line program. Only its standard output is read into out.
  p.start(TORVANE_CLI, args);
  // Waits up to two minutes for the program to finish.
  p.waitForFinished(120000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput())};
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // An unreadable file gives an empty array, which the tests rule out before comparing two files.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<m_DataBase> Load(const std::string& path) {
  auto db = std::make_unique<m_DataBase>();
  // The file kind is read from the file and set before loading. On a failed load the pointer is
  // reset, so callers check it for null.
  db->SetFileKind(ReadDldFileKind(path));
  if (!LoadDldFile(*db, path, "").ok) db.reset();
  return db;
}

bool Save(m_DataBase& db, const std::string& path) { return SaveDldFile(db, path, "", false).ok; }

std::vector<int> ServiceOrder(const m_DataBase& db) {
  std::vector<int> order;
  // Follows the chain from FirstService until NextService returns a negative slot. The 6000 cap
  // ends the walk even if the chain never reaches its end.
  for (int s = db.FirstService(); s >= 0 && order.size() < 6000; s = db.NextService(s)) order.push_back(s);
  return order;
}

bool Consistent(const m_DataBase& db) {
  // Only findings of severity ERROR fail; any other finding is accepted.
  for (const DbFinding& f : CheckDatabaseConsistency(db))
    if (f.severity == DbFinding::ERROR) return false;
  return true;
}

// Adds a service at the end of the order, like `like`, on its transponder with the given ID and name.
int AddServiceLike(m_DataBase& db, int like, const std::string& serviceId, const std::string& name) {
  // AddService places the service by its position in the current view. The view is therefore
  // narrowed to all services of like's delivery, type and satellite, then rebuilt.
  ViewState view = db.GetViewState();
  view.viewMode = VIEW_ALL;
  view.deliveryKind = db.GetServiceDelivery(like);
  view.serviceType = db.GetServiceType(like);
  view.satellite = db.GetServiceSatellite(like);
  db.SetViewState(view);
  db.BuildServiceView();
  // View count + 1 is one past the last entry, e.g. 13 in a view of 12 services. A negative slot
  // means the add failed and is passed back unchanged.
  const int slot = db.AddService(db.GetServiceViewCount() + 1, false);
  if (slot < 0) return slot;
  // Whether the ID and name given equal like's decides which duplicate group the new service lands
  // in.
  db.SetServiceTransponder(slot, db.GetServiceTransponder(like));
  db.SetServiceId(slot, serviceId);
  db.SetServiceName(slot, name);
  return slot;
}

// A page that keeps the texts painted on it instead of pixels.
class TextEngine : public QPaintEngine {
 public:
  explicit TextEngine(QStringList& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
  // Returning true lets QPainter start on the device.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF&, const QTextItem& item) override { m_texts << item.text(); }
  void drawRects(const QRectF*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  Type type() const override { return User; }

 private:
  QStringList& m_texts;
};

class TextPage : public QPaintDevice {
 public:
  explicit TextPage(QStringList& texts) : m_engine(texts) {}
  QPaintEngine* paintEngine() const override { return &m_engine; }

 protected:
  // A4 across without 12 mm margins, at 300 dpi.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      // 273 × 186 mm at 300 dpi gives 273 × 300 / 25.4 ≈ 3224 and 186 × 300 / 25.4 ≈ 2197 pixels.
      case PdmWidth: return 3224;
      case PdmHeight: return 2197;
      case PdmWidthMM: return 273;
      case PdmHeightMM: return 186;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 300;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      case PdmNumColors: return 0;
      case PdmDepth: return 32;
    }
    // Any metric not listed above reads as 0.
    return 0;
  }

 private:
  // Mutable because paintEngine() is const yet must hand out a non-const engine.
  mutable TextEngine m_engine;
};

}  // namespace

class TestListTools : public QObject {
  Q_OBJECT
  PageFixture f;
  // Non-owning pointers to the scripted dialogs whose ownership init moves into the window. They
  // are set again for each test's new window.
  ScriptedListToolDialogs* tools = nullptr;
  ScriptedUpdateDialogs* update = nullptr;

  // Tests reuse file names such as names.txt and full.dld in this one directory.
  QString Path(const char* name) const { return f.dir.filePath(name); }
  Document& Doc() { return f.form->Doc(); }
  ListToolCommands& Tools() { return f.form->ListTools(); }
  // Opens another file in the window through Open Data.
  void OpenInWindow(const std::string& path) {
    // The fixture's file dialog answers with the queued path, so the path must be pushed before
    // the action fires.
    f.dialogs->paths.push_back(path);
    f.form->findChild<QAction*>("Menu_OpenData")->trigger();
    QVERIFY(Doc().IsOpen());
  }
  // The window's database equals the file the command line wrote.
  void SameAsFile(const QString& path) {
    // Compares only the encoded block, not the settings record.
    auto cli = Load(path.toStdString());
    QVERIFY(cli);
    QVERIFY(f.Db().EncodeDatabase() == cli->EncodeDatabase());
  }

 private slots:
  // The demo file is written once; init then opens a window for every test.
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() {
    // A fresh window and fresh scripted dialogs per test make counters such as reports and
    // duplicateDialogs start at zero.
    f.OpenWindow();
    auto scripted = std::make_unique<ScriptedListToolDialogs>();
    tools = scripted.get();
    Tools().SetDialogs(std::move(scripted));
    auto updateDialogs = std::make_unique<ScriptedUpdateDialogs>();
    update = updateDialogs.get();
    f.form->TransponderUpdate().SetDialogs(std::move(updateDialogs));
  }
  void cleanup() { f.CloseWindow(); }

  void itemsNeedADocument() {
    const ListToolCommands::Actions& a = Tools().GetActions();
    const std::vector<QAction*> items = {a.applyOrder, a.findDuplicates,
                                         a.exportList, a.printList,
                                         a.compare,    f.form->TransponderUpdate().Action()};
    for (QAction* item : items) QVERIFY(item->isEnabled());
    // A second form with no document open. Its six actions must be disabled yet still listed in
    // the Edit menu.
    TSDIAppForm empty(f.dir.path().toStdString());
    const ListToolCommands::Actions& none = empty.ListTools().GetActions();
    for (QAction* item : {none.applyOrder, none.findDuplicates, none.exportList, none.printList, none.compare,
                          empty.TransponderUpdate().Action()}) {
      QVERIFY(!item->isEnabled());
      QVERIFY(empty.findChild<QMenu*>("Menu_Edit")->actions().contains(item));
    }
  }

  void applyOrderMatchesTheCommandLine_data() {
    // database picks a .dld reference over a list of names. allOptions sets delete-unmatched,
    // favorites and flags together, in the window and on the command line.
    QTest::addColumn<bool>("database");
    QTest::addColumn<bool>("allOptions");
    QTest::newRow("names, order only") << false << false;
    QTest::newRow("shuffled file, delete, favorites, flags") << true << true;
  }
  void applyOrderMatchesTheCommandLine() {
    QFETCH(bool, database);
    QFETCH(bool, allOptions);
    m_DataBase& db = f.Db();
    const std::vector<int> order = ServiceOrder(db);
    QString reference;
    if (database) {
      // The first 40 services in reverse order, renamed so that they match by ID alone, and one
      // favorite group and lock flag that differ.
      auto copy = std::make_unique<m_DataBase>(db);
      // Moving order[0] to the front, then order[1] before it and so on, leaves order[39] first
      // and order[0] fortieth: the first 40 reversed.
      for (int i = 0; i < 40; ++i)
        copy->MoveServiceBefore(order[static_cast<size_t>(i)], copy->FirstService());
      // With its name changed, order[0] can only be matched by its service ID.
      copy->SetServiceName(order[0], "Renamed");
      copy->SetServiceLocked(order[1], !copy->IsServiceLocked(order[1]));
      copy->SetFavoriteGroupName(1u, "Taken");
      reference = Path("reference.dld");
      QVERIFY(Save(*copy, reference.toStdString()));
    } else {
      // Twenty names from the end of the list to the front, and a name no service has.
      QByteArray names = "No Such Service\n";
      // Takes every second service from the end, indices size-1, size-3 and so on down to size-39,
      // so the list needs at least 39 services. The unknown name must come out as not found.
      for (size_t i = 0; i < 20; ++i)
        names += QByteArray::fromStdString(db.GetServiceName(order[order.size() - 1 - 2 * i])) + "\n";
      reference = Path("names.txt");
      QFile file(reference);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(names);
    }
    lists::ApplyOrderOptions options;
    options.deleteUnmatched = options.favorites = options.flags = allOptions;
    // The scripted options dialog answers with these, and the file dialog below answers with the
    // reference path.
    tools->applyOrderOptions = options;
    const int steps = Doc().History().undoCount;
    const std::vector<uint8_t> before = db.EncodeDatabase();

    f.dialogs->paths.push_back(reference.toStdString());
    Tools().GetActions().applyOrder->trigger();

    // The command line works on the demo file on disk and writes its result to ordered.dld, which
    // the window's database must equal.
    QStringList args = {"apply-order", QString::fromStdString(f.demo), reference, Path("ordered.dld")};
    if (allOptions)
      args << "--delete-unmatched"
           << "--favorites"
           << "--flags";
    const CliRun cli = RunCli(args);
    QCOMPARE(cli.exitCode, 0);
    SameAsFile(Path("ordered.dld"));
    QVERIFY(Consistent(db));
    QCOMPARE(tools->reports.size(), size_t(1));
    // The window's report, the second of its title and text pair, must be the start of what the
    // command line prints.
    QVERIFY(cli.out.startsWith(QString::fromStdString(tools->reports[0].second)));
    // A .dld tells groups and flags; a list of names tells neither, so neither is offered.
    QCOMPARE(tools->offeredGroups, database);
    QCOMPARE(tools->offeredFlags, database);
    QVERIFY(Doc().IsModified());
    // One undo step takes the whole command back.
    QCOMPARE(Doc().History().undoCount, steps + 1);
    Doc().Undo();
    QVERIFY(db.EncodeDatabase() == before);
  }

  // Undo and Redo follow the history the moment a list tool changed the document, in the menu, on
  // the tool bar and on the keys alike; the tool bar keeps short captions with the step in the tip.
  void undoFollowsAListToolAtOnce() {
    // Key clicks below only reach widgets of the active window.
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    m_DataBase& db = f.Db();
    auto* sid = f.Find<QLineEdit>("E_SID");
    sid->setFocus();
    sid->selectAll();
    // The typed ID, with focus then moved to the grid, leaves a service ID edit in the history.
    // Apply order thus becomes the second step, and undoing it must name the first again.
    QTest::keyClicks(sid, "4321");
    f.Grid()->setFocus();
    QAction* undo = f.form->findChild<QAction*>("Menu_Undo");
    QAction* redo = f.form->findChild<QAction*>("Menu_Redo");
    QAction* undoButton = f.form->findChild<QAction*>("TB_Undo");
    QAction* redoButton = f.form->findChild<QAction*>("TB_Redo");
    QCOMPARE(undo->text(), QString("Undo Service ID Edit"));

    const std::vector<uint8_t> before = db.EncodeDatabase();
    const std::vector<int> order = db.ServiceOrder();
    QByteArray names;
    // The last five services of the order, from the end forwards.
    for (size_t i = 0; i < 5; ++i)
      names += QByteArray::fromStdString(db.GetServiceName(order[order.size() - 1 - i])) + "\n";
    QFile file(Path("names.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(names);
    file.close();
    f.dialogs->paths.push_back(Path("names.txt").toStdString());
    Tools().GetActions().applyOrder->trigger();
    QVERIFY(db.EncodeDatabase() != before);

    // No menu opened in between.
    QVERIFY(undo->isEnabled() && undoButton->isEnabled());
    QCOMPARE(undo->text(), QString("Undo Apply Reference Order"));
    QCOMPARE(undoButton->text(), QString("Undo"));
    QCOMPARE(undoButton->toolTip(), QString("Undo Apply Reference Order"));
    QVERIFY(!redo->isEnabled() && !redoButton->isEnabled());
    // Ctrl+Z sent to the grid must take back the same step as the menu item.
    QTest::keyClick(f.Grid(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(db.EncodeDatabase() == before);
    QVERIFY(redo->isEnabled() && redoButton->isEnabled());
    QCOMPARE(redo->text(), QString("Redo Apply Reference Order"));
    QCOMPARE(redoButton->toolTip(), QString("Redo Apply Reference Order"));
    QCOMPARE(undo->text(), QString("Undo Service ID Edit"));
    // The tool bar button then takes back the ID edit and empties the history: the menu text falls
    // back to plain Undo and the document is clean again.
    undoButton->trigger();
    QCOMPARE(undo->text(), QString("Undo"));
    QVERIFY(!undo->isEnabled() && !undoButton->isEnabled());
    QVERIFY(!Doc().IsModified());
  }

  void applyOrderThatChangesNothingLeavesTheDocumentClean() {
    // The demo file as its own reference: every service is where it is already.
    f.dialogs->paths.push_back(f.demo);
    Tools().GetActions().applyOrder->trigger();
    QCOMPARE(tools->reports.size(), size_t(1));
    // A report is still shown, but an unchanged list sets no modified flag and records no undo
    // step.
    QVERIFY(!Doc().IsModified());
    QCOMPARE(Doc().History().undoCount, 0);
  }

  void unreadableReferenceChangesNothing() {
    const std::vector<uint8_t> before = f.Db().EncodeDatabase();
    f.dialogs->paths.push_back(Path("missing.txt").toStdString());
    Tools().GetActions().applyOrder->trigger();
    // The path was never written, so reading it fails, and the message must name the file.
    QVERIFY(f.LastMessage().contains("missing.txt"));
    QVERIFY(tools->reports.empty());
    QVERIFY(f.Db().EncodeDatabase() == before);
    QVERIFY(!Doc().IsModified());
  }

  void duplicatesMatchTheCommandLine_data() {
    QTest::addColumn<int>("choice");  // 0 the default, 1 keep the copies instead, 2 cancel
    QTest::newRow("default") << 0;
    QTest::newRow("keep the copies") << 1;
    QTest::newRow("cancelled") << 2;
  }
  void duplicatesMatchTheCommandLine() {
    QFETCH(int, choice);
    // Two copies of services already in the list and one service of a name already taken.
    auto planted = Load(f.demo);
    QVERIFY(planted);
    const std::vector<int> order = ServiceOrder(*planted);
    // Slots of the 4th, 11th and 21st services in the order. Their copies are appended at the end.
    const int a = order[3], b = order[10], c = order[20];
    // Same ID and name as a: a second copy of the same service.
    const int copyA = AddServiceLike(*planted, a, planted->GetServiceIdText(a), planted->GetServiceName(a));
    // Same ID, name with a plus: still counted as the same service, which makes two same-service
    // groups.
    const int copyB =
        AddServiceLike(*planted, b, planted->GetServiceIdText(b), planted->GetServiceName(b) + "+");
    // An ID of its own but c's name, so it falls in a same-name group.
    const int copyC = AddServiceLike(*planted, c, "4711", planted->GetServiceName(c));
    QVERIFY(copyC >= 0);
    QVERIFY(copyA >= 0 && copyB >= 0);
    const QString input = Path("planted.dld");
    QVERIFY(Save(*planted, input.toStdString()));
    OpenInWindow(input.toStdString());

    // Deletes the originals a and b instead of the default copies; choice 2 cancels the dialog.
    if (choice == 1) tools->duplicateDeletions = std::vector<int>{a, b};
    tools->cancelDuplicates = choice == 2;
    const std::vector<uint8_t> before = f.Db().EncodeDatabase();
    Tools().GetActions().findDuplicates->trigger();

    QCOMPARE(tools->duplicateDialogs, 1);
    QCOMPARE(tools->shownDuplicates.Count(lists::DuplicateKind::SameService), 2);
    bool nameFound = false;
    for (const lists::DuplicateGroup& g : tools->shownDuplicates.groups)
      for (const lists::ServiceFacts& s : g.services)
        nameFound |= g.kind == lists::DuplicateKind::SameName && s.slot == copyC;
    QVERIFY(nameFound);
    // The default offers the later copies, copyA before copyB, and not copyC, whose group is only
    // of the same name.
    QCOMPARE(tools->offeredDeletions, (std::vector<int>{copyA, copyB}));
    // The command line deletes the default choice, so its file is compared only for choice 0. Its
    // report must still begin with the window's.
    const CliRun cli = RunCli({"duplicates", input, "--delete", Path("cleaned.dld")});
    QCOMPARE(cli.exitCode, 0);
    QVERIFY(cli.out.startsWith(QString::fromStdString(lists::DuplicateReportText(tools->shownDuplicates))));
    m_DataBase& db = f.Db();
    if (choice == 0) SameAsFile(Path("cleaned.dld"));
    if (choice == 1) {
      // copyA keeps a's name after the original is gone, and no same-service group is left.
      QVERIFY(db.GetServiceName(copyA) == planted->GetServiceName(a));
      QVERIFY(!lists::FindDuplicates(db).Count(lists::DuplicateKind::SameService));
      const std::vector<int> left = ServiceOrder(db);
      QVERIFY(std::find(left.begin(), left.end(), a) == left.end());
      QVERIFY(std::find(left.begin(), left.end(), copyA) != left.end());
    }
    if (choice == 2) QVERIFY(db.EncodeDatabase() == before);
    QVERIFY(Consistent(db));
    // Cancel changes nothing; any deletion is one undo step.
    QCOMPARE(Doc().IsModified(), choice != 2);
    QCOMPARE(Doc().History().undoCount, choice != 2 ? 1 : 0);
  }

  void withoutDuplicatesTheReportSaysSo() {
    const std::string empty = Path("empty.dld").toStdString();
    QVERIFY(WriteSampleFile(empty, SampleProfile::Empty, 17).ok);
    OpenInWindow(empty);
    // An empty list has no groups, so the report comes without the dialog.
    Tools().GetActions().findDuplicates->trigger();
    QCOMPARE(tools->duplicateDialogs, 0);
    QCOMPARE(tools->reports.size(), size_t(1));
    QVERIFY(!Doc().IsModified());
  }

  void exportWritesWhatTheCommandLineWrites_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
    QTest::newRow("html") << "html";
  }
  void exportWritesWhatTheCommandLineWrites() {
    QFETCH(QString, format);
    // The export format follows the extension of the path the file dialog returns, as the
    // unknown-type test below shows.
    const QString window = Path("window.") + format;
    f.dialogs->paths.push_back(window.toStdString());
    Tools().GetActions().exportList->trigger();
    const QString cli = Path("cli.") + format;
    QCOMPARE(RunCli({"export", QString::fromStdString(f.demo), "--format", format, cli}).exitCode, 0);
    // Rules out two unreadable files comparing equal as empty arrays.
    QVERIFY(!ReadAll(window).isEmpty());
    QCOMPARE(ReadAll(window), ReadAll(cli));
    QVERIFY(f.dialogs->MessageTexts().empty());
    QVERIFY(!Doc().IsModified());
  }

  void exportOfAnUnknownTypeWritesNothing() {
    const QString path = Path("list.xyz");
    f.dialogs->paths.push_back(path.toStdString());
    Tools().GetActions().exportList->trigger();
    // .xyz is refused: nothing is written, and the message names .csv among the types taken.
    QVERIFY(!QFile::exists(path));
    QVERIFY(f.LastMessage().contains(".csv"));
  }

  void compareShowsWhatTheCommandLineFinds() {
    m_DataBase& db = f.Db();
    // The window's sixth service gets a new name and lock flag. The changed database is saved,
    // then the window compares it with the unchanged demo file.
    const int service = ServiceOrder(db)[5];
    db.SetServiceName(service, "Changed Here");
    db.SetServiceLocked(service, !db.IsServiceLocked(service));
    const QString changed = Path("changed.dld");
    QVERIFY(Save(db, changed.toStdString()));
    f.dialogs->paths.push_back(f.demo);
    Tools().GetActions().compare->trigger();
    QCOMPARE(tools->reports.size(), size_t(1));
    const CliRun cli = RunCli({"diff", QString::fromStdString(f.demo), changed});
    // The test expects exit code 1 when the files differ. The window's report may carry a head
    // before the command line's text, hence endsWith.
    QCOMPARE(cli.exitCode, 1);
    QVERIFY(QString::fromStdString(tools->reports[0].second).endsWith(cli.out));
    QVERIFY(cli.out.contains("Changed Here"));
  }

  void compareWithAnUnreadableFileSaysWhy() {
    const QString bad = Path("bad.dld");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 100 bytes of 'x' cannot be loaded, so the test expects one message and no report.
    file.write(QByteArray(100, 'x'));
    file.close();
    f.dialogs->paths.push_back(bad.toStdString());
    Tools().GetActions().compare->trigger();
    QVERIFY(tools->reports.empty());
    QCOMPARE(f.dialogs->MessageTexts().size(), size_t(1));
  }

  // The full file: a table per satellite and per favorite group, full pages but the last of each.
  void printedFullListHasTheExpectedPages() {
    const std::string full = Path("full.dld").toStdString();
    QVERIFY(WriteSampleFile(full, SampleProfile::Full, 17).ok);
    OpenInWindow(full);
    const QString pdf = Path("full.pdf");
    tools->printPdfPath = pdf.toStdString();
    Tools().GetActions().printList->trigger();
    const QByteArray bytes = ReadAll(pdf);
    QVERIFY(bytes.startsWith("%PDF"));
    // Page objects are counted by "/Type /Page" followed by a newline, which the "/Type /Pages"
    // tree node does not match.
    const int pdfPages = static_cast<int>(bytes.count("/Type /Page\n"));

    // Laid out on the same A4 landscape page with 12 mm margins, so its page count can be set
    // against the PDF's.
    const ListPrintout printout(f.Db(), "full.dld", "2026-01-01");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    const std::vector<PrintPage> pages = printout.Pages(printer);
    int rowsPerPage = 0;
    // The fullest page gives the number of rows a page holds.
    for (const PrintPage& p : pages) rowsPerPage = std::max(rowsPerPage, p.rowCount);
    QVERIFY(rowsPerPage > 20);
    int expected = 0;
    for (const PrintSection& s : printout.Sections())
      expected += std::max(1, static_cast<int>((s.rows.size() + rowsPerPage - 1) / rowsPerPage));
    QCOMPARE(static_cast<int>(pages.size()), expected);
    QCOMPARE(pdfPages, expected);
    int satellites = 0, groups = 0;
    for (const PrintSection& s : printout.Sections()) {
      satellites += s.title.startsWith("Satellite ");
      groups += s.title.startsWith("Favorite group ");
    }
    // The full sample has 64 satellite sections and 32 favorite-group sections.
    QCOMPARE(satellites, 64);
    QCOMPARE(groups, 32);
  }

  // Every page: the file name and the date in the head, its number of all at the foot.
  void everyPageCarriesItsHeadAndNumber() {
    QStringList texts;
    TextPage device(texts);
    const ListPrintout printout(f.Db(), "demo.dld", "2026-12-13");
    QPainter painter(&device);
    // Counts the first page up front. The callback runs once per further page and marks the break
    // with a form feed.
    int pageCount = 1;
    QVERIFY(printout.PaintPages(painter, device, [&] {
      ++pageCount;
      texts << "\f";
      return true;
    }));
    painter.end();
    QVERIFY(pageCount > 2);
    QCOMPARE(pageCount, static_cast<int>(printout.Pages(device).size()));
    // Texts are joined by newlines, then cut at the form feeds into one string per page.
    const QStringList pages = texts.join('\n').split('\f');
    QCOMPARE(pages.size(), pageCount);
    for (int p = 0; p < pageCount; ++p) {
      const QStringList lines = pages[p].split('\n', Qt::SkipEmptyParts);
      QVERIFY(lines.contains("demo.dld"));
      QVERIFY(lines.contains("2026-12-13"));
      // The total painted on each page must equal the page count found through the callbacks.
      QVERIFY2(lines.contains(QString("Page %1 of %2").arg(p + 1).arg(pageCount)), qPrintable(pages[p]));
    }
    QVERIFY(pages[0].contains(printout.Sections()[0].title));
    QVERIFY(pages[0].contains(FromRecord(printout.Sections()[0].rows[0].name)));
  }

  void printExportsTheSamePagesToPdf() {
    const QString printed = Path("printed.pdf"), exported = Path("exported.pdf");
    tools->printPdfPath = printed.toStdString();
    Tools().GetActions().printList->trigger();
    // Export to a .pdf path must give as many pages as printing.
    f.dialogs->paths.push_back(exported.toStdString());
    Tools().GetActions().exportList->trigger();
    const QByteArray a = ReadAll(printed), b = ReadAll(exported);
    QVERIFY(a.startsWith("%PDF") && b.startsWith("%PDF"));
    QVERIFY(a.count("/Type /Page\n") > 1);
    QCOMPARE(a.count("/Type /Page\n"), b.count("/Type /Page\n"));
  }

  // Edit > "Update Transponders...": the report of the choices is the command line's report for
  // the same options, the result is the command line's file, and it is one undo step.
  void updateMatchesTheCommandLine_data() {
    QTest::addColumn<int>("choice");  // 0 as opened, 1 other satellites and options, 2 a region
    QTest::newRow("satellites as the dialog opens") << 0;
    QTest::newRow("one satellite less, one new, 1.5 MHz, remove gone") << 1;
    QTest::newRow("terrestrial region, DVB-T2, remove gone") << 2;
  }
  void updateMatchesTheCommandLine() {
    QFETCH(int, choice);
    m_DataBase& db = f.Db();
    // The satellite cases read a satellites.xml, the region case a terrestrial list.
    const QString source = Path(choice == 2 ? "terrestrial.xml" : "satellites.xml");
    const std::string terrestrial =
        "<locations>\n<terrestrial name=\"Germany: Berlin\" countrycode=\"DEU\">\n"
        "<transponder centre_frequency=\"474000000\" bandwidth=\"0\"/>\n"
        "<transponder centre_frequency=\"530500000\" bandwidth=\"0\"/>\n"
        "<transponder centre_frequency=\"538000000\" bandwidth=\"0\" system=\"1\"/>\n"
        "<transponder centre_frequency=\"586000000\" bandwidth=\"3\"/>\n"
        "<transponder centre_frequency=\"177500000\" bandwidth=\"1\"/>\n"
        "</terrestrial>\n<terrestrial name=\"Germany: Hamburg\">\n"
        "<transponder centre_frequency=\"482000000\" bandwidth=\"0\"/>\n</terrestrial>\n</locations>\n";
    // The satellites.xml is generated from the window's own satellite longitudes.
    QVERIFY(WriteText(source, choice == 2 ? terrestrial : DailySatellitesXml(db)));
    QString input = QString::fromStdString(f.demo);
    if (choice == 2) {
      // A settings entry refers to a service on a transponder the region no longer lists.
      int linked = -1;
      for (int s : ServiceOrder(db))
        if (linked < 0 && db.GetServiceDelivery(s) == DELIVERY_TERRESTRIAL &&
            db.GetTerTransponderFrequency(db.GetServiceTransponder(s)) == 642000)
          linked = s;
      QVERIFY(linked >= 0 && db.SetServiceLinkedService(0, linked));
      input = Path("linked.dld");
      QVERIFY(SaveDldFile(db, input.toStdString(), "", true).ok);
      OpenInWindow(input.toStdString());
    }
    QStringList args;
    // Each branch changes the choices through the calls the dialog uses and records the matching
    // command-line arguments in args.
    update->answer = [&](tpupdate::UpdateChoices& c) {
      const std::vector<tpupdate::ChoiceRow>& rows = c.Rows();
      if (choice == 1) {
        // Leave the second satellite of the list and add the first the list lacks.
        int listed = 0;
        bool added = false;
        for (size_t i = 0; i < rows.size(); ++i) {
          if (!rows[i].unusable.empty()) continue;
          if (!rows[i].documentSlots.empty() && rows[i].chosen && ++listed == 2) {
            c.Choose(i, false);
          } else if (!rows[i].documentSlots.empty() && rows[i].chosen) {
            args << "--position" << QString::fromStdString(tpupdate::PositionText(rows[i].position));
          } else if (rows[i].documentSlots.empty() && !added) {
            added = c.Choose(i, true);
            args << "--add-position" << QString::fromStdString(tpupdate::PositionText(rows[i].position));
          }
        }
        // 1500 kHz is the 1.5 MHz given on the command line.
        c.SetToleranceKHz(1500);
        c.SetRemoveGone(true);
        args << "--tolerance"
             << "1.5"
             << "--remove-gone";
      }
      if (choice == 2) {
        // Row 0 is the first region of the file, passed by its name.
        c.Choose(0, true);
        c.SetIncludeT2(true);
        c.SetRemoveGone(true);
        args << "--region" << QString::fromStdString(rows[0].name) << "--include-t2"
             << "--remove-gone";
      }
      return true;
    };
    const int steps = Doc().History().undoCount;
    const std::vector<uint8_t> before = AllBytes(db);
    f.dialogs->paths.push_back(source.toStdString());
    f.form->TransponderUpdate().Action()->trigger();
    QCOMPARE(update->shown, 1);
    QVERIFY(f.dialogs->MessageTexts().empty());

    const QString out = Path("updated.dld");
    const CliRun cli = RunCli(QStringList{"update-transponders", input, source, out} + args);
    QCOMPARE(cli.exitCode, 0);
    // The command line prints the report the dialog rendered, then one line naming the saved file.
    QCOMPARE(QString::fromStdString(update->report) + "Saved " + out + ".\n", cli.out);
    // Each source has a skipped transponder that keeps one of ours as it is, in both.
    QVERIFY(cli.out.contains(" kept (source skipped), "));
    auto written = Load(out.toStdString());
    QVERIFY(written);
    // AllBytes includes the settings record, so the window and the command line must agree on it
    // too.
    QVERIFY(AllBytes(db) == AllBytes(*written));
    QVERIFY(Consistent(db));
    const std::vector<uint8_t> after = AllBytes(db);
    // Only the region case, the one with a linked settings entry, may change the settings record.
    const bool settingsChanged = !std::equal(before.end() - dblayout::kSystemRecordSize, before.end(),
                                             after.end() - dblayout::kSystemRecordSize);
    QCOMPARE(settingsChanged, choice == 2);

    // One step, named for the command; undo brings back every byte, redo the update.
    QCOMPARE(Doc().History().undoCount, steps + 1);
    QCOMPARE(Doc().History().undoText, QString("Undo Update Transponders"));
    QVERIFY(Doc().IsModified());
    QVERIFY(Doc().Undo());
    // Undo restores every byte, settings record included, and leaves the document clean.
    QVERIFY(AllBytes(db) == before);
    QVERIFY(!Doc().IsModified());
    QVERIFY(Doc().Redo());
    QVERIFY(AllBytes(db) == AllBytes(*written));
  }

  void updateThatFailsOrIsCancelledChangesNothing_data() {
    QTest::addColumn<QString>("xml");      // the file chosen; empty: the file dialog is cancelled
    QTest::addColumn<int>("answer");       // 0 cancel, 1 apply, 2 apply after another edit, 3 choose nothing
    QTest::addColumn<QString>("message");  // what the user is told, if anything
    const QString good =
        "<satellites><sat name=\"19.2E\" position=\"192\"><transponder frequency=\"12000000\" "
        "symbol_rate=\"27500000\" polarization=\"0\"/></sat></satellites>";
    QTest::newRow("no file chosen") << QString() << 1 << QString();
    QTest::newRow("malformed XML")
        << "<satellites>\n<sat name=\"x\" position=\"192\">\n<transponder frequency=\"1\"" << 1
        << "line 3, column";
    QTest::newRow("another kind of file") << "<html><body>list</body></html>" << 1 << "not a satellites.xml";
    QTest::newRow("no satellite in it") << "<satellites></satellites>" << 1 << "lists no satellite";
    QTest::newRow("dialog cancelled") << good << 0 << QString();
    QTest::newRow("nothing chosen") << good << 3 << QString();
    QTest::newRow("list changed after the preview") << good << 2 << "changed after the update was previewed";
  }
  void updateThatFailsOrIsCancelledChangesNothing() {
    QFETCH(QString, xml);
    QFETCH(int, answer);
    QFETCH(QString, message);
    const QString source = Path("source.xml");
    QVERIFY(WriteText(source, xml.toStdString()));
    std::vector<uint8_t> expected = AllBytes(f.Db());
    update->answer = [&](tpupdate::UpdateChoices& c) {
      if (answer == 2) {  // another edit between the preview and Apply
        MakeUnsavedChange(Doc());
        // The edit stays, so the expected bytes are taken after it; the update itself must be
        // refused with the message.
        expected = AllBytes(f.Db());
      }
      // Unchecks every row, so Apply has nothing to do.
      if (answer == 3)
        for (size_t i = 0; i < c.Rows().size(); ++i) c.Choose(i, false);
      return answer != 0;
    };
    f.dialogs->paths.push_back(xml.isEmpty() ? std::string() : source.toStdString());
    f.form->TransponderUpdate().Action()->trigger();
    // The dialog is skipped when no file was chosen or the file was refused. The changed-list case
    // reaches the dialog and fails after it. E.g. malformed XML sets a message with answer 1, so 0
    // is expected.
    QCOMPARE(update->shown, xml.isEmpty() || (!message.isEmpty() && answer != 2) ? 0 : 1);
    QVERIFY(AllBytes(f.Db()) == expected);
    // Only the edit made in the answer may reach the history, never an update step.
    QCOMPARE(Doc().History().undoCount, answer == 2 ? 1 : 0);
    QVERIFY(Doc().History().undoText != "Undo Update Transponders");
    if (message.isEmpty()) {
      QVERIFY(f.dialogs->MessageTexts().empty());
    } else {
      QCOMPARE(f.dialogs->MessageTexts().size(), size_t(1));
      QVERIFY2(f.LastMessage().contains(message), qPrintable(f.LastMessage()));
    }
  }

  // The dialog on the daily file's size against the full list: its rows, the preview of the
  // current row and the totals as the command line reports them, and the keyboard.
  void updateDialogOnTheDailySizeFile() {
    const std::string full = Path("full.dld").toStdString();
    QVERIFY(WriteSampleFile(full, SampleProfile::Full, 17).ok);
    OpenInWindow(full);
    const QString source = Path("daily.xml");
    QVERIFY(WriteText(source, DailySatellitesXml(f.Db())));
    const tpupdate::SourceRead read = tpupdate::ReadSource(source.toStdString());
    QVERIFY(read.ok);
    tpupdate::UpdateChoices choices(f.Db(), read.source);
    // The dialog works on choices, so its checks can be read back from choices.Rows().
    UpdateTransponderDialog dialog("daily.xml", choices, f.form.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QTreeWidget* list = dialog.List();
    QCOMPARE(list->topLevelItemCount(), 200);
    int checked = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      checked += list->topLevelItem(i)->checkState(0) == Qt::Checked;
    int listed = 0;
    for (const tpupdate::ChoiceRow& row : choices.Rows()) listed += !row.documentSlots.empty();
    // A row starts checked exactly when its satellite is in the channel list.
    QCOMPARE(checked, listed);
    QVERIFY(checked > 0);
    QCOMPARE(list->currentItem()->checkState(0), Qt::Checked);
    QVERIFY(dialog.ApplyButton()->isEnabled());

    // With --dry-run and no output path, the command line prints the report only. The dialog's
    // preview and totals must appear in it word for word.
    const CliRun cli = RunCli({"update-transponders", QString::fromStdString(full), source, "--dry-run"});
    QCOMPARE(cli.exitCode, 0);
    const QString preview = dialog.Preview()->toPlainText();
    QVERIFY(preview.startsWith("Satellite "));
    QVERIFY(cli.out.contains(preview));
    QVERIFY(cli.out.contains(dialog.Totals()->text()));

    // Space checks the first satellite the list lacks (the full list has no free slot for it);
    // Alt+M removes gone transponders.
    QVERIFY(list->hasFocus());
    int newRow = 0;
    while (!choices.Rows()[static_cast<size_t>(newRow)].documentSlots.empty()) ++newRow;
    list->setCurrentItem(list->topLevelItem(newRow));
    QVERIFY(dialog.Preview()->toPlainText().startsWith("Not in the channel list"));
    QTest::keyClick(list, Qt::Key_Space);
    // QTRY waits while the event loop updates the totals.
    QTRY_VERIFY2(dialog.Totals()->text().contains("(1 not added)"), qPrintable(dialog.Totals()->text()));
    QVERIFY(choices.Rows()[static_cast<size_t>(newRow)].chosen);
    QVERIFY(dialog.Preview()->toPlainText().startsWith("New satellite"));
    QVERIFY(dialog.Preview()->toPlainText().contains("not added: no free satellite slot"));
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(dialog.RemoveGone()->isChecked());
    QTRY_VERIFY(dialog.Totals()->text().contains("gone (removed"));
    QVERIFY(choices.RemoveGone());

    // Tab reaches every control and comes back to the list.
    std::vector<QWidget*> reached;
    list->setFocus();
    // At most 12 Tabs, stopping once focus is back on the list.
    for (int i = 0; i < 12 && (reached.empty() || QApplication::focusWidget() != list); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.push_back(QApplication::focusWidget());
    }
    QCOMPARE(reached.back(), static_cast<QWidget*>(list));
    // A control counts as reached if it or one of its children got focus.
    for (QWidget* control :
         std::vector<QWidget*>{dialog.Preview(), dialog.Tolerance(), dialog.RemoveGone(),
                               dialog.ApplyButton(), dialog.findChild<QPushButton*>("PB_UpdateReport")})
      QVERIFY2(
          std::find_if(reached.begin(), reached.end(),
                       [&](QWidget* w) { return w == control || control->isAncestorOf(w); }) != reached.end(),
          qPrintable(control->objectName()));
    // Alt+A must accept the dialog.
    QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
  }
};

// Creates the application object and runs the slots in order, calling init before and cleanup
// after each test.
QTEST_MAIN(TestListTools)
#include "TestListTools.moc"
