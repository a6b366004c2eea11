/*
 * Paints the cells of the results list and the question grid by hand instead of using the default
 * item look. Both delegates first fill each cell with a row background that marks the view's
 * current row, then paint by column. The results list draws a three-ellipse lamp from the
 * attempt-state role, ratio bars from the ratio role, and Arial text shortened to the cell width
 * for the other columns. The question grid draws a row number, shortened question text, and bold
 * or plain values. Each paint brackets its work with save and restore, so pen, brush and font
 * changes stay out of other cells.
 */
#include "grid_delegates.h"

#include "stats/core/list_drawing.h"
#include "stats/core/result_list.h"
#include "stats/ui/results_table_model.h"

#include "common/ui/colors.h"

#include <QAbstractItemView>
#include <QPainter>

namespace examora::stats {
namespace {

// Compares the view's current index row, not the selection. With no item view in the option, no
// row counts as current.
bool isCurrentRow(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view && view->currentIndex().row() == index.row();
}

QColor rowBackground(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    return isCurrentRow(option, index) ? colorFromWindowsValue(kSystemActiveCaption)
                                       : option.palette.color(QPalette::Base);
}

QFont arialOf(const QStyleOptionViewItem& option)
{
    QFont font = option.font;
    font.setFamily(QStringLiteral("Arial"));
    return font;
}

QColor barColour(BarColour colour)
{
    switch (colour) {
    case BarColour::Lime:
        return QColor(0, 255, 0);
    case BarColour::Green:
        return QColor(0, 128, 0);
    case BarColour::Yellow:
        return QColor(255, 255, 0);
    case BarColour::Red:
        return QColor(255, 0, 0);
    }
    return Qt::black;
}

// Takes exclusive right and bottom edges and turns them into QRect's inclusive corners by
// subtracting 1.
void drawEllipse(QPainter* painter, const QColor& colour, int left, int top, int right, int bottom)
{
    painter->setPen(colour);
    painter->setBrush(colour);
    painter->drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

// Finished, and any value outside the enumerators, uses the system button-face colour.
QColor lampColour(AttemptState state)
{
    switch (state) {
    case AttemptState::Running:
        return QColor(0, 255, 0);
    case AttemptState::Interrupted:
        return QColor(255, 140, 0);
    case AttemptState::Finished:
        break;
    }
    return colorFromWindowsValue(kSystemButtonFace);
}

// r and b are exclusive edges. For a 20-pixel-wide cell, the black ellipse spans x 2..16, the grey
// one 4..18 and the lamp 3..17, so black shows at the top left and grey at the bottom right.
void paintLamp(QPainter* painter, const QRect& cell, AttemptState state, const QColor& background)
{
    painter->fillRect(cell, background);
    const int l = cell.left(), t = cell.top(), r = cell.right() + 1, b = cell.bottom() + 1;
    drawEllipse(painter, Qt::black, l + 2, t + 1, r - 4, b - 3);
    drawEllipse(painter, QColor(192, 192, 192), l + 4, t + 3, r - 2, b - 1);
    drawEllipse(painter, lampColour(state), l + 3, t + 2, r - 3, b - 2);
}

void paintBar(QPainter* painter, const QRect& cell, std::optional<double> ratio, bool current,
              const QColor& background)
{
    const int l = cell.left(), t = cell.top(), r = cell.right() + 1, b = cell.bottom() + 1;
    // Rows t+1 through b-2 are filled, which leaves the cell's top and bottom pixel rows
    // unpainted.
    painter->fillRect(QRect(QPoint(l, t + 1), QPoint(r - 1, b - 2)), background);
    // ratioBar picks the length and colour from the ratio and the full cell width. A length of
    // zero or less leaves only the background.
    const RatioBar bar = ratioBar(ratio, r - l);
    if (bar.length <= 0)
        return;
    // The shadow matches the bar's size but sits one pixel right and down. The coloured bar then
    // covers all of it but its right column and bottom row.
    painter->fillRect(QRect(l + 2, t + 3, bar.length, b - 2 - (t + 3)),
                      current ? QColor(192, 192, 192) : QColor(Qt::black));
    painter->fillRect(QRect(l + 1, t + 2, bar.length, b - 3 - (t + 2)), barColour(bar.colour));
}

void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QString& text,
               Qt::Alignment alignment, int inset)
{
    // Text sits 2 pixels below the top and 2 pixels from the right, indented by inset. It is
    // top-aligned, not vertically centred.
    const QRect area = option.rect.adjusted(inset, 2, -2, 0);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(area, alignment | Qt::AlignTop, text);
}

} // namespace

void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    painter->save();
    const QColor background = rowBackground(option, index);
    switch (index.column()) {
    case kColumnState:
        // The lamp follows kAttemptStateRole, not the cell's display text.
        paintLamp(painter, option.rect,
                  static_cast<AttemptState>(index.data(kAttemptStateRole).toInt()), background);
        break;
    case kColumnAnsweredRatio:
    case kColumnTimeRatio: {
        // An invalid variant becomes nullopt, so ratioBar receives no ratio rather than 0.
        const QVariant ratio = index.data(kRatioRole);
        paintBar(painter, option.rect,
                 ratio.isValid() ? std::optional<double>(ratio.toDouble()) : std::nullopt,
                 isCurrentRow(option, index), background);
        break;
    }
    default: {
        painter->fillRect(option.rect, background);
        const QFont font = arialOf(option);
        painter->setFont(font);
        const QFontMetrics metrics(font);
        // Width is measured with the Arial font just set on the painter, so the cut matches what
        // is drawn.
        const QString shown = shortenedCellText(
            index.data().toString(), option.rect.width(),
            [&metrics](const QString& part) { return metrics.horizontalAdvance(part); });
        paintText(painter, option, shown, Qt::AlignLeft, 2);
        break;
    }
    }
    painter->restore();
}

void QuestionGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    painter->save();
    painter->fillRect(option.rect, rowBackground(option, index));
    QFont font = arialOf(option);
    const QFontMetrics metrics(font);
    switch (index.column()) {
    case 0:
        painter->setFont(font);
        // The row number is 1-based, so row 0 shows "1.". It is right-aligned with no left indent.
        paintText(painter, option, QString::number(index.row() + 1) + u'.', Qt::AlignRight, 0);
        break;
    case 1:
        painter->setFont(font);
        paintText(painter, option,
                  shortenedCellText(
                      index.data().toString(), option.rect.width(),
                      [&metrics](const QString& part) { return metrics.horizontalAdvance(part); }),
                  Qt::AlignLeft, 2);
        break;
    case 2:
        // font is a local copy, so bolding it affects only this column's cell.
        font.setBold(true);
        painter->setFont(font);
        paintText(painter, option, index.data().toString(), Qt::AlignRight, 0);
        break;
    case 3:
        painter->setFont(font);
        paintText(painter, option, index.data().toString(), Qt::AlignRight, 0);
        break;
    default:
        painter->setFont(font);
        paintText(painter, option, index.data().toString(), Qt::AlignLeft, 4);
        break;
    }
    painter->restore();
}

} // namespace examora::stats
