#pragma once
// What the cells of the results list and the question grid draw: texts cut
// with "..." to their column, and the ratio bars with their colours.

#include <QString>

#include <functional>
#include <optional>

namespace examora::stats {

inline const QString kEllipsis = QStringLiteral("...");
constexpr int kBarScale = 117; // pixels of a ratio of 1

// The text of a cell `columnWidth` pixels wide: unchanged when it fits in
// the width − 2; otherwise its last characters are removed until the rest
// followed by "..." fits, and "..." is appended. When even "..." does not
// fit, nothing is shown.
QString shortenedCellText(const QString& text, int columnWidth,
                          const std::function<int(const QString&)>& textWidth);

enum class BarColour
{
    Lime,
    Green,
    Yellow,
    Red
};

struct RatioBar
{
    int length = 0; // pixels; 0 when the text is no number
    BarColour colour = BarColour::Lime;
};

// The bar of a ratio cell `cellWidth` pixels wide: the ratio × 117 pixels,
// coloured by its share of the cell's inner width (width − 5): green above
// a quarter, yellow above a half, red above three quarters.
RatioBar ratioBar(const QString& ratioText, int cellWidth);
// The same for a ratio already read; nothing draws no bar.
RatioBar ratioBar(std::optional<double> ratio, int cellWidth);
// The value of a ratio cell's text, or nothing when it is no number.
std::optional<double> ratioValue(const QString& ratioText);

} // namespace examora::stats
