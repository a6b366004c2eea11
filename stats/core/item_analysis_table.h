#pragma once
// The item analysis as it is shown, exported and printed: one row of cells per
// question, the test's figures as lines, and the sort keys of the columns.

#include "stats/core/item_analysis.h"
#include "stats/core/result_csv.h"
#include "stats/core/sort_key.h"

#include <QStringList>

namespace examora::stats {

// What a figure that cannot be computed shows in the window and the report.
inline const QString kNoFigure = QStringLiteral("—");

enum ItemColumn : int
{
    kItemVariantId = 0,
    kItemQuestion,
    kItemDrawn,
    kItemAnswered,
    kItemMeanPoints,
    kItemMaxPoints,
    kItemFacility,
    kItemDiscrimination,
    kItemItemRest,
    kItemMeanTime,
    kItemFlag,
    kItemColumnCount,
};

QStringList itemAnalysisHeaders();
// What each column means, for the headings' hints.
QStringList itemAnalysisHeaderHints();
// Decimals of the figures shown in the window and the report, and of those exported for
// other programs to recompute.
constexpr int kShownDecimals = 2;
constexpr int kExportedDecimals = 4;

// The cells of one question; `none` stands for a figure that cannot be computed.
QStringList itemCells(const ItemFigures& item, const QString& none = kNoFigure,
                      int decimals = kShownDecimals);
SortKey itemSortKey(const ItemFigures& item, int column);
void sortItems(QList<ItemFigures>& items, const TableSort& sort);

// "Попыток: 25", "Средний балл: 12,5", … with `none` for what cannot be computed.
QStringList testFigureLines(const TestFigures& test, const QString& none = kNoFigure);

// The analysis of `testTitle` as CSV tables: the test, its questions, then its figures, with
// four decimals.
QList<TextTable> itemAnalysisTables(const ItemAnalysis& analysis, const QString& testTitle,
                                    CsvHeadings headings = CsvHeadings::FieldNames);

} // namespace examora::stats
