#pragma once
// The status bar Panel2 of the editor: the number of questions (Panel61),
// of variants (Panel7), the maximum score (Panel62), and the three access
// counts Panel6 (green), Panel8 (lime), Panel5 (yellow), each of which opens
// the access overview when clicked.

#include "editor/core/test_text_generator.h"

#include <QWidget>

class QLabel;

namespace examora::editor {

class StatusPanel : public QWidget
{
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent);

    void showCounts(const StatusCounts& counts);
    void showAccessCounts(const AccessCounts& counts);
    // The label " Всего вопросов:", whose hint names the logged-in user.
    QLabel* questionsLabel() const { return m_questionsLabel; }
    QString maximumScoreText() const;

Q_SIGNALS:
    void accessClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_questionsLabel;
    QLabel* m_questions;
    QLabel* m_variants;
    QLabel* m_maxScore;
    QLabel* m_unlimited;
    QLabel* m_editors;
    QLabel* m_limited;
};

} // namespace examora::editor
