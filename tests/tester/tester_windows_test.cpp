// The tester's windows on the offscreen platform: login, catalogue, whole
// attempts, the information and results windows, and leaving the program.
// Message boxes are answered by the fake platform services; the timer is
// never waited for: its tick handler is called.

#include "test_texts.h"

#include "tester/core/result_file.h"
#include "tester/ui/attempts_lamp.h"
#include "tester/ui/catalogue_window.h"
#include "tester/ui/info_window.h"
#include "tester/ui/results_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"

#include "common/core/login_session.h"
#include "common/core/number_list_file.h"
#include "common/ui/colors.h"
#include "common/ui/confirmation_strip.h"
#include "common/ui/login_dialog.h"
#include "common/ui/question_screen.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace examora::tester {
namespace {

using examora::testing::AnswerSpec;
using examora::testing::TestSpec;
using examora::testing::VariantSpec;

// The message the tester shows when the last question has been answered; the whole-attempt test
// compares against it.
const QString kAllDone =
    QStringLiteral("Все вопросы исчерпаны. Вы завершили свою работу с этим тестом.");

// A point a little way into a row's text column (the column is very wide).
QPoint rowPoint(QTableWidget* grid, int row)
{
    // Column 1 holds the text. A point 20 px in from its left edge stays inside the visible part
    // of the cell, even when the wide column runs past the viewport.
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    return {cell.left() + 20, cell.center().y()};
}

// Three questions: a single choice, a multiple choice and one with help text.
TestSpec threeQuestions()
{
    // The map "1", "3" followed by three ids gives each question a row of its own. Question 2
    // earns 0,5 + 1 for А and Б, so its most is 1,5, and the whole test's most is 1 + 1,5 + 2 =
    // 4,5, as the attempt test expects.
    TestSpec spec;
    spec.title = QStringLiteral("Три вопроса");
    spec.map = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1<,>"),
                QStringLiteral("2<,>"), QStringLiteral("3<,>")};
    VariantSpec single{QStringLiteral("1"), {QStringLiteral("Первый вопрос")}};
    single.answers = {
        {QStringLiteral("Верно"), QStringLiteral("1"), QStringLiteral("Ответ верный!")},
        {QStringLiteral("Неверно"), QStringLiteral("0"), QString()}};
    // The third aggregate member sets multiple, so this variant is answered through the
    // confirmation strip rather than by a single choice.
    VariantSpec multiple{QStringLiteral("2"), {QStringLiteral("Второй вопрос")}, true};
    multiple.answers = {{QStringLiteral("А"), QStringLiteral("0,5"), QString()},
                        {QStringLiteral("Б"), QStringLiteral("1"), QString()},
                        {QStringLiteral("В"), QStringLiteral("-1"), QString()}};
    VariantSpec helped{QStringLiteral("3"), {QStringLiteral("Третий вопрос")}};
    helped.answers = {{QStringLiteral("Да"), QStringLiteral("2"), QString()}};
    // The command line after "$>Справка:" and a following help text line; the help test expects
    // the text line in the information window and no command started.
    helped.tail << QStringLiteral("$>Справка:") << QStringLiteral("viewer help.txt")
                << QStringLiteral("$>Строка справки");
    spec.variants = {single, multiple, helped};
    return spec;
}

// The same, timed: so many minutes, without indicators.
TestSpec timedThreeQuestions(const QString& minutes)
{
    // Replacing the look drops the score indicator, so only the time control with the given
    // minutes remains.
    TestSpec spec = threeQuestions();
    spec.look = {QStringLiteral("+>КОНТРОЛЬ ВРЕМЕНИ"), QStringLiteral("0"), minutes,
                 QStringLiteral("+")};
    return spec;
}

// Each test gets a fresh installation folder with three accounts, and runs with that folder as the
// current one, because the program looks up PASSWORD, TESTS and RESULT from it.
class TesterWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fake platform services and the login session outlive a single test, so both are
        // cleared before anything is written.
        fakePlatform().reset();
        loginSession() = LoginSession{};
        m_install.layOutInstallation();
        // Three accounts: 3333 is the student most tests log in with, 6666 has a role the tester
        // turns away, and AB12 lets the typing test check that lower-case letters still match.
        addAccount(QStringLiteral("10000003.KEY"), QStringLiteral("3333"),
                   QStringLiteral("Студент"), QStringLiteral("Иванов Иван"));
        addAccount(QStringLiteral("10000006.KEY"), QStringLiteral("6666"),
                   QStringLiteral("Нет доступа"), QStringLiteral("Сидоров Сидор"));
        addAccount(QStringLiteral("10000007.KEY"), QStringLiteral("AB12"),
                   QStringLiteral("Студент"), QStringLiteral("Петров Пётр"));
        // The folder is put back in TearDown, so later tests do not run inside a removed temporary
        // folder.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_install.path());
    }

    void TearDown() override
    {
        // The program is destroyed first, while the installation folder is still current.
        m_program.reset();
        QDir::setCurrent(m_previousFolder);
    }

    void addAccount(const QString& file, const QString& password, const QString& role,
                    const QString& name)
    {
        // The key file's third line holds its own full path.
        m_install.writeEncoded(QStringLiteral("PASSWORD/") + file,
                               {password, role, m_install.file(QStringLiteral("PASSWORD/") + file),
                                name, QStringLiteral("ИТ-11")});
    }

    QString addTest(const QString& name, const TestSpec& spec)
    {
        // Returns the written file's path, which tests use to remove, overwrite or start the test
        // again.
        return m_install.writeEncoded(QStringLiteral("TESTS/") + name,
                                      examora::testing::testText(spec));
    }

    void startProgram()
    {
        // A new program on each call. The end handler only counts requests, so leaving the program
        // does not end the test run. setClock is called only when a test has set m_now; otherwise
        // the program runs on the clock it has.
        m_program = std::make_unique<TesterProgram>();
        m_program->setEndProgramHandler([this] { ++m_endRequests; });
        if (m_now.isValid())
            m_program->setClock([this] { return m_now; });
        m_program->start();
    }

    // Records a failure that names the missing child, but still hands the null pointer back to the
    // caller.
    template <typename T> T* find(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Clicks the keypad button named "Key" plus each character and then "KeyOk"; for example,
    // "3333" clicks Key3 four times.
    void clickKeys(const QString& digits)
    {
        for (QChar digit : digits)
            QTest::mouseClick(find<QWidget>(login(), ("Key" + QString(digit)).toLatin1().data()),
                              Qt::LeftButton);
        QTest::mouseClick(find<QWidget>(login(), "KeyOk"), Qt::LeftButton);
    }

    // These accessors look the windows up through the program on every call, so they follow a
    // program made again by startProgram.
    LoginDialog* login() { return m_program->login(); }
    CatalogueWindow* catalogue() { return m_program->catalogue(); }
    TestWindow* testWindow() { return m_program->testWindow(); }
    QuestionScreen* screen() { return testWindow()->screen(); }
    // The answers grid and the question text field are found by object name on each call.
    QTableWidget* answers() { return find<QTableWidget>(testWindow(), "StringGrid4"); }
    QString questionText() { return find<QTextEdit>(testWindow(), "Memo1")->toPlainText(); }

    // Logs the student in and starts the catalogue row with this title.
    void startTestTitled(const QString& title)
    {
        startProgram();
        clickKeys(QStringLiteral("3333"));
        chooseRowTitled(title);
    }

    // A double click on the catalogue row with this title.
    void chooseRowTitled(const QString& title)
    {
        // The text in column 1 must match exactly. The first matching row is made current before
        // the double click, and if no row matches, a failure is added without stopping the test.
        QTableWidget* grid = catalogue()->grid();
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 1)->text() == title) {
                grid->setCurrentCell(row, 1);
                doubleClick(grid->viewport(), rowPoint(grid, row));
                return;
            }
        }
        ADD_FAILURE() << "no catalogue row " << title.toStdString();
    }

    // A popup comes up once the window that takes the focus before it is active.
    static bool comesUp(QWidget* popup)
    {
        // Polls for up to 3000 ms while letting events run, since the popup shows only after the
        // other window has become active.
        return QTest::qWaitFor([popup] { return popup->isVisible(); }, 3000);
    }

    // The names of the files in the results folder.
    QStringList resultFiles()
    {
        // Only file names are returned, so a test can compare them directly against names such as
        // "10000003.000".
        return QDir(m_install.file(QStringLiteral("RESULT"))).entryList(QDir::Files);
    }

    // Row 0 is current and selected, and its lamp cell is in sight.
    void expectFirstRowWithItsLampInSight()
    {
        // The lamp cell in column 0 must lie wholly inside the viewport. On failure the message
        // gives its x position and the horizontal scroll value.
        QTableWidget* grid = catalogue()->grid();
        ASSERT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, QModelIndex()));
        const QRect lamp = grid->visualRect(grid->model()->index(0, 0));
        EXPECT_TRUE(grid->viewport()->rect().contains(lamp))
            << lamp.x() << " " << grid->horizontalScrollBar()->value();
    }

    // The result file's lines as its layout numbers them (line 0 is the key).
    QStringList resultLines(const QString& path)
    {
        // An empty line is put first so that indexes follow the layout's numbering. For example,
        // value(3) here is lines[2] of the file, the open or closed mark, and value(6) is
        // lines[5], the number of questions answered.
        return QStringList{QString()} + readNumberListFile(path, FileKind::ResultFile).lines;
    }

    TempFolder m_install;
    QString m_previousFolder;
    std::unique_ptr<TesterProgram> m_program;
    // Counts calls of the end-program handler; the exit tests check it instead of the program
    // really ending.
    int m_endRequests = 0;
    QDateTime m_now; // the programs' clock when valid
};

