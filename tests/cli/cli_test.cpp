/*
 * Runs examora-cli as a child process against throwaway folders and checks its commands end to
 * end: the encode/decode codec, catalogue, new-test and check-test, the results and item-analysis
 * reports, init, attempt, import-accounts and accommodate. Each test builds its files with
 * TempFolder, as plain bytes or as encoded number-list files, runs the binary through runCli with
 * EXAMORA_HOME pointed at that folder, and compares the exit code, standard output and standard
 * error. Across the cases exit code 0 is success, 1 a refused or failed operation and 2 a usage
 * error. Several tests call the binary in turn on one folder, so a later call sees the result
 * files, accounts and settings an earlier one left.
 */
#include "common/core/accounts.h"
#include "common/core/number_list_file.h"
#include "tests/support/temp_folder.h"
#include "tests/tester/test_texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace examora;

namespace {

// Result of one finished run: standard output is kept as raw bytes so byte-exact reports and byte
// order marks can be compared, while standard error is decoded from UTF-8 for text matching.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Run in `folder`, which is also EXAMORA_HOME: the machine's own
// installation folder (/var/lib/examora) never takes part.
CliRun runCli(const QStringList& args, const QString& folder = QString(),
              const QByteArray& input = QByteArray())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a folder, EXAMORA_HOME is the test process's own current folder and the working
    // folder is inherited, which suits the codec commands that only read the named file or
    // standard input.
    environment.insert(QStringLiteral("EXAMORA_HOME"),
                       folder.isEmpty() ? QDir::currentPath() : folder);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(EXAMORA_CLI), args);
    // The input is written before waiting, and closing the write channel gives the child end of
    // file, which encode needs before it can finish reading its lines.
    process.write(input);
    process.closeWriteChannel();
    // The wait is capped at 30 seconds; the exit code and output are read whatever the outcome.
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The lines a command printed, without the empty text after the last line end.
QStringList outputLines(const CliRun& run)
{
    // Assumes the output ends with a line end: split then yields a final empty piece, which
    // removeLast drops, and empty output gives an empty list.
    QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    lines.removeLast();
    return lines;
}

// An installation folder with path files, accounts and one test.
struct Installation
{
    // Two accounts: password 11 is a student of ИТ-11 in 00000001.KEY, which later tests use as
    // the owner and as the accommodate target; password 22 is a denied account of the same group.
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
    // The output starts with the key line and uses CRLF line ends: four input lines plus the key
    // line make 5 line ends.
    EXPECT_TRUE(encoded.out.startsWith("42\r\n"));
    EXPECT_TRUE(encoded.out.endsWith("\r\n"));
    EXPECT_EQ(encoded.out.count("\r\n"), 5);
    folder.write("x.KEY", encoded.out);

    const CliRun decoded = runCli({"decode", folder.file("x.KEY")});
    ASSERT_EQ(decoded.exitCode, 0);
    EXPECT_EQ(decoded.out, text);

    // Without --key the command picks a key itself; reading the output with the library's decoder
    // proves it is a valid encoded file holding the single line.
    const CliRun freshKey = runCli({"encode"}, QString(), "A\n");
    ASSERT_EQ(freshKey.exitCode, 0);
    const NumberListFile file = decodeNumberListContent(freshKey.out, "stdin");
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file.lines, QStringList{"A"});
}

