#pragma once
// A temporary folder for one test, with helpers that lay out files in it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace examora {

class TempFolder
{
public:
    TempFolder();
    // The folder with a final "/".
    QString path() const { return m_path; }
    // Full path of a file inside the folder.
    QString file(const QString& relative) const { return m_path + relative; }
    // Writes bytes, creating parent folders; returns the full path.
    QString write(const QString& relative, const QByteArray& bytes) const;
    // Writes a number-list file (key line and encoded lines); returns the full path.
    QString writeEncoded(const QString& relative, const QStringList& lines, int fileKey = 77) const;
    // A file that reports `size` bytes but takes no disk space; returns the full path.
    QString writeSparse(const QString& relative, qint64 size) const;
    QString makeFolder(const QString& relative) const;
    // Makes the folder an installation: SYSTEM path files naming PASSWORD/,
    // TESTS/ and RESULT/ inside it (through the run placeholder), and those folders.
    void layOutInstallation() const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace examora
