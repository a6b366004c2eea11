/*
 * Answer rows are always followed by one blank row: setAnswers rebuilds the rows and appends it,
 * keepBlankLastRow adds another once the last row gets text, and answers() reads every row except
 * the last. The delegate paints column 0 with a mark from the row's score and paints the score in
 * a shade that depends on all the scores. Reaction cells cannot be edited in place: a click or a
 * key opens the list ComboBox1 over the cell, its row is kept in m_reactionRow, and
 * writeChosenReaction writes the text back. Rows changed from code are changed under
 * QSignalBlocker, so cellChanged does not add rows then.
 */
#include "answers_table.h"

#include "editor/core/editor_texts.h"

#include "editor/core/answer_scores.h"
#include "editor/core/field_limits.h"

#include "editor_widgets.h"

#include "common/ui/colors.h"
#include "common/ui/fonts.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace examora::editor {

namespace {

enum Column
{
    // A status mark column with no heading; its items can be neither selected nor edited.
    kMark = 0,
    kText = 1,
    kScore = 2,
    kReaction = 3,
};

constexpr int kHeadingHeight = 18;

} // namespace

// The list is a child of the viewport, so a cell's visualRect, which is in viewport coordinates,
// places it exactly over that cell.
AnswersTable::AnswersTable(LeaveWatcher& watcher, QWidget* parent)
    : QTableWidget(0, 4, parent), m_reactions(new QComboBox(viewport()))
{
    setObjectName(QStringLiteral("StringGrid4"));
    setHorizontalHeaderLabels(
        {QString(), kAnswerTextHeading, kAnswerScoreHeading, kMessageHeading});
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(kHeadingHeight);
    horizontalHeader()->setSectionResizeMode(kReaction, QHeaderView::Stretch);
    verticalHeader()->hide();
    // Fixed sections, so the user cannot resize rows away from m_rowHeight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(true);
    setColumnWidth(kText, 360);
    setColumnWidth(kScore, 80);

    m_reactions->setObjectName(QStringLiteral("ComboBox1"));
    m_reactions->setEditable(true);
    // Enter does not add to the list by itself; writeChosenReaction adds each new text.
    m_reactions->setInsertPolicy(QComboBox::NoInsert);
    // The same length limit as the delegate's, so text picked here fits what the cells accept.
    m_reactions->setLineEdit(new LimitedLineEdit(FieldLimits::kPrefixedLine, m_reactions));
    m_reactions->addItems({kRightAnswerReaction, kWrongAnswerReaction});
    m_reactions->hide();

    auto style = [](QStyleOptionViewItem& option, const QModelIndex& index) {
        if (index.column() == kText || index.column() == kReaction)
            option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    };
    // Returns true for the mark and score columns, which it paints itself; the other columns are
    // left to the delegate.
    auto paint = [this](QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) {
        if (index.column() == kMark) {
            painter->fillRect(option.rect, palette().color(QPalette::Button));
            // A None mark leaves only the button colour; a Number mark is green and any other mark
            // is red.
            const ScoreMark mark = answerScoreMark(cellText(index.row(), kScore));
            if (mark != ScoreMark::None)
                paintRoundMark(*painter, option.rect,
                               mark == ScoreMark::Number ? Qt::green : Qt::red);
            return true;
        }
        if (index.column() == kScore) {
            paintScore(painter, option, index.row());
            return true;
        }
        return false;
    };
    auto* delegate = new CellDelegate(style, paint, this);
    delegate->setTextLimit(FieldLimits::kPrefixedLine);
    setItemDelegate(delegate);

    connect(this, &QTableWidget::cellChanged, this, &AnswersTable::keepBlankLastRow);
    connect(this, &QTableWidget::cellClicked, this, &AnswersTable::openReactionList);
    connect(m_reactions, &QComboBox::activated, this, [this] { writeChosenReaction(); });
    watcher.watch(m_reactions, [this] { writeChosenReaction(); });
    // A new table starts with just the blank row.
    setAnswers({});
}

QString AnswersTable::cellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    // Returns an empty text when the cell has no item.
    return cell ? cell->text() : QString();
}

bool AnswersTable::isRowBlank(int row) const
{
    // The mark column has no text of its own, so it is not checked.
    return cellText(row, kText).isEmpty() && cellText(row, kScore).isEmpty() &&
           cellText(row, kReaction).isEmpty();
}

void AnswersTable::setRowItems(int row, const AnswerRow& answer)
{
    auto* mark = new QTableWidgetItem;
    mark->setFlags(Qt::ItemIsEnabled);
    setItem(row, kMark, mark);
    setItem(row, kText, new QTableWidgetItem(answer.text));
    setItem(row, kScore, new QTableWidgetItem(answer.score));
    auto* reaction = new QTableWidgetItem(answer.reaction);
    // The reaction is picked from the list, not typed in place.
    reaction->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, kReaction, reaction);
    setRowHeight(row, m_rowHeight);
}

void AnswersTable::appendBlankRow()
{
    // Without the blocker, filling the new row's items would emit cellChanged and run
    // keepBlankLastRow again.
    const QSignalBlocker blocker(this);
    const int row = rowCount();
    insertRow(row);
    setRowItems(row, AnswerRow{});
}

