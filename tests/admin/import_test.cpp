/*
 * Tests importing accounts from a CSV class list: each usable row becomes a key file in the
 * persons folder, rows that cannot be made are reported by line, and the whole import is refused
 * when the role is not allowed or an existing key file cannot be read. The fixture starts from the
 * six demo accounts and a random generator with a fixed seed, so drawn passwords repeat between
 * runs. Other tests cover CSV decoding and parsing, header detection on the first row, the
 * window's options for each group tab, and the tab captions.
 */
#include "admin/core/account_import.h"
#include "admin/core/group_tabs.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "common/core/csv.h"
#include "tests/admin/admin_fixture.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

using testing::demoKeyFiles;
using testing::PersonsFixture;

class ImportTest : public ::testing::Test
{
protected:
    ImportOptions options(const QString& group = QString()) const
    {
        // Fields in order: the group for rows without one, the student role, the owner stamp taken
        // from the key path of 10000002.KEY, and 10 password digits.
        return {group, kRoleStudent, m_persons.keyPath("10000002.KEY"), 10};
    }
    int keyFileCount() const
    {
        // Six before any import, one for each demo account.
        return int(enumerateAccountFiles(m_persons.personsFolder()).size());
    }

    PersonsFixture m_persons{demoKeyFiles()};
    QRandomGenerator m_random{7};
};

TEST_F(ImportTest, OneAccountPerRowAndEveryRowThatCannotBeMadeIsNamed)
{
    // Eight lines: three usable, one blank, then a row with no name, one with the password 3333
    // already in use, one with four fields, and one whose name holds a character outside
    // Windows-1251.
    const QString csv = QStringLiteral("Новиков Никита,ИТ-12\r\n"
                                       "Орлова Ольга\r\n"
                                       "\r\n"
                                       "\"Сидоров, Семён\",ИТ-12,ab12\r\n"
                                       ",ИТ-12\r\n"
                                       "Дубль,,3333\r\n"
                                       "Лишний,ИТ-12,1,2\r\n"
                                       "Знак \u4e2d,ИТ-12\r\n");
    const Result<ImportReport> result =
        ImportAccounts(m_persons.personsFolder(), csv, options("ИТ-99"), m_random);
    ASSERT_TRUE(result) << result.reason().toStdString();
    ASSERT_EQ(result->created.size(), 3);

    const struct
    {
        int line;
        QString name;
        QString group;
    } expected[] = {
        {1, "Новиков Никита", "ИТ-12"},
        {2, "Орлова Ольга", "ИТ-99"}, // the group given for rows without one
        {4, "Сидоров, Семён", "ИТ-12"},
    };
    // Starts with the six demo passwords; each new password must be absent and is then added, so
    // all nine are distinct.
    QSet<QString> passwords = {"1111", "2222", "3333", "4444", "5555", "6666"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ImportedAccount& made = result->created[i];
        EXPECT_EQ(made.line, expected[i].line);
        const AccountRead stored = readAccount(made.record.path);
        ASSERT_TRUE(stored.ok);
        EXPECT_EQ(stored.record.userName, expected[i].name);
        EXPECT_EQ(stored.record.group, expected[i].group);
        EXPECT_EQ(stored.record.role, kRoleStudent);
        EXPECT_EQ(stored.record.ownerPath, m_persons.keyPath("10000002.KEY"));
        EXPECT_EQ(stored.record.password, made.record.password);
        EXPECT_FALSE(passwords.contains(made.record.password));
        passwords.insert(made.record.password);
    }
    EXPECT_EQ(result->created[0].record.password.size(), 10);
    EXPECT_TRUE(result->created[0].record.password.contains(QRegularExpression("^\\d{10}$")));
    // A password given in the row is kept but upper-cased, so ab12 becomes AB12.
    EXPECT_EQ(result->created[2].record.password, "AB12"); // capitals, as typed in the programs

    // Rows 5 to 8 are named and left no file behind.
    const QStringList problems = importProblemLines(result->problems);
    ASSERT_EQ(problems.size(), 4);
    EXPECT_TRUE(problems[0].startsWith("строка 5: нет имени"));
    EXPECT_TRUE(problems[1].startsWith("строка 6: пароль 3333"));
    EXPECT_TRUE(problems[2].startsWith("строка 7: "));
    EXPECT_TRUE(problems[3].startsWith("строка 8: "));
    // Six demo files plus three new ones, so the four reported rows wrote nothing.
    EXPECT_EQ(keyFileCount(), 6 + 3);

    // The printed list reads back with the same accounts and passwords.
    const QList<CsvRecord> printed =
        parseCsv(QString::fromUtf8(importedAccountsCsv(result->created)));
    // One header row plus one row for each created account, in the order they were created.
    ASSERT_EQ(printed.size(), 4);
    EXPECT_EQ(printed[0].fields, QStringList({"name", "group", "password", "role", "key_file"}));
    EXPECT_EQ(printed[3].fields[0], "Сидоров, Семён");
    EXPECT_EQ(printed[3].fields[2], "AB12");
    EXPECT_EQ(printed[3].fields[4], QDir(result->created[2].record.path).dirName());
}

