// The catalogue's lazy decoding of a test file of any content: whatever it
// decodes, in whatever order it is asked, equals the full decoding, and
// nothing crashes or reads past the content.

#include "tester/core/lazy_test_text.h"

#include "common/core/number_list_file.h"
#include "common/core/test_format.h"

#include <cstdint>
#include <cstdlib>

namespace {

int firstMatch(const QStringList& lines, QStringView marker)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (QStringView(lines[i]).compare(marker, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace L = examora::TestLiterals;
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile full = examora::decodeNumberListContent(content, "fuzz.tst");
    examora::tester::LazyTestText lazy(content);
    if (lazy.ok() != full.ok())
        std::abort();
    if (!full.ok())
        return 0;
    // The first byte picks the order: a marker search first, or lines first.
    const bool markersFirst = size > 0 && (data[0] & 1);
    const QString markers[] = {L::kAccess, L::kGroups, L::kPersons, L::kMap, L::kTest};
    const auto checkMarkers = [&] {
        for (const QString& marker : markers) {
            if (lazy.find(marker) != firstMatch(full.lines, marker))
                std::abort();
        }
    };
    if (markersFirst)
        checkMarkers();
    const int probe = int(qMin<qsizetype>(full.lines.size() + 2, 64));
    for (int i = probe - 1; i >= 0; i -= 3) {
        if (lazy.at(i) != full.lines.value(i))
            std::abort();
    }
    if (!markersFirst)
        checkMarkers();
    return 0;
}