void AnswersTable::setAnswers(const QList<AnswerRow>& answers)
{
    // A list left open over an old row must not write into the rows that replace it.
    m_reactions->hide();
    m_reactionRow = -1;
    const QSignalBlocker blocker(this);
    setRowCount(0);
    for (const AnswerRow& answer : answers) {
        const int row = rowCount();
        insertRow(row);
        setRowItems(row, answer);
    }
    appendBlankRow();
}

QList<AnswerRow> AnswersTable::answers() const
{
    QList<AnswerRow> rows;
    // row + 1 < rowCount() skips the blank last row; with 3 rows, only rows 0 and 1 are read.
    for (int row = 0; row + 1 < rowCount(); ++row)
        rows.append(
            AnswerRow{cellText(row, kText), cellText(row, kScore), cellText(row, kReaction)});
    return rows;
}

void AnswersTable::setAnswerFont(const FontSpec& font)
{
    setFont(fontFromSpec(font));
    QPalette colors = palette();
    colors.setColor(QPalette::Text, fontColor(font));
    setPalette(colors);
    // The headings keep the window's font.
    QFont heading = QApplication::font();
    heading.setFamily(heading.family());
    heading.setPointSizeF(heading.pointSizeF());
    horizontalHeader()->setFont(heading);
    m_reactions->setFont(fontFromSpec(font));
}

void AnswersTable::setAnswerRowHeight(int height)
{
    // Zero or negative heights become 1.
    m_rowHeight = qMax(1, height);
    verticalHeader()->setDefaultSectionSize(m_rowHeight);
    for (int row = 0; row < rowCount(); ++row)
        setRowHeight(row, m_rowHeight);
    // Column 0 is kept square, as wide as a row is high.
    setColumnWidth(kMark, m_rowHeight);
}

void AnswersTable::keepBlankLastRow(int row, int)
{
    // The whole viewport is repainted, because one score changes the marks and shades of other
    // rows too.
    viewport()->update();
    // Example: with 3 rows, typing into row 2 makes it not blank, so row 3 is appended as the new
    // blank row.
    if (row == rowCount() - 1 && !isRowBlank(row))
        appendBlankRow();
}

bool AnswersTable::insertAnswerRow()
{
    const int row = currentRow();
    // currentRow() is -1 when nothing is selected; when isAnswerRow rejects the row, the table is
    // left unchanged.
    if (!isAnswerRow(row, rowCount()))
        return false;
    const QSignalBlocker blocker(this);
    insertRow(row);
    setRowItems(row, AnswerRow{});
    return true;
}

bool AnswersTable::deleteAnswerRow()
{
    const int row = currentRow();
    if (!isAnswerRow(row, rowCount()))
        return false;
    const QSignalBlocker blocker(this);
    removeRow(row);
    return true;
}

void AnswersTable::openReactionList(int row, int column)
{
    if (column != kReaction || row < 0)
        return;
    m_reactionRow = row;
    // Clearing the current index keeps a list item from replacing the cell's own text.
    m_reactions->setCurrentIndex(-1);
    m_reactions->setEditText(cellText(row, kReaction));
    m_reactions->setGeometry(visualRect(model()->index(row, column)));
    m_reactions->show();
    // Focus goes to the list so that typing lands in it and the watcher sees when it is left.
    m_reactions->setFocus();
}

void AnswersTable::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    // Only when no cell editor is open, so keys in an open editor reach it unchanged.
    if (current.isValid() && current.column() == kReaction && state() != EditingState) {
        const bool opens = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter;
        const QString typed = event->text();
        // Ctrl and Alt combinations are not treated as typing, so shortcuts still reach the table.
        const bool printable = !typed.isEmpty() && typed.front().isPrint() &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (opens || printable) {
            openReactionList(current.row(), kReaction);
            // The typed character replaces the cell's text, as typing over a cell does.
            if (printable)
                m_reactions->setEditText(typed);
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void AnswersTable::writeChosenReaction()
{
    // Both activated and the watcher can fire for one choice; the first clears m_reactionRow, so
    // the second does nothing.
    if (m_reactionRow < 0)
        return;
    const int row = m_reactionRow;
    m_reactionRow = -1;
    const QString text = m_reactions->currentText();
    // A new non-empty text is added to the list once and is never removed from it.
    if (!text.isEmpty() && m_reactions->findText(text, Qt::MatchExactly) < 0)
        m_reactions->addItem(text);
    m_reactions->hide();
    // The row may have been removed while the list was open.
    if (row < rowCount()) {
        if (QTableWidgetItem* cell = item(row, kReaction))
            cell->setText(text); // cellChanged keeps the blank last row
    }
}

void AnswersTable::paintScore(QPainter* painter, const QStyleOptionViewItem& option, int row) const
{
    // StringGrid4DrawCell
    QStringList scores;
    // Every row's score, the blank row's included, is passed to answerScoreShade.
    for (int other = 0; other < rowCount(); ++other)
        scores.append(cellText(other, kScore));
    const QString text = cellText(row, kScore);
    QColor color = Qt::red;
    switch (answerScoreShade(scores, row)) {
    case ScoreShade::Best:
        color = Qt::black;
        break;
    case ScoreShade::Positive:
        color = Qt::gray;
        break;
    case ScoreShade::NotPositive:
        break;
    }
    const bool selected = option.state & QStyle::State_Selected;
    // The cell background is drawn by hand because the cell's text is drawn directly, in bold and
    // centred.
    painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Highlight)
                                            : option.palette.color(QPalette::Base));
    QFont font = option.font;
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(option.rect, Qt::AlignCenter, text);
}

} // namespace examora::editor
