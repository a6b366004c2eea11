#pragma once
// The two attention marks of the editor's toolbar, for unsaved and for
// unpreviewed changes: off (a white frame) or on, blinking between red and
// black.

namespace examora::editor {

enum class Mark
{
    Off,   // white
    Red,   // on, blinking
    Black, // on, blinking
};

// A change of the text switches an off mark on; an on mark blinks on.
Mark markAfterChange(Mark mark);
// A tick of the blink timer: an on mark swaps red and black.
Mark blinked(Mark mark);

} // namespace examora::editor
