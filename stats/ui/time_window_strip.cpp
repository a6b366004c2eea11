/*
 * Builds a strip of five spin boxes, each ranged to its field's maximum and seeded from a default
 * TimeWindow. Editing any box but the minutes runs TimeWindow's cascade from that field and writes
 * all five values back; window() reads them into a fresh TimeWindow.
 */
#include "time_window_strip.h"

#include "stats/core/stats_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace examora::stats {

TimeWindowStrip::TimeWindowStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel11"));
    setFrameShape(QFrame::StyledPanel);
    auto* spans = new QHBoxLayout(this);
    spans->setContentsMargins(4, 2, 4, 2);
    spans->setSpacing(3);
    spans->addWidget(new QLabel(kTimeSpanCaption, this));
    const TimeWindow start;
    // The index doubles as the field: spin box i holds TimeWindowField i and is named SpinEdit1 to
    // SpinEdit5.
    for (int i = 0; i < 5; ++i) {
        const auto field = static_cast<TimeWindowField>(i);
        auto* spin = new QSpinBox(this);
        spin->setObjectName(QStringLiteral("SpinEdit%1").arg(i + 1));
        spin->setRange(0, TimeWindow::maximum(field));
        spin->setValue(start.value(field));
        m_spans[i] = spin;
        spans->addWidget(spin);
        spans->addWidget(new QLabel(kTimeSpanUnits[i], this));
        // The minutes are the smallest span: nothing follows them.
        if (field != TimeWindowField::Minutes)
            connect(spin, &QSpinBox::valueChanged, this, [this, field] { cascadeFrom(field); });
    }
}

TimeWindow TimeWindowStrip::window() const
{
    TimeWindow window;
    for (int i = 0; i < 5; ++i)
        window.setValue(static_cast<TimeWindowField>(i), m_spans[i]->value());
    return window;
}

void TimeWindowStrip::cascadeFrom(TimeWindowField field)
{
    // The setValue calls below fire valueChanged again; this flag stops those echoes from starting
    // nested cascades.
    if (m_cascading)
        return;
    m_cascading = true;
    TimeWindow shown = window();
    shown.cascadeFrom(field);
    for (int i = 0; i < 5; ++i)
        m_spans[i]->setValue(shown.value(static_cast<TimeWindowField>(i)));
    m_cascading = false;
}

} // namespace examora::stats