TEST_F(TesterWindowsTest, StartShowsOnlyTheLoginDialog)
{
    startProgram();
    // Before any login, only the login dialog is shown, under its object name.
    EXPECT_TRUE(login()->isVisible());
    EXPECT_EQ(login()->objectName(), QStringLiteral("TPassInP"));
    EXPECT_FALSE(catalogue()->isVisible());
    EXPECT_FALSE(catalogue()->grid()->isVisible());
    EXPECT_FALSE(testWindow()->isVisible());
}

TEST_F(TesterWindowsTest, KeypadLoginListsTheCatalogueWithItsLamps)
{
    // Three tests: one open to all, one limited to three attempts for group ИТ-11, and one allowed
    // a single attempt.
    TestSpec open = threeQuestions();
    open.title = QStringLiteral("Открытый");
    addTest(QStringLiteral("A.TST"), open);
    TestSpec limited = threeQuestions();
    limited.title = QStringLiteral("Ограниченный");
    limited.access = {QStringLiteral("-"),
                      QStringLiteral("-"),
                      QStringLiteral("+>ГРУППЫ:"),
                      QStringLiteral("->ИТ-11"),
                      QStringLiteral("->может сдавать 3 раз(а)"),
                      QStringLiteral("+>ПЕРСОНЫ:")};
    const QString limitedPath = addTest(QStringLiteral("B.TST"), limited);
    limited.title = QStringLiteral("Исчерпанный");
    // access[4] is the attempts line, so the third test is allowed only one attempt.
    limited.access[4] = QStringLiteral("->может сдавать 1 раз(а)");
    const QString spentPath = addTest(QStringLiteral("C.TST"), limited);
    // Two earlier (finished) attempts at the limited test, one at the spent one.
    for (const QString& path : {limitedPath, limitedPath, spentPath}) {
        ResultFileState state;
        state.testFilePath = path;
        state.closed = true;
        // ChooseResultFileName picks the next free file name in RESULT for this account, so the
        // three writes do not overwrite one another.
        ASSERT_TRUE(WriteResultFile(ChooseResultFileName(m_install.file(QStringLiteral("RESULT/")),
                                                         QStringLiteral("10000003.KEY")),
                                    state, QDateTime::currentDateTime()));
    }

    startProgram();
    clickKeys(QStringLiteral("3333"));

    EXPECT_FALSE(login()->isVisible());
    EXPECT_TRUE(catalogue()->isVisible());
    QTableWidget* grid = catalogue()->grid();
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->rowCount(), 3);
    struct Row
    {
        QString attempts;
        QString title;
        LampColor lamp;
        QString lampText;
    };
    // Column 0 must show these attempt counts. The lamp functions are checked against the same
    // counts: green with no text for the open test, yellow showing 1 for one attempt left, red
    // with no text for none.
    const Row expected[] = {
        {QStringLiteral("6501"), QStringLiteral("Открытый"), LampColor::Green, QString()},
        {QStringLiteral("1"), QStringLiteral("Ограниченный"), LampColor::Yellow,
         QStringLiteral("1")},
        {QStringLiteral("0"), QStringLiteral("Исчерпанный"), LampColor::Red, QString()},
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid->item(row, 0)->text(), expected[row].attempts);
        EXPECT_EQ(grid->item(row, 1)->text(), expected[row].title);
        const int attempts = expected[row].attempts.toInt();
        EXPECT_EQ(lampColorFor(attempts), expected[row].lamp);
        EXPECT_EQ(lampTextFor(attempts), expected[row].lampText);
    }
    // The title column is 2000 px wide, which is why rowPoint clicks near its left edge.
    EXPECT_EQ(grid->columnWidth(1), 2000);
    EXPECT_EQ(find<QWidget>(catalogue(), "PasswordButton")->toolTip(),
              QStringLiteral("Иванов Иван (Студент)"));

    // Starting the spent test is refused.
    grid->setFocus();
    // Enter on the spent row must only give the refusal box; the test window stays hidden.
    grid->setCurrentCell(2, 1);
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Исчерпан Ваш лимит попыток сдачи этого теста!"));
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Отказ в доступе"));
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(testWindow()->isVisible());
}

TEST_F(TesterWindowsTest, ATestGoneSinceTheCatalogueWasBuiltIsNamedAndNothingStarts)
{
    const QString path = addTest(QStringLiteral("A.TST"), threeQuestions());
    startProgram();
    clickKeys(QStringLiteral("3333"));
    // The file is removed after the catalogue has been built, so the row is still listed when it
    // is chosen.
    ASSERT_TRUE(QFile::remove(path));

    chooseRowTitled(threeQuestions().title);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Файла теста %1 больше нет.").arg(path));
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_FALSE(testWindow()->attempt());
    EXPECT_TRUE(resultFiles().isEmpty());
}

TEST_F(TesterWindowsTest, TypedLettersBecomeCapitals)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startProgram();
    auto* field = find<QLineEdit>(login(), "Edit1");
    field->setFocus();
    // The letters typed in lower case must match the account password AB12, which logs in the
    // third account.
    QTest::keyClicks(field, QStringLiteral("ab12"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(login()->isVisible());
    EXPECT_EQ(loginSession().userName, QStringLiteral("Петров Пётр"));
    EXPECT_TRUE(catalogue()->grid()->isVisible());
}

TEST_F(TesterWindowsTest, AWrongPasswordAndADeniedAccountKeepTheCatalogueAway)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startProgram();
    clickKeys(QStringLiteral("1234"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // The wrong password's box has this title, leading space included, and the login dialog stays.
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral(" Неверный пароль!"));
    EXPECT_TRUE(login()->isVisible());
    EXPECT_FALSE(catalogue()->isVisible());

    // KeyReset clears what was typed before the denied account's password is keyed in.
    QTest::mouseClick(find<QWidget>(login(), "KeyReset"), Qt::LeftButton);
    clickKeys(QStringLiteral("6666"));
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages[1].text,
              QStringLiteral("Ваш доступ аннулирован администратором."));
    EXPECT_TRUE(login()->isVisible()); // shown again: nobody admitted
    EXPECT_FALSE(catalogue()->isVisible());
    EXPECT_FALSE(catalogue()->grid()->isVisible());
}

