/*
 * Holds the rows the results view shows and applies a RowUpdatePlan from planRowUpdates as model
 * signals. showRows groups the plan's removed, inserted and changed indexes into runs of
 * consecutive numbers with forEachRun. It then emits one remove, insert or dataChanged per run,
 * and finally takes the new list whole. data serves the display text, the attempt state and the
 * ratio values by role, and headerData gives the column titles.
 */
#include "results_table_model.h"

#include "stats/core/list_drawing.h"

namespace examora::stats {
namespace {

// Calls `range(first, last)` for each run of consecutive numbers in `rows`, which go up by one
// (or down by one when `descending`).
template <typename Range> void forEachRun(const QList<int>& rows, bool descending, Range range)
{
    // Ranges are always passed low to high, whatever the direction. For example, {7,6,5,2} taken
    // descending gives (5,7) then (2,2), and {1,2,4} ascending gives (1,2) then (4,4). Any number
    // that breaks the step starts a new run.
    const int step = descending ? -1 : 1;
    for (qsizetype start = 0; start < rows.size();) {
        qsizetype end = start;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + step)
            ++end;
        range(qMin(rows[start], rows[end]), qMax(rows[start], rows[end]));
        start = end + 1;
    }
}

} // namespace

int ResultsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kResultColumnCount;
}

const ResultRow* ResultsTableModel::row(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or a row past either end gives an empty QVariant for every role.
    const ResultRow* shown = index.isValid() ? row(index.row()) : nullptr;
    if (!shown)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return shown->cell(index.column());
    case kAttemptStateRole:
        return static_cast<int>(shown->state());
    case kRatioRole: {
        std::optional<double> ratio;
        // Only the answered-ratio and time-ratio columns carry a ratio. Other columns, and ratios
        // that ratioValue gives no number for, return an empty QVariant.
        if (index.column() == kColumnAnsweredRatio)
            ratio = ratioValue(shown->answeredRatio);
        else if (index.column() == kColumnTimeRatio)
            ratio = ratioValue(shown->timeRatio);
        return ratio ? QVariant(*ratio) : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kResultColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return resultListHeaders().value(section);
}

RowUpdatePlan ResultsTableModel::showRows(const QList<ResultRow>& next)
{
    const RowUpdatePlan plan = planRowUpdates(m_rows, next);
    // Removals go first and are walked as descending runs, so each removed range uses indexes of
    // the rows still present. Insertions follow as ascending runs, using indexes into next, and
    // each inserted run is filled from next before endInsertRows.
    forEachRun(plan.removed, true, [&](int first, int last) {
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
    });
    forEachRun(plan.inserted, false, [&](int first, int last) {
        beginInsertRows(QModelIndex(), first, last);
        m_rows.insert(first, last - first + 1, ResultRow());
        for (int row = first; row <= last; ++row)
            m_rows[row] = next[row];
        endInsertRows();
    });
    // Changed rows are copied from next in place, and each run gets a single dataChanged across
    // all columns.
    forEachRun(plan.changed, false, [&](int first, int last) {
        for (int row = first; row <= last; ++row)
            m_rows[row] = next[row];
        Q_EMIT dataChanged(index(first, 0), index(last, kResultColumnCount - 1));
    });
    m_rows = next; // the same rows, sharing the pass's storage
    return plan;
}

} // namespace examora::stats
