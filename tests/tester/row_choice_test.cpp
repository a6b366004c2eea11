// The order in which choosing a catalogue row is decided: a busy interrupted
// attempt, then the offer to go on with one, then the attempts left.

#include "tester/core/row_choice.h"
#include "tester/core/tester_texts.h"

#include <gtest/gtest.h>

namespace examora::tester {
namespace {

// A backend that reports one interrupted attempt (or none) and records what is closed.
class OneOpenAttempt : public TesterBackend
{
public:
    // Keeps the check it is given, so every call to findOpenAttempt in a case returns that same
    // check, whatever the row and time.
    explicit OneOpenAttempt(OpenAttemptCheck open) : m_open(std::move(open)) {}

    bool foldersHeldByBroker() const override { return false; }
    LoginOutcome logIn(const QString&) override { return {}; }
    CatalogueBuild listTests(const ProgressCallback&) override { return {}; }
    OpenAttemptCheck findOpenAttempt(const CatalogueRow&, const QDateTime&) override
    {
        return m_open;
    }
    // If closeFailure is set, returns a Failure carrying its text and records nothing. Otherwise
    // it appends the attempt's result file path to closed, so a test can see whether closing was
    // asked for.
    Result<void> closeDeclinedAttempt(const OpenAttemptCheck& open, const CatalogueRow&,
                                      const QDateTime&) override
    {
        if (!closeFailure.isEmpty())
            return Failure{closeFailure};
        closed.append(open.resultFilePath);
        return {};
    }
    AttemptStart startAttempt(const QString&, const TesterClock&) override { return {}; }
    AttemptStart resumeAttempt(const CatalogueRow&, const QString&, const TesterClock&) override
    {
        return {};
    }

    // Holds the paths of successful closes only; the tests check just whether it is empty.
    QStringList closed;
    QString closeFailure; // when set, closing fails with it

private:
    OpenAttemptCheck m_open;
};

// Sets which check a case builds: nothing open, a busy notice, an offer to go on, or an offer with
// timeRanOut set.
enum class Open
{
    None,
    Busy,
    Offered,
    OfferedTimeOver
};

struct Case
{
    const char* name;
    Open open;
    int attemptsLeft;
    // Only the offer notice gets this answer. true goes on with the attempt, false declines it,
    // and nullopt is a dismissal with neither answer.
    std::optional<bool> answer; // to the offer
    RowChoice::Step step;
    bool closed;
    QStringList shown; // the notices' texts, in order
};

TEST(RowChoice, BusyThenOfferThenAttemptsLeftDecideInThatOrder)
{
    const Notice busy{QStringLiteral("busy"), QString(), NoticeIcon::Warning};
    const Notice offer{QStringLiteral("offer"), QString(), NoticeIcon::Question, true};
    const QString used = kNoAttemptsLeftText;
    // Read together, the rows fix the order. "busy, none left" shows only the busy notice, so busy
    // is checked before attempts left. "go on" resumes with 0 left, so the offer comes before
    // attempts left. "decline, none left" closes the attempt, then shows the no-attempts text and
    // does nothing. "time over" resumes without an answer.
    const QList<Case> cases = {
        {"nothing open", Open::None, 2, std::nullopt, RowChoice::Step::Start, false, {}},
        {"nothing open, none left",
         Open::None,
         0,
         std::nullopt,
         RowChoice::Step::Nothing,
         false,
         {used}},
        {"busy", Open::Busy, 2, std::nullopt, RowChoice::Step::Nothing, false, {"busy"}},
        {"busy, none left", Open::Busy, 0, std::nullopt, RowChoice::Step::Nothing, false, {"busy"}},
        {"go on", Open::Offered, 0, true, RowChoice::Step::Resume, false, {"offer"}},
        {"decline, then a new one",
         Open::Offered,
         2,
         false,
         RowChoice::Step::Start,
         true,
         {"offer"}},
        {"decline, none left",
         Open::Offered,
         0,
         false,
         RowChoice::Step::Nothing,
         true,
         {"offer", used}},
        {"cancel", Open::Offered, 2, std::nullopt, RowChoice::Step::Nothing, false, {"offer"}},
        {"time over: goes on to close",
         Open::OfferedTimeOver,
         2,
         std::nullopt,
         RowChoice::Step::Resume,
         false,
         {"offer"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Busy sets only busy. Either offered kind sets the question, the time-over flag and a
        // result path that a resume must hand back.
        OpenAttemptCheck open;
        if (test.open == Open::Busy)
            open.busy = busy;
        if (test.open == Open::Offered || test.open == Open::OfferedTimeOver) {
            open.question = offer;
            open.timeRanOut = test.open == Open::OfferedTimeOver;
            open.resultFilePath = QStringLiteral("/r/00000001.000");
        }
        OneOpenAttempt backend(open);
        QStringList shown;
        const CatalogueRow row{test.attemptsLeft, QStringLiteral("Т"), QStringLiteral("/t/T.TST")};
        // Records every notice text in the order shown. Any notice other than the offer gets
        // nullopt.
        const RowChoice choice =
            chooseRowStep(backend, row, QDateTime(), [&](const Notice& notice) {
                shown.append(notice.text);
                return notice.text == QLatin1String("offer") ? test.answer : std::nullopt;
            });
        EXPECT_EQ(choice.step, test.step);
        EXPECT_EQ(shown, test.shown);
        EXPECT_EQ(!backend.closed.isEmpty(), test.closed);
        // Only a resume carries on an existing attempt, so the path is compared only then.
        if (test.step == RowChoice::Step::Resume) {
            EXPECT_EQ(choice.resultFilePath, open.resultFilePath);
        }
    }
}

// Declining with a failing close still starts a new attempt. The close failure must appear as a
// second notice, after the offer, with the Error icon.
TEST(RowChoice, AnAttemptThatCannotBeClosedIsSaidBeforeTheNewOneStarts)
{
    OpenAttemptCheck open;
    open.question = Notice{QStringLiteral("offer"), QString(), NoticeIcon::Question, true};
    open.resultFilePath = QStringLiteral("/r/00000001.000");
    OneOpenAttempt backend(open);
    backend.closeFailure = kDeclinedNotClosedText;
    QList<Notice> shown;
    const CatalogueRow row{2, QStringLiteral("Т"), QStringLiteral("/t/T.TST")};
    const RowChoice choice = chooseRowStep(backend, row, QDateTime(), [&](const Notice& notice) {
        shown.append(notice);
        return notice.text == QLatin1String("offer") ? std::optional<bool>(false) : std::nullopt;
    });
    EXPECT_EQ(choice.step, RowChoice::Step::Start);
    // ASSERT rather than EXPECT, so that shown[1] below is never read out of range.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].text, kDeclinedNotClosedText);
    EXPECT_EQ(shown[1].icon, NoticeIcon::Error);
}

} // namespace
} // namespace examora::tester
