/*
 * Draws the left toolbar: three round ToolFrame buttons, each holding a ToolPicture that paints
 * its glyph, and a plain exit QToolButton at the bottom. Toolbar installs itself as event filter
 * on every button and picture. Entering or moving over one highlights that frame alone through
 * highlightOnly, while moving over the bare toolbar, leaving it or pointing at exit clears every
 * highlight. A left release on a frame emits its clicked signal, the filter turns a release on a
 * picture into its frame's clicked, and Toolbar forwards each clicked to its own signal.
 */
#include "toolbar.h"

#include "editor/core/editor_texts.h"

#include "common/core/common_texts.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

// Width of each button frame and of the exit button; the toolbar is 8 wider to fit its 4-pixel
// side margins.
constexpr int kButtonWidth = 100;
// Diameter of the round frame; the frame is 26 pixels taller than this for its caption.
constexpr int kCircle = 52;
const QColor kToolbarColor(0, 0, 96);

} // namespace

ToolFrame::ToolFrame(Glyph glyph, const QString& frameName, const QString& pictureName,
                     const QString& caption, QWidget* parent)
    : QWidget(parent), m_picture(new ToolPicture(glyph, this)), m_caption(caption)
{
    setObjectName(frameName);
    m_picture->setObjectName(pictureName);
    m_picture->setToolTip(caption);
    // With these values a frame is 100 by 78: the circle from y 2 to 54, the caption from y 56.
    setFixedSize(kButtonWidth, kCircle + 26);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

QRect ToolFrame::circleRect() const
{
    // Centred horizontally: (100 - 52) / 2 = 24, so the circle spans x 24 to 76.
    return QRect((width() - kCircle) / 2, 2, kCircle, kCircle);
}

void ToolFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture sits 8 pixels inside the circle: 36 by 36 at (32, 10) for a 52-pixel circle.
    m_picture->setGeometry(circleRect().adjusted(8, 8, -8, -8));
}

void ToolFrame::setOutline(const QColor& color)
{
    // Repaints only when the value changes; setHighlighted does the same.
    if (m_outline == color)
        return;
    m_outline = color;
    update();
}

void ToolFrame::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    // The picture keeps its own copy of the flag because it paints its glyph in another ink when
    // highlighted.
    m_picture->setHighlighted(highlighted);
    update();
}

void ToolFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_outline, 3));
    // Highlighted: yellow circle and yellow caption; otherwise a light grey circle and a white
    // caption on the dark toolbar.
    painter.setBrush(m_highlighted ? QColor(Qt::yellow) : QColor(220, 220, 230));
    painter.drawEllipse(circleRect());
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(m_highlighted ? Qt::yellow : Qt::white);
    painter.drawText(QRect(0, kCircle + 4, width(), 20), Qt::AlignHCenter | Qt::AlignTop,
                     m_caption);
}

void ToolFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // Fires only when the release is still inside the frame, so pressing and dragging off the
    // button gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

