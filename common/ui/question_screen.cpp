/*
 * Builds and lays out the test screen. It has a header with title, help and exit, a footer with
 * time and score indicators, and a centred question window with a shadow that holds the text, an
 * optional picture, the answer grid, the confirmation strip and the tabs. Setters such as
 * setTitleLook, showQuestion and setTabs update their widgets and then rerun the layout they
 * affect. layoutScreen places the bands and main area, layoutQuestionWindow divides the window's
 * interior, and placeQuestionWindow centres the window. Child widget actions come back as the
 * screen's own signals, filtered by the multiple-choice flag and the m_updatingTabs guard.
 */
#include "question_screen.h"

#include "common/core/common_texts.h"

#include "answers_grid.h"
#include "colors.h"
#include "common/core/formats.h"
#include "confirmation_strip.h"
#include "fonts.h"
#include "plain_text.h"
#include "round_button.h"
#include "screen_parts.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace examora {
namespace {

// px scales the header and footer heights and the indicator sizes; the band margin, the picture
// margin and the distances from the edges are used unscaled.
constexpr int kHeaderHeight = 64;
constexpr int kFooterHeight = 69;
constexpr int kBandMargin = 5;
constexpr int kExitFromRight = 70;
constexpr int kHelpLeftOfExit = 55;
constexpr int kIndicatorFromRight = 20;
constexpr int kIndicatorHeight = 55;
constexpr int kTimeIndicatorWidth = 120;
constexpr int kScoreIndicatorWidth = 250;
constexpr int kPictureMargin = 8;
constexpr int kPictureOffset = 5;
// Passed through colorFromWindowsValue for the indicator values; the time value turns red instead
// while in alarm.
constexpr int kTimeColor = 14875897;

// Sets the Window role and turns on auto-fill, without which a plain QWidget would not paint the
// colour.
void fillWith(QWidget* widget, const QColor& color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::Window, color);
    widget->setPalette(colors);
    widget->setAutoFillBackground(true);
}

QWidget* namedPanel(const QString& name, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so a name or title loaded from a file is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
}

int halfOf(int value)
{
    return int(roundHalfEven(value * 0.5));
}

} // namespace

// Each child is created here with its parent set, except the two title labels, which buildHeader
// parents later so that their stacking order is decided there. The build steps then style the
// widgets, and a default TitleLook fills in the colours. watchClicks runs after every child has
// been built, the footer captions included, so that the filter reaches all of them. The tab order
// runs answers, confirmation, tabs, help, exit.
QuestionScreen::QuestionScreen(QWidget* parent)
    : QWidget(parent), m_mainArea(namedPanel(QStringLiteral("Panel1"), this)),
      m_texture(new StretchedPicture(m_mainArea)),
      m_header(namedPanel(QStringLiteral("Panel8"), this)), m_headerBand(new RoundedBand(m_header)),
      m_title(namedLabel(QStringLiteral("Label2"), {}, nullptr)),
      m_titleShadow(namedLabel(QStringLiteral("Label1"), {}, nullptr)),
      m_helpButton(new RoundButton(RoundButton::Glyph::Help, kHelpCaption, m_header)),
      m_exitButton(new RoundButton(RoundButton::Glyph::Exit, kExitCaption, m_header)),
      m_footer(namedPanel(QStringLiteral("Panel5"), this)), m_footerBand(new RoundedBand(m_footer)),
      m_timePanel(namedPanel(QStringLiteral("Panel6"), m_footer)),
      m_timeValue(namedLabel(QStringLiteral("Label3"), QStringLiteral("00:00:00"), m_timePanel)),
      m_timeNote(namedLabel(QStringLiteral("TimeNote"), {}, m_footer)),
      m_scorePanel(namedPanel(QStringLiteral("Panel7"), m_footer)),
      m_scoreValue(namedLabel(QStringLiteral("Label4"), QStringLiteral("0"), m_scorePanel)),
      m_maximumValue(namedLabel(QStringLiteral("Label5"), QStringLiteral("???"), m_scorePanel)),
      m_windowShadow(namedPanel(QStringLiteral("Panel2"), this)),
      m_window(namedPanel(QStringLiteral("Panel3"), this)), m_tabs(new QTabBar(m_window)),
      m_picturePanel(namedPanel(QStringLiteral("Panel13"), m_window)),
      m_pictureImage(new StretchedPicture(m_picturePanel)),
      m_pictureFrame(new PictureFrame(m_picturePanel)), m_text(new QTextEdit(m_window)),
      m_answers(new AnswersGrid(m_window)), m_confirmation(new ConfirmationStrip(m_window))
{
    setObjectName(QStringLiteral("QuestionScreen"));
    m_texture->setObjectName(QStringLiteral("Image1"));
    m_texture->hide();
    buildHeader();
    buildFooter();
    buildQuestionWindow();
    setTitleLook(TitleLook{});
    hideQuestion();
    applyHints();
    watchClicks();
    setTabOrder(m_answers, m_confirmation);
    setTabOrder(m_confirmation, m_tabs);
    setTabOrder(m_tabs, m_helpButton);
    setTabOrder(m_helpButton, m_exitButton);
}

