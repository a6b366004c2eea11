// Going on with an attempt after the tester died: an attempt runs, its result
// file is written as the test window writes it, the attempt object is dropped
// (the crash), and the attempt is found and rebuilt from the files alone.

#include "tester/core/resumption.h"

#include "attempt_setup.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

using namespace examora;
using namespace examora::tester;
using namespace examora::testing;

namespace {

const QDateTime kStart(QDate(2024, 3, 5), QTime(9, 0, 0));

// Random mode: three of five questions, so the drawn order is worth keeping.
TestSpec fiveQuestionsThreeDrawn(const QStringList& timeControl = {"+>КОНТРОЛЬ ВРЕМЕНИ", "0", "10",
                                                                   "+"})
{
    // The map draws three of the five variants at random. Each variant's answers are worth 1 and
    // 2,5 points. With the default look the tests count a 600 s limit; an empty list leaves the
    // attempt untimed.
    TestSpec spec;
    spec.map = {"-", "3"};
    for (const char* id : {"a", "b", "c", "d", "e"})
        spec.variants.append(singleChoice(id, {"1", "2,5"}));
    spec.look = timeControl;
    spec.messages = {"-"};
    return spec;
}

class Installation : public AttemptSetup
{
public:
    // Every Installation starts its clock at kStart; the member now is what each step below writes
    // with.
    explicit Installation(const TestSpec& spec) : AttemptSetup(spec, kStart) {}

    // The catalogue row of the test, with the attempts the user has left.
    CatalogueRow row(int attemptsLeft = 1) const
    {
        // attemptsLeft lets a test choose whether a refusal may offer a new attempt.
        return CatalogueRow{attemptsLeft, "Проверка", m_testPath};
    }
    void rewriteTest(const TestSpec& spec) const
    {
        // Only the test file is overwritten; the result file stays as it was, so the next resume
        // meets a test that changed under it.
        m_folder.writeEncoded("TESTS/T.TST", testText(spec));
    }

    // Starts a fresh attempt; the clock stands at `now` for every write.
    void begin(int seed = 3)
    {
        // The seed is passed to load and fixes which three questions are drawn. apply writes the
        // result file the way the test window does.
        ASSERT_TRUE(load(seed));
        apply(m_attempt->start());
    }

    // Goes on with the interrupted attempt, as the windows would after Yes.
    Resumption resume(int attemptsLeft = 1, const Accommodations& accommodations = {})
    {
        // The search must offer exactly this attempt's file before prepareResumption runs with the
        // chosen attemptsLeft. On success a new Attempt is built from the rebuilt run and point.
        // On failure an empty Resumption is returned after the failure is recorded.
        const ResumeSearch search = findResumableAttempt(results(), kStudentKeyFile, row(), now);
        EXPECT_FALSE(search.busy);
        if (!search.offer) {
            ADD_FAILURE() << "nothing offered";
            return {};
        }
        EXPECT_EQ(search.offer->resultFilePath, m_resultPath);
        Resumption resumption = prepareResumption(m_resultPath, row(attemptsLeft), student(),
                                                  accommodations, QString(), now);
        if (resumption.run)
            m_attempt.emplace(*resumption.run, student(), PictureCheck{}, resumption.point);
        return resumption;
    }

    // Ticks the attempt and moves the clock on with it.
    void run(int seconds)
    {
        // The clock moves before each tick, so every write made by a tick carries the new moment.
        for (int i = 0; i < seconds; ++i) {
            now = now.addSecs(1);
            apply(m_attempt->tick());
        }
    }

    // Dropping the attempt closes nothing: the result file stays as the last write left it.
    void crash() { m_attempt.reset(); }

