/*
 * Serves the service grid's cells straight from the database's service view, with no per-cell
 * copy: grid row r maps through ServiceAtRow to the service at view position r, and each text or
 * picture is read when the view asks for it. Fill resets the model for a layout and clears the
 * per-row refreshed flags. RefreshRows sets those flags for the rows it names, which changes how
 * CellText words a missing provider or transponder. The layout chooses between the program columns
 * and the favorite columns, where each column from 2 shows one group's tick.
 */
#include "ui/ServiceGridModel.h"

#include <QPoint>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/ServiceIcons.h"

ServiceGridModel::ServiceGridModel(m_DataBase& db, QObject* parent) : PageGridModel(parent), m_db(db) {}

void ServiceGridModel::Fill(Layout layout) {
  beginResetModel();
  m_layout = layout;
  SetDataRows(m_db.GetServiceViewCount());
  // All rows start as filled, not refreshed; the vector is sized to DataRows so CellText's index
  // gridRow-1 stays in range.
  m_refreshed.assign(static_cast<size_t>(DataRows()), 0);
  endResetModel();
}

void ServiceGridModel::RefreshRows(const std::vector<int>& gridRows) {
  for (int r : gridRows)
    if (r >= 1 && r <= DataRows()) m_refreshed[static_cast<size_t>(r - 1)] = 1;
  PageGridModel::RefreshRows(gridRows);
}

int ServiceGridModel::ServiceAtRow(int gridRow) const {
  // Both bounds are checked because the view can shrink after the last fill; rows past its end
  // then show nothing instead of reading beyond it.
  if (gridRow < 1 || gridRow > DataRows() || gridRow > m_db.GetServiceViewCount()) return -1;
  return m_db.GetServiceViewEntry(gridRow);
}

QString ServiceGridModel::CellText(int gridRow, int column) const {
  const int s = ServiceAtRow(gridRow);
  if (s < 0) return QString();
  if (column == ColNumber) return QString::number(gridRow);
  if (column == ColName) return FromRecord(m_db.GetServiceName(s));
  // In the favorite layout, columns from 2 are tick pictures drawn by CellData, so they have no
  // text.
  if (m_layout == Favorite) return QString();
  const bool refreshed = m_refreshed[static_cast<size_t>(gridRow - 1)] != 0;
  switch (column) {
    case ColProvider: {
      const int p = m_db.GetServiceProvider(s);
      //: Provider column of a service without a provider
      if (p < 0) return refreshed ? tr("NO Provider") : QString();
      return FromRecord(m_db.GetProviderName(p));
    }
    case ColTransponder: {
      const int t = m_db.GetServiceTransponder(s);
      if (t < 0) {
        //: Transponder column of a service without a transponder
        const QString none = tr("NO TP");
        // A filled row shows " NO TP" with a leading space, and a refreshed row shows "NO TP".
        return refreshed ? none : QStringLiteral(" ") + none;
      }
      return FromRecord(m_db.GetTransponderLabel(t, m_db.GetViewDelivery()));
    }
    case ColVideo: return FromRecord(m_db.GetServiceVideoPidText(s));
    case ColAudio: return FromRecord(m_db.GetServiceAudioPidText(s));
    case ColPcr: return FromRecord(m_db.GetServicePcrPidText(s));
    case ColId: return FromRecord(m_db.GetServiceIdText(s));
    default: return QString();
  }
}

QVariant ServiceGridModel::CellData(int gridRow, int column, int role) const {
  if (role != Qt::DecorationRole && role != kPictureOffsetRole) return QVariant();
  const int s = ServiceAtRow(gridRow);
  if (s < 0) return QVariant();
  bool shown = false;
  ServiceIcon icon = ServiceIcon::Tick;
  if (m_layout == Program) {
    switch (column) {
      case ColLock: shown = m_db.IsServiceLocked(s), icon = ServiceIcon::Lock; break;
      case ColSkip: shown = m_db.IsServiceSkipped(s), icon = ServiceIcon::Skip; break;
      case ColScrambled: shown = m_db.IsServiceScrambled(s), icon = ServiceIcon::Scrambled; break;
      case ColHd: shown = m_db.IsServiceHd(s), icon = ServiceIcon::Hd; break;
      default: break;
    }
  } else if (column >= kFirstFavoriteColumn) {
    // Column 2 tests bit 0 (group 01), and column 33 tests bit 31 (group 32).
    shown = (m_db.GetServiceFavoriteMask(s) & (1u << (column - kFirstFavoriteColumn))) != 0;
  }
  if (!shown) return QVariant();
  // The icon is still Tick only in the favorite layout, so the ticks are placed at (1,1) and the
  // flag pictures at (7,2).
  if (role == kPictureOffsetRole) return icon == ServiceIcon::Tick ? QPoint(1, 1) : QPoint(7, 2);
  return ServiceIconPixmap(icon);
}

int ServiceGridModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // 34 favorite columns are the number and name columns plus 32 groups.
  return m_layout == Program ? kProgramColumns : kFavoriteColumns;
}

QVariant ServiceGridModel::HeadData(int section, int role) const {
  switch (role) {
    case Qt::DisplayRole: {
      if (m_layout == Favorite) {
        //: Head of the column of program numbers: the service's place in the list
        if (section == 0) return tr("ProNo");
        if (section == 1) return tr("Name");
        //: Head of the column of favorite group %1 (01 to 32)
        return tr("Fav%1").arg(section - 1, 2, 10, QLatin1Char('0'));
      }
      // The flag columns show pictures instead.
      static const char* const kCaptions[kProgramColumns] = {
          QT_TR_NOOP("ProNo"), QT_TR_NOOP("Name"), QT_TR_NOOP("Provider"), QT_TR_NOOP("Transponder"), "", "",
          "", "", "", "", "", "", "", "", "", "", QT_TR_NOOP("Video"), QT_TR_NOOP("Audio"), QT_TR_NOOP("PCR"),
          //: Head of the column of service IDs
          QT_TR_NOOP("ID")};
      // Flag columns 4 to 15 have empty captions, and these return an empty string instead of a
      // translation of "".
      return *kCaptions[section] ? tr(kCaptions[section]) : QString();
    }
    case Qt::DecorationRole: {
      if (m_layout != Program || section < ColLock || section > ColHd) return QVariant();
      static const ServiceIcon kIcons[] = {ServiceIcon::Lock, ServiceIcon::Skip, ServiceIcon::Scrambled,
                                           ServiceIcon::Hd};
      // The array is indexed by section - ColLock, so ColLock to ColHd must remain the four
      // consecutive columns 12 to 15.
      return ServiceIconPixmap(kIcons[section - ColLock]);
    }
    case Qt::ToolTipRole: {
      // A click on these heads sorts the list.
      static const char* const kHints[] = {QT_TR_NOOP("Original Sort"), QT_TR_NOOP("Alpha Sort"),
                                           QT_TR_NOOP("Provider Sort"), QT_TR_NOOP("Transponder Sort")};
      // kHints has four entries, one each for columns 0 to 3.
      if (m_layout == Program && section <= ColTransponder) return tr(kHints[section]);
      return QVariant();
    }
    default: return QVariant();
  }
}
