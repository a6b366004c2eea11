/*
 * Shows a list of answers as a three-column table whose delegate paints column 0 as a round mark
 * and column 1 as vertically centred single-line text, with column 2 hidden. setAnswers rebuilds
 * every row and stores two flags in user roles on each score item: whether a mark is drawn, and
 * whether it is filled. setMarks and marks write and read the second flag. The delegate reads the
 * grid's Base colour and font through its back pointer at paint time. Enter, Ctrl+Enter, Space and
 * the digits become signals or moves of the current cell, and other keys go to the table.
 */
#include "answers_grid.h"

#include "common/core/formats.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace examora {
namespace {

constexpr int kScoreColumn = 0;
constexpr int kTextColumn = 1;
constexpr int kReactionColumn = 2;
// Far wider than any grid, so text is never cut short on the right; the constructor holds the
// horizontal scroll bar at 0.
constexpr int kTextColumnWidth = 2000;
// Bool on the score item: whether the row shows a mark at all, taken from the answer's
// scoreIsNumber.
constexpr int kHasMarkRole = Qt::UserRole;
// Bool on the score item: whether the mark is filled green; setAnswers resets it to false, and
// only setMarks changes it.
constexpr int kMarkedRole = Qt::UserRole + 1;

// Windows' Ellipse(left, top, right, bottom) as a Qt rectangle.
QRectF ellipseBox(const QRect& cell, int left, int top, int right, int bottom)
{
    // Insets count inward from the left and top edges and from the right and bottom edges: a 20x20
    // cell at (0,0) with insets 4,4,6,6 gives the box (4,4) to (14,14), 10x10.
    const int l = cell.left() + left;
    const int t = cell.top() + top;
    const int r = cell.left() + cell.width() - right;
    const int b = cell.top() + cell.height() - bottom;
    return QRectF(l, t, r - l, b - t);
}

// Paints every cell itself instead of leaving it to the style: the score column as a mark, the
// others as text on the grid colour. It keeps the grid pointer to read the colour and font.
class AnswersDelegate : public QStyledItemDelegate
{
public:
    explicit AnswersDelegate(AnswersGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (index.column() == kScoreColumn)
            paintMark(painter, option.rect, index);
        else
            paintText(painter, option, index);
    }

private:
    void paintMark(QPainter* painter, const QRect& cell, const QModelIndex& index) const
    {
        const QColor gridColor = m_grid->gridColor();
        painter->fillRect(cell, gridColor);
        // Rows whose score is not a number get only the background.
        if (!index.data(kHasMarkRole).toBool())
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        auto ellipse = [painter](const QRectF& box, const QColor& color) {
            painter->setPen(color);
            painter->setBrush(color);
            painter->drawEllipse(box);
        };
        // The white box shifted up-left and the black box shifted down-right leave a white rim
        // top-left and a black rim bottom-right around the centre disc, which is drawn last. The
        // disc is green when marked and otherwise the grid colour.
        ellipse(ellipseBox(cell, 4, 4, 6, 6), Qt::white);
        ellipse(ellipseBox(cell, 6, 6, 4, 4), Qt::black);
        ellipse(ellipseBox(cell, 5, 5, 5, 5),
                index.data(kMarkedRole).toBool() ? QColor(Qt::green) : gridColor);
        painter->restore();
    }

