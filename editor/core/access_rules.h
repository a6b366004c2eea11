#pragma once
// Who may edit and who may take a test: the tab "Разделение доступа" with
// its two switches (CheckBox12, CheckBox13), the persons table StringGrid3,
// the groups table StringGrid1 and the attempts count SpinEdit4; the status
// bar counts and the access overview TForm4.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace examora::editor {

// The four levels in their cycle order; 0 is a text that is none of them.
enum AccessLevel : int
{
    kLevelUnknown = 0,
    kLevelNone = 1,      // "нет"
    kLevelLimited = 2,   // "может сдавать N раз(а)"
    kLevelUnlimited = 3, // "может сдавать сколько угодно"
    kLevelEdit = 4,      // "может редактировать"
};

// The level of a cell's text: one of the four base texts, or any text with
// "раз" in it for the limited level (that check wins), else 0.
int recogniseAccessLevel(QStringView text);
// The text of a level; the limited one carries `attempts`.
QString accessLevelText(int level, int attempts);

// The lamp beside a row of the tables: lime for "может редактировать",
// green for "может сдавать сколько угодно", "нет" (red for a person, grey for
// a group), yellow for every other text (a limited level).
enum class AccessLamp
{
    MayEdit,
    Unlimited,
    Limited,
    None,
};
AccessLamp accessLampOf(const QString& level);

// A row of StringGrid3.
struct PersonRow
{
    QString keyFileName; // column 0: the key file name in capital letters
    QString level;       // column 1 " Доступ"
    QString userName;    // column 2 " Имя"
    QString role;        // column 3 " Статус"
    QString group;       // column 4 " Подразделение/группа"
    bool operator==(const PersonRow&) const = default;
};

// A row of StringGrid1.
struct GroupRow
{
    QString level; // column 1 " Доступ"
    QString name;  // column 2 " Подразделение/группа"
    bool operator==(const GroupRow&) const = default;
};

struct AccessRights
{
    static constexpr int kMinAttempts = 1;
    static constexpr int kMaxAttempts = 100;

    bool anyoneMayEdit = false; // CheckBox12
    bool anyoneMayTake = true;  // CheckBox13
    int attempts = 3;           // SpinEdit4, 1..100
    QList<PersonRow> persons;   // StringGrid3
    QList<GroupRow> groups;     // StringGrid1

    // CheckBox13 is enabled only while CheckBox12 is off.
    bool anyoneMayTakeEnabled() const { return !anyoneMayEdit; }
    bool operator==(const AccessRights&) const = default;
};

// A person belongs to a group row when the groups are equal exactly.
bool belongsToGroup(const PersonRow& person, const GroupRow& group);

// StringGrid3DblClick / "Сменить доступ": the next level of a person row.
// Returns false (nothing changes) when the row is no person row.
bool NextPersonLevel(AccessRights& rights, int personRow);
// StringGrid1DblClick / "Сменить доступ": the next level of a group row and of its members.
bool NextGroupLevel(AccessRights& rights, int groupRow);
// CheckBox13Click after the switch took `on`.
void setAnyoneMayTake(AccessRights& rights, bool on);
// CheckBox12Click after the switch took `on`.
void setAnyoneMayEdit(AccessRights& rights, bool on);
// Button10Click "Запретить всем": both switches off, every row "нет".
void forbidAll(AccessRights& rights);
// Every person and group at "нет" (the first step of opening a test).
void resetAllLevels(AccessRights& rights);
// The author of a new test "может редактировать" it: the person row of his
// key file takes that level. An administrator may edit every test as it is.
void letAuthorEdit(AccessRights& rights, const QString& role, const QString& keyFileName);

// The three status bar counts over the persons table ("НЕТ" for 0, "ВСЕ" by the switches).
struct AccessCounts
{
    QString editors;   // Panel8 (lime)
    QString unlimited; // Panel6 (green)
    QString limited;   // Panel5 (yellow)
    bool operator==(const AccessCounts&) const = default;
};
AccessCounts countAccess(const AccessRights& rights);

// The four lists of the access overview TForm4, lines "Name (Role, Group)".
struct AccessOverview
{
    QStringList editors; // ListBox1 "       Редактировать тест могут: "
    QStringList unlimited; // ListBox2 "       Сдавать без ограничений могут: "
    QStringList limited; // ListBox3 "       Сдавать несколько раз могут: "
    QStringList none;    // ListBox4 "       Доступа к тесту не имеют: "
};
AccessOverview buildAccessOverview(const AccessRights& rights);
// "всего: N", the label under each list of the overview.
QString overviewTotalText(const QStringList& list);

// Hints of the two tables.
QString personsTableHint(int rows); // "Всего зарегистрирован N пользователь системы."
QString groupsTableHint(int rows); // "Всего подразделений/групп: N"

} // namespace examora::editor
