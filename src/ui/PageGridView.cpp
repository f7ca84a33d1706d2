/*
 * A table view that counts rows as the pages do and forwards mouse, key, head-row and drag events
 * to its page's PageGridHandler. A press records its point, and the handler's GridMouseMove answer
 * decides whether moving on starts a drag. That drag carries the grid's object name under
 * kSourceMime, and a drop target reads it back through SourceOf. SetColumnWidths stores the
 * widths, and FitColumns reapplies them on every resize, dividing the leftover width among stretch
 * columns.
 */
#include "ui/PageGridView.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

// By default no cell lets a press become a drag, so mouseMoveEvent falls through to the table's
// own handling.
bool PageGridHandler::GridMouseMove(PageGridView& grid, int column, int row, Qt::MouseButtons buttons) {
  (void)grid, (void)column, (void)row, (void)buttons;
  return false;
}

// By default any drag is taken, whether it came from a page grid (named source) or elsewhere
// (empty source).
bool PageGridHandler::GridDragOver(PageGridView& grid, const QString& source) {
  (void)grid, (void)source;
  return true;
}

void PageGridHandler::GridDragDrop(PageGridView& grid, const QString& source, int column, int row) {
  (void)grid, (void)source, (void)column, (void)row;
}

// The drag data under this type is the UTF-8 object name of the grid the drag began in.
const char PageGridView::kSourceMime[] = "application/x-torvane-grid-source";

PageGridView::PageGridView(PageGridHandler& handler, const char* name, QWidget* parent)
    : QTableView(parent), m_handler(handler) {
  // The object name is the source name a drop target receives, so it must tell the grids apart.
  setObjectName(name);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  SetDropsAccepted(true);
  // Drops are taken, but the view itself never starts drags; StartDrag builds them by hand.
  setDragDropMode(QAbstractItemView::DropOnly);
  setShowGrid(true);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);  // Tab leaves the grid; the arrows move from cell to cell
  verticalHeader()->hide();    // no fixed column
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(18);
  QHeaderView* head = horizontalHeader();
  head->setFixedHeight(20);
  head->setSectionResizeMode(QHeaderView::Fixed);
  head->setHighlightSections(false);
  head->setMouseTracking(true);
  head->viewport()->setMouseTracking(true);
  // Mouse moves over the head row go to the head's viewport, not to this view, so the filter is
  // what lets eventFilter report them.
  head->viewport()->installEventFilter(this);
  // A head press reaches the handler as row 0, the head row, with the section as its column.
  connect(head, &QHeaderView::sectionPressed, this,
          [this](int section) { m_handler.GridMouseDown(*this, section, 0); });
}

int PageGridView::Row() const {
  const QModelIndex current = currentIndex();
  // Model row 4 is grid row 5; with no current cell the grid reports row 1 rather than 0 or -1.
  return current.isValid() ? current.row() + 1 : 1;
}

void PageGridView::SetRow(int row) {
  if (!model() || model()->rowCount() == 0) return;
  // The row is clamped into the data rows: 0 becomes 1, and 40 in a 12-row grid becomes 12.
  row = std::max(1, std::min(row, model()->rowCount()));
  const int column = m_rowKeepsColumn && currentIndex().isValid() ? currentIndex().column() : 0;
  const QModelIndex at = model()->index(row - 1, column);
  // Clearing first and selecting whole rows keeps exactly one selected row, even when range
  // selection is on.
  selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollTo(at);
}

void PageGridView::SelectionSpan(int* top, int* bottom) const {
  *top = *bottom = Row();
  // Starting from Row() keeps the current row inside the span even when it is not selected; each
  // range is shifted to grid rows before widening.
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    *top = std::min(*top, range.top() + 1);
    *bottom = std::max(*bottom, range.bottom() + 1);
  }
}