    void paintText(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect,
                          selected ? palette.color(QPalette::Highlight) : m_grid->gridColor());
        const QFont font = m_grid->font();
        painter->setFont(font);
        painter->setPen(selected ? palette.color(QPalette::HighlightedText)
                                 : palette.color(QPalette::Text));
        const QString text = index.data(Qt::DisplayRole).toString();
        // When the font is shorter than the row, the text box is centred vertically: a 24-pixel
        // row and a 16-pixel font give a top offset of 4. Taller text keeps the whole cell and
        // starts at its top.
        const int textHeight = QFontMetrics(font).height();
        QRect area = option.rect.adjusted(2, 0, 0, 0);
        if (textHeight < option.rect.height()) {
            area.setTop(option.rect.top() +
                        int(roundHalfEven((option.rect.height() - textHeight) * 0.5)));
            area.setHeight(textHeight);
        }
        painter->drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            // The focus mark: a dashed frame in the row's text colour.
            painter->setPen(QPen(painter->pen().color(), 2, Qt::DashLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

    AnswersGrid* m_grid;
};

} // namespace

AnswersGrid::AnswersGrid(QWidget* parent) : QTableWidget(parent)
{
    // One empty row until setAnswers; there are no headers, no grid lines, no editing, and at most
    // one selected row.
    setColumnCount(3);
    setRowCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Tab leaves the grid instead of walking its cells.
    setTabKeyNavigation(false);
    setFrameShape(QFrame::NoFrame);
    // The reaction column keeps its data for marks-independent callers but is never shown.
    setColumnHidden(kReactionColumn, true);
    setColumnWidth(kTextColumn, kTextColumnWidth);
    setItemDelegate(new AnswersDelegate(this));
    setWordWrap(false);
    // The text column is wider than the grid; the grid never scrolls sideways.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Moving the current cell into the wide text column can scroll sideways; resetting to 0
        // re-enters this slot once with value 0, which ends there.
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
    // A double click in any column activates the row.
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { Q_EMIT rowActivated(row); });
}

QColor AnswersGrid::gridColor() const
{
    return palette().color(QPalette::Base);
}

// Rebuilds all items and clears every mark. An empty list still gives one row with a default
// AnswerRow, so there is always a current cell. The score column is square, as wide as the row
// height, and a rowHeight below 1 is raised to 1.
void AnswersGrid::setAnswers(const QList<AnswerRow>& answers, const QFont& font,
                             const QColor& textColor, int rowHeight)
{
    clearContents();
    const int rows = qMax(1, int(answers.size()));
    setRowCount(rows);
    setFont(font);
    // Only the Text role changes; the Base colour that the delegate uses for the background is
    // kept.
    QPalette colors = palette();
    colors.setColor(QPalette::Text, textColor);
    setPalette(colors);
    const int height = qMax(1, rowHeight);
    // Lowering the header's minimum lets small row heights, such as 10, stay as given instead of
    // being raised to the header's minimum.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < rows; ++row) {
        const AnswerRow answer = row < answers.size() ? answers[row] : AnswerRow{};
        auto* score = new QTableWidgetItem(answer.score);
        score->setData(kHasMarkRole, answer.scoreIsNumber);
        score->setData(kMarkedRole, false);
        setItem(row, kScoreColumn, score);
        setItem(row, kTextColumn, new QTableWidgetItem(answer.text));
        setItem(row, kReactionColumn, new QTableWidgetItem(answer.reaction));
        setRowHeight(row, height);
    }
    // Same for the score column, whose width equals the row height.
    horizontalHeader()->setMinimumSectionSize(1);
    setColumnWidth(kScoreColumn, height);
    setColumnWidth(kTextColumn, kTextColumnWidth);
    // The current cell starts on the first answer's text, so Enter and Space act on row 0 at once.
    setCurrentCell(0, kTextColumn);
}

// Flags past the last row are ignored, and rows past the end of the list become unmarked; the
// viewport is repainted once after all rows.
void AnswersGrid::setMarks(const QList<bool>& marks)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* score = item(row, kScoreColumn))
            score->setData(kMarkedRole, row < marks.size() && marks[row]);
    }
    viewport()->update();
}

// One flag per row, in row order; a row without a score item counts as unmarked.
QList<bool> AnswersGrid::marks() const
{
    QList<bool> result;
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem* score = item(row, kScoreColumn);
        result.append(score && score->data(kMarkedRole).toBool());
    }
    return result;
}

// Ctrl+Enter is tested before plain Enter so that it confirms instead of activating; Enter with
// any other modifier still activates. Space counts only without modifiers.
void AnswersGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ControlModifier)) {
        Q_EMIT confirmRequested();
        return;
    }
    if (enter) {
        if (currentRow() >= 0)
            Q_EMIT rowActivated(currentRow());
        return;
    }
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (currentRow() >= 0)
            Q_EMIT rowToggleRequested(currentRow());
        return;
    }
    // Qt's key codes for 1 to 9 are consecutive, so '3' gives digit 2, which is row 3; '0' gives
    // -1 and falls through to the table. Only the keypad modifier may come with the digit, so
    // number-pad digits work too. A digit past the last row is consumed without moving.
    const int digit = event->key() - Qt::Key_1;
    if (digit >= 0 && digit < 9 && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (digit < rowCount())
            setCurrentCell(digit, kTextColumn);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Gives keyboard users a current row on entry when there is none.
void AnswersGrid::focusInEvent(QFocusEvent* event)
{
    if (currentRow() < 0 && rowCount() > 0)
        setCurrentCell(0, kTextColumn);
    QTableWidget::focusInEvent(event);
}

} // namespace examora
