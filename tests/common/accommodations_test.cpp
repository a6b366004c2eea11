/*
 * Tests the extra-time settings kept in a CP1251 text file with CRLF line ends and a versioned
 * header line. Parsing turns the file into an Accommodations set, or into a problem that names the
 * file and the first bad line and leaves the set empty. effectiveTimeLimitFor then applies that
 * set to a test's own limit: an account's entry wins over its group's entry, and a fixed-time test
 * keeps its own limit. User input goes through parseFactor and parseExtraMinutes, and
 * changeAccommodations checks each change against the key files and tests before it rewrites the
 * file in a canonical order.
 */
#include "common/core/accommodations.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace examora;

namespace {

// Turns test text into the on-disk form: each '\n' becomes "\r\n" and the result is encoded as
// CP1251. Cases can then be written with plain newlines.
QByteArray fileOf(const QString& text)
{
    return encodeCp1251(QString(text).replace(u'\n', QStringLiteral("\r\n"))).bytes;
}

// Uses EXPECT rather than ASSERT, so a parse problem is reported but the test still goes on with
// the (empty) set that was returned.
Accommodations parsed(const QString& text)
{
    const AccommodationsRead read = parseAccommodations(fileOf(text), "ACCOMMODATIONS.LST");
    EXPECT_EQ(read.problem, QString());
    return read.accommodations;
}

} // namespace

