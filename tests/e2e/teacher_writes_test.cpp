// The teacher's part of the school's day, in the editor's real windows: she
// logs in on the keypad, fills the tabs as an author does (typing, ticking,
// the tables, the picture chosen in the open dialog, the access buttons),
// moving on from each control so that the editor rebuilds the test text,
// and saves with Ctrl+S; the save dialog is answered by the fake platform
// services.

#include "tests/e2e/teacher_writes_test.h"

#include "editor/core/editor_texts.h"
#include "editor/ui/editor_program.h"
#include "editor/ui/main_window.h"

#include "common/core/login_session.h"
#include "common/core/number_list_file.h"
#include "common/ui/login_dialog.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/window_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace examora::e2e {

namespace {

// The editor's main window as the author works in it.
class Author
{
public:
    explicit Author(editor::EditorMainWindow* window) : m_window(window) {}

    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* widget = m_window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QString cell(const QString& grid, int row, int column) const
    {
        return cellText(find<QTableWidget>(grid), row, column);
    }

    // Brings the control's tab pages to the front and gives it the focus.
    void focus(QWidget* widget) const
    {
        for (QWidget* page = widget; page; page = page->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
            if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
                tabs->setCurrentWidget(page);
        }
        widget->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Moves on to the toolbar's exit button, which edits nothing.
    void leave() const { focus(find(QStringLiteral("SpeedButton10"))); }

    void click(const QString& name) const
    {
        QWidget* widget = find(name);
        focus(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void tick(const QString& checkBox, bool on) const
    {
        auto* box = find<QCheckBox>(checkBox);
        focus(box);
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(box->isChecked(), on) << checkBox.toStdString();
    }
    // Types lines key by key (QTest's key names are ASCII only), Enter between them.
    void type(const QString& name, const QStringList& lines) const
    {
        QWidget* widget = find(name);
        focus(widget);
        for (int line = 0; line < lines.size(); ++line) {
            if (line > 0)
                QTest::keyClick(widget, Qt::Key_Return);
            for (const QChar character : lines[line]) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                                QString(character));
                QApplication::sendEvent(widget, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier,
                                  QString(character));
                QApplication::sendEvent(widget, &release);
            }
        }
        leave();
    }
    void setNumber(const QString& name, int value) const
    {
        auto* spin = find<QSpinBox>(name);
        focus(spin);
        spin->setValue(value);
        leave();
    }
    // Fills table rows from column 1 on, as typed into the cells, then moves on.
    void fillRows(const QString& name, const QList<QStringList>& rows) const
    {
        auto* grid = find<QTableWidget>(name);
        focus(grid);
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                grid->model()->setData(grid->model()->index(row, column + 1), rows[row][column]);
        }
        leave();
    }
    // One variant of the "Вопросы" tab.
    void writeVariant(const QString& question, bool multipleChoice,
                      const QList<QStringList>& answers) const
    {
        type(QStringLiteral("Memo3"), {question});
        tick(QStringLiteral("MultiVariant"), multipleChoice);
        fillRows(QStringLiteral("StringGrid4"), answers);
    }
    int rowOf(const QString& grid, int column, const QString& text) const
    {
        const auto* table = find<QTableWidget>(grid);
        for (int row = 0; row < table->rowCount(); ++row) {
            if (cell(grid, row, column) == text)
                return row;
        }
        ADD_FAILURE() << "no row " << text.toStdString() << " in " << grid.toStdString();
        return -1;
    }
    QString status(const char* panel) const
    {
        return find<QLabel>(QString::fromLatin1(panel))->text();
    }

private:
    editor::EditorMainWindow* m_window;
};

} // namespace

