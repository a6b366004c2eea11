// Item analysis of one test over 10,000 closed attempts of 30 positions, from
// attempts already held in memory, against the floor of one pass that reads
// every field of every position once.

#include "stats/core/item_analysis.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace examora;

namespace {

// Building from the raw characters gives each attempt its own buffer instead of sharing the source
// string's data.
QString copy(const QString& text)
{
    return QString(text.constData(), text.size());
}

// 30 positions of 3 variants each give 90 distinct questions, the count BM_ItemAnalysis expects.
constexpr int kAttempts = 10000;
constexpr int kPositions = 30;
constexpr int kVariantsPerPosition = 3;

// The attempts' rows and question blocks, as read from their files: every
// attempt has its own copy of each text.
const QList<stats::RowBlocks>& heldRows()
{
    // Built on the first call only; seed 19 gives every run the same attempts.
    static const QList<stats::RowBlocks> rows = [] {
        QRandomGenerator random(19);
        QStringList ids;
        QStringList texts;
        for (int q = 0; q < kPositions; ++q) {
            for (int v = 0; v < kVariantsPerPosition; ++v) {
                // A question's index is q * 3 + v, so index 5 is "Вопрос 2, вариант 3".
                ids.append(QStringLiteral("Вопрос %1, вариант %2").arg(q + 1).arg(v + 1));
                texts.append(QStringLiteral("Какое из утверждений о типах данных верно? (%1.%2)")
                                 .arg(q + 1)
                                 .arg(v + 1));
            }
        }
        const QString one = QStringLiteral("1");
        const QString zero = QStringLiteral("0");
        const QString time = QStringLiteral("0:01:15");
        QList<stats::RowBlocks> held;
        held.reserve(kAttempts);
        for (int a = 0; a < kAttempts; ++a) {
            stats::RowBlocks row;
            // Attempt 9 gets "10000002.001": 10000000 + 9 / 4, then 9 % 4 padded to three digits.
            row.row.fileName =
                QStringLiteral("%1.%2").arg(10000000 + a / 4).arg(a % 4, 3, 10, QLatin1Char('0'));
            row.row.testTitle = QStringLiteral("Основы программирования");
            // The ability is the percent chance of each right answer: with 70, a draw below 70
            // succeeds about 70 times in 100.
            const int ability = static_cast<int>(random.bounded(100));
            int score = 0;
            for (int q = 0; q < kPositions; ++q) {
                // Each position picks one of its three variants at random.
                const int id = q * kVariantsPerPosition +
                               static_cast<int>(random.bounded(kVariantsPerPosition));
                const bool right = static_cast<int>(random.bounded(100)) < ability;
                score += right ? 1 : 0;
                // The block holds the id, the text, points "1" or "0", maximum "1" and the time.
                row.blocks.append({copy(ids[id]), copy(texts[id]), copy(right ? one : zero),
                                   copy(one), copy(time)});
            }
            // The attempt's points are its count of right answers out of 30.
            row.row.points = QString::number(score);
            row.row.maxPoints = QString::number(kPositions);
            held.append(std::move(row));
        }
        return held;
    }();
    return rows;
}

const QList<stats::AttemptItems>& heldAttempts()
{
    // The conversion happens once, so BM_ItemAnalysis times only the analysis.
    static const QList<stats::AttemptItems> attempts = stats::attemptItemsOf(heldRows());
    return attempts;
}

void BM_ReadEveryPositionOnce(benchmark::State& state)
{
    const QList<stats::AttemptItems>& attempts = heldAttempts();
    for (auto _ : state) {
        double sum = 0;
        qsizetype sizes = 0;
        for (const stats::AttemptItems& attempt : attempts) {
            sum += attempt.score;
            for (const stats::PositionScore& position : attempt.positions) {
                // Missing figures count as zero.
                sum += position.points.value_or(0) + position.maxPoints.value_or(0) +
                       static_cast<double>(position.seconds.value_or(0));
                sizes += position.variantId.size() + position.question.size();
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(sizes);
    }
}

void BM_ItemAnalysis(benchmark::State& state)
{
    const QList<stats::AttemptItems>& attempts = heldAttempts();
    qsizetype items = 0;
    for (auto _ : state) {
        const stats::ItemAnalysis analysis = stats::analyseItems(attempts);
        // Only the last iteration's count is checked after the loop.
        items = analysis.items.size();
        benchmark::DoNotOptimize(analysis.items.constData());
    }
    if (items != kPositions * kVariantsPerPosition)
        state.SkipWithError("not every question was analysed");
    state.counters["attempts"] = kAttempts;
}

// The same from the question blocks' texts, converting every position's figures.
void BM_ItemAnalysisFromBlocks(benchmark::State& state)
{
    const QList<stats::RowBlocks>& rows = heldRows();
    for (auto _ : state) {
        // The conversion runs inside the loop here, so the difference from BM_ItemAnalysis is its
        // cost.
        const stats::ItemAnalysis analysis = stats::analyseItems(stats::attemptItemsOf(rows));
        benchmark::DoNotOptimize(analysis.items.constData());
    }
}

} // namespace

BENCHMARK(BM_ReadEveryPositionOnce)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ItemAnalysis)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ItemAnalysisFromBlocks)->Unit(benchmark::kMillisecond)->MinTime(1.0);
