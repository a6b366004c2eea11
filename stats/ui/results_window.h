#pragma once
// The results browser `TForm1` of the statistics program.
//
// Data flow: each activation runs the gate (FormActivate): a new login of an
// Administrator or Teacher opens it with one loading pass; anybody else gets
// the (modal) login dialog and a window that shows no record and ignores
// every command but the exit. A pass (LoadResultList: the login,
// "Обновить данные", the auto-refresh timer, a deletion, an export) asks the
// kept ResultCatalogue for the rows of the ResultsFolder that pass the filter
// controls; the window updates only the grid rows of new, gone and changed
// files, keeps the scroll position and the shown record, grows the two
// filter lists, writes the count label and refreshes the detail pane
// (StringGrid1DblClick) when its file changed. No pass runs while a message
// box or dialog of the window is open.
// The rows are shown sorted by the column whose heading was clicked last (the
// core sorts; the order survives every pass). The page "Анализ вопросов"
// beside "Запись" shows the core's item analysis of the filter's test (or the
// shown record's test) over the listed closed attempts, whose question blocks
// an AttemptItemsCache keeps between passes. The export menu writes the
// analysis and every attempt's positions as CSV; "Печать отчёта" writes the
// core's report as a PDF and opens it.

#include "stats/core/attempt_items_cache.h"
#include "stats/core/browser_settings.h"
#include "stats/core/result_catalogue.h"
#include "stats/core/result_filter.h"
#include "stats/core/result_list.h"
#include "stats/core/sort_key.h"

#include "common/core/login_gate.h"
#include "common/ui/program_end.h"

#include <QDateTime>
#include <QMainWindow>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QLabel;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace examora {
class LoginDialog;
class OptionsDialog;
} // namespace examora

namespace examora::stats {

class ItemAnalysisPage;
class LoginPicture;

class ResultsWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);

    // The dialogs are created after the main window, in the program's order.
    void setDialogs(LoginDialog* login, QWidget* aboutBox, OptionsDialog* options);
    // The clock of the passes (tests fix it).
    void setClock(std::function<QDateTime()> clock);
    // What ending the program does; by default the application quits.
    void setEndProgramHandler(std::function<void()> handler);

    QString shownRecordPath() const { return m_shownRecordPath; }
    QTimer* timer() const { return m_timer; }

