/*
 * Maps the Windows font families that tests name to installed families with the same metrics, and
 * builds the list a font dialog offers.
 */
#include "font_families.h"

namespace examora {

const QList<FontFamily>& windowsFontFamilies()
{
    // The list is built once, on the first call, and shared by both functions below.
    static const QList<FontFamily> families = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    };
    return families;
}

QString metricCompatibleFamily(const QString& family)
{
    for (const FontFamily& windows : windowsFontFamilies()) {
        // The match ignores case; an unknown family comes back unchanged.
        if (windows.name.compare(family, Qt::CaseInsensitive) == 0)
            return windows.standsInWith;
    }
    return family;
}

QStringList offeredFontFamilies(const QStringList& installed, const QString& current)
{
    QStringList offered;
    auto offer = [&offered](const QString& family) {
        // Empty names are skipped and duplicates are compared ignoring case, so a current family
        // of "arial" adds nothing after "Arial".
        if (!family.isEmpty() && !offered.contains(family, Qt::CaseInsensitive))
            offered.append(family);
    };
    for (const FontFamily& windows : windowsFontFamilies())
        offer(windows.name);
    offer(current);
    for (const QString& family : installed)
        offer(family);
    return offered;
}

} // namespace examora
