#pragma once
// The administrator program's own texts: titles and messages.

#include "common/core/exit_question.h"
#include "common/core/login.h" // the login messages shared with the login dialog

#include <QString>

namespace examora::admin {

inline const QString kAdminTitle = QStringLiteral("Examora. Администрирование");
inline const QString kApplicationTitle = QStringLiteral("Администрирование");
inline const QString kTeacherWindowCaption = QStringLiteral(" Пароли и пользователи");
// The tab that lists every group: a Cyrillic "В" followed by the Latin "CE".
inline const QString kAllTab = QStringLiteral("В") + QStringLiteral("CE");

inline const QString kPasswordInUseText =
    QStringLiteral("Такой пароль уже используется кем-то в системе. Выберите себе другой пароль.");
inline const QString kDenyQuestion =
    QStringLiteral("Если Вы ответите \"Да\", то доступ этого пользователя в систему будет "
                   "аннулирован!\nЗапретить доступ?");
inline const QString kDeniedDone = QStringLiteral("Доступ аннулирован!");
inline const QString kDeleteQuestion =
    QStringLiteral("Если Вы ответите \"Да\", то этот доступ в систему будет аннулирован, а запись "
                   "о пользователе удалена!\nУдалить доступ?");
inline const QString kDeletedDone =
    QStringLiteral("Доступ аннулирован. Запись о пользователе удалена!");
inline const QString kFloppyDone = QStringLiteral("Ключевой диск создан.");
inline const QString kFloppyFailed =
    QStringLiteral("Попытка создать ключевой диск была неудачна. У Вас проблемы с диском!");
inline const QString kExportFailed = QStringLiteral("Не могу переслать документ в WORD!");
inline const QString kAutoPasswordInvalid =
    QStringLiteral("В поле \"Символов в автопароле:\" должно стоять целое число от 3 до 30.");

// This program words the exit question its own way.
inline const ExitQuestion kExitQuestion = exitQuestion(
    kAdminTitle, QStringLiteral("Уверены ли Вы, что хотите завершить работу с нашей программой?"));

inline const QString kHelpTitle = QStringLiteral("Examora");
inline const QString kHelpText = QStringLiteral(
    "Examora поставляется без справочных материалов: на их подготовку не нашлось спонсора.\n"
    "Если Вы заинтересованы в развитии программы и готовы оплатить работу, автор сможет "
    "закончить справку и другие функции.\n"
    "С вопросами обращайтесь к разработчику: как с ним связаться, сказано в разделе "
    "\"Contact\" файла README.");

} // namespace examora::admin
