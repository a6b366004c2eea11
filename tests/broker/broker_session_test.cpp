/*
 * Drives BrokerSession through the fixture's send helpers and checks what its replies reveal and
 * what they refuse. No answer's points or reaction may appear before the answer is written to the
 * result file, and replies leave out the tabs and look the client can already derive. Out-of-order
 * or out-of-folder requests get protocol error codes, the time limit closes an attempt, failed
 * logins slow down and cap across sessions, and pictures travel only from inside the folders.
 * Tests move the fixture clock `now` by hand and replace `session` to start a new broker.
 */
#include "broker_fixture.h"

#include "tester/core/result_file.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <sys/stat.h>

namespace examora::testing {
namespace {

namespace protocol = tester::broker;

// Every answer object the broker sends holds its text and whether it can be
// chosen, nothing else; anywhere in the reply.
void expectNoAnswerScores(const QJsonValue& value, const QByteArray& line)
{
    // The walk recurses through arrays and objects, so an answers list nested anywhere in a reply
    // is checked.
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            expectNoAnswerScores(item, line);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("answers")) {
                for (const QJsonValue& answer : it.value().toArray()) {
                    // The keys are sorted so the check against the two allowed names does not
                    // depend on key order; any further key, such as a score, fails.
                    QStringList keys = answer.toObject().keys();
                    keys.sort();
                    EXPECT_EQ(keys, QStringList({"selectable", "text"})) << line.toStdString();
                }
            }
            // Every value is recursed into, the answers array just checked included.
            expectNoAnswerScores(it.value(), line);
        }
    }
}

TEST_F(BrokerFixture, AWholeAttemptSendsNoScoreBeforeItsAnswerIsWritten)
{
    logIn();
    const QJsonObject started = startTest();
    ASSERT_TRUE(started.value("ok").toBool()) << started.value("reason").toString().toStdString();
    // The result file takes the number of Иванов's key file, 00000001, with the first extension
    // 000.
    const QString resultPath = started.value("resultFile").toString();
    EXPECT_EQ(resultPath, folder.file("RESULT/00000001.000"));

    // What each answer scores and shows, and when it may first appear.
    struct Step
    {
        int position;
        QList<int> rows;
        QString points;
        QString secret; // its points or reaction text: absent from every earlier reply
        QString score;  // the score indicator after it
    };
    // Worked scores: 13,37 first, then 13,37 − 4,21 = 9,16. The multiple choice rows 0 and 1 give
    // 2,5 + 1,25 = 3,75, so the total is 9,16 + 3,75 = 12,91.
    const QList<Step> steps = {
        {0, {1}, "13,37", "Реакция на В1", "13,37"},
        {1, {0}, "-4,21", "Реакция на В2", "9,16"},
        {2, {0, 1}, "3,75", "3,75", "12,91"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.position);
        // Before each answer is sent, every earlier reply (hello, login, start and the previous
        // answers) must lack its points and secret.
        for (const QByteArray& line : trace) {
            EXPECT_FALSE(line.contains(step.points.toUtf8())) << line.toStdString();
            EXPECT_FALSE(line.contains(step.secret.toUtf8())) << line.toStdString();
        }
        const QJsonObject reply = answer(step.position, step.rows);
        ASSERT_TRUE(reply.value("ok").toBool()) << reply.value("reason").toString().toStdString();
        const QJsonObject outcome = reply.value("outcome").toObject();
        EXPECT_EQ(outcome.value("points").toString(), step.points);
        EXPECT_EQ(outcome.value("scoreText").toString(), step.score);
        // The file held the answer when the reply came.
        const std::optional<tester::StoredResult> stored = tester::readResultFile(resultPath);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->state.rows[step.position].points, step.points);
    }
    const QJsonObject last = QJsonDocument::fromJson(trace.last()).object();
    // After the third answer, every position is answered, so the last reply reports the attempt
    // finished.
    EXPECT_TRUE(last.value("outcome").toObject().value("finished").toBool());
    // Results are refused while the attempt runs; once finished they give one report row per
    // position and close the file.
    const QJsonObject results = send(protocol::kResults);
    ASSERT_TRUE(results.value("ok").toBool());
    EXPECT_EQ(results.value("report").toObject().value("rows").toArray().size(), 3);
    EXPECT_TRUE(tester::readResultFile(resultPath)->state.closed);

    for (const QByteArray& line : trace) {
        expectNoAnswerScores(QJsonDocument::fromJson(line).object(), line);
        // The result file's state (its rows hold every answer's points) never travels.
        EXPECT_FALSE(line.contains("\"resultFileState\""));
    }
}

