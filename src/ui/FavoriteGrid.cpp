/*
 * Gives the Favorite page a grid model and view. The model holds the service slots copied from the
 * database's service view and reads each row's number and name when asked. The view turns mouse,
 * key and drag events into FavoriteGridHandler calls, with rows counted from 1. A drag from a grid
 * carries only that grid's object name under kSourceMime. The handler decides whether a drag may
 * start and whether a grid takes a drop, and drop targets ask it again when the drop lands.
 */
#include "ui/RecordText.h"
#include "ui/FavoriteGrid.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "db/M_database.h"

// ---- Model ---------------------------------------------------------------------------------

FavoriteGridModel::FavoriteGridModel(m_DataBase& db, const QString& listCaption, QObject* parent)
    : PageGridModel(parent), m_db(db), m_listCaption(listCaption) {}

// Brackets the copy with a model reset, so the view drops its cached rows. View positions run from
// 1 to the view count.
void FavoriteGridModel::FillFromServiceView() {
  beginResetModel();
  m_slots.clear();
  for (int p = 1; p <= m_db.GetServiceViewCount(); ++p) m_slots.push_back(m_db.GetServiceViewEntry(p));
  SetDataRows(ServiceCount());
  endResetModel();
}

void FavoriteGridModel::Clear() {
  beginResetModel();
  m_slots.clear();
  SetDataRows(0);
  endResetModel();
}

int FavoriteGridModel::ServiceAtRow(int gridRow) const {
  if (gridRow < 1 || gridRow > ServiceCount()) return -1;
  return m_slots[static_cast<size_t>(gridRow - 1)];
}

// Column 0 shows the grid row, not the slot: row 3 shows "3". Names are read from the database at
// each paint, so renames show without a refill.
QString FavoriteGridModel::CellText(int gridRow, int column) const {
  const int s = ServiceAtRow(gridRow);
  if (s < 0) return QString();
  if (column == 0) return QString::number(gridRow);
  return FromRecord(m_db.GetServiceName(s));
}

int FavoriteGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Only the display role has a head. Section 0 is a fixed "ProNo", and every other section shows
// the caption.
QVariant FavoriteGridModel::HeadData(int section, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  return section == 0 ? QStringLiteral("ProNo") : m_listCaption;
}

// ---- View ----------------------------------------------------------------------------------

const char FavoriteGridView::kSourceMime[] = "application/x-torvane-favorite-source";

// Drop-only mode: drags are not Qt's item drags but start from mouseMoveEvent through StartDrag.
FavoriteGridView::FavoriteGridView(FavoriteGridHandler& handler, const char* name, int tag, QWidget* parent)
    : RowGridView(parent), m_handler(handler), m_tag(tag) {
  setObjectName(name);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  setAcceptDrops(true);
  // Drops reach the viewport, not the view itself, so both must accept them.
  viewport()->setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(18);
  horizontalHeader()->setFixedHeight(20);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
}

// Clamps to 1..rowCount: with 20 rows, 0 becomes 1 and 99 becomes 20. Grid row r is model row r-1.
void FavoriteGridView::SetRow(int row) {
  if (!model() || model()->rowCount() == 0) return;
  row = std::max(1, std::min(row, model()->rowCount()));
  const QModelIndex at = model()->index(row - 1, 0);
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(at);
}

// rowAt gives -1 below the last row, so a viewport point yields -1 or a data row of 1 or more,
// never the head row 0.
void FavoriteGridView::CellAt(const QPoint& viewportPos, int* column, int* row) const {
  *column = columnAt(viewportPos.x());
  const int r = rowAt(viewportPos.y());
  *row = r < 0 || *column < 0 ? -1 : r + 1;
}

// Rows from 1, as in CellAt. The centre of the cell's rectangle in viewport coordinates.
QPoint FavoriteGridView::CellCenter(int row, int column) const {
  const QModelIndex at = model()->index(row - 1, column);
  return visualRect(at).center();
}

// The base handler runs first, so the selection is current when the handler sees the press. Only a
// left press arms a drag, and FavGridClick fires only on a data row.
void FavoriteGridView::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  m_pressPos = event->position().toPoint();
  m_pressed = event->button() == Qt::LeftButton;
  m_handler.FavGridMouseDown(this, column, row);
  if (row > 0) m_handler.FavGridClick(this);
}

// While the handler allows a drag and the left button is down, the base move is skipped so the
// range selection does not grow. Clearing m_pressed makes one press start at most one drag.
void FavoriteGridView::mouseMoveEvent(QMouseEvent* event) {
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  const bool dragHere = m_handler.FavGridMouseMove(this, column, row, event->buttons());
  if (dragHere && m_pressed && (event->buttons() & Qt::LeftButton)) {
    if ((event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
      m_pressed = false;
      StartDrag();
    }
    return;
  }
  QTableView::mouseMoveEvent(event);
}

// Disarms the drag, so a later move with no press cannot start one.
void FavoriteGridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  m_pressed = false;
  m_handler.FavGridMouseUp(this);
}

// The second press of a double click records the cell like any press, then runs the rule.
void FavoriteGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base double-click handling is not called; the press is reported again so the handler knows
  // the cell before the double-click rule.
  event->accept();
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  m_handler.FavGridMouseDown(this, column, row);
  m_handler.FavGridDblClick(this);
}

void FavoriteGridView::keyPressEvent(QKeyEvent* event) {
  // Keys move the current row through the base view, and the handler hears of it only when the row
  // really changed.
  const int before = Row();
  QTableView::keyPressEvent(event);
  if (Row() != before) m_handler.FavGridClick(this);
}

// exec runs until the drop ends or is cancelled. The QDrag is parented to the view, and the drag
// takes the mime data.
void FavoriteGridView::StartDrag() {
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setData(kSourceMime, objectName().toUtf8());
  drag->setMimeData(mime);
  drag->exec(Qt::MoveAction);
}

// Any drag without this format, including drags from other controls, gives an empty source as the
// handler expects.
QString FavoriteGridView::SourceOf(const QDropEvent* event) const {
  const QMimeData* mime = event->mimeData();
  if (!mime || !mime->hasFormat(kSourceMime)) return QString();
  return QString::fromUtf8(mime->data(kSourceMime));
}

// The same check runs on enter and on each move, so the cursor follows the handler's answer over
// every grid.
void FavoriteGridView::dragEnterEvent(QDragEnterEvent* event) {
  if (m_handler.FavGridDragOver(this, SourceOf(event)))
    event->acceptProposedAction();
  else
    event->ignore();
}

void FavoriteGridView::dragMoveEvent(QDragMoveEvent* event) {
  if (m_handler.FavGridDragOver(this, SourceOf(event)))
    event->acceptProposedAction();
  else
    event->ignore();
}

// Asked again at the drop itself. The row passed on is -1 when the drop lands outside any cell.
void FavoriteGridView::dropEvent(QDropEvent* event) {
  const QString source = SourceOf(event);
  if (!m_handler.FavGridDragOver(this, source)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  m_handler.FavGridDragDrop(this, source, row);
}
