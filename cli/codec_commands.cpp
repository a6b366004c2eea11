// decode: prints the text lines of a number-list file as UTF-8.
// encode: writes UTF-8 lines as a number-list file; --bounded keeps the first
// 63 characters of every line, as result files do.

#include "cli_io.h"
#include "commands.h"

#include "common/core/number_list_codec.h"
#include "common/core/number_list_file.h"
#include "common/core/strict_int.h"
#include "common/core/text_lines.h"

#include <QFile>

namespace examora::cli {

int runDecode(QStringList args)
{
    // Exactly one path is accepted, and it is read with FileKind::TestFile.
    if (args.size() != 1)
        return usageError(QStringLiteral("decode"));
    const QString path = args.first();
    const NumberListFile file = readNumberListFile(path, FileKind::TestFile);
    if (!file.ok()) {
        // A bad first line gets its own wording; every other failure prints the reader's error
        // after the path.
        const QString reason = file.status == NumberListStatus::BadKey
                                   ? QStringLiteral("первая строка не целое число")
                                   : file.error;
        writeErrLine(QStringLiteral("%1: %2").arg(path, reason));
        return kExitFailure;
    }
    for (const QString& line : file.lines)
        writeOutLine(line);
    return kExitOk;
}

int runEncode(QStringList args)
{
    QString keyText;
    const bool bounded = args.removeAll(QStringLiteral("--bounded")) > 0;
    // takeOption fails only when --key ends the list without a value. More than one remaining
    // argument is also a usage error, while --bounded has already been removed wherever it stood.
    if (!takeOption(args, QStringLiteral("--key"), &keyText) || args.size() > 1)
        return usageError(QStringLiteral("encode"));
    int key = NewFileKey();
    // keyText stays null when --key is absent, so the random key from NewFileKey is kept. A given
    // key must parse strictly and lie within kMinFileKey..kMaxFileKey.
    if (!keyText.isNull()) {
        const auto parsed = parseStrictInt(keyText);
        if (!parsed || *parsed < kMinFileKey || *parsed > kMaxFileKey) {
            writeErrLine(QStringLiteral("--key: %1 не целое число от 1 до 500").arg(keyText));
            return kExitFailure;
        }
        key = *parsed;
    }
    QByteArray input;
    // With no file argument, the lines are read from standard input until end of file.
    if (args.isEmpty()) {
        input = readAllStdin();
    } else {
        // Plain text lines, never more than the largest file they may become.
        FileContent file = readWholeFile(args.first(), FileKind::TestFile);
        if (!file.ok) {
            writeErrLine(file.error);
            return kExitFailure;
        }
        input = std::move(file.bytes);
    }
    QStringList lines;
    for (const QByteArray& line : splitLines(input))
        lines.append(QString::fromUtf8(line));
    const NumberListEncoding encoding = encodeNumberListFile(lines, key, bounded);
    if (!encoding.ok()) {
        writeErrLine(
            QStringLiteral("строка %1 содержит символ, которого нет в кодировке Windows-1251: %2")
                .arg(encoding.badLine + 1)
                .arg(lines[encoding.badLine]));
        return kExitFailure;
    }
    writeOut(encoding.bytes);
    return kExitOk;
}

} // namespace examora::cli
