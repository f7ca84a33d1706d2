// The rows of the Favorite page's five grids: the service list `XSG_FavSer` and the group grids
// `XSG_Fav1` to `XSG_Fav4`. The page fills all five from the database's one service view, which
// it switches between them, so each grid keeps the service slots of its last fill; a cell's text
// is read from the database when it is painted.
#pragma once
#include <vector>

#include "ui/PageGridModel.h"

class m_DataBase;

class FavoriteGridModel : public PageGridModel {
  Q_OBJECT
 public:
  // `listCaption` heads the names' column, in the window's language.
  FavoriteGridModel(m_DataBase& db, const QString& listCaption, QObject* parent = nullptr);

  // Takes the service view as it stands: one data row per view position, at least one.
  void FillFromServiceView();
  void Clear();
  // The service slot of a grid row (from 1), -1 for none.
  int ServiceAtRow(int gridRow) const;
  int ServiceCount() const { return static_cast<int>(m_slots.size()); }
  const std::vector<int>& Services() const { return m_slots; }
  QString CellText(int gridRow, int column) const override;

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;

 protected:
  QVariant HeadData(int section, int role) const override;

 private:
  m_DataBase& m_db;
  QString m_listCaption;
  std::vector<int> m_slots;
};