TEST_F(BrokerFixture, RepliesLeaveOutTheTabsAndTheLookThatFollowFromTheReplyBefore)
{
    logIn();
    protocol::SessionDisplay client;
    QList<QuestionView> views; // as the client holds them after each reply
    // The tabs the client holds after a reply, and which parts the reply carried.
    const auto received = [&](const QJsonObject& reply) {
        protocol::ReceivedOutcome got =
            protocol::outcomeFromJson(reply.value("outcome").toObject());
        EXPECT_TRUE(got.outcome.question.has_value());
        if (!got.outcome.question)
            return std::make_tuple(QStringList(), false, false);
        // complete() fills the parts the reply left out from what the client holds from earlier
        // replies.
        client.complete(*got.outcome.question, got.sent);
        views.append(got.outcome.question->view);
        return std::make_tuple(got.outcome.question->tabs, got.sent.tabs, got.sent.look);
    };
    // Tabs are the unanswered positions, written as " n ".
    const QStringList all = {" 1 ", " 2 ", " 3 "};
    // Start sends tabs and look. Showing position 2 changes neither, so both are left out. After
    // answering 3 and then 1, the client drops those tabs itself: the set goes from all three to "
    // 1 " " 2 " and then " 2 ", with no tabs sent.
    EXPECT_EQ(received(startTest()), std::make_tuple(all, true, true));
    EXPECT_EQ(received(send(protocol::kShow, {{"position", 2}})),
              std::make_tuple(all, false, false));
    EXPECT_EQ(received(answer(2, {0, 1})),
              std::make_tuple(QStringList{" 1 ", " 2 "}, false, false));
    EXPECT_EQ(received(answer(0, {1})), std::make_tuple(QStringList{" 2 "}, false, false));
    // Every view the client completed has the look of the test's questions.
    ASSERT_EQ(views.size(), 4);
    // Views whose look was left out must still end up with the first view's fonts, row height and
    // width.
    for (const QuestionView& view : views) {
        EXPECT_EQ(view.questionFont, views.first().questionFont);
        EXPECT_EQ(view.answerFont, views.first().answerFont);
        EXPECT_EQ(view.rowHeight, views.first().rowHeight);
        EXPECT_EQ(view.windowWidth, views.first().windowWidth);
    }
}

