/*
 * Carries out the five list tools on the document that DocumentHost holds. Each menu command
 * returns at once when no document is open, asks for a path through UserDialogs and for anything
 * further through the replaceable ListToolDialogs, then calls the list library. Apply Reference
 * Order and Find Duplicates make their change inside Document::Change, so each is one history step
 * under its label. Export List and Print List paint through ListPrintout or take the export
 * library's text, and files reach disk whole through fileio::ReplaceFile. Failures reach the user
 * as validation notices.
 */
#include "window/ListToolCommands.h"

#include <QAction>
#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QMenu>
#include <QPdfWriter>
#include <QPrinter>
#include <QWidget>
#include <memory>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "doc/Document.h"
#include "doc/DocumentHost.h"
#include "files/FileIo.h"
#include "lists/DatabaseDiff.h"
#include "lists/ReferenceList.h"
#include "lists/ServiceExport.h"
#include "window/ListPrintout.h"
#include "window/QtListToolDialogs.h"

namespace {

// A4 across: the ten columns of the list need the width.
QPageLayout PrintLayout() {
  // The PDF export and the printer share this layout, 12 mm margins on every side, so both get the
  // same pages from ListPrintout.
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                     QPageLayout::Millimeter);
}

// Only the last path component is kept; it is the PDF title, the printer's document name, the page
// head and the name in the comparison head.
QString FileNameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

// The reader handed to ReadReferenceFile; `error` is filled only when the read failed, and the
// database pointer is moved out either way.
std::unique_ptr<m_DataBase> ReadWholeFile(const std::string& path, std::string& error) {
  LoadedDatabase loaded = Document::ReadOther(path);
  if (!loaded.result.ok) error = loaded.result.NoticeText();
  return std::move(loaded.db);
}

// Written as the file layer writes every output: whole or not at all, a device in place.
bool WriteWhole(const std::string& path, const QByteArray& bytes, std::string* error) {
  // The QByteArray's bytes are passed as uint8_t with the size cast to size_t; the write is whole
  // or not at all.
  return fileio::ReplaceFile(path, reinterpret_cast<const uint8_t*>(bytes.constData()),
                             static_cast<size_t>(bytes.size()), error);
}

}  // namespace

