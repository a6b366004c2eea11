#include "item_analysis_table.h"
#include "stats/core/stats_texts.h"

#include "common/core/formats.h"

namespace examora::stats {
namespace {

QString figureText(std::optional<double> value, const QString& none)
{
    return value ? formatScore(static_cast<double>(hundredths(*value)) / 100) : none;
}

QString reliabilityMethodName(ReliabilityMethod method)
{
    return method == ReliabilityMethod::KuderRichardson20 ? QStringLiteral("KR-20")
                                                          : kCronbachAlpha;
}

std::optional<double> secondsValue(std::optional<qint64> seconds)
{
    if (!seconds)
        return std::nullopt;
    return static_cast<double>(*seconds);
}

} // namespace

QStringList itemAnalysisHeaders()
{
    return kItemAnalysisHeadings;
}

QStringList itemAnalysisHeaderHints()
{
    return kItemAnalysisHeadingHints;
}

QStringList itemCells(const ItemFigures& item, const QString& none)
{
    return {item.variantId,
            item.question,
            QString::number(item.drawn),
            QString::number(item.answered),
            formatScore(item.meanPoints),
            item.maxPoints ? formatScore(*item.maxPoints) : none,
            figureText(item.facility, none),
            figureText(item.discrimination, none),
            item.meanSeconds ? formatSeconds(*item.meanSeconds) : none,
            item.flagReasons().join(QStringLiteral(", "))};
}

SortKey itemSortKey(const ItemFigures& item, int column)
{
    switch (column) {
    case kItemVariantId:
        return SortKey::ofText(item.variantId);
    case kItemQuestion:
        return SortKey::ofText(item.question);
    case kItemDrawn:
        return SortKey::ofNumber(item.drawn);
    case kItemAnswered:
        return SortKey::ofNumber(item.answered);
    case kItemMeanPoints:
        return SortKey::ofNumber(item.meanPoints);
    case kItemMaxPoints:
        return SortKey::ofNumber(item.maxPoints);
    case kItemFacility:
        return SortKey::ofNumber(item.facility);
    case kItemDiscrimination:
        return SortKey::ofNumber(item.discrimination);
    case kItemMeanTime:
        return SortKey::ofNumber(secondsValue(item.meanSeconds));
    case kItemFlag:
        return SortKey::ofText(item.flagReasons().join(QStringLiteral(", ")));
    }
    return SortKey::ofText(QString());
}

void sortItems(QList<ItemFigures>& items, const TableSort& sort)
{
    sortTable(items, sort, itemSortKey);
}

QStringList testFigureLines(const TestFigures& test, const QString& none)
{
    return {kAttemptsPrefix + QString::number(test.attempts),
            kMeanScorePrefix + figureText(test.meanScore, none),
            kMedianPrefix + figureText(test.medianScore, none),
            kDeviationPrefix + figureText(test.standardDeviation, none),
            kReliabilityPrefix + reliabilityMethodName(test.method) + QStringLiteral("): ") +
                figureText(test.reliability, none)};
}

QList<TextTable> itemAnalysisTables(const ItemAnalysis& analysis)
{
    TextTable items;
    items.columns = {QStringLiteral("variant_id"),  QStringLiteral("question"),
                     QStringLiteral("drawn"),       QStringLiteral("answered"),
                     QStringLiteral("mean_points"), QStringLiteral("max_points"),
                     QStringLiteral("facility"),    QStringLiteral("discrimination"),
                     QStringLiteral("mean_time"),   QStringLiteral("flag")};
    for (const ItemFigures& item : analysis.items)
        items.rows.append(itemCells(item, QString()));

    const TestFigures& test = analysis.test;
    TextTable figures;
    figures.columns = {QStringLiteral("figure"), QStringLiteral("value")};
    figures.rows = {
        {QStringLiteral("attempts"), QString::number(test.attempts)},
        {QStringLiteral("mean_score"), figureText(test.meanScore, QString())},
        {QStringLiteral("median_score"), figureText(test.medianScore, QString())},
        {QStringLiteral("standard_deviation"), figureText(test.standardDeviation, QString())},
        {QStringLiteral("reliability"), figureText(test.reliability, QString())},
        {QStringLiteral("reliability_method"), test.method == ReliabilityMethod::KuderRichardson20
                                                   ? QStringLiteral("KR-20")
                                                   : QStringLiteral("Cronbach's alpha")},
    };
    return {items, figures};
}

} // namespace examora::stats
