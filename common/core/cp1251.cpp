/*
 * Converts between Windows-1251 bytes and UTF-16 text using a fixed table. Bytes below 0x80 map to
 * themselves, bytes 0xC0..0xFF follow from U+0410 by offset, and bytes 0x80..0xBF come from
 * kUpperHalf. Encoding uses a 64K reverse table that is built once by decoding every byte, so both
 * directions agree by construction.
 */
#include "cp1251.h"

#include <array>

namespace examora {
namespace {

// Upper half of the code page (0x80..0xFF); the lower half is ASCII.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// Reverse lookup for the characters above U+007F.
struct ReverseTable
{
    // Both arrays are indexed by UTF-16 code unit. present is needed because a zero in codes
    // cannot tell a missing character from a real entry.
    std::array<unsigned char, 0x10000> codes{};
    std::array<bool, 0x10000> present{};
    ReverseTable()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t unicode = cp1251ToUnicode(static_cast<unsigned char>(byte));
            codes[unicode] = static_cast<unsigned char>(byte);
            present[unicode] = true;
        }
    }
};

const ReverseTable& reverseTable()
{
    // This is a function-local static, so the table is built on the first call and C++ guarantees
    // a single construction even with concurrent callers.
    static const ReverseTable table;
    return table;
}

} // namespace

char16_t cp1251ToUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // 0xC0 gives U+0410 and 0xFF gives U+044F.
    if (byte >= 0xC0)
        return static_cast<char16_t>(0x0410 + (byte - 0xC0)); // А..я in order
    return kUpperHalf[byte - 0x80];
}

QString decodeCp1251(QByteArrayView bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the string is sized up front and filled in
    // place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(cp1251ToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

Cp1251Encoding encodeCp1251(QStringView text)
{
    const ReverseTable& table = reverseTable();
    Cp1251Encoding result;
    result.bytes.resize(text.size());
    char* out = result.bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unicode = text[i].unicode();
        if (unicode < 0x80) {
            out[i] = static_cast<char>(unicode);
        } else if (table.present[unicode]) {
            out[i] = static_cast<char>(table.codes[unicode]);
        } else {
            // The result keeps only the bytes before the first character without a code. A
            // 5-character text failing at index 3 gives 3 bytes and firstUnencodable 3.
            result.bytes.truncate(i);
            result.firstUnencodable = i;
            return result;
        }
    }
    return result;
}

bool isCp1251Encodable(QStringView text)
{
    const ReverseTable& table = reverseTable();
    for (const QChar character : text) {
        const char16_t unicode = character.unicode();
        if (unicode >= 0x80 && !table.present[unicode])
            return false;
    }
    return true;
}

} // namespace examora
