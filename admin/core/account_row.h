#pragma once
// One account as the accounts window shows it and as the record buffer and
// the record dialog hold it.

#include <QString>

namespace examora::admin {

struct AccountRow
{
    QString path; // full path of the key file
    QString userName;
    QString password;
    QString role; // a role or the status "Нет доступа"
    QString group;

    bool operator==(const AccountRow&) const = default;
};

} // namespace examora::admin
