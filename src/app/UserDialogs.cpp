#include "app/UserDialogs.h"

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

FileDialogOptions OpenDldDialogOptions() {
  return {"", "Receiver data files (*.dld)|*.dld|All files (*)|*", ""};
}

FileDialogOptions SaveDldDialogOptions() {
  return {"Save As...", "Receiver data files (*.dld)|*.dld|All files (*)|*", "dld"};
}
