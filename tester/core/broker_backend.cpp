/*
 * Carries the tester's login, catalogue, open-attempt and attempt-start steps to the broker
 * through one BrokerClient at a time. freshClient keeps the running client until it has taken an
 * attempt and then opens a new one. sessionClient logs that client in again with the remembered
 * password. takeAttempt shares the client with a BrokeredAttempt and marks it used, so the next
 * step starts a new broker session. Each failure becomes a Notice: the broker's own notice if it
 * sent one, otherwise its reason shown as an error.
 */
#include "broker_backend.h"

#include "tester/core/brokered_attempt.h"
#include "tester/core/tester_texts.h"

#include "common/core/large_size.h"
#include "common/core/login_session.h"

namespace examora::tester {
namespace {

Notice refusalNotice(const BrokerAnswer& answer)
{
    if (answer.notice)
        return *answer.notice;
    return Notice{answer.reason, QString(), NoticeIcon::Error};
}

Notice unavailableNotice(const QString& reason)
{
    return Notice{kBrokerUnavailableText.arg(reason), QString(), NoticeIcon::Error};
}

} // namespace

BrokerBackend::BrokerBackend(QString brokerProgram, QString installationFolder)
    : m_program(std::move(brokerProgram)), m_installation(std::move(installationFolder))
{
}

Result<BrokerClient*> BrokerBackend::freshClient()
{
    // The client is reused only while its process runs and it has taken no attempt.
    if (m_client && m_client->isOpen() && !m_clientUsed)
        return m_client.get();
    // A new client resets both flags, since it has taken no attempt and does not know the user.
    m_client = std::make_shared<BrokerClient>(m_program, m_installation);
    m_clientUsed = false;
    m_loggedIn = false;
    if (const Result<void> opened = m_client->open(); !opened) {
        // After a failed start the client is dropped, so the next step tries to open a fresh one.
        m_client.reset();
        return Failure{opened.reason()};
    }
    return m_client.get();
}

Result<BrokerClient*> BrokerBackend::sessionClient()
{
    Result<BrokerClient*> client = freshClient();
    if (!client || m_loggedIn)
        return client;
    // The remembered password is used, or an empty one if no login has succeeded yet. No session
    // is filled in, because the user is already known.
    const BrokerAnswer login = (*client)->login(m_password.value_or(QString()), false, nullptr);
    if (!login.ok)
        return Failure{login.reason};
    m_loggedIn = true;
    return client;
}

LoginOutcome BrokerBackend::logIn(const QString& password)
{
    LoginOutcome outcome;
    // The login itself uses freshClient, so a used client is replaced here too.
    const Result<BrokerClient*> client = freshClient();
    if (!client) {
        outcome.message = LoginMessage{kBrokerUnavailableText.arg(client.reason()), kLoginTitle};
        return outcome;
    }
    LoginSession session;
    const BrokerAnswer answer = (*client)->login(password, false, &session);
    if (!answer.ok) {
        // A refused login clears the logged-in flag, but a password remembered from an earlier
        // success is kept.
        m_loggedIn = false;
        const Notice notice = refusalNotice(answer);
        outcome.message = LoginMessage{notice.text, notice.title};
        return outcome;
    }
    m_loggedIn = true;
    // Each later session logs in with this password.
    m_password = password;
    loginSession() = session;
    outcome.result = LoginOutcome::Result::AccountFound;
    return outcome;
}

CatalogueBuild BrokerBackend::listTests(const ProgressCallback&)
{
    CatalogueBuild build;
    const Result<BrokerClient*> client = sessionClient();
    if (!client) {
        build.noTests = unavailableNotice(client.reason());
        return build;
    }
    // A refusal replaces any notice the catalogue call left with the refusal's own.
    if (const BrokerAnswer answer = (*client)->catalogue(&build.rows, &build.noTests); !answer.ok)
        build.noTests = refusalNotice(answer);
    return build;
}

OpenAttemptCheck BrokerBackend::findOpenAttempt(const CatalogueRow& row, const QDateTime&)
{
    OpenAttemptCheck check;
    const Result<BrokerClient*> client = sessionClient();
    if (!client) {
        check.busy = unavailableNotice(client.reason());
        return check;
    }
    const BrokerAnswer answer =
        (*client)->findOpen(row.path, &check.question, &check.busy, &check.timeRanOut);
    // A refusal is reported as busy, which the window treats the same way as an attempt it cannot
    // take.
    if (!answer.ok)
        check.busy = refusalNotice(answer);
    return check;
}

Result<void> BrokerBackend::closeDeclinedAttempt(const OpenAttemptCheck&, const CatalogueRow& row,
                                                 const QDateTime&)
{
    const Result<BrokerClient*> client = sessionClient();
    if (!client)
        return Failure{unavailableNotice(client.reason()).text};
    if (const BrokerAnswer answer = (*client)->decline(row.path); !answer.ok)
        return Failure{refusalNotice(answer).text};
    return {};
}

AttemptStart BrokerBackend::takeAttempt(
    const std::function<BrokerAnswer(BrokerClient&, BrokerAttempt*)>& request)
{
    AttemptStart start;
    const Result<BrokerClient*> client = sessionClient();
    if (!client) {
        start.notices.append(unavailableNotice(client.reason()));
        return start;
    }
    BrokerAttempt attempt;
    const BrokerAnswer answer = request(**client, &attempt);
    if (!answer.ok) {
        start.notices.append(refusalNotice(answer));
        // A refused start may still carry content for the information window.
        if (answer.object.contains("info"))
            start.info = broker::infoFromJson(answer.object.value("info").toObject());
        return start;
    }
    // The client is marked used and shared with the BrokeredAttempt. Through the shared pointer it
    // stays alive for the attempt even after m_client is replaced.
    m_clientUsed = true;
    auto driver = std::make_unique<BrokeredAttempt>(m_client, attempt);
    start.first = driver->first();
    start.attempt = std::move(driver);
    start.display = attempt.header.displayRun();
    start.scalePercent = steppedScale(attempt.header.scalePercent, 0);
    start.info = attempt.info;
    return start;
}

AttemptStart BrokerBackend::startAttempt(const QString& testFilePath, const TesterClock&)
{
    // The lambda captures by reference, which holds because takeAttempt calls it before returning.
    return takeAttempt([&testFilePath](BrokerClient& client, BrokerAttempt* attempt) {
        return client.start(testFilePath, attempt);
    });
}

AttemptStart BrokerBackend::resumeAttempt(const CatalogueRow& row, const QString&,
                                          const TesterClock&)
{
    return takeAttempt([&row](BrokerClient& client, BrokerAttempt* attempt) {
        return client.resume(row.path, attempt);
    });
}

} // namespace examora::tester
