// Aiken: a question's text, its options "A) ..." or "A. ...", then
// "ANSWER: X"; blank lines between questions.

#include "editor/core/banks/bank_readers.h"

#include "editor/core/banks/bank_text_pieces.h"
#include "editor/core/editor_texts.h"

#include <array>

namespace examora::editor::banks {

namespace {

bool isOptionLetter(QChar c)
{
    // Only capital Latin letters qualify, so `letter - 'A'` always falls within 0–25, the range
    // `answerOfLetter` covers.
    return c >= u'A' && c <= u'Z';
}

// "A) text" or "A. text": the letter and the text.
bool splitOption(QStringView line, QChar* letter, QString* text)
{
    // A line needs at least the letter, ')' or '.', and a space, so "A)x" is not an option and is
    // treated as plain text.
    if (line.size() < 3 || !isOptionLetter(line[0]) || (line[1] != u')' && line[1] != u'.') ||
        !line[2].isSpace())
        return false;
    *letter = line[0];
    *text = line.sliced(3).trimmed().toString();
    return true;
}

bool splitAnswerLine(QStringView line, QString* letter)
{
    // The prefix is case-sensitive; what follows is trimmed and may be empty or longer than one
    // letter, which the caller checks.
    if (!line.startsWith(u"ANSWER:"))
        return false;
    *letter = line.sliced(7).trimmed().toString();
    return true;
}

} // namespace

BankReadResult readAiken(QStringView text)
{
    BankReadResult result;
    BankQuestion question;
    // Each letter's answer, -1 for none: a letter is looked up in constant time.
    std::array<int, 26> answerOfLetter;
    answerOfLetter.fill(-1);
    // Each failure returns a fresh result, so any questions already read are dropped along with
    // it.
    auto fail = [&](int line, const QString& reason) {
        BankReadResult failed;
        failed.ok = false;
        failed.errorLine = line;
        failed.error = reason;
        return failed;
    };
    int lineNumber = 0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = size;
        ++lineNumber;
        // Lines are split on '\n' and then trimmed, so a trailing '\r' disappears; blank lines
        // still count, so error line numbers match the file.
        const QStringView line = text.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        QChar letter;
        QString optionText;
        QString answerLetter;
        if (splitAnswerLine(line, &answerLetter)) {
            if (question.text.isEmpty())
                return fail(lineNumber, kAikenAnswerWithoutQuestion);
            if (question.answers.size() < 2)
                return fail(lineNumber, kAikenTooFewOptions);
            // Anything other than a single A–Z letter, or a letter with no option behind it, gives
            // -1 and is reported the same way.
            const int right = answerLetter.size() == 1 && isOptionLetter(answerLetter[0])
                                  ? answerOfLetter[answerLetter[0].unicode() - u'A']
                                  : -1;
            if (right < 0)
                return fail(lineNumber, kAikenAnswerWithoutOption.arg(answerLetter));
            // Only the named option gets fraction 1; every other option keeps the 0 it was given
            // when appended.
            question.answers[right].fraction = 1.0;
            result.questions.append(question);
            question = BankQuestion();
            // The letter table is reset together with the question, so the same letters can be
            // used again in the next question.
            answerOfLetter.fill(-1);
        } else if (splitOption(line, &letter, &optionText)) {
            if (question.text.isEmpty())
                return fail(lineNumber, kAikenOptionWithoutQuestion);
            int& answer = answerOfLetter[letter.unicode() - u'A'];
            if (answer >= 0)
                return fail(lineNumber, kAikenDuplicateOption.arg(letter));
            answer = int(question.answers.size());
            question.answers.append(BankAnswer{optionText, 0.0, QString(), lineNumber});
        } else {
            // Once options have started, any other line is an error, so an option's text cannot
            // continue onto a second line.
            if (!question.answers.isEmpty())
                return fail(lineNumber, kAikenTextAfterOptions.arg(line.toString()));
            if (question.text.isEmpty())
                question.line = lineNumber;
            question.text.append(line.toString());
        }
    }
    // Question text still pending at the end has no ANSWER line, and that makes the whole read
    // fail.
    if (!question.text.isEmpty())
        return fail(question.line, kAikenNoAnswer);
    return result;
}

} // namespace examora::editor::banks
