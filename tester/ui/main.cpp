// The tester: a student logs in, picks a test from the catalogue and takes it.

#include "tester_program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Examora"));
    application.setQuitOnLastWindowClosed(false);
    examora::tester::TesterProgram program;
    program.start();
    return application.exec();
}
