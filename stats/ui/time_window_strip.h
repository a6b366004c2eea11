#pragma once
// The TimeWindow of the results list (`Panel11`): five spans from years to
// minutes. A new value of a span resets every smaller one (the core's
// cascade); the list follows at the next pass.

#include "stats/core/time_window.h"

#include <QFrame>

class QSpinBox;

namespace examora::stats {

class TimeWindowStrip : public QFrame
{
public:
    explicit TimeWindowStrip(QWidget* parent = nullptr);

    TimeWindow window() const;

private:
    void cascadeFrom(TimeWindowField field);

    QSpinBox* m_spans[5] = {}; // SpinEdit1..5
    bool m_cascading = false;
};

} // namespace examora::stats
