/*
 * Applies the shared grid setup: hidden row headings with rows kGridRowHeight high, left-aligned
 * column headings that may shrink to zero, no horizontal scroll bar, single whole-row selection,
 * no editing and an 8-point MS Sans Serif font.
 */
#include "grid_style.h"

#include <QHeaderView>
#include <QTableView>

namespace examora::stats {

void styleGrid(QTableView* grid, const QString& objectName)
{
    grid->setObjectName(objectName);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

} // namespace examora::stats
