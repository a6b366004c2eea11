/*
 * Turns lists of bank questions into GIFT text or a Moodle XML document, both as bytes. Each
 * writer walks the questions in order and writes a category entry whenever a question's category
 * differs from the previous one's, starting from the empty category, so leading questions without
 * a category get no entry. A question is written as true/false only when its two answers give 100
 * % and 0 %; every other question becomes a choice question. GIFT only names pictures in comment
 * lines, while XML embeds their bytes in base64 and points at them with @@PLUGINFILE@@ sources.
 */
#include "bank_writers.h"

#include "editor/core/banks/html_text.h"
#include "editor/core/editor_texts.h"

#include <QUrl>
#include <QXmlStreamWriter>

#include <cmath>

namespace examora::editor::banks {

namespace {

// Trailing zeros are cut only after a decimal point, so 100 with 5 decimals gives "100.00000" and
// then "100", while 1000 stays "1000". A tiny negative such as -0.000001 prints as "-0.00000",
// ends as "-0" and is given as "0".
QString decimalText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

// A line break becomes the two characters "\n", and each of ~ = # { } : and the backslash gets a
// backslash before it: "a=b" plus a line break plus "c" is written "a\=b\nc" on one line.
QString giftEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\n') {
            escaped += QStringLiteral("\\n");
            continue;
        }
        if (QStringView(u"~=#{}:\\").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// A tolerance of 1e-9 lets fractions that come from per cent values, such as 100/100, still count
// as exactly right or as nothing.
bool isRight(double fraction)
{
    return std::abs(fraction - 1) < 1e-9;
}

bool isNothing(double fraction)
{
    return std::abs(fraction) < 1e-9;
}

// A true/false question whose answers give 100 % and 0 %: which is right, or none.
std::optional<bool> trueFalseValue(const BankQuestion& question)
{
    // The first answer is the true one, as the bank model orders them; exactly two answers are
    // required.
    if (question.kind != QuestionKind::TrueFalse || question.answers.size() != 2)
        return std::nullopt;
    const double yes = question.answers[0].fraction;
    const double no = question.answers[1].fraction;
    if (isRight(yes) && isNothing(no))
        return true;
    if (isNothing(yes) && isRight(no))
        return false;
    return std::nullopt;
}

void writeGiftAnswers(QString& out, const BankQuestion& question)
{
    // The feedback pair is written only when one of them has text, in GIFT's order:
    // "#wrong#right", e.g. "T#No.#Yes.".
    if (const std::optional<bool> truth = trueFalseValue(question)) {
        const BankAnswer& right = question.answers[*truth ? 0 : 1];
        const BankAnswer& wrong = question.answers[*truth ? 1 : 0];
        out += *truth ? QStringLiteral("T") : QStringLiteral("F");
        // The first feedback is shown for a wrong answer, the second for a right one.
        if (!right.feedback.isEmpty() || !wrong.feedback.isEmpty())
            out += u'#' + giftEscaped(wrong.feedback) + u'#' + giftEscaped(right.feedback);
        return;
    }
    // Each choice answer goes on its own tab-indented line. In a single choice, exactly 100 % is
    // '=' and 0 % is '~'; any other fraction, and every answer of a multiple choice, is written as
    // a weight: 0.5 gives "~%50%".
    out += u'\n';
    const bool multiple = question.kind == QuestionKind::MultipleChoice;
    for (const BankAnswer& answer : question.answers) {
        out += u'\t';
        if (!multiple && isRight(answer.fraction))
            out += u'=';
        else if (!multiple && isNothing(answer.fraction))
            out += u'~';
        else
            out += QStringLiteral("~%") + percentText(answer.fraction) + u'%';
        out += giftEscaped(answer.text);
        if (!answer.feedback.isEmpty())
            out += u'#' + giftEscaped(answer.feedback);
        out += u'\n';
    }
}

// The name is percent-encoded, so "a b.png" is referred to as "@@PLUGINFILE@@/a%20b.png", and must
// match the name attribute of the question's file element.
QString pictureSource(const BankPicture& picture)
{
    return QStringLiteral("@@PLUGINFILE@@/") +
           QString::fromLatin1(QUrl::toPercentEncoding(picture.name));
}

// Each text line is HTML-escaped and the lines are joined with <br> in one paragraph; each picture
// follows in a paragraph of its own, in the question's order.
QString questionHtml(const BankQuestion& question)
{
    QStringList lines;
    for (const QString& line : question.text)
        lines.append(escapeHtml(line));
    QString html =
        QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
    for (const BankPicture& picture : question.pictures)
        html += QStringLiteral("<p><img src=\"") + escapeHtml(pictureSource(picture)) +
                QStringLiteral("\" alt=\"\"></p>");
    return html;
}

// An empty `format` writes no format attribute; the text always sits in a nested text element.
void writeText(QXmlStreamWriter& xml, const QString& element, const QString& format,
               const QString& text, bool asCdata = false)
{
    xml.writeStartElement(element);
    if (!format.isEmpty())
        xml.writeAttribute(QStringLiteral("format"), format);
    xml.writeStartElement(QStringLiteral("text"));
    if (asCdata)
        xml.writeCDATA(text);
    else
        xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
}

// The category path is written as plain characters with no format attribute.
void writeCategory(QXmlStreamWriter& xml, const QString& category)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), QString(), category);
    xml.writeEndElement();
}

