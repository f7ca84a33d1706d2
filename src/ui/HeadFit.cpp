#include "ui/HeadFit.h"

#include <QHeaderView>
#include <QTableView>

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
