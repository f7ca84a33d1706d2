#include "ui/GridCellDelegate.h"

#include <QPainter>
#include <QPixmap>

#include "ui/PageGridModel.h"

namespace {
// The text colours are the grids' own; the two system colours behind them are dark enough for
// lime and fuchsia text to be read (a contrast of at least 4.5:1).
const QColor kActiveCaptionGradient(10, 36, 106);
const QColor kLime(0, 255, 0);
const QColor kDesktop(24, 24, 40);
const QColor kFuchsia(255, 0, 255);
const QColor kSilver(192, 192, 192);
const QColor kTeal(0, 128, 128);
}  // namespace

GridCellDelegate::GridCellDelegate(std::function<bool(int)> marked, std::function<bool()> cutPending,
                                   QObject* parent)
    : QStyledItemDelegate(parent), m_marked(std::move(marked)), m_cutPending(std::move(cutPending)) {}

GridCellStyle GridCellDelegate::StyleOf(int gridRow, bool selected, const QPalette& palette) const {
  GridCellStyle style{palette.color(QPalette::Button), palette.color(QPalette::WindowText), false};
  if (m_marked && m_marked(gridRow)) {
    const bool cut = m_cutPending && m_cutPending();
    style = {cut ? kSilver : kActiveCaptionGradient, cut ? kTeal : kLime, true};
  }
  if (selected) style = {kDesktop, kFuchsia, true};
  return style;
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const GridCellStyle style = StyleOf(index.row() + 1, option.state & QStyle::State_Selected, option.palette);
  const QRect r = option.rect;
  painter->save();
  painter->fillRect(r, style.brush);
  QFont font = option.font;
  if (style.emphasised) {
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
  }
  painter->setFont(font);
  painter->setPen(style.text);
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    // A text longer than its column ends in an ellipsis, so that a cut name looks cut.
    const QRect room = r.adjusted(1, 1, 0, 0);
    painter->drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
  }
  const QVariant picture = index.data(Qt::DecorationRole);
  if (picture.typeId() == QMetaType::QPixmap)
    painter->drawPixmap(r.topLeft() + index.data(PageGridModel::kPictureOffsetRole).toPoint(),
                        picture.value<QPixmap>());
  if (m_focusFrame && (option.state & QStyle::State_HasFocus)) {
    painter->setPen(QPen(style.text, 1, Qt::DotLine));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}
