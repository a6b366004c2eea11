// The pictures of a test: a save copies every one the test names beside the
// saved file, and a chosen file never silently loses against a file of the
// same name in the tests folder.

#include "editor_fixtures.h"

#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/number_list_file.h"
#include "editor/core/pictures.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace examora::editor::testing {
namespace {

// A test in TESTS/ with a texture and two variants, each with a picture, the
// second one not on screen.
class SavedPictures : public ::testing::Test
{
protected:
    // The setup writes three pictures into TESTS/, gives each of two variant blocks a picture
    // block, builds the text from both blocks and opens it, so every test starts from a document
    // whose tests folder is TESTS/.
    void SetUp() override
    {
        m_folder.write("TESTS/first.bmp", "first");
        m_folder.write("TESTS/second.bmp", "second");
        m_folder.write("TESTS/wall.bmp", "wall");
        QStringList first = variantBlock("1", {"Первый"});
        QStringList second = variantBlock("2", {"Второй"});
        // The six picture lines go four lines before the end of each variant block: the picture
        // marker, the file name, then four numbers taken as they stand.
        insertLines(first, first.size() - 4, {"#>Картинка:", "first.bmp", "10", "10", "1", "1"});
        insertLines(second, second.size() - 4, {"#>Картинка:", "second.bmp", "10", "10", "1", "1"});
        m_text = testTextWith({first, second});
        // Index 9 of the assembled text is overwritten with the texture name, so a save must also
        // carry wall.bmp along with the two variant pictures.
        m_text[9] = "wall.bmp";
        openOriginal();
    }

    void openOriginal()
    {
        // ASSERT_TRUE in a void helper only leaves the helper, so a failed open is reported but
        // the calling test keeps running.
        ASSERT_TRUE(m_editor.openTestText(m_text, m_folder.file("TESTS/")).opened());
    }

    // The saved file opened by a fresh editor, as the next session would.
    OpenOutcome reopen(const QString& path)
    {
        // A separate editor over the same temporary folder shares nothing with m_editor, so a
        // successful open shows that the saved file and the copies beside it are enough by
        // themselves.
        TestEditor fresh(environmentIn(m_folder));
        return fresh.openTestFile(path);
    }

