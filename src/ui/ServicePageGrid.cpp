// Mouse handling of the service grid: the current service, marks, sorting by a head click, the
// flag and favorite columns, drag and drop, Cut and Paste, and the flag and favorite toggles.
#include <QAction>
#include <QHeaderView>
#include <QToolButton>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/ServiceGridModel.h"
#include "ui/ServicePage.h"

namespace {
// Columns 2 to 33 are the 32 favorite-group columns. Column c stands for group c - 2, so column 2
// is group 0 and column 33 is group 31, the same 0..31 range the favorite toggles accept.
bool IsFavoriteColumn(int column) { return column >= 2 && column <= 33; }

// The notice of a favorite group that has its 200 services.
QString GroupFullText() { return ServicePage::tr("Current favorite table is full!"); }
}  // namespace

// Records the pressed cell in m_lastColumn and m_lastRow. GridMouseUp, GridDblClick, the drop and
// the context menu all read these later. Row 0 is the header row.
void ServicePage::GridMouseDown(PageGridView&, int column, int row) {
  if (!Loaded()) return;
  const int count = m_db.GetServiceViewCount();
  // Fallback row for a press outside any cell: the previous m_lastRow clamped into 1..count, or 1
  // when the view is empty. Example: count 10 and m_lastRow 25 give k = 10.
  const int k = count < 1 ? 1 : std::max(1, std::min(m_lastRow, count));
  m_lastColumn = column;
  m_lastRow = row < 0 || column < 0 ? k : row;
  if (row > 0 && column >= 0) SetGridRow(row);
  // While favorites are being edited, a header click never sorts.
  if (row == 0 && !m_favEdit) {
    // Header columns 0 to 3 map to these sort modes by position; PM_SortAlphaClick refills the
    // grid and keeps the current service in view.
    static const int kSortOfColumn[] = {SORT_ORIGINAL, SORT_NAME, SORT_PROVIDER, SORT_TRANSPONDER};
    if (column >= 0 && column <= 3) PM_SortAlphaClick(kSortOfColumn[column]);
  }
}

void ServicePage::GridClick(PageGridView&) {
  if (!Loaded()) return;
  MakeRowCurrent();
  ShowCurrentService();
}

// The return value tells whether the cell under the mouse may start a drag.
bool ServicePage::GridMouseMove(PageGridView&, int column, int row, Qt::MouseButtons) {
  if (!Loaded()) return false;
  // Only a real cell updates the last position, so leaving the grid keeps the row that GridMouseUp
  // and the drop will use.
  if (column >= 0 && row >= 0) {
    m_lastColumn = column;
    m_lastRow = row;
  }
  m_grid->setToolTip(QString());
  bool drag = false;
  if (row > 0) {
    if (column == 1) {
      m_grid->viewport()->setCursor(Qt::ArrowCursor);
      m_grid->SetRangeSelect(true);  // dragging over the names marks a range of rows
    } else if (!m_favEdit) {
      m_grid->viewport()->setCursor(Qt::PointingHandCursor);
      // Outside favorite editing, columns 0, 2, 3 and 15 to 19 can be dragged, columns 4 to 14
      // turn range marking off, and the remaining columns do neither.
      if (column == 0 || column == 2 || column == 3 || (column >= 15 && column <= 19))
        drag = true;
      else if (column >= 4 && column <= 14)
        m_grid->SetRangeSelect(false);
    } else if (IsFavoriteColumn(column)) {
      // The header tooltip names the favorite group under the mouse, using the same
      // column-to-group mapping.
      m_grid->setToolTip(FromRecord(m_db.GetFavoriteGroupName(column - 2)));
    } else {
      m_grid->viewport()->setCursor(Qt::PointingHandCursor);
      drag = true;
    }
  }
  ClearCutIfUnmarked();
  return drag;
}

