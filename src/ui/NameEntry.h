// The length rule of the name edits (service, satellite, provider, CA system, favorite group).
#pragma once
#include <QObject>

class QLineEdit;

// Lets at most `limit` characters be typed or pasted into `edit`: a character that does not fit
// is refused, and nothing already there is dropped. The edit itself has no length limit, so a
// stored name longer than `limit` is shown whole and stays as it is until the user edits it.
void LimitNameEntry(QLineEdit* edit, int limit);

class NameLengthFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static NameLengthFilter* Instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
