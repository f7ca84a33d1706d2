/*
 * Carries out the transponder update when its menu action fires. With a document open, it asks for
 * a file through the host's dialogs and reads it as a transponder source. A source that is
 * unreadable or empty gets a validation notice. Otherwise the replaceable dialog object edits the
 * choices, and the accepted plan is applied as one named change of the document. m_dialogs starts
 * as the Qt dialog and can be swapped through SetDialogs, while the host supplies the document and
 * the user dialogs at each call.
 */
#include "window/UpdateTransponderCommand.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "app/UserDialogs.h"
#include "doc/Document.h"
#include "doc/DocumentHost.h"
#include "import/TransponderSource.h"
#include "import/TransponderUpdate.h"
#include "import/UpdateChoices.h"
#include "window/UpdateTransponderDialog.h"

UpdateTransponderCommand::UpdateTransponderCommand(WindowServices& host, QWidget* window)
    : QObject(window),
      m_host(host),
      m_window(window),
      m_dialogs(std::make_unique<QtUpdateTransponderDialogs>(window)),
      m_action(new QAction(tr("Update Transponders..."), window)) {
  m_action->setObjectName("Menu_UpdateTransponders");
  m_action->setEnabled(false);
  connect(m_action, &QAction::triggered, this, &UpdateTransponderCommand::UpdateTransponders);
}

UpdateTransponderCommand::~UpdateTransponderCommand() = default;

void UpdateTransponderCommand::AddToMenu(QMenu* menu) { menu->addAction(m_action); }

void UpdateTransponderCommand::SetDialogs(std::unique_ptr<UpdateTransponderDialogs> dialogs) {
  // Either branch leaves m_dialogs set, so UpdateTransponders can always call it without a null
  // check.
  m_dialogs = dialogs ? std::move(dialogs) : std::make_unique<QtUpdateTransponderDialogs>(m_window);
}

void UpdateTransponderCommand::UpdateTransponders() {
  Document& doc = m_host.Doc();
  if (!doc.IsOpen()) return;
  UserDialogs& dialogs = m_host.Dialogs();
  // The filter is pairs of caption and pattern joined by '|': the XML lists first, then every
  // file.
  const QString filter =
      QString("%1 (*.xml)|*.xml|%2|*")
          //: A file type of the file dialog; satellites.xml and terrestrial.xml are file names.
          .arg(tr("Transponder lists (satellites.xml, terrestrial.xml)"), tr("All files"));
  const std::string path =
      dialogs.ChooseOpenPath({tr("Update Transponders").toStdString(), filter.toStdString(), ""});
  // An empty path is a cancelled file dialog, and nothing is changed or reported.
  if (path.empty()) return;
  const tpupdate::SourceRead read = tpupdate::ReadSource(path);
  if (!read.ok) {
    dialogs.Notify(notice::kValidationError, read.error);
    return;
  }
  const tpupdate::Source& source = read.source;
  const bool terrestrial = source.kind == tpupdate::SourceKind::Terrestrial;
  // A terrestrial source is checked only for regions, and a satellite source only for satellites.
  if (terrestrial ? source.regions.empty() : source.satellites.empty()) {
    QString none;
    if (terrestrial)
      //: %1 is the path of the file.
      none = tr("%1: the file lists no region.");
    else
      //: %1 is the path of the file.
      none = tr("%1: the file lists no satellite.");
    dialogs.Notify(notice::kValidationError, none.arg(QString::fromStdString(path)).toStdString());
    return;
  }
  const std::string fileName = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
  tpupdate::UpdateChoices choices(doc.Database(), source);
  // Cancel returns here with the document untouched; the edited choices go away with this local
  // object.
  if (!m_dialogs->ChooseUpdate(fileName, choices)) return;
  const tpupdate::Plan& plan = choices.CurrentPlan();
  if (!plan.ok) {
    dialogs.Notify(notice::kValidationError, plan.error);
    return;
  }
  // A plan with nothing to do never reaches Change, so no step is made for it.
  if (plan.NothingToDo()) return;
  m_DataBase& db = doc.Database();
  const tpupdate::ApplyResult result =
      doc.Change(tr("Update Transponders").toStdString(), [&] { return tpupdate::Apply(db, plan); });
  if (!result.ok) dialogs.Notify(notice::kValidationError, result.error);
}
