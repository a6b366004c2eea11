#pragma once
// The results window `TForm4`: the heading "СТАТИСТИКА ТЕСТА", the test's
// title, the ResultsTable as the grid `StringGrid1` (a caption row, then one
// row per position: number, question text, points, maximum, time) and the
// three summary lines of the attempt. It closes on its exit button, on
// Escape, or when it loses the focus.

#include "tester/core/attempt.h"

#include "tester/ui/window_frame.h"

class QLabel;
class QTableWidget;

namespace examora {
class RoundButton;
}

namespace examora::tester {

class ResultsWindow : public PopupWindow
{
    Q_OBJECT
public:
    explicit ResultsWindow(QWidget* parent = nullptr);

    // Takes the report of an ended attempt (the window stays hidden).
    void setReport(const ResultsReport& report);
    // Writes the caption row and the row numbers, shows and activates the
    // window; with `after`, once that window is active.
    void showReport(QWidget* after = nullptr);

    QString titleText() const;
    QStringList summaryLines() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void writeCaptions();

    QLabel* m_heading;
    QLabel* m_title;
    QTableWidget* m_grid;
    QLabel* m_answeredLine;
    QLabel* m_scoreLine;
    QLabel* m_timeLine;
    RoundButton* m_exitButton;
};

} // namespace examora::tester
