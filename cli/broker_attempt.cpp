/*
 * Runs a test attempt through the broker client instead of reading the installation folders, and
 * tells the caller when that is needed. runAttemptThroughBroker drives one client in a fixed
 * order: open, login, start, one answer call per shown question, then results and close. Any
 * refusal before the loop ends the command with kExitFailure. Answer rows come from the caller's
 * list in question order, and the loop stops on a finished outcome, on time up or on a break-off.
 * Output goes through cli_io, so refusals reach standard error and the report reaches standard
 * output.
 */
#include "broker_attempt.h"

#include "cli_io.h"
#include "commands.h"
#include "outcome_printing.h"

#include "tester/core/broker_client.h"

#include "common/core/installation_home.h"

#include <QFile>
#include <QProcessEnvironment>

namespace examora::cli {
namespace {

using namespace examora::tester;

// Prefers the broker's notice text when it has one that is not empty, and otherwise prints the
// bare reason.
void printRefusal(const BrokerAnswer& answer)
{
    writeErrLine(answer.notice && !answer.notice->text.isEmpty() ? answer.notice->text
                                                                 : answer.reason);
}

// A trace of every request and reply, when EXAMORA_BROKER_TRACE names a file.
void traceTo(BrokerClient& client)
{
    // With the variable unset or empty there is no trace. Each exchange reopens the file in append
    // mode, so traces of several runs pile up. An exchange whose file cannot be opened is dropped
    // without a message.
    const QString path = QProcessEnvironment::systemEnvironment().value("EXAMORA_BROKER_TRACE");
    if (path.isEmpty())
        return;
    client.setTrace([path](const QByteArray& request, const QByteArray& reply) {
        QFile file(path);
        if (file.open(QIODevice::Append))
            file.write("> " + request + "< " + reply);
    });
}

} // namespace

std::optional<QString> protectedInstallation()
{
    const InstallationLocation location = locateInstallationFolder();
    // A folder is returned only when the installation holds SYSTEM and needsBroker flags it for
    // the broker program in use; otherwise the caller takes the direct attempt.
    if (!location.holdsSystem || !needsBroker(location.folder, brokerProgramInUse()))
        return std::nullopt;
    return location.folder;
}

int runAttemptThroughBroker(const QString& installation, const QString& password,
                            const QString& testPath, const QList<QList<int>>& answers,
                            const QString& answersText)
{
    BrokerClient client(brokerProgramInUse(), brokerInstallationArgument(installation));
    traceTo(client);
    if (const Result<void> opened = client.open(); !opened) {
        writeErrLine(opened.reason());
        return kExitFailure;
    }
    LoginSession session;
    if (const BrokerAnswer login = client.login(password, false, &session); !login.ok) {
        printRefusal(login);
        return kExitFailure;
    }
    BrokerAttempt attempt;
    if (const BrokerAnswer start = client.start(testPath, &attempt); !start.ok) {
        printRefusal(start);
        return kExitFailure;
    }
    AttemptOutcome last = attempt.first;
    printOutcome(last);
    qsizetype asked = 0;
    bool brokenOff = false;
    bool writeFailed = false;
    while (!last.finished) {
        // Questions past the given list get row 1. With answers {{2},{1,3}}, the third question is
        // sent {1}, which becomes index 0 below.
        const QList<int> rows = asked < answers.size() ? answers.at(asked) : QList<int>{1};
        ++asked;
        const bool shown = last.question && last.question->windowShown;
        const int position = last.question ? last.question->position : 0;
        QList<int> chosen;
        for (int row : rows)
            chosen.append(row - 1);
        AttemptOutcome outcome;
        const BrokerAnswer answer =
            shown ? client.answer(position, chosen, &outcome) : BrokerAnswer{};
        writeFailed = writeFailed || !answer.saved;
        if (answer.ok && !outcome.warning) {
            printOutcome(outcome);
            // An outcome with neither a question nor a finish leaves last unchanged, so the next
            // pass answers the same position with the next rows.
            if (outcome.question || outcome.finished)
                last = outcome;
            continue;
        }
        if (answer.error == QLatin1String(broker::error::kTimeUp)) {
            printOutcome(outcome);
            last = outcome;
            break;
        }
        // A question that cannot be shown, or an answer that does not count,
        // ends the attempt as a break-off, as in the direct attempt.
        if (!answer.reason.isEmpty())
            writeErrLine(answer.reason);
        writeErrLine(QStringLiteral("На вопрос %1 не удалось ответить (ответ %2); попытка "
                                    "прервана.")
                         .arg(position + 1)
                         .arg(asked <= answers.size() ? answersText.split(u',')[asked - 1]
                                                      : QStringLiteral("1")));
        client.breakOff(&outcome);
        printOutcome(outcome);
        brokenOff = true;
        break;
    }
    BrokerResults results;
    if (const BrokerAnswer answer = client.results(&results); !answer.ok) {
        printRefusal(answer);
        return kExitFailure;
    }
    writeOutLine(results.report.answeredLine);
    writeOutLine(results.report.scoreLine);
    writeOutLine(results.report.timeLine);
    writeOutLine(QStringLiteral("Файл результата: ") + attempt.resultFile);
    client.close();
    if (writeFailed) {
        writeErrLine(QStringLiteral("Файл результата %1 записан не при каждом шаге.")
                         .arg(attempt.resultFile));
        return kExitFailure;
    }
    return brokenOff ? kExitFailure : kExitOk;
}

} // namespace examora::cli
