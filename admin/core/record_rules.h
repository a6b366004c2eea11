#pragma once
// Rules of the record dialog and of the accounts grid that do not depend
// on the widgets.

#include "common/core/result.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace examora::admin {

// The longest fields of a key file, in characters. The longest of them all
// stays far inside the key file's read bound, so that no record an
// administrator saves makes the folder unreadable to the programs.
constexpr int kMaxNameLength = 255;
constexpr int kMaxPasswordLength = 255;
constexpr int kMaxGroupLength = 255;
constexpr int kMaxRoleLength = 255;
constexpr int kMaxOwnerLength = 4096; // a key file's path

// Whether a key file with these fields may be written; when not (a field
// too long, or holding a control character: NUL, TAB, ESC, a line break,
// ...), the reason names the field for the user.
Result<void> checkAccountFields(const QString& userName, const QString& password,
                                const QString& group, const QString& role,
                                const QString& ownerStamp);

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