// A true/false question gets no single, shuffleanswers or answernumbering elements, and its answer
// texts are "true" and "false" by position rather than the answers' own texts. defaultgrade is the
// question's mark or 1, with up to seven decimals; answers are never shuffled on export.
void writeXmlQuestion(QXmlStreamWriter& xml, const BankQuestion& question)
{
    const std::optional<bool> truth = trueFalseValue(question);
    const QString html = QStringLiteral("html");
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"),
                       truth ? QStringLiteral("truefalse") : QStringLiteral("multichoice"));
    writeText(xml, QStringLiteral("name"), QString(), question.name);
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), html);
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(questionHtml(question));
    xml.writeEndElement();
    // The file elements go inside questiontext, after its text, where the @@PLUGINFILE@@ sources
    // in the HTML find them.
    for (const BankPicture& picture : question.pictures) {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), picture.name);
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        xml.writeCharacters(QString::fromLatin1(picture.bytes.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    writeText(xml, QStringLiteral("generalfeedback"), html, escapeHtml(question.generalFeedback));
    xml.writeTextElement(QStringLiteral("defaultgrade"), decimalText(question.mark.value_or(1), 7));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    if (!truth) {
        xml.writeTextElement(QStringLiteral("single"), question.kind == QuestionKind::MultipleChoice
                                                           ? QStringLiteral("false")
                                                           : QStringLiteral("true"));
        xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
    }
    for (qsizetype i = 0; i < question.answers.size(); ++i) {
        const BankAnswer& answer = question.answers[i];
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), percentText(answer.fraction));
        xml.writeAttribute(QStringLiteral("format"),
                           truth ? QStringLiteral("moodle_auto_format") : html);
        xml.writeStartElement(QStringLiteral("text"));
        if (truth)
            xml.writeCharacters(i == 0 ? QStringLiteral("true") : QStringLiteral("false"));
        else
            xml.writeCharacters(escapeHtml(answer.text));
        xml.writeEndElement();
        writeText(xml, QStringLiteral("feedback"), html, escapeHtml(answer.feedback));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

// The fraction times 100 with up to five decimals: 0.3333333 gives "33.33333", -1 gives "-100".
QString percentText(double fraction)
{
    return decimalText(fraction * 100, 5);
}

// The question text is written as [plain] with its lines joined by line breaks that giftEscaped
// turns into "\n" escapes, so each question stays on one line before " {"; "}" and a blank line
// end it, which is what separates GIFT questions.
QByteArray writeGift(const QList<BankQuestion>& questions)
{
    QString out;
    QString category;
    for (const BankQuestion& question : questions) {
        // A return to no category after a named one writes "$CATEGORY: $course$/top" alone.
        if (question.category != category) {
            category = question.category;
            out += QStringLiteral("$CATEGORY: $course$/top") +
                   (category.isEmpty() ? QString() : u'/' + giftEscaped(category)) +
                   QStringLiteral("\n\n");
        }
        for (const BankPicture& picture : question.pictures)
            out += QStringLiteral("// ") + kExportPictureComment.arg(picture.name) + u'\n';
        if (!question.name.isEmpty())
            out += QStringLiteral("::") + giftEscaped(question.name) + QStringLiteral("::");
        out += QStringLiteral("[plain]") + giftEscaped(question.text.join(u'\n')) +
               QStringLiteral(" {");
        writeGiftAnswers(out, question);
        out += QStringLiteral("}\n\n");
    }
    return out.toUtf8();
}

// The document is built straight into `bytes`; auto-formatting indents it, and a question without
// a category after one with a category gets a "$course$/top" category entry.
QByteArray writeMoodleXml(const QList<BankQuestion>& questions)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    QString category;
    for (const BankQuestion& question : questions) {
        if (question.category != category) {
            category = question.category;
            writeCategory(xml, category.isEmpty() ? QStringLiteral("$course$/top")
                                                  : QStringLiteral("$course$/top/") + category);
        }
        writeXmlQuestion(xml, question);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace examora::editor::banks
