/*
 * Holds one Favorite page grid's service slots, copied from the database's service view at each
 * fill, and gives each row its number and the name read at paint time. The "ProNo" head goes
 * through tr, so it follows the window's language.
 */
#include "ui/FavoriteGridModel.h"

#include "db/M_database.h"
#include "db/RecordLatin1.h"

FavoriteGridModel::FavoriteGridModel(m_DataBase& db, const QString& listCaption, QObject* parent)
    : PageGridModel(parent), m_db(db), m_listCaption(listCaption) {}

void FavoriteGridModel::FillFromServiceView() {
  beginResetModel();
  m_slots.clear();
  for (int p = 1; p <= m_db.GetServiceViewCount(); ++p) m_slots.push_back(m_db.GetServiceViewEntry(p));
  SetDataRows(ServiceCount());
  endResetModel();
}

void FavoriteGridModel::Clear() {
  beginResetModel();
  m_slots.clear();
  SetDataRows(0);
  endResetModel();
}

// Row 1 reads m_slots[0]; rows past the count give -1.
int FavoriteGridModel::ServiceAtRow(int gridRow) const {
  if (gridRow < 1 || gridRow > ServiceCount()) return -1;
  return m_slots[static_cast<size_t>(gridRow - 1)];
}

QString FavoriteGridModel::CellText(int gridRow, int column) const {
  const int s = ServiceAtRow(gridRow);
  if (s < 0) return QString();
  if (column == 0) return QString::number(gridRow);
  return FromRecord(m_db.GetServiceName(s));
}

int FavoriteGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// Only the display role has a head; section 0 is "ProNo".
QVariant FavoriteGridModel::HeadData(int section, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  //: Head of the column of program numbers: the service's place in the list
  return section == 0 ? tr("ProNo") : m_listCaption;
}
