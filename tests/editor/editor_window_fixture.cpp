/*
 * Implements the window-test fixture. SetUp builds a temporary installation and makes it the
 * current folder: two path files, a TESTS folder and five encoded key files. TearDown destroys the
 * program, then restores the folder, the installation folders and the login session. A test logs
 * in by filling the shared LoginSession before startProgram, then drives controls through focus,
 * type and leave, which move the focus as a user would so that handlers run on leaving a field.
 * testText builds test files with a chosen access section for the open tests.
 */
#include "editor_window_fixture.h"

#include "editor_fixtures.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace examora::editor::testing {

void EditorWindowTest::SetUp()
{
    // The fake platform and the login session are shared across tests, so each test starts by
    // clearing what the previous one left behind.
    fakePlatform().reset();
    loginSession() = LoginSession();
    m_previousFolder = QDir::currentPath();
    // The path files point persons at PASSWORD and tests at TESTS under {PathOfRun}, with
    // backslashes and a CRLF line end.
    m_run.write("SYSTEM/PERSONS.PTH", "{PathOfRun}\\PASSWORD\\\r\n");
    m_run.write("SYSTEM/TESTS.PTH", "{PathOfRun}\\TESTS\\\r\n");
    m_run.makeFolder("TESTS");
    // The accounts are one administrator, the teacher that startAsTeacher logs in as (10000002),
    // and three students, two of them in one group. The window tests count grid rows and group
    // members from these.
    m_run.writeEncoded("PASSWORD/10000001.KEY", {"1111", kRoleAdministrator, "", "Админ", ""});
    m_run.writeEncoded("PASSWORD/10000002.KEY", {"2222", kRoleTeacher, "", "Петрова", "Кафедра"});
    m_run.writeEncoded("PASSWORD/10000003.KEY", {"3333", kRoleStudent, "", "Иванов", "ИТ-11"});
    m_run.writeEncoded("PASSWORD/10000004.KEY", {"4444", kRoleStudent, "", "Сидорова", "ИТ-11"});
    m_run.writeEncoded("PASSWORD/10000005.KEY", {"5555", kRoleStudent, "", "Кузнецов", "ЭК-21"});
    ASSERT_TRUE(QDir::setCurrent(m_run.path()));
}

void EditorWindowTest::TearDown()
{
    // The program is destroyed before the shared folder, installation folders and session are
    // reset.
    m_program.reset();
    QDir::setCurrent(m_previousFolder);
    setInstallationFolders(DataFolders());
    loginSession() = LoginSession();
}

void EditorWindowTest::startProgram()
{
    m_program = std::make_unique<EditorProgram>();
    // End requests are counted instead of quitting, so tests can check whether an action would end
    // the program.
    m_program->setEndProgramHandler([this] { ++m_endRequests; });
    m_program->start();
}

void EditorWindowTest::startAsTeacher()
{
    // The session is filled before start, so the program starts with the teacher already logged in
    // and shows the main window.
    LoginSession& session = loginSession();
    session.keyFileName = QStringLiteral("10000002.KEY");
    session.role = kRoleTeacher;
    session.userName = QStringLiteral("Петрова");
    session.group = QStringLiteral("Кафедра");
    startProgram();
    main()->activateWindow();
    // Waiting for activation lets focus-driven handlers work. Messages shown during start are then
    // dropped, so each test counts only its own.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    fakePlatform().messages.clear();
}

void EditorWindowTest::click(const QString& name) const
{
    QTest::mouseClick(find(name), Qt::LeftButton);
}

void EditorWindowTest::focus(QWidget* widget) const
{
    // The control's pages are brought on screen first, as the author does.
    for (QWidget* page = widget; page; page = page->parentWidget()) {
        // Walks up from the widget. An ancestor whose parent is a QStackedWidget inside a
        // QTabWidget is a tab page and is made current, so nested tab pages all come forward.
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(page);
    }
    widget->setFocus(Qt::OtherFocusReason);
    // Processing events delivers the focus change, so the previous control's focus-out handling
    // runs before the call returns.
    QApplication::processEvents();
}

void EditorWindowTest::leave() const
{
    // The toolbar's exit button is always on screen and edits nothing.
    focus(find(QStringLiteral("SpeedButton10")));
}

void EditorWindowTest::type(const QString& name, const QString& text) const
{
    QWidget* widget = find(name);
    focus(widget);
    // Key by key, with the text of each key (QTest's key names are ASCII only).
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

void EditorWindowTest::setCell(const QString& grid, int row, int column, const QString& text) const
{
    auto* table = find<QTableWidget>(grid);
    // Sets the value through the model without opening a cell editor.
    table->model()->setData(table->model()->index(row, column), text);
}

QStringList EditorWindowTest::testText(const QStringList& accessLines)
{
    // A new test under another title, with the given access section and one answered question.
    QStringList lines = newTestText();
    lines[1] = QStringLiteral("Чужой тест");
    const qsizetype access = lines.indexOf(QStringLiteral("=>ДОСТУП"));
    const qsizetype look = lines.indexOf(QStringLiteral("=>ОБЩИЙ ВИД"));
    // Removes everything from "=>ДОСТУП" up to, but not including, "=>ОБЩИЙ ВИД", and puts
    // accessLines in that place.
    lines.remove(access, look - access);
    for (qsizetype i = 0; i < accessLines.size(); ++i)
        lines.insert(access + i, accessLines[i]);
    // The header index plus 3 is the last of the block's four opening lines, and the question goes
    // right after it.
    const qsizetype textHeight = lines.indexOf(QStringLiteral("->Вопрос id: 1")) + 3;
    lines.insert(textHeight + 1, QStringLiteral("?>Сколько будет 2+2?"));
    const qsizetype window = lines.indexOf(QStringLiteral("%>Оформление:"));
    // Each line is inserted at the same index, so they end up in reverse loop order: "!>4", "!>1",
    // "!>". That is one answered row (answer 4, score 1, empty message).
    for (const char* answerLine : {"!>", "!>1", "!>4"})
        lines.insert(window, QString::fromUtf8(answerLine));
    return lines;
}

} // namespace examora::editor::testing
