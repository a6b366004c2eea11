#pragma once
// The tester's session on a protected installation: every step goes to
// examora-broker. A broker session takes one attempt; after it a new session
// is opened and logged in with the password the user gave, so that he goes
// on through the catalogue as in direct mode.

#include "tester/core/broker_client.h"
#include "tester/core/tester_backend.h"

#include <functional>
#include <memory>
#include <optional>

namespace examora::tester {

class BrokerBackend : public TesterBackend
{
public:
    // `installationFolder` empty: the broker's own default folder.
    BrokerBackend(QString brokerProgram, QString installationFolder);

    bool foldersHeldByBroker() const override { return true; }
    LoginOutcome logIn(const QString& password) override;
    CatalogueBuild listTests(const ProgressCallback& progress) override;
    OpenAttemptCheck findOpenAttempt(const CatalogueRow& row, const QDateTime& now) override;
    Result<void> closeDeclinedAttempt(const OpenAttemptCheck& open, const CatalogueRow& row,
                                      const QDateTime& now) override;
    AttemptStart startAttempt(const QString& testFilePath, const TesterClock& clock) override;
    AttemptStart resumeAttempt(const CatalogueRow& row, const QString& resultFilePath,
                               const TesterClock& clock) override;

private:
    // A running broker that has taken no attempt yet, or why none runs.
    Result<BrokerClient*> freshClient();
    // The same, logged in as the admitted user.
    Result<BrokerClient*> sessionClient();
    // Starts or resumes an attempt with `request` in a logged-in session.
    AttemptStart
    takeAttempt(const std::function<BrokerAnswer(BrokerClient&, BrokerAttempt*)>& request);

    QString m_program;
    QString m_installation;
    std::shared_ptr<BrokerClient> m_client;
    bool m_clientUsed = false;         // the session took its one attempt
    bool m_loggedIn = false;           // the session knows the user
    std::optional<QString> m_password; // of the admitted user
};

} // namespace examora::tester
