#include "common/core/accounts.h"
#include "common/core/number_list_file.h"
#include "tests/support/temp_folder.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace examora;

namespace {

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

CliRun runCli(const QStringList& args, const QString& folder = QString(),
              const QByteArray& input = QByteArray())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(EXAMORA_CLI), args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// An installation folder with path files, accounts and one test.
struct Installation
{
    TempFolder folder;
    Installation()
    {
        folder.layOutInstallation();
        folder.writeEncoded("PASSWORD/00000001.KEY", {"11", kRoleStudent, "", "Иванов", "ИТ-11"});
        folder.writeEncoded("PASSWORD/00000002.KEY", {"22", kStatusDenied, "", "Орлов", "ИТ-11"});
    }
};

} // namespace

TEST(CliCodec, DecodeReadsWhatEncodeWrote)
{
    TempFolder folder;
    const QByteArray text = "Пароль 1\n\nСтудент\nИванов, \"Иван\"\n";
    const CliRun encoded = runCli({"encode", "--key", "42"}, QString(), text);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
    EXPECT_TRUE(encoded.out.startsWith("42\r\n"));
    EXPECT_TRUE(encoded.out.endsWith("\r\n"));
    EXPECT_EQ(encoded.out.count("\r\n"), 5);
    folder.write("x.KEY", encoded.out);

    const CliRun decoded = runCli({"decode", folder.file("x.KEY")});
    ASSERT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(decoded.out, text);

    const CliRun freshKey = runCli({"encode"}, QString(), "A\n");
    ASSERT_EQ(freshKey.exitCode, 0);
    const NumberListFile file = decodeNumberListContent(freshKey.out, "stdin");
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file.lines, QStringList{"A"});
}

TEST(CliCodec, ErrorsGoToStandardErrorWithExitCodeTwo)
{
    TempFolder folder;
    folder.write("bad.KEY", "\r\n50 \r\n");
    struct Case
    {
        const char* name;
        QStringList args;
        QByteArray input;
        const char* errorPart;
    };
    const Case cases[] = {
        {"missing file", {"decode", folder.file("none.KEY")}, {}, "none.KEY"},
        {"blank first line", {"decode", folder.file("bad.KEY")}, {}, "not a whole number"},
        {"key 0", {"encode", "--key", "0"}, "x\n", "1 to 500"},
        {"key 501", {"encode", "--key", "501"}, "x\n", "1 to 500"},
        {"no code page character", {"encode"}, "ok\nгалочка ✓\n", "line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(c.args, QString(), c.input);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errorPart))) << run.err.toStdString();
    }
}

TEST(CliCatalogue, ListsTestsWithAttemptsOrRefusesTheLogin)
{
    Installation installation;
    installation.folder.writeEncoded(
        "TESTS/A.TST", {"=>ТЕСТ", "Первый", "+", "", "25", "25", "+", "0", "1", "", "0", "0",
                        "=>КАРТА ВОПРОСОВ", "-", "1", "1<,>", "=>ДОСТУП", "-", "-", "+>ГРУППЫ:",
                        "->ИТ-11", "->может сдавать 2 раз(а)", "+>ПЕРСОНЫ:", "=>ОБЩИЙ ВИД",
                        "=>СООБЩЕНИЯ", "+", "=>ВОПРОСЫ", "->Вопрос id: 1"});
    const QString path = installation.folder.path();

    const CliRun student = runCli({"catalogue", "--password", "11"}, path);
    ASSERT_EQ(student.exitCode, 0) << student.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(student.out), "2\tПервый\t" + path + "TESTS/A.TST\n");

    const CliRun denied = runCli({"catalogue", "--password", "22"}, path);
    EXPECT_EQ(denied.exitCode, 2);
    EXPECT_TRUE(denied.err.contains("Ваш доступ аннулирован администратором."));

    const CliRun wrong = runCli({"catalogue", "--password", "99"}, path);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains("Ваш пароль не принят."));
}

TEST(CliEditor, NewTestWithoutAccountsIsTheExampleText)
{
    TempFolder empty;
    const CliRun run = runCli({"new-test"}, empty.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 35); // line 9 (the texture) is empty
    EXPECT_EQ(lines.first(), "=>ТЕСТ");
    EXPECT_EQ(lines[3], "/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---");
    EXPECT_EQ(lines.last(), "16768991");
}

TEST(CliEditor, CheckTestRoundTripsAndRefusesBrokenFiles)
{
    Installation installation;
    const CliRun fresh = runCli({"new-test"}, installation.folder.path());
    ASSERT_EQ(fresh.exitCode, 0);
    QStringList text = QString::fromUtf8(fresh.out).split(u'\n');
    text.removeLast();
    installation.folder.writeEncoded("TESTS/N.TST", text);
    const CliRun checked =
        runCli({"check-test", installation.folder.file("TESTS/N.TST")}, installation.folder.path());
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    EXPECT_EQ(checked.out, fresh.out);

    installation.folder.write("TESTS/BAD.TST", "x\r\n");
    const CliRun broken = runCli({"check-test", installation.folder.file("TESTS/BAD.TST")},
                                 installation.folder.path());
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_TRUE(broken.err.contains("Несовместимый формат файла!"));
}

TEST(CliStats, ResultsAreCsvWithQuotedNamesAndAFilter)
{
    Installation installation;
    const QStringList closed = {"/x/TESTS/A.TST", "Первый", "ЗАКРЫТ", "Иванов, Иван \"Ваня\"",
                                "ИТ-11", "1", "1", "2,5", "3", "0:01:00", "0:10:00",
                                "01.09.2026 10:00:00", "1", "1", "Вопрос", "2,5", "3", "0:01:00"};
    installation.folder.writeEncoded("RESULT/00000001.000", closed);
    QStringList other = closed;
    other[3] = "Петров";
    other[4] = "ЭК-21";
    installation.folder.writeEncoded("RESULT/00000003.000", other);
    installation.folder.write("RESULT/00000004.000", "broken\r\n");

    const CliRun run = runCli({"results", "--group", "ИТ-11"}, installation.folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3); // header, one record, the empty text after the last line end
    EXPECT_TRUE(lines[0].startsWith("file,state,name,group,test,answered,questions,points"));
    EXPECT_TRUE(lines[1].startsWith(
        "00000001.000,Close,\"Иванов, Иван \"\"Ваня\"\"\",ИТ-11,Первый,1,1,\"2,5\",3,"))
        << lines[1].toStdString();
    EXPECT_TRUE(run.err.contains("00000004.000")) << run.err.toStdString(); // skipped, named
}
