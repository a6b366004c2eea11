// The question screen widget on its own: what a QuestionView and a TitleLook
// put on screen, and which signals the user's actions give.

#include "common/core/formats.h"
#include "common/ui/colors.h"
#include "common/ui/confirmation_strip.h"
#include "common/ui/question_screen.h"
#include "common/ui/round_button.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace examora {
namespace {

// Every row gets the reaction "Реакция". The number flag tells whether the score is numeric, which
// decides whether a mark is drawn.
AnswerRow answer(const QString& text, const QString& score, bool number = true)
{
    return AnswerRow{text, score, QStringLiteral("Реакция"), number};
}

// The view has three answers whose middle score "абв" is not numeric, and a 500 x 320 window that
// the geometry checks below depend on.
QuestionView sampleView()
{
    QuestionView view;
    view.variantId = QStringLiteral("7");
    // Colour 255 is a Windows colour value, which the text check reads as red; the expected pixel
    // size 19 for size 14 is checked in ShowsTheQuestionTextAndTheAnswers.
    view.questionFont = makeFont(QStringLiteral("Arial"), 14, 255);
    view.alignment = TextAlignment::Center;
    view.textHeight = 80;
    view.textLines = {QStringLiteral("Первая строка"), QStringLiteral("Вторая строка")};
    view.answerFont = makeFont(QStringLiteral("Arial"), 12, 0);
    view.rowHeight = 30;
    view.answers = {answer(QStringLiteral("Да"), QStringLiteral("1")),
                    answer(QStringLiteral("Нет"), QStringLiteral("абв"), false),
                    answer(QStringLiteral("Может быть"), QStringLiteral("0,5"))};
    view.windowWidth = 500;
    view.windowHeight = 320;
    view.windowColor = 0x00FF00; // blue in a Windows colour value
    return view;
}

class QuestionScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The odd width of 1001 makes the centred window land on a half pixel, which tests the
        // rounding.
        screen.resize(1001, 700);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }

    // EXPECT rather than ASSERT is used because an ASSERT cannot return a value from a function
    // that does not return void; a missing part is still reported by name.
    template <typename T> T* part(const char* name)
    {
        T* found = screen.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTableWidget* grid() { return part<QTableWidget>("StringGrid4"); }

    // A point inside a grid cell, in the grid viewport's coordinates: the
    // centre of a mark, a little way into the (very wide) text column.
    QPoint cellCentre(int row, int column)
    {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, column));
        // In column 0 the point is the mark's centre; in the text column it is 20 pixels in from
        // the left, which stays inside the very wide cell.
        return column == 0 ? cell.center() : QPoint(cell.left() + 20, cell.center().y());
    }

    QuestionScreen screen;
};

TEST_F(QuestionScreenTest, ShowsTheQuestionWindowCentredWithItsShadow)
{
    TitleLook look;
    // A shadow offset of 3 puts the shadow at the window's position plus (3, 3): (253, 193).
    look.shadowOffset = 3;
    screen.setTitleLook(look);
    screen.showQuestion(sampleView());

    auto* window = part<QWidget>("Panel3");
    auto* shadow = part<QWidget>("Panel2");
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(window->size(), QSize(500, 320));
    EXPECT_EQ(shadow->size(), QSize(500, 320));
    // (1001 - 500) / 2 = 250.5 rounds to the even 250; (700 - 320) / 2 = 190.
    EXPECT_EQ(window->pos(), QPoint(250, 190));
    EXPECT_EQ(shadow->pos(), QPoint(253, 193));
    EXPECT_EQ(window->palette().color(QPalette::Window), colorFromWindowsValue(0x00FF00));
    EXPECT_TRUE(screen.isQuestionShown());
    // The focus may be nowhere when the test window is not active, and that case is accepted.
    EXPECT_TRUE(grid()->hasFocus() || QApplication::focusWidget() == nullptr);

    screen.hideQuestion();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_FALSE(screen.isQuestionShown());
}

