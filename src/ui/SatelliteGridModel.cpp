/*
 * Serves the satellite grid's rows by reading the database's satellite view each time it is asked,
 * and keeps no cell data of its own. Fill only resets the model to the view's current row count.
 * CellText maps a 1-based grid row to a satellite slot through SatelliteAtRow and turns the
 * database's English texts into the window's language through satchoice. RefreshSatellite asks
 * views to repaint every row that shows one slot. The caption and width tables are indexed by
 * column, in the same order as CellText's cases.
 */
#include "ui/SatelliteGridModel.h"

#include <algorithm>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/SatelliteChoices.h"

namespace {
// The head captions of the grid's columns.
const char* const kCaptions[] = {
    //: Column head: the satellite's number
    QT_TRANSLATE_NOOP("SatelliteGridModel", "Index"),
    //: Column head: longitude
    QT_TRANSLATE_NOOP("SatelliteGridModel", "LONG."),
    //: Column head: the satellite's name
    QT_TRANSLATE_NOOP("SatelliteGridModel", "Antenna.Name"),
    QT_TRANSLATE_NOOP("SatelliteGridModel", "LNB Frequency"),
    //: Column head: the 22 kHz tone
    QT_TRANSLATE_NOOP("SatelliteGridModel", "22K"),
    //: Column head: the 12 V output
    QT_TRANSLATE_NOOP("SatelliteGridModel", "12V"),
    //: Column head: the LNB power
    QT_TRANSLATE_NOOP("SatelliteGridModel", "Power"), QT_TRANSLATE_NOOP("SatelliteGridModel", "DiSEqC"),
    //: Column head: the dish motor
    QT_TRANSLATE_NOOP("SatelliteGridModel", "Motor")};
// One width per caption, in column order. Both tables must hold kColumns (9) entries, because
// ColumnWidth and HeadData index them by column.
const int kWidths[] = {50, 70, 200, 100, 60, 60, 60, 70, 70};

// Converts the database's Latin-1 record text for display; it is used for the longitude and name
// cells.
QString Q(const std::string& text) { return FromRecord(text); }
}  // namespace

SatelliteGridModel::SatelliteGridModel(m_DataBase& db, QObject* parent) : PageGridModel(parent), m_db(db) {}

void SatelliteGridModel::Fill() {
  beginResetModel();
  SetDataRows(m_db.GetSatelliteViewCount());
  endResetModel();
}

// Rows r run from 1, and grid row r is model row r-1. The loop stops at the smaller of the model's
// rows and the view's count, so a view that has shrunk since the last Fill emits no index past the
// model's end. Every row whose view entry is the slot gets a signal.
void SatelliteGridModel::RefreshSatellite(int slot) {
  for (int r = 1; r <= std::min(DataRows(), m_db.GetSatelliteViewCount()); ++r)
    if (m_db.GetSatelliteViewEntry(r) == slot) emit dataChanged(index(r - 1, 0), index(r - 1, kColumns - 1));
}

int SatelliteGridModel::SatelliteAtRow(int gridRow) const {
  // Grid row 0 and rows past the view give -1. For example, with 5 entries in the view, row 6
  // gives -1.
  if (gridRow < 1 || gridRow > m_db.GetSatelliteViewCount()) return -1;
  return m_db.GetSatelliteViewEntry(gridRow);
}

int SatelliteGridModel::ColumnWidth(int column) {
  return column >= 0 && column < kColumns ? kWidths[column] : 0;
}

QString SatelliteGridModel::CellText(int gridRow, int column) const {
  const int s = SatelliteAtRow(gridRow);
  if (s < 0) return QString();
  switch (column) {
    // Slots count from 0 but are shown from 1, so slot 0 reads "1".
    case 0: return QString::number(s + 1);
    case 1: return Q(m_db.GetAntennaLongitudeText(s));
    case 2: return Q(m_db.GetAntennaName(s));
    case 3: return satchoice::LnbFrequency(m_db.GetAntennaLnbFrequencyText(s));
    case 4: return satchoice::OnOff(m_db.GetAntenna22KText(s));
    case 5: return satchoice::OnOff(m_db.GetAntenna12VText(s));
    case 6: return satchoice::Power(m_db.GetAntennaPowerText(s));
    case 7: return satchoice::Diseqc(m_db.GetAntennaDiseqcText(s));
    case 8: return satchoice::Motor(m_db.GetAntennaMotorText(s));
    default: return QString();
  }
}

int SatelliteGridModel::columnCount(const QModelIndex& parent) const {
  // A flat table: only the invisible root has columns.
  return parent.isValid() ? 0 : kColumns;
}

QVariant SatelliteGridModel::HeadData(int section, int role) const {
  return role == Qt::DisplayRole ? QVariant(tr(kCaptions[section])) : QVariant();
}
