/*
 * Computes item and test statistics from scored attempts. attemptItemsOf turns a result row's
 * question blocks into positions with points, maxima and seconds, optionally interning texts in a
 * TextPool. analyseItems walks every attempt's positions in order, maps each variant id to an
 * accumulator through ItemIndex and collects counts, points, times and one Drawing per attempt;
 * only after that pass does it sort the items by earliest position and id and derive facility,
 * discrimination and mean time. Test-wide mean, median, deviation and reliability come last. A
 * figure that overflows or comes from dividing by almost nothing is left empty through sensible.
 */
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

// Share of the attempts, ranked by score, that forms each of the upper and lower groups.
constexpr double kGroupShare = 0.27;
// With fewer drawings than this, neither item-rest correlation nor discrimination is computed.
constexpr int kFewestAttemptsForDiscrimination = 10;
// Facility is compared in rounded hundredths: below 20 is flagged hard, above 90 easy, so exactly
// 0.20 is not flagged.
constexpr qint64 kFacilityLow = 20;  // hundredths
constexpr qint64 kFacilityHigh = 90; // hundredths
constexpr qint64 kDiscriminationLow = 20;
// Bound used both by sensible and by the clamp in hundredths.
constexpr double kLargestFigure = 1e13;

// A figure of a garbled file (an overflow, a division by almost nothing) is no figure.
std::optional<double> sensible(double value)
{
    // Written negated so that NaN, for which every comparison is false, is rejected along with
    // infinities and huge values.
    if (!(std::abs(value) < kLargestFigure))
        return std::nullopt;
    return value;
}