TEST(CliCodec, ControlCharactersFromFilesAreShownAsEscapesOnATerminal)
{
    TempFolder folder;
    // The name field carries a title-setting escape sequence and a clear-screen sequence, which
    // must not reach a terminal as raw bytes.
    folder.writeEncoded("x.KEY", {"1", "Студент", "", "Иванов\x1b]0;title\x07\x1b[2J", ""});
    // A pseudo terminal: posix_openpt gives the master side, grantpt and unlockpt make the other
    // side usable, and ptsname names it so the child's standard output can be that device.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const QString screen = QString::fromLocal8Bit(::ptsname(terminal));
    // Held open here, so that what the command wrote stays readable after it ends.
    const int held = ::open(QFile::encodeName(screen).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    QProcess process;
    process.setStandardOutputFile(screen);
    process.start(QStringLiteral(EXAMORA_CLI), {"decode", folder.file("x.KEY")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    ::fcntl(terminal, F_SETFL, O_NONBLOCK);
    // With the master side made non-blocking, this loop stops once the buffered output is drained
    // instead of waiting for more.
    QByteArray shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, got);
    ::close(held);
    ::close(terminal);
    // On a terminal each control byte is written as a visible \x escape, so no ESC byte arrives.
    EXPECT_TRUE(shown.contains("Иванов\\x1b]0;title\\x07\\x1b[2J")) << shown.toStdString();
    EXPECT_FALSE(shown.contains('\x1b'));

    // Into a pipe the bytes go as they are: decode and encode keep a file whole.
    const CliRun piped = runCli({"decode", folder.file("x.KEY")});
    EXPECT_TRUE(piped.out.contains("Иванов\x1b]0;title\x07\x1b[2J"));
}

TEST(CliCodec, ErrorsGoToStandardErrorWithExitCodeOne)
{
    TempFolder folder;
    // The first line is empty, so the key line cannot be read as a whole number.
    folder.write("bad.KEY", "\r\n50 \r\n");
    struct Case
    {
        const char* name;
        QStringList args;
        QByteArray input;
        const char* errorPart;
    };
    // Each case has exit 1, empty standard output and the part of the message named: the missing
    // file's name, the bad key line, the key range of 1 to 500, and the line number of a character
    // the code page lacks.
    const Case cases[] = {
        {"missing file", {"decode", folder.file("none.KEY")}, {}, "none.KEY"},
        {"blank first line", {"decode", folder.file("bad.KEY")}, {}, "не целое число"},
        {"key 0", {"encode", "--key", "0"}, "x\n", "от 1 до 500"},
        {"key 501", {"encode", "--key", "501"}, "x\n", "от 1 до 500"},
        {"no code page character", {"encode"}, "ok\nгалочка ✓\n", "строка 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(c.args, QString(), c.input);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errorPart))) << run.err.toStdString();
    }
}

// The test is open to group ИТ-11 with two attempts, so the student sees one line of attempts
// left, title and full path separated by tabs; the denied account and an unknown password are
// refused with exit 1.
TEST(CliCatalogue, ListsTestsWithAttemptsOrRefusesTheLogin)
{
    Installation installation;
    installation.folder.writeEncoded("TESTS/A.TST", {"=>ТЕСТ",
                                                     "Первый",
                                                     "+",
                                                     "",
                                                     "25",
                                                     "25",
                                                     "+",
                                                     "0",
                                                     "1",
                                                     "",
                                                     "0",
                                                     "0",
                                                     "=>КАРТА ВОПРОСОВ",
                                                     "-",
                                                     "1",
                                                     "1<,>",
                                                     "=>ДОСТУП",
                                                     "-",
                                                     "-",
                                                     "+>ГРУППЫ:",
                                                     "->ИТ-11",
                                                     "->может сдавать 2 раз(а)",
                                                     "+>ПЕРСОНЫ:",
                                                     "=>ОБЩИЙ ВИД",
                                                     "=>СООБЩЕНИЯ",
                                                     "+",
                                                     "=>ВОПРОСЫ",
                                                     "->Вопрос id: 1"});
    const QString path = installation.folder.path();

    const CliRun student = runCli({"catalogue", "--password", "11"}, path);
    ASSERT_EQ(student.exitCode, 0) << student.err.toStdString();
    // The path returned by path() ends in a separator, since appending "TESTS/A.TST" gives the
    // file's full name.
    EXPECT_EQ(QString::fromUtf8(student.out), "2\tПервый\t" + path + "TESTS/A.TST\n");

    const CliRun denied = runCli({"catalogue", "--password", "22"}, path);
    EXPECT_EQ(denied.exitCode, 1);
    EXPECT_TRUE(denied.err.contains("Ваш доступ аннулирован администратором."));

    const CliRun wrong = runCli({"catalogue", "--password", "99"}, path);
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("Ваш пароль не принят."));
}

TEST(CliEditor, NewTestWithoutAccountsIsTheExampleText)
{
    TempFolder empty;
    // With no installation and no accounts, new-test falls back to its built-in example text.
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
    // outputLines drops the trailing empty piece, so the encoded file holds exactly the printed
    // lines and check-test can print the same bytes back.
    installation.folder.writeEncoded("TESTS/N.TST", outputLines(fresh));
    const CliRun checked =
        runCli({"check-test", installation.folder.file("TESTS/N.TST")}, installation.folder.path());
    ASSERT_EQ(checked.exitCode, 0) << checked.err.toStdString();
    // check-test prints the test it read, so equality with new-test's output shows the round trip
    // loses nothing.
    EXPECT_EQ(checked.out, fresh.out);

    // A single line "x" is not a test file at all and is refused with the incompatible-format
    // message.
    installation.folder.write("TESTS/BAD.TST", "x\r\n");
    const CliRun broken = runCli({"check-test", installation.folder.file("TESTS/BAD.TST")},
                                 installation.folder.path());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains("Несовместимый формат файла!"));
}

// A 1 x 1 bitmap of 24 bits per pixel: file header, info header, one red dot.
QByteArray oneDotBitmap()
{
    return QByteArray::fromHex("424d3a00000000000000 36000000"
                               "28000000 01000000 01000000 0100 1800 00000000 04000000"
                               "130b0000 130b0000 00000000 00000000"
                               "0000ff00");
}

TEST(CliEditor, CheckTestRefusesAPictureThatCannotBeDecoded)
{
    Installation installation;
    const CliRun fresh = runCli({"new-test"}, installation.folder.path());
    ASSERT_EQ(fresh.exitCode, 0);
    const QStringList text = outputLines(fresh);
    installation.folder.write("TESTS/dot.bmp", oneDotBitmap());
    installation.folder.write("TESTS/cut.bmp", oneDotBitmap().left(40)); // a header, no picture
    // Three pictures: a whole bitmap passes, one cut after its first 40 bytes is refused as
    // damaged, and a name with no file is refused as missing.
    const struct
    {
        const char* picture;
        int exitCode;
        const char* reason;
    } cases[] = {
        {"dot.bmp", 0, ""},
        {"cut.bmp", 1, "это не картинка или она повреждена"},
        {"none.bmp", 1, "нет файла картинки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        QStringList withPicture = text;
        // The picture block goes in just before the '%>Оформление:' line; inserting at window + i
        // keeps its six lines in order.
        const qsizetype window = withPicture.indexOf("%>Оформление:");
        const QStringList block = {"#>Картинка:", c.picture, "1", "1", "1", "1"};
        for (qsizetype i = 0; i < block.size(); ++i)
            withPicture.insert(window + i, block[i]);
        installation.folder.writeEncoded("TESTS/P.TST", withPicture);
        const CliRun run = runCli({"check-test", installation.folder.file("TESTS/P.TST")},
                                  installation.folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // The good case has an empty reason, which every standard error contains, so it checks
        // only the exit code.
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.reason))) << run.err.toStdString();
    }
}

