#pragma once
// The number-list codec: every character of a line is written as its
// Windows-1251 code plus the file's key, in decimal, followed by one blank.
// The key (1..500) stands in clear on the first line of the file.

#include <QByteArray>
#include <QByteArrayView>

class QRandomGenerator;

namespace examora {

constexpr int kMinFileKey = 1;
constexpr int kMaxFileKey = 500;
// Lines of a result file keep only this many characters.
constexpr int kMaxStoredLineLength = 63;

// A fresh key 1..500, drawn uniformly.
int NewFileKey(QRandomGenerator& random);
// A fresh key from the process-wide generator.
int NewFileKey();

// Encodes Windows-1251 bytes; appends to `out` so that callers can build a
// whole file without a temporary per line.
void EncodeNumberList(QByteArrayView text, int fileKey, QByteArray& out);
QByteArray EncodeNumberList(QByteArrayView text, int fileKey);
// Encodes only the first 63 characters of the text.
QByteArray EncodeNumberListBounded(QByteArrayView text, int fileKey);

// Decodes one encoded line; never fails. A token that is no integer (also an
// empty one) counts as 33; what follows the last blank is ignored.
void DecodeNumberList(QByteArrayView encoded, int fileKey, QByteArray& out);
QByteArray DecodeNumberList(QByteArrayView encoded, int fileKey);

} // namespace examora
