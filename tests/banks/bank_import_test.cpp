// Bank questions turned into question variants: scores, kinds, reactions,
// help, the question map, pictures, and every refusal with its line.

#include "common/core/folder_listing.h"
#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"
#include "editor/core/test_editor.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::banks;
using examora::editor::testing::environmentIn;

namespace {

// Reads a GIFT text and plans its import over empty variant fields. A failed read only fails an
// expectation with the reader's error; the plan is still built from whatever the result holds.
ImportPlan planGift(const char* gift, const ImportOptions& options = {})
{
    const BankReadResult bank = readGift(QString::fromUtf8(gift));
    EXPECT_TRUE(bank.ok) << bank.error.toStdString();
    return planImport(bank, options, QuestionVariantFields());
}

// Collects each answer's score string in answer order, so a whole variant's scoring can be
// compared at once, decimal comma included.
QStringList scores(const QuestionVariantFields& fields)
{
    QStringList values;
    for (const AnswerRow& answer : fields.answers)
        values.append(answer.score);
    return values;
}

// Selects the variant through the editor and returns a copy of the document's variant. A load that
// does not end as Loaded fails the test with its reason.
QuestionVariantFields loaded(TestEditor& editor, const QString& id)
{
    const VariantLoad load = editor.selectVariant(id);
    EXPECT_EQ(load.status, VariantLoad::Status::Loaded) << load.reason.toStdString();
    return editor.document().variant;
}

// Three choice questions under two category lines: a named single choice with reactions, a named
// weighted multiple choice, and an unnamed true/false under the second category.
const char* const kMixedBank = "$CATEGORY: Алгебра\n\n"
                               "::Сумма::2+2? {=4#Верно ~5#Нет ~%-50%22#Совсем нет}\n\n"
                               "::Корни::Корни x*x=4? {~%50%2 ~%50%-2 ~%-100%0}\n\n"
                               "$CATEGORY: $course$/top\n\n"
                               "Ноль чётный. {T#Ошибка#Да}\n";

} // namespace

TEST(BankImportPlan, ScoresAreFractionTimesMarkAndKindsFollowTheSource)
{
    ImportOptions options;
    // With mark 2 each score is the fraction times 2. For Сумма, =4 is 1 → "2", ~5 is 0 → "0" and
    // -50% is -0.5 → "-1". For Корни, each 50% gives "1" and -100% gives "-2".
    options.mark = 2;
    const ImportPlan plan = planGift(kMixedBank, options);
    ASSERT_EQ(plan.variants.size(), 3);
    EXPECT_EQ(plan.skipped, 0);
    const QuestionVariantFields& sum = plan.variants[0].fields;
    // A single = answer makes a single choice. Корни has only weighted answers, so it becomes a
    // multi-variant question.
    EXPECT_FALSE(sum.multiVariant);
    EXPECT_EQ(scores(sum), (QStringList{"2", "0", "-1"}));
    EXPECT_EQ(sum.answers[0].reaction, QStringLiteral("Верно"));
    EXPECT_EQ(sum.answers[2].reaction, QStringLiteral("Совсем нет"));
    // Names go to the help unless turned off, so the name Сумма becomes the help text. The
    // true/false question has no name, so its help stays off.
    EXPECT_TRUE(sum.helpOn);
    EXPECT_EQ(sum.helpText, QStringList{QStringLiteral("Сумма")});
    const QuestionVariantFields& roots = plan.variants[1].fields;
    EXPECT_TRUE(roots.multiVariant);
    EXPECT_EQ(scores(roots), (QStringList{"1", "1", "-2"}));
    const QuestionVariantFields& zero = plan.variants[2].fields;
    EXPECT_FALSE(zero.multiVariant);
    EXPECT_EQ(zero.answers[0].text, kTrueAnswer);
    EXPECT_EQ(zero.answers[1].text, kFalseAnswer);
    EXPECT_EQ(scores(zero), (QStringList{"2", "0"}));
    // In {T#Ошибка#Да} the second feedback belongs to the right answer, and T makes the true
    // answer right, so the true answer gets "Да".
    EXPECT_EQ(zero.answers[0].reaction, QStringLiteral("Да"));
    EXPECT_FALSE(zero.helpOn);
    // The category's two questions share a position; the third stands alone.
    EXPECT_EQ(plan.positions, (QList<QList<int>>{{0, 1}, {2}}));
}

