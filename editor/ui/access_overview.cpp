/*
 * Builds the four-list access overview. The constructor lays out each list under a lamp and
 * caption, with a total below it. showOverview refills the lists and totals from an AccessOverview
 * and shows the dialog centred. Lists, captions and lamp colours share one order by index 0 to 3:
 * editors, unlimited, limited, none.
 */
#include "access_overview.h"

#include "editor/core/editor_texts.h"

#include "common/ui/close_on_focus_loss.h"
#include "common/ui/colors.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace examora::editor {

namespace {

// A 14 x 14 lamp on the button face.
QPixmap lampPicture(const QColor& face, const QColor& background)
{
    // Filling with the button face lets the corners outside the lamp blend into the button.
    QPixmap picture(14, 14);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    auto ellipse = [&](int x1, int y1, int x2, int y2, const QColor& color) {
        painter.setPen(color);
        painter.setBrush(color);
        // The second corner is pulled back by one because a QRect built from two points includes
        // both, so ellipse(0, 0, 12, 12) covers 12 by 12 pixels.
        painter.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    };
    // In this order the black shadow shows at the top left and the white highlight at the bottom
    // right, with the face covering the middle.
    ellipse(0, 0, 12, 12, Qt::black);
    ellipse(2, 2, 14, 14, Qt::white);
    ellipse(1, 1, 13, 13, face);
    return picture;
}

} // namespace

AccessOverviewDialog::AccessOverviewDialog(QWidget* parent) : QDialog(parent)
{
    new CloseOnFocusLoss(this);
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(kAccessOverviewTitle);
    resize(640, 520);
    const QString captions[4] = {kEditorsCaption, kUnlimitedCaption, kLimitedCaption,
                                 kNoAccessCaption};
    const QColor lamps[4] = {QColor(0, 255, 0), QColor(0, 128, 0), Qt::yellow, Qt::red};
    const QColor face = palette().color(QPalette::Button);
    auto* layout = new QGridLayout(this);
    for (int index = 0; index < 4; ++index) {
        // Each pair of entries takes three grid rows: heading, list and total. Index 3, for
        // example, goes to row 3, column 1, with its list in row 4 and its total in row 5. The Ok
        // button follows in row 6 across both columns.
        const int row = (index / 2) * 3;
        const int column = index % 2;
        auto* caption = new QLabel(this);
        caption->setTextFormat(Qt::PlainText);
        auto* lamp = new QLabel(this);
        lamp->setPixmap(lampPicture(lamps[index], face));
        auto* heading = new QHBoxLayout;
        heading->addWidget(lamp);
        caption->setText(captions[index]);
        heading->addWidget(caption, 1);
        layout->addLayout(heading, row, column);
        m_lists[index] = new QListWidget(this);
        m_lists[index]->setObjectName(QStringLiteral("ListBox%1").arg(index + 1));
        layout->addWidget(m_lists[index], row + 1, column);
        m_totals[index] = new QLabel(kUnknownTotal, this);
        layout->addWidget(m_totals[index], row + 2, column);
    }
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    layout->addWidget(ok, 6, 0, 1, 2, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
}

void AccessOverviewDialog::showOverview(const AccessOverview& overview)
{
    const QStringList* lists[4] = {&overview.editors, &overview.unlimited, &overview.limited,
                                   &overview.none};
    for (int index = 0; index < 4; ++index) {
        m_lists[index]->clear();
        m_lists[index]->addItems(*lists[index]);
        m_totals[index]->setText(overviewTotalText(*lists[index]));
    }
    // Centring is repeated on every call, not only the first.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

} // namespace examora::editor
