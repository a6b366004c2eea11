#include "info_window.h"

#include "common/core/test_format.h"
#include "common/ui/colors.h"
#include "common/ui/round_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

namespace examora::tester {
namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 340;
constexpr int kHeaderHeight = 64;
const QColor kHeaderColor(0, 0, 128);

QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

InfoWindow::InfoWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_captionShadow(new QLabel(this)),
      m_caption(new QLabel(this)), m_list(new QListWidget(this)),
      m_closeButton(new RoundButton(RoundButton::Glyph::Close, QString(), this))
{
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Справка"));
    setFixedSize(kWidth, kHeight);

    m_captionShadow->setObjectName(QStringLiteral("Label1"));
    m_caption->setObjectName(QStringLiteral("Label2"));
    for (QLabel* label : {m_captionShadow, m_caption}) {
        label->setFont(arial(24, true));
        label->setText(InfoCaptions::kHelp);
        label->setGeometry(20, 16, kWidth - 100, 32);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_captionShadow->move(21, 17);
    QPalette grey = m_captionShadow->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    m_captionShadow->setPalette(grey);
    QPalette white = m_caption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(white);

    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setFont(arial(15, false));
    m_list->setGeometry(12, kHeaderHeight + 8, kWidth - 24, kHeight - kHeaderHeight - 20);
    m_list->setWordWrap(true);

    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setPanelColor(kHeaderColor);
    m_closeButton->move(kWidth - m_closeButton->width() - 8, 5);
    m_closeButton->setFocusPolicy(Qt::TabFocus);
    connect(m_closeButton, &RoundButton::clicked, this, &QWidget::hide);
}

void InfoWindow::showContent(const InfoWindowContent& content)
{
    m_caption->setText(content.caption);
    m_captionShadow->setText(content.caption);
    m_list->clear();
    m_list->addItems(content.lines);
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    m_list->setFocus();
}

QString InfoWindow::caption() const
{
    return m_caption->text();
}

QStringList InfoWindow::lines() const
{
    QStringList result;
    for (int row = 0; row < m_list->count(); ++row)
        result.append(m_list->item(row)->text());
    return result;
}

void InfoWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
    QWidget::changeEvent(event);
}

void InfoWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void InfoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colorFromWindowsValue(TestDefaults::kMainColor));
    painter.fillRect(QRect(0, 0, width(), kHeaderHeight), kHeaderColor);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace examora::tester
