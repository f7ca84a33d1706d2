// What the document commands (open, save, receiver transfers, import, optimise) may use of the
// window they run for. The main window implements it; the tests use stand-ins.
#pragma once
#include <string>

#include "app/DocumentState.h"

class m_DataBase;
class SettingsFile;
class UserDialogs;
struct OptionValues;

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  virtual m_DataBase& Database() = 0;
  virtual DocumentState& Document() = 0;
  virtual UserDialogs& Dialogs() = 0;
  virtual SettingsFile& Settings() = 0;
  virtual OptionValues& Options() = 0;
  // Folder of the working files, without a trailing separator.
  virtual const std::string& WorkFolder() const = 0;
  // Puts the window into the no-document state, clears the database and rereads the options.
  virtual void ResetEditor() = 0;
  // Checks the active page before a save: the catalogue code of the first problem (0 when all is
  // well) and its row in the page's grid.
  virtual int CheckPageBeforeLeaving(int* row) = 0;
  // Makes `row` the current row of the active page's grid and gives the grid the focus.
  virtual void SelectPageRow(int row) = 0;
  virtual void PreparePage() = 0;
  virtual void EnterDocumentState() = 0;
  // Shows the start image in place of the pages, as during a receiver upload.
  virtual void ShowStartImage() {}
  // Shows the options dialog modally; used by the commands that honour a show-options switch and
  // by the optimiser. True when it was closed with OK.
  virtual bool ShowOptionsDialog() = 0;
};