TEST(CliStats, ResultsAreCsvWithQuotedNamesAndAFilter)
{
    Installation installation;
    // Record fields in order: test path, title, state, name, group, answered, questions, points,
    // maximum, time spent, time limit, written at, then the positions.
    const QStringList closed = {"/x/TESTS/A.TST",
                                "Первый",
                                "ЗАКРЫТ",
                                "Иванов, Иван \"Ваня\"",
                                "ИТ-11",
                                "1",
                                "1",
                                "2,5",
                                "3",
                                "0:01:00",
                                "0:10:00",
                                "01.09.2026 10:00:00",
                                "1",
                                "1",
                                "Вопрос",
                                "2,5",
                                "3",
                                "0:01:00"};
    installation.folder.writeEncoded("RESULT/00000001.000", closed);
    // The copy differs only in name and group, so the ИТ-11 filter must leave it out.
    QStringList other = closed;
    other[3] = "Петров";
    other[4] = "ЭК-21";
    installation.folder.writeEncoded("RESULT/00000003.000", other);
    // A file too short to be a record is skipped and named on standard error, while the command
    // still exits 0.
    installation.folder.write("RESULT/00000004.000", "broken\r\n");

    const CliRun run = runCli({"results", "--group", "ИТ-11"}, installation.folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3); // header, one record, the empty text after the last line end
    EXPECT_TRUE(lines[0].startsWith("file,state,name,group,test,answered,questions,points"));
    // The name holds a comma and quotes, so it is quoted with the quotes doubled; "2,5" is quoted
    // too because the comma is the field separator. The stored state ЗАКРЫТ is shown as завершена.
    EXPECT_TRUE(lines[1].startsWith(
        "00000001.000,завершена,\"Иванов, Иван \"\"Ваня\"\"\",ИТ-11,Первый,1,1,\"2,5\",3,"))
        << lines[1].toStdString();
    EXPECT_TRUE(run.err.contains("00000004.000")) << run.err.toStdString(); // skipped, named
}

TEST(CliStats, AResultsFolderThatIsNotThereIsAFailureNotAnEmptyList)
{
    Installation installation;
    // RES.PTH points the results folder at a NOWHERE subfolder that does not exist.
    installation.folder.write("SYSTEM/RES.PTH", "{PathOfRun}\\NOWHERE\\\r\n");
    for (const QStringList& args :
         {QStringList{"results"}, QStringList{"item-analysis", "--test", "Первый"}}) {
        SCOPED_TRACE(args.first().toStdString());
        const CliRun run = runCli(args, installation.folder.path());
        // Both report commands treat the missing folder as a failure naming it, not as an empty
        // report.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains("NOWHERE")) << run.err.toStdString();
    }
}

TEST(CliConventions, HelpVersionUsageAndExitCodes)
{
    TempFolder empty;
    struct Case
    {
        const char* name;
        QStringList args;
        int exitCode;
        const char* outPart; // on standard output
        const char* errPart; // on standard error
    };
    // The empty folder is no installation, so the data commands fail with exit 1 while help and
    // version still succeed; an empty outPart or errPart matches any output.
    const Case cases[] = {
        {"help", {"--help"}, 0, "Коды завершения: 0", ""},
        {"command help", {"catalogue", "--help"}, 0, "--raw", ""},
        {"init help", {"init", "-h"}, 0, "--password-file", ""},
        {"version", {"--version"}, 0, "examora-cli 0.", ""},
        {"no command", {}, 2, "", "Использование: examora-cli КОМАНДА"},
        {"unknown command", {"grade"}, 2, "", "Неизвестная команда: grade"},
        {"missing argument", {"decode"}, 2, "", "Использование: examora-cli decode ФАЙЛ"},
        {"unknown option", {"results", "--fast"}, 2, "", "Использование: examora-cli results"},
        {"results outside an installation", {"results"}, 1, "", "Папка установки не найдена"},
        {"catalogue outside an installation",
         {"catalogue", "--password", "1"},
         1,
         "",
         "Папка установки не найдена"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(c.args, empty.path());
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(QString::fromUtf8(run.out).contains(QString::fromUtf8(c.outPart)))
            << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errPart))) << run.err.toStdString();
        // A successful run must leave standard error empty.
        if (c.exitCode == 0) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }
    }
}

