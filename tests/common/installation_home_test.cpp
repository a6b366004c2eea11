/*
 * Tests where the program finds its installation folder and how it makes that folder the current
 * directory. The search order is the current folder, then the EXAMORA_HOME value, then the package
 * folder. A location also records whether a SYSTEM folder was found there. enterInstallationFolder
 * changes the process-wide current directory, so the test puts the original back.
 */
#include "common/core/installation_home.h"
#include "tests/support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace examora;
using Source = InstallationLocation::Source;

namespace {

// QDir::cleanPath removes the trailing slash that TempFolder paths carry, so they compare equal to
// the folders the locator returns.
QString withoutSlash(const QString& folder)
{
    return QDir::cleanPath(folder);
}

} // namespace

TEST(LocateInstallationFolder, CurrentThenHomeThenPackageFolder)
{
    TempFolder root;
    root.makeFolder("lab/SYSTEM");
    root.makeFolder("share/SYSTEM");
    root.makeFolder("package/SYSTEM");
    root.makeFolder("plain");
    root.makeFolder("empty-home");
    const QString lab = withoutSlash(root.file("lab"));
    const QString plain = withoutSlash(root.file("plain"));
    const QString share = withoutSlash(root.file("share"));
    const QString package = withoutSlash(root.file("package"));
    const QString missing = withoutSlash(root.file("missing"));

    struct Case
    {
        const char* name;
        QString current;
        QString home;
        QString packageFolder;
        Source source;
        QString folder;
        bool holdsSystem;
    };
    // The current folder only wins when it has a SYSTEM folder. A home value is taken even without
    // SYSTEM and is resolved against the current folder. The package folder needs SYSTEM. If
    // nothing qualifies, the current folder is returned with NoneFound.
    const Case cases[] = {
        {"current folder with SYSTEM wins", lab, share, package, Source::CurrentDirectory, lab,
         true},
        {"EXAMORA_HOME", plain, share, package, Source::HomeVariable, share, true},
        {"EXAMORA_HOME relative to the current folder", plain, "../share", package,
         Source::HomeVariable, share, true},
        {"EXAMORA_HOME without SYSTEM is still taken", plain, root.file("empty-home"), package,
         Source::HomeVariable, withoutSlash(root.file("empty-home")), false},
        {"package folder", plain, "", package, Source::PackageDefault, package, true},
        {"nothing: the current folder", plain, "", missing, Source::NoneFound, plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InstallationLocation location =
            locateInstallationFolder(c.current, c.home, c.packageFolder);
        EXPECT_EQ(location.source, c.source);
        EXPECT_EQ(location.folder, c.folder);
        EXPECT_EQ(location.holdsSystem, c.holdsSystem);
    }
}

TEST(EnterInstallationFolder, ChangesTheCurrentFolderOrSaysWhyNot)
{
    TempFolder root;
    root.makeFolder("lab/SYSTEM");
    const QString before = QDir::currentPath();

    // The root has no SYSTEM folder, so the home value "gone" is taken even though that folder
    // does not exist.
    const InstallationLocation missing =
        locateInstallationFolder(root.path(), root.file("gone"), QString());
    const Result<void> entered = enterInstallationFolder(missing);
    EXPECT_FALSE(entered.ok());
    EXPECT_EQ(QDir::currentPath(), before);
    // The failure reason must name the folder that could not be entered.
    EXPECT_TRUE(entered.reason().contains(root.file("gone"))) << entered.reason().toStdString();
    EXPECT_TRUE(describeInstallationLocation(missing).contains("EXAMORA_HOME"));

    const InstallationLocation lab =
        locateInstallationFolder(root.path(), root.file("lab"), QString());
    ASSERT_TRUE(enterInstallationFolder(lab).ok());
    // The comparison uses the canonical path because the current path is reported with links
    // resolved.
    EXPECT_EQ(QDir::currentPath(), QDir(root.file("lab")).canonicalPath());
    // The current directory is shared by the whole test process, so it is restored here for the
    // tests that run after this one.
    QDir::setCurrent(before);
}
