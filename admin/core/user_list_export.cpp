/*
 * Builds the user list as RTF from three template pieces and writes it into the run folder.
 * loadUserListTemplate reads the head, row and tail pieces. buildUserListDocument fills the head
 * once, then one copy of the row piece per account, numbered from 1, then appends the tail
 * unchanged. Each copy is a TemplateBuffer whose markers are swapped for rtfEscaped values, so
 * values are plain ASCII and cannot match a marker. ExportUserList loads every piece before it
 * builds or writes anything.
 */
#include "user_list_export.h"

#include "admin/core/admin_texts.h"
#include "common/core/accounts.h"
#include "common/core/cp1251.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/text_lines.h"

namespace examora::admin {
namespace {

// The font control word in front of the markers that a row emphasises.
const QString kEmphasisFont = QStringLiteral("\\f646 ");

void emphasise(TemplateBuffer& buffer, const QString& role)
{
    // Student rows keep the template's plain formatting.
    if (role == kRoleStudent)
        return;
    const bool denied = role == kStatusDenied;
    const QString colour = denied ? QStringLiteral("\\cf6") : QString();
    if (denied)
        buffer.ReplaceMarker(kEmphasisFont + kNumberMarker,
                             QStringLiteral("\\f646\\cf6 ") + kNumberMarker);
    // Each replacement puts the emphasis in front of the marker and keeps the marker. This is why
    // rowLines calls emphasise before filling in the name, password and group.
    for (const QString* marker : {&kNameMarker, &kPasswordMarker, &kGroupMarker})
        buffer.ReplaceMarker(kEmphasisFont + *marker,
                             QStringLiteral("\\b\\f646") + colour + u' ' + *marker);
}

Result<QStringList> readPiece(const QString& systemFolder, const QString& name)
{
    const QString path = findFileIgnoringCase(systemFolder, name);
    // A missing piece is reported with the folder and bare name searched, not with the path stored
    // in the constant.
    if (path.isEmpty())
        return Failure{kMissingPieceText.arg(systemFolder, name)};
    const FileContent content = readWholeFile(path, FileKind::DocumentTemplate);
    if (!content.ok)
        return Failure{content.error};
    QStringList lines;
    forEachLine(content.bytes, [&lines](QByteArrayView line) {
        // Each line is decoded from Windows-1251 on its own. The text lines are kept without their
        // line breaks.
        lines.append(decodeCp1251(line));
        return true;
    });
    return lines;
}

void appendLines(QByteArray& document, const QStringList& lines)
{
    for (const QString& line : lines) {
        // Template lines come from Windows-1251 files and values are escaped
        // to ASCII, so every line is encodable.
        document.append(encodeCp1251(line).bytes);
        // CR LF follows every line, the last one included.
        document.append("\r\n", 2);
    }
}

} // namespace

int TemplateBuffer::FindTemplateLine(const QString& marker) const
{
    // A linear scan that stops at the first line holding the marker.
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].contains(marker))
            return i;
    }
    return -1;
}

void TemplateBuffer::ReplaceMarker(const QString& marker, const QString& text)
{
    const int line = FindTemplateLine(marker);
    if (line < 0)
        return;
    const qsizetype at = m_lines[line].indexOf(marker);
    // Only the first occurrence on that line changes, so a marker repeated in the piece stays in
    // place after the first one.
    m_lines[line].replace(at, marker.size(), text);
}

QString rtfEscaped(const QString& value)
{
    QString out;
    out.reserve(value.size() * 4);
    for (const QChar ch : value) {
        const char16_t code = ch.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += u'\\';
            out += ch;
        } else if (code < 0x20) {
            // Control characters become a space, so a line break in a value cannot split a
            // template line.
            out += u' ';
        } else if (code < 0x80) {
            out += ch;
        } else if (const Cp1251Encoding byte = encodeCp1251(QStringView(&ch, 1)); byte.ok()) {
            out += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(byte.bytes[0]), 2, 16,
                                               QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(code));
        }
    }
    return out;
}

Result<UserListTemplate> loadUserListTemplate(const QString& runFolder)
{
    UserListTemplate pieces;
    const QString systemFolder = runFolder + QStringLiteral("SYSTEM/");
    const std::pair<const QString*, QStringList*> files[] = {
        {&kUserListHeadFile, &pieces.head},
        {&kUserListRowFile, &pieces.row},
        {&kUserListTailFile, &pieces.tail},
    };
    // The constants include "SYSTEM/", so fileNameOf strips them to the bare name searched in
    // systemFolder. The first failure returns before the later pieces are read.
    for (const auto& [file, lines] : files) {
        Result<QStringList> piece = readPiece(systemFolder, fileNameOf(*file));
        if (!piece)
            return Failure{piece.reason()};
        *lines = std::move(piece).value();
    }
    return pieces;
}

QStringList headLines(const UserListTemplate& pieces, const QString& filter, const QString& user)
{
    TemplateBuffer buffer(pieces.head);
    // The filter and the user are escaped like account values before they replace their markers.
    buffer.ReplaceMarker(kFilterMarker, rtfEscaped(filter));
    buffer.ReplaceMarker(kUserMarker, rtfEscaped(user));
    return buffer.lines();
}

QStringList rowLines(const UserListTemplate& pieces, int number, const AccountRow& row)
{
    TemplateBuffer buffer(pieces.row);
    // The number is inserted as plain text with a trailing dot, for example "3.".
    buffer.ReplaceMarker(kNumberMarker, QString::number(number) + u'.');
    emphasise(buffer, row.role);
    buffer.ReplaceMarker(kNameMarker, rtfEscaped(row.userName));
    buffer.ReplaceMarker(kPasswordMarker, rtfEscaped(row.password));
    buffer.ReplaceMarker(kRoleMarker, rtfEscaped(row.role));
    buffer.ReplaceMarker(kGroupMarker, rtfEscaped(row.group));
    return buffer.lines();
}

QByteArray buildUserListDocument(const UserListTemplate& pieces, const QString& filter,
                                 const QString& user, const QList<AccountRow>& rows)
{
    QByteArray document;
    appendLines(document, headLines(pieces, filter, user));
    // Rows are numbered in list order from 1. An empty list gives only the head and the tail.
    for (int i = 0; i < rows.size(); ++i)
        appendLines(document, rowLines(pieces, i + 1, rows[i]));
    appendLines(document, pieces.tail);
    return document;
}

Result<QString> ExportUserList(const QString& runFolder, const QString& filter, const QString& user,
                               const QList<AccountRow>& rows)
{
    // Loading the template first means a missing or unreadable piece leaves any earlier document
    // untouched.
    const Result<UserListTemplate> pieces = loadUserListTemplate(runFolder);
    if (!pieces)
        return Failure{pieces.reason()};
    const QString documentPath = runFolder + kUserListDocumentName;
    const QByteArray document = buildUserListDocument(*pieces, filter, user, rows);
    // The list holds every password in clear: only its owner may read it.
    if (const Result<void> written = writePrivateFileAtomically(documentPath, document); !written)
        return Failure{written.reason()};
    // On success the caller gets the full path of the written document.
    return documentPath;
}

} // namespace examora::admin
