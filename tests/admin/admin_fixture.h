#pragma once
// A persons folder with key files for the administrator program's tests.

#include "admin/core/admin_session.h"
#include "tests/support/temp_folder.h"

#include <QString>
#include <QStringList>

namespace examora::admin::testing {

struct KeyFile
{
    QString name; // e.g. "10000001.KEY"
    QString password;
    QString role;
    QString ownerName; // key file name of the owner, written as a full path
    QString userName;
    QString group;
};

class PersonsFixture
{
public:
    PersonsFixture();
    explicit PersonsFixture(const QList<KeyFile>& files);

    QString runFolder() const { return m_folder.path(); }
    QString personsFolder() const { return m_folder.file(QStringLiteral("PASSWORD/")); }
    QString keyPath(const QString& name) const { return personsFolder() + name; }
    void add(const KeyFile& file) const;
    // A session as the login sets it up for the account with `name`.
    AdminSession sessionOf(const QString& name, const QString& role, const QString& password) const;
    const TempFolder& folder() const { return m_folder; }

private:
    TempFolder m_folder;
};

// The demo accounts: administrator 1111 (10000001), teacher 2222 (10000002)
// who owns the students 3333, 4444, 5555; the denied 6666 owned by the administrator.
QList<KeyFile> demoKeyFiles();

} // namespace examora::admin::testing
