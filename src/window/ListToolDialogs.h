// What the list tools of the Edit menu ask of the user beyond the plain notices and file dialogs
// of UserDialogs: the options of a reference order, the choice of duplicates to delete, the
// printer set-up, and reports too long for a message box. The window supplies Qt dialogs; tests
// supply answers.
#pragma once
#include <string>
#include <vector>

#include "lists/ApplyOrder.h"
#include "lists/Duplicates.h"

class QPrinter;

class ListToolDialogs {
 public:
  virtual ~ListToolDialogs() = default;

  // The options of "Apply Reference Order..." for the reference `referenceName`; the favorite
  // groups and the lock and skip flags are offered only when the reference tells them
  // (`groups`, `flags`). False when the user cancelled.
  virtual bool AskApplyOrderOptions(const std::string& referenceName, bool groups, bool flags,
                                    lists::ApplyOrderOptions& options) = 0;
  // The groups found; `deletions` holds the services marked for deletion when the dialog opens and
  // those the user left marked when it returns true. False when the user cancelled.
  virtual bool ChooseDuplicateDeletions(const lists::DuplicateReport& report,
                                        std::vector<int>& deletions) = 0;
  // The platform's print dialog for `printer`; false when the user cancelled.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;
  // A report of several lines (UTF-8) in a window of its own, with a title.
  virtual void ShowReport(const std::string& title, const std::string& text) = 0;
};