// Every request that the session must refuse, each in a fresh session.
TEST_F(BrokerFixture, RefusesWhatTheSessionDoesNotAllow)
{
    // A test outside the installation, reachable from TESTS only through a symbolic link.
    folder.writeEncoded("OUTSIDE/X.TST", testText(brokerTestSpec()));
    ASSERT_TRUE(QFile::link(folder.file("OUTSIDE/X.TST"), folder.file("TESTS/L.TST")));
    TestSpec closed = brokerTestSpec();
    // These access lines make N.TST the "test not for this user" case below.
    closed.access = {"-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"};
    const QString closedTest = folder.writeEncoded("TESTS/N.TST", testText(closed));

    using Act = std::function<QJsonObject(BrokerFixture&)>;
    // The wrappers put the needed prior steps (login, or login and start) before each case's
    // action, so every case builds its own state in a fresh session.
    const auto loggedIn = [](Act act) {
        return [act](BrokerFixture& f) {
            f.logIn();
            return act(f);
        };
    };
    const auto started = [loggedIn](Act act) {
        return loggedIn([act](BrokerFixture& f) {
            EXPECT_TRUE(f.startTest().value("ok").toBool());
            return act(f);
        });
    };
    const auto startPath = [](const QString& path) {
        return [path](BrokerFixture& f) { return f.send(protocol::kStart, {{"test", path}}); };
    };
    struct Case
    {
        const char* name;
        Act act;
        const char* error;
    };
    // The folder path ends in a slash, so the ".." case becomes TESTS/../TESTS/T.TST; it is
    // refused even though it resolves inside.
    const QString tests = folder.file("TESTS/");
    const QList<Case> cases = {
        {"a request before hello", [](BrokerFixture& f) { return f.send(protocol::kCatalogue); },
         protocol::error::kOrder},
        {"hello of another version",
         [](BrokerFixture& f) {
             return f.send(protocol::kHello, {{"version", protocol::kProtocolVersion + 1}});
         },
         protocol::error::kVersion},
        {"the catalogue before a login",
         [](BrokerFixture& f) {
             f.send(protocol::kHello, {{"version", protocol::kProtocolVersion}});
             return f.send(protocol::kCatalogue);
         },
         protocol::error::kOrder},
        {"a line that is no request", [](BrokerFixture& f) { return f.sendLine("nonsense"); },
         protocol::error::kMalformed},
        {"a path with ..", loggedIn(startPath(tests + "../TESTS/" + kTestName)),
         protocol::error::kOutside},
        {"a relative path", loggedIn(startPath("TESTS/" + kTestName)), protocol::error::kOutside},
        {"an absolute path outside", loggedIn(startPath("/etc/passwd")), protocol::error::kOutside},
        {"a link leaving the folders", loggedIn(startPath(tests + "L.TST")),
         protocol::error::kOutside},
        {"a test not for this user", loggedIn(startPath(closedTest)),
         protocol::error::kUnknownTest},
        {"a second attempt", started([](BrokerFixture& f) { return f.startTest(); }),
         protocol::error::kOneAttempt},
        {"an answer twice", started([](BrokerFixture& f) {
             EXPECT_TRUE(f.answer(0, {1}).value("ok").toBool());
             return f.answer(0, {1});
         }),
         protocol::error::kAnswered},
        {"a position out of range", started([](BrokerFixture& f) { return f.answer(7, {0}); }),
         protocol::error::kPosition},
        {"a position not on screen", started([](BrokerFixture& f) { return f.answer(1, {0}); }),
         protocol::error::kPosition},
        {"a row out of range", started([](BrokerFixture& f) { return f.answer(0, {5}); }),
         protocol::error::kRows},
        {"two rows for a single choice", started([](BrokerFixture& f) {
             return f.answer(0, {0, 1});
         }),
         protocol::error::kRows},
        {"an answer after the time limit", started([](BrokerFixture& f) {
             // 601 seconds is past the ten-minute limit.
             f.now = f.now.addSecs(601);
             return f.answer(0, {1});
         }),
         protocol::error::kTimeUp},
        {"the results (scores) while the attempt runs",
         started([](BrokerFixture& f) { return f.send(protocol::kResults); }),
         protocol::error::kRunning},
        {"an answered position shown again", started([](BrokerFixture& f) {
             f.answer(0, {1});
             return f.send(protocol::kShow, {{"position", 0}});
         }),
         protocol::error::kAnswered},
        {"another login during the attempt", started([](BrokerFixture& f) {
             return f.send(protocol::kLogin, {{"password", "22"}});
         }),
         protocol::error::kOrder},
        {"an answer without an attempt",
         loggedIn([](BrokerFixture& f) { return f.answer(0, {0}); }), protocol::error::kNoAttempt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh session and an empty trace, so no login or attempt carries over
        // between cases.
        session = newSession();
        trace.clear();
        const QJsonObject reply = c.act(*this);
        EXPECT_FALSE(reply.value("ok").toBool());
        // A refusal must carry both a protocol error code and a readable reason.
        EXPECT_EQ(errorOf(reply), QLatin1String(c.error));
        EXPECT_FALSE(reply.value("reason").toString().isEmpty());
    }
}

TEST_F(BrokerFixture, AnAnswerAfterTheLimitIsRefusedAndTheAttemptClosedWithoutIt)
{
    logIn();
    const QString resultPath = startTest().value("resultFile").toString();
    // At 599 seconds the session still answers. One more second reaches exactly 600, so the limit
    // holds at 600 itself, not after it.
    now = now.addSecs(599);
    ASSERT_TRUE(send(protocol::kTime).value("ok").toBool());
    now = now.addSecs(1);
    const QJsonObject late = answer(0, {1});
    EXPECT_EQ(errorOf(late), QLatin1String(protocol::error::kTimeUp));
    // The refused answer also finishes the attempt.
    EXPECT_TRUE(late.value("outcome").toObject().value("finished").toBool());
    const std::optional<tester::StoredResult> stored = tester::readResultFile(resultPath);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->state.closed);
    EXPECT_EQ(stored->state.answered, 0);
    // No answer was recorded, and the full 600-second limit is charged as time spent.
    EXPECT_EQ(stored->state.spentSeconds, 600);
}