TEST_F(QuestionScreenTest, ShowsTheQuestionTextAndTheAnswers)
{
    screen.showQuestion(sampleView());

    auto* text = part<QTextEdit>("Memo1");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Первая строка\nВторая строка"));
    EXPECT_EQ(text->height(), 80);
    // Only the horizontal bits of the alignment are compared, since the block format may carry
    // vertical flags too.
    EXPECT_EQ(text->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(text->font().pixelSize(), 19);
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(255, 0, 0));

    ASSERT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->item(0, 1)->text(), QStringLiteral("Да"));
    // Column 0 holds the score, column 1 the answer text and column 2 the reaction, which stays
    // hidden.
    EXPECT_EQ(grid()->item(2, 0)->text(), QStringLiteral("0,5"));
    EXPECT_EQ(grid()->item(1, 2)->text(), QStringLiteral("Реакция"));
    EXPECT_TRUE(grid()->isColumnHidden(2));
    EXPECT_EQ(grid()->rowHeight(1), 30);
    EXPECT_EQ(grid()->columnWidth(0), 30); // as wide as a row is high
    EXPECT_EQ(screen.answerMarks(), (QList<bool>{false, false, false}));

    EXPECT_FALSE(part<QWidget>("Panel9")->isVisible());  // single choice
    EXPECT_FALSE(part<QWidget>("Panel13")->isVisible()); // no picture
    EXPECT_FALSE(part<QWidget>("Panel24")->isVisible()); // no help
}

TEST_F(QuestionScreenTest, DrawsRoundMarksOnlyForNumericScoresAndFillsMarkedOnes)
{
    screen.showQuestion(sampleView());
    screen.setAnswerMarks({true, true, false});
    EXPECT_EQ(screen.answerMarks(), (QList<bool>{true, true, false}));

    // The point is scaled by the device pixel ratio because the grabbed image has device pixels.
    const QImage image = grid()->viewport()->grab().toImage();
    auto markCentre = [&](int row) {
        return image.pixelColor(cellCentre(row, 0) * image.devicePixelRatio());
    };
    // Row 1 is marked but its score is not numeric, so it gets no mark; row 2 has a numeric score
    // but is unmarked, so its mark centre stays in the base colour.
    EXPECT_EQ(markCentre(0), QColor(Qt::green));                       // marked, numeric score
    EXPECT_EQ(markCentre(1), grid()->palette().color(QPalette::Base)); // no number: no mark
    EXPECT_EQ(markCentre(2), grid()->palette().color(QPalette::Base)); // empty mark

    // A new question resets the marks.
    screen.showQuestion(sampleView());
    EXPECT_EQ(screen.answerMarks(), (QList<bool>{false, false, false}));
}

TEST_F(QuestionScreenTest, DoubleClickAndEnterActivateARowOfASingleChoiceQuestion)
{
    screen.showQuestion(sampleView());
    QSignalSpy activated(&screen, &QuestionScreen::answerActivated);
    QSignalSpy toggled(&screen, &QuestionScreen::answerToggled);

    // On a single choice question a double click on row 2 gives answerActivated(2) and toggles
    // nothing.
    doubleClick(grid()->viewport(), cellCentre(2, 1));
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 2);

    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    // Return and Enter both activate the current row 1, bringing the count from 1 to 3.
    QTest::keyClick(grid(), Qt::Key_Return);
    QTest::keyClick(grid(), Qt::Key_Enter);
    ASSERT_EQ(activated.count(), 3);
    EXPECT_EQ(activated[1][0].toInt(), 1);
    EXPECT_EQ(toggled.count(), 0);
}