ToolPicture::ToolPicture(ToolFrame::Glyph glyph, QWidget* parent) : QWidget(parent), m_glyph(glyph)
{
    setMouseTracking(true);
    // Clicks reach the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void ToolPicture::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void ToolPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 2-pixel inset keeps the 2-pixel pen inside the widget.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor ink = m_highlighted ? QColor(160, 0, 0) : QColor(0, 0, 96);
    painter.setPen(QPen(ink, 2));
    switch (m_glyph) {
    case ToolFrame::Glyph::Preview: {
        // An eye.
        QPainterPath eye;
        eye.moveTo(box.left(), box.center().y());
        // Two quadratic curves bulging 4 pixels past the top and bottom of the box form the
        // outline; the filled circle's radius is a sixth of the box height.
        eye.quadTo(box.center().x(), box.top() - 4, box.right(), box.center().y());
        eye.quadTo(box.center().x(), box.bottom() + 4, box.left(), box.center().y());
        painter.setBrush(Qt::white);
        painter.drawPath(eye);
        painter.setBrush(ink);
        painter.drawEllipse(box.center(), box.height() / 6, box.height() / 6);
        break;
    }
    case ToolFrame::Glyph::Save: {
        // A floppy disk.
        painter.setBrush(m_highlighted ? QColor(255, 220, 120) : QColor(120, 140, 200));
        painter.drawRoundedRect(box, 2, 2);
        painter.setBrush(Qt::white);
        // The first white rectangle covers the middle 60% of the width and the top 35%; the second
        // covers 70% of the width and the bottom 45%.
        painter.drawRect(QRectF(box.left() + box.width() * 0.2, box.top(), box.width() * 0.6,
                                box.height() * 0.35));
        painter.drawRect(QRectF(box.left() + box.width() * 0.15, box.top() + box.height() * 0.55,
                                box.width() * 0.7, box.height() * 0.45));
        break;
    }
    case ToolFrame::Glyph::About: {
        painter.setBrush(Qt::white);
        painter.drawEllipse(box);
        QFont font = painter.font();
        font.setBold(true);
        // The letter is 70% of the box height.
        font.setPixelSize(int(box.height() * 0.7));
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    }
}

Toolbar::Toolbar(QWidget* parent)
    : QWidget(parent), m_preview(new ToolFrame(ToolFrame::Glyph::Preview, QStringLiteral("Shape15"),
                                               QStringLiteral("Image4"), kPreviewHint, this)),
      m_save(new ToolFrame(ToolFrame::Glyph::Save, QStringLiteral("Shape18"),
                           QStringLiteral("Image5"), kSaveHint, this)),
      m_about(new ToolFrame(ToolFrame::Glyph::About, QStringLiteral("Shape16"),
                            QStringLiteral("Image3"), kAboutMenuItem, this)),
      m_exit(new QToolButton(this))
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedWidth(kButtonWidth + 8);
    setMouseTracking(true);
    m_exit->setObjectName(QStringLiteral("SpeedButton10"));
    m_exit->setText(kExitCaption);
    m_exit->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_exit->setFixedWidth(kButtonWidth);
    m_exit->setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 8, 4, 8);
    layout->setSpacing(10);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addWidget(m_save, 0, Qt::AlignHCenter);
    layout->addWidget(m_about, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(m_exit, 0, Qt::AlignHCenter);

    // Each frame and its picture are watched, because hover and release events go to the widget
    // under the cursor, which inside the circle is the picture.
    for (QWidget* watched :
         {static_cast<QWidget*>(m_preview), static_cast<QWidget*>(m_save),
          static_cast<QWidget*>(m_about), static_cast<QWidget*>(m_exit),
          static_cast<QWidget*>(m_preview->picture()), static_cast<QWidget*>(m_save->picture()),
          static_cast<QWidget*>(m_about->picture())})
        watched->installEventFilter(this);

    connect(m_preview, &ToolFrame::clicked, this, &Toolbar::previewClicked);
    connect(m_save, &ToolFrame::clicked, this, &Toolbar::saveClicked);
    connect(m_about, &ToolFrame::clicked, this, &Toolbar::aboutClicked);
    connect(m_exit, &QToolButton::clicked, this, &Toolbar::exitClicked);
}

void Toolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kToolbarColor);
}

void Toolbar::mouseMoveEvent(QMouseEvent*)
{
    // Mouse tracking is on, so moves over the bare toolbar arrive without a pressed button and
    // clear the highlights.
    pointAtToolbar();
}

void Toolbar::leaveEvent(QEvent*)
{
    pointAtToolbar();
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event)
{
    // Both Enter and MouseMove highlight, so a button lights up as soon as the pointer arrives and
    // stays lit while it moves.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == m_preview || watched == m_preview->picture())
            pointAtPreview();
        else if (watched == m_save || watched == m_save->picture())
            pointAtSave();
        else if (watched == m_about || watched == m_about->picture())
            pointAtAbout();
        else if (watched == m_exit)
            pointAtExit();
    }
    // A click on a picture is a click on its frame.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (ToolFrame* frame : {m_preview, m_save, m_about}) {
            if (watched == frame->picture() && mouse->button() == Qt::LeftButton) {
                // The frame's signal reaches the matching Toolbar signal through the constructor's
                // connections; returning true stops the release at the filter.
                Q_EMIT frame->clicked();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Toolbar::highlightOnly(ToolFrame* frame)
{
    // A null frame matches none, which clears every highlight.
    for (ToolFrame* each : {m_preview, m_save, m_about})
        each->setHighlighted(each == frame);
}

void Toolbar::pointAtToolbar()
{
    highlightOnly(nullptr);
}

void Toolbar::pointAtAbout()
{
    highlightOnly(m_about);
}

void Toolbar::pointAtPreview()
{
    highlightOnly(m_preview);
}

void Toolbar::pointAtSave()
{
    highlightOnly(m_save);
}

void Toolbar::pointAtExit()
{
    highlightOnly(nullptr);
}

} // namespace examora::editor
