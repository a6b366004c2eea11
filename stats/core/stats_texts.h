#pragma once
// The statistics program's own texts: titles, captions and messages.

#include "common/core/common_texts.h"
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
inline const QString kExitCommand = QStringLiteral("Выход");
inline const QString kModuleCaption = QStringLiteral("Модуль:");

// The item analysis page: the test's caption and the note under its figures.
inline const QString kAnalysisTestCaption = QStringLiteral("Тест: ");
inline const QString kAnalysisMarksNote =
    QStringLiteral("Отмечены вопросы с решаемостью ниже 0,2 или выше 0,9 и с "
                   "различением или корреляцией с остатком ниже 0,2; различение и "
                   "корреляция — при 10 попытках и более.");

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

// A record's detail: the hint and the summary lines' pieces around the record's own values.
inline const QString kRecordWrittenAt = QStringLiteral("Запись от ");
inline const QString kAnsweredPrefix = QStringLiteral("Получены ответы на ");
// The noun after the number as the record gives it ("1 вопрос", "2,5 балла"), then " из ".
inline QString answeredOf(QStringView answered)
{
    return u' ' + nounFormFor(answered, kQuestionForms) + QStringLiteral(" из ");
}
inline const QString kPointsPrefix = QStringLiteral("Заработано ");
inline QString pointsOf(QStringView points)
{
    return u' ' + nounFormFor(points, kPointForms) + QStringLiteral(" из ");
}
inline const QString kTimeNotControlledLine = QStringLiteral("Время не контролировалось");
inline const QString kTimeSpentPrefix = QStringLiteral("Затрачено времени: ");
inline const QString kOutOf = QStringLiteral(" из ");
// %1: the number of lines in the record, %2: the least number it needs.
inline const QString kRecordIncomplete =
    QStringLiteral("запись неполна: в ней %1 строк вместо не менее чем %2.");
// %1: the result file, %2: why it cannot be read.
inline const QString kResultFileSentence = QStringLiteral("Файл %1: %2.");
// %1: the result file, %2: why it cannot be shown.
inline const QString kResultFileReason = QStringLiteral("Файл %1: %2");
inline const QString kEmptyFileReason = QStringLiteral("файл пуст");
inline const QString kBadFirstLineReason = QStringLiteral("первая строка не является целым числом");

// Names of a result file's lines in the reasons a record is skipped.
inline const QString kTestTitleField = QStringLiteral("название теста");
inline const QString kStateField = QStringLiteral("состояние");
inline const QString kUserNameField = QStringLiteral("имя");
inline const QString kGroupField = QStringLiteral("группа");
inline const QString kAnsweredField = QStringLiteral("получено ответов");
inline const QString kQuestionsField = QStringLiteral("число вопросов");
inline const QString kTimeSpentField = QStringLiteral("затраченное время");
inline const QString kTimeLimitField = QStringLiteral("лимит времени");
// %1: the line's name.
inline const QString kMissingLine = QStringLiteral("нет строки «%1»");
// %1: the text found, %2: the line's name.
inline const QString kNotANumber = QStringLiteral("«%1» в строке «%2» не является числом");
// %1: the text found, %2: the line's name.
inline const QString kNotATime = QStringLiteral("«%1» в строке «%2» не является временем");
// %1: the line's name.
inline const QString kZeroLine = QStringLiteral("строка «%1» равна нулю");
// %1: the line's name.
inline const QString kInfiniteQuotient =
    QStringLiteral("частное от деления на строку «%1» не является конечным "
                   "числом");

// Headings of the result list; the first column has none.
inline const QStringList kResultListHeadings = {QString(),
                                                QStringLiteral(" Имя"),
                                                QStringLiteral(" Тест"),
                                                QStringLiteral(" Файл"),
                                                QStringLiteral(" По вопросам"),
                                                QStringLiteral(" Время сдачи"),
                                                QStringLiteral(" По времени"),
                                                QStringLiteral(" Баллы"),
                                                QStringLiteral(" Дата")};
