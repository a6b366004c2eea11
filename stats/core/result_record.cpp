#include "result_record.h"

#include "common/core/formats.h"
#include "common/core/number_list_file.h"

namespace examora::stats {

ResultFileRead decodeResultFile(const QString& path, int maxLines)
{
    NumberListFile file = readNumberListFile(path, maxLines);
    ResultFileRead result;
    result.ok = file.ok();
    result.unreadable = file.status == NumberListStatus::Unreadable;
    if (file.status == NumberListStatus::BadKey)
        result.error = QStringLiteral("первая строка не является целым числом");
    else
        result.error = file.error;
    result.record.lines = std::move(file.lines);
    return result;
}

std::optional<qint64> timeTextSeconds(QStringView text)
{
    const auto time = parseLongTime(text);
    if (!time)
        return std::nullopt;
    return time->msecsSinceStartOfDay() / 1000;
}

} // namespace examora::stats