void PageGridView::SetRangeSelect(bool on) {
  setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void PageGridView::CellAt(const QPoint& viewportPos, int* column, int* row) const {
  *column = columnAt(viewportPos.x());
  const int r = rowAt(viewportPos.y());
  *row = r < 0 ? -1 : r + 1;
}

QPoint PageGridView::CellCenter(int row, int column) const {
  // row is a grid row, so it is shifted back to a model row; a hidden or scrolled-away cell yields
  // the centre of an empty rectangle.
  return visualRect(model()->index(row - 1, column)).center();
}

void PageGridView::TabInto(std::initializer_list<QWidget*> bars) {
  // The chain starts at the grid, so Tab from it goes to the first eligible control and Shift+Tab
  // from that control returns.
  QWidget* previous = this;
  for (QWidget* bar : bars) {
    for (QWidget* w : bar->findChildren<QWidget*>()) {
      // Controls that cannot take Tab focus, or that hand focus to a proxy, are left out of the
      // chain.
      if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
      QWidget::setTabOrder(previous, w);
      previous = w;
    }
  }
}

void PageGridView::SetColumnWidths(std::vector<int> widths, std::vector<StretchColumn> stretch) {
  m_widths = std::move(widths);
  m_stretch = std::move(stretch);
  FitColumns();
}

void PageGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);  // the viewport's resizes arrive here too
  FitColumns();
}

// Reruns on each resize: fixed columns are sized first, and the width they leave is split among
// stretch columns, weighted by their set widths.
void PageGridView::FitColumns() {
  // m_fitting blocks a nested run, since hiding and resizing columns can resize the viewport and
  // re-enter through resizeEvent.
  if (m_widths.empty() || !model() || m_fitting) return;
  m_fitting = true;
  QHeaderView* head = horizontalHeader();
  // Columns beyond either the width list or the model are left untouched.
  const int count = std::min(static_cast<int>(m_widths.size()), model()->columnCount());
  auto shown = [&](int c) { return c >= 0 && c < count && m_widths[static_cast<size_t>(c)] >= 0; };
  // What a shown head row needs to show a caption unelided: its font, picture and margins.
  auto caption = [head](int c) { return head->isHidden() ? 0 : head->sectionSizeHint(c); };
  std::vector<int> size(static_cast<size_t>(count), 0);
  std::vector<StretchColumn> sharing;
  for (const StretchColumn& s : m_stretch)
    if (shown(s.column)) sharing.push_back({s.column, std::max(s.minimum, caption(s.column))});
  // room starts as the viewport width and ends as what the fixed columns leave for the sharing
  // ones.
  int room = viewport()->width();
  for (int c = 0; c < count; ++c) {
    setColumnHidden(c, !shown(c));
    if (!shown(c)) continue;
    size[static_cast<size_t>(c)] = std::max(m_widths[static_cast<size_t>(c)], caption(c));
    // Only non-sharing columns use up room here; sharing columns get their size in the split
    // below.
    if (std::none_of(sharing.begin(), sharing.end(), [c](const StretchColumn& s) { return s.column == c; }))
      room -= size[static_cast<size_t>(c)];
  }
  // The sharing columns split the room by their set widths; one whose share is below its minimum
  // keeps its minimum and the others split the rest.
  const auto widthOf = [this](const StretchColumn& s) {
    return std::max(1, m_widths[static_cast<size_t>(s.column)]);
  };
  // Example: room 600, sharing widths 100 and 200, minimums 250 and 50. The first share is 200,
  // below 250, so it takes 250 and leaves. The other then gets all of the remaining 350.
  for (bool again = true; again && !sharing.empty();) {
    again = false;
    int total = 0;
    for (const StretchColumn& s : sharing) total += widthOf(s);
    for (auto it = sharing.begin(); it != sharing.end(); ++it) {
      // The product is taken in long long so a wide viewport times a large set width cannot
      // overflow int.
      if (static_cast<long long>(room) * widthOf(*it) / total >= it->minimum) continue;
      size[static_cast<size_t>(it->column)] = it->minimum;
      room -= it->minimum;
      sharing.erase(it);
      again = true;
      break;
    }
  }
  int total = 0;
  for (const StretchColumn& s : sharing) total += widthOf(s);
  int left = room;
  for (size_t i = 0; i < sharing.size(); ++i) {
    // The last sharing column takes whatever is left, so rounding loss lands there: room 101 split
    // evenly gives 50 and 51.
    const int share = i + 1 == sharing.size()
                          ? left
                          : static_cast<int>(static_cast<long long>(room) * widthOf(sharing[i]) / total);
    size[static_cast<size_t>(sharing[i].column)] = share;
    left -= share;
  }
  for (int c = 0; c < count; ++c)
    if (shown(c) && head->sectionSize(c) != size[static_cast<size_t>(c)])
      head->resizeSection(c, size[static_cast<size_t>(c)]);
  m_fitting = false;
}

