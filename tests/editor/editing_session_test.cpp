// What keeps a teacher's work whole during a session: long texts wrapped
// instead of cut, the unsaved-changes state, the changed lines of the text.

#include "editor_fixtures.h"

#include "editor/core/field_limits.h"
#include "editor/core/line_change.h"

#include <gtest/gtest.h>

namespace examora::editor::testing {
namespace {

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
    EXPECT_EQ(remainingCharactersText(0, 63), "осталось 63");
    EXPECT_EQ(remainingCharactersText(61, 61), "осталось 0");
    EXPECT_EQ(remainingCharactersText(70, 63), "осталось 0");
}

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
    ASSERT_TRUE(editor.saveTestFile(folder.file("TESTS/a")).ok);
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

} // namespace
} // namespace examora::editor::testing