std::optional<double> finiteDecimal(const QString& text)
{
    // A parse that yields infinity or NaN counts as no value.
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
        // The per-position table grows whenever an attempt is longer than any met before.
        if (static_cast<size_t>(position) >= m_seenAt.size())
            m_seenAt.resize(static_cast<size_t>(position) + 1);
        auto& seen = m_seenAt[static_cast<size_t>(position)];
        // Texts interned in one TextPool share storage, so equal pointer and size identify the id
        // without hashing; an equal text stored elsewhere falls through to the hash, which still
        // finds it.
        for (const Seen& entry : seen) {
            if (entry.text == id.constData() && entry.size == id.size())
                return {entry.index, false};
        }
        auto found = m_index.constFind(id);
        // New ids get the next index, consecutive from 0, matching the order in which analyseItems
        // appends accumulators.
        const bool added = found == m_index.constEnd();
        if (added)
            found = m_index.insert(id, static_cast<int>(m_index.size()));
        // Only the first eight ids met at a position are remembered; later ones are always
        // resolved through the hash.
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

// One attempt that drew the question: its score and the question's points and positions in it.
struct Drawing
{
    // The attempt's whole score, while points and positions add up every position of that attempt
    // showing the question.
    double score = 0;
    double points = 0;
    int positions = 0;
};

struct ItemAccumulator
{
    ItemFigures figures;
    // Lowest position at which the question was met in any attempt; it orders the items.
    int firstPosition = 0;
    double pointsSum = 0;
    qint64 secondsSum = 0;
    // Positions with a recorded time; secondsSum covers only these.
    int timed = 0;
    int lastAttempt = -1; // the attempt counted last
    std::vector<Drawing> drawings;
};

// The facility of a group: its weighted points over its weighted maxima.
std::optional<double> groupFacility(const std::vector<Drawing>& drawings,
                                    const std::vector<double>& weights, double maximum)
{
    double points = 0;
    double maxima = 0;
    for (size_t i = 0; i < drawings.size(); ++i) {
        points += weights[i] * drawings[i].points;
        // Each drawing's maximum is the question's largest maxPoints times its positions. Weights
        // 1 and 0.5, points 2 and 1, one position each, maximum 2: (2 + 0.5) / (2 + 1) ≈ 0.83.
        maxima += weights[i] * drawings[i].positions * maximum;
    }
    // An empty group or a zero maximum gives no facility; the negated form also catches NaN.
    if (!(maxima > 0))
        return std::nullopt;
    return sensible(points / maxima);
}

// Pearson's correlation of the question's points with the rest of the score; nothing when
// either does not vary.
std::optional<double> itemRestCorrelation(const std::vector<Drawing>& drawings)
{
    // Only called after the check for ten drawings, so n is never zero.
    const double n = static_cast<double>(drawings.size());
    double pointsMean = 0;
    double restMean = 0;
    for (const Drawing& drawing : drawings) {
        pointsMean += drawing.points;
        // The rest excludes the question's own points, so the question is not correlated with
        // itself.
        restMean += drawing.score - drawing.points;
    }
    pointsMean /= n;
    restMean /= n;
    double pointsSquares = 0;
    double restSquares = 0;
    double products = 0;
    for (const Drawing& drawing : drawings) {
        const double points = drawing.points - pointsMean;
        const double rest = drawing.score - drawing.points - restMean;
        pointsSquares += points * points;
        restSquares += rest * rest;
        products += points * rest;
    }
    // Constant points or constant rest scores give zero variance and no correlation.
    if (!(pointsSquares > 0) || !(restSquares > 0))
        return std::nullopt;
    const auto r = sensible(products / std::sqrt(pointsSquares * restSquares));
    if (!r)
        return std::nullopt;
    // Rounding can push r just past ±1, hence the clamp.
    return std::clamp(*r, -1.0, 1.0);
}

void fillDiscrimination(ItemAccumulator& item)
{
    ItemFigures& figures = item.figures;
    std::vector<Drawing>& drawings = item.drawings;
    if (drawings.size() < static_cast<size_t>(kFewestAttemptsForDiscrimination))
        return;
    figures.itemRest = itemRestCorrelation(drawings);
    // Facility is set only when maxPoints is present and nonzero, which makes the dereference
    // below valid.
    if (!figures.facility)
        return;
    // Best first, as groupWeights expects; sorting the drawings themselves keeps weights[i]
    // aligned with drawings[i].
    std::sort(drawings.begin(), drawings.end(),
              [](const Drawing& a, const Drawing& b) { return a.score > b.score; });
    std::vector<double> scores;
    scores.reserve(drawings.size());
    for (const Drawing& drawing : drawings)
        scores.push_back(drawing.score);
    const GroupWeights weights = groupWeights(scores, kGroupShare);
    const double maximum = *figures.maxPoints;
    const auto upper = groupFacility(drawings, weights.upper, maximum);
    const auto lower = groupFacility(drawings, weights.lower, maximum);
    if (upper && lower)
        figures.discrimination = *upper - *lower;
}

// Whether every point given is 0 or the maximum of its question.
bool everyAnswerAllOrNothing(const QList<AttemptItems>& attempts,
                             const std::vector<int>& itemOfPosition,
                             const std::vector<ItemAccumulator>& items)
{
    if (items.empty())
        return false;
    // itemOfPosition was filled in the same attempt-then-position order, so `next` walks it in
    // step.
    size_t next = 0;
    for (const AttemptItems& attempt : attempts) {
        for (const PositionScore& position : attempt.positions) {
            const ItemFigures& figures = items[static_cast<size_t>(itemOfPosition[next++])].figures;
            // An unanswered position counts as 0, which qualifies.
            const double points = position.points.value_or(0);
            if (!figures.maxPoints || !(*figures.maxPoints > 0) ||
                (points != 0 && points != *figures.maxPoints))
                return false;
        }
    }
    return true;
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
    // Population figures, dividing by n. Scores 1, 2, 3, 6: mean 3, median (2 + 3) / 2 = 2.5,
    // squares 14, deviation √3.5 ≈ 1.87.
    const double mean = std::accumulate(scores.begin(), scores.end(), 0.0) / n;
    double squares = 0;
    for (double score : scores)
        squares += (score - mean) * (score - mean);
    test.meanScore = sensible(mean);
    test.medianScore = sensible(n % 2 ? scores[n / 2] : (scores[n / 2 - 1] + scores[n / 2]) / 2);
    test.standardDeviation = sensible(std::sqrt(squares / n));
}

void fillReliability(const QList<AttemptItems>& attempts, bool allOrNothing, TestFigures& test)
{
    // On answers worth 0 or the maximum the population variance of an item is p(1 − p) times
    // the maximum squared, so KR-20 is alpha computed on such answers.
    test.method =
        allOrNothing ? ReliabilityMethod::KuderRichardson20 : ReliabilityMethod::CronbachAlpha;
    if (attempts.size() < 2)
        return;
    // The item count comes from the first attempt; an attempt with a different count leaves
    // reliability empty.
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
            // Totals here are sums of position points, not attempt.score.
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
        // Population variance as mean square minus squared mean, floored at 0 against rounding
        // below zero.
        itemVariances += std::max(0.0, squares[q] / n - mean * mean);
    }
    const double items = static_cast<double>(k);
    // k/(k − 1) × (1 − Σ item variances / total variance). Two items of variance 0.25 each and
    // total variance 1 give 2 × 0.5 = 1.
    test.reliability = sensible(items / (items - 1) * (1 - itemVariances / totalVariance));
}

} // namespace

