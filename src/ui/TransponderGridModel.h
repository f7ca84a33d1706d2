// The rows of the transponder grid `XSG_Tp`, read from the database's transponder view on
// demand: grid row r (from 1) is model row r-1 and shows transponder-view position r. The
// satellite layout has six columns, the terrestrial one four.
#pragma once
#include "ui/PageGridModel.h"

class m_DataBase;

class TransponderGridModel : public PageGridModel {
  Q_OBJECT
 public:
  explicit TransponderGridModel(m_DataBase& db, QObject* parent = nullptr);

  // FillTransponderGrid: takes the layout of the delivery kind and the view's row count (at
  // least one, empty, data row).
  void Fill(bool terrestrial);

  bool Terrestrial() const { return m_terrestrial; }
  // The transponder slot a grid row shows, -1 for none.
  int TransponderAtRow(int gridRow) const;
  QString CellText(int gridRow, int column) const override;
  static int ColumnWidth(bool terrestrial, int column);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;

 protected:
  QVariant HeadData(int section, int role) const override;

 private:
  m_DataBase& m_db;
  bool m_terrestrial = false;
};
