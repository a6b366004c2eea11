/*
 * Checks how new accounts get their key file name, an automatic digits-only password and their
 * default fields. The random generators are seeded, so each run draws the same numbers and the
 * expected names and passwords repeat.
 */
#include "admin/core/admin_texts.h"
#include "admin/core/new_account.h"
#include "common/core/accounts.h"
#include "tests/admin/admin_fixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

using testing::PersonsFixture;

TEST(NewKeyFileNameTest, AlwaysEightDigitsWithLeadingZeros)
{
    PersonsFixture persons;
    // Names come from draws below 100,000,000 padded to eight digits, so about one draw in ten
    // starts with 0. A thousand draws make a leading zero all but certain.
    QRandomGenerator random(42);
    const QRegularExpression form(QStringLiteral("^\\d{8}\\.KEY$"));
    bool leadingZeroSeen = false;
    for (int i = 0; i < 1000; ++i) {
        const QString path = NewKeyFileName(persons.personsFolder(), random);
        // The result is the full path: the persons folder followed by the bare file name.
        ASSERT_TRUE(path.startsWith(persons.personsFolder()));
        const QString name = path.mid(persons.personsFolder().size());
        ASSERT_TRUE(form.match(name).hasMatch()) << name.toStdString();
        leadingZeroSeen = leadingZeroSeen || name.startsWith(u'0');
    }
    EXPECT_TRUE(leadingZeroSeen);
}

TEST(NewKeyFileNameTest, DrawsAgainWhileTheNameIsTaken)
{
    PersonsFixture persons;
    QRandomGenerator first(7);
    const QString taken = NewKeyFileName(persons.personsFolder(), first);
    // Taken in small letters: a Windows disk would not tell the two apart.
    persons.folder().write("PASSWORD/" + taken.mid(persons.personsFolder().size()).toLower(), "1");
    // Same seed as first, so the first draw gives the taken name again and must be rejected.
    QRandomGenerator again(7);
    const QString next = NewKeyFileName(persons.personsFolder(), again);
    EXPECT_NE(next, taken);
    // Skipping exactly one bounded(100'000'000u) draw gives the name of the second try. This shows
    // that each try takes one such draw and that the loop stops at the first free name.
    EXPECT_EQ(next, [&] {
        QRandomGenerator replay(7);
        replay.bounded(100'000'000u);
        return NewKeyFileName(persons.personsFolder(), replay);
    }());
}

TEST(AutoPasswordTest, DigitsOnlyOfTheAskedLength)
{
    QRandomGenerator random(1);
    // Zero digits gives an empty password, which still matches ^\d*$.
    for (int digits : {0, 3, 10, 30}) {
        const QString password = AutoPassword(digits, random);
        EXPECT_EQ(password.size(), digits);
        EXPECT_TRUE(QRegularExpression("^\\d*$").match(password).hasMatch());
    }
}

// Text is trimmed before parsing, as " 12 " shows. Signs, exponents, values outside 3 to 30 and
// numbers too large for int are all refused.
TEST(AutoPasswordTest, FieldTakesWholeNumbersFromThreeToThirty)
{
    const struct
    {
        const char* text;
        std::optional<int> digits;
    } cases[] = {{"10", 10}, {"3", 3}, {"30", 30}, {" 12 ", 12}, {"2", {}},   {"31", {}},
                 {"0", {}},  {"", {}}, {"-5", {}}, {"abc", {}},  {"1e2", {}}, {"99999999999", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Result<int> digits = parseAutoPasswordDigits(QString::fromUtf8(c.text));
        EXPECT_EQ(digits ? std::optional<int>(*digits) : std::nullopt, c.digits);
        // A failure always carries kAutoPasswordInvalid as its reason; a success carries an empty
        // reason.
        EXPECT_EQ(digits.reason(), c.digits ? QString() : kAutoPasswordInvalid);
    }
}

TEST(FreshAccountTest, LazyStudentWithAutoPassword)
{
    PersonsFixture persons;
    QRandomGenerator random(3);
    // Five digits are asked for, so the password has length 5. The name is "Lazy", the role is
    // student and the group is empty.
    const AccountRow row = freshAccount(persons.personsFolder(), 5, random);
    EXPECT_EQ(row.userName, "Lazy");
    EXPECT_EQ(row.role, kRoleStudent);
    EXPECT_EQ(row.password.size(), 5);
    EXPECT_TRUE(row.group.isEmpty());
    EXPECT_TRUE(row.path.endsWith(".KEY"));
}

} // namespace
} // namespace examora::admin
