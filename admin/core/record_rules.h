#pragma once
// Rules of the record dialog and of the accounts grid that do not depend
// on the widgets.

#include <QString>
#include <QStringList>

#include <functional>

namespace examora::admin {

// The roles the dialog's role list offers for a record: the three roles,
// and "Нет доступа" too for a denied record, so that saving it keeps the
// status.
QStringList dialogRoleItems(const QString& recordRole);

// The role text the dialog keeps: a role or "Нет доступа" stays; any other
// text becomes "Администратор" for a user who may give roles and "Студент"
// for one who may not, so that a teacher never hands out a role by saving.
QString keptDialogRole(const QString& text, bool mayAssignRoles);

// A cell text cut from its end until it is no wider than `maxWidth`, then
// followed by "..."; a text that fits is returned unchanged.
QString cutToWidth(const QString& text, int maxWidth,
                   const std::function<int(const QString&)>& widthOf);

} // namespace examora::admin
