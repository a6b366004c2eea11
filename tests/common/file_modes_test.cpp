// The modes of the folders and files the suite creates: set from the folder's
// role, whatever the umask.

#include "common/core/file_io.h"
#include "common/core/lab_layout.h"
#include "common/core/number_list_file.h"
#include "tests/support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace examora;

namespace {

// Uses lstat so it reads the path itself, not a link target. It keeps only the permission,
// setuid/setgid and sticky bits (07777) and returns 0 on failure, which matches no expected mode.
uint modeOf(const QString& path)
{
    struct stat entry
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return 0;
    return entry.st_mode & 07777;
}

// Sets the process umask for the life of the object.
class UmaskScope
{
public:
    // umask returns the previous mask, and the destructor restores it even when an ASSERT leaves
    // the test early.
    explicit UmaskScope(mode_t mask) : m_saved(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_saved); }

private:
    mode_t m_saved;
};

} // namespace

TEST(FileModes, AFileTakesTheModeItsFolderGives)
{
    struct Case
    {
        const char* folder;
        uint folderMode;
        uint fileMode;
    };
    // Both sticky folders, though writable by everyone, give 0640, the same as a private 0700
    // folder. Group-writable setgid folders give group-writable files.
    const Case cases[] = {
        {"direct SYSTEM, PASSWORD, TESTS", 02775, 0664},
        {"direct RESULT: a drop folder", 03777, 0640},
        {"protected folders", 02770, 0660},
        {"a home folder others may read", 0755, 0644},
        {"a private folder", 0700, 0640},
        {"/tmp", 01777, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(newFileModeIn(c.folderMode), c.fileMode);
    }
    // In the Direct layout only RESULT gets 03777, while under Protected every layout folder is
    // 02770.
    EXPECT_EQ(layoutFolderMode(LabLayout::Direct, "SYSTEM"), 02775u);
    EXPECT_EQ(layoutFolderMode(LabLayout::Direct, "PASSWORD"), 02775u);
    EXPECT_EQ(layoutFolderMode(LabLayout::Direct, "TESTS"), 02775u);
    EXPECT_EQ(layoutFolderMode(LabLayout::Direct, "RESULT"), 03777u);
    for (const QString& folder : kLayoutFolders)
        EXPECT_EQ(layoutFolderMode(LabLayout::Protected, folder), 02770u);
}

// Key files, tests, path files and result files as their writers create them,
// under the umask of a careless shell (0) and of a careful one (077).
TEST(FileModes, WritersSetModesWhateverTheUmask)
{
    // A zero umask and 077 must give the same modes, so the writers set modes explicitly instead
    // of inheriting them from the umask.
    for (const mode_t mask : {mode_t(0), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const UmaskScope scope(mask);
        TempFolder folder;
        struct Layout
        {
            const char* folder;
            LabLayout layout;
        };
        for (const Layout& layout :
             {Layout{"direct/", LabLayout::Direct}, Layout{"protected/", LabLayout::Protected}}) {
            const QString root = folder.file(QString::fromLatin1(layout.folder));
            for (const QString& name : kLayoutFolders) {
                // Each folder is created with its layout mode and checked, so the setgid and
                // sticky bits survive either umask.
                ASSERT_TRUE(makeFolderWithMode(root + name, layoutFolderMode(layout.layout, name)));
                EXPECT_EQ(modeOf(root + name), layoutFolderMode(layout.layout, name))
                    << name.toStdString();
            }
            const bool direct = layout.layout == LabLayout::Direct;
            ASSERT_TRUE(writeNumberListFile(root + "PASSWORD/00000001.KEY", {"1", "Студент"}).ok());
            ASSERT_TRUE(writeNumberListFile(root + "TESTS/A.TST", {"=>ТЕСТ"}).ok());
            ASSERT_TRUE(
                writeFileAtomically(root + "SYSTEM/RES.PTH", "{PathOfRun}\\RESULT\\\r\n").ok());
            // A result file: created exclusively, then rewritten whole.
            ASSERT_TRUE(createFileExclusively(root + "RESULT/00000001.000"));
            // The exclusively created file already has its final mode before anything is written:
            // 0640 in the Direct RESULT folder and 0660 under Protected.
            EXPECT_EQ(modeOf(root + "RESULT/00000001.000"), direct ? 0640u : 0660u);
            // Rewriting the same result file keeps that mode, which the table below checks.
            ASSERT_TRUE(writeNumberListFile(root + "RESULT/00000001.000", {"ОТКРЫТ"}).ok());
            const struct
            {
                const char* file;
                uint direct;
                uint protectedMode;
            } files[] = {
                {"PASSWORD/00000001.KEY", 0664, 0660},
                {"TESTS/A.TST", 0664, 0660},
                {"SYSTEM/RES.PTH", 0664, 0660},
                {"RESULT/00000001.000", 0640, 0660},
            };
            for (const auto& file : files) {
                SCOPED_TRACE(file.file);
                EXPECT_EQ(modeOf(root + file.file), direct ? file.direct : file.protectedMode);
            }
        }
    }
}

TEST(FileModes, ARewriteTakesTheFoldersModeNotTheOldFiles)
{
    TempFolder folder;
    const QString tests = folder.makeFolder("TESTS");
    // chmod sets 02775 on the folder directly, so newFileModeIn has a known folder mode to work
    // from.
    ASSERT_EQ(::chmod(QFile::encodeName(tests).constData(), 02775), 0);
    const QString path = tests + "/A.TST";
    ASSERT_TRUE(writeFileAtomically(path, "first").ok());
    // The first file is narrowed to 0600. The rewrite still comes out as 0664, taken from the
    // folder, so the new file does not copy the old one's mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_TRUE(writeFileAtomically(path, "second").ok());
    EXPECT_EQ(modeOf(path), 0664u);
    EXPECT_EQ(folder.read("TESTS/A.TST"), "second");
}

TEST(FileModes, ExclusiveCreationNeverFollowsALink)
{
    TempFolder folder;
    const QString target = folder.file("elsewhere");
    // A dangling link sits where the result file would be created.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(folder.file("00000001.000")).constData()),
              0);
    // Creation fails instead of writing through the link, and the link's target is never created.
    EXPECT_FALSE(createFileExclusively(folder.file("00000001.000")));
    EXPECT_FALSE(QFile::exists(target));
}
