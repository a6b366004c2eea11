#pragma once
// A test file's FontSpec as a QFont and back, and its text alignment as Qt's.
// Sizes are device-independent pixels at 96 pixels per inch, never read from
// the screen.

#include "common/core/test_format.h"

#include <QColor>
#include <QFont>

namespace examora {

QFont fontFromSpec(const FontSpec& spec);
QColor fontColor(const FontSpec& spec);
// The FontSpec of a font chosen in a dialog, with its colour.
FontSpec specFromFont(const QFont& font, const QColor& color);
Qt::Alignment qtAlignment(TextAlignment alignment);

} // namespace examora