    QByteArray resultBytes() const
    {
        // An unreadable file gives empty bytes, so a byte comparison against it fails instead of
        // throwing.
        QFile file(m_resultPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST(Resumption, GoesOnAfterAnswersWithTheTimeThatPassedMeanwhile)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    const QStringList drawn = install.attempt().run().positions;
    install.run(40);
    install.apply(install.attempt().answer(0)); // 1 point after 40 s
    install.run(20);
    install.apply(install.attempt().answer(1)); // 2,5 points after 20 s
    // The answer at 60 s was followed by a rewrite at 90 s. The 5 s after it are never written, so
    // the file says 1:30 spent and was last written at 9:01:30.
    install.run(35);                            // a rewrite 30 s after the answer, then the crash
    install.crash();
    const QStringList before = install.resultLines();
    EXPECT_EQ(before[9], "0:01:30");
    EXPECT_EQ(before[11], "05.03.2024 9:01:30");

    // The clock moves from 9:01:35 to 9:06:35, which is 305 s after the last write.
    install.now = install.now.addSecs(5 * 60); // the tester is down for five minutes
    const Resumption resumption = install.resume();
    ASSERT_TRUE(resumption.run);
    EXPECT_EQ(resumption.run->positions, drawn);
    EXPECT_EQ(resumption.point.score, 3.5);
    // 10 minutes - (1:30 spent + 5:05 since the last write)
    EXPECT_EQ(resumption.point.remainingSeconds, 205);

    // Two answered positions put the next question at index 2. The remaining 205 s show as
    // 0:03:25.
    const AttemptOutcome resumed = install.apply(install.attempt().resume());
    ASSERT_TRUE(resumed.question);
    EXPECT_EQ(resumed.question->position, 2);
    EXPECT_EQ(resumed.question->tabs, QStringList{" 3 "});
    EXPECT_EQ(resumed.scoreText, "3,5");
    EXPECT_EQ(resumed.timeText, "0:03:25");
    QStringList lines = install.resultLines();
    EXPECT_EQ(lines[2], "ОТКРЫТ");
    EXPECT_EQ(lines[5], "2");
    // The spent line becomes 90 + 305 = 395 s, that is 0:06:35: the time down is counted as spent.
    EXPECT_EQ(lines[9], "0:06:35");
    EXPECT_EQ(lines.mid(13, 10), before.mid(13, 10)); // the answered positions as they were

    // Five more seconds give 400 s (0:06:40) and a score of 3,5 + 2,5 = 6. Index 27 is the third
    // row's time: 400 − 60 = 340 s since the previous answer.
    install.run(5);
    const AttemptOutcome last = install.apply(install.attempt().answer(1));
    EXPECT_TRUE(last.finished);
    lines = install.resultLines();
    EXPECT_EQ(lines[2], "ЗАКРЫТ");
    EXPECT_EQ(lines[5], "3");
    EXPECT_EQ(lines[7], "6");
    EXPECT_EQ(lines[9], "0:06:40");
    // The last answer took from the previous one to it, the time down included.
    EXPECT_EQ(lines[27], "0:05:40");
}

TEST(Resumption, UntimedAttemptGoesOnWithoutAClock)
{
    // The empty look list leaves the attempt untimed, so an hour down costs nothing. Resuming
    // after one answer goes to position index 1 and keeps "НЕТ" as time spent.
    Installation install(fiveQuestionsThreeDrawn({}));
    install.begin();
    install.apply(install.attempt().answer(1));
    install.crash();
    install.now = install.now.addSecs(3600);
    const Resumption resumption = install.resume();
    ASSERT_TRUE(resumption.run);
    EXPECT_FALSE(resumption.run->timed);
    const AttemptOutcome resumed = install.apply(install.attempt().resume());
    ASSERT_TRUE(resumed.question);
    EXPECT_EQ(resumed.question->position, 1);
    EXPECT_EQ(install.resultLines()[9], "НЕТ");
    EXPECT_EQ(install.resultLines()[7], "2,5");
}

TEST(Resumption, TimeThatRanOutWhileDownClosesTheAttemptAtOnce)
{
    // This look list gives a one-minute limit, as the 0:01:00 spent below shows. The crash comes
    // 20 s in, then 10 minutes pass, so the remaining time is 0 and resume closes the attempt.
    Installation install(fiveQuestionsThreeDrawn({"+>КОНТРОЛЬ ВРЕМЕНИ", "0", "1", "+"}));
    install.begin();
    install.run(20);
    install.apply(install.attempt().answer(0));
    install.crash();

    install.now = install.now.addSecs(10 * 60);
    const Resumption resumption = install.resume();
    ASSERT_TRUE(resumption.run);
    EXPECT_EQ(resumption.point.remainingSeconds, 0);
    const AttemptOutcome outcome = install.apply(install.attempt().resume());
    EXPECT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.question);
    ASSERT_TRUE(outcome.finalMessage);
    EXPECT_EQ(outcome.finalMessage->text,
              "Ваше время вышло. Вы завершили свою работу с этим тестом.");
    ASSERT_TRUE(outcome.report);
    EXPECT_EQ(outcome.report->answeredLine, "Получены ответы на 1 вопрос из 3 (33%)");
    const QStringList lines = install.resultLines();
    EXPECT_EQ(lines[2], "ЗАКРЫТ");
    EXPECT_EQ(lines[5], "1");
    // Time spent is capped at the limit, 0:01:00, although far more time passed.
    EXPECT_EQ(lines[9], "0:01:00");
    EXPECT_FALSE(install.attempt().running());
}

TEST(Resumption, ATestChangedUnderTheAttempt)
{
    struct Case
    {
        const char* name;
        bool removeADrawnQuestion;
        int attemptsLeft;
    };
    const Case cases[] = {
        {"a drawn question removed, attempts left", true, 2},
        {"a drawn question removed, no attempt left", true, 0},
        {"an undrawn question removed", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation install(fiveQuestionsThreeDrawn());
        install.begin();
        // drawn[1] is a question the attempt holds. The other branch removes every undrawn
        // question and keeps all drawn ones.
        const QStringList drawn = install.attempt().run().positions;
        install.apply(install.attempt().answer(0));
        install.crash();
        const QByteArray before = install.resultBytes();

        TestSpec changed = fiveQuestionsThreeDrawn();
        const QString gone = c.removeADrawnQuestion ? drawn[1] : QString();
        changed.variants.removeIf([&](const VariantSpec& v) {
            return c.removeADrawnQuestion ? v.id == gone : !drawn.contains(v.id);
        });
        install.rewriteTest(changed);
        install.now = install.now.addSecs(600);

        const Resumption resumption = install.resume(c.attemptsLeft);
        // Removing undrawn questions does not block resuming.
        if (!c.removeADrawnQuestion) {
            EXPECT_TRUE(resumption.run);
            continue;
        }
        EXPECT_FALSE(resumption.run);
        ASSERT_TRUE(resumption.refusal);
        EXPECT_TRUE(resumption.refusal->text.contains("\"" + gone + "\""));
        // A yes/no question and the closing "Начать новую попытку?" are offered only while
        // attempts are left.
        EXPECT_EQ(resumption.refusal->yesNo, c.attemptsLeft > 0);
        EXPECT_EQ(resumption.refusal->text.endsWith("Начать новую попытку?"), c.attemptsLeft > 0);
        // The interrupted attempt stays as it was, still counted.
        EXPECT_EQ(install.resultBytes(), before);
    }
}

TEST(Resumption, AnAttemptWrittenLessThanTwoMinutesAgoIsNotOffered)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    install.run(10);
    install.apply(install.attempt().answer(0)); // written at 9:00:10
    install.crash();
    struct Case
    {
        int secondsLater;
        bool offered;
    };
    // The write was at 9:00:10. Only 120 s or more later is the attempt offered. A clock that is
    // earlier than the write (−300) counts as busy too.
    for (const Case c : {Case{-300, false}, Case{0, false}, Case{119, false}, Case{120, true}}) {
        SCOPED_TRACE(c.secondsLater);
        const QDateTime now = kStart.addSecs(10 + c.secondsLater);
        const ResumeSearch search =
            findResumableAttempt(install.results(), kStudentKeyFile, install.row(), now);
        EXPECT_EQ(search.offer.has_value(), c.offered);
        EXPECT_EQ(search.busy.has_value(), !c.offered);
        const Resumption resumption = prepareResumption(
            install.resultPath(), install.row(), student(), Accommodations(), QString(), now);
        EXPECT_EQ(resumption.run.has_value(), c.offered);
        if (c.offered)
            continue;
        ASSERT_TRUE(search.busy);
        EXPECT_TRUE(search.busy->text.contains("менее двух минут назад"));
        // The earliest retry is the write time plus two minutes: 9:00:10 + 2:00 = 9:02:10.
        EXPECT_TRUE(search.busy->text.contains("после 9:02:10"));
        // prepareResumption refuses with the same notice as the search, so calling it directly
        // cannot bypass the two-minute wait.
        EXPECT_EQ(resumption.refusal, search.busy); // and no new attempt offered
    }
}

TEST(Resumption, ATestFileGoneMeanwhileIsRefusedWithWhyItCannotBeRead)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    install.apply(install.attempt().answer(0));
    install.crash();
    ASSERT_TRUE(QFile::remove(install.testPath()));
    const Resumption resumption =
        prepareResumption(install.resultPath(), install.row(), student(), Accommodations(),
                          QString(), install.now.addSecs(600));
    EXPECT_FALSE(resumption.run);
    ASSERT_TRUE(resumption.refusal);
    const QString text = resumption.refusal->text;
    // The refusal carries both the tester's own line and the file error with its reason after the
    // colon.
    EXPECT_TRUE(text.contains("Не удаётся прочитать файл теста:\n" + install.testPath()))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Не удаётся прочитать файл " + install.testPath() + ": "))
        << text.toStdString();
}

TEST(Resumption, OnlyTheNewestOpenAttemptOfThisUserAtThisTestIsOffered)
{
    Installation install(fiveQuestionsThreeDrawn());
    const QString results = install.results();
    const auto write = [&](const QString& name, const QString& testPath, bool closed,
                           const QDateTime& at) {
        ResultFileState state;
        state.testFilePath = testPath;
        state.title = "Проверка";
        state.closed = closed;
        state.positions = 1;
        state.rows = {{"a", "", "", "1", ""}};
        ASSERT_TRUE(WriteResultFile(results + name, state, at));
    };
    const QDateTime now = kStart.addSecs(3600);
    // Only .000 and .001 match this user, this test and an open state. .001 wins for being written
    // later, not for its counter. The closed .002, the other test in .003 and the other user's
    // file are passed over.
    write("00012345.000", install.testPath(), false, kStart);
    write("00012345.001", install.testPath(), false, kStart.addSecs(60));        // the newest
    write("00012345.002", install.testPath(), true, kStart.addSecs(120));        // finished
    write("00012345.003", install.testPath() + "X", false, kStart.addSecs(180)); // another test
    write("00099999.000", install.testPath(), false, kStart.addSecs(240));       // another user
    // A file holding only "77" cannot be parsed and is skipped without ending the search.
    QFile broken(results + "00012345.004");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("77\r\n");
    broken.close();

    const ResumeSearch search = findResumableAttempt(results, kStudentKeyFile, install.row(), now);
    ASSERT_TRUE(search.offer);
    EXPECT_EQ(search.offer->resultFilePath, results + "00012345.001");
    EXPECT_FALSE(search.busy);
    // The path is compared as the attempt count compares it: letter case ignored.
    CatalogueRow lowerCase = install.row();
    lowerCase.path = lowerCase.path.toLower();
    EXPECT_TRUE(findResumableAttempt(results, kStudentKeyFile, lowerCase, now).offer);
    // A key file that owns no result names gets no offer.
    EXPECT_FALSE(findResumableAttempt(results, "00077777.KEY", install.row(), now).offer);
}

TEST(Resumption, TheQuestionSaysWhatIsAtStakeAndOnlyNoClosesTheAttempt)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    install.run(40);
    install.apply(install.attempt().answer(0));
    install.run(35);
    install.crash();
    install.now = install.now.addSecs(5 * 60);

