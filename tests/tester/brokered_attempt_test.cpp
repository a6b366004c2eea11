// An attempt held by a broker, against a stand-in broker that replies from a
// script: a refusal that leaves the attempt as it was, a confirmation
// without a mark that needs no request, and a broker that dies mid-attempt.

#include "tests/support/temp_folder.h"

#include "tester/core/brokered_attempt.h"
#include "tester/core/tester_texts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace examora::tester {
namespace {

// A broker that greets, refuses the first request as an answer with no
// choice, and ends at the second.
const QByteArray kScriptedBroker = R"(#!/bin/sh
read line; echo '{"ok":true,"reply":"hello","version":1}'
read line; echo '{"ok":false,"reply":"answer","error":"rows","reason":"no choice"}'
read line; exit 0
)";

BrokerAttempt twoSingleChoiceQuestions(bool multipleChoice)
{
    BrokerAttempt started;
    started.header.look.title = QStringLiteral("Тест");
    started.header.positions = 2;
    started.resultFile = QStringLiteral("/lab/RESULT/00000001.000");
    QuestionDisplay display;
    display.position = 0;
    display.windowShown = true;
    display.view.multipleChoice = multipleChoice;
    display.view.answers = QList<AnswerRow>(3);
    display.tabs = {QStringLiteral(" 1 "), QStringLiteral(" 2 ")};
    started.first.changed = true;
    started.first.question = display;
    started.first.marks = QList<bool>(3, false);
    return started;
}

class BrokeredAttemptTest : public ::testing::Test
{
protected:
    std::shared_ptr<BrokerClient> openScriptedBroker()
    {
        const QString program = m_folder.write(QStringLiteral("broker"), kScriptedBroker);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto client = std::make_shared<BrokerClient>(program, QString());
        const Result<void> opened = client->open();
        EXPECT_TRUE(opened.ok()) << opened.reason().toStdString();
        return client;
    }

    TempFolder m_folder;
};

TEST_F(BrokeredAttemptTest, ARefusedRowChangesNothingAndADeadBrokerEndsTheAttemptWithTheReason)
{
    BrokeredAttempt attempt(openScriptedBroker(), twoSingleChoiceQuestions(false));
    EXPECT_TRUE(attempt.running());
    EXPECT_EQ(attempt.answeredCount(), 0);

    EXPECT_FALSE(attempt.activateRow(1).changed);
    EXPECT_TRUE(attempt.running());

    const AttemptOutcome lost = attempt.activateRow(0);
    EXPECT_TRUE(lost.finished);
    EXPECT_FALSE(attempt.running());
    ASSERT_TRUE(lost.finalMessage.has_value());
    EXPECT_TRUE(lost.finalMessage->text.startsWith(kBrokerLostText.section(u'\n', 0, 0)))
        << lost.finalMessage->text.toStdString();
    EXPECT_EQ(lost.finalMessage->title, QStringLiteral("Тест"));
    EXPECT_FALSE(lost.report.has_value());
    EXPECT_EQ(attempt.answeredCount(), 0);
    // Nothing is sent once the attempt is over here.
    EXPECT_FALSE(attempt.breakOff().changed);
}

TEST_F(BrokeredAttemptTest, AConfirmationWithoutAMarkWarnsWithoutAskingTheBroker)
{
    BrokeredAttempt attempt(openScriptedBroker(), twoSingleChoiceQuestions(true));
    const AttemptOutcome warned = attempt.confirm();
    ASSERT_TRUE(warned.warning.has_value());
    EXPECT_EQ(warned.warning->text, kNoAnswerMarkedText);
    EXPECT_TRUE(attempt.running());
    // The broker's first reply is still the one it would give to a request.
    EXPECT_FALSE(attempt.activateRow(0).changed);
}

} // namespace
} // namespace examora::tester
