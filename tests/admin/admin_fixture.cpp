/*
 * Builds a temporary run folder with a PASSWORD subfolder and writes key files into it, for tests
 * that need persons on disk; sessionOf() then builds the session the login would produce for one
 * of them.
 */
#include "admin_fixture.h"

namespace examora::admin::testing {

PersonsFixture::PersonsFixture()
{
    // Made first: add() writes into this folder, and the list constructor delegates here so the
    // folder exists before its files.
    m_folder.makeFolder(QStringLiteral("PASSWORD"));
}

PersonsFixture::PersonsFixture(const QList<KeyFile>& files) : PersonsFixture()
{
    for (const KeyFile& file : files)
        add(file);
}

void PersonsFixture::add(const KeyFile& file) const
{
    // The key file's own name is only its path. Its contents are password, role, the owner's full
    // key path, user name and group, in that order.
    m_folder.writeEncoded(
        QStringLiteral("PASSWORD/") + file.name,
        {file.password, file.role, keyPath(file.ownerName), file.userName, file.group});
}

AdminSession PersonsFixture::sessionOf(const QString& name, const QString& role,
                                       const QString& password) const
{
    AdminSession session;
    session.runFolder = runFolder();
    session.personsFolder = personsFolder();
    session.enteredPassword = password;
    session.role = role;
    session.currentKeyPath = keyPath(name);
    // The owner stamp is the account's own key path.
    session.ownerStamp = session.currentKeyPath;
    return session;
}

QList<KeyFile> demoKeyFiles()
{
    // ownerName is a key file name; add() turns it into a full path inside the persons folder.
    return {
        {"10000001.KEY", "1111", "Администратор", "10000001.KEY", "Администратор Демо", ""},
        {"10000002.KEY", "2222", "Преподаватель", "10000001.KEY", "Петрова Анна Сергеевна",
         "Кафедра информатики"},
        {"10000003.KEY", "3333", "Студент", "10000002.KEY", "Иванов Иван", "ИТ-11"},
        {"10000004.KEY", "4444", "Студент", "10000002.KEY", "Сидорова Мария", "ИТ-11"},
        {"10000005.KEY", "5555", "Студент", "10000002.KEY", "Кузнецов Пётр", "ЭК-21"},
        {"10000006.KEY", "6666", "Нет доступа", "10000001.KEY", "Орлов Олег", "ЭК-21"},
    };
}

} // namespace examora::admin::testing
