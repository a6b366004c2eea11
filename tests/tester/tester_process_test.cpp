// The tester as a process: an attempt is started, the process is killed with
// SIGKILL in the middle of it, and the program started again later goes on
// with the same attempt, with the time that passed meanwhile counted.

#include "test_texts.h"
#include "tests/support/temp_folder.h"

#include "common/core/number_list_file.h"

#include <QDir>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <signal.h>

using namespace examora;
using namespace examora::testing;

namespace {

struct Output
{
    QStringList messages;
    QMap<QString, QString> values;
};

Output parse(const QByteArray& bytes)
{
    Output output;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(u'\t', 0, 0);
        const QString value = line.section(u'\t', 1);
        if (name == QLatin1String("message"))
            output.messages.append(value);
        else
            output.values.insert(name, value);
    }
    return output;
}

void startDriver(QProcess& process, const QString& folder, const QString& now,
                 const QStringList& action)
{
    process.start(QStringLiteral(TESTER_PROCESS_DRIVER),
                  QStringList{folder, QStringLiteral("3333"), now} + action);
    EXPECT_TRUE(process.waitForStarted(30000));
}

} // namespace

TEST(TesterProcess, AnAttemptKilledMidwayGoesOnInTheNextProcess)
{
    TempFolder install;
    install.layOutInstallation();
    install.writeEncoded("PASSWORD/10000003.KEY", {"3333", "Студент", "", "Иванов Иван", "ИТ-11"});
    TestSpec spec;
    spec.title = "Контрольная";
    spec.map = fixedMap({"1", "2", "3"});
    spec.variants = {singleChoice("1", {"1", "0"}), singleChoice("2", {"2", "0"}),
                     singleChoice("3", {"3", "0"})};
    spec.look = {"+>ИНДИКАТОР БАЛЛОВ", "+>КОНТРОЛЬ ВРЕМЕНИ", "0", "10", "+"};
    install.writeEncoded("TESTS/K.TST", testText(spec));

    // First run: 25 seconds, one answer, then the process is killed.
    QProcess first;
    startDriver(first, install.path(), "2024-05-20T10:00:00", {"start", "25"});
    QByteArray printed;
    while (!printed.contains('\n') && first.waitForReadyRead(30000))
        printed += first.readAllStandardOutput();
    const QString resultPath = parse(printed).values.value("result");
    ASSERT_FALSE(resultPath.isEmpty()) << first.readAllStandardError().toStdString();
    ASSERT_EQ(first.state(), QProcess::Running);
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);

    QStringList lines = readNumberListFile(resultPath, FileKind::ResultFile).lines;
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[2], "ОТКРЫТ");
    EXPECT_EQ(lines[5], "1");
    EXPECT_EQ(lines[9], "0:00:25");
    EXPECT_EQ(lines[11], "20.05.2024 10:00:25");

    // Second run, five minutes after the last write: the offer, then the same attempt.
    QProcess second;
    startDriver(second, install.path(), "2024-05-20T10:05:25", {"resume"});
    ASSERT_TRUE(second.waitForFinished(60000));
    ASSERT_EQ(second.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    const Output output = parse(second.readAllStandardOutput());
    EXPECT_EQ(output.messages, QStringList{"Продолжить прерванную попытку?"});
    EXPECT_EQ(output.values.value("result"), resultPath);
    EXPECT_EQ(output.values.value("question"), "Вопрос 2");
    EXPECT_EQ(output.values.value("score"), "1");
    EXPECT_EQ(output.values.value("time"), "0:04:35"); // 10:00 - 0:25 spent - 5:00 down

    // The second run answered one more question a second later, in the same file.
    lines = readNumberListFile(resultPath, FileKind::ResultFile).lines;
    ASSERT_GE(lines.size(), 28);
    EXPECT_EQ(lines[2], "ОТКРЫТ");
    EXPECT_EQ(lines[5], "2");
    EXPECT_EQ(lines[7], "3");
    EXPECT_EQ(lines[9], "0:05:26");
    EXPECT_EQ(lines[22], "0:05:01"); // the second answer's time, the time down included
    EXPECT_EQ(QDir(install.file("RESULT")).entryList(QDir::Files).size(), 1);
}
