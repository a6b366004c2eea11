// Opening a document on a real X server, where Qt hands it to xdg-open: a
// desktop with no program for the document's type makes the opening fail,
// so that the program can say where the document is instead of doing nothing.

#include "common/ui/qt_platform_services.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace examora;

TEST(QtPlatformServicesX11, OpeningADocumentThatNoProgramTakesFails)
{
    TempFolder folder;
    const QString bin = folder.makeFolder("bin/");
    // xdg-open fails as it does when nothing opens the type; xdg-mime names the program
    // that the script in `program` gives.
    const QString program = folder.write("program", "");
    const auto script = [&](const QString& name, const QByteArray& body) {
        const QString path = folder.write("bin/" + name, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    script("xdg-open", "exit 3\n");
    script("xdg-mime", "cat '" + program.toUtf8() + "'\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ':' + path);
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
    const QString report = folder.write("Отчёт.pdf", "%PDF-1.4\n");

    QtPlatformServices services;
    EXPECT_FALSE(services.openDocument(report));

    folder.write("program", "viewer.desktop\n");
    EXPECT_TRUE(services.openDocument(report));
}
