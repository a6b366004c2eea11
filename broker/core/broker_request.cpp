/*
 * Reads one request line through a fixed order of checks: the byte size, that it is a JSON object,
 * the "request" name against kShapes, that every key belongs to that request's shape, and then
 * each field's type and range for that kind. The first failing check decides the refusal reason.
 * kShapes ties each protocol name to its Kind and its allowed fields, and wholeNumber and
 * boundedString do the typed checks. A request that passes comes back as a BrokerRequest in which
 * fields the kind does not use keep their defaults.
 */
#include "broker_request.h"

#include "broker/core/broker_texts.h"

#include "tester/core/broker_protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <initializer_list>
#include <optional>

namespace examora::broker {
namespace {

namespace protocol = examora::tester::broker;
using Kind = BrokerRequest::Kind;

struct RequestShape
{
    const char* name;
    Kind kind;
    std::initializer_list<const char*> fields; // besides "request"
};

// The field lists only stop extra keys; a listed field that is missing is caught in the switch
// below, except "source", whose absence means a typed password.
const RequestShape kShapes[] = {
    {protocol::kHello, Kind::Hello, {"version"}},
    {protocol::kLogin, Kind::Login, {"password", "source"}},
    {protocol::kCatalogue, Kind::Catalogue, {}},
    {protocol::kFindOpen, Kind::FindOpen, {"test"}},
    {protocol::kStart, Kind::Start, {"test"}},
    {protocol::kResume, Kind::Resume, {"test"}},
    {protocol::kDecline, Kind::Decline, {"test"}},
    {protocol::kShow, Kind::Show, {"position"}},
    {protocol::kMark, Kind::Mark, {"row"}},
    {protocol::kAnswer, Kind::Answer, {"position", "rows"}},
    {protocol::kTime, Kind::Time, {}},
    {protocol::kBreakOff, Kind::BreakOff, {}},
    {protocol::kResults, Kind::Results, {}},
    {protocol::kBye, Kind::Bye, {}},
};

Failure refused(const QString& reason)
{
    return Failure{reason};
}

// A whole number 0..max given as a JSON number.
std::optional<int> wholeNumber(const QJsonValue& value, int max)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0 || number > max || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

// The length is counted in QString units, and a text holding a NUL character is refused at any
// length.
std::optional<QString> boundedString(const QJsonValue& value, int maxLength)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    if (text.size() > maxLength || text.contains(QChar(u'\0')))
        return std::nullopt;
    return text;
}

} // namespace

Result<BrokerRequest> parseBrokerRequest(const QByteArray& line)
{
    // The size is checked before parsing, so an oversized line is never handed to the JSON parser.
    if (line.size() > protocol::kMaxLineBytes)
        return refused(kReasonTooLong);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A valid JSON array or scalar is refused just as unreadable text is.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refused(kReasonNotJson);
    const QJsonObject object = document.object();
    const QJsonValue name = object.value(QLatin1String("request"));
    const RequestShape* shape = nullptr;
    for (const RequestShape& candidate : kShapes) {
        // A missing or non-string "request" matches no shape and gives the unknown-request reason.
        if (name.isString() && name.toString() == QLatin1String(candidate.name))
            shape = &candidate;
    }
    if (!shape)
        return refused(kReasonUnknownRequest);
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = it.key() == QLatin1String("request");
        for (const char* field : shape->fields)
            known = known || it.key() == QLatin1String(field);
        if (!known)
            return refused(kReasonUnknownField.arg(it.key().left(64)));
    }

    BrokerRequest request;
    request.kind = shape->kind;
    const auto badField = [](const char* field) {
        return refused(kReasonBadField.arg(QLatin1String(field)));
    };
    switch (shape->kind) {
    case Kind::Hello: {
        // A missing version is undefined, not a number, so it fails as a bad field.
        const auto version = wholeNumber(object.value("version"), 1000000);
        if (!version)
            return badField("version");
        request.version = *version;
        break;
    }
    case Kind::Login: {
        const auto password = boundedString(object.value("password"), kMaxPasswordLength);
        if (!password)
            return badField("password");
        request.password = *password;
        const QJsonValue source = object.value("source");
        if (source.isUndefined() || source.toString() == QLatin1String(protocol::kSourcePassword))
            request.fromKeyDisk = false;
        else if (source.toString() == QLatin1String(protocol::kSourceKeyDisk))
            request.fromKeyDisk = true;
        else
            return badField("source");
        break;
    }
    case Kind::FindOpen:
    case Kind::Start:
    case Kind::Resume:
    case Kind::Decline: {
        const auto test = boundedString(object.value("test"), kMaxPathLength);
        // An empty path is refused as well as a missing or overlong one.
        if (!test || test->isEmpty())
            return badField("test");
        request.test = *test;
        break;
    }
    case Kind::Show: {
        const auto position = wholeNumber(object.value("position"), kMaxPosition);
        if (!position)
            return badField("position");
        request.position = *position;
        break;
    }
    case Kind::Mark: {
        const auto row = wholeNumber(object.value("row"), kMaxPosition);
        if (!row)
            return badField("row");
        request.row = *row;
        break;
    }
    case Kind::Answer: {
        const auto position = wholeNumber(object.value("position"), kMaxPosition);
        if (!position)
            return badField("position");
        request.position = *position;
        const QJsonValue rows = object.value("rows");
        // "rows" must be an array of 1 to kMaxRowsPerAnswer entries.
        if (!rows.isArray() || rows.toArray().isEmpty() ||
            rows.toArray().size() > kMaxRowsPerAnswer)
            return badField("rows");
        for (const QJsonValue& value : rows.toArray()) {
            const auto row = wholeNumber(value, kMaxPosition);
            // Each entry must be a whole number within range and not repeat an earlier one: [2, 2]
            // is refused, while [2, 0] is kept in that order.
            if (!row || request.rows.contains(*row))
                return badField("rows");
            request.rows.append(*row);
        }
        break;
    }
    // These kinds carry no fields, so any key besides "request" was already refused above.
    case Kind::Catalogue:
    case Kind::Time:
    case Kind::BreakOff:
    case Kind::Results:
    case Kind::Bye:
        break;
    }
    return request;
}

} // namespace examora::broker
