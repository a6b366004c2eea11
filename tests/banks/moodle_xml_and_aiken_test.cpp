// The Moodle XML and Aiken readers on small fixtures written here.

#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"

#include <gtest/gtest.h>

using namespace examora::editor;
using namespace examora::editor::banks;

namespace {

QByteArray xmlQuiz(const char* questions)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n") + questions +
           "</quiz>\n";
}

} // namespace

// The two questions use both option styles, "A)" and "A.", and the second one ends its lines with
// CRLF, so one reader call checks both separators and both line endings.
TEST(AikenReader, OptionsWithBracketOrPointAndTheAnswerLetter)
{
    const BankReadResult result = readAiken(QStringLiteral("Сколько ног у паука?\n"
                                                           "A) Шесть\n"
                                                           "B) Восемь\n"
                                                           "C) Десять\n"
                                                           "ANSWER: B\n"
                                                           "\n"
                                                           "Столица Италии?\r\n"
                                                           "A. Рим\r\n"
                                                           "B. Милан\r\n"
                                                           "ANSWER: A\r\n"));
    // The reader's error text is streamed into the failure message, so a refused fixture shows the
    // reader's own reason.
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.questions.size(), 2);
    const BankQuestion& spider = result.questions[0];
    EXPECT_EQ(spider.kind, QuestionKind::SingleChoice);
    // Question text is a list of lines; a one-line Aiken question gives a list of one.
    EXPECT_EQ(spider.text, QStringList{QStringLiteral("Сколько ног у паука?")});
    ASSERT_EQ(spider.answers.size(), 3);
    EXPECT_EQ(spider.answers[1].text, QStringLiteral("Восемь"));
    // Only the option named by the ANSWER letter gets fraction 1; every other option keeps 0.
    EXPECT_EQ(spider.answers[0].fraction, 0);
    EXPECT_EQ(spider.answers[1].fraction, 1);
    EXPECT_EQ(result.questions[1].line, 7);
    EXPECT_EQ(result.questions[1].answers[0].text, QStringLiteral("Рим"));
    EXPECT_EQ(result.questions[1].answers[0].fraction, 1);
}

// Each broken input is paired with the line the reader must report and its exact reason from the
// editor texts.
TEST(AikenReader, BrokenFilesGiveTheLineAndTheReason)
{
    struct Case
    {
        QString text;
        int line;
        QString reason;
    };
    const Case cases[] = {
        {QStringLiteral("A) без вопроса\nANSWER: A\n"), 1, kAikenOptionWithoutQuestion},
        {QStringLiteral("Вопрос\nA) да\nB) нет\n"), 1, kAikenNoAnswer},
        {QStringLiteral("Вопрос\nA) да\nB) нет\nANSWER: C\n"), 4,
         kAikenAnswerWithoutOption.arg(QStringLiteral("C"))},
        {QStringLiteral("Вопрос\nA) да\nANSWER: A\n"), 3, kAikenTooFewOptions},
        {QStringLiteral("Вопрос\nA) да\nA) нет\nANSWER: A\n"), 3,
         kAikenDuplicateOption.arg(QStringLiteral("A"))},
        {QStringLiteral("Вопрос\nA) да\nпродолжение\nB) нет\nANSWER: A\n"), 3,
         kAikenTextAfterOptions.arg(QStringLiteral("продолжение"))},
        {QStringLiteral("ANSWER: A\n"), 1, kAikenAnswerWithoutQuestion},
    };
    for (const Case& c : cases) {
        // All cases share one test, so the input is attached to every failure to show which case
        // broke.
        SCOPED_TRACE(c.text.toStdString());
        const BankReadResult result = readAiken(c.text);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.errorLine, c.line);
        EXPECT_EQ(result.error, c.reason);
    }
}

