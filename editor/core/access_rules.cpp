/*
 * Keeps the access tables as cell texts: each rule recognises a text as a level, works on the
 * number and writes the text back. Cycling a person or a group row moves it to the next level,
 * bounded by its groups and by the two switches. The switches rewrite whole tables, and
 * setAnyoneMayTake(false) and setAnyoneMayEdit(true) each call the other, once. The counts and the
 * overview classify persons by their texts.
 */
#include "access_rules.h"

#include "editor/core/editor_texts.h"

#include "common/core/accounts.h"
#include "common/core/test_format.h"

namespace examora::editor {

int recogniseAccessLevel(QStringView text)
{
    int level = kLevelUnknown;
    if (text == AccessTexts::kNone)
        level = kLevelNone;
    else if (text == AccessTexts::kMayTake)
        level = kLevelLimited;
    else if (text == AccessTexts::kUnlimited)
        level = kLevelUnlimited;
    else if (text == AccessTexts::kMayEdit)
        level = kLevelEdit;
    // Runs after the exact matches and overrides them, so a limited text with any attempt count
    // gives kLevelLimited.
    if (text.contains(u"раз"))
        level = kLevelLimited;
    return level;
}

AccessLamp accessLampOf(const QString& level)
{
    if (level == AccessTexts::kMayEdit)
        return AccessLamp::MayEdit;
    if (level == AccessTexts::kUnlimited)
        return AccessLamp::Unlimited;
    if (level == AccessTexts::kNone)
        return AccessLamp::None;
    // Any unmatched text, unknown ones included, gets the limited lamp.
    return AccessLamp::Limited;
}

QString accessLevelText(int level, int attempts)
{
    switch (level) {
    case kLevelLimited:
        return limitedTakeText(attempts);
    case kLevelUnlimited:
        return AccessTexts::kUnlimited;
    case kLevelEdit:
        return AccessTexts::kMayEdit;
    default:
        // Levels none and unknown, and any number out of range, give the "нет" text.
        return AccessTexts::kNone;
    }
}

bool belongsToGroup(const PersonRow& person, const GroupRow& group)
{
    return person.group == group.name;
}

bool NextPersonLevel(AccessRights& rights, int personRow)
{
    if (personRow < 0 || personRow >= rights.persons.size())
        return false;
    PersonRow& person = rights.persons[personRow];
    // The cycle wraps: unknown 0 becomes none 1, and edit 4 + 1 = 5 wraps to none.
    int level = recogniseAccessLevel(person.level) + 1;
    if (level > kLevelEdit)
        level = kLevelNone;
    int groupLevel = kLevelNone;
    // The last group row of the person's group with a recognised level wins.
    for (const GroupRow& group : rights.groups) {
        if (!belongsToGroup(person, group))
            continue;
        const int recognised = recogniseAccessLevel(group.level);
        if (recognised != kLevelUnknown)
            groupLevel = recognised;
    }
    // A group level above none replaces the cycled level, so a member stays at the group's level.
    if (groupLevel > kLevelNone)
        level = groupLevel;
    if (rights.anyoneMayTake && level < kLevelUnlimited)
        level = kLevelUnlimited;
    if (rights.anyoneMayEdit && level < kLevelEdit)
        level = kLevelEdit;
    person.level = accessLevelText(level, rights.attempts);
    return true;
}

bool NextGroupLevel(AccessRights& rights, int groupRow)
{
    if (groupRow < 0 || groupRow >= rights.groups.size())
        return false;
    GroupRow& group = rights.groups[groupRow];
    int level = recogniseAccessLevel(group.level) + 1;
    if (level > kLevelEdit)
        level = kLevelNone;
    // With anyoneMayTake on, limited is skipped: none cycles to unlimited.
    if (rights.anyoneMayTake && level == kLevelLimited)
        level = kLevelUnlimited;
    if (rights.anyoneMayEdit && level < kLevelEdit)
        level = kLevelEdit;
    const QString text = accessLevelText(level, rights.attempts);
    // Members follow the group only at levels above none; a group set to "нет" leaves them as they
    // are.
    if (level > kLevelNone) {
        for (PersonRow& person : rights.persons) {
            if (belongsToGroup(person, group))
                person.level = text;
        }
    }
    group.level = text;
    return true;
}

void setAnyoneMayTake(AccessRights& rights, bool on)
{
    rights.anyoneMayTake = on;
    if (on) {
        // Rows already at "может редактировать" keep it; other persons become unlimited, other
        // groups "нет".
        for (PersonRow& person : rights.persons) {
            if (person.level != AccessTexts::kMayEdit)
                person.level = AccessTexts::kUnlimited;
        }
        for (GroupRow& group : rights.groups) {
            if (group.level != AccessTexts::kMayEdit)
                group.level = AccessTexts::kNone;
        }
    } else {
        // Turning take off also turns edit off; setAnyoneMayEdit(false) returns at once, so the
        // calls end there.
        setAnyoneMayEdit(rights, false);
    }
}

void setAnyoneMayEdit(AccessRights& rights, bool on)
{
    rights.anyoneMayEdit = on;
    if (!on)
        return;
    // Take is set on first, then every row is overwritten with the edit level.
    setAnyoneMayTake(rights, true);
    for (PersonRow& person : rights.persons)
        person.level = AccessTexts::kMayEdit;
    for (GroupRow& group : rights.groups)
        group.level = AccessTexts::kMayEdit;
}

void letAuthorEdit(AccessRights& rights, const QString& role, const QString& keyFileName)
{
    // Nothing changes for an empty key file name or for an administrator; otherwise every row
    // whose key matches, ignoring case, becomes an editor.
    if (keyFileName.isEmpty() || role == kRoleAdministrator)
        return;
    for (PersonRow& person : rights.persons) {
        if (person.keyFileName.compare(keyFileName, Qt::CaseInsensitive) == 0)
            person.level = AccessTexts::kMayEdit;
    }
}

void resetAllLevels(AccessRights& rights)
{
    for (PersonRow& person : rights.persons)
        person.level = AccessTexts::kNone;
    for (GroupRow& group : rights.groups)
        group.level = AccessTexts::kNone;
}

void forbidAll(AccessRights& rights)
{
    // Edit goes off first, then take, then every row is set to "нет".
    setAnyoneMayEdit(rights, false);
    setAnyoneMayTake(rights, false);
    resetAllLevels(rights);
}

namespace {

QString countText(int count)
{
    return count == 0 ? kNoneCount : QString::number(count);
}

} // namespace

AccessCounts countAccess(const AccessRights& rights)
{
    int editors = 0;
    int unlimited = 0;
    int limited = 0;
    for (const PersonRow& person : rights.persons) {
        const int level = recogniseAccessLevel(person.level);
        if (level == kLevelEdit)
            ++editors;
        else if (level == kLevelUnlimited)
            ++unlimited;
        // Limited is counted by text, as accessLampOf does: any text other than the three fixed
        // ones.
        if (person.level != AccessTexts::kNone && person.level != AccessTexts::kUnlimited &&
            person.level != AccessTexts::kMayEdit)
            ++limited;
    }
    AccessCounts counts{countText(editors), countText(unlimited), countText(limited)};
    const QString& all = kEveryoneCount;
    if (rights.anyoneMayEdit)
        counts.editors = all;
    // With anyoneMayTake on the limited count shows the zero text.
    if (rights.anyoneMayTake) {
        counts.unlimited = all;
        counts.limited = countText(0);
    }
    return counts;
}

AccessOverview buildAccessOverview(const AccessRights& rights)
{
    AccessOverview overview;
    for (const PersonRow& person : rights.persons) {
        // Builds "Name (Role, Group)", or "Name (Role)" when the group is empty.
        QString line = person.userName + QStringLiteral(" (") + person.role;
        if (!person.group.isEmpty())
            line += QStringLiteral(", ") + person.group;
        line += u')';
        if (person.level == AccessTexts::kMayEdit)
            overview.editors.append(line);
        else if (person.level == AccessTexts::kUnlimited)
            overview.unlimited.append(line);
        else if (person.level == AccessTexts::kNone)
            overview.none.append(line);
        else
            overview.limited.append(line);
    }
    return overview;
}

QString overviewTotalText(const QStringList& list)
{
    return kOverviewTotal + QString::number(list.size());
}

QString personsTableHint(int rows)
{
    return kPersonsTableHint.arg(nounFormFor(rows, kRegisteredForms), countOf(rows, kUserForms));
}

QString groupsTableHint(int rows)
{
    return kGroupsTableHint + QString::number(rows);
}

} // namespace examora::editor
