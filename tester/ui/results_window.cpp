/*
 * A popup that shows the statistics of an ended attempt. setReport() fills the title, the grid and
 * three summary lines while the window stays hidden, and it leaves row 0 of the grid empty.
 * showReport() writes the column captions into that row, puts row numbers over the first column,
 * then presents the window with the grid focused. A private delegate draws every cell, and
 * resizeEvent() lays out all children from the current size.
 */
#include "results_window.h"

#include "tester/core/tester_texts.h"

#include "common/core/test_format.h"
#include "common/ui/colors.h"
#include "common/ui/round_button.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace examora::tester {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Grid column indices. kColumnCount (5) sizes the grid and bounds the loops, so it must match the
// five texts built in setReport() and the entries of kResultsColumns.
enum Column
{
    kNumber,
    kText,
    kPoints,
    kMaximum,
    kTime,
    kColumnCount
};

// Draws the results grid: the caption row plain, the selected row in the
// active-caption colour, all text in Arial.
class ResultsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole cell by hand, because the grid's own lines are turned off. Each cell draws
    // its own bottom and right edges.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        painter->save();
        // Row 0 is the caption row written by writeCaptions(); it never shows as selected.
        const bool captionRow = index.row() == 0;
        const bool selected = !captionRow && option.state.testFlag(QStyle::State_Selected);
        QColor background = option.palette.color(QPalette::Base);
        QColor ink = option.palette.color(QPalette::Text);
        if (captionRow) {
            background = option.palette.color(QPalette::Button);
            ink = option.palette.color(QPalette::ButtonText);
        } else if (selected) {
            // A selected row takes the system active-caption colour, converted from its Windows
            // colour value.
            background = colorFromWindowsValue(kSystemActiveCaption);
            ink = option.palette.color(QPalette::HighlightedText);
        }
        painter->fillRect(option.rect, background);
        // The caption row gets the darker Mid line and the others Midlight; only the bottom and
        // right edges are drawn, so neighbouring cells together form the grid.
        painter->setPen(captionRow ? option.palette.color(QPalette::Mid)
                                   : option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());

        const QString text = index.data().toString();
        // Bold type for the caption row and for the points column.
        QFont font = arialFont(13, captionRow || index.column() == kPoints);
        painter->setFont(font);
        painter->setPen(ink);
        // Text keeps 4 px from each side edge of the cell.
        const QRect area = option.rect.adjusted(4, 0, -4, 0);
        Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft;
        QString shown = text;
        if (!captionRow) {
            switch (index.column()) {
            case kNumber:
                // A number cell holding "3" is drawn as "3.", aligned right.
                shown = text + u'.';
                alignment = Qt::AlignVCenter | Qt::AlignRight;
                break;
            case kText:
                // Long question text is cut off with an ellipsis to fit the cell width, because
                // every cell is drawn on one line.
                shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, area.width());
                break;
            case kPoints:
            case kMaximum:
                alignment = Qt::AlignVCenter | Qt::AlignRight;
                break;
            default:
                break;
            }
        }
        painter->drawText(area, int(alignment) | Qt::TextSingleLine, shown);
        painter->restore();
    }
};

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : PopupWindow(parent), m_heading(new QLabel(this)), m_title(new QLabel(this)),
      m_grid(new QTableWidget(this)), m_answeredLine(new QLabel(this)),
      m_scoreLine(new QLabel(this)), m_timeLine(new QLabel(this)),
      m_exitButton(new RoundButton(RoundButton::Glyph::Exit, kExitCaption, this))
{
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(kResultsWindowTitle);
    // The size is not fixed, so resizeEvent() does the layout.
    resize(kWidth, kHeight);

    m_heading->setObjectName(QStringLiteral("Label1"));
    styleHeading(m_heading, kResultsHeading, 24);
    m_title->setObjectName(QStringLiteral("Label2"));
    m_title->setFont(arialFont(16, true));
    m_title->setTextFormat(Qt::PlainText);
    m_answeredLine->setObjectName(QStringLiteral("Label3"));
    m_scoreLine->setObjectName(QStringLiteral("Label4"));
    m_timeLine->setObjectName(QStringLiteral("Label5"));
    for (QLabel* line : {m_answeredLine, m_scoreLine, m_timeLine}) {
        line->setFont(arialFont(14, false));
        line->setTextFormat(Qt::PlainText);
    }

    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setColumnCount(kColumnCount);
    // Both headers are hidden; the captions are grid row 0 instead.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setShowGrid(false);
    // The grid is read-only and selects one whole row at a time.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid instead of moving between its cells.
    m_grid->setTabKeyNavigation(false);
    // The grid is the delegate's parent, so the grid owns it.
    m_grid->setItemDelegate(new ResultsDelegate(m_grid));
    m_grid->verticalHeader()->setDefaultSectionSize(22);

    m_exitButton->setObjectName(QStringLiteral("ExitButton"));
    m_exitButton->setPanelColor(windowHeaderColor());
    connect(m_exitButton, &RoundButton::clicked, this, &QWidget::hide);
}