    const ResumeSearch search =
        findResumableAttempt(install.results(), kStudentKeyFile, install.row(), install.now);
    ASSERT_TRUE(search.offer);
    // The file says 70 s spent, written at 9:01:10, and 305 s have passed since, so 600 − 375 =
    // 225 s are left (0:03:45). That is the same as 600 − 75 − 300.
    const ResumeStakes stakes = resumeStakes(search.offer->stored, install.now);
    EXPECT_EQ(stakes.answered, 1);
    EXPECT_EQ(stakes.positions, 3);
    EXPECT_EQ(stakes.remainingSeconds, 600 - 75 - 300);
    const Notice question = resumeQuestion(stakes);
    EXPECT_TRUE(question.text.startsWith("Продолжить прерванную попытку?\n"));
    EXPECT_TRUE(question.text.contains("даны ответы на 1 вопрос из 3; осталось времени 0:03:45."));
    EXPECT_EQ(question.title, "Examora: Прерванная попытка");
    EXPECT_EQ(question.icon, NoticeIcon::Question);
    EXPECT_TRUE(question.yesNo);
    EXPECT_TRUE(question.withCancel); // Escape answers "Отмена", not "Нет"
    EXPECT_FALSE(question.defaultNo);

    // Yes goes on, Cancel (no answer) does nothing, and No closes the attempt and starts a new
    // one.
    EXPECT_EQ(resumeStepFor(stakes.timeRanOut(), true), ResumeStep::GoOn);
    EXPECT_EQ(resumeStepFor(stakes.timeRanOut(), std::nullopt), ResumeStep::Nothing);
    EXPECT_EQ(resumeStepFor(stakes.timeRanOut(), false), ResumeStep::CloseAndStartAnew);

