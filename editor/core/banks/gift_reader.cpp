// GIFT: questions separated by blank lines, "//" comment lines, escapes
// written as private-use placeholders while the structure is read, so that
// an escaped ~ = # { } : never counts as syntax.

#include "editor/core/banks/bank_readers.h"

#include "editor/core/banks/bank_text_pieces.h"
#include "editor/core/banks/html_text.h"
#include "editor/core/editor_texts.h"

#include <algorithm>
#include <vector>

namespace examora::editor::banks {

namespace {

// Escaped characters stand as these placeholders until a piece is taken.
constexpr char16_t kPlaceholderBase = 0xE000;
// The index of each character here is its placeholder's offset from kPlaceholderBase, and
// restored() maps placeholders back by that same index, so the order must not change. The 'n'
// stands for the "\n" escape, a line break, not for the letter.
const QString kEscapable = QStringLiteral("~=#{}:\\n");

enum class TextFormat
{
    Moodle, // the default: tags allowed, line ends kept
    Html,
    Plain,
    Markdown,
};

// One paragraph of the file: a question or a category line, with its lines joined and the position
// of each line kept for error lines.
struct Block
{
    int firstLine = 0;
    QString text;                      // lines joined with '\n', escapes as placeholders
    std::vector<qsizetype> lineStarts; // where each of its lines starts in `text`
    // upper_bound finds the first line starting after `position`; the line before it holds the
    // position. With firstLine 5, lineStarts {0, 10, 25} and position 12 it points at 25 (index
    // 2), giving 5 + 2 - 1 = 6.
    int lineOf(qsizetype position) const
    {
        const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), position);
        return firstLine + int(after - lineStarts.begin()) - 1;
    }
};

struct GiftError
{
    int line = 0;
    QString reason;
};

// The piece with its escapes restored, as text of the question's format.
QString restored(QStringView piece, TextFormat format)
{
    // Only the eight placeholder codes are mapped back; other characters are copied. An escaped
    // "\n" becomes "<br>" in an [html] text so that the HTML conversion still breaks the line
    // there.
    QString text;
    text.reserve(piece.size());
    for (const QChar c : piece) {
        const char16_t code = c.unicode();
        if (code >= kPlaceholderBase && code < kPlaceholderBase + kEscapable.size()) {
            const QChar original = kEscapable[code - kPlaceholderBase];
            if (original == u'n')
                text += format == TextFormat::Html ? QStringLiteral("<br>") : QStringLiteral("\n");
            else
                text += original;
        } else {
            text += c;
        }
    }
    return text;
}

// [html] and Moodle texts go through the HTML conversion, [html] treating line ends as blanks and
// Moodle keeping them; only this path fills `plain` with the pictures and media found. [plain] and
// [markdown] texts are only split and trimmed.
QStringList textLines(QStringView piece, TextFormat format, PlainText* plain = nullptr)
{
    const QString text = restored(piece, format);
    if (format == TextFormat::Html || format == TextFormat::Moodle) {
        PlainText converted = htmlToPlainText(
            text, format == TextFormat::Html ? LineBreaks::AsBlanks : LineBreaks::Kept);
        if (plain)
            *plain = converted;
        return converted.lines;
    }
    return trimmedLines(text);
}

// Answers and feedback are single lines: the text's lines joined with spaces.
QString textLine(QStringView piece, TextFormat format, PlainText* plain = nullptr)
{
    return textLines(piece, format, plain).join(u' ');
}

// Pictures and media in a question's text cannot come with it from a GIFT file, so each is
// recorded in notCarried by name.
void noteCarriage(BankQuestion& question, const PlainText& plain)
{
    for (const QString& image : plain.images)
        question.notCarried.append(kBankGiftPictureNotCarried.arg(image));
    for (const QString& media : plain.media)
        question.notCarried.append(kBankMediaNotCarried.arg(media));
}

// A comma is taken as a decimal point, and the per cent value becomes a fraction: "33,5" gives
// 0.335, "-50" gives -0.5. Text that is no number, or infinity, gives none.
std::optional<double> weightValue(QStringView text)
{
    QString number = text.trimmed().toString();
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value / 100.0;
}

