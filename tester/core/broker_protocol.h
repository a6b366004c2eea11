#pragma once
// The protocol between the tester (or examora-cli) and examora-broker, the
// program that holds an attempt in a protected installation: one JSON object
// per line each way, requests on the broker's standard input, one reply per
// request on its standard output (docs/BROKER-PROTOCOL.md describes every
// message). These are the names both sides use and the codecs of the values
// that travel: what the broker sends is built here from the tester's own
// types, and the client reads it back into the same types, so the windows
// render a broker's attempt as they render their own.
//
// What never travels: an answer's score or reaction before that answer is
// written (a question's answers go as texts and a "selectable" flag only), the
// result file's state, and the results table before the attempt is closed.

#include "tester/core/attempt.h"
#include "tester/core/catalogue.h"
#include "tester/core/notice.h"
#include "tester/core/test_run.h"

#include "common/core/question_view.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace examora::tester::broker {

constexpr int kProtocolVersion = 2;
// The longest line either side accepts, line end included.
constexpr qsizetype kMaxLineBytes = 64 * 1024;
// The longest reply: an attempt's start with the test's texture and the first
// question's picture (both base64), and room to spare.
constexpr qsizetype kMaxReplyBytes = 48 * 1024 * 1024;

// Request names.
inline constexpr char kHello[] = "hello";
inline constexpr char kLogin[] = "login";
inline constexpr char kCatalogue[] = "catalogue";
inline constexpr char kFindOpen[] = "find-open";
inline constexpr char kStart[] = "start";
inline constexpr char kResume[] = "resume";
inline constexpr char kDecline[] = "decline";
inline constexpr char kShow[] = "show";
inline constexpr char kMark[] = "mark";
inline constexpr char kAnswer[] = "answer";
inline constexpr char kTime[] = "time";
inline constexpr char kBreakOff[] = "break-off";
inline constexpr char kResults[] = "results";
inline constexpr char kBye[] = "bye";

// Login sources: a typed password or the key disk's.
inline constexpr char kSourcePassword[] = "password";
inline constexpr char kSourceKeyDisk[] = "key-disk";

// Error codes of refusals (every refusal also carries a reason for people).
namespace error {
inline constexpr char kMalformed[] = "malformed";       // not a request of this protocol
inline constexpr char kInstallation[] = "installation"; // the broker cannot serve this folder
inline constexpr char kVersion[] = "version";           // hello with another version
inline constexpr char kOrder[] = "order";               // hello missing, or not logged in
inline constexpr char kLoginFailed[] = "login-failed";
inline constexpr char kLoginLimit[] = "login-limit";   // too many failed logins in this session
inline constexpr char kOutside[] = "outside-folders";  // a path outside the installation's folders
inline constexpr char kUnknownTest[] = "unknown-test"; // not in the user's catalogue
inline constexpr char kRefused[] = "refused";          // a notice says why (attempts used up ...)
inline constexpr char kLoadFailed[] = "load-failed";
inline constexpr char kNotSaved[] = "not-saved";     // the result file cannot be written
inline constexpr char kOneAttempt[] = "one-attempt"; // this session has had its attempt
inline constexpr char kNoAttempt[] = "no-attempt";   // no attempt is running
inline constexpr char kPosition[] = "position";      // no such position, or not on screen
inline constexpr char kAnswered[] = "answered";      // the position is answered already
inline constexpr char kRows[] = "rows";              // no such answer row, or no answer
inline constexpr char kTimeUp[] = "time-up";         // the time ran out before the answer
inline constexpr char kRunning[] = "running";        // results while the attempt runs
inline constexpr char kNotOwn[] = "not-own";         // an open attempt that is not the user's
} // namespace error

// Values <-> JSON.
QJsonObject toJson(const Notice& notice);
Notice noticeFromJson(const QJsonObject& object);
QJsonObject toJson(const InfoWindowContent& info);
InfoWindowContent infoFromJson(const QJsonObject& object);
QJsonObject toJson(const FontSpec& font);
FontSpec fontFromJson(const QJsonObject& object);
QJsonObject toJson(const TitleLook& look);
TitleLook titleLookFromJson(const QJsonObject& object);
QJsonObject toJson(const CatalogueRow& row);
CatalogueRow catalogueRowFromJson(const QJsonObject& object);
QJsonObject toJson(const ResultsReport& report);
ResultsReport reportFromJson(const QJsonObject& object);

// A question view as the broker sends it: the answers' texts and whether each
// can be chosen, never their scores or reactions; the picture as its bytes
// (base64) beside its placement, instead of a path; its look only `withLook`.
QJsonObject questionViewToJson(const QuestionView& view, const QByteArray& pictureBytes,
                               bool withLook = true);
struct ReceivedView
{
    QuestionView view; // picture->path empty; the client puts the bytes in a file
    QByteArray pictureBytes;
    bool lookSent = true; // false: the look is the last view's
};
ReceivedView questionViewFromJson(const QJsonObject& object);

// The attempt as the test window shows it before its first question.
struct AttemptHeader
{
    TitleLook look;
    QStringList introduction;
    bool timed = false;
    int timeLimitSeconds = 0;
    bool showTimeIndicator = false;
    bool showScoreIndicator = false;
    double maxScore = 0;
    int positions = 0;
    int scalePercent = 100; // the student's large-size mode
    QString timeNote;       // the extra time granted, said beside the time indicator

    // A TestRun that the test window can show (no test text, no ids).
    TestRun displayRun() const;
};
AttemptHeader attemptHeaderOf(const TestRun& run);
QJsonObject toJson(const AttemptHeader& header);
AttemptHeader attemptHeaderFromJson(const QJsonObject& object);

// What of a question display a reply carries. It leaves out what the client
// has from the session's last outcome with a question: the tabs when they are
// those with the removed tab taken out, the view's look (fonts, alignment,
// heights, window) when it is the same. An answer's reply then spares a
// caption for every unanswered position and the fonts.
struct DisplayParts
{
    bool tabs = true;
    bool look = true;
};

// One outcome of the attempt as the client receives it: the tester's own
// AttemptOutcome (without the result file state) with the picture's bytes,
// the points of the answer just taken and whether the broker wrote it.
struct ReceivedOutcome
{
    AttemptOutcome outcome; // outcome.question->view.picture->path empty
    QByteArray pictureBytes;
    QString points; // the points of the answer just written; empty otherwise
    bool saved = true;
    DisplayParts sent; // of the question; the rest follows from the outcome before
};
ReceivedOutcome outcomeFromJson(const QJsonObject& object);
// The broker's side: `outcome` as it may be shown now (the broker strips what
// must not leave it before it encodes), with the given parts of its question.
QJsonObject outcomeToJson(const AttemptOutcome& outcome, const QByteArray& pictureBytes,
                          const QString& points, bool saved, DisplayParts parts = {});

// The question display of a session as its last outcome with a question left
// it. Both ends keep one; every outcome with a question passes through it in order.
class SessionDisplay
{
public:
    // The broker's side: the parts of the question to send.
    DisplayParts partsToSend(const QuestionDisplay& question);
    // The client's side: fills in the parts that were not sent.
    void complete(QuestionDisplay& question, DisplayParts sent);

private:
    QStringList followingTabs(const QuestionDisplay& question) const;

    std::optional<QStringList> m_tabs;
    std::optional<QuestionView> m_look; // only its look counts
};

// A request line: the object and its line end.
QByteArray requestLine(const char* name, QJsonObject fields = {});

} // namespace examora::tester::broker
