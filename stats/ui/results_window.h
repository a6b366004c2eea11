#pragma once
// The results browser `TForm1` of the statistics program.
//
// Data flow: each activation runs the gate (admitUser): a new login of an
// Administrator or Teacher opens it with one loading pass; anybody else gets
// the (modal) login dialog and a window that shows no record and ignores
// every command but the exit. A pass (LoadResultList: the login,
// "Обновить данные", the auto-refresh timer, a deletion, an export) asks the
// kept ResultCatalogue for the rows of the ResultsFolder that pass the filter
// controls; the list's ResultsTableModel takes only the rows of new, gone and
// changed files, so the view keeps its scroll position and the shown record;
// the window grows the two filter lists, writes the count label and has the
// RecordDetailPane read the shown record again when its file changed. No pass
// runs while a message box or dialog of the window is open (ModalDepth).
// The rows are shown sorted by the column whose heading was clicked last (the
// core sorts; the order survives every pass). The page "Анализ вопросов"
// beside "Запись" shows the core's item analysis of the filter's test (or the
// shown record's test) over the listed closed attempts, whose question blocks
// an AttemptItemsCache keeps between passes. ResultsExports writes the
// analysis, every attempt's positions and the results as CSV, and the core's
// report as a PDF. The window only wires these parts together.

#include "stats/core/attempt_items_cache.h"
#include "stats/core/browser_settings.h"
#include "stats/core/result_catalogue.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_list.h"
#include "stats/core/sort_key.h"
#include "stats/ui/modal_depth.h"
#include "stats/ui/results_exports.h"

#include "common/core/login_gate.h"
#include "common/ui/program_end.h"

#include <QDateTime>
#include <QMainWindow>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QLabel;
class QTableView;
class QTimer;

namespace examora {
class LoginDialog;
class OptionsDialog;
class RoundButton;
} // namespace examora

namespace examora::stats {

class RecordDetailPane;
class ResultsTableModel;
class TimeWindowStrip;

class ResultsWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);
    ~ResultsWindow() override;

    // The dialogs are created after the main window, in the program's order.
    void setDialogs(LoginDialog* login, QWidget* aboutBox, OptionsDialog* options);
    // The clock of the passes (tests fix it).
    void setClock(std::function<QDateTime()> clock);
    // What ending the program does; by default the application quits.
    void setEndProgramHandler(std::function<void()> handler);

    QString shownRecordPath() const { return m_shownRecordPath; }
    QTimer* timer() const { return m_timer; }

public Q_SLOTS:
    void admitUser();
    void LoadResultList();
    void showSelectedRecord();
    void refreshNow();
    void autoRefreshTick();
    void autoRefreshOff();
    void autoRefreshEverySecond();
    void autoRefreshEveryTenSeconds();
    void autoRefreshEveryMinute();
    void autoRefreshEveryTenMinutes();
    void deleteShownRecord();
    void exportResultsCsv();
    void exportItemAnalysisCsv();
    void exportQuestionRowsCsv();
    void printReport();
    void showSettings();
    void showAbout();
    void showHelp();
    void exitProgram();
    void logInAgain();
    void sortByColumn(int column);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setStartingSizes();
    QWidget* buildLeftPane();
    QWidget* buildTopStrip(QWidget* parent);
    void buildMenu();
    QAction* addAutoRefreshChoice(QMenu* menu, const QString& name, const QString& caption,
                                  AutoRefreshChoice choice);
    void chooseAutoRefresh(AutoRefreshChoice choice);
    void startTimerUnlessOff();
    ResultFilter currentFilter() const;
    void showDetail(bool fromClick);
    void fitFilterBoxes();
    void fitListColumns();
    void fitDetailColumns();
    void openGate();
    void closeGate();
    // Shows `next` (sorted) in the list, touching only the rows that changed; true when any did.
    bool showRows(const QList<ResultRow>& next);
    int currentRow() const;
    void setCurrentRow(int row);
    void growFilterLists();
    // Runs a message box or dialog; no pass runs while it is open.
    template <typename Show> auto whileModal(Show show);
    // The item analysis of the test chosen at the last pass (or of the shown record), when its
    // page is in sight or when asked.
    void refreshAnalysis(bool evenIfHidden = false);
    bool admitted() const;

    LoginDialog* m_login = nullptr;
    QWidget* m_aboutBox = nullptr;
    OptionsDialog* m_options = nullptr;
    std::function<QDateTime()> m_clock;
    ProgramEnd m_end;

    QWidget* m_leftPane = nullptr;            // Panel1
    QWidget* m_pagePanel = nullptr;           // Panel3
    QWidget* m_filterPanel = nullptr;         // Panel13
    QFrame* m_splitter = nullptr;             // Panel12
    RecordDetailPane* m_detailPane = nullptr; // Panel40
    TimeWindowStrip* m_timeWindow = nullptr;  // Panel11
    RoundButton* m_picture = nullptr;         // Image1: the login picture
    QComboBox* m_testBox = nullptr;           // ComboBox1
    QComboBox* m_groupBox = nullptr;          // ComboBox2
    QTableView* m_list = nullptr;             // StringGrid1
    ResultsTableModel* m_model = nullptr;     // the rows as shown: sorted by m_sort
    QLabel* m_countLabel = nullptr;           // Panel7
    QLabel* m_shownPathLabel = nullptr;       // Label15
    QAction* m_deleteAction = nullptr;        // N2
    QList<QAction*> m_dataCommands;           // inert until a login admits the user
    QTimer* m_timer = nullptr;                // Timer1
    AutoRefreshChoice m_autoRefresh = kAutoRefreshAtStart;
    QList<QAction*> m_autoRefreshActions;
    FilterEntries m_testEntries{kAllTests};
    FilterEntries m_groupEntries{kAllGroups};
    ResultCatalogue m_catalogue;
    QString m_shownRecordPath;
    ResultRow m_shownRow; // the list row of ShownRecordPath, as the pass that listed it gave it
    LoginGate m_gate{LoginProgram::Statistics};
    bool m_passRunning = false;
    bool m_showingRows = false; // the list follows a pass: its moves are no clicks
    ModalDepth m_modal;
    ResultsExports m_exports{m_modal};
    QList<ResultRow> m_listedRows; // the last pass's rows, in the folder's order
    ResultFilter m_listedFilter;   // the filter of the last pass
    TableSort m_sort;
    AttemptItemsCache m_attemptItems;
    QList<SkippedResultFile> m_listedSkipped;   // by the last pass
    QList<SkippedResultFile> m_analysisSkipped; // by the last analysis
    int m_splitterPressX = 0;
};

} // namespace examora::stats
