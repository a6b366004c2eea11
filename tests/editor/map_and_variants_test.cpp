// The question map's rules and the variant operations new, copy and delete.

#include "editor/core/question_map.h"
#include "editor/core/test_editor.h"

#include "editor_fixtures.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::testing;

namespace {

// Joins the text of each question row in order; an empty cell adds no piece, so a row with cells
// 4, 5 and an empty third gives "4<,>5<,>".
QStringList rows(const QuestionMap& map)
{
    QStringList result;
    for (int row = 0; row < map.questionCount(); ++row)
        result.append(map.rowText(row));
    return result;
}

// Builds the ids "1" to count as strings; a count of 0 or less gives an empty list.
QStringList ids(int count)
{
    QStringList result;
    for (int id = 1; id <= count; ++id)
        result.append(QString::number(id));
    return result;
}

// The map section lines after the marker.
QStringList mapLines(const QStringList& text)
{
    // Takes the lines strictly between the map marker and the access marker: the column count, the
    // row count, then one line per question row.
    const int marker = findMarker(text, u"=>КАРТА ВОПРОСОВ");
    const int end = findMarker(text, u"=>ДОСТУП");
    return text.mid(marker + 1, end - marker - 1);
}

} // namespace

// A 2-by-3 map filled with five ids is filled row by row, so 1 to 3 land in row 0 and 4, 5 in row
// 1. A second fill with seven ids overwrites from the start and stops at the six cells. Id 7 is
// then reported as not in the map.
TEST(QuestionMap, AutoFill)
{
    QuestionMap map;
    map.resize(2, 3);
    map.autoFill(ids(5));
    EXPECT_EQ(rows(map), (QStringList{"1<,>2<,>3<,>", "4<,>5<,>"}));
    map.autoFill(ids(7));
    EXPECT_EQ(rows(map), (QStringList{"1<,>2<,>3<,>", "4<,>5<,>6<,>"}));
    EXPECT_EQ(map.variantsNotInMap(ids(7)), QStringList{"7"});
}

// Shrinking to two columns hides column 2, and the rows show only "1" and "2". Growing back brings
// that column back empty. Dropping row 1 and adding it again likewise gives an empty row. The last
// resize checks that rows are capped at 1000 and columns raised to at least 1.
TEST(QuestionMap, ResizeHidesAndEmptiesCellsThatReappear)
{
    QuestionMap map;
    map.resize(2, 3);
    map.autoFill(ids(6));
    map.resize(2, 2);
    EXPECT_EQ(rows(map), (QStringList{"1<,>2<,>", "4<,>5<,>"}));
    map.resize(2, 3);
    EXPECT_EQ(map.cell(0, 2), "");
    map.resize(1, 3);
    map.resize(2, 3);
    EXPECT_EQ(rows(map), (QStringList{"1<,>2<,>", ""}));
    map.resize(5000, 0); // clamped
    EXPECT_EQ(map.questionCount(), 1000);
    EXPECT_EQ(map.variantCount(), 1);
}

// A row text with four pieces in a two-column map keeps only the first two visible. Widening to
// three columns still shows an empty third cell, not the surplus "3".
TEST(QuestionMap, SurplusPiecesOfARowStayHidden)
{
    QuestionMap map;
    map.resize(1, 2);
    map.setRowFromText(0, u"1<,>2<,>3<,>x");
    EXPECT_EQ(map.rowText(0), "1<,>2<,>");
    map.resize(1, 3);
    EXPECT_EQ(map.rowText(0), "1<,>2<,>");
}

// variantsNotInMap keeps the order of the list it is given and drops every id found in any cell.
TEST(QuestionMap, ChooserPlacementAndRemoval)
{
    QuestionMap map;
    map.resize(2, 2);
    map.setCell(0, 0, "4");
    map.setCell(1, 1, "2");
    EXPECT_EQ(map.variantsNotInMap(ids(5)), (QStringList{"1", "3", "5"}));
    map.setCell(1, 1, ""); // leaving the chooser without a choice empties the cell
    EXPECT_EQ(map.variantsNotInMap(ids(5)), (QStringList{"1", "2", "3", "5"}));

    // Column by column: the first empty cell is row 2 of column 1.
    EXPECT_EQ(map.placeNewId("6"), QuestionMap::Placement::Placed);
    // The column-by-column scan checks (0,0), which holds 4, then (1,0), which is empty, so 6 goes
    // there.
    EXPECT_EQ(map.cell(1, 0), "6");
    map.setCell(0, 1, "6");
    map.setCell(1, 1, "7");
    // With all four cells taken, the new id gets a fresh row 2 in column 0 and the result is
    // RowAdded.
    EXPECT_EQ(map.placeNewId("8"), QuestionMap::Placement::RowAdded);
    EXPECT_EQ(rows(map), (QStringList{"4<,>6<,>", "6<,>7<,>", "8<,>"}));
    // removeId empties every cell holding the id; here that is (0,1) and (1,0). The emptied cells
    // then vanish from the row texts.
    map.removeId("6");
    EXPECT_EQ(rows(map), (QStringList{"4<,>", "7<,>", "8<,>"}));
    // idsWithoutVariant is the reverse check: of the map's ids 4, 7 and 8, only 8 is missing from
    // the list 1 to 7.
    EXPECT_EQ(map.idsWithoutVariant(ids(7)), QStringList{"8"});
}