void ServicePage::GridHeadMove(PageGridView&, int column) {
  if (!Loaded() || m_favEdit) return;
  QWidget* head = m_grid->horizontalHeader()->viewport();
  head->setCursor(column >= 0 && column <= 3 ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
}

// A pending cut with no marked service has nothing left to paste, so both the cut state and Paste
// are dropped.
void ServicePage::ClearCutIfUnmarked() {
  if (m_form.CutPending() && m_db.CountMarkedServices() == 0) {
    m_form.SetCutPending(false);
    SetPasteEnabled(false);
  }
}

void ServicePage::GridMouseUp(PageGridView&) {
  if (!Loaded()) return;
  if (m_lastRow > 0) {
    // When editing favorites, releasing on a group column toggles that group and returns before
    // any range marking.
    if (m_favEdit && IsFavoriteColumn(m_lastColumn)) {
      SB_Fav1Click(m_lastColumn - 2);
      return;
    }
    // Each column from 2 to 15 returns here, skipping the range marking and the repaint; only the
    // four flag columns in the switch actually act.
    if (!m_favEdit && m_lastColumn >= 2 && m_lastColumn <= 15) {
      switch (m_lastColumn) {
        case ServiceGridModel::ColLock: TB_LockClick(); break;
        case ServiceGridModel::ColSkip: TB_SkipClick(); break;
        case ServiceGridModel::ColScrambled: TB_ScrClick(); break;
        case ServiceGridModel::ColHd: SB_HdClick(); break;
        default: break;
      }
      return;
    }
  }
  int top, bottom;
  m_grid->SelectionSpan(&top, &bottom);
  // A drag over the names that spans more than one row flips the mark of each row in the span, so
  // rows already marked become unmarked. The top row becomes the source row for a later Paste.
  if (bottom > top && m_lastColumn == 1) {
    for (int r = top; r <= bottom; ++r) {
      const int s = ServiceAtRow(r);
      if (s >= 0) m_db.ToggleServiceMark(s);
    }
    m_cutRow = top;
  }
  RepaintGrid();
}

void ServicePage::GridDblClick(PageGridView&) {
  if (!Loaded()) return;
  // A double click on a name toggles that row's mark. Elsewhere, while a cut is pending, it
  // toggles the mark of the current row.
  if (m_lastColumn == 1 && m_lastRow > 0) {
    const int s = ServiceAtRow(m_lastRow);
    if (s >= 0) m_db.ToggleServiceMark(s);
    RepaintGrid();
  } else if (m_form.CutPending()) {
    const int s = ServiceAtRow(m_currentRow);
    if (s >= 0) m_db.ToggleServiceMark(s);
    RepaintGrid();
  }
  ClearCutIfUnmarked();
}

void ServicePage::GridToggleMark(PageGridView&) {
  if (!Loaded()) return;
  const int s = ServiceAtRow(GridRow());
  if (s < 0) return;
  m_db.ToggleServiceMark(s);
  RepaintGrid();
  ClearCutIfUnmarked();
}

// The drop gives only the target row; the source row is the m_lastRow recorded at the press.
void ServicePage::GridDragDrop(PageGridView&, const QString&, int, int row) { XSG_ServiceDragDrop(row); }

void ServicePage::XSG_ServiceDragDrop(int targetRow) {
  if (!Loaded()) return;
  Edit(tr("Move Services", "undo step").toStdString(), [&] { MoveRule(m_lastRow, targetRow); });
}

// a is the source row and b the target row, both 1-based view positions. With no marks, the single
// service at a goes after the service at b when moving down and before it when moving up. With
// marks, the view position of the first service returned by GatherMarkedServices picks the
// direction in the same way.
void ServicePage::MoveRule(int a, int b) {
  if (a == b || b < 1 || b > m_db.GetServiceViewCount()) return;
  const int marked = m_db.CountMarkedServices();
  if (marked == 0) {
    const int source = ServiceAtRow(a);
    const int anchor = ServiceAtRow(b);
    if (source < 0) return;
    if (a < b)
      m_db.MoveServiceAfter(source, anchor);
    else
      m_db.MoveServiceBefore(source, anchor);
    m_db.BuildServiceView();
  } else {
    const int first = m_db.GatherMarkedServices();
    const int i = m_db.FindServiceViewPosition(first);
    if (i < b)
      m_db.MoveMarkedServicesAfter(b);
    else
      m_db.MoveMarkedServicesBefore(b);
  }
  FillServiceGrid();
  // Sets the new grid row: b when moving down, otherwise b + marked. Example: 3 marked services
  // moved up to row 5 give row 8.
  SetGridRow(a < b ? b : b + marked);
}

void ServicePage::PM_SerCutClick() {
  if (!Loaded() || m_favEdit) return;
  // The cut has to be pending before GridDblClick runs, because GridDblClick only toggles the
  // current row while a cut is pending. Note that a last press on a name row toggles that row
  // instead.
  m_form.SetCutPending(true);
  if (m_db.CountMarkedServices() == 0) {
    GridDblClick(*m_grid);
    m_cutRow = GridRow();
  }
  FillServiceGrid();
  ShowCurrentService();
  SetPasteEnabled(true);
}

void ServicePage::PM_SerPasteClick() {
  if (!Loaded() || !m_form.CutPending()) return;
  // Moves from the row the cut started on to the current row as one undo step, then ends the cut.
  Edit(tr("Paste Services", "undo step").toStdString(), [&] { MoveRule(m_cutRow, m_currentRow); });
  m_form.SetCutPending(false);
  SetPasteEnabled(false);
  RepaintGrid();
}

// ---- Flag and favorite toggles ---------------------------------------------------------------

void ServicePage::TB_LockClick() {
  // Each flag toggle acts on the marked services as one undo step, then refreshes the service
  // panel and the grid.
  if (!Loaded()) return;
  Edit(tr("Lock", "undo step").toStdString(), [&] { m_db.ToggleMarkedServicesLocked(); });
  ShowCurrentService();
  RepaintGrid();
}

void ServicePage::TB_SkipClick() {
  if (!Loaded()) return;
  Edit(tr("Skip", "undo step").toStdString(), [&] { m_db.ToggleMarkedServicesSkipped(); });
  ShowCurrentService();
  RepaintGrid();
}

void ServicePage::TB_ScrClick() {
  if (!Loaded()) return;
  Edit(tr("Scrambled", "undo step").toStdString(), [&] { m_db.ToggleMarkedServicesScrambled(); });
  ShowCurrentService();
  RepaintGrid();
}

void ServicePage::SB_HdClick() {
  if (!Loaded()) return;
  Edit(tr("HD", "undo step").toStdString(), [&] { m_db.ToggleMarkedServicesHd(); });
  ShowCurrentService();
  RepaintGrid();
}

void ServicePage::TB_Fav1Click(int group) {
  if (!Loaded() || group < 0 || group > 31) return;
  // A group that already holds 200 services is refused before any edit starts.
  if (m_db.GetFavoriteGroupCount(group) >= 200) {
    m_form.Dialogs().Notify(NoticeStyle{NoticeKind::Warning, ButtonSet::Ok}, GroupFullText().toStdString());
    return;
  }
  ToggleFavorite(group);
}

void ServicePage::ToggleFavorite(int group) {
  // The marked services of the view, or the current one when none is marked; the group takes
  // no more than 200.
  const bool full = Edit(tr("Favorite", "undo step").toStdString(), [&] {
    // Uses bit group of the favorite mask; group 31 is the top bit. A true result means the group
    // filled up, and it triggers the notice below.
    return m_db.ToggleServicesFavorite(m_db.MarkedOrCurrentServices(), 1u << group);
  });
  if (full)
    m_form.Dialogs().Notify(NoticeStyle{NoticeKind::Warning, ButtonSet::Ok}, GroupFullText().toStdString());
  ShowCurrentService();
  RepaintGrid();
}

void ServicePage::SB_Fav1Click(int group) {
  // Outside favorite editing, or for a group outside 0..31, the buttons are reset to the stored
  // state instead of toggling anything.
  if (!Loaded() || !m_favEdit || group < 0 || group > 31) {
    ShowServiceFavorites(m_db.GetCurrentService());  // the button shows the stored state
    return;
  }
  ToggleFavorite(group);
}
