#pragma once
// Windows-1251, the code page of every file the suite reads and writes.
// The table is fixed and lossless for all byte codes 0..255 (the undefined
// byte 0x98 maps to U+0098), so reading and writing a file never depends on
// the machine's locale.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace examora {

// Unicode code point of every byte code 0..255.
char16_t cp1251ToUnicode(unsigned char byte);

// Decodes Windows-1251 bytes; never fails.
QString decodeCp1251(QByteArrayView bytes);

// Result of encoding a text that may hold characters the code page lacks.
struct Cp1251Encoding
{
    QByteArray bytes;
    // Index of the first character that Windows-1251 cannot hold, or -1.
    qsizetype firstUnencodable = -1;
    bool ok() const { return firstUnencodable < 0; }
};

// Encodes a text; a character without a code stops the encoding and is reported.
Cp1251Encoding encodeCp1251(QStringView text);

// True when every character of the text has a Windows-1251 code.
bool isCp1251Encodable(QStringView text);

} // namespace examora
