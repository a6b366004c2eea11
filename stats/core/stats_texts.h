#pragma once
// The statistics program's own texts: titles, captions and messages.

#include "common/core/exit_question.h"

#include <QString>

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

} // namespace examora::stats
