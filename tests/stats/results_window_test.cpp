// The results browser on the offscreen platform: the activation gate,
// filters, live time, detail, deletion, auto-refresh and the TimeWindow cascade.

#include "stats/core/item_analysis_table.h"
#include "stats/core/result_list.h"
#include "stats/ui/about_box.h"
#include "stats/ui/report_pdf.h"
#include "stats/ui/results_table_model.h"
#include "stats/ui/results_window.h"
#include "stats/ui/stats_program.h"
#include "tests/stats/result_fixture.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_input.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/ui/key_pad.h"
#include "common/ui/login_dialog.h"
#include "common/ui/options_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace examora;
using namespace examora::stats;
using examora::stats::fixtures::questionBlock;
using examora::stats::fixtures::ResultFixture;

namespace {

// Drives ResultsWindow on the offscreen platform through its login gate, menus and widgets,
// finding children by object name and checking labels, list cells, the timer and what the fake
// platform recorded. Each test gets a fresh temporary installation with PASSWORD/ and RESULT/
// folders, an empty login session, and a window whose clock returns m_now, so changing m_now moves
// live times and attempt states. Most tests write result files, log in, which runs the first pass,
// and then trigger actions or timer ticks. Messages, save dialogs and opened documents go through
// fakePlatform(), whose answers and file names a test queues before the call that asks. The last
// tests check the report PDF, the program object and the list model on their own.
const QDate kToday(2024, 3, 5);

class ResultsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The platform and session are cleared, and the folders installed, before the window is
        // constructed, so the window reads this test's folders; no About box or options dialog is
        // given here.
        fakePlatform().reset();
        loginSession() = LoginSession();
        m_login = std::make_unique<LoginDialog>();
        m_login->setEndProgramHandler([] {});
        DataFolders folders;
        folders.runFolder = m_folder.path();
        folders.personsFolder = m_folder.makeFolder("PASSWORD/");
        folders.resultsFolder = m_folder.makeFolder("RESULT/");
        setInstallationFolders(folders);
        m_window = std::make_unique<ResultsWindow>();
        m_window->setDialogs(m_login.get(), nullptr, nullptr);
        // The clock reads m_now at each call, so a test changes the time by assigning m_now before
        // a tick.
        m_window->setClock([this] { return m_now; });
        // Exit requests are counted instead of ending the test process.
        m_window->setEndProgramHandler([this] { ++m_endRequests; });
        m_window->resize(1000, 700);
    }

    void TearDown() override
    {
        // The window goes before the login dialog whose pointer it was given; the session and
        // folders are then cleared for the next test.
        m_window.reset();
        m_login.reset();
        loginSession() = LoginSession();
        setInstallationFolders(DataFolders());
    }

    template <typename T> T* find(const char* name) const
    {
        // Records a failure that names the missing child.
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QTableView* list() const { return find<QTableView>("StringGrid1"); }
    QTableWidget* questions() const { return find<QTableWidget>("StringGrid2"); }
    QString label(const char* name) const { return find<QLabel>(name)->text(); }
    int listRowCount() const { return list()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        const QModelIndex index = list()->model()->index(row, column);
        return index.isValid() ? cellText(list()->model(), row, column) : QStringLiteral("<none>");
    }
    QStringList listedFiles() const
    {
        QStringList names;
        // Column 3 holds the file name, so this lists the files in display order.
        for (int row = 0; row < listRowCount(); ++row)
            names.append(cell(row, 3));
        return names;
    }
    // A click on a row of the list.
    void clickRow(int row, int column = kColumnName) const
    {
        // Setting the current index stands in for a click; the window follows the current row,
        // while a real double click is tested separately.
        list()->setCurrentIndex(list()->model()->index(row, column));
    }
    int currentRow() const { return list()->currentIndex().row(); }
    QAction* action(const char* name) const { return find<QAction>(name); }

    // A login that found an account of `role`, as the login dialog makes it.
    void logIn(const QString& role)
    {
        // The account carries only a role and a display name; admitUser then applies the window's
        // gate to the session as a login would leave it.
        enterAccount(loginSession(),
                     {QString(), QString(), role, QString(), QStringLiteral("Петрова Анна"), {}});
        m_window->admitUser();
    }

    // A result written `minutesAgo` before now.
    QString writeResult(const QString& name, ResultFixture fixture, int minutesAgo = 30)
    {
        // The written time is m_now minus minutesAgo minutes: the default 30 gives 11:30:00 at the
        // default clock, replacing the fixture's own written time.
        fixture.writtenAt = formatDateTimeOf(m_now.addSecs(-60 * minutesAgo));
        return m_folder.writeEncoded("RESULT/" + name, fixture.lines());
    }
    static QString formatDateTimeOf(const QDateTime& moment)
    {
        return moment.toString(QStringLiteral("dd.MM.yyyy H:mm:ss"));
    }

    TempFolder m_folder;
    // Noon of kToday; tests move it to change live times and attempt states.
    QDateTime m_now{kToday, QTime(12, 0, 0)};
    int m_endRequests = 0;
    std::unique_ptr<LoginDialog> m_login;
    std::unique_ptr<ResultsWindow> m_window;
};

} // namespace

TEST_F(ResultsWindowTest, OnlyAdministratorsAndTeachersSeeResults)
{
    writeResult("10000003.000", ResultFixture());
    for (const QString& role : {QString(), kRoleStudent, kStatusDenied}) {
        SCOPED_TRACE(role.toStdString());
        // Hiding the dialog first proves that admitUser shows it again.
        m_login->hide();
        logIn(role);
        EXPECT_TRUE(m_login->isVisible());
        EXPECT_FALSE(m_window->timer()->isActive());
        EXPECT_EQ(listRowCount(), 0);
        EXPECT_TRUE(list()->isHidden());
        EXPECT_EQ(label("Panel7"), "  Всего записей: ??");
    }
    for (const QString& role : {kRoleAdministrator, kRoleTeacher}) {
        SCOPED_TRACE(role.toStdString());
        // Showing the dialog first proves that admitUser hides it for an admitted role; the timer
        // then runs every 10 s.
        m_login->show();
        logIn(role);
        EXPECT_FALSE(m_login->isVisible());
        EXPECT_TRUE(m_window->timer()->isActive());
        EXPECT_EQ(m_window->timer()->interval(), 10000);
        EXPECT_EQ(listedFiles(), QStringList{"10000003.000"});
        EXPECT_FALSE(list()->isHidden());
        EXPECT_EQ(label("Panel7"), "  Всего записей: 1");
        EXPECT_EQ(find<QWidget>("Image1")->toolTip(), "Петрова Анна (" + role + ")");
    }
}

TEST_F(ResultsWindowTest, LoginThroughTheDialogAdmitsATeacherButNotAStudent)
{
    AccountRecord teacher{"10000002.KEY", "2222", kRoleTeacher, "", "Петрова Анна", "Кафедра"};
    AccountRecord student{"10000003.KEY", "3333", kRoleStudent, "", "Сидоров Пётр", "ИТ-11"};
    for (const AccountRecord& account : {teacher, student})
        m_folder.writeEncoded("PASSWORD/" + account.keyFileName, accountLines(account));
    writeResult("10000003.000", ResultFixture());
    m_window->admitUser();
    ASSERT_TRUE(m_login->isVisible());

    // The student's password logs in, but the gate rejects the role and shows the dialog again
    // with no rows.
    m_login->keyPad()->setPassword("3333");
    m_login->logIn();
    EXPECT_TRUE(m_login->isVisible()); // shown again: a student sees no results
    EXPECT_EQ(listRowCount(), 0);

    m_login->keyPad()->setPassword("2222");
    m_login->logIn();
    EXPECT_FALSE(m_login->isVisible());
    EXPECT_EQ(listedFiles(), QStringList{"10000003.000"});
    EXPECT_EQ(find<QWidget>("Image1")->toolTip(), "Петрова Анна (Преподаватель)");
}