TEST_F(BrokerFixture, FailedLoginsWaitLongerEachTimeAndEndAfterTheCap)
{
    ASSERT_TRUE(
        send(protocol::kHello, {{"version", protocol::kProtocolVersion}}).value("ok").toBool());
    // The delay doubles from 500 ms with each failure; after the fifth, the session stops trying
    // passwords.
    for (int delay : {500, 1000, 2000, 4000, 8000}) {
        const QJsonObject reply = send(protocol::kLogin, {{"password", "99"}});
        EXPECT_EQ(errorOf(reply), QLatin1String(protocol::error::kLoginFailed));
        EXPECT_EQ(lastDelayMs, delay);
    }
    // Even the right password is no longer tried in this session.
    const QJsonObject capped = send(protocol::kLogin, {{"password", "11"}});
    EXPECT_EQ(errorOf(capped), QLatin1String(protocol::error::kLoginLimit));
    // The capped session never logged in, so the catalogue is refused as out of order.
    EXPECT_EQ(errorOf(send(protocol::kCatalogue)), QLatin1String(protocol::error::kOrder));
}

TEST_F(BrokerFixture, FailedLoginsCountAcrossTheStudentsSessionsUntilTheLockoutIsOver)
{
    // The count file lives under SYSTEM and is keyed by the number 1000.
    const QString count = broker::loginCountFile(folder.file("SYSTEM"), 1000);
    const auto failInNewSession = [&](const QList<int>& delays) {
        session = newSession(count);
        ASSERT_TRUE(
            send(protocol::kHello, {{"version", protocol::kProtocolVersion}}).value("ok").toBool());
        for (int delay : delays) {
            EXPECT_EQ(errorOf(send(protocol::kLogin, {{"password", "99"}})),
                      QLatin1String(protocol::error::kLoginFailed));
            EXPECT_EQ(lastDelayMs, delay);
        }
    };
    // A new tester (a new broker) goes on with the count and the delays.
    failInNewSession({500, 1000, 2000});
    failInNewSession({4000, 8000});
    struct stat status;
    ASSERT_EQ(::stat(QFile::encodeName(count).constData(), &status), 0);
    // The count file is readable and writable by owner and group only.
    EXPECT_EQ(status.st_mode & 0777, 0660u);
    // A session with no new failures still finds five recorded, so even the right password is
    // refused.
    failInNewSession({});
    EXPECT_EQ(errorOf(send(protocol::kLogin, {{"password", "11"}})),
              QLatin1String(protocol::error::kLoginLimit));

    // Ten minutes after the last failure the right password is tried, and clears the count.
    now = now.addSecs(broker::kLoginLockoutSeconds);
    failInNewSession({});
    EXPECT_TRUE(send(protocol::kLogin, {{"password", "11"}}).value("ok").toBool());
    // A successful login cleared the count, so the next failure starts again at 500 ms.
    failInNewSession({500});
}

