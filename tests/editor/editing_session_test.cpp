// What keeps a teacher's work whole during a session: long texts wrapped
// instead of cut, the unsaved-changes state and its marks, saving without the
// dialog, the changed lines of the text.

#include "editor_fixtures.h"

#include "editor/core/attention_marks.h"
#include "editor/core/editor_texts.h"
#include "editor/core/field_limits.h"
#include "editor/core/line_change.h"

#include "common/core/accounts.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace examora::editor::testing {
namespace {

// A line breaks at the last blank that fits within the width, and that blank is dropped. With no
// blank, the line is cut at the width. A blank at position 0 is never a break point, so " abcdef"
// gives " ab". In the 61 case, the blank at index 60 fits, leaving the sixty letters alone.
TEST(WrapLongLines, BreaksAtTheLastBlankThatFits)
{
    const QString sixty = QString(60, u'а');
    struct Case
    {
        const char* name;
        QStringList lines;
        int width;
        QStringList wrapped;
    } cases[] = {
        {"short lines stay", {"abc", "", "de f"}, 4, {"abc", "", "de f"}},
        {"at the last blank", {"one two three"}, 8, {"one two", "three"}},
        {"a blank exactly at the width", {"abcd efgh"}, 4, {"abcd", "efgh"}},
        {"no blank: at the width", {"abcdefghij"}, 4, {"abcd", "efgh", "ij"}},
        {"several breaks", {"aa bb cc dd"}, 5, {"aa bb", "cc dd"}},
        {"a leading blank only", {" abcdef"}, 3, {" ab", "cde", "f"}},
        {"61 characters", {sixty + " слово"}, 61, {sixty, "слово"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wrapLongLines(c.lines, c.width), c.wrapped);
    }
}

// The sentence exceeds a line, so generation wraps the question, help and introduction into two
// lines instead of cutting them. Joining them with a blank restores it. A second generate finds
// them already wrapped and reports no wrapping.
TEST(WrapLongLines, GenerationWrapsTextsSoNothingIsCut)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    const QString sentence =
        QStringLiteral("Какой из перечисленных ниже языков программирования был создан раньше "
                       "всех остальных?");
    editor.document().variant.questionText = {sentence};
    editor.document().variant.helpOn = true;
    editor.document().variant.helpText = {sentence};
    editor.document().indicators.introductionOn = true;
    editor.document().indicators.introduction = {sentence};
    ASSERT_TRUE(editor.generate());
    const GenerationResult& generation = editor.lastGeneration();
    EXPECT_TRUE(generation.cutLines.isEmpty());
    EXPECT_TRUE(generation.wrappedTexts);
    const QStringList wrapped = editor.document().variant.questionText;
    ASSERT_EQ(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(u' '), sentence);
    EXPECT_TRUE(editor.text().contains("?>" + wrapped[0]));
    EXPECT_TRUE(editor.text().contains("$>" + wrapped[1]));
    EXPECT_TRUE(editor.text().contains("->" + wrapped[1]));
    EXPECT_EQ(editor.document().indicators.introduction, wrapped);

    ASSERT_TRUE(editor.generate());
    EXPECT_FALSE(editor.lastGeneration().wrappedTexts);
}

TEST(FieldLimits, RemainingCharacters)
{
    // When the length exceeds the limit, the remaining count is clamped at 0 rather than going
    // negative.
    EXPECT_EQ(remainingCharactersText(0, 63), "осталось 63");
    EXPECT_EQ(remainingCharactersText(61, 61), "осталось 0");
    EXPECT_EQ(remainingCharactersText(70, 63), "осталось 0");
}

// Unsaved changes compare the text with the last opened, saved or new one, so restoring the old
// title clears the state. Saving "TESTS/a" writes a.tst, which is opened later. newTest returns to
// newTestText with the single variant "1".
TEST(UnsavedChanges, FollowTheTextSinceTheLastOpenSaveOrNewTest)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    EXPECT_FALSE(editor.hasUnsavedChanges());

    editor.document().design.title = "Другой";
    editor.generate();
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.document().design.title = "Examora";
    editor.generate();
    EXPECT_FALSE(editor.hasUnsavedChanges()); // the same text again

    editor.document().design.title = "Другой";
    editor.generate();
    ASSERT_TRUE(editor.saveTestFile(folder.file("TESTS/a")).ok());
    EXPECT_FALSE(editor.hasUnsavedChanges());

    editor.newVariant(false);
    EXPECT_TRUE(editor.hasUnsavedChanges());
    editor.newTest();
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(editor.text(), newTestText());
    EXPECT_EQ(editor.variantIds(), QStringList{"1"});