qint64 hundredths(double value)
{
    // NaN gives 0; the clamp keeps the product within range before rounding, e.g. 0.125 becomes
    // 12.5, rounded half to even to 12.
    if (std::isnan(value))
        return 0;
    return roundHalfEven(std::clamp(value, -kLargestFigure, kLargestFigure) * 100);
}

GroupWeights groupWeights(const std::vector<double>& ranked, double share)
{
    const size_t n = ranked.size();
    // The group size may be fractional; a value within 1e-9 of a whole number is snapped to it.
    double size = share * static_cast<double>(n);
    if (std::abs(size - std::round(size)) < 1e-9)
        size = std::round(size); // 27 % of 100 attempts is 27, not 27.000000000000004
    // Walks the runs of equal scores from one end until the group is full.
    const auto fill = [&ranked, n, size](std::vector<double>& weights, bool fromBest) {
        weights.assign(n, 0.0);
        const auto at = [n, fromBest](size_t i) { return fromBest ? i : n - 1 - i; };
        double taken = 0;
        size_t done = 0;
        // Tied scores form a run that shares one weight, the remaining room spread over the run
        // and capped at 1. Scores 9, 8, 8, 7 … of ten with size 2.7: 9 gets 1, each 8 gets 0.85,
        // and the group is full.
        while (done < n && taken < size) {
            size_t end = done + 1;
            while (end < n && ranked[at(end)] == ranked[at(done)])
                ++end;
            const double run = static_cast<double>(end - done);
            const double weight = std::min(1.0, (size - taken) / run);
            for (size_t i = done; i < end; ++i)
                weights[at(i)] = weight;
            taken += weight * run;
            done = end;
        }
    };
    GroupWeights weights;
    fill(weights.upper, true);
    fill(weights.lower, false);
    return weights;
}

QStringList ItemFigures::flagReasons() const
{
    QStringList reasons;
    if (facility && hundredths(*facility) < kFacilityLow)
        reasons.append(kHardReason);
    if (facility && hundredths(*facility) > kFacilityHigh)
        reasons.append(kEasyReason);
    // Either a low discrimination or a low item-rest correlation is enough; each may be absent.
    if ((discrimination && hundredths(*discrimination) < kDiscriminationLow) ||
        (itemRest && hundredths(*itemRest) < kDiscriminationLow))
        reasons.append(kWeakDiscriminationReason);
    return reasons;
}

QString TextPool::intern(const QString& text)
{
    // When the text is already held, the held copy is returned, so equal texts share one storage.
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
        // Without a pool the texts stay as given and ItemIndex always falls back to the hash.
        position.variantId = pool ? pool->intern(block.variantId) : block.variantId;
        position.question = pool ? pool->intern(block.question) : block.question;
        // Empty points mean unanswered, leaving points and seconds empty; points that do not parse
        // count as an answer worth 0.
        if (!block.points.isEmpty()) {
            position.points = finiteDecimal(block.points).value_or(0);
            sum += *position.points;
            position.seconds = timeTextSeconds(block.time);
        }
        position.maxPoints = finiteDecimal(block.maxPoints);
        attempt.positions.append(std::move(position));
    }
    // The row's own points win; the block sum is used only when they do not parse.
    attempt.score = finiteDecimal(row.points).value_or(sum);
    return attempt;
}

