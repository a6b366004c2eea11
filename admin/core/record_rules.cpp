#include "record_rules.h"

#include "admin/core/admin_login.h"

namespace examora::admin {

QStringList dialogRoleItems(const QString& recordRole)
{
    QStringList items = roleChoices();
    if (!items.contains(recordRole))
        items.append(recordRole);
    return items;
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
