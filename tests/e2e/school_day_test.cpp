// One school's day through the four programs' real windows, against one
// installation folder on the offscreen platform: the administrator creates a
// teacher and two students in two groups; the teacher writes a test of three
// positions and saves it; a student of the admitted group takes it twice and
// is refused the third time, a student of the other group does not see it;
// the statistics program, logged in as the teacher, lists both attempts and
// shows the detail of each. Each program's windows are created in turn and
// destroyed before the next program starts, as if each ran on its own; the
// process-wide login session is emptied between them. Message boxes and
// dialogs are answered by the fake platform services; the tester's timer is
// never waited for: its tick handler is called.

#include "admin/ui/account_grid.h"
#include "admin/ui/accounts_window.h"
#include "admin/ui/admin_program.h"
#include "admin/ui/login_window.h"
#include "admin/ui/record_dialog.h"
#include "stats/ui/about_box.h"
#include "stats/ui/results_window.h"
#include "tester/ui/catalogue_window.h"
#include "tester/ui/info_window.h"
#include "tester/ui/results_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/core/number_list_file.h"
#include "common/ui/confirmation_strip.h"
#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"
#include "common/ui/question_screen.h"
#include "tests/e2e/teacher_writes_test.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

// Texts in failure reports as text, not as bytes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace examora::e2e {
namespace {

// Passwords are digit strings: typeOnKeyPad clicks the keypad button named "Key" plus each digit.
const QString kAdministratorPassword = QStringLiteral("1111");
const QString kTeacherPassword = QStringLiteral("2468");
const QString kStudentPassword = QStringLiteral("1357");      // group ИТ-11, admitted
const QString kOtherStudentPassword = QStringLiteral("9753"); // group ЭК-21, not admitted
const QString kTeacherName = QStringLiteral("Петрова Анна Сергеевна");
const QString kStudentName = QStringLiteral("Иванов Иван");
const QString kOtherStudentName = QStringLiteral("Сидорова Мария");
const QString kAdmittedGroup = QStringLiteral("ИТ-11");
const QString kOtherGroup = QStringLiteral("ЭК-21");
const QString kFaculty = QStringLiteral("Кафедра информатики");

// Every clock in the story is set to times on this day, which also shows in the statistics record
// captions.
const QDate kSchoolDay(2026, 9, 1);

// Finds a named child of the given type; a missing one is reported as a non-fatal failure naming
// it, and null comes back.
template <typename T> T* find(const QObject* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// A point a little way into a row's text column (the column is very wide).
QPoint rowPoint(const QTableWidget* grid, int row)
{
    // The cell in column 1 of the row; the point lies 20 pixels in from its left edge and halfway
    // down.
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    return {cell.left() + 20, cell.center().y()};
}

// Types a password on a login window's keypad and presses "Ok".
void typeOnKeyPad(QWidget* window, const QString& digits)
{
    // Each digit clicks its keypad button, then KeyOk submits the password.
    for (const QChar digit : digits)
        QTest::mouseClick(find<QWidget>(window, QStringLiteral("Key") + digit), Qt::LeftButton);
    QTest::mouseClick(find<QWidget>(window, QStringLiteral("KeyOk")), Qt::LeftButton);
}

// Texts of the messages the fake has recorded since its last reset, used in failure reports and
// comparisons.
QStringList messageTexts()
{
    QStringList texts;
    for (const RecordedMessage& message : fakePlatform().messages)
        texts.append(message.text);
    return texts;
}

// One fixture carries the whole day: the accounts created by the administrator stay in members for
// the tester and statistics steps, and the fake time m_testerNow drives the test window.
class SchoolDayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shared fake and the process-wide login session are cleared, so nothing from another
        // test carries over.
        fakePlatform().reset();
        loginSession() = LoginSession{};
        // The key files and result files used below live under PASSWORD/ and RESULT/ of this
        // temporary installation.
        m_install.layOutInstallation();
        // The installation comes with its administrator's account.
        const QString administrator = m_install.file(QStringLiteral("PASSWORD/10000001.KEY"));
        // The administrator's key file is written directly, with password 1111 and its own path in
        // the fourth field, so there is an account to log in with; that path is the owner later
        // expected on the accounts it saves.
        ASSERT_TRUE(writeNumberListFile(
            administrator, accountLines({QStringLiteral("10000001.KEY"), kAdministratorPassword,
                                         kRoleAdministrator, administrator,
                                         QStringLiteral("Администратор"), QString()})));
        // The programs run with the installation as the current folder; the previous folder is
        // kept for TearDown.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(m_install.path());
    }

