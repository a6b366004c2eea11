#pragma once
// The printable report of the statistics program: the filtered results list
// with scores and dates, and the item analysis of one test. The content is
// decided here; the window only lays it out on pages.

#include "stats/core/item_analysis.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_list.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace examora::stats {

struct ReportTable
{
    QStringList headers;
    QList<QStringList> rows;
    QList<bool> marked; // per row: drawn as marked (a question worth a look)
};

struct ReportSection
{
    QString heading;
    bool newPage = false; // starts a page, so that its heading and lines stay together
    QStringList lines;    // paragraphs before the table
    ReportTable table;
};

struct ResultsReport
{
    QString title;
    QStringList lines; // under the title: when, and which records
    QList<ReportSection> sections;
};

// The report of `rows` (as listed, in their order) chosen by `filter` at
// `now`; with `analysis`, a section on the questions of `analysedTitle`.
ResultsReport buildResultsReport(const QList<ResultRow>& rows, const ResultFilter& filter,
                                 const QDateTime& now, const ItemAnalysis* analysis,
                                 const QString& analysedTitle);

// The report as one HTML document (texts escaped), for a text layout engine.
QString reportHtml(const ResultsReport& report);

} // namespace examora::stats
