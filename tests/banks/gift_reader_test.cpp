// The GIFT reader: every grammar point on a small fixture, the questions it
// leaves out with their lines, and the files it refuses.

#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"

#include <gtest/gtest.h>

using namespace examora::editor;
using namespace examora::editor::banks;

namespace {

// Reads a GIFT text given as UTF-8 bytes.
BankReadResult gift(const char* text)
{
    return readGift(QString::fromUtf8(text));
}

QStringList answerTexts(const BankQuestion& question)
{
    QStringList texts;
    for (const BankAnswer& answer : question.answers)
        texts.append(answer.text);
    return texts;
}

// Collects the fraction each answer was read with, where 100% is 1, in answer order.
QList<double> fractions(const BankQuestion& question)
{
    QList<double> values;
    for (const BankAnswer& answer : question.answers)
        values.append(answer.fraction);
    return values;
}

} // namespace

TEST(GiftReader, SingleChoiceWithTitleCommentsFeedbackAndGeneralFeedback)
{
    // Comment lines, both before a question and among its answers, are dropped but still counted
    // for the lines of what follows.
    const BankReadResult result = gift("// a comment line\n"
                                       "::Столицы::Столица Франции? {\n"
                                       "  =Париж#Верно!\n"
                                       "  ~Лион#Нет, это не столица\n"
                                       "  // a comment inside the answers\n"
                                       "  ~Марсель\n"
                                       "  ####Париж — столица с 987 года.\n"
                                       "}\n");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.questions.size(), 1);
    const BankQuestion& question = result.questions.first();
    EXPECT_EQ(question.line, 2);
    EXPECT_EQ(question.name, QStringLiteral("Столицы"));
    EXPECT_EQ(question.text, QStringList{QStringLiteral("Столица Франции?")});
    EXPECT_EQ(question.kind, QuestionKind::SingleChoice);
    EXPECT_EQ(answerTexts(question), (QStringList{QStringLiteral("Париж"), QStringLiteral("Лион"),
                                                  QStringLiteral("Марсель")}));
    // = marks the right answer with fraction 1, and ~ without a weight gives 0. A single = answer
    // makes a single choice.
    EXPECT_EQ(fractions(question), (QList<double>{1, 0, 0}));
    EXPECT_EQ(question.answers[0].feedback, QStringLiteral("Верно!"));
    EXPECT_EQ(question.answers[1].feedback, QStringLiteral("Нет, это не столица"));
    EXPECT_EQ(question.answers[1].line, 4);
    // The text after #### becomes the general feedback, kept apart from each answer's own feedback
    // after #.
    EXPECT_EQ(question.generalFeedback, QStringLiteral("Париж — столица с 987 года."));
}

TEST(GiftReader, EscapesStandForTheirCharacters)
{
    // A backslash escapes =, ~, #, {, }, : and itself, and \n starts a new text line. \? is not an
    // escape and keeps its backslash.
    const BankReadResult result =
        gift("::a\\:b::Сколько будет 1 \\= 1\\? \\{x\\} \\# \\~ \\\\ конец\\nвторая строка {\n"
             "=ответ \\= \\~ \\# \\{\\}#отзыв \\# \\:\n"
             "~другой}\n");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const BankQuestion& question = result.questions.first();
    EXPECT_EQ(question.name, QStringLiteral("a:b"));
    EXPECT_EQ(question.text, (QStringList{QStringLiteral("Сколько будет 1 = 1\\? {x} # ~ \\ конец"),
                                          QStringLiteral("вторая строка")}));
    EXPECT_EQ(question.answers[0].text, QStringLiteral("ответ = ~ # {}"));
    EXPECT_EQ(question.answers[0].feedback, QStringLiteral("отзыв # :"));
}

