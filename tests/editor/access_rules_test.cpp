// The access rules: the level cycle, the switches, "Запретить всем", the counts and the overview.

#include "editor/core/access_rules.h"

#include "common/core/test_format.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;

namespace {

// Each later check compares against these three exact level texts; accessLampOf gives each its own
// lamp, and any other text, even one differing only in letter case, falls to the limited lamp.
const QString kNone = AccessTexts::kNone;
const QString kUnlimited = AccessTexts::kUnlimited;
const QString kEdit = AccessTexts::kMayEdit;

// Persons 0 and 1 in ИТ-11 (person 1 spelled in other letters), person 2 without group.
AccessRights rights(bool anyoneMayTake = false)
{
    AccessRights access;
    access.anyoneMayTake = anyoneMayTake;
    access.persons = {{"1.KEY", kNone, "Иванов", "Студент", "ИТ-11"},
                      {"2.KEY", kNone, "Петров", "Студент", "ит-11"},
                      {"3.KEY", kNone, "Сидоров", "Преподаватель", ""}};
    access.groups = {{kNone, "ИТ-11"}, {kNone, ""}};
    return access;
}

// Takes the rights by value, so every case cycles its own copy. It records the level after each
// NextPersonLevel call, so the list reads as the successive clicks on one row.
QStringList personClicks(AccessRights access, int row, int clicks)
{
    QStringList levels;
    for (int i = 0; i < clicks; ++i) {
        NextPersonLevel(access, row);
        levels.append(access.persons[row].level);
    }
    return levels;
}

} // namespace

// Recognition is not limited to the exact texts: both "три раза" and the bare "может сдавать"
// count as limited, while "всегда" is unknown.
TEST(AccessRules, RecognisesLevels)
{
    EXPECT_EQ(recogniseAccessLevel(kNone), kLevelNone);
    EXPECT_EQ(recogniseAccessLevel(u"может сдавать"), kLevelLimited);
    EXPECT_EQ(recogniseAccessLevel(limitedTakeText(7)), kLevelLimited);
    EXPECT_EQ(recogniseAccessLevel(u"три раза"), kLevelLimited);
    EXPECT_EQ(recogniseAccessLevel(kUnlimited), kLevelUnlimited);
    EXPECT_EQ(recogniseAccessLevel(kEdit), kLevelEdit);
    EXPECT_EQ(recogniseAccessLevel(u"всегда"), kLevelUnknown);
}

