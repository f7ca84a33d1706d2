// The duplicate groups found in a list, one branch per group with a check box per service: the
// checked services are deleted. "Mark the same names too" checks all but the first service of
// each group of the same name, as the groups of the same service are checked from the start.
#pragma once
#include <QDialog>
#include <vector>

#include "lists/Duplicates.h"

class QCheckBox;
class QTreeWidget;

class DuplicatesDialog : public QDialog {
  Q_OBJECT
 public:
  // `marked`: the services checked when the dialog opens.
  DuplicatesDialog(const lists::DuplicateReport& report, const std::vector<int>& marked,
                   QWidget* parent = nullptr);

  // The checked services, each once, in the order the dialog lists them.
  std::vector<int> MarkedServices() const;
  QTreeWidget* Tree() const { return m_tree; }
  QCheckBox* SameNamesBox() const { return m_sameNames; }

 private:
  void MarkSameNames(bool on);

  lists::DuplicateReport m_report;
  QTreeWidget* m_tree;
  QCheckBox* m_sameNames;
};
