// Torvane: editor for the channel database of STi710X set-top receivers.
#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "app/OptionValues.h"
#include "app/SettingsFile.h"
#include "app/SettingsLocation.h"
#include "app/StartupOptions.h"
#include "doc/ChannelTools.h"
#include "doc/DldFileCommands.h"
#include "link/window/SerialTransferCommands.h"
#include "window/BuildSwitches.h"
#include "window/TSDIAppForm.h"
#include "window/WindowTranslation.h"

int main(int argc, char** argv) {
  // --help, --version and bad options are answered before the window system is needed.
  const StartupRequest request =
      ParseStartupArguments(std::vector<std::string>(argv + (argc > 0), argv + argc));
  if (request.action != StartupRequest::OpenWindow) return AnswerStartupRequest(request);

  QApplication app(argc, argv);
  ConfigureApplication();
  // The window's language: --language for this run, else the Options' choice, else the system's.
  {
    SettingsFile settings(SettingsFilePath(ProgramFolder()));
    InstallWindowLanguage(app, request.languageGiven ? request.language : ReadOptions(settings).language);
  }

  TSDIAppForm form(ProgramFolder());
  // The document commands work on the window through DocumentHost; the window runs them through
  // their interfaces. The transfers save and replace the document through the file commands.
  DldFileCommands files(form);
  SerialTransferCommands transfers(form, files);
  ChannelTools channelTools(form);
  form.SetDocumentCommands({&files, &transfers, &channelTools});
  form.ShowToolPanels(buildswitch::kSatcoDxButton, buildswitch::kOptimizeButton);
  form.show();

  // `torvane FILE.dld` opens that file once the window is up.
  if (!request.file.empty()) {
    const std::string path = request.file;
    QTimer::singleShot(0, &form, [&form, path] { form.OpenAtStartup(path); });
  }
  return app.exec();
}
