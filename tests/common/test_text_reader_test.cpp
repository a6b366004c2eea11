/*
 * Tests TestTextReader against a complete test text and against damaged copies of it. Each section
 * is read by line position from its marker. Each field comes back with its value and its line
 * index, plus a TextFailure naming that line and a reason when the line does not convert; the
 * reader then goes on to the next field. Optional sections and parts come back empty when their
 * marker is absent. The comments in goodText give the line indices that the expectations use.
 */
#include "common/core/test_text_reader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace examora;

namespace {

using Reason = TextFailure::Reason;

// The font line used for the title and for each question: Arial 18, bold.
const QString kFont = QStringLiteral("/\\ШРИФТ/\\255<,>-24<,>Arial<,>18<,>+---");

// A complete test text; the comments give the line index.
QStringList goodText()
{
    return {
        "=>ТЕСТ",
        "Заголовок",
        "+",
        kFont,
        "25",
        "30",
        "-",
        "7",
        "2",
        "tex.bmp", // 0-9
        "15532031",
        "8388608",
        "=>КАРТА ВОПРОСОВ",
        "2",
        "2",
        "1<,>2<,>",
        "3<,>", // 10-16
        "=>ДОСТУП",
        "-",
        "+",
        "+>ГРУППЫ:",
        "->10А",
        "->может сдавать 2 раз(а)", // 17-22
        "+>ПЕРСОНЫ:",
        "->10000003.KEY",
        "->может редактировать", // 23-25
        "=>ОБЩИЙ ВИД",
        "+>ВВЕДЕНИЕ:",
        "->Привет",
        "->Удачи",
        "+>ИНДИКАТОР БАЛЛОВ", // 26-30
        "+>КОНТРОЛЬ ВРЕМЕНИ",
        "0",
        "15",
        "+", // 31-34
        "=>СООБЩЕНИЯ",
        "+",
        "->Хорошо",
        "->5",
        "->10", // 35-39
        "=>ВОПРОСЫ",
        "->Вопрос id: 1",
        kFont,
        "Center",
        "100",
        "?>Что?",
        "?>Ещё", // 40-46
        "MultiVariant",
        kFont,
        "28",
        "!>а",
        "!>1",
        "!>да",
        "!>б",
        "!>2,5",
        "!>нет", // 47-55
        "!>в",
        "!>-3",
        "!>",
        "#>Картинка:",
        "p.bmp",
        "200",
        "250",
        "2",
        "3", // 56-64
        "%>Оформление:",
        "600",
        "300",
        "16768991",
        "$>Справка:",
        "help.exe", // 65-70
        "$>строка",
        "->Вопрос id: 2",
        kFont,
        "Left",
        "100",
        kFont,
        "28",
        "!>x", // 71-78
        "!>4",
        "!>",
        "->Вопрос id: 3", // 79-81
    };
}

} // namespace

