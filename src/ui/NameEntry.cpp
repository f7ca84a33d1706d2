/*
 * Limits name length through one shared key filter instead of the edit's own maximum length. Each
 * edit keeps its limit in a dynamic property, which the filter reads on every typed key or paste.
 */
#include "ui/NameEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {
const char kLimitProperty[] = "nameLimit";

// Characters `edit` can take in place of its selection.
int Room(const QLineEdit* edit) {
  // The selection counts as freed room: with limit 10, text of 12 and 4 selected, 2 remain. The
  // result can be negative.
  const int limit = edit->property(kLimitProperty).toInt();
  return limit - (edit->text().size() - edit->selectedText().size());
}
}  // namespace

NameLengthFilter* NameLengthFilter::Instance() {
  static NameLengthFilter* filter = new NameLengthFilter(QCoreApplication::instance());
  return filter;
}

bool NameLengthFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit || event->type() != QEvent::KeyPress || edit->isReadOnly())
    return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Paste)) {
    // Only the first line of the clipboard is pasted, cut to the room left. The key is consumed
    // even when nothing fits.
    const QString pasted = QApplication::clipboard()->text().section('\n', 0, 0);
    edit->insert(pasted.left(std::max(0, Room(edit))));
    return true;
  }
  const QString text = key->text();
  if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return QObject::eventFilter(watched, event);
  if (!text.at(0).isPrint()) return QObject::eventFilter(watched, event);
  if (text.size() > Room(edit)) return true;  // does not fit: refused
  return QObject::eventFilter(watched, event);
}

void LimitNameEntry(QLineEdit* edit, int limit) {
  edit->setMaxLength(32767);
  edit->setProperty(kLimitProperty, limit);
  edit->installEventFilter(NameLengthFilter::Instance());
}
