/*
 * Builds a fixed-size dialog with no window frame. It shows the program name, module caption,
 * title and about text inside a boxed frame, above a label styled as an Ok button. The label has
 * no click handling of its own: the dialog filters its events and closes on a left-button release.
 * A CloseOnFocusLoss helper is given a callback that also closes the dialog.
 */
#include "about_box.h"

#include "stats/core/stats_texts.h"

#include "common/ui/close_on_focus_loss.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace examora::stats {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // The helper is not kept in a member; only its callback ties it to the dialog.
    new CloseOnFocusLoss(this, [this] { close(); });
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(kAboutMenuItem);
    setFixedSize(360, 260);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    // The outer layout has zero margins, so the frame's box line is the dialog's only visible
    // border.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setText(QStringLiteral("Examora"));
    QFont pictureFont(QStringLiteral("Arial"));
    pictureFont.setPixelSize(28);
    pictureFont.setBold(true);
    picture->setFont(pictureFont);
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* module = new QLabel(kModuleCaption, frame);
    layout->addWidget(module);
    auto* name = new QLabel(kStatsTitle, frame);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    auto* text = new QLabel(kAboutModule, frame);
    text->setObjectName(QStringLiteral("Comments"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* ok = new QLabel(QStringLiteral("Ok"), frame);
    ok->setObjectName(QStringLiteral("LabelOk"));
    QFont okFont(QStringLiteral("Arial"));
    okFont.setBold(true);
    okFont.setItalic(true);
    ok->setFont(okFont);
    ok->setAlignment(Qt::AlignCenter);
    ok->setFixedSize(108, 25);
    ok->setStyleSheet(QStringLiteral("border: 1px solid gray; border-radius: 8px;"));
    ok->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so this filter turns the label's left-button release into a
    // close.
    ok->installEventFilter(this);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void AboutBox::closeBox()
{
    close();
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the release, so the label never sees it. Every other event goes to
    // the base filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        closeBox();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace examora::stats
