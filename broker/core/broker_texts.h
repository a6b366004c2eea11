/*
 * Holds the fixed refusal texts as inline constants, so every file that includes this header
 * shares one QString per text. Those containing %1 or %2 are templates that the caller fills
 * through QString::arg before the text goes out.
 */
#pragma once
// The broker's reasons for refusing a request; the tester shows them as they
// are, examora-cli prints them.

#include <QString>

namespace examora::broker {

inline const QString kReasonTooLong = QStringLiteral("Запрос длиннее допустимого.");
inline const QString kReasonNotJson = QStringLiteral("Запрос не является объектом JSON.");
inline const QString kReasonUnknownRequest = QStringLiteral("Неизвестный запрос.");
// The %1 here takes the name of the field that should not be in the request. The %1 in
// kReasonBadField takes the name of a field that is missing or malformed.
inline const QString kReasonUnknownField = QStringLiteral("Лишнее поле запроса: %1.");
inline const QString kReasonBadField = QStringLiteral("Поле %1 отсутствует или неверно.");
// Two placeholders, filled in order by two arg calls: %1 is the protocol version the request
// gives, and %2 is the one the broker supports.
inline const QString kReasonVersion =
    QStringLiteral("Версия протокола %1 не поддерживается (нужна %2).");
inline const QString kReasonHelloFirst = QStringLiteral("Сначала нужен запрос hello.");
inline const QString kReasonLoginFirst = QStringLiteral("Сначала нужно войти по паролю.");
inline const QString kReasonNotAdmitted =
    QStringLiteral("Роль \"%1\" не допускается к тестированию.");
inline const QString kReasonLoginLimit =
    QStringLiteral("Слишком много неверных паролей; начните работу заново.");
inline const QString kReasonLoginDuringAttempt =
    QStringLiteral("Во время попытки сменить пользователя нельзя.");
// The %1 takes the whole path as the request named it.
inline const QString kReasonOutside = QStringLiteral("Путь %1 лежит вне папок установки.");
inline const QString kReasonUnknownTest = QStringLiteral("Теста %1 нет среди доступных Вам.");
inline const QString kReasonOneAttempt =
    QStringLiteral("В этом сеансе попытка уже начата; для новой начните работу заново.");
inline const QString kReasonNoAttempt = QStringLiteral("Попытка не идёт.");
// This text and the next two take a question position in %1. kReasonNoRow takes an answer row
// number instead.
inline const QString kReasonNoPosition = QStringLiteral("Вопроса %1 нет в этой попытке.");
inline const QString kReasonNotOnScreen = QStringLiteral("Вопрос %1 сейчас не показан.");
inline const QString kReasonAnswered = QStringLiteral("На вопрос %1 уже дан ответ.");
inline const QString kReasonNoRow = QStringLiteral("Варианта ответа %1 нет у этого вопроса.");
inline const QString kReasonOneRow =
    QStringLiteral("На этот вопрос выбирается один вариант ответа.");
inline const QString kReasonNoChoice = QStringLiteral("Ответ не выбран.");
inline const QString kReasonTimeUp = QStringLiteral("Время вышло; ответ не принят.");
inline const QString kReasonRunning =
    QStringLiteral("Результаты показываются по окончании попытки.");
inline const QString kReasonNoOpenAttempt = QStringLiteral("Прерванной попытки этого теста нет.");
inline const QString kReasonNotOwn =
    QStringLiteral("Прерванная попытка принадлежит другому пользователю.");
inline const QString kReasonNotSaved = QStringLiteral("Ответ не записан в файл результата.");

} // namespace examora::broker
