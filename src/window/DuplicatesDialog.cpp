/*
 * Shows a duplicates report as a tree, with one top item per group and one checkable row per
 * service, so the user picks which services to delete. A row starts checked when its slot is in
 * the marked list passed in, and each row keeps its slot under kSlotRole. The same-names box
 * checks or clears every row after the first in each same-name group. MarkedServices reads the
 * checked slots back from the tree.
 */
#include "window/DuplicatesDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "db/RecordLatin1.h"

namespace {

constexpr int kSlotRole = Qt::UserRole;

// The group must hold at least one service, since the title is taken from front().
QString GroupTitle(const lists::DuplicateGroup& group) {
  const lists::ServiceFacts& first = group.services.front();
  const QString where = first.delivery == lists::kDeliveryTerrestrial
                            //: In place of a satellite name: the services are terrestrial.
                            ? DuplicatesDialog::tr("terrestrial")
                            : FromRecord(first.satelliteName).trimmed();
  if (group.kind == lists::DuplicateKind::SameService)
    //: A group of duplicates: %1 the service name, %2 its service ID, %3 the satellite name
    //: or "terrestrial".
    return DuplicatesDialog::tr("Same service: %1 (SID %2, %3)")
        .arg(FromRecord(first.name).trimmed())
        .arg(first.serviceId)
        .arg(where);
  //: A group of duplicates: %1 the service name, %2 the satellite name or "terrestrial".
  return DuplicatesDialog::tr("Same name: %1 (%2)").arg(FromRecord(first.name).trimmed(), where);
}

QString TransponderText(const lists::ServiceFacts& f) {
  // A negative frequency is shown as a dash.
  if (f.frequency < 0) return "-";
  //: A terrestrial frequency.
  if (f.delivery == lists::kDeliveryTerrestrial) return DuplicatesDialog::tr("%1 kHz").arg(f.frequency);
  // Satellite frequencies are divided by 1000 with integer division, so 11778000 shows as 11778;
  // terrestrial ones are shown unscaled.
  return QString("%1 %2 %3").arg(f.frequency / 1000).arg(lists::PolarityText(f.polarity)).arg(f.symbolRate);
}

}  // namespace

DuplicatesDialog::DuplicatesDialog(const lists::DuplicateReport& report, const std::vector<int>& marked,
                                   QWidget* parent)
    : QDialog(parent), m_report(report) {
  setObjectName("DuplicatesDialog");
  setWindowTitle(tr("Find Duplicates"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      //: %1 and %2 are the two counts that follow ("3 groups of the same service").
      new QLabel(
          tr("%1, %2. The checked services are deleted.")
              .arg(tr("%n groups of the same service", "", report.Count(lists::DuplicateKind::SameService)),
                   tr("%n groups of the same name", "", report.Count(lists::DuplicateKind::SameName))),
          this));
  m_tree = new QTreeWidget(this);
  m_tree->setObjectName("TV_Duplicates");
  m_tree->setHeaderLabels({tr("Service"),
                           //: Column head: the service's place in the list.
                           tr("Position"), tr("Transponder"),
                           //: Column head: the service ID.
                           tr("SID"), tr("Provider")});
  m_tree->setRootIsDecorated(true);
  // A set turns each row's check against the marked slots into a lookup; repeated slots do no
  // harm.
  const std::set<int> checked(marked.begin(), marked.end());
  for (const lists::DuplicateGroup& group : report.groups) {
    auto* top = new QTreeWidgetItem(m_tree, {GroupTitle(group)});
    top->setFirstColumnSpanned(true);
    // Group items are enabled but neither selectable nor checkable, so only service rows carry
    // checks.
    top->setFlags(Qt::ItemIsEnabled);
    for (const lists::ServiceFacts& f : group.services) {
      auto* row =
          new QTreeWidgetItem(top, {FromRecord(f.name), QString::number(f.position), TransponderText(f),
                                    QString::number(f.serviceId), FromRecord(f.providerName)});
      row->setData(0, kSlotRole, f.slot);
      row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      row->setCheckState(0, checked.count(f.slot) ? Qt::Checked : Qt::Unchecked);
    }
    top->setExpanded(true);
  }
  m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(m_tree);

  m_sameNames = new QCheckBox(tr("Mark the same names too (keep the first of each)"), this);
  m_sameNames->setObjectName("CB_SameNames");
  connect(m_sameNames, &QCheckBox::toggled, this, &DuplicatesDialog::MarkSameNames);
  layout->addWidget(m_sameNames);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("Delete Checked"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 520);
}

void DuplicatesDialog::MarkSameNames(bool on) {
  for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
    // Groups are matched to the report by index, which holds because the top items were made from
    // report.groups in order.
    if (m_report.groups[static_cast<size_t>(g)].kind != lists::DuplicateKind::SameName) continue;
    QTreeWidgetItem* top = m_tree->topLevelItem(g);
    // r starts at 1, so the first service of each same-name group stays as it was; turning the box
    // off clears the others even if they were checked by hand or passed in as marked.
    for (int r = 1; r < top->childCount(); ++r)
      top->child(r)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
}

std::vector<int> DuplicatesDialog::MarkedServices() const {
  std::vector<int> out;
  for (int g = 0; g < m_tree->topLevelItemCount(); ++g) {
    const QTreeWidgetItem* top = m_tree->topLevelItem(g);
    for (int r = 0; r < top->childCount(); ++r) {
      const QTreeWidgetItem* row = top->child(r);
      const int slot = row->data(0, kSlotRole).toInt();
      // A slot that appears in more than one group is returned once, in the order it is first
      // found checked.
      if (row->checkState(0) == Qt::Checked && std::find(out.begin(), out.end(), slot) == out.end())
        out.push_back(slot);
    }
  }
  return out;
}
