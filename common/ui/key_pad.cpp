/*
 * Builds a fixed-size password pad: a masked field, ten digit keys and backspace, clear and floppy
 * keys on a central panel, with Ok and Cancel keys below it, all over a painted background. Each
 * key is a KeyPadKey that paints its own rounded face and reports hovering and clicks, also when
 * the pointer is on the label that covers it. KeyPad registers every key in m_keys, so hovering
 * one lights only that key and moving over the bare background lights none. Key clicks edit the
 * field through setPassword or are passed on to okRequested, cancelRequested and floppyRequested;
 * Enter and Escape in the field do the same as Ok and Cancel. Letters typed into the field become
 * capitals.
 */
#include "key_pad.h"

#include "common/core/common_texts.h"

#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace examora {
namespace {

constexpr int kKeySize = 29;
constexpr int kKeyGap = 3;
constexpr int kFieldWidth = 157;
constexpr int kPanelPadding = 10;
// Padding on both sides, the field, a gap and one key column: 20+157+3+29 = 209. Five digit keys
// with four gaps (145+12) span exactly the 157-pixel field.
constexpr int kPanelWidth = kPanelPadding * 2 + kFieldWidth + kKeyGap + kKeySize;
// Padding plus three key rows (the field row and two digit rows) and two gaps: 20+87+6 = 113.
constexpr int kPanelHeight = kPanelPadding * 2 + 3 * kKeySize + 2 * kKeyGap;
constexpr int kPanelTop = 96;
constexpr int kDialogKeyWidth = 108;
constexpr int kDialogKeyHeight = 25;
constexpr int kDialogKeyGap = 6;
// Windows-1251 code 149, the bullet that hides every character of the password.
constexpr int kPasswordBullet = 0x2022;

QFont arialPixels(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A floppy disk, painted: the Wingdings symbol has no font on every platform.
QPixmap floppyPicture(const QColor& ink)
{
    // Drawn at twice the size with a device pixel ratio of 2, so it stays 17x17 logical pixels but
    // sharp on dense screens.
    const qreal scale = 2.0;
    QPixmap picture(QSize(17, 17) * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(13, 1.5);
    body.lineTo(15.5, 4);
    body.lineTo(15.5, 15.5);
    body.lineTo(1.5, 15.5);
    body.closeSubpath();
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(ink);
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4, 2.5, 8, 4.5));  // shutter
    painter.drawRect(QRectF(3.5, 9, 10, 5.5)); // label
    painter.setBrush(ink);
    painter.drawRect(QRectF(9.5, 3.2, 1.6, 3)); // shutter window
    painter.setPen(QPen(ink.lighter(250), 0.8));
    painter.drawLine(QPointF(5, 11), QPointF(12, 11));
    painter.drawLine(QPointF(5, 13), QPointF(12, 13));
    return picture;
}

} // namespace

// The label fills the key and would take its mouse events, so the key filters the label's events
// itself.
KeyPadKey::KeyPadKey(const QString& shapeName, const QString& labelName, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this))
{
    setObjectName(shapeName);
    m_label->setObjectName(labelName);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->installEventFilter(this);
    setCursor(Qt::PointingHandCursor);
}

// Repaints only on a real change, since highlightKey sets every key on each hover.
void KeyPadKey::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

QColor KeyPadKey::faceColor() const
{
    return m_highlighted ? QColor(Qt::white) : palette().color(QPalette::Button);
}

void KeyPadKey::paintEvent(QPaintEvent*)
{
    // The label covers the face; keep it there when the key is resized.
    const QRect face = rect().adjusted(0, 0, -1, -1);
    if (m_label->geometry() != face)
        m_label->setGeometry(face);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius is 6 but at most a quarter of the height: 6 for the 29-pixel and 25-pixel keys, 4
    // for a 16-pixel one.
    const qreal radius = qMin(6.0, height() / 4.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128));
    // A grey copy offset 1 pixel right and down is drawn first as a shadow, then the face over it;
    // the face is one pixel short of the widget on the right and bottom so the shadow fits.
    painter.drawRoundedRect(QRectF(face).translated(1, 1).adjusted(0.5, 0.5, -0.5, -0.5), radius,
                            radius);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.setBrush(faceColor());
    painter.drawRoundedRect(QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void KeyPadKey::enterEvent(QEnterEvent* event)
{
    // Also fires through the filter when the pointer enters the label.
    QWidget::enterEvent(event);
    Q_EMIT hovered();
}

void KeyPadKey::mouseReleaseEvent(QMouseEvent* event)
{
    // Clicks only on a left release inside the key, so dragging off the key before releasing does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

// Mouse events land on the label first. Presses and double clicks are consumed so they neither
// reach the key nor pass up to the pad; a left release inside the label's own rectangle clicks.
// Enter reports the hover and then goes on to the label.
bool KeyPadKey::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_label)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        Q_EMIT hovered();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_label->rect().contains(mouse->position().toPoint()))
            Q_EMIT clicked();
        return true;
    }
    default:
        return false;
    }
}

