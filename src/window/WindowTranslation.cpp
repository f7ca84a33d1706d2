/*
 * Picks a language from the given code, or from the system locale name when the code is empty. It
 * then installs the program's translation from resources, and Qt's base translation when one is
 * found, and sets the layout direction. An unknown code or English installs nothing.
 */
#include "window/WindowTranslation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/WindowLanguages.h"

std::string InstallWindowLanguage(QApplication& app, const std::string& code) {
  const std::string wanted = code.empty() ? QLocale::system().name().toStdString() : code;
  const WindowLanguage* language = FindWindowLanguage(wanted);
  // English has no translation file, so it returns before loading anything.
  if (!language || std::string(language->code) == "en") return "en";
  const QString name = QString::fromLatin1(language->code);
  auto* own = new QTranslator(&app);
  // Without the program's own translation, Qt's is not loaded either, so the window never mixes
  // languages.
  if (!own->load(":/i18n/torvane_" + name + ".qm")) {
    delete own;
    return "en";
  }
  QCoreApplication::installTranslator(own);
  // Qt's own texts: the file dialogs, the message boxes' buttons, the context menus of edits.
  auto* qt = new QTranslator(&app);
  // Qt's file is optional: if it is missing, the program's own translation stays installed.
  if (qt->load("qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  app.setLayoutDirection(language->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  return language->code;
}
