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

// The text a label or button shows, without the '&' of a keyboard mnemonic.
QString ShownText(QString text) {
  text.replace("&&", QChar(1));
  text.remove('&');
  return text.replace(QChar(1), '&');
}

bool InLayout(const QLayout* layout, const QWidget* w) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == w || (item->layout() && InLayout(item->layout(), w))) return true;
  }
  return false;
}

// Combo boxes, spin boxes and scroll areas place their own parts; a scroll area's contents are
// checked as a container of their own.
bool PlacesItsOwnParts(const QWidget* w) {
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w);
}

// Every visible control that a layout places under `container` (and below): within its parent and
// clear of its siblings; every label and button with its whole text.
void CheckLaidOut(QWidget* container, QStringList* faults) {
  if (!container->isVisible()) return;
  if (auto* area = qobject_cast<QScrollArea*>(container)) {
    if (area->horizontalScrollBar()->isVisible() ||
        (area->widget() && area->widget()->width() > area->viewport()->width()))
      *faults << container->objectName() + " scrolls sideways";
    if (area->widget()) CheckLaidOut(area->widget(), faults);
    return;
  }
  if (PlacesItsOwnParts(container)) return;
  const auto name = [](const QWidget* w) {
    return QString("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
  };
  QList<QWidget*> placed;
  for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible() || child->isWindow()) continue;
    if (container->layout() && InLayout(container->layout(), child)) placed << child;
    CheckLaidOut(child, faults);
  }
  for (int i = 0; i < placed.size(); ++i) {
    if (!container->rect().contains(placed[i]->geometry()))
      *faults << name(placed[i]) + " is cut by " + name(container);
    for (int j = i + 1; j < placed.size(); ++j)
      if (placed[i]->geometry().intersects(placed[j]->geometry()))
        *faults << name(placed[i]) + " overlaps " + name(placed[j]);
  }
  // The labels and buttons placed here show their whole text.
  for (QWidget* w : placed) {
    QString text;
    int room = w->width();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->wordWrap() || Qt::mightBeRichText(label->text())) continue;
      text = label->buddy() ? ShownText(label->text()) : label->text();
      room = label->contentsRect().width() - 2 * label->margin();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      auto* tool = qobject_cast<QToolButton*>(w);
      if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
      text = ShownText(button->text());
      if (tool && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
        room -= tool->iconSize().width();
    }
    if (!text.isEmpty() && w->fontMetrics().horizontalAdvance(text) > room)
      *faults << QString("%1 cuts \"%2\"").arg(name(w), text);
  }
}

// The shown grids under `sheet`: the head captions fit their columns, and the columns fill the
// grid's width, no more (no scrolling sideways) and no less (no blank band).
void CheckGrids(QWidget* sheet, QStringList* faults) {
  for (QTableView* grid : sheet->findChildren<QTableView*>()) {
    if (!grid->isVisible()) continue;
    QHeaderView* head = grid->horizontalHeader();
    const int margin = head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    for (int c = 0; c < grid->model()->columnCount() && head->isVisible(); ++c) {
      const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
      if (head->isSectionHidden(c) || caption.trimmed().isEmpty()) continue;
      QFont painted = grid->model()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>();
      painted.setBold(true);
      if (QFontMetrics(painted).horizontalAdvance(caption) + 2 * margin > head->sectionSize(c))
        *faults << grid->objectName() + " cuts its head " + caption;
    }
    if (head->length() > grid->viewport()->width())
      *faults << QString("%1 scrolls sideways (%2 > %3)")
                     .arg(grid->objectName())
                     .arg(head->length())
                     .arg(grid->viewport()->width());
    else if (head->length() < grid->viewport()->width())
      *faults << grid->objectName() + " leaves a blank band";
  }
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
    auto* toolBar = f.Find<QToolBar>("ToolBar1");
    const auto settle = [] {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
    };
    for (const QSize size : {window->minimumSize(), QSize(1280, 800)}) {
      window->setWindowState(Qt::WindowNoState);
      window->resize(size);
      settle();
      QCOMPARE(window->size(), size);
      QStringList faults;
      const QString at = QString("%1x%2: ").arg(size.width()).arg(size.height());
      for (QAction* a : toolBar->actions())
        if (a->isVisible() && !a->isSeparator() && !toolBar->widgetForAction(a)->isVisible())
          faults << at + "the tool bar has no room for " + a->objectName();
      CheckLaidOut(toolBar, &faults);
      // The names beside the grids are shown whole, whichever row the grid shows.
      const auto namesShownWhole = [&](const char* list, const char* grid, int rows) {
        auto* names = f.Find<QListWidget>(list);
        auto* view = f.Find<PageGridView>(grid);
        view->SetRow(1);
        for (int row = 1; row <= rows; ++row) {
          if (row > 1) QTest::keyClick(view, Qt::Key_Down);
          settle();
          const int margin =
              2 * (names->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, names) + 1);
          for (int i = 0; i < names->count(); ++i) {
            const QString text = names->item(i)->text();
            if (names->fontMetrics().horizontalAdvance(text) + margin >
                names->visualItemRect(names->item(i)).width())
              faults << at + list + " cuts " + text;
          }
        }
      };
      // Both deliveries: the terrestrial one has edit bars and grid columns of its own.
      for (const bool satellite : {true, false}) {
        f.Find<QToolButton>(satellite ? "SB_Sat" : "SB_Ter")->click();
        const QString delivery = satellite ? "" : "terrestrial ";
        for (int tab = 0; tab < kPageTabCount; ++tab) {
          if (!f.form->PageControl()->isTabVisible(tab)) continue;  // Satellite, in terrestrial delivery
          f.frame->GoTo(TabAt(tab));
          settle();
          QWidget* sheet = f.form->PageControl()->widget(tab);
          QStringList found;
          CheckLaidOut(sheet, &found);
          CheckGrids(sheet, &found);
          // The edit bar's fields keep room for what they hold: a PID of four digits, a service ID
          // of five, a name of ten characters.
          if (TabAt(tab) == PageTab::Service) {
            const struct {
              const char* edit;
              QString sample;
            } fields[] = {{"E_SerName", QString(10, 'n')},
                          {"E_Pmt", "8191"},
                          {"E_Vid", "8191"},
                          {"E_Aud", "8191"},
                          {"E_PCR", "8191"},
                          {"E_SID", "65535"}};
            for (const auto& field : fields) {
              auto* edit = f.Find<QLineEdit>(field.edit);
              const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
              if (edit->fontMetrics().horizontalAdvance(field.sample) > edit->width() - 2 * frame - 4)
                found << QString("%1 has no room for %2").arg(field.edit, field.sample);
            }
          }
          // The settings start at the top left of their page.
          if (TabAt(tab) == PageTab::System) {
            const QPoint corner = f.Find<QWidget>("P_SysLanguage")->mapTo(sheet, QPoint(0, 0));
            if (corner.x() > 12 || corner.y() > 12)
              found << QString("the settings start at %1,%2").arg(corner.x()).arg(corner.y());
          }
          for (const QString& fault : found)
            faults << at + delivery + f.form->PageControl()->tabText(tab) + ": " + fault;
        }
        f.frame->GoTo(PageTab::Transponder);
        namesShownWhole("LB_SatTpSer", "XSG_Tp", f.frame->Transponder().Grid()->model()->rowCount());
        if (satellite) {
          f.frame->GoTo(PageTab::Satellite);
          namesShownWhole("LB_AntennaSer", "XSG_Antenna", 6);
        }
      }
      f.Find<QToolButton>("SB_Sat")->click();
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
