#pragma once
// The group tabs under the accounts grid: "ВCE" (every group) first, then
// the group list in its order. The tab shown filters the listing and names
// the filter in the head of the exported user list.

#include <QStringList>

#include <optional>

namespace examora::admin {

QStringList groupTabCaptions(const QStringList& groups);

// The group that tab `tab` lists; nothing for "ВCE" or no tab at all.
std::optional<QString> groupOfTab(const QStringList& groups, int tab);

// The filter named in the exported list: the group, or "ВCE".
QString filterCaptionOfTab(const QStringList& groups, int tab);

} // namespace examora::admin
