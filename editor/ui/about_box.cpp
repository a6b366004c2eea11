/*
 * Builds and shows the frameless About dialog: a bold white name and subtitle over a blue band
 * drawn by paintEvent, a wrapped description, and an "Ok" button that hides the box. A
 * CloseOnFocusLoss created on the dialog makes leaving it close it too. showCentred places it on
 * the primary screen.
 */
#include "about_box.h"

#include "editor/core/editor_texts.h"

#include "common/ui/close_on_focus_loss.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace examora::editor {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    new CloseOnFocusLoss(this);
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(kAboutMenuItem);
    setFixedSize(420, 300);

    auto* name = new QLabel(QStringLiteral("Quorvel:"), this);
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPixelSize(34);
    nameFont.setBold(true);
    nameFont.setItalic(true);
    name->setFont(nameFont);
    auto* subtitle = new QLabel(kAboutSubtitle, this);
    QFont subtitleFont(QStringLiteral("Arial"));
    subtitleFont.setPixelSize(22);
    subtitleFont.setBold(true);
    subtitle->setFont(subtitleFont);
    // The white text stands on the dark band that paintEvent draws behind these two labels.
    for (QLabel* label : {name, subtitle}) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(colors);
    }
    auto* text = new QLabel(kAboutText, this);
    text->setWordWrap(true);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("LabelOk"));
    QFont okFont = ok->font();
    okFont.setBold(true);
    okFont.setItalic(true);
    ok->setFont(okFont);
    ok->setFixedWidth(108);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(name);
    layout->addWidget(subtitle);
    layout->addSpacing(30);
    layout->addWidget(text, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &AboutBox::closeBox);
}

void AboutBox::showCentred()
{
    // The box's own centre is moved onto the centre of the screen's available area; with no
    // primary screen it shows where it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void AboutBox::closeBox()
{
    // Hiding keeps the dialog alive, so the same box can be shown again.
    hide();
}

void AboutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient band(0, 0, 0, 110);
    band.setColorAt(0, QColor(0, 0, 128));
    band.setColorAt(1, QColor(40, 80, 200));
    // The window colour is filled first, then the top 110 pixels are overdrawn with a vertical
    // gradient from navy to a lighter blue.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.fillRect(QRect(0, 0, width(), 110), band);
    painter.setPen(Qt::darkGray);
    // The rectangle is shrunk by one pixel so the frame's right and bottom edges fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace examora::editor
