// The Favorite page's grids: current service, marks, range marking, drag and drop into a group
// and reordering inside a group.
#include <QApplication>
#include <QCursor>

#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "ui/FavoriteGridModel.h"
#include "ui/FavoritePage.h"

namespace {
// The service list's object name, also used as the drag source name: a drag whose source equals it
// came from the service list, and any other source is a group grid's object name.
const char kFavSer[] = "XSG_FavSer";
// The most services one favorite group takes; AddServicesToGroup stops adding once a group holds
// this many.
constexpr int kGroupCapacity = 200;

// The notice of a favorite group that has its 200 services.
QString GroupFullText() { return FavoritePage::tr("Current favorite table is full!"); }
}  // namespace

// GridMouseUp, GridDblClick and the reorder in XSG_Fav1DragDrop read this cell afterwards instead
// of the grid's current row.
void FavoritePage::RecordMouseCell(int column, int row) {
  if (row < 0) return;  // outside any cell the previous cell stays
  m_lastColumn = column;
  m_lastRow = row;
}

// The cast takes every grid passed here to have a FavoriteGridModel as its model.
FavoriteGridModel* FavoritePage::ModelOf(const PageGridView* grid) {
  return static_cast<FavoriteGridModel*>(grid->model());
}

// Only the four group grids match, so the service list and any other grid give 0.
int FavoritePage::TagOf(const PageGridView* grid) const {
  for (int tag = 1; tag <= 4; ++tag)
    if (GroupGrid(tag) == grid) return tag;
  return 0;
}

void FavoritePage::MakeRowCurrent(PageGridView* grid) {
  // ServiceAtRow gives a negative value for a row without a service, and then the database's
  // current service is left as it was.
  const int s = ModelOf(grid)->ServiceAtRow(grid->Row());
  if (s >= 0) m_db.SetCurrentService(s);
}

// The favorite grids count a press beside the columns as outside any cell.
void FavoritePage::GridMouseDown(PageGridView& view, int column, int row) {
  if (!Loaded()) return;
  if (column < 0) row = -1;
  PageGridView* grid = &view;
  RecordMouseCell(column, row);
  // Grid rows are counted from 1 here, so row 0, row -1 and rows past the model's count leave the
  // current row unchanged.
  if (row > 0 && row <= grid->model()->rowCount()) grid->SetRow(row);
  if (grid == m_XSG_FavSer) return;
  const int group = GroupOfTag(TagOf(grid));
  // Outside language mode, a press in a group grid switches the database view to that group's
  // favorites unless it already shows exactly that group; for example, group 5 gives the mask bit
  // 0x20.
  if (!LanguageMode() && group >= 0) {
    const uint32_t bit = 1u << group;
    if (m_db.GetViewMode() != VIEW_FAVORITE || m_db.GetViewFavoriteMask() != bit) ShowGroupView(bit);
  }
  MakeRowCurrent(grid);
}

void FavoritePage::GridClick(PageGridView& grid) {
  if (!Loaded()) return;
  MakeRowCurrent(&grid);
}

bool FavoritePage::GridMouseMove(PageGridView& view, int column, int row, Qt::MouseButtons buttons) {
  (void)buttons;
  if (!Loaded()) return false;
  if (column < 0) row = -1;
  PageGridView* grid = &view;
  // Moving over the service list puts the database view back to all services, rebuilt once, before
  // the row under the mouse is made current.
  if (grid == m_XSG_FavSer && m_db.GetViewMode() != VIEW_ALL) {
    m_db.SetViewMode(VIEW_ALL);
    m_db.BuildServiceView();
  }
  MakeRowCurrent(grid);
  RecordMouseCell(column, row);
  // The result is true only over the name column (1) of a filled row. Over the number column, or
  // outside the filled rows, it is false.
  if (row < 1 || row > ModelOf(grid)->ServiceCount()) return false;
  if (column == 0) {
    // Over the numbers a drag marks a range of rows.
    grid->viewport()->setCursor(Qt::ArrowCursor);
    grid->SetRangeSelect(true);
    return false;
  }
  // Over the names a drag carries the service.
  grid->viewport()->setCursor(Qt::PointingHandCursor);
  grid->SetRangeSelect(false);
  return column == 1;
}

