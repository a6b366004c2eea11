/*
 * Carries one client's conversation with the broker. handle parses a line and dispatch enforces
 * the order hello, then login, then test requests. handle stamps each handler's JSON with its
 * reply name and writes it as one compact line ending in a newline. The session holds the
 * logged-in student, the single attempt a session may take with its result file keeper, and the
 * clock time the attempt has been ticked up to. Requests on a running attempt first catch that
 * clock up, and sent withholds every sign of scoring while the keeper has an unsaved write.
 */
#include "broker_session.h"

#include "broker/core/broker_texts.h"

#include "tester/core/accommodated_run.h"
#include "tester/core/broker_protocol.h"
#include "tester/core/resumption.h"
#include "tester/core/test_run.h"

#include "common/core/file_io.h"
#include "common/core/login.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace examora::broker {
namespace {

namespace protocol = examora::tester::broker;
using namespace examora::tester;
using Kind = BrokerRequest::Kind;

QJsonObject ok()
{
    return {{"ok", true}};
}

// Every refusal carries ok false, a machine-readable error code and a readable reason.
QJsonObject refusal(const char* code, const QString& reason)
{
    return {{"ok", false}, {"error", QLatin1String(code)}, {"reason", reason}};
}

QJsonObject refusal(const char* code, const QString& reason, const Notice& notice)
{
    QJsonObject object = refusal(code, reason);
    object.insert("notice", protocol::toJson(notice));
    return object;
}

// The empty name after the switch is reached only by a value outside the enum.
const char* replyName(Kind kind)
{
    switch (kind) {
    case Kind::Hello:
        return protocol::kHello;
    case Kind::Login:
        return protocol::kLogin;
    case Kind::Catalogue:
        return protocol::kCatalogue;
    case Kind::FindOpen:
        return protocol::kFindOpen;
    case Kind::Start:
        return protocol::kStart;
    case Kind::Resume:
        return protocol::kResume;
    case Kind::Decline:
        return protocol::kDecline;
    case Kind::Show:
        return protocol::kShow;
    case Kind::Mark:
        return protocol::kMark;
    case Kind::Answer:
        return protocol::kAnswer;
    case Kind::Time:
        return protocol::kTime;
    case Kind::BreakOff:
        return protocol::kBreakOff;
    case Kind::Results:
        return protocol::kResults;
    case Kind::Bye:
        return protocol::kBye;
    }
    return "";
}

// Compact JSON contains no newline, so the appended '\n' makes each reply exactly one line.
QByteArray lineOf(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

BrokerSession::BrokerSession(DataFolders folders, ConfinedFolders confined, BrokerClock clock,
                             QRandomGenerator* random, QString loginCountFile)
    : m_folders(std::move(folders)), m_confined(std::move(confined)), m_clock(clock),
      m_random(random), m_logins(std::move(loginCountFile), std::move(clock))
{
}

// An unparsable line has no kind, so its reply is named "error"; delayMs and last keep their
// defaults.
BrokerReply BrokerSession::handle(const QByteArray& line)
{
    BrokerReply reply;
    const Result<BrokerRequest> request = parseBrokerRequest(line);
    QJsonObject object;
    if (!request) {
        object = refusal(protocol::error::kMalformed, request.reason());
        object.insert("reply", QLatin1String("error"));
    } else {
        object = dispatch(*request, &reply.delayMs, &reply.last);
        object.insert("reply", QLatin1String(replyName(request->kind)));
    }
    reply.line = lineOf(object);
    return reply;
}

// Bye is accepted at any point, even before hello, and asks the caller to end the conversation.
// Hello is handled before the greeting check and login before the session check, so those two are
// the only requests open in their own stage.
QJsonObject BrokerSession::dispatch(const BrokerRequest& request, int* delayMs, bool* last)
{
    if (request.kind == Kind::Bye) {
        *last = true;
        return ok();
    }
    if (request.kind == Kind::Hello)
        return hello(request);
    if (!m_greeted)
        return refusal(protocol::error::kOrder, kReasonHelloFirst);
    if (request.kind == Kind::Login)
        return login(request, delayMs);
    if (!m_session)
        return refusal(protocol::error::kOrder, kReasonLoginFirst);
    switch (request.kind) {
    case Kind::Catalogue:
        return catalogue();
    case Kind::FindOpen:
        return findOpen(request);
    case Kind::Start:
        return start(request);
    case Kind::Resume:
        return resume(request);
    case Kind::Decline:
        return decline(request);
    case Kind::Show:
        return show(request);
    case Kind::Mark:
        return mark(request);
    case Kind::Answer:
        return answer(request);
    case Kind::Time:
        return time();
    case Kind::BreakOff:
        return breakOff();
    case Kind::Results:
        return results();
    case Kind::Hello:
    case Kind::Login:
    case Kind::Bye:
        break;
    }
    // Reached only by Hello, Login and Bye, which the checks above already answered.
    return refusal(protocol::error::kMalformed, kReasonUnknownRequest);
}

QJsonObject BrokerSession::hello(const BrokerRequest& request)
{
    // A second hello is an order error; a failed hello leaves m_greeted false, so the client may
    // send hello again.
    if (m_greeted)
        return refusal(protocol::error::kOrder, kReasonUnknownRequest);
    if (request.version != protocol::kProtocolVersion) {
        // The refusal still reports the broker's own version, so the client can see which one is
        // expected.
        QJsonObject object =
            refusal(protocol::error::kVersion,
                    kReasonVersion.arg(request.version).arg(protocol::kProtocolVersion));
        object.insert("version", protocol::kProtocolVersion);
        return object;
    }
    m_greeted = true;
    QJsonObject object = ok();
    object.insert("version", protocol::kProtocolVersion);
    object.insert("program", QStringLiteral("examora-broker"));
    return object;
}

QJsonObject BrokerSession::login(const BrokerRequest& request, int* delayMs)
{
    // Logging in again is refused while an attempt runs, but allowed between attempts.
    if (m_attempt && m_attempt->running())
        return refusal(protocol::error::kOrder, kReasonLoginDuringAttempt);
    // The throttle turn is taken before the password is checked, so a refused turn costs no
    // password check.
    LoginThrottle::Turn turn = m_logins.begin();
    if (turn.refused())
        return refusal(protocol::error::kLoginLimit, kReasonLoginLimit);
    // The key disk's password is read by the client (the disk is the
    // student's) and checked here like a typed one.
    LoginSession session;
    const LoginOutcome outcome = attemptLogin(m_folders.personsFolder, request.password, session);
    std::optional<Notice> failure;
    // A login that did not finish, or finished with any message, fails; a missing message falls
    // back to a default one.
    if (!outcome.finished() || outcome.message) {
        const LoginMessage message = outcome.message.value_or(LoginMessage{});
        failure = Notice{message.text, message.title, NoticeIcon::Error};
    } else if (!isRoleAdmitted(LoginProgram::Tester, session.role)) {
        failure = Notice{kReasonNotAdmitted.arg(session.role), QString(), NoticeIcon::Error};
    }
    if (failure) {
        *delayMs = loginDelayMs(turn.failed());
        m_session.reset();
        return refusal(protocol::error::kLoginFailed, failure->text, *failure);
    }
    turn.succeeded();
    m_session = session;
    QJsonObject object = ok();
    object.insert("user", QJsonObject{{"name", session.userName},
                                      {"group", session.group},
                                      {"role", session.role},
                                      {"keyFile", session.keyFileName}});
    return object;
}

// Rebuilds the whole catalogue on every call and keeps only rows inside the confined folders; it
// needs a logged-in session.
QList<CatalogueRow> BrokerSession::confinedCatalogue() const
{
    QList<CatalogueRow> rows;
    const CatalogueBuild build =
        RebuildCatalogue(m_folders.testsFolder, m_folders.resultsFolder, *m_session);
    for (const CatalogueRow& row : build.rows) {
        if (m_confined.holds(row.path))
            rows.append(row);
    }
    return rows;
}

QJsonObject BrokerSession::catalogue()
{
    QJsonArray rows;
    for (const CatalogueRow& row : confinedCatalogue())
        rows.append(protocol::toJson(row));
    QJsonObject object = ok();
    object.insert("rows", rows);
    if (rows.isEmpty())
        object.insert("noTests",
                      protocol::toJson(Notice{kNoTestsText, kNoTestsTitle, NoticeIcon::None}));
    return object;
}

// The requested path must pass the confinement check first. It is then matched by canonical path,
// so a relative spelling or a link to a catalogued test finds that row; a test outside this
// student's catalogue gets the unknown-test refusal.
std::optional<CatalogueRow> BrokerSession::rowFor(const QString& test, QJsonObject* refused) const
{
    if (!m_confined.holdsRequestedPath(test)) {
        *refused = refusal(protocol::error::kOutside, kReasonOutside.arg(test));
        return std::nullopt;
    }
    const QString wanted = QFileInfo(test).canonicalFilePath();
    for (const CatalogueRow& row : confinedCatalogue()) {
        if (QFileInfo(row.path).canonicalFilePath() == wanted)
            return row;
    }
    *refused = refusal(protocol::error::kUnknownTest, kReasonUnknownTest.arg(test));
    return std::nullopt;
}

// Having no open attempt is not an error here: the reply is ok with offer false, and only a busy
// search adds its notice under "busy"; a not-own refusal is dropped in the same way.
QJsonObject BrokerSession::findOpen(const BrokerRequest& request)
{
    QJsonObject refused;
    const std::optional<CatalogueRow> row = rowFor(request.test, &refused);
    if (!row)
        return refused;
    const std::optional<OpenAttempt> open = ownOpenAttempt(*row, &refused);
    QJsonObject object = ok();
    object.insert("offer", open.has_value());
    if (open) {
        const ResumeStakes stakes = resumeStakes(open->stored, m_clock());
        object.insert("question", protocol::toJson(resumeQuestion(stakes)));
        object.insert("timeRanOut", stakes.timeRanOut());
    } else if (refused.contains("notice")) {
        object.insert("busy", refused.value("notice")); // written too recently
    }
    return object;
}

// Checks in order whether the search reported busy, found nothing, or found an attempt that is not
// the student's; only an own attempt is returned.
std::optional<OpenAttempt> BrokerSession::ownOpenAttempt(const CatalogueRow& row,
                                                         QJsonObject* refused) const
{
    const ResumeSearch search =
        findResumableAttempt(m_folders.resultsFolder, m_session->keyFileName, row, m_clock());
    if (search.busy)
        *refused = refusal(protocol::error::kRefused, search.busy->text, *search.busy);
    else if (!search.offer)
        *refused = refusal(protocol::error::kNoAttempt, kReasonNoOpenAttempt);
    else if (!isOwnAttempt(search.offer->resultFilePath, search.offer->stored, *m_session))
        *refused = refusal(protocol::error::kNotOwn, kReasonNotOwn);
    else
        return search.offer;
    return std::nullopt;
}

// A picture is used only if it lies in the confined folders and is a regular file.
bool BrokerSession::pictureUsable(const QString& path) const
{
    return m_confined.holds(path) && QFileInfo(path).isFile();
}

QJsonObject BrokerSession::attemptStarted(const AttemptOutcome& first, int scalePercent)
{
    // From here the session has taken its one attempt, and clock catch-up counts from this moment.
    m_attemptTaken = true;
    m_syncedAt = m_clock();
    protocol::AttemptHeader header = protocol::attemptHeaderOf(m_attempt->run());
    header.scalePercent = scalePercent;
    QJsonObject object = ok();
    object.insert("attempt", protocol::toJson(header));
    object.insert("resultFile", m_keeper->path());
    const QString& texture = m_attempt->run().look.texturePath;
    // The texture is sent in base64 only when it can be read within the picture size limit;
    // otherwise it is left out without a refusal.
    if (!texture.isEmpty()) {
        if (const std::optional<QByteArray> bytes =
                m_confined.read(texture, largestFileSize(FileKind::Picture)))
            object.insert("texture", QString::fromLatin1(bytes->toBase64()));
    }
    object.insert("outcome", sent(first, QString(), !m_keeper->unsaved()));
    return object;
}

// After any start or resume, even one that has finished, this session refuses a further start or
// resume.
std::optional<CatalogueRow> BrokerSession::rowForTheAttempt(const QString& test,
                                                            QJsonObject* refused) const
{
    if (m_attemptTaken) {
        *refused = refusal(protocol::error::kOneAttempt, kReasonOneAttempt);
        return std::nullopt;
    }
    return rowFor(test, refused);
}

QJsonObject BrokerSession::start(const BrokerRequest& request)
{
    QJsonObject refused;
    const std::optional<CatalogueRow> row = rowForTheAttempt(request.test, &refused);
    if (!row)
        return refused;
    if (const std::optional<Notice> notice = startRefusal(*row))
        return refusal(protocol::error::kRefused, notice->text, *notice);
    LoadOutcome loaded = LoadTestRunFromFile(row->path, *m_random);
    if (!loaded.ok()) {
        // The reason is the error's text, else the info lines joined by spaces, else empty; the
        // notice and info objects are attached when present.
        QJsonObject object =
            refusal(protocol::error::kLoadFailed, loaded.error  ? loaded.error->text
                                                  : loaded.info ? loaded.info->lines.join(u' ')
                                                                : QString());
        if (loaded.error)
            object.insert("notice", protocol::toJson(*loaded.error));
        if (loaded.info)
            object.insert("info", protocol::toJson(*loaded.info));
        return object;
    }
    // The student's extra time and scale, as the tester applies them; a
    // damaged file gives none, and is named on the broker's standard error.
    const Accommodations accommodations = accommodationsInUse(m_folders.personsFolder);
    applyAccommodations(loaded, accommodations, *m_session, m_folders.testsFolder);
    Attempt attempt(std::move(*loaded.run), *m_session,
                    [this](const QString& path) { return pictureUsable(path); });
    KeptStart kept =
        startKeptAttempt(attempt, m_folders.resultsFolder, m_session->keyFileName, m_clock());
    // When no result file can be kept, neither the attempt nor m_attemptTaken is set, so the
    // student may try to start again.
    if (!kept.keeper)
        return refusal(protocol::error::kNotSaved, kept.keeper.reason(),
                       resultNotSavedNotice(kept.keeper.reason()));
    // The attempt is stored only after its result file exists.
    m_attempt.emplace(std::move(attempt));
    m_keeper = std::move(*kept.keeper);
    QJsonObject object =
        attemptStarted(kept.first, accommodations.scaleFor(m_session->keyFileName));
    if (loaded.info)
        object.insert("info", protocol::toJson(*loaded.info));
    return object;
}

// Rebuilds the run from the open result file and reopens that same file in the keeper. The first
// outcome of the resumed attempt is written before it is sent.
QJsonObject BrokerSession::resume(const BrokerRequest& request)
{
    QJsonObject refused;
    const std::optional<CatalogueRow> row = rowForTheAttempt(request.test, &refused);
    if (!row)
        return refused;
    const std::optional<OpenAttempt> open = ownOpenAttempt(*row, &refused);
    if (!open)
        return refused;
    const Accommodations accommodations = accommodationsInUse(m_folders.personsFolder);
    Resumption resumption = prepareResumption(open->resultFilePath, *row, *m_session,
                                              accommodations, m_folders.testsFolder, m_clock());
    if (!resumption.run)
        return refusal(protocol::error::kRefused, resumption.refusal->text, *resumption.refusal);
    m_attempt.emplace(
        std::move(*resumption.run), *m_session,
        [this](const QString& path) { return pictureUsable(path); }, resumption.point);
    m_keeper.emplace(open->resultFilePath);
    const AttemptOutcome first = m_attempt->resume();
    keep(first);
    return attemptStarted(first, accommodations.scaleFor(m_session->keyFileName));
}

// Declining uses rowFor, not rowForTheAttempt, so it needs no attempt and does not use up the
// session's one attempt.
QJsonObject BrokerSession::decline(const BrokerRequest& request)
{
    QJsonObject refused;
    const std::optional<CatalogueRow> row = rowFor(request.test, &refused);
    if (!row)
        return refused;
    const std::optional<OpenAttempt> open = ownOpenAttempt(*row, &refused);
    if (!open)
        return refused;
    if (const Result<void> closed = closeDeclinedAttempt(open->resultFilePath, *row, m_clock());
        !closed)
        return refusal(protocol::error::kNotSaved, closed.reason());
    return ok();
}

// Requires a keeper and an attempt. The state is handed over as a lambda, so it is built only when
// the keeper writes, and the return value tells whether everything is saved.
bool BrokerSession::keep(const AttemptOutcome& outcome)
{
    m_keeper->keep(
        outcome.resultFile, [this] { return m_attempt->resultFileState(); }, m_clock());
    return !m_keeper->unsaved();
}

// Only whole seconds are consumed. For example, with m_syncedAt at 10:00:00 and now at 10:00:07.6,
// seven seconds pass and m_syncedAt becomes 10:00:07, carrying the 0.6 to the next call. A clock
// that went backwards ticks nothing.
std::optional<QJsonObject> BrokerSession::syncClock()
{
    const QDateTime now = m_clock();
    const qint64 seconds = m_syncedAt.secsTo(now);
    if (seconds <= 0)
        return std::nullopt;
    m_syncedAt = m_syncedAt.addSecs(seconds);
    // A timed attempt needs no more ticks than it has seconds left; an
    // untimed one none beyond its next rewrite.
    const qint64 ticks = m_attempt->run().timed
                             ? qMin<qint64>(seconds, m_attempt->remainingSeconds() + 1)
                             : qMin<qint64>(seconds, kRewriteSeconds);
    // Ticking stops as soon as the attempt ends; the ending outcome is kept and returned for the
    // caller to report.
    for (qint64 n = 0; n < ticks && m_attempt->running(); ++n) {
        const AttemptOutcome outcome = m_attempt->tick();
        const bool saved = keep(outcome);
        if (outcome.finished)
            return sent(outcome, QString(), saved);
    }
    return std::nullopt;
}

// Returns a refusal when no attempt is running. Otherwise it catches the clock up and puts into
// *finished the outcome of an attempt that ran out meanwhile.
std::optional<QJsonObject> BrokerSession::needRunningAttempt(std::optional<QJsonObject>* finished)
{
    if (!m_attempt || !m_attempt->running())
        return refusal(protocol::error::kNoAttempt, kReasonNoAttempt);
    *finished = syncClock();
    return std::nullopt;
}

// An empty result tells the caller to go ahead. Otherwise the reply is a refusal, or ok with the
// outcome of a time-out, and in that case the requested action is not carried out.
std::optional<QJsonObject> BrokerSession::replyUnlessRunning()
{
    std::optional<QJsonObject> finished;
    if (std::optional<QJsonObject> refused = needRunningAttempt(&finished))
        return refused;
    if (!finished)
        return std::nullopt;
    QJsonObject object = ok();
    object.insert("outcome", *finished);
    return object;
}

QJsonObject BrokerSession::sent(AttemptOutcome outcome, const QString& points, bool saved)
{
    QByteArray pictureBytes;
    // An unreadable or oversized picture is removed from the question rather than failing the
    // reply.
    if (outcome.question && outcome.question->view.picture) {
        const std::optional<QByteArray> bytes = m_confined.read(
            outcome.question->view.picture->path, largestFileSize(FileKind::Picture));
        if (bytes)
            pictureBytes = *bytes;
        else
            outcome.question->view.picture.reset();
    }
    // The final message of a finishing outcome is stored for results() before the unsaved case
    // below can strip it from this reply.
    if (outcome.finished) {
        m_finalMessage = outcome.finalMessage;
        m_showResultsWindow = outcome.showResultsWindow;
    }
    QString shownPoints = points;
    if (saved) {
        // m_shownScore remembers the last saved score, and an unsaved outcome repeats it instead
        // of its own.
        m_shownScore = outcome.scoreText;
    } else {
        // Not written: nothing that tells how the answer scored leaves.
        outcome.scoreText = m_shownScore;
        outcome.reaction.reset();
        outcome.finalMessage.reset();
        outcome.report.reset();
        outcome.showResultsWindow = false;
        shownPoints.clear();
    }
    const protocol::DisplayParts parts =
        outcome.question ? m_sentDisplay.partsToSend(*outcome.question) : protocol::DisplayParts();
    QJsonObject object = protocol::outcomeToJson(outcome, pictureBytes, shownPoints, saved, parts);
    if (!saved)
        object.insert("notice", protocol::toJson(m_keeper->lostNotice()));
    return object;
}

QJsonObject BrokerSession::show(const BrokerRequest& request)
{
    if (std::optional<QJsonObject> reply = replyUnlessRunning())
        return *reply;
    QJsonObject object = ok();
    // Replies count positions from 1: a request for position 4 names position 5.
    const int tab = m_attempt->tabOf(request.position);
    if (request.position >= m_attempt->run().positions.size())
        return refusal(protocol::error::kPosition, kReasonNoPosition.arg(request.position + 1));
    // A negative tab means the position is already answered and has no tab left to select.
    if (tab < 0)
        return refusal(protocol::error::kAnswered, kReasonAnswered.arg(request.position + 1));
    object.insert("outcome", sent(m_attempt->selectTab(tab), QString(), !m_keeper->unsaved()));
    return object;
}

QJsonObject BrokerSession::mark(const BrokerRequest& request)
{
    if (std::optional<QJsonObject> reply = replyUnlessRunning())
        return *reply;
    QJsonObject object = ok();
    // The row must belong to the answer marks of a question now on screen.
    if (!m_attempt->questionShown() || request.row >= m_attempt->marks().size())
        return refusal(protocol::error::kRows, kReasonNoRow.arg(request.row + 1));
    object.insert("outcome",
                  sent(m_attempt->toggleMark(request.row), QString(), !m_keeper->unsaved()));
    return object;
}

QJsonObject BrokerSession::answer(const BrokerRequest& request)
{
    std::optional<QJsonObject> finished;
    if (std::optional<QJsonObject> refused = needRunningAttempt(&finished))
        return *refused;
    // When time ran out during catch-up, the answer is not applied; the refusal carries the ending
    // outcome instead.
    if (finished) {
        QJsonObject object = refusal(protocol::error::kTimeUp, kReasonTimeUp);
        object.insert("outcome", *finished);
        return object;
    }
    const int position = request.position;
    if (position >= m_attempt->run().positions.size())
        return refusal(protocol::error::kPosition, kReasonNoPosition.arg(position + 1));
    if (m_attempt->tabOf(position) < 0)
        return refusal(protocol::error::kAnswered, kReasonAnswered.arg(position + 1));
    // An answer is accepted only for the position on screen, so a client cannot answer a question
    // it was not shown.
    if (!m_attempt->questionShown() || m_attempt->currentPosition() != position)
        return refusal(protocol::error::kPosition, kReasonNotOnScreen.arg(position + 1));
    const QuestionView& view = m_attempt->currentView();
    for (int row : request.rows) {
        if (row >= view.answers.size())
            return refusal(protocol::error::kRows, kReasonNoRow.arg(row + 1));
    }
    AttemptOutcome outcome;
    // A single-choice answer needs exactly one row, and an answer that changes nothing is refused.
    if (!view.multipleChoice) {
        if (request.rows.size() != 1)
            return refusal(protocol::error::kRows, kReasonOneRow);
        outcome = m_attempt->answer(request.rows.first());
        if (!outcome.changed)
            return refusal(protocol::error::kRows, kReasonNoChoice);
    } else {
        // Marks are toggled only where they differ from the requested rows. For example, marks [1,
        // 0, 1] with rows [1, 2] toggle rows 0 and 1, giving [0, 1, 1], and then the answer is
        // confirmed.
        for (int row = 0; row < m_attempt->marks().size(); ++row) {
            if (m_attempt->marks()[row] != request.rows.contains(row))
                m_attempt->toggleMark(row);
        }
        outcome = m_attempt->confirm();
    }
    // The position counts as answered only if its tab is gone, and only then are its points taken
    // from the results table.
    const bool answered = m_attempt->tabOf(position) < 0;
    const QString points =
        answered ? m_attempt->run().resultsTable.value(position).points : QString();
    // The answer is written before anything about it is sent.
    const bool saved = keep(outcome);
    QJsonObject object = ok();
    object.insert("outcome", sent(outcome, points, saved));
    return object;
}

QJsonObject BrokerSession::time()
{
    if (std::optional<QJsonObject> reply = replyUnlessRunning())
        return *reply;
    QJsonObject object = ok();
    object.insert("remainingSeconds", m_attempt->remainingSeconds());
    object.insert("timeText", m_attempt->timeText());
    object.insert("timeWarning", m_attempt->timeWarning());
    return object;
}

QJsonObject BrokerSession::breakOff()
{
    if (std::optional<QJsonObject> reply = replyUnlessRunning())
        return *reply;
    QJsonObject object = ok();
    const AttemptOutcome outcome = m_attempt->breakOff();
    // keep runs as an argument, so the break-off is written before sent builds the reply.
    object.insert("outcome", sent(outcome, QString(), keep(outcome)));
    return object;
}

QJsonObject BrokerSession::results()
{
    // Results are given only for an attempt that has ended. A running one is caught up first, so
    // an attempt whose time has just run out can still report.
    if (!m_attempt)
        return refusal(protocol::error::kNoAttempt, kReasonNoAttempt);
    if (m_attempt->running()) {
        syncClock();
        if (m_attempt->running())
            return refusal(protocol::error::kRunning, kReasonRunning);
    }
    // An unsaved result file is written again with a default outcome, and the report is refused
    // while that write still fails.
    if (m_keeper->unsaved() && !keep(AttemptOutcome{}))
        return refusal(protocol::error::kNotSaved, kReasonNotSaved, m_keeper->lostNotice());
    QJsonObject object = ok();
    object.insert("report", protocol::toJson(m_attempt->report()));
    if (m_finalMessage)
        object.insert("finalMessage", protocol::toJson(*m_finalMessage));
    object.insert("showResultsWindow", m_showResultsWindow);
    return object;
}

} // namespace examora::broker
