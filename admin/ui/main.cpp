#include "admin/core/admin_texts.h"
#include "admin/ui/admin_program.h"

#include "common/ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    examora::prepareProgramStart(application, QStringLiteral("TForm1"));
    application.setApplicationName(examora::admin::kApplicationTitle);
    // The program ends by its own decisions (exit question, cancelled login,
    // a student's closed record dialog), not when a window happens to close.
    application.setQuitOnLastWindowClosed(false);
    examora::admin::AdminProgram program;
    program.start();
    return application.exec();
}
