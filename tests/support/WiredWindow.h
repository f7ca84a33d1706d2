// A main window with the document commands wired in as the program wires them (see main.cpp).
#pragma once
#include <string>

#include "app/ChannelTools.h"
#include "app/DldFileCommands.h"
#include "app/window/TSDIAppForm.h"
#include "link/window/SerialTransferCommands.h"

class WiredWindow : public TSDIAppForm {
 public:
  explicit WiredWindow(const std::string& programFolder)
      : TSDIAppForm(programFolder), files(*this), transfers(*this, files), channelTools(*this) {
    SetDocumentCommands({&files, &transfers, &channelTools});
  }
  // The commands go before the window: it must not reach them any more.
  ~WiredWindow() override { SetDocumentCommands({}); }

  DldFileCommands files;
  SerialTransferCommands transfers;
  ChannelTools channelTools;
};