ItemAnalysis analyseItems(const QList<AttemptItems>& attempts)
{
    ItemAnalysis analysis;
    ItemIndex indexOf;
    std::vector<ItemAccumulator> items;
    std::vector<int> itemOfPosition; // every attempt's positions one after another
    for (int a = 0; a < attempts.size(); ++a) {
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
            // The first non-empty question text met is kept.
            if (figures.question.isEmpty())
                figures.question = position.question;
            if (position.points) {
                ++figures.answered;
                item.pointsSum += *position.points;
            }
            // The largest maximum met across positions becomes the question's maximum.
            if (position.maxPoints &&
                (!figures.maxPoints || *position.maxPoints > *figures.maxPoints))
                figures.maxPoints = position.maxPoints;
            if (position.seconds) {
                item.secondsSum += *position.seconds;
                ++item.timed;
            }
            // The first position of an item in attempt `a` opens a Drawing; later positions of the
            // same attempt add to it.
            if (item.lastAttempt != a) {
                item.lastAttempt = a;
                item.drawings.push_back({attempts[a].score, 0, 0});
            }
            item.drawings.back().points += position.points.value_or(0);
            ++item.drawings.back().positions;
        }
    }
    // Must come before the sort, since itemOfPosition holds indexes into the unsorted items.
    const bool allOrNothing = everyAnswerAllOrNothing(attempts, itemOfPosition, items);
    itemOfPosition = {};

    std::sort(items.begin(), items.end(), [](const ItemAccumulator& a, const ItemAccumulator& b) {
        if (a.firstPosition != b.firstPosition)
            return a.firstPosition < b.firstPosition;
        return a.figures.variantId < b.figures.variantId;
    });
    analysis.items.reserve(static_cast<qsizetype>(items.size()));
    for (ItemAccumulator& item : items) {
        ItemFigures& figures = item.figures;
        // Mean over drawn positions with unanswered ones as 0; drawn is at least 1 for every item.
        figures.meanPoints = item.pointsSum / figures.drawn;
        // A missing or zero maximum leaves facility empty, which also skips the group comparison
        // in fillDiscrimination.
        if (figures.maxPoints && *figures.maxPoints != 0)
            figures.facility = sensible(figures.meanPoints / *figures.maxPoints);
        fillDiscrimination(item);
        if (item.timed > 0)
            figures.meanSeconds = roundHalfEven(static_cast<double>(item.secondsSum) / item.timed);
        analysis.items.append(std::move(figures));
        item.drawings = {};
    }
    fillScoreFigures(attempts, analysis.test);
    fillReliability(attempts, allOrNothing, analysis.test);
    return analysis;
}

QString analysedTestTitle(const QString& testChoice, const QString& shownTestTitle)
{
    // Unless the choice equals kAllTests (case ignored), the choice itself is the title.
    if (testChoice.compare(kAllTests, Qt::CaseInsensitive) != 0)
        return testChoice;
    return shownTestTitle;
}

QList<ResultRow> rowsOfTest(const QList<ResultRow>& rows, const QString& testTitle)
{
    QList<ResultRow> chosen;
    for (const ResultRow& row : rows) {
        // Open rows are left out; titles must match exactly, case included.
        if (!row.open && row.testTitle == testTitle)
            chosen.append(row);
    }
    return chosen;
}

QList<AttemptItems> attemptItemsOf(const QList<RowBlocks>& rows)
{
    QList<AttemptItems> attempts;
    attempts.reserve(rows.size());
    // One pool for the whole list lets equal ids share storage across attempts, which ItemIndex's
    // address check relies on.
    TextPool pool;
    for (const RowBlocks& row : rows)
        attempts.append(attemptItemsOf(row.row, row.blocks, &pool));
    return attempts;
}

} // namespace examora::stats
