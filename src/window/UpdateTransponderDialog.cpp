/*
 * Builds the modal update dialog over a tpupdate::UpdateChoices. It shows a tree of source rows
 * (satellites or regions) with check boxes, a read-only preview of the current row, the options,
 * the totals and the Apply, Report and Cancel buttons. Every check or option change is written
 * straight into the choices and schedules Refresh through a zero-interval single-shot timer.
 * Refresh redraws the Changes column, the totals, Apply's state and the preview from the choices'
 * current plan. m_filling marks the dialog's own item edits so that CheckChanged ignores them.
 * QtUpdateTransponderDialogs runs the dialog modally and returns whether it was accepted.
 */
#include "window/UpdateTransponderDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "import/UpdateChoices.h"
#include "import/UpdateReport.h"
#include "window/QtListToolDialogs.h"

namespace {

// Each item keeps the index of its row in choices.Rows() under this role, in column 0; RowOf reads
// it back.
constexpr int kRowRole = Qt::UserRole;

// Converts a std::string to QString, taking the bytes as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// "3 changed, 2 added, 1 gone": what the targets of a row would do.
QString ChangesText(const std::vector<const tpupdate::TargetPlan*>& targets) {
  int changed = 0, added = 0, gone = 0, skipped = 0;
  // A target with a skip reason returns at once, so that reason replaces the counts of every
  // target of the row. With no skip, targets of 3 changed and 1 gone give "3 changed, 1 gone".
  for (const tpupdate::TargetPlan* t : targets) {
    //: The Changes column of a satellite that cannot be added; %1 says why.
    if (!t->satelliteSkipped.empty())
      return UpdateTransponderDialog::tr("not added: %1").arg(Q(t->satelliteSkipped));
    changed += static_cast<int>(t->changed.size());
    added += static_cast<int>(t->added.size());
    gone += static_cast<int>(t->gone.size());
    skipped += static_cast<int>(t->skipped.size());
  }
  // The Changes column: counts of transponders, joined by commas.
  QStringList parts;
  //: Transponders whose tuning data the update changes.
  if (changed) parts << UpdateTransponderDialog::tr("%n changed", "", changed);
  //: Transponders the update adds.
  if (added) parts << UpdateTransponderDialog::tr("%n added", "", added);
  //: Transponders the list has and the source no longer lists.
  if (gone) parts << UpdateTransponderDialog::tr("%n gone", "", gone);
  //: Transponders the update cannot add.
  if (skipped) parts << UpdateTransponderDialog::tr("%n skipped", "", skipped);
  //: The Changes column when the update changes nothing.
  return parts.isEmpty() ? UpdateTransponderDialog::tr("no change") : parts.join(", ");
}

// Where a source satellite goes in the channel list: "1 Astra 19.2E", or "new".
QString DocumentText(const tpupdate::ChoiceRow& row) {
  //: The "In the list" column of a satellite the channel list does not have yet.
  if (row.documentSlots.empty()) return UpdateTransponderDialog::tr("new");
  // Slots are shown 1-based: slots {0, 5} with the name " Astra " give "1, 6 Astra".
  QStringList numbers;
  for (int s : row.documentSlots) numbers << QString::number(s + 1);
  return numbers.join(", ") + " " + Q(row.documentName).trimmed();
}

}  // namespace