    TempFolder m_folder;
    QStringList m_text;
    // Declared after m_folder, so members are initialised in that order and the folder exists
    // before environmentIn reads it.
    TestEditor m_editor{environmentIn(m_folder)};
};

TEST_F(SavedPictures, SavingIntoAnotherFolderCopiesEveryPictureAndTheTexture)
{
    // One target lies below TESTS/ and one outside it; both must receive their own copies.
    for (const QString& target : {QString("TESTS/sub/a.tst"), QString("other/b.tst")}) {
        SCOPED_TRACE(target.toStdString());
        // The folder path returned here is joined directly to file names below and is compared
        // with the document's tests folder after the save.
        const QString folder = m_folder.makeFolder(folderOf(target));
        const Result<SavedTest> saved = m_editor.saveTestFile(m_folder.file(target));
        ASSERT_TRUE(saved) << saved.reason().toStdString();
        EXPECT_FALSE(saved->cancelled);
        EXPECT_TRUE(saved->warning.isEmpty());
        // Each picture holds its own name without the extension: "first.bmp" has size 9, left(5)
        // gives "first", which is what SetUp wrote.
        for (const QString name : {"first.bmp", "second.bmp", "wall.bmp"})
            EXPECT_EQ(readWholeFile(folder + name, FileKind::Picture).bytes,
                      name.left(name.size() - 4).toUtf8())
                << name.toStdString();
        // After a save, the document's tests folder follows the new file, so later pictures
        // resolve from there.
        EXPECT_EQ(m_editor.document().currentTestsFolder, folder);
        EXPECT_FALSE(m_editor.hasUnsavedChanges());
        const OpenOutcome opened = reopen(saved->path);
        EXPECT_TRUE(opened.opened()) << opened.fullMessage().toStdString();
        // The original is opened again so that the second target is saved from TESTS/ and not from
        // the first target's folder.
        openOriginal();
    }
}

TEST_F(SavedPictures, NameTakenInTheNewFolderAsksAndKeepsBothOrReplaces)
{
    struct Case
    {
        ClashAnswer answer;
        bool written;
        QString secondInText; // the name the saved text gives the second picture
        QByteArray oldFile;   // other/second.bmp afterwards
    } cases[] = {
        {ClashAnswer::KeepBoth, true, "second_2.bmp", "theirs"},
        {ClashAnswer::Replace, true, "second.bmp", "second"},
        {ClashAnswer::Cancel, false, "", "theirs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        // Each case reopens the original because a previous save moves the document's tests folder
        // into its target.
        openOriginal();
        TempFolder target;
        target.write("second.bmp", "theirs");
        target.write("first.bmp", "first"); // the same content: kept without a question
        QStringList asked;
        const Result<SavedTest> saved =
            m_editor.saveTestFile(target.file("t.tst"), [&](const QString& name, const QString&) {
                asked.append(name);
                return c.answer;
            });
        EXPECT_EQ(asked, QStringList{"second.bmp"});
        ASSERT_TRUE(saved) << saved.reason().toStdString();
        // A cancel is still a successful result, but with cancelled set and no t.tst on disk.
        EXPECT_EQ(!saved->cancelled, c.written);
        EXPECT_EQ(QFileInfo::exists(target.file("t.tst")), c.written);
        // Replace overwrites the old file with "second"; KeepBoth and Cancel leave "theirs" in
        // place.
        EXPECT_EQ(target.read("second.bmp"), c.oldFile);
        if (c.written) {
            const NumberListFile file =
                readNumberListFile(target.file("t.tst"), FileKind::TestFile);
            // Under KeepBoth the saved text must name the free copy second_2.bmp, and that copy
            // must hold the test's own picture.
            EXPECT_TRUE(file.lines.contains(c.secondInText));
            EXPECT_EQ(target.read(c.secondInText), "second");
            EXPECT_TRUE(reopen(saved->path).opened());
        }
        openOriginal();
    }
}

TEST_F(SavedPictures, PictureFoundNowhereIsNamedButTheTestIsWritten)
{
    // With one picture found nowhere, the save still writes the test, names the lost file in its
    // warning and copies the rest.
    QFile::remove(m_folder.file("TESTS/second.bmp"));
    TempFolder target;
    const Result<SavedTest> saved = m_editor.saveTestFile(target.file("t.tst"));
    ASSERT_TRUE(saved) << saved.reason().toStdString();
    EXPECT_FALSE(saved->cancelled);
    EXPECT_TRUE(saved->warning.contains("second.bmp"));
    EXPECT_EQ(target.read("first.bmp"), "first");
}

TEST(ChosenPicture, NameTakenInTheTestsFolderIsDecidedByTheAuthor)
{
    struct Case
    {
        const char* name;
        QByteArray inFolder; // content of TESTS/pic.bmp before; empty: none
        ClashAnswer answer;
        bool asked;
        QString used; // relative path the test uses afterwards; empty: cancelled
        QByteArray folderFile;
    } cases[] = {
        {"no file of that name", "", ClashAnswer::Cancel, false, "elsewhere/pic.bmp", ""},
        {"the same content", "mine", ClashAnswer::Cancel, false, "TESTS/pic.bmp", "mine"},
        {"replace", "old", ClashAnswer::Replace, true, "TESTS/pic.bmp", "mine"},
        {"keep both", "old", ClashAnswer::KeepBoth, true, "TESTS/pic_2.bmp", "old"},
        {"cancel", "old", ClashAnswer::Cancel, true, "", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const QString source = folder.write("elsewhere/pic.bmp", "mine");
        const QString tests = folder.makeFolder("TESTS/");
        // An empty inFolder means TESTS/pic.bmp is never created.
        if (!c.inFolder.isEmpty())
            folder.write("TESTS/pic.bmp", c.inFolder);
        bool asked = false;
        const Result<PicturePlacement> placement =
            placeChosenPicture(source, tests, [&](const QString&, const QString&) {
                asked = true;
                return c.answer;
            });
        // The callback must run only when a file of that name with different content is already in
        // TESTS/.
        EXPECT_EQ(asked, c.asked);
        ASSERT_TRUE(placement) << placement.reason().toStdString();
        // The placement is cancelled exactly when the case expects no used path.
        EXPECT_EQ(placement->cancelled, c.used.isEmpty());
        if (!c.used.isEmpty()) {
            EXPECT_EQ(placement->path, folder.file(c.used));
            // Whatever path is used afterwards must hold the chosen content "mine".
            EXPECT_EQ(folder.read(c.used), "mine");
        }
        if (!c.folderFile.isEmpty()) {
            EXPECT_EQ(folder.read("TESTS/pic.bmp"), c.folderFile);
        }
    }
}

// With pic.bmp and pic_2.bmp both taken, KeepBoth must give pic_3.bmp, and the generated text must
// name that copy while pic.bmp keeps "old".
TEST(ChosenPicture, KeptCopyIsWhatTheGeneratedTextNames)
{
    TempFolder folder;
    folder.write("TESTS/pic.bmp", "old");
    folder.write("TESTS/pic_2.bmp", "older");
    const QString source = folder.write("elsewhere/pic.bmp", "mine");
    TestEditor editor(environmentIn(folder));
    const Result<PicturePlacement> placement =
        placeChosenPicture(source, editor.document().currentTestsFolder,
                           [](const QString&, const QString&) { return ClashAnswer::KeepBoth; });
    ASSERT_TRUE(placement) << placement.reason().toStdString();
    EXPECT_EQ(fileNameOf(placement->path), "pic_3.bmp");
    editor.document().variant.picturePath = placement->path;
    ASSERT_TRUE(editor.generate());
    EXPECT_TRUE(editor.text().contains("pic_3.bmp"));
    EXPECT_EQ(folder.read("TESTS/pic_3.bmp"), "mine");
    EXPECT_EQ(folder.read("TESTS/pic.bmp"), "old");
}

TEST(ChosenPicture, NameLongerThanALineIsCopiedUnderAShortenedName)
{
    TempFolder folder;
    // The source name is 70 letters plus ".bmp", 74 characters; the expected copy is cut to 59
    // letters plus ".bmp", 63 characters.
    const QString longName = QString(70, u'к') + ".bmp";
    const QString source = folder.write("elsewhere/" + longName, "mine");
    const QString tests = folder.makeFolder("TESTS/");
    const QString shortened = QString(59, u'к') + ".bmp";
    const auto never = [](const QString&, const QString&) { return ClashAnswer::Cancel; };
    // The callback always answers Cancel; the second run must still come back with the same
    // shortened path, because the copy there already holds the same content.
    for (int run = 0; run < 2; ++run) { // the second time the copy is there already
        const Result<PicturePlacement> placement = placeChosenPicture(source, tests, never);
        ASSERT_TRUE(placement) << placement.reason().toStdString();
        EXPECT_EQ(placement->path, tests + shortened);
        EXPECT_EQ(folder.read("TESTS/" + shortened), "mine");
    }
    // Now the shortened name is taken by different content, and the expected result is a free name
    // of 55 letters plus "_2.bmp", 61 characters, within the 63 checked below.
    folder.write("elsewhere/" + longName, "another");
    const Result<PicturePlacement> other = placeChosenPicture(source, tests, never);
    ASSERT_TRUE(other) << other.reason().toStdString();
    EXPECT_EQ(other->path, tests + QString(55, u'к') + "_2.bmp");
    EXPECT_LE(fileNameOf(other->path).size(), 63);

    // A copy that cannot be written gives its reason and places nothing.
    const Result<PicturePlacement> nowhere =
        placeChosenPicture(source, folder.file("missing/"), never);
    EXPECT_FALSE(nowhere.ok());
    EXPECT_FALSE(nowhere.reason().isEmpty());

    TestEditor editor(environmentIn(folder));
    editor.document().variant.picturePath = other->path;
    ASSERT_TRUE(editor.generate());
    // Generating with the shortened path must cut no line, so the name fits the text.
    EXPECT_TRUE(editor.lastGeneration().cutLines.isEmpty());
}

TEST(ChosenPicture, FreeNames)
{
    TempFolder folder;
    folder.write("Схема.BMP", "x");
    folder.write("схема_2.bmp", "x");
    folder.write("noext", "x");
    // The lowercase схема_2.bmp counts as taken, so the next free name is _3, keeping the
    // extension's original case; a name without a dot gets the suffix at its end, and "a.b.ico" is
    // split at its last dot.
    EXPECT_EQ(freePictureName(folder.path(), "Схема.BMP"), "Схема_3.BMP");
    EXPECT_EQ(freePictureName(folder.path(), "noext"), "noext_2");
    EXPECT_EQ(freePictureName(folder.path(), "a.b.ico"), "a.b_2.ico");
}

TEST(PictureLookup, FileThatIsNoPictureIsReportedAsSuch)
{
    TempFolder folder;
    TestEditor editor(environmentIn(folder));
    folder.write("TESTS/bad.bmp", "not a picture");
    EditorEnvironment environment = environmentIn(folder);
    // The strict editor's picture check rejects any path ending in bad.bmp, so an existing but
    // rejected file and a missing file must fail with different reasons.
    environment.pictureCheck = [](const QString& path) { return !path.endsWith("bad.bmp"); };
    TestEditor strict(environment);
    for (const char* name : {"bad.bmp", "none.bmp"}) {
        SCOPED_TRACE(name);
        QStringList text = newTestText();
        // The picture block goes in at index 32 of a new test's text.
        insertLines(text, 32, {"#>Картинка:", name, "10", "10", "1", "1"});
        const OpenOutcome outcome = strict.openTestText(text, folder.file("TESTS/"));
        ASSERT_FALSE(outcome.opened());
        // bad.bmp exists on disk and none.bmp does not, so exactly one of the two reason fragments
        // may appear.
        const bool exists = QString(name) == "bad.bmp";
        EXPECT_EQ(outcome.reason.contains("не картинка"), exists) << outcome.reason.toStdString();
        EXPECT_EQ(outcome.reason.contains("нет файла"), !exists) << outcome.reason.toStdString();
    }
}

} // namespace
} // namespace examora::editor::testing