TEST_F(TesterWindowsTest, NoTestForTheUser)
{
    // With no test installed, logging in gives the "no work" box instead of the catalogue.
    startProgram();
    clickKeys(QStringLiteral("3333"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Нет ни одного теста доступного для Вас!"));
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Нет работы"));
    EXPECT_FALSE(catalogue()->grid()->isVisible());
}

TEST_F(TesterWindowsTest, AWholeAttemptByDoubleClickEnterAndTheConfirmationStrip)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startTestTitled(QStringLiteral("Три вопроса"));
    ASSERT_TRUE(testWindow()->isVisible());
    EXPECT_EQ(testWindow()->windowTitle(), QStringLiteral("Три вопроса"));
    EXPECT_TRUE(testWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(screen()->isQuestionShown());
    EXPECT_EQ(questionText(), QStringLiteral("Первый вопрос"));
    EXPECT_EQ(screen()->tabCaptions(),
              (QStringList{QStringLiteral(" 1 "), QStringLiteral(" 2 "), QStringLiteral(" 3 ")}));
    // Label5 shows the test's most score, 4,5, followed by two spaces.
    EXPECT_EQ(find<QLabel>(testWindow(), "Label5")->text(), QStringLiteral("4,5  "));
    const QString resultPath = testWindow()->resultFilePath();
    // value(3) is the mark on an attempt that is still running.
    EXPECT_EQ(resultLines(resultPath).value(3), QStringLiteral("ОТКРЫТ"));

    // Single choice by double click: the reaction, titled with the test title.
    doubleClick(answers()->viewport(), rowPoint(answers(), 0));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text, QStringLiteral("Ответ верный!"));
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Три вопроса"));
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(find<QLabel>(testWindow(), "Label4")->text(), QStringLiteral("1"));
    EXPECT_EQ(questionText(), QStringLiteral("Второй вопрос"));
    EXPECT_EQ(screen()->tabCaptions(), (QStringList{QStringLiteral(" 2 "), QStringLiteral(" 3 ")}));
    EXPECT_EQ(resultLines(resultPath).value(6), QStringLiteral("1")); // answered

    // Multiple choice: confirming with nothing marked is refused.
    auto* strip = find<ConfirmationStrip>(testWindow(), "Panel9");
    ASSERT_TRUE(strip->isVisible());
    auto* inner = find<QWidget>(testWindow(), "Panel11");
    // A click at the centre of the inner panel of the strip confirms the question; with nothing
    // marked, the tester refuses and stays on it.
    QTest::mouseClick(strip, Qt::LeftButton, {}, inner->geometry().center());
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages[1].text,
              QStringLiteral("Необходимо отметить хотя бы один вариант ответа!"));
    EXPECT_EQ(fakePlatform().messages[1].title, QStringLiteral("Ответ не получен:"));
    EXPECT_EQ(questionText(), QStringLiteral("Второй вопрос"));

    // Enter toggles marks; the strip confirms from the keyboard too.
    answers()->setFocus();
    answers()->setCurrentCell(0, 1);
    QTest::keyClick(answers(), Qt::Key_Return);
    answers()->setCurrentCell(1, 1);
    QTest::keyClick(answers(), Qt::Key_Enter);
    QTest::keyClick(answers(), Qt::Key_Enter);
    QTest::keyClick(answers(), Qt::Key_Enter);
    EXPECT_EQ(screen()->answerMarks(), (QList<bool>{true, true, false}));
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_Space);
    EXPECT_EQ(fakePlatform().messages.size(), 2); // no reaction for multiple choice
    // The marked answers score 0,5 + 1, so the total goes from 1 to 2,5.
    EXPECT_EQ(find<QLabel>(testWindow(), "Label4")->text(), QStringLiteral("2,5"));
    EXPECT_EQ(questionText(), QStringLiteral("Третий вопрос"));

    // The last answer by Enter ends the attempt.
    answers()->setFocus();
    answers()->setCurrentCell(0, 1);
    // "Да" earns 2 points, bringing the total to 4,5. It is the last question, so the attempt ends
    // with the all-done box and the timer stops.
    QTest::keyClick(answers(), Qt::Key_Return);
    ASSERT_EQ(fakePlatform().messages.size(), 3);
    EXPECT_EQ(fakePlatform().messages[2].text, kAllDone);
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_FALSE(testWindow()->timerRunning());
    EXPECT_EQ(resultLines(resultPath).value(3), QStringLiteral("ЗАКРЫТ"));
    // value(8) holds the attempt's total score.
    EXPECT_EQ(resultLines(resultPath).value(8), QStringLiteral("4,5"));

    // The results window: caption row, row numbers, points and the three lines.
    ResultsWindow* results = m_program->resultsWindow();
    ASSERT_TRUE(comesUp(results));
    EXPECT_EQ(results->titleText(), QStringLiteral("Три вопроса"));
    auto* table = find<QTableWidget>(results, "StringGrid1");
    // One caption row and one row for each of the three questions.
    ASSERT_EQ(table->rowCount(), 4);
    const QStringList captions = {QString(), QStringLiteral(" Вопрос"), QStringLiteral(" Баллов"),
                                  QStringLiteral(" Из"), QStringLiteral(" Время")};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(table->item(0, column)->text(), captions[column]);
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("Первый вопрос"));
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("1"));
    // Question 2 earned 1,5 of its 1,5 most.
    EXPECT_EQ(table->item(2, 2)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(table->item(2, 3)->text(), QStringLiteral("1,5"));
    EXPECT_EQ(table->item(3, 4)->text(), QStringLiteral("0:00:00"));
    // Three answered of three is 100 %, 4,5 of 4,5 is 100 %, and an untimed test says that time
    // was not controlled.
    EXPECT_EQ(results->summaryLines(),
              (QStringList{QStringLiteral("Получены ответы на 3 вопроса из 3 (100%)"),
                           QStringLiteral("Заработано 4,5 балла из 4,5 (100%)"),
                           QStringLiteral("Время не контролировалось")}));

    // Clicking outside the results window closes it.
    catalogue()->activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(results->isVisible());
    EXPECT_TRUE(catalogue()->grid()->isVisible());
}

