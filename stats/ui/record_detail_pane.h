#pragma once
// The detail pane beside the results list (`Panel40`): the page "Запись"
// with the shown record as its file stands (who, which test, the state of an
// open attempt, the three summary lines and one row per question) and the
// page "Анализ вопросов". A record whose file cannot be read shows why
// instead of the record shown before.

#include "stats/core/result_list.h"

#include "common/core/result.h"

#include <QWidget>

class QLabel;
class QTabWidget;
class QTableWidget;

namespace examora::stats {

class ItemAnalysisPage;

class RecordDetailPane : public QWidget
{
    Q_OBJECT
public:
    explicit RecordDetailPane(QWidget* parent = nullptr);

    // Reads and shows the file at `path`, listed as `row`; the reason when it cannot be read.
    Result<void> showRecord(const QString& path, const ResultRow& row);
    // The state word of an open attempt ("идёт", "прервана"), hidden for an ended one.
    void showAttemptState(const ResultRow& row);
    void showRecordPage();
    bool analysisShown() const;
    ItemAnalysisPage* analysisPage() const { return m_analysisPage; }
    void fitColumns();

Q_SIGNALS:
    // Another page came in sight.
    void pageChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showUnreadable(const QString& reason);

    QTabWidget* m_book = nullptr;    // TabbedNotebook2
    QWidget* m_recordPage = nullptr; // "Запись"
    QLabel* m_unreadLabel = nullptr; // why the record cannot be shown
    QLabel* m_stateCaption = nullptr;
    QLabel* m_stateLabel = nullptr;
    QTableWidget* m_questions = nullptr; // StringGrid2
    QLabel* m_nameLabels[2] = {};        // Label11 (grey), Label14 (navy)
    QLabel* m_testLabels[2] = {};        // Label12 (grey), Label13 (navy)
    QLabel* m_summary[3] = {};           // Label6, Label7, Label8
    ItemAnalysisPage* m_analysisPage = nullptr;
};

} // namespace examora::stats
