#pragma once
// The large-size mode of the test window: the title, the question window,
// its fonts, answer rows and picture all scaled by one factor, 100 % to 300 %
// (an account's own size from the accommodations, or Ctrl++ / Ctrl+- during
// the test). The question screen then scrolls where the window no longer fits.

#include "common/core/question_view.h"

namespace examora {

constexpr int kScaleStepPercent = 25;

// `percent` moved by `steps` steps of 25 %, kept within 100..300.
int steppedScale(int percent, int steps);

FontSpec scaledFont(const FontSpec& font, int percent);
TitleLook scaledTitleLook(const TitleLook& look, int percent);
QuestionView scaledQuestionView(const QuestionView& view, int percent);

} // namespace examora
