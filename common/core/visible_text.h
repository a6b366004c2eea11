#pragma once
// Text from a file shown where control characters would act instead of being
// seen (a terminal, a message): each such character as a visible escape.

#include <QString>
#include <QStringView>

namespace examora {

// Whether the character is a control: C0 (NUL, TAB, ESC, ...), DEL, C1, or a
// bidirectional override or isolate that reorders what follows it.
bool isControlCharacter(QChar c);

// The text with every control character written as "\xNN" (or "\u{NNNN}"
// above 0xFF). With `keepLines`, line ends ("\n", "\r\n") and TAB stay as
// they are, so that lines and columns of the output keep their shape.
QString withVisibleControls(QStringView text, bool keepLines = false);

// The first control character of the text as its escape, or an empty text.
QString firstControlCharacter(QStringView text);

} // namespace examora
