// The rows of the satellite grid `XSG_Antenna`, read from the database's satellite view on
// demand: grid row r (from 1) is model row r-1 and shows satellite-view position r.
#pragma once
#include "ui/PageGridModel.h"

class m_DataBase;

class SatelliteGridModel : public PageGridModel {
  Q_OBJECT
 public:
  static constexpr int kColumns = 9;

  explicit SatelliteGridModel(m_DataBase& db, QObject* parent = nullptr);

  // FillSatelliteGrid: the view's row count, at least one (empty) data row.
  void Fill();
  // ShowSatelliteRow: rewrites the row of one satellite.
  void RefreshSatellite(int slot);

  int SatelliteAtRow(int gridRow) const;  // -1 for none
  QString CellText(int gridRow, int column) const override;
  static int ColumnWidth(int column);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;

 protected:
  QVariant HeadData(int section, int role) const override;

 private:
  m_DataBase& m_db;
};
