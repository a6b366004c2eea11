/*
 * Checks which account rows ListAccounts returns for an administrator or a teacher session, which
 * group tabs collectGroupList offers, how key files that cannot be read are reported, and how
 * sortByUserName orders names. The fixture starts from the demo key files and adds a second
 * administrator saved by 10000001.KEY. Each test opens a session through sessionOf with a key
 * file, a role and an entered password, then lists. Expected lists are given in sorted name order,
 * so each comparison also checks the order of the listing.
 */
#include "admin/core/account_listing.h"
#include "admin/core/admin_texts.h"
#include "tests/admin/admin_fixture.h"

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

using testing::demoKeyFiles;
using testing::PersonsFixture;

// Keeps the rows in their given order, so comparing its result also checks how the listing was
// sorted.
QStringList namesOf(const QList<AccountRow>& rows)
{
    QStringList names;
    for (const AccountRow& row : rows)
        names.append(row.userName);
    return names;
}

class ListingTest : public ::testing::Test
{
protected:
    ListingTest() : m_persons(demoKeyFiles())
    {
        // The fields are key file name, password, role, owner key file, user name and group. This
        // record has the same role as the session's own record, and the next test expects it to
        // stay hidden.
        m_persons.add(
            {"10000008.KEY", "8888", "Администратор", "10000001.KEY", "Второй Админ", ""});
    }
    PersonsFixture m_persons;
};

TEST_F(ListingTest, AdministratorSeesEveryoneButOtherAdministrators)
{
    const AdminSession admin = m_persons.sessionOf("10000001.KEY", kRoleAdministrator, "1111");
    const AccountListing listing = ListAccounts(admin, std::nullopt);
    EXPECT_TRUE(listing.skipped.isEmpty());
    // Every non-administrator record plus the session's own record, sorted. "Второй Админ" is
    // absent even though this administrator saved it.
    EXPECT_EQ(namesOf(listing.rows),
              QStringList({"Администратор Демо", "Иванов Иван", "Кузнецов Пётр", "Орлов Олег",
                           "Петрова Анна Сергеевна", "Сидорова Мария"}));
    // Row 1 is "Иванов Иван", so this checks that path, password and group come from 10000003.KEY.
    EXPECT_EQ(listing.rows[1].path, m_persons.keyPath("10000003.KEY"));
    EXPECT_EQ(listing.rows[1].password, "3333");
    EXPECT_EQ(listing.rows[1].group, "ИТ-11");
}

TEST_F(ListingTest, AdministratorWhoChangedHisPasswordNoLongerSeesHimself)
{
    // The stored password is 1111, so with 0000 entered the own record is not recognised and drops
    // out like any other administrator's record.
    const AdminSession admin = m_persons.sessionOf("10000001.KEY", kRoleAdministrator, "0000");
    EXPECT_FALSE(namesOf(ListAccounts(admin, std::nullopt).rows).contains("Администратор Демо"));
}

TEST_F(ListingTest, TeacherSeesOwnRecordAndTheRecordsHeSaved)
{
    const AdminSession teacher = m_persons.sessionOf("10000002.KEY", kRoleTeacher, "2222");
    // The teacher's own row plus the three records whose owner is 10000002.KEY. "Орлов Олег" and
    // the administrator are left out.
    EXPECT_EQ(
        namesOf(ListAccounts(teacher, std::nullopt).rows),
        QStringList({"Иванов Иван", "Кузнецов Пётр", "Петрова Анна Сергеевна", "Сидорова Мария"}));
}

TEST_F(ListingTest, TeacherWithoutAccountsSeesOnlyHimself)
{
    // Saved by the administrator, so no record in the folder names this teacher as its owner.
    m_persons.add({"20000000.KEY", "2000", "Преподаватель", "10000001.KEY", "Новый Учитель", ""});
    const AdminSession teacher = m_persons.sessionOf("20000000.KEY", kRoleTeacher, "2000");
    EXPECT_EQ(namesOf(ListAccounts(teacher, std::nullopt).rows), QStringList({"Новый Учитель"}));
}

TEST_F(ListingTest, OwnerPathFromAnotherMachineIsMatchedByKeyFileNameIgnoringCase)
{
    // Written directly with a Windows owner path and a lower-case .key ending. Only the file name
    // part matches the teacher's key file.
    m_persons.folder().writeEncoded(
        "PASSWORD/30000000.KEY",
        {"3000", "Студент", "C:\\EXAMORA\\PASSWORD\\10000002.key", "Windows Студент", "ИТ-11"});
    const AdminSession teacher = m_persons.sessionOf("10000002.KEY", kRoleTeacher, "2222");
    EXPECT_TRUE(namesOf(ListAccounts(teacher, std::nullopt).rows).contains("Windows Студент"));
}

