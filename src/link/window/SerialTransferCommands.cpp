#include "link/window/SerialTransferCommands.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <filesystem>

#include "app/MessageCatalogue.h"
#include "app/OptionValues.h"
#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "doc/Document.h"
#include "link/DownloadCommand.h"
#include "link/ReceiverModel.h"
#include "link/TransferSession.h"
#include "link/serial/ComPortNames.h"
#include "link/serial/OpenComPort.h"
#include "link/window/TFormUpgrade.h"

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

QWidget* MainWindowOf(DocumentHost& host) { return dynamic_cast<QWidget*>(&host); }

// Every wait of a transfer lets the windows run, which is how Cancel reaches the channel.
rlink::LinkPacer WindowPacer() {
  rlink::LinkPacer pacer;
  pacer.pump = [] { QCoreApplication::processEvents(); };
  return pacer;
}

}  // namespace

SerialTransferCommands::SerialTransferCommands(DocumentHost& host, DocumentFiles& files)
    : m_host(host), m_files(files), m_Form(new TFormUpgrade) {}

SerialTransferCommands::~SerialTransferCommands() { m_Channel.CloseComPort(); }

void SerialTransferCommands::Transfer(TransferCommand command) {
  switch (command) {
    case TransferCommand::Download: TB_DownloadClick(); break;
    case TransferCommand::UpgradeData: PM_UpgDataClick(false); break;
    case TransferCommand::UpgradeDefault: PM_UpgDataClick(true); break;
  }
}

bool SerialTransferCommands::OpenComPort() {
  const OptionValues& o = m_host.Options();
  return rlink::OpenComPort(m_Channel, o.PortDevice(o.port), rlink::ComDisplayName(o.port), *m_Form);
}

void SerialTransferCommands::Begin(int captionNumber) {
  m_Form->Attach(&m_Channel, &m_host.Dialogs(), MainWindowOf(m_host));
  m_Form->SetCaptionNumber(captionNumber);
  // Not a child of the main window, which is disabled during the transfer (a child window would
  // be disabled with it), but kept above it.
  if (QWidget* main = MainWindowOf(m_host); main && main->windowHandle()) {
    m_Form->winId();
    m_Form->windowHandle()->setTransientParent(main->windowHandle());
  }
  m_Form->show();
  m_Form->raise();
  m_Form->activateWindow();
}

void SerialTransferCommands::End() {
  if (QWidget* main = MainWindowOf(m_host)) {
    main->setEnabled(true);
    main->show();
  }
  m_Form->hide();
}

void SerialTransferCommands::TB_DownloadClick() {
  Document& doc = m_host.Doc();
  if (!doc.IsOpen()) return;
  int row = -1;
  if (const int code = m_host.CheckPageBeforeLeaving(&row)) {
    ShowMessage(m_host.Dialogs(), static_cast<uint16_t>(code), notice::kValidationError);
    m_host.SelectPageRow(row);
    return;
  }
  if (m_host.Options().showDownload) m_host.ShowOptionsDialog();

  const rlink::LinkPacer pacer = WindowPacer();
  rlink::LinkSession session{m_Channel, pacer, *m_Form, [this] { return OpenComPort(); }};
  session.finalHoldMs = finalHoldMs;
  // A save that fails leaves the receiver alone: the file on disk is not what the user edited,
  // and the save has already said so.
  bool saved = true;
  const std::string path = doc.Path();
  rlink::DownloadCommandSteps steps;
  steps.fileKind = [&doc] { return doc.Kind(); };
  steps.anyModified = [&doc] { return doc.IsModified(); };
  steps.setDefaultFlag = [&doc](uint8_t flag) { doc.SetDefaultFlag(flag); };
  steps.save = [&] { saved = m_files.SaveDocument(path); };
  steps.showProgress = [&](int caption) {
    if (saved) Begin(caption);
  };
  steps.download = [&] { return saved && rlink::DownloadToReceiver(session, path, doc.Kind()); };
  steps.finish = [&] { End(); };
  rlink::RunDownloadCommand(steps);
}

void SerialTransferCommands::PM_UpgDataClick(bool defaultData) {
  if (m_host.Options().showUpgrade) m_host.ShowOptionsDialog();
  const uint8_t kind = defaultData ? rlink::kDefaultFileKind : rlink::kDataFileKind;
  UserDialogs& dialogs = m_host.Dialogs();
  const std::string path = dialogs.ChooseSavePath(SaveDldDialogOptions());
  if (path.empty()) return;
  if (Exists(path) && !AskMessage(dialogs, kMsgUploadOverwrite)) return;
  // The uploaded file replaces the open document: its unsaved changes are saved or dropped first.
  if (!m_files.SaveChangesBeforeReplacing()) return;
  std::string backupProblem;
  if (!m_host.Doc().Backups().BeforeReplacing(path, m_host.Options().keepBackup, &backupProblem)) {
    dialogs.Notify(notice::kValidationError, backupProblem);
    return;
  }

  Begin(rlink::UploadCaptionNumber(kind));
  m_host.ShowStartImage();  // during an upload the window shows its start image, not the pages

  const rlink::LinkPacer pacer = WindowPacer();
  rlink::LinkSession session{m_Channel, pacer, *m_Form, [this] { return OpenComPort(); }};
  const bool ok = rlink::UploadFromReceiver(session, path, kind);
  m_Form->hide();
  // Only a received file that loads completely replaces the open document; otherwise the
  // document the window had stays, as it was.
  if (!ok || !m_files.ReplaceDocument(path)) m_host.ShowPages();
  End();
}