TEST(TestTextReader, ReadsEverySectionOfAGoodText)
{
    const QStringList text = goodText();
    const TestTextReader reader(text);

    const TitleFields title = reader.title();
    EXPECT_EQ(title.title, "Заголовок");
    EXPECT_TRUE(title.titleShown);
    ASSERT_TRUE(title.titleFont.ok());
    EXPECT_EQ(title.titleFont.value.face, "Arial");
    EXPECT_TRUE(title.titleFont.value.bold);
    EXPECT_EQ(title.titleX.value, 25);
    EXPECT_EQ(title.titleY.value, 30);
    EXPECT_FALSE(title.shadowShown);
    EXPECT_EQ(title.shadowColor.value, 7);
    EXPECT_EQ(title.shadowOffset.value, 2);
    EXPECT_EQ(title.texture, "tex.bmp");
    EXPECT_TRUE(title.hasColours);
    EXPECT_EQ(title.mainColor.value, 15532031);
    EXPECT_EQ(title.headerColor.value, 8388608);

    const auto map = reader.map();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->randomMode);
    EXPECT_EQ(map->variants.value, 2);
    EXPECT_EQ(map->questions.value, 2);
    EXPECT_EQ(reader.at(map->firstRow + 1), "3<,>");

    const auto access = readAccessSwitches(reader);
    ASSERT_TRUE(access);
    EXPECT_FALSE(access->anyoneMayEdit);
    EXPECT_TRUE(access->anyoneMayTake);
    QStringList entries;
    for (const QString& list : {TestLiterals::kGroups, TestLiterals::kPersons}) {
        // Each entry is a name line and a level line, both "->" lines, with the arrow removed.
        forEachAccessEntry(reader, list, [&](const AccessEntry& entry) {
            EXPECT_TRUE(entry.levelMarked);
            entries << entry.name + u'=' + entry.level;
            return false;
        });
    }
    EXPECT_EQ(entries,
              (QStringList{"10А=может сдавать 2 раз(а)", "10000003.KEY=может редактировать"}));

    EXPECT_EQ(reader.introduction(), (QStringList{"Привет", "Удачи"}));
    EXPECT_TRUE(reader.scoreIndicator());
    const auto time = reader.timeControl();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->hours.value, 0);
    EXPECT_EQ(time->minutes.value, 15);
    EXPECT_TRUE(time->indicatorShown);
    const auto messages = reader.messages();
    ASSERT_TRUE(messages);
    EXPECT_TRUE(messages->report);
    ASSERT_EQ(messages->entries.size(), 1);
    EXPECT_EQ(messages->entries[0].text, "Хорошо");
    EXPECT_EQ(messages->entries[0].upper, "10");

    EXPECT_EQ(reader.variantIds(0, reader.size()), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(reader.variantIds(0, reader.size() - 1), (QStringList{"1", "2"}));
    // variantHeader gives the header line of a variant id, or -1 when no header carries that id.
    EXPECT_EQ(reader.variantHeader("2"), 72);
    EXPECT_EQ(reader.variantHeader("9"), -1);

    // Block layout from the header at 41: font 42, alignment 43, text height 44, the "?>" question
    // lines, an optional MultiVariant line, the answer font, the row height, then answers as "!>"
    // triples.
    const VariantBlock block = reader.variantBlock(reader.variantHeader("1"));
    EXPECT_EQ(block.header, 41);
    EXPECT_TRUE(block.questionFont.ok());
    EXPECT_EQ(block.alignment, TextAlignment::Center);
    EXPECT_EQ(block.textHeight.value, 100);
    EXPECT_EQ(block.questionLines, (QStringList{"Что?", "Ещё"}));
    EXPECT_TRUE(block.multiVariant);
    EXPECT_EQ(block.rowHeight.value, 28);
    ASSERT_EQ(block.answers.size(), 3);
    // "2,5" is kept as written, with its comma.
    EXPECT_EQ(block.answers[1], (AnswerRow{"б", "2,5", "нет"}));
    ASSERT_TRUE(block.picture);
    EXPECT_EQ(block.picture->line, 59);
    EXPECT_EQ(block.picture->name, "p.bmp");
    EXPECT_EQ(block.picture->width.value, 200);
    EXPECT_EQ(block.picture->frame.value, 3);
    ASSERT_TRUE(block.window);
    EXPECT_EQ(block.window->color.value, 16768991);
    ASSERT_TRUE(block.help);
    EXPECT_EQ(block.help->command, "help.exe");
    EXPECT_EQ(block.help->lines, QStringList{"строка"});

    const VariantBlock plain = reader.variantBlock(72);
    EXPECT_EQ(plain.alignment, TextAlignment::Left);
    EXPECT_FALSE(plain.multiVariant);
    EXPECT_EQ(plain.answers.size(), 1);
    EXPECT_FALSE(plain.picture);
    EXPECT_FALSE(plain.window);
    EXPECT_FALSE(plain.help);
}

TEST(TestTextReader, AnswerGroupMaximum)
{
    const QStringList text = goodText();
    const TestTextReader reader(text);
    int index = 50;
    // From the first answer line, 50, summing gives 1 + 2,5 = 3.5 with -3 adding nothing, and
    // index moves to 59, the first line after the answers.
    EXPECT_DOUBLE_EQ(reader.answerGroupMaximum(&index, true), 3.5); // 1 + 2,5; -3 counts nothing
    EXPECT_EQ(index, 59);
    index = 50;
    // Without summing, the result is the largest score of the three, 2.5.
    EXPECT_DOUBLE_EQ(reader.answerGroupMaximum(&index, false), 2.5);
    index = 78;
    EXPECT_DOUBLE_EQ(reader.answerGroupMaximum(&index, false), 4);
}