TEST_F(ListingTest, GroupTabListsOnlyThatGroupExactly)
{
    m_persons.add({"10000009.KEY", "9999", "Студент", "10000001.KEY", "Строчный", "ит-11"});
    const AdminSession admin = m_persons.sessionOf("10000001.KEY", kRoleAdministrator, "1111");
    // "Строчный" is in "ит-11", so a group that differs only in letter case gets no row.
    EXPECT_EQ(namesOf(ListAccounts(admin, QStringLiteral("ИТ-11")).rows),
              QStringList({"Иванов Иван", "Сидорова Мария"}));
    // An empty group, unlike std::nullopt, picks the records without a group. Here that is only
    // the demo administrator, since "Второй Админ" is hidden as another administrator.
    EXPECT_EQ(namesOf(ListAccounts(admin, QString()).rows), QStringList({"Администратор Демо"}));
}

TEST_F(ListingTest, GroupListSkipsAdministratorsAndForeignRecords)
{
    const AdminSession admin = m_persons.sessionOf("10000001.KEY", kRoleAdministrator, "1111");
    // In the administrator's view: the teacher's department and the two student groups.
    EXPECT_EQ(collectGroupList(admin).groups,
              QStringList({"Кафедра информатики", "ИТ-11", "ЭК-21"}));
    m_persons.add({"10000010.KEY", "1010", "Студент", "10000002.KEY", "Без Группы", ""});
    // A student without a group makes no nameless tab.
    EXPECT_EQ(collectGroupList(admin).groups,
              QStringList({"Кафедра информатики", "ИТ-11", "ЭК-21"}));
    const AdminSession teacher = m_persons.sessionOf("10000002.KEY", kRoleTeacher, "2222");
    // For the teacher the list drops "Кафедра информатики", which the login test shows is the
    // group of his own record.
    EXPECT_EQ(collectGroupList(teacher).groups, QStringList({"ИТ-11", "ЭК-21"}));
    // The group-less student still appears in the unfiltered listing.
    EXPECT_TRUE(namesOf(ListAccounts(teacher, std::nullopt).rows).contains("Без Группы"));
}

TEST_F(ListingTest, UnreadableKeyFileIsLeftOutAndNamed)
{
    // Overwrites the key file of "Сидорова Мария" with a single line that cannot be read as a
    // record.
    m_persons.folder().write("PASSWORD/10000004.KEY", "x\r\n");
    const AdminSession admin = m_persons.sessionOf("10000001.KEY", kRoleAdministrator, "1111");
    const AccountListing listing = ListAccounts(admin, std::nullopt);
    // The other rows are still listed, so one bad file does not stop the listing.
    EXPECT_EQ(namesOf(listing.rows),
              QStringList({"Администратор Демо", "Иванов Иван", "Кузнецов Пётр", "Орлов Олег",
                           "Петрова Анна Сергеевна"}));
    ASSERT_EQ(listing.skipped.size(), 1);
    EXPECT_EQ(listing.skipped[0].fileName, "10000004.KEY");
    const GroupList groups = collectGroupList(admin);
    // "ИТ-11" remains because of "Иванов Иван", and the group list reports the same skipped file
    // with the same reason.
    EXPECT_EQ(groups.groups, QStringList({"Кафедра информатики", "ИТ-11", "ЭК-21"}));
    EXPECT_EQ(groups.skipped, listing.skipped);

    const QString warning = skippedKeyFilesWarning(groups.skipped);
    // Each skipped file appears as its name, a dash and its reason. With nothing skipped the
    // warning is empty.
    EXPECT_TRUE(warning.contains("10000004.KEY — " + groups.skipped[0].reason));
    EXPECT_TRUE(skippedKeyFilesWarning({}).isEmpty());
}

TEST(SortByUserNameTest, FollowsTheRussianAlphabet)
{
    QList<AccountRow> rows;
    for (const char* name :
         {"яков", "Яков", "ivan", "Zed", "ёж", "Ян", "ivan", "Ёлкин", "Алексеев", "Егоров"})
        rows.append({QString(), QString::fromUtf8(name), QString(), QString(), QString()});
    // Index 6 is the second "ivan". Marking it shows whether equal names keep their input order.
    rows[6].password = "second";
    // Case is ignored in the main comparison: "Zed" follows "ivan" although capital Z comes before
    // small i by code point. Where names differ only by case, the expected order puts "Яков"
    // before "яков", the reverse of their input order.
    sortByUserName(rows);
    // Ё stands with Е, not before А; letter case does not split the alphabet.
    EXPECT_EQ(namesOf(rows), QStringList({"ivan", "ivan", "Zed", "Алексеев", "Егоров", "ёж",
                                          "Ёлкин", "Яков", "яков", "Ян"}));
    EXPECT_EQ(rows[1].password, "second"); // equal names keep their order
}

} // namespace
} // namespace examora::admin
