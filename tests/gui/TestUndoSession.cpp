// Whole-window properties of editing: keys that type nothing never change the document, a refused
// number leaves no trace on any page, and a long random session of edits through the pages undoes
// to the opened file and redoes to where it ended.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <random>

#include "PageFixture.h"
#include "ui/SatellitePage.h"
#include "ui/SystemPage.h"
#include "ui/TransponderPage.h"

namespace {
using Bytes = std::vector<uint8_t>;

Bytes FileState(const m_DataBase& db) {
  Bytes state = db.EncodeDatabase();
  Bytes system(dblayout::kSystemRecordSize);
  db.EncodeSystemRecord(system.data());
  state.insert(state.end(), system.begin(), system.end());
  return state;
}

// Keys that type nothing.
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kKeys = {
    {Qt::Key_Home, Qt::NoModifier},  {Qt::Key_End, Qt::NoModifier},    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier}};

// The controls a user types into: line edits (also those of editable combo boxes) and spin,
// date and time edits. Choice-only combo boxes are choosers, where arrows and Home pick an item.
std::vector<QWidget*> TypingControls(QWidget* page) {
  std::vector<QWidget*> found;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisible() || !w->isEnabled()) continue;
    auto* edit = qobject_cast<QLineEdit*>(w);
    if ((edit && !edit->isReadOnly()) || qobject_cast<QAbstractSpinBox*>(w)) found.push_back(w);
  }
  return found;
}
}  // namespace

class TestUndoSession : public QObject {
  Q_OBJECT
  PageFixture f;

  bool Modified() {
    QCoreApplication::processEvents();
    return f.form->Doc().IsModified();
  }
  void GoTo(int tab) {
    f.frame->GoTo(TabAt(tab));
    QCoreApplication::processEvents();
  }
  std::vector<int> VisibleTabs() {
    std::vector<int> tabs;
    for (int t = 0; t < f.form->PageControl()->count(); ++t)
      if (f.form->PageControl()->isTabVisible(t)) tabs.push_back(t);
    return tabs;
  }

  // Walks every typing control of every page shown for the current delivery kind.
  void WalkPages() {
    const Bytes opened = FileState(f.Db());
    for (int tab : VisibleTabs()) {
      GoTo(tab);
      for (QWidget* w : TypingControls(f.form->PageControl()->widget(tab))) {
        const QString where = QString("tab %1, %2").arg(tab).arg(w->objectName());
        w->setFocus();
        for (const auto& [key, modifiers] : kKeys) QTest::keyClick(w, key, modifiers);
        QVERIFY2(FileState(f.Db()) == opened, qPrintable(where));
        QVERIFY2(!Modified(), qPrintable(where));

        // A numeric edit: an entry out of range comes with a notice and leaves no trace.
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit) continue;
        const size_t notices = f.MessageCount();
        edit->setFocus();
        edit->selectAll();
        // Nines until the field refuses the number (a field without a limit takes them all).
        for (int n = 0; n < 8 && f.MessageCount() == notices; ++n) QTest::keyClicks(edit, "9");
        if (f.MessageCount() > notices) {
          QVERIFY2(FileState(f.Db()) == opened, qPrintable(where));
          QVERIFY2(!Modified(), qPrintable(where));
        } else if (FileState(f.Db()) != opened) {
          // A text field took the digits: take them back to keep walking from the opened state.
          f.form->Doc().Undo();
          QVERIFY2(FileState(f.Db()) == opened, qPrintable(where));
          GoTo(tab);
        }
      }
    }
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void cleanup() { f.CloseWindow(); }

  void keysThatTypeNothingAndRefusedNumbersChangeNothing() {
    f.OpenWindow();
    WalkPages();
    f.Find<QToolButton>("SB_Ter")->click();  // the terrestrial fields
    WalkPages();
  }