TEST(GiftReader, WeightsMakeMultipleChoiceWhenNoAnswerIsMarkedRight)
{
    // No answer starts with = and all carry weights, so the question is a multiple choice. A
    // weight may use a decimal point or a comma.
    const BankReadResult result = gift("Простые числа? {\n"
                                       "~%50%2\n"
                                       "~%50%3\n"
                                       "~%-33.33333%4#составное\n"
                                       "~%-33,33333%6\n"
                                       "}\n");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const BankQuestion& question = result.questions.first();
    EXPECT_EQ(question.kind, QuestionKind::MultipleChoice);
    ASSERT_EQ(question.answers.size(), 4);
    EXPECT_DOUBLE_EQ(question.answers[0].fraction, 0.5);
    // -33.33333% is divided by 100, giving -0.3333333 in both spellings.
    EXPECT_DOUBLE_EQ(question.answers[2].fraction, -0.3333333);
    EXPECT_DOUBLE_EQ(question.answers[3].fraction, -0.3333333);
    EXPECT_EQ(question.answers[2].feedback, QStringLiteral("составное"));
}

TEST(GiftReader, TrueFalseInItsFourSpellingsWithFeedback)
{
    // T, F, TRUE and FALSE all read as true/false with the fixed true and false answer texts, in
    // that order.
    const BankReadResult result = gift("Земля круглая. {T}\n\n"
                                       "Земля плоская. {FALSE#Неверно выбрано#Правильно}\n\n"
                                       "Вода мокрая. {TRUE}\n\n"
                                       "Огонь холодный. {F}\n");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.questions.size(), 4);
    for (const BankQuestion& question : result.questions) {
        EXPECT_EQ(question.kind, QuestionKind::TrueFalse);
        EXPECT_EQ(answerTexts(question), (QStringList{kTrueAnswer, kFalseAnswer}));
    }
    EXPECT_EQ(fractions(result.questions[0]), (QList<double>{1, 0}));
    // FALSE makes the second answer, the false one, right with fraction 1.
    EXPECT_EQ(fractions(result.questions[1]), (QList<double>{0, 1}));
    // The first feedback is for a wrong answer ("Верно" here), the second for the right one.
    EXPECT_EQ(result.questions[1].answers[0].feedback, QStringLiteral("Неверно выбрано"));
    EXPECT_EQ(result.questions[1].answers[1].feedback, QStringLiteral("Правильно"));
    EXPECT_EQ(result.questions[3].line, 7);
}

TEST(GiftReader, MultiLineQuestionsAndFormatMarkers)
{
    // A question text may run over several lines, and a format marker after the title decides how
    // the text is read.
    const BankReadResult result = gift("::Q1::Первая строка\n"
                                       "вторая строка {=да ~нет}\n\n"
                                       "::Q2::[html]<p>Абзац <b>один</b></p><p>два&nbsp;&amp; "
                                       "три<br>четыре</p> {=да ~нет}\n\n"
                                       "::Q3::[plain]<b>не тег</b> {=да ~нет}\n\n"
                                       "::Q4::[markdown]**жирный** текст {=да ~нет}\n");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.questions.size(), 4);
    EXPECT_EQ(result.questions[0].text,
              (QStringList{QStringLiteral("Первая строка"), QStringLiteral("вторая строка")}));
    // [html] drops tags, splits at paragraphs and <br>, and decodes &nbsp; to a space and &amp; to
    // &.
    EXPECT_EQ(result.questions[1].text,
              (QStringList{QStringLiteral("Абзац один"), QStringLiteral("два & три"),
                           QStringLiteral("четыре")}));
    // [plain] and [markdown] keep the text as written, tags and asterisks included.
    EXPECT_EQ(result.questions[2].text, QStringList{QStringLiteral("<b>не тег</b>")});
    EXPECT_EQ(result.questions[3].text, QStringList{QStringLiteral("**жирный** текст")});
}

TEST(GiftReader, CategoriesApplyToTheQuestionsThatFollow)
{
    // A category holds for every following question until the next $CATEGORY line. Questions
    // before the first such line have an empty category.
    const BankReadResult result = gift("Без категории {=да ~нет}\n\n"
                                       "$CATEGORY: $course$/top/Алгебра\n\n"
                                       "Первый {=да ~нет}\n\n"
                                       "Второй {=да ~нет}\n\n"
                                       "$CATEGORY: Геометрия/Углы\n\n"
                                       "Третий {=да ~нет}\n");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.questions.size(), 4);
    EXPECT_EQ(result.questions[0].category, QString());
    // The $course$/top/ prefix is dropped, while any other path is kept whole, slash included.
    EXPECT_EQ(result.questions[1].category, QStringLiteral("Алгебра"));
    EXPECT_EQ(result.questions[2].category, QStringLiteral("Алгебра"));
    EXPECT_EQ(result.questions[3].category, QStringLiteral("Геометрия/Углы"));
}