TEST_F(QuestionScreenTest, MultipleChoiceTogglesRowsAndConfirmsOnTheStrip)
{
    QuestionView view = sampleView();
    view.multipleChoice = true;
    screen.showQuestion(view);
    QSignalSpy activated(&screen, &QuestionScreen::answerActivated);
    QSignalSpy toggled(&screen, &QuestionScreen::answerToggled);
    QSignalSpy confirmed(&screen, &QuestionScreen::confirmClicked);

    // On a multiple choice question the same double click toggles row 0 instead of activating it.
    doubleClick(grid()->viewport(), cellCentre(0, 1));
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_EQ(toggled[0][0].toInt(), 0);
    EXPECT_EQ(activated.count(), 0);

    auto* strip = part<ConfirmationStrip>("Panel9");
    ASSERT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->caption(), QStringLiteral("Если Вы уверены, то подтвердите свой выбор здесь"));
    auto* inner = part<QWidget>("Panel11");
    // The content is centred in the wider strip.
    EXPECT_EQ(inner->x(), int(roundHalfEven((strip->width() - inner->width()) * 0.5)));
    QTest::mouseClick(strip, Qt::LeftButton, {}, inner->geometry().center());
    EXPECT_EQ(confirmed.count(), 1);
    // The keyboard confirms too.
    strip->setFocus();
    // Space on the focused strip confirms just as the click does.
    QTest::keyClick(strip, Qt::Key_Space);
    EXPECT_EQ(confirmed.count(), 2);
}

TEST_F(QuestionScreenTest, PointingAtTheStripTurnsItYellow)
{
    QuestionView view = sampleView();
    view.multipleChoice = true;
    screen.showQuestion(view);
    auto* strip = part<ConfirmationStrip>("Panel9");
    // The enter and leave events are sent straight to the strip, so no real pointer is needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(strip, &enter);
    EXPECT_TRUE(strip->isHighlighted());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(strip, &leave);
    EXPECT_FALSE(strip->isHighlighted());
}

TEST_F(QuestionScreenTest, TabsSignalOnlyTheUsersChoice)
{
    screen.showQuestion(sampleView());
    QSignalSpy selected(&screen, &QuestionScreen::tabSelected);
    // Tabs set by the program, here and through setCurrentTab, emit no tabSelected; only the click
    // and the arrow key below do.
    screen.setTabs({QStringLiteral(" 1 "), QStringLiteral(" 2 "), QStringLiteral(" 4 ")}, 1);
    EXPECT_EQ(screen.tabCaptions(),
              (QStringList{QStringLiteral(" 1 "), QStringLiteral(" 2 "), QStringLiteral(" 4 ")}));
    EXPECT_EQ(screen.currentTab(), 1);
    screen.setCurrentTab(0);
    EXPECT_EQ(selected.count(), 0);

    auto* tabs = part<QTabBar>("TabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 2);

    // With the keyboard: the arrow keys move between the tabs.
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Left);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected[1][0].toInt(), 1);
}

TEST_F(QuestionScreenTest, TabMovesBetweenTheGridTheTabsAndTheButtons)
{
    // The tab order checked is grid, TabSet1, Panel24 (shown because help lines exist), Panel20
    // and back to the grid; the strip is hidden on a single choice question.
    screen.activateWindow();
    QuestionView view = sampleView();
    view.helpLines = {QStringLiteral("Текст справки")};
    screen.showQuestion(view);
    screen.setTabs({QStringLiteral(" 1 "), QStringLiteral(" 2 ")}, 0);
    grid()->setFocus();
    ASSERT_TRUE(grid()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), part<QWidget>("TabSet1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), part<QWidget>("Panel24"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), part<QWidget>("Panel20"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

// How many pixels two pictures of one widget differ in by a visible amount.
int visiblyChangedPixels(const QImage& before, const QImage& after)
{
    // Pictures of different sizes give -1, which fails any check for at least 20 changed pixels.
    if (before.size() != after.size())
        return -1;
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            // A pixel counts when the three channel differences add up to more than 120. For
            // example, 255 to 200 in each channel gives 165 and counts; 255 to 220 gives 105 and
            // does not.
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) >
                120)
                ++changed;
        }
    }
    return changed;
}

