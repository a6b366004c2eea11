// The statistics program: the results browser with its login dialog, about
// box and path settings dialog, created once at start in this order.

#include "stats/ui/about_box.h"
#include "stats/ui/results_window.h"

#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"
#include "common/ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    examora::prepareProgramStart(application, QStringLiteral("TPassInP"));
    application.setApplicationName(QStringLiteral("Статистика тестирования"));
    application.setApplicationDisplayName(QStringLiteral("Статистика тестирования"));

    examora::stats::ResultsWindow window;
    examora::LoginDialog login;
    examora::stats::AboutBox about;
    examora::OptionsDialog options;
    window.setDialogs(&login, &about, &options);
    window.showMaximized();
    return application.exec();
}
