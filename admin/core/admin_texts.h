#pragma once
// The administrator program's own texts: titles and messages.

#include "common/core/common_texts.h"
#include "common/core/exit_question.h"
#include "common/core/login.h" // the login messages shared with the login dialog

#include <QString>
#include <QStringList>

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
// Added to kExportFailed and kDeleteFailed: why. %1: the reason.
inline const QString kReasonDetail = QStringLiteral("\n\n%1");
inline const QString kDeleteFailed = QStringLiteral("Запись о пользователе не удалена.");
inline const QString kAutoPasswordInvalid =
    QStringLiteral("В поле \"Символов в автопароле:\" должно стоять целое число от 3 до 30.");

// The accounts window: captions, menu and buttons.
inline const QString kEditCaption = QStringLiteral(" Редактировать запись");
inline const QString kNewCaption = QStringLiteral(" Новая запись");
inline const QString kUserMenu = QStringLiteral("Пользователь");
inline const QString kNewRecordCommand = QStringLiteral("Новая запись");
inline const QString kDenyCommand = QStringLiteral("Запретить доступ");
inline const QString kDeleteMenuItem = QStringLiteral("Удалить доступ");
inline const QString kDeleteButtonCaption = QStringLiteral("Удалить запись");
inline const QString kFloppyCommand = QStringLiteral("Создать ключевой диск");
inline const QString kImportMenuItem = QStringLiteral("Загрузить список из CSV...");
inline const QString kPrintCommand = QStringLiteral("Печатать список");
inline const QString kOptionsMenuItem = QStringLiteral("Настройки");
inline const QString kHelpMenuItem = QStringLiteral("Справка по Examora");
inline const QString kExitMenuItem = QStringLiteral("Выход");
inline const QString kAutoPasswordCaption = QStringLiteral("Символов в автопароле:");
inline const QString kAutoPasswordHint = QStringLiteral(
    "Количество цифр в пароле, который назначается автоматически при вводе нового пользователя");
inline const QString kCsvFilter = QStringLiteral("Списки CSV (*.csv *.CSV);;Все файлы (*)");

// The account grid's column headers.
inline const QStringList kGridHeaders = {QStringLiteral(" Файл"), QStringLiteral(" Имя"),
                                         QStringLiteral(" Пароль"), QStringLiteral(" Статус"),
                                         QStringLiteral(" Подразделение/группа")};

// The record dialog.
inline const QString kNameCaption = QStringLiteral("Имя:");
inline const QString kPasswordCaption = QStringLiteral("Пароль:");
inline const QString kRoleCaption = QStringLiteral("Статус:");
inline const QString kGroupCaption = QStringLiteral("Подразделение/группа:");
inline const QString kRecordOkCaption = QStringLiteral("Ок");

// The about box.
inline const QString kModuleCaption = QStringLiteral("Модуль:");
inline const QString kAboutText = QStringLiteral(
    "Examora характеризуется системным подходом к разделению доступа. Предоставляется "
    "возможность дифференцировать доступ к ресурсам и функциям программы как для отдельных "
    "пользователей так и для целых групп пользователей");

// The account list's label of an account without a group.
inline const QString kNoGroup = QStringLiteral("без группы");

// Loading a class list.
// %1: the key file's name; %2: why it cannot be read.
inline const QString kImportUnreadableKeyFile =
    QStringLiteral("Ключевой файл %1 не читается, поэтому нельзя проверить, "
                   "что пароли не повторяются: %2");
inline const QString kImportTooManyFields =
    QStringLiteral("больше трёх полей (имя, группа, пароль)");
inline const QString kImportMultilineField = QStringLiteral("поле занимает несколько строк");
inline const QString kImportNoName = QStringLiteral("нет имени");
// The headings a class list's first row may give its columns (name, group,
// password), letter case ignored: such a row is a header, not a student.
inline const QList<QStringList> kImportColumnHeadings = {
    {QStringLiteral("ФИО"), QStringLiteral("Имя"), QStringLiteral("name")},
    {QStringLiteral("Группа"), QStringLiteral("Подразделение/группа"), QStringLiteral("group")},
    {QStringLiteral("Пароль"), QStringLiteral("password")},
};
// %1: the role asked for; %2 and %3: the two roles a list may give.
inline const QString kImportWrongRole =
    QStringLiteral("Роль \"%1\" нельзя дать при загрузке списка: только \"%2\" или \"%3\".");
inline const QString kImportNoFreePassword =
    QStringLiteral("не удалось подобрать свободный пароль");
