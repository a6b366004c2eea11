#pragma once
// The question screen: everything the tester's test window shows, and the
// editor's preview shows the same way. It renders a TitleLook (title and its
// shadow, texture, main and header colours) and a QuestionView (the question
// window with its shadow, picture, question text, answers grid, confirmation
// strip) together with the indicator texts, the answer marks and the question
// tabs that its owner hands it. It decides nothing: user actions come out as
// signals and the owner answers them by calling the setters again.
//
// Children carry the names of the tester's window, so tests and the preview
// can find them: header Panel8 (band Shape1, title Label2, shadow Label1,
// help button Panel24, exit button Panel20), main area Panel1 (texture
// Image1), footer Panel5 (band Shape2, time indicator Panel6 with Label3,
// score indicator Panel7 with Label4 and Label5), question window Panel3
// with its shadow Panel2 (tabs TabSet1, picture panel Panel13 with Image5
// and Bevel1, question text Memo1, answers grid StringGrid4, confirmation
// strip Panel9).

#include "common/core/question_view.h"

#include <QWidget>

class QLabel;
class QTabBar;
class QTextEdit;

namespace examora {

class AnswersGrid;
class ConfirmationStrip;
class PictureFrame;
class RoundButton;
class RoundedBand;
class StretchedPicture;

class QuestionScreen : public QWidget
{
    Q_OBJECT
public:
    explicit QuestionScreen(QWidget* parent = nullptr);

    // Title, shadow, texture and colours of the test.
    void setTitleLook(const TitleLook& look);

    // Fills the question window from the view, centres it with its shadow,
    // shows both and gives the answers grid the focus. The marks are reset.
    void showQuestion(const QuestionView& view);
    // Hides the question window, its shadow and the help button.
    void hideQuestion();
    bool isQuestionShown() const;
    // The help button is shown (the question on screen has help).
    bool isHelpShown() const;
    // Gives the answers grid the focus (when the window is not active, once it is again).
    void focusAnswers();
    bool isMultipleChoice() const { return m_multipleChoice; }

    // One flag per answers-grid row ("+" in the test window's mark list).
    void setAnswerMarks(const QList<bool>& marks);
    QList<bool> answerMarks() const;

    // The question tabs (" 1 ", " 2 ", ...) and the selected one; no signal.
    // `removed`: the index of the one tab that `captions` lacks against the
    // tabs shown, which is then the only one taken away; the tabs are built
    // again only when they differ otherwise.
    void setTabs(const QStringList& captions, int current, int removed = -1);
    void setCurrentTab(int index);
    QStringList tabCaptions() const;
    int currentTab() const;

    void setTimeIndicator(bool shown, const QString& text, bool alarm = false);
    void setTimeText(const QString& text, bool alarm = false);
    // A line beside the time indicator (the tester's extra time); empty hides it.
    void setTimeNote(const QString& note);
    QString timeNote() const;
    void setScoreIndicator(bool shown, const QString& score, const QString& maximum);
    void setScoreText(const QString& score);
    void setMaximumText(const QString& maximum);

    // The large-size mode: header, footer, indicators, tabs and the
    // confirmation strip at `percent` (the owner scales the views it shows).
    void setScale(int percent);
    int scale() const { return m_scalePercent; }
    // The smallest size that shows the question window and the bands whole.
    QSize requiredSize() const;

    // The preview shows no hints; the tester does.
    void setHintsShown(bool shown);
    // Where a click on the question text sends the focus: the answers grid
    // (tester, the default) or the tabs (preview).
    void setQuestionTextFocusesTabs(bool tabs) { m_textFocusesTabs = tabs; }

Q_SIGNALS:
    // Double click or Enter on a row of a single-choice question.
    void answerActivated(int row);
    // Double click or Enter on a row of a multiple-choice question.
    void answerToggled(int row);
    void confirmClicked();
    // The user picked another question tab (mouse or arrow keys).
    void tabSelected(int index);
    void helpClicked();
    void exitClicked();
    // A mouse press anywhere on the screen except on the question text.
    void clickedOutsideQuestionText();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildFooter();
    void scaleFooter();
    int px(int pixels) const; // pixels at the screen's scale
    void buildQuestionWindow();
    void layoutScreen();
    void layoutQuestionWindow();
    void placeQuestionWindow();
    void applyHeaderColor();
    void applyHints();
    void watchClicks();

    TitleLook m_look;
    bool m_multipleChoice = false;
    bool m_hintsShown = true;
    bool m_textFocusesTabs = false;
    bool m_updatingTabs = false;
    bool m_questionShown = false;
    int m_scalePercent = 100;
    QString m_helpHint;
    std::optional<PictureView> m_picture;
    int m_textHeight = 100;

    QWidget* m_mainArea;
    StretchedPicture* m_texture;
    QWidget* m_header;
    RoundedBand* m_headerBand;
    QLabel* m_title;
    QLabel* m_titleShadow;
    RoundButton* m_helpButton;
    RoundButton* m_exitButton;
    QWidget* m_footer;
    RoundedBand* m_footerBand;
    QWidget* m_timePanel;
    QLabel* m_timeValue;
    QLabel* m_timeNote;
    QWidget* m_scorePanel;
    QLabel* m_scoreValue;
    QLabel* m_maximumValue;
    bool m_timeShown = false;
    bool m_scoreShown = false;

    QWidget* m_windowShadow;
    QWidget* m_window;
    QTabBar* m_tabs;
    QWidget* m_picturePanel;
    StretchedPicture* m_pictureImage;
    PictureFrame* m_pictureFrame;
    QTextEdit* m_text;
    AnswersGrid* m_answers;
    ConfirmationStrip* m_confirmation;
};

} // namespace examora
