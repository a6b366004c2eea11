#pragma once
// The texts the shared windows and dialogs show: the login pad, the path
// settings, the question screen, the font dialog and the standard boxes.

#include <QString>
#include <QStringList>

namespace examora {

// Round buttons.
inline const QString kHelpCaption = QStringLiteral(" справка");
inline const QString kExitCaption = QStringLiteral(" выход");

// Standard buttons.
inline const QString kOkCaption = QStringLiteral("ОК");
inline const QString kCancelCaption = QStringLiteral("Отмена");
inline const QString kYesCaption = QStringLiteral("Да");
inline const QString kNoCaption = QStringLiteral("Нет");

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

// Start-up lines on standard error; %1 the installation folder, %2 the persons folder.
inline const QString kLoginShownLine =
    QStringLiteral("Окно входа показано. Папка установки: %1; папка пользователей: %2");
inline const QString kNoQtTranslationLine =
    QStringLiteral("Перевод Qt на русский язык не найден (пакет qt6-translations-l10n): "
                   "стандартные кнопки останутся на английском.");

} // namespace examora