// "the cycle" with 5 attempts runs none, limited(5), unlimited, edit, none. A member of an
// unlimited group stays at unlimited. With anyone-may-take, none and limited are both skipped, so
// edit wraps back to unlimited. With anyone-may-edit, the level stays at edit.
TEST(AccessRules, PersonCycle)
{
    struct Case
    {
        const char* name;
        AccessRights access;
        int row;
        QStringList expected;
    };
    AccessRights groupUnlimited = rights();
    groupUnlimited.groups[0].level = kUnlimited;
    AccessRights anyoneEdits = rights(true);
    anyoneEdits.anyoneMayEdit = true;
    AccessRights five = rights();
    five.attempts = 5;
    const Case cases[] = {
        {"the cycle", five, 2, {limitedTakeText(5), kUnlimited, kEdit, kNone}},
        {"held at the group's level", groupUnlimited, 0, {kUnlimited, kUnlimited}},
        {"another spelling of the group is not held",
         groupUnlimited,
         1,
         {limitedTakeText(3), kUnlimited}},
        {"anyone may take raises none and limited",
         rights(true),
         2,
         {kUnlimited, kEdit, kUnlimited}},
        {"anyone may edit", anyoneEdits, 2, {kEdit, kEdit}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(personClicks(c.access, c.row, int(c.expected.size())), c.expected);
    }
    AccessRights access = rights();
    // With three persons, row 3 is out of range, as is group row -1; both calls report false.
    EXPECT_FALSE(NextPersonLevel(access, 3));
    EXPECT_FALSE(NextGroupLevel(access, -1));
}

// The first group click raises group 0 to limited(3) and overwrites member person 0's edit level
// with it. Person 1's lowercase group is not a member. After three more clicks the group goes
// limited, unlimited, edit, none: the edit step set person 0 to edit, and returning to none leaves
// it there. With anyone-may-take, the group's cycle also skips limited.
TEST(AccessRules, GroupCycleSetsMembers)
{
    AccessRights access = rights();
    access.persons[0].level = kEdit;
    NextGroupLevel(access, 0);
    EXPECT_EQ(access.groups[0].level, limitedTakeText(3));
    EXPECT_EQ(access.persons[0].level, limitedTakeText(3));
    EXPECT_EQ(access.persons[1].level, kNone); // another spelling is no member
    access.attempts = 9;
    EXPECT_EQ(access.persons[0].level, limitedTakeText(3)); // the text keeps its count
    NextGroupLevel(access, 0);
    NextGroupLevel(access, 0);
    NextGroupLevel(access, 0);
    EXPECT_EQ(access.groups[0].level, kNone);
    EXPECT_EQ(access.persons[0].level, kEdit); // back to none leaves the members

    AccessRights taking = rights(true);
    taking.groups[0].level = kEdit;
    NextGroupLevel(taking, 0);
    EXPECT_EQ(taking.groups[0].level, kNone);
    NextGroupLevel(taking, 0);
    EXPECT_EQ(taking.groups[0].level, kUnlimited); // the limited level is skipped
}

// Turning anyone-may-take on raises persons at none to unlimited, keeps edit and resets the groups
// to none. Turning anyone-may-edit on sets every person and group to edit and disables the take
// switch. Turning it off re-enables that switch but keeps the levels.
TEST(AccessRules, SwitchesAndForbidAll)
{
    AccessRights access = rights();
    access.persons[2].level = kEdit;
    access.groups[0].level = limitedTakeText(3);
    setAnyoneMayTake(access, true);
    EXPECT_EQ(access.persons[0].level, kUnlimited);
    EXPECT_EQ(access.persons[2].level, kEdit);
    EXPECT_EQ(access.groups[0].level, kNone);

    setAnyoneMayEdit(access, true);
    EXPECT_FALSE(access.anyoneMayTakeEnabled());
    setAnyoneMayEdit(access, false);
    EXPECT_TRUE(access.anyoneMayTake);
    EXPECT_TRUE(access.anyoneMayTakeEnabled());
    for (const PersonRow& person : access.persons)
        EXPECT_EQ(person.level, kEdit);
    EXPECT_EQ(access.groups[1].level, kEdit);

    setAnyoneMayEdit(access, true);
    setAnyoneMayTake(access, false); // switches anyone-may-edit off too
    EXPECT_FALSE(access.anyoneMayEdit);

    forbidAll(access);
    EXPECT_FALSE(access.anyoneMayEdit);
    EXPECT_FALSE(access.anyoneMayTake);
    for (const PersonRow& person : access.persons)
        EXPECT_EQ(person.level, kNone);
    EXPECT_EQ(countAccess(access), (AccessCounts{"НЕТ", "НЕТ", "НЕТ"}));
}

// A zero count reads "НЕТ", and a set switch replaces its count with "ВСЕ". The unknown text
// "что-то" is counted and listed with the limited levels, which gives 2. Overview entries read
// name (role, group), and the group is dropped when it is empty. The hint follows Russian plural
// forms: 1 and 21 take the singular, 3 the few-form, 11 the many-form.
TEST(AccessRules, CountsAndOverview)
{
    AccessRights access = rights();
    access.persons[0].level = limitedTakeText(2);
    access.persons[1].level = kEdit;
    access.persons[2].level = "что-то";
    EXPECT_EQ(countAccess(access), (AccessCounts{"1", "НЕТ", "2"}));
    access.anyoneMayTake = true;
    EXPECT_EQ(countAccess(access), (AccessCounts{"1", "ВСЕ", "НЕТ"}));
    access.anyoneMayEdit = true;
    EXPECT_EQ(countAccess(access).editors, "ВСЕ");

    const AccessOverview overview = buildAccessOverview(access);
    EXPECT_EQ(overview.editors, QStringList{"Петров (Студент, ит-11)"});
    EXPECT_EQ(overview.limited,
              (QStringList{"Иванов (Студент, ИТ-11)", "Сидоров (Преподаватель)"}));
    EXPECT_TRUE(overview.unlimited.isEmpty());
    EXPECT_TRUE(overview.none.isEmpty());
    EXPECT_EQ(overviewTotalText(overview.limited), "всего: 2");
    EXPECT_EQ(personsTableHint(1), "Всего зарегистрирован 1 пользователь системы.");
    EXPECT_EQ(personsTableHint(3), "Всего зарегистрировано 3 пользователя системы.");
    EXPECT_EQ(personsTableHint(11), "Всего зарегистрировано 11 пользователей системы.");
    EXPECT_EQ(personsTableHint(21), "Всего зарегистрирован 21 пользователь системы.");
}

TEST(AccessLamps, EachLevelTextHasItsLamp)
{
    EXPECT_EQ(accessLampOf(kEdit), AccessLamp::MayEdit);
    EXPECT_EQ(accessLampOf(kUnlimited), AccessLamp::Unlimited);
    EXPECT_EQ(accessLampOf(kNone), AccessLamp::None);
    EXPECT_EQ(accessLampOf(accessLevelText(kLevelLimited, 5)), AccessLamp::Limited);
    EXPECT_EQ(accessLampOf("может РЕДАКТИРОВАТЬ"), AccessLamp::Limited)
        << "only the exact texts have their own lamps";
}
