#pragma once
// The student's side of a protected installation: starts examora-broker over
// a pipe and speaks its protocol (broker_protocol.h). Each call sends one
// request and waits for its reply; what comes back is the tester's own data
// (CatalogueRow, AttemptOutcome, ResultsReport, Notice), so the windows and
// examora-cli render a broker's attempt as they render one of their own. A
// question's picture arrives as bytes: the client keeps them in a private
// temporary folder and points the view's picture at that file.

#include "tester/core/attempt.h"
#include "tester/core/broker_protocol.h"
#include "tester/core/catalogue.h"
#include "tester/core/notice.h"

#include "common/core/login_session.h"
#include "common/core/result.h"

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace examora::tester {

// Where the package installs the broker.
inline const QString kBrokerProgram = QStringLiteral("/usr/bin/examora-broker");

// The broker this process starts: the one EXAMORA_BROKER names (a test's
// copy), otherwise kBrokerProgram.
QString brokerProgramInUse();
// The installation the broker is told to serve: nothing for the package's
// folder, which is its default.
QString brokerInstallationArgument(const QString& installationFolder);

// Whether this user must take tests through the broker: the installation's
// folders are closed to him (he cannot read SYSTEM) and the broker exists.
bool needsBroker(const QString& installationFolder, const QString& brokerProgram);

// One reply: ok, or the refusal's code and reason (and a message box when the
// broker sent one).
struct BrokerAnswer
{
    bool ok = false;
    QString error; // the refusal's code (broker_protocol.h, error::)
    QString reason;
    std::optional<Notice> notice;
    // False when the reply's outcome could not be written to the result file:
    // the test window shows its unsaved mark (and the notice at the end).
    bool saved = true;
    QJsonObject object; // the whole reply
};

// An attempt started or resumed.
struct BrokerAttempt
{
    broker::AttemptHeader header;
    AttemptOutcome first;
    std::optional<InfoWindowContent> info; // the introduction
    QString resultFile;                    // the result file's path, for messages
};

struct BrokerTime
{
    int remainingSeconds = 0;
    QString timeText;
    bool timeWarning = false;
    std::optional<AttemptOutcome> finished; // the time ran out: the attempt's end
};

struct BrokerResults
{
    ResultsReport report;
    std::optional<Notice> finalMessage;
    bool showResultsWindow = false;
};

class BrokerClient
{
public:
    // `installationFolder` empty: the broker's own default folder.
    BrokerClient(QString brokerProgram, QString installationFolder);
    ~BrokerClient();
    BrokerClient(const BrokerClient&) = delete;
    BrokerClient& operator=(const BrokerClient&) = delete;

    // Starts the broker and greets it.
    Result<void> open();
    bool isOpen() const;
    // Every request line and reply line, as they pass (for tests and tracing).
    void setTrace(std::function<void(const QByteArray& request, const QByteArray& reply)> trace)
    {
        m_trace = std::move(trace);
    }

    // The account found goes into `session` as a login of its own (enterAccount).
    BrokerAnswer login(const QString& password, bool fromKeyDisk, LoginSession* session);
    BrokerAnswer catalogue(QList<CatalogueRow>* rows, std::optional<Notice>* noTests);
    // Whether an interrupted attempt at the test may be resumed (`question` to
    // ask; `timeRanOut` when its time is over and it can only close), or is
    // too recent (`busy`).
    BrokerAnswer findOpen(const QString& testPath, std::optional<Notice>* question,
                          std::optional<Notice>* busy, bool* timeRanOut = nullptr);
    // Closes the user's interrupted attempt at the test that he chose not to
    // go on with (it stays counted).
    BrokerAnswer decline(const QString& testPath);
    BrokerAnswer start(const QString& testPath, BrokerAttempt* attempt);
    BrokerAnswer resume(const QString& testPath, BrokerAttempt* attempt);
    // The question of a position (0-based), as a tab pick shows it.
    BrokerAnswer show(int position, AttemptOutcome* outcome);
    // Toggles the mark of an answer row (multiple choice).
    BrokerAnswer mark(int row, AttemptOutcome* outcome);
    // Answers the question on screen: one row (single choice) or the marked
    // rows (multiple choice), 0-based. `points`: what the answer scored.
    BrokerAnswer answer(int position, const QList<int>& rows, AttemptOutcome* outcome,
                        QString* points = nullptr);
    BrokerAnswer time(BrokerTime* time);
    BrokerAnswer breakOff(AttemptOutcome* outcome);
    BrokerAnswer results(BrokerResults* results);
    // Ends the session; the broker exits.
    void close();

private:
    BrokerAnswer request(const char* name, const QJsonObject& fields = {});
    BrokerAnswer attemptReply(const char* name, const QString& testPath, BrokerAttempt* attempt);
    AttemptOutcome received(const QJsonObject& outcome);
    // Keeps bytes the broker sent (a picture, the texture) in the private
    // folder; the file's path, empty when it cannot be written.
    QString keptFile(const QByteArray& bytes);

    QString m_program;
    QString m_installation;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_pictures;
    int m_pictureCount = 0;
    broker::SessionDisplay m_display;
    std::function<void(const QByteArray&, const QByteArray&)> m_trace;
};

} // namespace examora::tester
