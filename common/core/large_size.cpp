/*
 * Scales the test window's sizes and fonts by a whole percentage, rounding each value to the
 * nearest integer. steppedScale moves the percentage by steps and clamps it. The scaled* functions
 * copy their input and replace only the sizes, so texts, colours and placements pass through
 * unchanged.
 */
#include "large_size.h"

#include "common/core/accommodations.h"

#include <QtGlobal>

namespace examora {
namespace {

int scaled(int value, int percent)
{
    // 64-bit arithmetic keeps a large value times the percentage from overflowing int;
    // non-negative values round half up, so 14 at 125 % gives (1750 + 50) / 100 = 18.
    return int((qint64(value) * percent + 50) / 100);
}

} // namespace

int steppedScale(int percent, int steps)
{
    // Example: 150 % with steps 2 gives 150 + 2 * 25 = 200, unless that lies beyond
    // kMaxScalePercent.
    return qBound(kMinScalePercent, percent + steps * kScaleStepPercent, kMaxScalePercent);
}

FontSpec scaledFont(const FontSpec& font, int percent)
{
    FontSpec result = font;
    result.height = scaled(font.height, percent);
    result.size = scaled(font.size, percent);
    return result;
}

TitleLook scaledTitleLook(const TitleLook& look, int percent)
{
    TitleLook result = look;
    result.titleFont = scaledFont(look.titleFont, percent);
    result.titleX = scaled(look.titleX, percent);
    result.titleY = scaled(look.titleY, percent);
    result.shadowOffset = scaled(look.shadowOffset, percent);
    return result;
}

QuestionView scaledQuestionView(const QuestionView& view, int percent)
{
    QuestionView result = view;
    result.questionFont = scaledFont(view.questionFont, percent);
    result.answerFont = scaledFont(view.answerFont, percent);
    result.textHeight = scaled(view.textHeight, percent);
    result.rowHeight = scaled(view.rowHeight, percent);
    result.windowWidth = scaled(view.windowWidth, percent);
    result.windowHeight = scaled(view.windowHeight, percent);
    // The copy holds a picture exactly when the source does, so both optionals are engaged here.
    if (result.picture) {
        result.picture->width = scaled(view.picture->width, percent);
        result.picture->height = scaled(view.picture->height, percent);
    }
    return result;
}

} // namespace examora
