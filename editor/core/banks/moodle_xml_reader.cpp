// Moodle XML: a <quiz> of <question type="...">, read as a stream. Texts are
// HTML (CDATA or escaped); pictures come as base64 <file> elements that the
// text names as @@PLUGINFILE@@/name.

#include "editor/core/banks/bank_readers.h"

#include "editor/core/banks/bank_text_pieces.h"
#include "editor/core/banks/html_text.h"
#include "editor/core/editor_texts.h"

#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>

#include <cmath>

namespace examora::editor::banks {

namespace {

// Moodle's placeholder for a file embedded in the same question; a src without it names an outside
// picture.
const QString kPluginFilePrefix = QStringLiteral("@@PLUGINFILE@@/");

struct EmbeddedFile
{
    QString name;
    QByteArray bytes;
    // True only when the content was base64 and decoded without error; a file in any other
    // encoding keeps empty bytes and stays false.
    bool decoded = false;
};

// An element holding <text> (and perhaps <file>s): name, questiontext, feedback ...
struct TextHolder
{
    // Used when the element has no format attribute.
    QString format = QStringLiteral("html");
    QString text;
    QList<EmbeddedFile> files;
};

QStringList linesOf(const TextHolder& holder, PlainText* plain = nullptr)
{
    // Plain and markdown texts skip HTML handling, so *plain is left untouched and reports no
    // pictures or media for them.
    if (holder.format == u"plain_text" || holder.format == u"markdown")
        return trimmedLines(holder.text);
    PlainText converted =
        htmlToPlainText(holder.text, holder.format == u"moodle_auto_format" ? LineBreaks::Kept
                                                                            : LineBreaks::AsBlanks);
    if (plain)
        *plain = converted;
    return converted.lines;
}

QString lineOf(const TextHolder& holder, PlainText* plain = nullptr)
{
    return linesOf(holder, plain).join(u' ');
}

bool isYes(const QString& value)
{
    const QString trimmed = value.trimmed();
    // Only "1" or "true" in any case count; "yes" or "0" read as false.
    return trimmed == u"1" || trimmed.compare(u"true", Qt::CaseInsensitive) == 0;
}

std::optional<double> number(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Infinite or NaN results are rejected like unparsable text, so callers see no value.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Used only to name a skipped type in its note; unknown types pass through as written.
QString typeName(const QString& type)
{
    if (type == u"essay")
        return kBankTypeEssay;
    if (type == u"numerical" || type == u"calculated" || type == u"calculatedsimple" ||
        type == u"calculatedmulti")
        return kBankTypeNumerical;
    if (type == u"shortanswer")
        return kBankTypeShortAnswer;
    if (type == u"match" || type == u"randomsamatch")
        return kBankTypeMatching;
    if (type == u"cloze" || type == u"multianswer")
        return kBankTypeCloze;
    if (type == u"description")
        return kBankTypeDescription;
    return type;
}

class MoodleXmlReader
{
public:
    explicit MoodleXmlReader(const QByteArray& bytes) : m_xml(bytes)
    {
        // Caps how much text entity references may expand to; past that the reader stops with an
        // error, which read() reports with its line.
        m_xml.setEntityExpansionLimit(1024);
    }

    BankReadResult read()
    {
        // A first element other than quiz is reported as kXmlNoQuiz only when the stream itself is
        // sound; a parse error falls through to the general report.
        if (!m_xml.readNextStartElement() || m_xml.name() != u"quiz") {
            if (!m_xml.hasError())
                return failed(int(m_xml.lineNumber()), kXmlNoQuiz);
        } else {
            // Ends at the quiz's closing tag; each question call must leave the reader on its own
            // end element for this to continue correctly.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"question")
                    readQuestion();
                else
                    m_xml.skipCurrentElement();
            }
            // Whatever follows the quiz must still be well-formed.
            while (!m_xml.atEnd() && !m_xml.hasError())
                m_xml.readNext();
        }
        if (m_xml.hasError())
            return failed(int(m_xml.lineNumber()), m_xml.errorString());
        // The result gathered by readQuestion is returned only when the whole stream parsed; any
        // error discards it for a result holding only the failure.
        return std::move(m_result);
    }

private:
    static BankReadResult failed(int line, const QString& reason)
    {
        BankReadResult result;
        result.ok = false;
        result.errorLine = line;
        result.error = reason;
        return result;
    }

    // Called on the holder's start element and returns on its end element. A second <text>
    // replaces the first, and the <text> of nested elements is included without their tags.
    TextHolder readTextHolder()
    {
        TextHolder holder;
        const QString format = m_xml.attributes().value(QLatin1StringView("format")).toString();
        if (!format.isEmpty())
            holder.format = format;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"text") {
                holder.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (m_xml.name() == u"file") {
                EmbeddedFile file;
                file.name = m_xml.attributes().value(QLatin1StringView("name")).toString();
                const bool base64 =
                    m_xml.attributes().value(QLatin1StringView("encoding")) == u"base64";
                const QString content = m_xml.readElementText(QXmlStreamReader::SkipChildElements);
                if (base64) {
                    auto decoded = QByteArray::fromBase64Encoding(
                        content.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
                    file.decoded = bool(decoded);
                    if (decoded)
                        file.bytes = std::move(*decoded);
                }
                holder.files.append(file);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return holder;
    }

    void readQuestion()
    {
        // Taken at the question's start tag, so notes and the question point to where it begins.
        const int line = int(m_xml.lineNumber());
        const QString type = m_xml.attributes().value(QLatin1StringView("type")).toString();
        if (type == u"category") {
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"category")
                    m_category = categoryPath(readTextHolder().text);
                else
                    m_xml.skipCurrentElement();
            }
            return;
        }
        if (type != u"multichoice" && type != u"truefalse") {
            m_xml.skipCurrentElement();
            m_result.notes.append(
                BankNote{BankNote::Kind::Skipped, line, kBankSkippedType.arg(typeName(type))});
            return;
        }
        BankQuestion question;
        question.line = line;
        question.category = m_category;
        // A multichoice starts as single choice; a <single> of false below turns it into multiple
        // choice.
        question.kind = type == u"truefalse" ? QuestionKind::TrueFalse : QuestionKind::SingleChoice;
        QList<BankAnswer> answers;
        QStringList answerTexts; // as written, for true/false
        TextHolder questionText;
        while (m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == u"name") {
                question.name = readTextHolder().text.simplified(); // a name is plain text
            } else if (name == u"questiontext") {
                questionText = readTextHolder();
            } else if (name == u"generalfeedback") {
                question.generalFeedback = lineOf(readTextHolder());
            } else if (name == u"defaultgrade") {
                question.mark = number(m_xml.readElementText(QXmlStreamReader::SkipChildElements));
            } else if (name == u"single") {
                const bool single =
                    isYes(m_xml.readElementText(QXmlStreamReader::SkipChildElements));
                if (type == u"multichoice" && !single)
                    question.kind = QuestionKind::MultipleChoice;
            } else if (name == u"shuffleanswers") {
                question.shuffleAnswers =
                    isYes(m_xml.readElementText(QXmlStreamReader::SkipChildElements));
            } else if (name == u"answer") {
                BankAnswer answer;
                answer.line = int(m_xml.lineNumber());
                // Moodle gives fractions as percentages: fraction="50" becomes 0.5; a missing or
                // unreadable one becomes 0.
                answer.fraction =
                    number(m_xml.attributes().value(QLatin1StringView("fraction")).toString())
                        .value_or(0) /
                    100.0;
                TextHolder text;
                const QString format =
                    m_xml.attributes().value(QLatin1StringView("format")).toString();
                if (!format.isEmpty())
                    text.format = format;
                while (m_xml.readNextStartElement()) {
                    if (m_xml.name() == u"text") {
                        text.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    } else if (m_xml.name() == u"feedback") {
                        answer.feedback = lineOf(readTextHolder());
                    } else {
                        if (m_xml.name() == u"file")
                            text.files.append(EmbeddedFile{
                                m_xml.attributes().value(QLatin1StringView("name")).toString(),
                                {},
                                {}});
                        m_xml.skipCurrentElement();
                    }
                }
                PlainText plain;
                answer.text = lineOf(text, &plain);
                // Kept in step with answers, one entry per answer, because trueFalseAnswers pairs
                // them by index.
                answerTexts.append(text.text.trimmed());
                for (const QString& image : plain.images)
                    question.notCarried.append(kBankAnswerPictureNotCarried.arg(image));
                for (const EmbeddedFile& file : text.files) {
                    // Files are reported only when the text names no picture, so a picture that is
                    // both named and embedded is not listed twice.
                    if (plain.images.isEmpty())
                        question.notCarried.append(kBankAnswerPictureNotCarried.arg(file.name));
                }
                answers.append(answer);
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // Runs after the loop because the question text and its files may come in any order among
        // the other elements.
        takeQuestionText(question, questionText);
        if (question.kind == QuestionKind::TrueFalse)
            question.answers = trueFalseAnswers(answers, answerTexts, line);
        else
            question.answers = answers;
        m_result.questions.append(question);
    }

    static QList<BankAnswer> trueFalseAnswers(const QList<BankAnswer>& answers,
                                              const QStringList& texts, int line)
    {
        // The result always has two answers, true then false, whatever the source holds; each
        // starts at fraction 0 on the question's line.
        BankAnswer yes{kTrueAnswer, 0, QString(), line};
        BankAnswer no{kFalseAnswer, 0, QString(), line};
        for (qsizetype i = 0; i < answers.size(); ++i) {
            // An answer goes to true if its text is "true", or if it is the first and not "false":
            // texts "Yes","No" give true then false. A later answer for the same side overwrites
            // an earlier one.
            const bool isTrue = texts[i].compare(u"true", Qt::CaseInsensitive) == 0 ||
                                (texts[i].compare(u"false", Qt::CaseInsensitive) != 0 && i == 0);
            BankAnswer& target = isTrue ? yes : no;
            target.fraction = answers[i].fraction;
            target.feedback = answers[i].feedback;
            target.line = answers[i].line;
        }
        return {yes, no};
    }

    static void takeQuestionText(BankQuestion& question, const TextHolder& holder)
    {
        PlainText plain;
        question.text = linesOf(holder, &plain);
        // Records which files a named picture claimed, so the unnamed ones can still be taken
        // afterwards.
        QList<bool> used(holder.files.size(), false);
        QHash<QString, QList<qsizetype>> filesByName;
        for (qsizetype i = 0; i < holder.files.size(); ++i)
            filesByName[holder.files[i].name].append(i);
        auto takeFile = [&](qsizetype index) {
            used[index] = true;
            const EmbeddedFile& file = holder.files[index];
            if (file.decoded)
                question.pictures.append(BankPicture{file.name, file.bytes});
            else
                question.notCarried.append(kBankPictureUndecodable.arg(file.name));
        };
        for (const QString& source : plain.images) {
            if (!source.startsWith(kPluginFilePrefix)) {
                question.notCarried.append(kBankLinkedPictureNotCarried.arg(source));
                continue;
            }
            const QString name =
                QUrl::fromPercentEncoding(source.mid(kPluginFilePrefix.size()).toUtf8());
            QList<qsizetype>& candidates = filesByName[name];
            // Files sharing a name are consumed in document order, so a picture named twice needs
            // two such files; with too few, the extra reference is reported missing.
            const qsizetype index = candidates.isEmpty() ? -1 : candidates.takeFirst();
            if (index < 0)
                question.notCarried.append(kBankMissingPicture.arg(name));
            else
                takeFile(index);
        }
        // Files the text never names are still carried, after the named ones and in file order.
        for (qsizetype i = 0; i < holder.files.size(); ++i) {
            if (!used[i])
                takeFile(i);
        }
        for (const QString& media : plain.media)
            question.notCarried.append(kBankMediaNotCarried.arg(media));
    }

    QXmlStreamReader m_xml;
    // Persists across questions and is set by category entries, so the stream's order decides each
    // question's category.
    QString m_category;
    BankReadResult m_result;
};

} // namespace

BankReadResult readMoodleXml(const QByteArray& bytes)
{
    // A fresh reader per call, so no category or result carries over between banks.
    return MoodleXmlReader(bytes).read();
}

} // namespace examora::editor::banks
