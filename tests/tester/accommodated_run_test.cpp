/*
 * Checks how an accommodations file in the persons folder changes a loaded timed test. It looks at
 * the limit, the introduction lines, the time note and the limit line the attempt writes to its
 * result file. It also checks what accommodationsInUse gives for a sound, a damaged and a missing
 * file, including the warning it logs.
 */
#include "attempt_setup.h"

#include "tester/core/accommodated_run.h"
#include "tester/core/tester_texts.h"

#include "common/core/accommodations.h"
#include "common/core/cp1251.h"

#include <QFileInfo>

using namespace examora;
using namespace examora::testing;
using namespace examora::tester;

namespace {

// Builds a one-question test whose limit shows as 0:40:00. With an introduction, the two
// introduction lines are put in front of the time-control lines.
TestSpec timedTest(bool withIntroduction)
{
    TestSpec spec;
    spec.variants = {singleChoice("1", {"1", "0"})};
    spec.look = {QStringLiteral("+>КОНТРОЛЬ ВРЕМЕНИ"), QStringLiteral("0"), QStringLiteral("40"),
                 QStringLiteral("+")};
    if (withIntroduction)
        spec.look =
            QStringList{QStringLiteral("+>ВВЕДЕНИЕ:"), QStringLiteral("->Удачи!")} + spec.look;
    return spec;
}

} // namespace

TEST(AccommodatedRun, ExtraTimeSetsTheLimitTheIntroductionAndTheResultFile)
{
    // Worked cases: factor 1,5 on 40 minutes gives 60, shown as 1:00:00. Twenty extra group
    // minutes on 40 also give 60. NO-LIMIT turns timing off and writes "НЕТ". A FIXED-TIME line
    // for the test, an accommodation for another key and the factor-0,5 file each leave 0:40:00
    // and the introduction as it was.
    const struct
    {
        const char* what;
        QString file;
        bool withIntroduction;
        bool timed;
        QString limitLine; // line 11 of the result file (after the key line)
        QStringList introduction;
        bool damaged;
    } cases[] = {
        {"factor",
         "ACCOUNT FACTOR 1,5 00012345.KEY",
         true,
         true,
         "1:00:00",
         {"Удачи!", "", "продлено: 60 мин вместо 40"},
         false},
        {"group minutes, no introduction of its own",
         "GROUP EXTRA 20 ИТ-11",
         false,
         true,
         "1:00:00",
         {"продлено: 60 мин вместо 40"},
         false},
        {"no limit",
         "ACCOUNT NO-LIMIT - 00012345.KEY",
         true,
         false,
         "НЕТ",
         {"Удачи!", "", "продлено: без ограничения вместо 40 мин"},
         false},
        {"fixed-time test",
         "ACCOUNT FACTOR 2 00012345.KEY\r\nTEST FIXED-TIME - T.TST",
         true,
         true,
         "0:40:00",
         {"Удачи!"},
         false},
        {"someone else", "ACCOUNT FACTOR 2 00099999.KEY", true, true, "0:40:00", {"Удачи!"}, false},
        {"damaged file",
         "ACCOUNT FACTOR 0,5 00012345.KEY",
         true,
         true,
         "0:40:00",
         {"Удачи!"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folders and a fresh test, so no case sees another case's files.
        AttemptSetup setup(timedTest(c.withIntroduction), QDateTime({2026, 3, 1}, {9, 0}));
        TempFolder persons;
        persons.write(kAccommodationsFileName,
                      encodeCp1251("EXAMORA-ACCOMMODATIONS 1\r\n" + c.file + "\r\n").bytes);
        DataFolders folders;
        folders.personsFolder = persons.path();
        // The tests folder is the one holding T.TST, the file the FIXED-TIME case names.
        folders.testsFolder = QFileInfo(setup.testPath()).path() + '/';

        QRandomGenerator random(1);
        LoadOutcome loaded = LoadTestRunFromFile(setup.testPath(), random);
        ASSERT_TRUE(loaded.ok());
        const Result<void> applied = applyAccommodations(loaded, student(), folders);
        EXPECT_EQ(applied.ok(), !c.damaged);
        // The reason is empty exactly when applying succeeded.
        EXPECT_EQ(applied.reason().isEmpty(), !c.damaged);
        EXPECT_EQ(loaded.run->timed, c.timed);
        ASSERT_TRUE(loaded.info);
        EXPECT_EQ(loaded.info->caption, InfoCaptions::kIntroduction);
        EXPECT_EQ(loaded.info->lines, c.introduction);
        // The last introduction line is the extension note when there is one; otherwise timeNote
        // must be empty.
        const QString note = c.introduction.last();
        EXPECT_EQ(loaded.run->timeNote, note.startsWith("продлено") ? note : QString());

        Attempt attempt(*loaded.run, student());
        const AttemptOutcome first = attempt.start();
        ASSERT_TRUE(first.resultFile);
        // The name is fixed here instead of chosen, so the file can be read straight back.
        const QString path = setup.results() + "00012345.000";
        ASSERT_TRUE(WriteResultFile(path, *first.resultFile, setup.now));
        const QStringList lines = readNumberListFile(path, FileKind::ResultFile).lines;
        ASSERT_GT(lines.size(), 10);
        // readNumberListFile drops the key line, so index 10 is the file's eleventh line.
        EXPECT_EQ(lines[10], c.limitLine); // line 11 of the file: the limit
        // Untimed runs are not compared with timeText, because the file writes "НЕТ" for them.
        if (c.timed) {
            EXPECT_EQ(attempt.timeText(), c.limitLine);
        }
    }
}

// What a running attempt goes by: a damaged file gives no accommodations and
// is named on standard error under the "examora" category, never dropped.
TEST(AccommodatedRun, ADamagedFileGivesNoneAndIsNamedOnStandardError)
{
    // The handler must be a captureless lambda to convert to QtMessageHandler, so the log it fills
    // is a static.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Only warnings in the "examora" category are kept; other output passes unseen.
            if (type == QtWarningMsg && QByteArray(context.category) == "examora")
                logged.append(text);
        });
    const struct
    {
        const char* what;
        QByteArray file;
        int scale;
        QString logged; // the start of the warning, empty for none
    } cases[] = {
        {"sound file", "EXAMORA-ACCOMMODATIONS 1\r\nACCOUNT SCALE 200 00012345.KEY\r\n", 200, {}},
        {"damaged file",
         "EXAMORA-ACCOMMODATIONS 1\r\nACCOUNT SCALE 200 00012345.KEY\r\nACCOUNT SCALE 900 "
         "00012345.KEY\r\n",
         100, "Файл дополнительного времени "},
        {"no file", {}, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        TempFolder persons;
        // The no-file case writes nothing, so accommodationsInUse finds no file at all.
        if (!c.file.isEmpty())
            persons.write(kAccommodationsFileName, c.file);
        const Accommodations used = accommodationsInUse(persons.path());
        EXPECT_EQ(used.scaleFor("00012345.KEY"), c.scale);
        if (c.logged.isEmpty()) {
            EXPECT_TRUE(logged.isEmpty());
        } else {
            EXPECT_EQ(logged.size(), 1);
            const QString warning = logged.value(0);
            EXPECT_TRUE(warning.startsWith(c.logged + accommodationsPath(persons.path())))
                << warning.toStdString();
            EXPECT_TRUE(warning.contains("строка 3")) << warning.toStdString();
        }
    }
    // The loop uses EXPECT checks only, so this restore is always reached.
    qInstallMessageHandler(previous);
}