// With all 1000 rows full and the row cap reached, placeNewId can neither fill a cell nor add a
// row. It answers LeftOut and leaves the last cell as it was.
TEST(QuestionMap, AFullMapOfAThousandRowsLeavesANewIdOut)
{
    QuestionMap map;
    map.resize(1000, 1);
    map.autoFill(ids(1000));
    EXPECT_EQ(map.placeNewId("1001"), QuestionMap::Placement::LeftOut);
    EXPECT_EQ(map.questionCount(), 1000);
    EXPECT_EQ(map.cell(999, 0), "1000");
}

// The first map line holds the column count and the second the row count. Random mode puts "-" in
// place of the column count, but the table rows are written the same in both modes.
TEST(QuestionMap, RandomModeKeepsTheTable)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    editor.resizeMap(1, 3);
    editor.setMapCell(0, 2, "1");
    editor.setRandomMode(true);
    EXPECT_EQ(mapLines(editor.text()), (QStringList{"-", "1", "1<,>1<,>"}));
    editor.setRandomMode(false);
    EXPECT_EQ(mapLines(editor.text()), (QStringList{"3", "1", "1<,>1<,>"}));
}

// The result is one more than the largest id made only of digits. "x" and " 3" are not counted, so
// the list gives "1", as an empty list does. The signed "+007" and "-500" do not lift the result
// above 99 + 1.
TEST(Variants, NextId)
{
    EXPECT_EQ(nextVariantId({"1", "2", "7"}), "8");
    EXPECT_EQ(nextVariantId({"x", " 3"}), "1");
    EXPECT_EQ(nextVariantId({}), "1");
    EXPECT_EQ(nextVariantId({"99", "+007", "-500"}), "100");
    // Beyond the int range the successor is still new, so no block is written over.
    EXPECT_EQ(nextVariantId({"1", "2147483647"}), "2147483648");
    // Each id is compared as a whole decimal number, so "2147483648" beats "5" and gives
    // 2147483649.
    EXPECT_EQ(nextVariantId({"2147483648", "5"}), "2147483649");
    EXPECT_EQ(nextVariantId({"99999999999999999999"}), "100000000000000000000");
}

// The first variant is given text, an answer, help and centred alignment, and is then generated
// into the text so that later copies and reloads have a block to read.
TEST(Variants, NewCopyAndDelete)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    QuestionVariantFields& variant = editor.document().variant;
    variant.questionText = {"первый"};
    variant.answers = {{"да", "1", "Ответ верный!"}};
    variant.helpOn = true;
    variant.helpCommand = "help.exe";
    variant.alignment = TextAlignment::Center;
    editor.generate();

    QuestionMap::Placement placement;
    // Copying from the current variant gives id 2 and keeps its question text. The one-cell map is
    // full, so a row is added for it.
    EXPECT_EQ(editor.newVariant(true, &placement), "2");
    EXPECT_EQ(placement, QuestionMap::Placement::RowAdded);
    EXPECT_EQ(editor.document().variant.questionText, QStringList{"первый"});
    EXPECT_EQ(editor.variantIds(), (QStringList{"1", "2"}));

    // A new variant not copied from the current one clears the content fields but keeps the look
    // fields.
    EXPECT_EQ(editor.newVariant(false), "3");
    const QuestionVariantFields& fresh = editor.document().variant;
    EXPECT_TRUE(fresh.questionText.isEmpty());
    EXPECT_TRUE(fresh.answers.isEmpty());
    EXPECT_FALSE(fresh.helpOn);
    EXPECT_EQ(fresh.alignment, TextAlignment::Center); // the look stays
    // One column and three rows, with each new variant in its own added row.
    EXPECT_EQ(mapLines(editor.text()), (QStringList{"1", "3", "1<,>", "2<,>", "3<,>"}));

    // Selecting another variant loads it from the text.
    ASSERT_EQ(editor.selectVariant("2").status, VariantLoad::Status::Loaded);
    EXPECT_EQ(editor.document().variant.helpCommand, "help.exe");
    // The index is the position of "2" in the variant list "1", "2", "3".
    EXPECT_EQ(editor.lastGeneration().currentVariantIndex, 1);

    // Deleting variant 2: its block and its cells go, variant 1 is shown.
    editor.setMapCell(0, 0, "2");
    const QStringList before = editor.text();
    EXPECT_EQ(editor.deleteVariant().status, DeleteOutcome::Status::Deleted);
    EXPECT_EQ(editor.variantIds(), (QStringList{"1", "3"}));
    EXPECT_EQ(editor.document().variant.id, "1");
    EXPECT_EQ(mapLines(editor.text()), (QStringList{"1", "3", "", "", "3<,>"}));
    EXPECT_EQ(findMarker(editor.text(), u"->Вопрос id: 2"), -1);
    // The next id follows the largest remaining id, 3, not the deleted 2.
    EXPECT_EQ(editor.newVariant(false), "4");

    // The last block goes whole; the one before keeps exactly its lines.
    const int block3 = findMarker(editor.text(), u"->Вопрос id: 3");
    const int block4 = findMarker(editor.text(), u"->Вопрос id: 4");
    const QStringList lines3 = editor.text().mid(block3, block4 - block3);
    EXPECT_EQ(editor.deleteVariant().status, DeleteOutcome::Status::Deleted);
    // After the deletion the text ends exactly where block 3 ended, so nothing of block 4 is left.
    EXPECT_EQ(editor.text().mid(block3), lines3);
    Q_UNUSED(before);
}