TEST(BankImportPlan, NamesStayOutOfTheHelpWhenAsked)
{
    ImportOptions options;
    options.namesAsHelp = false;
    const ImportPlan plan = planGift(kMixedBank, options);
    // With namesAsHelp off, even the named first question gets no help: it is not switched on with
    // an empty text.
    EXPECT_FALSE(plan.variants[0].fields.helpOn);
    EXPECT_TRUE(plan.variants[0].fields.helpText.isEmpty());
}

TEST(BankImportPlan, MoodleXmlDefaultGradeIsTheMarkUnlessOneIsGiven)
{
    const BankReadResult bank = readMoodleXml(
        "<quiz><question type=\"multichoice\"><questiontext><text>Q</text></questiontext>"
        "<defaultgrade>3</defaultgrade><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"-33.33333\"><text>b</text></answer></question></quiz>");
    // With no mark given, the question's defaultgrade of 3 is the mark. -33.33333% of 3 is
    // -0.9999999, which is written with five decimals as "-1".
    EXPECT_EQ(scores(planImport(bank, {}, {}).variants.first().fields), (QStringList{"3", "-1"}));
    ImportOptions options;
    // A given mark of 1 overrides defaultgrade, and the same fraction shows as "-0,33333", with a
    // decimal comma.
    options.mark = 1;
    EXPECT_EQ(scores(planImport(bank, options, {}).variants.first().fields),
              (QStringList{"1", "-0,33333"}));
}

TEST(BankImportPlan, RefusedAsThePlatformRefusesThem)
{
    struct Case
    {
        const char* gift;
        QString reason;
    };
    // Each weight must be on the platform's list: 33 is not, whether written with a point or a
    // comma. A multiple choice's positive weights must sum to 100, which 50+40 and 50+50+50 do
    // not. A question with an = answer still needs a 100% answer.
    const Case cases[] = {
        {"Q {=a ~%33%b}", kBankFractionNotListed.arg(QStringLiteral("33"))},
        {"Q {=a ~%33,3%b}", kBankFractionNotListed.arg(QStringLiteral("33,3"))},
        {"Q {~%50%a ~%40%b ~c}", kBankSumNot100.arg(QStringLiteral("90"))},
        {"Q {~%50%a ~%50%b ~%50%c}", kBankSumNot100.arg(QStringLiteral("150"))},
        {"Q {=%50%a ~b}", kBankNoFullAnswer},
        {"Q {=a}", QString()}, // short answer: skipped by the reader, not refused
        {"Q {~a =b ~c}", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gift);
        const ImportPlan plan = planGift(c.gift);
        // Cases with no reason must pass planning, with either no note or only the reader's skip
        // note, as for the lone =a answer.
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(plan.notes.isEmpty() || plan.notes.first().kind == BankNote::Kind::Skipped);
            continue;
        }
        EXPECT_TRUE(plan.variants.isEmpty());
        EXPECT_EQ(plan.skipped, 1);
        ASSERT_EQ(plan.notes.size(), 1);
        EXPECT_EQ(plan.notes.first().kind, BankNote::Kind::Refused);
        EXPECT_EQ(plan.notes.first().line, 1);
        EXPECT_EQ(plan.notes.first().text, c.reason);
    }
}

TEST(BankImportPlan, NearestTakesTheClosestListedFraction)
{
    ImportOptions options;
    options.nearest = true;
    // Each 33% is moved to the nearest listed fraction, 33.33333%, with one note per moved answer.
    // With the default mark 1 each score is the fraction itself, "0,33333".
    const ImportPlan plan = planGift("Q {~%33%a ~%33%b ~%33%c}", options);
    ASSERT_EQ(plan.variants.size(), 1);
    EXPECT_EQ(scores(plan.variants.first().fields), (QStringList{"0,33333", "0,33333", "0,33333"}));
    EXPECT_EQ(plan.notes.size(), 3);
    EXPECT_EQ(plan.notes.first().text,
              kBankNearestFraction.arg(QStringLiteral("33"), QStringLiteral("33,33333")));
    // Written with five decimals of per cent, the fraction is on the list as it is.
    EXPECT_EQ(planGift("Q {~%33.33333%a ~%33.33333%b ~%33.33333%c}").variants.size(), 1);
}