QString teacherWritesTest(const TempFolder& install, const QString& password,
                          const QString& admittedGroup)
{
    // The picture the teacher drew, in the tests folder.
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString picturePath = install.file(QStringLiteral("TESTS/") + kPictureFileName);
    if (!picture.save(picturePath, "PNG")) {
        ADD_FAILURE() << "cannot write the picture";
        return {};
    }

    editor::EditorProgram program;
    program.setEndProgramHandler([] {});
    program.start();
    LoginDialog* login = program.login();
    EXPECT_TRUE(login->isVisible());
    for (const QChar digit : password)
        QTest::mouseClick(login->findChild<QWidget*>(QStringLiteral("Key") + digit),
                          Qt::LeftButton);
    QTest::mouseClick(login->findChild<QWidget*>(QStringLiteral("KeyOk")), Qt::LeftButton);
    EXPECT_FALSE(login->isVisible());
    editor::EditorMainWindow* window = program.mainWindow();
    EXPECT_TRUE(window->isVisible());
    // Focus moves, which rebuild the text, need the window to be the active one.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        ADD_FAILURE() << "the editor's window did not become active";
        return {};
    }
    const Author author(window);
    EXPECT_EQ(author.find<QLabel>(QStringLiteral("Label_questions"))->toolTip(),
              loginSession().userHint());
    fakePlatform().messages.clear();

    // "Общий дизайн": the title.
    author.find<QLineEdit>(QStringLiteral("Edit1"))->clear();
    author.type(QStringLiteral("Edit1"), {kTestTitle});

    // "Индикаторы": ten minutes of time control.
    author.tick(QStringLiteral("CheckBox4"), true);
    author.setNumber(QStringLiteral("SpinEdit21"), 0);
    author.setNumber(QStringLiteral("SpinEdit5"), 10);

    // "Сообщения": three score ranges.
    author.fillRows(QStringLiteral("StringGrid2"),
                    {{kBestScoreMessage, QStringLiteral("4"), QStringLiteral("4")},
                     {kGoodScoreMessage, QStringLiteral("2,5"), QStringLiteral("3,99")},
                     {kPoorScoreMessage, QStringLiteral("-10"), QStringLiteral("2,49")}});

    // "Вопросы": three variants; "Новый" puts each on its own position of the map.
    author.writeVariant(kMultipleChoiceQuestion, true,
                        {{QStringLiteral("Процессор"), QStringLiteral("1")},
                         {QStringLiteral("Память"), QStringLiteral("1")},
                         {QStringLiteral("Монитор"), QStringLiteral("-1")}});
    author.click(QStringLiteral("Button8"));
    author.writeVariant(kPictureQuestion, false,
                        {{QStringLiteral("Клавиатура"), QStringLiteral("1"), kPictureReaction},
                         {QStringLiteral("Мышь"), QStringLiteral("0")}});
    fakePlatform().openFiles.enqueue(picturePath);
    author.click(QStringLiteral("Button12")); // "Сменить картинку"
    EXPECT_EQ(author.find<QSpinBox>(QStringLiteral("SpinEdit8"))->value(), picture.width());
    author.click(QStringLiteral("Button8"));
    author.writeVariant(
        kHelpQuestion, false,
        {{QStringLiteral("8"), QStringLiteral("1")}, {QStringLiteral("10"), QStringLiteral("0")}});
    author.tick(QStringLiteral("CheckBox11"), true);
    author.type(QStringLiteral("Memo5"), kHelpLines);

    EXPECT_EQ(author.find<QListWidget>(QStringLiteral("ComboBox2"))->count(), 3);
    EXPECT_EQ(author.status("Panel61"), QStringLiteral("3  "));
    EXPECT_EQ(author.status("Panel7"), QStringLiteral("3  "));
    EXPECT_EQ(author.status("Panel62"), QStringLiteral("4  "));

    // "Разделение доступа": nobody, then two attempts for the admitted group.
    author.click(QStringLiteral("Button10")); // "Запретить всем"
    author.setNumber(QStringLiteral("SpinEdit4"), 2);
    const int group = author.rowOf(QStringLiteral("StringGrid1"), 2, admittedGroup);
    auto* groups = author.find<QTableWidget>(QStringLiteral("StringGrid1"));
    author.focus(groups);
    groups->setCurrentCell(group, 1);
    author.click(QStringLiteral("GroupsAccessButton"));
    EXPECT_EQ(author.cell(QStringLiteral("StringGrid1"), group, 1),
              QStringLiteral("может сдавать 2 раз(а)"));
    author.focus(groups);
    author.leave();
    // The persons table holds the accounts the administrator created (not himself);
    // the student of the group follows it, the other one is left out.
    const int persons = author.find<QTableWidget>(QStringLiteral("StringGrid3"))->rowCount();
    EXPECT_EQ(persons, 3);
    EXPECT_EQ(groups->rowCount(), 3);
    for (int row = 0; row < persons; ++row) {
        const QString person = QStringLiteral("StringGrid3");
        SCOPED_TRACE(author.cell(person, row, 2).toStdString());
        EXPECT_EQ(author.cell(person, row, 1), author.cell(person, row, 4) == admittedGroup
                                                   ? QStringLiteral("может сдавать 2 раз(а)")
                                                   : QStringLiteral("нет"));
    }
    EXPECT_EQ(author.status("Panel5"), QStringLiteral("1")); // the one student of the group
    EXPECT_EQ(author.status("Panel6"), QStringLiteral("НЕТ"));
    EXPECT_TRUE(fakePlatform().messages.isEmpty()) << fakePlatform().messages[0].text.toStdString();

    // Ctrl+S: the save dialog gives the name; ".tst" is added to it.
    const QString chosen = install.file(QStringLiteral("TESTS/") + kTestFileName);
    fakePlatform().saveFiles.enqueue(chosen);
    fakePlatform().answers.enqueue(MessageAnswer::Yes); // save without his own right
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(fakePlatform().fileRequests.size(), 2); // the picture, then the save dialog
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Examora [") + chosen + u']');
    EXPECT_EQ(window->unsavedMark(), editor::Mark::Off);
    // "Запретить всем" took the author's own right too: the save asks first (Да).
    EXPECT_EQ(fakePlatform().messages.size(), 1);
    if (!fakePlatform().messages.isEmpty()) {
        EXPECT_EQ(fakePlatform().messages[0].text, editor::kLockOutQuestion);
        EXPECT_EQ(fakePlatform().messages[0].title, editor::kLockOutTitle);
    }
    const QString saved = chosen + QStringLiteral(".tst");
    return QFile::exists(saved) ? saved : QString();
}

