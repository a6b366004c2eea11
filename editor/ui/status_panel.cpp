/*
 * Builds a status row of sunken value panels for the question, variant and maximum-score counts,
 * followed by three coloured, bold, clickable panels for access counts. Callers pass in ready-made
 * strings through showCounts or showAccessCounts, and the panel only displays them. The three
 * access panels are watched by this widget's event filter. It turns a left-button release on any
 * of them into the one accessClicked signal.
 */
#include "status_panel.h"

#include "editor/core/editor_texts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace examora::editor {

namespace {

QLabel* valuePanel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text format keeps a count string from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(50);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* accessPanel(const QString& name, const QColor& color, const QString& hint, QWidget* parent)
{
    auto* label = valuePanel(name, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(44);
    label->setToolTip(hint);
    // Without auto-fill, the Window colour set below would not be painted behind the text.
    label->setAutoFillBackground(true);
    QPalette colors = label->palette();
    colors.setColor(QPalette::Window, color);
    // The text colour is fixed to black, so it does not follow the palette over the fixed green
    // and yellow backgrounds.
    colors.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colors);
    label->setCursor(Qt::PointingHandCursor);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent), m_questionsLabel(new QLabel(kQuestionsCountCaption, this)),
      m_questions(valuePanel(QStringLiteral("Panel61"), this)),
      m_variants(valuePanel(QStringLiteral("Panel7"), this)),
      m_maxScore(valuePanel(QStringLiteral("Panel62"), this)),
      m_unlimited(accessPanel(QStringLiteral("Panel6"), QColor(0, 160, 0), kUnlimitedHint, this)),
      m_editors(accessPanel(QStringLiteral("Panel8"), QColor(0, 255, 0), kEditorsHint, this)),
      m_limited(accessPanel(QStringLiteral("Panel5"), Qt::yellow, kLimitedHint, this))
{
    setObjectName(QStringLiteral("Panel2"));
    m_questionsLabel->setObjectName(QStringLiteral("Label_questions"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_questionsLabel);
    layout->addWidget(m_questions);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(kVariantsCountCaption, this));
    layout->addWidget(m_variants);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(kMaxScoreCaption, this));
    layout->addWidget(m_maxScore);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(kAccessCaption, this));
    layout->addWidget(m_unlimited);
    layout->addWidget(m_editors);
    layout->addWidget(m_limited);
    layout->addStretch();
    // Only these three panels are filtered; the other labels handle their events as usual.
    for (QLabel* panel : {m_unlimited, m_editors, m_limited})
        panel->installEventFilter(this);
}

void StatusPanel::showCounts(const StatusCounts& counts)
{
    m_questions->setText(counts.questions);
    m_variants->setText(counts.variants);
    m_maxScore->setText(counts.maxScore);
    // showCounts also sets the access counts, so showAccessCounts alone refreshes just those three
    // panels.
    showAccessCounts(counts.access);
}

void StatusPanel::showAccessCounts(const AccessCounts& counts)
{
    m_editors->setText(counts.editors);
    m_unlimited->setText(counts.unlimited);
    m_limited->setText(counts.limited);
}

QString StatusPanel::maximumScoreText() const
{
    // Returns the text as displayed, which is whatever the last showCounts call set.
    return m_maxScore->text();
}

bool StatusPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A left-button release on any of the three panels emits accessClicked without telling which
    // panel it was. Returning true keeps the label from handling that event. Other events and
    // other buttons go to the default QWidget filter.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Q_EMIT accessClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace examora::editor
