// The receiver transfers over the serial cable: Download to receiver (TB_DownloadClick), and
// Upgrade data / Upgrade default (PM_UpgDataClick). Owns the serial channel and the progress
// window FormUpgrade; saves and replaces the open document through DocumentFiles.
#pragma once
#include <memory>
#include <string>

#include "doc/DocumentCommands.h"
#include "doc/DocumentFiles.h"
#include "doc/DocumentHost.h"
#include "link/serial/LinkChannel.h"

class TFormUpgrade;

class SerialTransferCommands : public TransferCommands {
 public:
  SerialTransferCommands(DocumentHost& host, DocumentFiles& files);
  ~SerialTransferCommands() override;
  SerialTransferCommands(const SerialTransferCommands&) = delete;
  SerialTransferCommands& operator=(const SerialTransferCommands&) = delete;

  void Transfer(TransferCommand command) override;

  TFormUpgrade& FormUpgrade() { return *m_Form; }
  rlink::LinkChannel& Channel() { return m_Channel; }
  // How long the last text of a download stays up before the command ends.
  int finalHoldMs = 2000;

 private:
  void TB_DownloadClick();
  void PM_UpgDataClick(bool defaultData);
  // Opens the option port with what the progress window shows about it.
  bool OpenComPort();
  void Begin(int captionNumber);
  void End();

  DocumentHost& m_host;
  DocumentFiles& m_files;
  rlink::LinkChannel m_Channel;  // stays open between transfers
  std::unique_ptr<TFormUpgrade> m_Form;
};
