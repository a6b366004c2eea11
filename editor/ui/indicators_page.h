#pragma once
// Tab "Индикаторы": the introduction, the score indicator and the time control.

#include "editor_host.h"

class QCheckBox;
class QPlainTextEdit;
class QSpinBox;

namespace examora::editor {

class LeaveWatcher;

class IndicatorsPage : public EditorPage
{
    Q_OBJECT
public:
    IndicatorsPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;
    // The introduction after the generation wrapped its long lines.
    void showWrappedTexts(const Indicators& indicators);

    QSpinBox* minutesField() const { return m_minutes; }

public Q_SLOTS:
    void switchIntroduction();

private:
    void enableIntroduction();

    QCheckBox* m_introductionOn;
    QPlainTextEdit* m_introduction;
    QCheckBox* m_scoreIndicator;
    QCheckBox* m_timeControl;
    QSpinBox* m_hours;
    QSpinBox* m_minutes;
    QCheckBox* m_timeIndicator;
};

} // namespace examora::editor
