#pragma once
// The font families that tests name. Tests come from Windows and name its
// families ("Arial", "Times New Roman"); on another system a font with the
// same widths stands in for each, so that texts keep their size.

#include <QList>
#include <QString>
#include <QStringList>

namespace examora {

struct FontFamily
{
    QString name;         // as a test names it
    QString standsInWith; // the installed family of the same metrics
};

// The Windows families the test format uses, in the order a font dialog offers them.
const QList<FontFamily>& windowsFontFamilies();

// The family that shows `family` here: its stand-in for a Windows family, else itself.
QString metricCompatibleFamily(const QString& family);

// The families a font dialog offers: the Windows families, then `current`
// when it is none of them, then the installed ones not yet offered.
QStringList offeredFontFamilies(const QStringList& installed, const QString& current);

} // namespace examora
