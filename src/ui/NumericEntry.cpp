#include "ui/NumericEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

bool IsValidNumber(const QString& text, long long min, long long max) {
  if (text.isEmpty() || text.size() > 18) return false;
  long long value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    value = value * 10 + (c.unicode() - '0');
  }
  return value >= min && value <= max;
}

QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
  return digits;
}

DigitsOnlyFilter* DigitsOnlyFilter::Instance() {
  static DigitsOnlyFilter* filter = new DigitsOnlyFilter(QCoreApplication::instance());
  return filter;
}

bool DigitsOnlyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::Paste)) {
    // Pasted text keeps only its digits; it goes in through the edit's own insert, so the
    // edit's undo and the key release that follows see an ordinary edit.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
      if (!edit->isReadOnly()) edit->insert(DigitsOf(QApplication::clipboard()->text()));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  const QString text = key->text();
  // Keys that type nothing, shortcuts, and the control characters of Tab, Return, Enter and
  // Escape are not typed characters: focus moves, dialogs close and shortcuts run as usual.
  if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return QObject::eventFilter(watched, event);
  const QChar c = text.at(0);
  if (text.size() == 1 && !c.isPrint()) return QObject::eventFilter(watched, event);
  const bool digit = text.size() == 1 && c >= QLatin1Char('0') && c <= QLatin1Char('9');
  if (!digit) return true;
  return QObject::eventFilter(watched, event);
}

void InstallDigitsOnlyFilter(QLineEdit* edit) { edit->installEventFilter(DigitsOnlyFilter::Instance()); }
