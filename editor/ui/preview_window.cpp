/*
 * Shows a question screen, with hints off, in a frameless top-level window sized to the primary
 * screen. Every user-action signal of the screen goes to closePreview, which only hides the
 * window. The same object can therefore be refilled and shown again by each showPreview call.
 */
#include "preview_window.h"

#include "editor/core/editor_texts.h"

#include "common/ui/close_on_focus_loss.h"
#include "common/ui/question_screen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace examora::editor {

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_screen(new QuestionScreen(this))
{
    new CloseOnFocusLoss(this);
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(kPreviewItem);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_screen);
    m_screen->setHintsShown(false);
    m_screen->setQuestionTextFocusesTabs(true);
    connect(m_screen, &QuestionScreen::clickedOutsideQuestionText, this,
            &PreviewWindow::closePreview);
    connect(m_screen, &QuestionScreen::helpClicked, this, &PreviewWindow::closePreview);
    connect(m_screen, &QuestionScreen::exitClicked, this, &PreviewWindow::closePreview);
    connect(m_screen, &QuestionScreen::confirmClicked, this, &PreviewWindow::closePreview);
    connect(m_screen, &QuestionScreen::answerActivated, this, &PreviewWindow::closePreview);
    connect(m_screen, &QuestionScreen::answerToggled, this, &PreviewWindow::closePreview);
}

void PreviewWindow::showPreview(const PreviewContent& content)
{
    m_screen->setTitleLook(content.look);
    m_screen->setTabs(content.tabs, content.selectedTab);
    m_screen->showQuestion(content.view);
    m_screen->setTabs(content.tabs, content.selectedTab);
    m_screen->setTimeIndicator(content.timeShown, content.timeText);
    // The score value is a fixed placeholder text; only the maximum comes from the content.
    m_screen->setScoreIndicator(content.scoreShown, QStringLiteral("???"), content.maximumText);
    // The geometry is set to the primary screen before maximising; with no primary screen this
    // step is skipped and showMaximized alone decides the size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    showMaximized();
    raise();
    activateWindow();
}

void PreviewWindow::closePreview()
{
    // Hiding rather than closing keeps the screen and its connections for the next showPreview.
    hide();
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Adding the maximised flag on every show keeps the window maximised after it has been hidden
    // and shown again.
    setWindowState(windowState() | Qt::WindowMaximized);
}

} // namespace examora::editor
