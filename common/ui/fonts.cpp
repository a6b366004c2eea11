#include "fonts.h"

#include "colors.h"

#include "common/core/font_families.h"

#include <algorithm>
#include <cmath>

namespace examora {

QFont fontFromSpec(const FontSpec& spec)
{
    QFont font;
    // A Windows family shows with the installed font of its metrics.
    font.setFamilies({spec.face, metricCompatibleFamily(spec.face)});
    // No screen shows a letter taller than this; a damaged file must not ask for more.
    constexpr int kLargestPixelSize = 1000;
    font.setPixelSize(std::clamp(std::abs(fontHeightForPoints(spec.size)), 1, kLargestPixelSize));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    return font;
}

QColor fontColor(const FontSpec& spec)
{
    return colorFromWindowsValue(spec.color);
}

FontSpec specFromFont(const QFont& font, const QColor& color)
{
    int points = font.pointSize();
    if (points <= 0)
        points = qRound(font.pixelSize() * 72.0 / 96.0);
    FontSpec spec = makeFont(font.family(), points, windowsValueFromColor(color));
    spec.bold = font.bold();
    spec.italic = font.italic();
    spec.underline = font.underline();
    spec.strikeOut = font.strikeOut();
    return spec;
}

Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace examora