TEST_F(TesterWindowsTest, TabsHelpTextAndHelpCommand)
{
    TestSpec spec = threeQuestions();
    // The fourth question's help has only a command line, which is quoted because it contains a
    // space.
    VariantSpec commandOnly{QStringLiteral("4"), {QStringLiteral("Четвёртый вопрос")}};
    commandOnly.answers = {{QStringLiteral("Да"), QStringLiteral("1"), QString()}};
    commandOnly.tail << QStringLiteral("$>Справка:") << QStringLiteral("viewer \"my help.txt\"");
    spec.variants.append(commandOnly);
    // The map has two rows, for ids 3 and 4, so questions 1 and 2 are not part of this attempt,
    // and it opens on the third.
    spec.map = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3<,>"),
                QStringLiteral("4<,>")};
    addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);
    ASSERT_EQ(questionText(), QStringLiteral("Третий вопрос"));

    // Help with text lines: the information window under "СПРАВКА".
    auto* help = find<QWidget>(testWindow(), "Panel24");
    ASSERT_TRUE(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);
    InfoWindow* info = m_program->infoWindow();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->caption(), QStringLiteral("СПРАВКА"));
    EXPECT_EQ(info->lines(), QStringList{QStringLiteral("Строка справки")});
    EXPECT_TRUE(fakePlatform().startedCommandLines.isEmpty());
    QTest::mouseClick(find<QWidget>(info, "CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());

    // The second tab shows the question with only a command line: it is started.
    auto* tabs = find<QTabBar>(testWindow(), "TabSet1");
    // Tab 1 is question 4. Its help has no text, so the command line is passed to the platform to
    // start, and the information window stays closed.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(questionText(), QStringLiteral("Четвёртый вопрос"));
    EXPECT_EQ(screen()->currentTab(), 1);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(fakePlatform().startedCommandLines,
              QStringList{QStringLiteral("viewer \"my help.txt\"")});
    EXPECT_FALSE(info->isVisible());

    // A command that does not start says why.
    fakePlatform().messages.clear();
    // With commandFailure set, the fake reports the start as failed, and the tester shows that
    // reason word for word in an error box.
    fakePlatform().commandFailure =
        QStringLiteral("Не удалось запустить «viewer»: нет такой программы");
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text, *fakePlatform().commandFailure);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    fakePlatform().commandFailure.reset();

    // Back with the keyboard.
    tabs->setFocus();
    // The Left key moves back to tab 0, the third question.
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(questionText(), QStringLiteral("Третий вопрос"));
}

TEST_F(TesterWindowsTest, AfterAClickOnHelpOrExitTheFocusIsOnTheAnswers)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startTestTitled(QStringLiteral("Три вопроса"));
    // The wrong answer to question 1 gives no reaction box. Tab 1 then holds question 3, the one
    // with help text.
    doubleClick(answers()->viewport(), rowPoint(answers(), 1));
    auto* tabs = find<QTabBar>(testWindow(), "TabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); // the one with help
    ASSERT_EQ(questionText(), QStringLiteral("Третий вопрос"));
    answers()->setFocus();

    QTest::mouseClick(find<QWidget>(testWindow(), "Panel24"), Qt::LeftButton);
    InfoWindow* info = m_program->infoWindow();
    ASSERT_TRUE(info->isVisible());
    QTest::mouseClick(find<QWidget>(info, "CloseButton"), Qt::LeftButton);
    EXPECT_EQ(testWindow()->focusWidget(), answers());

    // No to the break-off question keeps the attempt running, and the focus still goes back to the
    // answers grid.
    fakePlatform().answers.enqueue(MessageAnswer::No);
    QTest::mouseClick(find<QWidget>(testWindow(), "Panel20"), Qt::LeftButton);
    EXPECT_EQ(testWindow()->focusWidget(), answers());
    EXPECT_TRUE(testWindow()->isVisible());
}

TEST_F(TesterWindowsTest, BreakingOffAsksFirst)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startTestTitled(QStringLiteral("Три вопроса"));
    // Row 1 of question 1 scores 0 and has no reaction, so the only boxes that follow are the
    // break-off questions.
    doubleClick(answers()->viewport(), rowPoint(answers(), 1)); // 0 points, no reaction
    auto* exit = find<QWidget>(testWindow(), "Panel20");

    fakePlatform().answers.enqueue(MessageAnswer::No);
    QTest::mouseClick(exit, Qt::LeftButton);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // The break-off question defaults to No and takes the test title as its title.
    EXPECT_EQ(fakePlatform().messages[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Три вопроса"));
    EXPECT_TRUE(fakePlatform().messages[0].text.startsWith(
        QStringLiteral("Уверены ли Вы, что хотите прекратить попытку сдачи этого теста.")));
    EXPECT_TRUE(testWindow()->isVisible());
    EXPECT_TRUE(testWindow()->isEnabled());

    // This time the exit panel is triggered by Return, and Yes ends the attempt without any score
    // box.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_EQ(fakePlatform().messages.size(), 2); // no score message
    EXPECT_FALSE(testWindow()->isVisible());
    const QStringList lines = resultLines(testWindow()->resultFilePath());
    EXPECT_EQ(lines.value(3), QStringLiteral("ЗАКРЫТ"));
    EXPECT_EQ(lines.value(6), QStringLiteral("1"));
    // One answered of three rounds to 33 %.
    EXPECT_EQ(m_program->resultsWindow()->summaryLines().value(0),
              QStringLiteral("Получены ответы на 1 вопрос из 3 (33%)"));
}

TEST_F(TesterWindowsTest, ATimedTestTickedToItsEnd)
{
    TestSpec spec = threeQuestions();
    // The look carries a score indicator and a time control of one minute.
    spec.look = {QStringLiteral("+>ИНДИКАТОР БАЛЛОВ"), QStringLiteral("+>КОНТРОЛЬ ВРЕМЕНИ"),
                 QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("+")};
    addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);
    EXPECT_TRUE(testWindow()->timerRunning());
    auto* time = find<QLabel>(testWindow(), "Label3");
    EXPECT_TRUE(find<QWidget>(testWindow(), "Panel6")->isVisible());
    EXPECT_EQ(time->text(), QStringLiteral("0:01:00"));

    // Forty ticks leave 20 seconds on the clock, still in the colour given by that Windows colour
    // value.
    for (int tick = 1; tick <= 40; ++tick)
        testWindow()->clockTick();
    EXPECT_EQ(time->text(), QStringLiteral("0:00:20"));
    EXPECT_EQ(time->palette().color(QPalette::WindowText), colorFromWindowsValue(14875897));
    // The forty-first tick, at 19 seconds left, turns the time red.
    testWindow()->clockTick();
    EXPECT_EQ(time->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Ticks 42 to 59 bring the clock to its last second without ending the attempt.
    for (int tick = 42; tick <= 59; ++tick)
        testWindow()->clockTick();
    EXPECT_TRUE(testWindow()->isVisible());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // The sixtieth tick ends the attempt with the time-out box and stops the timer.
    testWindow()->clockTick();
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Ваше время вышло. Вы завершили свою работу с этим тестом."));
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_FALSE(testWindow()->timerRunning());
    EXPECT_EQ(m_program->resultsWindow()->summaryLines().value(2),
              QStringLiteral("Затрачено времени: 0:01:00 из 0:01:00 (100%)"));
    // Further ticks change nothing.
    testWindow()->clockTick();
    EXPECT_EQ(fakePlatform().messages.size(), 1);
}

// The real message boxes run the event loop, so the timer ticks while one is
// open; this fake does something at the moment the next box opens.
class BoxOpenHook : public FakePlatformServices
{
public:
    explicit BoxOpenHook(std::function<void()> whileOpen) : m_whileOpen(std::move(whileOpen)) {}
    // The message is recorded by the base fake first, then the hook runs once. std::exchange
    // empties it, so boxes opened from inside the hook, such as the time-out box, run nothing
    // more.
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override
    {
        const MessageAnswer answer = FakePlatformServices::showMessage(text, title, icon, buttons);
        if (auto whileOpen = std::exchange(m_whileOpen, {}))
            whileOpen();
        return answer;
    }

private:
    std::function<void()> m_whileOpen;
};

TEST_F(TesterWindowsTest, TimeRunningOutUnderTheReactionBoxKeepsTheClosedResult)
{
    const TestSpec spec = timedThreeQuestions(QStringLiteral("1"));
    addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);
    // 59 ticks leave one second, so the single tick the hook makes while the reaction box is open
    // runs the time out.
    for (int tick = 1; tick <= 59; ++tick)
        testWindow()->clockTick();

    // The raw pointer is kept to read the hook's messages after setPlatformServices has taken
    // ownership of it.
    auto* hooked = new BoxOpenHook([this] { testWindow()->clockTick(); });
    std::unique_ptr<PlatformServices> fake =
        setPlatformServices(std::unique_ptr<PlatformServices>(hooked));
    doubleClick(answers()->viewport(), rowPoint(answers(), 0)); // 1 point, with a reaction
    // The messages are copied before the old services are put back, because that call hands back
    // the hook's owner, which is dropped at once.
    const QList<RecordedMessage> messages = hooked->messages;
    setPlatformServices(std::move(fake));

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, QStringLiteral("Ответ верный!"));
    EXPECT_EQ(messages[1].text,
              QStringLiteral("Ваше время вышло. Вы завершили свою работу с этим тестом."));
    EXPECT_FALSE(testWindow()->isVisible());
    const QStringList lines = resultLines(testWindow()->resultFilePath());
    // The answer given before the time-out is kept in the closed file: 1 answered, score 1, and
    // 0:01:00 spent.
    EXPECT_EQ(lines.value(3), QStringLiteral("ЗАКРЫТ"));
    EXPECT_EQ(lines.value(6), QStringLiteral("1"));
    EXPECT_EQ(lines.value(8), QStringLiteral("1"));
    EXPECT_EQ(lines.value(10), QStringLiteral("0:01:00"));
}