    editor.setText(QStringList(editor.text()) << "hand edit");
    EXPECT_TRUE(editor.hasUnsavedChanges());
    ASSERT_TRUE(editor.openTestFile(folder.file("TESTS/a.tst")).opened());
    EXPECT_FALSE(editor.hasUnsavedChanges());
    EXPECT_EQ(editor.text()[1], "Другой");
}

// A new test puts the teacher's row (row 0) at may-edit and the student's at unlimited, so saving
// needs no warning. forbidAll takes her right away, so a save would flag the lock-out until
// newTest. A user set after start gets the same rights without marking changes. The administrator
// has no row, so row 0 stays unlimited.
TEST(AuthorsRights, ANewTestLetsItsAuthorEditItAndSavingWithoutThatIsFlagged)
{
    TempFolder folder;
    writeAccounts(folder, {{"10000002.KEY", kRoleTeacher, "Петрова Анна", "Кафедра"},
                           {"10000003.KEY", kRoleStudent, "Иванов Иван", "ИТ-11"}});
    TestEditor editor(environmentIn(folder, kRoleTeacher));
    const EditorUser teacher = editor.environment().user;
    EXPECT_EQ(editor.document().access.persons.value(0).level, AccessTexts::kMayEdit);
    EXPECT_EQ(editor.document().access.persons.value(1).level, AccessTexts::kUnlimited);
    EXPECT_TRUE(MayEditTest(editor.text(), teacher));
    EXPECT_FALSE(editor.savingLocksAuthorOut());
    EXPECT_FALSE(editor.hasUnsavedChanges());

    // Saved and opened again by her.
    ASSERT_TRUE(editor.saveTestFile(folder.file("TESTS/new.tst")).ok());
    TestEditor later(environmentIn(folder, kRoleTeacher));
    EXPECT_TRUE(later.openTestFile(folder.file("TESTS/new.tst")).opened());

    // "Запретить всем" would lock her out.
    editor.forbidAll();
    EXPECT_TRUE(editor.savingLocksAuthorOut());
    editor.newTest();
    EXPECT_FALSE(editor.savingLocksAuthorOut());

    // The user known only after the login (the window's start) gets the same.
    EditorEnvironment beforeLogin = environmentIn(folder, QString());
    beforeLogin.user = EditorUser{};
    TestEditor started(beforeLogin);
    EXPECT_EQ(started.document().access.persons.value(0).level, AccessTexts::kUnlimited);
    started.setUser(teacher);
    EXPECT_EQ(started.document().access.persons.value(0).level, AccessTexts::kMayEdit);
    EXPECT_FALSE(started.hasUnsavedChanges());
    EXPECT_TRUE(MayEditTest(started.text(), teacher));

    // The administrator has no row: nothing changes, he keeps his rights.
    TestEditor byAdministrator(environmentIn(folder, kRoleAdministrator));
    EXPECT_EQ(byAdministrator.document().access.persons.value(0).level, AccessTexts::kUnlimited);
}

// A picture chosen before the first save is copied into the tests folder. That copy survives only
// when the test is saved there. Saving into a subfolder, newTest and destroying the editor all
// leave no copy, but a file that already existed is kept.
TEST(Pictures, APictureChosenBeforeTheFirstSaveLeavesNoCopyBehind)
{
    TempFolder folder;
    const QString picture = folder.write("elsewhere/pic.png", "picture bytes");
    folder.makeFolder("TESTS/sub/");
    const QString copyInTests = folder.file("TESTS/pic.png");

    {
        // Saved into a subfolder: the picture lies beside the test only.
        TestEditor editor(environmentIn(folder));
        editor.document().variant.picturePath = picture;
        editor.generate();
        ASSERT_TRUE(editor.saveTestFile(folder.file("TESTS/sub/a.tst")).ok());
        EXPECT_TRUE(QFileInfo::exists(folder.file("TESTS/sub/pic.png")));
        EXPECT_FALSE(QFileInfo::exists(copyInTests));
    }
    {
        // Left without saving ("Новый", or the editor closes).
        TestEditor editor(environmentIn(folder));
        editor.document().variant.picturePath = picture;
        editor.generate();
        editor.newTest();
        EXPECT_FALSE(QFileInfo::exists(copyInTests));
        editor.document().variant.picturePath = picture;
        editor.generate();
    }
    EXPECT_FALSE(QFileInfo::exists(copyInTests));
    {
        // Saved into the tests folder itself: the copy is the test's picture.
        TestEditor editor(environmentIn(folder));
        editor.document().variant.picturePath = picture;
        editor.generate();
        ASSERT_TRUE(editor.saveTestFile(folder.file("TESTS/b.tst")).ok());
    }
    EXPECT_TRUE(QFileInfo::exists(copyInTests));
    // A picture that was there before is never removed.
    {
        TestEditor editor(environmentIn(folder));
        editor.document().variant.picturePath = picture;
        editor.generate();
        editor.newTest();
    }
    EXPECT_TRUE(QFileInfo::exists(copyInTests));
}

