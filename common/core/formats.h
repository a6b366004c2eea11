#pragma once
// Numbers, dates and times as every program of the suite writes and reads
// them: the comma is the decimal separator, dates are dd.MM.yyyy and times
// H:mm:ss, independent of the machine's locale.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace examora {

// Nearest whole number, halves to the even neighbour.
qint64 roundHalfEven(double value);

// "####0.##": at most two decimals, no trailing zeros, no thousands separator.
QString formatScore(double value);
// At most `decimals` decimals (0..9), the last rounded half to even, no trailing zeros
// ("0,6543" for 0.65434 with four); a number too large for that many decimals
// in the general form.
QString formatRounded(double value, int decimals);
// The shortest general form with up to 15 significant digits ("2,5", "3", "1E20").
QString formatGeneral(double value);
// A number with the decimal comma (optional sign, optional exponent, blanks
// around it allowed); a point is not a separator.
std::optional<double> parseDecimal(QStringView text);
// The number, or 0 when the text is no number.
double SafeStrToFloat(QStringView text);

QString formatShortDate(const QDate& date);        // dd.MM.yyyy
QString formatLongTime(const QTime& time);         // H:mm:ss
QString formatDateTime(const QDateTime& dateTime); // date, blank, time
std::optional<QDate> parseShortDate(QStringView text);
std::optional<QTime> parseLongTime(QStringView text);
std::optional<QDateTime> parseDateTime(QStringView text);

// A span of whole seconds shown as a time of day, H:mm:ss (wraps after 24 hours).
QString formatSeconds(qint64 seconds);
// Seconds of an H:mm:ss or H:mm text.
std::optional<qint64> parseSeconds(QStringView text);

// The Russian noun forms that go with a number: "1 вопрос", "2 вопроса", "5 вопросов".
struct NounForms
{
    QString one;  // 1, 21, 101 ... (not 11)
    QString few;  // 2-4, 22-24 ... (not 12-14), and every number with a fraction ("2,5 балла")
    QString many; // 0, 5-20, 25-30, 111 ...
};
// The form for a number as it is shown ("12", "-1", "2,5").
QString nounFormFor(QStringView numberText, const NounForms& forms);
QString nounFormFor(qint64 number, const NounForms& forms);
// The number and its noun: "2 вопроса".
QString countOf(qint64 number, const NounForms& forms);

} // namespace examora