TEST_F(TesterWindowsTest, ExtraTimeIsShownBesideTheClockAndInTheIntroduction)
{
    // The accommodations file gives this account a time factor of 1,5, so the 40 minutes become
    // 60.
    m_install.write(
        QStringLiteral("PASSWORD/ACCOMMODATIONS.LST"),
        QByteArrayLiteral("EXAMORA-ACCOMMODATIONS 1\r\nACCOUNT FACTOR 1,5 10000003.KEY\r\n"));
    const TestSpec spec = timedThreeQuestions(QStringLiteral("40"));
    addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);

    EXPECT_EQ(find<QLabel>(testWindow(), "Label3")->text(), QStringLiteral("1:00:00"));
    auto* note = find<QLabel>(testWindow(), "TimeNote");
    EXPECT_TRUE(note->isVisible());
    // The note says how the time was changed, and it must not overlap the time panel.
    EXPECT_EQ(note->text(), QStringLiteral("продлено: 60 мин вместо 40"));
    EXPECT_FALSE(note->geometry().intersects(find<QWidget>(testWindow(), "Panel6")->geometry()));
    InfoWindow* info = m_program->infoWindow();
    ASSERT_TRUE(comesUp(info));
    EXPECT_EQ(info->caption(), QStringLiteral("ВВЕДЕНИЕ"));
    // The note is also the only line of the introduction, which comes up on its own.
    EXPECT_EQ(info->lines(), QStringList{QStringLiteral("продлено: 60 мин вместо 40")});

    testWindow()->clockTick();
    EXPECT_EQ(find<QLabel>(testWindow(), "Label3")->text(), QStringLiteral("0:59:59"));
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    // After one tick and a break-off, value(10) holds the time spent, 0:00:01, and value(11) the
    // time allowed, 1:00:00.
    testWindow()->askToBreakOff();
    const QStringList lines = resultLines(testWindow()->resultFilePath());
    EXPECT_EQ(lines.value(10), QStringLiteral("0:00:01"));
    EXPECT_EQ(lines.value(11), QStringLiteral("1:00:00"));

    // A damaged file: the test's own time, no note, no refusal.
    m_install.write(QStringLiteral("PASSWORD/ACCOMMODATIONS.LST"), "garbage\r\n");
    ASSERT_TRUE(testWindow()->startTest(m_install.file(QStringLiteral("TESTS/A.TST"))));
    EXPECT_EQ(find<QLabel>(testWindow(), "Label3")->text(), QStringLiteral("0:40:00"));
    EXPECT_FALSE(note->isVisible());
}

TEST_F(TesterWindowsTest, LargeSizeScalesTheQuestionAndScrollsWhereItMust)
{
    m_install.write(
        QStringLiteral("PASSWORD/ACCOMMODATIONS.LST"),
        QByteArrayLiteral("EXAMORA-ACCOMMODATIONS 1\r\nACCOUNT SCALE 300 10000003.KEY\r\n"));
    TestSpec spec = timedThreeQuestions(QStringLiteral("5"));
    // The score indicator is put back in front so the footer band, which holds the time panel, is
    // shown.
    spec.look.prepend(QStringLiteral("+>ИНДИКАТОР БАЛЛОВ"));
    addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);
    testWindow()->setGeometry(0, 0, 1366, 768);
    QApplication::processEvents();

    EXPECT_EQ(testWindow()->scalePercent(), 300);
    auto* window = find<QWidget>(testWindow(), "Panel3");
    // The 600 x 300 window times 3 gives 1800 x 900, and the 28 px answer row height becomes 84.
    EXPECT_EQ(window->size(), QSize(1800, 900)); // 600 x 300 at 300 %
    EXPECT_EQ(answers()->rowHeight(0), 84);      // 28 px at 300 %
    // Nothing is cut off: the question window and both bands lie whole on the
    // screen, which scrolls inside the 1366 x 768 window.
    EXPECT_TRUE(screen()->rect().contains(window->geometry()));
    const QRect footer = find<QWidget>(testWindow(), "Panel5")->geometry();
    EXPECT_GE(footer.top(), window->geometry().bottom());
    // Panel6 lies inside the footer, so its geometry is moved by the footer's top-left corner
    // before it is compared with the screen.
    EXPECT_TRUE(screen()->rect().contains(
        find<QWidget>(testWindow(), "Panel6")->geometry().translated(footer.topLeft())));
    auto* scroll = find<QScrollArea>(testWindow(), "ScrollBox");
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);

    // Ctrl+- and Ctrl++ step by 25 %, keeping the marks of the question on screen.
    testWindow()->activateWindow();
    // Ctrl+- lowers the scale by 25 %, from 300 to 275, and the window becomes 1650 x 825.
    QTest::keyClick(testWindow(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(testWindow()->scalePercent(), 275);
    EXPECT_EQ(window->size(), QSize(1650, 825));
    // From 275, seven steps reach 100. The three remaining steps leave the scale at 100, the
    // lowest it goes.
    for (int step = 0; step < 10; ++step)
        testWindow()->changeScale(-1);
    EXPECT_EQ(testWindow()->scalePercent(), 100);
    EXPECT_EQ(window->size(), QSize(600, 300));
    QApplication::processEvents();
    // At 100 % everything fits in the 1366 x 768 window, so there is no vertical scrolling.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    QTest::keyClick(testWindow(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(testWindow()->scalePercent(), 125);
}

TEST_F(TesterWindowsTest, TheIntroductionAndAnUnreadableTest)
{
    TestSpec spec = threeQuestions();
    // The look holds only an introduction, so the tester shows it and the score indicator panel
    // stays hidden.
    spec.look = {QStringLiteral("+>ВВЕДЕНИЕ:"), QStringLiteral("->Добро пожаловать")};
    const QString path = addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);
    InfoWindow* info = m_program->infoWindow();
    ASSERT_TRUE(comesUp(info));
    EXPECT_EQ(info->caption(), QStringLiteral("ВВЕДЕНИЕ"));
    EXPECT_EQ(info->lines(), QStringList{QStringLiteral("Добро пожаловать")});
    EXPECT_FALSE(find<QWidget>(testWindow(), "Panel5")->isVisible()); // no indicator
    // Escape closes the introduction.
    QTest::keyClick(info, Qt::Key_Escape);
    EXPECT_FALSE(info->isVisible());

    // Break off, spoil the file, and start it again: it does not start.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    testWindow()->askToBreakOff();
    // Overwriting the test after the attempt has ended makes the next start fail. The window stays
    // hidden, and the information window reports the error under its own caption.
    m_install.write(QStringLiteral("TESTS/A.TST"), "not a test\r\n");
    EXPECT_FALSE(testWindow()->startTest(path));
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_EQ(info->caption(), QStringLiteral("ОШИБКА В ТЕСТЕ"));
}