TEST_F(BrokerFixture, OnlyTheUsersOwnOpenAttemptIsResumed)
{
    // Петров leaves an attempt open after one answer.
    logIn("22");
    const QString petrovFile = startTest().value("resultFile").toString();
    ASSERT_TRUE(answer(0, {1}).value("ok").toBool());
    now = now.addSecs(180);

    session = newSession();
    logIn("11");
    const QJsonObject search = send(protocol::kFindOpen, {{"test", testPath}});
    // Иванов has no open attempt of his own: nothing is offered, and resume is refused as no
    // attempt.
    EXPECT_FALSE(search.value("offer").toBool());
    EXPECT_EQ(errorOf(send(protocol::kResume, {{"test", testPath}})),
              QLatin1String(protocol::error::kNoAttempt));

    // His file under Иванов's name is still not Иванов's attempt.
    ASSERT_TRUE(QFile::copy(petrovFile, folder.file("RESULT/00000001.009")));
    session = newSession();
    logIn("11");
    EXPECT_EQ(errorOf(send(protocol::kResume, {{"test", testPath}})),
              QLatin1String(protocol::error::kNotOwn));
    ASSERT_TRUE(QFile::remove(folder.file("RESULT/00000001.009")));

    // Петров himself goes on, with his answer kept.
    session = newSession();
    logIn("22");
    EXPECT_TRUE(send(protocol::kFindOpen, {{"test", testPath}}).value("offer").toBool());
    const QJsonObject resumed = send(protocol::kResume, {{"test", testPath}});
    ASSERT_TRUE(resumed.value("ok").toBool()) << resumed.value("reason").toString().toStdString();
    EXPECT_EQ(resumed.value("resultFile").toString(), petrovFile);
    // The resumed attempt keeps position 0 answered, so answering it again is refused.
    EXPECT_EQ(errorOf(answer(0, {1})), QLatin1String(protocol::error::kAnswered));
    EXPECT_TRUE(answer(1, {1}).value("ok").toBool());
}

TEST_F(BrokerFixture, ADeclinedAttemptIsClosedOnlyWhenItIsTheStudentsOwn)
{
    // Петров leaves an attempt open after one answer; its ten minutes run out meanwhile.
    logIn("22");
    const QString petrovFile = startTest().value("resultFile").toString();
    ASSERT_TRUE(answer(0, {1}).value("ok").toBool());
    // Eleven minutes exceed the ten-minute limit, so the search later reports that the time ran
    // out.
    now = now.addSecs(11 * 60);

    // Under Иванов's key file name it is still Петров's attempt: not his to close.
    const QString copy = folder.file("RESULT/00000001.009");
    ASSERT_TRUE(QFile::copy(petrovFile, copy));
    session = newSession();
    logIn("11");
    EXPECT_EQ(errorOf(send(protocol::kDecline, {{"test", testPath}})),
              QLatin1String(protocol::error::kNotOwn));
    // The refused decline leaves the copy open.
    EXPECT_FALSE(tester::readResultFile(copy)->state.closed);

    session = newSession();
    logIn("22");
    const QJsonObject search = send(protocol::kFindOpen, {{"test", testPath}});
    EXPECT_TRUE(search.value("offer").toBool());
    EXPECT_TRUE(search.value("timeRanOut").toBool());
    const QJsonObject declined = send(protocol::kDecline, {{"test", testPath}});
    ASSERT_TRUE(declined.value("ok").toBool()) << declined.value("reason").toString().toStdString();
    const std::optional<tester::StoredResult> stored = tester::readResultFile(petrovFile);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->state.closed);
    // Closing keeps the answer already written.
    EXPECT_EQ(stored->state.rows[0].points, "13,37");
    EXPECT_FALSE(send(protocol::kFindOpen, {{"test", testPath}}).value("offer").toBool());
    // Once declined, nothing is left open: no offer, and a second decline finds no attempt.
    EXPECT_EQ(errorOf(send(protocol::kDecline, {{"test", testPath}})),
              QLatin1String(protocol::error::kNoAttempt));
}

