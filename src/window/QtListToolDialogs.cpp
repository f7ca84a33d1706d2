/*
 * Builds each dialog on the stack, parented to m_parent, and runs it modally with exec; its
 * widgets are children of the dialog and go with it. Answers are written into the caller's options
 * or deletions only after OK, so a cancel leaves them as they were. The duplicate choice is
 * delegated to DuplicatesDialog, the printer set-up to QPrintDialog.
 */
#include "window/QtListToolDialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "window/DuplicatesDialog.h"

namespace {

// OK is wired to accept and Cancel to reject; the box belongs to `dialog`.
QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

bool QtListToolDialogs::AskApplyOrderOptions(const std::string& referenceName, bool groups, bool flags,
                                             lists::ApplyOrderOptions& options) {
  QDialog dialog(m_parent);
  dialog.setObjectName("ApplyOrderDialog");
  dialog.setWindowTitle(tr("Apply Reference Order"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label =
      //: %1 is the name of the reference file.
      new QLabel(tr("Bring the services into the order of %1.\nServices it lists come first, the "
                    "others follow in their current order.")
                     .arg(QString::fromStdString(referenceName)),
                 &dialog);
  layout->addWidget(label);
  auto* deleteUnmatched = new QCheckBox(tr("Delete the services the reference does not list"), &dialog);
  deleteUnmatched->setObjectName("CB_DeleteUnmatched");
  auto* favorites = new QCheckBox(tr("Take the reference's favorite groups"), &dialog);
  favorites->setObjectName("CB_Favorites");
  auto* flagBox = new QCheckBox(tr("Take the reference's lock and skip flags"), &dialog);
  flagBox->setObjectName("CB_Flags");
  // The boxes start from the caller's options, so passing the previous answers restores them.
  deleteUnmatched->setChecked(options.deleteUnmatched);
  // What the reference does not tell cannot be taken from it: a list of names has neither.
  favorites->setChecked(options.favorites && groups);
  favorites->setEnabled(groups);
  if (!groups) favorites->setToolTip(tr("The reference lists no favorite groups."));
  flagBox->setChecked(options.flags && flags);
  flagBox->setEnabled(flags);
  if (!flags) flagBox->setToolTip(tr("The reference lists no lock and skip flags."));
  for (QCheckBox* box : {deleteUnmatched, favorites, flagBox}) layout->addWidget(box);
  layout->addWidget(OkCancel(&dialog));
  if (dialog.exec() != QDialog::Accepted) return false;
  // Read back only after OK.
  options.deleteUnmatched = deleteUnmatched->isChecked();
  options.favorites = favorites->isChecked();
  options.flags = flagBox->isChecked();
  return true;
}

bool QtListToolDialogs::ChooseDuplicateDeletions(const lists::DuplicateReport& report,
                                                 std::vector<int>& deletions) {
  DuplicatesDialog dialog(report, deletions, m_parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Replaced with the boxes still checked, each once in the dialog's order; the result may be
  // empty.
  deletions = dialog.MarkedServices();
  return true;
}

bool QtListToolDialogs::SetUpPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, m_parent);
  dialog.setWindowTitle(tr("Print List"));
  return dialog.exec() == QDialog::Accepted;
}

void QtListToolDialogs::ShowReport(const std::string& title, const std::string& text) {
  QDialog dialog(m_parent);
  dialog.setObjectName("ListReportDialog");
  dialog.setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(&dialog);
  auto* view = new QPlainTextEdit(QString::fromStdString(text), &dialog);
  view->setObjectName("TE_Report");
  view->setReadOnly(true);
  // No wrapping and a fixed-pitch font keep the report's columns lined up.
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(view);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close emits rejected, and exec's result is not used: the dialog only shows the text.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(720, 480);
  dialog.exec();
}