TEST_F(QuestionScreenTest, TheFocusIsVisibleOnEveryControlThatTakesIt)
{
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QuestionView view = sampleView();
    view.multipleChoice = true;
    view.helpLines = {QStringLiteral("Текст справки")};
    screen.showQuestion(view);
    screen.setTabs({QStringLiteral(" 1 "), QStringLiteral(" 2 ")}, 0);
    // A colour of the header under which a white mark would vanish.
    TitleLook look;
    look.headerColor = 0xFFFFFF;
    // The main colour is white as well, so a focus shown only in white would not pass.
    look.mainColor = 0xFFFFFF;
    screen.setTitleLook(look);

    for (const char* name : {"StringGrid4", "TabSet1", "Panel24", "Panel20", "Panel9"}) {
        SCOPED_TRACE(name);
        QWidget* control = part<QWidget>(name);
        ASSERT_TRUE(control->isVisible());
        // The focus is first put on another control, so the unfocused picture truly lacks the
        // focus; for the grid that other control is the exit button.
        QWidget* other = control == grid() ? part<QWidget>("Panel20") : grid();
        other->setFocus();
        ASSERT_FALSE(control->hasFocus());
        const QImage unfocused = control->grab().toImage();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = control->grab().toImage();
        EXPECT_GE(visiblyChangedPixels(unfocused, focused), 20);
    }
}

TEST_F(QuestionScreenTest, AnAnsweredTabIsTakenAwayAloneAndTheOthersStay)
{
    screen.showQuestion(sampleView());
    const QStringList five = {QStringLiteral(" 1 "), QStringLiteral(" 2 "), QStringLiteral(" 3 "),
                              QStringLiteral(" 4 "), QStringLiteral(" 5 ")};
    // Five tabs, " 1 " to " 5 ", are set with the first one current.
    screen.setTabs(five, 0);
    auto* tabs = part<QTabBar>("TabSet1");
    // Marks that only the same tab objects keep.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabData(i, i);

    QStringList four = five;
    four.removeAt(2);
    // The third argument is the index of the removed tab. The tab with data 3 then sits at index
    // 2, so only " 3 " was taken out and the rest were kept.
    screen.setTabs(four, 0, 2);
    EXPECT_EQ(screen.tabCaptions(), four);
    EXPECT_EQ(tabs->tabData(0).toInt(), 0);
    EXPECT_EQ(tabs->tabData(2).toInt(), 3);
    EXPECT_EQ(screen.currentTab(), 0);

    // The same tabs again (another tab picked): nothing is built again.
    screen.setTabs(four, 3);
    EXPECT_EQ(tabs->tabData(3).toInt(), 4);
    EXPECT_EQ(screen.currentTab(), 3);

    // Tabs that differ otherwise are built again.
    screen.setTabs({QStringLiteral(" 9 ")}, 0, 0);
    EXPECT_EQ(screen.tabCaptions(), QStringList{QStringLiteral(" 9 ")});
}

TEST_F(QuestionScreenTest, HelpAndExitButtons)
{
    QSignalSpy help(&screen, &QuestionScreen::helpClicked);
    QSignalSpy exit(&screen, &QuestionScreen::exitClicked);
    auto* helpButton = part<RoundButton>("Panel24");
    auto* exitButton = part<RoundButton>("Panel20");

    QuestionView view = sampleView();
    view.helpCommand = QStringLiteral("viewer help.txt");
    screen.showQuestion(view);
    ASSERT_TRUE(helpButton->isVisible());
    // With only a command, the tooltip is the command; with help lines it becomes "Справка".
    EXPECT_EQ(helpButton->toolTip(), QStringLiteral("viewer help.txt"));
    view.helpLines = {QStringLiteral("строка")};
    screen.showQuestion(view);
    EXPECT_EQ(helpButton->toolTip(), QStringLiteral("Справка"));
    EXPECT_EQ(helpButton->caption(), QStringLiteral(" справка"));
    EXPECT_EQ(exitButton->caption(), QStringLiteral(" выход"));
    EXPECT_EQ(exitButton->toolTip(), QStringLiteral("Хотите завершить тест прямо сейчас?"));

    // The exit button stands 70 pixels from the right edge, help 55 pixels left of it.
    EXPECT_EQ(exitButton->x(), screen.width() - 70);
    EXPECT_EQ(helpButton->x(), exitButton->x() - 55);

    // The mouse click and Return both count as exit, which gives 2 exits and 1 help.
    QTest::mouseClick(helpButton, Qt::LeftButton);
    QTest::mouseClick(exitButton, Qt::LeftButton);
    exitButton->setFocus();
    QTest::keyClick(exitButton, Qt::Key_Return);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(exit.count(), 2);

    view.helpLines.clear();
    view.helpCommand.clear();
    screen.showQuestion(view);
    EXPECT_FALSE(helpButton->isVisible());

    screen.setHintsShown(false); // the preview shows no hints
    EXPECT_TRUE(exitButton->toolTip().isEmpty());
    EXPECT_TRUE(grid()->toolTip().isEmpty());
}