TEST_F(BrokerFixture, AnAnswerThatCannotBeWrittenShowsNothingOfItsScore)
{
    logIn();
    const QString resultPath = startTest().value("resultFile").toString();
    // A folder in the file's place: every write fails.
    ASSERT_TRUE(QFile::remove(resultPath));
    // The folder holds a child, so it is not empty, and writing the result file at its path fails.
    ASSERT_TRUE(QDir().mkpath(resultPath + "/x"));
    const QJsonObject unsaved = answer(0, {1}).value("outcome").toObject();
    EXPECT_FALSE(unsaved.value("saved").toBool());
    EXPECT_FALSE(unsaved.contains("points"));
    EXPECT_FALSE(unsaved.contains("reaction"));
    // The unsaved answer's score is not counted, so the indicator stays at 0.
    EXPECT_EQ(unsaved.value("scoreText").toString(), "0");
    EXPECT_FALSE(trace.last().contains("13,37"));
    EXPECT_FALSE(trace.last().contains("Реакция на В1"));

    // Once the file can be written again, the next answer writes both.
    ASSERT_TRUE(QDir(resultPath).removeRecursively());
    // В2 row 1 scores 0, so the 13,37 shown comes from position 0's answer, which is now written
    // together with this one: two answered.
    const QJsonObject saved = answer(1, {1}).value("outcome").toObject();
    EXPECT_TRUE(saved.value("saved").toBool());
    EXPECT_EQ(saved.value("scoreText").toString(), "13,37");
    EXPECT_EQ(tester::readResultFile(resultPath)->state.answered, 2);
}

TEST_F(BrokerFixture, TheCatalogueListsOnlyTestsInsideTheFolders)
{
    folder.writeEncoded("OUTSIDE/X.TST", testText(brokerTestSpec()));
    ASSERT_TRUE(QFile::link(folder.file("OUTSIDE/X.TST"), folder.file("TESTS/L.TST")));
    logIn();
    const QJsonObject catalogue = send(protocol::kCatalogue);
    ASSERT_TRUE(catalogue.value("ok").toBool());
    const QJsonArray rows = catalogue.value("rows").toArray();
    // Only T.TST is listed; L.TST is skipped because its link leads outside the folders.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject().value("test").toString(), testPath);
    EXPECT_EQ(rows[0].toObject().value("attemptsLeft").toInt(), 6501);
}

} // namespace
} // namespace examora::testing

namespace examora::testing {
namespace {

TEST_F(BrokerFixture, APictureTravelsAsItsBytesOnlyFromInsideTheFolders)
{
    const QByteArray dot = "BM-a picture inside";
    const QByteArray secret = "a file outside the folders";
    folder.write("TESTS/dot.bmp", dot);
    folder.write("OUTSIDE/secret.bmp", secret);
    ASSERT_TRUE(QFile::link(folder.file("OUTSIDE/secret.bmp"), folder.file("TESTS/out.bmp")));
    const auto withPicture = [](VariantSpec v, const QString& name) {
        // Puts a picture entry naming `name` ahead of the variant's existing tail lines.
        v.tail = QStringList{"#>Картинка:", name, "10", "10", "1", "1"} + v.tail;
        return v;
    };
    TestSpec spec = brokerTestSpec();
    spec.map = fixedMap({"В1", "В2"});
    spec.variants = {withPicture(singleChoice("В1", {"1", "0"}), "dot.bmp"),
                     withPicture(singleChoice("В2", {"1", "0"}), "out.bmp")};
    folder.writeEncoded("TESTS/" + kTestName, testText(spec));
    logIn();
    const QJsonObject first = startTest().value("outcome").toObject();
    const QJsonObject picture =
        first.value("question").toObject().value("view").toObject().value("picture").toObject();
    // The picture inside TESTS travels as its own bytes, base64-encoded, with its width.
    EXPECT_EQ(QByteArray::fromBase64(picture.value("bytes").toString().toLatin1()), dot);
    EXPECT_EQ(picture.value("width").toInt(), 10);

    const QJsonObject second = answer(0, {1}).value("outcome").toObject();
    ASSERT_TRUE(second.contains("question"));
    // The second question's picture is a link out of the folders, so its view carries no picture
    // and the outside file's bytes never appear in the reply.
    EXPECT_FALSE(second.value("question").toObject().value("view").toObject().contains("picture"));
    EXPECT_FALSE(trace.last().contains(secret.toBase64()));
}

} // namespace
} // namespace examora::testing
