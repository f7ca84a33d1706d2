// What the window offers the parts that work on the open document. WindowServices is what every
// part uses (the document and the dialogs); DocumentHost adds what the document commands (open,
// save, receiver transfers, import, optimise) use. The main window implements both; the tests use
// stand-ins.
#pragma once
#include <string>

class Document;
class SettingsFile;
class UserDialogs;
struct OptionValues;

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  // The open document (or the empty one): the same object for the window's whole life.
  virtual Document& Doc() = 0;
  virtual UserDialogs& Dialogs() = 0;
};

class DocumentHost : public WindowServices {
 public:
  virtual SettingsFile& Settings() = 0;
  virtual OptionValues& Options() = 0;
  // Folder of the working files, without a trailing separator.
  virtual const std::string& WorkFolder() const = 0;
  // Checks the page shown before its data are saved or sent: the catalogue code of the first
  // problem (0 when all is well) and its row in the page's grid.
  virtual int CheckPageBeforeLeaving(int* row) = 0;
  // Makes `row` the current row of the page's grid and gives the grid the focus.
  virtual void SelectPageRow(int row) = 0;
  // Shows the start image in place of the pages, as during a receiver upload.
  virtual void ShowStartImage() {}
  // Shows the pages again after ShowStartImage.
  virtual void ShowPages() {}
  // Shows the options dialog modally; used by the commands that honour a show-options switch and
  // by the optimiser. True when it was closed with OK.
  virtual bool ShowOptionsDialog() = 0;
};
