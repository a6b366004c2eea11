#pragma once
// One student's session with the broker: the requests of one tester, from
// hello to bye, and the attempt they take. The session holds everything the
// student may not read (the test text with its scores and reactions, the
// clock of the attempt, the result file) and answers each request line with
// one reply line:
//   hello -> login -> catalogue / find-open -> start or resume ->
//   show / mark / answer / time ... -> (finished or break-off) -> results -> bye
// Rules: nothing before hello, nothing but login before a login, one attempt
// per session, positions in range, one answer per position and only for the
// question on screen, no answer after the time ran out (by the session's own
// clock), and an answer's points and reaction leave only after the result
// file holding that answer is written.

#include "broker/core/broker_request.h"
#include "broker/core/confined_folders.h"
#include "broker/core/login_throttle.h"

#include "tester/core/attempt.h"
#include "tester/core/broker_protocol.h"
#include "tester/core/catalogue.h"
#include "tester/core/result_file_keeper.h"
#include "tester/core/resumption.h"

#include "common/core/installation_folders.h"
#include "common/core/login_session.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>

#include <functional>
#include <optional>

class QRandomGenerator;

namespace examora::broker {

using BrokerClock = std::function<QDateTime()>;

struct BrokerReply
{
    QByteArray line;   // one JSON object and its line end
    int delayMs = 0;   // wait this long before sending it
    bool last = false; // the session ends after this reply
};

class BrokerSession
{
public:
    // `loginCountFile`: where the user's failed logins are counted across his
    // sessions (loginCountFile()); empty: in this session only.
    BrokerSession(DataFolders folders, ConfinedFolders confined, BrokerClock clock,
                  QRandomGenerator* random, QString loginCountFile = QString());

    BrokerReply handle(const QByteArray& line);

private:
    QJsonObject dispatch(const BrokerRequest& request, int* delayMs, bool* last);
    QJsonObject hello(const BrokerRequest& request);
    QJsonObject login(const BrokerRequest& request, int* delayMs);
    QJsonObject catalogue();
    QJsonObject findOpen(const BrokerRequest& request);
    QJsonObject start(const BrokerRequest& request);
    QJsonObject resume(const BrokerRequest& request);
    QJsonObject decline(const BrokerRequest& request);
    QJsonObject show(const BrokerRequest& request);
    QJsonObject mark(const BrokerRequest& request);
    QJsonObject answer(const BrokerRequest& request);
    QJsonObject time();
    QJsonObject breakOff();
    QJsonObject results();

    QList<tester::CatalogueRow> confinedCatalogue() const;
    // The catalogue row of a requested test, or the refusal.
    std::optional<tester::CatalogueRow> rowFor(const QString& test, QJsonObject* refusal) const;
    // The same for the session's one attempt: refused once an attempt was taken.
    std::optional<tester::CatalogueRow> rowForTheAttempt(const QString& test,
                                                         QJsonObject* refused) const;
    // The user's own open attempt at the row's test that may be taken up now,
    // or the refusal: too recently written, none, or not his (a file under his
    // key file's name that holds another user's attempt).
    std::optional<tester::OpenAttempt> ownOpenAttempt(const tester::CatalogueRow& row,
                                                      QJsonObject* refused) const;
    // A refusal when no attempt runs; otherwise the clock is brought up to now
    // first, and `finished` is the outcome of a time-up it met.
    std::optional<QJsonObject> needRunningAttempt(std::optional<QJsonObject>* finished);
    // The reply when no running attempt takes the request: the refusal, or the
    // outcome of the time-up the clock met; nothing while the attempt runs.
    std::optional<QJsonObject> replyUnlessRunning();
    std::optional<QJsonObject> syncClock();
    // Writes what the outcome asks for (or the unsaved state); true when the file holds it.
    bool keep(const tester::AttemptOutcome& outcome);
    // The outcome as it may leave the broker now.
    QJsonObject sent(tester::AttemptOutcome outcome, const QString& points, bool saved);
    QJsonObject attemptStarted(const tester::AttemptOutcome& first, int scalePercent);
    bool pictureUsable(const QString& path) const;

    DataFolders m_folders;
    ConfinedFolders m_confined;
    BrokerClock m_clock;
    QRandomGenerator* m_random;

    bool m_greeted = false;
    std::optional<LoginSession> m_session;
    LoginThrottle m_logins;

    bool m_attemptTaken = false;
    std::optional<tester::Attempt> m_attempt;
    std::optional<tester::ResultFileKeeper> m_keeper;
    QDateTime m_syncedAt;
    QString m_shownScore = QStringLiteral("0"); // the score indicator as last sent
    tester::broker::SessionDisplay m_sentDisplay;
    std::optional<tester::Notice> m_finalMessage;
    bool m_showResultsWindow = false;
};

} // namespace examora::broker