void QuestionScreen::buildHeader()
{
    fillWith(m_header, Qt::black);
    m_headerBand->setObjectName(QStringLiteral("Shape1"));
    m_headerBand->setRadius(22);
    // The shadow lies under the title.
    m_titleShadow->setParent(m_header);
    m_title->setParent(m_header);
    for (QLabel* label : {m_titleShadow, m_title}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextFormat(Qt::PlainText);
    }
    m_helpButton->setObjectName(QStringLiteral("Panel24"));
    m_exitButton->setObjectName(QStringLiteral("Panel20"));
    // Help stays hidden until a question offers it.
    m_helpButton->hide();
    connect(m_helpButton, &RoundButton::clicked, this, &QuestionScreen::helpClicked);
    connect(m_exitButton, &RoundButton::clicked, this, &QuestionScreen::exitClicked);
}

void QuestionScreen::buildFooter()
{
    fillWith(m_footer, Qt::black);
    m_footerBand->setObjectName(QStringLiteral("Shape2"));
    m_footerBand->setRadius(22);

    const QColor captionColor = Qt::white;
    auto* timeCaption = namedLabel(QStringLiteral("Label6"), kTimeCaption, m_timePanel);
    auto* scoreCaption = namedLabel(QStringLiteral("Label7"), kScoreCaption, m_scorePanel);
    auto* maximumCaption = namedLabel(QStringLiteral("Label8"), kMaximumCaption, m_scorePanel);
    for (QLabel* caption : {timeCaption, scoreCaption, maximumCaption})
        setTextColor(caption, captionColor);
    for (QLabel* value : {m_timeValue, m_scoreValue, m_maximumValue})
        setTextColor(value, colorFromWindowsValue(kTimeColor));
    m_timeNote->setTextFormat(Qt::PlainText);
    m_timeNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(m_timeNote, captionColor);
    m_timeNote->hide();
    scaleFooter();
}

// Sizes and fonts of the indicators, at the screen's scale.
void QuestionScreen::scaleFooter()
{
    // The captions are found by objectName because buildFooter keeps no member for them; renaming
    // one there would leave its pointer here null.
    auto* timeCaption = m_timePanel->findChild<QLabel*>(QStringLiteral("Label6"));
    auto* scoreCaption = m_scorePanel->findChild<QLabel*>(QStringLiteral("Label7"));
    auto* maximumCaption = m_scorePanel->findChild<QLabel*>(QStringLiteral("Label8"));
    for (QLabel* caption : {timeCaption, scoreCaption, maximumCaption})
        caption->setFont(arial(px(12), false));
    for (QLabel* value : {m_timeValue, m_scoreValue, m_maximumValue})
        value->setFont(arial(px(22), true));
    m_timeNote->setFont(arial(px(16), true));

    // At 150 percent the time panel becomes 180 by 83, and its labels are inset by 12 pixels on
    // each side.
    const int timeWidth = px(kTimeIndicatorWidth);
    m_timePanel->resize(timeWidth, px(kIndicatorHeight));
    timeCaption->setGeometry(px(8), px(4), timeWidth - px(16), px(16));
    m_timeValue->setGeometry(px(8), px(22), timeWidth - px(16), px(28));

    const int scoreWidth = px(kScoreIndicatorWidth);
    m_scorePanel->resize(scoreWidth, px(kIndicatorHeight));
    // The score panel splits into two halves, score on the left and maximum on the right, each
    // inset from the middle line.
    const int column = scoreWidth / 2;
    scoreCaption->setGeometry(px(8), px(4), column - px(12), px(16));
    m_scoreValue->setGeometry(px(8), px(22), column - px(12), px(28));
    maximumCaption->setGeometry(column + px(4), px(4), column - px(12), px(16));
    m_maximumValue->setGeometry(column + px(4), px(22), column - px(12), px(28));
}

