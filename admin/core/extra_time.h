#pragma once
// Extra time and large size in the accounts window (common/core/accommodations.h
// holds the rules and the file). Who may set them follows the listing's
// visibility: an administrator for every account he sees, a teacher for the
// accounts he sees (his students) and for a group only when he sees every
// account of it. The account is read again right before the change.

#include "admin/core/account_row.h"
#include "admin/core/admin_session.h"

#include "common/core/accommodations.h"
#include "common/core/result.h"

#include <QString>
#include <QStringList>

namespace examora::admin {

// What the dialog starts with for the highlighted account.
struct ExtraTimeForm
{
    QString accountLabel; // "Name (group)"
    QString keyFileName;
    QString group;
    ExtraTime accountTime;
    ExtraTime groupTime;
    int scalePercent = kMinScalePercent;
    bool groupAllowed = false; // the viewer may set the group's time
};
// A damaged accommodations file gives its reason instead: nothing can be
// changed until it is mended.
Result<ExtraTimeForm> extraTimeForm(const AdminSession& viewer, const AccountRow& account);

// The dialog's choice.
struct ExtraTimeChoice
{
    bool forGroup = false;
    ExtraTime time;
    int scalePercent = kMinScalePercent; // for the account only
};
// Checks that the viewer may, then writes the accommodations file; the error says why not.
Result<Accommodations> saveExtraTime(const AdminSession& viewer, const AccountRow& account,
                                     const ExtraTimeChoice& choice);

// The grid's mark of each account: its own setting, else its group's (with
// "(группа)"), and its size; empty when none.
QString extraTimeMark(const Accommodations& accommodations, const AccountRow& account);
QStringList extraTimeMarks(const Accommodations& accommodations, const QList<AccountRow>& rows);

} // namespace examora::admin
