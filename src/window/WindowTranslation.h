// The window in the user's language: Torvane's own translation and Qt's (the standard dialogs and
// buttons), installed before the first window is made; right to left for Arabic and Persian.
#pragma once
#include <string>

class QApplication;

// Installs the translations of `code` ("de", "fa", ...; empty for the system's language). A
// language the window does not speak leaves it in English. Returns the code of the language the
// window now speaks ("en" for English).
std::string InstallWindowLanguage(QApplication& app, const std::string& code);
