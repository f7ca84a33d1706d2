// Small construction helpers shared by the table pages: horizontal tool bars of controls,
// speed buttons with a popup menu, and edits whose text is only rewritten when it changed.
#pragma once
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <cstddef>
#include <string>

namespace pagebars {

inline QWidget* NewBar(QWidget* parent, const char* name) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(name);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(2, 1, 2, 1);
  layout->setSpacing(3);
  return bar;
}

inline void AddToBar(QWidget* bar, QWidget* w) { static_cast<QHBoxLayout*>(bar->layout())->addWidget(w); }

inline void EndBar(QWidget* bar) { static_cast<QHBoxLayout*>(bar->layout())->addStretch(1); }

inline QToolButton* AddButton(QWidget* bar, const char* name, const QString& caption, const QString& hint) {
  auto* b = new QToolButton(bar);
  b->setObjectName(name);
  b->setText(caption);
  b->setToolTip(hint);
  AddToBar(bar, b);
  return b;
}

inline QLineEdit* AddEdit(QWidget* bar, const char* name, const QString& hint, int width) {
  auto* edit = new QLineEdit(bar);
  edit->setObjectName(name);
  edit->setToolTip(hint);
  edit->setFixedWidth(width);
  AddToBar(bar, edit);
  return edit;
}

// Puts a short visible label just before `field` in its bar; the label names the field for
// the eye and for screen readers (its buddy), the field's hint stays as it is.
inline QLabel* LabelField(QWidget* field, const QString& text) {
  QWidget* bar = field->parentWidget();
  auto* layout = qobject_cast<QBoxLayout*>(bar->layout());
  auto* label = new QLabel(text, bar);
  label->setObjectName("L_" + field->objectName());
  label->setBuddy(field);
  layout->insertWidget(layout->indexOf(field), label);
  return label;
}

// A popup menu whose items carry their code in the action's data.
inline QMenu* NewTagMenu(QWidget* parent, const char* name, const QStringList& captions) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(name);
  for (int tag = 0; tag < captions.size(); ++tag) menu->addAction(captions[tag])->setData(tag);
  return menu;
}

// The width `field` (an edit or a combo box) needs to show the widest of `samples` whole: the
// text with the field's frame and margins, and the arrow of a combo box.
int FieldWidthFor(const QWidget* field, const QStringList& samples);
// The same for `chars` characters of a lower-case letter's width (a name).
int FieldWidthForChars(const QWidget* field, int chars);
// A field of a bar that gives width back when the bar is short of room, down to `minimum`, and
// takes up to `maximum` when there is room. A field that `takesFreeWidth` (a name) takes the
// bar's free width before the end of the bar does; the others take no more than their size hint.
void SetFieldWidths(QWidget* field, int minimum, int maximum, bool takesFreeWidth = false);
// Lets `w` (a field, or a panel of fields) take the free width of its bar before the end of the
// bar does, or not.
void SetTakesFreeWidth(QWidget* w, bool takes = true);

// A choice the receiver offers (a FEC, "ON", a DiSEqC port), marked for translation with
// QT_TRANSLATE_NOOP3(context, text, disambiguation) in a table of the choices of one setting.
struct Choice {
  const char* source;
  const char* comment;
};
// `text`, a choice as the database names it, as the window shows it: translated in `context`
// when `choices` has it, otherwise (a number, a name) as it is.
QString ShownChoice(const char* context, const Choice* choices, std::size_t count, const std::string& text);
template <std::size_t N>
QString ShownChoice(const char* context, const Choice (&choices)[N], const std::string& text) {
  return ShownChoice(context, choices, N, text);
}
// The choices translated, in their order (the items of a choice menu or box).
QStringList ChoiceItems(const char* context, const Choice* choices, std::size_t count);
template <std::size_t N>
QStringList ChoiceItems(const char* context, const Choice (&choices)[N]) {
  return ChoiceItems(context, choices, N);
}

// An unchanged text keeps the cursor and the selection.
inline void ShowText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace pagebars
