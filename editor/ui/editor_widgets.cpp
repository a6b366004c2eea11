/*
 * Supplies the editor's small custom controls and cell-painting helpers. ColorPanel and FontPanel
 * are focusable frames that paint their value themselves and emit clicked on a left-button release
 * inside them or on Space, Return or Enter; the owning page reacts by opening a chooser.
 * LimitedLineEdit caps its length and paints the remaining count in a right margin it reserves.
 * CellDelegate gives grid cells such editors and lets its owner restyle or fully paint each cell.
 * LeaveWatcher follows the application's focus changes and calls a registered handler when the
 * focus moves out of a watched control within one window.
 */
#include "editor_widgets.h"

#include "editor/core/editor_texts.h"

#include "editor/core/field_limits.h"

#include "common/ui/colors.h"
#include "common/ui/fonts.h"
#include "common/ui/platform_services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace examora::editor {

namespace {

// Space, Return and the keypad Enter all count as pressing a panel, so the panels work from the
// keyboard like buttons.
bool isActivationKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
           event->key() == Qt::Key_Enter;
}

// True when widget is control itself or lies anywhere below it; a null on either side gives false,
// so a focus change to or from no widget never matches.
bool contains(const QWidget* control, const QWidget* widget)
{
    return widget && control && (control == widget || control->isAncestorOf(widget));
}

} // namespace

ColorPanel::ColorPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void ColorPanel::setColorValue(int windowsColor)
{
    m_color = windowsColor;
    update();
}

void ColorPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void ColorPanel::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in its own block so it is destroyed before QFrame::paintEvent opens
        // another painter on the same widget to draw the frame over the fill.
        QPainter painter(this);
        const QColor color = colorFromWindowsValue(m_color);
        painter.fillRect(contentsRect(), color);
        if (!m_caption.isEmpty()) {
            // The caption contrasts with the fill: a colour of lightness 100 gets white text, one
            // of 200 black.
            painter.setPen(color.lightness() < 128 ? Qt::white : Qt::black);
            // Text is inset 4 pixels left and right and 2 top and bottom, and wraps at any
            // character, so a long caption breaks even inside a word.
            painter.drawText(contentsRect().adjusted(4, 2, -4, -2),
                             Qt::AlignCenter | Qt::TextWrapAnywhere, m_caption);
        }
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            // The right and bottom are pulled in one pixel more because a rectangle drawn with a
            // one-pixel pen covers one pixel past its width and height.
            painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(event);
}

void ColorPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Every direct child, such as a picture placed on the panel, is stretched over the contents
    // area on each resize, so it keeps covering the panel's face.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setGeometry(contentsRect());
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release that ends inside the panel counts; dragging out before releasing
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ColorPanel::keyPressEvent(QKeyEvent* event)
{
    if (isActivationKey(event))
        Q_EMIT clicked();
    else
        QFrame::keyPressEvent(event);
}

FontPanel::FontPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(kFontHint);
}

void FontPanel::setFontSpec(const FontSpec& spec)
{
    m_spec = spec;
    update();
}

bool FontPanel::chooseFont()
{
    // The platform chooser starts from the held spec; on cancel the optional is empty and the held
    // spec stays unchanged.
    const auto font = platformServices().chooseFont(m_spec);
    if (font)
        setFontSpec(*font);
    return font.has_value();
}

void FontPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        // A text colour of lightness 230 is shown on dark gray, one of 150 on the palette's button
        // colour.
        const QColor text = fontColor(m_spec);
        // A light font is shown on a dark face so that it stays readable.
        painter.fillRect(contentsRect(), text.lightness() > 200
                                             ? QColor(Qt::darkGray)
                                             : palette().color(QPalette::Button));
        QFont font = fontFromSpec(m_spec);
        // The pixel size is capped at the contents height less 6, never below 8: with 38 pixels of
        // contents a 48-pixel font is drawn at 32, a 20-pixel font stays 20, and 10 pixels of
        // contents give a cap of 8.
        font.setPixelSize(qMin(font.pixelSize(), qMax(8, contentsRect().height() - 6)));
        painter.setFont(font);
        painter.setPen(text);
        painter.drawText(contentsRect(), Qt::AlignCenter, kFontHint);
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            painter.drawRect(contentsRect().adjusted(1, 1, -2, -2));
        }
    }
    QFrame::paintEvent(event);
}

void FontPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void FontPanel::keyPressEvent(QKeyEvent* event)
{
    if (isActivationKey(event))
        Q_EMIT clicked();
    else
        QFrame::keyPressEvent(event);
}

ColorShape::ColorShape(QWidget* parent) : QWidget(parent) {}

void ColorShape::setColorValue(int windowsColor)
{
    m_color = windowsColor;
    update();
}

void ColorShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Antialiasing plus the half-pixel inset puts the one-pixel black outline on pixel centres, so
    // it stays sharp and inside the widget.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(colorFromWindowsValue(m_color));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent) : QLineEdit(parent)
{
    // maxLength makes QLineEdit itself refuse input past the limit, pasted text included.
    setMaxLength(limit);
    // Each text change repaints, so the remaining count follows every keystroke.
    connect(this, &QLineEdit::textChanged, this, [this] { update(); });
}

QString LimitedLineEdit::remainingText() const
{
    return remainingCharactersText(int(text().size()), maxLength());
}

void LimitedLineEdit::paintEvent(QPaintEvent* event)
{
    const QString remaining = remainingText();
    // The right margin is the counter's width plus 8 pixels so typed text never runs under the
    // counter; checking first keeps each repaint from resetting an unchanged margin.
    const int width = fontMetrics().horizontalAdvance(remaining) + 8;
    if (textMargins().right() != width)
        setTextMargins(0, 0, width, 0);
    QLineEdit::paintEvent(event);
    // A second painter opened after the base paint draws the counter on top, right-aligned 4
    // pixels from the edge inside the reserved margin.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(rect().adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, remaining);
}

CellDelegate::CellDelegate(Style style, Paint paint, QObject* parent)
    : QStyledItemDelegate(parent), m_style(std::move(style)), m_paint(std::move(paint))
{
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    if (m_paint) {
        QStyleOptionViewItem styled(option);
        initStyleOption(&styled, index);
        // The handler gets an option already passed through initStyleOption, so the style
        // handler's changes reach it; returning true skips the default painting.
        if (m_paint(painter, styled, index))
            return;
    }
    // QStyledItemDelegate::paint calls the overridden initStyleOption itself, so the style handler
    // still applies on this path.
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (m_limit <= 0)
        return QStyledItemDelegate::createEditor(parent, option, index);
    // With a positive limit every cell of the view gets a frameless LimitedLineEdit with the same
    // counter as the tab fields.
    auto* editor = new LimitedLineEdit(m_limit, parent);
    editor->setFrame(false);
    return editor;
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_style)
        m_style(*option, index);
}

void paintRoundMark(QPainter& painter, const QRect& cell, const QColor& color)
{
    // The mark is a square 10 pixels smaller than the cell's shorter side, at least 4: a 30×20
    // cell gives a 10-pixel circle, a 12×12 cell a 4-pixel one.
    const int side = qMax(4, qMin(cell.width(), cell.height()) - 10);
    const QRect mark(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawEllipse(mark);
    painter.restore();
}

void paintAccessLamp(QPainter& painter, const QRect& cell, const QColor& face)
{
    const int l = cell.left();
    const int t = cell.top();
    // QRect's right() and bottom() lie one pixel inside its edge, so adding 1 gives exclusive
    // edges and r - l equals the width.
    const int r = cell.right() + 1;
    const int b = cell.bottom() + 1;
    // A square lamp at the left of the cell, as high as the cell allows.
    const int side = qMin(r - l, b - t);
    const int top = t + (b - t - side) / 2;
    auto ellipse = [&](int x1, int y1, int x2, int y2, const QColor& color) {
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    };
    // A black disc shifted up-left and a light gray one shifted down-right are covered by the face
    // between them, leaving a dark rim top-left and a light one bottom-right; with side 20 at left
    // 0 and top 0 they span 2–16, 4–18 and 3–17.
    ellipse(l + 2, top + 2, l + side - 4, top + side - 4, Qt::black);
    ellipse(l + 4, top + 4, l + side - 2, top + side - 2, QColor(Qt::lightGray));
    ellipse(l + 3, top + 3, l + side - 3, top + side - 3, face);
}

LeaveWatcher::LeaveWatcher(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this, &LeaveWatcher::focusChanged);
}

void LeaveWatcher::watch(QWidget* control, std::function<void()> onLeave)
{
    // Entries are only appended: registering a control twice calls both handlers, and an entry
    // whose control was deleted stays but is skipped because its QPointer becomes null.
    m_entries.append(Entry{control, std::move(onLeave)});
}

void LeaveWatcher::focusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of the same window leaves a control;
    // switching windows, a message box or a popup list do not.
    if (!old || !now || old->window() != now->window())
        return;
    // Copied: a handler may reload controls.
    const QList<Entry> entries = m_entries;
    for (const Entry& entry : entries) {
        // Focus moving between two widgets inside the same control does not count as leaving it.
        if (entry.control && contains(entry.control, old) && !contains(entry.control, now))
            entry.onLeave();
    }
}

} // namespace examora::editor
