// The tester: a student logs in, picks a test from the catalogue and takes it.

#include "tester_program.h"

#include "tester/core/tester_backend.h"

#include "common/ui/program_start.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    examora::prepareProgramStart(application, QStringLiteral("TPassInP"), [] {
        return examora::tester::personsFolderShown(QDir::currentPath());
    });
    application.setApplicationName(QStringLiteral("Examora"));
    application.setQuitOnLastWindowClosed(false);
    examora::tester::TesterProgram program;
    program.start();
    return application.exec();
}
