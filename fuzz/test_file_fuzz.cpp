// A test file of any content: decoding it and walking its text with the
// grammar helpers (markers, FontSpec lines, MapRows) must never fail.

#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"
#include "common/core/test_format.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile file = examora::decodeNumberListContent(content, "fuzz.tst");
    if (!file.ok())
        return 0;
    const QStringList& lines = file.lines;
    const int map = examora::findMarker(lines, examora::TestLiterals::kMap);
    for (const QString& line : lines) {
        examora::readFontLine(line);
        examora::splitMapRow(line);
        examora::parseStrictInt(line);
        examora::withoutPrefix(line, examora::TestLiterals::kVariantHeader);
    }
    examora::lineAt(lines, map + 1);
    return 0;
}
