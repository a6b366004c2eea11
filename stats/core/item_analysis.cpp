#include "item_analysis.h"
#include "stats/core/stats_texts.h"

#include "common/core/formats.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace examora::stats {
namespace {

constexpr double kGroupShare = 0.27;
constexpr int kFewestAttemptsForDiscrimination = 10;
constexpr qint64 kFacilityLow = 20;  // hundredths
constexpr qint64 kFacilityHigh = 90; // hundredths
constexpr qint64 kDiscriminationLow = 20;
constexpr double kLargestFigure = 1e13;

// A figure of a garbled file (an overflow, a division by almost nothing) is no figure.
std::optional<double> sensible(double value)
{
    if (!(std::abs(value) < kLargestFigure))
        return std::nullopt;
    return value;
}

std::optional<double> finiteDecimal(const QString& text)
{
    const auto value = countValue(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

// The item of each VariantId. Attempts read together share their ids' texts
// (TextPool), so most lookups are settled by the text's address among the few
// ids met at the same position before the hash is asked.
class ItemIndex
{
public:
    // The index of `id` met at `position`, and whether it is new.
    std::pair<int, bool> find(const QString& id, int position)
    {
        if (static_cast<size_t>(position) >= m_seenAt.size())
            m_seenAt.resize(static_cast<size_t>(position) + 1);
        auto& seen = m_seenAt[static_cast<size_t>(position)];
        for (const Seen& entry : seen) {
            if (entry.text == id.constData() && entry.size == id.size())
                return {entry.index, false};
        }
        auto found = m_index.constFind(id);
        const bool added = found == m_index.constEnd();
        if (added)
            found = m_index.insert(id, static_cast<int>(m_index.size()));
        if (seen.size() < kSeenPerPosition)
            seen.append({id.constData(), id.size(), *found});
        return {*found, added};
    }

private:
    static constexpr qsizetype kSeenPerPosition = 8;
    struct Seen
    {
        const QChar* text;
        qsizetype size;
        int index;
    };
    QHash<QString, int> m_index;
    std::vector<QVarLengthArray<Seen, kSeenPerPosition>> m_seenAt;
};

struct ItemAccumulator
{
    ItemFigures figures;
    int firstPosition = 0;
    double pointsSum = 0;
    qint64 secondsSum = 0;
    int timed = 0;
    int attempts = 0;     // attempts that drew the question
    int lastAttempt = -1; // the attempt counted last
    // Discrimination: the upper and lower groups' points and positions.
    int group = 0;
    double upperPoints = 0;
    int upperPositions = 0;
    double lowerPoints = 0;
    int lowerPositions = 0;
};

// Best score first; equal scores keep the order of the attempts given (the listing's).
std::vector<int> rankOrder(const QList<AttemptItems>& attempts)
{
    std::vector<int> order(static_cast<size_t>(attempts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&attempts](int a, int b) { return attempts[a].score > attempts[b].score; });
    return order;
}

void fillScoreFigures(const QList<AttemptItems>& attempts, TestFigures& test)
{
    test.attempts = static_cast<int>(attempts.size());
    if (attempts.isEmpty())
        return;
    std::vector<double> scores;
    scores.reserve(static_cast<size_t>(attempts.size()));
    for (const AttemptItems& attempt : attempts)
        scores.push_back(attempt.score);
    std::sort(scores.begin(), scores.end());
    const size_t n = scores.size();
    const double mean = std::accumulate(scores.begin(), scores.end(), 0.0) / n;
    double squares = 0;
    for (double score : scores)
        squares += (score - mean) * (score - mean);
    test.meanScore = sensible(mean);
    test.medianScore = sensible(n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2);
    test.standardDeviation = sensible(std::sqrt(squares / n));
}

void fillReliability(const QList<AttemptItems>& attempts, bool everyMaximumIsOne, TestFigures& test)
{
    test.method =
        everyMaximumIsOne ? ReliabilityMethod::KuderRichardson20 : ReliabilityMethod::CronbachAlpha;
    if (attempts.size() < 2)
        return;
    const qsizetype k = attempts.first().positions.size();
    if (k < 2)
        return;
    std::vector<double> sums(static_cast<size_t>(k)), squares(static_cast<size_t>(k));
    std::vector<double> totals;
    totals.reserve(static_cast<size_t>(attempts.size()));
    for (const AttemptItems& attempt : attempts) {
        if (attempt.positions.size() != k)
            return;
        double total = 0;
        for (qsizetype q = 0; q < k; ++q) {
            const double points = attempt.positions[q].points.value_or(0);
            sums[q] += points;
            squares[q] += points * points;
            total += points;
        }
        totals.push_back(total);
    }
    const double n = static_cast<double>(attempts.size());
    const double totalMean = std::accumulate(totals.begin(), totals.end(), 0.0) / n;
    double totalVariance = 0;
    for (double total : totals)
        totalVariance += (total - totalMean) * (total - totalMean);
    totalVariance /= n;
    if (!(totalVariance > 0) || !sensible(totalMean) || !sensible(totalVariance))
        return;
    double itemVariances = 0;
    for (qsizetype q = 0; q < k; ++q) {
        const double mean = sums[q] / n;
        if (!sensible(mean) || !sensible(squares[q]))
            return;
        itemVariances +=
            everyMaximumIsOne ? mean * (1 - mean) : std::max(0.0, squares[q] / n - mean * mean);
    }
    const double items = static_cast<double>(k);
    test.reliability = sensible(items / (items - 1) * (1 - itemVariances / totalVariance));
}

} // namespace

qint64 hundredths(double value)
{
    if (std::isnan(value))
        return 0;
    return roundHalfEven(std::clamp(value, -kLargestFigure, kLargestFigure) * 100);
}

QStringList ItemFigures::flagReasons() const
{
    QStringList reasons;
    if (facility && hundredths(*facility) < kFacilityLow)
        reasons.append(kHardReason);
    if (facility && hundredths(*facility) > kFacilityHigh)
        reasons.append(kEasyReason);
    if (discrimination && hundredths(*discrimination) < kDiscriminationLow)
        reasons.append(kWeakDiscriminationReason);
    return reasons;
}

QString TextPool::intern(const QString& text)
{
    return *m_texts.insert(text);
}

AttemptItems attemptItemsOf(const ResultRow& row, const QList<QuestionBlock>& blocks,
                            TextPool* pool)
{
    AttemptItems attempt;
    attempt.fileName = row.fileName;
    attempt.positions.reserve(blocks.size());
    double sum = 0;
    for (const QuestionBlock& block : blocks) {
        PositionScore position;
        position.variantId = pool ? pool->intern(block.variantId) : block.variantId;
        position.question = pool ? pool->intern(block.question) : block.question;
        if (!block.points.isEmpty()) {
            position.points = finiteDecimal(block.points).value_or(0);
            sum += *position.points;
            position.seconds = timeTextSeconds(block.time);
        }
        position.maxPoints = finiteDecimal(block.maxPoints);
        attempt.positions.append(std::move(position));
    }
    attempt.score = finiteDecimal(row.points).value_or(sum);
    return attempt;
}

ItemAnalysis analyseItems(const QList<AttemptItems>& attempts)
{
    ItemAnalysis analysis;
    ItemIndex indexOf;
    std::vector<ItemAccumulator> items;
    std::vector<int> itemOfPosition; // every attempt's positions one after another
    std::vector<qsizetype> firstOfAttempt;
    firstOfAttempt.reserve(static_cast<size_t>(attempts.size()));
    for (int a = 0; a < attempts.size(); ++a) {
        firstOfAttempt.push_back(static_cast<qsizetype>(itemOfPosition.size()));
        const QList<PositionScore>& positions = attempts[a].positions;
        for (int q = 0; q < positions.size(); ++q) {
            const PositionScore& position = positions[q];
            const auto [index, added] = indexOf.find(position.variantId, q);
            if (added) {
                items.emplace_back();
                items.back().figures.variantId = position.variantId;
                items.back().firstPosition = q;
            }
            itemOfPosition.push_back(index);
            ItemAccumulator& item = items[static_cast<size_t>(index)];
            ItemFigures& figures = item.figures;
            ++figures.drawn;
            item.firstPosition = std::min(item.firstPosition, q);
            if (figures.question.isEmpty())
                figures.question = position.question;
            if (position.points) {
                ++figures.answered;
                item.pointsSum += *position.points;
            }
            if (position.maxPoints &&
                (!figures.maxPoints || *position.maxPoints > *figures.maxPoints))
                figures.maxPoints = position.maxPoints;
            if (position.seconds) {
                item.secondsSum += *position.seconds;
                ++item.timed;
            }
            if (item.lastAttempt != a) {
                item.lastAttempt = a;
                ++item.attempts;
            }
        }
    }

    // Discrimination: walk the attempts from the best score down; each question's first
    // `group` attempts form its upper group, its last `group` attempts its lower group.
    for (ItemAccumulator& item : items) {
        item.lastAttempt = -1;
        const bool computable = item.attempts >= kFewestAttemptsForDiscrimination &&
                                item.figures.maxPoints && *item.figures.maxPoints != 0;
        item.group = computable ? static_cast<int>(roundHalfEven(kGroupShare * item.attempts)) : 0;
    }
    std::vector<int> seen(items.size());
    for (const int a : rankOrder(attempts)) {
        const QList<PositionScore>& positions = attempts[a].positions;
        const qsizetype first = firstOfAttempt[static_cast<size_t>(a)];
        for (qsizetype q = 0; q < positions.size(); ++q) {
            const auto index = static_cast<size_t>(itemOfPosition[static_cast<size_t>(first + q)]);
            ItemAccumulator& item = items[index];
            if (item.group == 0)
                continue;
            if (item.lastAttempt != a) {
                item.lastAttempt = a;
                ++seen[index];
            }
            const double points = positions[q].points.value_or(0);
            if (seen[index] <= item.group) {
                item.upperPoints += points;
                ++item.upperPositions;
            } else if (seen[index] > item.attempts - item.group) {
                item.lowerPoints += points;
                ++item.lowerPositions;
            }
        }
    }

    std::sort(items.begin(), items.end(), [](const ItemAccumulator& a, const ItemAccumulator& b) {
        if (a.firstPosition != b.firstPosition)
            return a.firstPosition < b.firstPosition;
        return a.figures.variantId < b.figures.variantId;
    });
    bool everyMaximumIsOne = !items.empty();
    analysis.items.reserve(static_cast<qsizetype>(items.size()));
    for (ItemAccumulator& item : items) {
        ItemFigures& figures = item.figures;
        figures.meanPoints = item.pointsSum / figures.drawn;
        if (figures.maxPoints && *figures.maxPoints != 0)
            figures.facility = sensible(figures.meanPoints / *figures.maxPoints);
        if (item.group > 0 && figures.facility) {
            const double maximum = *figures.maxPoints;
            const auto upper = sensible(item.upperPoints / (item.upperPositions * maximum));
            const auto lower = sensible(item.lowerPoints / (item.lowerPositions * maximum));
            if (upper && lower)
                figures.discrimination = *upper - *lower;
        }
        if (item.timed > 0)
            figures.meanSeconds = roundHalfEven(static_cast<double>(item.secondsSum) / item.timed);
        everyMaximumIsOne = everyMaximumIsOne && figures.maxPoints == 1.0;
        analysis.items.append(std::move(figures));
    }
    fillScoreFigures(attempts, analysis.test);
    fillReliability(attempts, everyMaximumIsOne, analysis.test);
    return analysis;
}

QString analysedTestTitle(const QString& testChoice, const QString& shownTestTitle)
{
    if (testChoice.compare(kAllTests, Qt::CaseInsensitive) != 0)
        return testChoice;
    return shownTestTitle;
}

QList<ResultRow> rowsOfTest(const QList<ResultRow>& rows, const QString& testTitle)
{
    QList<ResultRow> chosen;
    for (const ResultRow& row : rows) {
        if (!row.open && row.testTitle == testTitle)
            chosen.append(row);
    }
    return chosen;
}

QList<AttemptItems> attemptItemsOf(const QList<RowBlocks>& rows)
{
    QList<AttemptItems> attempts;
    attempts.reserve(rows.size());
    TextPool pool;
    for (const RowBlocks& row : rows)
        attempts.append(attemptItemsOf(row.row, row.blocks, &pool));
    return attempts;
}

} // namespace examora::stats
