/*
 * A popup that shows a caption over a list of text lines. The constructor places two labels with
 * the same text at almost the same spot: a grey one one pixel right and down, and a white one
 * drawn over it. Below the header it puts a word-wrapped list, and in the corner a close button
 * that only hides the window. showContent() writes the caption into both labels and replaces the
 * list items, then hands the list to present(). caption() and lines() read back what is on show.
 */
#include "info_window.h"

#include "tester/core/tester_texts.h"

#include "common/core/test_format.h"
#include "common/ui/colors.h"
#include "common/ui/round_button.h"

#include <QLabel>
#include <QListWidget>

namespace examora::tester {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 340;

} // namespace

InfoWindow::InfoWindow(QWidget* parent)
    : PopupWindow(parent), m_captionShadow(new QLabel(this)), m_caption(new QLabel(this)),
      m_list(new QListWidget(this)),
      m_closeButton(new RoundButton(RoundButton::Glyph::Close, QString(), this))
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(kInfoWindowTitle);
    setFixedSize(kWidth, kHeight);

    m_captionShadow->setObjectName(QStringLiteral("Label1"));
    m_caption->setObjectName(QStringLiteral("Label2"));
    // Both labels get the same font, text and rectangle, and they ignore the mouse so that clicks
    // reach the window beneath them.
    for (QLabel* label : {m_captionShadow, m_caption}) {
        label->setFont(arialFont(24, true));
        label->setTextFormat(Qt::PlainText);
        label->setText(InfoCaptions::kHelp);
        label->setGeometry(20, 16, kWidth - 100, 32);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The shadow is created first, so it is stacked under the caption; this one-pixel offset is
    // all that makes it visible.
    m_captionShadow->move(21, 17);
    QPalette grey = m_captionShadow->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    m_captionShadow->setPalette(grey);
    QPalette white = m_caption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(white);

    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setFont(arialFont(15, false));
    // The list starts 8 px under the header, keeps 12 px at each side and ends 12 px above the
    // bottom edge (340 - header - 20 tall, from header + 8).
    m_list->setGeometry(12, kWindowHeaderHeight + 8, kWidth - 24,
                        kHeight - kWindowHeaderHeight - 20);
    m_list->setWordWrap(true);

    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setPanelColor(windowHeaderColor());
    m_closeButton->move(kWidth - m_closeButton->width() - 8, 5);
    m_closeButton->setFocusPolicy(Qt::TabFocus);
    // Closing only hides the window, so the same object is filled again by the next showContent().
    connect(m_closeButton, &RoundButton::clicked, this, &QWidget::hide);
}

void InfoWindow::showContent(const InfoWindowContent& content, QWidget* after)
{
    m_caption->setText(content.caption);
    // The shadow must hold the same text as the caption, or a different outline would show
    // through.
    m_captionShadow->setText(content.caption);
    // Clearing first keeps the lines of earlier content from piling up.
    m_list->clear();
    m_list->addItems(content.lines);
    present(m_list, after);
}

QString InfoWindow::caption() const
{
    return m_caption->text();
}

QStringList InfoWindow::lines() const
{
    QStringList result;
    // Items are read in row order, which is the order of content.lines given to showContent().
    for (int row = 0; row < m_list->count(); ++row)
        result.append(m_list->item(row)->text());
    return result;
}

} // namespace examora::tester
