#pragma once
// The user list export: a Rich Text document put together from three
// template pieces in the SYSTEM folder (head, one row per account, tail).
// Only text markers in the pieces are replaced; the look of the document is
// the templates' business.

#include "admin/core/account_row.h"
#include "common/core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace examora::admin {

inline const QString kUserListHeadFile = QStringLiteral("SYSTEM/USERLIST.1ST");
inline const QString kUserListRowFile = QStringLiteral("SYSTEM/USERLIST.2ST");
inline const QString kUserListTailFile = QStringLiteral("SYSTEM/USERLIST.3ST");
inline const QString kUserListDocumentName = QStringLiteral("Список пользователей.doc");

inline const QString kFilterMarker = QStringLiteral("-фильтр-");
inline const QString kUserMarker = QStringLiteral("-пользователь-");
inline const QString kNumberMarker = QStringLiteral("-нп-");
inline const QString kNameMarker = QStringLiteral("-Имя-");
inline const QString kPasswordMarker = QStringLiteral("-Пароль-");
inline const QString kRoleMarker = QStringLiteral("-Статус-");
inline const QString kGroupMarker = QStringLiteral("-Группа-");

// One template piece in memory.
class TemplateBuffer
{
public:
    TemplateBuffer() = default;
    explicit TemplateBuffer(QStringList lines) : m_lines(std::move(lines)) {}

    // Index of the first line that contains the marker, or -1.
    int FindTemplateLine(const QString& marker) const;
    // Replaces the first occurrence of the marker in the first line holding
    // it; does nothing when no line holds it.
    void ReplaceMarker(const QString& marker, const QString& text);
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// A value as RTF text: "\", "{" and "}" escaped, every character above
// ASCII written as its Windows-1251 code ("\'e8") or, when the code page
// lacks it, as a Unicode control word. So a value never breaks the document
// and is never taken for a marker.
QString rtfEscaped(const QString& value);

struct UserListTemplate
{
    QStringList head;
    QStringList row;
    QStringList tail;
};

// Reads the three pieces from the SYSTEM folder of the run folder (file
// names matched without regard to letter case).
Result<UserListTemplate> loadUserListTemplate(const QString& runFolder);

// The head with the group filter and the user who made the list.
QStringList headLines(const UserListTemplate& pieces, const QString& filter, const QString& user);
// One account, numbered from 1, emphasised by its role: a denied account in
// colour 6 and bold, other non-students bold.
QStringList rowLines(const UserListTemplate& pieces, int number, const AccountRow& row);

// The whole document in Windows-1251, CR LF after every line.
QByteArray buildUserListDocument(const UserListTemplate& pieces, const QString& filter,
                                 const QString& user, const QList<AccountRow>& rows);

// Writes "Список пользователей.doc" into the run folder, replacing an
// earlier one atomically; gives its path. A missing template piece writes nothing.
Result<QString> ExportUserList(const QString& runFolder, const QString& filter, const QString& user,
                               const QList<AccountRow>& rows);

} // namespace examora::admin
