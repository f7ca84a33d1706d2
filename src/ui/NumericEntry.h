// The numeric-entry rules shared by every numeric edit of the pages: the whole-text check and
// the key filter that refuses every typed character but the digits.
#pragma once
#include <QObject>
#include <QString>

class QLineEdit;

// True when the text is not empty, holds only the digits 0 to 9 and min <= value <= max.
bool IsValidNumber(const QString& text, long long min, long long max);
// The digits 0 to 9 of `text`, in order.
QString DigitsOf(const QString& text);

// E_PmtKeyPress: refuses every typed character other than 0-9. Keys that type no character pass:
// backspace, delete, Tab and Shift+Tab, Return and Enter, Escape, navigation and selection, and
// the shortcuts (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z within the edit). A paste keeps only its digits.
class DigitsOnlyFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // The one filter of the application, created on first use.
  static DigitsOnlyFilter* Instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the digits-only filter on a numeric edit.
void InstallDigitsOnlyFilter(QLineEdit* edit);
