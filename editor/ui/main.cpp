// The editor: a teacher or an administrator logs in and writes tests.

#include "editor_program.h"

#include "common/ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    examora::prepareProgramStart(application, QStringLiteral("TPassInP"));
    application.setApplicationName(QStringLiteral("Quorvel"));
    application.setQuitOnLastWindowClosed(false);
    examora::editor::EditorProgram program;
    program.start();
    return application.exec();
}
