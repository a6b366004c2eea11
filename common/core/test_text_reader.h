#pragma once
// The one reader of the test text (the decoded lines of a test file): where
// its sections stand and what their lines hold, the title lines and the
// question variant blocks, each number and font as a typed field with the
// line it stands on. It has no rules of its own: a field that does not
// convert comes back with its line and the reason, and the caller decides
// what follows (the tester stops the load, the editor clamps, falls back to
// defaults or remembers the first failure).

#include "common/core/test_format.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace examora {

// Where reading failed and why.
struct TextFailure
{
    enum class Reason
    {
        NotAnInteger,
        MalformedFont,
        OutOfRange // an integer outside what a caller's rule allows
    };
    int line = -1; // index in the test text; 0 is "=>ТЕСТ"
    Reason reason = Reason::NotAnInteger;

    bool operator==(const TextFailure&) const = default;
};

// A typed field and the line it stands on. Unless it is ok, the value is the
// reader's fallback: 0 for a number, the default font for a font.
template <typename T> struct TextField
{
    T value{};
    int line = -1;
    QString text; // the line as written
    std::optional<TextFailure::Reason> fault;

    bool ok() const { return !fault.has_value(); }
    TextFailure failure() const
    {
        return TextFailure{line, fault.value_or(TextFailure::Reason::NotAnInteger)};
    }
};

// Lines 1 to 11.
struct TitleFields
{
    QString title;
    bool titleShown = false;
    TextField<FontSpec> titleFont;
    TextField<int> titleX;
    TextField<int> titleY;
    bool shadowShown = false;
    TextField<int> shadowColor;
    TextField<int> shadowOffset;
    QString texture; // a file name, empty for none
    // Lines 10 and 11 hold the two colours unless the map marker stands on either.
    bool hasColours = false;
    TextField<int> mainColor;
    TextField<int> headerColor;
};

struct MapSection
{
    int marker = -1;
    bool randomMode = false;  // "-" instead of the number of variants
    TextField<int> variants;  // the line after the marker (a "-" in random mode)
    TextField<int> questions; // the number of rows
    int firstRow = -1;        // the line of the first MapRow
};

struct TimeControlFields
{
    TextField<int> hours;
    TextField<int> minutes;
    bool indicatorShown = false;
};

// A score message: the text and the two bounds, each without its "->".
struct MessageEntry
{
    QString text;
    QString lower;
    QString upper;
};

struct MessagesSection
{
    bool report = false;
    QList<MessageEntry> entries;
};

struct PictureFields
{
    int line = -1; // the "#>Картинка:" line
    QString name;  // the file name as written
    TextField<int> width;
    TextField<int> height;
    TextField<int> placement;
    TextField<int> frame;
};

struct WindowFields
{
    TextField<int> width;
    TextField<int> height;
    TextField<int> color;
};

struct HelpFields
{
    QString command;
    QStringList lines; // without their "$>"
};

// A question variant block in the order its lines stand.
struct VariantBlock
{
    int header = -1; // the "->Вопрос id: " line
    TextField<FontSpec> questionFont;
    std::optional<TextAlignment> alignment; // none unless the line names one exactly
    TextField<int> textHeight;
    QStringList questionLines; // without their "?>"
    bool multiVariant = false;
    TextField<FontSpec> answerFont;
    TextField<int> rowHeight;
    QList<AnswerRow> answers; // each line without its first two characters
    std::optional<PictureFields> picture;
    std::optional<WindowFields> window; // after the picture block when there is one
    std::optional<HelpFields> help;
};

// The two switches after "=>ДОСТУП".
struct AccessSwitches
{
    bool anyoneMayEdit = false;
    bool anyoneMayTake = false;
};

// A "->" pair of a group or person list.
struct AccessEntry
{
    QString name;             // without its "->"
    QString level;            // the next line without its first two characters
    bool levelMarked = false; // the level line starts with "->" too
};

class TestTextReader
{
public:
    explicit TestTextReader(const QStringList& lines) : m_lines(lines) {}

    int size() const { return int(m_lines.size()); }
    // The line at `index`, or an empty text beyond the end.
    QString at(int index) const { return lineAt(m_lines, index); }
    // Index of the first line from `from` on equal to `marker` ignoring letter case, or -1.
    int find(QStringView marker, int from = 0) const { return findMarker(m_lines, marker, from); }
    bool flag(int index) const { return isFlagYes(at(index)); }
    TextField<int> integer(int index) const;
    // A line that is no font gives the default font and is no failure.
    TextField<FontSpec> font(int index) const;
    // The lines from `*index` on that start with `prefix`, without it; `*index` ends after them.
    QStringList prefixedLines(int* index, QStringView prefix) const;

    TitleFields title() const;
    std::optional<MapSection> map() const;
    std::optional<QStringList> introduction() const;
    bool scoreIndicator() const { return find(TestLiterals::kScoreIndicator, 1) >= 1; }
    std::optional<TimeControlFields> timeControl() const;
    std::optional<MessagesSection> messages() const;

    // The header line of the variant `id`, or -1.
    int variantHeader(const QString& id) const;
    // The ids of the lines in [from, end) that begin with a variant header, in text order.
    QStringList variantIds(int from, int end) const;
    VariantBlock variantBlock(int header) const;
    // The answer group from `*index` (on a "!>" line): the sum of its positive
    // scores for a multiple-choice variant, else its largest score but not
    // below 0. Scores that are no number count nothing. `*index` ends on the
    // first line after the group.
    double answerGroupMaximum(int* index, bool multipleChoice) const;

private:
    const QStringList& m_lines;
};

// The access section read from any text with `at(int)` and `find(QStringView)`:
// the reader, or a text decoded only as far as needed.
template <typename Lines> std::optional<AccessSwitches> readAccessSwitches(Lines& lines)
{
    const int marker = lines.find(TestLiterals::kAccess);
    if (marker < 0)
        return std::nullopt;
    return AccessSwitches{isFlagYes(lines.at(marker + 1)), isFlagYes(lines.at(marker + 2))};
}

// Calls `onEntry(const AccessEntry&)` for each pair after the list `header`
// while the name line starts with "->"; stops early when it returns true.
template <typename Lines, typename OnEntry>
void forEachAccessEntry(Lines& lines, QStringView header, OnEntry&& onEntry)
{
    const int start = lines.find(header);
    if (start < 0)
        return;
    for (int i = start + 1;; i += 2) {
        const QString name = lines.at(i);
        if (!hasPrefix(name, TestLiterals::kEntryPrefix))
            return;
        const QString level = lines.at(i + 1);
        const AccessEntry entry{withoutPrefix(name, TestLiterals::kEntryPrefix),
                                withoutPrefix(level, TestLiterals::kEntryPrefix),
                                hasPrefix(level, TestLiterals::kEntryPrefix)};
        if (onEntry(entry))
            return;
    }
}

} // namespace examora
