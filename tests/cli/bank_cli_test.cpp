// examora-cli import and export as processes: the test file written, the
// report on standard error with file and line, the exit codes, nothing
// written for a file that cannot be read, and the round trip.

#include "common/core/file_io.h"
#include "common/core/number_list_file.h"
#include "editor/core/editor_texts.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::editor;

namespace {

// Result of one finished run: standard output stays raw bytes because one test writes it back out
// as a GIFT file, while standard error is decoded from UTF-8 to compare with the text constants.
struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Starts the binary named by the EXAMORA_CLI build definition with EXAMORA_HOME and the working
// folder both set to the test folder, so bare names such as bank.gift and the -o targets resolve
// inside it; nothing is sent on standard input and the wait is capped at 30 seconds.
CliRun runCli(const QStringList& args, const QString& folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("EXAMORA_HOME"), folder);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(EXAMORA_CLI), args);
    process.waitForFinished(30000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The variant blocks of a test file (from the first header on).
QStringList variantLines(const QString& path)
{
    // Reads the file back with the same test-file reader the programs use; a failed read is
    // reported as a test failure, but the lines are still returned.
    const NumberListFile file = readNumberListFile(path, FileKind::TestFile);
    EXPECT_TRUE(file.ok()) << file.error.toStdString();
    const qsizetype first = file.lines.indexOf(QStringLiteral("=>ВОПРОСЫ"));
    return file.lines.mid(first);
}

// Two categories: questions 1 and 2 under the first and question 3 under the second, which is why
// the expected map lists "1<,>2<,>" and then "3<,>". The percent-weighted answers, a negative one
// among them, and the {T} true/false item give the variants the first test looks for.
const QByteArray kBank = "$CATEGORY: Алгебра\n\n"
                         "::Сумма::2+2? {=4#Да ~5#Нет ~%-50%3}\n\n"
                         "::Чётные::Чётные числа? {~%50%2 ~%50%4 ~%-100%5}\n\n"
                         "$CATEGORY: $course$/top\n\n"
                         "Ноль чётный. {T}\n";

} // namespace

TEST(BankCli, ImportWritesATestWithTheBanksVariantsAndMap)
{
    TempFolder folder;
    folder.write("bank.gift", kBank);
    const CliRun run = runCli({"import", "--from", "gift", "bank.gift", "--mark", "2", "--title",
                               "Арифметика", "-o", "arith.tst"},
                              folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    // Standard output holds only the done message with the count of imported questions, 3 here.
    EXPECT_EQ(QString::fromUtf8(run.out).trimmed(), kImportDone.arg(3));
    const NumberListFile file = readNumberListFile(folder.file("arith.tst"), FileKind::TestFile);
    ASSERT_TRUE(file.ok());
    // The --title value lands on the test file's second line.
    EXPECT_EQ(file.lines.value(1), QStringLiteral("Арифметика"));
    const qsizetype map = file.lines.indexOf(QStringLiteral("=>КАРТА ВОПРОСОВ"));
    // The map block is compared as its header plus the four lines after it.
    EXPECT_EQ(file.lines.mid(map, 5),
              (QStringList{"=>КАРТА ВОПРОСОВ", "2", "2", "1<,>2<,>", "3<,>"}));
    const QStringList variants = variantLines(folder.file("arith.tst"));
    EXPECT_EQ(variants.count(u"->Вопрос id: 1"), 1);
    EXPECT_TRUE(variants.contains(QStringLiteral("!>-1")));
    EXPECT_TRUE(variants.contains(QStringLiteral("MultiVariant")));
    EXPECT_TRUE(variants.contains(QStringLiteral("!>") + kTrueAnswer));
    EXPECT_TRUE(variants.contains(QStringLiteral("$>Сумма")));
}

TEST(BankCli, AFileThatCannotBeReadWritesNothing)
{
    TempFolder folder;
    folder.write("bank.gift", "Хороший {=да ~нет}\n\n::Плохой {=да}\n");
    const CliRun run =
        runCli({"import", "--from", "gift", "bank.gift", "-o", "out.tst"}, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    // The report names the file and line of the problem, then the overall refusal, each on its own
    // line.
    EXPECT_EQ(run.err, QStringLiteral("bank.gift:3: ") + kGiftUnclosedTitle + u'\n' +
                           kBankCannotRead + u'\n');
    // A refused bank leaves no partial output file behind.
    EXPECT_FALSE(QFile::exists(folder.file("out.tst")));
}

TEST(BankCli, LeftOutQuestionsAreNamedAndTheRestWritten)
{
    TempFolder folder;
    folder.write("bank.txt", "Вопрос?\nA) да\nB) нет\nANSWER: A\n");
    folder.write("bank.gift", "Опишите. {}\n\nДоли {~%33%a ~%67%b}\n\nХорошо {=да ~нет}\n");
    const CliRun gift =
        runCli({"import", "--from", "gift", "bank.gift", "-o", "out.tst"}, folder.path());
    EXPECT_EQ(gift.exitCode, 1);
    EXPECT_EQ(gift.err.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"bank.gift:1: " + kBankSkippedType.arg(kBankTypeEssay),
                           "bank.gift:3: " + kBankFractionNotListed.arg("33")}));
    EXPECT_TRUE(QFile::exists(folder.file("out.tst")));
    // With --nearest the 33 is replaced by the nearest accepted fraction, 33,33333, and the
    // substitution is reported.
    const CliRun nearest = runCli(
        {"import", "--from", "gift", "bank.gift", "--nearest", "-o", "near.tst"}, folder.path());
    EXPECT_TRUE(nearest.err.contains(kBankNearestFraction.arg("33", "33,33333")));
    const CliRun aiken =
        runCli({"import", "--from", "aiken", "bank.txt", "-o", "aiken.tst"}, folder.path());
    EXPECT_EQ(aiken.exitCode, 0) << aiken.err.toStdString();
}

