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

BrokerClient* BrokerBackend::freshClient(QString* error)
{
    if (m_client && m_client->isOpen() && !m_clientUsed)
        return m_client.get();
    m_client = std::make_shared<BrokerClient>(m_program, m_installation);
    m_clientUsed = false;
    m_loggedIn = false;
    if (!m_client->open(error)) {
        m_client.reset();
        return nullptr;
    }
    return m_client.get();
}

BrokerClient* BrokerBackend::sessionClient(QString* error)
{
    BrokerClient* client = freshClient(error);
    if (!client || m_loggedIn)
        return client;
    if (!m_password) {
        *error = kBrokerUnavailableText.arg(QString());
        return nullptr;
    }
    const BrokerAnswer login = client->login(*m_password, false, nullptr);
    if (!login.ok) {
        *error = login.reason;
        return nullptr;
    }
    m_loggedIn = true;
    return client;
}

LoginOutcome BrokerBackend::logIn(const QString& password)
{
    LoginOutcome outcome;
    QString error;
    BrokerClient* client = freshClient(&error);
    if (!client) {
        outcome.message = LoginMessage{kBrokerUnavailableText.arg(error), kLoginTitle};
        return outcome;
    }
    LoginSession session;
    const BrokerAnswer answer = client->login(password, false, &session);
    if (!answer.ok) {
        m_loggedIn = false;
        const Notice notice = refusalNotice(answer);
        outcome.message = LoginMessage{notice.text, notice.title};
        return outcome;
    }
    m_loggedIn = true;
    m_password = password;
    session.loginNumber = nextLoginNumber();
    loginSession() = session;
    outcome.result = LoginOutcome::Result::AccountFound;
    return outcome;
}

CatalogueBuild BrokerBackend::listTests(const ProgressCallback&)
{
    CatalogueBuild build;
    QString error;
    BrokerClient* client = sessionClient(&error);
    if (!client) {
        build.noTests = unavailableNotice(error);
        return build;
    }
    if (const BrokerAnswer answer = client->catalogue(&build.rows, &build.noTests); !answer.ok)
        build.noTests = refusalNotice(answer);
    return build;
}

OpenAttemptCheck BrokerBackend::findOpenAttempt(const CatalogueRow& row, const QDateTime&)
{
    OpenAttemptCheck check;
    QString error;
    BrokerClient* client = sessionClient(&error);
    if (!client) {
        check.busy = unavailableNotice(error);
        return check;
    }
    const BrokerAnswer answer =
        client->findOpen(row.path, &check.question, &check.busy, &check.timeRanOut);
    if (!answer.ok)
        check.busy = refusalNotice(answer);
    return check;
}

bool BrokerBackend::closeDeclinedAttempt(const OpenAttemptCheck&, const CatalogueRow& row,
                                         const QDateTime&)
{
    QString error;
    BrokerClient* client = sessionClient(&error);
    return client && client->decline(row.path).ok;
}

AttemptStart BrokerBackend::started(const BrokerAnswer& answer, const BrokerAttempt& attempt)
{
    AttemptStart start;
    if (!answer.ok) {
        start.notices.append(refusalNotice(answer));
        if (answer.object.contains("info"))
            start.info = broker::infoFromJson(answer.object.value("info").toObject());
        return start;
    }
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
    QString error;
    BrokerClient* client = sessionClient(&error);
    if (!client) {
        AttemptStart start;
        start.notices.append(unavailableNotice(error));
        return start;
    }
    BrokerAttempt attempt;
    const BrokerAnswer answer = client->start(testFilePath, &attempt);
    return started(answer, attempt);
}

AttemptStart BrokerBackend::resumeAttempt(const CatalogueRow& row, const QString&,
                                          const TesterClock&)
{
    QString error;
    BrokerClient* client = sessionClient(&error);
    if (!client) {
        AttemptStart start;
        start.notices.append(unavailableNotice(error));
        return start;
    }
    BrokerAttempt attempt;
    const BrokerAnswer answer = client->resume(row.path, &attempt);
    return started(answer, attempt);
}

} // namespace examora::tester