    void TearDown() override
    {
        // Clears the session and the installation folders, and restores the current folder.
        loginSession() = LoginSession{};
        setInstallationFolders(DataFolders{});
        QDir::setCurrent(m_previousFolder);
    }

    // Each program starts with nobody logged in and no message on record.
    void startNextProgram()
    {
        loginSession() = LoginSession{};
        fakePlatform().reset();
    }

    QString personsFolder() const { return m_install.file(QStringLiteral("PASSWORD/")); }
    QString resultsFolder() const { return m_install.file(QStringLiteral("RESULT/")); }

    // --- The administrator program ---------------------------------------

    struct CreatedAccount
    {
        QString keyFile; // full path
        QString password;
    };

    // Adds one account through the accounts window's "Новая запись" button and the record dialog,
    // and returns its key file path and password for later logins and checks.
    CreatedAccount createAccount(admin::AdminProgram& program, const QString& name,
                                 const QString& role, const QString& group, const QString& password)
    {
        admin::AccountsWindow* accounts = program.accountsWindow();
        admin::RecordDialog* dialog = program.recordDialog();
        find<QPushButton>(accounts, QStringLiteral("Button1"))->click(); // "Новая запись"
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Новая запись"));
        // The dialog already holds the new record's key file path before saving, so it is read
        // here.
        const QString keyFile = dialog->record().path;
        find<QLineEdit>(dialog, QStringLiteral("Edit1"))->setText(name);
        QLineEdit* passwordField = find<QLineEdit>(dialog, QStringLiteral("Edit2"));
        passwordField->clear();
        // The password is typed key by key into the cleared field rather than set.
        QTest::keyClicks(passwordField, password);
        find<QComboBox>(dialog, QStringLiteral("ComboBox1"))->setCurrentText(role);
        // setEditText lets a group be entered that is not yet in the combo box's list.
        find<QComboBox>(dialog, QStringLiteral("ComboBox2"))->setEditText(group);
        find<QPushButton>(dialog, QStringLiteral("Button1"))->click(); // save
        // Saving closes the dialog; a refused save would leave it open and fail here.
        EXPECT_FALSE(dialog->isVisible());
        return {keyFile, password};
    }