TEST(BankImportPlan, UnencodableCharactersAreRefusedOrReplacedAndListed)
{
    // The ∑ sign cannot be encoded. Without the replace option the whole question is refused, and
    // the single note names the character, its code 2211 and the text it sits in.
    const char* const gift = "Формула ∑ и café {=ñ ~b}";
    const ImportPlan refused = planGift(gift);
    EXPECT_TRUE(refused.variants.isEmpty());
    ASSERT_EQ(refused.notes.size(), 1);
    EXPECT_EQ(refused.notes.first().text,
              kBankUnencodable.arg(QStringLiteral("∑"), QStringLiteral("2211"),
                                   QStringLiteral("Формула ∑ и café")));

    ImportOptions options;
    // Each unencodable character is now replaced: ∑ by "?", while é and ñ lose their accents, and
    // Cyrillic is kept. One note per replaced character follows in reading order, question text
    // before answers.
    options.replaceUnencodable = true;
    const ImportPlan replaced = planGift(gift, options);
    ASSERT_EQ(replaced.variants.size(), 1);
    EXPECT_EQ(replaced.variants.first().fields.questionText,
              QStringList{QStringLiteral("Формула ? и cafe")});
    EXPECT_EQ(replaced.variants.first().fields.answers[0].text, QStringLiteral("n"));
    QStringList notes;
    for (const BankNote& note : replaced.notes)
        notes.append(note.text);
    EXPECT_EQ(notes,
              (QStringList{kBankReplaced.arg("∑", "2211", "?"), kBankReplaced.arg("é", "00E9", "e"),
                           kBankReplaced.arg("ñ", "00F1", "n")}));
}

TEST(BankImportPlan, TextsRespectTheLineLimits)
{
    // 70 letters are wider than the 61-character line, so the question text must be wrapped and
    // the first answer cut.
    const QString longText = QString(70, u'я');
    const QByteArray gift = ("Q " + longText + " конец {=" + longText + " ~b}").toUtf8();
    const ImportPlan plan = planGift(gift.constData());
    ASSERT_EQ(plan.variants.size(), 1);
    const QuestionVariantFields& fields = plan.variants.first().fields;
    // Wrapping may move the spaces between words, so only the letters and their order are compared
    // after the spaces are removed.
    for (const QString& line : fields.questionText)
        EXPECT_LE(line.size(), 61);
    EXPECT_EQ(fields.questionText.join(QString()).remove(u' '), "Q" + longText + "конец");
    // An answer is a single line, so it is cut to its first 61 letters, and a note names the full
    // text. Wrapping the question text gives no note.
    EXPECT_EQ(fields.answers[0].text, longText.left(61));
    ASSERT_EQ(plan.notes.size(), 1);
    EXPECT_EQ(plan.notes.first().text, kBankCutAnswer.arg(longText));
}

TEST(BankImportPlan, GeneralFeedbackShuffleAndNotCarriedAreNamed)
{
    // General feedback after #### and the audio tag have no place in a variant. Each is named as
    // not carried, the feedback first.
    const ImportPlan plan = planGift("[html]Q <audio src=a.mp3></audio> {=a ~b ####Потому что}");
    QStringList notes;
    for (const BankNote& note : plan.notes)
        notes.append(note.text);
    EXPECT_EQ(notes, (QStringList{kBankNotCarried.arg(kBankGeneralFeedback.arg("Потому что")),
                                  kBankNotCarried.arg(kBankMediaNotCarried.arg("audio"))}));
}

