// A test's variants written as a bank, and the round trip: export, then
// import into a new test, gives the same variants, answers, scores and map.

#include "editor/core/banks/bank_export.h"
#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"
#include "editor/core/test_editor.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/temp_folder.h"

#include "common/core/folder_listing.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::banks;
using namespace examora::editor::testing;

namespace {

// Font line placed before the question and before the answers of every block; it is copied as it
// stands.
const QString kFont = QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----");

// Builds the text lines of one variant: a header with the id, a font line, "Left" and "100", then
// the question lines marked ?>, and a MultiVariant line only for multiple choice. Next come a font
// line and "28", the answers marked !>, and the tail. Answers come in threes of text, score and
// reaction, as the exported feedback shows.
QStringList block(const QString& id, const QStringList& question, const QStringList& answers,
                  bool multiple = false, const QStringList& tail = {})
{
    QStringList lines = {"->Вопрос id: " + id, kFont, "Left", "100"};
    for (const QString& line : question)
        lines.append("?>" + line);
    if (multiple)
        lines.append("MultiVariant");
    lines.append({kFont, "28"});
    for (const QString& answer : answers)
        lines.append("!>" + answer);
    // The tail carries what follows the answers: window lines, a picture or help.
    lines.append(tail);
    return lines;
}

// Window lines appended to every block in these tests.
const QStringList kWindow = {"%>Оформление:", "600", "300", "16768991"};

// Four variants: single choice with a negative score, multiple choice, true/false and
// a variant with help and a picture. `mark` is the best score of the first.
QStringList sampleTest(const QString& mark)
{
    // Block 1's second question line holds {, }, ~, # and :, which have meaning in the GIFT
    // format, so the round trip checks that they survive. Scores use a decimal comma. Block 1's
    // last answer scores -1 when the best score is 2 and -0,5 when it is 1, so its fraction is
    // -0.5 in both samples. In block 4 the second help line supplies the exported name.
    return testTextWith({
        block("1", {"Сколько будет 2+2?", "Ответ: число {не фигура} = 4 ~ # :"},
              {"4", mark, "Верно!", "5", "0", "Неверно", "3", mark == "2" ? "-1" : "-0,5", ""},
              false, kWindow),
        block("2", {"Простые числа?"}, {"2", "0,5", "", "3", "0,5", "Да", "4", "-1", "Нет"}, true,
              kWindow),
        block("3", {"Ноль чётный."}, {kTrueAnswer, "1", "Да", kFalseAnswer, "0", "Нет"}, false,
              kWindow),
        block("4", {"Что на картинке?"}, {"кот", "1", "", "пёс", "0", ""}, false,
              QStringList{"#>Картинка:", "cat.png", "200", "250", "1", "1"} + kWindow +
                  QStringList{"$>Справка:", "", "$>Животные: кошки"}),
    });
}

// folder is declared before editor, so it exists when environmentIn(folder) builds the editor.
// cat.png is written before opening so that block 4's picture is found in TESTS/.
struct OpenedTest
{
    TempFolder folder;
    TestEditor editor;
    explicit OpenedTest(const QStringList& text) : editor(environmentIn(folder))
    {
        folder.write("TESTS/cat.png", "cat picture bytes");
        const OpenOutcome outcome = editor.openTestText(text, folder.path() + "TESTS/");
        EXPECT_TRUE(outcome.opened()) << outcome.fullMessage().toStdString();
        // Rows: 1 and 2 drawn from, then 3, then 4.
        editor.resizeMap(3, 2);
        editor.setMapCell(0, 0, "1");
        editor.setMapCell(0, 1, "2");
        editor.setMapCell(1, 0, "3");
        // Row 2 holds one variant; its second cell is left empty.
        editor.setMapCell(1, 1, "");
        editor.setMapCell(2, 0, "4");
    }
};

// Content of one variant as compared across two editors. The defaulted == compares every field.
struct VariantContent
{
    QStringList text;
    bool multiple = false;
    QList<AnswerRow> answers;
    QStringList help;
    QByteArray picture;
    bool operator==(const VariantContent&) const = default;
};

// googletest finds this by argument lookup and uses it to print a differing value: question,
// answers as text;score;reaction, then help.
void PrintTo(const VariantContent& content, std::ostream* out)
{
    *out << content.text.join('|').toStdString() << " / ";
    for (const AnswerRow& answer : content.answers)
        *out << (answer.text + ';' + answer.score + ';' + answer.reaction).toStdString() << ' ';
    *out << content.help.join('|').toStdString();
}

QList<VariantContent> contents(TestEditor& editor)
{
    QList<VariantContent> all;
    const QStringList ids = editor.variantIds();
    for (const QString& id : ids) {
        // Each variant must load before its fields are read from the editor document.
        EXPECT_EQ(editor.selectVariant(id).status, VariantLoad::Status::Loaded);
        const QuestionVariantFields& fields = editor.document().variant;
        VariantContent content{fields.questionText, fields.multiVariant, fields.answers,
                               fields.helpText, QByteArray()};
        // scoreIsNumber is cleared on every answer, so the comparison covers text, score and
        // reaction but not that flag.
        for (AnswerRow& answer : content.answers)
            answer.scoreIsNumber = false;
        // Pictures are compared by their bytes, since the two editors use different temporary
        // folders and their paths differ.
        if (!fields.picturePath.isEmpty()) {
            QFile file(fields.picturePath);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            content.picture = file.readAll();
        }
        all.append(content);
    }
    return all;
}

// Cell texts of each map row, for comparing the question maps of two editors.
QList<QStringList> mapRows(const TestEditor& editor)
{
    QList<QStringList> rows;
    for (int row = 0; row < editor.document().map.questionCount(); ++row)
        rows.append(editor.document().map.rowCells(row));
    return rows;
}

} // namespace

