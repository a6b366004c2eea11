/*
 * Shows a frameless, fixed-size about dialog the size of the key pad, with a painted gradient,
 * white text labels and one OK key. The dialog is accepted by the OK key or by losing focus, and
 * it is centred on its screen each time it is shown.
 */
#include "about_box.h"

#include "admin/core/admin_texts.h"
#include "common/ui/close_on_focus_loss.h"
#include "common/ui/key_pad.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace examora::admin {
namespace {

QFont arial(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* whiteLabel(const QString& text, const QFont& font, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("color: white;"));
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_ok(new KeyPadKey(QStringLiteral("KeyOk"), QStringLiteral("LabelOk"), this))
{
    // Losing focus accepts the dialog in the same way as pressing OK. The helper is not kept in a
    // member.
    new CloseOnFocusLoss(this, [this] { accept(); });
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(kAboutMenuItem);
    // The dialog takes the key pad's fixed size, and every child geometry below is in absolute
    // pixels inside it.
    setFixedSize(KeyPad::kWidth, KeyPad::kHeight);

    // The title label spans the whole width and centres its text.
    whiteLabel(QStringLiteral("Examora"), arial(34, true), QRect(0, 18, KeyPad::kWidth, 44), this)
        ->setAlignment(Qt::AlignCenter);
    whiteLabel(kModuleCaption, arial(13), QRect(24, 84, 70, 20), this)
        ->setObjectName(QStringLiteral("Label1"));
    whiteLabel(kApplicationTitle, arial(13, true), QRect(96, 84, 280, 20), this)
        ->setObjectName(QStringLiteral("Label2"));
    // The body text wraps inside a fixed 356 by 120 area and is not resized to fit.
    QLabel* text = whiteLabel(kAboutText, arial(12), QRect(24, 114, 356, 120), this);
    text->setObjectName(QStringLiteral("Label3"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The 108-pixel key is centred across the width with its top 45 pixels above the bottom edge.
    // Its label covers the whole key.
    m_ok->setGeometry((KeyPad::kWidth - 108) / 2, KeyPad::kHeight - 45, 108, 25);
    m_ok->label()->setText(QStringLiteral("Ok"));
    QFont okFont = arial(14, true);
    okFont.setItalic(true);
    m_ok->label()->setFont(okFont);
    m_ok->label()->setGeometry(0, 0, 108, 25);
    // Clicking the key accepts the dialog, so exec returns Accepted both here and on focus loss.
    connect(m_ok, &KeyPadKey::clicked, this, &QDialog::accept);
}

void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient runs diagonally from the top-left to the bottom-right corner.
    QLinearGradient sky(rect().topLeft(), rect().bottomRight());
    sky.setColorAt(0.0, QColor(18, 44, 94));
    sky.setColorAt(0.55, QColor(32, 92, 140));
    sky.setColorAt(1.0, QColor(20, 128, 128));
    painter.fillRect(rect(), sky);
    painter.setPen(QColor(10, 24, 52));
    // Shrinking the rectangle by one pixel keeps the one-pixel outline inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AboutBox::showEvent(QShowEvent* event)
{
    // With no screen the dialog keeps its position. Otherwise its centre is placed on the centre
    // of the screen's available area before the base class shows it.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

} // namespace examora::admin
