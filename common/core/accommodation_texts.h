#pragma once
// The texts of extra time, large size and fixed-time tests (accommodations.h),
// shown by the tester, the administrator program and examora-cli.

#include <QString>

namespace examora {

// Accommodations (extra time, large size, fixed-time tests).
inline const QString kExtraTimeFactor = QStringLiteral("×%1");      // %1: "1,5"
inline const QString kExtraTimeMinutes = QStringLiteral("+%1 мин"); // %1: minutes
inline const QString kExtraTimeNoLimit = QStringLiteral("без ограничения");
// %1: the limit used, %2: the test's own, both in minutes.
inline const QString kTimeExtendedNote = QStringLiteral("продлено: %1 мин вместо %2");
// %1: the test's own limit in minutes.
inline const QString kTimeUnlimitedNote = QStringLiteral("продлено: без ограничения вместо %1 мин");
inline const QString kFactorRefused =
    QStringLiteral("Множитель времени «%1» не принят: нужно число от 1 до 10 с десятичной запятой, "
                   "не больше двух знаков после запятой (например 1,5).");
inline const QString kExtraMinutesRefused =
    QStringLiteral("Дополнительное время «%1» не принято: нужно целое число минут от 1 до 1440.");
inline const QString kScaleRefused =
    QStringLiteral("Размер «%1» не принят: нужно целое число процентов от 100 до 300.");
// %1: the key file name, %2: the PersonsFolder.
inline const QString kUnknownAccount =
    QStringLiteral("Учётной записи %1 нет в папке пользователей %2.");
inline const QString kUnknownGroup = QStringLiteral("Группы «%1» нет ни у одной учётной записи.");
inline const QString kUnknownTest = QStringLiteral("Файла теста %1 нет.");
inline const QString kEmptyAccommodationName =
    QStringLiteral("Не указано, для кого (или для какого теста) эта настройка.");
// %1: the file, %2: the line number, %3: the line.
inline const QString kAccommodationsDamaged = QStringLiteral(
    "Файл дополнительного времени %1 повреждён (строка %2: «%3»); его настройки не действуют.");
inline const QString kAccommodationsNotChanged =
    QStringLiteral("%1\nИсправьте или удалите этот файл, прежде чем менять настройки.");
// %1: the name that Windows-1251 cannot hold.
inline const QString kAccommodationNotEncodable = QStringLiteral(
    "Имя «%1» содержит символ, которого нет в кодировке Windows-1251; настройка не записана.");

} // namespace examora