TEST(BankCli, UnencodableCharactersAreRefusedUnlessReplaced)
{
    TempFolder folder;
    // The summation sign cannot be written in the test file's encoding.
    folder.write("bank.gift", "Сумма ∑? {=да ~нет}\n");
    const CliRun refused =
        runCli({"import", "--from", "gift", "bank.gift", "-o", "a.tst"}, folder.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("bank.gift:1: вопрос отклонён")));
    EXPECT_FALSE(QFile::exists(folder.file("a.tst")));
    const CliRun replaced =
        runCli({"import", "--from", "gift", "bank.gift", "--replace-unencodable", "-o", "b.tst"},
               folder.path());
    EXPECT_EQ(replaced.exitCode, 0);
    // The report gives the character, its code point 2211 in hexadecimal and the '?' written in
    // its place, and the exit code stays 0.
    EXPECT_EQ(replaced.err.trimmed(), "bank.gift:1: " + kBankReplaced.arg("∑", "2211", "?"));
    EXPECT_TRUE(variantLines(folder.file("b.tst")).contains(QStringLiteral("?>Сумма ??")));
}

TEST(BankCli, WrongArgumentsAreUsageErrors)
{
    TempFolder folder;
    // An unknown import format, a missing -o, a mark that is not a number, an unsupported export
    // format and an export without --to each end with exit code 2.
    for (const QStringList& args :
         {QStringList{"import", "--from", "docx", "x", "-o", "y.tst"},
          QStringList{"import", "--from", "gift", "x"},
          QStringList{"import", "--from", "gift", "x", "--mark", "много", "-o", "y.tst"},
          QStringList{"export", "--to", "aiken", "x.tst"}, QStringList{"export", "x.tst"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(runCli(args, folder.path()).exitCode, 2);
    }
}

// Variants survive a Moodle XML round trip and a GIFT round trip unchanged; only the part from the
// first question header on is compared.
TEST(BankCli, ExportThenImportGivesTheSameVariants)
{
    TempFolder folder;
    folder.write("bank.gift", kBank);
    ASSERT_EQ(runCli({"import", "--from", "gift", "bank.gift", "--mark", "2", "-o", "a.tst"},
                     folder.path())
                  .exitCode,
              0);
    const CliRun xml =
        runCli({"export", "--to", "moodlexml", "a.tst", "-o", "a.xml"}, folder.path());
    EXPECT_EQ(xml.exitCode, 0) << xml.err.toStdString();
    ASSERT_EQ(
        runCli({"import", "--from", "moodlexml", "a.xml", "-o", "b.tst"}, folder.path()).exitCode,
        0);
    EXPECT_EQ(variantLines(folder.file("b.tst")), variantLines(folder.file("a.tst")));

    // Without -o the export goes to standard output, which is saved as a.gift for the second
    // import.
    const CliRun gift = runCli({"export", "--to", "gift", "a.tst"}, folder.path());
    EXPECT_EQ(gift.exitCode, 0);
    folder.write("a.gift", gift.out);
    ASSERT_EQ(
        runCli({"import", "--from", "gift", "a.gift", "--mark", "2", "-o", "c.tst"}, folder.path())
            .exitCode,
        0);
    EXPECT_EQ(variantLines(folder.file("c.tst")), variantLines(folder.file("a.tst")));
}