void PageGridView::SetDropsAccepted(bool on) {
  // The view and its viewport both need the flag, since drag events arrive at the viewport.
  setAcceptDrops(on);
  viewport()->setAcceptDrops(on);
  setDragDropMode(on ? QAbstractItemView::DropOnly : QAbstractItemView::NoDragDrop);
}

void PageGridView::mousePressEvent(QMouseEvent* event) {
  // The base handler runs first so the current cell has already moved when the handler reads
  // Row().
  QTableView::mousePressEvent(event);
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  // The press point is kept so mouseMoveEvent can measure how far the mouse has travelled.
  m_pressPos = event->position().toPoint();
  m_pressed = event->button() == Qt::LeftButton;
  m_handler.GridMouseDown(*this, column, row);
  // GridClick fires only for a data cell; presses on empty space below the rows or beside the
  // columns only reach GridMouseDown.
  if (row > 0 && column >= 0) m_handler.GridClick(*this);
}

void PageGridView::mouseMoveEvent(QMouseEvent* event) {
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  const bool dragHere = m_handler.GridMouseMove(*this, column, row, event->buttons());
  // A drag needs the handler's consent, a left press still pending, and the left button held.
  if (dragHere && m_pressed && (event->buttons() & Qt::LeftButton)) {
    if ((event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
      // Clearing the press flag starts at most one drag per press.
      m_pressed = false;
      StartDrag();
    }
    // While a drag is possible the base handler is skipped, so holding the button does not drag
    // the selection along.
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void PageGridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  m_pressed = false;
  m_handler.GridMouseUp(*this);
}

// The second press of a double click arrives as the double click itself: it records the cell
// like any press, then runs the double-click rule.
void PageGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler is not called; the press is reported again so GridDblClick sees this cell.
  event->accept();
  int column, row;
  CellAt(event->position().toPoint(), &column, &row);
  m_handler.GridMouseDown(*this, column, row);
  m_handler.GridDblClick(*this);
}

void PageGridView::keyPressEvent(QKeyEvent* event) {
  // Space alone, or Space from the keypad, toggles the mark; Space with any other modifier goes to
  // the table.
  if (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier)) {
    m_handler.GridToggleMark(*this);
    event->accept();
    return;
  }
  const int before = Row();
  QTableView::keyPressEvent(event);
  // GridClick fires only when the key changed the current row; column moves and keys that do
  // nothing stay silent.
  if (Row() != before) m_handler.GridClick(*this);
}

void PageGridView::StartDrag() {
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setData(kSourceMime, objectName().toUtf8());
  drag->setMimeData(mime);
  // exec returns only when the drag ends, whether by a drop or by cancelling.
  drag->exec(Qt::MoveAction);
}

QString PageGridView::SourceOf(const QDropEvent* event) const {
  const QMimeData* mime = event->mimeData();
  // A drag without the grid format gives an empty source, which tells the handler the drag came
  // from outside the grids.
  if (!mime || !mime->hasFormat(kSourceMime)) return QString();
  return QString::fromUtf8(mime->data(kSourceMime));
}

void PageGridView::dragEnterEvent(QDragEnterEvent* event) {
  if (m_handler.GridDragOver(*this, SourceOf(event)))
    event->acceptProposedAction();
  else
    event->ignore();
}

void PageGridView::dragMoveEvent(QDragMoveEvent* event) {
  if (m_handler.GridDragOver(*this, SourceOf(event)))
    event->acceptProposedAction();
  else
    event->ignore();
}

void PageGridView::dropEvent(QDropEvent* event) {
  const QString source = SourceOf(event);
  // The handler is asked again at the drop, so a drag refused here is ignored even if it was
  // accepted on entry.
  if (!m_handler.GridDragOver(*this, source)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  int column, row;
  // The drop cell is worked out the same way as for a press, so row is -1 below the data rows and
  // 0 is never returned.
  CellAt(event->position().toPoint(), &column, &row);
  m_handler.GridDragDrop(*this, source, column, row);
}

bool PageGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    // logicalIndexAt gives -1 when the mouse is beside the columns, which the handler receives
    // unchanged.
    m_handler.GridHeadMove(*this, horizontalHeader()->logicalIndexAt(move->position().toPoint()));
  }
  // The event always continues to the base filter, so the head keeps its own hover and press
  // handling.
  return QTableView::eventFilter(watched, event);
}