// checkDeleteVariant only reports the outcome. With one variant it refuses, with two it would
// delete, and both variants remain.
TEST(DeleteVariant, OnlyTheLastVariantIsRefusedBeforeAnyQuestion)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    EXPECT_EQ(editor.checkDeleteVariant().status, DeleteOutcome::Status::OnlyVariant);
    editor.newVariant(false);
    EXPECT_EQ(editor.checkDeleteVariant().status, DeleteOutcome::Status::Deleted);
    EXPECT_EQ(editor.variantIds().size(), 2); // checking deletes nothing
    EXPECT_TRUE(deleteVariantQuestionText("2").contains("2"));
}

// The run is found by skipping the common beginning, then the common end, without letting them
// overlap. For "x x x" against "x x", both beginning lines match, so first is 2 and one line is
// removed. Applying each result to before must give after.
TEST(ChangedLines, OneRunBetweenTheCommonBeginningAndEnd)
{
    struct Case
    {
        const char* name;
        QStringList before;
        QStringList after;
        int first;
        int removed;
        QStringList inserted;
    } cases[] = {
        {"equal", {"a", "b"}, {"a", "b"}, 2, 0, {}},
        {"one line changed", {"a", "b", "c"}, {"a", "B", "c"}, 1, 1, {"B"}},
        {"lines appended", {"a"}, {"a", "b", "c"}, 1, 0, {"b", "c"}},
        {"last lines removed", {"a", "b", "c"}, {"a"}, 1, 2, {}},
        {"first line removed", {"a", "b"}, {"b"}, 0, 1, {}},
        {"repeated lines", {"x", "x", "x"}, {"x", "x"}, 2, 1, {}},
        {"from nothing", {}, {"a"}, 0, 0, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineChange change = changedLines(c.before, c.after);
        EXPECT_EQ(change.first, c.first);
        EXPECT_EQ(change.removed, c.removed);
        EXPECT_EQ(change.inserted, c.inserted);
        QStringList applied = c.before;
        applied.remove(change.first, change.removed);
        for (int i = 0; i < change.inserted.size(); ++i)
            applied.insert(change.first + i, change.inserted[i]);
        EXPECT_EQ(applied, c.after);
    }
}

// Only Off changes on a change, to Red; a mark already on keeps its phase. The timer swaps Red and
// Black and leaves Off alone.
TEST(AttentionMarks, AChangeSwitchesAMarkOnAndTheTimerMakesItBlink)
{
    EXPECT_EQ(markAfterChange(Mark::Off), Mark::Red);
    EXPECT_EQ(markAfterChange(Mark::Red), Mark::Red);
    EXPECT_EQ(markAfterChange(Mark::Black), Mark::Black) << "an on mark blinks on";
    EXPECT_EQ(blinked(Mark::Red), Mark::Black);
    EXPECT_EQ(blinked(Mark::Black), Mark::Red);
    EXPECT_EQ(blinked(Mark::Off), Mark::Off);
}

// The remembered path must name an existing file. An empty path, a deleted file or a folder all
// send the save through the dialog.
TEST(Saving, WithoutTheDialogOnlyWhileTheRememberedFileExists)
{
    TempFolder folder;
    const QString file = folder.writeEncoded("TESTS/a.tst", {"=>ТЕСТ"});
    EXPECT_TRUE(savesWithoutDialog(file));
    EXPECT_FALSE(savesWithoutDialog(QString())) << "nothing opened or saved yet";
    EXPECT_FALSE(savesWithoutDialog(folder.file("TESTS/gone.tst")));
    EXPECT_FALSE(savesWithoutDialog(folder.file("TESTS"))) << "a folder is no test file";
}

TEST(Opening, MessageEntriesBeyondTheTableAreNamed)
{
    // Each lost entry reads name (from - to), with an empty bound left empty, and the entries are
    // joined by newlines after the formatted heading.
    const QString text = lostMessagesText({{"Отлично", "9", "10"}, {"Плохо", "0", ""}});
    EXPECT_TRUE(text.startsWith(kLostMessagesText.arg(12)));
    EXPECT_TRUE(text.endsWith("Отлично (9 - 10)\nПлохо (0 - )"));
}

} // namespace
} // namespace examora::editor::testing
