// Opening a test: access check, reading into the document with clamping,
// failures that leave the editor unchanged, access levels, variant loading.

#include "editor/core/test_text_parser.h"

#include "common/core/accounts.h"
#include "editor_fixtures.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::testing;

namespace {

// Six key files are written: one administrator, one teacher, three students and one denied
// account. Tests that build a TestEditor afterwards read their access tables from these files.
class OpenTest : public ::testing::Test
{
protected:
    // Persons: 3 and 4 in ИТ-11, 5 in ЭК-21, 2 a teacher of the chair.
    void SetUp() override
    {
        writeAccounts(m_folder, {{"10000001.KEY", kRoleAdministrator, "Админ", ""},
                                 {"10000002.KEY", kRoleTeacher, "Петрова", "Кафедра"},
                                 {"10000003.KEY", kRoleStudent, "Иванов", "ИТ-11"},
                                 {"10000004.KEY", kRoleStudent, "Сидорова", "ИТ-11"},
                                 {"10000005.KEY", kRoleStudent, "Кузнецов", "ЭК-21"},
                                 {"10000006.KEY", kStatusDenied, "Орлов", "ЭК-21"}});
    }

    // Opens text with the folder's TESTS directory as the base for picture files.
    OpenOutcome open(TestEditor& editor, const QStringList& text)
    {
        return editor.openTestText(text, m_folder.file("TESTS/"));
    }

    // Returns "?" for a key file with no person row, so a missing row is told apart from any real
    // level.
    QString level(const TestEditor& editor, const QString& key) const
    {
        for (const PersonRow& person : editor.document().access.persons) {
            if (person.keyFileName == key)
                return person.level;
        }
        return "?";
    }

    TempFolder m_folder;
};

// Replaces the lines from the access marker up to the general-view marker with the given lines,
// which are inserted one by one so they keep their order.
QStringList withAccess(const QStringList& accessLines)
{
    QStringList text = newTestText();
    const int start = findMarker(text, u"=>ДОСТУП");
    const int end = findMarker(text, u"=>ОБЩИЙ ВИД");
    text.remove(start, end - start);
    for (int i = 0; i < accessLines.size(); ++i)
        text.insert(start + i, accessLines[i]);
    return text;
}

} // namespace

TEST_F(OpenTest, AccessTablesFromKeyFiles)
{
    const TestEditor editor(environmentIn(m_folder));
    const AccessRights& access = editor.document().access;
    // Of the six accounts only the teacher and the three students get rows. The teacher's row
    // starts at the unlimited level, and groups start at none.
    ASSERT_EQ(access.persons.size(), 4); // no administrator, no denied account
    EXPECT_EQ(access.persons[0].keyFileName, "10000002.KEY");
    EXPECT_EQ(access.persons[0].level, AccessTexts::kUnlimited);
    ASSERT_EQ(access.groups.size(), 3);
    EXPECT_EQ(access.groups[1], (GroupRow{AccessTexts::kNone, "ИТ-11"}));
}

// An extra file that is not a valid key adds no person. It is listed as "name: reason" and named
// by the message helper.
TEST_F(OpenTest, UnreadableKeyFilesAreSkippedAndListed)
{
    m_folder.write("PASSWORD/99999999.KEY", "not a key\r\n");
    const TestEditor editor(environmentIn(m_folder));
    EXPECT_EQ(editor.document().access.persons.size(), 4);
    ASSERT_EQ(editor.unreadableKeyFiles().size(), 1);
    EXPECT_TRUE(editor.unreadableKeyFiles()[0].startsWith("99999999.KEY: "));
    EXPECT_TRUE(unreadableKeyFilesMessage(editor.unreadableKeyFiles()).contains("99999999.KEY"));
}

