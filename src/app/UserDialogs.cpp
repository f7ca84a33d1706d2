#include "app/UserDialogs.h"

#include <QCoreApplication>

Answer UserDialogs::AskDestructive(NoticeStyle style, const std::string& text) { return Ask(style, text); }

int UserDialogs::ChooseSatellite(const std::vector<std::string>&, const std::string&) { return -1; }

void ShowMessage(UserDialogs& dialogs, uint16_t code) {
  dialogs.Notify(GetNoticeStyle(code), GetMessageText(code));
}

void ShowMessage(UserDialogs& dialogs, uint16_t code, NoticeStyle style) {
  dialogs.Notify(style, GetMessageText(code));
}

bool AskMessage(UserDialogs& dialogs, uint16_t code) {
  return dialogs.AskDestructive(GetNoticeStyle(code), GetMessageText(code)) == Answer::Yes;
}

namespace {
// The file types of the .dld dialogs; the descriptions in the window's language.
std::string DldFilter() {
  return QStringLiteral("%1 (*.dld)|*.dld|%2 (*)|*")
      //: A file type of the file dialogs: the receiver's channel files.
      .arg(QCoreApplication::translate("UserDialogs", "Receiver data files"),
           QCoreApplication::translate("UserDialogs", "All files"))
      .toStdString();
}
}  // namespace

FileDialogOptions OpenDldDialogOptions() { return {"", DldFilter(), ""}; }

FileDialogOptions SaveDldDialogOptions() {
  //: Title of the save dialog (and of the upload's, which names the file to receive).
  return {QCoreApplication::translate("UserDialogs", "Save As...").toStdString(), DldFilter(), "dld"};
}
