#pragma once
// A broker session over a small installation in a temporary folder: two
// students, a timed test of three positions whose answers score values found
// nowhere else, and a clock the test moves. Every reply is kept in a trace.

#include "tests/support/temp_folder.h"
#include "tests/tester/test_texts.h"

#include "broker/core/broker_session.h"
#include "broker/core/confined_folders.h"

#include "tester/core/broker_protocol.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <memory>

namespace examora::testing {

inline const QString kTestName = QStringLiteral("T.TST");

// Three positions: В1 single choice (the second answer scores 13,37), В2
// single choice (the first answer scores -4,21), В3 multiple choice (2,5 and
// 1,25); ten minutes; each single choice answer's reaction names its question.
inline TestSpec brokerTestSpec()
{
    TestSpec spec;
    spec.map = fixedMap({"В1", "В2", "В3"});
    spec.look = {"+>КОНТРОЛЬ ВРЕМЕНИ", "0", "10", "+", "+>ИНДИКАТОР БАЛЛОВ"};
    spec.variants = {singleChoice("В1", {"0", "13,37", "0"}, "Реакция на В1"),
                     singleChoice("В2", {"-4,21", "0", "0"}, "Реакция на В2"),
                     multipleChoice("В3", {"2,5", "1,25", "0"})};
    return spec;
}

class BrokerFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        folder.layOutInstallation();
        folder.writeEncoded("PASSWORD/00000001.KEY", {"11", kRoleStudent, "", "Иванов", "ИТ-11"});
        folder.writeEncoded("PASSWORD/00000002.KEY", {"22", kRoleStudent, "", "Петров", "ИТ-11"});
        testPath = folder.writeEncoded("TESTS/" + kTestName, testText(brokerTestSpec()));
        now = QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0));
        session = newSession();
    }

    // `loginCountFile`: failed logins counted across sessions there.
    std::unique_ptr<broker::BrokerSession> newSession(const QString& loginCountFile = QString())
    {
        const DataFolders folders = ResolveDataFolders(folder.path()).folders;
        Result<broker::ConfinedFolders> confined = broker::ConfinedFolders::of(folders);
        EXPECT_TRUE(confined) << confined.reason().toStdString();
        return std::make_unique<broker::BrokerSession>(
            folders, std::move(*confined), [this] { return now; }, &random, loginCountFile);
    }

    // Sends a raw line; the reply is parsed and traced.
    QJsonObject sendLine(const QByteArray& line)
    {
        const broker::BrokerReply reply = session->handle(line);
        lastDelayMs = reply.delayMs;
        trace.append(reply.line);
        EXPECT_TRUE(reply.line.endsWith('\n'));
        EXPECT_EQ(reply.line.count('\n'), 1);
        return QJsonDocument::fromJson(reply.line).object();
    }

    QJsonObject send(const char* name, const QJsonObject& fields = {})
    {
        return sendLine(tester::broker::requestLine(name, fields));
    }

    void logIn(const QString& password = QStringLiteral("11"))
    {
        ASSERT_TRUE(send(tester::broker::kHello, {{"version", tester::broker::kProtocolVersion}})
                        .value("ok")
                        .toBool());
        ASSERT_TRUE(send(tester::broker::kLogin, {{"password", password}}).value("ok").toBool());
    }

    QJsonObject startTest() { return send(tester::broker::kStart, {{"test", testPath}}); }

    QJsonObject answer(int position, const QList<int>& rows)
    {
        QJsonArray chosen;
        for (int row : rows)
            chosen.append(row);
        return send(tester::broker::kAnswer, {{"position", position}, {"rows", chosen}});
    }

    static QString errorOf(const QJsonObject& reply) { return reply.value("error").toString(); }

    TempFolder folder;
    QString testPath;
    QDateTime now;
    QRandomGenerator random{7};
    std::unique_ptr<broker::BrokerSession> session;
    QList<QByteArray> trace;
    int lastDelayMs = 0;
};

} // namespace examora::testing
