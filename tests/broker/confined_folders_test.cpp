/*
 * Tests ConfinedFolders and the protected-folder checks against a temporary installation. SetUp
 * places a file inside TESTS and a secret in OUTSIDE. It then plants three symbolic links and a
 * FIFO in TESTS, so each test can probe link following and non-regular files. Finally it builds
 * the confined set from the resolved data folders. The first test covers path containment, the
 * second reading, and the third the owner and mode rules, which only run as root.
 */
#include "tests/support/temp_folder.h"

#include "broker/core/confined_folders.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace examora::broker {
namespace {

class ConfinedFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.layOutInstallation();
        folder.write("TESTS/T.TST", "test");
        folder.write("OUTSIDE/secret", "secret");
        // out.bmp links to a file outside the data folders, in.TST to a file inside, and sub to
        // the whole OUTSIDE folder.
        QFile::link(folder.file("OUTSIDE/secret"), folder.file("TESTS/out.bmp"));
        QFile::link(folder.file("TESTS/T.TST"), folder.file("TESTS/in.TST"));
        QFile::link(folder.file("OUTSIDE"), folder.file("TESTS/sub"));
        ::mkfifo(QFile::encodeName(folder.file("TESTS/fifo.bmp")).constData(), 0600);
        Result<ConfinedFolders> of = ConfinedFolders::of(ResolveDataFolders(folder.path()).folders);
        // A fatal failure here skips the test body, so the bodies may dereference confined without
        // checking it.
        ASSERT_TRUE(of) << of.reason().toStdString();
        confined = std::move(*of);
    }

    TempFolder folder;
    std::optional<ConfinedFolders> confined;
};

TEST_F(ConfinedFoldersTest, ARequestedPathMustLieInsideOnceItsLinksAreResolved)
{
    const QString tests = folder.file("TESTS/");
    struct Case
    {
        QString path;
        bool inside;
    };
    // Paths with "..", "./" or no leading folder are refused even where they would name T.TST, and
    // a file in SYSTEM is refused though it exists; a link counts as inside only when its target
    // is.
    const QList<Case> cases = {
        {tests + "T.TST", true},
        {tests + "in.TST", true}, // a link to a file inside
        {tests + "../TESTS/T.TST", false},
        {tests + "./T.TST", false},
        {folder.path() + "/TESTS/T.TST", false},
        {"TESTS/T.TST", false},
        {tests + "out.bmp", false}, // a link leaving the folders
        {tests + "sub/secret", false},
        {folder.file("OUTSIDE/secret"), false},
        {folder.file("SYSTEM/TESTS.PTH"), false},
        {tests + "missing.TST", false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases) {
        // Tags any failure in this iteration with the path being checked.
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(confined->holdsRequestedPath(c.path), c.inside);
    }
}

TEST_F(ConfinedFoldersTest, ReadsOnlyRegularFilesInsideWithoutFollowingALink)
{
    const QString tests = folder.file("TESTS/");
    EXPECT_EQ(confined->read(tests + "T.TST", 100), QByteArray("test"));
    // The 3-byte limit is below the 4 bytes of "test", so read gives nothing rather than a
    // truncated text.
    EXPECT_FALSE(confined->read(tests + "T.TST", 3));    // larger than allowed
    // Unlike holdsRequestedPath, read refuses every link, including one whose target is inside.
    EXPECT_FALSE(confined->read(tests + "in.TST", 100)); // a link, even to a file inside
    EXPECT_FALSE(confined->read(tests + "out.bmp", 100));
    EXPECT_FALSE(confined->read(tests + "fifo.bmp", 100)); // not a regular file: no wait either
    EXPECT_FALSE(confined->read(folder.file("OUTSIDE/secret"), 100));
}

TEST_F(ConfinedFoldersTest, AProtectedFolderBelongsToRootAndTheGroupAndIsClosedToOthers)
{
    // chown to root or to another uid needs root.
    if (::geteuid() != 0) {
        std::puts("SKIPPED: the ownership of folders is checked as root only");
        GTEST_SKIP();
    }
    const QString tests = folder.file("TESTS");
    const QByteArray path = QFile::encodeName(tests);
    ASSERT_EQ(::chown(path.constData(), 0, 0), 0);
    // 02770 is setgid with full rights for owner and group and none for others.
    ASSERT_EQ(::chmod(path.constData(), 02770), 0);
    // The second argument is the expected group; 0 matches the chown above.
    const Result<void> protectedTests = checkProtectedDataFolder(tests, 0);
    EXPECT_TRUE(protectedTests) << protectedTests.reason().toStdString();
    EXPECT_FALSE(checkProtectedDataFolder(tests, 4242)); // another group
    // 02772 differs from 02770 only by the others' write bit.
    ASSERT_EQ(::chmod(path.constData(), 02772), 0);
    EXPECT_FALSE(checkProtectedDataFolder(tests, 0)); // writable by others
    // Owner uid 4242, group still 0.
    ASSERT_EQ(::chown(path.constData(), 4242, 0), 0);
    ASSERT_EQ(::chmod(path.constData(), 02770), 0);
    EXPECT_FALSE(checkProtectedDataFolder(tests, 0)); // not root's
    EXPECT_FALSE(checkProtectedDataFolder(folder.file("MISSING"), 0));

    const QByteArray installation = QFile::encodeName(folder.path());
    // With group 4242 the installation folder passes at 0755 but fails at 0775 once it becomes
    // group-writable.
    ASSERT_EQ(::chmod(installation.constData(), 0755), 0);
    const Result<void> protectedInstallation =
        checkProtectedInstallationFolder(folder.path(), 4242);
    EXPECT_TRUE(protectedInstallation) << protectedInstallation.reason().toStdString();
    ASSERT_EQ(::chmod(installation.constData(), 0775), 0);
    EXPECT_FALSE(checkProtectedInstallationFolder(folder.path(), 4242));
}

} // namespace
} // namespace examora::broker
