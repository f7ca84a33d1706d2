#include "ui/HeadFit.h"

#include <QHeaderView>
#include <QListWidget>
#include <QStyle>
#include <QTableView>
#include <algorithm>

void FitHeadCaptions(QTableView* grid) {
  QHeaderView* head = grid->horizontalHeader();
  if (!grid->model()) return;
  for (int c = 0; c < grid->model()->columnCount(); ++c) {
    if (head->isSectionHidden(c) || head->sectionSize(c) <= 0) continue;
    // What the head needs to show the caption unelided: its font, picture and margins.
    const int needed = head->sectionSizeHint(c);
    if (needed > head->sectionSize(c)) head->resizeSection(c, needed);
  }
}

void FitListColumns(QListWidget* list) {
  if (list->count() == 0) return;
  const QFontMetrics metrics = list->fontMetrics();
  int widest = 0;
  for (int i = 0; i < list->count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(list->item(i)->text()));
  // The item's text margins on both sides, and a gap before the next column.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  list->setGridSize(QSize(widest + margins + 12, list->sizeHintForRow(0)));
}