void ResultsWindow::setReport(const ResultsReport& report)
{
    m_title->setText(report.title);
    // clearContents() keeps the row count, so setRowCount() sets it again: 3 result rows give 4
    // grid rows, row 0 left for the captions.
    m_grid->clearContents();
    m_grid->setRowCount(int(report.rows.size()) + 1);
    for (int row = 0; row < report.rows.size(); ++row) {
        const ResultsRow& cells = report.rows[row];
        const QStringList texts = {cells.variantId, cells.questionText, cells.points,
                                   cells.maxPoints, cells.timeTaken};
        for (int column = 0; column < kColumnCount; ++column)
            m_grid->setItem(row + 1, column, new QTableWidgetItem(texts[column]));
    }
    m_answeredLine->setText(report.answeredLine);
    m_scoreLine->setText(report.scoreLine);
    m_timeLine->setText(report.timeLine);
}

void ResultsWindow::writeCaptions()
{
    // Row 0 gets the captions only now, because setReport() left it empty.
    for (int column = 0; column < kColumnCount; ++column)
        m_grid->setItem(0, column, new QTableWidgetItem(kResultsColumns[column]));
    // The row numbers replace the VariantIds held in the first column.
    for (int row = 1; row < m_grid->rowCount(); ++row)
        m_grid->setItem(row, kNumber, new QTableWidgetItem(QString::number(row)));
    // With no result rows only the caption row exists, so no cell is made current; otherwise the
    // text cell of the first result row is.
    if (m_grid->rowCount() > 1)
        m_grid->setCurrentCell(1, kText);
}

void ResultsWindow::showReport(QWidget* after)
{
    writeCaptions();
    // The grid is the widget that gets the focus.
    present(m_grid, after);
}

QString ResultsWindow::titleText() const
{
    return m_title->text();
}

QStringList ResultsWindow::summaryLines() const
{
    return {m_answeredLine->text(), m_scoreLine->text(), m_timeLine->text()};
}

void ResultsWindow::resizeEvent(QResizeEvent* event)
{
    const int w = width();
    m_heading->setGeometry(20, 16, w - 100, 32);
    m_exitButton->move(w - m_exitButton->width() - 8, 5);
    m_title->setGeometry(16, kWindowHeaderHeight + 8, w - 32, 24);
    // The three 22-px summary lines sit at the bottom with 12 px below them: at 480 px height they
    // start at 480 - 66 - 12 = 402.
    const int linesTop = height() - 3 * 22 - 12;
    // The grid fills the space from 40 px under the header to 8 px above the summary lines.
    m_grid->setGeometry(16, kWindowHeaderHeight + 40, w - 32, linesTop - kWindowHeaderHeight - 48);
    m_answeredLine->setGeometry(16, linesTop, w - 32, 22);
    m_scoreLine->setGeometry(16, linesTop + 22, w - 32, 22);
    m_timeLine->setGeometry(16, linesTop + 44, w - 32, 22);
    const int gridWidth = m_grid->width() - 4;
    m_grid->setColumnWidth(kNumber, 44);
    m_grid->setColumnWidth(kPoints, 70);
    m_grid->setColumnWidth(kMaximum, 60);
    m_grid->setColumnWidth(kTime, 80);
    // The text column takes what the fixed columns leave. At 640 px width the grid is 608 wide, so
    // 604 - 254 - 20 = 330, and it never drops below 60.
    m_grid->setColumnWidth(kText, qMax(60, gridWidth - 44 - 70 - 60 - 80 - 20));
    QWidget::resizeEvent(event);
}

} // namespace examora::tester
