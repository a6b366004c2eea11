#pragma once
// Loading a test for one attempt. The test file is read and decoded into its
// test text; LoadTestRun turns that text into a TestRun: the title look, the
// introduction, the time control, the indicators and the positions drawn from
// the question map, with the ResultsTable and the maximum score of exactly
// the drawn questions. The Attempt (attempt.h) then runs on the TestRun.

#include "tester/core/notice.h"

#include "common/core/question_view.h"
#include "common/core/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QRandomGenerator;

namespace examora::tester {

// A position keeps at most this many characters of its VariantId.
constexpr int kMaxVariantIdLength = 40;

// One row of the ResultsTable: one per position, in drawing order.
struct ResultsRow
{
    QString variantId;
    QString questionText; // collected each time the question is shown
    QString points;       // empty while unanswered
    QString maxPoints;    // "####0.##", only in the first row of a drawn id
    QString timeTaken;    // H:mm:ss, empty while unanswered

    bool operator==(const ResultsRow&) const = default;
};

struct TestRun
{
    QString testFilePath;
    QStringList testText; // decoded lines, line 0 is "=>ТЕСТ"
    TitleLook look;       // look.title is also the caption of the test and results windows
    QStringList introduction;
    bool timed = false;
    int timeLimitSeconds =
        0; // hours and minutes of the time control; with extra time, the limit used
    // The extra time of the person taking it ("продлено: 60 мин вместо 40"), or empty.
    QString timeNote;
    bool showTimeIndicator = false;
    bool showScoreIndicator = false;
    bool randomMode = false;
    QStringList positions; // the drawn VariantIds, each at most 40 characters
    QStringList idPool;    // ids of every variant block; in random mode what is left undrawn
    QList<ResultsRow> resultsTable; // one row per position (no header row)
    double maxScore = 0;

    QString title() const { return look.title; }
    QString testFolder() const;
    // The score indicator's maximum: MaxScore as "####0.##" followed by two blanks.
    QString maxScoreText() const;
    // The tab captions " 1 ", " 2 ", ...
    static QString tabCaption(int positionIndex);
    // The position index a tab caption stands for; -1 for no caption of tabCaption().
    static int tabPosition(const QString& caption);
};

struct LoadOutcome
{
    std::optional<TestRun> run; // set when the attempt may start
    // The introduction on success (when there is one), or the error report
    // under "ОШИБКА В ТЕСТЕ" when the test cannot be started.
    std::optional<InfoWindowContent> info;
    // A value in the test that is no number where one is needed: the standard error box.
    std::optional<Notice> error;

    bool ok() const { return run.has_value(); }
};

// Reads and decodes a test file (first line the key, every other line
// decoded): the lines without the key line, or why the file cannot be read.
Result<QStringList> readTestText(const QString& testFilePath);

// Builds the TestRun from a test text just read. `random` draws the positions.
LoadOutcome LoadTestRun(const QString& testFilePath, const QStringList& testText,
                        QRandomGenerator& random);
// The TestRun of an earlier attempt: instead of a new draw, the positions are
// the ids that attempt drew (as its result file stores them), in its order.
// An id that names no question variant block of the text any more gives no
// TestRun, and `missingId` names it.
LoadOutcome LoadTestRunWithPositions(const QString& testFilePath, const QStringList& testText,
                                     const QStringList& drawnIds, QString* missingId);
// Reads the file and loads it; a file that cannot be read or decoded gives no
// TestRun and an error report for the information window.
LoadOutcome LoadTestRunFromFile(const QString& testFilePath, QRandomGenerator& random);

} // namespace examora::tester
