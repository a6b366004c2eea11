/*
 * Grammar helpers shared by the readers and writers of the test text: marker search, flags and
 * prefixes, font lines, alignment words and map rows. A font line holds colour, height, face, size
 * and four style flags joined by the separator, and reading derives the height from the size.
 */
#include "test_format.h"

#include "formats.h"
#include "strict_int.h"

#include <algorithm>

namespace examora {

QString limitedTakeText(int times)
{
    return AccessTexts::kMayTake + u' ' + QString::number(times) + AccessTexts::kTimesSuffix;
}

int findMarker(const QStringList& lines, QStringView marker, int from)
{
    for (int i = qMax(0, from); i < lines.size(); ++i) {
        // Comparing sizes first rejects most lines cheaply, and a line holding the marker plus
        // other text never matches; only lines of the marker's exact length are compared, ignoring
        // case.
        if (lines[i].size() == marker.size() &&
            QStringView(lines[i]).compare(marker, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString lineAt(const QStringList& lines, int index)
{
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

bool isFlagYes(QStringView line)
{
    return line == TestLiterals::kYes;
}

QString flagText(bool yes)
{
    return yes ? TestLiterals::kYes : TestLiterals::kNo;
}

bool hasPrefix(QStringView line, QStringView prefix)
{
    return line.startsWith(prefix);
}

QString withoutPrefix(QStringView line, QStringView prefix)
{
    // The qMin keeps a line shorter than the prefix from slicing past its end; such a line gives
    // an empty text.
    return line.sliced(qMin(prefix.size(), line.size())).toString();
}

int fontHeightForPoints(int points)
{
    // A size from a damaged file may be anything; keep the height a plain int.
    constexpr double kLargestHeight = 1e6;
    const double pixels = std::clamp(points * 96.0 / 72.0, -kLargestHeight, kLargestHeight);
    // Example: 8 points give 10.67 pixels, which rounds to 11 and is stored as -11, the height of
    // the default FontSpec.
    return -static_cast<int>(roundHalfEven(pixels));
}

FontSpec makeFont(const QString& face, int points, int color)
{
    FontSpec font;
    font.face = face;
    font.size = points;
    font.height = fontHeightForPoints(points);
    font.color = color;
    return font;
}

FontLineRead readFontLine(QStringView line)
{
    FontLineRead result;
    if (!line.startsWith(TestLiterals::kFontPrefix))
        return result;
    // From here on, a line that carries the font prefix but fails to parse is Malformed rather
    // than NotAFont.
    result.status = FontLineRead::Status::Malformed;
    const QList<QStringView> fields =
        line.sliced(TestLiterals::kFontPrefix.size()).split(TestLiterals::kSeparator);
    if (fields.size() < 4)
        return result;
    const auto color = parseStrictInt(fields[0]);
    const auto height = parseStrictInt(fields[1]);
    const auto size = parseStrictInt(fields[3]);
    if (!color || !height || !size)
        return result;
    // The stored height field must be an integer but its value is not used; makeFont derives the
    // height from the size.
    FontSpec font = makeFont(fields[2].toString(), *size, *color);
    if (fields.size() > 4) {
        const QStringView flags = fields.last();
        bool* const styles[] = {&font.bold, &font.italic, &font.underline, &font.strikeOut};
        for (int i = 0; i < 4 && i < flags.size(); ++i) {
            if (flags[i] == u'+') {
                // Each '+' clears all four styles before setting its own, so only the last '+'
                // among the first four characters survives: "+-+-" gives underline alone.
                font.bold = font.italic = font.underline = font.strikeOut = false;
                *styles[i] = true;
            }
        }
    }
    result.status = FontLineRead::Status::Ok;
    result.font = font;
    return result;
}

QString writeFontLine(const FontSpec& font)
{
    const int styleCount =
        int(font.bold) + int(font.italic) + int(font.underline) + int(font.strikeOut);
    // With two or more styles set, all four flags are written as '-', since the line can name only
    // one style.
    const auto flag = [styleCount](bool style) { return styleCount == 1 && style ? u'+' : u'-'; };
    const QString& sep = TestLiterals::kSeparator;
    return TestLiterals::kFontPrefix + QString::number(font.color) + sep +
           QString::number(font.height) + sep + font.face + sep + QString::number(font.size) + sep +
           flag(font.bold) + flag(font.italic) + flag(font.underline) + flag(font.strikeOut);
}

QString alignmentText(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return TestLiterals::kAlignCenter;
    case TextAlignment::Right:
        return TestLiterals::kAlignRight;
    case TextAlignment::Left:
        // Left, like any value outside the three named cases, leaves the switch and gets the left
        // text below.
        break;
    }
    return TestLiterals::kAlignLeft;
}

std::optional<TextAlignment> alignmentFromText(QStringView text)
{
    if (text == TestLiterals::kAlignLeft)
        return TextAlignment::Left;
    if (text == TestLiterals::kAlignCenter)
        return TextAlignment::Center;
    if (text == TestLiterals::kAlignRight)
        return TextAlignment::Right;
    return std::nullopt;
}

QStringList splitMapRow(QStringView row)
{
    QStringList ids;
    qsizetype start = 0;
    for (;;) {
        const qsizetype separator = row.indexOf(TestLiterals::kSeparator, start);
        if (separator < 0)
            break;
        ids.append(row.sliced(start, separator - start).toString());
        start = separator + TestLiterals::kSeparator.size();
    }
    // Text after the last separator is dropped: "a<,>b<,>c" gives only a and b.
    return ids;
}

QString joinMapRow(const QStringList& cells)
{
    QString row;
    for (const QString& cell : cells) {
        // Empty cells are skipped, so ["a", "", "b"] becomes "a<,>b<,>" and splits back into two
        // ids.
        if (!cell.isEmpty())
            row += cell + TestLiterals::kSeparator;
    }
    return row;
}

} // namespace examora
