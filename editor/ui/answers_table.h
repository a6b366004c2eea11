#pragma once
// The answers table StringGrid4 of the page "Список ответов": a heading row
// and answer rows (text, score, reaction message) that always end with one
// blank row, which is no answer. Column 0 shows the score's status mark;
// the reaction message is picked from the list ComboBox1, which keeps every
// text typed into it until the program ends.

#include "editor/core/editor_document.h"

#include <QTableWidget>

class QComboBox;

namespace examora::editor {

class LeaveWatcher;

class AnswersTable : public QTableWidget
{
    Q_OBJECT
public:
    AnswersTable(LeaveWatcher& watcher, QWidget* parent);

    // The answers and the blank last row.
    void setAnswers(const QList<AnswerRow>& answers);
    // Every row but the blank last one.
    QList<AnswerRow> answers() const;
    void setAnswerFont(const FontSpec& font);
    // Every row takes the height, column 0 as wide as a row is high.
    void setAnswerRowHeight(int height);

    // A blank answer at the selected row; false when no answer row is selected.
    bool insertAnswerRow();
    // Removes the selected answer row; the blank last row stays.
    bool deleteAnswerRow();

public Q_SLOTS:
    void keepBlankLastRow(int row, int column);
    void openReactionList(int row, int column);
    void writeChosenReaction();

protected:
    // Typing on the reaction cell (reached with Tab or the arrows) opens the list
    // with what is typed; Enter and F2 open it with the cell's text.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString cellText(int row, int column) const;
    bool isRowBlank(int row) const;
    void appendBlankRow();
    void setRowItems(int row, const AnswerRow& answer);
    void paintScore(QPainter* painter, const QStyleOptionViewItem& option, int row) const;

    QComboBox* m_reactions;
    int m_reactionRow = -1;
    int m_rowHeight = 28;
};

} // namespace examora::editor
