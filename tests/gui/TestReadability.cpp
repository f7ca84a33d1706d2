// What the user reads in the window at its default font: a label beside every edit-bar field,
// column heads that are not cut, the HD list's names across its width, every page laid out
// whole from the window's minimum size up, and a page's status-bar hint that goes with the page.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "LayoutChecks.h"
#include "PageFixture.h"
#include "ui/FavoritePage.h"
#include "ui/FormFind.h"
#include "ui/GridCellDelegate.h"
#include "ui/SatellitePage.h"
#include "ui/TransponderPage.h"

namespace {
// The fields of an edit bar: its edits and combo boxes (not the edit inside an editable combo).
QList<QWidget*> FieldsOf(QWidget* bar) {
  QList<QWidget*> fields;
  for (QLineEdit* edit : bar->findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(edit->parentWidget())) fields << edit;
  for (QComboBox* combo : bar->findChildren<QComboBox*>()) fields << combo;
  return fields;
}

QLabel* LabelOf(QWidget* field) {
  for (QLabel* label : field->window()->findChildren<QLabel*>())
    if (label->buddy() == field) return label;
  return nullptr;
}

// The contrast ratio of two colours as the web content accessibility guidelines define it.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto linear = [](int value) {
      const double v = value / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestReadability : public QObject {
  Q_OBJECT
  PageFixture f;

  // Every field shown in the bars has a visible, non-empty label just to its left.
  void CheckLabels(const QStringList& bars, const QStringList& valueButtons) {
    QList<QWidget*> fields;
    for (const QString& bar : bars) fields << FieldsOf(f.Find<QWidget>(qPrintable(bar)));
    for (const QString& button : valueButtons) fields << f.Find<QToolButton>(qPrintable(button));
    int shown = 0;
    for (QWidget* field : fields) {
      if (!field->isVisible()) continue;
      ++shown;
      const QString name = field->objectName();
      QLabel* label = LabelOf(field);
      QVERIFY2(label, qPrintable(name));
      QVERIFY2(label->isVisible() && !label->text().trimmed().isEmpty(), qPrintable(name));
      const QRect at = label->geometry(), to = field->geometry();
      QVERIFY2(label->parentWidget() == field->parentWidget(), qPrintable(name));
      QVERIFY2(at.right() < to.left() && to.left() - at.right() < 12, qPrintable(name));
      QVERIFY2(at.top() < to.bottom() && to.top() < at.bottom(), qPrintable(name));
    }
    QVERIFY(shown >= 3);
  }

 private slots:
  void initTestCase() { QVERIFY(f.MakeDemo()); }
  void init() { f.OpenWindow(); }
  void cleanup() { f.CloseWindow(); }

  void everyEditBarFieldHasALabel() {
    // Service page, satellite and then terrestrial delivery.
    CheckLabels({"TB_Service1", "TB_Service1_Row2"}, {});
    QCOMPARE(LabelOf(f.Find<QLineEdit>("E_Pmt"))->text(), QString("PMT"));
    QCOMPARE(f.Find<QLineEdit>("E_Pmt")->toolTip(), QString("PMT PID"));  // hints stay
    f.Find<QToolButton>("SB_Ter")->click();
    QVERIFY(f.Find<QWidget>("E_TerTpFre_Sev")->isVisible());
    CheckLabels({"TB_Service1", "TB_Service1_Row2"}, {});
    // Transponder page, both deliveries.
    f.frame->GoTo(PageTab::Transponder);
    CheckLabels({"TB_TerTp"}, {"SB_TerTpBW"});
    f.Find<QToolButton>("SB_Sat")->click();
    CheckLabels({"TB_SatTp"}, {"TB_TpAnt", "SB_TpFEC", "SB_TpPol"});
    // Satellite page: the dish settings, and the row of the auto-scan transponder says what it is.
    f.frame->GoTo(PageTab::Satellite);
    CheckLabels({"TB_Antenna", "TB_AntTp"},
                {"SB_AntType", "SB_22K", "SB_12V", "SB_Power", "SB_DiSEqC", "SB_Motor", "SB_AntPol"});
    QVERIFY(LabelOf(f.Find<QLineEdit>("E_AntAutoTpFreq"))->text().startsWith("Auto-scan transponder"));
    QCOMPARE(f.Find<QLineEdit>("E_AntAutoTpFreq")->toolTip(), QString("Auto Scan Transponder Frequency"));
  }

  // Every shown head caption fits its column at the window's default font: its text, painted
  // bold, plus the style's margins on both sides.
  void columnHeadsAreNotCut() {
    QStringList checked;
    auto check = [&](QTableView* grid) {
      QHeaderView* head = grid->horizontalHeader();
      QAbstractItemModel* model = grid->model();
      const int margin = head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
      for (int c = 0; c < model->columnCount(); ++c) {
        const QString caption = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (head->isSectionHidden(c) || head->sectionSize(c) <= 0 || caption.trimmed().isEmpty()) continue;
        const QVariant font = model->headerData(c, Qt::Horizontal, Qt::FontRole);
        QFont painted = font.isValid() ? font.value<QFont>() : head->font();
        painted.setBold(true);
        const int needed = QFontMetrics(painted).horizontalAdvance(caption) + 2 * margin;
        QVERIFY2(needed <= head->sectionSize(c), qPrintable(QString("%1 \"%2\": %3 > %4")
                                                                .arg(grid->objectName(), caption)
                                                                .arg(needed)
                                                                .arg(head->sectionSize(c))));
        checked << caption.trimmed();
      }
    };
    for (PageTab tab : {PageTab::Service, PageTab::Favorite, PageTab::Transponder, PageTab::Satellite}) {
      f.frame->GoTo(tab);
      for (QTableView* grid : f.form->PageControl()->widget(TabIndex(tab))->findChildren<QTableView*>())
        if (grid->isVisible()) check(grid);
    }
    check(f.page->FindForm()->findChild<QTableView*>("XSG_FindSer"));
    for (const char* caption :
         {"ProNo", "Name", "Transponder", "Index", "Antenna.Name", "TP.NO", "Service    List"})
      QVERIFY2(checked.contains(caption), caption);
  }

  // The selected row keeps its fuchsia text and the marked rows their lime text, on brushes
  // that make them readable; marked rows waiting to be pasted keep teal on silver.
  void selectedAndMarkedRowsAreReadable() {
    const QColor fuchsia(255, 0, 255), lime(0, 255, 0);
    f.Db().SetServiceMark(f.Slot(1), true);
    const QList<PageGridView*> grids = {f.Grid(), f.frame->Transponder().Grid(), f.frame->Satellite().Grid(),
                                        f.frame->Favorite().ServiceList()};
    for (PageGridView* grid : grids) {
      auto* delegate = qobject_cast<GridCellDelegate*>(grid->itemDelegate());
      QVERIFY2(delegate, qPrintable(grid->objectName()));
      const GridCellStyle selected = delegate->StyleOf(1, true, grid->palette());
      QCOMPARE(selected.text, fuchsia);
      QVERIFY2(Contrast(selected.text, selected.brush) >= 4.5, qPrintable(grid->objectName()));
    }
    const GridCellStyle marked = f.page->GridDelegate()->StyleOf(1, false, f.Grid()->palette());
    QCOMPARE(marked.text, lime);
    QVERIFY(Contrast(marked.text, marked.brush) >= 4.5);
    f.form->SetCutPending(true);
    const GridCellStyle cut = f.page->GridDelegate()->StyleOf(1, false, f.Grid()->palette());
    QCOMPARE(cut.text, QColor(0, 128, 128));
    QCOMPARE(cut.brush, QColor(192, 192, 192));
    f.form->SetCutPending(false);
  }

  // The HD list runs in four columns that share its width; a name narrower than a quarter of the
  // list is shown whole.
  void hdNamesUseTheWidthTheyHave() {
    f.frame->GoTo(PageTab::Hd);
    auto* list = f.Find<QListWidget>("LB_Hd");
    QVERIFY(list->count() > 1);
    const int quarter = list->viewport()->width() / 4;
    QCOMPARE(list->gridSize().width(), quarter);
    const QFontMetrics metrics(list->font());
    int fitting = 0;
    for (int i = 0; i < list->count(); ++i) {
      const int needed = metrics.horizontalAdvance(list->item(i)->text());
      if (needed + 12 > quarter) continue;
      ++fitting;
      QVERIFY2(list->visualItemRect(list->item(i)).width() >= needed, qPrintable(list->item(i)->text()));
    }
    QVERIFY(fitting > 1);
  }

  // From the window's minimum size up, on every page: the tool bar shows all its buttons, no
  // control of a bar or panel is cut or covers another, labels, buttons and column heads show
  // their whole text, the grids and lists of names need no sideways scrolling, and the names of
  // the lists beside the grids are shown whole.
  void everyPageFitsFromTheMinimumSize() {
    QMainWindow* window = f.form.get();
    QVERIFY(window->minimumWidth() >= 800 && window->minimumHeight() >= 560);
    QVERIFY(window->minimumWidth() <= 1024 && window->minimumHeight() <= 700);
    for (const QSize size : {window->minimumSize(), QSize(1280, 800)}) {
      const QStringList faults = layoutcheck::PageFaults(f, size);
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
  }

  void favoriteHintLeavesWithThePage() {
    QStatusBar* bar = f.form->statusBar();
    for (PageTab other : {PageTab::Service, PageTab::Transponder, PageTab::System}) {
      f.frame->GoTo(PageTab::Favorite);
      QCOMPARE(bar->currentMessage(), QString("Use Drag&Drop to set the favorite."));
      f.frame->GoTo(other);
      QVERIFY2(bar->currentMessage().isEmpty(), qPrintable(QString::number(TabIndex(other))));
    }
    // Opening another file leaves no hint of the old page behind either.
    f.frame->GoTo(PageTab::Favorite);
    f.dialogs->paths.push_back(f.demo);
    f.form->findChild<QAction*>("Menu_OpenData")->trigger();
    QVERIFY(bar->currentMessage().isEmpty());
  }
};

QTEST_MAIN(TestReadability)
#include "TestReadability.moc"