UpdateTransponderDialog::UpdateTransponderDialog(const std::string& fileName,
                                                 tpupdate::UpdateChoices& choices, QWidget* parent)
    : QDialog(parent),
      m_choices(choices),
      m_terrestrial(choices.Kind() == tpupdate::SourceKind::Terrestrial) {
  setObjectName("UpdateTransponderDialog");
  setWindowTitle(tr("Update Transponders"));
  auto* layout = new QVBoxLayout(this);

  int transponders = 0;
  // Counts transponders across all rows, checked or not, so the heading describes the whole file.
  for (const tpupdate::ChoiceRow& row : choices.Rows()) transponders += row.transponders;
  const int rows = static_cast<int>(choices.Rows().size());
  //: %1 the source's file name, %2 its regions or satellites, %3 its transponders
  //: ("satellites.xml: 200 satellites, 4000 transponders.").
  layout->addWidget(new QLabel(
      tr("%1: %2, %3.")
          .arg(Q(fileName), m_terrestrial ? tr("%n regions", "", rows) : tr("%n satellites", "", rows),
               tr("%n transponders", "", transponders)),
      this));

  auto* split = new QSplitter(Qt::Horizontal, this);
  auto* left = new QWidget(split);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* listLabel = new QLabel(m_terrestrial ? tr("&Regions (check the one to take):")
                                             : tr("&Satellites (checked ones are updated or added):"),
                               left);
  m_list = new QTreeWidget(left);
  m_list->setObjectName("TV_UpdateSources");
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  if (m_terrestrial)
    m_list->setHeaderLabels({tr("Region"), tr("Country"), tr("Transponders"), tr("Changes")});
  else
    m_list->setHeaderLabels({tr("Position"), tr("Satellite"), tr("Transponders"),
                             //: Column head: the satellite of the channel list that the row updates.
                             tr("In the list"), tr("Changes")});
  listLabel->setBuddy(m_list);
  leftLayout->addWidget(listLabel);
  leftLayout->addWidget(m_list);

  auto* right = new QWidget(split);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto* previewLabel = new QLabel(tr("Pre&view of the current row:"), right);
  m_preview = new QPlainTextEdit(right);
  m_preview->setObjectName("TE_UpdatePreview");
  m_preview->setReadOnly(true);
  m_preview->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  m_preview->setTabChangesFocus(true);
  m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  previewLabel->setBuddy(m_preview);
  rightLayout->addWidget(previewLabel);
  rightLayout->addWidget(m_preview);
  split->addWidget(left);
  split->addWidget(right);
  // The 3:2 stretch keeps the list wider when the window grows, and 660 plus 440 splits the
  // 1100-pixel start width in that same ratio.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({660, 440});
  layout->addWidget(split, 1);

  auto* options = new QHBoxLayout;
  m_tolerance = new QDoubleSpinBox(this);
  m_tolerance->setObjectName("SB_Tolerance");
  // The spin box works in MHz while the choices hold kHz, so its top is kMaxToleranceKHz divided
  // by 1000.
  m_tolerance->setRange(0, tpupdate::kMaxToleranceKHz / 1000.0);
  m_tolerance->setDecimals(3);
  m_tolerance->setSingleStep(0.5);
  //: The unit after the tolerance's number; keep the space before it.
  m_tolerance->setSuffix(tr(" MHz"));
  // The options get their values before their signals are connected further down, so these set-ups
  // write nothing back into the choices.
  m_tolerance->setValue(choices.ToleranceKHz() / 1000.0);
  auto* toleranceLabel = new QLabel(tr("&Tolerance:"), this);
  toleranceLabel->setBuddy(m_tolerance);
  m_removeGone = new QCheckBox(tr("Re&move gone transponders with their services"), this);
  m_removeGone->setObjectName("CB_RemoveGone");
  m_removeGone->setChecked(choices.RemoveGone());
  m_includeT2 = new QCheckBox(tr("Include DVB-T&2"), this);
  m_includeT2->setObjectName("CB_IncludeT2");
  m_includeT2->setChecked(choices.IncludeT2());
  options->addWidget(toleranceLabel);
  options->addWidget(m_tolerance);
  options->addWidget(m_includeT2);
  options->addWidget(m_removeGone);
  options->addStretch(1);
  layout->addLayout(options);
  // A terrestrial list pairs within 1 MHz; DVB-T2 is a terrestrial choice.
  toleranceLabel->setVisible(!m_terrestrial);
  m_tolerance->setVisible(!m_terrestrial);
  m_includeT2->setVisible(m_terrestrial);

  m_totals = new QLabel(this);
  m_totals->setObjectName("L_UpdateTotals");
  m_totals->setWordWrap(true);
  layout->addWidget(m_totals);

  auto* buttons = new QDialogButtonBox(this);
  m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
  m_apply->setObjectName("PB_ApplyUpdate");
  QPushButton* report = buttons->addButton(tr("&Report..."), QDialogButtonBox::ActionRole);
  report->setObjectName("PB_UpdateReport");
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  // Enter in the list must not apply: Apply is chosen by name (Alt+A) or with the focus on it.
  for (QPushButton* b : {m_apply, report, cancel}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(report, &QPushButton::clicked, this, &UpdateTransponderDialog::ShowFullReport);
  layout->addWidget(buttons);

  // Later restarts this zero-interval single-shot timer, so any number of changes made before the
  // event loop runs again lead to one Refresh.
  m_refresh = new QTimer(this);
  m_refresh->setSingleShot(true);
  m_refresh->setInterval(0);
  connect(m_refresh, &QTimer::timeout, this, &UpdateTransponderDialog::Refresh);

  // FillList runs before itemChanged is connected, so building the check boxes calls no handler.
  FillList();
  connect(m_list, &QTreeWidget::itemChanged, this, &UpdateTransponderDialog::CheckChanged);
  connect(m_list, &QTreeWidget::currentItemChanged, this, &UpdateTransponderDialog::ShowPreview);
  connect(m_tolerance, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double mhz) {
    // Rounding rather than truncating keeps values such as 0.001 MHz, stored as 0.999... times
    // 1000, at 1 kHz instead of 0.
    m_choices.SetToleranceKHz(static_cast<int>(std::lround(mhz * 1000)));
    Later();
  });
  connect(m_removeGone, &QCheckBox::toggled, this, [this](bool on) {
    m_choices.SetRemoveGone(on);
    Later();
  });
  connect(m_includeT2, &QCheckBox::toggled, this, [this](bool on) {
    m_choices.SetIncludeT2(on);
    Later();
  });
  // Refresh is called directly so the Changes column, totals and preview are filled before the
  // dialog first shows.
  Refresh();
  m_list->setFocus();
  resize(1100, 640);
}

