// What a writer killed halfway leaves behind, and who cleans it up.

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "tests/support/temp_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace examora;

namespace {

// The temporary a writer leaves when it is killed before its rename.
QString temporaryOfAKilledWriter(const TempFolder& folder, const QDateTime& modified)
{
    // Builds the temporary from the same template the writer uses, so its name follows the
    // writer's pattern.
    QTemporaryFile temporary(writeTemporaryTemplate(QDir(folder.path()).absolutePath()));
    if (!temporary.open())
        return QString();
    temporary.write("half a file");
    // The file is kept on disk as a killed writer would leave it, and its modification time is
    // then set to make it look old or young.
    temporary.setAutoRemove(false);
    const QString name = QFileInfo(temporary.fileName()).fileName();
    temporary.close();
    QFile file(folder.file(name));
    // Returns an empty name on any failure, and the callers assert against that.
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(modified, QFileDevice::FileModificationTime))
        return QString();
    return name;
}

QStringList everythingIn(const TempFolder& folder)
{
    // Hidden and System are included so that a temporary hidden by the platform still shows up in
    // the listing.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(AtomicWrite, AKilledWritersTemporaryIsListedByNoReaderEvenWhereDotsHideNothing)
{
    TempFolder folder;
    const QString temporary = temporaryOfAKilledWriter(folder, QDateTime::currentDateTime());
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_TRUE(isWriteTemporaryName(temporary)) << temporary.toStdString();
    // Windows hides no file for a leading dot: the name itself must keep it out.
    EXPECT_FALSE(temporary.contains(u'.')) << temporary.toStdString();
    // None of these patterns may list the temporary, with or without times, including the
    // catch-all "*" and "~*".
    for (const char* pattern : {"*.*", "*", "*.KEY", "*.TST", "00012345.*", "~*"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(listMatchingFiles(folder.file(QString::fromLatin1(pattern))), QStringList());
        EXPECT_TRUE(
            listMatchingFilesWithTimes(folder.file(QString::fromLatin1(pattern))).isEmpty());
    }
    // Near misses are not temporary names: one with a dot, one too long, one without the leading
    // tilde, and the bare prefix.
    for (const char* name : {"~examora-ab.def", "~examora-abcdefg", "examora-abcdef", "~examora-"})
        EXPECT_FALSE(isWriteTemporaryName(QString::fromLatin1(name))) << name;
}

TEST(AtomicWrite, TheNextWriteIntoTheFolderRemovesTemporariesOlderThanAnHour)
{
    TempFolder folder;
    const QDateTime now = QDateTime::currentDateTime();
    const QString old = temporaryOfAKilledWriter(folder, now.addSecs(-2 * 3600));
    // Another writer's temporary, a minute old, may still be renamed: it stays.
    const QString young = temporaryOfAKilledWriter(folder, now.addSecs(-60));
    ASSERT_FALSE(old.isEmpty());
    ASSERT_FALSE(young.isEmpty());
    // A user's file five hours old does not have a temporary's name, so age alone never removes
    // it.
    folder.write("notes", "a file of the user, however old");
    QFile notes(folder.file("notes"));
    ASSERT_TRUE(notes.open(QIODevice::ReadWrite));
    ASSERT_TRUE(notes.setFileTime(now.addSecs(-5 * 3600), QFileDevice::FileModificationTime));

    // Writing any file into the folder starts the cleanup. Afterwards only the two-hour-old
    // temporary is gone, while the young one and the user's file remain.
    ASSERT_TRUE(writeFileAtomically(folder.file("00012345.001"), "new"));
    EXPECT_EQ(everythingIn(folder), (QStringList{"00012345.001", "notes", young}));
}