int QuestionScreen::px(int pixels) const
{
    // Rounds to the nearest pixel, halves upward: px(22) at 125 percent is (2750 + 50) / 100 = 28.
    // The 64-bit product keeps large values from overflowing before the division.
    return int((qint64(pixels) * m_scalePercent + 50) / 100);
}

void QuestionScreen::setScale(int percent)
{
    m_scalePercent = percent;
    // The tab font is scaled here, so the tab bar's hinted height in the next layoutQuestionWindow
    // follows the scale.
    QFont tabs = m_tabs->font();
    tabs.setPixelSize(px(12));
    m_tabs->setFont(tabs);
    m_confirmation->setScale(percent);
    scaleFooter();
    // The window's interior is laid out again only while a question is shown; layoutScreen always
    // runs and also centres the window again.
    if (m_questionShown)
        layoutQuestionWindow();
    layoutScreen();
}

QSize QuestionScreen::requiredSize() const
{
    // Leaves room for a margin plus the shadow offset on each side of the window, and for both
    // indicators with the time note between them. At scale 100, with a 600-wide window and a
    // shadow offset of 4, the margin is 12 and the window needs 624, while the footer needs 370
    // plus 80 plus the note's width.
    const int margin = px(8) + qAbs(m_look.shadowOffset);
    const int width = qMax(m_window->width() + 2 * margin,
                           px(kScoreIndicatorWidth + kTimeIndicatorWidth) +
                               4 * kIndicatorFromRight + m_timeNote->sizeHint().width());
    const int height = px(kHeaderHeight) + px(kFooterHeight) + m_window->height() + 2 * margin;
    return {width, height};
}

void QuestionScreen::buildQuestionWindow()
{
    fillWith(m_windowShadow, Qt::gray);

    m_tabs->setObjectName(QStringLiteral("TabSet1"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    // setTabs and setCurrentTab set m_updatingTabs, so only the user's choices become tabSelected;
    // index -1 from an emptied bar is dropped.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_updatingTabs && index >= 0)
            Q_EMIT tabSelected(index);
    });

    m_pictureImage->setObjectName(QStringLiteral("Image5"));
    m_pictureFrame->setObjectName(QStringLiteral("Bevel1"));
    m_picturePanel->hide();

    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->viewport()->setCursor(Qt::ArrowCursor);

    m_answers->setObjectName(QStringLiteral("StringGrid4"));
    m_answers->setFocusPolicy(Qt::StrongFocus);
    connect(m_answers, &AnswersGrid::rowToggleRequested, this, [this](int row) {
        if (m_multipleChoice)
            Q_EMIT answerToggled(row);
    });
    // A confirm from the grid counts only while the strip it stands for is visible inside the
    // window.
    connect(m_answers, &AnswersGrid::confirmRequested, this, [this] {
        if (m_multipleChoice && m_confirmation->isVisibleTo(m_window))
            Q_EMIT confirmClicked();
    });
    // Activating a row toggles its mark for multiple choice and answers directly otherwise.
    connect(m_answers, &AnswersGrid::rowActivated, this, [this](int row) {
        if (m_multipleChoice)
            Q_EMIT answerToggled(row);
        else
            Q_EMIT answerActivated(row);
    });

    m_confirmation->hide();
    connect(m_confirmation, &ConfirmationStrip::clicked, this, &QuestionScreen::confirmClicked);
}