TEST(CliConventions, AnUnreadablePathFileIsNamedAndEndsOnlyTheCommandsThatNeedIt)
{
    Installation installation;
    QFile::remove(installation.folder.file("SYSTEM/RES.PTH"));
    // A folder with the path file's name exists yet cannot be read as a file.
    installation.folder.makeFolder("SYSTEM/RES.PTH"); // there, but no file to read
    struct Case
    {
        const char* name;
        QStringList args;
        int exitCode;
    };
    // Commands that need the results path stop with exit 1, while new-test goes on with its
    // defaults; every case names RES.PTH on standard error.
    const Case cases[] = {
        {"results", {"results"}, 1},
        {"catalogue", {"catalogue", "--password", "11"}, 1},
        {"new-test goes on with the defaults", {"new-test"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(c.args, installation.folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("RES.PTH")) << run.err.toStdString();
    }
}

TEST(CliConventions, DataCommandsFindTheInstallationThroughExamoraHome)
{
    Installation installation;
    installation.folder.writeEncoded("RESULT/00000001.000", {"/x/A.TST", "Первый", "ЗАКРЫТ"});
    TempFolder elsewhere;
    // A separate process here, because the working folder must differ from the folder EXAMORA_HOME
    // names.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("EXAMORA_HOME", installation.folder.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere.path());
    process.start(QStringLiteral(EXAMORA_CLI), {"results"});
    ASSERT_TRUE(process.waitForFinished(30000));
    // The record holds only title and state, so it is listed as skipped on standard error, yet the
    // run succeeds.
    EXPECT_EQ(process.exitCode(), 0);
    // The short record is listed as skipped: the file was found in that folder.
    EXPECT_TRUE(process.readAllStandardError().contains("00000001.000"));
}

TEST(CliCatalogue, UnlimitedAttemptsAreWordsUnlessRaw)
{
    Installation installation;
    examora::testing::TestSpec spec;
    spec.title = "Свободный";
    // The spec leaves access at its default; the student still sees the test, with its attempts
    // given as the words без ограничений.
    spec.variants = {examora::testing::singleChoice("1", {"1"})};
    installation.folder.writeEncoded("TESTS/FREE.TST", examora::testing::testText(spec));
    const QString path = installation.folder.path();

    const CliRun words = runCli({"catalogue", "--password", "11"}, path);
    ASSERT_EQ(words.exitCode, 0) << words.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(words.out),
              "без ограничений\tСвободный\t" + path + "TESTS/FREE.TST\n");
    const CliRun raw = runCli({"catalogue", "--raw", "--password", "11"}, path);
    // With --raw the stored attempts number, 6501 here, is printed in place of the words.
    EXPECT_EQ(QString::fromUtf8(raw.out), "6501\tСвободный\t" + path + "TESTS/FREE.TST\n");
}

namespace {

QStringList keyFiles(const QString& folder)
{
    // Names of the key files directly in the folder, used to count the accounts init made.
    return QDir(folder).entryList({"*.KEY"}, QDir::Files);
}

} // namespace

TEST(CliInit, LaysOutAnInstallationAndItsFirstAdministrator)
{
    struct Case
    {
        const char* name;
        QStringList options;
        QByteArray input;   // standard input (not a terminal): name and password lines
        bool laidOutBefore; // by init --layout-only, as the package does
    };
    TempFolder work;
    // Only the password file's first line is used; the second line must not end up in the
    // password.
    work.write("password.txt", "abc12\r\nignored\r\n");
    const QStringList fromOptions = {"--name", "Смирнова Анна", "--password-file",
                                     work.file("password.txt")};
    // The same administrator is made from options, from standard input, and after an init
    // --layout-only, as the package does.
    const Case cases[] = {
        {"options", fromOptions, {}, false},
        {"standard input", {}, "Смирнова Анна\nabc12\n", false},
        {"laid out before", fromOptions, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own target folder under work, named from the case with spaces turned
        // into hyphens.
        const QString folder = work.file(QString::fromUtf8(c.name).replace(u' ', u'-'));
        if (c.laidOutBefore) {
            const CliRun layout = runCli({"init", folder, "--layout-only"}, work.path());
            ASSERT_EQ(layout.exitCode, 0) << layout.err.toStdString();
            // --layout-only lays out folders and files but creates no account.
            EXPECT_TRUE(keyFiles(folder + "/PASSWORD").isEmpty());
        }
        const CliRun run = runCli(QStringList{"init", folder} + c.options, work.path(), c.input);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

        // Every one of these folders and files must exist after init.
        for (const char* sub : {"TESTS", "RESULT", "SYSTEM/USERLIST.1ST", "SYSTEM/USERLIST.2ST",
                                "SYSTEM/USERLIST.3ST", "SYSTEM/TESTS.PTH", "SYSTEM/RES.PTH"})
            EXPECT_TRUE(QFileInfo::exists(folder + "/" + sub)) << sub;
        QFile persons(folder + "/SYSTEM/PERSONS.PTH");
        ASSERT_TRUE(persons.open(QIODevice::ReadOnly));
        // PERSONS.PTH holds the path of the accounts folder relative to the installation, with a
        // CRLF line end.
        EXPECT_EQ(persons.readAll(), "{PathOfRun}\\PASSWORD\\\r\n");

        const QStringList keys = keyFiles(folder + "/PASSWORD");
        ASSERT_EQ(keys.size(), 1);
        const QString keyPath = folder + "/PASSWORD/" + keys.first();
        const AccountRead account = readAccount(keyPath);
        ASSERT_TRUE(account.ok);
        EXPECT_EQ(account.record.role, kRoleAdministrator);
        EXPECT_EQ(account.record.userName, "Смирнова Анна");
        EXPECT_EQ(account.record.password, "ABC12"); // as the login field types it
        // The account's owner is its own key file.
        EXPECT_EQ(account.record.ownerPath, keyPath);
        // Standard error says the password was stored in capitals, as the abc12 to ABC12 change
        // shows.
        EXPECT_TRUE(run.err.contains("заглавными"));

        // The capitalised password logs in against the new installation.
        const CliRun login = runCli({"catalogue", "--password", "ABC12"}, folder);
        EXPECT_EQ(login.exitCode, 0) << login.err.toStdString();
    }
}

TEST(CliInit, RefusesAFolderWithAccountsAndBadInput)
{
    TempFolder work;
    work.write("password.txt", "7\n");
    // A file already in taken/PASSWORD makes the accounts folder non-empty.
    work.write("taken/PASSWORD/.keep", "");
    work.makeFolder("no-templates");
    const QString password = work.file("password.txt");
    struct Case
    {
        const char* name;
        QStringList args;
        QByteArray input;
        int exitCode;
        const char* errPart;
    };
    // A non-empty accounts folder, an empty name or password line, a missing password file and a
    // templates folder with no templates fail with exit 1; no folder at all is a usage error.
    const Case cases[] = {
        {"accounts folder not empty",
         {"init", work.file("taken"), "--name", "A", "--password-file", password},
         {},
         1,
         "не пуста"},
        {"empty name", {"init", work.file("a"), "--password-file", password}, "\n", 1, "Имя"},
        {"empty password", {"init", work.file("b"), "--name", "A"}, "\n", 1, "Пароль"},
        {"missing password file",
         {"init", work.file("c"), "--name", "A", "--password-file", work.file("none")},
         {},
         1,
         "none"},
        {"no templates",
         {"init", work.file("d"), "--name", "A", "--password-file", password, "--templates",
          work.file("no-templates")},
         {},
         1,
         "Шаблон"},
        {"no folder", {"init"}, {}, 2, "Использование: examora-cli init"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Name and password come from standard input when the options leave them out; a single
        // line end there gives an empty value.
        const CliRun run = runCli(c.args, work.path(), c.input);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errPart))) << run.err.toStdString();
    }
    // Nothing was laid out by a refused init.
    for (const char* folder : {"taken/SYSTEM", "a", "b", "c", "d"})
        EXPECT_FALSE(QFileInfo::exists(work.file(folder))) << folder;
}

