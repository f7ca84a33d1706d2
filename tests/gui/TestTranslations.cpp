// The window in another language. A pseudo-translation made here wraps every text the window asks
// to have translated in markers; with it installed, every page and every dialog shows no text
// without the markers apart from data (names from the file, numbers). So no text escapes
// translation, and a new text that does fails here.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include "LayoutChecks.h"
#include "PageFixture.h"
#include "SatellitesXml.h"
#include "ScriptedListToolDialogs.h"
#include "WindowTests.h"
#include "app/AppInfo.h"
#include "app/WindowLanguages.h"
#include "link/window/TFormUpgrade.h"
#include "lists/Duplicates.h"
#include "ui/FormFind.h"
#include "ui/FormMove.h"
#include "window/DuplicatesDialog.h"
#include "window/ListToolCommands.h"
#include "window/QtListToolDialogs.h"
#include "window/TFormOptions.h"
#include "window/TFormSelectSat.h"
#include "window/TtUsesForm.h"
#include "window/WindowTranslation.h"

namespace {

const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

// Every text asked for in any context comes back wrapped in the markers.
class MarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
    return kOpen + QString::fromUtf8(source) + kClose;
  }
};

bool Marked(const QString& text) { return text.contains(kOpen) && text.contains(kClose); }

// Numbers, punctuation and blanks are not words to translate.
bool NoWords(const QString& text) {
  static const QRegularExpression kLetters("\\p{L}");
  return !kLetters.match(text).hasMatch();
}

}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT
  PageFixture f;
  MarkingTranslator m_marking;
  QSet<QString> m_data;  // texts that come from the file

  // The names and labels the file holds, as the window shows them.
  void CollectData() {
    m_DataBase& db = f.Db();
    auto add = [this](const std::string& s) {
      const QString text = QString::fromLatin1(s.c_str()).trimmed();
      if (!text.isEmpty()) m_data << text;
    };
    for (int s = 0; s < dblayout::kServiceCount; ++s)
      if (db.IsServiceUsed(s)) add(db.GetServiceName(s));
    for (int p = 0; p < dblayout::kProviderCount; ++p) add(db.GetProviderName(p));
    for (int c = 0; c < dblayout::kCasCount; ++c) add(db.GetCasName(c));
    for (int s = 0; s < dblayout::kSatelliteCount; ++s) {
      add(db.GetAntennaName(s));
      add(db.GetAntennaLabel(s));
    }
    for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) add(db.GetFavoriteGroupName(g));
    for (int t = 0; t < dblayout::kTransponderCount; ++t)
      if (db.IsTransponderUsed(t)) add(db.GetTransponderLabel(t, DELIVERY_SATELLITE));
    for (int t = 0; t < dblayout::kTerCount; ++t)
      if (db.IsTerTransponderUsed(t)) add(db.GetTerTransponderFrequencyText(t));
    for (int i = 0; i < m_DataBase::kLanguageCount; ++i) add(m_DataBase::GetLanguageName(i));
    // The languages the Options list under their own names, the files of the recent-files list,
    // and the window's title (the file's name and the product's).
    for (const WindowLanguage& l : kWindowLanguages) m_data << QString::fromUtf8(l.name);
    m_data << f.dir.path() << QString::fromStdString(MainWindowCaption());
  }

  bool IsData(const QString& raw) const {
    const QString text = raw.trimmed();
    if (text.isEmpty() || NoWords(text) || Marked(text)) return true;
    // A data text in a list ("12:  Das Erste"), a label with a position ("[ 19.2 E]") or a unit.
    for (const QString& d : m_data)
      if (text.contains(d)) return true;
    static const QRegularExpression kPositionOrNumber(
        "^[\\d\\s:.,\\[\\]()/+-]*[EW]?[\\d\\s:.,\\[\\]()/+-]*$");
    return kPositionOrNumber.match(text).hasMatch();
  }

  // The texts under `root` that are neither marked nor data, with where they are.
  QStringList Unmarked(QWidget* root) const {
    QStringList found;
    auto check = [&](const QString& text, const QObject* where) {
      // The transponder update's totals are its report's, which the command line prints too: the
      // dialog shows that report as it is.
      if (where->objectName() == "L_UpdateTotals") return;
      if (!IsData(text)) found << where->objectName() + ": \"" + text + "\"";
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
      if (!w->isVisibleTo(root) && w != root) continue;
      if (w->isWindow() && !w->windowTitle().isEmpty()) check(w->windowTitle(), w);
      if (auto* label = qobject_cast<QLabel*>(w)) check(label->text(), w);
      if (auto* button = qobject_cast<QAbstractButton*>(w)) check(button->text(), w);
      if (auto* box = qobject_cast<QGroupBox*>(w)) check(box->title(), w);
      if (auto* tabs = qobject_cast<QTabBar*>(w))
        for (int i = 0; i < tabs->count(); ++i) check(tabs->tabText(i), w);
      if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) check(combo->itemText(i), w);
      if (auto* table = qobject_cast<QTableView*>(w); table && table->model())
        for (int c = 0; c < table->model()->columnCount(); ++c)
          if (!table->isColumnHidden(c)) check(table->model()->headerData(c, Qt::Horizontal).toString(), w);
      if (auto* tree = qobject_cast<QTreeWidget*>(w); tree && tree->headerItem())
        for (int c = 0; c < tree->columnCount(); ++c) check(tree->headerItem()->text(c), w);
      for (QAction* a : w->actions())
        if (a->isVisible() && !a->isSeparator()) check(a->text(), a);
    }
    return found;
  }

  // The menus of the menu bar and their sub-menus, every item.
  QStringList UnmarkedMenus() const {
    QStringList found;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
      if (!Marked(menu->title())) found << menu->objectName() + ": \"" + menu->title() + "\"";
      emit menu->aboutToShow();
      for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu())
          walk(a->menu());
        else if (!IsData(a->text()))
          found << a->objectName() + ": \"" + a->text() + "\"";
      }
    };
    for (QAction* a : f.form->menuBar()->actions())
      if (a->menu()) walk(a->menu());
    return found;
  }

  // Replaces every translation installed with those of `code` (the window's own and Qt's), as the
  // program installs them at start-up, and opens the demo file in a new window. An empty code
  // puts the marking translation back.
  void Reopen(const char* code) {
    f.CloseWindow();
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    QCoreApplication::removeTranslator(&m_marking);
    qApp->setLayoutDirection(Qt::LeftToRight);
    if (*code)
      QCOMPARE(QString::fromStdString(InstallWindowLanguage(*qApp, code)), QString(code));
    else
      QCoreApplication::installTranslator(&m_marking);
    f.OpenWindow();
    CollectData();
  }

  // The edits a user makes on a few pages, by the controls' names, never by their texts.
  void MakeEdits() {
    auto* name = f.Find<QLineEdit>("E_SerName");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Same Edits");
    auto* vid = f.Find<QLineEdit>("E_Vid");
    vid->setFocus();
    vid->selectAll();
    QTest::keyClicks(vid, "1234");
    f.Find<QToolButton>("SB_Lock")->click();
    f.form->PageControl()->setCurrentIndex(TabIndex(PageTab::System));
    auto* brightness = f.Find<QComboBox>("CB_VidBri");
    const int item = brightness->currentIndex() == 2 ? 3 : 2;
    brightness->setCurrentIndex(item);
    emit brightness->activated(item);
    f.form->PageControl()->setCurrentIndex(TabIndex(PageTab::Satellite));
    auto* satellite = f.Find<QLineEdit>("E_AntName");
    satellite->setFocus();
    satellite->selectAll();
    QTest::keyClicks(satellite, "Same Sat");
  }

  // Walks the modal dialog that `open` shows, then closes it.
  QStringList UnmarkedInModal(const std::function<void()>& open) {
    QStringList found;
    QTimer::singleShot(0, this, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      found = Unmarked(dialog);
      dialog->close();
    });
    open();
    return found;
  }

 private slots:
  void initTestCase() {
    QCoreApplication::installTranslator(&m_marking);
    QVERIFY(f.MakeDemo());
  }
  void init() {
    f.OpenWindow();
    CollectData();
  }
  void cleanup() { f.CloseWindow(); }

  void everyPageShowsTranslatedTexts() {
    QStringList found = UnmarkedMenus();
    for (const bool terrestrial : {false, true}) {
      f.Find<QToolButton>(terrestrial ? "SB_Ter" : "SB_Sat")->click();
      for (int tab = 0; tab < f.form->PageControl()->count(); ++tab) {
        if (!f.form->PageControl()->isTabVisible(tab)) continue;
        f.form->PageControl()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (const QString& text : Unmarked(f.form.get())) found << QString("tab %1: %2").arg(tab).arg(text);
      }
    }
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
  }

  void everyDialogShowsTranslatedTexts() {
    QStringList found;
    auto add = [&found](const QString& dialog, const QStringList& texts) {
      for (const QString& t : texts) found << dialog + ": " + t;
    };
    // The dialogs the window keeps, shown as they come up.
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{f.form->OptionsForm(), f.form->SelectSatForm(), f.page->FindForm(),
                                         &f.form->transfers.FormUpgrade()}) {
      dialog->show();
      add(dialog->objectName(), Unmarked(dialog));
      dialog->hide();
    }
    f.form->BusyForm()->ShowNotice(QString::fromStdString(GetMessageText(kMsgLoading)));
    add("busy notice", Unmarked(f.form->BusyForm()));
    f.form->BusyForm()->HideNotice();
    FormMove* move = f.page->MoveForm();
    add("move-to", UnmarkedInModal([&] { move->Run(f.Db().GetServiceViewCount()); }));

    // The list tools' own dialogs, with the Qt dialogs the window uses.
    QtListToolDialogs tools(f.form.get());
    lists::ApplyOrderOptions options;
    add("apply order",
        UnmarkedInModal([&] { tools.AskApplyOrderOptions("names.txt", true, true, options); }));
    const lists::DuplicateReport report = lists::FindDuplicates(f.Db());
    std::vector<int> deletions = lists::DefaultDuplicateDeletions(report, false);
    add("duplicates", UnmarkedInModal([&] { tools.ChooseDuplicateDeletions(report, deletions); }));
    // The transponder update's dialog on a generated satellites.xml.
    const QString xml = f.dir.filePath("satellites.xml");
    {
      QFile file(xml);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(testsupport::GenerateSatellitesXml({192, 130}, 4, 10)));
    }
    f.dialogs->paths.push_back(xml.toStdString());
    add("update",
        UnmarkedInModal([&] { f.form->findChild<QAction*>("Menu_UpdateTransponders")->trigger(); }));
    f.form->ListTools().SetDialogs(nullptr);  // the Qt dialogs
    add("find duplicates", UnmarkedInModal([&] { f.form->ListTools().FindDuplicates(); }));
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
  }

  // German has the longest texts: every page from the minimum size up and every dialog show
  // their texts whole, nothing cut or overlapping.
  void germanFitsEveryPageAndDialog() {
    Reopen("de");
    QStringList faults;
    for (const QSize size : {f.form->minimumSize(), QSize(1280, 800)})
      faults << layoutcheck::PageFaults(f, size);
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{f.form->OptionsForm(), f.form->SelectSatForm(), f.page->FindForm(),
                                         &f.form->transfers.FormUpgrade()}) {
      dialog->show();
      QCoreApplication::processEvents();
      QStringList found;
      layoutcheck::CheckLaidOut(dialog, &found);
      for (const QString& fault : found) faults << dialog->objectName() + ": " + fault;
      dialog->hide();
    }
    Reopen("");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // Arabic and Persian lay the window out from right to left.
  void arabicAndPersianAreMirrored() {
    for (const char* code : {"ar", "fa"}) {
      Reopen(code);
      QVERIFY(f.form->isRightToLeft());
      QVERIFY(f.Grid()->isRightToLeft());
      QVERIFY(f.form->PageControl()->tabBar()->isRightToLeft());
    }
    Reopen("");
    QVERIFY(!f.form->isRightToLeft());
  }

  // The language is the window's only: the same edits save the same bytes in any language.
  void theSameEditsSaveTheSameFileInEveryLanguage() {
    QByteArray english;
    for (const char* code : {"en", "de", "ar"}) {
      Reopen(code);
      MakeEdits();
      const QString saved = f.dir.filePath(QString("saved-%1.dld").arg(code));
      f.dialogs->paths.push_back(saved.toStdString());
      f.form->findChild<QAction*>("Menu_SaveToData")->trigger();
      QVERIFY2(f.dialogs->MessageTexts().empty(),
               f.dialogs->MessageTexts().empty() ? "" : f.dialogs->MessageTexts().back().c_str());
      const QByteArray bytes = ReadAll(saved);
      QVERIFY(!bytes.isEmpty());
      if (english.isEmpty())
        english = bytes;
      else
        QVERIFY2(bytes == english, code);
    }
    Reopen("");
  }
};

QTEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