TEST(GiftReader, MissingWordFormKeepsTheSentence)
{
    // Answers in the middle of a sentence leave a blank of five underscores where they stood, and
    // the text on both sides is kept.
    const BankReadResult result = gift("Москва — столица {=России ~Франции} с 1918 года.\n");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.questions.first().text,
              QStringList{QStringLiteral("Москва — столица _____ с 1918 года.")});
}

TEST(GiftReader, OtherQuestionTypesAreSkippedWithTheirLines)
{
    struct Case
    {
        const char* text;
        QString type;
    };
    // Empty braces, # answers, only = answers, -> pairs and no braces at all each stand for a kind
    // the reader does not import.
    const Case cases[] = {
        {"Опишите лето. {}", kBankTypeEssay},
        {"Сколько будет 2+2? {#4:0}", kBankTypeNumerical},
        {"Кто написал «Онегина»? {=Пушкин =А. С. Пушкин}", kBankTypeShortAnswer},
        {"Сопоставьте. {=кот -> мышь =собака -> кость}", kBankTypeMatching},
        {"Просто текст без ответов.", kBankTypeDescription},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BankReadResult result =
            gift((QByteArray("Первый {=да ~нет}\n\n") + c.text + "\n").constData());
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.questions.size(), 1);
        ASSERT_EQ(result.notes.size(), 1);
        EXPECT_EQ(result.notes.first().kind, BankNote::Kind::Skipped);
        EXPECT_EQ(result.notes.first().line, 3);
        EXPECT_EQ(result.notes.first().text, kBankSkippedType.arg(c.type));
    }
}

TEST(GiftReader, BrokenFilesGiveTheLineAndTheReason)
{
    struct Case
    {
        const char* text;
        int line;
        QString reason;
    };
    const Case cases[] = {
        {"Хороший {=да ~нет}\n\n::Без конца названия {=да}", 3, kGiftUnclosedTitle},
        {"Вопрос {\n=да\n~нет\n", 1, kGiftUnclosedAnswers},
        {"Вопрос {=да ~нет} и ещё {=a ~b}", 1, kGiftSecondAnswers},
        {"Вопрос } {=да ~нет}", 1, kGiftStrayBrace},
        {"Вопрос {\n=да\n~%50 нет}", 3, kGiftUnclosedWeight},
        {"Вопрос {=да ~%пол%нет}", 1, kGiftBadWeight.arg(QStringLiteral("пол"))},
        {"Вопрос {\nда =нет ~может}", 2, kGiftTextBeforeAnswer.arg(QStringLiteral("да"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BankReadResult result = gift(c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.questions.isEmpty());
        EXPECT_EQ(result.errorLine, c.line);
        EXPECT_EQ(result.error, c.reason);
    }
}

TEST(GiftReader, PicturesAndMediaOfTheTextAreNamedAsNotCarried)
{
    // Pictures are named by their src as written, and media by tag name. Both stay out of the text
    // and are listed as not carried.
    const BankReadResult result =
        gift("[html]Смотрите <img src=\"@@PLUGINFILE@@/a.png\"> <audio src=\"x.mp3\"></audio> "
             "{=да ~нет}\n");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.questions.first().notCarried,
              (QStringList{kBankGiftPictureNotCarried.arg(QStringLiteral("@@PLUGINFILE@@/a.png")),
                           kBankMediaNotCarried.arg(QStringLiteral("audio"))}));
}

TEST(GiftReader, ByteOrderMarkAndWindows1251AreRead)
{
    // A UTF-8 byte order mark is dropped before the text is decoded.
    EXPECT_EQ(decodeBankText(QByteArray("\xEF\xBB\xBF") + QStringLiteral("Да").toUtf8()),
              QStringLiteral("Да"));
    // A text without the mark in Windows-1251 is read as well.
    EXPECT_EQ(decodeBankText(QByteArray("\xC4\xE0")), QStringLiteral("Да"));
}
