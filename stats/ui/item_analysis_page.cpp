/*
 * Shows one test's item analysis as a navy bold title, a plain-text block of test figures and
 * notes, and a table with one row per item. showAnalysis stores a copy of the analysis and renders
 * it; showNothing clears the copy and the rows and shows only a reason. render rebuilds every row
 * from the copy in the order held in m_sort, which heading clicks change through sortByColumn. It
 * also tints flagged items. fitColumns sizes the columns after each render and on each resize of
 * the table, which reaches it through the event filter.
 */
#include "item_analysis_page.h"

#include "stats/core/item_analysis_table.h"
#include "stats/core/stats_texts.h"

#include "common/ui/plain_text.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace examora::stats {
namespace {

const QColor kMarkedRow(253, 226, 207);
constexpr int kWidestMarks = 110;       // pixels; the whole marks are in the cell's hint
constexpr int kLeastQuestionShare = 45; // percent of the grid's width

// Columns kItemDrawn through kItemMeanTime, by index, are the ones render right-aligns.
bool isNumberColumn(int column)
{
    return column >= kItemDrawn && column <= kItemMeanTime;
}

} // namespace

ItemAnalysisPage::ItemAnalysisPage(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_figures(new QLabel(this)),
      m_grid(new QTableWidget(0, kItemColumnCount, this))
{
    setObjectName(QStringLiteral("ItemAnalysisPage"));
    m_title->setObjectName(QStringLiteral("ItemAnalysisTitle"));
    m_figures->setObjectName(QStringLiteral("ItemAnalysisFigures"));
    m_grid->setObjectName(QStringLiteral("ItemAnalysisGrid"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(9);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: navy;"));
    m_title->setWordWrap(true);
    m_figures->setWordWrap(true);
    // Test titles and question texts from result files.
    m_title->setTextFormat(Qt::PlainText);
    m_figures->setTextFormat(Qt::PlainText);

    m_grid->setHorizontalHeaderLabels(itemAnalysisHeaders());
    const QStringList hints = itemAnalysisHeaderHints();
    // Each heading takes the hint at its own index as a tooltip, so the hints list must hold one
    // entry per column.
    for (int column = 0; column < kItemColumnCount; ++column)
        m_grid->horizontalHeaderItem(column)->setToolTip(hints[column]);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    // A section of -1 shows no arrow until the first heading click.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->horizontalHeader()->setMinimumSectionSize(24);
    // The table's resize events reach eventFilter, which refits the columns to the new viewport
    // width.
    m_grid->installEventFilter(this);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ItemAnalysisPage::sortByColumn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_title);
    layout->addWidget(m_figures);
    layout->addWidget(m_grid, 1);
    // Starts empty with a blank title, and the columns are then sized for headings alone.
    showNothing(QString());
    fitColumns();
}

void ItemAnalysisPage::showAnalysis(const QString& testTitle, const ItemAnalysis& analysis,
                                    const QString& leftOut)
{
    // The copy lets later heading clicks re-render without the caller.
    m_testTitle = testTitle;
    m_analysis = analysis;
    m_title->setText(kAnalysisTestCaption + testTitle);
    QStringList lines = testFigureLines(analysis.test);
    lines.append(kAnalysisMarksNote);
    // The left-out note is added only when it is non-empty, and always after the marks note.
    if (!leftOut.isEmpty())
        lines.append(leftOut);
    m_figures->setText(lines.join(u'\n'));
    render();
}

void ItemAnalysisPage::showNothing(const QString& reason)
{
    m_testTitle = QString();
    m_analysis = ItemAnalysis();
    m_title->setText(reason);
    m_figures->clear();
    m_grid->setRowCount(0);
}

void ItemAnalysisPage::sortByColumn(int column)
{
    // sortAfterHeadingClick derives the new state from the old one and the clicked column. The
    // header arrow then mirrors its descending flag.
    m_sort = sortAfterHeadingClick(m_sort, column);
    m_grid->horizontalHeader()->setSortIndicator(column, m_sort.descending ? Qt::DescendingOrder
                                                                           : Qt::AscendingOrder);
    render();
}

bool ItemAnalysisPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only the table's own resize triggers a refit, and the event still passes on to the base
    // filter.
    if (watched == m_grid && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void ItemAnalysisPage::fitColumns()
{
    // Every column but the question's as wide as its heading and cells need (the marks at
    // most kWidestMarks); the question takes the rest, and never less than its share.
    QHeaderView* header = m_grid->horizontalHeader();
    const QAbstractItemView* cells = m_grid;
    int numbers = 0;
    for (int column = 0; column < kItemColumnCount; ++column) {
        if (column == kItemQuestion)
            continue;
        // sizeHintForColumn measures the cells currently present, so widths follow the rows that
        // render last built.
        int width = qMax(header->sectionSizeHint(column), cells->sizeHintForColumn(column));
        if (column == kItemFlag)
            width = qMin(width, kWidestMarks);
        m_grid->setColumnWidth(column, width);
        numbers += width;
    }
    // With an 800-pixel viewport and other columns totalling 500, room is 300. least is at least
    // 800*45/100 = 360, so the question gets 360, and the overflow brings up the horizontal scroll
    // bar.
    const int room = m_grid->viewport()->width() - numbers;
    const int least = qMax(header->sectionSizeHint(kItemQuestion),
                           m_grid->viewport()->width() * kLeastQuestionShare / 100);
    m_grid->setColumnWidth(kItemQuestion, qMax(room, least));
}

void ItemAnalysisPage::render()
{
    // Sorting a copy leaves m_analysis in its original order, so each render starts from the same
    // list.
    QList<ItemFigures> items = m_analysis.items;
    sortItems(items, m_sort);
    m_grid->setRowCount(static_cast<int>(items.size()));
    for (int row = 0; row < items.size(); ++row) {
        const QStringList cells = itemCells(items[row]);
        // A flagged item tints every cell of its row, not only the flag cell.
        const bool marked = items[row].flagged();
        for (int column = 0; column < kItemColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (isNumberColumn(column))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Only the question and marks cells get tooltips, because those are the columns whose
            // widths fitColumns caps or shares.
            if (column == kItemQuestion || column == kItemFlag)
                item->setToolTip(plainToolTip(cells[column]));
            if (marked)
                item->setBackground(kMarkedRow);
            m_grid->setItem(row, column, item);
        }
    }
    // Refits after filling, because the new cell texts change the column size hints.
    fitColumns();
}

} // namespace examora::stats