    // "Нет" closes it as broken off: answers kept, the file stays (and counts).
    const QStringList before = install.resultLines();
    const Result<void> closed =
        closeDeclinedAttempt(install.resultPath(), install.row(), install.now);
    ASSERT_TRUE(closed) << closed.reason().toStdString();
    const QStringList after = install.resultLines();
    EXPECT_EQ(after[2], "ЗАКРЫТ");
    EXPECT_EQ(after.mid(3, 8), before.mid(3, 8)); // answered, score, times as they were
    EXPECT_EQ(after.mid(13), before.mid(13));
    EXPECT_FALSE(
        findResumableAttempt(install.results(), kStudentKeyFile, install.row(), install.now).offer);
    // Closing again changes nothing.
    EXPECT_TRUE(closeDeclinedAttempt(install.resultPath(), install.row(), install.now));
    EXPECT_EQ(install.resultLines()[2], "ЗАКРЫТ");
}

TEST(Resumption, TheQuestionOfAnUntimedAttemptAndOfOneWhoseTimeRanOut)
{
    Installation untimed(fiveQuestionsThreeDrawn({}));
    untimed.begin();
    untimed.crash();
    untimed.now = untimed.now.addSecs(3600);
    auto search =
        findResumableAttempt(untimed.results(), kStudentKeyFile, untimed.row(), untimed.now);
    ASSERT_TRUE(search.offer);
    ResumeStakes stakes = resumeStakes(search.offer->stored, untimed.now);
    EXPECT_FALSE(stakes.timeRanOut());
    EXPECT_TRUE(resumeQuestion(stakes).text.contains("ещё нет ответов (вопросов: 3); время не "
                                                     "ограничено."));

    // Two answers in a one-minute test, then ten minutes down: the time is out. The notice becomes
    // information without yes/no, and even Cancel leads to GoOn so that the attempt can be closed.
    Installation timed(fiveQuestionsThreeDrawn({"+>КОНТРОЛЬ ВРЕМЕНИ", "0", "1", "+"}));
    timed.begin();
    timed.apply(timed.attempt().answer(0));
    timed.apply(timed.attempt().answer(0));
    timed.crash();
    timed.now = timed.now.addSecs(10 * 60);
    search = findResumableAttempt(timed.results(), kStudentKeyFile, timed.row(), timed.now);
    ASSERT_TRUE(search.offer);
    stakes = resumeStakes(search.offer->stored, timed.now);
    EXPECT_TRUE(stakes.timeRanOut());
    const Notice told = resumeQuestion(stakes);
    EXPECT_FALSE(told.yesNo);
    EXPECT_EQ(told.icon, NoticeIcon::Information);
    EXPECT_TRUE(told.text.contains("вышло, пока программа не работала"));
    EXPECT_TRUE(told.text.contains("даны ответы на 2 вопроса из 3"));
    // Whatever the answer, it goes on only to close at once, as at the end of the time.
    EXPECT_EQ(resumeStepFor(stakes.timeRanOut(), std::nullopt), ResumeStep::GoOn);
}