TEST_F(OpenTest, MayEditTest)
{
    // The access lines read as the marker, an anyone-may-edit switch, an anyone-may-take switch,
    // then group and person entries. Each entry is a name line followed by a level line.
    const QString edit = "->" + AccessTexts::kMayEdit;
    struct Case
    {
        const char* name;
        EditorUser user;
        QStringList access;
        bool expected;
    };
    const EditorUser teacher{kRoleTeacher, "10000002.KEY", "Кафедра"};
    const Case cases[] = {
        {"an administrator edits anything",
         {kRoleAdministrator, "10000001.KEY", ""},
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"},
         true},
        {"anyone may edit", teacher, {"=>ДОСТУП", "+", "+"}, true},
        {"nobody named", teacher, {"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}, false},
        {"the group may edit",
         teacher,
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "->Кафедра", edit, "+>ПЕРСОНЫ:"},
         true},
        {"the group compares exactly",
         teacher,
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "->кафедра", edit, "+>ПЕРСОНЫ:"},
         false},
        {"a person entry in lower case",
         teacher,
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->10000002.key", edit},
         true},
        {"another level does not end the search",
         teacher,
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->10000002.KEY",
          "->может сдавать 3 раз(а)", "->10000002.KEY", edit},
         true},
        {"a level other than edit",
         teacher,
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->10000002.KEY",
          "->" + AccessTexts::kUnlimited},
         false},
    };
    // SCOPED_TRACE names the failing case, since one loop checks all eight.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MayEditTest(withAccess(c.access), c.user), c.expected);
    }
}

