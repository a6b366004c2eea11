/*
 * Two transitions for a mark: a change turns Off into Red, and a blink tick swaps Red and Black.
 */
#include "attention_marks.h"

namespace examora::editor {

Mark markAfterChange(Mark mark)
{
    return mark == Mark::Off ? Mark::Red : mark;
}

Mark blinked(Mark mark)
{
    switch (mark) {
    case Mark::Red:
        return Mark::Black;
    case Mark::Black:
        return Mark::Red;
    case Mark::Off:
        break;
    }
    return Mark::Off;
}

} // namespace examora::editor
