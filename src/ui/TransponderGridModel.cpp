#include "ui/TransponderGridModel.h"

#include <algorithm>

#include "db/M_database.h"
#include "db/NumberText.h"
#include "db/RecordLatin1.h"

namespace {
const char* const kSatCaptions[] = {"TP.NO", "Freq", "Pol", "Sym", "FEC", "Antenna Index"};
const int kSatWidths[] = {100, 100, 60, 100, 60, 120};
const char* const kTerCaptions[] = {"TP.NO", "CH.Num", "Freq", "Band Mode"};
const int kTerWidths[] = {100, 100, 120, 100};

QString Q(const std::string& text) { return FromRecord(text); }
}  // namespace

TransponderGridModel::TransponderGridModel(m_DataBase& db, QObject* parent)
    : PageGridModel(parent), m_db(db) {}

void TransponderGridModel::Fill(bool terrestrial) {
  beginResetModel();
  m_terrestrial = terrestrial;
  SetDataRows(m_db.GetTransponderViewCount());
  endResetModel();
}

int TransponderGridModel::TransponderAtRow(int gridRow) const {
  if (gridRow < 1 || gridRow > m_db.GetTransponderViewCount()) return -1;
  return m_db.GetTransponderViewEntry(gridRow);
}

int TransponderGridModel::ColumnWidth(bool terrestrial, int column) {
  if (terrestrial) return column >= 0 && column < 4 ? kTerWidths[column] : 0;
  return column >= 0 && column < 6 ? kSatWidths[column] : 0;
}

QString TransponderGridModel::CellText(int gridRow, int column) const {
  const int t = TransponderAtRow(gridRow);
  if (t < 0) return QString();
  if (column == 0) return QString::number(gridRow);
  if (m_terrestrial) {
    switch (column) {
      case 1: return QString::number(m_db.GetTerTransponderChannel(t));
      case 2: return Q(m_db.GetTerTransponderFrequencyText(t)) + "  MHz";
      case 3: return Q(m_db.GetTerTransponderBandwidthText(t));
      default: return QString();
    }
  }
  switch (column) {
    case 1: return Q(numbertext::ZeroPad(m_db.GetTransponderFrequencyText(t), 5));
    case 2: return Q(m_db.GetTransponderPolarityText(t));
    case 3: return Q(numbertext::ZeroPad(m_db.GetTransponderSymbolRateText(t), 5));
    case 4: return Q(m_db.GetTransponderFecText(t));
    case 5: return QString::number(m_db.GetTransponderSatellite(t) + 1);
    default: return QString();
  }
}

int TransponderGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : (m_terrestrial ? 4 : 6);
}

QVariant TransponderGridModel::HeadData(int section, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  return QString(m_terrestrial ? kTerCaptions[section] : kSatCaptions[section]);
}