// The open result file is the student's own to edit (or to copy from another
// student): a resumed attempt believes it only where the test agrees.
TEST(Resumption, AnEditedOrCopiedFileGivesNoTimeAndNoPointsTheTestDoesNot)
{
    struct Case
    {
        const char* name;
        std::function<void(QStringList&)> edit;
        const char* refusal; // empty: resumed with the test's limit and points
    };
    const Case cases[] = {
        {"the limit edited to 23 hours", [](QStringList& l) { l[10] = "23:00:00"; }, ""},
        {"the score edited", [](QStringList& l) { l[7] = "100"; }, ""},
        {"points that no answer gives",
         [](QStringList& l) {
             l[7] = "100";
             l[15] = "100";
         },
         "в файле результата не даёт ни один ответ теста"},
        {"another student's attempt under his name", [](QStringList& l) { l[3] = "Петров П.П."; },
         "Файл результата этой попытки записан не на Ваше имя."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Installation install(fiveQuestionsThreeDrawn());
        install.begin();
        const QString firstId = install.attempt().run().positions[0];
        install.run(40);
        install.apply(install.attempt().answer(0)); // 1 point after 40 s
        install.run(35);
        install.crash();
        QStringList lines = install.resultLines();
        // The edited lines are written back as the result file before the clock moves on by five
        // minutes.
        c.edit(lines);
        ASSERT_TRUE(writeNumberListFile(install.resultPath(), lines, true));
        install.now = install.now.addSecs(5 * 60);

        const Resumption resumption = install.resume(2);
        if (*c.refusal) {
            EXPECT_FALSE(resumption.run);
            ASSERT_TRUE(resumption.refusal);
            EXPECT_TRUE(resumption.refusal->text.contains(c.refusal))
                << resumption.refusal->text.toStdString();
            // Only the bad-points refusal names the question, quoted by its id.
            if (QString::fromUtf8(c.refusal).startsWith("в файле")) {
                EXPECT_TRUE(resumption.refusal->text.contains("\"" + firstId + "\""));
            }
            EXPECT_TRUE(resumption.refusal->yesNo); // a new attempt is offered
            continue;
        }
        ASSERT_TRUE(resumption.run);
        EXPECT_EQ(resumption.run->timeLimitSeconds, 600);
        EXPECT_EQ(resumption.point.remainingSeconds, 600 - 75 - 300);
        EXPECT_EQ(resumption.point.score, 1);
        const AttemptOutcome resumed = install.apply(install.attempt().resume());
        EXPECT_EQ(resumed.timeText, "0:03:45");
        EXPECT_EQ(resumed.scoreText, "1");
        EXPECT_EQ(install.resultLines()[10], "0:10:00");
        EXPECT_EQ(install.resultLines()[7], "1");
    }
}

// The student's extra time holds on a resumed attempt too, whatever limit his
// file stores: ×1,5 of the test's 10 minutes.
TEST(Resumption, TheLimitOfAResumedAttemptIsTheTestsWithTheStudentsExtraTime)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    install.run(40);
    install.apply(install.attempt().answer(0));
    install.run(35);
    install.crash();
    QStringList lines = install.resultLines();
    // The stored limit is edited to 23 hours and ignored. The extra time factor 150 gives 600 ×
    // 1,5 = 900 s, and 900 − 75 − 300 = 525 s remain.
    lines[10] = "23:00:00";
    ASSERT_TRUE(writeNumberListFile(install.resultPath(), lines, true));
    install.now = install.now.addSecs(5 * 60);

    Accommodations accommodations;
    accommodations.setAccountTime(kStudentKeyFile, ExtraTime::factor(150));
    const Resumption resumption = install.resume(1, accommodations);
    ASSERT_TRUE(resumption.run);
    EXPECT_EQ(resumption.run->timeLimitSeconds, 900);
    EXPECT_EQ(resumption.point.remainingSeconds, 900 - 75 - 300);
    EXPECT_FALSE(resumption.run->timeNote.isEmpty());
}