    void administratorCreatesAccounts()
    {
        startNextProgram();
        // A fixed seed gives the accounts window the same random numbers on every run.
        QRandomGenerator random(20260901);
        admin::AdminProgram program;
        // Ending the program calls a handler that does nothing, so the test process goes on.
        program.setEndProgramHandler([] {});
        program.accountsWindow()->setRandomGenerator(&random);
        program.start();
        ASSERT_TRUE(program.loginWindow()->isVisible());
        typeOnKeyPad(program.loginWindow(), kAdministratorPassword);
        ASSERT_TRUE(program.accountsWindow()->isVisible());
        // A login with the right password leaves no message; any recorded text is printed on
        // failure.
        EXPECT_TRUE(fakePlatform().messages.isEmpty()) << messageTexts().join('\n').toStdString();

        m_teacher = createAccount(program, kTeacherName, kRoleTeacher, kFaculty, kTeacherPassword);
        m_student =
            createAccount(program, kStudentName, kRoleStudent, kAdmittedGroup, kStudentPassword);
        m_otherStudent = createAccount(program, kOtherStudentName, kRoleStudent, kOtherGroup,
                                       kOtherStudentPassword);
        EXPECT_TRUE(fakePlatform().messages.isEmpty()) << messageTexts().join('\n').toStdString();

        // The grid lists the four accounts (in the order of their key files),
        // then the empty row for a new one.
        const admin::AccountGrid* grid = program.accountsWindow()->grid();
        // Four accounts plus the empty row for a new one.
        ASSERT_EQ(grid->rowCount(), 5);
        QList<QStringList> shown;
        for (int row = 0; row < 4; ++row) {
            shown.append({cellText(grid, row, admin::AccountGrid::NameColumn),
                          cellText(grid, row, admin::AccountGrid::PasswordColumn),
                          cellText(grid, row, admin::AccountGrid::RoleColumn),
                          cellText(grid, row, admin::AccountGrid::GroupColumn)});
        }
        EXPECT_EQ(shown[0][0], QStringLiteral("Администратор")); // 10000001.KEY comes first
        // Sorted so the comparison does not depend on the order of the new key files; row 0 was
        // checked just before.
        std::sort(shown.begin(), shown.end());
        const QList<QStringList> expected = {
            {QStringLiteral("Администратор"), kAdministratorPassword, kRoleAdministrator, ""},
            {kStudentName, kStudentPassword, kRoleStudent, kAdmittedGroup},
            {kTeacherName, kTeacherPassword, kRoleTeacher, kFaculty},
            {kOtherStudentName, kOtherStudentPassword, kRoleStudent, kOtherGroup},
        };
        EXPECT_EQ(shown, expected);
        // The last row is the empty one.
        EXPECT_EQ(cellText(grid, 4, admin::AccountGrid::NameColumn), QString());
        const QTabBar* tabs = find<QTabBar>(program.accountsWindow(), QStringLiteral("TabSet1"));
        QStringList tabTexts;
        for (int i = 0; i < tabs->count(); ++i)
            tabTexts.append(tabs->tabText(i));
        // The first tab comes first, then the faculty and the two groups.
        EXPECT_EQ(tabTexts,
                  (QStringList{QStringLiteral("ВCE"), kFaculty, kAdmittedGroup, kOtherGroup}));

        // On disk: one key file each, owned by the administrator who saved it.
        const struct
        {
            const CreatedAccount* account;
            QString role, name, group;
        } files[] = {
            {&m_teacher, kRoleTeacher, kTeacherName, kFaculty},
            {&m_student, kRoleStudent, kStudentName, kAdmittedGroup},
            {&m_otherStudent, kRoleStudent, kOtherStudentName, kOtherGroup},
        };
        for (const auto& file : files) {
            SCOPED_TRACE(file.name.toStdString());
            EXPECT_TRUE(file.account->keyFile.startsWith(personsFolder()));
            // Each file is read back from disk and must hold what was typed, with the
            // administrator's key file as its owner.
            const AccountRead read = readAccount(file.account->keyFile);
            ASSERT_TRUE(read.ok) << read.error.toStdString();
            EXPECT_EQ(read.record.password, file.account->password);
            EXPECT_EQ(read.record.role, file.role);
            EXPECT_EQ(read.record.userName, file.name);
            EXPECT_EQ(read.record.group, file.group);
            EXPECT_EQ(read.record.ownerPath, personsFolder() + QStringLiteral("10000001.KEY"));
        }
    }

    // --- The tester -------------------------------------------------------

    void startTester(tester::TesterProgram& program, const QString& password)
    {
        // The program's end handler does nothing, so its windows remain for the checks.
        program.setEndProgramHandler([] {});
        program.start();
        ASSERT_TRUE(program.login()->isVisible());
        typeOnKeyPad(program.login(), password);
        // The test window's clock is replaced after login, so the attempt's times come from
        // m_testerNow, which only tick moves.
        program.testWindow()->setClock([this] { return m_testerNow; });
    }