TEST_F(TesterWindowsTest, ChangeOfUserAndExit)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startProgram();
    clickKeys(QStringLiteral("3333"));
    ASSERT_TRUE(catalogue()->grid()->isVisible());

    QTest::mouseClick(find<QWidget>(catalogue(), "PasswordButton"), Qt::LeftButton);
    EXPECT_FALSE(catalogue()->isVisible());
    EXPECT_TRUE(login()->isVisible());
    // Going back to the login empties the password field.
    EXPECT_TRUE(find<QLineEdit>(login(), "Edit1")->text().isEmpty());
    clickKeys(QStringLiteral("3333"));
    EXPECT_TRUE(catalogue()->isVisible());

    // No to the exit question leaves the catalogue shown and enabled, and no end request is made.
    fakePlatform().answers.enqueue(MessageAnswer::No);
    QTest::mouseClick(find<QWidget>(catalogue(), "ExitButton"), Qt::LeftButton);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Уверены ли Вы, что хотите прекратить работу с нашей программой?"));
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Выход"));
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(fakePlatform().messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(catalogue()->isVisible());
    EXPECT_TRUE(catalogue()->isEnabled());
    EXPECT_EQ(m_endRequests, 0);

    // Yes makes exactly one request to end the program.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    QTest::mouseClick(find<QWidget>(catalogue(), "ExitButton"), Qt::LeftButton);
    EXPECT_EQ(m_endRequests, 1);
}

TEST_F(TesterWindowsTest, TheLampColumnStaysInSightAfterEveryRebuild)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    TestSpec second = threeQuestions();
    second.title = QStringLiteral("Второй");
    addTest(QStringLiteral("B.TST"), second);
    startProgram();
    clickKeys(QStringLiteral("3333"));
    expectFirstRowWithItsLampInSight();

    // A click on a title cell of another row does not scroll the lamps away.
    QTableWidget* grid = catalogue()->grid();
    // A single click on another row's title cell makes that row current, and its lamp cell stays
    // in view.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowPoint(grid, 1));
    EXPECT_EQ(grid->currentRow(), 1);
    const QRect lamp = grid->visualRect(grid->model()->index(1, 0));
    EXPECT_TRUE(grid->viewport()->rect().contains(lamp));

    // After an attempt the rebuilt list starts again at its first row.
    doubleClick(grid->viewport(), rowPoint(grid, 1));
    ASSERT_TRUE(testWindow()->isVisible());
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    testWindow()->askToBreakOff();
    expectFirstRowWithItsLampInSight();
}

TEST_F(TesterWindowsTest, OneAttemptAtATimeAndNoChangeOfUserMeanwhile)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startTestTitled(QStringLiteral("Три вопроса"));
    ASSERT_TRUE(testWindow()->isVisible());
    const QString resultPath = testWindow()->resultFilePath();
    // The first result file of account 10000003.KEY is named 10000003.000.
    ASSERT_EQ(resultFiles(), QStringList{QStringLiteral("10000003.000")});
    EXPECT_FALSE(catalogue()->isVisible()); // out of reach, also of Alt+Tab

    // Whatever reaches the catalogue meanwhile starts nothing and changes no user.
    QTableWidget* grid = catalogue()->grid();
    // Every way of reaching the catalogue is tried while the attempt runs: double click, Enter,
    // and the start, change-user and leave commands called directly. None of them may open the
    // login, show a box, create a file or request the end.
    grid->setCurrentCell(0, 1);
    doubleClick(grid->viewport(), rowPoint(grid, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    catalogue()->startChosenRow();
    catalogue()->changeUser();
    catalogue()->leaveProgram();
    EXPECT_FALSE(login()->isVisible());
    EXPECT_EQ(testWindow()->resultFilePath(), resultPath);
    EXPECT_EQ(resultFiles(), QStringList{QStringLiteral("10000003.000")});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_EQ(m_endRequests, 0);
    // The test window itself refuses a second attempt while one runs.
    EXPECT_FALSE(testWindow()->startTest(m_install.file(QStringLiteral("TESTS/A.TST"))));

    // The file is written for the user who started the attempt, whoever is in the session.
    loginSession().userName = QStringLiteral("Петров Пётр");
    doubleClick(answers()->viewport(), rowPoint(answers(), 1));
    EXPECT_EQ(resultLines(resultPath).value(4), QStringLiteral("Иванов Иван"));
    EXPECT_EQ(resultLines(resultPath).value(6), QStringLiteral("1"));

    // Once the attempt is over the catalogue is back and live again.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    testWindow()->askToBreakOff();
    EXPECT_TRUE(catalogue()->isVisible());
    QTest::mouseClick(find<QWidget>(catalogue(), "PasswordButton"), Qt::LeftButton);
    EXPECT_TRUE(login()->isVisible());
}

TEST_F(TesterWindowsTest, ADoubleClickOnTheCatalogueWhileLoggingInDoesNothing)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    startProgram();
    clickKeys(QStringLiteral("3333"));
    QTableWidget* grid = catalogue()->grid();
    // A row is made current, then the login is opened again. Nothing done to the hidden catalogue
    // after that may start a test, show a box or end the program.
    grid->setCurrentCell(0, 1);
    QTest::mouseClick(find<QWidget>(catalogue(), "PasswordButton"), Qt::LeftButton);
    ASSERT_TRUE(login()->isVisible());
    EXPECT_FALSE(catalogue()->isVisible());

    doubleClick(grid->viewport(), rowPoint(grid, 0));
    catalogue()->startChosenRow();
    doubleClick(find<QWidget>(catalogue(), "ExitButton"), QPoint(10, 10));
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_TRUE(resultFiles().isEmpty());
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
    EXPECT_TRUE(login()->isVisible());
}

TEST_F(TesterWindowsTest, AResultFileThatCannotBeCreatedStopsTheStartWithAWord)
{
    addTest(QStringLiteral("A.TST"), threeQuestions());
    // Without the RESULT folder the result file cannot be created, so the start stops with an
    // error box that names the folder, and the catalogue stays.
    ASSERT_TRUE(QDir(m_install.file(QStringLiteral("RESULT"))).removeRecursively());
    startTestTitled(QStringLiteral("Три вопроса"));

    EXPECT_FALSE(testWindow()->isVisible());
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains(QStringLiteral("не может быть сохранён")));
    EXPECT_TRUE(
        fakePlatform().messages[0].text.contains(m_install.file(QStringLiteral("RESULT/"))));
    EXPECT_TRUE(catalogue()->isVisible());
}

