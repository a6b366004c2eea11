/*
 * Edits the size and background colour of a variant's question window. It uses two spin boxes
 * ranging from 0 to Bounds::kSizeMax and a colour panel whose click opens a colour choice. load
 * and store copy the three values between the document's variant and the controls without
 * conversion. Size edits reach regenerate() through the LeaveWatcher, and a chosen colour
 * regenerates at once.
 */
#include "question_window_tab.h"

#include "editor/core/editor_texts.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace examora::editor {

QuestionWindowTab::QuestionWindowTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent)
{
    auto* box = new QGroupBox(kWindowBoxCaption, this);
    m_windowWidth = makeSpinEdit(QStringLiteral("SpinEdit10"), 0, Bounds::kSizeMax, box);
    m_windowHeight = makeSpinEdit(QStringLiteral("SpinEdit11"), 0, Bounds::kSizeMax, box);
    const QString sizeHint = kWindowSizeHint;
    m_windowWidth->setToolTip(sizeHint);
    m_windowHeight->setToolTip(sizeHint);
    m_windowColor = named(new ColorPanel(box), QStringLiteral("Panel49"));
    m_windowColor->setCaption(kWindowColorCaption);
    m_windowColor->setToolTip(kWindowColorCaption);
    // The fixed size keeps the colour swatch from stretching with the row; the trailing stretch
    // pushes the whole row to the left.
    m_windowColor->setFixedSize(120, 40);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(m_windowWidth);
    boxLayout->addWidget(makeLabel(QStringLiteral("x"), box));
    boxLayout->addWidget(m_windowHeight);
    boxLayout->addSpacing(20);
    boxLayout->addWidget(m_windowColor);
    boxLayout->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
    connect(m_windowColor, &ColorPanel::clicked, this, &QuestionWindowTab::chooseWindowColor);
    for (QSpinBox* size : {m_windowWidth, m_windowHeight})
        watcher.watch(size, [this] { regenerate(); });
}

void QuestionWindowTab::load(const EditorDocument& document)
{
    m_windowWidth->setValue(document.variant.windowWidth);
    m_windowHeight->setValue(document.variant.windowHeight);
    // Setting the colour here bypasses chooseWindowColor, so loading never regenerates.
    m_windowColor->setColorValue(document.variant.windowColor);
}

void QuestionWindowTab::store(EditorDocument& document) const
{
    document.variant.windowWidth = m_windowWidth->value();
    document.variant.windowHeight = m_windowHeight->value();
    document.variant.windowColor = m_windowColor->colorValue();
}

void QuestionWindowTab::chooseWindowColor()
{
    // chooseColorValue starts from the current colour; an empty result leaves the panel and the
    // document unchanged and skips regeneration.
    if (const auto color = chooseColorValue(m_windowColor->colorValue())) {
        m_windowColor->setColorValue(*color);
        regenerate();
    }
}

} // namespace examora::editor
