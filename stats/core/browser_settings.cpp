/*
 * Small pure rules of the results browser: the role check defers to the shared admission rule for
 * the statistics program, refresh choices map to timer milliseconds, and column widths follow the
 * list or grid width.
 */
#include "browser_settings.h"

#include "common/core/accounts.h"
#include "common/core/formats.h"
#include "common/core/login.h"

#include <algorithm>

namespace examora::stats {

bool roleMaySeeResults(const QString& role)
{
    return isRoleAdmitted(LoginProgram::Statistics, role);
}

std::optional<int> autoRefreshInterval(AutoRefreshChoice choice)
{
    switch (choice) {
    case AutoRefreshChoice::Off:
        return std::nullopt;
    case AutoRefreshChoice::EverySecond:
        return 1000;
    case AutoRefreshChoice::EveryTenSeconds:
        return 10000;
    case AutoRefreshChoice::EveryMinute:
        return 60000;
    case AutoRefreshChoice::EveryTenMinutes:
        return 600000;
    }
    return std::nullopt;
}

int nameColumnWidth(int listWidth)
{
    // Half of what exceeds 275, rounded half to even and never below 0: a 576-wide list gives 301
    // × 0.5 = 150.5, rounded to 150.
    return std::max(0, static_cast<int>(roundHalfEven((listWidth - 275) * 0.5)));
}

int nameColumnWidthBesideScores(int listWidth)
{
    return std::max(100, nameColumnWidth(listWidth - kScoreColumnWidth - kDateColumnWidth));
}

int questionColumnWidth(int gridWidth)
{
    return gridWidth > 200 ? gridWidth - 200 : 0;
}

QString loggedInHint(const QString& userName, const QString& role)
{
    return userName + QStringLiteral(" (") + role + u')';
}

} // namespace examora::stats
