#pragma once
// The texts the shared windows and dialogs show: the login pad, the path
// settings, the question screen, the font dialog and the standard boxes.

#include "common/core/formats.h" // NounForms

#include <QString>
#include <QStringList>

namespace examora {

// The nouns the summary of an attempt counts, in the forms that go with a number
// (the tester's results window and the statistics program's detail).
inline const NounForms kQuestionForms{QStringLiteral("вопрос"), QStringLiteral("вопроса"),
                                      QStringLiteral("вопросов")};
inline const NounForms kPointForms{QStringLiteral("балл"), QStringLiteral("балла"),
                                   QStringLiteral("баллов")};

// Round buttons.
inline const QString kHelpCaption = QStringLiteral(" справка");
inline const QString kExitCaption = QStringLiteral(" выход");

// Standard buttons.
inline const QString kOkCaption = QStringLiteral("ОК");
inline const QString kCancelCaption = QStringLiteral("Отмена");
inline const QString kYesCaption = QStringLiteral("Да");
inline const QString kNoCaption = QStringLiteral("Нет");

// The programs' help menu; the About item also titles the About box.
inline const QString kHelpMenuItem = QStringLiteral("Справка по Examora      ");
inline const QString kAboutMenuItem = QStringLiteral("О программе");

// The login window and its key pad.
inline const QString kLoginTitle = QStringLiteral("Введите пароль");
inline const QString kBackSpaceHint = QStringLiteral("Удалить последний символ пароля");
inline const QString kResetHint = QStringLiteral("Очистить пароль");
inline const QString kFloppyHint = QStringLiteral("Использовать ключевую дискету");

// The key disk choice.
inline const QString kKeyDiskTitle = QStringLiteral("Ключевой диск");
inline const QString kKeyDiskQuestion = QStringLiteral("На какой диск записать ключевой файл?");

// The path settings dialog.
inline const QString kSettingsWindowTitle = QStringLiteral(" Настройки");
inline const QString kSettingsTitle = QStringLiteral("Examora: Настройки");
inline const QStringList kSettingsExplanation = {
    QString(),
    QStringLiteral("  В этом окне Вам предоставлена возможность редактировать "),
    QStringLiteral("  ссылки на папки содержащие ресурсы Examora."),
    QStringLiteral("  Данные папки могут быть расположены как локально на "),
    QStringLiteral("  Вашем компьютере, так и в любом доступном месте сети."),
};
inline const QString kRunFolderCaption = QStringLiteral("Компоненты:");
inline const QString kPersonsFolderCaption = QStringLiteral("Пароли:");
inline const QString kTestsFolderCaption = QStringLiteral("Тесты:");
inline const QString kResultsFolderCaption = QStringLiteral("Статистика:");
inline const QString kSettingsOkCaption = QStringLiteral("Ок");

// The question screen.
inline const QString kGridHint = QStringLiteral(
    "Выбор варианта ответа осуществляется ДВОЙНЫМ щелчком мыши или клавишей <ENTER>");
inline const QString kTabsHint = QStringLiteral(
    "Можно отвечать на вопросы в любом порядке, но нельзя вернуться к уже отвеченному вопросу...");
inline const QString kExitHint = QStringLiteral("Хотите завершить тест прямо сейчас?");
inline const QString kHelpTextHint = QStringLiteral("Справка");
inline const QString kTimeCaption = QStringLiteral("Время:");
inline const QString kScoreCaption = QStringLiteral("Баллов:");
inline const QString kMaximumCaption = QStringLiteral("Всего баллов:");
inline const QString kConfirmationCaption =
    QStringLiteral("Если Вы уверены, то подтвердите свой выбор здесь");

// The font dialog.
inline const QString kFontTitle = QStringLiteral("Шрифт");
inline const QString kColorButtonCaption = QStringLiteral("Цвет…");
inline const QString kPointsSuffix = QStringLiteral(" пт");
inline const QStringList kFontStyles = {QStringLiteral("обычный"), QStringLiteral("жирный"),
                                        QStringLiteral("курсив"), QStringLiteral("подчёркнутый"),
                                        QStringLiteral("зачёркнутый")};
inline const QString kFontSample = QStringLiteral("АаБбВв AaBbCc 123");
inline const QString kFontFamilyCaption = QStringLiteral("Шрифт:");
inline const QString kFontSizeCaption = QStringLiteral("Размер:");
inline const QString kFontStyleCaption = QStringLiteral("Начертание:");
inline const QString kFontColorCaption = QStringLiteral("Цвет:");

// The login.
inline const QString kWrongPasswordText =
    QStringLiteral("Ваш пароль не принят.\nВ доступе отказано.");
inline const QString kWrongPasswordTitle = QStringLiteral(" Неверный пароль!");
inline const QString kDeniedText = QStringLiteral("Ваш доступ аннулирован администратором.");
inline const QString kDeniedTitle = QStringLiteral("Неверный пароль!");
inline const QString kNoKeyFilesTitle = QStringLiteral("Examora: Нет доступа");
// %1: the persons folder.
inline const QString kNoKeyFilesText =
    QStringLiteral("В папке паролей %1 нет ни одного ключевого файла (*.KEY).\n"
                   "Проверьте путь \"Пароли:\" в настройках.");

// Checks of the path settings; the reasons follow the folder's name.
inline const QString kNoSeparatorReason =
    QStringLiteral("путь не оканчивается разделителем (\\ или /), и имена файлов сольются с "
                   "последним именем пути");
inline const QString kMissingFolderReason = QStringLiteral("папка не существует");
inline const QString kNotAFolderReason = QStringLiteral("это не папка");
inline const QString kUnreadableFolderReason = QStringLiteral("папку нельзя прочитать");
inline const QString kReadOnlyFolderReason = QStringLiteral("в папку нельзя записывать");
inline const QString kNoKeyFilesReason =
    QStringLiteral("в папке нет ни одного ключевого файла (*.KEY): никто не сможет войти");
// %1: the problems, one a line.
inline const QString kPathSettingsQuestion = QStringLiteral(
    "Программы не смогут работать с этими папками:\n\n%1\n\nВсё равно записать настройки?");
// %1: the path file.
inline const QString kPathOnSeveralLines =
    QStringLiteral("Путь для файла %1 занимает несколько строк; файл не записан.");
// %1: the path, %2: the character, %3: the path file.
inline const QString kPathNotEncodable = QStringLiteral(
    "Путь «%1» содержит символ «%2», которого нет в кодировке Windows-1251; файл %3 не записан.");

// Reading and writing files; %1 the file, %2 the reason or the bound.
inline const QString kCannotReadFile = QStringLiteral("Не удаётся прочитать файл %1: %2");
inline const QString kFileTooLarge =
    QStringLiteral("Файл %1 больше, чем может быть файл этого вида (%2 байт).");
inline const QString kFileReadError = QStringLiteral("Ошибка чтения файла %1: %2");
inline const QString kCannotWriteFile = QStringLiteral("Не удаётся записать файл %1: %2");
inline const QString kDiskWriteFailed = QStringLiteral("запись на диск не удалась");
inline const QString kBadKeyLine =
    QStringLiteral("Файл %1: первая строка не является целым числом.");
// %1: the line number, %2: the line.
inline const QString kLineNotEncodable =
    QStringLiteral("Строка %1 содержит символ, которого нет в кодировке Windows-1251: %2");

// Laying out an installation's folders; %1: a folder or file, %2: the reason.
inline const QString kLayoutNeedsRoot =
    QStringLiteral("Права папок установки задаются только от имени root (sudo).");
// %1: the group.
inline const QString kLayoutNoGroup =
    QStringLiteral("Группы %1 нет в системе: создайте её (sudo groupadd --system %1).");
inline const QString kLayoutCannotSetMode =
    QStringLiteral("Не удаётся задать владельца и права %1: %2");
inline const QString kLayoutNotAFolder =
    QStringLiteral("%1 — не папка (или символическая ссылка): папки установки не должны вести "
                   "в другие места.");
inline const QString kLayoutSkippedLink =
    QStringLiteral("%1 оставлен как есть: это ссылка или не обычный файл.");
inline const QString kLayoutSkippedHardLink =
    QStringLiteral("%1 оставлен как есть: у файла есть другие имена (жёсткие ссылки).");
inline const QString kLayoutSkippedDeep =
    QStringLiteral("%1 оставлена как есть: слишком глубоко вложена.");
// The installation folder.
inline const QString kCannotEnterInstallation =
    QStringLiteral("Не удаётся перейти в папку установки %1.");
inline const QString kInstallationInCurrentFolder = QStringLiteral("текущая папка");
inline const QString kInstallationFromVariable = QStringLiteral("из переменной %1");
inline const QString kInstallationPackageDefault = QStringLiteral("папка пакета по умолчанию");
inline const QString kInstallationNotFound =
    QStringLiteral("текущая папка; папка установки не найдена");
// %1: the folder, %2: where it comes from.
inline const QString kInstallationFolderLine = QStringLiteral("Папка установки: %1 (%2)");
inline const QString kInstallationWithoutSystem = QStringLiteral(", в ней нет папки SYSTEM");

// Start-up lines on standard error; %1 the installation folder, %2 the persons folder.
inline const QString kLoginShownLine =
    QStringLiteral("Окно входа показано. Папка установки: %1; папка пользователей: %2");
inline const QString kNoQtTranslationLine =
    QStringLiteral("Перевод Qt на русский язык не найден (пакет qt6-translations-l10n): "
                   "стандартные кнопки останутся на английском.");

// A command line (a question's external help) that could not be started.
// %1: the command line; %2: why.
inline const QString kCommandNotStarted = QStringLiteral("Не удалось запустить «%1»: %2");
inline const QString kEmptyCommandLine = QStringLiteral("пустая командная строка");

} // namespace examora