// Anyone may take but not edit, and no one is named, so the teacher is refused. The new test's
// text is left in place.
TEST_F(OpenTest, NoAccessKeepsTheOpenTest)
{
    TestEditor editor(environmentIn(m_folder, kRoleTeacher));
    const QStringList before = editor.text(); // the new test, its author at "может редактировать"
    const OpenOutcome outcome =
        open(editor, withAccess({"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}));
    EXPECT_EQ(outcome.status, OpenOutcome::Status::NoAccess);
    EXPECT_EQ(outcome.title, "Examora: Нет доступа");
    EXPECT_EQ(outcome.message, "Ваш доступ в системе не даёт Вам права редактировать этот файл!");
    EXPECT_EQ(editor.text(), before);
}

TEST_F(OpenTest, UserSetAfterTheStart)
{
    EditorEnvironment environment = environmentIn(m_folder);
    // With an empty user the editor starts with no key file and no group, so the teacher's entry
    // cannot match.
    environment.user = EditorUser{}; // nobody logged in yet
    TestEditor editor(environment);
    const QStringList teachersTest =
        withAccess({"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->10000002.KEY",
                    "->" + AccessTexts::kMayEdit});
    EXPECT_EQ(open(editor, teachersTest).status, OpenOutcome::Status::NoAccess);

    // Row 1 is 10000003, because the teacher's row comes first. One step moves it from unlimited
    // to may-edit.
    editor.nextPersonLevel(1); // 10000003: unlimited -> edit
    writeAccounts(m_folder, {{"10000007.KEY", kRoleStudent, "Новиков", "ИТ-12"}});
    // setUser reads the key files again. An added account appears at the unlimited default and its
    // new group at none, while 10000003 keeps the level set by hand. The text is regenerated, so
    // that row appears in it.
    editor.setUser(EditorUser{kRoleTeacher, "10000002.KEY", "Кафедра"});
    EXPECT_EQ(editor.environment().user.keyFileName, "10000002.KEY");
    // The tables are read again: a new account shows, known rows keep their levels.
    EXPECT_EQ(level(editor, "10000003.KEY"), AccessTexts::kMayEdit);
    EXPECT_EQ(level(editor, "10000007.KEY"), AccessTexts::kUnlimited);
    EXPECT_EQ(editor.document().access.groups.last(), (GroupRow{AccessTexts::kNone, "ИТ-12"}));
    EXPECT_TRUE(editor.text().contains("->10000003.KEY"));

    // The same text now opens, because the user's key matches the person entry with may-edit.
    ASSERT_TRUE(open(editor, teachersTest).opened());
    EXPECT_EQ(level(editor, "10000002.KEY"), AccessTexts::kMayEdit);
}

// The text names the group in lower case, an unknown group, two persons in the group, person 5
// twice and an unknown key.
TEST_F(OpenTest, AccessLevelsFromTheText)
{
    TestEditor editor(environmentIn(m_folder));
    const QString three = limitedTakeText(3);
    ASSERT_TRUE(
        open(editor, withAccess({"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "->ит-11", "->" + three,
                                 "->Нет такой", "->" + AccessTexts::kMayEdit, "+>ПЕРСОНЫ:",
                                 "->10000004.KEY", "->" + AccessTexts::kMayEdit, "->10000005.key",
                                 "->" + three, "->10000005.KEY", "->" + AccessTexts::kUnlimited,
                                 "->77777777.KEY", "->" + AccessTexts::kMayEdit}))
            .opened());
    const AccessRights& access = editor.document().access;
    EXPECT_FALSE(access.anyoneMayEdit);
    EXPECT_FALSE(access.anyoneMayTake);
    // Unlike MayEditTest, which compares groups exactly, reading levels matches the group name
    // whatever its case.
    EXPECT_EQ(access.groups[1].level, three);                          // found ignoring case
    EXPECT_EQ(level(editor, "10000003.KEY"), three);                   // follows the group
    // Person 4 is in the same group, but its own entry overrides the group's limited level.
    EXPECT_EQ(level(editor, "10000004.KEY"), AccessTexts::kMayEdit);   // person entry after group
    EXPECT_EQ(level(editor, "10000005.KEY"), AccessTexts::kUnlimited); // the later entry wins
    EXPECT_EQ(level(editor, "10000002.KEY"), AccessTexts::kNone);
    // Unknown group and person are dropped at the first generation.
    EXPECT_FALSE(editor.text().contains("->Нет такой"));
    EXPECT_FALSE(editor.text().contains("->77777777.KEY"));
}

// With both switches on, every person and group reads as may-edit. The second text turns edit off
// and take on: only the named teacher keeps edit, the student falls back to unlimited and groups
// to none.
TEST_F(OpenTest, AnyoneMaySwitchesFromTheText)
{
    TestEditor editor(environmentIn(m_folder));
    ASSERT_TRUE(open(editor, withAccess({"=>ДОСТУП", "+", "+"})).opened());
    EXPECT_TRUE(editor.document().access.anyoneMayEdit);
    EXPECT_EQ(level(editor, "10000003.KEY"), AccessTexts::kMayEdit);
    EXPECT_EQ(editor.document().access.groups[0].level, AccessTexts::kMayEdit);

    ASSERT_TRUE(open(editor, withAccess({"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:",
                                         "->10000002.KEY", "->" + AccessTexts::kMayEdit}))
                    .opened());
    EXPECT_FALSE(editor.document().access.anyoneMayEdit);
    EXPECT_TRUE(editor.document().access.anyoneMayTake);
    EXPECT_EQ(level(editor, "10000002.KEY"), AccessTexts::kMayEdit);
    EXPECT_EQ(level(editor, "10000003.KEY"), AccessTexts::kUnlimited);
    EXPECT_EQ(editor.document().access.groups[0].level, AccessTexts::kNone);
}

// Each case puts an out-of-range value on one line of a new test. The open must succeed, and the
// regenerated text must hold the clamped value on that same line.
TEST_F(OpenTest, ValuesAreClampedAndWrittenBackAtOnce)
{
    struct Case
    {
        const char* name;
        int line;
        QString value;
        QString written;
    };
    // The cases cover both limits of row height. For the other values only one limit is checked,
    // such as at most 2000 for X and width, at least 0 for Y and at least -10 for the shadow. A
    // colour of 0, or one that is no number, becomes the default.
    const Case cases[] = {
        {"title X", 4, "2500", "2000"},
        {"title Y below 0", 5, "-5", "0"},
        {"shadow offset", 8, "-40", "-10"},
        {"main colour 0 is the default", 10, "0", "15532031"},
        {"header colour no number is the default", 11, "abc", "8388608"},
        {"variant columns", 13, "25", "20"},
        {"question rows", 14, "0", "1"},
        {"text height", 29, "0", "1"},
        {"row height", 31, "5000", "2000"},
        {"row height below 1", 31, "-3", "1"},
        {"window width", 33, "2001", "2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEditor editor(environmentIn(m_folder));
        QStringList text = newTestText();
        text[c.line] = c.value;
        ASSERT_TRUE(open(editor, text).opened());
        EXPECT_EQ(editor.text()[c.line], c.written);
    }
}

TEST_F(OpenTest, TimeControlAndMessages)
{
    TestEditor editor(environmentIn(m_folder));
    QStringList text = newTestText();
    // The time block switch is on, with 30 hours and 75 minutes, which are clamped to 23 and 59.
    // The "-" turns the time indicator off.
    insertLines(text, findMarker(text, u"=>ОБЩИЙ ВИД") + 2,
                {"+>КОНТРОЛЬ ВРЕМЕНИ", "30", "75", "-"});
    QStringList messages;
    // Thirteen message rows of three lines each are added, one more than the twelve kept. Row 12
    // is returned as lost and is not written back.
    for (int row = 0; row < 13; ++row)
        messages << "->m" + QString::number(row) << "->0"
                 << "->1";
    insertLines(text, findMarker(text, u"=>СООБЩЕНИЯ") + 2, messages);
    const OpenOutcome outcome = open(editor, text);
    ASSERT_TRUE(outcome.opened());
    const Indicators& indicators = editor.document().indicators;
    EXPECT_TRUE(indicators.timeControl);
    EXPECT_EQ(indicators.hours, 23);
    EXPECT_EQ(indicators.minutes, 59);
    EXPECT_FALSE(indicators.timeIndicator);
    EXPECT_EQ(editor.document().messages.rows[11].text, "m11");
    ASSERT_EQ(outcome.lostMessageRows.size(), 1);
    EXPECT_EQ(outcome.lostMessageRows[0].text, "m12");
    EXPECT_FALSE(editor.text().contains("->m12"));
}

TEST_F(OpenTest, MissingSectionsTakeTheirDefaults)
{
    TestEditor editor(environmentIn(m_folder));
    // The document is changed before opening, to show which parts survive when the text lacks
    // their sections.
    editor.document().map.resize(2, 2);
    editor.document().map.setCell(1, 1, "1");
    editor.document().indicators.timeControl = true;
    editor.document().indicators.minutes = 3;
    QStringList text = newTestText();
    // Without the colour lines and without the map section.
    text.remove(10, 2);
    const QStringList noMap = text.mid(0, 10) + text.mid(14);
    ASSERT_TRUE(open(editor, noMap).opened());
    const EditorDocument& document = editor.document();
    // A missing map section leaves the map as it was. A missing time section resets the indicators
    // to off with 10 minutes, and a missing colour takes the default.
    EXPECT_EQ(document.map.questionCount(), 2); // the map keeps what it held
    EXPECT_EQ(document.map.cell(1, 1), "1");
    EXPECT_EQ(document.design.mainColor, 15532031);
    EXPECT_FALSE(document.indicators.timeControl);
    EXPECT_EQ(document.indicators.minutes, 10);
}

TEST_F(OpenTest, FailuresLeaveTheEditorUnchanged)
{
    struct Case
    {
        const char* name;
        int line;
        QString value;
        QString reasonPart;
    };
    const Case cases[] = {
        {"X that is no integer", 4, "25,5", "25,5"},
        {"a broken title font", 3, "/\\ШРИФТ/\\x<,>-24<,>Arial<,>18<,>+---", "шрифт"},
        {"question rows that are no integer", 14, "", "строка 15"},
        {"a row height that is no integer", 31, "28px", "28px"},
        {"no variant at all", 26, "->Вопрос", "нет ни одного варианта"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEditor editor(environmentIn(m_folder));
        // A generated title "прежний" makes any partial change visible when the document and text
        // are compared after the failed open.
        editor.document().design.title = "прежний";
        editor.generate();
        const EditorDocument before = editor.document();
        const QStringList textBefore = editor.text();
        QStringList text = newTestText();
        text[c.line] = c.value;
        const OpenOutcome outcome = open(editor, text);
        EXPECT_EQ(outcome.status, OpenOutcome::Status::Failed);
        EXPECT_EQ(outcome.title, "Examora: Ошибка чтения");
        EXPECT_EQ(outcome.message, "Несовместимый формат файла!");
        EXPECT_TRUE(outcome.reason.contains(c.reasonPart)) << outcome.reason.toStdString();
        EXPECT_EQ(editor.document(), before);
        EXPECT_EQ(editor.text(), textBefore);
    }
}

TEST_F(OpenTest, UnreadableFileFails)
{
    TestEditor editor(environmentIn(m_folder));
    // Content that is not a test fails, and so does a path that does not exist. Both leave the new
    // test's text.
    const QString path = m_folder.write("TESTS/BAD.TST", "abc\r\n1 2 3\r\n");
    const OpenOutcome outcome = editor.openTestFile(path);
    EXPECT_EQ(outcome.status, OpenOutcome::Status::Failed);
    EXPECT_EQ(editor.text(), newTestText());
    EXPECT_EQ(editor.openTestFile(m_folder.file("TESTS/NONE.TST")).status,
              OpenOutcome::Status::Failed);
}

TEST_F(OpenTest, AHugeFileOfNoDiskSpaceFailsWithAReason)
{
    TestEditor editor(environmentIn(m_folder));
    // A sparse file of 64 << 30 bytes, that is 64 GiB, takes no disk space. The open is still
    // refused, with the path in the reason.
    const QString path = m_folder.writeSparse("TESTS/HUGE.TST", qint64(64) << 30);
    const OpenOutcome outcome = editor.openTestFile(path);
    EXPECT_EQ(outcome.status, OpenOutcome::Status::Failed);
    EXPECT_TRUE(outcome.reason.contains(path)) << outcome.reason.toStdString();
    EXPECT_EQ(editor.text(), newTestText());
}

TEST_F(OpenTest, MissingPictureNamesTheFile)
{
    TestEditor editor(environmentIn(m_folder));
    QStringList text = newTestText();
    insertLines(text, 32, {"#>Картинка:", "Схема.BMP", "100", "120", "2", "3"});
    const OpenOutcome missing = open(editor, text);
    EXPECT_EQ(missing.status, OpenOutcome::Status::Failed);
    EXPECT_EQ(missing.missingPicture, "Схема.BMP");
    EXPECT_TRUE(missing.fullMessage().contains("Схема.BMP"));
    EXPECT_EQ(editor.text(), newTestText());

    // Found ignoring letter case once it is back.
    m_folder.write("TESTS/схема.bmp", "BM");
    // The file on disk differs only in case. It is found, and its on-disk spelling is written back
    // into the text.
    ASSERT_TRUE(open(editor, text).opened());
    const QuestionVariantFields& variant = editor.document().variant;
    EXPECT_EQ(variant.picturePath, m_folder.file("TESTS/схема.bmp"));
    EXPECT_EQ(variant.pictureWidth, 100);
    EXPECT_EQ(variant.placement, 2);
    EXPECT_EQ(variant.frame, 3);
    EXPECT_EQ(editor.text()[33], "схема.bmp");

    // A picture that the window's check refuses counts as missing.
    EditorEnvironment environment = environmentIn(m_folder);
    // A check that refuses every file makes even an existing picture fail the open.
    environment.pictureCheck = [](const QString&) { return false; };
    TestEditor strict(environment);
    EXPECT_EQ(open(strict, text).status, OpenOutcome::Status::Failed);
}

TEST(LoadQuestionVariant, KeepsWhatTheBlockDoesNotSet)
{
    QuestionVariantFields shown;
    shown.alignment = TextAlignment::Center;
    shown.windowWidth = 700;
    shown.windowColor = 5;
    shown.placement = 4;
    shown.helpOn = true;
    shown.helpCommand = "cmd";
    // block[2] is the alignment line, and the last four lines are the window block. Removing them
    // leaves the window fields as they were shown.
    QStringList block = variantBlock("9", {"текст"}, {"!>a", "!>1", "!>ok", "!>b"});
    block[2] = "right";                // alignment in lower case: no change
    block.remove(block.size() - 4, 4); // no window block
    const QStringList text = testTextWith({block});
    const VariantLoad load = LoadQuestionVariant(text, "9", shown, "/tmp/");
    ASSERT_EQ(load.status, VariantLoad::Status::Loaded);
    const QuestionVariantFields& fields = load.fields;
    EXPECT_EQ(fields.id, "9");
    EXPECT_EQ(fields.alignment, TextAlignment::Center);
    EXPECT_EQ(fields.windowWidth, 700);
    EXPECT_EQ(fields.windowColor, 5);
    // Picture and help fields are reset to their defaults when the block lacks them, while
    // alignment and window fields keep the shown values.
    EXPECT_EQ(fields.placement, 1); // no picture block: the defaults
    EXPECT_EQ(fields.pictureHeight, 250);
    EXPECT_FALSE(fields.helpOn);
    EXPECT_TRUE(fields.helpCommand.isEmpty());
    EXPECT_EQ(fields.questionText, QStringList{"текст"});
    // Only the first of three answer lines is tested for the prefix; lines beyond the end are
    // empty.
    ASSERT_EQ(fields.answers.size(), 2);
    // "!>a", "!>1" and "!>ok" make the first answer. "!>b" opens a second answer whose two
    // following lines lie past the end.
    EXPECT_EQ(fields.answers[1], (AnswerRow{"b", "", ""}));

    // An id with no block in the text is reported as NotFound.
    EXPECT_EQ(LoadQuestionVariant(text, "10", shown, "/tmp/").status,
              VariantLoad::Status::NotFound);
}

TEST(ReadFontLine, DefaultAndBrokenLines)
{
    // A line without the font prefix falls back to MS Sans Serif at height -11.
    const auto plain = ReadFontLine(u"Arial");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->face, "MS Sans Serif");
    EXPECT_EQ(plain->height, -11);
    // A size field of "x" makes the whole font line fail.
    EXPECT_FALSE(ReadFontLine(u"/\\ШРИФТ/\\0<,>-19<,>Arial<,>x<,>----").has_value());
    const auto style = ReadFontLine(u"/\\ШРИФТ/\\255<,>-19<,>Arial<,>14<,>++--");
    ASSERT_TRUE(style.has_value());
    EXPECT_TRUE(style->italic); // the last "+" wins
    EXPECT_FALSE(style->bold);
}

TEST(RebuildVariantList, HeadersAtTheStartOfALineButNotTheLast)
{
    // Only lines that begin with the header count, so "?>->Вопрос id: 5" is skipped. The header on
    // the last line, id 9, is not counted either.
    const QStringList text = {"=>ТЕСТ", "->Вопрос id: 4", "?>->Вопрос id: 5", "->Вопрос id: 2",
                              "x",      "->Вопрос id: 9"};
    EXPECT_EQ(RebuildVariantList(text), (QStringList{"4", "2"}));
}
