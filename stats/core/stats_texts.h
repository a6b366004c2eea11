#pragma once
// The statistics program's own texts: titles, captions and messages.

#include "common/core/exit_question.h"

#include <QString>
#include <QStringList>

namespace examora::stats {

inline const QString kStatsTitle = QStringLiteral("Статистика тестирования");
inline const ExitQuestion kExitQuestion = exitQuestion(kStatsTitle);

// The count label before a login admits the user.
inline const QString kCountBeforeLogin = QStringLiteral("  Всего записей: ??");
inline const QString kLoginHint = QStringLiteral("Ввести пароль");
inline const QString kChooseTestForAnalysis =
    QStringLiteral("Выберите тест в фильтре или запись этого теста в списке.");

// Captions of the save dialogs and their messages, with the offered file names.
inline const QString kResultsExportCaption = QStringLiteral("Экспорт в CSV");
inline const QString kResultsExportFile = QStringLiteral("Результаты.csv");
inline const QString kAnalysisExportCaption = QStringLiteral("Анализ вопросов в CSV");
inline const QString kAnalysisExportFile = QStringLiteral("Анализ вопросов.csv");
inline const QString kQuestionRowsExportCaption = QStringLiteral("Ответы по вопросам в CSV");
inline const QString kQuestionRowsExportFile = QStringLiteral("Ответы по вопросам.csv");
inline const QString kCsvFilesFilter = QStringLiteral("CSV (*.csv)");
inline const QString kReportCaption = QStringLiteral("Печать отчёта");
inline const QString kReportFile = QStringLiteral("Отчёт.pdf");
inline const QString kPdfFilesFilter = QStringLiteral("PDF (*.pdf)");
// %1: the report's file.
inline const QString kReportNotOpened =
    QStringLiteral("Отчёт записан в файл %1, но открыть его не удалось.");

inline const QString kHelpTitle = QStringLiteral("Examora");
inline const QString kHelpText =
    QStringLiteral("Система Examora распространяется без справочных материалов: у проекта нет "
                   "спонсора, который оплатил бы их подготовку.\nВопросы по работе программ "
                   "можно направить разработчику: как с ним связаться, сказано в разделе "
                   "\"Contact\" файла README.");

inline const QString kAboutModule = QStringLiteral(
    "В модуле реализованы базовые возможности по анализу результатов и контролю за ходом "
    "тестирования. Реализация полномасштабного статистического инструментария отложена до "
    "появления у автора какого-либо материального стимула к развитию проекта.");

// The main window's captions, menu commands and the time-span strip.
inline const QString kCurrentResultsTab = QStringLiteral("Текущие результаты тестирования");
inline const QString kTimeSpanCaption = QStringLiteral(" Выборка за: ");
// Units after the year, month, day, hour and minute fields of the time span.
inline const QString kTimeSpanUnits[] = {QStringLiteral("год"), QStringLiteral("мес."),
                                         QStringLiteral("день"), QStringLiteral("час."),
                                         QStringLiteral("минут")};
inline const QString kPasswordCaption = QStringLiteral(" пароль");
inline const QString kNameCaption = QStringLiteral("Имя:");
inline const QString kTestCaption = QStringLiteral("Тест:");
// Headings of the record's question grid; the first column has none.
inline const QStringList kQuestionGridHeadings = {QString(), QStringLiteral(" Вопрос"),
                                                  QStringLiteral(" Баллов"), QStringLiteral(" Из"),
                                                  QStringLiteral(" Время")};
inline const QString kRecordTab = QStringLiteral("Запись");
inline const QString kAnalysisTab = QStringLiteral("Анализ вопросов");
inline const QString kRefreshCommand = QStringLiteral("Обновить данные");
inline const QString kAutoRefreshMenu = QStringLiteral("Автообновление");
inline const QString kEverySecondChoice = QStringLiteral("1 секунда");
inline const QString kEveryTenSecondsChoice = QStringLiteral("10 секунд");
inline const QString kEveryMinuteChoice = QStringLiteral("1 минута");
inline const QString kEveryTenMinutesChoice = QStringLiteral("10 минут");
inline const QString kDeleteCommand = QStringLiteral("Удалить запись");
inline const QString kExportMenu = QStringLiteral("Экспорт");
inline const QString kAnalysisExportCommand = QStringLiteral("Анализ вопросов в CSV…");
inline const QString kQuestionRowsExportCommand = QStringLiteral("Ответы по вопросам в CSV…");
inline const QString kResultsExportCommand = QStringLiteral("Экспорт в CSV…");
inline const QString kSettingsCommand = QStringLiteral("Настройки");
inline const QString kHelpCommand = QStringLiteral("Справка по Examora      ");
inline const QString kAboutTitle = QStringLiteral("О программе");
inline const QString kExitCommand = QStringLiteral("Выход");
inline const QString kModuleCaption = QStringLiteral("Модуль:");

// The item analysis page: the test's caption and the note under its figures.
inline const QString kAnalysisTestCaption = QStringLiteral("Тест: ");
inline const QString kAnalysisMarksNote =
    QStringLiteral("Отмечены вопросы с решаемостью ниже 0,2 или выше 0,9 и с "
                   "различением ниже 0,2; различение — при 10 попытках и более.");

// Deleting a record. %1: the user's name cell, %2: the test, %3: the result file.
inline const QString kDeletionQuestion =
    QStringLiteral("Удалить запись «%1», тест «%2» (файл %3)? Восстановить её будет нельзя.");
inline const QString kDeletionTitle = QStringLiteral("Статистика тестирования: Удаление");
// %1: the result file.
inline const QString kAlreadyDeleted = QStringLiteral("Файла %1 больше нет: запись уже удалена.");
// %1: the result file.
inline const QString kChangedSinceShown =
    QStringLiteral("Файл %1 изменился после того, как запись была показана, и не "
                   "удалён. Проверьте запись и удалите её снова.");
// %1: the result file, %2: the system's reason.
inline const QString kCannotDelete = QStringLiteral("Не удалось удалить файл %1: %2");

} // namespace examora::stats
