#include "test_run.h"

#include "tester/core/result_file.h"
#include "tester/core/tester_texts.h"

#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_file.h"
#include "common/core/test_format.h"
#include "common/core/test_text_reader.h"

#include <QHash>
#include <QRandomGenerator>

namespace examora::tester {
namespace {

namespace L = TestLiterals;

// The tester's rule: a number line that is no number (or out of its range) stops the load there.
Notice badNumberNotice(const QStringList& text, const TextFailure& bad)
{
    const QString message =
        bad.reason == TextFailure::Reason::OutOfRange ? kBadValueText : kNotIntegerText;
    return Notice{message.arg(lineAt(text, bad.line)).arg(bad.line), QString(),
                  NoticeIcon::StandardError};
}

std::optional<TextFailure> firstFailure(std::initializer_list<const TextField<int>*> fields)
{
    for (const TextField<int>* field : fields) {
        if (!field->ok())
            return field->failure();
    }
    return std::nullopt;
}

std::optional<TextFailure> readTitleLook(const TestTextReader& reader, const QString& testFolder,
                                         TitleLook& look)
{
    const TitleFields title = reader.title();
    if (auto failure =
            firstFailure({&title.titleX, &title.titleY, &title.shadowColor, &title.shadowOffset}))
        return failure;
    if (title.hasColours) {
        if (auto failure = firstFailure({&title.mainColor, &title.headerColor}))
            return failure;
    }
    look.title = title.title;
    look.titleShown = title.titleShown;
    look.titleFont = title.titleFont.value; // a broken font line is the default font here
    look.titleX = title.titleX.value;
    look.titleY = title.titleY.value;
    look.shadowShown = title.shadowShown;
    look.shadowColor = title.shadowColor.value;
    look.shadowOffset = title.shadowOffset.value;
    if (!title.texture.isEmpty())
        look.texturePath = findFileIgnoringCase(testFolder, title.texture);
    look.mainColor = title.hasColours ? title.mainColor.value : TestDefaults::kMainColor;
    look.headerColor = title.hasColours ? title.headerColor.value : TestDefaults::kHeaderColor;
    return std::nullopt;
}

void appendPosition(TestRun& run, QString id)
{
    id.truncate(kMaxVariantIdLength);
    run.positions.append(id);
    ResultsRow row;
    row.variantId = id;
    run.resultsTable.append(row);
}

// Draws the positions from the question map; nothing is drawn when the map is missing.
std::optional<TextFailure> drawPositions(TestRun& run, QRandomGenerator& random)
{
    const TestTextReader reader(run.testText);
    const std::optional<MapSection> map = reader.map();
    if (!map)
        return std::nullopt;
    run.randomMode = map->randomMode;
    if (!map->questions.ok())
        return map->questions.failure();
    // More rows than a test can have are not drawn: the result file could not hold them.
    const int count = qMin(map->questions.value, kMaxQuestionRows);
    QStringList pool = run.idPool;
    for (int position = 0; position < count; ++position) {
        QString id;
        if (run.randomMode) {
            if (pool.isEmpty())
                break; // every variant is drawn already: the attempt has fewer positions
            id = pool.takeAt(int(random.bounded(quint32(pool.size()))));
        } else {
            const int rowLine = map->firstRow + position;
            if (rowLine >= reader.size())
                break; // rows beyond the end of the text are empty: nothing more is drawn
            const QStringList items = splitMapRow(reader.at(rowLine));
            if (items.isEmpty())
                continue;
            id = items[int(random.bounded(quint32(items.size())))];
        }
        appendPosition(run, id);
    }
    if (run.randomMode)
        run.idPool = pool;
    return std::nullopt;
}

// One pass over the text: the maximum of every drawn block goes into the
// first ResultsTable row of its id and is added to MaxScore. Unlike the
// editor's total, only the drawn variants count, and the line after an
// answer group is examined like any other.
void computeMaxScore(TestRun& run)
{
    const QStringList& text = run.testText;
    const TestTextReader reader(text);
    QHash<QString, int> firstRow; // the drawn ids and the first row of each
    for (int row = int(run.resultsTable.size()) - 1; row >= 0; --row)
        firstRow.insert(run.resultsTable[row].variantId, row);
    bool multiple = false;
    QString currentId;
    int i = 0;
    while (i < text.size()) {
        const QString& line = text[i];
        if (line.contains(L::kVariantHeader)) {
            multiple = false;
            if (hasPrefix(line, L::kVariantHeader))
                currentId = withoutPrefix(line, L::kVariantHeader);
        }
        if (line == L::kMultiVariant)
            multiple = true;
        if (!hasPrefix(line, L::kAnswerPrefix) || !firstRow.contains(currentId)) {
            ++i;
            continue;
        }
        const double questionMax = reader.answerGroupMaximum(&i, multiple);
        run.resultsTable[firstRow.value(currentId)].maxPoints = formatScore(questionMax);
        run.maxScore += questionMax;
    }
}

InfoWindowContent testError(const QStringList& lines)
{
    return InfoWindowContent{InfoCaptions::kTestError, lines};
}

} // namespace

QString TestRun::testFolder() const
{
    return folderOf(testFilePath);
}

QString TestRun::maxScoreText() const
{
    return formatScore(maxScore) + QStringLiteral("  ");
}

QString TestRun::tabCaption(int positionIndex)
{
    return u' ' + QString::number(positionIndex + 1) + u' ';
}

int TestRun::tabPosition(const QString& caption)
{
    bool number = false;
    const int shown = caption.trimmed().toInt(&number);
    return number && shown > 0 && caption == tabCaption(shown - 1) ? shown - 1 : -1;
}

Result<QStringList> readTestText(const QString& testFilePath)
{
    NumberListFile file = readNumberListFile(testFilePath, FileKind::TestFile);
    if (!file.ok())
        return Failure{file.error};
    return std::move(file.lines);
}

namespace {

std::optional<TextFailure> readTimeControl(const TestTextReader& reader, TestRun& run)
{
    const std::optional<TimeControlFields> time = reader.timeControl();
    run.timed = time.has_value();
    if (!time)
        return std::nullopt;
    if (auto failure = firstFailure({&time->hours, &time->minutes}))
        return failure;
    const int hours = time->hours.value;
    const int minutes = time->minutes.value;
    if (hours < 0 || hours > 23)
        return TextFailure{time->hours.line, TextFailure::Reason::OutOfRange};
    if (minutes < 0 || minutes > 59)
        return TextFailure{time->minutes.line, TextFailure::Reason::OutOfRange};
    run.timeLimitSeconds = hours * 3600 + minutes * 60;
    run.showTimeIndicator = time->indicatorShown;
    return std::nullopt;
}

// Everything but the positions, then `fillPositions` (false when the
// positions cannot be filled), then the maximum score.
template <typename FillPositions>
LoadOutcome buildTestRun(const QString& testFilePath, const QStringList& testText,
                         FillPositions fillPositions)
{
    LoadOutcome outcome;
    TestRun run;
    run.testFilePath = testFilePath;
    run.testText = testText;
    const TestTextReader reader(testText);
    // Every line but the first that begins with a header names a variant; the
    // editor's list of variants leaves out the last line instead.
    run.idPool = reader.variantIds(1, reader.size());
    std::optional<TextFailure> failure = readTitleLook(reader, run.testFolder(), run.look);
    if (!failure) {
        if (const auto introduction = reader.introduction())
            run.introduction = *introduction;
        failure = readTimeControl(reader, run);
    }
    run.showScoreIndicator = reader.scoreIndicator();
    bool filled = true;
    if (!failure)
        filled = fillPositions(run, failure);
    if (failure) {
        outcome.error = badNumberNotice(testText, *failure);
        return outcome;
    }
    if (!filled)
        return outcome;

    if (run.positions.isEmpty()) {
        outcome.info = testError({kNoQuestionsInTest, kTestCannotStart});
        return outcome;
    }
    computeMaxScore(run);
    if (!run.introduction.isEmpty())
        outcome.info = InfoWindowContent{InfoCaptions::kIntroduction, run.introduction};
    outcome.run = std::move(run);
    return outcome;
}

} // namespace

LoadOutcome LoadTestRun(const QString& testFilePath, const QStringList& testText,
                        QRandomGenerator& random)
{
    return buildTestRun(testFilePath, testText,
                        [&](TestRun& run, std::optional<TextFailure>& failure) {
                            failure = drawPositions(run, random);
                            return true;
                        });
}

LoadOutcome LoadTestRunWithPositions(const QString& testFilePath, const QStringList& testText,
                                     const QStringList& drawnIds, QString* missingId)
{
    return buildTestRun(testFilePath, testText, [&](TestRun& run, std::optional<TextFailure>&) {
        for (const QString& drawn : drawnIds) {
            QString found;
            for (const QString& id : std::as_const(run.idPool)) {
                if (storableResultText(id.left(kMaxVariantIdLength)) == drawn) {
                    found = id;
                    break;
                }
            }
            if (found.isNull()) {
                if (missingId)
                    *missingId = drawn;
                return false;
            }
            appendPosition(run, found);
        }
        return true;
    });
}

LoadOutcome LoadTestRunFromFile(const QString& testFilePath, QRandomGenerator& random)
{
    const Result<QStringList> read = readTestText(testFilePath);
    if (!read) {
        LoadOutcome outcome;
        outcome.info = testError({kTestUnreadable, testFilePath, read.reason(), kTestCannotStart});
        return outcome;
    }
    return LoadTestRun(testFilePath, *read, random);
}

} // namespace examora::tester
