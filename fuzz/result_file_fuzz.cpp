// A result file of any content met by the statistics program: its list row
// and its detail are built or refused, and its positions analysed, never a crash.

#include "stats/core/item_analysis.h"
#include "stats/core/item_analysis_table.h"
#include "stats/core/result_detail.h"
#include "stats/core/result_list.h"

#include "common/core/number_list_file.h"

#include <QDateTime>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile file = examora::decodeNumberListContent(content, "fuzz.000");
    if (!file.ok())
        return 0;
    examora::stats::ResultRecord record;
    record.lines = file.lines;
    const QDateTime now(QDate(2026, 9, 1), QTime(12, 0));
    const auto row = examora::stats::buildResultRow("fuzz.000", record, now);
    static_cast<void>(examora::stats::buildResultDetail(record));
    if (row) {
        const examora::stats::AttemptItems attempt =
            examora::stats::attemptItemsOf(*row, examora::stats::questionBlocks(record));
        // Ten times, so that discrimination and reliability are worked out.
        const examora::stats::ItemAnalysis analysis =
            examora::stats::analyseItems(QList<examora::stats::AttemptItems>(10, attempt));
        examora::stats::tablesCsv(examora::stats::itemAnalysisTables(analysis, QString()));
    }
    return 0;
}
