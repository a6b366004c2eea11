#pragma once
// The results list as the view shows it: the rows of the last pass, sorted as
// shown. A pass turns them into its own rows by the core's row update plan
// (planRowUpdates), inserting, changing and removing rows one range at a
// time, so that the view keeps its selection and scroll position. The cells'
// values come in roles of their own for the delegates, beside their texts.

#include "stats/core/list_update.h"
#include "stats/core/result_list.h"

#include <QAbstractTableModel>

namespace examora::stats {

enum ResultListRole : int
{
    kAttemptStateRole = Qt::UserRole + 1, // the row's AttemptState, as an int
    kRatioRole,                           // a ratio column's value (double); none when no number
};

class ResultsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const QList<ResultRow>& rows() const { return m_rows; }
    // The row `row`, or nothing past the ends.
    const ResultRow* row(int row) const;
    // Turns the shown rows into `next`, touching only the rows that changed; how it did.
    RowUpdatePlan showRows(const QList<ResultRow>& next);

private:
    QList<ResultRow> m_rows;
};

} // namespace examora::stats