public Q_SLOTS:
    void FormActivate();
    void LoadResultList();
    void StringGrid1DblClick();
    void N4Click();
    void Timer1Timer();
    void N6Click();
    void N11Click();
    void N101Click();
    void N12Click();
    void N102Click();
    void N2Click();
    void ExportCsvClick();
    void N9Click();
    void N8Click();
    void Examora1Click();
    void N3Click();
    void SpeedButton1Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void SpinEdit4Change();
    void ListHeadingClick(int column);
    void ExportItemAnalysisClick();
    void ExportQuestionRowsClick();
    void PrintReportClick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    QWidget* buildLeftPane();
    QWidget* buildTopStrip(QWidget* parent);
    QWidget* buildDetailPane();
    void buildMenu();
    QAction* addAutoRefreshChoice(QMenu* menu, const QString& name, const QString& caption,
                                  AutoRefreshChoice choice);
    void chooseAutoRefresh(AutoRefreshChoice choice);
    void startTimerUnlessOff();
    void cascadeFrom(TimeWindowField field);
    TimeWindow shownTimeWindow() const;
    ResultFilter currentFilter() const;
    void showDetail(bool fromClick);
    void fitFilterBoxes();
    void fitListColumns();
    void fitDetailColumns();
    void setLoginPictureHover(bool hovered);
    void openGate();
    void closeGate();
    // Shows `next` (sorted) in the grid, touching only the rows that changed.
    void showRows(const QList<ResultRow>& next);
    void fillRow(int row, const ResultRow& record);
    void growFilterLists();
    // Runs a message box or dialog; no pass runs while it is open.
    template <typename Show> auto whileModal(Show show);
    // The item analysis of the test chosen at the last pass (or of the shown record), when its
    // page is in sight or when asked.
    void refreshAnalysis(bool evenIfHidden = false);
    bool analysisShown() const;
    bool admitted() const;
    std::optional<QString> askSavePath(const QString& caption, const QString& fileName,
                                       const QString& filter);
    // Asks for a file and writes `bytes` to it; false when cancelled or failed (said).
    // Files left out of it for being unreadable are named afterwards.
    bool saveExport(const QString& caption, const QString& fileName, const QString& filter,
                    const QByteArray& bytes, const QList<SkippedResultFile>& skipped);
    // The state word of an open attempt in the detail ("идёт", "прервана").
    void showAttemptState();

    LoginDialog* m_login = nullptr;
    QWidget* m_aboutBox = nullptr;
    OptionsDialog* m_options = nullptr;
    std::function<QDateTime()> m_clock;
    ProgramEnd m_end;

    QWidget* m_leftPane = nullptr;      // Panel1
    QWidget* m_pagePanel = nullptr;     // Panel3
    QWidget* m_filterPanel = nullptr;   // Panel13
    QFrame* m_splitter = nullptr;       // Panel12
    QWidget* m_detailPane = nullptr;    // Panel40
    QTabWidget* m_detailBook = nullptr; // TabbedNotebook2
    QWidget* m_recordPage = nullptr;    // "Запись"
    QLabel* m_stateCaption = nullptr;
    QLabel* m_stateLabel = nullptr;
    ItemAnalysisPage* m_analysisPage = nullptr;
    QSpinBox* m_spans[5] = {};           // SpinEdit1..5
    LoginPicture* m_shape = nullptr;     // Shape1
    QLabel* m_picture = nullptr;         // Image1
    QComboBox* m_testBox = nullptr;      // ComboBox1
    QComboBox* m_groupBox = nullptr;     // ComboBox2
    QTableWidget* m_list = nullptr;      // StringGrid1
    QLabel* m_countLabel = nullptr;      // Panel7
    QLabel* m_shownPathLabel = nullptr;  // Label15
    QTableWidget* m_questions = nullptr; // StringGrid2
    QLabel* m_nameLabels[2] = {};        // Label11 (grey), Label14 (navy)
    QLabel* m_testLabels[2] = {};        // Label12 (grey), Label13 (navy)
    QLabel* m_summary[3] = {};           // Label6, Label7, Label8
    QAction* m_deleteAction = nullptr;   // N2
    QList<QAction*> m_dataCommands;      // inert until a login admits the user
    QTimer* m_timer = nullptr;           // Timer1
    AutoRefreshChoice m_autoRefresh = kAutoRefreshAtStart;
    QList<QAction*> m_autoRefreshActions;
    FilterEntries m_testEntries{kAllTests};
    FilterEntries m_groupEntries{kAllGroups};
    ResultCatalogue m_catalogue;
    QString m_shownRecordPath;
    ResultRow m_shownRow; // the list row of ShownRecordPath, as the pass that listed it gave it
    LoginGate m_gate{LoginProgram::Statistics};
    bool m_passRunning = false;
    int m_modalDepth = 0;
    QList<ResultRow> m_listedRows; // the last pass's rows, in the folder's order
    ResultFilter m_listedFilter;   // the filter of the last pass
    QList<ResultRow> m_rows;       // as shown: sorted by m_sort
    TableSort m_sort;
    AttemptItemsCache m_attemptItems;
    QList<SkippedResultFile> m_listedSkipped;   // by the last pass
    QList<SkippedResultFile> m_analysisSkipped; // by the last analysis
    QString m_lastSaveFolder;                   // where the save dialogs start
    int m_splitterPressX = 0;
    bool m_spanCascading = false;
};

} // namespace examora::stats
