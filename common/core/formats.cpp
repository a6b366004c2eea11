/*
 * Converts numbers, dates, times and second counts to and from the suite's fixed text forms, with
 * a comma as the decimal separator whatever the machine locale, and picks the Russian noun form
 * for a count. formatRounded falls back to formatGeneral for values too large to scale.
 * parseLongTime and parseDateTime build on parseSeconds and parseShortDate. nounFormFor judges the
 * number as it is shown, so fractions can be told apart. Each parser returns an empty optional
 * unless the whole text matches its form.
 */
#include "formats.h"

#include <QLocale>

#include <cmath>

namespace examora {

qint64 roundHalfEven(double value)
{
    // Examples: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    return static_cast<qint64>(std::nearbyint(value)); // default rounding mode: to nearest even
}

QString formatScore(double value)
{
    QString text = QString::number(value, 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative value such as -0.001 prints as "-0.00", is cut to "-0" and becomes "0"
    // here.
    if (text == u"-0")
        text = QStringLiteral("0");
    text.replace(u'.', u',');
    return text;
}

QString formatRounded(double value, int decimals)
{
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // unit is 10 to the power of decimals; 0.65434 with four decimals scales to 6543.4, rounds to
    // 6543 and prints "0" plus ",6543".
    const double scaled = value * static_cast<double>(unit);
    // Written as a negated less-than so that NaN, which fails every comparison, also takes the
    // general form; the bound keeps the scaled value well inside qint64.
    if (!(std::abs(scaled) < 1e17))
        return formatGeneral(value);
    const qint64 rounded = roundHalfEven(scaled);
    // Digits come from the magnitude and the sign from the rounded value, so -0.004 with two
    // decimals rounds to 0 and prints "0" with no sign.
    const qint64 magnitude = rounded < 0 ? -rounded : rounded;
    QString text = QString::number(magnitude / unit);
    QString fraction = QString::number(magnitude % unit).rightJustified(decimals, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u',' + fraction;
    if (rounded < 0)
        text.prepend(u'-');
    return text;
}

QString formatGeneral(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    const qsizetype exponentAt = text.indexOf(u'e');
    if (exponentAt >= 0) {
        // Qt writes e+20 / e-05; the short form is E20 / E-5.
        QString mantissa = text.left(exponentAt);
        // Trace: 1e20 prints "1e+20"; the sign is skipped and leading zeros stripped, giving
        // "1E20"; 1.5e-5 gives "1,5e-05" and then "1,5E-5".
        QStringView exponent = QStringView(text).sliced(exponentAt + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent = exponent.sliced(1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent = exponent.sliced(1);
        text = mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent.toString();
    }
    return text;
}

std::optional<double> parseDecimal(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Check the shape first: digits with one optional comma, optional exponent.
    qsizetype i = 0;
    if (text[i] == u'+' || text[i] == u'-')
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u',') {
        ++i;
        while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            ++i;
            ++digits;
        }
    }
    // Digits on both sides of the comma count together, so "5," and ",5" pass but a lone sign or
    // comma does not.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over rejects the whole text: "2.5" stops at the point.
    if (i != text.size())
        return std::nullopt;
    QString cLocaleText = text.toString();
    cLocaleText.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(cLocaleText, &ok);
    // An exponent such as "1e999" passes the shape check but overflows; it is refused whether the
    // conversion fails or yields infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double SafeStrToFloat(QStringView text)
{
    return parseDecimal(text).value_or(0.0);
}

QString formatShortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString formatLongTime(const QTime& time)
{
    return time.toString(QStringLiteral("H:mm:ss"));
}

QString formatDateTime(const QDateTime& dateTime)
{
    return formatShortDate(dateTime.date()) + u' ' + formatLongTime(dateTime.time());
}

std::optional<QDate> parseShortDate(QStringView text)
{
    const QDate date = QDate::fromString(text.trimmed().toString(), QStringLiteral("d.M.yyyy"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QTime> parseLongTime(QStringView text)
{
    const auto seconds = parseSeconds(text);
    // Hours in parseSeconds have no upper limit; a time of day must stay below 86400 seconds, so
    // "24:00" is refused.
    if (!seconds || *seconds >= 24 * 3600)
        return std::nullopt;
    return QTime(0, 0).addSecs(static_cast<int>(*seconds));
}

std::optional<QDateTime> parseDateTime(QStringView text)
{
    text = text.trimmed();
    const qsizetype blank = text.indexOf(u' ');
    const auto date = parseShortDate(blank < 0 ? text : text.first(blank));
    if (!date)
        return std::nullopt;
    QTime time(0, 0);
    if (blank >= 0) {
        const auto parsed = parseLongTime(text.sliced(blank + 1));
        if (!parsed)
            return std::nullopt;
        time = *parsed;
    }
    return QDateTime(*date, time);
}

QString formatSeconds(qint64 seconds)
{
    // The remainder keeps the sign, so a negative count is shifted up: -1 becomes 86399 and prints
    // "23:59:59".
    seconds %= 24 * 3600;
    if (seconds < 0)
        seconds += 24 * 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<qint64> parseSeconds(QStringView text)
{
    const auto parts = text.trimmed().split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    qint64 total = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        if (!ok || value < 0 || (i > 0 && value > 59) || parts[i].isEmpty())
            return std::nullopt;
        total = total * 60 + value;
    }
    // Two parts are hours and minutes: "1:30" sums to 90 and becomes 5400 seconds; "1:02:03" gives
    // 3723.
    if (parts.size() == 2)
        total *= 60;
    return total;
}

QString nounFormFor(QStringView numberText, const NounForms& forms)
{
    const QStringView text = numberText.trimmed();
    if (text.contains(u',') || text.contains(u'.'))
        return forms.few;
    int lastTwo = 0;
    // Only digits count, so a sign is ignored and "-1" takes the one form; the running remainder
    // keeps the last two digits, so 112 leaves 12.
    for (const QChar c : text) {
        if (c.isDigit())
            lastTwo = (lastTwo * 10 + c.digitValue()) % 100;
    }
    if (lastTwo >= 11 && lastTwo <= 14)
        return forms.many;
    switch (lastTwo % 10) {
    case 1:
        return forms.one;
    case 2:
    case 3:
    case 4:
        return forms.few;
    default:
        return forms.many;
    }
}

QString nounFormFor(qint64 number, const NounForms& forms)
{
    return nounFormFor(QString::number(number), forms);
}

QString countOf(qint64 number, const NounForms& forms)
{
    return QString::number(number) + u' ' + nounFormFor(number, forms);
}

} // namespace examora