void QuestionScreen::watchClicks()
{
    // Only the children that exist at this point get the filter; the screen itself is watched too.
    const QList<QWidget*> parts = findChildren<QWidget*>();
    for (QWidget* part : parts)
        part->installEventFilter(this);
    installEventFilter(this);
}

void QuestionScreen::setTitleLook(const TitleLook& look)
{
    m_look = look;
    fillWith(m_mainArea, colorFromWindowsValue(look.mainColor));
    // The texture is shown only when a path is given and loads; otherwise it is cleared, so an old
    // texture does not remain.
    if (!look.texturePath.isEmpty() && m_texture->loadFile(look.texturePath))
        m_texture->show();
    else {
        m_texture->clear();
        m_texture->hide();
    }

    const QFont titleFont = fontFromSpec(look.titleFont);
    for (QLabel* label : {m_title, m_titleShadow}) {
        label->setText(look.title);
        label->setFont(titleFont);
        // Both labels are sized for the same text and font, so the shadow is a copy shifted by
        // shadowOffset in both directions.
        label->adjustSize();
    }
    setTextColor(m_title, fontColor(look.titleFont));
    setTextColor(m_titleShadow, colorFromWindowsValue(look.shadowColor));
    m_title->move(look.titleX, look.titleY);
    m_titleShadow->move(look.titleX + look.shadowOffset, look.titleY + look.shadowOffset);
    m_title->setVisible(look.titleShown);
    m_titleShadow->setVisible(look.shadowShown);
    applyHeaderColor();
    // The shadow offset may have changed, so the window and its shadow are placed again.
    placeQuestionWindow();
}

void QuestionScreen::applyHeaderColor()
{
    const QColor header = colorFromWindowsValue(m_look.headerColor);
    m_headerBand->setColor(header);
    m_footerBand->setColor(header);
    m_helpButton->setPanelColor(header);
    m_exitButton->setPanelColor(header);
    fillWith(m_timePanel, header);
    fillWith(m_scorePanel, header);
}

void QuestionScreen::showQuestion(const QuestionView& view)
{
    m_multipleChoice = view.multipleChoice;
    m_textHeight = view.textHeight;

    // Question text.
    m_text->setFont(fontFromSpec(view.questionFont));
    QPalette textColors = m_text->palette();
    textColors.setColor(QPalette::Text, fontColor(view.questionFont));
    m_text->setPalette(textColors);
    m_text->setPlainText(view.textLines.join(u'\n'));
    // The alignment is merged into every block of the document, so each line of the text gets it.
    QTextCursor everything(m_text->document());
    everything.select(QTextCursor::Document);
    QTextBlockFormat alignment;
    alignment.setAlignment(qtAlignment(view.alignment));
    everything.mergeBlockFormat(alignment);

    // Answers; their marks start empty.
    m_answers->setAnswers(view.answers, fontFromSpec(view.answerFont), fontColor(view.answerFont),
                          view.rowHeight);

    // Picture: a file that cannot be decoded counts as missing.
    m_picture = view.picture;
    // A picture whose file does not load is dropped from m_picture too, so layoutQuestionWindow
    // gives it no room.
    if (m_picture && !m_pictureImage->loadFile(m_picture->path))
        m_picture.reset();
    if (!m_picture)
        m_pictureImage->clear();
    m_picturePanel->setVisible(m_picture.has_value());
    if (m_picture)
        m_pictureFrame->setFrameCode(m_picture->frame);

    // Window and its shadow.
    const QColor windowColor = colorFromWindowsValue(view.windowColor);
    fillWith(m_window, windowColor);
    m_window->resize(view.windowWidth, view.windowHeight);
    m_windowShadow->resize(view.windowWidth, view.windowHeight);
    // %1 is the window colour, used for the bar and the selected tab; %2 colours the other tabs.
    m_tabs->setStyleSheet(
        QStringLiteral("QTabBar { background: %1; }"
                       "QTabBar::tab { background: %2; color: black; border: 1px solid gray;"
                       " border-top: none; padding: 2px 6px; margin-right: 1px; }"
                       "QTabBar::tab:selected { background: %1; font-weight: bold; }"
                       "QTabBar::tab:focus { background: #000080; color: white;"
                       " text-decoration: underline; }")
            .arg(windowColor.name(), colorFromWindowsValue(kSystemButtonFace).name()));

    // The strip's visibility must be set before layoutQuestionWindow, which makes room for the
    // strip only when it is visible.
    m_confirmation->setVisible(view.multipleChoice);

    // Help: text lines win over the command line.
    m_helpHint = view.helpLines.isEmpty() ? view.helpCommand : kHelpTextHint;
    m_helpButton->setVisible(view.helpButtonShown());
    applyHints();

    // The interior is laid out before the window is centred. The shadow is raised first and then
    // the window, so the window lies above its shadow and the main area.
    layoutQuestionWindow();
    placeQuestionWindow();
    m_windowShadow->show();
    m_window->show();
    m_windowShadow->raise();
    m_window->raise();
    // Set last; setScale and focusAnswers rely on it.
    m_questionShown = true;
    m_answers->setFocus();
}

