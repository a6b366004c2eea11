/*
 * Tests saving and showing extra exam time for accounts in the demo persons folder, as seen by a
 * teacher session and an administrator session. saveExtraTime writes to the accommodations file;
 * readAccommodations, extraTimeMark and extraTimeForm then read back what the successful cases
 * stored, so the table's cases run in order and depend on one another. A damaged accommodations
 * file must give a failure that names the file instead of a form.
 */
#include "admin/core/extra_time.h"
#include "tests/admin/admin_fixture.h"

#include "common/core/accounts.h"

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

using testing::demoKeyFiles;
using testing::PersonsFixture;

AccountRow rowOf(const PersonsFixture& persons, const QString& name, const QString& group)
{
    // Only the key path and group are filled, since the calls under test identify the account and
    // its group from these two fields.
    return AccountRow{persons.keyPath(name), QString(), QString(), QString(), group};
}

} // namespace

TEST(ExtraTime, ATeacherSetsItOnlyForHisStudentsAndWholeGroupsOfThem)
{
    const PersonsFixture persons(demoKeyFiles());
    const AdminSession teacher = persons.sessionOf("10000002.KEY", kRoleTeacher, "2222");
    const AdminSession administrator =
        persons.sessionOf("10000001.KEY", kRoleAdministrator, "1111");
    // The first field is false in the factor choice and true in the minutes choice, which the
    // later marks show as an account setting and a group setting.
    const ExtraTimeChoice factor{false, ExtraTime::factor(150), 200};
    const ExtraTimeChoice groupMinutes{true, ExtraTime::extraMinutes(10), 100};

    const struct
    {
        const char* what;
        AdminSession viewer;
        QString keyFile;
        QString group;
        ExtraTimeChoice choice;
        QString error; // empty: saved
    } cases[] = {
        {"his student", teacher, "10000003.KEY", "ИТ-11", factor, ""},
        {"a group of his students only", teacher, "10000004.KEY", "ИТ-11", groupMinutes, ""},
        {"an account of another owner", teacher, "10000006.KEY", "ЭК-21", factor,
         "больше нет среди тех, которые Вы ведёте"},
        {"a group with an account of another owner", teacher, "10000005.KEY", "ЭК-21", groupMinutes,
         "В группе «ЭК-21» есть учётные записи, которые ведёте не Вы"},
        {"an account without a group", administrator, "10000001.KEY", "", groupMinutes,
         "нет группы"},
        {"a removed account", administrator, "10000009.KEY", "", factor, "больше нет"},
        {"the administrator, any group", administrator, "10000005.KEY", "ЭК-21", groupMinutes, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<Accommodations> result =
            saveExtraTime(c.viewer, rowOf(persons, c.keyFile, c.group), c.choice);
        EXPECT_EQ(result.ok(), c.error.isEmpty());
        // An empty expected error is contained in any reason, so this check only matters for the
        // failing cases.
        EXPECT_TRUE(result.reason().contains(c.error)) << result.reason().toStdString();
    }

    const Accommodations settings = readAccommodations(persons.personsFolder()).accommodations;
    EXPECT_EQ(extraTimeMark(settings, rowOf(persons, "10000003.KEY", "ИТ-11")),
              "×1,5, размер 200 %");
    EXPECT_EQ(extraTimeMark(settings, rowOf(persons, "10000004.KEY", "ИТ-11")), "+10 мин (группа)");
    // The teacher's save for this account was refused, but the administrator's group save for
    // ЭК-21 in the last case covers it.
    EXPECT_EQ(extraTimeMark(settings, rowOf(persons, "10000006.KEY", "ЭК-21")), "+10 мин (группа)");
    // The account without a group, whose save failed, shows no mark.
    EXPECT_EQ(extraTimeMark(settings, rowOf(persons, "10000001.KEY", "")), "");

    const Result<ExtraTimeForm> form =
        extraTimeForm(teacher, rowOf(persons, "10000003.KEY", "ИТ-11"));
    ASSERT_TRUE(form) << form.reason().toStdString();
    EXPECT_EQ(form->accountTime, ExtraTime::factor(150));
    EXPECT_EQ(form->groupTime, ExtraTime::extraMinutes(10));
    EXPECT_EQ(form->scalePercent, 200);
    EXPECT_TRUE(form->groupAllowed);
    const Result<ExtraTimeForm> otherGroup =
        extraTimeForm(teacher, rowOf(persons, "10000005.KEY", "ЭК-21"));
    ASSERT_TRUE(otherGroup) << otherGroup.reason().toStdString();
    // The second form is refused the group setting because ЭК-21 holds an account the teacher does
    // not own, while every account in ИТ-11 is his.
    EXPECT_FALSE(otherGroup->groupAllowed);
}

TEST(ExtraTime, ADamagedFileGivesNoFormButItsReason)
{
    PersonsFixture persons(demoKeyFiles());
    // Replaces the accommodations file with text that is not in its format.
    persons.folder().write("PASSWORD/" + kAccommodationsFileName, "not the settings\r\n");
    const AdminSession administrator =
        persons.sessionOf("10000001.KEY", kRoleAdministrator, "1111");
    const Result<ExtraTimeForm> form =
        extraTimeForm(administrator, rowOf(persons, "10000003.KEY", "ИТ-11"));
    ASSERT_FALSE(form.ok());
    EXPECT_TRUE(form.reason().contains(kAccommodationsFileName)) << form.reason().toStdString();
}

} // namespace examora::admin
