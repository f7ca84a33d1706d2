#include "window/ListPrintout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <map>

#include "db/DbLayout.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"

namespace {

struct Column {
  const char* head;
  double width;  // share of the page width
  Qt::Alignment align;
};

// The heads are translated where they are painted.
const Column kColumns[] = {
    //: Column head of the printed list: the service's number in the list.
    {QT_TRANSLATE_NOOP("ListPrintout", "#"), 0.05, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("ListPrintout", "Name"), 0.22, Qt::AlignLeft},
    //: Column head of the printed list: TV or radio (a narrow column).
    {QT_TRANSLATE_NOOP("ListPrintout", "Type"), 0.05, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("ListPrintout", "Transponder"), 0.15, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("ListPrintout", "Provider"), 0.15, Qt::AlignLeft},
    //: Column head of the printed list: the service ID.
    {QT_TRANSLATE_NOOP("ListPrintout", "SID"), 0.06, Qt::AlignRight},
    //: Column head of the printed list: the video PID.
    {QT_TRANSLATE_NOOP("ListPrintout", "Video"), 0.06, Qt::AlignRight},
    //: Column head of the printed list: the audio PID.
    {QT_TRANSLATE_NOOP("ListPrintout", "Audio"), 0.06, Qt::AlignRight},
    //: Column head of the printed list: the PCR PID.
    {QT_TRANSLATE_NOOP("ListPrintout", "PCR"), 0.06, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("ListPrintout", "Flags"), 0.14, Qt::AlignLeft},
};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

QString TransponderText(const lists::ServiceFacts& f) {
  if (f.frequency < 0) return QString();
  //: A terrestrial frequency.
  if (f.delivery == lists::kDeliveryTerrestrial) return ListPrintout::tr("%1 kHz").arg(f.frequency);
  return QString("%1 %2 %3").arg(f.frequency / 1000).arg(lists::PolarityText(f.polarity)).arg(f.symbolRate);
}

QString FlagsText(const lists::ServiceFacts& f) {
  QStringList flags;
  //: A flag of a service in the printed list: the receiver asks for the PIN.
  if (f.locked) flags << ListPrintout::tr("Lock");
  //: A flag of a service in the printed list: zapping passes it by.
  if (f.skipped) flags << ListPrintout::tr("Skip");
  if (f.scrambled) flags << ListPrintout::tr("Scrambled");
  //: A flag of a service in the printed list: a high-definition service.
  if (f.hd) flags << ListPrintout::tr("HD");
  return flags.join(' ');
}

QString Cell(const lists::ServiceFacts& f, int number, int column) {
  switch (column) {
    case 0: return QString::number(number);
    case 1: return FromRecord(f.name);
    case 2: return lists::ServiceTypeText(f.type);
    case 3: return TransponderText(f);
    case 4: return FromRecord(f.providerName);
    case 5: return QString::number(f.serviceId);
    case 6: return QString::number(f.videoPid);
    case 7: return QString::number(f.audioPid);
    case 8: return QString::number(f.pcrPid);
    default: return FlagsText(f);
  }
}

// Sizes of one page on a device, in device pixels.
struct PageGeometry {
  QFont text;
  QFont head;
  QFont title;
  double width = 0;
  double height = 0;
  double rowHeight = 0;
  double headHeight = 0;   // file name and date, with the space below
  double titleHeight = 0;  // the section title and the column heads
  double footHeight = 0;
  int rowsPerPage = 1;
};

PageGeometry GeometryOf(QPaintDevice& device) {
  PageGeometry g;
  g.text = QFont("Sans Serif", 8);
  g.head = QFont("Sans Serif", 8);
  g.title = QFont("Sans Serif", 11, QFont::Bold);
  g.width = device.width();
  g.height = device.height();
  const double text = QFontMetricsF(g.text, &device).height();
  const double title = QFontMetricsF(g.title, &device).height();
  g.rowHeight = text * 1.3;
  g.headHeight = text * 2.0;
  g.titleHeight = title * 1.4 + g.rowHeight;
  g.footHeight = text * 2.0;
  const double room = g.height - g.headHeight - g.titleHeight - g.footHeight;
  g.rowsPerPage = std::max(1, static_cast<int>(room / g.rowHeight));
  return g;
}

}  // namespace

std::vector<PrintSection> PrintSections(const m_DataBase& db) {
  const std::vector<lists::ServiceFacts> services = lists::ServicesInOrder(db);
  std::map<int, PrintSection> bySatellite;  // satellite slot -> its services
  PrintSection terrestrial{ListPrintout::tr("Terrestrial services"), {}, {}};
  PrintSection noSatellite{ListPrintout::tr("Services without a satellite"), {}, {}};
  std::map<int, const lists::ServiceFacts*> bySlot;
  for (const lists::ServiceFacts& f : services) {
    bySlot[f.slot] = &f;
    PrintSection* section = &noSatellite;
    if (f.delivery == lists::kDeliveryTerrestrial) {
      section = &terrestrial;
    } else if (f.satellite >= 0) {
      section = &bySatellite[f.satellite];
      if (section->title.isEmpty()) {
        const QString name = FromRecord(f.satelliteName).trimmed();
        section->title = f.longitude >= 0
                             //: %1 the satellite's name, %2 its position ("19.2E").
                             ? ListPrintout::tr("Satellite %1 (%2)")
                                   .arg(name, QString::fromStdString(LongitudeText(f.longitude)))
                             : ListPrintout::tr("Satellite %1").arg(name);
      }
    }
    section->numbers.push_back(f.position);
    section->rows.push_back(f);
  }

  std::vector<PrintSection> out;
  for (auto& entry : bySatellite) out.push_back(std::move(entry.second));
  for (PrintSection* s : {&terrestrial, &noSatellite})
    if (!s->rows.empty()) out.push_back(std::move(*s));

  if (db.FavoriteGroupsPresent()) {
    for (int g = 0; g < dblayout::kFavoriteGroupCount; ++g) {
      PrintSection group;
      //: %1 the group's number, %2 its name.
      group.title = ListPrintout::tr("Favorite group %1 %2")
                        .arg(g + 1)
                        .arg(FromRecord(db.GetFavoriteGroupName(g)).trimmed());
      const int count = db.GetFavoriteGroupCount(g);
      for (int i = 0; i < count; ++i) {
        const auto found = bySlot.find(db.GetFavoriteGroupEntry(g, i));
        if (found == bySlot.end()) continue;  // an entry of a free slot: nothing to show
        group.numbers.push_back(static_cast<int>(group.rows.size()) + 1);
        group.rows.push_back(*found->second);
      }
      if (!group.rows.empty()) out.push_back(std::move(group));
    }
  }
  return out;
}