void QuestionScreen::hideQuestion()
{
    m_questionShown = false;
    m_window->hide();
    m_windowShadow->hide();
    m_helpButton->hide();
}

bool QuestionScreen::isHelpShown() const
{
    // isVisibleTo(this) answers even while the screen itself is not on screen.
    return m_helpButton->isVisibleTo(this);
}

bool QuestionScreen::isQuestionShown() const
{
    return m_questionShown;
}

void QuestionScreen::setAnswerMarks(const QList<bool>& marks)
{
    m_answers->setMarks(marks);
}

QList<bool> QuestionScreen::answerMarks() const
{
    return m_answers->marks();
}

void QuestionScreen::focusAnswers()
{
    if (m_questionShown)
        m_answers->setFocus();
}

void QuestionScreen::setTabs(const QStringList& captions, int current, int removed)
{
    m_updatingTabs = true;
    // When the bar has exactly one tab more than the captions and a valid removed index is given,
    // only that tab is taken out and the others stay. Otherwise the bar is rebuilt, and only when
    // the captions differ. For example, tabs A B C with captions A C and removed 1 lose just B.
    if (removed >= 0 && removed < m_tabs->count() && m_tabs->count() == captions.size() + 1) {
        m_tabs->removeTab(removed);
    } else if (captions != tabCaptions()) {
        while (m_tabs->count() > 0)
            m_tabs->removeTab(m_tabs->count() - 1);
        for (const QString& caption : captions)
            m_tabs->addTab(caption);
    }
    // An out-of-range current index leaves the bar's own choice. The guard is cleared only after
    // every change, so none of these changes emits tabSelected.
    if (current >= 0 && current < m_tabs->count())
        m_tabs->setCurrentIndex(current);
    m_updatingTabs = false;
    layoutQuestionWindow();
}

void QuestionScreen::setCurrentTab(int index)
{
    m_updatingTabs = true;
    m_tabs->setCurrentIndex(index);
    m_updatingTabs = false;
}

QStringList QuestionScreen::tabCaptions() const
{
    QStringList captions;
    for (int index = 0; index < m_tabs->count(); ++index)
        captions.append(m_tabs->tabText(index));
    return captions;
}

int QuestionScreen::currentTab() const
{
    return m_tabs->currentIndex();
}

void QuestionScreen::setTimeIndicator(bool shown, const QString& text, bool alarm)
{
    m_timeShown = shown;
    m_timePanel->setVisible(shown);
    setTimeText(text, alarm);
    layoutScreen();
}

void QuestionScreen::setTimeText(const QString& text, bool alarm)
{
    m_timeValue->setText(text);
    // kTimeColor comes back when the alarm ends.
    setTextColor(m_timeValue, alarm ? QColor(Qt::red) : colorFromWindowsValue(kTimeColor));
}

void QuestionScreen::setTimeNote(const QString& note)
{
    m_timeNote->setText(note);
    // An empty note is hidden; layoutScreen also hides the footer when the note is empty and
    // neither indicator is shown.
    m_timeNote->setVisible(!note.isEmpty());
    layoutScreen();
}

