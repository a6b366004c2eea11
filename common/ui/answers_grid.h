#pragma once
// The answers grid of the question screen: column 0 holds the answer's
// score and shows a round mark for every row whose score is a number
// (filled lime while the row is marked), column 1 the answer text, column 2
// the reaction text (kept, never shown). A double click or Enter on a row
// activates it; the digits 1-9 move to that answer and Space asks to toggle
// the current one, Ctrl+Enter to confirm the marks, so that the keyboard alone answers.

#include "common/core/question_view.h"

#include <QTableWidget>

namespace examora {

class AnswersGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit AnswersGrid(QWidget* parent = nullptr);

    // Fills the grid with one row per answer (at least one row).
    void setAnswers(const QList<AnswerRow>& answers, const QFont& font, const QColor& textColor,
                    int rowHeight);
    // One flag per row; missing flags count as unmarked.
    void setMarks(const QList<bool>& marks);
    QList<bool> marks() const;
    bool rowHasMark(int row) const;
    QColor gridColor() const;

Q_SIGNALS:
    void rowActivated(int row);
    void rowToggleRequested(int row); // Space
    void confirmRequested();          // Ctrl+Enter

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace examora