TEST_F(QuestionScreenTest, PlacesThePictureOnItsSide)
{
    TempFolder folder;
    // The image is 40 x 30, while the view asks for 100 x 50; the widgets are expected to take the
    // view's size.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = folder.file(QStringLiteral("pic.bmp"));
    ASSERT_TRUE(image.save(path));

    struct Case
    {
        int placement;
        QRect panel;    // inside the question window (500 x 320, tabs at the bottom)
        QPoint picture; // inside the panel
    };
    // The panel's height is the window's 320 pixels less the tab bar's height.
    const int tabs = part<QTabBar>("TabSet1")->sizeHint().height();
    const int area = 320 - tabs;
    // Placement 1 puts a 108-wide strip on the left. Placements 2 and 0 put it on the right at x
    // 392 = 500 - 108, and 3 puts a 58-high strip on top. Placement 4, and any value above 2 other
    // than 3, as 7 shows, puts it at the bottom. Side pictures sit at x 5 with y = (area - 50) / 2
    // rounded half to even, and top or bottom ones at (500 - 100) / 2 = 200.
    const Case cases[] = {
        {1, QRect(0, 0, 108, area), QPoint(5, int(roundHalfEven((area - 50) * 0.5)))},
        {2, QRect(392, 0, 108, area), QPoint(5, int(roundHalfEven((area - 50) * 0.5)))},
        {3, QRect(0, 0, 500, 58), QPoint(200, 5)},
        {4, QRect(0, area - 58, 500, 58), QPoint(200, 5)},
        {7, QRect(0, area - 58, 500, 58), QPoint(200, 5)}, // above 2 behaves as 4
        {0, QRect(392, 0, 108, area), QPoint(5, int(roundHalfEven((area - 50) * 0.5)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        QuestionView view = sampleView();
        view.picture = PictureView{path, 100, 50, c.placement, 2};
        screen.showQuestion(view);
        auto* panel = part<QWidget>("Panel13");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->geometry(), c.panel);
        // The picture and its bevel have the same rectangle inside the panel.
        EXPECT_EQ(part<QWidget>("Image5")->geometry(), QRect(c.picture, QSize(100, 50)));
        EXPECT_EQ(part<QWidget>("Bevel1")->geometry(), QRect(c.picture, QSize(100, 50)));
    }

    // A file that cannot be decoded counts as missing.
    const QString broken = folder.write(QStringLiteral("broken.bmp"), "not a picture");
    QuestionView view = sampleView();
    view.picture = PictureView{broken, 100, 50, 1, 1};
    screen.showQuestion(view);
    EXPECT_FALSE(part<QWidget>("Panel13")->isVisible());
}

TEST_F(QuestionScreenTest, ShowsTheTitleLook)
{
    TempFolder folder;
    QImage texture(8, 8, QImage::Format_RGB32);
    texture.fill(Qt::blue);
    const QString texturePath = folder.file(QStringLiteral("tex.png"));
    ASSERT_TRUE(texture.save(texturePath));

    TitleLook look;
    look.title = QStringLiteral("Основы");
    look.titleX = 40;
    look.titleY = 12;
    // A shadow offset of -2 puts the shadow at (40 - 2, 12 - 2) = (38, 10).
    look.shadowOffset = -2;
    // Colours are Windows values: 255 and 0x0000FF are read as red, and 0x008000 as (0, 128, 0).
    look.shadowColor = 255;
    look.mainColor = 0x0000FF; // red
    look.headerColor = 0x008000;
    look.texturePath = texturePath;
    screen.setTitleLook(look);

    auto* title = part<QLabel>("Label2");
    auto* shadow = part<QLabel>("Label1");
    EXPECT_EQ(title->text(), QStringLiteral("Основы"));
    EXPECT_EQ(shadow->text(), QStringLiteral("Основы"));
    EXPECT_EQ(title->pos(), QPoint(40, 12));
    EXPECT_EQ(shadow->pos(), QPoint(38, 10));
    EXPECT_EQ(shadow->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(part<QWidget>("Panel1")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(part<QWidget>("Image1")->isVisible());
    // The texture picture covers the whole of Panel1.
    EXPECT_EQ(part<QWidget>("Image1")->size(), part<QWidget>("Panel1")->size());
    EXPECT_EQ(part<QWidget>("Panel6")->palette().color(QPalette::Window), QColor(0, 128, 0));

    // Title off and shadow on shows the shadow alone; no texture file, no picture.
    look.titleShown = false;
    look.texturePath.clear();
    screen.setTitleLook(look);
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_FALSE(part<QWidget>("Image1")->isVisible());
}

TEST_F(QuestionScreenTest, IndicatorsAndTheFooter)
{
    auto* footer = part<QWidget>("Panel5");
    auto* time = part<QWidget>("Panel6");
    auto* score = part<QWidget>("Panel7");
    // With both indicators off, the footer Panel5 is hidden.
    screen.setTimeIndicator(false, QString());
    screen.setScoreIndicator(false, QString(), QString());
    EXPECT_FALSE(footer->isVisible());

    screen.setTimeIndicator(true, QStringLiteral("0:10:00"));
    EXPECT_TRUE(footer->isVisible());
    EXPECT_TRUE(time->isVisible());
    EXPECT_FALSE(score->isVisible());
    // The time indicator stands 20 pixels from the right edge.
    EXPECT_EQ(time->x(), screen.width() - time->width() - 20);
    auto* timeValue = part<QLabel>("Label3");
    EXPECT_EQ(timeValue->text(), QStringLiteral("0:10:00"));
    // The default time colour is given as a decimal Windows value; setTimeText with true turns it
    // red.
    EXPECT_EQ(timeValue->palette().color(QPalette::WindowText), colorFromWindowsValue(14875897));
    screen.setTimeText(QStringLiteral("0:00:19"), true);
    EXPECT_EQ(timeValue->palette().color(QPalette::WindowText), QColor(Qt::red));

    screen.setScoreIndicator(true, QStringLiteral("0"), QStringLiteral("???"));
    screen.setScoreText(QStringLiteral("2,5"));
    // The maximum text keeps its trailing spaces exactly as given.
    screen.setMaximumText(QStringLiteral("4  "));
    EXPECT_EQ(part<QLabel>("Label4")->text(), QStringLiteral("2,5"));
    EXPECT_EQ(part<QLabel>("Label5")->text(), QStringLiteral("4  "));
    EXPECT_EQ(score->y(), time->y()); // level with the time indicator
}

TEST_F(QuestionScreenTest, ClicksOnTheQuestionTextMoveTheFocusAndCloseNothing)
{
    screen.activateWindow();
    screen.showQuestion(sampleView());
    screen.setTabs({QStringLiteral(" 1 ")}, 0);
    QSignalSpy outside(&screen, &QuestionScreen::clickedOutsideQuestionText);
    auto* text = part<QTextEdit>("Memo1");
    auto* tabs = part<QTabBar>("TabSet1");

    tabs->setFocus();
    // A click on the question text moves the focus to the grid, even when the tabs held it, and
    // emits no signal for a click outside the text.
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    EXPECT_TRUE(grid()->hasFocus());
    EXPECT_EQ(outside.count(), 0);

    screen.setQuestionTextFocusesTabs(true); // the preview
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    EXPECT_TRUE(tabs->hasFocus());
    EXPECT_EQ(outside.count(), 0);

    // A click on Panel1 and a click on a grid cell each count as a click outside the question
    // text, which gives 2.
    QTest::mouseClick(part<QWidget>("Panel1"), Qt::LeftButton);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cellCentre(0, 1));
    EXPECT_EQ(outside.count(), 2);
}

} // namespace
} // namespace examora