TEST(MoodleXmlReader, MultichoiceWithCdataHtmlFeedbackAndCategory)
{
    // One category pseudo-question and two multichoice questions. The first uses CDATA html with
    // entities, escaped answer html, html feedback, a grade and shuffling. The second is plain
    // text with an embedded newline, several correct answers and a negative fraction.
    const BankReadResult result = readMoodleXml(xmlQuiz(
        "<question type=\"category\"><category><text>$course$/top/Физика/Оптика</text></category>"
        "</question>\n"
        "<question type=\"multichoice\">\n"
        " <name><text>Свет &amp; тень</text></name>\n"
        " <questiontext format=\"html\"><text><![CDATA[<p>Что <b>быстрее</b>?</p><p>Выберите "
        "&laquo;один&raquo;</p>]]></text></questiontext>\n"
        " <generalfeedback format=\"html\"><text>Свет быстрее</text></generalfeedback>\n"
        " <defaultgrade>2.0000000</defaultgrade>\n"
        " <single>true</single>\n"
        " <shuffleanswers>1</shuffleanswers>\n"
        " <answer fraction=\"100\" format=\"html\"><text>&lt;p&gt;Свет&lt;/p&gt;</text>"
        "<feedback format=\"html\"><text>Да</text></feedback></answer>\n"
        " <answer fraction=\"0\" format=\"html\"><text>Звук</text>"
        "<feedback><text>Нет</text></feedback></answer>\n"
        "</question>\n"
        "<question type=\"multichoice\"><name><text>М</text></name>"
        "<questiontext format=\"plain_text\"><text>Два\nответа</text></questiontext>"
        "<single>false</single>"
        "<answer fraction=\"50\"><text>a</text></answer>"
        "<answer fraction=\"50\"><text>b</text></answer>"
        "<answer fraction=\"-100\"><text>c</text></answer></question>\n"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The category element yields no question of its own, so only the two multichoice entries are
    // counted.
    ASSERT_EQ(result.questions.size(), 2);
    const BankQuestion& first = result.questions[0];
    // The question's line is that of its opening tag: declaration 1, quiz 2, the category question
    // 3, this question 4.
    EXPECT_EQ(first.line, 4);
    // The expected category drops the "$course$/top/" prefix and keeps the rest of the path.
    EXPECT_EQ(first.category, QStringLiteral("Физика/Оптика"));
    EXPECT_EQ(first.name, QStringLiteral("Свет & тень"));
    // The html text is split at its paragraphs, tags are dropped and the &laquo;/&raquo; entities
    // become guillemets.
    EXPECT_EQ(first.text,
              (QStringList{QStringLiteral("Что быстрее?"), QStringLiteral("Выберите «один»")}));
    // "single" set to true maps to SingleChoice; the second question's false maps to
    // MultipleChoice.
    EXPECT_EQ(first.kind, QuestionKind::SingleChoice);
    EXPECT_TRUE(first.shuffleAnswers);
    // The defaultgrade text "2.0000000" becomes the mark 2.0.
    EXPECT_EQ(first.mark, 2.0);
    EXPECT_EQ(first.generalFeedback, QStringLiteral("Свет быстрее"));
    ASSERT_EQ(first.answers.size(), 2);
    // The answer text arrives entity-escaped; XML decoding gives "<p>Свет</p>", and because its
    // format is html the tags are then stripped.
    EXPECT_EQ(first.answers[0].text, QStringLiteral("Свет"));
    // The fraction attribute is a percentage: 100 gives 1 here, and -100 gives -1 for the second
    // question's third answer.
    EXPECT_EQ(first.answers[0].fraction, 1);
    EXPECT_EQ(first.answers[0].feedback, QStringLiteral("Да"));
    // Feedback without a format attribute is read as well.
    EXPECT_EQ(first.answers[1].feedback, QStringLiteral("Нет"));
    const BankQuestion& second = result.questions[1];
    EXPECT_EQ(second.kind, QuestionKind::MultipleChoice);
    // Plain text is split at its newline into two lines.
    EXPECT_EQ(second.text, (QStringList{QStringLiteral("Два"), QStringLiteral("ответа")}));
    EXPECT_EQ(second.answers[2].fraction, -1);
}

TEST(MoodleXmlReader, TrueFalseAndSkippedTypes)
{
    // A truefalse question followed by three types the reader does not import, one of them an
    // empty element.
    const BankReadResult result = readMoodleXml(xmlQuiz(
        "<question type=\"truefalse\"><questiontext><text>Небо синее</text></questiontext>"
        "<answer fraction=\"0\"><text>false</text><feedback><text>увы</text></feedback></answer>"
        "<answer fraction=\"100\"><text>true</text><feedback><text>да</text></feedback></answer>"
        "</question>\n"
        "<question type=\"essay\"><questiontext><text>Эссе</text></questiontext></question>\n"
        "<question type=\"shortanswer\"><questiontext><text>К</text></questiontext></question>\n"
        "<question type=\"matching\"/>\n"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ASSERT_EQ(result.questions.size(), 1);
    const BankQuestion& question = result.questions.first();
    // The true answer comes first even though the file lists false first, and each answer's
    // feedback follows it.
    EXPECT_EQ(question.kind, QuestionKind::TrueFalse);
    EXPECT_EQ(question.answers[0].text, kTrueAnswer);
    EXPECT_EQ(question.answers[0].fraction, 1);
    EXPECT_EQ(question.answers[0].feedback, QStringLiteral("да"));
    EXPECT_EQ(question.answers[1].feedback, QStringLiteral("увы"));
    ASSERT_EQ(result.notes.size(), 3);
    EXPECT_EQ(result.notes[0].line, 4);
    EXPECT_EQ(result.notes[0].text, kBankSkippedType.arg(kBankTypeEssay));
    EXPECT_EQ(result.notes[1].text, kBankSkippedType.arg(kBankTypeShortAnswer));
    // A type with no editor text of its own is quoted in the note as written in the file.
    EXPECT_EQ(result.notes[2].text, kBankSkippedType.arg(QStringLiteral("matching")));
}

TEST(MoodleXmlReader, EmbeddedPicturesByPluginfileReference)
{
    const QByteArray first = QByteArray("first picture bytes");
    const QByteArray second = QByteArray("second");
    // The image references are resolved by file name, with %20 decoded to a space. The linked http
    // image, the file whose base64 cannot be decoded and the picture inside an answer are each
    // recorded in notCarried, and none of them fails the read.
    const QByteArray xml = xmlQuiz(
        QByteArray(
            "<question type=\"multichoice\"><questiontext format=\"html\"><text><![CDATA["
            "<p>Кто это? <img src=\"@@PLUGINFILE@@/second%20one.png\"> "
            "<img src=\"@@PLUGINFILE@@/first.png\"> <img src=\"http://example.org/x.png\">"
            "</p>]]></text>"
            "<file name=\"first.png\" path=\"/\" encoding=\"base64\">" +
            first.toBase64() +
            "</file><file name=\"second one.png\" path=\"/\" encoding=\"base64\">" +
            second.toBase64() +
            "</file><file name=\"broken.png\" encoding=\"base64\">!!!</file>"
            "</questiontext>"
            "<answer fraction=\"100\"><text><![CDATA[a <img src=\"@@PLUGINFILE@@/in-answer.png\">"
            "]]></text></answer><answer fraction=\"0\"><text>b</text></answer></question>")
            .constData());
    const BankReadResult result = readMoodleXml(xml);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const BankQuestion& question = result.questions.first();
    // Only the two decodable files referenced from the question text become pictures.
    ASSERT_EQ(question.pictures.size(), 2);
    // Pictures follow the order of the img tags in the text, not the order of the file elements:
    // "second one.png" comes first.
    EXPECT_EQ(question.pictures[0].name, QStringLiteral("second one.png"));
    EXPECT_EQ(question.pictures[0].bytes, second);
    EXPECT_EQ(question.pictures[1].bytes, first);
    EXPECT_TRUE(question.notCarried.contains(
        kBankLinkedPictureNotCarried.arg(QStringLiteral("http://example.org/x.png"))));
    EXPECT_TRUE(
        question.notCarried.contains(kBankPictureUndecodable.arg(QStringLiteral("broken.png"))));
    EXPECT_TRUE(question.notCarried.contains(
        kBankAnswerPictureNotCarried.arg(QStringLiteral("@@PLUGINFILE@@/in-answer.png"))));
}

TEST(MoodleXmlReader, BrokenXmlGivesItsLine)
{
    const BankReadResult broken = readMoodleXml("<quiz>\n<question type=\"multichoice\">\n</quiz>");
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.errorLine, 3);
    EXPECT_FALSE(broken.error.isEmpty());
    // Well-formed XML whose root is not quiz is refused with the dedicated reason.
    const BankReadResult notQuiz = readMoodleXml("<html></html>");
    EXPECT_FALSE(notQuiz.ok);
    EXPECT_EQ(notQuiz.error, kXmlNoQuiz);
}
