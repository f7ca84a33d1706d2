// The printed service list: a table per satellite (and for the terrestrial services) and one per
// favorite group, each starting on a page of its own. Every page carries the file name and the
// date in its head and "Page N of M" at its foot. The same pages go to a printer or a PDF file.
#pragma once
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "lists/ServiceFacts.h"

class m_DataBase;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

struct PrintSection {
  QString title;
  std::vector<int> numbers;  // the number shown in the first column: place in the list or group
  std::vector<lists::ServiceFacts> rows;
};

struct PrintPage {
  int section = 0;
  int firstRow = 0;
  int rowCount = 0;
};

// The sections of `db`: satellites in slot order, then the terrestrial services and the services
// that have no satellite, then the favorite groups in group order; empty ones are left out.
std::vector<PrintSection> PrintSections(const m_DataBase& db);

// Splits the sections into pages of at most `rowsPerPage` rows; every section starts a page and a
// section without rows still gets one.
std::vector<PrintPage> PaginateSections(const std::vector<PrintSection>& sections, int rowsPerPage);

// The text at the foot of page `page` (1-based) of `count`.
QString PageFootText(int page, int count);

class ListPrintout {
  Q_DECLARE_TR_FUNCTIONS(ListPrintout)

 public:
  // `fileName` and `date` go into the head of every page.
  ListPrintout(const m_DataBase& db, QString fileName, QString date);

  // Paints every page on `device` (a printer or a PDF writer); false when the device could not
  // be painted on. `pages` receives the number of pages.
  bool Paint(QPagedPaintDevice& device, int* pages = nullptr) const;
  // Paints every page with `painter`, active on `device`, whose size is one page; `newPage` moves
  // to the next page and returns false when it cannot.
  bool PaintPages(QPainter& painter, QPaintDevice& device, const std::function<bool()>& newPage) const;

  // The pages `device` gets, as Paint lays them out.
  std::vector<PrintPage> Pages(QPaintDevice& device) const;
  const std::vector<PrintSection>& Sections() const { return m_sections; }

 private:
  std::vector<PrintSection> m_sections;
  QString m_fileName;
  QString m_date;
};
