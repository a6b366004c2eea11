// A test text of any content read by the shared reader: every section, every
// variant block and every answer group must be read without crash or hang,
// and each typed field must name its own line and convert exactly when its
// text does.

#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"
#include "common/core/test_text_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {

using examora::FontLineRead;
using examora::FontSpec;
using examora::TestTextReader;
using examora::TextField;

// An integer field must name a line at or after the first, carry exactly that line's text, and be
// ok exactly when the strict integer parse accepts its text; any mismatch aborts.
void check(const TestTextReader& reader, const TextField<int>& field)
{
    if (field.line < 0 || field.text != reader.at(field.line) ||
        field.ok() != examora::parseStrictInt(field.text).has_value())
        std::abort();
}

void check(const TestTextReader& reader, const TextField<FontSpec>& field)
{
    // A font field is held to the font line reader: it must be ok exactly when that reader does
    // not call its text malformed, so other reader statuses count as convertible.
    const bool malformed =
        examora::readFontLine(field.text).status == FontLineRead::Status::Malformed;
    if (field.line < 0 || field.text != reader.at(field.line) || field.ok() == malformed)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace L = examora::TestLiterals;
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile file = examora::decodeNumberListContent(content, "fuzz.tst");
    if (!file.ok())
        return 0;
    const TestTextReader reader(file.lines);

    const examora::TitleFields title = reader.title();
    // The four title fields share the integer type, so one pointer list sends them through the
    // same overload; the font goes through its own.
    for (const auto* field :
         {&title.titleX, &title.titleY, &title.shadowColor, &title.shadowOffset})
        check(reader, *field);
    check(reader, title.titleFont);
    // The colour fields are checked only when the title reports them.
    if (title.hasColours) {
        check(reader, title.mainColor);
        check(reader, title.headerColor);
    }
    // Map and time control are optional sections; their fields are checked only when the reader
    // returns them.
    if (const auto map = reader.map()) {
        check(reader, map->variants);
        check(reader, map->questions);
    }
    if (const auto time = reader.timeControl()) {
        check(reader, time->hours);
        check(reader, time->minutes);
    }
    // Called only so that a crash or hang in them is caught; their results are not checked.
    reader.introduction();
    reader.messages();
    readAccessSwitches(reader);
    // Both access lists are walked with a callback that returns false for every entry.
    for (const QString& list : {L::kGroups, L::kPersons})
        forEachAccessEntry(reader, list, [](const examora::AccessEntry&) { return false; });

    // Every id the reader lists over the whole text must lead back to a header it can find again;
    // a negative header aborts.
    const QStringList ids = reader.variantIds(0, reader.size());
    for (const QString& id : ids) {
        const int header = reader.variantHeader(id);
        if (header < 0)
            std::abort();
        const examora::VariantBlock block = reader.variantBlock(header);
        check(reader, block.questionFont);
        check(reader, block.textHeight);
        check(reader, block.answerFont);
        check(reader, block.rowHeight);
        // Picture and window fields exist only in some blocks, so they are checked only when
        // present.
        if (block.picture) {
            for (const auto* field : {&block.picture->width, &block.picture->height,
                                      &block.picture->placement, &block.picture->frame})
                check(reader, *field);
        }
        if (block.window) {
            for (const auto* field :
                 {&block.window->width, &block.window->height, &block.window->color})
                check(reader, *field);
        }
    }
    // From each line with the answer prefix, reading the group must move `end` forward by a
    // positive multiple of three lines. The flag alternates with the parity of `i`, so both
    // settings are tried.
    for (int i = 0; i < reader.size(); ++i) {
        if (!reader.at(i).startsWith(L::kAnswerPrefix))
            continue;
        int end = i;
        reader.answerGroupMaximum(&end, (i & 1) != 0);
        if (end <= i || (end - i) % 3 != 0)
            std::abort();
    }
    return 0;
}