TEST_F(ResultsWindowTest, LoginPictureClearsTheRoleAndAsksForALoginAgain)
{
    logIn(kRoleTeacher);
    // A password typed beforehand shows that the picture click clears it.
    m_login->keyPad()->setPassword("2222");
    QTest::mouseClick(find<QWidget>("Image1"), Qt::LeftButton); // the login picture
    EXPECT_TRUE(loginSession().role.isEmpty());
    EXPECT_TRUE(m_login->isVisible());
    EXPECT_TRUE(m_login->password().isEmpty());
    m_window->admitUser(); // the next activation finds nobody logged in
    EXPECT_FALSE(m_window->timer()->isActive());
}

TEST_F(ResultsWindowTest, FiltersByTimeTestAndGroup)
{
    ResultFixture physics;
    physics.title = "Физика";
    physics.group = "ИТ-11";
    writeResult("1.000", physics);
    ResultFixture chemistry;
    chemistry.title = "Химия";
    chemistry.group = "ЭК-21";
    writeResult("2.000", chemistry);
    // 36 hours old, outside the default time window, which admits only 1.000 and 2.000.
    writeResult("3.000", physics, 36 * 60); // a day and a half ago
    logIn(kRoleTeacher);
    EXPECT_EQ(listedFiles(), (QStringList{"1.000", "2.000"}));

    auto* tests = find<QComboBox>("ComboBox1");
    auto* groups = find<QComboBox>("ComboBox2");
    // The test list holds the all-tests entry plus each distinct title, and the group list
    // likewise.
    ASSERT_EQ(tests->count(), 3);
    EXPECT_EQ(tests->itemText(0), "Все тесты");
    EXPECT_EQ(tests->itemText(2), "Химия");
    EXPECT_EQ(groups->itemText(0), "Все подразделения/группы");
    EXPECT_EQ(groups->count(), 3);

    // Raising the third span to 2 widens the window enough for the 36-hour-old record on the next
    // pass.
    find<QSpinBox>("SpinEdit3")->setValue(2);
    triggerAsUser(action("N4"));
    EXPECT_EQ(listedFiles(), (QStringList{"1.000", "2.000", "3.000"}));

    // A filter choice takes effect on the next pass (N4) and is still selected after it.
    tests->setCurrentText("Физика");
    triggerAsUser(action("N4"));
    EXPECT_EQ(listedFiles(), (QStringList{"1.000", "3.000"}));
    EXPECT_EQ(tests->currentText(), "Физика");

    // This test and this group match nothing: the list hides and the count reads 0.
    groups->setCurrentText("ЭК-21");
    triggerAsUser(action("N4"));
    EXPECT_TRUE(listedFiles().isEmpty());
    EXPECT_TRUE(list()->isHidden());
    EXPECT_EQ(label("Panel7"), "  Всего записей: 0");

    // Back to all tests, only the group filter remains, leaving 2.000.
    tests->setCurrentIndex(0);
    triggerAsUser(action("N4"));
    EXPECT_EQ(listedFiles(), QStringList{"2.000"});
}

TEST_F(ResultsWindowTest, RunningAttemptShowsItsLiveTimeButTheDetailShowsTheStoredOne)
{
    ResultFixture running;
    running.state = "ОТКРЫТ";
    running.spent = "0:05:00";
    running.limit = "0:30:00";
    running.writtenAt = "05.03.2024 10:00:00";
    m_folder.writeEncoded("RESULT/10000004.000", running.lines());
    // Ten minutes after the record was written, the list adds them to the stored 0:05:00.
    m_now = QDateTime(kToday, QTime(10, 10, 0));
    logIn(kRoleAdministrator);
    EXPECT_EQ(cell(0, 0), "Open");
    EXPECT_EQ(cell(0, 5), "0:15:00");
    EXPECT_EQ(cell(0, 6), "0,5");
    // The detail reports the stored time: 5 of 30 minutes shows as 17%.
    EXPECT_EQ(label("Label8"), "Затрачено времени: 0:05:00 из 0:30:00 (17%)");

    m_now = QDateTime(kToday, QTime(10, 40, 0));
    // At 10:40 the live time stops at the 0:30:00 limit, ratio 1.
    m_window->autoRefreshTick();
    EXPECT_EQ(cell(0, 5), "0:30:00");
    EXPECT_EQ(cell(0, 6), "1");
}

TEST_F(ResultsWindowTest, DetailShowsSummaryLinesAndQuestionGrid)
{
    ResultFixture first;
    // Two question blocks fill the grid; the second has an empty answer and no time.
    first.blocks = {questionBlock("Сколько будет 2+2?", "1", "1", "0:00:20"),
                    questionBlock("Столица Франции?", "", "2", "")};
    writeResult("10000003.000", first);
    ResultFixture second;
    second.name = "Кузнецова Мария";
    second.group = "";
    second.spent = "НЕТ";
    second.limit = "НЕТ";
    writeResult("10000005.000", second);
    logIn(kRoleTeacher);

    // The first row's record is shown after login: 7 of 10 answers is 70%, 12,5 of 20 points shows
    // as 62%, 12 of 30 minutes as 40%.
    EXPECT_EQ(label("Label6"), "Получены ответы на 7 вопросов из 10 (70%)");
    EXPECT_EQ(label("Label7"), "Заработано 12,5 балла из 20 (62%)");
    EXPECT_EQ(label("Label8"), "Затрачено времени: 0:12:00 из 0:30:00 (40%)");
    for (const char* name : {"Label11", "Label14"})
        EXPECT_EQ(label(name), "Сидоров Пётр (ИТ-11)");
    for (const char* name : {"Label12", "Label13"})
        EXPECT_EQ(label(name), "Демонстрационный тест");
    EXPECT_TRUE(find<QTabWidget>("TabbedNotebook2")->toolTip().startsWith("Запись от 05.03.2024"));
    ASSERT_EQ(questions()->rowCount(), 2);
    EXPECT_EQ(questions()->item(0, 1)->text(), "Сколько будет 2+2?");
    EXPECT_EQ(questions()->item(0, 2)->text(), "1");
    EXPECT_EQ(questions()->item(0, 4)->text(), "0:00:20");
    EXPECT_EQ(questions()->item(1, 3)->text(), "2");
    // The detail panel is visible and deletion enabled while a record is shown.
    EXPECT_FALSE(find<QWidget>("Panel40")->isHidden());
    EXPECT_TRUE(action("N2")->isEnabled());
    EXPECT_EQ(m_window->shownRecordPath(), m_folder.file("RESULT/10000003.000"));

    clickRow(1); // a click on the second row
    EXPECT_EQ(label("Label14"), "Кузнецова Мария");
    EXPECT_EQ(label("Label8"), "Время не контролировалось");
    // The second record has no question blocks, so the grid empties instead of keeping the first
    // record's rows.
    EXPECT_EQ(questions()->rowCount(), 0);

    // The next pass keeps the record shown while it is listed.
    triggerAsUser(action("N4"));
    // The pass keeps row 1 current because the shown file is still listed.
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(label("Label14"), "Кузнецова Мария");
}

TEST_F(ResultsWindowTest, BadFilesAreSkippedAndCountedWithoutMessages)
{
    writeResult("10000003.000", ResultFixture());
    m_folder.write("RESULT/broken.000", "no key\r\n");
    ResultFixture cut;
    cut.keepLines = 4;
    // broken.000 has no valid first line and the cut record has only 4 lines; both are skipped,
    // counted in Panel7 and named in its tool tip.
    writeResult("10000004.000", cut);
    logIn(kRoleTeacher);
    EXPECT_EQ(listedFiles(), QStringList{"10000003.000"});
    EXPECT_EQ(label("Panel7"), "  Всего записей: 1, пропущено файлов: 2");
    const QString hint = find<QLabel>("Panel7")->toolTip();
    EXPECT_TRUE(hint.contains("broken.000")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("10000004.000")) << hint.toStdString();
    // Repeated ticks redo the pass without raising a message box about the same bad files.
    m_window->autoRefreshTick();
    m_window->autoRefreshTick();
    EXPECT_TRUE(fakePlatform().messages.isEmpty());
}

