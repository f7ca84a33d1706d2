/*
 * The shared base of the grid table models. It maps grid rows (counted from 1) onto model rows
 * (from 0) and routes display text to CellText and other cell roles to CellData. It paints every
 * head cell with one look before HeadData supplies the rest. The row count is set only through
 * SetDataRows, and RefreshRows or Repaint emit dataChanged so the view redraws those rows.
 */
#include "ui/PageGridModel.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

namespace {
const QColor kNavy(0, 0, 128);
}  // namespace

// A count of 0 or less still gives one row, so the model always has a row 0 for grid row 1.
void PageGridModel::SetDataRows(int rows) { m_rows = std::max(1, rows); }

void PageGridModel::RefreshRows(const std::vector<int>& gridRows) {
  // Rows outside 1..m_rows are skipped, so a stale row number emits nothing; grid row 3 repaints
  // model row 2 across all columns.
  for (int r : gridRows)
    if (r >= 1 && r <= m_rows) emit dataChanged(index(r - 1, 0), index(r - 1, columnCount() - 1));
}

void PageGridModel::Repaint() { emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1)); }

int PageGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

QVariant PageGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return QVariant();
  // The model row is turned back into a grid row here, so model row 0 reaches CellText as grid row
  // 1.
  if (role == Qt::DisplayRole) return CellText(index.row() + 1, index.column());
  return CellData(index.row() + 1, index.column(), role);
}

QVariant PageGridModel::CellData(int, int, int) const { return QVariant(); }

// The one look of every grid's head row.
QVariant PageGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and sections outside the columns get nothing, so HeadData only sees real
  // column indexes.
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return QVariant();
  if (role == Qt::ForegroundRole) return QBrush(kNavy);
  if (role == Qt::FontRole) {
    QFont font;
    font.setBold(true);
    font.setUnderline(true);
    return font;
  }
  return HeadData(section, role);
}
