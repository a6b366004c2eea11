/*
 * Tests the user-list export, which builds an RTF document from three template pieces in the demo
 * installation's SYSTEM folder, along with the helpers it uses: marker replacement in a
 * TemplateBuffer, RTF escaping of values, and emphasis of a table row by role. Before each test,
 * the ExportTest fixture copies the three pieces into a fresh temporary folder, so each export
 * writes its document there and document() reads it back as raw bytes. Checks on those bytes go
 * through decodeCp1251 or rtfEscaped, because the document holds code-page text and escaped values
 * rather than the QStrings passed in.
 */
#include "admin/core/user_list_export.h"
#include "common/core/cp1251.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace examora::admin {
namespace {

const QString kDemoSystem = QStringLiteral(EXAMORA_SOURCE_DIR "/demo/installation/SYSTEM/");

// Returns the whole demo piece, or an empty array when it cannot be opened, so a missing demo file
// shows up as failing content checks.
QByteArray demoPiece(const QString& name)
{
    QFile file(kDemoSystem + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening and closing braces that are not escaped match up, never closing
// more than is open, and the whole document is one group.
bool isOneBalancedGroup(const QByteArray& rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // A backslash skips the character after it, so \{ and \} count as text; in "{a\}b}" depth
        // goes to 1, stays 1 at the escaped brace, and returns to 0 only at the last brace.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        // The first time depth reaches zero or below, the group is over: the result is true only
        // if depth is exactly zero and nothing but whitespace follows, so "{a}{b}" and "}{" both
        // give false.
        if (rtf[i] == '}' && --depth <= 0)
            return depth == 0 && rtf.sliced(i + 1).trimmed().isEmpty();
    }
    // Reached when the text ends with a group still open or has no closing brace at all, the empty
    // array included.
    return false;
}

TEST(TemplateBufferTest, ReplacesOnlyTheFirstOccurrence)
{
    TemplateBuffer buffer({"head", "a -Имя- b -Имя-", "-Имя-"});
    EXPECT_EQ(buffer.FindTemplateLine("-Имя-"), 1);
    EXPECT_EQ(buffer.FindTemplateLine("-нет-"), -1);
    buffer.ReplaceMarker("-Имя-", "X");
    buffer.ReplaceMarker("-нет-", "Y");
    EXPECT_EQ(buffer.lines(), QStringList({"head", "a X b -Имя-", "-Имя-"}));
}

TEST(RtfEscapedTest, KeepsTheDocumentWhole)
{
    const struct
    {
        QString value;
        QString rtf;
    } cases[] = {
        {"Plain 1.", "Plain 1."}, {"a{b}\\c", "a\\{b\\}\\\\c"},
        {"Ия", "\\'c8\\'ff"},     {QStringLiteral("\u4e2d\uff01"), "\\u20013?\\u-255?"},
        {"a\tb", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(rtfEscaped(c.value), c.rtf);
    }
}

TEST(RowLinesTest, RoleDecidesTheEmphasis)
{
    UserListTemplate pieces;
    // Five cells joined by '|' let the filled line be split and each cell checked; the status cell
    // uses font f0 and the others use f646.
    pieces.row = {
        "{\\f646 -нп-}|{\\f646 -Имя-}|{\\f646 -Пароль-}|{\\f0 -Статус-}|{\\f646 -Группа-}"};
    const struct
    {
        const char* role;
        const char* nameCell;
        const char* groupCell;
    } cases[] = {
        {"Студент", "{\\f646 Ann}", "{\\f646 G1}"},
        {"Преподаватель", "{\\b\\f646 Ann}", "{\\b\\f646 G1}"},
        {"Администратор", "{\\b\\f646 Ann}", "{\\b\\f646 G1}"},
        {"Нет доступа", "{\\b\\f646\\cf6 Ann}", "{\\b\\f646\\cf6 G1}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        // Only the role changes across cases, and it decides whether the name and group cells gain
        // \b and, for the no-access role, also \cf6.
        const AccountRow row{"", "Ann", "77", QString::fromUtf8(c.role), "G1"};
        const QStringList cells = rowLines(pieces, 12, row).first().split(u'|');
        ASSERT_EQ(cells.size(), 5);
        // "-нп-" is replaced before the emphasis, so the number never gets it.
        EXPECT_EQ(cells[0], "{\\f646 12.}");
        EXPECT_EQ(cells[1], c.nameCell);
        // The status cell in font f0 keeps its plain form whatever the role.
        EXPECT_EQ(cells[3], "{\\f0 " + rtfEscaped(row.role) + "}");
        EXPECT_EQ(cells[4], c.groupCell);
    }
}

TEST(RowLinesTest, ValueHoldingAMarkerIsNotReplacedAgain)
{
    UserListTemplate pieces;
    pieces.row = {"-Имя- -Пароль- -Пароль-"};
    const AccountRow row{"", "-Пароль-", "12", "Студент", ""};
    const QString line = rowLines(pieces, 1, row).first();
    // The name value is itself the password marker: it comes out escaped, the first template
    // marker takes 12 and the second stays, so each marker is replaced once in the template text
    // and inserted values are not scanned.
    EXPECT_EQ(line, rtfEscaped("-Пароль-") + " 12 -Пароль-");
}

class ExportTest : public ::testing::Test
{
protected:
    ExportTest()
    {
        // ExportUserList reads these pieces from SYSTEM/ under the folder it is given as the
        // installation root.
        for (const QString name : {"USERLIST.1ST", "USERLIST.2ST", "USERLIST.3ST"})
            m_run.write("SYSTEM/" + name, demoPiece(name));
    }
    QByteArray document() const { return m_run.read(kUserListDocumentName); }

    TempFolder m_run;
    // Three accounts with different roles, one with braces in the name and one with an empty
    // group, so a single export exercises both escaping and emphasis.
    QList<AccountRow> m_rows = {
        {"", "Иванов Иван", "3333", "Студент", "ИТ-11"},
        {"", "Орлов {Олег}", "6666", "Нет доступа", "ЭК-21"},
        {"", "Петрова Анна", "2222", "Преподаватель", ""},
    };
};

TEST_F(ExportTest, DocumentHoldsHeadOneRowPerAccountAndTail)
{
    const Result<QString> result =
        ExportUserList(m_run.path(), "ИТ-11", " Демо :: Администратор", m_rows);
    ASSERT_TRUE(result) << result.reason().toStdString();
    EXPECT_EQ(*result, m_run.path() + "Список пользователей.doc");
    const QByteArray rtf = document();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    EXPECT_TRUE(isOneBalancedGroup(rtf));
    // No marker is left, every value is in, the table has a header row and three rows.
    EXPECT_FALSE(decodeCp1251(rtf).contains(u'-' + QStringLiteral("Имя") + u'-'));
    for (const char* marker :
         {"-фильтр-", "-пользователь-", "-нп-", "-Пароль-", "-Статус-", "-Группа-"})
        EXPECT_FALSE(decodeCp1251(rtf).contains(QString::fromUtf8(marker))) << marker;
    // Four \row words: one for the header row taken from the pieces and one for each account.
    EXPECT_EQ(rtf.count("\\row"), 4);
    EXPECT_TRUE(rtf.contains(rtfEscaped("ИТ-11").toLatin1()));
    EXPECT_TRUE(rtf.contains(rtfEscaped(" Демо :: Администратор").toLatin1()));
    // Row numbers run from 1 with a trailing dot, in the number font with no emphasis.
    EXPECT_TRUE(rtf.contains("{\\f646 1.}"));
    EXPECT_TRUE(rtf.contains("{\\f646 3.}"));
    EXPECT_TRUE(rtf.contains("{\\b\\f646\\cf6 " + rtfEscaped("Орлов {Олег}").toLatin1() + "}"));
    // The teacher's password cell is bold, while the student's password at the next check is not.
    EXPECT_TRUE(rtf.contains("{\\b\\f646 2222}"));
    EXPECT_TRUE(rtf.contains("{\\f646 3333}"));
}

TEST_F(ExportTest, EmptyListGivesHeadAndTail)
{
    ASSERT_TRUE(ExportUserList(m_run.path(), "ВCE", "x", {}).ok());
    // With no accounts, the document must still end with the unchanged third piece and hold only
    // the header row.
    EXPECT_TRUE(document().endsWith(demoPiece("USERLIST.3ST")));
    EXPECT_FALSE(document().contains("\\f646 ")); // no account row
    EXPECT_EQ(document().count("\\row"), 1);
    EXPECT_TRUE(isOneBalancedGroup(document()));
}

TEST_F(ExportTest, SecondExportReplacesTheFirst)
{
    ASSERT_TRUE(ExportUserList(m_run.path(), "ВCE", "x", m_rows).ok());
    ASSERT_TRUE(ExportUserList(m_run.path(), "ВCE", "x", m_rows.mid(0, 1)).ok());
    // Two \row words after the second export (the header plus one account) show that the file is
    // overwritten, not appended to.
    EXPECT_EQ(document().count("\\row"), 2);
}

TEST_F(ExportTest, DocumentWithPasswordsIsReadableByItsOwnerOnly)
{
    const QFile::Permissions ownerOnly =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QString path = m_run.file(kUserListDocumentName);
    // Before the second pass, the permissions are widened, so the check shows that the export also
    // narrows them on an existing document.
    for (int time = 0; time < 2; ++time) { // a new document, then one replacing an open one
        SCOPED_TRACE(time);
        ASSERT_TRUE(ExportUserList(m_run.path(), "ВCE", "x", m_rows).ok());
        EXPECT_EQ(QFile::permissions(path), ownerOnly);
        QFile::setPermissions(path, ownerOnly | QFile::ReadGroup | QFile::ReadOther);
    }
}

TEST_F(ExportTest, MissingTemplateWritesNothing)
{
    ASSERT_TRUE(ExportUserList(m_run.path(), "ВCE", "x", m_rows).ok());
    const QByteArray before = document();
    QFile::remove(m_run.file("SYSTEM/USERLIST.2ST"));
    const Result<QString> result = ExportUserList(m_run.path(), "ВCE", "x", {});
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.reason().contains("USERLIST.2ST")) << result.reason().toStdString();
    // The earlier document is compared byte for byte, so a failed export must leave it untouched.
    EXPECT_EQ(document(), before);
}

TEST_F(ExportTest, TemplateNamesIgnoreLetterCase)
{
    // Only the third piece is renamed to lower case, and the export must still find it.
    QFile::rename(m_run.file("SYSTEM/USERLIST.3ST"), m_run.file("SYSTEM/userlist.3st"));
    EXPECT_TRUE(ExportUserList(m_run.path(), "ВCE", "x", m_rows).ok());
}

} // namespace
} // namespace examora::admin
