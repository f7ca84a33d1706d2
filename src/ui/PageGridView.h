// The table view of every page grid (`XSG_Service`, `XSG_FavSer`, `XSG_Fav1` to `XSG_Fav4`,
// `XSG_Tp`, `XSG_Antenna`). Rows are counted as the pages count grid rows: 0 is the head row,
// the data rows start at 1, -1 is outside any row. The view passes what the mouse does in the
// grid and on its head row, and what is dragged over it or dropped on it, to its page.
#pragma once
#include <QPoint>
#include <QTableView>
#include <initializer_list>
#include <vector>

class PageGridView;

// What a page does with the events of its grids. Only the events a page handles need
// overriding; the others do nothing.
class PageGridHandler {
 public:
  virtual ~PageGridHandler() = default;
  // A press (or the second press of a double click) on a cell or on a head cell (row 0).
  virtual void GridMouseDown(PageGridView& grid, int column, int row) = 0;
  // A press on a data cell, or a key that moved the grid row.
  virtual void GridClick(PageGridView& grid) { (void)grid; }
  // Returns true when a press that started here may start dragging the row.
  virtual bool GridMouseMove(PageGridView& grid, int column, int row, Qt::MouseButtons buttons);
  virtual void GridMouseUp(PageGridView& grid) { (void)grid; }
  virtual void GridDblClick(PageGridView& grid) { (void)grid; }
  // Space on the grid: toggles the mark of the record on the grid row, where the grid has marks.
  virtual void GridToggleMark(PageGridView& grid) { (void)grid; }
  // The mouse moved over the head row, above `column` (-1 beside the columns).
  virtual void GridHeadMove(PageGridView& grid, int column) { (void)grid, (void)column; }
  // Whether `grid` takes a drag that began in the grid named `source` (empty for any other
  // control); every drag by default.
  virtual bool GridDragOver(PageGridView& grid, const QString& source);
  // A drop on `grid` at the cell `column`, `row` (as the mouse press gives them).
  virtual void GridDragDrop(PageGridView& grid, const QString& source, int column, int row);
};

class PageGridView : public QTableView {
  Q_OBJECT
 public:
  // The mime type of a drag from a page grid; its data is the source grid's object name.
  static const char kSourceMime[];

  PageGridView(PageGridHandler& handler, const char* name, QWidget* parent = nullptr);

  // The grid row (from 1) of the current cell; 1 when there is none.
  int Row() const;
  // Makes `row` the current and only selected row (clamped to the data rows).
  void SetRow(int row);
  // Top and bottom grid rows of the selection; both Row() when nothing else is selected.
  void SelectionSpan(int* top, int* bottom) const;
  // Range selection while on, single-row selection otherwise.
  void SetRangeSelect(bool on);
  // The cell under a viewport point: its column (-1 beside the columns) and grid row (-1
  // below the rows).
  void CellAt(const QPoint& viewportPos, int* column, int* row) const;
  QPoint CellCenter(int row, int column) const;
  // Whether SetRow keeps the current column (the default) or goes back to the first one.
  void SetRowKeepsColumn(bool keep) { m_rowKeepsColumn = keep; }
  // Whether the grid takes drops at all (the default).
  void SetDropsAccepted(bool on);
  // Tab leaves the grid for the controls of `bars` (in the order they are given, each bar's
  // controls in the order they were made) and Shift+Tab from the first of them comes back; the
  // arrows move within the grid.
  void TabInto(std::initializer_list<QWidget*> bars);

  // A column that shares the grid's width with the others of its kind.
  struct StretchColumn {
    int column;
    int minimum;  // pixels; never less than what the head caption needs
  };
  // Sets the widths of the columns in pixels (-1 hides a column). A shown column is never
  // narrower than its head caption. The `stretch` columns take what the others leave of the
  // grid's width, shared in proportion to their set widths, and give it back as the grid
  // narrows, down to their minimums; only then does the grid scroll sideways.
  void SetColumnWidths(std::vector<int> widths, std::vector<StretchColumn> stretch = {});

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString SourceOf(const QDropEvent* event) const;
  void StartDrag();
  void FitColumns();

  std::vector<int> m_widths;
  std::vector<StretchColumn> m_stretch;
  bool m_fitting = false;
  PageGridHandler& m_handler;
  QPoint m_pressPos;
  bool m_pressed = false;
  bool m_rowKeepsColumn = true;
};