void UpdateTransponderDialog::FillList() {
  m_filling = true;
  const std::vector<tpupdate::ChoiceRow>& rows = m_choices.Rows();
  QList<QTreeWidgetItem*> items;
  QTreeWidgetItem* current = nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    const tpupdate::ChoiceRow& row = rows[i];
    QStringList texts;
    if (m_terrestrial)
      texts << Q(row.name) << Q(row.countryCode) << QString::number(row.transponders) << QString();
    else
      texts << Q(tpupdate::PositionText(row.position)) << Q(row.name) << QString::number(row.transponders)
            << DocumentText(row) << QString();
    auto* item = new QTreeWidgetItem(texts);
    item->setData(0, kRowRole, static_cast<qulonglong>(i));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // A row with an unusable reason gets no check box, and its reason goes in the Changes column.
    // Refresh and CheckChanged skip such rows so that text stays.
    if (row.unusable.empty()) {
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(0, row.chosen ? Qt::Checked : Qt::Unchecked);
    } else {
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      item->setText(m_terrestrial ? 3 : 4, Q(row.unusable));
    }
    // The current row is the first chosen row, or else the first row. With no rows there is none,
    // and ShowPreview clears the preview.
    if (!current && row.chosen) current = item;
    items << item;
  }
  m_list->addTopLevelItems(items);
  m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
  // Every column but the last (Changes) fits its contents up to 220 pixels; the last one takes the
  // rest.
  for (int c = 0; c < m_list->columnCount() - 1; ++c) {
    m_list->resizeColumnToContents(c);
    m_list->setColumnWidth(c, std::min(m_list->columnWidth(c), 220));
  }
  if (!current && !items.isEmpty()) current = items.front();
  if (current) m_list->setCurrentItem(current);
  m_filling = false;
}

size_t UpdateTransponderDialog::RowOf(const QTreeWidgetItem* item) {
  return static_cast<size_t>(item->data(0, kRowRole).toULongLong());
}

void UpdateTransponderDialog::CheckChanged(QTreeWidgetItem* item, int column) {
  // Refresh's setText calls also emit itemChanged; the m_filling flag and the column test drop
  // those, and keep only the user's clicks on the check box.
  if (m_filling || column != 0) return;
  // Choose may change other rows too, so the loop below copies every usable row's chosen state
  // back into its check box.
  m_choices.Choose(RowOf(item), item->checkState(0) == Qt::Checked);
  // A region is chosen alone, and an unusable row stays as it is: the list follows the choices.
  m_filling = true;
  const std::vector<tpupdate::ChoiceRow>& rows = m_choices.Rows();
  for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* it = m_list->topLevelItem(i);
    const tpupdate::ChoiceRow& row = rows[RowOf(it)];
    if (!row.unusable.empty()) continue;
    const Qt::CheckState state = row.chosen ? Qt::Checked : Qt::Unchecked;
    // The check state is set only when it differs, which keeps the number of itemChanged signals
    // low.
    if (it->checkState(0) != state) it->setCheckState(0, state);
  }
  m_filling = false;
  Later();
}