class GiftReader
{
public:
    // Blocks are split first, then read in file order; the first block in error ends reading, and
    // the result then carries only the error and its line, with no questions or notes from earlier
    // blocks. m_result is moved out, so a reader serves one read.
    BankReadResult read(QStringView text)
    {
        splitIntoBlocks(text);
        if (!m_result.ok)
            return m_result;
        for (const Block& block : m_blocks) {
            if (auto error = readBlock(block)) {
                BankReadResult failed;
                failed.ok = false;
                failed.errorLine = error->line;
                failed.error = error->reason;
                return failed;
            }
        }
        return std::move(m_result);
    }

private:
    // Reads line by line; `start <= size` lets a last line without '\n' be read. A "//" line is
    // dropped without ending the block, so a comment between a question's lines does not split it,
    // yet it is counted for line numbers. Only a blank line ends a block; '\r' is cut for CRLF
    // files.
    void splitIntoBlocks(QStringView text)
    {
        Block block;
        int lineNumber = 0;
        qsizetype start = 0;
        const qsizetype size = text.size();
        while (start <= size) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0)
                end = size;
            ++lineNumber;
            QStringView line = text.sliced(start, end - start);
            start = end + 1;
            if (line.endsWith(u'\r'))
                line.chop(1);
            const QStringView trimmed = line.trimmed();
            if (trimmed.startsWith(u"//"))
                continue;
            if (trimmed.isEmpty()) {
                finishBlock(block);
                continue;
            }
            // The block's first line sets firstLine; later lines are joined to it with '\n'.
            if (block.text.isEmpty() && block.lineStarts.empty())
                block.firstLine = lineNumber;
            else
                block.text += u'\n';
            block.lineStarts.push_back(block.text.size());
            appendEscaped(block.text, line);
            if (end == size)
                break;
        }
        finishBlock(block);
    }

    // A backslash before one of the escapable characters becomes that character's placeholder; a
    // backslash before anything else, or at the line's end, stays as written. "\\=" is therefore
    // an escaped backslash followed by a real '='.
    static void appendEscaped(QString& out, QStringView line)
    {
        const qsizetype size = line.size();
        for (qsizetype i = 0; i < size; ++i) {
            const QChar c = line[i];
            if (c == u'\\' && i + 1 < size) {
                const qsizetype escaped = kEscapable.indexOf(line[i + 1]);
                if (escaped >= 0) {
                    out += QChar(char16_t(kPlaceholderBase + escaped));
                    ++i;
                    continue;
                }
            }
            out += c;
        }
    }

    // Runs of blank lines give blocks with no lines, which are dropped; the block is reset either
    // way.
    void finishBlock(Block& block)
    {
        if (!block.lineStarts.empty())
            m_blocks.push_back(std::move(block));
        block = Block();
    }

    // The parts are read in the order GIFT writes them: a category line, a title, a format marker,
    // the question text and one answer block in braces.
    std::optional<GiftError> readBlock(const Block& block)
    {
        QStringView text = block.text;
        qsizetype position = 0;
        auto skipBlanks = [&] {
            while (position < text.size() && text[position].isSpace())
                ++position;
        };
        skipBlanks();
        // "$CATEGORY:" is 10 characters; the rest of the block is the path, which holds for every
        // following question until the next category line. No question comes from this block.
        if (text.sliced(position).startsWith(u"$CATEGORY:")) {
            m_category = categoryPath(restored(text.sliced(position + 10), TextFormat::Plain));
            return std::nullopt;
        }

        BankQuestion question;
        question.line = block.firstLine;
        question.category = m_category;
        // An unclosed title is reported at the line of its opening "::"; the name has its
        // whitespace collapsed.
        if (text.sliced(position).startsWith(u"::")) {
            const qsizetype close = text.indexOf(u"::", position + 2);
            if (close < 0)
                return GiftError{block.lineOf(position), kGiftUnclosedTitle};
            question.name =
                restored(text.sliced(position + 2, close - position - 2), TextFormat::Plain)
                    .simplified();
            position = close + 2;
            skipBlanks();
        }
        TextFormat format = TextFormat::Moodle;
        // Markers match without regard to case; an unknown bracket stays part of the text, read in
        // the Moodle format.
        if (text.sliced(position).startsWith(u'[')) {
            static const std::pair<QStringView, TextFormat> markers[] = {
                {u"[html]", TextFormat::Html},
                {u"[moodle]", TextFormat::Moodle},
                {u"[plain]", TextFormat::Plain},
                {u"[markdown]", TextFormat::Markdown},
            };
            for (const auto& [marker, markerFormat] : markers) {
                if (text.sliced(position).startsWith(marker, Qt::CaseInsensitive)) {
                    format = markerFormat;
                    position += marker.size();
                    break;
                }
            }
        }

        // Escaped braces are placeholders here, so only real braces count. A '}' before any '{' is
        // stray; a block with no '{' is a description, which a test cannot hold.
        const qsizetype open = text.indexOf(u'{', position);
        const qsizetype strayClose = text.indexOf(u'}', position);
        if (strayClose >= 0 && (open < 0 || strayClose < open))
            return GiftError{block.lineOf(strayClose), kGiftStrayBrace};
        if (open < 0) {
            skip(question, kBankTypeDescription);
            return std::nullopt;
        }
        const qsizetype close = text.indexOf(u'}', open + 1);
        if (close < 0)
            return GiftError{block.lineOf(open), kGiftUnclosedAnswers};
        // Only one answer block per question: a '{' inside it is reported as unclosed, and after
        // it a '{' is a second block and a '}' is stray.
        const qsizetype nested = text.indexOf(u'{', open + 1);
        if (nested >= 0 && nested < close)
            return GiftError{block.lineOf(nested), kGiftUnclosedAnswers};
        const QStringView tail = text.sliced(close + 1);
        const qsizetype secondOpen = tail.indexOf(u'{');
        const qsizetype secondClose = tail.indexOf(u'}');
        if (secondOpen >= 0)
            return GiftError{block.lineOf(close + 1 + secondOpen), kGiftSecondAnswers};
        if (secondClose >= 0)
            return GiftError{block.lineOf(close + 1 + secondClose), kGiftStrayBrace};

        // The missing word form: the answers stand inside the sentence.
        QString questionText = text.sliced(position, open - position).toString();
        // Text after the answers makes the missing-word form: the text before and after is joined
        // around " _____ ", where the answers stood.
        if (!tail.trimmed().isEmpty())
            questionText += QStringLiteral(" _____ ") + tail.toString();
        PlainText plain;
        question.text = textLines(questionText, format, &plain);
        noteCarriage(question, plain);

        QStringView answers = text.sliced(open + 1, close - open - 1);
        const qsizetype answersStart = open + 1;
        const QStringView trimmed = answers.trimmed();
        // Empty braces are an essay and a leading '#' a numerical question; both are skipped with
        // a note.
        if (trimmed.isEmpty()) {
            skip(question, kBankTypeEssay);
            return std::nullopt;
        }
        if (trimmed.startsWith(u'#')) {
            skip(question, kBankTypeNumerical);
            return std::nullopt;
        }
        // General feedback after "####" is cut off first, so its '#' characters are not taken as
        // true/false feedback.
        const qsizetype general = answers.indexOf(u"####");
        if (general >= 0) {
            question.generalFeedback = textLine(answers.sliced(general + 4), format);
            answers = answers.first(general);
        }
        if (readTrueFalse(question, answers, format))
            return std::nullopt;
        return readChoices(question, answers, answersStart, block, format);
    }

    // The part before the first '#' must be T, TRUE, F or FALSE in any case, or the answers are
    // read as choices. In "{T#wrong#right}" the true answer gets 100 % and "right" as its
    // feedback; parts after the third are ignored.
    bool readTrueFalse(BankQuestion& question, QStringView answers, TextFormat format)
    {
        const QList<QStringView> parts = answers.split(u'#');
        const QString value = parts.first().trimmed().toString().toUpper();
        bool truth = false;
        if (value == u"T" || value == u"TRUE")
            truth = true;
        else if (value != u"F" && value != u"FALSE")
            return false;
        // The first feedback is shown for a wrong answer, the second for a right one.
        const QString wrongFeedback = parts.size() > 1 ? textLine(parts[1], format) : QString();
        const QString rightFeedback = parts.size() > 2 ? textLine(parts[2], format) : QString();
        question.kind = QuestionKind::TrueFalse;
        BankAnswer yes{kTrueAnswer, truth ? 1.0 : 0.0, truth ? rightFeedback : wrongFeedback,
                       question.line};
        BankAnswer no{kFalseAnswer, truth ? 0.0 : 1.0, truth ? wrongFeedback : rightFeedback,
                      question.line};
        question.answers = {yes, no};
        m_result.questions.append(question);
        return true;
    }

    // The answers must start with '~' or '='; any other text before them is an error quoting it.
    // Each entry runs to the next real '~' or '=', since escaped ones are placeholders.
    std::optional<GiftError> readChoices(BankQuestion& question, QStringView answers,
                                         qsizetype answersStart, const Block& block,
                                         TextFormat format)
    {
        bool anyRight = false;
        bool anyWrong = false;
        bool matching = false;
        qsizetype i = 0;
        while (i < answers.size() && answers[i].isSpace())
            ++i;
        if (i < answers.size() && answers[i] != u'~' && answers[i] != u'=') {
            qsizetype end = i;
            while (end < answers.size() && answers[end] != u'~' && answers[end] != u'=')
                ++end;
            return GiftError{
                block.lineOf(answersStart + i),
                kGiftTextBeforeAnswer.arg(
                    restored(answers.sliced(i, end - i), TextFormat::Plain).simplified())};
        }
        while (i < answers.size()) {
            const QChar marker = answers[i];
            qsizetype end = i + 1;
            while (end < answers.size() && answers[end] != u'~' && answers[end] != u'=')
                ++end;
            QStringView entry = answers.sliced(i + 1, end - i - 1);
            const int line = block.lineOf(answersStart + i);
            BankAnswer answer;
            answer.line = line;
            const bool right = marker == u'=';
            anyRight = anyRight || right;
            anyWrong = anyWrong || !right;
            answer.fraction = right ? 1.0 : 0.0;
            const QStringView leading = entry.trimmed();
            // A leading "%50%" sets the fraction in place of the 1 or 0 the marker gave; the entry
            // then continues after the closing '%'.
            if (leading.startsWith(u'%')) {
                const qsizetype at = entry.indexOf(u'%');
                const qsizetype closing = entry.indexOf(u'%', at + 1);
                if (closing < 0)
                    return GiftError{line, kGiftUnclosedWeight};
                const std::optional<double> weight =
                    weightValue(entry.sliced(at + 1, closing - at - 1));
                if (!weight)
                    return GiftError{line, kGiftBadWeight.arg(
                                               entry.sliced(at + 1, closing - at - 1).toString())};
                answer.fraction = *weight;
                entry = entry.sliced(closing + 1);
            }
            // The first '#' splits the answer's text from its feedback; pictures in the answer
            // text are recorded as not carried.
            const qsizetype hash = entry.indexOf(u'#');
            const QStringView answerText = hash < 0 ? entry : entry.first(hash);
            if (right && answerText.contains(u"->"))
                matching = true;
            PlainText plain;
            answer.text = textLine(answerText, format, &plain);
            for (const QString& image : plain.images)
                question.notCarried.append(kBankAnswerPictureNotCarried.arg(image));
            if (hash >= 0)
                answer.feedback = textLine(entry.sliced(hash + 1), format);
            question.answers.append(answer);
            i = end;
        }
        // A right answer with "->" makes a matching question. With no '~' answer the question is a
        // short answer ("=a =b" is skipped); "=a ~b" is a single choice, and only '~' answers, as
        // in "~%50%a ~%50%b", make a multiple choice.
        if (matching) {
            skip(question, kBankTypeMatching);
            return std::nullopt;
        }
        if (!anyWrong) {
            skip(question, kBankTypeShortAnswer);
            return std::nullopt;
        }
        question.kind = anyRight ? QuestionKind::SingleChoice : QuestionKind::MultipleChoice;
        m_result.questions.append(question);
        return std::nullopt;
    }

    // The question is not added; only a Skipped note at its first line, naming the type.
    void skip(const BankQuestion& question, const QString& type)
    {
        m_result.notes.append(
            BankNote{BankNote::Kind::Skipped, question.line, kBankSkippedType.arg(type)});
    }

    std::vector<Block> m_blocks;
    // The category of the last "$CATEGORY:" block, given to each question read after it.
    QString m_category;
    BankReadResult m_result;
};

} // namespace

// A new reader for each call, since a reader keeps its blocks, category and result.
BankReadResult readGift(QStringView text)
{
    return GiftReader().read(text);
}

} // namespace examora::editor::banks