// The count label's pieces before the numbers of records and of skipped files.
inline const QString kRecordCountPrefix = QStringLiteral("  Всего записей: ");
inline const QString kSkippedCountPrefix = QStringLiteral(", пропущено файлов: ");
// The count line's pieces before the numbers of running and of interrupted attempts.
inline const QString kRunningCountPrefix = QStringLiteral(", идут: ");
inline const QString kInterruptedCountPrefix = QStringLiteral(", прерваны: ");
// The detail's caption before the state of an attempt ("идёт", "прервана", "завершена").
inline const QString kAttemptCaption = QStringLiteral("Попытка:");
inline const QString kSkippedFilesHeading =
    QStringLiteral("Пропущены файлы, которые не удалось прочитать:");

// Item analysis: why a question is marked, the grid's headings and hints, the test's figures.
inline const QString kHardReason = QStringLiteral("трудный");
inline const QString kEasyReason = QStringLiteral("лёгкий");
inline const QString kWeakDiscriminationReason = QStringLiteral("слабо различает");
inline const QString kCronbachAlpha = QStringLiteral("альфа Кронбаха");
inline const QStringList kItemAnalysisHeadings = {
    QStringLiteral(" Вар."),      QStringLiteral(" Вопрос"),   QStringLiteral(" Выдан"),
    QStringLiteral(" Отв."),      QStringLiteral(" Ср. балл"), QStringLiteral(" Из"),
    QStringLiteral(" Решаем."),   QStringLiteral(" Различ."),  QStringLiteral(" Корр."),
    QStringLiteral(" Ср. время"), QStringLiteral(" Отметка")};
inline const QStringList kItemAnalysisHeadingHints = {
    QStringLiteral("VariantId вопроса"),
    QStringLiteral("Текст вопроса"),
    QStringLiteral("Сколько раз вопрос выдан"),
    QStringLiteral("Сколько раз на него ответили"),
    QStringLiteral("Средний балл (неотвеченный вопрос — 0 баллов)"),
    QStringLiteral("Наибольший балл за вопрос"),
    QStringLiteral("Решаемость: средний балл ÷ наибольший, от 0 до 1"),
    QStringLiteral("Различение: решаемость у лучших 27 % попыток минус решаемость у "
                   "худших 27 % (попытки с равными баллами на границе группы входят в неё "
                   "долями); при 10 попытках и более"),
    QStringLiteral("Корреляция с остатком: корреляция Пирсона баллов за вопрос с баллами "
                   "попытки без этого вопроса; при 10 попытках и более"),
    QStringLiteral("Среднее время ответа"),
    QStringLiteral("Почему вопрос отмечен")};
inline const QString kAttemptsPrefix = QStringLiteral("Попыток: ");
inline const QString kMeanScorePrefix = QStringLiteral("Средний балл: ");
inline const QString kMedianPrefix = QStringLiteral("Медиана: ");
inline const QString kDeviationPrefix = QStringLiteral("Стандартное отклонение: ");
// The reliability line's pieces around the method's name.
inline const QString kReliabilityPrefix = QStringLiteral("Надёжность (");

// The printed report: its title, lines, sections and the results table.
inline const QString kAllTime = QStringLiteral("за всё время");
// Units after the years, months, days, hours and minutes of the report's time span.
inline const QString kReportSpanUnits[] = {QStringLiteral("лет"), QStringLiteral("мес."),
                                           QStringLiteral("дн."), QStringLiteral("ч"),
                                           QStringLiteral("мин")};
inline const QString kSinceReport = QStringLiteral("с момента отчёта");
inline const QString kSpanPrefix = QStringLiteral("за ");
inline const QStringList kReportResultsHeadings = {
    QStringLiteral("Имя"),      QStringLiteral("Тест"),  QStringLiteral("Баллы"),
    QStringLiteral("Ответы"),   QStringLiteral("Время"), QStringLiteral("Дата"),
    QStringLiteral("Состояние")};
