// What the user chooses in the transponder update's dialog, apart from its widgets: which of the
// source's satellites to update or add (or which region), and the options; and the plan those
// choices make, made again only after something changed.
//
// The choices stand for the command line's options: the rows chosen at the start (every
// satellite of the database that the source has) are the command without --position; any other
// choice of them gives their positions, and a chosen satellite the database lacks is an
// --add-position. The same choices therefore preview exactly what the command line reports.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "import/TransponderSource.h"
#include "import/TransponderUpdate.h"

class m_DataBase;

namespace tpupdate {

// A satellite or a region of the source, as the dialog lists it.
struct ChoiceRow {
  std::string name;  // UTF-8, as the source writes it
  int line = 0;
  int transponders = 0;
  // Satellites:
  int position = 0;                // tenths east
  std::vector<int> documentSlots;  // our satellites at that position; empty: one to add
  std::string documentName;        // the first of them (UTF-8)
  // Regions:
  std::string countryCode;

  bool chosen = false;
  // Why the row cannot be chosen (a second satellite at a position the source already gave),
  // empty when it can.
  std::string unusable;
};

class UpdateChoices {
 public:
  // `db` must outlive the choices and stay as it is while they are in use; a plan made for one
  // state of it is refused by Apply for another.
  UpdateChoices(const m_DataBase& db, Source source);

  SourceKind Kind() const { return m_source.kind; }
  const Source& GetSource() const { return m_source; }
  const std::vector<ChoiceRow>& Rows() const { return m_rows; }

  // Satellites: every row of a satellite of the database is chosen, the others are not.
  // Regions: none is chosen.
  void ChooseDefault();
  // Chooses a row or leaves it. A region is chosen alone: choosing one leaves the others. An
  // unusable row, or one outside the list, stays as it is. True when anything changed.
  bool Choose(size_t row, bool chosen);

  int ToleranceKHz() const { return m_toleranceKHz; }
  bool RemoveGone() const { return m_removeGone; }
  bool IncludeT2() const { return m_includeT2; }
  // Clamped to 0 .. kMaxToleranceKHz.
  void SetToleranceKHz(int kHz);
  void SetRemoveGone(bool on);
  void SetIncludeT2(bool on);

  // The update options the choices stand for.
  Options MakeOptions() const;
  // The plan of the current choices.
  const Plan& CurrentPlan();
  // The targets of the current plan that come from a row (several when the database has more
  // than one satellite at its position); none when the row is not chosen.
  std::vector<const TargetPlan*> TargetsOf(size_t row);
  // The current plan would change the database.
  bool CanApply();

 private:
  void Changed() { m_planned = false; }

  const m_DataBase& m_db;
  Source m_source;
  std::vector<ChoiceRow> m_rows;
  int m_toleranceKHz = kDefaultToleranceKHz;
  bool m_removeGone = false;
  bool m_includeT2 = false;
  bool m_planned = false;
  Plan m_plan;
};

}  // namespace tpupdate