// Worked numbers for a 40-minute (2400 s) test. Factor 1,5 gives 3600. EXTRA 20 gives 2400 + 1200
// = 3600. The group's EXTRA 10 gives 3000. An account in that group that has its own entry keeps
// 3600. The file's "00000005.key" matches "00000005.KEY".
TEST(Accommodations, EffectiveLimitFollowsTheRules)
{
    const Accommodations settings = parsed("EXAMORA-ACCOMMODATIONS 1\n"
                                           "ACCOUNT FACTOR 1,5 00000001.KEY\n"
                                           "ACCOUNT EXTRA 20 00000002.KEY\n"
                                           "ACCOUNT NO-LIMIT - 00000003.KEY\n"
                                           "GROUP EXTRA 10 10 А класс\n"
                                           "ACCOUNT FACTOR 1,25 00000005.key\n"
                                           "TEST FIXED-TIME - ЭКЗАМЕН/БЕГ.TST\n");
    // testSeconds must always equal the test's own limit, whatever the entry. The note stays empty
    // whenever nothing changed.
    const struct
    {
        const char* what;
        QString keyFile;
        QString group;
        QString test;
        bool timed;
        int limit;
        bool timedAfter;
        int limitAfter;
        QString note;
    } cases[] = {
        {"factor", "00000001.KEY", "", "T.TST", true, 2400, true, 3600,
         "продлено: 60 мин вместо 40"},
        {"minutes", "00000002.KEY", "", "T.TST", true, 2400, true, 3600,
         "продлено: 60 мин вместо 40"},
        {"no limit", "00000003.KEY", "", "T.TST", true, 2400, false, 0,
         "продлено: без ограничения вместо 40 мин"},
        {"group", "00000004.KEY", "10 А класс", "T.TST", true, 2400, true, 3000,
         "продлено: 50 мин вместо 40"},
        {"account over group", "00000001.KEY", "10 А класс", "T.TST", true, 2400, true, 3600,
         "продлено: 60 мин вместо 40"},
        {"group compared exactly", "00000004.KEY", "10 а класс", "T.TST", true, 2400, true, 2400,
         ""},
        {"key file name in any case", "00000005.KEY", "", "T.TST", true, 600, true, 780,
         "продлено: 13 мин вместо 10"}, // 12,5 minutes rounded up
        {"nobody", "00000009.KEY", "", "T.TST", true, 2400, true, 2400, ""},
        {"untimed test", "00000001.KEY", "", "T.TST", false, 0, false, 0, ""},
        {"fixed-time test", "00000001.KEY", "", "экзамен/бег.tst", true, 2400, true, 2400, ""},
        {"capped at 23:59", "00000001.KEY", "", "T.TST", true, 20 * 3600, true, 86340,
         "продлено: 1439 мин вместо 1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EffectiveTimeLimit limit =
            effectiveTimeLimitFor(c.timed, c.limit, settings, c.keyFile, c.group,
                                  "/inst/TESTS/" + c.test, "/inst/TESTS/");
        EXPECT_EQ(limit.timed, c.timedAfter);
        // seconds is only checked while the limit stays timed; the "no limit" and untimed cases
        // carry 0, and that value is not compared.
        if (c.timedAfter) {
            EXPECT_EQ(limit.seconds, c.limitAfter);
        }
        EXPECT_EQ(limit.testSeconds, c.limit);
        EXPECT_EQ(limit.note, c.note);
    }
    // An account with no SCALE entry reports 100.
    EXPECT_EQ(settings.scaleFor("00000001.KEY"), 100);
}

TEST(Accommodations, DamagedFileIsReportedAndIgnoredWhole)
{
    const struct
    {
        const char* what;
        QString text;
        int badLine;
    } cases[] = {
        {"empty file", "", 1},
        {"no header", "ACCOUNT FACTOR 1,5 00000001.KEY\n", 1},
        {"factor below 1", "EXAMORA-ACCOMMODATIONS 1\nACCOUNT FACTOR 0,5 00000001.KEY\n", 2},
        {"factor with a point", "EXAMORA-ACCOMMODATIONS 1\nACCOUNT FACTOR 1.5 00000001.KEY\n", 2},
        {"negative minutes", "EXAMORA-ACCOMMODATIONS 1\nACCOUNT EXTRA -5 00000001.KEY\n", 2},
        {"unknown setting",
         "EXAMORA-ACCOMMODATIONS 1\nACCOUNT EXTRA 5 00000001.KEY\nACCOUNT SLOW 2 X.KEY\n", 3},
        {"scale beyond 300", "EXAMORA-ACCOMMODATIONS 1\nACCOUNT SCALE 400 00000001.KEY\n", 2},
        {"scale of a group", "EXAMORA-ACCOMMODATIONS 1\nGROUP SCALE 200 10 А\n", 2},
        {"no name", "EXAMORA-ACCOMMODATIONS 1\nACCOUNT EXTRA 5 \n", 2},
        {"binary garbage", QString::fromLatin1("EXAMORA-ACCOMMODATIONS 1\n\x01\x02\xff"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AccommodationsRead read = parseAccommodations(fileOf(c.text), "/p/A.LST");
        EXPECT_TRUE(read.accommodations.isEmpty());
        EXPECT_TRUE(read.problem.startsWith("Файл дополнительного времени /p/A.LST повреждён"))
            << read.problem.toStdString();
        EXPECT_TRUE(read.problem.contains(QStringLiteral("строка %1:").arg(c.badLine)))
            << read.problem.toStdString();
    }
}

// A missing file is treated as having no settings, with no problem reported. A 64 MiB sparse file
// is reported as a problem and gives no settings.
TEST(Accommodations, MissingFileIsNoProblemAndOversizedFileIsDamaged)
{
    TempFolder persons;
    const AccommodationsRead missing = readAccommodations(persons.path());
    EXPECT_TRUE(missing.problem.isEmpty());
    EXPECT_TRUE(missing.accommodations.isEmpty());

    persons.writeSparse(kAccommodationsFileName, 64 * 1024 * 1024);
    const AccommodationsRead huge = readAccommodations(persons.path());
    EXPECT_FALSE(huge.problem.isEmpty());
    EXPECT_TRUE(huge.accommodations.isEmpty());
}

// Factors are kept in hundredths, so "1,5" gives 150. A leading "×" or "x", surrounding spaces and
// a whole number are accepted. Below 1, three decimals, 11 and words are refused. Extra minutes
// accept "+10 мин" but refuse 0, negative values, a fraction and 1441. Each refusal's reason
// quotes the text that was typed.
TEST(Accommodations, UserInputIsCheckedWithAClearMessage)
{
    const struct
    {
        QString text;
        bool factor;
        std::optional<ExtraTime> time;
    } cases[] = {
        {"1,5", true, ExtraTime::factor(150)},
        {"×1,5", true, ExtraTime::factor(150)},
        {" x2 ", true, ExtraTime::factor(200)},
        {"1", true, ExtraTime::factor(100)},
        {"0,9", true, std::nullopt},
        {"-2", true, std::nullopt},
        {"1,555", true, std::nullopt},
        {"11", true, std::nullopt},
        {"полтора", true, std::nullopt},
        {"10", false, ExtraTime::extraMinutes(10)},
        {"+10 мин", false, ExtraTime::extraMinutes(10)},
        {"-10", false, std::nullopt},
        {"0", false, std::nullopt},
        {"1,5", false, std::nullopt},
        {"1441", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Result converts to true only on success; the reason is empty exactly when a value was
        // produced.
        const Result<ExtraTime> input = c.factor ? parseFactor(c.text) : parseExtraMinutes(c.text);
        EXPECT_EQ(input ? std::optional<ExtraTime>(*input) : std::nullopt, c.time);
        EXPECT_EQ(input.reason().isEmpty(), c.time.has_value());
        if (!c.time) {
            EXPECT_TRUE(input.reason().contains(c.text)) << input.reason().toStdString();
        }
    }
    // extraTimeText writes the same forms that the parsers accept.
    EXPECT_EQ(extraTimeText(ExtraTime::factor(150)), "×1,5");
    EXPECT_EQ(extraTimeText(ExtraTime::extraMinutes(10)), "+10 мин");
    EXPECT_EQ(extraTimeText(ExtraTime::noLimit()), "без ограничения");
}

TEST(Accommodations, ChangesAreCheckedWrittenAndReadBack)
{
    TempFolder folder;
    const QString persons = folder.makeFolder("PASSWORD") + '/';
    const QString tests = folder.makeFolder("TESTS") + '/';
    // The last field of the key file is the group; "10 А" is accepted later and "10 Б" is refused,
    // so group changes are checked against the groups found in the key files.
    folder.writeEncoded("PASSWORD/00000007.KEY", {"7", kRoleStudent, "", "Сидоров", "10 А"});
    folder.write("TESTS/SUB/EXAM.TST", "1\r\n");

    using Target = AccommodationChange::Target;
    // Fills an AccommodationChange. The optional time and scale are left out when unset, and fixed
    // applies only to a Test target.
    const auto change = [&](Target target, const QString& name, std::optional<ExtraTime> time,
                            std::optional<int> scale = std::nullopt, bool fixed = false) {
        return changeAccommodations(persons, tests,
                                    AccommodationChange{target, name, time, scale, fixed});
    };
    // The lower-case key file name is accepted, and it is stored in upper case in the file checked
    // below.
    EXPECT_TRUE(change(Target::Account, "00000007.key", ExtraTime::factor(150)).ok());
    // Setting a scale keeps the factor set just before: they become two separate lines for the
    // same account.
    EXPECT_TRUE(change(Target::Account, "00000007.KEY", std::nullopt, 200).ok());
    EXPECT_TRUE(change(Target::Group, "10 А", ExtraTime::extraMinutes(15)).ok());
    // A test is given by its full path and stored relative to the tests folder ("SUB/EXAM.TST").
    EXPECT_TRUE(
        change(Target::Test, tests + "SUB/EXAM.TST", std::nullopt, std::nullopt, true).ok());

    const struct
    {
        const char* what;
        Result<Accommodations> result;
        QString error;
    } refused[] = {
        {"unknown account", change(Target::Account, "00000008.KEY", ExtraTime::noLimit()),
         "Учётной записи 00000008.KEY нет"},
        {"not a key file", change(Target::Account, "../00000007.KEY", ExtraTime::noLimit()),
         "Учётной записи ../00000007.KEY нет"},
        {"unknown group", change(Target::Group, "10 Б", ExtraTime::noLimit()), "Группы «10 Б» нет"},
        {"factor below 1", change(Target::Account, "00000007.KEY", ExtraTime::factor(90)),
         "Множитель времени «0,9» не принят"},
        {"negative minutes", change(Target::Account, "00000007.KEY", ExtraTime::extraMinutes(-5)),
         "Дополнительное время «-5» не принято"},
        {"scale", change(Target::Account, "00000007.KEY", std::nullopt, 350),
         "Размер «350» не принят"},
        {"missing test", change(Target::Test, tests + "NONE.TST", std::nullopt, {}, true),
         "Файла теста"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(r.result.ok());
        EXPECT_TRUE(r.result.reason().contains(r.error)) << r.result.reason().toStdString();
    }

    const AccommodationsRead read = readAccommodations(persons);
    ASSERT_EQ(read.problem, QString());
    const Accommodations& settings = read.accommodations;
    EXPECT_EQ(settings.accountTime("00000007.KEY"), ExtraTime::factor(150));
    EXPECT_EQ(settings.scaleFor("00000007.KEY"), 200);
    EXPECT_EQ(settings.groupTime("10 А"), ExtraTime::extraMinutes(15));
    // The fixed-time lookup matches a lower-case path below the same tests folder.
    EXPECT_TRUE(settings.isFixedTime(tests + "sub/exam.tst", tests));
    // Canonical order: account factor, account scale, group, test, each line ending in CRLF and
    // encoded as CP1251.
    EXPECT_EQ(folder.read("PASSWORD/" + kAccommodationsFileName),
              fileOf("EXAMORA-ACCOMMODATIONS 1\n"
                     "ACCOUNT FACTOR 1,5 00000007.KEY\n"
                     "ACCOUNT SCALE 200 00000007.KEY\n"
                     "GROUP EXTRA 15 10 А\n"
                     "TEST FIXED-TIME - SUB/EXAM.TST\n"));

    // Clearing takes the entries away again.
    EXPECT_TRUE(change(Target::Account, "00000007.KEY", ExtraTime{}, 100).ok());
    EXPECT_TRUE(change(Target::Test, tests + "SUB/EXAM.TST", std::nullopt, {}, false).ok());
    EXPECT_EQ(folder.read("PASSWORD/" + kAccommodationsFileName),
              fileOf("EXAMORA-ACCOMMODATIONS 1\nGROUP EXTRA 15 10 А\n"));
}

// A change read against a damaged file is refused with "повреждён", and the file keeps its exact
// bytes. The tests folder is empty here because no test is changed.
TEST(Accommodations, DamagedFileIsNotOverwrittenByAChange)
{
    TempFolder folder;
    const QString persons = folder.makeFolder("PASSWORD") + '/';
    folder.writeEncoded("PASSWORD/00000007.KEY", {"7", kRoleStudent, "", "Сидоров", ""});
    const QByteArray damaged = "EXAMORA-ACCOMMODATIONS 1\r\nACCOUNT FACTOR ?? 00000009.KEY\r\n";
    folder.write("PASSWORD/" + kAccommodationsFileName, damaged);

    const Result<Accommodations> result = changeAccommodations(
        persons, QString(),
        {AccommodationChange::Target::Account, "00000007.KEY", ExtraTime::noLimit(), {}, false});
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.reason().contains("повреждён")) << result.reason().toStdString();
    EXPECT_EQ(folder.read("PASSWORD/" + kAccommodationsFileName), damaged);
}
