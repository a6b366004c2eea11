#pragma once
// Item analysis of one test over its closed attempts: for each question
// (VariantId) how often it was drawn and answered, its mean points, facility
// and discrimination, its mean time; for the test the attempts, the mean,
// median and standard deviation of the scores and the reliability.
//
// Facility is mean points ÷ maximum, unanswered positions counting 0 points.
// Discrimination ranks the attempts that drew the question by score and takes
// the facility among the upper 27 % minus that among the lower 27 %. Each
// group weighs exactly 27 % of those attempts: the attempts whose equal scores
// straddle a group's edge each weigh an equal share of what the group still
// lacks, so the figure depends on the scores alone, never on the order of the
// files. The item-rest correlation is the Pearson correlation of the
// question's points with the rest of the attempt's score (the score minus
// those points). Both need at least 10 attempts that drew the question.
// Reliability treats each position of the test as an item, with population
// variances: KR-20 when every point given is 0 or the question's maximum,
// otherwise Cronbach's alpha (the two agree on such answers); it needs every
// attempt to have the same number of positions (at least 2) and scores that differ.

#include "stats/core/question_blocks.h"
#include "stats/core/result_list.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace examora::stats {

// One position of an attempt, as numbers.
struct PositionScore
{
    QString variantId;
    QString question;
    std::optional<double> points;    // nothing while unanswered; a text that is no number gives 0
    std::optional<double> maxPoints; // nothing when not stored
    std::optional<qint64> seconds;   // nothing while unanswered or no time
};

struct AttemptItems
{
    QString fileName;
    double score = 0; // the stored points of the attempt, else the sum of its positions
    QList<PositionScore> positions;
};

// One copy of each distinct text: attempts whose VariantIds and question texts
// come from one pool share them, which saves memory and lets the analysis
// recognise an id by its address.
class TextPool
{
public:
    QString intern(const QString& text);

private:
    QSet<QString> m_texts;
};

// The attempt of a listed row with the question blocks of its file.
AttemptItems attemptItemsOf(const ResultRow& row, const QList<QuestionBlock>& blocks,
                            TextPool* pool = nullptr);

struct ItemFigures
{
    QString variantId;
    QString question;
    int drawn = 0;
    int answered = 0;
    double meanPoints = 0;
    std::optional<double> maxPoints;
    std::optional<double> facility;
    std::optional<double> discrimination;
    std::optional<double> itemRest; // the item-rest correlation
    std::optional<qint64> meanSeconds;
    // Why the question is marked: facility below 0,2 ("трудный") or above 0,9
    // ("лёгкий"), discrimination or item-rest correlation below 0,2 ("слабо
    // различает"), each as shown (to two decimals); empty when it is not marked.
    QStringList flagReasons() const;
    bool flagged() const { return !flagReasons().isEmpty(); }
};

enum class ReliabilityMethod
{
    KuderRichardson20,
    CronbachAlpha,
};

struct TestFigures
{
    int attempts = 0;
    std::optional<double> meanScore;
    std::optional<double> medianScore;
    std::optional<double> standardDeviation;
    ReliabilityMethod method = ReliabilityMethod::CronbachAlpha;
    std::optional<double> reliability;
};

struct ItemAnalysis
{
    QList<ItemFigures> items; // in the order of the first position each was drawn for
    TestFigures test;
};

ItemAnalysis analyseItems(const QList<AttemptItems>& attempts);

// A figure to two decimals, in hundredths (the form that is shown and flagged).
qint64 hundredths(double value);
// The share of the upper (or lower) group each of the `ranked` scores weighs,
// the best first: 1 inside the group, 0 outside, an equal share of what the
// group still lacks for a run of equal scores across its edge. Each group
// weighs `share` of the scores.
struct GroupWeights
{
    std::vector<double> upper;
    std::vector<double> lower;
};
GroupWeights groupWeights(const std::vector<double>& ranked, double share);

// The test the browser analyses: the test choice of the filter when it names a
// test, otherwise the test of the record shown (empty when none is shown).
QString analysedTestTitle(const QString& testChoice, const QString& shownTestTitle);

// The rows that the analysis of `testTitle` takes: closed attempts of exactly that title.
QList<ResultRow> rowsOfTest(const QList<ResultRow>& rows, const QString& testTitle);

// The attempts of rows read with their question blocks.
QList<AttemptItems> attemptItemsOf(const QList<RowBlocks>& rows);

} // namespace examora::stats
