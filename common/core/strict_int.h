#pragma once
// Whole-number conversions of file lines.

#include <QStringView>

#include <optional>

namespace examora {

// The whole text must be a decimal integer with an optional sign, in the
// 32-bit range; nothing else is accepted (no blanks).
std::optional<int> parseStrictInt(QStringView text);

// The integer, or 0 when the text is no integer.
int parseLenientInt(QStringView text);

} // namespace examora
