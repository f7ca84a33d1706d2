// The document commands as the main window sees them: three small interfaces, one per concern,
// and the set of them a window runs. Each command object is bound to the DocumentHost it works
// on; the program (main.cpp) creates the concrete objects and hands them to the window.
#pragma once
#include <string>

enum class OpenCommand { Data, Default };
enum class SaveCommand { Save, SaveToData, SaveToDefault };
enum class TransferCommand { UpgradeData, UpgradeDefault, Download };

// Opening and saving the document file.
class FileCommands {
 public:
  virtual ~FileCommands() = default;
  // "Open Data" / "Open Default".
  virtual void Open(OpenCommand command) = 0;
  // A Reopen item or an item of the Open button's drop-down list, with the entry's path.
  virtual void Reopen(const std::string& path) = 0;
  // A file named on the command line at start-up.
  virtual void OpenAtStartup(const std::string& path) = 0;
  // "&Save", "Save to Data", "Save to Default" and the Save tool button.
  virtual void Save(SaveCommand command) = 0;
  // Before the window closes: with unsaved changes, asks whether to save them (Save / Discard /
  // Cancel). True when the window may close.
  virtual bool ConfirmClose() = 0;
};

// The receiver transfers: "Upgrade data", "Upgrade default" and "Download to receiver".
class TransferCommands {
 public:
  virtual ~TransferCommands() = default;
  virtual void Transfer(TransferCommand command) = 0;
};

// The tool-bar panels that rework the channel data: the SatcoDX import and the optimiser.
class ChannelToolCommands {
 public:
  virtual ~ChannelToolCommands() = default;
  virtual void ImportSatcoDx() = 0;
  virtual void Optimize() = 0;
};

// The commands a window runs. A missing one leaves its menu items and buttons without effect.
struct DocumentCommands {
  FileCommands* files = nullptr;
  TransferCommands* transfers = nullptr;
  ChannelToolCommands* channelTools = nullptr;
};
