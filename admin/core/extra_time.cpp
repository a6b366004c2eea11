/*
 * Builds and saves a dialog's extra-time and large-size settings for one account, and makes the
 * grid's short mark of those settings. extraTimeForm reads the accommodations file and fills the
 * form. saveExtraTime reads the account file again, checks that the viewer may change it, and
 * hands one AccommodationChange to changeAccommodations. Both use seesWholeGroup, so group rights
 * are worked out in the same way when the dialog opens and again when the choice is saved.
 * extraTimeMark and extraTimeMarks only read an Accommodations value that is already loaded.
 */
#include "extra_time.h"

#include "admin/core/account_listing.h"
#include "admin/core/account_selection.h"
#include "admin/core/admin_texts.h"

#include "common/core/accounts.h"
#include "common/core/folder_listing.h"

#include <QFileInfo>

namespace examora::admin {
namespace {

// Every account of the group is one the viewer sees.
bool seesWholeGroup(const AdminSession& viewer, const QString& group)
{
    // An account with no group has no group to set, so group rights are refused rather than
    // granted on an empty match.
    if (group.isEmpty())
        return false;
    // Account files that fail to read are skipped and do not block the group. A group that no
    // readable file names at all yields true.
    for (const QString& path : enumerateAccountFiles(viewer.personsFolder)) {
        const AccountRead account = readAccount(path);
        if (account.ok && account.record.group == group && !isListed(account.record, viewer))
            return false;
    }
    return true;
}

} // namespace

Result<ExtraTimeForm> extraTimeForm(const AdminSession& viewer, const AccountRow& account)
{
    // A damaged accommodations file stops the form here, so the dialog never opens on settings it
    // could not read.
    const AccommodationsRead read = readAccommodations(viewer.personsFolder);
    if (!read.problem.isEmpty())
        return Failure{read.problem};
    ExtraTimeForm form;
    form.accountLabel = accountLabel(account);
    // The key file's bare name is the key for the account's own settings, the same key that
    // saveExtraTime writes under.
    form.keyFileName = fileNameOf(account.path);
    form.group = account.group;
    form.accountTime = read.accommodations.accountTime(form.keyFileName);
    form.groupTime = read.accommodations.groupTime(form.group);
    form.scalePercent = read.accommodations.scaleFor(form.keyFileName);
    // This only decides what the dialog offers. saveExtraTime checks again against the account
    // files as they are then.
    form.groupAllowed = seesWholeGroup(viewer, form.group);
    return form;
}

Result<Accommodations> saveExtraTime(const AdminSession& viewer, const AccountRow& account,
                                     const ExtraTimeChoice& choice)
{
    // The account as it is now: it must still exist and be one the viewer sees.
    const AccountRead current = readAccount(account.path);
    // The row may be stale: the file may be gone, unreadable, or no longer listed for this viewer.
    // Any of these gives the same refusal.
    if (!QFileInfo::exists(account.path) || !current.ok || !isListed(current.record, viewer))
        return Failure{kExtraTimeNotYours.arg(accountLabel(account))};
    AccommodationChange change;
    if (choice.forGroup) {
        // The group is taken from the file just read, not from the row, so a group changed since
        // listing is the one checked and written.
        if (!seesWholeGroup(viewer, current.record.group))
            return Failure{current.record.group.isEmpty()
                               ? kExtraTimeNoGroup
                               : kExtraTimeGroupNotYours.arg(current.record.group)};
        change.target = AccommodationChange::Target::Group;
        change.name = current.record.group;
    } else {
        change.target = AccommodationChange::Target::Account;
        change.name = fileNameOf(account.path);
        // Only an account change carries a scale. A group change leaves the scale field as
        // AccommodationChange sets it by default.
        change.scale = choice.scalePercent;
    }
    change.time = choice.time;
    return changeAccommodations(viewer.personsFolder, QString(), change);
}

QString extraTimeMark(const Accommodations& accommodations, const AccountRow& account)
{
    const QString keyFileName = fileNameOf(account.path);
    QString mark = extraTimeText(accommodations.accountTime(keyFileName));
    // The account's own time wins. The group's time is shown only when the account's own text is
    // empty and the row has a group.
    if (mark.isEmpty() && !account.group.isEmpty()) {
        const QString group = extraTimeText(accommodations.groupTime(account.group));
        if (!group.isEmpty())
            mark = kExtraTimeOfGroup.arg(group);
    }
    const int scale = accommodations.scaleFor(keyFileName);
    // A scale at the minimum adds nothing. Above it, the scale mark follows any time after ", ",
    // or stands alone when there is no time.
    if (scale > kMinScalePercent)
        mark += (mark.isEmpty() ? QString() : QStringLiteral(", ")) + kScaleMark.arg(scale);
    return mark;
}

QStringList extraTimeMarks(const Accommodations& accommodations, const QList<AccountRow>& rows)
{
    QStringList marks;
    // The marks list keeps the order and count of rows, one entry per row, even when an entry is
    // empty.
    for (const AccountRow& row : rows)
        marks.append(extraTimeMark(accommodations, row));
    return marks;
}

} // namespace examora::admin