TEST(BankExport, FractionsAreScoresOverTheBestScore)
{
    OpenedTest test(sampleTest("2"));
    const BankExport exported =
        exportTestQuestions(test.editor.text(), test.folder.path() + "TESTS/");
    ASSERT_EQ(exported.questions.size(), 4);
    const BankQuestion& first = exported.questions[0];
    // The best score of block 1 gives the mark, 2. Answer 2's score of -1 over 2 gives -0.5.
    EXPECT_EQ(first.mark, 2.0);
    EXPECT_EQ(first.kind, QuestionKind::SingleChoice);
    EXPECT_DOUBLE_EQ(first.answers[0].fraction, 1);
    EXPECT_DOUBLE_EQ(first.answers[2].fraction, -0.5);
    EXPECT_EQ(first.answers[0].feedback, QStringLiteral("Верно!"));
    const BankQuestion& second = exported.questions[1];
    EXPECT_EQ(second.kind, QuestionKind::MultipleChoice);
    // Multiple choice: a mark of 1 and a fraction of -1 for the score -1 fit a mark that sums the
    // positive scores, 0,5 + 0,5.
    EXPECT_EQ(second.mark, 1.0);
    EXPECT_DOUBLE_EQ(second.answers[2].fraction, -1);
    EXPECT_EQ(exported.questions[2].kind, QuestionKind::TrueFalse);
    const BankQuestion& fourth = exported.questions[3];
    // The name comes from the help line after the empty one.
    EXPECT_EQ(fourth.name, QStringLiteral("Животные: кошки"));
    ASSERT_EQ(fourth.pictures.size(), 1);
    EXPECT_EQ(fourth.pictures.first().bytes, QByteArray("cat picture bytes"));
    // Rows of the map are categories.
    EXPECT_EQ(first.category, QStringLiteral("Examora/") + kExportPosition.arg(1));
    EXPECT_EQ(second.category, first.category);
    EXPECT_EQ(fourth.category, QStringLiteral("Examora/") + kExportPosition.arg(3));
}

TEST(BankExport, VariantsWithoutAPositiveScoreOrANumberAreLeftOut)
{
    // Block 1 has no positive score, block 2 writes its score with a point, and block 3's 0,3 is a
    // valid positive score. So only block 3 is exported.
    const QStringList text = testTextWith({
        block("1", {"Q"}, {"a", "0", "", "b", "-1", ""}, false, kWindow),
        block("2", {"Q"}, {"a", "1.5", "", "b", "0", ""}, false, kWindow),
        block("3", {"Q"}, {"a", "0,3", "", "b", "0", ""}, true, kWindow),
    });
    const BankExport exported = exportTestQuestions(text, QString());
    EXPECT_EQ(exported.questions.size(), 1);
    ASSERT_EQ(exported.notes.size(), 2);
    EXPECT_EQ(exported.notes[0].text, kExportNoScore.arg("1"));
    // Notes follow block order and name the variant id, plus the score text when the score is bad.
    EXPECT_EQ(exported.notes[1].text, kExportBadScore.arg("2", "1.5"));
}

TEST(BankRoundTrip, MoodleXmlGivesBackVariantsAnswersScoresPicturesAndMap)
{
    OpenedTest original(sampleTest("2"));
    // Moodle XML carries the picture bytes, so no notes are expected.
    const BankFile bank = exportBank(BankFormat::MoodleXml, original.editor.text(),
                                     original.folder.path() + "TESTS/");
    EXPECT_EQ(bank.questions, 4);
    EXPECT_TRUE(bank.notes.isEmpty());

    TempFolder folder;
    TestEditor imported(environmentIn(folder));
    const BankReadResult read = readMoodleXml(bank.bytes);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    const ImportPlan plan = planImport(read, {}, imported.document().variant);
    EXPECT_TRUE(plan.notes.isEmpty());
    applyImport(imported, plan, true);

    // Same variants in the same order, with the same answers, help and picture bytes, and the same
    // map rows.
    EXPECT_EQ(contents(imported), contents(original.editor));
    EXPECT_EQ(mapRows(imported), mapRows(original.editor));
}

TEST(BankRoundTrip, GiftGivesBackVariantsAnswersScoresAndMap)
{
    OpenedTest original(sampleTest("1"));
    // Mark 1 keeps block 1's last score at -0,5.
    const BankFile bank =
        exportBank(BankFormat::Gift, original.editor.text(), original.folder.path() + "TESTS/");
    ASSERT_EQ(bank.notes.size(), 1); // the picture is only named
    EXPECT_EQ(bank.notes.first().text, kExportPictureNamed.arg("cat.png"));

    TempFolder folder;
    TestEditor imported(environmentIn(folder));
    // The bytes are decoded to text before parsing. errorLine tells where parsing stopped.
    const BankReadResult read = readGift(decodeBankText(bank.bytes));
    ASSERT_TRUE(read.ok) << read.error.toStdString() << " at " << read.errorLine;
    applyImport(imported, planImport(read, {}, imported.document().variant), true);

    QList<VariantContent> expected = contents(original.editor);
    // GIFT only names the picture, so the imported variant has no picture bytes to compare.
    expected.last().picture.clear();
    EXPECT_EQ(contents(imported), expected);
    EXPECT_EQ(mapRows(imported), mapRows(original.editor));
}
