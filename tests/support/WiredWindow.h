// A main window with the document commands wired in as the program wires them (see main.cpp).
#pragma once
#include <string>

#include "db/M_database.h"
#include "doc/ChannelTools.h"
#include "doc/DldFileCommands.h"
#include "doc/Document.h"
#include "link/window/SerialTransferCommands.h"
#include "window/TSDIAppForm.h"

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

// A change of the channel data made the way a page makes one: one step of the history, and the
// document has unsaved changes.
inline void MakeUnsavedChange(Document& doc) {
  m_DataBase& db = doc.Database();
  const int s = db.FirstService();
  const std::string name = db.GetServiceName(s) == "Changed" ? "Changed again" : "Changed";
  doc.Change("Test Edit", [&] { db.SetServiceName(s, name); });
}
