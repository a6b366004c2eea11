#include "record_rules.h"

#include "admin/core/admin_login.h"
#include "common/core/accounts.h"

namespace examora::admin {

QStringList dialogRoleItems(const QString& recordRole)
{
    QStringList items = roleChoices();
    if (recordRole == kStatusDenied)
        items.append(kStatusDenied);
    return items;
}

QString keptDialogRole(const QString& text, bool mayAssignRoles)
{
    if (roleChoices().contains(text) || text == kStatusDenied)
        return text;
    return mayAssignRoles ? kRoleAdministrator : kRoleStudent;
}

QString cutToWidth(const QString& text, int maxWidth,
                   const std::function<int(const QString&)>& widthOf)
{
    if (widthOf(text) <= maxWidth)
        return text;
    QString cut = text;
    while (!cut.isEmpty() && widthOf(cut) > maxWidth)
        cut.chop(1);
    return cut + QStringLiteral("...");
}

} // namespace examora::admin