void UpdateTransponderDialog::Later() { m_refresh->start(); }

void UpdateTransponderDialog::Refresh() {
  // Stopping the timer stops a pending refresh from running a second time after a direct call such
  // as the one in ShowFullReport.
  m_refresh->stop();
  const tpupdate::Plan& plan = m_choices.CurrentPlan();
  // The Changes column index follows the header labels: 3 of 4 columns for regions, 4 of 5 for
  // satellites.
  const int changes = m_terrestrial ? 3 : 4;
  m_filling = true;
  for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = m_list->topLevelItem(i);
    const size_t row = RowOf(item);
    if (!m_choices.Rows()[row].unusable.empty()) continue;
    const std::vector<const tpupdate::TargetPlan*> targets = m_choices.TargetsOf(row);
    // A row without targets shows an empty Changes cell and no tool tip.
    const QString text = targets.empty() ? QString() : ChangesText(targets);
    item->setText(changes, text);
    item->setToolTip(changes, text);
  }
  m_filling = false;
  const std::vector<tpupdate::ChoiceRow>& rows = m_choices.Rows();
  // Only the terrestrial branch uses regionChosen: with no region checked, a hint replaces the
  // totals.
  const bool regionChosen =
      std::any_of(rows.begin(), rows.end(), [](const tpupdate::ChoiceRow& r) { return r.chosen; });
  if (m_terrestrial && !regionChosen)
    m_totals->setText(tr("Check the region to take."));
  else
    m_totals->setText(Q(plan.ok ? tpupdate::RenderTotalsText(plan) : plan.error).trimmed());
  // Apply follows CanApply rather than plan.ok alone.
  m_apply->setEnabled(m_choices.CanApply());
  ShowPreview();
}

void UpdateTransponderDialog::ShowPreview() {
  const QTreeWidgetItem* item = m_list->currentItem();
  if (!item) {
    m_preview->clear();
    return;
  }
  const size_t index = RowOf(item);
  const tpupdate::ChoiceRow& row = m_choices.Rows()[index];
  const tpupdate::Plan& plan = m_choices.CurrentPlan();
  std::string text;
  // In order: an unusable row shows its name and reason, an unchecked row shows a hint, and a plan
  // error shows the error. Otherwise the rendered sections of the row's targets are joined.
  if (!row.unusable.empty()) {
    text = row.name + "\n  " + row.unusable + "\n";
  } else if (!row.chosen) {
    if (m_terrestrial)
      text = tr("Check this region to update the terrestrial list from it.").toStdString() + "\n";
    else if (row.documentSlots.empty())
      text = tr("Not in the channel list. Check it to add it as a new satellite.").toStdString() + "\n";
    else
      //: %1 the satellite's number in the channel list, %2 its name.
      text = tr("Not checked: satellite %1 \"%2\" stays as it is.")
                 .arg(row.documentSlots.front() + 1)
                 .arg(Q(row.documentName))
                 .toStdString() +
             "\n";
  } else if (!plan.ok) {
    text = plan.error + "\n";
  } else {
    for (const tpupdate::TargetPlan* t : m_choices.TargetsOf(index))
      text += tpupdate::RenderTargetText(plan, *t);
  }
  const QString shown = Q(text);
  // The text is replaced only when it differs, because setPlainText resets the scroll position and
  // selection even for equal text.
  if (m_preview->toPlainText() != shown) m_preview->setPlainText(shown);
}

void UpdateTransponderDialog::ShowFullReport() {
  // Refreshing first puts any change still waiting on the timer into the report.
  Refresh();
  QtListToolDialogs(this).ShowReport(tr("Update Transponders").toStdString(),
                                     tpupdate::RenderPlanText(m_choices.CurrentPlan()));
}

bool QtUpdateTransponderDialogs::ChooseUpdate(const std::string& fileName, tpupdate::UpdateChoices& choices) {
  UpdateTransponderDialog dialog(fileName, choices, m_parent);
  // Only the Apply button (AcceptRole) accepts; Cancel, Escape or closing the window returns
  // false.
  return dialog.exec() == QDialog::Accepted;
}
