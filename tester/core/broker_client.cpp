/*
 * Runs examora-broker as a child process and talks to it one request line and one reply line at a
 * time over its standard input and output. open() starts the process and greets it with the
 * protocol version. request() writes a line, waits up to a timeout for a reply line, and unpacks
 * the common reply fields into a BrokerAnswer. The named calls build on request() and unpack their
 * own fields into the caller's structures. Pictures and textures that arrive as bytes are written
 * into a temporary folder kept for the client's life, and every outcome received completes the
 * session's question display.
 */
#include "broker_client.h"

#include "common/core/installation_home.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <unistd.h>

namespace examora::tester {
namespace {

// A reply may come after a failed login's delay; nothing takes longer.
constexpr int kReplyTimeoutMs = 60000;

} // namespace

QString brokerProgramInUse()
{
    // The EXAMORA_BROKER environment variable, when set and not empty, overrides the built-in
    // program.
    const QString chosen = qEnvironmentVariable("EXAMORA_BROKER");
    return chosen.isEmpty() ? kBrokerProgram : chosen;
}

QString brokerInstallationArgument(const QString& installationFolder)
{
    // The package's own folder is passed as empty, so open() gives no --installation argument and
    // the broker uses its default.
    return installationFolder == kPackageInstallationFolder ? QString() : installationFolder;
}

bool needsBroker(const QString& installationFolder, const QString& brokerProgram)
{
    const QByteArray system =
        QFile::encodeName(QDir(installationFolder).filePath(QStringLiteral("SYSTEM")));
    // The broker is needed only when this process cannot read and enter the SYSTEM folder and the
    // broker program is executable. Without an executable broker, the direct path is kept.
    return ::access(system.constData(), R_OK | X_OK) != 0 &&
           QFileInfo(brokerProgram).isExecutable();
}

BrokerClient::BrokerClient(QString brokerProgram, QString installationFolder)
    : m_program(std::move(brokerProgram)), m_installation(std::move(installationFolder))
{
}

BrokerClient::~BrokerClient()
{
    close();
}

bool BrokerClient::isOpen() const
{
    return m_process && m_process->state() == QProcess::Running;
}

Result<void> BrokerClient::open()
{
    // Opening again first closes any running process and resets the display state of the previous
    // session.
    close();
    m_display = broker::SessionDisplay();
    m_process = std::make_unique<QProcess>();
    // The broker's standard error goes to this process's own, so its standard output carries only
    // replies.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments;
    if (!m_installation.isEmpty())
        arguments << QStringLiteral("--installation") << m_installation;
    m_process->start(m_program, arguments);
    if (!m_process->waitForStarted(kReplyTimeoutMs)) {
        const QString reason = QStringLiteral("%1: %2").arg(m_program, m_process->errorString());
        m_process.reset();
        return Failure{reason};
    }
    // The protocol version goes in the greeting. A refused greeting closes the process, so the
    // client is not left open.
    const BrokerAnswer hello = request(broker::kHello, {{"version", broker::kProtocolVersion}});
    if (!hello.ok) {
        close();
        return Failure{hello.reason};
    }
    return {};
}

void BrokerClient::close()
{
    if (!m_process)
        return;
    if (m_process->state() == QProcess::Running) {
        // A goodbye request and end of input let the broker end on its own. Only if it has not
        // ended after 5 seconds is it killed.
        m_process->write(broker::requestLine(broker::kBye));
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
}

BrokerAnswer BrokerClient::request(const char* name, const QJsonObject& fields)
{
    BrokerAnswer answer;
    if (!isOpen()) {
        answer.reason = QStringLiteral("examora-broker не запущен.");
        return answer;
    }
    const QByteArray line = broker::requestLine(name, fields);
    m_process->write(line);
    QElapsedTimer timer;
    timer.start();
    // The loop waits until a whole line is readable, the process ends, or the 60-second budget is
    // spent. Each wait gets only what is left of that budget, so the limit covers the whole reply
    // and not each chunk.
    while (!m_process->canReadLine() && timer.elapsed() < kReplyTimeoutMs &&
           m_process->state() == QProcess::Running)
        m_process->waitForReadyRead(int(kReplyTimeoutMs - timer.elapsed()));
    // The broker may have written its last line and ended.
    if (!m_process->canReadLine()) {
        answer.reason = QStringLiteral("examora-broker не ответил.");
        return answer;
    }
    // The reply is read whole (the pipe has buffered it already), then held to the bound.
    const QByteArray reply = m_process->readLine();
    if (reply.size() > broker::kMaxReplyBytes) {
        answer.reason = QStringLiteral("examora-broker ответил слишком длинной строкой.");
        return answer;
    }
    if (m_trace)
        m_trace(line, reply);
    // A reply that is not a JSON object gives an empty object, so ok reads as false and the other
    // fields as empty.
    answer.object = QJsonDocument::fromJson(reply).object();
    answer.ok = answer.object.value("ok").toBool();
    answer.error = answer.object.value("error").toString();
    answer.reason = answer.object.value("reason").toString();
    if (answer.object.contains("notice"))
        answer.notice = broker::noticeFromJson(answer.object.value("notice").toObject());
    const QJsonObject outcome = answer.object.value("outcome").toObject();
    // saved defaults to true when the outcome or its field is absent. An unsaved outcome's notice
    // replaces the top-level one.
    answer.saved = outcome.value("saved").toBool(true);
    if (!answer.saved && outcome.contains("notice"))
        answer.notice = broker::noticeFromJson(outcome.value("notice").toObject());
    // An installation error closes the process, so isOpen() turns false and the backend's next
    // step opens a new one.
    if (answer.object.value("reply").toString() == QLatin1String("error") &&
        answer.error == QLatin1String(broker::error::kInstallation))
        close();
    return answer;
}

QString BrokerClient::keptFile(const QByteArray& bytes)
{
    // The temporary folder is made on first use, and files are numbered picture-1, picture-2 and
    // so on. The counter advances even when a write fails.
    if (!m_pictures)
        m_pictures = std::make_unique<QTemporaryDir>();
    QFile file(m_pictures->filePath(QStringLiteral("picture-%1").arg(++m_pictureCount)));
    if (!m_pictures->isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

AttemptOutcome BrokerClient::received(const QJsonObject& object)
{
    broker::ReceivedOutcome got = broker::outcomeFromJson(object);
    AttemptOutcome& outcome = got.outcome;
    // Every received question completes the session's display state from what the broker sent.
    if (outcome.question)
        m_display.complete(*outcome.question, got.sent);
    if (outcome.question && outcome.question->view.picture) {
        const QString path = keptFile(got.pictureBytes);
        // A picture that cannot be stored is dropped, so the question shows without it.
        if (path.isEmpty())
            outcome.question->view.picture.reset();
        else
            outcome.question->view.picture->path = path;
    }
    return outcome;
}

BrokerAnswer BrokerClient::login(const QString& password, bool fromKeyDisk, LoginSession* session)
{
    BrokerAnswer answer =
        request(broker::kLogin, {{"password", password},
                                 {"source", QLatin1String(fromKeyDisk ? broker::kSourceKeyDisk
                                                                      : broker::kSourcePassword)}});
    // The session is filled in only on success and when a pointer is given. Account fields the
    // broker does not send stay empty.
    if (answer.ok && session) {
        const QJsonObject user = answer.object.value("user").toObject();
        session->enteredPassword = password;
        enterAccount(*session,
                     AccountRecord{user.value("keyFile").toString(), QString(),
                                   user.value("role").toString(), QString(),
                                   user.value("name").toString(), user.value("group").toString()});
    }
    return answer;
}

BrokerAnswer BrokerClient::catalogue(QList<CatalogueRow>* rows, std::optional<Notice>* noTests)
{
    BrokerAnswer answer = request(broker::kCatalogue);
    // The rows and the no-tests notice are replaced only on success; on a refusal the caller's
    // values stay untouched.
    if (answer.ok) {
        rows->clear();
        for (const QJsonValue& row : answer.object.value("rows").toArray())
            rows->append(broker::catalogueRowFromJson(row.toObject()));
        noTests->reset();
        if (answer.object.contains("noTests"))
            *noTests = broker::noticeFromJson(answer.object.value("noTests").toObject());
    }
    return answer;
}

BrokerAnswer BrokerClient::findOpen(const QString& testPath, std::optional<Notice>* question,
                                    std::optional<Notice>* busy, bool* timeRanOut)
{
    BrokerAnswer answer = request(broker::kFindOpen, {{"test", testPath}});
    // Both notices are cleared whatever the reply. timeRanOut is read even from a refusal and is
    // false when absent.
    question->reset();
    busy->reset();
    if (timeRanOut)
        *timeRanOut = answer.object.value("timeRanOut").toBool();
    if (answer.ok) {
        // A question is handed back only when the broker offers a resumption.
        if (answer.object.value("offer").toBool())
            *question = broker::noticeFromJson(answer.object.value("question").toObject());
        if (answer.object.contains("busy"))
            *busy = broker::noticeFromJson(answer.object.value("busy").toObject());
    }
    return answer;
}

BrokerAnswer BrokerClient::decline(const QString& testPath)
{
    return request(broker::kDecline, {{"test", testPath}});
}

BrokerAnswer BrokerClient::attemptReply(const char* name, const QString& testPath,
                                        BrokerAttempt* attempt)
{
    BrokerAnswer answer = request(name, {{"test", testPath}});
    if (answer.ok) {
        attempt->header = broker::attemptHeaderFromJson(answer.object.value("attempt").toObject());
        if (answer.object.contains("texture"))
            attempt->header.look.texturePath = keptFile(
                QByteArray::fromBase64(answer.object.value("texture").toString().toLatin1()));
        attempt->first = received(answer.object.value("outcome").toObject());
        attempt->resultFile = answer.object.value("resultFile").toString();
        attempt->info.reset();
        if (answer.object.contains("info"))
            attempt->info = broker::infoFromJson(answer.object.value("info").toObject());
    }
    return answer;
}

BrokerAnswer BrokerClient::start(const QString& testPath, BrokerAttempt* attempt)
{
    return attemptReply(broker::kStart, testPath, attempt);
}

BrokerAnswer BrokerClient::resume(const QString& testPath, BrokerAttempt* attempt)
{
    return attemptReply(broker::kResume, testPath, attempt);
}

BrokerAnswer BrokerClient::show(int position, AttemptOutcome* outcome)
{
    BrokerAnswer answer = request(broker::kShow, {{"position", position}});
    // The outcome is taken whenever the reply has one, even when ok is false.
    if (answer.object.contains("outcome"))
        *outcome = received(answer.object.value("outcome").toObject());
    return answer;
}

BrokerAnswer BrokerClient::mark(int row, AttemptOutcome* outcome)
{
    BrokerAnswer answer = request(broker::kMark, {{"row", row}});
    if (answer.object.contains("outcome"))
        *outcome = received(answer.object.value("outcome").toObject());
    return answer;
}

BrokerAnswer BrokerClient::answer(int position, const QList<int>& rows, AttemptOutcome* outcome,
                                  QString* points)
{
    QJsonArray chosen;
    for (int row : rows)
        chosen.append(row);
    BrokerAnswer answer = request(broker::kAnswer, {{"position", position}, {"rows", chosen}});
    if (answer.object.contains("outcome")) {
        const QJsonObject object = answer.object.value("outcome").toObject();
        *outcome = received(object);
        // The points text is returned only to a caller that asks for it.
        if (points)
            *points = object.value("points").toString();
    }
    return answer;
}

BrokerAnswer BrokerClient::time(BrokerTime* time)
{
    BrokerAnswer answer = request(broker::kTime);
    time->finished.reset();
    // An outcome in the reply means time ran out and the attempt finished, so the indicators come
    // from it with zero seconds left. On other replies, a refusal leaves the time fields untouched
    // and only clears finished.
    if (answer.object.contains("outcome")) {
        time->finished = received(answer.object.value("outcome").toObject());
        time->remainingSeconds = 0;
        time->timeText = time->finished->timeText;
        time->timeWarning = time->finished->timeWarning;
    } else if (answer.ok) {
        time->remainingSeconds = answer.object.value("remainingSeconds").toInt();
        time->timeText = answer.object.value("timeText").toString();
        time->timeWarning = answer.object.value("timeWarning").toBool();
    }
    return answer;
}

BrokerAnswer BrokerClient::breakOff(AttemptOutcome* outcome)
{
    BrokerAnswer answer = request(broker::kBreakOff);
    if (answer.object.contains("outcome"))
        *outcome = received(answer.object.value("outcome").toObject());
    return answer;
}

BrokerAnswer BrokerClient::results(BrokerResults* results)
{
    BrokerAnswer answer = request(broker::kResults);
    if (answer.ok) {
        // The final message is cleared first, so an earlier one does not stay when this reply has
        // none.
        results->report = broker::reportFromJson(answer.object.value("report").toObject());
        results->finalMessage.reset();
        if (answer.object.contains("finalMessage"))
            results->finalMessage =
                broker::noticeFromJson(answer.object.value("finalMessage").toObject());
        results->showResultsWindow = answer.object.value("showResultsWindow").toBool();
    }
    return answer;
}

} // namespace examora::tester