TEST_F(TesterWindowsTest, AFailedWriteIsMarkedAndRetriedAtEveryEvent)
{
    const TestSpec spec = timedThreeQuestions(QStringLiteral("5"));
    addTest(QStringLiteral("A.TST"), spec);
    startTestTitled(spec.title);
    const QString resultPath = testWindow()->resultFilePath();
    // UnsavedMark shows while the last write of the result file has failed.
    auto* mark = testWindow()->findChild<QLabel*>(QStringLiteral("UnsavedMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());

    // The results folder goes away: the answer counts, the mark shows.
    const QString results = m_install.file(QStringLiteral("RESULT"));
    ASSERT_TRUE(QDir(results).removeRecursively());
    // The answer still moves on to question 2 even though it could not be written; the mark stays
    // through a tick while the folder is still missing.
    doubleClick(answers()->viewport(), rowPoint(answers(), 1));
    EXPECT_EQ(questionText(), QStringLiteral("Второй вопрос"));
    EXPECT_TRUE(mark->isVisible());
    testWindow()->clockTick();
    EXPECT_TRUE(mark->isVisible());

    // It is back: the next event (a tick) writes the current state.
    ASSERT_TRUE(QDir().mkpath(results));
    // With the folder back, this tick writes the current state. The two ticks so far make the
    // 0:00:02 in value(10).
    testWindow()->clockTick();
    EXPECT_FALSE(mark->isVisible());
    QStringList lines = resultLines(resultPath);
    EXPECT_EQ(lines.value(3), QStringLiteral("ОТКРЫТ"));
    EXPECT_EQ(lines.value(6), QStringLiteral("1"));
    EXPECT_EQ(lines.value(10), QStringLiteral("0:00:02"));

    // The end that cannot be written is said in an error box.
    ASSERT_TRUE(QDir(results).removeRecursively());
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    testWindow()->askToBreakOff();
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages[1].icon, MessageIcon::Error);
    EXPECT_TRUE(fakePlatform().messages[1].text.contains(QStringLiteral("не удалось сохранить")));
}

// An attempt at a test with one attempt allowed, interrupted after its
// first answer by the end of the program; the program starts again later.
class InterruptedAttemptTest : public TesterWindowsTest
{
protected:
    // The clock is fixed at 10:00 before the start, and 25 ticks of one second each come before
    // question 1 is answered. The program is then destroyed with the file still open, and the fake
    // is cleared, so later tests count only the new run's boxes.
    void SetUp() override
    {
        TesterWindowsTest::SetUp();
        TestSpec spec = threeQuestions();
        spec.look = {QStringLiteral("+>ИНДИКАТОР БАЛЛОВ"), QStringLiteral("+>КОНТРОЛЬ ВРЕМЕНИ"),
                     QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("+")};
        spec.access = {QStringLiteral("-"),
                       QStringLiteral("-"),
                       QStringLiteral("+>ГРУППЫ:"),
                       QStringLiteral("->ИТ-11"),
                       QStringLiteral("->может сдавать 1 раз(а)"),
                       QStringLiteral("+>ПЕРСОНЫ:")};
        m_spec = spec;
        m_testPath = addTest(QStringLiteral("A.TST"), spec);
        // m_now is set before startTestTitled, so the program made there uses the fixed clock.
        m_now = QDateTime(QDate(2024, 5, 20), QTime(10, 0, 0));
        startTestTitled(spec.title);
        for (int tick = 0; tick < 25; ++tick) {
            m_now = m_now.addSecs(1);
            testWindow()->clockTick();
        }
        doubleClick(answers()->viewport(), rowPoint(answers(), 0));
        m_resultPath = testWindow()->resultFilePath();
        m_program.reset(); // the tester ends with the attempt running
        fakePlatform().reset();
    }

    // Starts the program again at `later` seconds after the interruption and
    // starts the test, answering the offer with `answer`.
    void startAgain(int later, MessageAnswer answer)
    {
        // The clock moves on by `later` seconds, and the answer is queued before the start, so it
        // answers the first box the new program shows.
        m_now = m_now.addSecs(later);
        fakePlatform().answers.enqueue(answer);
        startTestTitled(m_spec.title);
    }

    TestSpec m_spec;
    QString m_testPath;
    QString m_resultPath;
};

TEST_F(InterruptedAttemptTest, YesGoesOnInTheSameFileWithTheClockRunOn)
{
    EXPECT_EQ(resultLines(m_resultPath).value(3), QStringLiteral("ОТКРЫТ"));
    startAgain(5 * 60, MessageAnswer::Yes);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    const RecordedMessage& offer = fakePlatform().messages[0];
    // The question says what is at stake; Escape answers "Отмена".
    EXPECT_TRUE(offer.text.startsWith(QStringLiteral("Продолжить прерванную попытку?\n")));
    EXPECT_TRUE(offer.text.contains(QStringLiteral("даны ответы на 1 вопрос из 3")));
    // 10 minutes less the 25 seconds spent and the 5 minutes down leave 0:04:35.
    EXPECT_TRUE(offer.text.contains(QStringLiteral("осталось времени 0:04:35")));
    EXPECT_EQ(offer.title, QStringLiteral("Examora: Прерванная попытка"));
    EXPECT_EQ(offer.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(offer.icon, MessageIcon::Question);

    // The last attempt allowed is the interrupted one, and it goes on.
    ASSERT_TRUE(testWindow()->isVisible());
    EXPECT_EQ(testWindow()->resultFilePath(), m_resultPath);
    EXPECT_EQ(questionText(), QStringLiteral("Второй вопрос"));
    EXPECT_EQ(screen()->tabCaptions(), (QStringList{QStringLiteral(" 2 "), QStringLiteral(" 3 ")}));
    EXPECT_EQ(find<QLabel>(testWindow(), "Label4")->text(), QStringLiteral("1"));
    // 10 minutes - 25 seconds spent - 5 minutes down
    EXPECT_EQ(find<QLabel>(testWindow(), "Label3")->text(), QStringLiteral("0:04:35"));
    EXPECT_TRUE(testWindow()->timerRunning());
    const QStringList lines = resultLines(m_resultPath);
    EXPECT_EQ(lines.value(3), QStringLiteral("ОТКРЫТ"));
    EXPECT_EQ(lines.value(6), QStringLiteral("1"));
    // The spent time in the file counts the time down too: 25 seconds plus 5 minutes is 0:05:25,
    // written at 10:05:25.
    EXPECT_EQ(lines.value(10), QStringLiteral("0:05:25"));
    EXPECT_EQ(lines.value(12), QStringLiteral("20.05.2024 10:05:25"));
    // The attempt goes on in the same file; no second result file is created.
    EXPECT_FALSE(QFileInfo::exists(m_install.file(QStringLiteral("RESULT/10000003.001"))));
}

TEST_F(InterruptedAttemptTest, TimeThatRanOutMeanwhileClosesItAtOnce)
{
    // Twenty minutes later the ten minutes are long gone. The tester only informs, with an Ok box,
    // so the queued Cancel is never asked for, and then the time-out box follows.
    startAgain(20 * 60, MessageAnswer::Cancel);
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    // It says so before it closes, and nothing is asked.
    const RecordedMessage& told = fakePlatform().messages[0];
    EXPECT_EQ(told.buttons, MessageButtons::Ok);
    EXPECT_EQ(told.icon, MessageIcon::Information);
    EXPECT_TRUE(told.text.contains(QStringLiteral("вышло, пока программа не работала")));
    EXPECT_TRUE(told.text.contains(QStringLiteral("даны ответы на 1 вопрос из 3")));
    EXPECT_EQ(fakePlatform().messages[1].text,
              QStringLiteral("Ваше время вышло. Вы завершили свою работу с этим тестом."));
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_FALSE(testWindow()->timerRunning());
    EXPECT_TRUE(comesUp(m_program->resultsWindow()));
    // The spent time is capped at the time allowed, 0:10:00 of 0:10:00.
    EXPECT_EQ(m_program->resultsWindow()->summaryLines().value(2),
              QStringLiteral("Затрачено времени: 0:10:00 из 0:10:00 (100%)"));
    const QStringList lines = resultLines(m_resultPath);
    EXPECT_EQ(lines.value(3), QStringLiteral("ЗАКРЫТ"));
    EXPECT_EQ(lines.value(6), QStringLiteral("1"));
    // Back in the catalogue, whose commands work again.
    EXPECT_TRUE(catalogue()->isVisible());
    // The closed attempt was the only one allowed, so the rebuilt catalogue shows none left.
    EXPECT_EQ(catalogue()->rows().value(0).attemptsLeft, 0);
}

TEST_F(InterruptedAttemptTest, NoClosesItAsBrokenOffAndIsNotOfferedAgain)
{
    // No closes the old attempt, keeping its answer and score. With only one attempt allowed, the
    // limit refusal follows, and the result folder still holds just the one file.
    startAgain(5 * 60, MessageAnswer::No);
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    // It was the only attempt allowed: it stays counted, no new one starts.
    EXPECT_EQ(fakePlatform().messages[1].text,
              QStringLiteral("Исчерпан Ваш лимит попыток сдачи этого теста!"));
    EXPECT_FALSE(testWindow()->isVisible());
    const QStringList lines = resultLines(m_resultPath);
    EXPECT_EQ(lines.value(3), QStringLiteral("ЗАКРЫТ"));
    EXPECT_EQ(lines.value(6), QStringLiteral("1")); // its answer kept
    EXPECT_EQ(lines.value(8), QStringLiteral("1"));
    EXPECT_EQ(QDir(m_install.file(QStringLiteral("RESULT"))).entryList(QDir::Files).size(), 1);

    // The next start asks nothing: the attempt is over.
    fakePlatform().reset();
    // With the attempt now closed, a new start gives only the refusal and no resumption offer.
    chooseRowTitled(m_spec.title);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Исчерпан Ваш лимит попыток сдачи этого теста!"));
}

TEST_F(InterruptedAttemptTest, NoWithAnAttemptLeftClosesItAndStartsANewOne)
{
    // The test is written again with two attempts allowed, so after No a new attempt starts in
    // 10000003.001 at question 1, with the offer as the only box.
    m_spec.access[4] = QStringLiteral("->может сдавать 2 раз(а)");
    addTest(QStringLiteral("A.TST"), m_spec);
    startAgain(5 * 60, MessageAnswer::No);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(resultLines(m_resultPath).value(3), QStringLiteral("ЗАКРЫТ"));
    ASSERT_TRUE(testWindow()->isVisible());
    EXPECT_EQ(testWindow()->resultFilePath(),
              m_install.file(QStringLiteral("RESULT/10000003.001")));
    EXPECT_EQ(questionText(), QStringLiteral("Первый вопрос"));
}

TEST_F(InterruptedAttemptTest, CancelOrEscapeLeavesEverythingAsItWas)
{
    // Cancel leaves the file open and the catalogue shown, and no new file is made.
    startAgain(5 * 60, MessageAnswer::Cancel);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_FALSE(testWindow()->isVisible());
    EXPECT_TRUE(catalogue()->isVisible());
    EXPECT_EQ(resultLines(m_resultPath).value(3), QStringLiteral("ОТКРЫТ"));
    EXPECT_EQ(QDir(m_install.file(QStringLiteral("RESULT"))).entryList(QDir::Files).size(), 1);

    // Asked again at the next start, and Yes still goes on.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    chooseRowTitled(m_spec.title);
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages[1].buttons, MessageButtons::YesNoCancel);
    ASSERT_TRUE(testWindow()->isVisible());
    EXPECT_EQ(testWindow()->resultFilePath(), m_resultPath);
}

TEST_F(InterruptedAttemptTest, ARecentWriteIsNotOffered)
{
    // Only 90 seconds after the last write, the tester refuses with an Ok box that says the write
    // was less than two minutes ago, and starts nothing.
    startAgain(90, MessageAnswer::Yes);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains(QStringLiteral("менее двух минут назад")));
    EXPECT_EQ(fakePlatform().messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(testWindow()->isVisible());
}

TEST_F(InterruptedAttemptTest, ARefusedResumptionOffersANewAttemptWhenOneIsLeft)
{
    m_spec.access[4] = QStringLiteral("->может сдавать 2 раз(а)");
    // Question 1, which the interrupted attempt answered, is removed, and the map now lists ids 2
    // and 3.
    m_spec.variants.removeFirst(); // its first question is gone
    m_spec.map = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2<,>"),
                  QStringLiteral("3<,>")};
    addTest(QStringLiteral("A.TST"), m_spec);
    // Two Yes answers are queued: one for the resumption offer and one for the Yes/No question
    // that names the missing question "1". The old file stays open, and a new attempt starts in
    // 10000003.001 at question 2.
    fakePlatform().answers.enqueue(MessageAnswer::Yes); // the offer of a new attempt
    startAgain(5 * 60, MessageAnswer::Yes);
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_TRUE(fakePlatform().messages[1].text.contains(QStringLiteral("\"1\"")));
    EXPECT_EQ(fakePlatform().messages[1].buttons, MessageButtons::YesNo);
    ASSERT_TRUE(testWindow()->isVisible());
    EXPECT_EQ(testWindow()->resultFilePath(),
              m_install.file(QStringLiteral("RESULT/10000003.001")));
    EXPECT_EQ(questionText(), QStringLiteral("Второй вопрос"));
    EXPECT_EQ(resultLines(m_resultPath).value(3), QStringLiteral("ОТКРЫТ"));
}

