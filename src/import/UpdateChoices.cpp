/*
 * Builds the dialog's rows from the source, one per terrestrial region or one per source
 * satellite, each with our slots at that position. MakeOptions turns the rows and option fields
 * into Options. CurrentPlan keeps the MakePlan result until Choose, ChooseDefault or a setter
 * calls Changed, which clears m_planned. TargetsOf and CanApply read that cached plan, so a plan
 * is made again only after something changed.
 */
#include "import/UpdateChoices.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "db/M_database.h"
#include "db/RecordLatin1.h"

namespace tpupdate {

// The source is taken by value and moved in. Only a reference to `db` is kept, so MakePlan always
// reads the database as it is at that moment.
UpdateChoices::UpdateChoices(const m_DataBase& db, Source source) : m_db(db), m_source(std::move(source)) {
  if (m_source.kind == SourceKind::Terrestrial) {
    for (const SourceRegion& r : m_source.regions) {
      ChoiceRow row;
      row.name = r.name;
      row.line = r.line;
      row.transponders = static_cast<int>(r.transponders.size());
      row.countryCode = r.countryCode;
      m_rows.push_back(std::move(row));
    }
  } else {
    const std::vector<SourceSatelliteEntry> entries = ListSourceSatellites(db, m_source);
    std::vector<int> firstLine(3600, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
      const SourceSatelliteEntry& e = entries[i];
      ChoiceRow row;
      row.name = e.name;
      // Reading the line by index relies on ListSourceSatellites giving one entry per source
      // satellite, in source order.
      row.line = m_source.satellites[i].line;
      row.transponders = e.transponders;
      row.position = e.position;
      row.documentSlots = e.documentSlots;
      if (!e.documentSlots.empty())
        row.documentName = FromRecord(db.GetAntennaName(e.documentSlots.front())).toStdString();
      int& first = firstLine[static_cast<size_t>(e.position % 3600)];
      if (first > 0)
        row.unusable = "left out: the satellite at line " + std::to_string(first) + " has the same position";
      else
        first = row.line;
      m_rows.push_back(std::move(row));
    }
  }
  ChooseDefault();
}

// Terrestrial rows all end up unchosen. A satellite row is chosen only when it is usable and the
// database already has that position.
void UpdateChoices::ChooseDefault() {
  for (ChoiceRow& row : m_rows)
    row.chosen =
        m_source.kind == SourceKind::Satellites && row.unusable.empty() && !row.documentSlots.empty();
  Changed();
}

bool UpdateChoices::Choose(size_t index, bool chosen) {
  // Out-of-range and unusable rows are refused before anything changes, so the cached plan stays
  // valid.
  if (index >= m_rows.size() || !m_rows[index].unusable.empty()) return false;
  bool changed = m_rows[index].chosen != chosen;
  m_rows[index].chosen = chosen;
  // For regions, choosing one clears every other row, so at most one region is ever chosen.
  // Clearing another row counts as a change even when this row was already chosen.
  if (chosen && m_source.kind == SourceKind::Terrestrial)
    for (size_t i = 0; i < m_rows.size(); ++i)
      if (i != index && m_rows[i].chosen) {
        m_rows[i].chosen = false;
        changed = true;
      }
  if (changed) Changed();
  return changed;
}

void UpdateChoices::SetToleranceKHz(int kHz) {
  // For example, 150000 becomes 100000 and -5 becomes 0. When the clamped value equals the current
  // one, no new plan is made.
  kHz = std::clamp(kHz, 0, kMaxToleranceKHz);
  if (kHz == m_toleranceKHz) return;
  m_toleranceKHz = kHz;
  Changed();
}

void UpdateChoices::SetRemoveGone(bool on) {
  if (on == m_removeGone) return;
  m_removeGone = on;
  Changed();
}

void UpdateChoices::SetIncludeT2(bool on) {
  if (on == m_includeT2) return;
  m_includeT2 = on;
  Changed();
}

Options UpdateChoices::MakeOptions() const {
  Options o;
  o.removeGone = m_removeGone;
  // Only one region can be chosen, so this loop sets `region` and `regionIndex` at most once. The
  // tolerance is not passed here because terrestrial pairing uses its own fixed tolerance.
  if (m_source.kind == SourceKind::Terrestrial) {
    o.includeT2 = m_includeT2;
    for (size_t i = 0; i < m_rows.size(); ++i)
      if (m_rows[i].chosen) {
        o.region = m_rows[i].name;
        o.regionIndex = static_cast<int>(i);
      }
    return o;
  }
  o.toleranceKHz = m_toleranceKHz;
  // Every satellite of the database that the source has, unless the choice of them differs.
  o.allPositions = true;
  // Rows missing from the database go to addPositions. allPositions stays true only if every
  // usable row we have is chosen. For example, with ours A chosen, ours B not chosen and new C
  // chosen, the result is positions {A}, addPositions {C} and allPositions false.
  for (const ChoiceRow& row : m_rows) {
    if (!row.unusable.empty()) continue;
    if (row.documentSlots.empty()) {
      if (row.chosen) o.addPositions.push_back(row.position);
      continue;
    }
    if (row.chosen) o.positions.push_back(row.position);
    if (!row.chosen) o.allPositions = false;
  }
  // When everything was chosen the list is emptied, so the Options match the command without
  // --position.
  if (o.allPositions) o.positions.clear();
  return o;
}

const Plan& UpdateChoices::CurrentPlan() {
  if (!m_planned) {
    m_plan = MakePlan(m_db, m_source, MakeOptions());
    m_planned = true;
  }
  return m_plan;
}

// The pointers point into the cached plan. They become invalid once a change makes CurrentPlan
// build a new one.
std::vector<const TargetPlan*> UpdateChoices::TargetsOf(size_t index) {
  std::vector<const TargetPlan*> targets;
  if (index >= m_rows.size() || !m_rows[index].chosen) return targets;
  const ChoiceRow& row = m_rows[index];
  for (const TargetPlan& t : CurrentPlan().targets)
    if (t.terrestrial || t.position == row.position) targets.push_back(&t);
  return targets;
}

// CanApply is false for a plan with an error as well as for one that would change nothing.
bool UpdateChoices::CanApply() {
  const Plan& plan = CurrentPlan();
  return plan.ok && !plan.NothingToDo();
}

}  // namespace tpupdate
