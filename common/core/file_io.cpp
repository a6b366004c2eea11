#include "file_io.h"

#include "common/core/common_texts.h"
#include "common/core/lab_layout.h"

#include "number_list_codec.h"
#include "test_format.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QTemporaryFile>

#include <filesystem>
#include <optional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace examora {

namespace {

// An encoded character is its code plus the key, at most "755 ".
constexpr qint64 kEncodedCharBytes = 4;
// The key line: a whole number, with room for a sign and leading zeros.
constexpr qint64 kKeyLineBytes = 32;
// A key file's fields (a path among them) are written whole; no field is longer than a path.
constexpr qint64 kLongestField = 4096;
constexpr qint64 kMiB = 1024 * 1024;

constexpr qint64 encodedLines(qint64 lines, qint64 characters)
{
    return lines * (characters * kEncodedCharBytes + 2);
}

// 14 lines, then 5 per position; every line keeps at most 63 characters.
constexpr qint64 kLargestResultFile =
    kKeyLineBytes + encodedLines(14 + 5 * qint64(kMaxQuestionRows), kMaxStoredLineLength);

} // namespace

qint64 largestFileSize(FileKind kind)
{
    switch (kind) {
    case FileKind::TestFile:
        // Lines of at most 63 characters, but as many as a test of 1000 positions
        // with 20 variants each may need.
        return 64 * kMiB;
    case FileKind::ResultFile:
        return kLargestResultFile;
    case FileKind::KeyFile:
        return kKeyLineBytes + encodedLines(6, kLongestField);
    case FileKind::KeyFloppy:
        return kKeyLineBytes + encodedLines(1, kLongestField);
    case FileKind::PathFile:
        return 64 * 1024;
    case FileKind::Picture:
        return 64 * kMiB;
    case FileKind::DocumentTemplate:
        return 16 * kMiB;
    case FileKind::ClassList:
        return 16 * kMiB;
    }
    return 0;
}

FileContent readWholeFile(const QString& path, FileKind kind)
{
    FileContent result;
    const qint64 largest = largestFileSize(kind);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = kCannotReadFile.arg(path, file.errorString());
        return result;
    }
    const auto tooLarge = [&] {
        result.error = kFileTooLarge.arg(path).arg(largest);
        result.bytes.clear();
        return result;
    };
    if (file.size() > largest)
        return tooLarge();
    // The file may grow while it is read: never take more than the bound.
    result.bytes.reserve(file.size());
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            result.error = kFileReadError.arg(path, file.errorString());
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        if (result.bytes.size() + got > largest)
            return tooLarge();
        result.bytes.append(chunk, got);
    }
    result.ok = true;
    return result;
}

namespace {

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

Failure cannotWrite(const QString& path, const QString& reason)
{
    return Failure{kCannotWriteFile.arg(path, reason)};
}

// No dot, so that no reader's pattern ("*.KEY", "*.TST", "<base>.*") can match
// it, and no leading dot either: Windows would not hide it. The listing of all
// files ("*.*") leaves such names out.
const QString kTemporaryPrefix = QStringLiteral("~examora-");
constexpr int kTemporaryRandomLength = 6; // QTemporaryFile's "XXXXXX"
constexpr qint64 kStaleTemporarySeconds = 3600;

// Removes temporaries of killed writers, at most once an hour per folder and process.
void removeStaleTemporaries(const QString& folder)
{
    static QMutex mutex;
    static QHash<QString, QDateTime> lastSweep;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    {
        const QMutexLocker lock(&mutex);
        const auto last = lastSweep.constFind(folder);
        if (last != lastSweep.constEnd() && last->secsTo(now) < kStaleTemporarySeconds)
            return;
        lastSweep.insert(folder, now);
    }
    QDir dir(folder);
    dir.setNameFilters({kTemporaryPrefix + u'*'});
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& file : dir.entryInfoList()) {
        if (isWriteTemporaryName(file.fileName()) &&
            file.lastModified().secsTo(now) > kStaleTemporarySeconds)
            QFile::remove(file.filePath());
    }
}

// Makes the rename itself durable; a folder that cannot be synced (some
// network file systems) is left as it is.
void syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

QString writeTemporaryTemplate(const QString& folder)
{
    return folder + u'/' + kTemporaryPrefix + QString(kTemporaryRandomLength, u'X');
}

bool isWriteTemporaryName(const QString& fileName)
{
    if (fileName.size() != kTemporaryPrefix.size() + kTemporaryRandomLength ||
        !fileName.startsWith(kTemporaryPrefix))
        return false;
    for (const QChar c : QStringView(fileName).mid(kTemporaryPrefix.size())) {
        if (!c.isLetterOrNumber() || c.unicode() > 0x7f)
            return false;
    }
    return true;
}

namespace {

// Writes the bytes to a new temporary file in the folder and closes it for good
// (QTemporaryFile keeps its handle until it is destroyed, and an open file cannot
// be renamed on Windows or an SMB share). Gives its path.
Result<QString> writeTemporary(const QString& folder, const QString& path, const QByteArray& bytes,
                               uint mode)
{
    QTemporaryFile temporary(writeTemporaryTemplate(folder));
    if (!temporary.open())
        return cannotWrite(path, temporary.errorString());
    if (temporary.write(bytes) != bytes.size() || !temporary.flush())
        return cannotWrite(path, temporary.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(temporary.handle()) != 0)
        return cannotWrite(path, kDiskWriteFailed);
    // Set on the open file, whatever the umask; a file system without modes
    // (a FAT key disk, a share mounted with fixed modes) keeps its own.
    ::fchmod(temporary.handle(), mode);
#else
    Q_UNUSED(mode);
#endif
    const QString name = temporary.fileName();
    temporary.setAutoRemove(false);
    return name;
}

Result<void> writeAtomically(const QString& path, const QByteArray& bytes, std::optional<uint> mode)
{
    // The new content is written to a temporary file beside the target and then
    // renamed over it: a crash leaves the old file, and a reader never meets a
    // half-written file.
    const QString folder = QFileInfo(path).absolutePath();
    removeStaleTemporaries(folder);
    const Result<QString> temporary =
        writeTemporary(folder, path, bytes, mode.value_or(newFileModeFor(path)));
    if (!temporary)
        return Failure{temporary.reason()};
    std::error_code code;
    std::filesystem::rename(nativePath(*temporary), nativePath(path), code);
    if (code) {
        QFile::remove(*temporary);
        return cannotWrite(path, QString::fromLocal8Bit(code.message()));
    }
    syncFolder(folder);
    return {};
}

} // namespace

Result<void> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return writeAtomically(path, bytes, std::nullopt);
}

Result<void> writePrivateFileAtomically(const QString& path, const QByteArray& bytes)
{
    return writeAtomically(path, bytes, 0600u);
}

bool createFileExclusively(const QString& path)
{
#ifdef Q_OS_UNIX
    // O_EXCL: a name taken in any way (a dangling link too) is never followed.
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle < 0)
        return false;
    ::fchmod(handle, newFileModeFor(path));
    ::close(handle);
    return true;
#else
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
#endif
}

} // namespace examora