// Titles, question and answer texts, help commands and names come from files
// a student may have written: shown as they stand, never as rich text (an
// <img> naming a FIFO would block the tester for ever).
TEST_F(TesterWindowsTest, TextFromTheTestAndTheKeyFileIsShownAsPlainText)
{
    // An account whose name is HTML markup; the catalogue's tooltip must show it escaped, as
    // &lt;b&gt;, rather than bold.
    addAccount(QStringLiteral("10000008.KEY"), QStringLiteral("8888"), QStringLiteral("Студент"),
               QStringLiteral("<b>Иванов</b>"));
    const QString title = QStringLiteral("<b>Физика</b>");
    // The question and help text name images at paths that do not exist. Shown as plain text, they
    // are never loaded.
    const QString question = QStringLiteral("<img src=\"/nonexistent/question\">");
    const QString help = QStringLiteral("<img src=\"/nonexistent/help\"> x");
    TestSpec spec;
    spec.title = title;
    VariantSpec variant{QStringLiteral("1"), {question}};
    variant.answers = {{QStringLiteral("<i>Да</i>"), QStringLiteral("1"), QString()}};
    variant.tail << QStringLiteral("$>Справка:") << help;
    spec.variants = {variant};
    addTest(QStringLiteral("A.TST"), spec);

    startProgram();
    clickKeys(QStringLiteral("8888"));
    QTableWidget* grid = catalogue()->grid();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), title);
    const QString userHint = find<QWidget>(catalogue(), "PasswordButton")->toolTip();
    EXPECT_FALSE(userHint.contains(QStringLiteral("<b>"))) << userHint.toStdString();
    EXPECT_TRUE(userHint.contains(QStringLiteral("&lt;b&gt;Иванов")));

    grid->setCurrentCell(0, 1);
    doubleClick(grid->viewport(), rowPoint(grid, 0));
    ASSERT_TRUE(testWindow()->attempt());
    // Every label of the test window is set to plain text, and the title appears with its tags as
    // written.
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(find<QLabel>(testWindow(), name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(find<QLabel>(testWindow(), "Label2")->text(), title);
    EXPECT_EQ(questionText(), question);
    EXPECT_EQ(cellText(answers(), 0, 1), QStringLiteral("<i>Да</i>"));
    // Hints are turned on so the help button gets its tooltip, which must not carry the img tag.
    screen()->setHintsShown(true);
    const QString helpHint = find<QWidget>(testWindow(), "Panel24")->toolTip();
    EXPECT_FALSE(helpHint.contains(QStringLiteral("<img"))) << helpHint.toStdString();
    // Rendering the whole window runs every paint with these texts in place.
    testWindow()->grab();

    answers()->setCurrentCell(0, 1);
    // The one question is answered by Enter, which ends the attempt and brings up the results
    // window, whose labels are checked the same way.
    QTest::keyClick(answers(), Qt::Key_Return);
    ResultsWindow* results = m_program->resultsWindow();
    ASSERT_TRUE(comesUp(results));
    for (const char* name : {"Label2", "Label3", "Label4", "Label5"})
        EXPECT_EQ(find<QLabel>(results, name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(find<QLabel>(results, "Label2")->text(), title);
    results->grab();
}

} // namespace
} // namespace examora::tester
