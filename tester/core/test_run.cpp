#include "test_run.h"

#include "tester/core/result_file.h"

#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"
#include "common/core/test_format.h"

#include <QHash>
#include <QRandomGenerator>

namespace examora::tester {
namespace {

namespace L = TestLiterals;

// A number line that is no number: ends the load at that line.
struct BadNumber
{
    int line = -1;
    bool outOfRange = false; // a whole number, but outside what the line allows
};

class LineReader
{
public:
    explicit LineReader(const QStringList& text) : m_text(text) {}
    int integer(int index) const
    {
        const auto value = parseStrictInt(lineAt(m_text, index));
        if (!value)
            throw BadNumber{index};
        return *value;
    }

private:
    const QStringList& m_text;
};

Notice badNumberNotice(const QStringList& text, const BadNumber& bad)
{
    const QString message =
        bad.outOfRange ? QStringLiteral("\"%1\" - недопустимое значение (строка %2 теста).")
                       : QStringLiteral("\"%1\" не является целым числом (строка %2 теста).");
    return Notice{message.arg(lineAt(text, bad.line)).arg(bad.line), QString(),
                  NoticeIcon::StandardError};
}

TitleLook titleLookOrThrow(const QStringList& text, const QString& testFolder)
{
    const LineReader reader(text);
    TitleLook look;
    look.title = lineAt(text, 1);
    look.titleShown = isFlagYes(lineAt(text, 2));
    look.titleFont = readFontLine(lineAt(text, 3)).font;
    look.titleX = reader.integer(4);
    look.titleY = reader.integer(5);
    look.shadowShown = isFlagYes(lineAt(text, 6));
    look.shadowColor = reader.integer(7);
    look.shadowOffset = reader.integer(8);
    const QString texture = lineAt(text, 9);
    if (!texture.isEmpty())
        look.texturePath = findFileIgnoringCase(testFolder, texture);
    if (lineAt(text, 10) != L::kMap && lineAt(text, 11) != L::kMap) {
        look.mainColor = reader.integer(10);
        look.headerColor = reader.integer(11);
    } else {
        look.mainColor = TestDefaults::kMainColor;
        look.headerColor = TestDefaults::kHeaderColor;
    }
    return look;
}

QStringList variantIds(const QStringList& text)
{
    QStringList ids;
    for (int i = 1; i < text.size(); ++i) {
        if (hasPrefix(text[i], L::kVariantHeader))
            ids.append(withoutPrefix(text[i], L::kVariantHeader));
    }
    return ids;
}

void appendPosition(TestRun& run, QString id)
{
    id.truncate(kMaxVariantIdLength);
    run.positions.append(id);
    ResultsRow row;
    row.variantId = id;
    run.resultsTable.append(row);
}

// Draws the positions from the question map; returns nothing drawn when the map is missing.
void drawPositions(TestRun& run, QRandomGenerator& random)
{
    const QStringList& text = run.testText;
    const int mapLine = findMarker(text, L::kMap);
    if (mapLine < 0)
        return;
    const LineReader reader(text);
    run.randomMode = lineAt(text, mapLine + 1) == L::kNo;
    // More rows than a test can have are not drawn: the result file could not hold them.
    const int count = qMin(reader.integer(mapLine + 2), kMaxQuestionRows);
    QStringList pool = run.idPool;
    for (int position = 0; position < count; ++position) {
        QString id;
        if (run.randomMode) {
            if (pool.isEmpty())
                break; // every variant is drawn already: the attempt has fewer positions
            id = pool.takeAt(int(random.bounded(quint32(pool.size()))));
        } else {
            const int rowLine = mapLine + 3 + position;
            if (rowLine >= text.size())
                break; // rows beyond the end of the text are empty: nothing more is drawn
            const QStringList items = splitMapRow(text[rowLine]);
            if (items.isEmpty())
                continue;
            id = items[int(random.bounded(quint32(items.size())))];
        }
        appendPosition(run, id);
    }
    if (run.randomMode)
        run.idPool = pool;
}

// One pass over the text: the maximum of every drawn block goes into the
// first ResultsTable row of its id and is added to MaxScore.
void computeMaxScore(TestRun& run)
{
    const QStringList& text = run.testText;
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
        double questionMax = 0;
        while (i < text.size() && hasPrefix(text[i], L::kAnswerPrefix)) {
            const auto score = parseDecimal(QStringView(lineAt(text, i + 1)).mid(2));
            if (score) {
                if (multiple)
                    questionMax += qMax(0.0, *score);
                else
                    questionMax = qMax(questionMax, *score);
            }
            i += 3;
        }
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

TestTextRead readTestText(const QString& testFilePath)
{
    TestTextRead result;
    NumberListFile file = readNumberListFile(testFilePath, FileKind::TestFile);
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    result.ok = true;
    result.lines = std::move(file.lines);
    return result;
}

std::optional<TitleLook> readTitleLook(const QStringList& testText, const QString& testFolder,
                                       int* badLine)
{
    try {
        return titleLookOrThrow(testText, testFolder);
    } catch (const BadNumber& bad) {
        if (badLine)
            *badLine = bad.line;
        return std::nullopt;
    }
}

namespace {

// Everything but the positions, then `fillPositions`, then the maximum score.
template <typename FillPositions>
LoadOutcome buildTestRun(const QString& testFilePath, const QStringList& testText,
                         FillPositions fillPositions)
{
    LoadOutcome outcome;
    TestRun run;
    run.testFilePath = testFilePath;
    run.testText = testText;
    run.idPool = variantIds(testText);
    try {
        run.look = titleLookOrThrow(testText, run.testFolder());

        const int introLine = findMarker(testText, L::kIntroduction);
        if (introLine >= 0) {
            for (int i = introLine + 1;
                 i < testText.size() && hasPrefix(testText[i], L::kEntryPrefix); ++i)
                run.introduction.append(withoutPrefix(testText[i], L::kEntryPrefix));
        }

        const int timeLine = findMarker(testText, L::kTimeControl);
        run.timed = timeLine >= 0;
        if (run.timed) {
            const LineReader reader(testText);
            const int hours = reader.integer(timeLine + 1);
            const int minutes = reader.integer(timeLine + 2);
            if (hours < 0 || hours > 23)
                throw BadNumber{timeLine + 1, true};
            if (minutes < 0 || minutes > 59)
                throw BadNumber{timeLine + 2, true};
            run.timeLimitSeconds = hours * 3600 + minutes * 60;
            run.showTimeIndicator = isFlagYes(lineAt(testText, timeLine + 3));
        }
        run.showScoreIndicator = findMarker(testText, L::kScoreIndicator, 1) >= 1;

        if (!fillPositions(run))
            return outcome;
    } catch (const BadNumber& bad) {
        outcome.error = badNumberNotice(testText, bad);
        return outcome;
    }

    if (run.positions.isEmpty()) {
        outcome.info = testError({QStringLiteral("В тесте нет ни одного вопроса..."),
                                  QStringLiteral("Тест не может быть запущен!")});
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
    return buildTestRun(testFilePath, testText, [&](TestRun& run) {
        drawPositions(run, random);
        return true;
    });
}

LoadOutcome LoadTestRunWithPositions(const QString& testFilePath, const QStringList& testText,
                                     const QStringList& drawnIds, QString* missingId)
{
    return buildTestRun(testFilePath, testText, [&](TestRun& run) {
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
    const TestTextRead read = readTestText(testFilePath);
    if (!read.ok) {
        LoadOutcome outcome;
        outcome.info = testError({QStringLiteral("Не удаётся прочитать файл теста:"), testFilePath,
                                  QStringLiteral("Тест не может быть запущен!")});
        return outcome;
    }
    return LoadTestRun(testFilePath, read.lines, random);
}

} // namespace examora::tester