void FavoritePage::GridMouseUp(PageGridView& grid) {
  if (!Loaded()) return;
  FavoriteGridModel* model = ModelOf(&grid);
  int top, bottom;
  grid.SelectionSpan(&top, &bottom);
  // The marks are toggled only when the last press or move was on the number column inside the
  // filled rows and the selection spans more than one row. For example, rows 3 to 5 flip three
  // marks, while a single row flips none here; a double click handles that case.
  if (m_lastRow >= 1 && m_lastRow <= model->ServiceCount() && m_lastColumn == 0 && bottom > top)
    for (int r = top; r <= bottom; ++r)
      if (model->ServiceAtRow(r) >= 0) m_db.ToggleServiceMark(model->ServiceAtRow(r));
  grid.viewport()->update();
}

void FavoritePage::GridDblClick(PageGridView& grid) {
  if (!Loaded()) return;
  // The cell recorded at the last press or move is used, not the grid's current row, so only a
  // double click on the number column toggles a mark.
  const int s = ModelOf(&grid)->ServiceAtRow(m_lastRow);
  if (m_lastColumn != 0 || s < 0) return;
  m_db.ToggleServiceMark(s);
  grid.viewport()->update();
}

void FavoritePage::GridToggleMark(PageGridView& grid) {
  if (!Loaded()) return;
  const int s = ModelOf(&grid)->ServiceAtRow(grid.Row());
  if (s < 0) return;
  m_db.ToggleServiceMark(s);
  grid.viewport()->update();
}

bool FavoritePage::GridDragOver(PageGridView& grid, const QString& source) {
  // The service list accepts drags from the group grids, but GridDragDrop ignores a drop on it.
  if (&grid == m_XSG_FavSer) return source != kFavSer;
  // A service cannot go from one group straight into another.
  return source == kFavSer || source == grid.objectName();
}

void FavoritePage::GridDragDrop(PageGridView& grid, const QString& source, int column, int row) {
  if (&grid == m_XSG_FavSer) return;  // a drop on the service list does nothing
  XSG_Fav1DragDrop(&grid, source, column < 0 ? -1 : row);
}

void FavoritePage::XSG_Fav1DragDrop(PageGridView* grid, const QString& source, int row) {
  // The acceptance rule of GridDragOver is applied again here for calls that come straight to this
  // slot.
  if (!Loaded() || grid == m_XSG_FavSer || !GridDragOver(*grid, source)) return;
  // Language groups hold no services and nothing is added to them.
  if (LanguageMode()) return;
  const int group = GroupOfTag(TagOf(grid));
  if (group < 0) return;
  const uint32_t bit = 1u << group;
  int gridRow = 1;
  if (source == kFavSer) {
    // The add is one undo step. Afterwards every service slot is unmarked and the pending cut is
    // cleared, so later drops and paints start without marks.
    Edit(tr("Favorite", "undo step").toStdString(), [&] { AddServicesToGroup(group, bit); });
    for (int s = 0; s < dblayout::kServiceCount; ++s) m_db.SetServiceMark(s, false);
    m_form.SetCutPending(false);
    m_XSG_FavSer->viewport()->update();
  } else {
    // `from` is the row recorded at the drag's last press or move, and m_lastRow then moves to the
    // drop row. A drop on the same row, past the filled rows, or beside the columns (row -1)
    // changes nothing.
    const int from = m_lastRow;
    if (row >= 0) m_lastRow = row;
    if (from == row || row < 1 || row > ModelOf(grid)->ServiceCount()) return;
    Edit(tr("Favorite", "undo step").toStdString(), [&] { ReorderGroup(group, bit, from, row); });
    gridRow = row;
  }
  // After an add the grid's current row goes back to 1; after a reorder it follows the moved
  // service to the drop row.
  FillFavoriteGroupGrid(bit);
  grid->SetRow(gridRow);
}

