// The generator: sections from the document, the current variant's block in
// its place, other blocks copied verbatim, counts, MaxScore and the line limit.

#include "editor/core/test_text_generator.h"

#include "editor_fixtures.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::testing;

namespace {

// The lines of a section: from its marker up to the next "=>" marker.
QStringList section(const QStringList& text, const QString& marker)
{
    // findMarker gives a negative index when the marker is absent, and the helper then returns an
    // empty list, so a section comparison fails outright instead of reading lines from the wrong
    // place.
    const int start = findMarker(text, marker);
    if (start < 0)
        return {};
    // The scan starts one past the marker, because the marker line itself begins with "=>" and
    // would otherwise end the section at once; the size check lets the last section run to the end
    // of the text.
    int end = start + 1;
    while (end < text.size() && !text[end].startsWith("=>"))
        ++end;
    return text.mid(start, end - start);
}

// Fills PersonRow in aggregate order: key, level, a name built from the key, a fixed role text,
// and the group.
PersonRow person(const QString& key, const QString& level, const QString& group)
{
    return PersonRow{key, level, "Имя " + key, "Студент", group};
}

} // namespace

TEST(Generator, NewTestEqualsTheExampleText)
{
    // An editor opened on an empty temporary folder starts from the example text. Its counts are
    // strings padded with two trailing spaces, as in "1  ".
    TempFolder folder;
    const TestEditor editor(environmentIn(folder));
    EXPECT_EQ(editor.text(), newTestText());
    const GenerationResult& generation = editor.lastGeneration();
    EXPECT_EQ(generation.variantIds, QStringList{"1"});
    EXPECT_EQ(generation.currentVariantIndex, 0);
    EXPECT_EQ(generation.counts.questions, "1  ");
    EXPECT_EQ(generation.counts.variants, "1  ");
    EXPECT_EQ(generation.counts.maxScore, "0  ");
    EXPECT_TRUE(generation.cutLines.isEmpty());
}

