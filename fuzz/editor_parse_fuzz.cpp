// A test text of any content opened by the editor: parsing it and, when the
// open succeeds, generating the text again must never crash or hang.

#include "editor/core/test_text_generator.h"
#include "editor/core/test_text_parser.h"

#include "common/core/number_list_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile file = examora::decodeNumberListContent(content, "fuzz.tst");
    if (!file.ok())
        return 0;
    examora::editor::EditorDocument current;
    current.currentTestsFolder = QStringLiteral("/nonexistent/");
    const examora::editor::ParseOutcome parsed =
        examora::editor::ParseTestText(file.lines, current, [](const QString&) { return false; });
    if (parsed.ok)
        examora::editor::generateTestText(parsed.document, file.lines);
    return 0;
}
