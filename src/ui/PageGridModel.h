// What the five page grids' models share: grid row r (from 1) is model row r-1, there is always
// at least one (possibly empty) data row, cells are read from the database when drawn, and the
// head row is painted navy, bold and underlined.
#pragma once
#include <QAbstractTableModel>
#include <vector>

class PageGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The role whose QPoint places a data cell's picture (Qt::DecorationRole) from the cell's top
  // left corner.
  static constexpr int kPictureOffsetRole = Qt::UserRole + 1;

  using QAbstractTableModel::QAbstractTableModel;

  // The text of a data cell, as the grid shows it.
  virtual QString CellText(int gridRow, int column) const = 0;
  // Number of grid data rows (at least 1).
  int DataRows() const { return m_rows; }
  // Repaints the given grid rows.
  virtual void RefreshRows(const std::vector<int>& gridRows);
  // Repaints every row (marks and flags changed).
  void Repaint();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 protected:
  // Within a model reset: the number of data rows, at least one.
  void SetDataRows(int rows);
  // What a data cell holds for roles other than its text; nothing by default.
  virtual QVariant CellData(int gridRow, int column, int role) const;
  // What a head cell holds for roles other than its look (caption, picture, tool tip).
  virtual QVariant HeadData(int section, int role) const = 0;

 private:
  int m_rows = 1;
};