namespace {

// The lines that follow the first line equal to `marker`.
QStringList linesAfter(const QStringList& text, const QString& marker, int count)
{
    const int at = text.indexOf(marker);
    EXPECT_GE(at, 0) << marker.toStdString();
    return at < 0 ? QStringList() : text.mid(at + 1, count);
}

} // namespace

void expectSavedTest(const QString& path, const QString& admittedGroup, const QString& otherGroup)
{
    EXPECT_TRUE(path.endsWith(kTestFileName + QStringLiteral(".tst")));
    const NumberListFile file = readNumberListFile(path, FileKind::TestFile);
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    const QStringList& text = file.lines;
    ASSERT_GT(text.size(), 2);
    EXPECT_EQ(text[0], QStringLiteral("=>ТЕСТ"));
    EXPECT_EQ(text[1], kTestTitle);
    EXPECT_EQ(linesAfter(text, QStringLiteral("=>КАРТА ВОПРОСОВ"), 5),
              (QStringList{"1", "3", "1<,>", "2<,>", "3<,>"}));
    EXPECT_EQ(linesAfter(text, QStringLiteral("=>ДОСТУП"), 7),
              (QStringList{"-", "-", "+>ГРУППЫ:", "->" + admittedGroup, "->может сдавать 2 раз(а)",
                           "+>ПЕРСОНЫ:", "=>ОБЩИЙ ВИД"}));
    EXPECT_FALSE(text.contains("->" + otherGroup));
    EXPECT_EQ(linesAfter(text, QStringLiteral("+>КОНТРОЛЬ ВРЕМЕНИ"), 3),
              (QStringList{"0", "10", "+"}));
    EXPECT_EQ(
        linesAfter(text, QStringLiteral("=>СООБЩЕНИЯ"), 11),
        (QStringList{"+", "->" + kBestScoreMessage, "->4", "->4", "->" + kGoodScoreMessage, "->2,5",
                     "->3,99", "->" + kPoorScoreMessage, "->-10", "->2,49", "=>ВОПРОСЫ"}));
    for (const QString id : {"1", "2", "3"})
        EXPECT_TRUE(text.contains("->Вопрос id: " + id)) << id.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("MultiVariant")), 1);
    EXPECT_TRUE(text.contains("?>" + kPictureQuestion));
    EXPECT_TRUE(text.contains(kPictureFileName));
    EXPECT_TRUE(QFile::exists(QFileInfo(path).path() + u'/' + kPictureFileName));
    EXPECT_TRUE(text.contains("$>" + kHelpLines[0]));
    EXPECT_TRUE(text.contains("$>" + kHelpLines[1]));
    EXPECT_EQ(text.filter(kPictureReaction).size(), 1);
}

} // namespace examora::e2e
