/*
 * Checks BuildQuestion, which turns the lines of a test text into a QuestionView for one variant
 * id, and the two helpers helpActionFor and appendQuestionText. Each case wraps its question
 * blocks with textWith behind the three header lines, then checks the view, the error content for
 * the information window, or which fields keep the previous view's values. Blocks are either
 * written out line by line or taken from the variantLines fixture and edited by index. A picture
 * decoder can be passed to BuildQuestion to decide which picture files count as showable.
 */
#include "tester/core/question_builder.h"

#include "test_texts.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::tester;
using namespace examora::testing;

namespace {

QStringList textWith(const QList<QStringList>& blocks)
{
    // These three header lines come before the first block, so block line i sits at index i + 3 of
    // the text.
    QStringList text = {"=>ТЕСТ", "T", "=>ВОПРОСЫ"};
    for (const QStringList& block : blocks)
        text << block;
    return text;
}

TEST(BuildQuestion, ReadsEveryPartOfTheBlock)
{
    TempFolder folder;
    // The file is named Pic.bmp while the block names pic.BMP, and the view's path is expected to
    // use the file's real spelling, so the name is matched ignoring case.
    folder.write("Pic.bmp", "BM");
    // The block holds the id header, question font, alignment, text height and "?>" text lines.
    // Then come the choice kind, answer font, row height and "!>" triples of text, score and
    // reaction, then the "#>" picture (file, width, height, placement, frame), "%>" window (width,
    // height, colour) and "$>" help command and help lines. The font's flags "-+--" are expected
    // to give italic.
    const QStringList block = {"->Вопрос id: 4",
                               "/\\ШРИФТ/\\255<,>-16<,>Times New Roman<,>12<,>-+--",
                               "Center",
                               "120",
                               "?>Первая строка",
                               "?>Вторая",
                               "MultiVariant",
                               "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----",
                               "30",
                               "!>Да",
                               "!>1",
                               "!>Верно",
                               "!>Нет",
                               "!>-0,5",
                               "!>",
                               "!>",
                               "!>x",
                               "!>",
                               "#>Картинка:",
                               "pic.BMP",
                               "100",
                               "80",
                               "3",
                               "2",
                               "%>Оформление:",
                               "500",
                               "250",
                               "123",
                               "$>Справка:",
                               "help.exe doc.txt",
                               "$>Строка справки"};
    const QuestionBuild build =
        BuildQuestion(textWith({block}), "4", folder.path(), QuestionView{});
    ASSERT_TRUE(build.shown);
    EXPECT_FALSE(build.error);
    const QuestionView& view = build.view;
    EXPECT_EQ(view.variantId, "4");
    EXPECT_EQ(view.questionFont.face, "Times New Roman");
    EXPECT_TRUE(view.questionFont.italic);
    EXPECT_EQ(view.questionFont.color, 255);
    EXPECT_EQ(view.alignment, TextAlignment::Center);
    EXPECT_EQ(view.textHeight, 120);
    EXPECT_EQ(view.textLines, (QStringList{"Первая строка", "Вторая"}));
    EXPECT_EQ(build.textLines, view.textLines);
    EXPECT_TRUE(view.multipleChoice);
    EXPECT_EQ(view.rowHeight, 30);
    // The third triple has an empty text but the score "x", and it is still dropped, so dropping
    // depends on the text.
    ASSERT_EQ(view.answers.size(), 2); // the empty last answer is dropped
    EXPECT_EQ(view.answers[0].text, "Да");
    EXPECT_EQ(view.answers[0].score, "1");
    EXPECT_EQ(view.answers[0].reaction, "Верно");
    EXPECT_TRUE(view.answers[0].scoreIsNumber);
    EXPECT_EQ(view.answers[1].score, "-0,5");
    EXPECT_TRUE(view.answers[1].scoreIsNumber);
    ASSERT_TRUE(view.picture);
    EXPECT_EQ(view.picture->path, folder.file("Pic.bmp"));
    EXPECT_EQ(view.picture->width, 100);
    EXPECT_EQ(view.picture->height, 80);
    EXPECT_EQ(view.picture->placement, 3);
    EXPECT_EQ(view.picture->frame, 2);
    EXPECT_EQ(view.windowWidth, 500);
    EXPECT_EQ(view.windowHeight, 250);
    EXPECT_EQ(view.windowColor, 123);
    EXPECT_EQ(view.helpCommand, "help.exe doc.txt");
    EXPECT_EQ(view.helpLines, (QStringList{"Строка справки"}));
}

TEST(BuildQuestion, MissingPictureHidesTheWindowAndHelpBlocks)
{
    TempFolder folder;
    // The fixture's last four lines are its window block. They are removed so that a picture
    // naming a missing file can come first, followed by a window and a help block.
    QStringList block = variantLines(singleChoice("1", {"1"}));
    block.removeLast(); // drop the window block of the fixture
    block.removeLast();
    block.removeLast();
    block.removeLast();
    block << "#>Картинка:"
          << "absent.bmp"
          << "10"
          << "10"
          << "1"
          << "1"
          << "%>Оформление:"
          << "500"
          << "250"
          << "123"
          << "$>Справка:"
          << ""
          << "$>Текст";
    QuestionView previous;
    previous.windowWidth = 640;
    previous.windowColor = 7;
    // With the picture missing, width 640 and colour 7 from the previous view are expected instead
    // of the block's 500 and 123, and the help line "Текст" shows no help button.
    const QuestionBuild build = BuildQuestion(textWith({block}), "1", folder.path(), previous);
    ASSERT_TRUE(build.shown);
    EXPECT_FALSE(build.view.picture);
    EXPECT_EQ(build.view.windowWidth, 640);
    EXPECT_EQ(build.view.windowColor, 7);
    EXPECT_FALSE(build.view.helpButtonShown());
}

TEST(BuildQuestion, PictureThatCannotBeShownCountsAsMissing)
{
    TempFolder folder;
    folder.write("broken.bmp", "not a picture");
    QStringList block = variantLines(singleChoice("1", {"1"}));
    const QStringList picture = {"#>Картинка:", "broken.bmp", "10", "10", "1", "1"};
    // The picture block is put just before the fixture's last four lines, where a picture block
    // stands in the written-out block.
    block = block.mid(0, block.size() - 4) + picture + block.mid(block.size() - 4);
    // This decoder rejects every path, so a file that exists on disk but does not decode is
    // expected to give no picture.
    const auto nothingDecodes = [](const QString&) { return false; };
    const QuestionBuild build =
        BuildQuestion(textWith({block}), "1", folder.path(), QuestionView{}, nothingDecodes);
    ASSERT_TRUE(build.shown);
    EXPECT_FALSE(build.view.picture);
}

TEST(BuildQuestion, UnknownAlignmentKeepsThePreviousOne)
{
    QStringList block = variantLines(singleChoice("1", {"1"}));
    // Index 2 of a block is the alignment line; "Justify" is not accepted, so the previous Right
    // alignment stays.
    block[2] = "Justify";
    QuestionView previous;
    previous.alignment = TextAlignment::Right;
    const QuestionBuild build = BuildQuestion(textWith({block}), "1", QString(), previous);
    ASSERT_TRUE(build.shown);
    EXPECT_EQ(build.view.alignment, TextAlignment::Right);
}

TEST(BuildQuestion, AnswerRows)
{
    // The cases show that trailing empty answers are dropped, at least one row always remains, and
    // an empty answer between filled ones keeps its row.
    struct Case
    {
        const char* name;
        QList<AnswerSpec> answers;
        QStringList texts;
    } cases[] = {
        {"no answers: one empty row", {}, {""}},
        {"last two empty", {{"A", "1", ""}, {"", "0", ""}, {"", "0", ""}}, {"A"}},
        {"a lone empty answer stays", {{"", "1", ""}}, {""}},
        {"empty in the middle stays",
         {{"A", "1", ""}, {"", "0", ""}, {"B", "0", ""}},
         {"A", "", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VariantSpec v = singleChoice("1", {});
        // AnswerSpec is given as text, score and reaction, replacing the empty answer list of the
        // fixture.
        v.answers = c.answers;
        const QuestionBuild build = BuildQuestion(textWith({variantLines(v)}), "1", QString(), {});
        ASSERT_TRUE(build.shown);
        QStringList texts;
        for (const AnswerRow& row : build.view.answers)
            texts << row.text;
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(BuildQuestion, ErrorsForTheInformationWindow)
{
    const QStringList block = variantLines(singleChoice("5", {"1"}));
    // The block holds variant 5 and variant 6 is asked for, so nothing is shown and the error
    // names the missing id.
    QuestionBuild build = BuildQuestion(textWith({block}), "6", QString(), {});
    EXPECT_FALSE(build.shown);
    ASSERT_TRUE(build.error);
    EXPECT_EQ(*build.error,
              (InfoWindowContent{"ОШИБКА В ТЕСТЕ", {"Вопрос id: <6> - не обнаружен!"}}));

    QStringList broken = block;
    // block[3] sits at index 3 + 3 = 6 of the text, which is the number the error reports;
    // likewise block[5] below gives "Строка 8".
    broken[3] = "сто"; // the text height
    const QStringList text = textWith({broken});
    build = BuildQuestion(text, "5", QString(), {});
    EXPECT_FALSE(build.shown);
    ASSERT_TRUE(build.error);
    EXPECT_EQ(*build.error, (InfoWindowContent{"ОШИБКА В ТЕСТЕ", {"Строка 6:", "сто"}}));
    EXPECT_EQ(build.view.answers.size(), 1);

    broken = block;
    // The colour field of the answers' font is "x" instead of a number.
    broken[5] = "/\\ШРИФТ/\\x<,>-19<,>Arial<,>14<,>----"; // the answers' font
    build = BuildQuestion(textWith({broken}), "5", QString(), {});
    EXPECT_FALSE(build.shown);
    ASSERT_TRUE(build.error);
    EXPECT_EQ(build.error->lines.first(), "Строка 8:");
    EXPECT_EQ(build.textLines, QStringList{"Вопрос 5"}); // collected before the error
}

TEST(BuildQuestion, HeaderIsFoundIgnoringCase)
{
    QStringList block = variantLines(singleChoice("1", {"1"}));
    // The header is written fully in capitals and must still be found.
    block[0] = "->ВОПРОС ID: 1";
    EXPECT_TRUE(BuildQuestion(textWith({block}), "1", QString(), {}).shown);
}

TEST(HelpAction, TextLinesWinOverTheCommand)
{
    QuestionView view;
    view.helpCommand = "viewer help.doc";
    // With only a command and no help lines, the action runs the command line.
    HelpAction action = helpActionFor(view);
    EXPECT_TRUE(action.runCommand);
    EXPECT_EQ(action.commandLine, "viewer help.doc");

    view.helpLines = {"Одна", "Две"};
    // Once help lines exist they win: the command is not run and the lines go to an information
    // window titled "СПРАВКА".
    action = helpActionFor(view);
    EXPECT_FALSE(action.runCommand);
    EXPECT_EQ(action.info, (InfoWindowContent{"СПРАВКА", {"Одна", "Две"}}));
}

TEST(AppendQuestionText, CollectsWithinTheBound)
{
    // The pieces are joined with single spaces, so the leading space and the double space in " бит
    // в" collapse.
    EXPECT_EQ(appendQuestionText("", {"Сколько", " бит  в", "байте?"}), "Сколько бит в байте?");
    QString cell;
    for (int shown = 0; shown < 3; ++shown)
        cell = appendQuestionText(cell, {"Вопрос"});
    EXPECT_EQ(cell, "Вопрос Вопрос Вопрос");

    // Each 60-character piece costs 61 with its separator. Four pieces give 4 * 61 - 1 = 243
    // characters; a fifth would give 304, over the bound, so it and all later ones are left out.
    const QString long60(60, u'x');
    cell.clear();
    for (int shown = 0; shown < 10; ++shown)
        cell = appendQuestionText(cell, {long60});
    EXPECT_LT(cell.size(), 255);
    EXPECT_EQ(cell.size(), 4 * 61 - 1);
}

} // namespace