std::vector<PrintPage> PaginateSections(const std::vector<PrintSection>& sections, int rowsPerPage) {
  rowsPerPage = std::max(1, rowsPerPage);
  std::vector<PrintPage> pages;
  for (size_t s = 0; s < sections.size(); ++s) {
    const int rows = static_cast<int>(sections[s].rows.size());
    int first = 0;
    do {
      const int count = std::min(rowsPerPage, rows - first);
      pages.push_back({static_cast<int>(s), first, count});
      first += count;
    } while (first < rows);
  }
  return pages;
}

QString PageFootText(int page, int count) { return ListPrintout::tr("Page %1 of %2").arg(page).arg(count); }

ListPrintout::ListPrintout(const m_DataBase& db, QString fileName, QString date)
    : m_sections(PrintSections(db)), m_fileName(std::move(fileName)), m_date(std::move(date)) {}

std::vector<PrintPage> ListPrintout::Pages(QPaintDevice& device) const {
  return PaginateSections(m_sections, GeometryOf(device).rowsPerPage);
}

bool ListPrintout::Paint(QPagedPaintDevice& device, int* pageCount) const {
  if (pageCount) *pageCount = static_cast<int>(Pages(device).size());
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const bool painted = PaintPages(painter, device, [&device] { return device.newPage(); });
  return painter.end() && painted;
}

bool ListPrintout::PaintPages(QPainter& painter, QPaintDevice& device,
                              const std::function<bool()>& newPage) const {
  const PageGeometry g = GeometryOf(device);
  const std::vector<PrintPage> pages = PaginateSections(m_sections, g.rowsPerPage);
  const double pad = g.rowHeight * 0.6;
  double left[kColumnCount + 1];
  left[0] = 0;
  for (int c = 0; c < kColumnCount; ++c) left[c + 1] = left[c] + kColumns[c].width * g.width;

  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0 && !newPage()) return false;
    const PrintPage& page = pages[p];
    const PrintSection& section = m_sections[page.section];

    // Head: the file name on the left, the date on the right, a rule below.
    painter.setPen(Qt::black);
    painter.setFont(g.head);
    const QRectF head(0, 0, g.width, g.headHeight * 0.7);
    painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, m_fileName);
    painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, m_date);
    painter.drawLine(QPointF(0, head.bottom()), QPointF(g.width, head.bottom()));

    // The section title and the column heads.
    double y = g.headHeight;
    painter.setFont(g.title);
    QString title = section.title;
    //: The title of a table that began on an earlier page.
    if (page.firstRow > 0) title = tr("%1 (continued)").arg(title);
    painter.drawText(QRectF(0, y, g.width, g.titleHeight - g.rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    y += g.titleHeight - g.rowHeight;
    painter.setFont(g.text);
    painter.fillRect(QRectF(0, y, g.width, g.rowHeight), QColor(220, 220, 220));
    for (int c = 0; c < kColumnCount; ++c)
      painter.drawText(QRectF(left[c] + pad, y, left[c + 1] - left[c] - 2 * pad, g.rowHeight),
                       kColumns[c].align | Qt::AlignVCenter, tr(kColumns[c].head));
    y += g.rowHeight;

    // The rows, every other one shaded.
    const QFontMetricsF metrics(g.text, &device);
    for (int r = 0; r < page.rowCount; ++r) {
      const int row = page.firstRow + r;
      if (r % 2 == 1) painter.fillRect(QRectF(0, y, g.width, g.rowHeight), QColor(242, 242, 242));
      for (int c = 0; c < kColumnCount; ++c) {
        const double w = left[c + 1] - left[c] - 2 * pad;
        const QString text =
            metrics.elidedText(Cell(section.rows[row], section.numbers[row], c), Qt::ElideRight, w);
        painter.drawText(QRectF(left[c] + pad, y, w, g.rowHeight), kColumns[c].align | Qt::AlignVCenter,
                         text);
      }
      y += g.rowHeight;
    }
    painter.drawLine(QPointF(0, y), QPointF(g.width, y));

    // Foot: the page number.
    painter.setFont(g.head);
    painter.drawText(QRectF(0, g.height - g.footHeight, g.width, g.footHeight),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     PageFootText(static_cast<int>(p) + 1, static_cast<int>(pages.size())));
  }
  return true;
}