TEST_F(ImportTest, DrawnPasswordsAvoidEveryPasswordInUse)
{
    PersonsFixture persons;
    for (int digit = 0; digit < 9; ++digit)
        persons.add({QStringLiteral("1000000%1.KEY").arg(digit), QString::number(digit),
                     kRoleStudent, "", "N", ""});
    ImportOptions oneDigit = options();
    oneDigit.passwordDigits = 1;
    const Result<ImportReport> result =
        ImportAccounts(persons.personsFolder(), "Первый\nВторой\n", oneDigit, m_random);
    ASSERT_TRUE(result) << result.reason().toStdString();
    ASSERT_EQ(result->created.size(), 1);
    EXPECT_EQ(result->created[0].record.password, "9"); // the one digit left
    ASSERT_EQ(result->problems.size(), 1);
    EXPECT_EQ(result->problems[0].line, 2);
}

TEST_F(ImportTest, RefusedWholeWhenUniquenessCannotBeCheckedOrTheRoleIsNotAllowed)
{
    ImportOptions administrator = options();
    administrator.role = kRoleAdministrator;
    const Result<ImportReport> wrongRole =
        ImportAccounts(m_persons.personsFolder(), "A\n", administrator, m_random);
    EXPECT_FALSE(wrongRole.ok());
    EXPECT_TRUE(wrongRole.reason().contains(kRoleAdministrator))
        << wrongRole.reason().toStdString();

    // An unreadable key file stops the import and is named in the reason; the count of 7 is the
    // six demo files plus this one, with nothing added.
    m_persons.folder().write("PASSWORD/00000000.KEY", "x\r\n");
    const Result<ImportReport> result =
        ImportAccounts(m_persons.personsFolder(), "A\n", options(), m_random);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.reason().contains("00000000.KEY"));
    EXPECT_EQ(keyFileCount(), 7);
}

TEST_F(ImportTest, RowsTheReadersWouldRefuseAreNamedAndLaterImportsStillWork)
{
    const QString csv = QStringLiteral("Первый,ИТ-12\r\n") + QString(30000, u'я') +
                        QStringLiteral(",ИТ-12\r\n"
                                       "Esc\x1b[2J,ИТ-12\r\n"
                                       "Таб\tуляция,ИТ-12\r\n"
                                       "Группа,ИТ\x7f\r\n"
                                       "Последний,ИТ-12\r\n");
    const Result<ImportReport> result =
        ImportAccounts(m_persons.personsFolder(), csv, options(), m_random);
    ASSERT_TRUE(result) << result.reason().toStdString();
    ASSERT_EQ(result->created.size(), 2);
    const QStringList problems = importProblemLines(result->problems);
    ASSERT_EQ(problems.size(), 4);
    EXPECT_TRUE(problems[0].startsWith("строка 2: ")) << problems[0].left(200).toStdString();
    EXPECT_TRUE(problems[0].contains("длиннее 255"));
    EXPECT_TRUE(problems[1].startsWith("строка 3: ") && problems[1].contains("\\x1b"));
    EXPECT_TRUE(problems[2].startsWith("строка 4: ") && problems[2].contains("\\x09"));
    EXPECT_TRUE(problems[3].startsWith("строка 5: ") && problems[3].contains("\\x7f"));
    EXPECT_EQ(keyFileCount(), 6 + 2);

    // Nothing over-long was written: the next import and a plain save still work.
    const Result<ImportReport> later =
        ImportAccounts(m_persons.personsFolder(), "Следующий\n", options(), m_random);
    ASSERT_TRUE(later) << later.reason().toStdString();
    EXPECT_EQ(later->created.size(), 1);
}

TEST(ImportCsvTest, TextIsUtf8OrWindows1251)
{
    // The same text arrives as UTF-8 after a byte order mark, which must not reach the result, or
    // as Windows-1251 bytes.
    EXPECT_EQ(decodeCsvText("\xEF\xBB\xBF" + QString("Иванов").toUtf8()), "Иванов");
    EXPECT_EQ(decodeCsvText(encodeCp1251(QString("Иванов,ИТ")).bytes), "Иванов,ИТ");
}

TEST(CsvTest, ParsesQuotesLineEndsAndBlankLines)
{
    const QList<CsvRecord> records = parseCsv("a,b\r\n\r\n\"c,\"\"d\"\"\",e\n\"f\ng\",h\rlast");
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0].fields, QStringList({"a", "b"}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[1].fields, QStringList({"c,\"d\"", "e"}));
    EXPECT_EQ(records[2].line, 4);
    EXPECT_EQ(records[2].fields, QStringList({"f\ng", "h"}));
    EXPECT_EQ(records[3].line, 6);
    EXPECT_EQ(records[3].fields, QStringList({"last"}));
}

