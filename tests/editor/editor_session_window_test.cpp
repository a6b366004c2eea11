// Window tests of what keeps a teacher's work: the questions about unsaved
// changes and deleting a variant, a chosen picture whose name is taken, the
// limits of single-line fields, wrapped texts, a text editor that keeps its
// place while the text is regenerated, and the font dialogs' colours.

#include "editor_window_fixture.h"
#include "tests/support/window_input.h"

#include "editor/ui/editor_widgets.h"

#include "common/ui/screen_parts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace examora::editor::testing {
namespace {

// Adds session helpers to the window fixture: one-colour pictures under the run folder, a title
// change committed by moving the focus away, and the titles of the Question messages that the fake
// platform recorded.
class EditorSessionTest : public EditorWindowTest
{
protected:
    // A picture file the windows can show, of one colour.
    QString writePicture(const QString& relative, Qt::GlobalColor color, QSize size = {4, 3})
    {
        // A single fill colour lets a test identify a copy by reading pixel (0, 0).
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = m_run.file(relative);
        // The folder is created first, since saving into a folder that does not exist fails.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    void changeTitle(const QString& title)
    {
        // The field is cleared first because type() only adds key presses to the text already
        // there.
        find<QLineEdit>(QStringLiteral("Edit1"))->clear();
        type(QStringLiteral("Edit1"), title);
        // Moving the focus away is what regenerates the text; typing alone does not.
        leave();
    }

    QStringList questionTitles() const
    {
        QStringList titles;
        // Only messages with the Question icon count, so information messages shown in between do
        // not change the checks.
        for (const RecordedMessage& message : fakePlatform().messages) {
            if (message.icon == MessageIcon::Question)
                titles.append(message.title);
        }
        return titles;
    }
};

TEST_F(EditorSessionTest, UnsavedChangesAreAskedAboutBeforeOpenNewAndExit)
{
    startAsTeacher();
    const QString saved = m_run.file(QStringLiteral("TESTS/a.tst"));

    // Nothing changed yet: no question.
    fakePlatform().openFiles.enqueue(std::nullopt);
    // The queued nullopt answers the open dialog as cancelled. With nothing changed, the dialog
    // comes up straight away: one file request and no question.
    triggerAsUser(find<QAction>(QStringLiteral("N7")));
    EXPECT_TRUE(questionTitles().isEmpty());
    EXPECT_EQ(fakePlatform().fileRequests.size(), 1);

    changeTitle(QStringLiteral("Контрольная"));
    // Clearing the recorded calls makes the counts below start from zero after the title change.
    fakePlatform().reset();
    fakePlatform().answers.enqueue(MessageAnswer::Cancel);
    triggerAsUser(find<QAction>(QStringLiteral("N7"))); // "Открыть"
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text, QStringLiteral("Сохранить изменения?"));
    EXPECT_EQ(fakePlatform().messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(fakePlatform().fileRequests.isEmpty()) << "cancelled: no open dialog";

    fakePlatform().answers.enqueue(MessageAnswer::Cancel);
    // Cancel on the exit question keeps the program running and the edited title at index 1. The
    // count of two covers the open question and the exit question.
    triggerAsUser(find<QAction>(QStringLiteral("N10"))); // "Выxод"
    EXPECT_EQ(m_endRequests, 0);
    EXPECT_EQ(questionTitles().size(), 2);
    EXPECT_EQ(text().value(1), QStringLiteral("Контрольная"));

    // "Новый", Yes: saved through the dialog, then the new test.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    // Yes saves first. With no file yet, the save dialog takes the queued path, and only then is
    // the new test loaded, which turns the unsaved mark off.
    fakePlatform().saveFiles.enqueue(saved);
    triggerAsUser(find<QAction>(QStringLiteral("N5")));
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(text().value(1), QStringLiteral("Examora"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Edit1"))->text(), QStringLiteral("Examora"));
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Examora"));
    EXPECT_EQ(main()->unsavedMark(), Mark::Off);

    // A change, then leaving with No: the program ends without saving.
    changeTitle(QStringLiteral("Черновик"));
    fakePlatform().reset();
    fakePlatform().answers.enqueue(MessageAnswer::No);
    // No ends the program without saving and without a further question, so one question is
    // recorded and the end handler runs once.
    triggerAsUser(find<QAction>(QStringLiteral("N10")));
    EXPECT_EQ(questionTitles().size(), 1) << "only the question about the changes";
    EXPECT_EQ(m_endRequests, 1);
}

TEST_F(EditorSessionTest, DeletingAVariantAsksFirst)
{
    startAsTeacher();
    // Button8 adds variant 2, so the list holds two entries and the message names variant 2 as the
    // one to delete.
    click(QStringLiteral("Button8"));
    auto* list = find<QListWidget>(QStringLiteral("ComboBox2"));
    ASSERT_EQ(list->count(), 2);
    // The first answer is No, so both variants must stay.
    fakePlatform().answers.enqueue(MessageAnswer::No);
    click(QStringLiteral("Button9"));
    EXPECT_EQ(list->count(), 2);
    ASSERT_EQ(questionTitles(), QStringList{QStringLiteral("Examora: Удаление")});
    EXPECT_TRUE(fakePlatform().messages[0].text.contains(QStringLiteral("вариант вопроса 2")));
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    click(QStringLiteral("Button9"));
    EXPECT_EQ(list->count(), 1);
}

TEST_F(EditorSessionTest, ChosenPictureWithATakenNameIsKeptUnderAFreeName)
{
    startAsTeacher();
    // A red picture already has the chosen name in the tests folder.
    writePicture(QStringLiteral("TESTS/pic.bmp"), Qt::red);
    const QString chosen = writePicture(QStringLiteral("elsewhere/pic.bmp"), Qt::blue);
    fakePlatform().openFiles.enqueue(chosen);
    fakePlatform().answers.enqueue(MessageAnswer::No); // keep both
    // Choosing the blue picture asks about the taken name. With No, it is copied under the suffix
    // _2.
    click(QStringLiteral("Button12"));
    ASSERT_EQ(questionTitles(), QStringList{QStringLiteral("Examora: Картинка")});
    // The pixel colours show that the blue copy went to pic_2.bmp and the red file was left as it
    // was.
    const QString kept = m_run.file(QStringLiteral("TESTS/pic_2.bmp"));
    EXPECT_EQ(editor().document().variant.picturePath, kept);
    EXPECT_TRUE(text().contains(QStringLiteral("pic_2.bmp")));
    EXPECT_EQ(QImage(kept).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(QImage(m_run.file(QStringLiteral("TESTS/pic.bmp"))).pixelColor(0, 0),
              QColor(Qt::red));
}

TEST_F(EditorSessionTest, ATeacherCanOpenTheNewTestSheSaved)
{
    startAsTeacher();
    const QString path = m_run.file(QStringLiteral("TESTS/mine.tst"));
    fakePlatform().saveFiles.enqueue(path);
    // With no file yet, N8 asks for a path through the save dialog, which returns the queued one.
    triggerAsUser(find<QAction>(QStringLiteral("N8")));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(fakePlatform().messages.isEmpty()) << "nothing asked: she may edit it";

    // N5 starts a new test. Nothing has changed, so nothing is asked.
    triggerAsUser(find<QAction>(QStringLiteral("N5")));
    fakePlatform().openFiles.enqueue(path);
    // Reopening must raise no refusal, because the saved access section lets the teacher edit the
    // test.
    triggerAsUser(find<QAction>(QStringLiteral("N7")));
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(main()->windowTitle(), windowCaptionFor(path));
}

TEST_F(EditorSessionTest, SavingATestThatLocksTheAuthorOutAsksFirst)
{
    startAsTeacher();
    auto* forbid = find(QStringLiteral("Button10")); // "Запретить всем"
    // Focusing brings the button's tab page forward before the real mouse click.
    focus(forbid);
    QTest::mouseClick(forbid, Qt::LeftButton);
    const QString path = m_run.file(QStringLiteral("TESTS/locked.tst"));
    fakePlatform().saveFiles.enqueue(path);
    fakePlatform().answers.enqueue(MessageAnswer::No);
    // Forbidding everyone would lock out the author, so saving asks first with No as the default
    // button. Answering No writes no file.
    triggerAsUser(find<QAction>(QStringLiteral("N8")));
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(questionTitles(), QStringList{QStringLiteral("Examora: Доступ к тесту")});
    EXPECT_EQ(fakePlatform().messages[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains(QStringLiteral("может редактировать")));

    // A second save answered with Yes writes the file.
    fakePlatform().saveFiles.enqueue(path);
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(find<QAction>(QStringLiteral("N8")));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(EditorSessionTest, TypingIntoTheMessageCellAfterTabIsKept)
{
    startAsTeacher();
    auto* grid = find<QTableWidget>(QStringLiteral("StringGrid4"));
    focus(grid);
    // Column 2 takes the score. Editing it opens an item editor, which takes the focus.
    grid->setCurrentCell(0, 2);
    grid->editItem(grid->item(0, 2));
    QWidget* scoreEditor = QApplication::focusWidget();
    ASSERT_NE(scoreEditor, nullptr);
    QTest::keyClicks(scoreEditor, QStringLiteral("1"));
    // Tab must move to column 3 and leave the score committed in column 2.
    QTest::keyClick(scoreEditor, Qt::Key_Tab);
    ASSERT_EQ(grid->currentColumn(), 3);
    // Typed as the keyboard gives them: each key goes to the widget with the focus.
    for (const QChar letter : QStringLiteral("Ура!")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        // Each key goes to whatever has the focus at that moment. If the focus had stayed on
        // another editor, the letters would land in the wrong cell, which the empty column 1 rules
        // out.
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    leave();
    EXPECT_EQ(cellText(grid, 0, 2), QStringLiteral("1"));
    EXPECT_EQ(cellText(grid, 0, 3), QStringLiteral("Ура!"));
    EXPECT_EQ(cellText(grid, 0, 1), QString()) << "no other column took the letters";
    // The message column is written into the variant as a "!>" line.
    EXPECT_TRUE(text().contains(QStringLiteral("!>Ура!")));
}

TEST_F(EditorSessionTest, ThePicturePreviewKeepsThePicturesProportions)
{
    startAsTeacher();
    // 300 by 100 gives a width-to-height ratio of 3.
    const QString wide = writePicture(QStringLiteral("elsewhere/wide.bmp"), Qt::blue, {300, 100});
    fakePlatform().openFiles.enqueue(wide);
    click(QStringLiteral("Button12"));
    auto* preview = find<StretchedPicture>(QStringLiteral("Image2"));
    ASSERT_TRUE(preview->hasPicture());
    const QRect drawn = preview->pictureRect();
    ASSERT_FALSE(drawn.isEmpty());
    // The drawn rectangle keeps the ratio 3 within 0.05 and lies inside the preview. It also fills
    // the preview's full width or full height, so the picture is scaled to fit rather than
    // stretched.
    EXPECT_NEAR(double(drawn.width()) / drawn.height(), 3.0, 0.05);
    EXPECT_TRUE(preview->rect().contains(drawn));
    EXPECT_TRUE(drawn.width() == preview->width() || drawn.height() == preview->height());
}

TEST_F(EditorSessionTest, CommandLineAndCellsTakeWhatFitsAndShowWhatIsLeft)
{
    startAsTeacher();
    // The command line takes 63 characters, the same limit as the title.
    EXPECT_EQ(find<LimitedLineEdit>(QStringLiteral("Edit2"))->maxLength(), 63);

    for (const char* grid : {"StringGrid4", "StringGrid2"}) {
        SCOPED_TRACE(grid);
        auto* table = find<QTableWidget>(QString::fromLatin1(grid));
        focus(table);
        table->setCurrentCell(0, 1);
        table->editItem(table->item(0, 1));
        auto* editor = qobject_cast<LimitedLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // The cell editors of both grids take 61 characters. Typing "ab" leaves 61 − 2 = 59, shown
        // as "осталось 59".
        EXPECT_EQ(editor->maxLength(), 61);
        editor->setText(QStringLiteral("ab"));
        EXPECT_EQ(editor->remainingText(), QStringLiteral("осталось 59"));
        leave();
    }
}

TEST_F(EditorSessionTest, LongQuestionLinesAreWrappedNotCut)
{
    startAsTeacher();
    const QString sentence = QStringLiteral("В каком году был открыт закон сохранения энергии и "
                                            "кто его сформулировал первым?");
    type(QStringLiteral("Memo3"), sentence);
    leave();
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    const QString shown = find<QTextEdit>(QStringLiteral("Memo3"))->toPlainText();
    // The sentence is too long for one line, so it is wrapped into exactly two lines, joined again
    // by a space. No message means nothing was cut.
    EXPECT_EQ(shown.count(u'\n'), 1);
    EXPECT_EQ(QString(shown).replace(u'\n', u' '), sentence);
    // The second shown line appears in the text as its own "?>" line, so the wrap is carried into
    // the test.
    EXPECT_TRUE(text().contains(QStringLiteral("?>") + shown.section(u'\n', 1)));
}

TEST_F(EditorSessionTest, RegenerationKeepsTheTextEditorsPlaceAndUndo)
{
    startAsTeacher();
    // Thirty more variants make the text longer than 300 lines, so block 200 sits in the middle
    // and the scroll bar has room to move.
    for (int i = 0; i < 30; ++i)
        click(QStringLiteral("Button8"));
    auto* memo = find<QPlainTextEdit>(QStringLiteral("Memo1"));
    triggerAsUser(find<QAction>(QStringLiteral("N18"))); // text editor mode
    ASSERT_GT(memo->document()->blockCount(), 300);
    QTextCursor cursor(memo->document()->findBlockByNumber(200));
    memo->setTextCursor(cursor);
    // Half the scroll range gives a non-zero position to compare after regeneration.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum() / 2);
    const int scroll = memo->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    // A hand edit the author may want to undo.
    memo->textCursor().insertText(QStringLiteral("?>"));
    ASSERT_TRUE(memo->document()->isUndoAvailable());

    // Changing the title regenerates the whole text. Memo1 must update in place so that the cursor
    // block, the scroll position and the undo history survive, while its lines still equal the
    // editor's text exactly.
    changeTitle(QStringLiteral("Новое название"));
    EXPECT_EQ(memo->document()->findBlockByNumber(1).text(), QStringLiteral("Новое название"));
    EXPECT_EQ(memo->textCursor().blockNumber(), 200);
    EXPECT_EQ(memo->verticalScrollBar()->value(), scroll);
    EXPECT_TRUE(memo->document()->isUndoAvailable());
    EXPECT_EQ(memo->toPlainText().split(u'\n'), text());
}

TEST_F(EditorSessionTest, FontDialogsStartFromTheTestsFontAndWriteTheChosenColour)
{
    startAsTeacher();
    // The fake dialog returns this font with colour 255. The recorded request must hold the
    // unchanged default, so the dialog starts from the test's own font.
    FontSpec title = GeneralDesign::defaultTitleFont();
    title.color = 255;
    fakePlatform().nextFont = title;
    click(QStringLiteral("Panel13"));
    ASSERT_EQ(fakePlatform().fontRequests.size(), 1);
    EXPECT_EQ(fakePlatform().fontRequests[0], GeneralDesign::defaultTitleFont());
    // Index 3 is the title font line, and its first field now holds 255.
    EXPECT_EQ(text().value(3), QStringLiteral("/\\ШРИФТ/\\255<,>-24<,>Arial<,>18<,>+---"));

    FontSpec question = QuestionVariantFields::defaultVariantFont();
    question.color = 32768;
    // Italic turns the second flag of the last field from "-" to "+", as the expected line shows.
    question.italic = true;
    fakePlatform().nextFont = question;
    // Panel46 is on another tab page, so it is focused first to bring that page forward.
    focus(find(QStringLiteral("Panel46")));
    click(QStringLiteral("Panel46"));
    ASSERT_EQ(fakePlatform().fontRequests.size(), 2);
    EXPECT_EQ(fakePlatform().fontRequests[1], QuestionVariantFields::defaultVariantFont());
    EXPECT_TRUE(text().contains(QStringLiteral("/\\ШРИФТ/\\32768<,>-19<,>Arial<,>14<,>-+--")));
}

TEST_F(EditorSessionTest, ColourButtonsWriteTheChosenColourAndACancelKeepsIt)
{
    startAsTeacher();
    struct Case
    {
        const char* button;
        int line; // of the text, or -1: the window colour of variant 1
    };
    const Case cases[] = {{"Button11", 11}, {"Button15", 10}, {"Panel12", 7}, {"Panel49", -1}};
    // The variant's window colour is the third line after "%>Оформление:". It is looked up afresh
    // on each call because regeneration replaces the text.
    const auto colourLine = [this](int line) {
        const int window = int(text().indexOf(QStringLiteral("%>Оформление:")));
        return line >= 0 ? text().value(line) : text().value(window + 3);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QWidget* control = find(QString::fromLatin1(c.button));
        focus(control);
        const QString before = colourLine(c.line);
        // A cancelled colour dialog must leave the line as it was.
        fakePlatform().nextColor = std::nullopt; // cancelled
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(colourLine(c.line), before);
        fakePlatform().nextColor = QColor(0, 0, 255);
        QTest::mouseClick(control, Qt::LeftButton);
        // QColor(0, 0, 255) is written as 16711680, which is 255 × 65536, so the blue component
        // lands in the third byte of the number.
        EXPECT_EQ(colourLine(c.line), QStringLiteral("16711680"));
    }
}

} // namespace
} // namespace examora::editor::testing
