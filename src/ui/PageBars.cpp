#include "ui/PageBars.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

#include "db/RecordLatin1.h"

namespace pagebars {

namespace {
// The field's width for a text `textWidth` pixels wide.
int FieldWidthForText(const QWidget* field, int textWidth) {
  const QFontMetrics metrics = field->fontMetrics();
  const QSize text(textWidth, metrics.height());
  if (auto* combo = qobject_cast<const QComboBox*>(field)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    // An editable box adds the margins of its edit to the text.
    const int margins = combo->isEditable() ? 6 : 2;
    return combo->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, text + QSize(margins, 0), combo)
        .width();
  }
  QStyleOptionFrame option;
  option.initFrom(field);
  option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
  // The edit's own margins (2 on each side) and room for the cursor.
  return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text + QSize(6, 0), field).width();
}
}  // namespace

int FieldWidthFor(const QWidget* field, const QStringList& samples) {
  int widest = 0;
  for (const QString& sample : samples)
    widest = std::max(widest, field->fontMetrics().horizontalAdvance(sample));
  return FieldWidthForText(field, widest);
}

int FieldWidthForChars(const QWidget* field, int chars) {
  return FieldWidthForText(field, field->fontMetrics().horizontalAdvance(QString(chars, 'n')));
}

void SetFieldWidths(QWidget* field, int minimum, int maximum, bool takesFreeWidth) {
  field->setMinimumWidth(minimum);
  field->setMaximumWidth(std::max(minimum, maximum));
  QSizePolicy policy = field->sizePolicy();
  policy.setHorizontalPolicy(QSizePolicy::Preferred);
  field->setSizePolicy(policy);
  SetTakesFreeWidth(field, takesFreeWidth);
}

QString ShownChoice(const char* context, const Choice* choices, std::size_t count, const std::string& text) {
  for (std::size_t i = 0; i < count; ++i)
    if (text == choices[i].source)
      return QCoreApplication::translate(context, choices[i].source, choices[i].comment);
  return FromRecord(text);
}

QStringList ChoiceItems(const char* context, const Choice* choices, std::size_t count) {
  QStringList items;
  for (std::size_t i = 0; i < count; ++i)
    items << QCoreApplication::translate(context, choices[i].source, choices[i].comment);
  return items;
}

void SetTakesFreeWidth(QWidget* w, bool takes) {
  // A box layout gives a stretched widget its minimum first and then the free width by stretch;
  // the end of a bar has stretch 1.
  QSizePolicy policy = w->sizePolicy();
  policy.setHorizontalStretch(takes ? 255 : 0);
  w->setSizePolicy(policy);
}

}  // namespace pagebars
