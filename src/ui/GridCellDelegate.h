// Owner painting of the data cells of every page grid: button-face cells, marked rows in bold,
// italic, underlined lime on the active-caption gradient (teal on silver while services are
// cut), the grid's selected row in fuchsia on the desktop colour, the text 1 pixel right of and
// below the cell corner, the cell's picture where the model gives one (placed by
// PageGridModel::kPictureOffsetRole), and on request a dotted focus frame.
#pragma once
#include <QColor>
#include <QStyledItemDelegate>
#include <functional>

struct GridCellStyle {
  QColor brush;
  QColor text;
  bool emphasised = false;  // bold, italic and underlined
};

class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // `marked` tells whether a grid row (from 1) shows a marked record; empty for a grid without
  // marks. `cutPending` tells whether marked rows are waiting to be pasted; empty for never.
  explicit GridCellDelegate(std::function<bool(int gridRow)> marked = {},
                            std::function<bool()> cutPending = {}, QObject* parent = nullptr);

  void SetFocusFrame(bool on) { m_focusFrame = on; }
  // The colours of a data cell of `gridRow`; `selected` when the row is the grid's selected row.
  GridCellStyle StyleOf(int gridRow, bool selected, const QPalette& palette) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::function<bool(int)> m_marked;
  std::function<bool()> m_cutPending;
  bool m_focusFrame = false;
};
