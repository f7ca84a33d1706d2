// Checks of how the window is laid out, shared by the tests that look at it in English and in
// other languages: every control placed within its container and clear of its siblings, every
// label, button and column head with its whole text, grids without sideways scrolling.
#pragma once
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include "PageFixture.h"
#include "ui/FavoritePage.h"
#include "ui/SatellitePage.h"
#include "ui/TransponderPage.h"

namespace layoutcheck {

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

// Every page of the window at `size`, in both deliveries: the faults found, each prefixed with the
// size, the delivery and the page.
inline QStringList PageFaults(PageFixture& f, const QSize size) {
  QMainWindow* window = f.form.get();
  auto* toolBar = f.Find<QToolBar>("ToolBar1");
  const auto settle = [] {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  };
  window->setWindowState(Qt::WindowNoState);
  window->resize(size);
  settle();
  QStringList faults;
  const QString at = QString("%1x%2: ").arg(size.width()).arg(size.height());
  if (window->size() != size) faults << at + "the window cannot take this size";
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
      const int margin = 2 * (names->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, names) + 1);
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
  return faults;
}

}  // namespace layoutcheck
