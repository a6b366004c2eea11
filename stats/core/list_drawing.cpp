/*
 * Works out what list cells draw: texts cut to their column by repeated measuring with a given
 * width function, and ratio bars whose length comes from the ratio and whose colour comes from the
 * bar's share of the cell.
 */
#include "list_drawing.h"

#include "common/core/formats.h"

#include <algorithm>

namespace examora::stats {

QString shortenedCellText(const QString& text, int columnWidth,
                          const std::function<int(const QString&)>& textWidth)
{
    // Two pixels stay free, so a text exactly columnWidth − 2 wide is kept whole.
    const int available = columnWidth - 2;
    if (textWidth(text) <= available)
        return text;
    QString rest = text;
    // One character is removed per try and every try is measured; once the rest is empty the last
    // try is "..." alone.
    while (!rest.isEmpty()) {
        rest.chop(1);
        if (textWidth(rest + kEllipsis) <= available)
            return rest + kEllipsis;
    }
    return QString();
}

std::optional<double> ratioValue(const QString& ratioText)
{
    return parseDecimal(ratioText);
}

RatioBar ratioBar(const QString& ratioText, int cellWidth)
{
    return ratioBar(ratioValue(ratioText), cellWidth);
}

RatioBar ratioBar(std::optional<double> ratio, int cellWidth)
{
    RatioBar bar;
    if (!ratio)
        return bar;
    // Capped before rounding: a garbled ratio must not overflow the whole number.
    bar.length = static_cast<int>(roundHalfEven(std::clamp(*ratio * kBarScale, 0.0, 100000.0)));
    // Five pixels are not inner; a cell of five pixels or less keeps the length but the default
    // Lime colour. Example: ratio 1 gives 117 pixels; in a 205-pixel cell share = 117 / 200 =
    // 0.585, so Yellow.
    const int inner = cellWidth - 5;
    if (inner <= 0)
        return bar;
    const double share = static_cast<double>(bar.length) / inner;
    if (share > 0.75)
        bar.colour = BarColour::Red;
    else if (share > 0.5)
        bar.colour = BarColour::Yellow;
    else if (share > 0.25)
        bar.colour = BarColour::Green;
    return bar;
}

} // namespace examora::stats
