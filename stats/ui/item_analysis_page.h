#pragma once
// The page "Анализ вопросов" of the detail pane: the analysed test, its
// figures and one row per question (VariantId). A click on a heading sorts
// the rows (a second click reverses); the order stays when the analysis is
// shown again after a refresh. Marked questions are tinted. The figures take
// the width they need and the question text the rest.

#include "stats/core/item_analysis.h"
#include "stats/core/sort_key.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace examora::stats {

class ItemAnalysisPage : public QWidget
{
public:
    explicit ItemAnalysisPage(QWidget* parent = nullptr);

    // `leftOut` names the files the analysis could not read; empty when there are none.
    void showAnalysis(const QString& testTitle, const ItemAnalysis& analysis,
                      const QString& leftOut = QString());
    // No test to analyse: the reason instead of figures.
    void showNothing(const QString& reason);

    QString testTitle() const { return m_testTitle; }
    const ItemAnalysis& analysis() const { return m_analysis; }
    bool hasAnalysis() const { return !m_testTitle.isNull(); }
    void sortByColumn(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void fitColumns();

    QLabel* m_title;
    QLabel* m_figures;
    QTableWidget* m_grid;
    QString m_testTitle;
    ItemAnalysis m_analysis;
    TableSort m_sort;
};

} // namespace examora::stats