// The object is a QObject child of `window`, and the dialogs default to QtListToolDialogs on the
// same window.
ListToolCommands::ListToolCommands(DocumentHost& host, QWidget* window)
    : QObject(window),
      m_host(host),
      m_window(window),
      m_dialogs(std::make_unique<QtListToolDialogs>(window)) {
  // Builds one action: the object name identifies it, it starts disabled, and triggered calls the
  // given member command on this object.
  const auto make = [this](const char* name, const QString& caption, void (ListToolCommands::*command)()) {
    auto* action = new QAction(caption, m_window);
    action->setObjectName(name);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  m_actions.applyOrder =
      //: Puts the services into the order of a reference list (another file).
      make("Menu_ApplyOrder", tr("Apply Reference Order..."), &ListToolCommands::ApplyReferenceOrder);
  m_actions.findDuplicates =
      make("Menu_FindDuplicates", tr("Find Duplicates..."), &ListToolCommands::FindDuplicates);
  m_actions.exportList = make("Menu_ExportList", tr("Export List..."), &ListToolCommands::ExportList);
  m_actions.printList = make("Menu_PrintList", tr("Print List..."), &ListToolCommands::PrintList);
  m_actions.compare =
      make("Menu_CompareWithFile", tr("Compare With File..."), &ListToolCommands::CompareWithFile);
}

ListToolCommands::~ListToolCommands() = default;

void ListToolCommands::AddToMenu(QMenu* menu) {
  for (QAction* a : {m_actions.applyOrder, m_actions.findDuplicates, m_actions.exportList,
                     m_actions.printList, m_actions.compare})
    menu->addAction(a);
}

// A null argument brings back the Qt dialogs, so m_dialogs is never null after the constructor or
// this call.
void ListToolCommands::SetDialogs(std::unique_ptr<ListToolDialogs> dialogs) {
  m_dialogs = dialogs ? std::move(dialogs) : std::make_unique<QtListToolDialogs>(m_window);
}

void ListToolCommands::ApplyReferenceOrder() {
  if (!m_host.Doc().IsOpen()) return;
  UserDialogs& dialogs = m_host.Dialogs();
  // Label and patterns alternate, joined by '|'; %1 and %2 take the translated labels.
  const QString filter = QString("%1 (*.dld *.csv *.json *.txt)|*.dld;*.csv;*.json;*.txt|%2|*")
                             //: A file type of the file dialog.
                             .arg(tr("Service lists"), tr("All files"));
  const std::string path =
      dialogs.ChooseOpenPath({tr("Reference List").toStdString(), filter.toStdString(), ""});
  if (path.empty()) return;
  lists::ReferenceList reference;
  std::string error;
  // A failed read shows the path with the reason and leaves the document untouched.
  if (!lists::ReadReferenceFile(path, ReadWholeFile, reference, error)) {
    dialogs.Notify(notice::kValidationError, path + ": " + error);
    return;
  }
  lists::ApplyOrderOptions options;
  // hasGroups and HasFlags decide which options the dialog offers; a cancel changes nothing.
  if (!m_dialogs->AskApplyOrderOptions(FileNameOf(path).toStdString(), reference.hasGroups,
                                       reference.HasFlags(), options))
    return;
  Document& doc = m_host.Doc();
  // Change returns the lambda's report, so a failure is known only after the change ran and is
  // then shown as a notice.
  const lists::ApplyOrderReport report = doc.Change(tr("Apply Reference Order").toStdString(), [&] {
    return lists::ApplyReferenceOrder(doc.Database(), reference, options);
  });
  if (!report.ok) {
    dialogs.Notify(notice::kValidationError, report.error);
    return;
  }
  m_dialogs->ShowReport(tr("Apply Reference Order").toStdString(), lists::ApplyOrderReportText(report));
}

void ListToolCommands::FindDuplicates() {
  if (!m_host.Doc().IsOpen()) return;
  m_DataBase& db = m_host.Doc().Database();
  const lists::DuplicateReport report = lists::FindDuplicates(db);
  // With no groups there is nothing to choose: the report text is shown and the database stays as
  // it is.
  if (report.groups.empty()) {
    m_dialogs->ShowReport(tr("Find Duplicates").toStdString(), lists::DuplicateReportText(report));
    return;
  }
  std::vector<int> deletions = lists::DefaultDuplicateDeletions(report, false);
  // A cancel, or a choice with no service left marked, deletes nothing and adds no history step.
  if (!m_dialogs->ChooseDuplicateDeletions(report, deletions) || deletions.empty()) return;
  m_host.Doc().Change(tr("Delete Duplicates").toStdString(),
                      [&] { lists::DeleteDuplicateServices(db, deletions); });
}

void ListToolCommands::ExportList() {
  if (!m_host.Doc().IsOpen()) return;
  UserDialogs& dialogs = m_host.Dialogs();
  // The file types of the dialog: the export writes the type of the chosen file's extension.
  const QString filter =
      QString("%1 (*.csv)|*.csv|%2 (*.json)|*.json|%3 (*.html)|*.html;*.htm|%4 (*.pdf)|*.pdf")
          .arg(tr("CSV list"), tr("JSON list"), tr("HTML page"), tr("PDF document"));
  // "csv" is the extension the save dialog starts with.
  const std::string path =
      dialogs.ChooseSavePath({tr("Export List").toStdString(), filter.toStdString(), "csv"});
  if (path.empty()) return;
  // Lowercased, so "LIST.PDF" also takes the PDF branch.
  const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
  std::string error;
  bool written = false;
  if (suffix == "pdf") {
    // The PDF is painted into memory first; because of the && below, a failed paint never writes
    // the file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(PrintLayout());
    writer.setTitle(FileNameOf(m_host.Doc().Path()));
    writer.setCreator("Torvane");
    const ListPrintout printout(m_host.Doc().Database(), FileNameOf(m_host.Doc().Path()),
                                QDate::currentDate().toString(Qt::ISODate));
    written = printout.Paint(writer) && WriteWhole(path, pdf.data(), &error);
  } else {
    lists::ExportFormat format;
    // ".htm" is read as "html"; any other suffix goes as it is, so "txt" fails to parse, gets this
    // notice and writes nothing.
    const std::string kind = suffix == "htm" ? "html" : suffix.toStdString();
    if (!lists::ParseExportFormat(kind, format)) {
      //: %1 is the path of the chosen file.
      dialogs.Notify(notice::kValidationError,
                     tr("%1: choose a file ending in .csv, .json, .html or .pdf; the type follows from it.")
                         .arg(QString::fromStdString(path))
                         .toStdString());
      return;
    }
    const lists::ExportReport report = lists::ExportServiceList(m_host.Doc().Database(), format);
    written =
        WriteWhole(path, QByteArray(report.text.data(), static_cast<qsizetype>(report.text.size())), &error);
  }
  // `error` stays empty when the paint failed, so the plain "cannot be written" text is shown
  // then.
  if (!written) {
    //: %1 is the path of the file.
    dialogs.Notify(notice::kValidationError,
                   error.empty() ? tr("%1: cannot be written").arg(QString::fromStdString(path)).toStdString()
                                 : path + ": " + error);
    return;
  }
  // Emitted only after the whole file was written.
  emit exported(QString::fromStdString(path));
}

bool ListToolCommands::PrintTo(QPrinter& printer, std::string* error) {
  // The printout is built at call time from the current database, with today's date in ISO form in
  // every page head.
  const ListPrintout printout(m_host.Doc().Database(), FileNameOf(m_host.Doc().Path()),
                              QDate::currentDate().toString(Qt::ISODate));
  if (printout.Paint(printer)) return true;
  // Paint gives no reason, so this one text covers every failure.
  if (error) *error = tr("The printer could not be started.").toStdString();
  return false;
}

void ListToolCommands::PrintList() {
  if (!m_host.Doc().IsOpen()) return;
  // Layout and document name are set before the print dialog, so it opens with landscape A4.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(PrintLayout());
  printer.setDocName(FileNameOf(m_host.Doc().Path()));
  if (!m_dialogs->SetUpPrinter(printer)) return;
  std::string error;
  if (!PrintTo(printer, &error)) m_host.Dialogs().Notify(notice::kValidationError, error);
}

void ListToolCommands::CompareWithFile() {
  if (!m_host.Doc().IsOpen()) return;
  UserDialogs& dialogs = m_host.Dialogs();
  const QString filter =
      QString("%1 (*.dld)|*.dld|%2 (*.bak)|*.bak|%3 (*)|*")
          //: File types of the file dialog: .dld files, the backups of replaced .dld files.
          .arg(tr("Receiver data files"), tr("Backups"), tr("All files"));
  const std::string path =
      dialogs.ChooseOpenPath({tr("Compare With File").toStdString(), filter.toStdString(), ""});
  if (path.empty()) return;
  // The other file is read the same way as a document; a failed read shows its notice and compares
  // nothing.
  const LoadedDatabase other = Document::ReadOther(path);
  if (!other.result.ok) {
    dialogs.Notify(notice::kValidationError, other.result.NoticeText());
    return;
  }
  // The chosen file is the "before" side and the open document the "after" side, matching the head
  // below.
  const lists::DiffReport report = lists::CompareDatabases(*other.db, m_host.Doc().Database());
  //: The head of the comparison report: %1 is the path of the other file, %2 the name of the open
  //: one. The report below it is in a fixed-pitch font.
  const QString head = tr("Before: %1\nAfter:  the open document (%2)\n\n")
                           .arg(QString::fromStdString(path), FileNameOf(m_host.Doc().Path()));
  m_dialogs->ShowReport(tr("Compare With File").toStdString(),
                        head.toStdString() + lists::DiffReportText(report));
}
