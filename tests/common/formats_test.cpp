/*
 * Pins down the text formats of numbers, dates and counts, which use a decimal comma and Russian
 * word forms. Formatting and parsing are tested as pairs, so what formatScore, formatDateTime and
 * formatSeconds write can be read back. Bad input gives an empty optional, except for the lenient
 * parsers, which fall back to zero.
 */
#include "common/core/formats.h"
#include "common/core/strict_int.h"

#include <gtest/gtest.h>

using namespace examora;

TEST(Formats, ScorePattern)
{
    // Scores keep at most two decimals with the zeros after them dropped. 1.005 is stored as a
    // double just below 1.005, so it formats as "1". -0.001 rounds to "0", not "-0".
    const std::pair<double, const char*> cases[] = {
        {2.5, "2,5"},     {3, "3"},           {0, "0"},
        {-1.25, "-1,25"}, {1.005, "1"},       {12345.678, "12345,68"},
        {-0.001, "0"},    {100000, "100000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatScore(value), QString::fromUtf8(text)) << value;
}

TEST(Formats, GeneralForm)
{
    EXPECT_EQ(formatGeneral(2.5), "2,5");
    EXPECT_EQ(formatGeneral(3), "3");
    EXPECT_EQ(formatGeneral(0), "0");
    // The sum is not exactly 0.3 in binary, but the shortest form that reads back to it is
    // printed.
    EXPECT_EQ(formatGeneral(0.1 + 0.2), "0,3");
    EXPECT_EQ(formatGeneral(1e20), "1E20");
    EXPECT_EQ(formatGeneral(-1.5e-7), "-1,5E-7");
}

TEST(Formats, ParseDecimalTakesTheCommaOnly)
{
    EXPECT_EQ(parseDecimal(u"0,5"), 0.5);
    EXPECT_EQ(parseDecimal(u"-2"), -2.0);
    EXPECT_EQ(parseDecimal(u" 3 "), 3.0);
    EXPECT_EQ(parseDecimal(u"1E3"), 1000.0);
    EXPECT_EQ(parseDecimal(u",5"), 0.5);
    for (const char16_t* bad : {u"1.5", u"", u"abc", u"1,2,3", u"-", u"1e", u"5 раз"})
        EXPECT_FALSE(parseDecimal(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    // The safe wrapper turns a refused text, here one with a decimal point, into 0.0.
    EXPECT_EQ(SafeStrToFloat(u"1.5"), 0.0);
}

TEST(Formats, RoundHalfEven)
{
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.51), 3);
}

TEST(Formats, DatesAndTimes)
{
    // The hour is written without a leading zero, while the day, month, minutes and seconds are
    // padded.
    const QDateTime moment(QDate(2026, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(formatDateTime(moment), "07.03.2026 9:05:03");
    EXPECT_EQ(parseDateTime(u"07.03.2026 9:05:03"), moment);
    EXPECT_EQ(parseDateTime(u"07.03.2026"), QDateTime(QDate(2026, 3, 7), QTime(0, 0)));
    EXPECT_FALSE(parseDateTime(u"2026-03-07 9:05:03").has_value());
    EXPECT_FALSE(parseDateTime(u"07.03.2026 25:00:00").has_value());
    EXPECT_EQ(formatSeconds(3723), "1:02:03");
    EXPECT_EQ(formatSeconds(0), "0:00:00");
    EXPECT_EQ(parseSeconds(u"1:02:03"), 3723);
    // With two fields the text is read as hours and minutes, so "0:10" gives 600 seconds, not 10.
    EXPECT_EQ(parseSeconds(u"0:10"), 600);
    EXPECT_FALSE(parseSeconds(u"1:60:00").has_value());
    EXPECT_FALSE(parseSeconds(u"abc").has_value());
}

TEST(StrictInt, AcceptsOnlyWholeIntegers)
{
    EXPECT_EQ(parseStrictInt(u"25"), 25);
    EXPECT_EQ(parseStrictInt(u"-10"), -10);
    EXPECT_EQ(parseStrictInt(u"+7"), 7);
    EXPECT_EQ(parseStrictInt(u"-2147483648"), INT_MIN);
    // Blanks, a decimal comma, hex, the value one past INT_MAX and non-ASCII digits are all
    // refused. A leading plus sign is accepted.
    for (const char16_t* bad : {u"", u" 1", u"1 ", u"1,0", u"-", u"2147483648", u"0x10", u"١"})
        EXPECT_FALSE(parseStrictInt(bad).has_value()) << QString::fromUtf16(bad).toStdString();
    EXPECT_EQ(parseLenientInt(u"x"), 0);
}

TEST(Formats, RussianNounFormsFollowTheNumber)
{
    const NounForms points{QStringLiteral("балл"), QStringLiteral("балла"),
                           QStringLiteral("баллов")};
    const std::pair<const char*, const char*> cases[] = {
        {"0", "баллов"},   {"1", "балл"},     {"2", "балла"},    {"4", "балла"},
        {"5", "баллов"},   {"11", "баллов"},  {"12", "баллов"},  {"14", "баллов"},
        {"21", "балл"},    {"22", "балла"},   {"25", "баллов"},  {"101", "балл"},
        {"111", "баллов"}, {"112", "баллов"}, {"2,5", "балла"},  {"0,25", "балла"},
        {"1,5", "балла"},  {"-1", "балл"},    {"-12", "баллов"}, {"1000001", "балл"},
    };
    // The form depends on the last two digits of the number. Numbers ending in 1, but not 11, take
    // the first form (1, 21, 101, -1). Numbers ending in 2 to 4, but not 12 to 14, take the
    // second. Everything else, including 11 to 14 and 111, takes the third. Any fractional number
    // takes the second form.
    for (const auto& [number, form] : cases)
        EXPECT_EQ(nounFormFor(QString::fromUtf8(number), points), QString::fromUtf8(form))
            << number;

    const NounForms questions{QStringLiteral("вопрос"), QStringLiteral("вопроса"),
                              QStringLiteral("вопросов")};
    // countOf writes the number, a space and the form that nounFormFor picks for it.
    EXPECT_EQ(countOf(1, questions), QStringLiteral("1 вопрос"));
    EXPECT_EQ(countOf(2, questions), QStringLiteral("2 вопроса"));
    EXPECT_EQ(countOf(5, questions), QStringLiteral("5 вопросов"));
    EXPECT_EQ(countOf(111, questions), QStringLiteral("111 вопросов"));
    EXPECT_EQ(nounFormFor(qint64(23), questions), QStringLiteral("вопроса"));
}
