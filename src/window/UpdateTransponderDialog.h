// The dialog of Edit > "Update Transponders...": the source's satellites (position, name,
// transponders, the satellite of the channel list it updates, what would change), each with a
// check box, or its regions, one of which is checked; the preview of the current row; the options;
// the totals; Apply.
//
// The choices and the plan live in tpupdate::UpdateChoices. A change of a check or an option
// makes the plan again once the event loop is free (a few milliseconds for the daily file against
// a full list), and the preview shows the current row's part of the report only, so the lists
// stay quick with the 200 satellites of the daily file.
#pragma once
#include <QDialog>
#include <string>

#include "window/UpdateTransponderDialogs.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class UpdateTransponderDialog : public QDialog {
  Q_OBJECT
 public:
  // `choices` must outlive the dialog.
  UpdateTransponderDialog(const std::string& fileName, tpupdate::UpdateChoices& choices,
                          QWidget* parent = nullptr);

  QTreeWidget* List() const { return m_list; }
  QPlainTextEdit* Preview() const { return m_preview; }
  QLabel* Totals() const { return m_totals; }
  QPushButton* ApplyButton() const { return m_apply; }
  QDoubleSpinBox* Tolerance() const { return m_tolerance; }
  QCheckBox* RemoveGone() const { return m_removeGone; }
  QCheckBox* IncludeT2() const { return m_includeT2; }

  // Makes the plan of the current choices and shows it at once (after a change the dialog does
  // so by itself when the event loop is free).
  void Refresh();

 private:
  void FillList();
  void CheckChanged(QTreeWidgetItem* item, int column);
  void ShowPreview();
  void ShowFullReport();
  void Later();
  // The choices' row of a list item.
  static size_t RowOf(const QTreeWidgetItem* item);

  tpupdate::UpdateChoices& m_choices;
  bool m_terrestrial = false;
  bool m_filling = false;
  QTreeWidget* m_list = nullptr;
  QPlainTextEdit* m_preview = nullptr;
  QLabel* m_totals = nullptr;
  QDoubleSpinBox* m_tolerance = nullptr;
  QCheckBox* m_removeGone = nullptr;
  QCheckBox* m_includeT2 = nullptr;
  QPushButton* m_apply = nullptr;
  QTimer* m_refresh = nullptr;
};

// The Qt dialog behind the interface.
class QtUpdateTransponderDialogs : public UpdateTransponderDialogs {
 public:
  explicit QtUpdateTransponderDialogs(QWidget* parent) : m_parent(parent) {}
  bool ChooseUpdate(const std::string& fileName, tpupdate::UpdateChoices& choices) override;

 private:
  QWidget* m_parent;
};