// buildPanel has to run first: it creates m_panel, which buildFunctionKeys places keys on, and
// m_edit, which takes the focus last.
KeyPad::KeyPad(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    // Mouse tracking brings moves over the background without a button held, so the highlight can
    // be cleared.
    setMouseTracking(true);
    buildPanel();
    buildFunctionKeys();
    buildDialogKeys();
    m_edit->setFocus();
}

void KeyPad::buildPanel()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    // Centred horizontally, 96 pixels from the top, below the painted title.
    m_panel->setGeometry((kWidth - kPanelWidth) / 2, kPanelTop, kPanelWidth, kPanelHeight);

    // A white backing 3 pixels wider on each side than the borderless field gives the text
    // margins.
    auto* frame = new QWidget(m_panel);
    frame->setGeometry(kPanelPadding, kPanelPadding, kFieldWidth, kKeySize);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);

    m_edit = new QLineEdit(frame);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    m_edit->setGeometry(3, 0, kFieldWidth - 6, kKeySize);
    m_edit->setFrame(false);
    m_edit->setFont(arialPixels(24));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; "
                                         "lineedit-password-character: %1; }")
                              .arg(kPasswordBullet));
    // The pad filters the field's key presses for Enter and Escape.
    m_edit->installEventFilter(this);
    // Letters typed (or pasted) become capitals; text set by the program stays as it is.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString capitals = text.toUpper();
        if (capitals == text)
            return;
        // The caret is saved because setText moves it to the end, and it is clamped to the new
        // length; setText does not emit textEdited, so this slot does not run again.
        const int caret = m_edit->cursorPosition();
        m_edit->setText(capitals);
        m_edit->setCursorPosition(qMin(caret, int(capitals.size())));
    });

    // Digits 0-4 fill the first row under the field and 5-9 the second: digit 7 is in column 2,
    // row 1, at x = 10+2*32 = 74 and y = 10+2*32 = 74.
    for (int digit = 0; digit <= 9; ++digit) {
        const int column = digit % 5;
        const int row = digit / 5;
        const QRect geometry(kPanelPadding + column * (kKeySize + kKeyGap),
                             kPanelPadding + (row + 1) * (kKeySize + kKeyGap), kKeySize, kKeySize);
        KeyPadKey* key = addKey(m_panel, QStringLiteral("Key%1").arg(digit),
                                QStringLiteral("Number%1").arg(digit), geometry);
        key->label()->setText(QString::number(digit));
        key->label()->setFont(arialPixels(21));
        connect(key, &KeyPadKey::clicked, this, [this, digit] { typeDigit(digit); });
    }
}

void KeyPad::buildFunctionKeys()
{
    // The function keys form a column right of the field, in rows 0-2, level with the field and
    // the two digit rows.
    const int left = kPanelPadding + kFieldWidth + kKeyGap;
    auto functionKey = [&](int row, const QString& shape, const QString& label,
                           const QString& hint) {
        const QRect geometry(left, kPanelPadding + row * (kKeySize + kKeyGap), kKeySize, kKeySize);
        KeyPadKey* key = addKey(m_panel, shape, label, geometry);
        // Set on both the key and the label, because the label covers the key and gets the
        // pointer.
        key->setToolTip(hint);
        key->label()->setToolTip(hint);
        return key;
    };

    KeyPadKey* backSpace = functionKey(0, QStringLiteral("KeyBackSpace"),
                                       QStringLiteral("LabelBackSpace"), kBackSpaceHint);
    backSpace->label()->setText(QStringLiteral("\u2190"));
    backSpace->label()->setFont(arialPixels(20, true));
    connect(backSpace, &KeyPadKey::clicked, this, &KeyPad::deleteLastCharacter);

    KeyPadKey* reset =
        functionKey(1, QStringLiteral("KeyReset"), QStringLiteral("LabelReset"), kResetHint);
    reset->label()->setText(QStringLiteral("C"));
    reset->label()->setFont(arialPixels(19, true));
    connect(reset, &KeyPadKey::clicked, this, &KeyPad::clearPassword);

    KeyPadKey* floppy =
        functionKey(2, QStringLiteral("KeyFloppy"), QStringLiteral("LabelFloppy"), kFloppyHint);
    floppy->label()->setPixmap(floppyPicture(QColor(32, 32, 32)));
    connect(floppy, &KeyPadKey::clicked, this, &KeyPad::floppyRequested);
}

