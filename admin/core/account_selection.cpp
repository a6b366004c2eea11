/*
 * Maps the grid's highlighted row to the record a command acts on and builds the confirmation
 * questions naming it; rowToHighlight restores the highlight by key file path after the grid is
 * relisted.
 */
#include "account_selection.h"

#include "admin/core/account_writer.h"
#include "admin/core/admin_texts.h"

namespace examora::admin {
namespace {

QString questionAbout(const QString& question, const AccountRow& record)
{
    return question + QStringLiteral("\n\n") + accountLabel(record);
}

} // namespace

std::optional<AccountRow> commandTarget(const QList<AccountRow>& rows, int highlighted,
                                        const std::optional<AccountRow>& fresh)
{
    // Index rows.size() is the empty row below the data and stands for the fresh record; any other
    // index, e.g. -1, targets nothing.
    if (highlighted >= 0 && highlighted < rows.size())
        return rows[highlighted];
    if (highlighted == rows.size())
        return fresh;
    return std::nullopt;
}

int rowToHighlight(const QList<AccountRow>& rows, const QString& path)
{
    // An empty path matches no row, so nothing is highlighted.
    if (path.isEmpty())
        return -1;
    for (int row = 0; row < rows.size(); ++row) {
        // Compared by sameKeyFilePath, so a difference in letter case or relative spelling still
        // finds the row.
        if (sameKeyFilePath(rows[row].path, path))
            return row;
    }
    return -1;
}

QString accountLabel(const AccountRow& record)
{
    // An account without a group is labelled kNoGroup rather than showing empty brackets.
    const QString group = record.group.isEmpty() ? kNoGroup : record.group;
    return QStringLiteral("%1 (%2)").arg(record.userName, group);
}

QString denyQuestion(const AccountRow& record)
{
    return questionAbout(kDenyQuestion, record);
}

QString deleteQuestion(const AccountRow& record)
{
    return questionAbout(kDeleteQuestion, record);
}

} // namespace examora::admin
