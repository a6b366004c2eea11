/*
 * Draws the account list as a read-only, single-selection grid of six columns, laid out and sized
 * once in the constructor. The list is filled in two steps: setAccounts() writes the first five
 * columns of each data row and always adds one empty row at the end, then setExtraTimeMarks()
 * fills the sixth column for the data rows only. rowAt(), accounts() and extraTimeMark() read the
 * cells back, so what callers get is what is shown. A private delegate paints every cell, choosing
 * weight and colour from the row's role cell.
 */
#include "account_grid.h"

#include "admin/core/admin_texts.h"
#include "admin/core/record_rules.h"
#include "common/core/accounts.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace examora::admin {
namespace {

constexpr int kRowHeight = 18;
constexpr int kTextLeft = 4;
constexpr int kTextTop = 2;

// `StringGrid1DrawCell`: background, font by status, text cut to the column.
class AccountCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The role is read from the row's own role cell, so the whole row shares one weight and
        // colour. On the empty last row it is empty, which keeps that row plain.
        const QString role = index.siblingAtColumn(AccountGrid::RoleColumn).data().toString();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        QFont font = option.font;
        // Bold means any role other than a student; an empty role stays normal.
        font.setBold(!role.isEmpty() && role != kRoleStudent);
        painter->setFont(font);
        QColor ink = selected ? palette.highlightedText().color() : palette.text().color();
        // Red overrides the selection's highlighted text colour, so a denied row stays red while
        // selected.
        if (role == kStatusDenied)
            ink = Qt::red;
        painter->setPen(ink);
        const QFontMetrics metrics(font);
        // The width left after the left inset is what the text may fill. For a 102-pixel role
        // column, the cut text gets 98 pixels.
        const QString text =
            cutToWidth(index.data().toString(), option.rect.width() - kTextLeft,
                       [&metrics](const QString& part) { return metrics.horizontalAdvance(part); });
        painter->drawText(option.rect.adjusted(kTextLeft, kTextTop, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
    }
};

QFont gridFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    return font;
}

} // namespace

AccountGrid::AccountGrid(QWidget* parent) : QTableWidget(0, 6, parent)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setFont(gridFont());
    setHorizontalHeaderLabels(kGridHeaders + QStringList{kExtraTimeHeader});
    // Only the visual order changes. The logical index stays ExtraTimeColumn, so item(row,
    // ExtraTimeColumn) still finds the mark.
    horizontalHeader()->moveSection(ExtraTimeColumn, GroupColumn);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    setColumnHidden(PathColumn, true);
    setColumnWidth(NameColumn, 268);
    setColumnWidth(PasswordColumn, 88);
    setColumnWidth(RoleColumn, 102);
    setColumnWidth(ExtraTimeColumn, 120);
    // A wide last visible column fills whatever space the window leaves to the right.
    setColumnWidth(GroupColumn, 1000);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setItemDelegate(new AccountCellDelegate(this));
    // Even before any listing, the grid holds the one empty row that stands for a new record.
    setAccounts({});
}

void AccountGrid::setAccounts(const QList<AccountRow>& rows)
{
    clearContents();
    // One row more than the data holds the empty record row. clearContents() drops every item,
    // extra time marks included.
    setRowCount(int(rows.size()) + 1);
    for (int row = 0; row < rows.size(); ++row) {
        const AccountRow& account = rows[row];
        const QString cells[] = {account.path, account.userName, account.password, account.role,
                                 account.group};
        // The first five enum values match the order of `cells`. The extra time column is left for
        // setExtraTimeMarks().
        for (int column = 0; column < 5; ++column)
            setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

void AccountGrid::setExtraTimeMarks(const QStringList& marks)
{
    // `row + 1 < rowCount()` keeps marks off the empty last row. With 3 data rows (rowCount 4) and
    // 5 marks, only rows 0 to 2 get one.
    for (int row = 0; row < marks.size() && row + 1 < rowCount(); ++row)
        setItem(row, ExtraTimeColumn, new QTableWidgetItem(marks[row]));
}

QString AccountGrid::extraTimeMark(int row) const
{
    const QTableWidgetItem* it = item(row, ExtraTimeColumn);
    return it ? it->text() : QString();
}

AccountRow AccountGrid::rowAt(int row) const
{
    // A cell without an item reads as an empty string, so the empty last row yields an all-empty
    // record.
    const auto cell = [this, row](int column) {
        const QTableWidgetItem* it = item(row, column);
        return it ? it->text() : QString();
    };
    return {cell(PathColumn), cell(NameColumn), cell(PasswordColumn), cell(RoleColumn),
            cell(GroupColumn)};
}

QList<AccountRow> AccountGrid::accounts() const
{
    QList<AccountRow> rows;
    for (int row = 0; row + 1 < rowCount(); ++row)
        rows.append(rowAt(row));
    return rows;
}

} // namespace examora::admin
