/*
 * Supplies the transponder grid's cells by asking the database for each one as it is drawn; apart
 * from the layout flag, nothing is cached. Fill switches between the satellite and terrestrial
 * layout inside a model reset and takes its row count from the transponder view, so that view must
 * be built before Fill. CellText maps a 1-based grid row through TransponderAtRow to a transponder
 * slot and formats the field of the column. HeadData and ColumnWidth pick from the caption and
 * width tables of the current layout.
 */
#include "ui/TransponderGridModel.h"

#include <algorithm>

#include "db/M_database.h"
#include "db/NumberText.h"
#include "db/RecordLatin1.h"
#include "ui/TransponderChoices.h"

namespace {
// The head captions of the grid's columns.
const char* const kSatCaptions[] = {
    //: Column head: the transponder's number in the list
    QT_TRANSLATE_NOOP("TransponderGridModel", "TP.NO"),
    //: Column head: frequency
    QT_TRANSLATE_NOOP("TransponderGridModel", "Freq"),
    //: Column head: polarity
    QT_TRANSLATE_NOOP("TransponderGridModel", "Pol"),
    //: Column head: symbol rate
    QT_TRANSLATE_NOOP("TransponderGridModel", "Sym"), QT_TRANSLATE_NOOP("TransponderGridModel", "FEC"),
    //: Column head: the number of the transponder's satellite
    QT_TRANSLATE_NOOP("TransponderGridModel", "Antenna Index")};
// Parallel to kSatCaptions: entry i is the width of column i.
const int kSatWidths[] = {100, 100, 60, 100, 60, 120};
const char* const kTerCaptions[] = {QT_TRANSLATE_NOOP("TransponderGridModel", "TP.NO"),
                                    //: Column head: channel number
                                    QT_TRANSLATE_NOOP("TransponderGridModel", "CH.Num"),
                                    QT_TRANSLATE_NOOP("TransponderGridModel", "Freq"),
                                    //: Column head: bandwidth
                                    QT_TRANSLATE_NOOP("TransponderGridModel", "Band Mode")};
const int kTerWidths[] = {100, 100, 120, 100};

QString Q(const std::string& text) { return FromRecord(text); }
}  // namespace

TransponderGridModel::TransponderGridModel(m_DataBase& db, QObject* parent)
    : PageGridModel(parent), m_db(db) {}

void TransponderGridModel::Fill(bool terrestrial) {
  // m_terrestrial changes columnCount, so it is set between the begin and end of the reset;
  // attached views then query columns and rows afresh.
  beginResetModel();
  m_terrestrial = terrestrial;
  SetDataRows(m_db.GetTransponderViewCount());
  endResetModel();
}

int TransponderGridModel::TransponderAtRow(int gridRow) const {
  // Rows outside 1 to the view count give -1, which CellText shows as an empty cell; with a view
  // count of 3, row 0 and row 4 both give -1.
  if (gridRow < 1 || gridRow > m_db.GetTransponderViewCount()) return -1;
  return m_db.GetTransponderViewEntry(gridRow);
}

int TransponderGridModel::ColumnWidth(bool terrestrial, int column) {
  // A column outside the layout's table gets width 0 instead of an index past the array's end.
  if (terrestrial) return column >= 0 && column < 4 ? kTerWidths[column] : 0;
  return column >= 0 && column < 6 ? kSatWidths[column] : 0;
}

QString TransponderGridModel::CellText(int gridRow, int column) const {
  const int t = TransponderAtRow(gridRow);
  if (t < 0) return QString();
  // Column 0 shows the grid row itself, not the slot: grid row 3 reads "3" whatever transponder it
  // holds.
  if (column == 0) return QString::number(gridRow);
  if (m_terrestrial) {
    switch (column) {
      case 1: return QString::number(m_db.GetTerTransponderChannel(t));
      //: A grid cell: %1 is a frequency in MHz
      case 2: return tr("%1  MHz").arg(Q(m_db.GetTerTransponderFrequencyText(t)));
      case 3: return tpchoice::Bandwidth(m_db.GetTerTransponderBandwidthText(t));
      default: return QString();
    }
  }
  switch (column) {
    // Frequency and symbol rate are passed through numbertext::ZeroPad with width 5 before
    // conversion; symbol rate does the same below.
    case 1: return Q(numbertext::ZeroPad(m_db.GetTransponderFrequencyText(t), 5));
    case 2: return tpchoice::PolarityShort(m_db.GetTransponderPolarityText(t));
    case 3: return Q(numbertext::ZeroPad(m_db.GetTransponderSymbolRateText(t), 5));
    case 4: return tpchoice::Fec(m_db.GetTransponderFecText(t));
    // Stored satellite numbers start at 0 and are shown from 1, so satellite 0 reads "1".
    case 5: return QString::number(m_db.GetTransponderSatellite(t) + 1);
    default: return QString();
  }
}

int TransponderGridModel::columnCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no child columns.
  return parent.isValid() ? 0 : (m_terrestrial ? 4 : 6);
}

QVariant TransponderGridModel::HeadData(int section, int role) const {
  if (role != Qt::DisplayRole) return QVariant();
  // tr() looks up the source text stored in the table, which QT_TRANSLATE_NOOP marked under this
  // class's context.
  return tr(m_terrestrial ? kTerCaptions[section] : kSatCaptions[section]);
}