void KeyPad::buildDialogKeys()
{
    // Ok and Cancel are centred as a pair with a 6-pixel gap, 14 pixels below the panel.
    const int left = (kWidth - 2 * kDialogKeyWidth - kDialogKeyGap) / 2;
    const int top = kPanelTop + kPanelHeight + 14;

    KeyPadKey* ok = addKey(this, QStringLiteral("KeyOk"), QStringLiteral("LabelOk"),
                           QRect(left, top, kDialogKeyWidth, kDialogKeyHeight));
    ok->label()->setText(QStringLiteral("Ok"));
    ok->label()->setFont(arialPixels(15, true, true));
    connect(ok, &KeyPadKey::clicked, this, &KeyPad::okRequested);

    KeyPadKey* cancel = addKey(
        this, QStringLiteral("KeyCancel"), QStringLiteral("LabelCancel"),
        QRect(left + kDialogKeyWidth + kDialogKeyGap, top, kDialogKeyWidth, kDialogKeyHeight));
    cancel->label()->setText(kCancelCaption);
    cancel->label()->setFont(arialPixels(14, true));
    connect(cancel, &KeyPadKey::clicked, this, &KeyPad::cancelRequested);
}

KeyPadKey* KeyPad::addKey(QWidget* parent, const QString& shapeName, const QString& labelName,
                          const QRect& geometry)
{
    auto* key = new KeyPadKey(shapeName, labelName, parent);
    key->setGeometry(geometry);
    // Every key, digit or not, takes part in the single highlight.
    connect(key, &KeyPadKey::hovered, this, [this, key] { highlightKey(key); });
    m_keys.append(key);
    return key;
}

QString KeyPad::password() const
{
    return m_edit->text();
}

void KeyPad::setPassword(const QString& password)
{
    m_edit->setText(password);
    // The caret goes to the end so that further digits append.
    m_edit->end(false);
}

void KeyPad::highlightKey(KeyPadKey* key)
{
    for (KeyPadKey* each : m_keys)
        each->setHighlighted(each == key);
}

void KeyPad::clearHighlight()
{
    highlightKey(nullptr);
}

void KeyPad::typeDigit(int digit)
{
    // Clicks append through setPassword, so the capitals slot does not run; digits need none.
    setPassword(m_edit->text() + QString::number(digit));
}

void KeyPad::deleteLastCharacter()
{
    // qMin keeps the count at 0 for an empty field, since chopped needs a count no larger than the
    // length.
    setPassword(m_edit->text().chopped(qMin(qsizetype(1), m_edit->text().size())));
}

void KeyPad::clearPassword()
{
    m_edit->clear();
}

void KeyPad::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over the keys and the panel arrive here too, passed up by the
    // children; only the background itself takes the highlight away.
    if (!childAt(event->position().toPoint()))
        clearHighlight();
    QWidget::mouseMoveEvent(event);
}

bool KeyPad::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter and Escape are taken here; other keys reach the field.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT okRequested();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Q_EMIT cancelRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Paints everything but the keys and the field: a gradient, two soft glows, faint rings from the
// top-left corner, a shadowed title, the login caption, a translucent backing for the panel and a
// 1-pixel border.
void KeyPad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0.0, QColor(18, 44, 94));
    sky.setColorAt(0.55, QColor(32, 92, 140));
    sky.setColorAt(1.0, QColor(20, 128, 128));
    painter.fillRect(area, sky);

    auto glow = [&painter](QPointF centre, qreal radius, QColor colour) {
        QRadialGradient light(centre, radius);
        light.setColorAt(0.0, colour);
        // The same colour, fully transparent at the rim, so each glow fades out.
        colour.setAlpha(0);
        light.setColorAt(1.0, colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(light);
        painter.drawEllipse(centre, radius, radius);
    };
    glow(QPointF(kWidth * 0.85, kHeight * 0.1), 150, QColor(255, 255, 255, 60));
    glow(QPointF(kWidth * 0.1, kHeight * 0.95), 130, QColor(120, 220, 200, 70));

    painter.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    // The rings are centred off the widget at (-40,-40) with radii from 120 to 208 in steps of 22,
    // so only arcs show in the corner.
    for (int ring = 0; ring < 5; ++ring)
        painter.drawEllipse(QPointF(-40, -40), 120.0 + ring * 22, 120.0 + ring * 22);

    QFont title = arialPixels(34, true, true);
    painter.setFont(title);
    const QRectF titleArea(0, 18, kWidth, 44);
    painter.setPen(QColor(0, 0, 0, 110));
    // A dark copy 2 pixels down and right is drawn first as the title's shadow.
    painter.drawText(titleArea.translated(2, 2), Qt::AlignCenter, QStringLiteral("Examora"));
    painter.setPen(Qt::white);
    painter.drawText(titleArea, Qt::AlignCenter, QStringLiteral("Examora"));
    painter.setFont(arialPixels(13));
    painter.setPen(QColor(220, 235, 255));
    painter.drawText(QRectF(0, 62, kWidth, 22), Qt::AlignCenter, kLoginTitle);

    // The panel under the field and the keys.
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.setBrush(QColor(255, 255, 255, 55));
    // Drawn from the panel's geometry, so moving the panel moves its backing too.
    painter.drawRoundedRect(QRectF(m_panel->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    painter.setPen(QPen(QColor(10, 24, 52), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel border inside the widget and sharp with antialiasing.
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace examora