inline const QString kAttemptGoingOn = QStringLiteral("идёт");
inline const QString kAttemptFinished = QStringLiteral("завершена");
inline const QString kAttemptInterrupted = QStringLiteral("прервана");
inline const QString kReportTitle = QStringLiteral("Результаты тестирования");
inline const QString kReportDatePrefix = QStringLiteral("Отчёт от ");
inline const QString kReportGroupPrefix = QStringLiteral("; группа: ");
inline const QString kReportCountPrefix = QStringLiteral("Всего записей: ");
inline const QString kResultsSection = QStringLiteral("Результаты");
inline const QString kAnalysisSectionPrefix = QStringLiteral("Анализ вопросов: ");
inline const QString kReportMarksNote =
    QStringLiteral("Отмечены вопросы с решаемостью ниже 0,2 или выше "
                   "0,9 и с различением или корреляцией с остатком ниже 0,2.");

// The exports: column headings of the spreadsheet form and what was left out.
inline const QStringList kResultExportHeadings = {QStringLiteral("Файл"),
                                                  QStringLiteral("Состояние"),
                                                  QStringLiteral("Имя"),
                                                  QStringLiteral("Группа"),
                                                  QStringLiteral("Тест"),
                                                  QStringLiteral("Получено ответов"),
                                                  QStringLiteral("Число вопросов"),
                                                  QStringLiteral("Баллы"),
                                                  QStringLiteral("Наибольший балл"),
                                                  QStringLiteral("Затрачено времени"),
                                                  QStringLiteral("Лимит времени"),
                                                  QStringLiteral("Дата записи"),
                                                  QStringLiteral("Доля ответов"),
                                                  QStringLiteral("Доля времени")};
inline const QStringList kQuestionRowsExportHeadings = {
    QStringLiteral("Файл"),   QStringLiteral("Имя"),     QStringLiteral("Группа"),
    QStringLiteral("Тест"),   QStringLiteral("Позиция"), QStringLiteral("Вариант"),
    QStringLiteral("Вопрос"), QStringLiteral("Баллы"),   QStringLiteral("Наибольший балл"),
    QStringLiteral("Время")};
inline const QString kAnalysisExportTestHeading = QStringLiteral("Тест");
inline const QStringList kItemAnalysisExportHeadings = {QStringLiteral("Вариант"),
                                                        QStringLiteral("Вопрос"),
                                                        QStringLiteral("Выдан"),
                                                        QStringLiteral("Ответов"),
                                                        QStringLiteral("Средний балл"),
                                                        QStringLiteral("Наибольший балл"),
                                                        QStringLiteral("Решаемость"),
                                                        QStringLiteral("Различение"),
                                                        QStringLiteral("Корреляция с остатком"),
                                                        QStringLiteral("Среднее время"),
                                                        QStringLiteral("Отметка")};
inline const QStringList kTestFigureExportHeadings = {QStringLiteral("Показатель"),
                                                      QStringLiteral("Значение")};
inline const QStringList kTestFigureExportNames = {
    QStringLiteral("Попыток"),    QStringLiteral("Средний балл"),
    QStringLiteral("Медиана"),    QStringLiteral("Стандартное отклонение"),
    QStringLiteral("Надёжность"), QStringLiteral("Метод надёжности")};
inline const QString kExportSkippedHeading =
    QStringLiteral("В файл не вошли результаты, которые не удалось прочитать:");
inline const QString kAnalysisSkippedHeading =
    QStringLiteral("В анализ не вошли результаты, которые не удалось прочитать:");

// The filter lists' first entries.
inline const QString kAllTests = QStringLiteral("Все тесты");
inline const QString kAllGroups = QStringLiteral("Все подразделения/группы");
// The group list's entry for records without a group; choosing it lists those records.
inline const QString kNoGroupEntry = QStringLiteral("(без группы)");

// The summary lines before the first record is shown.
inline const QString kAnsweredLinePlaceholder =
    QStringLiteral("Получены ответы на ?? вопросов из ?? (??%)");
inline const QString kPointsLinePlaceholder = QStringLiteral("Заработано ?? баллов из ?? (??%)");
inline const QString kTimeLinePlaceholder = QStringLiteral("Затрачено времени: ?? из ?? (??%)");

} // namespace examora::stats