// A file under another user's key file name is never his, whatever it holds.
TEST(Resumption, AFileNamedAfterAnotherKeyFileIsRefused)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    install.apply(install.attempt().answer(0));
    install.crash();
    // The copy is byte-for-byte the student's own file, so only its name, tied to another key
    // file, can cause the refusal.
    const QString copy = install.results() + "00099999.000";
    ASSERT_TRUE(QFile::copy(install.resultPath(), copy));
    const Resumption resumption = prepareResumption(
        copy, install.row(), student(), Accommodations(), QString(), kStart.addSecs(600));
    EXPECT_FALSE(resumption.run);
    ASSERT_TRUE(resumption.refusal);
    EXPECT_TRUE(resumption.refusal->text.contains("не на Ваше имя"));
}

// Every answered position's points are checked against its question: a
// multiple choice's against the sums its answers can give.
TEST(Resumption, MultipleChoicePointsAreASumTheAnswersCanGive)
{
    TestSpec spec;
    spec.map = fixedMap({"m", "s"});
    // Values like 0,3 = 0,1 + 0,2, −0,7 = 0,1 + 0,2 − 1, 0,1, and −0,9 = 0,1 − 1 are sums of the
    // numeric answer values and resume. 0 and 0,4 are refused.
    spec.variants = {multipleChoice("m", {"0,1", "0,2", "-1", "x"}), singleChoice("s", {"1"})};
    struct Case
    {
        const char* points;
        bool resumed;
    };
    for (const Case c : {Case{"0,3", true}, Case{"-0,7", true}, Case{"0,1", true},
                         Case{"-0,9", true}, Case{"0", false}, Case{"0,4", false}}) {
        SCOPED_TRACE(c.points);
        Installation install(spec);
        install.begin();
        install.apply(install.attempt().toggleMark(0));
        install.apply(install.attempt().confirm());
        install.crash();
        QStringList lines = install.resultLines();
        lines[15] = c.points;
        ASSERT_TRUE(writeNumberListFile(install.resultPath(), lines, true));
        install.now = install.now.addSecs(600);
        const Resumption resumption = install.resume();
        EXPECT_EQ(resumption.run.has_value(), c.resumed);
    }
}

TEST(Resumption, AnAttemptClosedMeanwhileIsRefused)
{
    Installation install(fiveQuestionsThreeDrawn());
    install.begin();
    // breakOff closes the attempt in its file with no crash. With no attempts left, preparing a
    // resumption gives an error notice instead of a run.
    install.apply(install.attempt().breakOff());
    const Resumption resumption =
        prepareResumption(install.resultPath(), install.row(0), student(), Accommodations(),
                          QString(), kStart.addSecs(600));
    EXPECT_FALSE(resumption.run);
    ASSERT_TRUE(resumption.refusal);
    EXPECT_EQ(resumption.refusal->icon, NoticeIcon::Error);
}

} // namespace
