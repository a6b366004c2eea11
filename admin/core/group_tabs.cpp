/*
 * Maps the group tabs' indices to captions and groups: tab 0 is the all-groups tab and tab n is
 * groups[n-1].
 */
#include "group_tabs.h"

#include "admin/core/admin_texts.h"

namespace examora::admin {

QStringList groupTabCaptions(const QStringList& groups)
{
    return QStringList{kAllTab} + groups;
}

std::optional<QString> groupOfTab(const QStringList& groups, int tab)
{
    // With groups {A, B}, tab 2 gives B, while tab 0, tab 3 or a negative tab gives nothing.
    if (tab < 1 || tab > groups.size())
        return std::nullopt;
    return groups.at(tab - 1);
}

QString filterCaptionOfTab(const QStringList& groups, int tab)
{
    // Any tab that names no group, in range or not, is captioned with the all-groups text.
    return groupOfTab(groups, tab).value_or(kAllTab);
}

} // namespace examora::admin
