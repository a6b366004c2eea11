/*
 * Builds the question screen's view from one variant block of a test text. It starts from the
 * previous view and clears what must not carry over. BuildQuestion finds the block through
 * TestTextReader; fillView copies its converted fields in line order and stops at the first
 * failure, whose line number becomes an error report. appendQuestionText grows the results cell
 * from the block's text lines. helpActionFor chooses between running a help command and showing
 * help lines.
 */
#include "question_builder.h"

#include "tester/core/tester_texts.h"

#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/test_text_reader.h"

#include <QFileInfo>

namespace examora::tester {
namespace {

constexpr int kMaxQuestionCell = 255;

// The answers as shown: trailing rows without text go, but one row stays.
QList<AnswerRow> shownAnswers(QList<AnswerRow> answers)
{
    // The number flag is set before trimming. Trimming keeps at least one row: texts "a", "", ""
    // leave one row "a", and three empty rows leave a single empty row.
    for (AnswerRow& row : answers)
        row.scoreIsNumber = parseDecimal(row.score).has_value();
    while (answers.size() > 1 && answers.last().text.isEmpty())
        answers.removeLast();
    if (answers.isEmpty())
        answers.append(AnswerRow{});
    return answers;
}

// Takes the field's value unless it did not convert.
template <typename T>
bool take(const TextField<T>& field, T& target, std::optional<TextFailure>& failure)
{
    // On failure the target is left untouched, so the view keeps the previous question's value for
    // that field.
    if (!field.ok()) {
        failure = field.failure();
        return false;
    }
    target = field.value;
    return true;
}

// Fills the view in the order the block's lines stand; the first field that
// does not convert stops it there, and what was filled before stays.
std::optional<TextFailure> fillView(const VariantBlock& block, const QString& testFolder,
                                    const PictureCheck& pictureUsable, QuestionBuild& build)
{
    QuestionView& view = build.view;
    std::optional<TextFailure> failure;
    if (!take(block.questionFont, view.questionFont, failure))
        return failure;
    // A block without an alignment keeps the previous question's alignment.
    if (block.alignment)
        view.alignment = *block.alignment;
    if (!take(block.textHeight, view.textHeight, failure))
        return failure;
    view.textLines = block.questionLines;
    // Copied into the build as soon as it is read, so a failure in a later line still leaves the
    // text for the results cell.
    build.textLines = view.textLines;
    view.multipleChoice = block.multiVariant;
    if (!take(block.answerFont, view.answerFont, failure) ||
        !take(block.rowHeight, view.rowHeight, failure))
        return failure;
    view.answers = shownAnswers(block.answers);

    if (block.picture) {
        const QString path = findFileIgnoringCase(testFolder, block.picture->name);
        // Without a check, the picture only needs to be an existing file. An empty path means no
        // file matched, even when letter case is ignored.
        const bool usable =
            !path.isEmpty() && (pictureUsable ? pictureUsable(path) : QFileInfo(path).isFile());
        // A picture that cannot be shown leaves its lines unread, and with them
        // the window and help blocks after it.
        if (!usable)
            return std::nullopt;
        PictureView picture;
        picture.path = path;
        if (!take(block.picture->width, picture.width, failure) ||
            !take(block.picture->height, picture.height, failure) ||
            !take(block.picture->placement, picture.placement, failure) ||
            !take(block.picture->frame, picture.frame, failure))
            return failure;
        view.picture = picture;
    }

    // Without a window block, the previous question's window size and colour stay.
    if (block.window) {
        if (!take(block.window->width, view.windowWidth, failure) ||
            !take(block.window->height, view.windowHeight, failure) ||
            !take(block.window->color, view.windowColor, failure))
            return failure;
    }

    if (block.help) {
        view.helpCommand = block.help->command;
        view.helpLines = block.help->lines;
    }
    return std::nullopt;
}

} // namespace

QuestionBuild BuildQuestion(const QStringList& testText, const QString& variantId,
                            const QString& testFolder, const QuestionView& previous,
                            const PictureCheck& pictureUsable)
{
    QuestionBuild build;
    // Picture, help, choice mode and text are reset because a block may lack them. Only alignment,
    // fonts, heights and window may carry over from the previous question.
    build.view = previous;
    build.view.variantId = variantId;
    build.view.picture.reset();
    build.view.helpCommand.clear();
    build.view.helpLines.clear();
    build.view.multipleChoice = false;
    build.view.textLines.clear();

    const TestTextReader reader(testText);
    const int header = reader.variantHeader(variantId);
    // A header at 0 or below counts as missing. The view gets one empty answer row, the same
    // minimum that shownAnswers keeps.
    if (header <= 0) {
        build.view.answers = {AnswerRow{}};
        build.error = InfoWindowContent{InfoCaptions::kTestError,
                                        {kQuestionMissingStart + variantId + kQuestionMissingEnd}};
        return build;
    }

    const auto failure = fillView(reader.variantBlock(header), testFolder, pictureUsable, build);
    if (failure) {
        // A failure before the answers were read leaves the previous question's answers; only an
        // empty list is replaced by one empty row.
        if (build.view.answers.isEmpty())
            build.view.answers = {AnswerRow{}};
        build.error = InfoWindowContent{
            InfoCaptions::kTestError,
            {kFaultyLinePrefix + QString::number(failure->line) + u':', reader.at(failure->line)}};
        return build;
    }
    build.shown = true;
    return build;
}

QString appendQuestionText(const QString& cell, const QStringList& textLines)
{
    QString result = cell;
    for (const QString& line : textLines) {
        // A line that would bring the cell to 255 or more, not counting its blank, is skipped
        // rather than cut, and later shorter lines can still fit. With a cell of 250 characters
        // and lines of 3 and 5, the first is added (254 with its blank) and the second is not (254
        // + 5 = 259).
        if (result.size() + line.size() < kMaxQuestionCell)
            result += u' ' + line;
    }
    // Replacing repeats until no double blank is left, so "a    b" becomes "a b".
    while (result.contains(QStringLiteral("  ")))
        result.replace(QStringLiteral("  "), QStringLiteral(" "));
    qsizetype leading = 0;
    while (leading < result.size() && result[leading] == u' ')
        ++leading;
    return result.mid(leading);
}

HelpAction helpActionFor(const QuestionView& view)
{
    HelpAction action;
    // Help lines take precedence: the command runs only when the block gave no lines. info is
    // filled either way and is empty when the command runs.
    if (view.helpLines.isEmpty()) {
        action.runCommand = true;
        action.commandLine = view.helpCommand;
    }
    action.info = InfoWindowContent{InfoCaptions::kHelp, view.helpLines};
    return action;
}

} // namespace examora::tester
