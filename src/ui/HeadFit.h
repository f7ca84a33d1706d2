// Texts that are never cut: the head captions of a grid, and the items of a list that runs in
// columns.
#pragma once

class QListWidget;
class QTableView;

// Widens every shown column of `grid` whose head caption (with its picture and the style's
// margins) is wider than the column. Narrower captions leave the width as it is.
void FitHeadCaptions(QTableView* grid);

// Makes every column of `list` (a list that flows its items into columns) as wide as its widest
// item, so that no item is cut whatever the order of the items.
void FitListColumns(QListWidget* list);
