/*
 * Keeps the two marks and mirrors each one in its frame's outline, because both setters store the
 * mark and repaint at once. The timer calls blink every 500 ms, replacing each mark with
 * blinked(mark); markChanges replaces each one with markAfterChange(mark).
 */
#include "blinking_marks.h"

#include "toolbar.h"

#include <QTimer>

namespace examora::editor {

namespace {

constexpr int kBlinkInterval = 500;

QColor markColor(Mark mark)
{
    switch (mark) {
    case Mark::Red:
        return Qt::red;
    case Mark::Black:
        return Qt::black;
    case Mark::Off:
        break;
    }
    // Off, and any value not listed above, paints a white outline.
    return Qt::white;
}

} // namespace

BlinkingMarks::BlinkingMarks(ToolFrame* unsavedFrame, ToolFrame* unpreviewedFrame, QObject* parent)
    : QObject(parent), m_unsavedFrame(unsavedFrame), m_unpreviewedFrame(unpreviewedFrame),
      m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kBlinkInterval);
    connect(m_timer, &QTimer::timeout, this, &BlinkingMarks::blink);
    // Both marks start off, with the timer already running.
    m_timer->start();
    setUnsaved(Mark::Off);
    setUnpreviewed(Mark::Off);
}

void BlinkingMarks::setUnsaved(Mark mark)
{
    m_unsaved = mark;
    m_unsavedFrame->setOutline(markColor(mark));
}

void BlinkingMarks::setUnpreviewed(Mark mark)
{
    m_unpreviewed = mark;
    m_unpreviewedFrame->setOutline(markColor(mark));
}

void BlinkingMarks::markChanges()
{
    setUnsaved(markAfterChange(m_unsaved));
    setUnpreviewed(markAfterChange(m_unpreviewed));
}

void BlinkingMarks::blink()
{
    setUnsaved(blinked(m_unsaved));
    setUnpreviewed(blinked(m_unpreviewed));
}

} // namespace examora::editor
