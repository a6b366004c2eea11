#pragma once
// The accounts grid `StringGrid1`: hidden path column, name, password,
// status, extra time and group; one empty row at the end stands for a new record. Rows
// of non-students are drawn bold, denied accounts red, and a text wider than
// its column is cut and ends in "...".

#include "admin/core/account_row.h"

#include <QList>
#include <QTableWidget>

namespace examora::admin {

class AccountGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum Column
    {
        PathColumn,
        NameColumn,
        PasswordColumn,
        RoleColumn,
        GroupColumn,
        ExtraTimeColumn // shown before the group column
    };

    explicit AccountGrid(QWidget* parent = nullptr);

    // Data rows, then the empty last row.
    void setAccounts(const QList<AccountRow>& rows);
    // The data rows in the order shown (the empty last row excluded).
    QList<AccountRow> accounts() const;
    AccountRow rowAt(int row) const;
    // The extra time mark of each data row, in the order shown.
    void setExtraTimeMarks(const QStringList& marks);
    QString extraTimeMark(int row) const;
    bool isEmptyLastRow(int row) const { return row == rowCount() - 1; }
};

} // namespace examora::admin
