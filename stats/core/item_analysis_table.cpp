/*
 * Turns an item analysis into text: the cells of each question row, the lines of the test's
 * figures, the sort key of each column, and the three CSV tables of an export. Shown figures are
 * cut to hundredths by the same function the flags use, so what the window displays is what was
 * flagged. Exported figures keep kExportedDecimals and leave a missing figure empty, while the
 * window and report use `none`. itemCells serves both the window and the export; the `decimals`
 * argument picks the form.
 */
#include "item_analysis_table.h"
#include "stats/core/stats_texts.h"

#include "common/core/formats.h"

namespace examora::stats {
namespace {

// With the shown decimals the value goes through hundredths and back to a fraction before
// formatting, so a facility shown as 0,20 and the flag test against 0,2 rest on one rounding.
QString figureText(std::optional<double> value, const QString& none, int decimals = kShownDecimals)
{
    if (!value)
        return none;
    if (decimals == kShownDecimals)
        return formatScore(static_cast<double>(hundredths(*value)) / 100);
    // Any other count of decimals rounds the raw value directly, as the export needs for
    // recomputing.
    return formatRounded(*value, decimals);
}

// Defaults to the Russian name because the window and report lines call it without the flag; only
// an export with field-name headings asks for the English name. KR-20 reads the same in both.
QString reliabilityMethodName(ReliabilityMethod method, bool russian = true)
{
    if (method == ReliabilityMethod::KuderRichardson20)
        return QStringLiteral("KR-20");
    return russian ? kCronbachAlpha : QStringLiteral("Cronbach's alpha");
}

// Turns the optional seconds into an optional double so the mean-time column sorts through the
// numeric key like the other figures, with no time still kept as nothing.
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

// Cells follow the order of ItemColumn. Counts are plain integers; the maximum bypasses
// figureText, so it is formatted as a score when shown and in general form when exported, never
// cut to hundredths. The flag cell joins the reasons with ", " and is empty for an unmarked
// question.
QStringList itemCells(const ItemFigures& item, const QString& none, int decimals)
{
    return {item.variantId,
            item.question,
            QString::number(item.drawn),
            QString::number(item.answered),
            figureText(item.meanPoints, none, decimals),
            item.maxPoints ? (decimals == kShownDecimals ? formatScore(*item.maxPoints)
                                                         : formatGeneral(*item.maxPoints))
                           : none,
            figureText(item.facility, none, decimals),
            figureText(item.discrimination, none, decimals),
            figureText(item.itemRest, none, decimals),
            item.meanSeconds ? formatSeconds(*item.meanSeconds) : none,
            item.flagReasons().join(QStringLiteral(", "))};
}

// Numeric columns sort by their value, optional ones passing nothing on as it is; the texts and
// the joined flag reasons sort as text.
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
    case kItemItemRest:
        return SortKey::ofNumber(item.itemRest);
    case kItemMeanTime:
        return SortKey::ofNumber(secondsValue(item.meanSeconds));
    case kItemFlag:
        return SortKey::ofText(item.flagReasons().join(QStringLiteral(", ")));
    }
    // Only a column outside ItemColumn reaches here and gets an empty text key.
    return SortKey::ofText(QString());
}

void sortItems(QList<ItemFigures>& items, const TableSort& sort)
{
    // sortTable takes the column and direction from `sort` and asks itemSortKey for each item's
    // key in that column.
    sortTable(items, sort, itemSortKey);
}

// These lines always use two decimals. The reliability line puts the method's name between its
// prefix and "): ".
QStringList testFigureLines(const TestFigures& test, const QString& none)
{
    return {kAttemptsPrefix + QString::number(test.attempts),
            kMeanScorePrefix + figureText(test.meanScore, none),
            kMedianPrefix + figureText(test.medianScore, none),
            kDeviationPrefix + figureText(test.standardDeviation, none),
            kReliabilityPrefix + reliabilityMethodName(test.method) + QStringLiteral("): ") +
                figureText(test.reliability, none)};
}

// The three tables come in a fixed order: a one-cell table with the test title, one row per
// question with four decimals and empty cells for missing figures, then the test's figures as name
// and value pairs.
QList<TextTable> itemAnalysisTables(const ItemAnalysis& analysis, const QString& testTitle,
                                    CsvHeadings headings)
{
    const bool russian = headings == CsvHeadings::Russian;
    TextTable test;
    test.columns = {russian ? kAnalysisExportTestHeading : QStringLiteral("test")};
    test.rows = {{testTitle}};

    TextTable items;
    items.columns =
        russian ? kItemAnalysisExportHeadings
                : QStringList{QStringLiteral("variant_id"),  QStringLiteral("question"),
                              QStringLiteral("drawn"),       QStringLiteral("answered"),
                              QStringLiteral("mean_points"), QStringLiteral("max_points"),
                              QStringLiteral("facility"),    QStringLiteral("discrimination"),
                              QStringLiteral("item_rest"),   QStringLiteral("mean_time"),
                              QStringLiteral("flag")};
    for (const ItemFigures& item : analysis.items)
        items.rows.append(itemCells(item, QString(), kExportedDecimals));

    const TestFigures& figures = analysis.test;
    const auto exported = [](std::optional<double> value) {
        return figureText(value, QString(), kExportedDecimals);
    };
    // These six values must stay in the order and count of `names`, which the loop below pairs
    // with them by index.
    const QStringList values = {
        QString::number(figures.attempts), exported(figures.meanScore),
        exported(figures.medianScore),     exported(figures.standardDeviation),
        exported(figures.reliability),     reliabilityMethodName(figures.method, russian),
    };
    const QStringList names =
        russian ? kTestFigureExportNames
                : QStringList{QStringLiteral("attempts"),     QStringLiteral("mean_score"),
                              QStringLiteral("median_score"), QStringLiteral("standard_deviation"),
                              QStringLiteral("reliability"),  QStringLiteral("reliability_method")};
    TextTable table;
    table.columns = russian ? kTestFigureExportHeadings
                            : QStringList{QStringLiteral("figure"), QStringLiteral("value")};
    // Each row pairs a figure's name with its value at the same index.
    for (qsizetype i = 0; i < names.size(); ++i)
        table.rows.append({names[i], values[i]});
    return {test, items, table};
}

} // namespace examora::stats