TEST_F(ResultsWindowTest, DeletionAsksFirstAndShowsTheNextRecord)
{
    const QString first = writeResult("10000003.000", ResultFixture());
    ResultFixture other;
    other.name = "Кузнецова Мария";
    const QString second = writeResult("10000005.000", other);
    logIn(kRoleTeacher);

    // No keeps the file and both rows; the question names the shown file.
    fakePlatform().answers.enqueue(MessageAnswer::No);
    triggerAsUser(action("N2"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains("10000003.000"));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_EQ(listRowCount(), 2);

    // Yes deletes it and the next record is shown at once, so deletion stays enabled.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(action("N2"));
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(listedFiles(), QStringList{"10000005.000"});
    EXPECT_EQ(label("Label14"), "Кузнецова Мария (ИТ-11)");
    EXPECT_TRUE(action("N2")->isEnabled());

    // Deleting the last record hides the list and the detail panel and disables deletion.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(action("N2"));
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(list()->isHidden());
    EXPECT_TRUE(find<QWidget>("Panel40")->isHidden());
    EXPECT_FALSE(action("N2")->isEnabled());
    EXPECT_EQ(label("Panel7"), "  Всего записей: 0");
}

TEST_F(ResultsWindowTest, DeletionQuestionNamesTheRecordOfTheFileItDeletes)
{
    const QString shownFirst = writeResult("10000003.000", ResultFixture());
    ResultFixture cut; // listed, but the detail cannot show it: no line 11
    cut.name = "Кузнецова Мария";
    cut.spent = "НЕТ";
    cut.limit = "НЕТ";
    cut.keepLines = 11;
    const QString broken = m_folder.writeEncoded("RESULT/10000005.000", cut.lines());
    logIn(kRoleTeacher);
    ASSERT_EQ(listedFiles(), (QStringList{"10000003.000", "10000005.000"}));
    EXPECT_EQ(label("Label14"), "Сидоров Пётр (ИТ-11)");

    clickRow(1); // the click reports that the record cannot be shown
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // The click still makes the unreadable file the shown record, so the next deletion targets it.
    EXPECT_EQ(m_window->shownRecordPath(), broken);

    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(action("N2"));
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    // The question names the user of the file it deletes, read from that file's row, not the last
    // record the detail could show.
    const QString question = fakePlatform().messages[1].text;
    EXPECT_TRUE(question.contains("Кузнецова Мария")) << question.toStdString();
    EXPECT_FALSE(question.contains("Сидоров Пётр")) << question.toStdString();
    EXPECT_FALSE(QFile::exists(broken));
    EXPECT_TRUE(QFile::exists(shownFirst));
}

TEST_F(ResultsWindowTest, AutoRefreshChoicesSetTheTimer)
{
    logIn(kRoleTeacher);
    struct Case
    {
        const char* item;
        int interval; // 0: stopped
    };
    // Each item sets one interval in milliseconds, and N6 stops the timer; N101 comes last so the
    // 10 s default is back for the check below.
    const Case cases[] = {
        {"N6", 0}, {"N11", 1000}, {"N12", 60000}, {"N102", 600000}, {"N101", 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        triggerAsUser(action(c.item));
        EXPECT_EQ(m_window->timer()->isActive(), c.interval != 0);
        if (c.interval) {
            EXPECT_EQ(m_window->timer()->interval(), c.interval);
        }
        // The items act as one exclusive group: only the triggered one is checked.
        for (const char* item : {"N6", "N11", "N101", "N12", "N102"})
            EXPECT_EQ(action(item)->isChecked(), QByteArray(item) == c.item) << item;
    }
    // "Нет" survives the next activation.
    triggerAsUser(action("N6"));
    m_window->admitUser();
    EXPECT_FALSE(m_window->timer()->isActive());
}

TEST_F(ResultsWindowTest, TimeWindowCascadeResetsSmallerSpansWithoutReloading)
{
    logIn(kRoleTeacher);
    QSpinBox* spans[5];
    for (int i = 0; i < 5; ++i)
        spans[i] = find<QSpinBox>(QStringLiteral("SpinEdit%1").arg(i + 1).toLatin1().constData());
    // Sets the spans from the last to the first; since a change clears only the spans after it,
    // each case starts with every span before the changed one at 3.
    auto setAll = [&] {
        for (int i = 4; i >= 0; --i)
            spans[i]->setValue(3);
    };
    auto values = [&] {
        QList<int> result;
        for (QSpinBox* spin : spans)
            result.append(spin->value());
        return result;
    };
    // The spans start at 0, 0, 1, 0, 0, the default window.
    EXPECT_EQ(values(), (QList<int>{0, 0, 1, 0, 0}));
    writeResult("10000003.000", ResultFixture()); // not listed until the next pass
    struct Case
    {
        int changed;
        QList<int> expected;
    };
    // A change to span i clears every span after it and leaves the earlier ones: changing span 1
    // to 5 gives 3, 5, 0, 0, 0.
    const Case cases[] = {
        {0, {5, 0, 0, 0, 0}}, {1, {3, 5, 0, 0, 0}}, {2, {3, 3, 5, 0, 0}},
        {3, {3, 3, 3, 5, 0}}, {4, {3, 3, 3, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        setAll();
        spans[c.changed]->setValue(5);
        EXPECT_EQ(values(), c.expected);
    }
    // None of these changes ran a pass; the new file appears only after N4.
    EXPECT_EQ(listRowCount(), 0);
    triggerAsUser(action("N4"));
    EXPECT_EQ(listRowCount(), 1);
}

TEST_F(ResultsWindowTest, ClosingAsksFirst)
{
    // No comes first: the program keeps running and the window stays enabled.
    fakePlatform().answers.enqueue(MessageAnswer::No);
    triggerAsUser(action("N3"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, "Статистика тестирования: Выход");
    EXPECT_EQ(fakePlatform().messages[0].text,
              "Уверены ли Вы, что хотите прекратить работу с нашей программой?");
    EXPECT_EQ(m_endRequests, 0);
    EXPECT_TRUE(m_window->isEnabled());
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(action("N3"));
    // Yes reaches the end handler exactly once.
    EXPECT_EQ(m_endRequests, 1);
}

TEST_F(ResultsWindowTest, HelpSaysThatNoHelpIsSupplied)
{
    logIn(kRoleTeacher);
    // Help shows one information message instead of opening anything.
    triggerAsUser(action("Examora1"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, "Examora");
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Information);
}

TEST_F(ResultsWindowTest, ScoreAndDateColumnsSortByAHeadingClickThatSurvivesARefresh)
{
    // The records differ only in points and name, written 20, 10 and 30 minutes ago.
    auto scored = [](const char* points, const char* name) {
        ResultFixture fixture;
        fixture.points = points;
        fixture.name = name;
        return fixture;
    };
    writeResult("1.000", scored("12,5", "Борисов"), 20);
    writeResult("2.000", scored("9", "алексеев"), 10);
    writeResult("3.000", scored("100", "Вера"), 30);
    logIn(kRoleTeacher);
    EXPECT_EQ(list()->model()->headerData(kColumnScore, Qt::Horizontal).toString(), " Баллы");
    EXPECT_EQ(list()->model()->headerData(kColumnDate, Qt::Horizontal).toString(), " Дата");
    // 1.000 is first; the score cell appends the maximum, " / 20".
    EXPECT_EQ(cell(0, kColumnScore), "12,5 / 20");
    EXPECT_EQ(cell(0, kColumnDate), "05.03.2024 11:40:00");
    EXPECT_EQ(label("Label14"), "Борисов (ИТ-11)");

    QHeaderView* header = list()->horizontalHeader();
    // Points are compared as numbers, 9 < 12,5 < 100; as text, 100 would come first.
    header->sectionClicked(kColumnScore);
    EXPECT_EQ(listedFiles(), (QStringList{"2.000", "1.000", "3.000"})); // as numbers
    EXPECT_EQ(currentRow(), 1); // the shown record stays selected
    EXPECT_EQ(label("Label14"), "Борисов (ИТ-11)");
    // A second click on the same heading reverses the order.
    header->sectionClicked(kColumnScore);
    EXPECT_EQ(listedFiles(), (QStringList{"3.000", "1.000", "2.000"}));

    // After the tick, the new record scoring 50 takes its sorted place between 100 and 12,5, and
    // the sort column is kept.
    writeResult("4.000", scored("50", "Галкин"), 5);
    m_window->autoRefreshTick();
    EXPECT_EQ(listedFiles(), (QStringList{"3.000", "4.000", "1.000", "2.000"}));
    EXPECT_EQ(header->sortIndicatorSection(), kColumnScore);

    // Written at 11:30, 11:40, 11:50 and 11:55, the rows sort ascending on the first click of the
    // date heading.
    header->sectionClicked(kColumnDate);
    EXPECT_EQ(listedFiles(), (QStringList{"3.000", "1.000", "2.000", "4.000"}));
    // Names sort ignoring case: the lower-case name comes before the capitalised ones.
    header->sectionClicked(kColumnName);
    EXPECT_EQ(listedFiles(), (QStringList{"2.000", "1.000", "3.000", "4.000"}));
}

TEST_F(ResultsWindowTest, AnalysisPageShowsTheQuestionsOfTheChosenTest)
{
    // Each attempt has two questions worth 1 and 2 points, and its points are the sum of its
    // answers, so the two finished physics attempts score 3 and 2.
    auto attempt = [](const char* title, const char* state, const char* first, const char* second) {
        ResultFixture fixture;
        fixture.title = title;
        fixture.state = state;
        fixture.blocks = {questionBlock("Сколько будет 2+2?", first, "1", "0:00:20"),
                          questionBlock("Столица Франции?", second, "2", "0:00:40")};
        // The second block gets its own variant id, so the grid shows two variants.
        fixture.blocks[1][0] = "В2";
        fixture.points = QString::number(QString(first).toInt() + QString(second).toInt());
        return fixture;
    };
    writeResult("1.000", attempt("Физика", "ЗАКРЫТ", "1", "2"));
    writeResult("2.000", attempt("Физика", "ЗАКРЫТ", "0", "2"));
    writeResult("3.000", attempt("Физика", "ОТКРЫТ", "0", "0")); // running: not analysed
    writeResult("4.000", attempt("Химия", "ЗАКРЫТ", "1", "0"));
    logIn(kRoleTeacher);

    auto* book = find<QTabWidget>("TabbedNotebook2");
    ASSERT_EQ(book->count(), 2);
    EXPECT_EQ(book->tabText(0), "Запись");
    EXPECT_EQ(book->tabText(1), "Анализ вопросов");
    book->setCurrentIndex(1);
    // "Все тесты": the test of the shown record.
    EXPECT_EQ(label("ItemAnalysisTitle"), "Тест: Физика");
    // The two finished physics attempts, 3 and 2 points, give a mean of 2,5; the running one is
    // left out.
    EXPECT_TRUE(label("ItemAnalysisFigures").startsWith("Попыток: 2\nСредний балл: 2,5\n"));
    auto* grid = find<QTableWidget>("ItemAnalysisGrid");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cellText(grid, 0, kItemVariantId), "В1");
    EXPECT_EQ(cellText(grid, 0, kItemQuestion), "Сколько будет 2+2?");
    EXPECT_EQ(cellText(grid, 0, kItemFacility), "0,5"); // 1 of 2 attempts
    EXPECT_EQ(cellText(grid, 1, kItemFacility), "1");   // 2 of 2 points twice
    EXPECT_EQ(cellText(grid, 1, kItemFlag), "лёгкий");
    EXPECT_EQ(cellText(grid, 0, kItemDiscrimination), "—");

    // Two clicks sort facility descending, putting the question with facility 1 first.
    grid->horizontalHeader()->sectionClicked(kItemFacility);
    grid->horizontalHeader()->sectionClicked(kItemFacility);
    EXPECT_EQ(cellText(grid, 0, kItemVariantId), "В2");
    clickRow(3); // a record of another test
    EXPECT_EQ(label("ItemAnalysisTitle"), "Тест: Химия");
    EXPECT_EQ(cellText(grid, 0, kItemVariantId), "В1"); // still the highest facility first
    EXPECT_EQ(cellText(grid, 0, kItemFacility), "1");

    // A chosen test overrides the shown record's test after the next pass.
    find<QComboBox>("ComboBox1")->setCurrentText("Физика");
    triggerAsUser(action("N4"));
    EXPECT_EQ(label("ItemAnalysisTitle"), "Тест: Физика");
    EXPECT_TRUE(label("ItemAnalysisFigures").startsWith("Попыток: 2\n"));
}

TEST_F(ResultsWindowTest, ExportsAndTheReportAreWrittenWhereTheTeacherSays)
{
    ResultFixture physics;
    physics.title = "Физика";
    // A question text beginning with = shows how exports write formula-like text.
    physics.blocks = {questionBlock("=HYPERLINK(\"x\")", "1", "1", "0:00:20")};
    writeResult("1.000", physics);
    const QString analysisFile = m_folder.file("analysis.csv");
    const QString questionsFile = m_folder.file("questions.csv");
    const QString reportFile = m_folder.file("report.pdf");

    // Nothing before a login, not even a file dialog.
    m_window->printReport();
    m_window->exportQuestionRowsCsv();
    EXPECT_TRUE(fakePlatform().fileRequests.isEmpty());

    logIn(kRoleTeacher);
    // The form of the results export: what spreadsheet programs open by double click.
    fakePlatform().saveFiles.enqueue(analysisFile);
    triggerAsUser(action("ExportItemAnalysis"));
    const QByteArray analysis = m_folder.read("analysis.csv");
    // It names its test; Russian headings.
    EXPECT_TRUE(analysis.startsWith("\xEF\xBB\xBFТест\r\nФизика\r\n\r\nВариант;Вопрос;Выдан;"))
        << analysis.data();
    // The formula-like text gets a leading apostrophe and is quoted, its own quotes doubled, so a
    // spreadsheet shows it as text.
    EXPECT_TRUE(analysis.contains("\r\nВ1;\"'=HYPERLINK(\"\"x\"\")\";1;1;1;1;1;;;0:00:20;"))
        << analysis.data();
    EXPECT_TRUE(analysis.contains("\r\nПопыток;1\r\nСредний балл;12,5\r\n")) << analysis.data();

    fakePlatform().saveFiles.enqueue(questionsFile);
    triggerAsUser(action("ExportQuestionRows"));
    const QByteArray rows = m_folder.read("questions.csv");
    EXPECT_TRUE(rows.startsWith("\xEF\xBB\xBF"
                                "Файл;Имя;Группа;Тест;Позиция;Вариант;Вопрос;Баллы;"))
        << rows.data();
    EXPECT_TRUE(rows.contains("\r\n1.000;Сидоров Пётр;ИТ-11;Физика;1;В1;\"'=HYPERLINK("))
        << rows.data();

    // A cancelled dialog writes and opens nothing.
    fakePlatform().saveFiles.enqueue(std::nullopt); // cancelled
    triggerAsUser(action("PrintReport"));
    EXPECT_TRUE(fakePlatform().openedDocuments.isEmpty());

    fakePlatform().saveFiles.enqueue(reportFile);
    // The report is written as PDF and handed to the platform to open, without any message.
    triggerAsUser(action("PrintReport"));
    EXPECT_TRUE(m_folder.read("report.pdf").startsWith("%PDF"));
    EXPECT_EQ(fakePlatform().openedDocuments, QStringList{reportFile});
    EXPECT_TRUE(fakePlatform().messages.isEmpty());

    // A folder that does not exist makes the write fail: one warning and nothing more opened.
    fakePlatform().saveFiles.enqueue(m_folder.file("missing/report.pdf"));
    triggerAsUser(action("PrintReport"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(fakePlatform().openedDocuments.size(), 1);
}

TEST_F(ResultsWindowTest, NoPassRunsWhileTheReportsMessageIsOpen)
{
    writeResult("1.000", ResultFixture());
    logIn(kRoleTeacher);
    // The hook runs while the warning is open: a new file and a tick then must not start a pass.
    fakePlatform().whileShowing = [&] {
        writeResult("2.000", ResultFixture());
        m_window->autoRefreshTick();
    };
    fakePlatform().saveFiles.enqueue(m_folder.file("missing/report.pdf"));
    triggerAsUser(action("PrintReport"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    // The list still holds only 1.000 after the message.
    EXPECT_EQ(listedFiles(), QStringList{"1.000"});
}

TEST_F(ResultsWindowTest, NothingButLoginAndExitWorksUntilATeacherLogsIn)
{
    const QString file = writeResult("10000003.000", ResultFixture());
    QWidget about;
    OptionsDialog options;
    // This test passes a real About widget and options dialog, so it can check that both stay
    // hidden.
    m_window->setDialogs(m_login.get(), &about, &options);
    EXPECT_EQ(m_login->windowModality(), Qt::ApplicationModal);
    // Calls every entry point a menu or the timer can reach, bypassing the disabled actions.
    auto tryEverything = [&] {
        m_window->refreshNow();
        m_window->autoRefreshTick();
        m_window->autoRefreshEverySecond();
        m_window->showSelectedRecord();
        m_window->deleteShownRecord();
        m_window->exportResultsCsv();
        m_window->showSettings();
        m_window->showAbout();
        m_window->showHelp();
    };
    // Nothing listed, no dialog or message, no file request, the file still present, and every
    // action but exit disabled.
    auto expectNothingShown = [&] {
        EXPECT_EQ(listRowCount(), 0);
        EXPECT_TRUE(list()->isHidden());
        EXPECT_TRUE(find<QWidget>("Panel40")->isHidden());
        EXPECT_EQ(label("Panel7"), "  Всего записей: ??");
        EXPECT_FALSE(m_window->timer()->isActive());
        EXPECT_FALSE(options.isVisible());
        EXPECT_FALSE(about.isVisible());
        EXPECT_TRUE(fakePlatform().messages.isEmpty());
        EXPECT_TRUE(fakePlatform().fileRequests.isEmpty());
        EXPECT_TRUE(QFile::exists(file));
        for (const char* item : {"N4", "N5", "N2", "ExportCsv", "N9", "N1"})
            EXPECT_FALSE(action(item)->isEnabled()) << item;
        EXPECT_TRUE(action("N3")->isEnabled());
    };

    {
        SCOPED_TRACE("before any login");
        tryEverything();
        expectNothingShown();
        // The 10 s choice is checked even before any pass.
        EXPECT_TRUE(action("N101")->isChecked());
    }
    {
        SCOPED_TRACE("a teacher, then a student after the login picture");
        logIn(kRoleTeacher);
        ASSERT_EQ(listRowCount(), 1);
        // The picture clears the teacher's role; the student who logs in next sees nothing, and
        // the teacher's row is gone.
        QTest::mouseClick(find<QWidget>("Image1"), Qt::LeftButton); // the login picture
        logIn(kRoleStudent);
        tryEverything();
        expectNothingShown();
    }
}

TEST_F(ResultsWindowTest, DeletionTakesTheFileTheQuestionNamesOrNothing)
{
    const QString shown = writeResult("10000003.000", ResultFixture());
    ResultFixture other;
    other.name = "Кузнецова Мария";
    const QString next = writeResult("10000005.000", other);
    logIn(kRoleTeacher);
    // The first record is shown after login, so deletion targets 10000003.000.
    ASSERT_EQ(m_window->shownRecordPath(), shown);

    // Another machine deletes the shown file while the question is open; the timer fires.
    fakePlatform().whileAsking = [&] {
        QFile::remove(shown);
        m_window->autoRefreshTick();
        writeResult("10000007.000", ResultFixture());
        m_window->autoRefreshTick();
    };
    // Yes arrives after the file is gone: nothing else is deleted, and a second message says the
    // file no longer exists.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    triggerAsUser(action("N2"));
    EXPECT_TRUE(QFile::exists(next));
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains("10000003.000"));
    EXPECT_TRUE(fakePlatform().messages[1].text.contains("больше нет"));
    // The ticks were skipped; the pass after the message lists the folder as it is.
    EXPECT_EQ(listedFiles(), (QStringList{"10000005.000", "10000007.000"}));

    // The shown file is rewritten while the question is open: nothing is deleted.
    ASSERT_EQ(m_window->shownRecordPath(), next);
    fakePlatform().messages.clear();
    fakePlatform().whileAsking = [&] {
        other.answered = "8";
        other.points =
            "13,75"; // longer: a rewrite within the disk's time resolution keeps the time
        writeResult("10000005.000", other);
    };
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    // The file changed between question and answer, so a second message reports the change, the
    // file stays, and the detail shows 8 of 10 answers.
    triggerAsUser(action("N2"));
    EXPECT_TRUE(QFile::exists(next));
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_TRUE(fakePlatform().messages[1].text.contains("изменился"));
    EXPECT_EQ(label("Label6"), "Получены ответы на 8 вопросов из 10 (80%)");
}

TEST_F(ResultsWindowTest, RefreshKeepsScrollSelectionDetailAndUnchangedRows)
{
    // 60 records, files 10000010.000 to 10000069.000, each with its own name.
    for (int i = 10; i < 70; ++i) {
        ResultFixture fixture;
        fixture.name = QStringLiteral("Студент %1").arg(i);
        writeResult(QStringLiteral("100000%1.000").arg(i), fixture);
    }
    // Shown, so the view has real geometry and scrolling.
    m_window->show();
    logIn(kRoleTeacher);
    ASSERT_EQ(listRowCount(), 60);
    // Row 40 is file 10000050.000; the scroll bar puts row 30 at the top.
    clickRow(40);
    list()->verticalScrollBar()->setValue(30);
    ASSERT_EQ(label("Label14"), "Студент 50 (ИТ-11)");
    // A persistent index on that row tells whether the model moved the row or rebuilt it.
    const QPersistentModelIndex unchanged = list()->model()->index(40, 1);

    // A row inserted at the top, the last removed and row 2 renamed: the count stays 60.
    writeResult("10000000.000", ResultFixture()); // a new first row
    QFile::remove(m_folder.file("RESULT/10000069.000"));
    ResultFixture changed;
    changed.name = "Студент 11, исправлено";
    writeResult("10000011.000", changed);
    m_window->autoRefreshTick();

    ASSERT_EQ(listRowCount(), 60);
    EXPECT_EQ(cell(0, 3), "10000000.000");
    EXPECT_EQ(cell(2, 1), "Студент 11, исправлено (ИТ-11)");
    // Selection, shown record and scroll all move down with the inserted row: 40 to 41 and 30 to
    // 31.
    EXPECT_EQ(currentRow(), 41);
    EXPECT_EQ(m_window->shownRecordPath(), m_folder.file("RESULT/10000050.000"));
    EXPECT_EQ(label("Label14"), "Студент 50 (ИТ-11)");
    EXPECT_EQ(list()->verticalScrollBar()->value(), 31); // the same row at the top
    EXPECT_EQ(unchanged.row(), 41); // not rebuilt: the row moved down with its file
}

TEST_F(ResultsWindowTest, OneLoginIsOnePass)
{
    writeResult("10000003.000", ResultFixture());
    logIn(kRoleTeacher); // the dialog's login brings the gate back
    writeResult("10000005.000", ResultFixture());
    m_window->admitUser(); // the window becomes active after it
    m_window->admitUser(); // and again after another window
    // Neither activation ran a pass; the second file is missing until N4.
    EXPECT_EQ(listedFiles(), QStringList{"10000003.000"});
    triggerAsUser(action("N4"));
    EXPECT_EQ(listedFiles(), (QStringList{"10000003.000", "10000005.000"}));
}

TEST_F(ResultsWindowTest, FilterListsHoldEveryDistinctTextAndNameTheEmptyGroup)
{
    // Titles and groups that differ only in case, plus an empty group.
    const struct
    {
        const char* file;
        const char* title;
        const char* group;
    } records[] = {
        {"1.000", "Физика", "ПИ-21"},
        {"2.000", "физика", "пи-21"},
        {"3.000", "Физика", ""},
    };
    for (const auto& record : records) {
        ResultFixture fixture;
        fixture.title = QString::fromUtf8(record.title);
        fixture.group = QString::fromUtf8(record.group);
        writeResult(record.file, fixture);
    }
    logIn(kRoleTeacher);
    auto* tests = find<QComboBox>("ComboBox1");
    auto* groups = find<QComboBox>("ComboBox2");
    auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    };
    // Each distinct text has its own entry, case kept apart; the empty group is named at the end.
    EXPECT_EQ(items(tests), (QStringList{"Все тесты", "Физика", "физика"}));
    EXPECT_EQ(items(groups),
              (QStringList{"Все подразделения/группы", "ПИ-21", "пи-21", "(без группы)"}));

    groups->setCurrentIndex(2);
    triggerAsUser(action("N4"));
    EXPECT_EQ(listedFiles(), QStringList{"2.000"});
    // The named empty-group entry selects the record with no group, and the list keeps its four
    // entries after the pass.
    groups->setCurrentIndex(3);
    triggerAsUser(action("N4"));
    EXPECT_EQ(listedFiles(), QStringList{"3.000"});
    EXPECT_EQ(items(groups).size(), 4);
}

TEST_F(ResultsWindowTest, ExportWritesTheFilteredRowsForSpreadsheets)
{
    ResultFixture crafted;
    // A name that a spreadsheet would read as a formula.
    crafted.name = "=HYPERLINK(\"http://x.example\";\"Иванов\")";
    crafted.title = "Физика";
    writeResult("1.000", crafted);
    ResultFixture other;
    other.title = "Химия";
    writeResult("2.000", other);
    logIn(kRoleTeacher);
    find<QComboBox>("ComboBox1")->setCurrentText("Физика"); // applies without a refresh first

    fakePlatform().saveFiles.enqueue(std::nullopt); // cancelled: nothing written
    triggerAsUser(action("ExportCsv"));
    const QString target = m_folder.file("Результаты.csv");
    fakePlatform().saveFiles.enqueue(target);
    triggerAsUser(action("ExportCsv"));
    // Both attempts asked for a file with the csv suffix; only the second wrote one.
    ASSERT_EQ(fakePlatform().fileRequests.size(), 2);
    EXPECT_EQ(fakePlatform().fileRequests[0].defaultSuffix, "csv");
    const QByteArray csv = m_folder.read("Результаты.csv");
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"
                               "Файл;Состояние;Имя;"))
        << csv.toStdString();
    // Split on CRLF: the header, the one physics row and the empty text after the final line end;
    // the other test's record is filtered out.
    const QStringList lines = QString::fromUtf8(csv).split("\r\n");
    ASSERT_EQ(lines.size(), 3) << csv.toStdString(); // header, one row, after the last line end
    // The state is written as a word, and the name is made plain text as in the other exports.
    EXPECT_TRUE(lines[1].startsWith("1.000;завершена;\"'=HYPERLINK(")) << lines[1].toStdString();
    // Answered count, question count, points and maximum each get their own column.
    EXPECT_TRUE(lines[1].contains(";7;10;12,5;20;")) << lines[1].toStdString();

    // Saving onto a folder fails with one warning.
    fakePlatform().saveFiles.enqueue(m_folder.file("RESULT")); // a folder: the write fails
    triggerAsUser(action("ExportCsv"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Warning);
}

TEST_F(ResultsWindowTest, ExportsNameTheFilesTheyCouldNotRead)
{
    ResultFixture physics;
    physics.title = "Физика";
    physics.blocks = {questionBlock("Вопрос", "1", "1", "0:00:20")};
    writeResult("1.000", physics);
    writeResult("2.000", physics);
    m_folder.write("RESULT/broken.000", "not a key\r\n"); // not even listed
    logIn(kRoleTeacher);
    QFile::remove(m_folder.file("RESULT/2.000")); // gone between the pass and the export

    fakePlatform().saveFiles.enqueue(m_folder.file("questions.csv"));
    triggerAsUser(action("ExportQuestionRows"));
    EXPECT_TRUE(m_folder.read("questions.csv").contains("\r\n1.000;"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    const RecordedMessage& said = fakePlatform().messages[0];
    EXPECT_EQ(said.title, "Ответы по вопросам в CSV");
    EXPECT_EQ(said.icon, MessageIcon::Information);
    // The export still writes what it could read, then an information message lists each file left
    // out, each on its own line with its reason.
    EXPECT_TRUE(said.text.startsWith("В файл не вошли результаты, которые не удалось прочитать:"));
    EXPECT_TRUE(said.text.contains("\nbroken.000: ")) << said.text.toStdString();
    EXPECT_TRUE(said.text.contains("\n2.000: ")) << said.text.toStdString();

    fakePlatform().saveFiles.enqueue(m_folder.file("analysis.csv"));
    triggerAsUser(action("ExportItemAnalysis"));
    ASSERT_EQ(fakePlatform().messages.size(), 2);
    EXPECT_EQ(fakePlatform().messages[1].title, "Анализ вопросов в CSV");
    EXPECT_TRUE(fakePlatform().messages[1].text.contains("\n2.000: "));
    EXPECT_TRUE(m_folder.read("analysis.csv").contains("\r\nПопыток;1\r\n"));

    // The page "Анализ вопросов" names it as well.
    find<QTabWidget>("TabbedNotebook2")->setCurrentIndex(1);
    const QString figures = label("ItemAnalysisFigures");
    EXPECT_TRUE(figures.startsWith("Попыток: 1\n")) << figures.toStdString();
    EXPECT_TRUE(figures.contains("\nВ анализ не вошли результаты, которые не удалось прочитать:\n"
                                 "2.000: "))
        << figures.toStdString();
}

TEST_F(ResultsWindowTest, SaveDialogsStartInTheFolderLastUsed)
{
    writeResult("1.000", ResultFixture());
    logIn(kRoleTeacher);
    const QString chosen = m_folder.makeFolder("exports/");
    // The folder of the first export becomes the start folder of later save dialogs, even
    // cancelled ones.
    fakePlatform().saveFiles.enqueue(chosen + "one.csv");
    triggerAsUser(action("ExportCsv"));
    fakePlatform().saveFiles.enqueue(std::nullopt);
    triggerAsUser(action("ExportQuestionRows"));
    fakePlatform().saveFiles.enqueue(std::nullopt);
    triggerAsUser(action("PrintReport"));
    ASSERT_EQ(fakePlatform().fileRequests.size(), 3);
    EXPECT_EQ(fakePlatform().fileRequests[1].folder + "/", chosen);
    // The question-rows export proposes its own file name.
    EXPECT_EQ(fakePlatform().fileRequests[1].fileName, "Ответы по вопросам.csv");
    EXPECT_EQ(fakePlatform().fileRequests[2].folder + "/", chosen);
}

TEST_F(ResultsWindowTest, ADoubleClickOnARowShowsItsRecordEvenFromTheAnalysis)
{
    writeResult("1.000", ResultFixture());
    writeResult("2.000", ResultFixture());
    logIn(kRoleTeacher);
    m_window->show();
    auto* book = find<QTabWidget>("TabbedNotebook2");
    book->setCurrentIndex(1);
    clickRow(1); // a click keeps the analysis in sight
    EXPECT_EQ(book->currentIndex(), 1);
    const QRect cellRect = list()->visualRect(list()->model()->index(0, kColumnName));
    // A real double click on row 0 switches to the record page and shows that row.
    doubleClick(list()->viewport(), cellRect.center());
    EXPECT_EQ(book->currentIndex(), 0);
    EXPECT_EQ(book->tabText(book->currentIndex()), "Запись");
    EXPECT_TRUE(m_window->shownRecordPath().endsWith("1.000"));
}

TEST_F(ResultsWindowTest, InterruptedAttemptsHaveTheirOwnLampWordAndCount)
{
    ResultFixture open;
    open.state = "ОТКРЫТ";
    writeResult("1.000", open, 1);  // written a minute ago: running
    writeResult("2.000", open, 10); // ten minutes ago: its tester stopped
    writeResult("3.000", ResultFixture());
    logIn(kRoleTeacher);
    m_window->show();
    // Open attempts add running and interrupted counts to the count line.
    EXPECT_EQ(label("Panel7"), "  Всего записей: 3, идут: 1, прерваны: 1");

    // Reads the pixel at the centre of a row's state cell in the rendered viewport: green for
    // running, orange for interrupted, neither for finished.
    auto lampColour = [this](int row) {
        const QImage image = list()->viewport()->grab().toImage();
        return image.pixelColor(
            list()->visualRect(list()->model()->index(row, kColumnState)).center());
    };
    EXPECT_EQ(lampColour(0), QColor(0, 255, 0));
    EXPECT_EQ(lampColour(1), QColor(255, 140, 0));
    EXPECT_NE(lampColour(2), QColor(0, 255, 0));
    EXPECT_NE(lampColour(2), QColor(255, 140, 0));

    clickRow(1);
    EXPECT_EQ(label("LabelAttemptState"), "прервана");
    clickRow(0);
    EXPECT_EQ(label("LabelAttemptState"), "идёт");
    // The state label is visible for an open attempt and hidden for a finished one.
    EXPECT_TRUE(find<QLabel>("LabelAttemptState")->isVisibleTo(m_window.get()));
    clickRow(2);
    EXPECT_FALSE(find<QLabel>("LabelAttemptState")->isVisibleTo(m_window.get()));

    // Nothing written for five minutes: the running one is interrupted too.
    clickRow(0);
    // Five more minutes make 1.000 six minutes old, past the 120 s quiet time.
    m_now = m_now.addSecs(300);
    m_window->autoRefreshTick();
    EXPECT_EQ(label("Panel7"), "  Всего записей: 3, идут: 0, прерваны: 2");
    EXPECT_EQ(lampColour(0), QColor(255, 140, 0));
    EXPECT_EQ(label("LabelAttemptState"), "прервана");
}

// On a 1280×1024 screen the window is maximised with its list 800 pixels wide.
TEST_F(ResultsWindowTest, AnalysisGivesTheQuestionTheRoomAt1280x1024)
{
    // Twelve attempts with a long first question; the answers vary with i, so the figures are
    // mixed.
    auto attempt = [](const char* first, const char* second) {
        ResultFixture fixture;
        fixture.title = "Физика";
        fixture.blocks = {questionBlock("Какое из следующих утверждений о скорости света верно?",
                                        first, "1", "0:00:20"),
                          questionBlock("Столица Франции?", second, "2", "0:00:40")};
        fixture.blocks[1][0] = "В2";
        return fixture;
    };
    for (int i = 0; i < 12; ++i)
        writeResult(QStringLiteral("%1.000").arg(i + 1),
                    attempt(i % 3 ? "1" : "0", i % 2 ? "2" : "0,5"));
    m_window->resize(1280, 1024);
    // Fixing the list panel at 800 pixels leaves the rest of the 1280-pixel window to the
    // analysis.
    find<QWidget>("Panel1")->setFixedWidth(800);
    m_window->show();
    logIn(kRoleTeacher);
    find<QTabWidget>("TabbedNotebook2")->setCurrentIndex(1);
    // Lets the layout settle before sizes are read.
    QCoreApplication::processEvents();

    auto* grid = find<QTableWidget>("ItemAnalysisGrid");
    ASSERT_EQ(grid->rowCount(), 2);
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // The question column takes at least 45% of the viewport and at least its heading's width plus
    // 8 pixels.
    EXPECT_GE(header->sectionSize(kItemQuestion), grid->viewport()->width() * 45 / 100);
    EXPECT_GE(header->sectionSize(kItemQuestion),
              metrics.horizontalAdvance(itemAnalysisHeaders()[kItemQuestion]) + 8);
    for (int column = 0; column < kItemColumnCount; ++column) {
        if (column == kItemQuestion || column == kItemFlag)
            continue;
        SCOPED_TRACE(column);
        // Numbers are never cut: each column as wide as its widest cell and its heading.
        EXPECT_GE(header->sectionSize(column),
                  static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(column));
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
    }
}

TEST_F(ResultsWindowTest, AReportThatNoProgramOpensSaysWhereItWasWritten)
{
    writeResult("1.000", ResultFixture());
    logIn(kRoleTeacher);
    // No program opens documents here; the PDF is still written and the message gives its path.
    fakePlatform().documentsOpen = false;
    const QString reportFile = m_folder.file("report.pdf");
    fakePlatform().saveFiles.enqueue(reportFile);
    triggerAsUser(action("PrintReport"));
    EXPECT_TRUE(m_folder.read("report.pdf").startsWith("%PDF"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_TRUE(fakePlatform().messages[0].text.contains(reportFile));
}

// Whatever the length of the results before it, the analysis begins a page: its heading and
// figures are never parted by a page break.
TEST(ReportPdf, KeepsTheAnalysisSummaryOnOnePage)
{
    ResultFixture record;
    record.blocks = {questionBlock("Вопрос", "1", "1", "0:00:20")};
    ItemAnalysis analysis;
    analysis.test.attempts = 1;
    // Results lists of 1 to 60 rows push the analysis down by different amounts, moving the page
    // break through every position.
    for (int rows = 1; rows <= 60; ++rows) {
        SCOPED_TRACE(rows);
        QList<ResultRow> listed;
        for (int i = 0; i < rows; ++i)
            listed.append(fixtures::storedRow(record, QStringLiteral("%1.000").arg(i)));
        const ResultsReport report = buildResultsReport(
            listed, ResultFilter(), QDateTime(kToday, QTime(12, 0)), &analysis, "Физика");
        const std::unique_ptr<QTextDocument> document = reportDocument(report);
        // A 700 by 400 page; a block's page is its top divided by the page height.
        const double pageHeight = 400;
        document->setPageSize(QSizeF(700, pageHeight));
        auto pageOf = [&](const QString& text) {
            const QTextBlock block = document->find(text).block();
            EXPECT_TRUE(block.isValid()) << text.toStdString();
            return static_cast<int>(document->documentLayout()->blockBoundingRect(block).top() /
                                    pageHeight);
        };
        // The analysis heading and the marked-questions line must fall on the same page.
        EXPECT_EQ(pageOf("Анализ вопросов: Физика"), pageOf("Отмечены вопросы"));
    }
}

TEST(StatsProgram, ShowsTheBrowserThatAsksForALoginFirst)
{
    // This test has no fixture, so it clears the shared platform and session itself.
    fakePlatform().reset();
    loginSession() = LoginSession();
    StatsProgram program;
    int endRequests = 0;
    program.setEndProgramHandler([&] { ++endRequests; });
    // The program makes its login dialog application-modal before start.
    EXPECT_EQ(program.login()->windowModality(), Qt::ApplicationModal);
    program.start();
    EXPECT_TRUE(program.resultsWindow()->isVisible());
    program.resultsWindow()->admitUser();
    EXPECT_TRUE(program.login()->isVisible());
    program.resultsWindow()->showAbout(); // the About box and the settings wait for a login too
    program.resultsWindow()->showSettings();
    EXPECT_FALSE(program.aboutBox()->isVisible());
    EXPECT_FALSE(program.optionsDialog()->isVisible());
    // Yes to the exit question reaches the end handler once.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    program.resultsWindow()->exitProgram(); // Yes: the program ends
    EXPECT_EQ(endRequests, 1);
}

// Names, titles and question texts come from files any student can write: a
// name that looks like markup is shown as it stands, never as rich text (an
// <img> naming a FIFO would block the window for ever).
TEST_F(ResultsWindowTest, TextFromAResultFileIsShownAsPlainText)
{
    // Markup in the name, group, title and question text.
    const QString name = R"(<img src="/nonexistent/fifo">)";
    const QString title = "<b>Физика</b>";
    const QString question = R"(<img src="/nonexistent/q">?)";
    ResultFixture forged;
    forged.name = name;
    forged.group = "<i>ИТ</i>";
    forged.title = title;
    forged.blocks = {questionBlock(question, "1", "1", "0:00:20")};
    writeResult("10000003.000", forged);
    logIn(kRoleTeacher);

    for (const char* shown : {"Label11", "Label14"}) {
        EXPECT_EQ(find<QLabel>(shown)->textFormat(), Qt::PlainText) << shown;
        // Shown exactly as written, tags included.
        EXPECT_EQ(label(shown), name + " (<i>ИТ</i>)");
    }
    for (const char* shown : {"Label12", "Label13"}) {
        EXPECT_EQ(find<QLabel>(shown)->textFormat(), Qt::PlainText) << shown;
        EXPECT_EQ(label(shown), title);
    }
    // The summary labels and the count panel are plain text as well.
    for (const char* shown : {"Label6", "Label7", "Label8", "Panel7", "Label15"})
        EXPECT_EQ(find<QLabel>(shown)->textFormat(), Qt::PlainText) << shown;

    // The analysis page's labels must be plain text too.
    find<QTabWidget>("TabbedNotebook2")->setCurrentIndex(1);
    for (const char* shown : {"ItemAnalysisTitle", "ItemAnalysisFigures"})
        EXPECT_EQ(find<QLabel>(shown)->textFormat(), Qt::PlainText) << shown;
    EXPECT_EQ(label("ItemAnalysisTitle"), "Тест: " + title);
    const QTableWidgetItem* cell = find<QTableWidget>("ItemAnalysisGrid")->item(0, kItemQuestion);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text(), question);
    // A tool tip has no format of its own: the markup is escaped.
    EXPECT_FALSE(cell->toolTip().contains("<img")) << cell->toolTip().toStdString();
    EXPECT_TRUE(cell->toolTip().contains("&lt;img"));
    m_window->grab(); // drawn without loading anything
}

TEST_F(ResultsWindowTest, TheLampColumnSortsByTheAttemptsStateNotItsText)
{
    ResultFixture open;
    open.state = "ОТКРЫТ";
    // Ten minutes old is interrupted, one minute old is running, and 2.000 is finished.
    writeResult("1.000", open, 10); // interrupted
    writeResult("2.000", ResultFixture());
    writeResult("3.000", open, 1); // running
    logIn(kRoleTeacher);
    list()->horizontalHeader()->sectionClicked(kColumnState);
    // Ascending order follows the attempt state: finished, running, interrupted.
    EXPECT_EQ(listedFiles(), (QStringList{"2.000", "3.000", "1.000"}));
    list()->horizontalHeader()->sectionClicked(kColumnState);
    EXPECT_EQ(listedFiles(), (QStringList{"1.000", "3.000", "2.000"}));
    // After the descending sort, the first row carries Interrupted in kAttemptStateRole.
    EXPECT_EQ(list()->model()->index(0, kColumnState).data(kAttemptStateRole).toInt(),
              static_cast<int>(AttemptState::Interrupted));
}

TEST_F(ResultsWindowTest, ARecordThatCannotBeReadSaysWhyInTheDetailInsteadOfTheOneBefore)
{
    writeResult("10000003.000", ResultFixture());
    logIn(kRoleTeacher);
    ASSERT_EQ(label("Label14"), "Сидоров Пётр (ИТ-11)");
    // The unread label stays hidden while the record can be shown.
    EXPECT_TRUE(find<QLabel>("LabelRecordUnread")->isHidden());

    // Rewritten by another program without its line 11: still listed, but the detail fails.
    ResultFixture cut;
    cut.name = "Кузнецова Мария";
    cut.spent = "НЕТ";
    cut.limit = "НЕТ";
    cut.keepLines = 11;
    m_folder.writeEncoded("RESULT/10000003.000", cut.lines());
    // The tick finds the shown file rewritten and unreadable.
    m_window->autoRefreshTick();

    EXPECT_TRUE(fakePlatform().messages.isEmpty()); // a pass says it in the pane, not in a box
    QLabel* unread = find<QLabel>("LabelRecordUnread");
    EXPECT_FALSE(unread->isHidden());
    EXPECT_FALSE(unread->text().isEmpty());
    EXPECT_EQ(unread->textFormat(), Qt::PlainText);
    // The detail clears instead of keeping the previous record's text, while the list still holds
    // the file.
    EXPECT_TRUE(label("Label14").isEmpty()); // nothing of the record shown before
    EXPECT_EQ(questions()->rowCount(), 0);
    EXPECT_TRUE(action("N2")->isEnabled()); // the listed file can still be deleted

    // Another record shows as ever; a click back on this one says why in a message too.
    writeResult("10000005.000", ResultFixture());
    // After the pass, the new record is row 1 and the unreadable one row 0.
    triggerAsUser(action("N4"));
    clickRow(1);
    EXPECT_TRUE(unread->isHidden());
    EXPECT_EQ(label("Label14"), "Сидоров Пётр (ИТ-11)");
    clickRow(0);
    // A click, unlike a pass, also raises a message with the pane's text.
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_FALSE(unread->isHidden());
    EXPECT_EQ(fakePlatform().messages[0].text, unread->text());
    EXPECT_TRUE(label("Label14").isEmpty());
}

// The list model takes a pass as row ranges inserted, changed and removed: never a reset, which
// would lose the view's selection and scroll position.
TEST(ResultsTableModel, TakesAPassAsRowRangesNeverAsAReset)
{
    // Rows are keyed by lower-cased file name, so "B" and "b" are the same file with different
    // user names.
    auto rows = [](const QStringList& names) {
        QList<ResultRow> list;
        for (const QString& name : names) {
            ResultRow row;
            row.fileName = name.toLower();
            row.userName = name;
            row.answeredRatio = QStringLiteral("0,5");
            list.append(row);
        }
        return list;
    };
    ResultsTableModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.showRows(rows({"a", "b", "c", "d"}));
    // The first call inserts rows 0 to 3 as one range; the signal's arguments are parent, first
    // and last.
    ASSERT_EQ(inserted.size(), 1); // one range
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    const QPersistentModelIndex kept = model.index(3, kColumnName);

    // x is inserted at 0, c removed, and b's new name reported once as dataChanged on row 2.
    model.showRows(rows({"x", "a", "B", "d"})); // x new, b changed, c gone
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(inserted.size(), 2);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 2);
    EXPECT_EQ(resets.size(), 0);
    // One insertion and one removal before it leave d at row 3, which the persistent index tracks.
    EXPECT_EQ(kept.row(), 3);
    EXPECT_EQ(model.rows(), rows({"x", "a", "B", "d"}));
    EXPECT_EQ(model.index(2, kColumnName).data().toString(), "B");
    // The ratio role gives the answered ratio as a number, 0.5 for "0,5", and nothing on columns
    // without a ratio.
    EXPECT_EQ(model.index(0, kColumnAnsweredRatio).data(kRatioRole).toDouble(), 0.5);
    EXPECT_FALSE(model.index(0, kColumnName).data(kRatioRole).isValid());
}
