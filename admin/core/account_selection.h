#pragma once
// What the accounts window's commands act on: always the highlighted row,
// never a record remembered from an earlier click, and the questions name it.

#include "admin/core/account_row.h"

#include <QList>
#include <QString>

#include <optional>

namespace examora::admin {

// The highlighted data row; for the empty last row (index rows.size()) the
// fresh record prepared when it was highlighted; nothing when no row is.
std::optional<AccountRow> commandTarget(const QList<AccountRow>& rows, int highlighted,
                                        const std::optional<AccountRow>& fresh);

// The row to highlight after the grid was listed again: the row of the key
// file `path`, or -1 (none) when it is no longer listed.
int rowToHighlight(const QList<AccountRow>& rows, const QString& path);

// "Name (group)", so that a question says whom it is about.
QString accountLabel(const AccountRow& record);

// The deny and delete questions with the account they act on.
QString denyQuestion(const AccountRow& record);
QString deleteQuestion(const AccountRow& record);

} // namespace examora::admin
