// Column heads that are never cut: a grid's columns keep their widths unless a caption needs
// more room at the font the head is painted with.
#pragma once

class QTableView;

// Widens every shown column of `grid` whose head caption (with its picture and the style's
// margins) is wider than the column. Narrower captions leave the width as it is.
void FitHeadCaptions(QTableView* grid);
