/*
 * Creates the parts of a not-yet-written account: a free random key file name and a random digit
 * password.
 */
#include "new_account.h"

#include "admin/core/admin_texts.h"
#include "common/core/accounts.h"
#include "common/core/folder_listing.h"
#include "common/core/strict_int.h"

#include <QRandomGenerator>

namespace examora::admin {

QString NewKeyFileName(const QString& personsFolder, QRandomGenerator& random)
{
    // bounded gives 0 to 99,999,999, padded to eight digits, so 42 becomes "00000042.KEY".
    constexpr quint32 kNameCount = 100'000'000; // eight digits
    for (;;) {
        const QString name =
            QStringLiteral("%1.KEY").arg(random.bounded(kNameCount), 8, 10, QLatin1Char('0'));
        // The path is joined by plain concatenation, so personsFolder must already end in a
        // separator. The loop runs until it finds a name with no file under any letter case.
        if (findFileIgnoringCase(personsFolder, name).isEmpty())
            return personsFolder + name;
    }
}

QString AutoPassword(int digits, QRandomGenerator& random)
{
    QString password;
    // A zero or negative count reserves nothing and returns an empty password.
    password.reserve(qMax(digits, 0));
    for (int i = 0; i < digits; ++i)
        password += QChar(u'0' + random.bounded(10));
    return password;
}

Result<int> parseAutoPasswordDigits(QStringView text)
{
    // Surrounding spaces are allowed, so " 12 " gives 12, while "2", "31" or "1x" give the
    // invalid-field message.
    const std::optional<int> digits = parseStrictInt(text.trimmed());
    if (!digits || *digits < kMinAutoPasswordDigits || *digits > kMaxAutoPasswordDigits)
        return Failure{kAutoPasswordInvalid};
    return *digits;
}

AccountRow freshAccount(const QString& personsFolder, int digits, QRandomGenerator& random)
{
    AccountRow row;
    // The file name is drawn before the password, so a fixed generator always yields the same
    // pair.
    row.path = NewKeyFileName(personsFolder, random);
    row.userName = kNewAccountName;
    row.role = kRoleStudent;
    row.password = AutoPassword(digits, random);
    return row;
}

} // namespace examora::admin
