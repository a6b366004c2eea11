// Cell texts cut to their column, ratio bars and the browser's small decisions.

#include "stats/core/browser_settings.h"
#include "stats/core/list_drawing.h"

#include <gtest/gtest.h>

using namespace examora::stats;

namespace {

// Every character is 5 pixels wide.
int fiveEach(const QString& text)
{
    // Counting UTF-16 units keeps the widths easy to trace: "Иванов" is 6 × 5 = 30 pixels, and
    // "..." is 15.
    return static_cast<int>(text.size()) * 5;
}

} // namespace

// The expectations leave 2 pixels of the column unused. For example, at 31 the limit is 29: the
// full 30 pixels do not fit, "Ив..." at 25 does, and "Ива..." at 30 would not.
TEST(ListDrawing, TextsWiderThanTheirColumnEndInEllipsis)
{
    struct Case
    {
        const char* text;
        int columnWidth;
        const char* expected;
    };
    // At 17 the limit is 15, so "..." alone still fits. At 16 the limit is 14, so the result is
    // empty rather than a clipped ellipsis.
    const Case cases[] = {
        {"Иванов", 32, "Иванов"}, // 30 pixels fit in 32 − 2
        {"Иванов", 31, "Ив..."},  // 25 pixels of "Ив..." fit in 29
        {"Иванов", 17, "..."},    // the whole text is used up; "..." still fits
        {"Иванов", 16, ""},       // narrower than "...": nothing
        {"Иванов", 0, ""},        {"", 0, ""},
    };
    for (const Case& c : cases) {
        // The trace names the text and width, so a failure inside the loop points at its case.
        SCOPED_TRACE(::testing::Message() << c.text << " in " << c.columnWidth);
        EXPECT_EQ(shortenedCellText(QString::fromUtf8(c.text), c.columnWidth, fiveEach),
                  QString::fromUtf8(c.expected));
    }
}

// Ratios are written with a decimal comma. In a 120-pixel cell the expected lengths equal ratio ×
// 117, rounded with halves to even: 0.2 × 117 = 23.4 gives 23, 0.7 × 117 = 81.9 gives 82.
TEST(ListDrawing, BarLengthAndColourFollowTheShareOfTheCell)
{
    struct Case
    {
        const char* ratio;
        int cellWidth;
        int length;
        BarColour colour;
    };
    // Text that is not a number, zero and negatives all expect an empty lime bar. A huge value
    // expects a length of 100000 instead of an overflowing int.
    const Case cases[] = {
        {"1", 120, 117, BarColour::Red},     // 117 / 115 > 0.75
        {"0,25", 120, 29, BarColour::Green}, // 29 / 115 > 0.25
        {"0,2", 120, 23, BarColour::Lime},
        {"0,5", 120, 58, BarColour::Yellow}, // 58,5 to the even 58; 58 / 115 > 0.5
        {"0,7", 120, 82, BarColour::Yellow},
        {"1", 2000, 117, BarColour::Lime}, // the wide time column stays lime
        {"нет", 120, 0, BarColour::Lime},
        {"0", 120, 0, BarColour::Lime},
        {"1E300", 120, 100000, BarColour::Red}, // a garbled file: a capped bar, not an overflow
        {"-1", 120, 0, BarColour::Lime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ratio << " in " << c.cellWidth);
        const RatioBar bar = ratioBar(QString::fromUtf8(c.ratio), c.cellWidth);
        EXPECT_EQ(bar.length, c.length);
        EXPECT_EQ(bar.colour, c.colour);
    }
}

TEST(BrowserSettings, RolesIntervalsAndWidths)
{
    // Only the two exact role texts pass. The lower-case spelling and the empty role are refused.
    EXPECT_TRUE(roleMaySeeResults("Администратор"));
    EXPECT_TRUE(roleMaySeeResults("Преподаватель"));
    for (const char* role : {"Студент", "Нет доступа", "", "администратор"})
        EXPECT_FALSE(roleMaySeeResults(QString::fromUtf8(role))) << role;

    // Off gives no interval at all, while the other choices give milliseconds.
    EXPECT_EQ(autoRefreshInterval(AutoRefreshChoice::Off), std::nullopt);
    EXPECT_EQ(autoRefreshInterval(AutoRefreshChoice::EverySecond), 1000);
    EXPECT_EQ(autoRefreshInterval(AutoRefreshChoice::EveryTenSeconds), 10000);
    EXPECT_EQ(autoRefreshInterval(AutoRefreshChoice::EveryMinute), 60000);
    EXPECT_EQ(autoRefreshInterval(AutoRefreshChoice::EveryTenMinutes), 600000);

    // The expected values fit (width − 275) ÷ 2 with halves to even and negatives clamped to 0.
    // For example, (601 − 275) ÷ 2 = 163, and 100 gives 0.
    EXPECT_EQ(nameColumnWidth(600), 162); // 162,5 to the even neighbour
    EXPECT_EQ(nameColumnWidth(601), 163);
    EXPECT_EQ(nameColumnWidth(100), 0);
    EXPECT_EQ(nameColumnWidthBesideScores(800), 160); // (800 − 80 − 125 − 275) ÷ 2
    EXPECT_EQ(nameColumnWidthBesideScores(600), 100);
    EXPECT_EQ(questionColumnWidth(500), 300);
    EXPECT_EQ(questionColumnWidth(200), 0);
    EXPECT_EQ(loggedInHint("Петрова Анна", "Преподаватель"), "Петрова Анна (Преподаватель)");
}
