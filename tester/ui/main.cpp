// The tester: a student logs in, picks a test from the catalogue and takes it.

#include "tester_program.h"

#include "common/ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    examora::prepareProgramStart(application, QStringLiteral("TPassInP"));
    application.setApplicationName(QStringLiteral("Examora"));
    application.setQuitOnLastWindowClosed(false);
    examora::tester::TesterProgram program;
    program.start();
    return application.exec();
}
