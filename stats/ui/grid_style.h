#pragma once
// The look of the window's two grids, the results list and the detail's
// question grid: rows of one line, no row headings, whole rows selected,
// nothing edited.

class QString;
class QTableView;

namespace examora::stats {

constexpr int kGridRowHeight = 18;

void styleGrid(QTableView* grid, const QString& objectName);

} // namespace examora::stats
