#include "russian_order.h"

#include <QChar>

namespace examora {
namespace {

constexpr char16_t kSmallYo = u'ё';
constexpr char16_t kSmallYe = u'е';

char16_t folded(QChar c)
{
    return c.toLower().unicode();
}

// The letter as the alphabet orders it: small, Ё as Е.
char16_t alphabetic(QChar c)
{
    const char16_t small = folded(c);
    return small == kSmallYo ? kSmallYe : small;
}

// Compares the texts position by position with `weight`; a text that is the
// start of the other comes first.
template <typename Weight> int compareBy(QStringView a, QStringView b, Weight weight)
{
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int wa = weight(a[i]);
        const int wb = weight(b[i]);
        if (wa != wb)
            return wa < wb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int compareRussian(QStringView a, QStringView b)
{
    if (const int letters = compareBy(a, b, [](QChar c) { return int(alphabetic(c)); }))
        return letters;
    // Otherwise equal: Е before Ё.
    if (const int yo = compareBy(a, b, [](QChar c) { return folded(c) == kSmallYo ? 1 : 0; }))
        return yo;
    // Capitals before small letters.
    if (const int caps = compareBy(a, b, [](QChar c) { return c.isUpper() ? 0 : 1; }))
        return caps;
    return compareBy(a, b, [](QChar c) { return int(c.unicode()); });
}

} // namespace examora
