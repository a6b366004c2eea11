#pragma once
// Names in Russian alphabetical order, the same on every machine (no locale):
// letter case is ignored, Ё stands with Е (after it only when the names are
// otherwise equal), digits come before Latin letters and Latin letters before
// Cyrillic ones; names equal but for letter case put capitals first.

#include <QStringView>

namespace examora {

// Negative when `a` comes before `b`, 0 when they are the same text, positive after.
int compareRussian(QStringView a, QStringView b);
inline bool russianLess(QStringView a, QStringView b)
{
    return compareRussian(a, b) < 0;
}

} // namespace examora
