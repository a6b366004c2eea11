/*
 * Tests parseBrokerRequest on one line per protocol request and reads back the answer's position
 * and rows and the key-disk flag. A second test feeds lines that must each be refused with a
 * non-empty reason. The refused lines cover malformed text, wrong or extra fields, and values of
 * the wrong type, range or size.
 */
#include "broker/core/broker_request.h"

#include "tester/core/broker_protocol.h"

#include <gtest/gtest.h>

namespace examora::broker {
namespace {

using Kind = BrokerRequest::Kind;

// Login appears both with and without a source field, so the source is optional.
TEST(BrokerRequest, ReadsEveryRequestOfTheProtocol)
{
    struct Case
    {
        QByteArray line;
        Kind kind;
    };
    const QList<Case> cases = {
        {R"({"request":"hello","version":1})", Kind::Hello},
        {R"({"request":"login","password":"11"})", Kind::Login},
        {R"({"request":"login","password":"11","source":"key-disk"})", Kind::Login},
        {R"({"request":"catalogue"})", Kind::Catalogue},
        {R"({"request":"find-open","test":"/a/T.TST"})", Kind::FindOpen},
        {R"({"request":"start","test":"/a/T.TST"})", Kind::Start},
        {R"({"request":"resume","test":"/a/T.TST"})", Kind::Resume},
        {R"({"request":"show","position":2})", Kind::Show},
        {R"({"request":"mark","row":0})", Kind::Mark},
        {R"({"request":"answer","position":0,"rows":[2,0]})", Kind::Answer},
        {R"({"request":"time"})", Kind::Time},
        {R"({"request":"break-off"})", Kind::BreakOff},
        {R"({"request":"results"})", Kind::Results},
        {R"({"request":"bye"})", Kind::Bye},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The result is tested as a bool for success; reason() gives the failure text, and ->
        // reaches the parsed request.
        const Result<BrokerRequest> parse = parseBrokerRequest(c.line);
        ASSERT_TRUE(parse) << parse.reason().toStdString();
        EXPECT_EQ(parse->kind, c.kind);
    }
    const Result<BrokerRequest> answer =
        parseBrokerRequest(R"({"request":"answer","position":3,"rows":[2,0]})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->position, 3);
    // Rows keep the order they were sent in: [2,0] stays 2 then 0.
    EXPECT_EQ(answer->rows, QList<int>({2, 0}));
    // A source of "key-disk" sets fromKeyDisk.
    EXPECT_TRUE(parseBrokerRequest(R"({"request":"login","password":"x","source":"key-disk"})")
                    ->fromKeyDisk);
}

TEST(BrokerRequest, RefusesWhatIsNoRequestWithAReason)
{
    // Each line breaks one rule. The failures include a missing, unknown or non-string request,
    // hello without a version or with a string one, an extra field, and a numeric password or
    // unknown source. Also refused: an empty or array test path, a negative, fractional, huge or
    // string position, and rows that are missing, empty, repeated, boolean or an object. The last
    // three are a password holding a NUL, a 300-character password and a test path longer than
    // kMaxLineBytes.
    const QList<QByteArray> lines = {
        "",
        "nonsense",
        "[1,2]",
        R"({"version":1})",
        R"({"request":"zap"})",
        R"({"request":7})",
        R"({"request":"hello"})",
        R"({"request":"hello","version":"1"})",
        R"({"request":"catalogue","extra":1})",
        R"({"request":"login","password":11})",
        R"({"request":"login","password":"11","source":"floppy"})",
        R"({"request":"start","test":""})",
        R"({"request":"start","test":["/a"]})",
        R"({"request":"show","position":-1})",
        R"({"request":"show","position":1.5})",
        R"({"request":"show","position":1e300})",
        R"({"request":"show","position":"1"})",
        R"({"request":"answer","position":0})",
        R"({"request":"answer","position":0,"rows":[]})",
        R"({"request":"answer","position":0,"rows":[1,1]})",
        R"({"request":"answer","position":0,"rows":[true]})",
        R"({"request":"answer","position":0,"rows":{"a":1}})",
        R"({"request":"login","password":"a\u0000b"})",
        "{\"request\":\"login\",\"password\":\"" + QByteArray(300, 'x') + "\"}",
        "{\"request\":\"start\",\"test\":\"" + QByteArray(tester::broker::kMaxLineBytes, 'x') +
            "\"}",
    };
    for (const QByteArray& line : lines) {
        // Only the first 80 bytes go into the trace, so the long lines do not flood the output.
        SCOPED_TRACE(line.left(80).toStdString());
        const Result<BrokerRequest> parse = parseBrokerRequest(line);
        EXPECT_FALSE(parse);
        EXPECT_FALSE(parse.reason().isEmpty());
    }
}

} // namespace
} // namespace examora::broker
