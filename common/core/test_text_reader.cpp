/*
 * Reads sections of the test text by finding their marker lines and taking fixed offsets after
 * them. A variant block is read with a running index, because its optional parts shift every later
 * line. Numbers and fonts come back as TextFields that keep their line, so callers can report
 * where a conversion failed. The reader keeps a reference to the lines, which must outlive it.
 */
#include "test_text_reader.h"

#include "formats.h"
#include "strict_int.h"

namespace examora {

namespace L = TestLiterals;

TextField<int> TestTextReader::integer(int index) const
{
    TextField<int> field;
    field.line = index;
    field.text = at(index);
    if (const auto value = parseStrictInt(field.text))
        field.value = *value;
    else
        field.fault = TextFailure::Reason::NotAnInteger;
    return field;
}

TextField<FontSpec> TestTextReader::font(int index) const
{
    TextField<FontSpec> field;
    field.line = index;
    field.text = at(index);
    const FontLineRead read = readFontLine(field.text);
    field.value = read.font;
    // A NotAFont line still yields the default font but sets no fault, so a missing font line is
    // tolerated.
    if (read.status == FontLineRead::Status::Malformed)
        field.fault = TextFailure::Reason::MalformedFont;
    return field;
}

QStringList TestTextReader::prefixedLines(int* index, QStringView prefix) const
{
    QStringList lines;
    // Stops at the first line without the prefix or at the end of the text; the caller continues
    // from *index.
    while (*index >= 0 && *index < size() && hasPrefix(m_lines[*index], prefix)) {
        lines.append(withoutPrefix(m_lines[*index], prefix));
        ++*index;
    }
    return lines;
}

TitleFields TestTextReader::title() const
{
    TitleFields title;
    title.title = at(1);
    title.titleShown = flag(2);
    title.titleFont = font(3);
    title.titleX = integer(4);
    title.titleY = integer(5);
    title.shadowShown = flag(6);
    title.shadowColor = integer(7);
    title.shadowOffset = integer(8);
    title.texture = at(9);
    title.hasColours = at(10) != L::kMap && at(11) != L::kMap;
    if (title.hasColours) {
        title.mainColor = integer(10);
        title.headerColor = integer(11);
    }
    return title;
}

std::optional<MapSection> TestTextReader::map() const
{
    const int marker = find(L::kMap);
    if (marker < 0)
        return std::nullopt;
    MapSection map;
    map.marker = marker;
    // In random mode the line is "-", so variants then carries a NotAnInteger fault.
    map.randomMode = at(marker + 1) == L::kNo;
    map.variants = integer(marker + 1);
    map.questions = integer(marker + 2);
    map.firstRow = marker + 3;
    return map;
}

std::optional<QStringList> TestTextReader::introduction() const
{
    const int marker = find(L::kIntroduction);
    if (marker < 0)
        return std::nullopt;
    int index = marker + 1;
    return prefixedLines(&index, L::kEntryPrefix);
}

std::optional<TimeControlFields> TestTextReader::timeControl() const
{
    const int marker = find(L::kTimeControl);
    if (marker < 0)
        return std::nullopt;
    return TimeControlFields{integer(marker + 1), integer(marker + 2), flag(marker + 3)};
}

std::optional<MessagesSection> TestTextReader::messages() const
{
    const int marker = find(L::kMessages);
    if (marker < 0)
        return std::nullopt;
    MessagesSection messages;
    messages.report = flag(marker + 1);
    // Entries are triples: a name line with "->", then two bound lines whose first two characters
    // are dropped without checking them. The loop ends at the first triple whose first line lacks
    // "->".
    for (int i = marker + 2; i < size() && hasPrefix(m_lines[i], L::kEntryPrefix); i += 3)
        messages.entries.append(MessageEntry{withoutPrefix(m_lines[i], L::kEntryPrefix),
                                             at(i + 1).mid(2), at(i + 2).mid(2)});
    return messages;
}

int TestTextReader::variantHeader(const QString& id) const
{
    // The whole header line must match, ignoring case, so the id "1" does not find the header of
    // "12".
    return find(QString(L::kVariantHeader + id));
}

QStringList TestTextReader::variantIds(int from, int end) const
{
    QStringList ids;
    for (int i = qMax(0, from); i < end && i < size(); ++i) {
        if (hasPrefix(m_lines[i], L::kVariantHeader))
            ids.append(withoutPrefix(m_lines[i], L::kVariantHeader));
    }
    return ids;
}

VariantBlock TestTextReader::variantBlock(int header) const
{
    VariantBlock block;
    block.header = header;
    int i = header + 1;
    block.questionFont = font(i++);
    block.alignment = alignmentFromText(at(i++));
    block.textHeight = integer(i++);
    block.questionLines = prefixedLines(&i, L::kQuestionPrefix);
    // The optional MultiVariant line shifts the answer font and every line after it down by one.
    block.multiVariant = at(i) == L::kMultiVariant;
    if (block.multiVariant)
        ++i;
    block.answerFont = font(i++);
    block.rowHeight = integer(i++);
    // Answers are read three lines at a time while the first line starts with "!>"; the two lines
    // after it are taken without checking their prefix.
    while (hasPrefix(at(i), L::kAnswerPrefix)) {
        block.answers.append(AnswerRow{at(i).mid(2), at(i + 1).mid(2), at(i + 2).mid(2)});
        i += 3;
    }
    // Picture, window and help are each optional, and they are only recognised in this order.
    if (at(i) == L::kPicture) {
        block.picture = PictureFields{
            i, at(i + 1), integer(i + 2), integer(i + 3), integer(i + 4), integer(i + 5)};
        i += 6;
    }
    if (at(i) == L::kWindow) {
        block.window = WindowFields{integer(i + 1), integer(i + 2), integer(i + 3)};
        i += 4;
    }
    if (at(i) == L::kHelp) {
        HelpFields help;
        help.command = at(i + 1);
        i += 2;
        help.lines = prefixedLines(&i, L::kHelpPrefix);
        block.help = help;
    }
    return block;
}

double TestTextReader::answerGroupMaximum(int* index, bool multipleChoice) const
{
    double sum = 0;
    double best = 0;
    while (*index < size() && hasPrefix(m_lines[*index], L::kAnswerPrefix)) {
        // Example: scores 2, -1, 3 give 5 for multiple choice and 3 otherwise; all-negative scores
        // give 0 either way.
        if (const auto score = parseDecimal(QStringView(at(*index + 1)).mid(2))) {
            sum += qMax(0.0, *score);
            best = qMax(best, *score);
        }
        *index += 3;
    }
    return multipleChoice ? sum : best;
}

} // namespace examora