TEST(CliAttempt, AWholeAttemptLeavesAClosedResultFileAndCountsAsOne)
{
    Installation installation;
    examora::testing::TestSpec spec;
    spec.title = "Две попытки";
    // Both questions are always asked in this order, and group ИТ-11 may take the test twice.
    spec.map = examora::testing::fixedMap({"1", "2"});
    spec.access = {"-", "-", "+>ГРУППЫ:", "->ИТ-11", "->может сдавать 2 раз(а)", "+>ПЕРСОНЫ:"};
    spec.variants = {examora::testing::singleChoice("1", {"0", "1"}),
                     examora::testing::multipleChoice("2", {"1", "1", "0"})};
    const QString test =
        installation.folder.writeEncoded("TESTS/TWO.TST", examora::testing::testText(spec));
    const QString path = installation.folder.path();

    // The answers are listed per question: option 2 for the first, options 1 and 2 for the second.
    const CliRun whole = runCli({"attempt", "--password", "11", test, "--answers", "2,1+2"}, path);
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(whole.out).contains("Получены ответы на 2 вопроса из 2"))
        << whole.out.toStdString();
    // The first attempt of account 00000001 is written as 00000001.000; the second as .001.
    NumberListFile result = readNumberListFile(path + "RESULT/00000001.000", FileKind::ResultFile);
    ASSERT_TRUE(result.ok());
    // Title, state, name, group, then the answered count, 2, matching the message on standard
    // output.
    EXPECT_EQ(result.lines.mid(1, 5),
              (QStringList{"Две попытки", "ЗАКРЫТ", "Иванов", "ИТ-11", "2"}));

    // An answer the question does not have breaks the attempt off: closed, counted, exit 1.
    const CliRun broken = runCli({"attempt", "--password", "11", test, "--answers", "9"}, path);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains("попытка прервана")) << broken.err.toStdString();
    result = readNumberListFile(path + "RESULT/00000001.001", FileKind::ResultFile);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.lines.value(2), "ЗАКРЫТ");

    const CliRun usedUp = runCli({"attempt", "--password", "11", test}, path);
    EXPECT_EQ(usedUp.exitCode, 1);
    // Both attempts are used, so a third is refused and no .002 file appears.
    EXPECT_FALSE(QFileInfo::exists(path + "RESULT/00000001.002"));

    // An answer list that cannot be read is a usage error, exit 2.
    const CliRun badList = runCli({"attempt", "--password", "11", test, "--answers", "1,x"}, path);
    EXPECT_EQ(badList.exitCode, 2);
}