TEST(Generator, AccessSection)
{
    const QString edit = AccessTexts::kMayEdit;
    const QString unlimited = AccessTexts::kUnlimited;
    const QString none = AccessTexts::kNone;
    // The limited take level for three takes is a level distinct from the three fixed texts above.
    const QString three = limitedTakeText(3);
    struct Case
    {
        const char* name;
        bool anyoneMayEdit;
        bool anyoneMayTake;
        QList<GroupRow> groups;
        QList<PersonRow> persons;
        QStringList expected;
    };
    // The two flags become the "+" or "-" lines after the marker. When anyone may edit, no group
    // or person lists follow. Otherwise groups at none are left out, and so are persons covered by
    // a written group or not at edit when anyone may take. Persons at none outside any written
    // group are left out too.
    const Case cases[] = {
        {"anyone may edit: three lines only",
         true,
         true,
         {{edit, "ИТ-11"}},
         {person("1.KEY", edit, "ИТ-11")},
         {"=>ДОСТУП", "+", "+"}},
        {"anyone may take: only the editors are written",
         false,
         true,
         {},
         {person("1.KEY", unlimited, ""), person("2.KEY", edit, ""), person("3.KEY", three, "")},
         {"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->2.KEY", "->" + edit}},
        {"a person whose group is at none is written individually",
         false,
         false,
         {{none, "ИТ-11"}},
         {person("1.KEY", three, "ИТ-11")},
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->1.KEY", "->" + three}},
        {"members of a written group are covered by it, ignoring letter case",
         false,
         false,
         {{unlimited, "ИТ-11"}},
         {person("1.KEY", three, "ИТ-11"), person("2.KEY", edit, "ит-11"),
          person("3.KEY", none, "")},
         {"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "->ИТ-11", "->" + unlimited, "+>ПЕРСОНЫ:"}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE attaches the case name to any failure in this iteration, so a failing
        // expectation names its case.
        SCOPED_TRACE(c.name);
        EditorDocument document;
        document.access.anyoneMayEdit = c.anyoneMayEdit;
        document.access.anyoneMayTake = c.anyoneMayTake;
        document.access.groups = c.groups;
        document.access.persons = c.persons;
        // An empty previous text leaves the generator no earlier blocks to copy, so only the
        // document's own data is written.
        const GenerationResult result = generateTestText(document, {});
        EXPECT_EQ(section(result.text, "=>ДОСТУП"), c.expected);
    }
}

TEST(Generator, GeneralLookAndMessages)
{
    EditorDocument document;
    document.indicators.introductionOn = true;
    document.indicators.introduction = {"первая", "вторая"};
    document.indicators.scoreIndicator = false;
    document.indicators.timeControl = true;
    document.indicators.hours = 1;
    document.indicators.minutes = 30;
    document.indicators.timeIndicator = false;
    document.messages.report = false;
    // Only row 0 is fully valid. Rows 1, 2 and 4 must be dropped and reported by index, while row
    // 3, left at its default, is neither written nor reported.
    document.messages.rows[0] = {"Отлично", "5", "6,5"};
    document.messages.rows[1] = {"Плохо", "5", "abc"}; // a bound that is no number
    document.messages.rows[2] = {"Пусто", "", "1"};    // a missing field
    document.messages.rows[4] = {"Точка", "1.5", "2"}; // the point is no separator
    const GenerationResult result = generateTestText(document, {});
    // Each introduction line is written under its header with a "->" prefix, and the time limit
    // follows as separate hour and minute lines.
    EXPECT_EQ(section(result.text, "=>ОБЩИЙ ВИД"),
              (QStringList{"=>ОБЩИЙ ВИД", "+>ВВЕДЕНИЕ:", "->первая", "->вторая",
                           "+>КОНТРОЛЬ ВРЕМЕНИ", "1", "30", "-"}));
    // The "-" after the marker reflects the report switched off. The surviving row is written one
    // field per "->" line, with the comma decimal kept as typed.
    EXPECT_EQ(section(result.text, "=>СООБЩЕНИЯ"),
              (QStringList{"=>СООБЩЕНИЯ", "-", "->Отлично", "->5", "->6,5"}));
    EXPECT_EQ(result.droppedMessageRows, (QList<int>{1, 2, 4}));

    // An introduction switched on but empty writes no block.
    document.indicators.introduction.clear();
    EXPECT_EQ(findMarker(generateTestText(document, {}).text, u"+>ВВЕДЕНИЕ:"), -1);
}

TEST(Generator, CurrentVariantBlock)
{
    EditorDocument document;
    QuestionVariantFields& variant = document.variant;
    variant.id = "7";
    variant.alignment = TextAlignment::Right;
    variant.questionText = {"Вопрос?"};
    variant.multiVariant = true;
    // The all-empty second answer still produces three "!>" lines, so an empty answer keeps its
    // slot in the block.
    variant.answers = {{"да", "1", "Ответ верный!"}, {"", "", ""}};
    // Only the picture's file name reaches the block, not its directory.
    variant.picturePath = "/nowhere/pic.bmp";
    variant.placement = 3;
    variant.frame = 4;
    variant.helpOn = true;
    variant.helpText = {"подсказка"};
    const GenerationResult result = generateTestText(document, {});
    // The block is found by its header and compared up to the end of the text, which holds because
    // without previous blocks the current variant is the only one.
    const int header = findMarker(result.text, u"->Вопрос id: 7");
    ASSERT_GE(header, 0);
    EXPECT_EQ(result.text.mid(header), (QStringList{"->Вопрос id: 7",
                                                    "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----",
                                                    "Right",
                                                    "100",
                                                    "?>Вопрос?",
                                                    "MultiVariant",
                                                    "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----",
                                                    "28",
                                                    "!>да",
                                                    "!>1",
                                                    "!>Ответ верный!",
                                                    "!>",
                                                    "!>",
                                                    "!>",
                                                    "#>Картинка:",
                                                    "pic.bmp",
                                                    "200",
                                                    "250",
                                                    "3",
                                                    "4",
                                                    "%>Оформление:",
                                                    "600",
                                                    "300",
                                                    "16768991",
                                                    "$>Справка:",
                                                    "",
                                                    "$>подсказка"}));

    // Help switched on without command line or text writes no help block.
    variant.helpText.clear();
    EXPECT_EQ(findMarker(generateTestText(document, {}).text, u"$>Справка:"), -1);
}

TEST(Generator, OtherBlocksAreCopiedAndTheCurrentOneKeepsItsPlace)
{
    const QStringList block1 = variantBlock("1", {"один"});
    QStringList block2 = variantBlock("2", {"два"});
    // The hand edit sits inside block 2 and must survive regeneration unchanged, since only the
    // current variant's block is rebuilt.
    block2.insert(4, "?>правка вручную"); // a hand edit in the text editor
    const QStringList block3 = variantBlock("3", {"три"});
    const QStringList previous = testTextWith({block1, block2, block3});

    EditorDocument document;
    document.variant.id = "1";
    document.variant.questionText = {"один изменён"};
    document.design.title = "Новое название";
    // The block whose id matches the document's variant is rebuilt in its old position. The other
    // two are copied line for line from the previous text.
    const GenerationResult result = generateTestText(document, previous);
    const int questions = findMarker(result.text, u"=>ВОПРОСЫ");
    QStringList expected = {"=>ВОПРОСЫ"};
    expected += variantBlock("1", {"один изменён"});
    expected += block2;
    expected += block3;
    EXPECT_EQ(result.text.mid(questions), expected);
    // Index 1 holds the title, so data outside the question blocks is rewritten from the document
    // rather than copied.
    EXPECT_EQ(result.text[1], "Новое название");
    EXPECT_EQ(result.variantIds, (QStringList{"1", "2", "3"}));

    // A new variant goes last.
    document.variant.id = "4";
    // Feeding the last result back in: id 4 matches no block, so it is appended, and index 3 is
    // its zero-based position.
    const GenerationResult added = generateTestText(document, result.text);
    EXPECT_EQ(added.variantIds, (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(added.currentVariantIndex, 3);
}

TEST(Generator, MaxScore)
{
    struct Case
    {
        const char* name;
        QStringList scores;
        bool multiple;
        double expected;
    };
    // Single choice takes the maximum floored at 0, and multiple choice sums the positives, here 2
    // + 3 = 5. In the last case "1.5" uses a point and is no number, so only "0,5" counts and
    // gives 0.5.
    const Case cases[] = {
        {"single choice takes the largest", {"2", "-1", "3"}, false, 3},
        {"single choice is never below 0", {"-1", "-2"}, false, 0},
        {"multiple choice sums the positive ones", {"2", "-1", "3"}, true, 5},
        {"scores that are no number are ignored", {"abc", "1.5", "0,5"}, false, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList answers;
        // Each score becomes an answer triple: the answer text, the score, and an empty third
        // line.
        for (const QString& score : c.scores)
            answers << "!>ответ"
                    << "!>" + score << "!>";
        const QStringList text = testTextWith({variantBlock("1", {"q"}, answers, c.multiple)});
        EXPECT_DOUBLE_EQ(computeMaxScore(text), c.expected);
    }
    // Every block counts, also variants the map does not use; the mark is per variant.
    const QStringList text =
        testTextWith({variantBlock("1", {"q"}, {"!>a", "!>2", "!>", "!>b", "!>1", "!>"}, true),
                      variantBlock("2", {"q"}, {"!>a", "!>2", "!>", "!>b", "!>1", "!>"})});
    // Block 1 is multiple choice and gives 2 + 1 = 3, block 2 is single choice and gives max 2, so
    // the total is 5 and both blocks contribute.
    EXPECT_DOUBLE_EQ(computeMaxScore(text), 5);
    EditorDocument document;
    document.variant.answers = {{"a", "1,25", ""}};
    // The generated MaxScore count uses a comma decimal and the same two-space padding as the
    // other counts.
    EXPECT_EQ(generateTestText(document, {}).counts.maxScore, "1,25  ");
}

TEST(Generator, LongLinesAreCutAndListedOnce)
{
    EditorDocument document;
    // The 70-character title is over the 63-character limit. The question has one 64-character
    // line and one short line that must not be cut.
    document.design.title = QString(70, u'Щ');
    document.variant.questionText = {QString(64, u'a'), "short"};
    const GenerationResult result = generateTestText(document, {});
    // The written title keeps its first 63 characters.
    EXPECT_EQ(result.text[1], QString(63, u'Щ'));
    ASSERT_EQ(result.cutLines.size(), 2);
    EXPECT_EQ(result.cutLines[0].lineIndex, 1);
    EXPECT_EQ(result.cutLines[0].fullLine, QString(70, u'Щ'));
    // The full line includes its "?>" prefix, so the limit applies to the written line of 66
    // characters, not to the field value alone.
    EXPECT_EQ(result.cutLines[1].fullLine, "?>" + QString(64, u'a'));
    EXPECT_EQ(document.design.title.size(), 70); // the field keeps its text
    // The warning opens with a fixed notice and then quotes each full line that was cut.
    const QString warning = lineLimitWarningText(result.cutLines);
    EXPECT_TRUE(warning.startsWith("Никакая строка текста в Quorvel не может быть длинней 63 "
                                   "символов.\nИмейте это в виду!"));
    EXPECT_TRUE(warning.contains(QString(70, u'Щ')));
    EXPECT_EQ(lineLimitWarningTitle(), "Examora: Некорректный формат");
}

TEST(Generator, UnencodableTextNamesItsField)
{
    EditorDocument document;
    document.design.title = "Тест €"; // the euro sign is in Windows-1251
    document.variant.answers = {{"ответ 😀", "1", ""}};
    document.indicators.introductionOn = true;
    document.indicators.introduction = {"введение ☃"};
    const GenerationResult result = generateTestText(document, {});
    // Two of the three fields are reported, introduction before answers. The title passes because
    // its sign is in the code page.
    ASSERT_EQ(result.unencodable.size(), 2);
    EXPECT_EQ(result.unencodable[0].field, "Введение к тесту");
    EXPECT_EQ(result.unencodable[1].field, "Вопрос id: 1, список ответов");
    EXPECT_EQ(result.text.filter("😀").size(), 1); // kept in the text, never a "?"
    EXPECT_TRUE(unencodableWarningText(result.unencodable).contains("«Введение к тесту»"));
}

TEST(Generator, NewPictureIsStoredInTheTestsFolderOnce)
{
    TempFolder folder;
    // write creates the file under the temporary folder and returns its path, which then serves as
    // the picture source.
    const QString source = folder.write("elsewhere/pic.bmp", "new");
    TestEditor editor(environmentIn(folder));
    editor.document().variant.picturePath = source;
    folder.write("TESTS/other.bmp", "x");
    // Generation copies the picture into TESTS under its own file name, and an unrelated file
    // already there does not stop it.
    ASSERT_TRUE(editor.generate());
    EXPECT_EQ(folder.read("TESTS/pic.bmp"), "new");
    EXPECT_TRUE(editor.lastGeneration().pictureError.isEmpty());
    EXPECT_TRUE(editor.text().contains("pic.bmp"));

    // An existing file of that name is left untouched.
    folder.write("elsewhere/pic.bmp", "newer");
    // The source now differs, yet the copy in TESTS stays as first stored, because a file of that
    // name already exists.
    editor.generate();
    EXPECT_EQ(folder.read("TESTS/pic.bmp"), "new");
}

TEST(Generator, RegenerationDisabledChangesNothing)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    {
        // For the pause's lifetime generate refuses and returns false, and the text stays the
        // example even though the title changed.
        const RegenerationPause pause(editor);
        editor.document().design.title = "другое";
        EXPECT_FALSE(editor.generate());
        EXPECT_EQ(editor.text(), newTestText());
    }
    // Leaving the scope re-enables regeneration, and the next generate applies the title changed
    // during the pause.
    EXPECT_TRUE(editor.regenerationEnabled());
    EXPECT_TRUE(editor.generate());
    EXPECT_EQ(editor.text()[1], "другое");
}
