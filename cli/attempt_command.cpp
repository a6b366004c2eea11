// attempt: one whole attempt at a test, as the tester runs it, answering each
// question with the answer rows given on the command line; the result file is
// written at every step as the test window writes it.

#include "broker_attempt.h"
#include "cli_io.h"
#include "commands.h"
#include "outcome_printing.h"
#include "tester_login.h"

#include "tester/core/accommodated_run.h"
#include "tester/core/attempt.h"
#include "tester/core/catalogue.h"
#include "tester/core/result_file_keeper.h"
#include "tester/core/test_run.h"

#include "common/core/strict_int.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>

namespace examora::cli {
namespace {

using namespace examora::tester;

// "1,2+3,1": the answer rows (1-based) for each question in turn.
std::optional<QList<QList<int>>> parseAnswers(const QString& text)
{
    QList<QList<int>> answers;
    if (text.isEmpty())
        return answers;
    for (const QString& question : text.split(u',')) {
        QList<int> rows;
        for (const QString& row : question.split(u'+')) {
            const std::optional<int> number = parseStrictInt(row);
            if (!number || *number < 1)
                return std::nullopt;
            rows.append(*number);
        }
        answers.append(rows);
    }
    return answers;
}

std::optional<CatalogueRow> catalogueRowOf(const CatalogueBuild& build, const QString& testPath)
{
    const QString wanted = QFileInfo(testPath).canonicalFilePath();
    for (const CatalogueRow& row : build.rows) {
        if (!wanted.isEmpty() && QFileInfo(row.path).canonicalFilePath() == wanted)
            return row;
    }
    return std::nullopt;
}

class AttemptRunner
{
public:
    AttemptRunner(Attempt& attempt, ResultFileKeeper keeper)
        : m_attempt(attempt), m_keeper(std::move(keeper))
    {
    }

    // Applies an outcome as the test window does: the write, then the notices.
    void apply(const AttemptOutcome& event)
    {
        const AttemptOutcome outcome =
            m_keeper.record(event, m_attempt, QDateTime::currentDateTime());
        if (m_keeper.unsaved())
            m_writeFailed = true;
        printOutcome(outcome);
    }

    // Answers the question on screen with `rows` (1-based); false when one
    // of them is no row of the question.
    bool answer(const QList<int>& rows)
    {
        const QuestionView& view = m_attempt.currentView();
        for (int row : rows) {
            if (row > view.answers.size())
                return false;
        }
        if (!view.multipleChoice) {
            apply(m_attempt.answer(rows.first() - 1));
            return true;
        }
        for (int row : rows)
            apply(m_attempt.toggleMark(row - 1));
        apply(m_attempt.confirm());
        return true;
    }

    bool writeFailed() const { return m_writeFailed; }

private:
    Attempt& m_attempt;
    ResultFileKeeper m_keeper;
    bool m_writeFailed = false;
};

} // namespace

int runAttempt(QStringList args)
{
    QString password;
    QString answersText;
    if (!takeOption(args, QStringLiteral("--password"), &password) || password.isNull() ||
        !takeOption(args, QStringLiteral("--answers"), &answersText) || args.size() != 1)
        return usageError(QStringLiteral("attempt"));
    const std::optional<QList<QList<int>>> answers = parseAnswers(answersText);
    if (!answers) {
        writeErrLine(QStringLiteral("--answers: %1 не список номеров ответов (например 1,2+3,1)")
                         .arg(answersText));
        return kExitUsage;
    }
    const QString testPath = QFileInfo(args.first()).absoluteFilePath();
    // A protected installation: the folders are closed to this user, the broker takes the attempt.
    if (const std::optional<QString> installation = protectedInstallation())
        return runAttemptThroughBroker(*installation, password, testPath, *answers, answersText);
    const Result<TesterLogin> login = loginInInstallation(password);
    if (!login) {
        writeErrLine(login.reason());
        return kExitFailure;
    }
    const DataFolders& folders = login->folders;
    const LoginSession& session = login->session;

    const std::optional<CatalogueRow> row = catalogueRowOf(
        RebuildCatalogue(folders.testsFolder, folders.resultsFolder, session), testPath);
    if (!row) {
        writeErrLine(QStringLiteral("Теста %1 нет среди тестов, доступных пользователю %2.")
                         .arg(testPath, session.userName));
        return kExitFailure;
    }
    if (row->attemptsLeft <= 0) {
        writeErrLine(QStringLiteral("Попытки теста \"%1\" исчерпаны.").arg(row->title));
        return kExitFailure;
    }
    LoadOutcome loaded = LoadTestRunFromFile(row->path, *QRandomGenerator::global());
    if (loaded.error)
        writeErrLine(loaded.error->text);
    if (!loaded.ok()) {
        if (loaded.info)
            writeErrLine(loaded.info->caption + u' ' + loaded.info->lines.join(u' '));
        return kExitFailure;
    }
    // The person's extra time, as the tester applies it; a damaged file is named and ignored.
    if (const Result<void> applied = applyAccommodations(loaded, session, folders); !applied)
        writeErrLine(applied.reason());
    if (!loaded.run->timeNote.isEmpty())
        writeOutLine(loaded.run->timeNote);

    Attempt attempt(*loaded.run, session);
    KeptStart start = startKeptAttempt(attempt, folders.resultsFolder, session.keyFileName,
                                       QDateTime::currentDateTime());
    if (!start.keeper) {
        printNotice(resultNotSavedNotice(start.keeper.reason()));
        return kExitFailure;
    }
    const QString resultFilePath = start.keeper->path();
    AttemptRunner runner(attempt, std::move(*start.keeper));
    runner.apply(start.first);
    qsizetype asked = 0;
    bool brokenOff = false;
    while (attempt.running()) {
        const QList<int> rows = asked < answers->size() ? answers->at(asked) : QList<int>{1};
        ++asked;
        const int answeredBefore = attempt.answeredCount();
        // A question that cannot be shown, or an answer that does not count
        // (no such row, no mark left), ends the attempt as a break-off.
        if (!attempt.questionShown() || !runner.answer(rows) ||
            (attempt.running() && attempt.answeredCount() == answeredBefore)) {
            writeErrLine(QStringLiteral("На вопрос %1 не удалось ответить (ответ %2); попытка "
                                        "прервана.")
                             .arg(attempt.currentPosition() + 1)
                             .arg(asked <= answers->size() ? answersText.split(u',')[asked - 1]
                                                           : QStringLiteral("1")));
            runner.apply(attempt.breakOff());
            brokenOff = true;
            break;
        }
    }
    const ResultsReport report = attempt.report();
    writeOutLine(report.answeredLine);
    writeOutLine(report.scoreLine);
    writeOutLine(report.timeLine);
    writeOutLine(QStringLiteral("Файл результата: ") + resultFilePath);
    if (runner.writeFailed()) {
        writeErrLine(
            QStringLiteral("Файл результата %1 записан не при каждом шаге.").arg(resultFilePath));
        return kExitFailure;
    }
    return brokenOff ? kExitFailure : kExitOk;
}

} // namespace examora::cli
