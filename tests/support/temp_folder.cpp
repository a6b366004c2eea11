/*
 * Lays out files for one test under a QTemporaryDir, which removes them when the TempFolder is
 * destroyed. Every writer goes through write(), which creates parent folders and truncates.
 * writeEncoded and writeSparse build on write(), and layOutInstallation adds SYSTEM path files
 * plus the three folders they name. Setup failures abort the whole run with qFatal instead of
 * failing a single test.
 */
#include "temp_folder.h"

#include "common/core/number_list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace examora {

// m_path is built from m_dir, which is declared before it, so the directory already exists when
// its path is read.
TempFolder::TempFolder() : m_path(m_dir.path() + u'/') {}

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(path));
    out.write(bytes);
    return path;
}

QString TempFolder::writeEncoded(const QString& relative, const QStringList& lines,
                                 int fileKey) const
{
    const NumberListEncoding encoding = encodeNumberListFile(lines, fileKey);
    if (!encoding.ok())
        qFatal("test fixture line %d is not Windows-1251", encoding.badLine);
    return write(relative, encoding.bytes);
}

QString TempFolder::writeSparse(const QString& relative, qint64 size) const
{
    // An empty file is written first; resize then extends it to size bytes without writing any
    // data.
    const QString path = write(relative, QByteArray());
    if (!QFile(path).resize(size))
        qFatal("cannot make sparse test file %s", qPrintable(path));
    return path;
}

QString TempFolder::makeFolder(const QString& relative) const
{
    QDir().mkpath(file(relative));
    return file(relative);
}

void TempFolder::layOutInstallation() const
{
    // Each path file holds one folder under the {PathOfRun} placeholder, written with backslashes
    // and a CRLF line end.
    write(QStringLiteral("SYSTEM/PERSONS.PTH"), "{PathOfRun}\\PASSWORD\\\r\n");
    write(QStringLiteral("SYSTEM/TESTS.PTH"), "{PathOfRun}\\TESTS\\\r\n");
    write(QStringLiteral("SYSTEM/RES.PTH"), "{PathOfRun}\\RESULT\\\r\n");
    for (const char* folder : {"PASSWORD", "TESTS", "RESULT"})
        makeFolder(QString::fromLatin1(folder));
}

QByteArray TempFolder::read(const QString& relative) const
{
    QFile in(file(relative));
    if (!in.open(QIODevice::ReadOnly))
        return QByteArray();
    return in.readAll();
}

} // namespace examora