TEST(BankImport, ANewTestHoldsTheImportedVariantsAndItsMap)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    const ImportPlan plan = planGift(kMixedBank);
    // Passing true builds a new test: the variants get ids 1 to 3 in plan order, and the map comes
    // from the plan's positions.
    const ImportOutcome outcome = applyImport(editor, plan, true);
    EXPECT_EQ(outcome.ids, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(editor.variantIds(), (QStringList{"1", "2", "3"}));
    const QuestionMap& map = editor.document().map;
    EXPECT_FALSE(map.randomMode());
    // Two positions make two rows, and the widest row holds two variants, so the second row is
    // padded with an empty cell.
    EXPECT_EQ(map.questionCount(), 2);
    EXPECT_EQ(map.variantCount(), 2);
    EXPECT_EQ(map.rowCells(0), (QStringList{"1", "2"}));
    EXPECT_EQ(map.rowCells(1), (QStringList{"3", ""}));
    // The default mark is 1, so the Корни weights of 50%, 50% and -100% come back from the stored
    // variant as "0,5", "0,5" and "-1".
    EXPECT_EQ(scores(loaded(editor, "2")), (QStringList{"0,5", "0,5", "-1"}));
    EXPECT_TRUE(loaded(editor, "2").multiVariant);
    EXPECT_EQ(loaded(editor, "1").questionText, QStringList{"2+2?"});
    EXPECT_DOUBLE_EQ(editor.lastGeneration().maxScore, 3);
}

TEST(BankImport, AnOpenTestGetsNewVariantsAfterItsOwnUnsaved)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    editor.newVariant(false);
    editor.newVariant(false); // ids 1, 2, 3 in rows 1..3
    const QString before = editor.document().variant.id;
    const QStringList savedText = editor.text();
    // Passing false adds to the open test: the imported variants take the next ids, 4 to 6, and
    // their rows follow the existing three. The variant shown before stays selected.
    applyImport(editor, planGift(kMixedBank), false);
    EXPECT_EQ(editor.variantIds(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(editor.document().variant.id, before);
    const QuestionMap& map = editor.document().map;
    EXPECT_EQ(map.questionCount(), 5);
    EXPECT_EQ(map.rowCells(3), (QStringList{"4", "5"}));
    EXPECT_EQ(map.rowCells(4), (QStringList{"6", ""}));
    // The import marks the test as changed and alters its text, but it does not save.
    EXPECT_TRUE(editor.hasUnsavedChanges());
    EXPECT_NE(editor.text(), savedText);
}

TEST(BankImport, PicturesGoBesideTheTestUnderAFreeName)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    // A picture of the same name already sits beside the test, so the imported one must go
    // elsewhere without touching it.
    folder.write("TESTS/photo.png", "taken");
    const QByteArray xml =
        "<quiz><question type=\"multichoice\"><questiontext format=\"html\"><text><![CDATA["
        "<img src=\"@@PLUGINFILE@@/photo.png\"><img src=\"@@PLUGINFILE@@/map.png\">]]></text>"
        "<file name=\"photo.png\" encoding=\"base64\">" +
        QByteArray("new picture").toBase64() +
        "</file><file name=\"map.png\" encoding=\"base64\">" + QByteArray("map").toBase64() +
        "</file></questiontext><answer fraction=\"100\"><text>a</text></answer>"
        "<answer fraction=\"0\"><text>b</text></answer></question></quiz>";
    // The text has two pictures but a variant keeps one, so the second, map.png, is noted at
    // planning time as not carried.
    const ImportPlan plan = planImport(readMoodleXml(xml), {}, {});
    ASSERT_EQ(plan.variants.size(), 1);
    ASSERT_EQ(plan.notes.size(), 1);
    EXPECT_EQ(plan.notes.first().text, kBankNotCarried.arg(kBankSecondPicture.arg("map.png")));
    // A question of a picture alone is no question without text.
    const ImportOutcome outcome = applyImport(editor, plan, true);
    ASSERT_EQ(outcome.notes.size(), 1);
    // photo.png is taken and photo_1.png is not used; the free name chosen is photo_2.png. The
    // stored-picture note comes only from applying the import, not from the plan.
    EXPECT_EQ(outcome.notes.first().text, kBankPictureStored.arg("photo_2.png"));
    EXPECT_EQ(folder.read("TESTS/photo.png"), QByteArray("taken"));
    EXPECT_EQ(folder.read("TESTS/photo_2.png"), QByteArray("new picture"));
    EXPECT_EQ(fileNameOf(loaded(editor, "1").picturePath), QStringLiteral("photo_2.png"));
}
