/*
 * Tests the helpers for the test file's text format. They cover finding section markers, the
 * "+"/"-" flags and line prefixes, and font lines written and read at 96 pixels per inch. They
 * also cover the rows of the question map joined by "<,>".
 */
#include "common/core/test_format.h"

#include <gtest/gtest.h>

using namespace examora;

TEST(TestFormat, FindsMarkersIgnoringCase)
{
    const QStringList lines = {"=>ТЕСТ", "x", "=>карта вопросов", "=>КАРТА ВОПРОСОВ "};
    EXPECT_EQ(findMarker(lines, TestLiterals::kMap), 2);
    // Searching from index 3 finds nothing: the marker's case is ignored, but the trailing blank
    // on that line is not.
    EXPECT_EQ(findMarker(lines, TestLiterals::kMap, 3), -1);
    EXPECT_EQ(findMarker(lines, TestLiterals::kTest), 0);
    // Indexes outside the list give an empty line rather than failing.
    EXPECT_EQ(lineAt(lines, 10), "");
    EXPECT_EQ(lineAt(lines, -1), "");
}

TEST(TestFormat, FlagsAndPrefixes)
{
    EXPECT_TRUE(isFlagYes(u"+"));
    // Only an exact "+" counts as yes; a blank after it does not.
    EXPECT_FALSE(isFlagYes(u"+ "));
    EXPECT_FALSE(isFlagYes(u""));
    EXPECT_EQ(flagText(false), "-");
    EXPECT_TRUE(hasPrefix(u"?>текст", TestLiterals::kQuestionPrefix));
    EXPECT_EQ(withoutPrefix(u"!>", TestLiterals::kAnswerPrefix), "");
    EXPECT_EQ(withoutPrefix(u"->Вопрос id: 12", TestLiterals::kVariantHeader), "12");
    // "->Вопрос id: " is 13 characters, the arrow and the trailing blank included.
    EXPECT_EQ(TestLiterals::kVariantHeader.size(), 13);
    EXPECT_EQ(limitedTakeText(3), "может сдавать 3 раз(а)");
}

TEST(TestFormat, FontLinesAtNinetySixPixelsPerInch)
{
    FontSpec title = makeFont("Arial", 18, 16777215);
    title.bold = true;
    EXPECT_EQ(writeFontLine(title), "/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---");
    // 14 points give 14 * 96 / 72, about 18.7, written rounded as -19.
    EXPECT_EQ(writeFontLine(makeFont("Arial", 14, 0)), "/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----");

    FontSpec boldItalic = title;
    boldItalic.italic = true;
    // A font that is both bold and italic is written with all four style flags "-".
    EXPECT_TRUE(writeFontLine(boldItalic).endsWith("<,>----"));
    FontSpec italic = makeFont("Arial", 10, 0);
    italic.italic = true;
    EXPECT_TRUE(writeFontLine(italic).endsWith("<,>-+--"));
}

TEST(TestFormat, ReadsFontLines)
{
    const FontLineRead title = readFontLine(u"/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---");
    ASSERT_EQ(title.status, FontLineRead::Status::Ok);
    EXPECT_EQ(title.font.color, 16777215);
    EXPECT_EQ(title.font.face, "Arial");
    EXPECT_EQ(title.font.size, 18);
    EXPECT_EQ(title.font.height, -24);
    EXPECT_TRUE(title.font.bold);

    // The size decides the height; the last "+" gives the only style.
    const FontLineRead sized = readFontLine(u"/\\ШРИФТ/\\255<,>-99<,>Times<,>12<,>++-+");
    ASSERT_EQ(sized.status, FontLineRead::Status::Ok);
    // 12 points give 12 * 96 / 72 = 16, so the -99 in the line is not used.
    EXPECT_EQ(sized.font.height, -16);
    EXPECT_FALSE(sized.font.bold);
    EXPECT_TRUE(sized.font.strikeOut);

    const FontLineRead notFont = readFontLine(u"Arial");
    EXPECT_EQ(notFont.status, FontLineRead::Status::NotAFont);
    // A line that is not a font line gives NotAFont with the default font, MS Sans Serif at height
    // -11.
    EXPECT_EQ(notFont.font.face, "MS Sans Serif");
    EXPECT_EQ(notFont.font.height, -11);

    for (const char16_t* bad :
         {u"/\\ШРИФТ/\\", u"/\\ШРИФТ/\\x<,>-19<,>Arial<,>14<,>----", u"/\\ШРИФТ/\\0<,>-19<,>Arial"})
        EXPECT_EQ(readFontLine(bad).status, FontLineRead::Status::Malformed);
    // The style flags may be missing: a line ending after the size still reads.
    EXPECT_EQ(readFontLine(u"/\\ШРИФТ/\\0<,>-19<,>Arial<,>14").status, FontLineRead::Status::Ok);

    // Sizes from damaged files keep the height within range.
    EXPECT_EQ(readFontLine(u"/\\ШРИФТ/\\0<,>-19<,>Arial<,>2147483647").font.height, -1000000);
    EXPECT_EQ(readFontLine(u"/\\ШРИФТ/\\0<,>-19<,>Arial<,>-2147483648").font.height, 1000000);
}

TEST(TestFormat, MapRows)
{
    EXPECT_EQ(splitMapRow(u"12<,>5<,>"), (QStringList{"12", "5"}));
    EXPECT_EQ(splitMapRow(u" 1<,>"), QStringList{" 1"});
    // Text after the last separator is dropped, while leading blanks are kept.
    EXPECT_EQ(splitMapRow(u"3<,>tail"), QStringList{"3"});
    EXPECT_EQ(splitMapRow(u""), QStringList{});
    // Empty fields are left out when joining, and each field written ends in "<,>".
    EXPECT_EQ(joinMapRow({"3", "", "7"}), "3<,>7<,>");
    EXPECT_EQ(joinMapRow({"", ""}), "");
}