  void aRandomSessionUndoesToTheOpenedFileAndRedoesToItsEnd() {
    const std::string full = f.dir.filePath("full.dld").toStdString();
    QVERIFY(WriteSampleFile(full, SampleProfile::Full, 17).ok);
    f.demo = full;
    f.OpenWindow();
    f.dialogs->fallback = Answer::Yes;
    m_DataBase& db = f.Db();
    const Bytes opened = FileState(db);
    std::mt19937 rng(0x5E55107);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto type = [&](const char* name, const QString& text) {
      QLineEdit* e = f.Find<QLineEdit>(name);
      if (!e->isVisible() || !e->isEnabled()) return;
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, text);
    };
    auto digits = [&](int n) {
      QString s;
      for (int i = 0; i < n; ++i) s += QChar('0' + pick(10));
      return s;
    };
    const char* serviceEdits[] = {"E_Pmt", "E_Vid", "E_Aud", "E_PCR", "E_SID", "E_SerTpFre", "E_SerTpSys"};
    for (int step = 0; step < 220; ++step) {
      switch (pick(12)) {
        case 0:  // another current service
          GoTo(0);
          f.ClickCell(1 + pick(std::max(1, std::min(40, db.GetServiceViewCount()))), 1);
          break;
        case 1:
          GoTo(0);
          type(serviceEdits[pick(7)], digits(1 + pick(5)));
          break;
        case 2:
          GoTo(0);
          type("E_SerName", "N" + digits(pick(6)));
          break;
        case 3: {
          GoTo(0);
          const char* flags[] = {"SB_Lock", "SB_Skip", "SB_Scr"};
          f.Find<QToolButton>(flags[pick(3)])->click();
          break;
        }
        case 4:
          GoTo(0);
          f.page->TB_Fav1Click(pick(8));
          break;
        case 5:
          GoTo(0);
          f.page->PM_SerDeleteServiceClick();
          break;
        case 6:
          GoTo(0);
          f.page->PM_SerAddServiceClick();
          break;
        case 7:
          GoTo(0);
          f.page->PM_SerCutClick();
          f.ClickCell(1 + pick(std::max(1, std::min(40, db.GetServiceViewCount()))), 1);
          f.page->PM_SerPasteClick();
          break;
        case 8:
          GoTo(5);
          if (pick(2))
            type("E_SatTpFre", digits(1 + pick(5)));
          else
            f.frame->Transponder().PM_SatTpFECAutoClick(pick(6));
          break;
        case 9:
          GoTo(5);
          if (pick(3) == 0)
            f.frame->Transponder().PM_SatTpDelTpClick();
          else
            f.frame->Transponder().PM_SatTpAddTpClick();
          break;
        case 10:
          GoTo(6);
          if (pick(2))
            type("E_SatLong", digits(1 + pick(3)));
          else
            f.frame->Satellite().PM_AntType0Click(pick(10));
          break;
        case 11: {
          GoTo(7);
          const auto combos = f.form->PageControl()->widget(7)->findChildren<QComboBox*>();
          QComboBox* c = combos.at(pick(static_cast<int>(combos.size())));
          if (c->isEnabled() && c->count() > 0) {
            const int item = pick(c->count());
            c->setCurrentIndex(item);
            emit c->activated(item);
          }
          break;
        }
      }
      QCoreApplication::processEvents();
    }
    f.Grid()->setFocus();
    QCoreApplication::processEvents();
    const Bytes ended = FileState(db);
    QVERIFY(ended != opened);
    QAction* undo = f.form->findChild<QAction*>("Menu_Undo");
    QAction* redo = f.form->findChild<QAction*>("Menu_Redo");
    int steps = 0;
    while (undo->isEnabled()) {
      undo->trigger();
      ++steps;
    }
    QVERIFY(steps > 20);
    QVERIFY(FileState(db) == opened);
    QVERIFY(!Modified());
    while (redo->isEnabled()) redo->trigger();
    QVERIFY(FileState(db) == ended);
    QVERIFY(Modified());
  }
};

QTEST_MAIN(TestUndoSession)
#include "TestUndoSession.moc"
