/*
 * Converts the tester's own structures to and from the JSON objects that pass between client and
 * broker: notices, info windows, fonts, title looks, catalogue rows, results reports, question
 * views, attempt headers and outcomes. requestLine frames each request as one compact line. The
 * readers accept missing keys: each falls back to an empty string, false, zero or the field's
 * default, so a partial object still gives a usable structure. A question display may leave out
 * its look and its tabs. SessionDisplay remembers the last look and tabs: partsToSend picks what
 * the sender can leave out, and complete fills it back in on the receiving side.
 */
#include "broker_protocol.h"

#include <QJsonDocument>

#include <tuple>

namespace examora::tester::broker {
namespace {

// A missing key or a value that is not a string reads as an empty string.
QString text(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// `fallback` is returned when the key is missing or its value is not a whole number.
int number(const QJsonObject& object, const char* key, int fallback = 0)
{
    return object.value(QLatin1String(key)).toInt(fallback);
}

// A missing key or a value that is not a boolean reads as false.
bool flag(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toBool();
}

QJsonArray linesToJson(const QStringList& lines)
{
    return QJsonArray::fromStringList(lines);
}

// A value that is not an array gives an empty list, and an entry that is not a string becomes an
// empty line.
QStringList linesFromJson(const QJsonValue& value)
{
    QStringList lines;
    for (const QJsonValue& line : value.toArray())
        lines.append(line.toString());
    return lines;
}

// These names are the wire form of NoticeIcon, and iconFromName finds an icon again only by
// comparing against them.
QString iconName(NoticeIcon icon)
{
    switch (icon) {
    case NoticeIcon::None:
        return QStringLiteral("none");
    case NoticeIcon::Error:
        return QStringLiteral("error");
    case NoticeIcon::Warning:
        return QStringLiteral("warning");
    case NoticeIcon::Question:
        return QStringLiteral("question");
    case NoticeIcon::Information:
        return QStringLiteral("information");
    case NoticeIcon::StandardError:
        return QStringLiteral("standard-error");
    }
    // Reached only for a value outside the enumerators listed above; it travels as no icon.
    return QStringLiteral("none");
}

// None is not in the list, so "none" falls through to the final return, just like an unknown or
// missing name.
NoticeIcon iconFromName(const QString& name)
{
    for (NoticeIcon icon : {NoticeIcon::Error, NoticeIcon::Warning, NoticeIcon::Question,
                            NoticeIcon::Information, NoticeIcon::StandardError}) {
        if (iconName(icon) == name)
            return icon;
    }
    return NoticeIcon::None;
}

QString alignmentName(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left:
        return QStringLiteral("left");
    case TextAlignment::Center:
        return QStringLiteral("center");
    case TextAlignment::Right:
        return QStringLiteral("right");
    }
    return QStringLiteral("left");
}

// Any name other than "center" or "right", including a missing one, reads as Left.
TextAlignment alignmentFromName(const QString& name)
{
    if (name == QLatin1String("center"))
        return TextAlignment::Center;
    if (name == QLatin1String("right"))
        return TextAlignment::Right;
    return TextAlignment::Left;
}

// All five fields travel as text, and rowFromJson rebuilds them in ResultsRow's member order.
QJsonObject rowToJson(const ResultsRow& row)
{
    return {{"variantId", row.variantId},
            {"questionText", row.questionText},
            {"points", row.points},
            {"maxPoints", row.maxPoints},
            {"timeTaken", row.timeTaken}};
}

ResultsRow rowFromJson(const QJsonObject& object)
{
    return {text(object, "variantId"), text(object, "questionText"), text(object, "points"),
            text(object, "maxPoints"), text(object, "timeTaken")};
}

// position, windowShown, selectedTab and removedTab are always sent. The tabs and the view's look
// are sent only when `parts` asks for them, and the error only when there is one.
QJsonObject displayToJson(const QuestionDisplay& display, const QByteArray& pictureBytes,
                          DisplayParts parts)
{
    QJsonObject object{{"position", display.position},
                       {"windowShown", display.windowShown},
                       {"view", questionViewToJson(display.view, pictureBytes, parts.look)},
                       {"selectedTab", display.selectedTab},
                       {"removedTab", display.removedTab}};
    if (parts.tabs)
        object.insert("tabs", linesToJson(display.tabs));
    if (display.error)
        object.insert("error", toJson(*display.error));
    return object;
}

// The fonts, alignment, heights and window of a view: what its question's text leaves alone.
template <class View> auto lookOf(View& view)
{
    // std::tie yields a tuple of references, so one call can compare two looks with != and also
    // copy a whole look with assignment, as SessionDisplay::complete does.
    return std::tie(view.questionFont, view.answerFont, view.alignment, view.textHeight,
                    view.rowHeight, view.windowWidth, view.windowHeight, view.windowColor);
}

} // namespace

QJsonObject toJson(const Notice& notice)
{
    return {{"text", notice.text},
            {"title", notice.title},
            {"icon", iconName(notice.icon)},
            {"yesNo", notice.yesNo},
            {"defaultNo", notice.defaultNo}};
}

// Brace order follows Notice's members: text, title, icon, yesNo, defaultNo.
Notice noticeFromJson(const QJsonObject& object)
{
    return {text(object, "text"), text(object, "title"), iconFromName(text(object, "icon")),
            flag(object, "yesNo"), flag(object, "defaultNo")};
}

QJsonObject toJson(const InfoWindowContent& info)
{
    return {{"caption", info.caption}, {"lines", linesToJson(info.lines)}};
}

InfoWindowContent infoFromJson(const QJsonObject& object)
{
    return {text(object, "caption"), linesFromJson(object.value("lines"))};
}

QJsonObject toJson(const FontSpec& font)
{
    return {{"color", font.color},         {"height", font.height},      {"face", font.face},
            {"size", font.size},           {"bold", font.bold},          {"italic", font.italic},
            {"underline", font.underline}, {"strikeOut", font.strikeOut}};
}

// A missing color, height, face or size keeps FontSpec's default. The four style flags read as
// false when missing, and an empty object gives a default font with no styles.
FontSpec fontFromJson(const QJsonObject& object)
{
    FontSpec font;
    font.color = number(object, "color", font.color);
    font.height = number(object, "height", font.height);
    font.face = object.value("face").toString(font.face);
    font.size = number(object, "size", font.size);
    font.bold = flag(object, "bold");
    font.italic = flag(object, "italic");
    font.underline = flag(object, "underline");
    font.strikeOut = flag(object, "strikeOut");
    return font;
}

QJsonObject toJson(const TitleLook& look)
{
    // The texture's path stays with the broker; its bytes travel beside the
    // attempt's header when an attempt starts.
    return {{"title", look.title},
            {"titleShown", look.titleShown},
            {"titleFont", toJson(look.titleFont)},
            {"titleX", look.titleX},
            {"titleY", look.titleY},
            {"shadowShown", look.shadowShown},
            {"shadowColor", look.shadowColor},
            {"shadowOffset", look.shadowOffset},
            {"mainColor", look.mainColor},
            {"headerColor", look.headerColor}};
}

// A missing "titleFont" becomes an empty object, so the title font falls back to fontFromJson's
// defaults.
TitleLook titleLookFromJson(const QJsonObject& object)
{
    TitleLook look;
    look.title = text(object, "title");
    look.titleShown = flag(object, "titleShown");
    look.titleFont = fontFromJson(object.value("titleFont").toObject());
    look.titleX = number(object, "titleX", look.titleX);
    look.titleY = number(object, "titleY", look.titleY);
    look.shadowShown = flag(object, "shadowShown");
    look.shadowColor = number(object, "shadowColor");
    look.shadowOffset = number(object, "shadowOffset", look.shadowOffset);
    look.mainColor = number(object, "mainColor", look.mainColor);
    look.headerColor = number(object, "headerColor", look.headerColor);
    return look;
}

// The row's path travels under the key "test".
QJsonObject toJson(const CatalogueRow& row)
{
    return {{"attemptsLeft", row.attemptsLeft}, {"title", row.title}, {"test", row.path}};
}

CatalogueRow catalogueRowFromJson(const QJsonObject& object)
{
    return {number(object, "attemptsLeft"), text(object, "title"), text(object, "test")};
}

QJsonObject toJson(const ResultsReport& report)
{
    QJsonArray rows;
    for (const ResultsRow& row : report.rows)
        rows.append(rowToJson(row));
    return {{"title", report.title},
            {"rows", rows},
            {"answeredLine", report.answeredLine},
            {"scoreLine", report.scoreLine},
            {"timeLine", report.timeLine}};
}

// A missing "rows" array gives an empty report table, and a row that is not an object gives a row
// of empty strings.
ResultsReport reportFromJson(const QJsonObject& object)
{
    ResultsReport report;
    report.title = text(object, "title");
    for (const QJsonValue& row : object.value("rows").toArray())
        report.rows.append(rowFromJson(row.toObject()));
    report.answeredLine = text(object, "answeredLine");
    report.scoreLine = text(object, "scoreLine");
    report.timeLine = text(object, "timeLine");
    return report;
}

// An answer's scoreIsNumber travels as "selectable". With `withLook` false, the fonts, alignment,
// heights and window fields are left out, and the receiver's SessionDisplay::complete restores
// them.
QJsonObject questionViewToJson(const QuestionView& view, const QByteArray& pictureBytes,
                               bool withLook)
{
    QJsonArray answers;
    for (const AnswerRow& answer : view.answers)
        answers.append(QJsonObject{{"text", answer.text}, {"selectable", answer.scoreIsNumber}});
    QJsonObject object{
        {"variantId", view.variantId},           {"textLines", linesToJson(view.textLines)},
        {"multipleChoice", view.multipleChoice}, {"answers", answers},
        {"helpCommand", view.helpCommand},       {"helpLines", linesToJson(view.helpLines)}};
    if (withLook) {
        object.insert("questionFont", toJson(view.questionFont));
        object.insert("alignment", alignmentName(view.alignment));
        object.insert("textHeight", view.textHeight);
        object.insert("answerFont", toJson(view.answerFont));
        object.insert("rowHeight", view.rowHeight);
        object.insert("windowWidth", view.windowWidth);
        object.insert("windowHeight", view.windowHeight);
        object.insert("windowColor", view.windowColor);
    }
    // A picture without bytes is sent as no picture at all, so the receiver never sees dimensions
    // without an image.
    if (view.picture && !pictureBytes.isEmpty()) {
        object.insert("picture",
                      QJsonObject{{"bytes", QString::fromLatin1(pictureBytes.toBase64())},
                                  {"width", view.picture->width},
                                  {"height", view.picture->height},
                                  {"placement", view.picture->placement},
                                  {"frame", view.picture->frame}});
    }
    return object;
}

// The look's fields are always read. When they were not sent, they take defaults here, and
// lookSent tells the caller to replace them with the remembered look.
ReceivedView questionViewFromJson(const QJsonObject& object)
{
    ReceivedView received;
    QuestionView& view = received.view;
    view.variantId = text(object, "variantId");
    received.lookSent = object.contains("questionFont");
    view.questionFont = fontFromJson(object.value("questionFont").toObject());
    view.alignment = alignmentFromName(text(object, "alignment"));
    view.textHeight = number(object, "textHeight", view.textHeight);
    view.textLines = linesFromJson(object.value("textLines"));
    view.multipleChoice = flag(object, "multipleChoice");
    view.answerFont = fontFromJson(object.value("answerFont").toObject());
    view.rowHeight = number(object, "rowHeight", view.rowHeight);
    for (const QJsonValue& value : object.value("answers").toArray()) {
        AnswerRow answer;
        answer.text = text(value.toObject(), "text");
        answer.scoreIsNumber = flag(value.toObject(), "selectable");
        view.answers.append(answer);
    }
    view.windowWidth = number(object, "windowWidth", view.windowWidth);
    view.windowHeight = number(object, "windowHeight", view.windowHeight);
    view.windowColor = number(object, "windowColor", view.windowColor);
    view.helpCommand = text(object, "helpCommand");
    view.helpLines = linesFromJson(object.value("helpLines"));
    // A missing or non-object "picture" gives an empty object, and the view then keeps no picture.
    const QJsonObject picture = object.value("picture").toObject();
    if (!picture.isEmpty()) {
        PictureView placed;
        placed.width = number(picture, "width", placed.width);
        placed.height = number(picture, "height", placed.height);
        placed.placement = number(picture, "placement", placed.placement);
        placed.frame = number(picture, "frame", placed.frame);
        view.picture = placed;
        // The bytes are base64 inside the JSON string. An empty or malformed string decodes to
        // empty or partial bytes.
        received.pictureBytes = QByteArray::fromBase64(text(picture, "bytes").toLatin1());
    }
    return received;
}

// The header carries only how many positions there are, so the run gets that many empty strings.
// For example, positions 3 gives three empty entries.
TestRun AttemptHeader::displayRun() const
{
    TestRun run;
    run.look = look;
    run.introduction = introduction;
    run.timed = timed;
    run.timeLimitSeconds = timeLimitSeconds;
    run.showTimeIndicator = showTimeIndicator;
    run.showScoreIndicator = showScoreIndicator;
    run.maxScore = maxScore;
    run.timeNote = timeNote;
    for (int position = 0; position < positions; ++position)
        run.positions.append(QString());
    return run;
}

// scalePercent is not taken from the run, so it keeps AttemptHeader's own default.
AttemptHeader attemptHeaderOf(const TestRun& run)
{
    AttemptHeader header;
    header.look = run.look;
    header.introduction = run.introduction;
    header.timed = run.timed;
    header.timeLimitSeconds = run.timeLimitSeconds;
    header.showTimeIndicator = run.showTimeIndicator;
    header.showScoreIndicator = run.showScoreIndicator;
    header.maxScore = run.maxScore;
    header.timeNote = run.timeNote;
    header.positions = int(run.positions.size());
    return header;
}

QJsonObject toJson(const AttemptHeader& header)
{
    return {{"look", toJson(header.look)},
            {"introduction", linesToJson(header.introduction)},
            {"timed", header.timed},
            {"timeLimitSeconds", header.timeLimitSeconds},
            {"showTimeIndicator", header.showTimeIndicator},
            {"showScoreIndicator", header.showScoreIndicator},
            {"maxScore", header.maxScore},
            {"positions", header.positions},
            {"scalePercent", header.scalePercent},
            {"timeNote", header.timeNote}};
}

AttemptHeader attemptHeaderFromJson(const QJsonObject& object)
{
    AttemptHeader header;
    header.look = titleLookFromJson(object.value("look").toObject());
    header.introduction = linesFromJson(object.value("introduction"));
    header.timed = flag(object, "timed");
    header.timeLimitSeconds = number(object, "timeLimitSeconds");
    header.showTimeIndicator = flag(object, "showTimeIndicator");
    header.showScoreIndicator = flag(object, "showScoreIndicator");
    // maxScore is read as a double and may be fractional. A missing key reads as 0.
    header.maxScore = object.value("maxScore").toDouble();
    header.positions = number(object, "positions");
    // A header without scalePercent reads as 100.
    header.scalePercent = number(object, "scalePercent", 100);
    header.timeNote = text(object, "timeNote");
    return header;
}

// An unchanged outcome sends only "changed" and "saved", so outcomeFromJson fills every other
// field from its fallbacks. points is added only when it is not empty.
QJsonObject outcomeToJson(const AttemptOutcome& outcome, const QByteArray& pictureBytes,
                          const QString& points, bool saved, DisplayParts parts)
{
    QJsonObject object{{"changed", outcome.changed}, {"saved", saved}};
    if (!outcome.changed)
        return object;
    object.insert("scoreText", outcome.scoreText);
    object.insert("timeText", outcome.timeText);
    object.insert("timeWarning", outcome.timeWarning);
    QJsonArray marks;
    for (bool mark : outcome.marks)
        marks.append(mark);
    object.insert("marks", marks);
    if (!points.isEmpty())
        object.insert("points", points);
    if (outcome.reaction)
        object.insert("reaction", toJson(*outcome.reaction));
    if (outcome.warning)
        object.insert("warning", toJson(*outcome.warning));
    if (outcome.question)
        object.insert("question", displayToJson(*outcome.question, pictureBytes, parts));
    object.insert("finished", outcome.finished);
    if (outcome.finalMessage)
        object.insert("finalMessage", toJson(*outcome.finalMessage));
    object.insert("showResultsWindow", outcome.showResultsWindow);
    if (outcome.report)
        object.insert("report", toJson(*outcome.report));
    return object;
}

// saved defaults to true, so a reply that says nothing about saving does not set the test window's
// unsaved mark.
ReceivedOutcome outcomeFromJson(const QJsonObject& object)
{
    ReceivedOutcome received;
    AttemptOutcome& outcome = received.outcome;
    outcome.changed = flag(object, "changed");
    received.saved = object.value("saved").toBool(true);
    outcome.scoreText = text(object, "scoreText");
    outcome.timeText = text(object, "timeText");
    outcome.timeWarning = flag(object, "timeWarning");
    for (const QJsonValue& mark : object.value("marks").toArray())
        outcome.marks.append(mark.toBool());
    received.points = text(object, "points");
    if (object.contains("reaction"))
        outcome.reaction = noticeFromJson(object.value("reaction").toObject());
    if (object.contains("warning"))
        outcome.warning = noticeFromJson(object.value("warning").toObject());
    if (object.contains("question")) {
        const QJsonObject question = object.value("question").toObject();
        QuestionDisplay display;
        display.position = number(question, "position");
        display.windowShown = flag(question, "windowShown");
        ReceivedView view = questionViewFromJson(question.value("view").toObject());
        display.view = view.view;
        received.pictureBytes = view.pictureBytes;
        // Whether the look and tabs were present is passed on in `sent`, so the caller can hand it
        // to SessionDisplay::complete.
        received.sent.look = view.lookSent;
        if (question.contains("error"))
            display.error = infoFromJson(question.value("error").toObject());
        received.sent.tabs = question.contains("tabs");
        display.tabs = linesFromJson(question.value("tabs"));
        display.selectedTab = number(question, "selectedTab");
        // -1 means no tab was removed, and followingTabs then keeps the previous list whole.
        display.removedTab = number(question, "removedTab", -1);
        outcome.question = display;
    }
    outcome.finished = flag(object, "finished");
    if (object.contains("finalMessage"))
        outcome.finalMessage = noticeFromJson(object.value("finalMessage").toObject());
    outcome.showResultsWindow = flag(object, "showResultsWindow");
    if (object.contains("report"))
        outcome.report = reportFromJson(object.value("report").toObject());
    return received;
}

// `fields` is taken by value, so adding "request" leaves the caller's object alone; a field
// already named "request" is overwritten. Compact JSON has no newlines, so the trailing '\n' alone
// ends the message.
QByteArray requestLine(const char* name, QJsonObject fields)
{
    fields.insert("request", QLatin1String(name));
    return QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n';
}

// On the first display nothing is remembered, so tabs and look are both sent. Afterwards tabs are
// sent only when they differ from the previous tabs minus removedTab. For example, previous
// {"1","2","3"}, removedTab 1 and tabs {"1","3"} match that, so the tabs are left out. The look is
// sent only when any looked-at field changed.
DisplayParts SessionDisplay::partsToSend(const QuestionDisplay& question)
{
    DisplayParts parts;
    parts.tabs = !m_tabs || followingTabs(question) != question.tabs;
    parts.look = !m_look || lookOf(*m_look) != lookOf(question.view);
    // Both members are updated whatever was sent, so the next comparison is against this display.
    m_tabs = question.tabs;
    m_look = question.view;
    return parts;
}

// This is the receiving side of partsToSend. It reconstructs each part by the same rule, so the
// two sides stay in step only while every display passes through both, in the same order.
void SessionDisplay::complete(QuestionDisplay& question, DisplayParts sent)
{
    if (!sent.tabs)
        question.tabs = followingTabs(question);
    // Without a remembered look, the view keeps the defaults questionViewFromJson gave it.
    if (!sent.look && m_look)
        lookOf(question.view) = lookOf(*m_look);
    m_tabs = question.tabs;
    m_look = question.view;
}

// The remembered tabs with removedTab taken out. With no remembered tabs the result is empty, and
// an out-of-range removedTab leaves the list unchanged.
QStringList SessionDisplay::followingTabs(const QuestionDisplay& question) const
{
    QStringList tabs = m_tabs.value_or(QStringList());
    if (question.removedTab >= 0 && question.removedTab < tabs.size())
        tabs.removeAt(question.removedTab);
    return tabs;
}

} // namespace examora::tester::broker
