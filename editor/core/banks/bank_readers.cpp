/*
 * Turns a bank file's bytes into questions by handing them to the reader of its format, guesses
 * that format from the file's name and first bytes, and holds the text helpers the readers share.
 * GIFT and Aiken banks are decoded to text here first, while Moodle XML is given the raw bytes.
 */
#include "bank_readers.h"

#include "editor/core/banks/bank_text_pieces.h"

#include "common/core/cp1251.h"

#include <QStringDecoder>

namespace examora::editor::banks {

// Splits on '\n' only; a '\r' left at a line's end goes with trimmed(). Empty lines inside are
// kept: "\n a \n\n b \n" gives "a", "", "b".
QStringList trimmedLines(QStringView text)
{
    QStringList lines;
    for (const QStringView line : text.split(u'\n'))
        lines.append(line.trimmed().toString());
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString categoryPath(const QString& text)
{
    QString path = text.trimmed();
    // "$course$/top/Algebra" finds "$/" at 7, keeps "top/Algebra" and then "Algebra"; a '$' prefix
    // with no "$/" leaves no category at all.
    if (path.startsWith(u'$')) {
        const qsizetype close = path.indexOf(QStringLiteral("$/"), 1);
        path = close < 0 ? QString() : path.mid(close + 2);
    }
    if (path == u"top")
        return QString();
    if (path.startsWith(QStringLiteral("top/")))
        path = path.mid(4);
    return path;
}

QString decodeBankText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sends the whole file to Windows-1251; a byte order mark is dropped only on
    // the UTF-8 path.
    if (utf8.hasError())
        return decodeCp1251(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

BankReadResult readBank(BankFormat format, const QByteArray& bytes)
{
    switch (format) {
    case BankFormat::Gift:
        return readGift(decodeBankText(bytes));
    case BankFormat::Aiken:
        return readAiken(decodeBankText(bytes));
    case BankFormat::MoodleXml:
        return readMoodleXml(bytes);
    }
    // Reached only for a value outside the enum: a result with ok set and no questions.
    return {};
}

BankFormat guessBankFormat(const QString& fileName, const QByteArray& bytes)
{
    // XML is tested first, so an ".xml" file with "ANSWER:" lines is still read as Moodle XML;
    // "<quiz" is looked for only in the first 4096 bytes.
    if (fileName.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ||
        bytes.left(4096).contains("<quiz"))
        return BankFormat::MoodleXml;
    if (!bytes.contains('{') && (bytes.startsWith("ANSWER:") || bytes.contains("\nANSWER:")))
        return BankFormat::Aiken;
    return BankFormat::Gift;
}

BankFormat exportFormatFor(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ? BankFormat::MoodleXml
                                                                          : BankFormat::Gift;
}

} // namespace examora::editor::banks
