/*
 * Builds the indicators tab and copies its fields to and from the document's indicators section.
 * The introduction is edited as plain text but kept as a list of lines, read back by editorLines
 * and joined with newlines when shown. Its check box enables the field and greys its background;
 * the other check boxes regenerate on click, while the introduction and the hour and minute fields
 * regenerate when the focus leaves them.
 */
#include "indicators_page.h"

#include "editor/core/editor_texts.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace examora::editor {

IndicatorsPage::IndicatorsPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_introductionOn(makeCheckBox(QStringLiteral("CheckBox3"), kIntroductionCaption, this)),
      m_introduction(named(new QPlainTextEdit(this), QStringLiteral("Memo2"))),
      m_scoreIndicator(makeCheckBox(QStringLiteral("CheckBox6"), kScoreIndicatorCaption, this)),
      m_timeControl(makeCheckBox(QStringLiteral("CheckBox4"), kTimeControlCaption, this)),
      m_hours(makeSpinEdit(QStringLiteral("SpinEdit21"), 0, Bounds::kHoursMax, this)),
      m_minutes(makeSpinEdit(QStringLiteral("SpinEdit5"), 0, Bounds::kMinutesMax, this)),
      m_timeIndicator(makeCheckBox(QStringLiteral("CheckBox5"), kTimeIndicatorCaption, this))
{
    // Without wrapping, each line on screen is one line of the introduction as entered.
    m_introduction->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_introductionOn, 0, 0);
    layout->addWidget(m_introduction, 1, 0, 1, 2);
    layout->addWidget(m_scoreIndicator, 2, 0, 1, 2);
    layout->addWidget(m_timeControl, 3, 0, 1, 2);
    auto* time = new QHBoxLayout;
    // The 20-pixel spacing indents the time fields under the time control check box.
    time->addSpacing(20);
    time->addWidget(m_hours);
    time->addWidget(makeLabel(kHoursCaption, this));
    time->addWidget(m_minutes);
    time->addWidget(makeLabel(kMinutesCaption, this));
    time->addWidget(m_timeIndicator);
    time->addWidget(makeLabel(QStringLiteral(")"), this));
    time->addStretch();
    layout->addLayout(time, 4, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);

    connect(m_introductionOn, &QCheckBox::clicked, this, &IndicatorsPage::switchIntroduction);
    for (QCheckBox* box : {m_scoreIndicator, m_timeControl, m_timeIndicator})
        connect(box, &QCheckBox::clicked, this, [this] { regenerate(); });
    for (QWidget* control : {static_cast<QWidget*>(m_introduction), static_cast<QWidget*>(m_hours),
                             static_cast<QWidget*>(m_minutes)})
        watcher.watch(control, [this] { regenerate(); });
}

void IndicatorsPage::load(const EditorDocument& document)
{
    const Indicators& indicators = document.indicators;
    m_introductionOn->setChecked(indicators.introductionOn);
    m_introduction->setPlainText(indicators.introduction.join(u'\n'));
    // Enabling follows the state just loaded; setChecked does not emit clicked, so
    // switchIntroduction is not called and loading does not regenerate.
    enableIntroduction();
    m_scoreIndicator->setChecked(indicators.scoreIndicator);
    m_timeControl->setChecked(indicators.timeControl);
    m_hours->setValue(indicators.hours);
    m_minutes->setValue(indicators.minutes);
    m_timeIndicator->setChecked(indicators.timeIndicator);
}

void IndicatorsPage::store(EditorDocument& document) const
{
    Indicators& indicators = document.indicators;
    indicators.introductionOn = m_introductionOn->isChecked();
    indicators.introduction = editorLines(m_introduction);
    indicators.scoreIndicator = m_scoreIndicator->isChecked();
    indicators.timeControl = m_timeControl->isChecked();
    indicators.hours = m_hours->value();
    indicators.minutes = m_minutes->value();
    indicators.timeIndicator = m_timeIndicator->isChecked();
}

void IndicatorsPage::enableIntroduction()
{
    const bool on = m_introductionOn->isChecked();
    m_introduction->setEnabled(on);
    // A disabled introduction takes the button colour instead of the base colour, so it looks
    // greyed out.
    setBackground(m_introduction, palette().color(on ? QPalette::Base : QPalette::Button));
}

void IndicatorsPage::switchIntroduction()
{
    enableIntroduction();
    regenerate();
}

void IndicatorsPage::showWrappedTexts(const Indicators& indicators)
{
    // The text is replaced only when its lines differ from the wrapped ones, so an unchanged
    // introduction keeps its cursor and undo history.
    if (editorLines(m_introduction) != indicators.introduction)
        m_introduction->setPlainText(indicators.introduction.join(u'\n'));
}

} // namespace examora::editor
