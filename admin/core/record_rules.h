#pragma once
// Rules of the record dialog and of the accounts grid that do not depend
// on the widgets.

#include <QString>
#include <QStringList>

#include <functional>

namespace examora::admin {

// The roles the dialog's role list offers for a record: the three roles,
// and the record's own text too when it is none of them ("Нет доступа", or
// a text a file brought along), so that the dialog shows what is stored and
// saving keeps it unless the administrator picks a role.
QStringList dialogRoleItems(const QString& recordRole);

// A cell text cut from its end until it is no wider than `maxWidth`, then
// followed by "..."; a text that fits is returned unchanged.
QString cutToWidth(const QString& text, int maxWidth,
                   const std::function<int(const QString&)>& widthOf);

} // namespace examora::admin
