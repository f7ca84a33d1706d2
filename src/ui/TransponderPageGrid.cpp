// Mouse handling of the transponder grid: the selected transponder, marks by double click or a
// range in the "TP.NO" column, and reordering by drag and drop.
#include <QHeaderView>

#include "db/M_database.h"
#include "ui/TransponderGridModel.h"
#include "ui/TransponderPage.h"

// Turns grid mouse events into selection, marks and moves. GridMouseDown and GridMouseMove record
// the last cell in m_lastColumn and m_lastRow, which the click, double-click, mouse-up and drop
// handlers read later. Column 0 is the mark column and row 0 the head row. Marks are toggled in
// the database and the grid repainted; a drop moves either all marked transponders or the dragged
// row, then refills the grid.
void TransponderPage::GridMouseDown(PageGridView&, int column, int row) {
  if (!Loaded()) return;
  if (column < 0 || row < 0) return;  // outside any cell the previous cell stays
  m_lastColumn = column;
  m_lastRow = row;
  // Only data rows in columns 1 and up move the grid row; column 0 is left for marking.
  if (row > 0 && column >= 1) SetGridRow(row);
}

void TransponderPage::GridClick(PageGridView&) {
  if (!Loaded()) return;
  SelectTransponderAtRow();
  ShowSelectedTransponder();
}

bool TransponderPage::GridMouseMove(PageGridView&, int column, int row, Qt::MouseButtons buttons) {
  if (column >= 0 && row >= 0) {
    m_lastColumn = column;
    m_lastRow = row;
  }
  if (row < 0 || column < 0) return false;
  m_grid->viewport()->setCursor(column == 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
  // True starts a drag: the left button is held over a data cell outside the mark column.
  return Loaded() && column >= 1 && row > 0 && (buttons & Qt::LeftButton);
}

void TransponderPage::GridHeadMove(PageGridView&, int) {
  m_grid->horizontalHeader()->viewport()->setCursor(Qt::ForbiddenCursor);
  m_grid->setToolTip(QString());
}

void TransponderPage::GridMouseUp(PageGridView&) {
  if (!Loaded()) return;
  int top, bottom;
  m_grid->SelectionSpan(&top, &bottom);
  // A span of more than one row pressed in column 0 toggles each transponder in it; rows 3 to 5,
  // for example, flip three marks.
  if (m_lastRow > 0 && m_lastColumn == 0 && bottom > top) {
    for (int r = top; r <= bottom; ++r) {
      const int t = m_model->TransponderAtRow(r);
      if (t >= 0) m_db.ToggleTransponderMark(t);
    }
  }
  RepaintGrid();
}

void TransponderPage::GridDblClick(PageGridView&) {
  if (!Loaded()) return;
  if (m_lastColumn == 0 && m_lastRow > 0) {
    const int t = m_model->TransponderAtRow(m_lastRow);
    if (t >= 0) m_db.ToggleTransponderMark(t);
  }
  RepaintGrid();
}

void TransponderPage::GridToggleMark(PageGridView&) {
  if (!Loaded()) return;
  const int t = m_model->TransponderAtRow(GridRow());
  if (t < 0) return;
  m_db.ToggleTransponderMark(t);
  RepaintGrid();
}

void TransponderPage::GridDragDrop(PageGridView&, const QString&, int, int row) { XSG_TpDragDrop(row); }

void TransponderPage::XSG_TpDragDrop(int b) {
  if (!Loaded()) return;
  Edit(tr("Move Transponders").toStdString(), [&] { MoveTransponderRows(b); });
}

void TransponderPage::MoveTransponderRows(int b) {
  const bool satellite = Satellite();
  const int s = satellite ? m_db.GetSelectedSatellite() : -1;
  // a is the row of the last press; m_lastRow takes the drop row, even when the move is then
  // refused.
  const int a = m_lastRow;
  m_lastRow = b;
  const int count = m_db.GetTransponderViewCount();
  if (a == b || b < 1 || b > count) return;
  // Marked transponders are first gathered together; they go after b when the first of them is
  // above b, else before it.
  if (m_db.CountMarkedTransponders() > 0) {
    const int first = m_db.GatherMarkedTransponders(s);
    if (m_db.FindTransponderViewPosition(first) < b)
      m_db.MoveMarkedTranspondersAfter(b, s);
    else
      m_db.MoveMarkedTranspondersBefore(b, s);
  } else {
    const int source = m_model->TransponderAtRow(a);
    const int anchor = m_model->TransponderAtRow(b);
    if (source < 0 || anchor < 0) return;
    if (satellite) {
      // a < b is a drag downward, so the row lands after the anchor; upward it lands before.
      if (a < b)
        m_db.MoveTransponderAfter(s, source, anchor);
      else
        m_db.MoveTransponderBefore(s, source, anchor);
    } else {
      if (a < b)
        m_db.MoveTerTransponderAfter(source, anchor);
      else
        m_db.MoveTerTransponderBefore(source, anchor);
    }
    // Rebuilt after a single move so the refill shows the new order.
    m_db.BuildTransponderView();
  }
  FillTransponderGrid();
  ShowSelectedTransponder();
  SetGridRow(b);
}
