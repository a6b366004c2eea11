// The results list kept from pass to pass: the same rows as a full pass,
// with only new and changed files read.

#include "stats/core/result_catalogue.h"
#include "tests/stats/result_fixture.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace examora;
using namespace examora::stats;
using examora::stats::fixtures::ResultFixture;

namespace {

// A fixed "now" for the listings, separate from the real clock that setAge dates the files by.
const QDateTime kNow(QDate(2024, 3, 5), QTime(12, 0, 0));

class ResultCatalogueTest : public ::testing::Test
{
protected:
    // Writes a result file and dates it `ageSeconds` before the real clock.
    void write(const QString& name, const QByteArray& bytes, qint64 ageSeconds = 3600)
    {
        m_folder.write("RESULT/" + name, bytes);
        setAge(name, ageSeconds);
    }
    void writeResult(const QString& name, const ResultFixture& fixture, qint64 ageSeconds = 3600)
    {
        m_folder.writeEncoded("RESULT/" + name, fixture.lines());
        setAge(name, ageSeconds);
    }
    // The modification time is set on a read-only handle. A failed ASSERT here only leaves this
    // helper, so the calling test goes on.
    void setAge(const QString& name, qint64 ageSeconds)
    {
        QFile file(m_folder.file("RESULT/" + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    }
    QString folder() const { return m_folder.path() + "RESULT/"; }

    TempFolder m_folder;
};

// N is deduced from the array, and bounded(N) draws an index from 0 to N − 1.
template <int N> QString pick(QRandomGenerator& random, const char* const (&choices)[N])
{
    return QString::fromUtf8(choices[random.bounded(N)]);
}

// The titles and groups differ only in letter case, so a filter that matched case-insensitively
// would show up as a difference between the listings. The results are written within 48 hours
// before kNow, and one in four has no time spent.
ResultFixture randomFixture(QRandomGenerator& random)
{
    static const char* const titles[] = {"Физика", "физика", "Химия"};
    static const char* const groups[] = {"ИТ-11", "ит-11", ""};
    ResultFixture fixture;
    fixture.title = pick(random, titles);
    fixture.group = pick(random, groups);
    fixture.state = random.bounded(2) ? QStringLiteral("ОТКРЫТ") : QStringLiteral("ЗАКРЫТ");
    fixture.answered = QString::number(random.bounded(11));
    fixture.spent = random.bounded(4) == 0 ? QStringLiteral("НЕТ")
                                           : QStringLiteral("0:%1:00").arg(random.bounded(10, 60));
    fixture.writtenAt = kNow.addSecs(-random.bounded(48 * 3600)).toString("dd.MM.yyyy H:mm:ss");
    if (random.bounded(10) == 0)
        fixture.questions = QStringLiteral("0"); // a row that cannot be built
    // bounded(3, 12) excludes 12, so a file keeps between 3 and 11 of its lines.
    if (random.bounded(10) == 0)
        fixture.keepLines = random.bounded(3, 12); // cut short
    return fixture;
}

// A reset window means no time limit. Otherwise the filter keeps whatever window ResultFilter
// starts with.
ResultFilter randomFilter(QRandomGenerator& random)
{
    static const char* const tests[] = {"Все тесты", "Физика", "физика"};
    static const char* const groups[] = {"Все подразделения/группы", "ИТ-11", ""};
    ResultFilter filter;
    filter.testChoice = pick(random, tests);
    filter.groupChoice = pick(random, groups);
    if (random.bounded(3) == 0)
        filter.window.reset();
    return filter;
}

} // namespace

// A fixed seed makes the 60 rounds repeat exactly. Each round compares the kept catalogue with a
// fresh full LoadResultList on the same filter and clock.
TEST_F(ResultCatalogueTest, ListsExactlyWhatAFullPassListsAfterRandomChanges)
{
    QRandomGenerator random(1312);
    ResultCatalogue catalogue;
    QStringList names;
    QHash<QString, ResultFixture> results;    // files that hold a result
    QHash<QString, QDateTime> writtenJustNow; // and their time, for those written just now
    int nextName = 0;
    // Counting down gives each write a modification time one second later than the write before
    // it, so no rewrite can hide behind an earlier timestamp.
    qint64 age = 100000; // every change dates its file a second later than the one before
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        int changed = 0;
        // Some rounds change nothing: the rows kept from the pass before must still
        // follow the clock and the filter.
        for (int change = random.bounded(-1, 6); change > 0; --change) {
            // With no names yet, kind 0 must be chosen. Kinds 1 to 7 then cover rewriting,
            // deleting, emptying, garbling, writing now and the undetectable rewrite.
            const int kind = names.isEmpty() ? 0 : random.bounded(8);
            QString name;
            if (kind == 0) {
                // Three names share each seven-digit stem: nextName 4 gives "10000001.001".
                name = QStringLiteral("1%1.%2")
                           .arg(nextName / 3, 7, 10, QChar(u'0'))
                           .arg(nextName % 3, 3, 10, QChar(u'0'));
                ++nextName;
                names.append(name);
            } else {
                name = names[random.bounded(names.size())];
            }
            ++changed;
            // Kind 7 picks its own name further down, so what is known about the drawn name must
            // survive.
            if (kind != 7) {
                results.remove(name);
                writtenJustNow.remove(name);
            }
            switch (kind) {
            case 0:
            case 1:
            case 2:
                results[name] = randomFixture(random);
                writeResult(name, results[name], --age);
                break;
            case 3:
                ASSERT_TRUE(QFile::remove(folder() + name));
                names.removeOne(name);
                // A deleted file is never read, so it does not count toward the bound on reads.
                --changed;
                break;
            case 4:
                write(name, QByteArray(), --age); // a tester has just taken the name
                break;
            case 5:
                write(name, "garbage\r\n", --age);
                break;
            case 6:
                results[name] = randomFixture(random);
                // A file written at the current second may be rewritten unseen within the same
                // second. It is recorded so the bound below allows it to be read again on later
                // passes.
                writeResult(name, results[name], 0);
                writtenJustNow[name] = QFileInfo(folder() + name).lastModified();
                break;
            case 7: {
                // A running attempt closed within the time resolution of the disk: the same
                // size and time as the file it replaces.
                const auto recent = writtenJustNow.constBegin();
                // When nothing was written just now, this round changes nothing, though it was
                // still counted in changed.
                if (recent == writtenJustNow.constEnd())
                    break;
                name = recent.key();
                const QDateTime time = recent.value();
                ResultFixture fixture = results.value(name);
                // Both state words have six letters, so the swapped file keeps its size. Setting
                // the old time back below gives the catalogue the same size and time, so only
                // re-reading recent files can catch the change.
                fixture.state = fixture.state == QStringLiteral("ОТКРЫТ")
                                    ? QStringLiteral("ЗАКРЫТ")
                                    : QStringLiteral("ОТКРЫТ");
                writeResult(name, fixture, 0);
                QFile file(folder() + name);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
                results[name] = fixture;
                writtenJustNow[name] = time;
                break;
            }
            }
        }
        const ResultFilter filter = randomFilter(random);
        // Each pass uses a clock up to an hour after kNow.
        const QDateTime now = kNow.addSecs(random.bounded(3600));
        const ResultListing incremental = catalogue.refresh(folder(), filter, now);
        const ResultListing full = LoadResultList(folder(), filter, now);
        EXPECT_EQ(incremental.rows, full.rows);
        EXPECT_EQ(incremental.skipped, full.skipped);
        // Every name that still exists is listed, including empty and garbage files.
        EXPECT_EQ(catalogue.lastPass().listed, names.size());
        // Only the files changed now, and those changed just before a pass read them.
        EXPECT_LE(catalogue.lastPass().filesRead, changed + writtenJustNow.size());
    }
}

// Two results, one garbage file and one empty file. The first pass reads all 4 but builds 2 rows.
TEST_F(ResultCatalogueTest, UnchangedPassOpensNoResultFile)
{
    ResultFixture open;
    open.state = QStringLiteral("ОТКРЫТ");
    open.writtenAt = QStringLiteral("05.03.2024 11:50:00");
    open.spent = QStringLiteral("0:05:00");
    writeResult("10000001.000", ResultFixture());
    writeResult("10000001.001", open);
    write("10000002.000", "garbage\r\n");
    write("10000003.000", QByteArray());

    ResultCatalogue catalogue;
    const ResultFilter everything{std::nullopt};
    const ResultListing first = catalogue.refresh(folder(), everything, kNow);
    EXPECT_EQ(catalogue.lastPass().filesRead, 4);
    ASSERT_EQ(first.rows.size(), 2);
    // The open attempt was written at 11:50 with 0:05:00 spent, so at 12:00 it shows 0:15:00, and
    // a minute later 0:16:00.
    EXPECT_EQ(first.rows[1].timeSpent, "0:15:00");

    // A running attempt's row follows the clock without its file being read again.
    const ResultListing second = catalogue.refresh(folder(), everything, kNow.addSecs(60));
    // The folder is listed once, and no file is opened.
    EXPECT_EQ(catalogue.lastPass().listings, 1);
    EXPECT_EQ(catalogue.lastPass().filesRead, 0);
    ASSERT_EQ(second.rows.size(), 2);
    EXPECT_EQ(second.rows[1].timeSpent, "0:16:00");
    EXPECT_EQ(second.skipped, first.skipped);

    // Changed, gone, and a different filter.
    ResultFixture physics;
    physics.title = QStringLiteral("Физика");
    // An age of 60 gives the rewrite a new modification time.
    writeResult("10000001.000", physics, 60);
    ASSERT_TRUE(QFile::remove(folder() + "10000002.000"));
    ResultFilter onlyPhysics{std::nullopt, QStringLiteral("Физика")};
    const ResultListing third = catalogue.refresh(folder(), onlyPhysics, kNow);
    // Only the rewritten file is read. The deleted garbage file drops out without any read.
    EXPECT_EQ(catalogue.lastPass().filesRead, 1);
    ASSERT_EQ(third.rows.size(), 1);
    EXPECT_EQ(third.rows[0].fileName, "10000001.000");
    EXPECT_TRUE(third.skipped.isEmpty());

    // Another folder is read from scratch.
    const ResultListing elsewhere = catalogue.refresh(m_folder.path(), everything, kNow);
    EXPECT_TRUE(elsewhere.rows.isEmpty());
    catalogue.refresh(folder(), everything, kNow);
    // Returning after the other folder reads the 3 remaining files again, so the kept state was
    // not carried across folders.
    EXPECT_EQ(catalogue.lastPass().filesRead, 3);
}

TEST_F(ResultCatalogueTest, AnUnchangedPassKeepsItsRowsUntilTheTimeWindowMovesPastOne)
{
    ResultFixture morning;
    morning.writtenAt = QStringLiteral("05.03.2024 9:00:00");
    ResultFixture noon;
    noon.writtenAt = QStringLiteral("05.03.2024 11:30:00");
    writeResult("10000001.000", morning);
    writeResult("10000001.001", noon);
    ResultFilter twoHours;
    // At kNow (12:00) only the 11:30 result is inside this window. At 100 minutes later, even that
    // one is 2 hours 10 minutes old and falls out.
    twoHours.window = TimeWindow{0, 0, 0, 2, 0};

    ResultCatalogue catalogue;
    QList<ResultRow> before;
    // kNow appears twice so that one pass repeats the previous one exactly.
    for (const QDateTime& now : {kNow, kNow, kNow.addSecs(5), kNow.addSecs(100 * 60)}) {
        SCOPED_TRACE(now.toString().toStdString());
        const ResultListing listing = catalogue.refresh(folder(), twoHours, now);
        EXPECT_EQ(listing, LoadResultList(folder(), twoHours, now));
        // The same rows are the very list given before: a window compares them at no cost.
        if (listing.rows == before) {
            // Equal rows must share the same data, so a caller can tell "unchanged" by comparing
            // pointers.
            EXPECT_EQ(listing.rows.constData(), before.constData());
        }
        before = listing.rows;
    }
    EXPECT_EQ(catalogue.lastPass().filesRead, 0);
    EXPECT_TRUE(catalogue.refresh(folder(), twoHours, kNow.addSecs(100 * 60)).rows.isEmpty());
    // Without a window, both results come back at once from the kept rows.
    EXPECT_EQ(catalogue.refresh(folder(), ResultFilter{std::nullopt}, kNow).rows.size(), 2);
}

TEST_F(ResultCatalogueTest, RowsKeptFromThePassBeforeFollowTheFilterAndTheClock)
{
    ResultFixture physics;
    physics.title = QStringLiteral("Физика");
    ResultFixture chemistry;
    chemistry.title = QStringLiteral("Химия");
    ResultFixture untimed = physics; // open, its time not controlled: quiet after two minutes
    untimed.state = QStringLiteral("ОТКРЫТ");
    untimed.spent = QStringLiteral("НЕТ");
    untimed.writtenAt = QStringLiteral("05.03.2024 11:59:00");
    // This one is open with the fixture's timed 0:12:00, so its time spent grows with the clock.
    ResultFixture running = chemistry;
    running.state = QStringLiteral("ОТКРЫТ");
    running.writtenAt = QStringLiteral("05.03.2024 11:59:00");
    writeResult("10000001.000", physics);
    writeResult("10000001.001", chemistry);
    writeResult("10000001.002", untimed);
    writeResult("10000001.003", running);
    writeResult("10000001.004", physics);

    const ResultFilter everything{std::nullopt};
    const ResultFilter onlyPhysics{std::nullopt, QStringLiteral("Физика")};
    const ResultFilter onlyChemistry{std::nullopt, QStringLiteral("Химия")};
    const struct
    {
        const char* pass;
        ResultFilter filter;
        QDateTime now;
    } passes[] = {
        {"all", everything, kNow},
        {"a narrower filter drops rows in the middle", onlyPhysics, kNow},
        {"another test's rows stand where those were", onlyChemistry, kNow},
        {"all again", everything, kNow},
        {"an open attempt falls quiet", everything, kNow.addSecs(300)},
        {"a running attempt's time moves", everything, kNow.addSecs(360)},
        {"the clock goes back", everything, kNow},
    };
    ResultCatalogue catalogue;
    // This priming pass reads all five files, so none of the passes below needs to read one.
    catalogue.refresh(folder(), everything, kNow); // reads them all
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.pass);
        // The passes narrow, swap and widen the filter, move the clock forward and then back. Each
        // one must still match a full pass built from scratch.
        EXPECT_EQ(catalogue.refresh(folder(), pass.filter, pass.now),
                  LoadResultList(folder(), pass.filter, pass.now));
        EXPECT_EQ(catalogue.lastPass().filesRead, 0);
    }
    physics.points = QStringLiteral("3");
    // New points and a new modification time, so the last pass must pick up the rewritten row.
    writeResult("10000001.004", physics, 60);
    EXPECT_EQ(catalogue.refresh(folder(), everything, kNow),
              LoadResultList(folder(), everything, kNow));
}