// In a fresh editor the single variant is refused with a titled message, and the text stays equal
// to the new-test text.
TEST(Variants, TheOnlyVariantCannotBeDeleted)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    const DeleteOutcome outcome = editor.deleteVariant();
    EXPECT_EQ(outcome.status, DeleteOutcome::Status::OnlyVariant);
    EXPECT_EQ(outcome.title, "Examora: Удаление невозможно");
    EXPECT_EQ(outcome.message,
              "Тест должен содержать всегда как минимум один вариант вопроса.\n"
              "Если Вы хотите удалить именно этот вариант, то сначала создайте ещё один!");
    EXPECT_EQ(editor.text(), newTestText());
}

TEST(Variants, ADeleteThatCannotShowTheNextVariantChangesNothing)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    // Variant 2 becomes current, so deleting it would have to show variant 1.
    editor.newVariant(false);
    // Variant 1's block now names a picture that is not there.
    QStringList text = editor.text();
    // findMarker gives the first look marker, which lies in variant 1's block because that block
    // comes first.
    const int window = findMarker(text, u"%>Оформление:");
    // Each line is inserted at the same index, so they end up in reverse order with "#>Картинка:"
    // first.
    for (const QString line : {"3", "4", "1", "1", "gone.bmp", "#>Картинка:"})
        text.insert(window, line);
    editor.setText(text);
    const EditorDocument before = editor.document();
    const DeleteOutcome outcome = editor.deleteVariant();
    // Loading variant 1 fails on the missing picture. The deletion is then dropped whole: text,
    // document and the current id 2 all stay as they were.
    EXPECT_EQ(outcome.status, DeleteOutcome::Status::Failed);
    EXPECT_TRUE(outcome.message.contains("gone.bmp"));
    EXPECT_EQ(editor.text(), text);
    EXPECT_EQ(editor.document(), before);
    EXPECT_EQ(editor.selectVariant("1").status, VariantLoad::Status::Failed);
    EXPECT_EQ(editor.document().variant.id, "2");
}

TEST(Variants, HandEditsInOtherBlocksSurviveRegeneration)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    editor.newVariant(false);
    QStringList text = editor.text();
    text.insert(findMarker(text, u"->Вопрос id: 1") + 4, "?>вручную");
    text[1] = "заголовок вручную";
    editor.setText(text);
    editor.document().variant.questionText = {"второй"};
    editor.generate();
    EXPECT_EQ(editor.text()[1], "Examora"); // sections are rewritten from the document
    EXPECT_TRUE(editor.text().contains("?>вручную"));
    EXPECT_TRUE(editor.text().contains("?>второй"));
}

// A path without an extension gets ".tst" added on save. The returned path names that final file,
// and a second editor reading it sees the same text.
TEST(Variants, SavingAppendsTheExtensionAndReopens)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    editor.document().design.title = "Сохранённый";
    const Result<SavedTest> saved = editor.saveTestFile(folder.file("TESTS/test1"));
    ASSERT_TRUE(saved) << saved.reason().toStdString();
    EXPECT_EQ(saved->path, folder.file("TESTS/test1.tst"));
    // A dot inside a folder name, as in "my.tests", leaves the path unchanged here.
    EXPECT_EQ(testFileNameForSaving("my.tests/a"), "my.tests/a");
    EXPECT_EQ(windowCaptionFor("/x/test1"), "Examora [/x/test1]");

    TestEditor other(environmentIn(folder));
    ASSERT_TRUE(other.openTestFile(saved->path).opened());
    EXPECT_EQ(other.text(), editor.text());

    // A title with a character the format refuses stops the save, with a reason naming the title
    // field. The file on disk keeps the earlier title.
    editor.document().design.title = "нельзя ☃";
    const Result<SavedTest> refused = editor.saveTestFile(saved->path);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.reason().contains("Название теста"));
    TestEditor reopened(environmentIn(folder));
    ASSERT_TRUE(reopened.openTestFile(saved->path).opened());
    EXPECT_EQ(reopened.text()[1], "Сохранённый");
}
