/*
 * Checks the code-page table against Qt's windows-1251 decoder where this Qt has one. It also
 * checks that decoding and encoding round-trip all 256 bytes, with the undefined 0x98 carried as
 * U+0098.
 */
#include "common/core/cp1251.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace examora;

TEST(Cp1251, MatchesQtConverterForEveryDefinedCode)
{
    QStringDecoder qtDecoder("windows-1251");
    if (!qtDecoder.isValid())
        GTEST_SKIP() << "this Qt has no windows-1251 converter";
    for (int code = 0; code < 256; ++code) {
        if (code == 0x98)
            continue; // undefined in the code page
        const char byte = static_cast<char>(code);
        const QString expected = qtDecoder.decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(expected.size(), 1) << "code " << code;
        EXPECT_EQ(cp1251ToUnicode(static_cast<unsigned char>(code)), expected[0].unicode())
            << "code " << code;
    }
}

TEST(Cp1251, RoundTripsAllCodesIncludingUndefinedOne)
{
    QByteArray all;
    for (int code = 0; code < 256; ++code)
        all.append(static_cast<char>(code));
    const QString text = decodeCp1251(all);
    EXPECT_EQ(text[0x98].unicode(), 0x0098);
    const Cp1251Encoding back = encodeCp1251(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251, ReportsFirstCharacterWithoutCode)
{
    const Cp1251Encoding result = encodeCp1251(u"Тест € ok ✓ и 中");
    // The index counts UTF-16 units: "Тест € ok " is 10 units, so the check mark at index 10 is
    // the first character with no code.
    EXPECT_EQ(result.firstUnencodable, 10); // the check mark; the euro sign has a code
    EXPECT_FALSE(isCp1251Encodable(u"中"));
    EXPECT_TRUE(isCp1251Encodable(u"Ёлка №5 «x»"));
}
