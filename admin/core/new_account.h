#pragma once
// A new account: a random key file name that no file has yet and an
// automatic password of random digits. The random generator is a
// parameter so that tests can fix it.

#include "admin/core/account_row.h"
#include "common/core/result.h"

#include <QString>
#include <QStringView>

#include <optional>

class QRandomGenerator;

namespace examora::admin {

constexpr int kMinAutoPasswordDigits = 3;
constexpr int kMaxAutoPasswordDigits = 30;
constexpr int kDefaultAutoPasswordDigits = 10;
// A click on the empty last row always prepares a password of this length.
constexpr int kFreshRowPasswordDigits = 10;
inline const QString kNewAccountName = QStringLiteral("Lazy");

// PersonsFolder + eight random digits (leading zeros kept) + ".KEY", drawn
// again while a file of that name exists (letter case ignored).
QString NewKeyFileName(const QString& personsFolder, QRandomGenerator& random);

// `digits` random decimal digits.
QString AutoPassword(int digits, QRandomGenerator& random);

// The number of digits in the auto-password field: a whole number 3..30.
Result<int> parseAutoPasswordDigits(QStringView text);

// A record not yet written: new file name, "Lazy", a student, an automatic password.
AccountRow freshAccount(const QString& personsFolder, int digits, QRandomGenerator& random);

} // namespace examora::admin
