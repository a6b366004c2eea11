/*
 * Edits the report switch and the score message table, and moves them to and from the document.
 * The table has a fixed number of rows; each row holds a text and a lower and an upper bound. A
 * read-only first column shows the state of each row. load fills the cells with signals blocked,
 * and store reads them back. Editing a cell only repaints the marks. Regeneration follows a click
 * on the switch or the watcher's callback for the grid.
 */
#include "messages_page.h"

#include "editor/core/editor_texts.h"

#include "editor/core/field_limits.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

// The column order matches the headings passed to makeGrid.
enum Column
{
    kMark = 0,
    kText = 1,
    kLower = 2,
    kUpper = 3,
};

} // namespace

MessagesPage::MessagesPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_report(makeCheckBox(QStringLiteral("CheckBox10"), kReportCaption, this)),
      m_grid(makeGrid(QStringLiteral("StringGrid2"),
                      {QString(), kMessageHeading, kLowerScoreHeading, kUpperScoreHeading}, this))
{
    m_grid->setRowCount(ScoreMessages::kRows);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setColumnWidth(kMark, 22);
    m_grid->setColumnWidth(kLower, 100);
    m_grid->setColumnWidth(kUpper, 100);
    m_grid->horizontalHeader()->setSectionResizeMode(kText, QHeaderView::Stretch);
    // StringGrid2DrawCell: a status mark per filled row; the bounds bold and centred.
    auto style = [](QStyleOptionViewItem& option, const QModelIndex& index) {
        if (index.column() == kLower || index.column() == kUpper) {
            option.font.setBold(true);
            option.displayAlignment = Qt::AlignCenter;
        }
    };
    // The mark column is painted from the row's three cells: button colour for a blank row, plus a
    // green mark when the row is complete and a red mark when it is only partly filled. The lambda
    // returns true only for that column.
    auto paint = [this](QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) {
        if (index.column() != kMark)
            return false;
        const ScoreMessageRow row{cellText(index.row(), kText), cellText(index.row(), kLower),
                                  cellText(index.row(), kUpper)};
        painter->fillRect(option.rect, m_grid->palette().color(QPalette::Button));
        if (!row.isBlank())
            paintRoundMark(*painter, option.rect, row.isComplete() ? Qt::green : Qt::red);
        return true;
    };
    auto* delegate = new CellDelegate(style, paint, m_grid);
    // Every editable cell gets the same text length limit.
    delegate->setTextLimit(FieldLimits::kPrefixedLine);
    m_grid->setItemDelegate(delegate);
    for (int row = 0; row < ScoreMessages::kRows; ++row) {
        // The mark items are enabled but neither selectable nor editable, so the author cannot
        // type into the mark column.
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(row, kMark, mark);
    }
    // Editing a cell only redraws the marks.
    connect(m_grid, &QTableWidget::cellChanged, m_grid, [this] { m_grid->viewport()->update(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_report);
    layout->addWidget(makeLabel(kScoreMessagesCaption, this));
    layout->addWidget(m_grid, 1);

    connect(m_report, &QCheckBox::clicked, this, [this] { regenerate(); });
    watcher.watch(m_grid, [this] { regenerate(); });
}

QString MessagesPage::cellText(int row, int column) const
{
    const QTableWidgetItem* item = m_grid->item(row, column);
    // A cell that has never been filled has no item and reads as empty.
    return item ? item->text() : QString();
}

void MessagesPage::load(const EditorDocument& document)
{
    m_report->setChecked(document.messages.report);
    // Blocking keeps the setItem calls from emitting cellChanged. Each new item replaces the one
    // in its cell, and the mark column is left as built.
    const QSignalBlocker blocker(m_grid);
    for (int row = 0; row < ScoreMessages::kRows; ++row) {
        const ScoreMessageRow& message = document.messages.rows[size_t(row)];
        m_grid->setItem(row, kText, new QTableWidgetItem(message.text));
        m_grid->setItem(row, kLower, new QTableWidgetItem(message.lower));
        m_grid->setItem(row, kUpper, new QTableWidgetItem(message.upper));
    }
    // With signals blocked, the marks are repainted here instead.
    m_grid->viewport()->update();
}

void MessagesPage::store(EditorDocument& document) const
{
    document.messages.report = m_report->isChecked();
    // Every row is written back, blank rows included, so the document always holds all of the
    // table's rows.
    for (int row = 0; row < ScoreMessages::kRows; ++row) {
        document.messages.rows[size_t(row)] =
            ScoreMessageRow{cellText(row, kText), cellText(row, kLower), cellText(row, kUpper)};
    }
}

} // namespace examora::editor