// Each field that does not convert comes back with its line and the reason;
// the reader itself goes on.
TEST(TestTextReader, FailuresNameTheLineAndTheReason)
{
    using Probe = std::function<std::optional<TextFailure>(const TestTextReader&)>;
    // Turns a field into its failure, or into nullopt when the field converted.
    const auto failureOf = [](const auto& field) -> std::optional<TextFailure> {
        if (field.ok())
            return std::nullopt;
        return field.failure();
    };
    const auto block = [](const TestTextReader& reader) { return reader.variantBlock(41); };
    struct Case
    {
        const char* name;
        int line;
        QString replacement;
        Probe probe;
        Reason reason;
    };
    // Each case breaks one line and names the field that must report it. "25 " fails for its
    // trailing blank, "" and "1,5" for not being whole numbers, and "99999999999" for lying beyond
    // int. A font line cut short, or one whose colour is not a number, is MalformedFont.
    const Case cases[] = {
        {"title font", 3, "/\\ШРИФТ/\\x<,>-24<,>Arial<,>18<,>----",
         [&](const TestTextReader& r) { return failureOf(r.title().titleFont); },
         Reason::MalformedFont},
        {"title x", 4, "25 ", [&](const TestTextReader& r) { return failureOf(r.title().titleX); },
         Reason::NotAnInteger},
        {"shadow offset", 8, "",
         [&](const TestTextReader& r) { return failureOf(r.title().shadowOffset); },
         Reason::NotAnInteger},
        {"header colour", 11, "1,5",
         [&](const TestTextReader& r) { return failureOf(r.title().headerColor); },
         Reason::NotAnInteger},
        {"map rows", 14, "два",
         [&](const TestTextReader& r) { return failureOf(r.map()->questions); },
         Reason::NotAnInteger},
        {"hours", 32, "x",
         [&](const TestTextReader& r) { return failureOf(r.timeControl()->hours); },
         Reason::NotAnInteger},
        {"question font", 42, "/\\ШРИФТ/\\0<,>-19",
         [&](const TestTextReader& r) { return failureOf(block(r).questionFont); },
         Reason::MalformedFont},
        {"text height", 44, "сто",
         [&](const TestTextReader& r) { return failureOf(block(r).textHeight); },
         Reason::NotAnInteger},
        {"row height", 49, "99999999999",
         [&](const TestTextReader& r) { return failureOf(block(r).rowHeight); },
         Reason::NotAnInteger},
        {"picture placement", 63, "слева",
         [&](const TestTextReader& r) { return failureOf(block(r).picture->placement); },
         Reason::NotAnInteger},
        {"window colour", 68, "#fff",
         [&](const TestTextReader& r) { return failureOf(block(r).window->color); },
         Reason::NotAnInteger},
    };
    const QStringList good = goodText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The untouched text gives no failure for the field, so the failure below comes from the
        // replaced line.
        EXPECT_FALSE(c.probe(TestTextReader(good)).has_value());
        QStringList text = good;
        text[c.line] = c.replacement;
        const TestTextReader reader(text);
        // The failure names the replaced line's index and the expected reason.
        EXPECT_EQ(c.probe(reader), (TextFailure{c.line, c.reason}));
    }
}

TEST(TestTextReader, ShortAndMissingParts)
{
    // A text cut off in a block: the fields beyond the end are empty lines that do not convert.
    const QStringList cut = goodText().mid(0, 44);
    const TestTextReader reader(cut);
    const VariantBlock block = reader.variantBlock(41);
    EXPECT_TRUE(block.questionFont.ok());
    EXPECT_EQ(block.textHeight.failure(), (TextFailure{44, Reason::NotAnInteger}));
    EXPECT_EQ(block.answerFont.value, FontSpec()); // no font line: the default, no failure
    EXPECT_TRUE(block.answerFont.ok());
    // With no question lines and no MultiVariant line after it, the answer font is looked for on
    // 45 and the row height on 46.
    EXPECT_EQ(block.rowHeight.line, 46);
    EXPECT_TRUE(block.answers.isEmpty());

    // No sections at all, and the map marker on line 10: no colours.
    QStringList bare = goodText().mid(0, 10);
    bare << "=>КАРТА ВОПРОСОВ"
         << "-"
         << "1";
    const TestTextReader bareReader(bare);
    EXPECT_FALSE(bareReader.title().hasColours);
    // A "-" where the variants count would be sets random mode, and the count itself does not
    // convert.
    EXPECT_TRUE(bareReader.map()->randomMode);
    EXPECT_FALSE(bareReader.map()->variants.ok());
    // Without their markers, the optional sections come back empty.
    EXPECT_FALSE(readAccessSwitches(bareReader));
    EXPECT_FALSE(bareReader.introduction());
    EXPECT_FALSE(bareReader.scoreIndicator());
    EXPECT_FALSE(bareReader.timeControl());
    EXPECT_FALSE(bareReader.messages());

    // A pair whose level line lacks its "->" is still handed over, marked as such.
    const QStringList odd = {"=>ТЕСТ", "+>ГРУППЫ:", "->10А", "+>ПЕРСОНЫ:"};
    const TestTextReader oddReader(odd);
    QList<AccessEntry> entries;
    forEachAccessEntry(oddReader, TestLiterals::kGroups, [&](const AccessEntry& entry) {
        entries << entry;
        return false;
    });
    ASSERT_EQ(entries.size(), 1);
    // The level is the next line with its first two characters removed, even though that line is
    // the next list's header.
    EXPECT_EQ(entries[0].level, "ПЕРСОНЫ:");
    EXPECT_FALSE(entries[0].levelMarked);
}
