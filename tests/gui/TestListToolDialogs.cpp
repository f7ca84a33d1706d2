// The list tools' own dialogs: the duplicate groups with their check boxes, the options of a
// reference order, and the report window.
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <set>

#include "db/M_database.h"
#include "doc/SampleFile.h"
#include "window/DuplicatesDialog.h"
#include "window/QtListToolDialogs.h"

namespace {

// Runs `answer` on the next modal dialog once it is up.
template <typename F>
void WhenModal(F answer) {
  // A zero-delay timer fires only once the event loop turns, which happens inside the modal
  // dialog's own loop. Callers must therefore queue the answer before the call that opens the
  // dialog and blocks on it.
  QTimer::singleShot(0, [answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    // Fails the test if no modal widget is up when the timer fires, instead of handing a null
    // dialog to the answer.
    QVERIFY(dialog);
    answer(dialog);
  });
}

void Press(QWidget* dialog, QDialogButtonBox::StandardButton which) {
  // Takes the first button box among the dialog's descendants and clicks the button as a user
  // would, so the dialog's own handlers decide the outcome.
  dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}

}  // namespace

class TestListToolDialogs : public QObject {
  Q_OBJECT
  std::unique_ptr<m_DataBase> m_db;
  // Found once in initTestCase and shared by every test function, which only read it.
  lists::DuplicateReport m_report;

 private slots:
  void initTestCase() {
    m_db = std::make_unique<m_DataBase>();
    m_db->SetFileKind(17);
    BuildSampleDatabase(*m_db, SampleProfile::Demo);
    // Runs once before any test function, so each one sees the same groups.
    m_report = lists::FindDuplicates(*m_db);
    // The demo list holds services of the same name on one satellite.
    QVERIFY(m_report.Count(lists::DuplicateKind::SameName) > 0);
  }

  void duplicatesDialogMarksAndUnmarks() {
    // The false asks for the default deletions without the same-name groups. The dialog must open
    // with exactly these marked, in this order, since the comparison below is on vectors.
    const std::vector<int> offered = lists::DefaultDuplicateDeletions(m_report, false);
    DuplicatesDialog dialog(m_report, offered);
    QTreeWidget* tree = dialog.Tree();
    QCOMPARE(tree->topLevelItemCount(), static_cast<int>(m_report.groups.size()));
    QCOMPARE(dialog.MarkedServices(), offered);

    // Marking the same names as well checks what the default with names checks.
    dialog.SameNamesBox()->setChecked(true);
    const std::vector<int> withNames = lists::DefaultDuplicateDeletions(m_report, true);
    const std::vector<int> marked = dialog.MarkedServices();
    // Compared as sets because the dialog may list its marks in another order than the default.
    // The next check adds that no slot is marked twice, which a set alone would hide.
    QCOMPARE(std::set<int>(marked.begin(), marked.end()), std::set<int>(withNames.begin(), withNames.end()));
    QCOMPARE(std::set<int>(marked.begin(), marked.end()).size(), marked.size());

    dialog.SameNamesBox()->setChecked(false);
    const std::vector<int> back = dialog.MarkedServices();
    // Unchecking the box must give back the first default set and leave no same-name marks behind.
    QCOMPARE(std::set<int>(back.begin(), back.end()), std::set<int>(offered.begin(), offered.end()));

    // The first of a group marked instead of the second.
    QTreeWidgetItem* group = tree->topLevelItem(0);
    // The default marks the second service of a group, so swapping the checks here must move the
    // mark to the first.
    group->child(0)->setCheckState(0, Qt::Checked);
    group->child(1)->setCheckState(0, Qt::Unchecked);
    const std::vector<int> chosen = dialog.MarkedServices();
    QVERIFY(std::find(chosen.begin(), chosen.end(), m_report.groups[0].services[0].slot) != chosen.end());
    const int second = m_report.groups[0].services[1].slot;
    // A slot can sit in more than one group, for instance once as the same service and once as the
    // same name. If it is listed elsewhere, another group's check may still mark it, so its
    // absence is only required when it is listed once.
    int listed = 0;
    for (const lists::DuplicateGroup& g : m_report.groups)
      for (const lists::ServiceFacts& f : g.services) listed += f.slot == second;
    if (listed == 1) QVERIFY(std::find(chosen.begin(), chosen.end(), second) == chosen.end());
  }

  void applyOrderOptionsAreTakenOnlyOnOk() {
    QtListToolDialogs dialogs(nullptr);
    lists::ApplyOrderOptions options;
    // Queued before AskApplyOrderOptions because that call blocks until the dialog is answered.
    WhenModal([](QWidget* d) {
      d->findChild<QCheckBox*>("CB_Favorites")->setChecked(true);
      d->findChild<QCheckBox*>("CB_Flags")->setChecked(true);
      Press(d, QDialogButtonBox::Ok);
    });
    // The two true flags allow the group and flag options. Ok returns true and copies the boxes
    // into options, which the test passes in again below.
    QVERIFY(dialogs.AskApplyOrderOptions("ref.dld", true, true, options));
    QVERIFY(options.favorites && options.flags && !options.deleteUnmatched);

    WhenModal([](QWidget* d) {
      QVERIFY(d->findChild<QCheckBox*>("CB_Favorites")->isChecked());  // opens with the options given
      d->findChild<QCheckBox*>("CB_DeleteUnmatched")->setChecked(true);
      Press(d, QDialogButtonBox::Cancel);
    });
    // Cancel returns false and leaves options as they were, so the delete box checked in the
    // dialog is not taken.
    QVERIFY(!dialogs.AskApplyOrderOptions("ref.dld", true, true, options));
    QVERIFY(!options.deleteUnmatched);

    // A list of names tells neither groups nor flags: both are off and cannot be chosen.
    WhenModal([](QWidget* d) {
      for (const char* name : {"CB_Favorites", "CB_Flags"}) {
        auto* box = d->findChild<QCheckBox*>(name);
        QVERIFY(!box->isEnabled() && !box->isChecked());
      }
      QVERIFY(d->findChild<QCheckBox*>("CB_DeleteUnmatched")->isEnabled());
      Press(d, QDialogButtonBox::Ok);
    });
    // options still holds favorites and flags from the first round, so with both flags false the
    // disabled boxes must clear them on Ok.
    QVERIFY(dialogs.AskApplyOrderOptions("names.txt", false, false, options));
    QVERIFY(!options.favorites && !options.flags);
  }

  void reportWindowShowsTheWholeText() {
    QtListToolDialogs dialogs(nullptr);
    // Holds non-ASCII UTF-8 bytes, so the comparison below only passes if the window decodes the
    // text as UTF-8 and keeps every line.
    const std::string text = "matched by ID: 12\nnot found:\n  Caf\xc3\xa9 TV\n";
    QString shown;
    bool readOnly = false;
    // Captures by reference: the answer runs inside ShowReport while these locals are alive, and
    // reads the view before Close ends the dialog.
    WhenModal([&](QWidget* d) {
      auto* view = d->findChild<QPlainTextEdit*>("TE_Report");
      shown = view->toPlainText();
      readOnly = view->isReadOnly();
      Press(d, QDialogButtonBox::Close);
    });
    dialogs.ShowReport("Apply Reference Order", text);
    QCOMPARE(shown, QString::fromUtf8(text.c_str()));
    QVERIFY(readOnly);
  }
};

// Creates the application object the dialogs need and runs the private slots, initTestCase first.
QTEST_MAIN(TestListToolDialogs)
#include "TestListToolDialogs.moc"