QString QuestionScreen::timeNote() const
{
    return m_timeNote->isVisibleTo(this) ? m_timeNote->text() : QString();
}

void QuestionScreen::setScoreIndicator(bool shown, const QString& score, const QString& maximum)
{
    m_scoreShown = shown;
    m_scorePanel->setVisible(shown);
    setScoreText(score);
    setMaximumText(maximum);
    layoutScreen();
}

void QuestionScreen::setScoreText(const QString& score)
{
    m_scoreValue->setText(score);
}

void QuestionScreen::setMaximumText(const QString& maximum)
{
    m_maximumValue->setText(maximum);
}

void QuestionScreen::setHintsShown(bool shown)
{
    m_hintsShown = shown;
    applyHints();
}

void QuestionScreen::applyHints()
{
    m_answers->setToolTip(m_hintsShown ? kGridHint : QString());
    m_tabs->setToolTip(m_hintsShown ? kTabsHint : QString());
    m_exitButton->setToolTip(m_hintsShown ? kExitHint : QString());
    // The help hint goes through plainToolTip; with hints off, every tooltip is cleared.
    m_helpButton->setToolTip(m_hintsShown ? plainToolTip(m_helpHint) : QString());
}

void QuestionScreen::resizeEvent(QResizeEvent* event)
{
    layoutScreen();
    QWidget::resizeEvent(event);
}

void QuestionScreen::layoutScreen()
{
    const int w = width();
    const int h = height();
    // The footer shows when either indicator is on or the note has text; when it is hidden, the
    // main area reaches the bottom edge.
    const bool footerShown = m_timeShown || m_scoreShown || !m_timeNote->text().isEmpty();
    const int headerHeight = px(kHeaderHeight);
    const int footerHeight = px(kFooterHeight);
    m_header->setGeometry(0, 0, w, headerHeight);
    m_headerBand->setGeometry(kBandMargin, kBandMargin, w - 2 * kBandMargin,
                              headerHeight - 2 * kBandMargin);
    // The exit button is 70 pixels from the right edge and centred vertically in the header; help
    // sits 55 pixels to its left, both unscaled.
    m_exitButton->move(w - kExitFromRight, (headerHeight - m_exitButton->height()) / 2);
    m_helpButton->move(m_exitButton->x() - kHelpLeftOfExit, m_exitButton->y());

    m_footer->setVisible(footerShown);
    m_footer->setGeometry(0, h - footerHeight, w, footerHeight);
    m_footerBand->setGeometry(kBandMargin, kBandMargin, w - 2 * kBandMargin,
                              footerHeight - 2 * kBandMargin);
    const int indicatorTop = (footerHeight - m_timePanel->height()) / 2;
    m_timePanel->move(w - m_timePanel->width() - kIndicatorFromRight, indicatorTop);
    m_scorePanel->move(kIndicatorFromRight, indicatorTop);
    // The note fills the space between the indicators that are shown. At 100 percent on an
    // 800-wide screen with both shown, the time panel starts at 660, so the note runs from 290 to
    // 640 and is 350 wide; a negative width becomes 0.
    const int noteRight =
        m_timeShown ? m_timePanel->x() - kIndicatorFromRight : w - kIndicatorFromRight;
    const int noteLeft = m_scoreShown
                             ? m_scorePanel->x() + m_scorePanel->width() + kIndicatorFromRight
                             : kIndicatorFromRight;
    m_timeNote->setGeometry(noteLeft, indicatorTop, qMax(0, noteRight - noteLeft),
                            m_timePanel->height());

    const int mainBottom = footerShown ? h - footerHeight : h;
    m_mainArea->setGeometry(0, headerHeight, w, qMax(0, mainBottom - headerHeight));
    m_texture->setGeometry(m_mainArea->rect());
    placeQuestionWindow();
}

