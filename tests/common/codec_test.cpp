/*
 * Tests the number-list codec. Encoding writes each byte's code plus the key as a decimal followed
 * by a blank. Decoding reverses this, keeps 8 bits and tolerates malformed tokens. The bounded
 * encoder stops at 63 characters, and NewFileKey draws keys from 1 to 500.
 */
#include "common/core/number_list_codec.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace examora;

TEST(NumberListCodec, EncodesEachCodePlusKeyWithTrailingBlank)
{
    // 'A' is 65, so key 1 gives 66. Byte 0xFF is 255, so key 500 gives 755, because the sum is not
    // reduced when encoding.
    EXPECT_EQ(EncodeNumberList("AB", 1), "66 67 ");
    EXPECT_EQ(EncodeNumberList("\xFF", 500), "755 ");
    EXPECT_EQ(EncodeNumberList("", 10), "");
    EXPECT_EQ(DecodeNumberList("", 10), "");
}

TEST(NumberListCodec, RoundTripsEveryCodeUnderEveryKey)
{
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all.append(static_cast<char>(code));
    for (int key = kMinFileKey; key <= kMaxFileKey; ++key)
        ASSERT_EQ(DecodeNumberList(EncodeNumberList(all, key), key), all) << "key " << key;
}

TEST(NumberListCodec, DecodesMalformedInputWithoutFailing)
{
    struct Case
    {
        const char* name;
        QByteArray encoded;
        int key;
        QByteArray expected;
    };
    // Decoding subtracts the key and keeps the low 8 bits. For example 322 − 10 = 312, which
    // becomes 312 − 256 = 56, and "-1" under key 0 becomes 255. A token that is not a number
    // counts as 33, so under key 1 it gives 32, a space.
    const Case cases[] = {
        {"last token without blank is lost", "66 67", 1, "A"},
        {"not a number counts as 33", "x 66 ", 1, QByteArray("\x20") + "A"},
        {"empty token between blanks counts as 33", "66  67 ", 1,
         "A\x20"
         "B"},
        {"value outside the range wraps", "322 ", 10, QByteArray(1, char(312 - 256))},
        {"negative token keeps low 8 bits", "-1 ", 0, "\xFF"},
        {"key taken modulo 65536", "66 ", 65537, "A"},
        {"plus sign accepted", "+66 ", 1, "A"},
        {"only a blank", " ", 0, "!"},
        {"overflowing token is no number", "99999999999 ", 0, "!"},
        {"text after last blank ignored", "66 6", 1, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeNumberList(c.encoded, c.key), c.expected);
    }
}

TEST(NumberListCodec, WrongKeyShiftsEveryCharacter)
{
    // Decoding under a key 3 higher lowers each byte by 3, so 'a' (97) becomes '^' (94).
    const QByteArray decoded = DecodeNumberList(EncodeNumberList("abc", 100), 103);
    EXPECT_EQ(decoded, QByteArray("^_`"));
}

TEST(NumberListCodec, BoundedEncodingKeepsSixtyThreeCharacters)
{
    const QByteArray seventy(70, 'x');
    // 70 input bytes give 63 tokens, each ending in a blank. Input that is short enough is encoded
    // exactly as by the unbounded encoder.
    EXPECT_EQ(EncodeNumberListBounded(seventy, 5).count(' '), 63);
    const QByteArray short10(10, 'y');
    EXPECT_EQ(EncodeNumberListBounded(short10, 5), EncodeNumberList(short10, 5));
}

TEST(NumberListCodec, NewFileKeyStaysInRange)
{
    QRandomGenerator random(1);
    // With seed 1 the draws are repeatable, and they reach both ends of the range.
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const int key = NewFileKey(random);
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 500);
}
