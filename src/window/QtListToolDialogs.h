// The list tools' dialogs as Qt windows: check boxes for the reference order, a tree of the
// duplicate groups with a check box per service, the platform's print dialog and a text window
// for reports.
#pragma once
#include <QCoreApplication>

#include "window/ListToolDialogs.h"

class QWidget;

class QtListToolDialogs : public ListToolDialogs {
  Q_DECLARE_TR_FUNCTIONS(QtListToolDialogs)

 public:
  explicit QtListToolDialogs(QWidget* parent) : m_parent(parent) {}

  bool AskApplyOrderOptions(const std::string& referenceName, bool groups, bool flags,
                            lists::ApplyOrderOptions& options) override;
  bool ChooseDuplicateDeletions(const lists::DuplicateReport& report, std::vector<int>& deletions) override;
  bool SetUpPrinter(QPrinter& printer) override;
  void ShowReport(const std::string& title, const std::string& text) override;

 private:
  QWidget* m_parent;
};