    // Seconds pass while the student thinks.
    void tick(tester::TestWindow* window, int seconds)
    {
        // Each second moves the fake time on by one, then calls the tick handler: tick(window, 30)
        // turns 9:00:00 into 9:00:30 in thirty calls.
        for (int i = 0; i < seconds; ++i) {
            m_testerNow = m_testerNow.addSecs(1);
            window->clockTick();
        }
    }

    static QString questionText(tester::TestWindow* window)
    {
        return find<QTextEdit>(window, QStringLiteral("Memo1"))->toPlainText();
    }
    static QString label(QWidget* window, const char* name)
    {
        return find<QLabel>(window, QString::fromLatin1(name))->text();
    }
    static QTableWidget* answers(tester::TestWindow* window)
    {
        return find<QTableWidget>(window, QStringLiteral("StringGrid4"));
    }

    // Opens the only test in the catalogue by double-clicking its title cell.
    void startTheTest(tester::TesterProgram& program)
    {
        QTableWidget* grid = program.catalogue()->grid();
        ASSERT_TRUE(grid->isVisible());
        ASSERT_EQ(grid->rowCount(), 1);
        grid->setCurrentCell(0, 1);
        doubleClick(grid->viewport(), rowPoint(grid, 0));
    }

    // The first attempt: every question answered, the last one wrongly.
    void firstAttempt()
    {
        startNextProgram();
        tester::TesterProgram program;
        startTester(program, kStudentPassword);
        QTableWidget* catalogue = program.catalogue()->grid();
        ASSERT_TRUE(catalogue->isVisible()) << messageTexts().join('\n').toStdString();
        ASSERT_EQ(catalogue->rowCount(), 1);
        // Column 0 shows the attempts left: 2 before the first attempt.
        EXPECT_EQ(cellText(catalogue, 0, 0), QStringLiteral("2"));
        EXPECT_EQ(cellText(catalogue, 0, 1), kTestTitle);

        // The attempt starts at 9:00:00; its end time reappears in the statistics record caption.
        m_testerNow = QDateTime(kSchoolDay, QTime(9, 0, 0));
        startTheTest(program);
        tester::TestWindow* window = program.testWindow();
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), kTestTitle);
        const QString resultPath = window->resultFilePath();
        // The first attempt's result file has the student's key file base name and the extension
        // .000.
        EXPECT_EQ(resultPath, resultsFolder() + fileBaseOf(m_student) + QStringLiteral(".000"));
        EXPECT_EQ(resultLine(resultPath, 3), QStringLiteral("ОТКРЫТ"));
        // Ten minutes for the whole test, counting down.
        EXPECT_EQ(label(window, "Label3"), QStringLiteral("0:10:00"));
        EXPECT_EQ(label(window, "Label5"), QStringLiteral("4  "));
        QuestionScreen* screen = window->screen();
        EXPECT_EQ(screen->tabCaptions(), (QStringList{QStringLiteral(" 1 "), QStringLiteral(" 2 "),
                                                      QStringLiteral(" 3 ")}));

        // Position 1, multiple choice: two right answers marked, confirmed on the strip.
        EXPECT_EQ(questionText(window), kMultipleChoiceQuestion);
        EXPECT_TRUE(screen->isMultipleChoice());
        EXPECT_EQ(cellText(answers(window), 0, 1), QStringLiteral("Процессор"));
        tick(window, 30);
        EXPECT_EQ(label(window, "Label3"), QStringLiteral("0:09:30"));
        // In multiple choice a double-click marks a row: two rows are marked, the third is not.
        doubleClick(answers(window)->viewport(), rowPoint(answers(window), 0));
        doubleClick(answers(window)->viewport(), rowPoint(answers(window), 1));
        EXPECT_EQ(screen->answerMarks(), (QList<bool>{true, true, false}));
        auto* strip = find<ConfirmationStrip>(window, QStringLiteral("Panel9"));
        // A click on the strip at the centre of Panel11's geometry confirms the marked answers.
        QTest::mouseClick(strip, Qt::LeftButton, {},
                          find<QWidget>(window, QStringLiteral("Panel11"))->geometry().center());
        // Label4 shows the current position, now 2.
        EXPECT_EQ(label(window, "Label4"), QStringLiteral("2"));

        // Position 2, with the picture: the right answer.
        EXPECT_EQ(questionText(window), kPictureQuestion);
        EXPECT_TRUE(find<QWidget>(window, QStringLiteral("Image5"))->isVisible());
        EXPECT_FALSE(screen->isMultipleChoice());
        tick(window, 20);
        // With a single choice a double-click answers at once; this answer has its own reaction
        // message, titled with the test's name.
        doubleClick(answers(window)->viewport(), rowPoint(answers(window), 0));
        EXPECT_EQ(messageTexts(), QStringList{kPictureReaction});
        EXPECT_EQ(fakePlatform().messages.last().title, kTestTitle);
        EXPECT_EQ(label(window, "Label4"), QStringLiteral("3"));

        // Position 3: the student reads the help, then answers wrongly.
        EXPECT_EQ(questionText(window), kHelpQuestion);
        // Panel24 opens the help window with the question's help lines.
        QTest::mouseClick(find<QWidget>(window, QStringLiteral("Panel24")), Qt::LeftButton);
        tester::InfoWindow* info = program.infoWindow();
        ASSERT_TRUE(info->isVisible());
        EXPECT_EQ(info->caption(), QStringLiteral("СПРАВКА"));
        EXPECT_EQ(info->lines(), kHelpLines);
        QTest::mouseClick(find<QWidget>(info, QStringLiteral("CloseButton")), Qt::LeftButton);
        EXPECT_FALSE(info->isVisible());
        tick(window, 40);
        // Row 1 is the wrong answer; answering the last position ends the attempt.
        doubleClick(answers(window)->viewport(), rowPoint(answers(window), 1));

        // The end: the score message that fits 3 points, then the results window.
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(window->timerRunning());
        // Two messages in all: the picture reaction, then the score message.
        ASSERT_EQ(fakePlatform().messages.size(), 2);
        EXPECT_EQ(fakePlatform().messages[1].text, kGoodScoreMessage);
        EXPECT_EQ(fakePlatform().messages[1].title, kTestTitle);
        tester::ResultsWindow* results = program.resultsWindow();
        // Shown once the catalogue, back after the attempt, is active.
        ASSERT_TRUE(QTest::qWaitFor([results] { return results->isVisible(); }, 3000));
        EXPECT_EQ(results->titleText(), kTestTitle);
        // 3 of 3 answered; 2 + 1 + 0 = 3 of 4 points; 30 + 20 + 40 = 90 seconds, that is 0:01:30,
        // or 15% of 600.
        EXPECT_EQ(results->summaryLines(),
                  (QStringList{QStringLiteral("Получены ответы на 3 вопроса из 3 (100%)"),
                               QStringLiteral("Заработано 3 балла из 4 (75%)"),
                               QStringLiteral("Затрачено времени: 0:01:30 из 0:10:00 (15%)")}));
        auto* table = find<QTableWidget>(results, QStringLiteral("StringGrid1"));
        // Four rows, one more than the positions; the checks below skip row 0 and column 0.
        ASSERT_EQ(table->rowCount(), 4);
        const QStringList rows[] = {
            {kMultipleChoiceQuestion, "2", "2", "0:00:30"},
            {kPictureQuestion, "1", "1", "0:00:20"},
            {kHelpQuestion, "0", "1", "0:00:40"},
        };
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(cellText(table, row + 1, column + 1), rows[row][column]);
        }
        EXPECT_EQ(resultLine(resultPath, 3), QStringLiteral("ЗАКРЫТ"));

        // Back in the catalogue, rebuilt: one attempt left.
        EXPECT_EQ(cellText(program.catalogue()->grid(), 0, 0), QStringLiteral("1"));
    }

    // The second attempt: one question answered, then the time runs out.
    void secondAttempt()
    {
        startNextProgram();
        tester::TesterProgram program;
        startTester(program, kStudentPassword);
        // The newly started tester also shows one attempt left.
        ASSERT_EQ(cellText(program.catalogue()->grid(), 0, 0), QStringLiteral("1"));

        m_testerNow = QDateTime(kSchoolDay, QTime(10, 0, 0));
        startTheTest(program);
        tester::TestWindow* window = program.testWindow();
        ASSERT_TRUE(window->isVisible());
        // The second attempt takes the next extension, .001.
        EXPECT_EQ(window->resultFilePath(),
                  resultsFolder() + fileBaseOf(m_student) + QStringLiteral(".001"));
        tick(window, 20);
        // Only the first right answer is marked before confirming, so position 1 earns 1 of its 2
        // points.
        doubleClick(answers(window)->viewport(), rowPoint(answers(window), 0));
        QTest::mouseClick(find<QWidget>(window, QStringLiteral("Panel9")), Qt::LeftButton, {},
                          find<QWidget>(window, QStringLiteral("Panel11"))->geometry().center());
        EXPECT_EQ(label(window, "Label4"), QStringLiteral("1"));
        EXPECT_EQ(questionText(window), kPictureQuestion);

        // 20 + 560 = 580 of the 600 seconds have passed.
        tick(window, 560); // 0:00:20 left: the indicator is still in its normal colour
        EXPECT_EQ(label(window, "Label3"), QStringLiteral("0:00:20"));
        EXPECT_TRUE(window->isVisible());
        // The last 20 seconds use up the time: the window closes with no further answer, and the
        // poor score message is shown.
        tick(window, 20);
        EXPECT_FALSE(window->isVisible());
        ASSERT_EQ(fakePlatform().messages.size(), 1);
        EXPECT_EQ(fakePlatform().messages[0].text, kPoorScoreMessage);
        EXPECT_EQ(fakePlatform().messages[0].title, kTestTitle);
        // 1 of 3 answered is 33%, 1 of 4 points is 25%, and all 600 seconds were used.
        EXPECT_EQ(program.resultsWindow()->summaryLines(),
                  (QStringList{QStringLiteral("Получены ответы на 1 вопрос из 3 (33%)"),
                               QStringLiteral("Заработано 1 балл из 4 (25%)"),
                               QStringLiteral("Затрачено времени: 0:10:00 из 0:10:00 (100%)")}));

        // No attempt left: the red lamp, and the third start is refused.
        QTableWidget* catalogue = program.catalogue()->grid();
        ASSERT_EQ(catalogue->rowCount(), 1);
        EXPECT_EQ(cellText(catalogue, 0, 0), QStringLiteral("0"));
        // Earlier messages are dropped, so only the refusal is counted.
        fakePlatform().messages.clear();
        startTheTest(program);
        ASSERT_EQ(fakePlatform().messages.size(), 1);
        EXPECT_EQ(fakePlatform().messages[0].text,
                  QStringLiteral("Исчерпан Ваш лимит попыток сдачи этого теста!"));
        EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Отказ в доступе"));
        EXPECT_FALSE(window->isVisible());
        // The refused start leaves no new result file: only .000 and .001 remain.
        EXPECT_EQ(QDir(resultsFolder()).entryList(QDir::Files).size(), 2);
    }

    void otherGroupSeesNoTest()
    {
        startNextProgram();
        tester::TesterProgram program;
        startTester(program, kOtherStudentPassword);
        // The login succeeds; the refusal only says that no test is open to this group.
        EXPECT_EQ(loginSession().userName, kOtherStudentName);
        ASSERT_EQ(fakePlatform().messages.size(), 1);
        EXPECT_EQ(fakePlatform().messages[0].text,
                  QStringLiteral("Нет ни одного теста доступного для Вас!"));
        EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Нет работы"));
        // The catalogue grid stays hidden.
        EXPECT_FALSE(program.catalogue()->grid()->isVisible());
    }

    // --- The statistics program ------------------------------------------

    void statisticsShowBothAttempts()
    {
        startNextProgram();
        // The statistics window gets its dialogs handed in, a clock fixed at noon, and an end
        // handler that does nothing.
        stats::ResultsWindow window;
        LoginDialog login;
        stats::AboutBox about;
        OptionsDialog options;
        window.setDialogs(&login, &about, &options);
        window.setClock([] { return QDateTime(kSchoolDay, QTime(12, 0, 0)); });
        window.setEndProgramHandler([] {});
        window.resize(1000, 700);
        // admitUser shows the login dialog; the teacher then logs in on its keypad.
        window.admitUser();
        ASSERT_TRUE(login.isVisible());
        typeOnKeyPad(&login, kTeacherPassword);
        EXPECT_FALSE(login.isVisible());
        // Image1's tool tip names the user and the role.
        EXPECT_EQ(find<QWidget>(&window, QStringLiteral("Image1"))->toolTip(),
                  kTeacherName + QStringLiteral(" (Преподаватель)"));

        QTableView* list = find<QTableView>(&window, QStringLiteral("StringGrid1"));
        // Both attempts are listed, .000 first.
        ASSERT_EQ(list->model()->rowCount(), 2);
        EXPECT_EQ(label(&window, "Panel7"), QStringLiteral("  Всего записей: 2"));
        const QString student = kStudentName + QStringLiteral(" (") + kAdmittedGroup + u')';
        const QString base = fileBaseOf(m_student);
        // Columns are state, student with group, test, result file, share of questions answered
        // (3/3 = 1, 1/3 = 0,333333333333333), time used, and its share of the limit (90/600 =
        // 0,15, 600/600 = 1).
        const QStringList rows[] = {
            {"Close", student, kTestTitle, base + ".000", "1", "0:01:30", "0,15"},
            {"Close", student, kTestTitle, base + ".001", "0,333333333333333", "0:10:00", "1"},
        };
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(row);
            for (int column = 0; column < 7; ++column)
                EXPECT_EQ(cellText(list->model(), row, column), rows[row][column]) << column;
        }
        // Each filter lists the one test or the one group after its first item.
        const auto* tests = find<QComboBox>(&window, QStringLiteral("ComboBox1"));
        ASSERT_EQ(tests->count(), 2);
        EXPECT_EQ(tests->itemText(1), kTestTitle);
        const auto* groups = find<QComboBox>(&window, QStringLiteral("ComboBox2"));
        ASSERT_EQ(groups->count(), 2);
        EXPECT_EQ(groups->itemText(1), kAdmittedGroup);

        // The detail of each attempt, as a click on its row shows it.
        QTableWidget* questions = find<QTableWidget>(&window, QStringLiteral("StringGrid2"));
        const struct
        {
            // The caption gives the end time: 9:00:00 + 0:01:30 and 10:00:00 + 0:10:00.
            QString record;
            QString summary[3];
            QStringList questionRows[3];
        } details[] = {
            {QStringLiteral("Запись от 01.09.2026 9:01:30"),
             {QStringLiteral("Получены ответы на 3 вопроса из 3 (100%)"),
              QStringLiteral("Заработано 3 балла из 4 (75%)"),
              QStringLiteral("Затрачено времени: 0:01:30 из 0:10:00 (15%)")},
             {{kMultipleChoiceQuestion, "2", "2", "0:00:30"},
              {kPictureQuestion, "1", "1", "0:00:20"},
              {kHelpQuestion, "0", "1", "0:00:40"}}},
            {QStringLiteral("Запись от 01.09.2026 10:10:00"),
             {QStringLiteral("Получены ответы на 1 вопрос из 3 (33%)"),
              QStringLiteral("Заработано 1 балл из 4 (25%)"),
              QStringLiteral("Затрачено времени: 0:10:00 из 0:10:00 (100%)")},
             {{kMultipleChoiceQuestion, "1", "2", "0:00:20"},
              {kPictureQuestion, "", "1", ""},
              {"", "", "1", ""}}}, // never shown: its text was not collected
        };
        // Row 1 first, then row 0; each setCurrentIndex moves the detail to that row's record.
        for (int row : {1, 0}) {
            SCOPED_TRACE(row);
            list->setCurrentIndex(list->model()->index(row, 1));
            const auto& detail = details[row];
            // The detail shown comes from the selected row's result file.
            EXPECT_EQ(window.shownRecordPath(), resultsFolder() + rows[row][3]);
            EXPECT_EQ(find<QWidget>(&window, QStringLiteral("TabbedNotebook2"))->toolTip(),
                      detail.record);
            EXPECT_EQ(label(&window, "Label14"), student);
            EXPECT_EQ(label(&window, "Label13"), kTestTitle);
            EXPECT_EQ(label(&window, "Label6"), detail.summary[0]);
            EXPECT_EQ(label(&window, "Label7"), detail.summary[1]);
            EXPECT_EQ(label(&window, "Label8"), detail.summary[2]);
            ASSERT_EQ(questions->rowCount(), 3);
            for (int q = 0; q < 3; ++q) {
                SCOPED_TRACE(q);
                for (int column = 0; column < 4; ++column)
                    EXPECT_EQ(cellText(questions, q, column + 1), detail.questionRows[q][column]);
            }
        }
        EXPECT_TRUE(fakePlatform().messages.isEmpty()) << messageTexts().join('\n').toStdString();
    }

    // The key file's name without its extension, which is also the base name of the student's
    // result files.
    static QString fileBaseOf(const CreatedAccount& account)
    {
        return QFileInfo(account.keyFile).completeBaseName();
    }
    // Prepends an empty line so lines count from 1; a line beyond the file gives an empty string
    // through QStringList::value.
    static QString resultLine(const QString& path, int line)
    {
        return (QStringList{QString()} + readNumberListFile(path, FileKind::ResultFile).lines)
            .value(line);
    }

    TempFolder m_install;
    QString m_previousFolder;
    CreatedAccount m_teacher;
    CreatedAccount m_student;
    CreatedAccount m_otherStudent;
    // The test window's fake time, set for each attempt and moved by tick.
    QDateTime m_testerNow;
};

TEST_F(SchoolDayTest, AccountsTestAttemptsAndStatistics)
{
    // ASSERT_NO_FATAL_FAILURE stops the story when a step's own ASSERT fails, since that ASSERT
    // only returns from the step.
    ASSERT_NO_FATAL_FAILURE(administratorCreatesAccounts());

    startNextProgram();
    // The test is opened to the admitted group only, which expectSavedTest then checks on the
    // saved file against both groups.
    const QString testFile = teacherWritesTest(m_install, kTeacherPassword, kAdmittedGroup);
    ASSERT_FALSE(testFile.isEmpty());
    ASSERT_NO_FATAL_FAILURE(expectSavedTest(testFile, kAdmittedGroup, kOtherGroup));

    ASSERT_NO_FATAL_FAILURE(firstAttempt());
    ASSERT_NO_FATAL_FAILURE(secondAttempt());
    ASSERT_NO_FATAL_FAILURE(otherGroupSeesNoTest());
    ASSERT_NO_FATAL_FAILURE(statisticsShowBothAttempts());
}

} // namespace
} // namespace examora::e2e
