// The statistics program: a teacher or an administrator logs in and browses the results.

#include "stats/core/stats_texts.h"
#include "stats/ui/stats_program.h"

#include "common/ui/program_start.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    examora::prepareProgramStart(application, QStringLiteral("TPassInP"));
    application.setApplicationName(examora::stats::kStatsTitle);
    application.setApplicationDisplayName(examora::stats::kStatsTitle);
    examora::stats::StatsProgram program;
    program.start();
    return application.exec();
}