TEST(CliStats, QuestionsGiveOneRowPerAttemptAndPosition)
{
    Installation installation;
    // clang-format off
    const QStringList twoPositions = {
        "/x/TESTS/A.TST", "Первый", "ЗАКРЫТ", "Иванов", "ИТ-11", "1", "2", "2,5", "4",
        "НЕТ", "НЕТ", "01.09.2026 10:00:00", "2",
        "В1", "Сколько будет 2+2?", "2,5", "3", "0:00:40",
        "В7", "=HYPERLINK(\"x\")", "", "1", ""};
    // clang-format on
    installation.folder.writeEncoded("RESULT/00000001.000", twoPositions);
    // The short record is skipped and named, and the report still succeeds.
    installation.folder.write("RESULT/00000002.000", "broken\r\n");

    // In the questions form each position has five fields: variant id, question, points, maximum
    // and time.
    const CliRun run = runCli({"results", "--questions"}, installation.folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Empty points and time stay empty fields; a question text starting with "=" gets a leading
    // apostrophe so spreadsheets show it as text, then is quoted because it holds quotes.
    EXPECT_EQ(QString::fromUtf8(run.out),
              "file,name,group,test,position,variant_id,question,points,max_points,time\r\n"
              "00000001.000,Иванов,ИТ-11,Первый,1,В1,Сколько будет 2+2?,\"2,5\",3,0:00:40\r\n"
              "00000001.000,Иванов,ИТ-11,Первый,2,В7,\"'=HYPERLINK(\"\"x\"\")\",,1,\r\n");
    EXPECT_TRUE(run.err.contains("00000002.000")) << run.err.toStdString();
}

TEST(CliStats, ItemAnalysisOfTheClosedAttemptsOfOneTest)
{
    Installation installation;
    // Two positions per record: question В1 worth 1 point and В2 worth 2; title, state, score and
    // the two point values vary.
    auto result = [](const char* title, const char* state, const char* score, const char* first,
                     const char* second) {
        // clang-format off
        return QStringList{"/x/TESTS/A.TST", title, state, "Иванов", "ИТ-11", "2", "2", score, "3",
                           "НЕТ", "НЕТ", "01.09.2026 10:00:00", "2",
                           "В1", "Первый вопрос", first, "1", "0:00:10",
                           "В2", "Второй вопрос", second, "2", "0:00:20"};
        // clang-format on
    };
    TempFolder& folder = installation.folder;
    folder.writeEncoded("RESULT/00000001.000", result("Физика", "ЗАКРЫТ", "3", "1", "2"));
    folder.writeEncoded("RESULT/00000001.001", result("Физика", "ЗАКРЫТ", "1", "0", "1"));
    // Only the two closed Физика attempts count: the open .002 and the Химия .003 are left out.
    folder.writeEncoded("RESULT/00000001.002", result("Физика", "ОТКРЫТ", "0", "0", "0"));
    folder.writeEncoded("RESULT/00000001.003", result("Химия", "ЗАКРЫТ", "0", "0", "0"));

    const CliRun run = runCli({"item-analysis", "--test", "Физика"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Two attempts: В1 points 1 and 0 of 1, В2 points 2 and 1 of 2; scores 3 and 1 (mean 2,
    // deviation 1). Alpha = 2/1 · (1 − (.25 + .25) / 1) = 1.
    EXPECT_EQ(QString::fromUtf8(run.out),
              "test\r\n"
              "Физика\r\n"
              "\r\n"
              "variant_id,question,drawn,answered,mean_points,max_points,facility,discrimination,"
              "item_rest,mean_time,flag\r\n"
              "В1,Первый вопрос,2,2,\"0,5\",1,\"0,5\",,,0:00:10,\r\n"
              "В2,Второй вопрос,2,2,\"1,5\",2,\"0,75\",,,0:00:20,\r\n"
              "\r\n"
              "figure,value\r\n"
              "attempts,2\r\n"
              "mean_score,2\r\n"
              "median_score,2\r\n"
              "standard_deviation,1\r\n"
              "reliability,1\r\n"
              "reliability_method,Cronbach's alpha\r\n");

    const CliRun excel = runCli({"item-analysis", "--test", "Физика", "--excel"}, folder.path());
    EXPECT_EQ(excel.exitCode, 0);
    // The Excel form starts with a UTF-8 byte order mark and separates by semicolons, so decimal
    // commas need no quotes.
    EXPECT_TRUE(excel.out.startsWith("\xEF\xBB\xBFtest\r\nФизика\r\n\r\nvariant_id;question;"))
        << excel.out.data();
    EXPECT_TRUE(excel.out.contains("\r\nВ2;Второй вопрос;2;2;1,5;2;0,75;;;0:00:20;\r\n"))
        << excel.out.data();

    // No attempt of the group matches: the report has attempts 0, exits 0 and names the test on
    // standard error.
    const CliRun none =
        runCli({"item-analysis", "--test", "Физика", "--group", "ЭК-21"}, folder.path());
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.out.contains("attempts,0\r\n"));
    EXPECT_TRUE(none.err.contains("Физика")) << none.err.toStdString();

    // item-analysis needs --test, and a --within value that cannot be read is also a usage error.
    EXPECT_EQ(runCli({"item-analysis"}, folder.path()).exitCode, 2);
    const CliRun badWindow =
        runCli({"item-analysis", "--test", "Физика", "--within", "1,2"}, folder.path());
    EXPECT_EQ(badWindow.exitCode, 2);
}

TEST(CliStats, ExcelFormIsForSpreadsheetsAndDefusesFormulas)
{
    Installation installation;
    const QStringList crafted = {"/x/TESTS/A.TST",
                                 "Первый",
                                 "ЗАКРЫТ",
                                 "=HYPERLINK(\"http://x.example\";\"Иванов\")",
                                 "ИТ-11",
                                 "1",
                                 "2",
                                 "-2,5",
                                 "3",
                                 "0:01:00",
                                 "0:10:00",
                                 "01.09.2026 10:00:00",
                                 "0"};
    installation.folder.writeEncoded("RESULT/00000001.000", crafted);

    const CliRun run = runCli({"results", "--excel"}, installation.folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The name gets a leading apostrophe and is quoted with doubled quotes; -2,5 stays a plain
    // number. The ratios are answered 1 of 2 questions, 0,5, and time spent 0:01:00 of the 0:10:00
    // limit, 0,1.
    EXPECT_EQ(run.out, QByteArray("\xEF\xBB\xBF"
                                  "file;state;name;group;test;answered;questions;points;max_points;"
                                  "time_spent;time_limit;written_at;answered_ratio;time_ratio\r\n"
                                  "00000001.000;завершена;\"'=HYPERLINK(\"\"http://x.example\"\";"
                                  "\"\"Иванов\"\")\";ИТ-11;Первый;1;2;-2,5;3;0:01:00;0:10:00;"
                                  "01.09.2026 10:00:00;0,5;0,1\r\n"));
}

// An open attempt whose file nobody has written for longer than a running tester
// leaves it is interrupted; one written just now is running.
TEST(CliStats, ResultsSayWhichOpenAttemptsAreInterrupted)
{
    Installation installation;
    auto result = [](const char* state, const QString& writtenAt) {
        return QStringList{
            "/x/TESTS/A.TST", "Первый", state, "Иванов", "ИТ-11", "0", "1", "0", "1", "НЕТ", "НЕТ",
            writtenAt,        "0"};
    };
    // Written in the same day and time form as the record's written-at field; one stamp is now,
    // the other ten minutes old.
    const QString now = QDateTime::currentDateTime().toString("dd.MM.yyyy H:mm:ss");
    const QString old = QDateTime::currentDateTime().addSecs(-600).toString("dd.MM.yyyy H:mm:ss");
    installation.folder.writeEncoded("RESULT/00000001.000", result("ОТКРЫТ", now));
    installation.folder.writeEncoded("RESULT/00000001.001", result("ОТКРЫТ", old));
    installation.folder.writeEncoded("RESULT/00000001.002", result("ЗАКРЫТ", old));
    const CliRun run = runCli({"results"}, installation.folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    // Open and fresh is идёт, open and old is прервана, closed is завершена whatever its age.
    EXPECT_TRUE(lines[1].startsWith("00000001.000,идёт,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("00000001.001,прервана,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("00000001.002,завершена,")) << lines[3].toStdString();
}

TEST(CliStats, AHugeFileOfNoDiskSpaceIsSkippedAndNamed)
{
    Installation installation;
    const QStringList closed = {"/x/TESTS/A.TST",
                                "Первый",
                                "ЗАКРЫТ",
                                "Иванов",
                                "ИТ-11",
                                "1",
                                "1",
                                "3",
                                "3",
                                "НЕТ",
                                "НЕТ",
                                "01.09.2026 10:00:00",
                                "0"};
    installation.folder.writeEncoded("RESULT/00000001.000", closed);
    // A sparse file of 64 GiB, 64 shifted left by 30 bytes, takes no disk space but is far too
    // large to read as a record.
    installation.folder.writeSparse("RESULT/00000001.001", qint64(64) << 30);
    const CliRun run = runCli({"results"}, installation.folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("00000001.000,завершена,"));
    // The huge file is skipped and named while the closed record is still listed with exit 0.
    EXPECT_TRUE(run.err.contains("00000001.001")) << run.err.toStdString();
}

TEST(CliAccounts, ImportAccountsPrintsTheAccountsMadeAndNamesTheRowsLeftOut)
{
    Installation installation;
    const QString path = installation.folder.path();
    TempFolder elsewhere;
    // Row 1 has only a name, row 2 a quoted name with a comma plus its own group and password, and
    // row 3 password 11, which the student account already uses.
    const QString csv = elsewhere.write(
        "class.csv",
        QString("Новиков Никита\r\n\"Орлова, Ольга\",ИТ-12,ab7\r\nДубль,,11\r\n").toUtf8());
    const CliRun run =
        runCli({"import-accounts", csv, "--group", "ИТ-11", "--owner", "00000001.key"}, path);
    // A row left out gives exit 1 while the other rows are still imported.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("строка 3: пароль 11")) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines[0], "name,group,password,role,key_file");
    EXPECT_TRUE(lines[1].startsWith("Новиков Никита,ИТ-11,"));
    // The given password ab7 is stored in capitals as AB7, and the role defaults to Студент.
    EXPECT_TRUE(lines[2].startsWith("\"Орлова, Ольга\",ИТ-12,AB7,Студент,"));
    // Two accounts in the installation plus the two imported make 4 key files.
    EXPECT_EQ(enumerateAccountFiles(path + "PASSWORD/").size(), 4);

    // The printed password logs in; the owner given is the teacher's key file.
    const QString password = lines[1].split(u',')[2];
    const CliRun login = runCli({"catalogue", "--password", password}, path);
    EXPECT_EQ(login.exitCode, 0) << login.err.toStdString();
    const QString keyFile = lines[1].split(u',')[4];
    // The owner was given in lowercase, but the stored owner path is the existing 00000001.KEY.
    EXPECT_EQ(readAccount(path + "PASSWORD/" + keyFile).record.ownerPath,
              path + "PASSWORD/00000001.KEY");

    // An administrator role, a missing file argument and an owner with no key file are usage
    // errors, and none of them adds an account.
    for (const QStringList& wrong : {QStringList{"import-accounts", csv, "--role", "Администратор"},
                                     QStringList{"import-accounts"},
                                     QStringList{"import-accounts", csv, "--owner", "X.KEY"}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        EXPECT_EQ(runCli(wrong, path).exitCode, 2);
    }
    EXPECT_EQ(enumerateAccountFiles(path + "PASSWORD/").size(), 4);
}

TEST(CliAccommodate, ExtraTimeIsCheckedStoredAndUsedByTheAttempt)
{
    Installation installation;
    const QString path = installation.folder.path();
    examora::testing::TestSpec spec;
    spec.title = "По времени";
    // The test's time limit is 40 minutes, as the plain attempt's 0:40:00 further down shows.
    spec.look = {"+>КОНТРОЛЬ ВРЕМЕНИ", "0", "40", "+"};
    spec.variants = {examora::testing::singleChoice("1", {"1", "0"})};
    const QString test =
        installation.folder.writeEncoded("TESTS/TIMED.TST", examora::testing::testText(spec));
    // Attempt n of account 00000001 is file 00000001.nnn with three zero-padded digits; value
    // gives an empty string when the file is missing or short.
    const auto limitOfAttempt = [&](int number) {
        return readNumberListFile(
                   path + QStringLiteral("RESULT/00000001.%1").arg(number, 3, 10, QChar('0')),
                   FileKind::ResultFile)
            .lines.value(10); // line 11: the limit
    };

    const struct
    {
        QStringList args;
        int exitCode;
        QString said; // on standard output when it succeeds, else on standard error
    } cases[] = {
        {{"00000001.KEY", "--factor", "0,5"}, 2, "Множитель времени «0,5» не принят"},
        {{"00000001.KEY", "--extra", "-5"}, 2, "Дополнительное время «-5» не принято"},
        {{"00000099.KEY", "--no-limit"}, 1, "Учётной записи 00000099.KEY нет"},
        {{"--group", "ИТ-99", "--extra", "5"}, 1, "Группы «ИТ-99» нет"},
        {{"00000001.KEY", "--scale", "301"}, 2, "Размер «301» не принят"},
        {{"00000001.KEY", "--factor", "2", "--extra", "5"}, 2, "Использование"},
        {{"--group", "ИТ-11", "--extra", "5"}, 0, "ИТ-11: +5 мин"},
        {{"00000001.key", "--factor", "×1,5"}, 0, "00000001.key: ×1,5"},
        {{"00000001.KEY", "--scale", "200"}, 0, "00000001.KEY: ×1,5, размер 200 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(QStringList{"accommodate"} + c.args, path);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        // A success is reported on standard output, a refusal on standard error.
        const QString said = c.exitCode == 0 ? QString::fromUtf8(run.out) : run.err;
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
    }

    // The account's own factor wins over the group's minutes.
    CliRun attempt = runCli({"attempt", "--password", "11", test}, path);
    ASSERT_EQ(attempt.exitCode, 0) << attempt.err.toStdString();
    // 40 minutes × 1,5 = 60 minutes, beating the group's 40 + 5 = 45.
    EXPECT_TRUE(QString::fromUtf8(attempt.out).contains("продлено: 60 мин вместо 40"));
    EXPECT_EQ(limitOfAttempt(0), "1:00:00");

    // With the account's own settings cleared, the group's 5 extra minutes give 0:45:00.
    ASSERT_EQ(runCli({"accommodate", "00000001.KEY", "--clear"}, path).exitCode, 0);
    ASSERT_EQ(runCli({"attempt", "--password", "11", test}, path).exitCode, 0);
    EXPECT_EQ(limitOfAttempt(1), "0:45:00");

    // A fixed time on the test overrides every accommodation, so the limit stays 40 minutes.
    const CliRun fixed = runCli({"accommodate", "--test", test, "--fixed-time"}, path);
    ASSERT_EQ(fixed.exitCode, 0) << fixed.err.toStdString();
    EXPECT_EQ(fixed.out, "TIMED.TST: время фиксировано\n");
    ASSERT_EQ(runCli({"attempt", "--password", "11", test}, path).exitCode, 0);
    EXPECT_EQ(limitOfAttempt(2), "0:40:00");

    // A damaged file is named, ignored, and not overwritten by a change.
    ASSERT_EQ(runCli({"accommodate", "--test", test, "--clear"}, path).exitCode, 0);
    // The extra-minutes entry "x" cannot be read, so the whole settings file is treated as
    // damaged.
    const QByteArray damaged = "EXAMORA-ACCOMMODATIONS 1\r\nGROUP EXTRA x ИТ-11\r\n";
    installation.folder.write("PASSWORD/ACCOMMODATIONS.LST", damaged);
    attempt = runCli({"attempt", "--password", "11", test}, path);
    ASSERT_EQ(attempt.exitCode, 0) << attempt.err.toStdString();
    // The attempt warns that the file is damaged and ignores it, keeping the plain 40 minutes.
    EXPECT_TRUE(attempt.err.contains("повреждён")) << attempt.err.toStdString();
    EXPECT_EQ(limitOfAttempt(3), "0:40:00");
    // A change is refused with exit 1, and the damaged file is left byte for byte as it was.
    EXPECT_EQ(runCli({"accommodate", "00000001.KEY", "--no-limit"}, path).exitCode, 1);
    EXPECT_EQ(installation.folder.read("PASSWORD/ACCOMMODATIONS.LST"), damaged);
}
