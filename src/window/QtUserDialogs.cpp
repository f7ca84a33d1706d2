/*
 * Implements the UserDialogs interface with Qt: message boxes for notices and questions, file
 * dialogs for open and save paths, the busy notice forwarded to the TtUsesForm it was given, and
 * satellite choice through TFormSelectSat. ShowBox builds each message box from a NoticeStyle, and
 * AnswerOf turns the pressed button back into an Answer. AskDestructive differs from Ask only in
 * making the non-destructive button both the default and the escape button.
 */
#include "window/QtUserDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "window/TFormSelectSat.h"
#include "window/TtUsesForm.h"

namespace {
// A value outside the listed cases falls back to a lone Ok button.
QMessageBox::StandardButtons ButtonsOf(ButtonSet set) {
  switch (set) {
    case ButtonSet::Ok: return QMessageBox::Ok;
    case ButtonSet::Yes: return QMessageBox::Yes;
    case ButtonSet::YesCancel: return QMessageBox::Yes | QMessageBox::Cancel;
    case ButtonSet::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case ButtonSet::SaveDiscardCancel: return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// The default button of a question whose Yes destroys something: No, or Cancel without a No.
QMessageBox::StandardButton SafeButton(ButtonSet set) {
  return set == ButtonSet::YesNo ? QMessageBox::No : QMessageBox::Cancel;
}

// The icon and title come from the notice kind: any kind other than Confirmation or Warning is
// shown as an error. Returns the standard button that exec reports.
int ShowBox(QWidget* parent, NoticeStyle style, const std::string& text, bool safeDefault = false) {
  QMessageBox::Icon icon = QMessageBox::Critical;
  //: Title of a message box.
  QString title = QCoreApplication::translate("QtUserDialogs", "Error");
  if (style.kind == NoticeKind::Confirmation) {
    icon = QMessageBox::Question;
    //: Title of a message box that asks a question.
    title = QCoreApplication::translate("QtUserDialogs", "Confirm");
  } else if (style.kind == NoticeKind::Warning) {
    icon = QMessageBox::Warning;
    //: Title of a message box.
    title = QCoreApplication::translate("QtUserDialogs", "Warning");
  }
  QMessageBox box(icon, title, QString::fromStdString(text), ButtonsOf(style.buttons), parent);
  // Ok and Yes offer a single button, so there is no safer one; for the other sets, both Enter and
  // Escape land on No or Cancel.
  if (safeDefault && style.buttons != ButtonSet::Ok && style.buttons != ButtonSet::Yes) {
    box.setDefaultButton(SafeButton(style.buttons));
    box.setEscapeButton(SafeButton(style.buttons));
  }
  return box.exec();
}

// Save counts as Yes and Discard as No, so a save question reads like a yes/no one; Cancel and any
// other value become Cancel.
Answer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
    case QMessageBox::Save: return Answer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}
}  // namespace

QString ToQtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Parts go in description/pattern pairs, and a trailing description without a pattern is
  // dropped. For example, "Data (*.dat)|*.dat;*.bin" becomes "Data (*.dat *.bin)". An empty string
  // yields an empty filter list.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(';', ' ');
    // The description already names its pattern in most of our filters; Qt reads the last
    // parenthesised part, so give it the pattern there either way.
    QString description = parts[i];
    const int paren = description.lastIndexOf('(');
    if (paren >= 0) description = description.left(paren).trimmed();
    filters << description + " (" + pattern + ")";
  }
  return filters.join(";;");
}

QtUserDialogs::QtUserDialogs(QWidget* parent, TtUsesForm* busyNotice)
    : m_parent(parent), m_busy(busyNotice) {}

// Only informs the user, so the pressed button is ignored.
void QtUserDialogs::Notify(NoticeStyle style, const std::string& text) { ShowBox(m_parent, style, text); }

Answer QtUserDialogs::Ask(NoticeStyle style, const std::string& text) {
  return AnswerOf(ShowBox(m_parent, style, text));
}

Answer QtUserDialogs::AskDestructive(NoticeStyle style, const std::string& text) {
  return AnswerOf(ShowBox(m_parent, style, text, true));
}

std::string QtUserDialogs::ChooseOpenPath(const FileDialogOptions& options) {
  // An empty path means the user cancelled.
  return QFileDialog::getOpenFileName(m_parent, QString::fromStdString(options.title), QString(),
                                      ToQtFileFilter(options.filter))
      .toStdString();
}

std::string QtUserDialogs::ChooseSavePath(const FileDialogOptions& options) {
  QFileDialog dialog(m_parent, QString::fromStdString(options.title), QString(),
                     ToQtFileFilter(options.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Qt adds this suffix only when the typed name has none.
  dialog.setDefaultSuffix(QString::fromStdString(options.defaultExt));
  // The save command asks its own overwrite question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  // Cancelling, or accepting with nothing selected, returns an empty path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

void QtUserDialogs::ShowBusyNotice(const std::string& text) {
  // Without a busy window, showing and hiding the notice do nothing.
  if (m_busy) m_busy->ShowNotice(QString::fromStdString(text));
}

void QtUserDialogs::HideBusyNotice() {
  if (m_busy) m_busy->HideNotice();
}

int QtUserDialogs::ChooseSatellite(const std::vector<std::string>& labels, const std::string& prompt) {
  // A TFormSelectSat already among the parent's children is reused. Otherwise a temporary dialog
  // is shown and destroyed on return. Either way the result is the chosen row, or -1 after a
  // cancel.
  if (TFormSelectSat* form = m_parent ? m_parent->findChild<TFormSelectSat*>() : nullptr)
    return form->Choose(labels, prompt);
  TFormSelectSat form(m_parent);
  return form.Choose(labels, prompt);
}
