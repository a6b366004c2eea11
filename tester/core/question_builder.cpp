#include "question_builder.h"

#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/strict_int.h"
#include "common/core/test_format.h"

#include <QFileInfo>

namespace examora::tester {
namespace {

namespace L = TestLiterals;

constexpr int kMaxQuestionCell = 255;

// A line of the block that does not convert: building stops there.
struct BadLine
{
    int index = -1;
};

class BlockReader
{
public:
    BlockReader(const QStringList& text, int start) : m_text(text), m_index(start) {}

    int index() const { return m_index; }
    bool atEnd() const { return m_index >= m_text.size(); }
    QString current() const { return lineAt(m_text, m_index); }
    QString take() { return lineAt(m_text, m_index++); }
    int takeInt()
    {
        const auto value = parseStrictInt(current());
        if (!value)
            throw BadLine{m_index};
        ++m_index;
        return *value;
    }
    FontSpec takeFont()
    {
        const FontLineRead read = readFontLine(current());
        if (read.status == FontLineRead::Status::Malformed)
            throw BadLine{m_index};
        ++m_index;
        return read.font;
    }

private:
    const QStringList& m_text;
    int m_index;
};

std::optional<TextAlignment> alignmentOf(const QString& line)
{
    if (line == L::kAlignLeft)
        return TextAlignment::Left;
    if (line == L::kAlignCenter)
        return TextAlignment::Center;
    if (line == L::kAlignRight)
        return TextAlignment::Right;
    return std::nullopt;
}

void readAnswers(BlockReader& reader, QuestionView& view)
{
    view.answers.clear();
    while (hasPrefix(reader.current(), L::kAnswerPrefix)) {
        AnswerRow row;
        row.text = withoutPrefix(reader.take(), L::kAnswerPrefix);
        row.score = reader.take().mid(2);
        row.reaction = reader.take().mid(2);
        row.scoreIsNumber = parseDecimal(row.score).has_value();
        view.answers.append(row);
    }
    while (view.answers.size() > 1 && view.answers.last().text.isEmpty())
        view.answers.removeLast();
    if (view.answers.isEmpty())
        view.answers.append(AnswerRow{});
}

} // namespace

QuestionBuild BuildQuestion(const QStringList& testText, const QString& variantId,
                            const QString& testFolder, const QuestionView& previous,
                            const PictureCheck& pictureUsable)
{
    QuestionBuild build;
    build.view = previous;
    build.view.variantId = variantId;
    build.view.picture.reset();
    build.view.helpCommand.clear();
    build.view.helpLines.clear();
    build.view.multipleChoice = false;
    build.view.textLines.clear();

    const int header = findMarker(testText, QString(L::kVariantHeader + variantId));
    if (header <= 0) {
        build.view.answers = {AnswerRow{}};
        build.error = InfoWindowContent{
            InfoCaptions::kTestError,
            {QStringLiteral("Вопрос id: <") + variantId + QStringLiteral("> - не обнаружен!")}};
        return build;
    }

    QuestionView& view = build.view;
    BlockReader reader(testText, header + 1);
    try {
        view.questionFont = reader.takeFont();
        if (const auto alignment = alignmentOf(reader.take()))
            view.alignment = *alignment;
        view.textHeight = reader.takeInt();
        view.textLines.clear();
        while (hasPrefix(reader.current(), L::kQuestionPrefix))
            view.textLines.append(withoutPrefix(reader.take(), L::kQuestionPrefix));
        build.textLines = view.textLines;

        if (reader.current() == L::kMultiVariant) {
            view.multipleChoice = true;
            reader.take();
        }
        view.answerFont = reader.takeFont();
        view.rowHeight = reader.takeInt();
        readAnswers(reader, view);

        if (reader.current() == L::kPicture) {
            const QString name = lineAt(testText, reader.index() + 1);
            const QString path = findFileIgnoringCase(testFolder, name);
            const bool usable =
                !path.isEmpty() && (pictureUsable ? pictureUsable(path) : QFileInfo(path).isFile());
            if (usable) {
                reader.take();
                reader.take();
                PictureView picture;
                picture.path = path;
                picture.width = reader.takeInt();
                picture.height = reader.takeInt();
                picture.placement = reader.takeInt();
                picture.frame = reader.takeInt();
                view.picture = picture;
            }
        }

        if (reader.current() == L::kWindow) {
            reader.take();
            view.windowWidth = reader.takeInt();
            view.windowHeight = reader.takeInt();
            view.windowColor = reader.takeInt();
        }

        if (!reader.atEnd() && reader.current() == L::kHelp) {
            reader.take();
            view.helpCommand = reader.take();
            while (!reader.atEnd() && hasPrefix(reader.current(), L::kHelpPrefix))
                view.helpLines.append(withoutPrefix(reader.take(), L::kHelpPrefix));
        }
    } catch (const BadLine& bad) {
        if (view.answers.isEmpty())
            view.answers = {AnswerRow{}};
        build.error =
            InfoWindowContent{InfoCaptions::kTestError,
                              {QStringLiteral("Строка ") + QString::number(bad.index) + u':',
                               lineAt(testText, bad.index)}};
        return build;
    }
    build.shown = true;
    return build;
}

QString appendQuestionText(const QString& cell, const QStringList& textLines)
{
    QString result = cell;
    for (const QString& line : textLines) {
        if (result.size() + line.size() < kMaxQuestionCell)
            result += u' ' + line;
    }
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
    if (view.helpLines.isEmpty()) {
        action.runCommand = true;
        action.commandLine = view.helpCommand;
    }
    action.info = InfoWindowContent{InfoCaptions::kHelp, view.helpLines};
    return action;
}

} // namespace examora::tester