// %1: the password.
inline const QString kImportPasswordInUse = QStringLiteral("пароль %1 уже используется");
// %1: the line number in the list; %2: why no account was made from it.
inline const QString kImportProblemLine = QStringLiteral("строка %1: %2");
// %1: why the list was not loaded.
inline const QString kImportFailed = QStringLiteral("Список не загружен: %1");
// %1: the number of accounts created.
inline const QString kImportCreated = QStringLiteral("Создано записей: %1.");
inline const QString kImportSkippedHeading =
    QStringLiteral("\nНе созданы (ничего из этих строк не записано):\n");

// Key files that could not be read.
inline const QString kSkippedKeyFilesText =
    QStringLiteral("Эти ключевые файлы не удалось прочитать; при входе в программы "
                   "они пропускаются, и их владельцы не могут войти:");
// A field of an account that Windows-1251 cannot hold; %1: the field's name; %2: its text.
inline const QString kUnencodableFieldText =
    QStringLiteral("Поле \"%1\" содержит символ, которого нет в кодировке Windows-1251: %2");
// A field the programs could not read back; %1: the field's name, %2: the
// longest it may be, %3: its length.
inline const QString kFieldTooLongText =
    QStringLiteral("Поле \"%1\" длиннее %2 символов (%3): запись не сохранена.");
// %1: the field's name; %2: the character, as an escape such as \x1b.
inline const QString kFieldControlText =
    QStringLiteral("Поле \"%1\" содержит управляющий символ %2: запись не сохранена.");
// %1: the bound in bytes.
inline const QString kKeyFileTooLargeText = QStringLiteral(
    "Ключевой файл получился бы больше %1 байт, чем его читают программы: запись не сохранена.");
// %1: the PersonsFolder.
inline const QString kPersonsFolderNotWritableText =
    QStringLiteral("Нет права записи в папку учётных записей %1: ничего не записано. "
                   "Учётные записи записывают администраторы и преподаватели (члены группы "
                   "examora).");
inline const QString kNameField = QStringLiteral("Имя");
inline const QString kPasswordField = QStringLiteral("Пароль");
inline const QString kGroupField = QStringLiteral("Подразделение/группа");
inline const QString kRoleField = QStringLiteral("Статус");
inline const QString kOwnerField = QStringLiteral("Владелец");
// Added to kFloppyFailed. %1: the disk; %2: the error.
inline const QString kFloppyWriteDetail = QStringLiteral("\n\nДиск: %1\n%2");
// %1: the places searched.
inline const QString kNoKeyDiskDetail = QStringLiteral("\n\nСъёмный диск не найден; искали в: %1");
// A missing piece of the printed list; %1: the folder; %2: the file's name.
inline const QString kMissingPieceText = QStringLiteral("Нет файла %1%2");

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

// Extra time and large size ("Пользователь → Дополнительное время…").
inline const QString kExtraTimeMenuItem = QStringLiteral("Дополнительное время…");
inline const QString kExtraTimeTitle = QStringLiteral("Дополнительное время");
inline const QString kExtraTimeHeader = QStringLiteral(" Доп. время");
inline const QString kExtraTimeForAccount = QStringLiteral("Для этой учётной записи");
inline const QString kExtraTimeForGroup = QStringLiteral("Для всей группы «%1»");
inline const QString kExtraTimeNone = QStringLiteral("Нет (время теста)");
inline const QString kExtraTimeFactorChoice = QStringLiteral("Множитель ×");
inline const QString kExtraTimeMinutesChoice = QStringLiteral("Добавить минут +");
inline const QString kExtraTimeNoLimitChoice = QStringLiteral("Без ограничения времени");
inline const QString kExtraTimeScaleCaption = QStringLiteral("Размер окна теста:");
inline const QString kExtraTimeRule = QStringLiteral(
    "Действует на каждый тест с контролем времени, кроме тестов с фиксированным временем. "
    "Настройка учётной записи важнее настройки её группы.");
// %1: "Name (group)".
inline const QString kExtraTimeNotYours = QStringLiteral(
    "Учётной записи %1 больше нет среди тех, которые Вы ведёте; ничего не записано.");
inline const QString kExtraTimeNoGroup =
    QStringLiteral("У этой учётной записи нет группы; ничего не записано.");
inline const QString kExtraTimeGroupNotYours = QStringLiteral(
    "В группе «%1» есть учётные записи, которые ведёте не Вы; задайте время каждой своей "
    "учётной записи отдельно.");
// The grid's mark: %1 the group's setting; %2 the size in percent.
inline const QString kExtraTimeOfGroup = QStringLiteral("%1 (группа)");
inline const QString kScaleMark = QStringLiteral("размер %1 %");

} // namespace examora::admin
