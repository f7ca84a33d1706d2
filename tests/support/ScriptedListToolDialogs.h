// List tool dialogs that answer from prepared values and keep what they were shown.
#pragma once
#include <QPrinter>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "window/ListToolDialogs.h"

class ScriptedListToolDialogs : public ListToolDialogs {
 public:
  // The options the reference-order dialog answers with; none: the dialog is cancelled.
  std::optional<lists::ApplyOrderOptions> applyOrderOptions = lists::ApplyOrderOptions();
  // The services the duplicates dialog answers with; none: the ones marked when it opened.
  std::optional<std::vector<int>> duplicateDeletions;
  bool cancelDuplicates = false;
  // Where the print dialog sends the pages as PDF; empty: the dialog is cancelled.
  std::string printPdfPath;

  std::vector<int> offeredDeletions;  // what the duplicates dialog was opened with
  lists::DuplicateReport shownDuplicates;
  int duplicateDialogs = 0;
  std::vector<std::pair<std::string, std::string>> reports;  // title and text

  bool AskApplyOrderOptions(const std::string&, bool groups, bool flags,
                            lists::ApplyOrderOptions& options) override {
    offeredGroups = groups;
    offeredFlags = flags;
    if (!applyOrderOptions) return false;
    options = *applyOrderOptions;
    return true;
  }
  bool offeredGroups = false, offeredFlags = false;  // what the last apply-order dialog offered
  bool ChooseDuplicateDeletions(const lists::DuplicateReport& report, std::vector<int>& deletions) override {
    ++duplicateDialogs;
    shownDuplicates = report;
    offeredDeletions = deletions;
    if (cancelDuplicates) return false;
    if (duplicateDeletions) deletions = *duplicateDeletions;
    return true;
  }
  bool SetUpPrinter(QPrinter& printer) override {
    if (printPdfPath.empty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printPdfPath));
    return true;
  }
  void ShowReport(const std::string& title, const std::string& text) override {
    reports.emplace_back(title, text);
  }
};