void QuestionScreen::placeQuestionWindow()
{
    // The window is centred on the whole screen, not just the main area. The shadow sits
    // shadowOffset pixels right and below it, or left and above when the offset is negative.
    const int left = halfOf(width() - m_window->width());
    const int top = halfOf(height() - m_window->height());
    m_window->move(left, top);
    m_windowShadow->move(left + m_look.shadowOffset, top + m_look.shadowOffset);
}

void QuestionScreen::layoutQuestionWindow()
{
    QRect area = m_window->rect();
    const int tabsHeight = m_tabs->sizeHint().height();
    // The tab bar takes its hinted height at the bottom of the window; a QRect's bottom is its
    // last row inside, hence the + 1.
    m_tabs->setGeometry(area.left(), area.bottom() + 1 - tabsHeight, area.width(), tabsHeight);
    area.setBottom(area.bottom() - tabsHeight);

    if (m_picture) {
        const int pictureWidth = m_picture->width;
        const int pictureHeight = m_picture->height;
        int placement = m_picture->placement;
        // Placements 1 to 4 put the picture panel left, right, top or bottom. Any other value
        // becomes 4 when above 2 and 2 otherwise, so 0 and -1 give right and 7 gives bottom.
        if (placement < 1 || placement > 4)
            placement = placement > 2 ? 4 : 2;
        QRect panel;
        QRect picture;
        if (placement == 1 || placement == 2) {
            const int panelWidth = pictureWidth + kPictureMargin;
            panel = placement == 1 ? QRect(area.left(), area.top(), panelWidth, area.height())
                                   : QRect(area.right() + 1 - panelWidth, area.top(), panelWidth,
                                           area.height());
            // In a 400 by 300 area with a 100 by 80 picture at placement 2, the panel is 108 wide
            // from x 292, the picture sits at (5, 110) inside it, and the area left for the rest
            // ends at x 291.
            picture = QRect(kPictureOffset, halfOf(panel.height() - pictureHeight), pictureWidth,
                            pictureHeight);
            if (placement == 1)
                area.setLeft(panel.right() + 1);
            else
                area.setRight(panel.left() - 1);
        } else {
            const int panelHeight = pictureHeight + kPictureMargin;
            panel = placement == 3 ? QRect(area.left(), area.top(), area.width(), panelHeight)
                                   : QRect(area.left(), area.bottom() + 1 - panelHeight,
                                           area.width(), panelHeight);
            picture = QRect(halfOf(panel.width() - pictureWidth), kPictureOffset, pictureWidth,
                            pictureHeight);
            if (placement == 3)
                area.setTop(panel.bottom() + 1);
            else
                area.setBottom(panel.top() - 1);
        }
        m_picturePanel->setGeometry(panel);
        m_pictureImage->setGeometry(picture);
        m_pictureFrame->setGeometry(picture);
    }

    // The text takes its requested height, bounded to the space left after the tabs and picture;
    // what remains below goes to the strip and the grid.
    const int textHeight = qBound(0, m_textHeight, qMax(0, area.height()));
    m_text->setGeometry(area.left(), area.top(), area.width(), textHeight);
    area.setTop(area.top() + textHeight);

    if (m_confirmation->isVisibleTo(m_window)) {
        const int stripHeight = m_confirmation->preferredHeight();
        m_confirmation->setGeometry(area.left(), area.bottom() + 1 - stripHeight, area.width(),
                                    stripHeight);
        area.setBottom(area.bottom() - stripHeight);
    }
    m_answers->setGeometry(area);
}

bool QuestionScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A press travels up from the widget under the pointer to its parents;
    // only the first of them, which has no child at that point, counts.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress && widget &&
        !widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // A press on the text, or on anything inside it such as its viewport, moves focus instead,
        // to the tabs or the answer grid depending on m_textFocusesTabs.
        const bool onText = widget == m_text || m_text->isAncestorOf(widget);
        if (onText) {
            if (m_textFocusesTabs)
                m_tabs->setFocus();
            else
                m_answers->setFocus();
        } else {
            Q_EMIT clickedOutsideQuestionText();
        }
    }
    // The event is handed to the base filter rather than consumed here, so the pressed widget
    // still receives it.
    return QWidget::eventFilter(watched, event);
}

} // namespace examora
