// The machine reset while the reaction box of an answer is on screen: the
// tester runs as a process of its own with its real message boxes on an X
// server, is killed with SIGKILL once the box is up, and the answer is found
// in the result file and kept when the attempt is taken up again.

#include "test_texts.h"
#include "tests/support/temp_folder.h"

#include "common/core/number_list_file.h"

#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <signal.h>

using namespace examora;
using namespace examora::testing;

namespace {

QMap<QString, QString> values(const QByteArray& bytes)
{
    QMap<QString, QString> found;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts))
        found.insert(line.section(u'\t', 0, 0), line.section(u'\t', 1));
    return found;
}

TEST(TesterReset, AnAnswerWhoseReactionBoxIsOnScreenSurvivesAReset)
{
    TempFolder install;
    install.layOutInstallation();
    install.writeEncoded("PASSWORD/10000003.KEY", {"3333", "Студент", "", "Иванов Иван", "ИТ-11"});
    TestSpec spec;
    spec.title = "Контрольная";
    spec.map = fixedMap({"1", "2"});
    spec.variants = {singleChoice("1", {"0", "1"}, "Ответ неверный!"),
                     singleChoice("2", {"2", "0"})};
    install.writeEncoded("TESTS/K.TST", testText(spec));

    QProcess tester;
    tester.start(QStringLiteral(TESTER_RESET_DRIVER),
                 {install.path(), "3333", "2024-05-20T10:00:00"});
    ASSERT_TRUE(tester.waitForStarted(30000));
    QByteArray printed;
    while (!values(printed).contains("box") && tester.waitForReadyRead(60000))
        printed += tester.readAllStandardOutput();
    const QMap<QString, QString> shown = values(printed);
    ASSERT_EQ(shown.value("box"), "Ответ неверный!") << tester.readAllStandardError().toStdString();
    ASSERT_EQ(tester.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(tester.processId()), SIGKILL), 0); // the reset button
    ASSERT_TRUE(tester.waitForFinished(30000));

    const QString resultPath = shown.value("result");
    const QStringList lines = readNumberListFile(resultPath, FileKind::ResultFile).lines;
    ASSERT_GE(lines.size(), 23) << resultPath.toStdString();
    EXPECT_EQ(lines[2], "ОТКРЫТ");
    EXPECT_EQ(lines[5], "1");                    // answered
    EXPECT_EQ(lines[7], "0");                    // score
    EXPECT_EQ(lines[11], "20.05.2024 10:00:05"); // written at the answer
    EXPECT_EQ(lines[15], "0");                   // the points of position 1
    EXPECT_EQ(lines[20], "");                    // position 2 unanswered

    // Taken up again five minutes later: the answered position is gone.
    QProcess again;
    again.start(QStringLiteral(TESTER_PROCESS_DRIVER),
                {install.path(), "3333", "2024-05-20T10:05:00", "resume"});
    ASSERT_TRUE(again.waitForFinished(60000));
    ASSERT_EQ(again.exitCode(), 0) << again.readAllStandardError().toStdString();
    const QMap<QString, QString> resumed = values(again.readAllStandardOutput());
    EXPECT_EQ(resumed.value("result"), resultPath);
    EXPECT_EQ(resumed.value("question"), "Вопрос 2");
}

} // namespace