void FavoritePage::AddServicesToGroup(int group, uint32_t bit) {
  auto alreadyListed = [this](int s) {
    //: Notice when a dropped service is already in the favorite group; %1 is its name
    Warn(tr("Sevice %1 is already in list and will not be added.").arg(FromRecord(m_db.GetServiceName(s))));
  };
  const std::vector<int>& all = ModelOf(m_XSG_FavSer)->Services();
  int marked = 0;
  for (int s : all) marked += m_db.IsServiceMarked(s) ? 1 : 0;
  // With two or more marks in the service list, each marked service is added in list order, and
  // those already in the group are reported and skipped. Adding stops after the full notice, or
  // once the group reaches its capacity. With zero or one mark, only the current service is added,
  // and only if it is used.
  if (marked > 1) {
    for (int s : all) {
      if (!m_db.IsServiceMarked(s)) continue;
      bool full = false;
      if (m_db.IsServiceInFavorite(s, bit))
        alreadyListed(s);
      else
        m_db.ToggleServiceFavorite(s, bit, &full);
      if (full) Warn(GroupFullText());
      if (full || m_db.GetFavoriteGroupCount(group) >= kGroupCapacity) break;
    }
    return;
  }
  const int s = m_db.GetCurrentService();
  if (!m_db.IsServiceUsed(s)) return;
  if (m_db.IsServiceInFavorite(s, bit))
    alreadyListed(s);
  else if (m_db.GetFavoriteGroupCount(group) < kGroupCapacity)
    m_db.ToggleServiceFavorite(s, bit);
  else
    Warn(GroupFullText());
}

void FavoritePage::ReorderGroup(int group, uint32_t bit, int from, int to) {
  ShowGroupView(bit);
  // A block move is used when more than one service is marked. Whether the block goes after or
  // before the service at the target row depends on whether its first entry's view position lies
  // above `to`.
  if (m_db.CountMarkedServices() > 1) {
    const int first = m_db.GatherFavoriteEntries(group, m_db.MarkedOrCurrentServices());
    m_db.BuildFavoriteServiceView(bit);
    const int firstRow = m_db.FindServiceViewPosition(first);
    const int anchor = m_db.GetServiceViewEntry(to);
    const std::vector<int> block = m_db.MarkedOrCurrentServices();
    if (firstRow < to)
      m_db.MoveFavoriteEntriesAfter(group, block, anchor);
    else
      m_db.MoveFavoriteEntriesBefore(group, block, anchor);
  } else {
    // `group % 4 + 1` is the tag of the grid that shows the group on its page; for example, group
    // 6 is shown by tag 3.
    FavoriteGridModel* model = ModelOf(GroupGrid(group % 4 + 1));
    const int service = model->ServiceAtRow(from);
    const int anchor = model->ServiceAtRow(to);
    if (service < 0 || anchor < 0) return;
    if (from < to)
      m_db.MoveFavoriteEntryAfter(group, service, anchor);
    else
      m_db.MoveFavoriteEntryBefore(group, service, anchor);
  }
  // The view is rebuilt in the new order so that the refill in XSG_Fav1DragDrop shows it.
  m_db.BuildFavoriteServiceView(bit);
}

// ---- Context menu of the group grids ---------------------------------------------------------

void FavoritePage::PM_FavDelClick(PageGridView* grid) {
  if (!Loaded() || LanguageMode() || !grid || grid == m_XSG_FavSer) return;
  const int group = GroupOfTag(TagOf(grid));
  if (group < 0) return;
  const uint32_t bit = 1u << group;
  std::vector<int> chosen;
  FavoriteGridModel* model = ModelOf(grid);
  // The marked services shown in this grid are chosen; with none marked, the service at the
  // current row is used; with neither, nothing is done.
  for (int s : model->Services())
    if (m_db.IsServiceMarked(s)) chosen.push_back(s);
  if (chosen.empty() && model->ServiceAtRow(grid->Row()) >= 0)
    chosen.push_back(model->ServiceAtRow(grid->Row()));
  if (chosen.empty()) return;
  Edit(tr("Favorite", "undo step").toStdString(), [&] {
    for (int s : chosen)
      if (m_db.IsServiceInFavorite(s, bit)) m_db.ToggleServiceFavorite(s, bit);
  });
  for (int s : chosen) m_db.SetServiceMark(s, false);  // a mark left behind would ride along on the next drop
  // The current row is saved before the refill and set back after it.
  const int row = grid->Row();
  FillFavoriteGroupGrid(bit);
  grid->SetRow(row);
  m_XSG_FavSer->viewport()->update();
}

void FavoritePage::PM_FavSelectClick(PageGridView* grid, int command) {
  if (!Loaded() || !grid) return;
  // Only services shown in this grid are affected. Marks are kept per service in the database, so
  // the service list is repainted too.
  for (int s : ModelOf(grid)->Services()) {
    if (command == 2)
      m_db.ToggleServiceMark(s);
    else
      m_db.SetServiceMark(s, command == 0);
  }
  grid->viewport()->update();
  m_XSG_FavSer->viewport()->update();
}