TEST_F(ImportTest, AFirstRowOfHeadingsIsTheHeaderNotAStudent)
{
    // A first row counts as the header only when its cells are headings in their own columns, in
    // any case and with spaces around them; a real group in column two, or headings in the wrong
    // columns, make it a student.
    const struct
    {
        const char* firstRow;
        bool header;
    } cases[] = {
        {"ФИО,Группа,ПАРОЛЬ", true},
        {"фио,группа,пароль", true},
        {" ФИО , Группа ", true},
        {"Имя", true},
        {"ФИО,,Пароль", true},
        {"Name,Group,Password", true},
        {"Имя,Подразделение/группа", true},
        {"ФИО,ИТ-11", false},  // a student named "ФИО" in a real group
        {"Группа,ФИО", false}, // headings out of their columns
        {"Фио Фиолетов,Группа", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstRow);
        // A fresh folder for each case, so the expected count is six plus the accounts made in
        // that case.
        PersonsFixture persons{demoKeyFiles()};
        const QString csv =
            QString::fromUtf8(c.firstRow) + QStringLiteral("\r\nНовиков Никита,ИТ-12\r\n");
        const Result<ImportReport> result =
            ImportAccounts(persons.personsFolder(), csv, options(), m_random);
        ASSERT_TRUE(result) << result.reason().toStdString();
        EXPECT_TRUE(result->problems.isEmpty());
        ASSERT_EQ(result->created.size(), c.header ? 1 : 2);
        EXPECT_EQ(result->created.last().record.userName, "Новиков Никита");
        EXPECT_EQ(result->created.last().line, 2);
        EXPECT_EQ(int(enumerateAccountFiles(persons.personsFolder()).size()),
                  6 + int(result->created.size()));
    }

    // Only the first row can be the header.
    const Result<ImportReport> later =
        ImportAccounts(m_persons.personsFolder(),
                       QStringLiteral("Новиков Никита\r\nФИО,Группа\r\n"), options(), m_random);
    ASSERT_TRUE(later) << later.reason().toStdString();
    EXPECT_EQ(later->created.size(), 2);
}

TEST_F(ImportTest, TheWindowImportsStudentsOwnedByTheUserInTheGroupOfItsTab)
{
    const AdminSession teacher = m_persons.sessionOf("10000002.KEY", kRoleTeacher, "2222");
    const QStringList groups{"ИТ-11", "ЭК-21"};
    const QString csv = m_persons.folder().write("class.csv", QByteArray("Новиков Никита\r\n"));
    // Tab 0 means all groups and gives an empty group, while tab 2 is the second group, ЭК-21.
    for (const auto& [tab, group] : {std::pair{0, QString()}, std::pair{2, QString("ЭК-21")}}) {
        SCOPED_TRACE(tab);
        // Four password digits, checked later through the length of the drawn password.
        const ImportOptions chosen = windowImportOptions(teacher, groupOfTab(groups, tab), 4);
        EXPECT_EQ(chosen.role, kRoleStudent);
        EXPECT_EQ(chosen.ownerStamp, teacher.currentKeyPath);
        const Result<ImportReport> result =
            importClassList(m_persons.personsFolder(), csv, chosen, m_random);
        ASSERT_TRUE(result) << result.reason().toStdString();
        ASSERT_EQ(result->created.size(), 1);
        EXPECT_EQ(result->created[0].record.group, group);
        EXPECT_EQ(result->created[0].record.password.size(), 4);
    }
}

TEST_F(ImportTest, AClassListThatCannotBeReadRefusesTheImportWithItsReason)
{
    const QString missing = m_persons.folder().file("missing.csv");
    const int before = keyFileCount();
    const Result<ImportReport> result =
        importClassList(m_persons.personsFolder(), missing, options(), m_random);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.reason().contains("missing.csv")) << result.reason().toStdString();
    // The window's summary names the reason.
    EXPECT_TRUE(importSummary(result).contains(result.reason()));
    // The refused import leaves the key file count as it was.
    EXPECT_EQ(keyFileCount(), before);
}

TEST(GroupTabsTest, AllGroupsFirstThenEachGroupFiltersByItself)
{
    const QStringList groups{"ИТ-11", ""};
    // The all-groups caption comes first, and an empty group name still gets its own tab.
    EXPECT_EQ(groupTabCaptions(groups), QStringList({"ВCE", "ИТ-11", ""}));
    const struct
    {
        int tab;
        std::optional<QString> group;
        QString caption;
    } cases[] = {
        {-1, std::nullopt, "ВCE"}, {0, std::nullopt, "ВCE"}, {1, "ИТ-11", "ИТ-11"}, {2, "", ""},
        {3, std::nullopt, "ВCE"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tab);
        EXPECT_EQ(groupOfTab(groups, each.tab), each.group);
        EXPECT_EQ(filterCaptionOfTab(groups, each.tab), each.caption);
    }
}

} // namespace
} // namespace examora::admin
