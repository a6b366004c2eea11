#pragma once
// Small decisions of the results browser: who may see results, the
// auto-refresh intervals and the column widths that follow the window.

#include <QString>

#include <optional>

namespace examora::stats {

// Administrators and teachers see results; anybody else (also nobody) is asked to log in.
bool roleMaySeeResults(const QString& role);

enum class AutoRefreshChoice
{
    Off,
    EverySecond,
    EveryTenSeconds,
    EveryMinute,
    EveryTenMinutes
};
constexpr AutoRefreshChoice kAutoRefreshAtStart = AutoRefreshChoice::EveryTenSeconds;

// The timer interval in milliseconds, or nothing when the timer is stopped.
std::optional<int> autoRefreshInterval(AutoRefreshChoice choice);

// Width of each of the name and test columns of a results list `listWidth` wide.
int nameColumnWidth(int listWidth);

// The columns right of the time ratio: score and date. The time ratio's bar
// column is as wide as the answered ratio's, so that both stay in sight.
constexpr int kTimeRatioColumnWidth = 120;
constexpr int kScoreColumnWidth = 80;
constexpr int kDateColumnWidth = 125;
// The widest the left pane starts (the screen width − 310 when narrower).
constexpr int kLeftPaneWidestStart = 800;
// Width of the name and test columns when the score and date columns share
// the list: the rule above over the width that they leave, at least 100.
int nameColumnWidthBesideScores(int listWidth);
// Width of the question column of a question grid `gridWidth` wide.
int questionColumnWidth(int gridWidth);

// The hint of the login picture: "UserName (Role)".
QString loggedInHint(const QString& userName, const QString& role);

} // namespace examora::stats
