/*
 * Checks a key file's fields before it is written, builds the dialog's role list and shortens grid
 * cell text to a pixel width.
 */
#include "record_rules.h"

#include "admin/core/admin_login.h"
#include "admin/core/admin_texts.h"
#include "common/core/visible_text.h"

namespace examora::admin {

Result<void> checkAccountFields(const QString& userName, const QString& password,
                                const QString& group, const QString& role,
                                const QString& ownerStamp)
{
    // The members refer to the arguments. That is sound only while the array stays inside this
    // call.
    struct Field
    {
        const QString& caption;
        const QString& text;
        int longest;
    };
    const Field fields[] = {
        {kNameField, userName, kMaxNameLength},     {kPasswordField, password, kMaxPasswordLength},
        {kGroupField, group, kMaxGroupLength},      {kRoleField, role, kMaxRoleLength},
        {kOwnerField, ownerStamp, kMaxOwnerLength},
    };
    // Fields are checked in the order name, password, group, role, owner, and only the first
    // problem is reported. Length is tested before control characters.
    for (const Field& field : fields) {
        if (field.text.size() > field.longest)
            return Failure{
                // A 300-character name reports the name caption, then 255, then 300.
                kFieldTooLongText.arg(field.caption).arg(field.longest).arg(field.text.size())};
        const QString control = firstControlCharacter(field.text);
        if (!control.isEmpty())
            return Failure{kFieldControlText.arg(field.caption, control)};
    }
    return {};
}

QStringList dialogRoleItems(const QString& recordRole)
{
    QStringList items = roleChoices();
    // An unknown record role is appended after the standard choices, so the list still shows what
    // the file holds.
    if (!items.contains(recordRole))
        items.append(recordRole);
    return items;
}

QString cutToWidth(const QString& text, int maxWidth,
                   const std::function<int(const QString&)>& widthOf)
{
    // The width is measured on the text alone. The "..." added after cutting is not counted
    // against maxWidth.
    if (widthOf(text) <= maxWidth)
        return text;
    QString cut = text;
    // One character is chopped per step and widthOf is called each time. When nothing fits, the
    // result is just "...".
    while (!cut.isEmpty() && widthOf(cut) > maxWidth)
        cut.chop(1);
    return cut + QStringLiteral("...");
}

} // namespace examora::admin
