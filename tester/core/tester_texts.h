#pragma once
// The tester's own texts: captions, titles and messages.

#include "common/core/common_texts.h" // kExitCaption, the noun forms
#include "common/core/exit_question.h"

#include <QString>
#include <QStringList>

namespace examora::tester {

inline const QString kTesterTitle = QStringLiteral("Examora");
inline const ExitQuestion kExitQuestion = exitQuestion(kTesterTitle);

// Captions of the information window.
namespace InfoCaptions {
inline const QString kHelp = QStringLiteral("СПРАВКА");
inline const QString kIntroduction = QStringLiteral("ВВЕДЕНИЕ");
inline const QString kTestError = QStringLiteral("ОШИБКА В ТЕСТЕ");
} // namespace InfoCaptions

// The catalogue.
inline const QString kNoTestsText = QStringLiteral("Нет ни одного теста доступного для Вас!");
inline const QString kNoTestsTitle = QStringLiteral("Examora: Нет работы");
inline const QString kNoAttemptsLeftText =
    QStringLiteral("Исчерпан Ваш лимит попыток сдачи этого теста!");
inline const QString kNoAttemptsLeftTitle = QStringLiteral("Examora: Отказ в доступе");
inline const QString kPasswordCaption = QStringLiteral(" пароль");

// An attempt.
inline const QString kTestWindowTitle = QStringLiteral("Тест");
inline const QString kNoAnswerMarkedText =
    QStringLiteral("Необходимо отметить хотя бы один вариант ответа!");
inline const QString kNoAnswerMarkedTitle = QStringLiteral("Ответ не получен:");
inline const QString kBreakOffQuestion =
    QStringLiteral("Уверены ли Вы, что хотите прекратить попытку сдачи этого теста.\n"
                   "Дело в том, что эта попытка уже засчитана, и в случае, если Ваш доступ\n"
                   "к тесту ограничен, лучше сдавать его до конца.");
inline const QString kTimeUpText =
    QStringLiteral("Ваше время вышло. Вы завершили свою работу с этим тестом.");
inline const QString kAllAnsweredText =
    QStringLiteral("Все вопросы исчерпаны. Вы завершили свою работу с этим тестом.");
inline const QString kUnsavedMarkText = QStringLiteral(" Результат теста не сохраняется! ");

// The result file: "started" when the attempt runs (its end could not be
// saved), otherwise it did not start; %1 is the results folder.
inline const QString kResultNotSavedText =
    QStringLiteral("Результат теста не удалось сохранить в папке\n%1\nОбратитесь к преподавателю.");
inline const QString kResultNotStartedText =
    QStringLiteral("Результат теста не может быть сохранён в папке\n%1\n"
                   "Тест не начат. Обратитесь к преподавателю.");
// Why a result file was not written, under the text of its box.
inline const QString kResultReasonDetail = QStringLiteral("\n\n%1");
inline const QString kResultNotSavedTitle = QStringLiteral("Examora: Результат не сохранён");
inline const QString kDeclinedNotClosedText =
    QStringLiteral("Прерванную попытку не удалось закрыть: файл результата не записан.");

// The results of an attempt: each line goes on with a percentage.
inline QString answeredLine(int answered, int total)
{
    return QStringLiteral("Получены ответы на %1 из %2 (")
        .arg(countOf(answered, kQuestionForms), QString::number(total));
}
inline const QString kNoQuestionsLine = QStringLiteral("ОШИБКА: В тесте нет вопросов?!...");
inline QString scoreLine(const QString& score, const QString& maximum)
{
    return QStringLiteral("Заработано %1 %2 из %3 (")
        .arg(score, nounFormFor(score, kPointForms), maximum);
}
inline const QString kNoMaximumLine = QStringLiteral("...");
inline QString timeLine(const QString& spent, const QString& limit)
{
    return QStringLiteral("Затрачено времени: %1 из %2 (").arg(spent, limit);
}
inline const QString kUntimedLine = QStringLiteral("Время не контролировалось");
inline const QString kResultsWindowTitle = QStringLiteral("Результаты теста");
inline const QString kResultsHeading = QStringLiteral("СТАТИСТИКА ТЕСТА");
inline const QStringList kResultsColumns = {QString(), QStringLiteral(" Вопрос"),
                                            QStringLiteral(" Баллов"), QStringLiteral(" Из"),
                                            QStringLiteral(" Время")};
inline const QString kInfoWindowTitle = QStringLiteral("Справка");

// Going on with an interrupted attempt.
inline const QString kResumeTitle = QStringLiteral("Examora: Прерванная попытка");
inline const QString kResumeQuestion = QStringLiteral("Продолжить прерванную попытку?");
// What the question says is at stake: %1 the answers given, %2 the time left.
inline const QString kResumeStakesText =
    QStringLiteral("\n\nВ ней %1; %2.\n\n"
                   "Да: продолжить её с того места, где она прервалась.\n"
                   "Нет: закрыть её (она засчитана как попытка, её ответы сохранятся) "
                   "и начать новую.\n"
                   "Отмена: ничего не делать.");
inline QString resumeAnswersText(int answered, int positions)
{
    if (answered == 0)
        return QStringLiteral("ещё нет ответов (вопросов: %1)").arg(positions);
    return QStringLiteral("даны ответы на %1 из %2")
        .arg(countOf(answered, kQuestionForms), QString::number(positions));
}
// %1: the time left, H:mm:ss.
inline const QString kResumeTimeLeft = QStringLiteral("осталось времени %1");
inline const QString kResumeUntimed = QStringLiteral("время не ограничено");
// %1: the answers given.
inline const QString kResumeTimeRanOutText =
    QStringLiteral("Время прерванной попытки этого теста вышло, пока программа не работала.\n"
                   "В ней %1. Попытка закрывается, её результаты будут показаны.");
// %1: the time from which it may be taken up.
inline const QString kResumeBusyText =
    QStringLiteral("Прерванная попытка этого теста записана менее двух минут назад: "
                   "возможно, она ещё идёт на другом компьютере.\n"
                   "Продолжить её можно будет после %1.");
inline const QString kResumeRefused = QStringLiteral("\nПродолжить эту попытку нельзя.");
inline const QString kStartAnewQuestion = QStringLiteral("\n\nНачать новую попытку?");
inline const QString kAttemptGoneReason =
    QStringLiteral("Прерванная попытка уже завершена, или её файл результата не читается.");
inline const QString kTestUnreadableReason = QStringLiteral("Не удаётся прочитать файл теста:\n");
// %1: the id of the question.
inline const QString kQuestionGoneReason =
    QStringLiteral("Тест изменён после начала этой попытки: вопроса \"%1\", "
                   "который в ней был, в тесте больше нет.");
inline const QString kTestErrorReason = QStringLiteral("В тесте ошибка: ");
inline const QString kNoQuestionsReason = QStringLiteral("В тесте нет ни одного вопроса.");
inline const QString kNotOwnAttemptReason =
    QStringLiteral("Файл результата этой попытки записан не на Ваше имя.");
// %1: the id of the question.
inline const QString kPointsNotFromTestReason =
    QStringLiteral("Баллы за вопрос \"%1\" в файле результата не даёт ни один ответ теста: "
                   "файл результата или тест изменён после начала этой попытки.");

// Loading a test.
// %1: the line's text; %2: its number in the test.
inline const QString kBadValueText =
    QStringLiteral("\"%1\" - недопустимое значение (строка %2 теста).");
inline const QString kNotIntegerText =
    QStringLiteral("\"%1\" не является целым числом (строка %2 теста).");
inline const QString kNoQuestionsInTest = QStringLiteral("В тесте нет ни одного вопроса...");
inline const QString kTestCannotStart = QStringLiteral("Тест не может быть запущен!");
inline const QString kTestUnreadable = QStringLiteral("Не удаётся прочитать файл теста:");
// A question that cannot be shown: the id stands between the two parts.
inline const QString kQuestionMissingStart = QStringLiteral("Вопрос id: <");
inline const QString kQuestionMissingEnd = QStringLiteral("> - не обнаружен!");
// Followed by the number of the faulty line and a colon.
inline const QString kFaultyLinePrefix = QStringLiteral("Строка ");

// A test chosen in the catalogue whose file is gone since it was listed; %1: its path.
inline const QString kTestGoneText = QStringLiteral("Файла теста %1 больше нет.");
// Protected mode: the broker gave no usable reply during an attempt; %1: why.
inline const QString kBrokerLostText =
    QStringLiteral("Связь с программой, которая ведёт попытку (examora-broker), прервана:\n%1\n"
                   "Ответы, принятые до этого, записаны; попытку можно будет продолжить.");
// Protected mode: the broker cannot be started or refuses the installation; %1: why.
inline const QString kBrokerUnavailableText =
    QStringLiteral("Программа тестирования недоступна (examora-broker):\n%1");

// The persons folder in the start-up line of a protected installation.
inline const QString kPersonsFolderThroughBroker =
    QStringLiteral("закрыта для этого пользователя, её читает examora-broker");

} // namespace examora::tester
