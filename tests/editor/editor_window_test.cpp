// Window tests of the editor: the login gate, regeneration when a field is
// left, the variant commands, the answers table, the map's cell chooser, the
// access clicks, saving a test that the tester takes, the refused open, the
// title limited to one line, the preview, the marks and leaving the program.

#include "editor_window_fixture.h"
#include "tests/support/window_input.h"

#include "common/core/accounts.h"
#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/ui/login_dialog.h"
#include "common/ui/question_screen.h"
#include "editor/ui/about_box.h"
#include "editor/ui/access_overview.h"
#include "editor/ui/editor_widgets.h"
#include "editor/ui/preview_window.h"
#include "editor/ui/toolbar.h"
#include "tester/core/attempt.h"
#include "tester/core/test_run.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace examora::editor::testing {
namespace {

// Collects the text of each row in row order. comboItems does the same for a combo box.
QStringList listItems(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int index = 0; index < combo->count(); ++index)
        items.append(combo->itemText(index));
    return items;
}

TEST_F(EditorWindowTest, StudentLoginIsRefusedAndTeacherIsAdmitted)
{
    startProgram();
    LoginDialog* login = m_program->login();
    EXPECT_TRUE(login->isVisible());
    EXPECT_FALSE(main()->isVisible());

    // The login dialog's Edit1 takes the password; 3333 belongs to a student key file written in
    // SetUp.
    login->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("3333"));
    // The student's login fills the session, but the editor keeps the dialog up and the main
    // window hidden.
    login->logIn();
    EXPECT_EQ(loginSession().role, kRoleStudent);
    EXPECT_TRUE(login->isVisible()) << "the student is shown the login dialog again";
    EXPECT_FALSE(main()->isVisible());

    login->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("2222"));
    // The teacher's password closes the dialog and shows the main window, without an end request.
    login->logIn();
    EXPECT_FALSE(login->isVisible());
    EXPECT_TRUE(main()->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("Label_questions"))->toolTip(),
              QStringLiteral("Петрова (Преподаватель)"));
    EXPECT_EQ(m_endRequests, 0);
}

TEST_F(EditorWindowTest, NewWindowShowsTheTextOfANewTest)
{
    startAsTeacher();
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Examora"));
    EXPECT_EQ(text().value(0), QStringLiteral("=>ТЕСТ"));
    // Memo1 shows the lines joined by "\n" and stays disabled until text editor mode is switched
    // on.
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("Memo1"))->toPlainText(), text().join(u'\n'));
    EXPECT_FALSE(find<QPlainTextEdit>(QStringLiteral("Memo1"))->isEnabled());
    EXPECT_EQ(listItems(find<QListWidget>(QStringLiteral("ComboBox2"))), QStringList{"1"});
    EXPECT_EQ(find<QLabel>(QStringLiteral("Panel61"))->text(), QStringLiteral("1  "));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Panel7"))->text(), QStringLiteral("1  "));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Panel6"))->text(), QStringLiteral("ВСЕ"));
    EXPECT_EQ(main()->unsavedMark(), Mark::Off);
    EXPECT_EQ(main()->unpreviewedMark(), Mark::Off);
    // Of the five accounts from SetUp, the persons grid lists four (all but the administrator) and
    // the groups grid lists three.
    EXPECT_EQ(find<QTableWidget>(QStringLiteral("StringGrid3"))->rowCount(), 4)
        << "the administrator is not listed";
    EXPECT_EQ(find<QTableWidget>(QStringLiteral("StringGrid1"))->rowCount(), 3);
    // Help stays disabled because SetUp writes no help file.
    EXPECT_FALSE(find<QAction>(QStringLiteral("N21"))->isEnabled()) << "no help file";
}

TEST_F(EditorWindowTest, HelpCommandNeedsTheHelpFile)
{
    // An empty file is enough, since only its existence is needed to enable the command.
    m_run.write("EXAMORA.HLP", "");
    startAsTeacher();
    auto* help = find<QAction>(QStringLiteral("N21"));
    ASSERT_TRUE(help->isEnabled());
    // Triggering help shows an information message.
    triggerAsUser(help);
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora"));
    EXPECT_EQ(fakePlatform().messages[0].icon, MessageIcon::Information);
}

TEST_F(EditorWindowTest, HandEditsOfAnotherVariantSurviveRegeneration)
{
    startAsTeacher();
    // Variant 1 gets a question, then Button8 makes variant 2 current, so variant 1 is off screen.
    type(QStringLiteral("Memo3"), QStringLiteral("Первый"));
    leave();
    click(QStringLiteral("Button8")); // variant 2 on screen
    triggerAsUser(find<QAction>(QStringLiteral("N18")));
    auto* memo = find<QPlainTextEdit>(QStringLiteral("Memo1"));
    ASSERT_TRUE(memo->isEnabled());
    // Replacing the text in Memo1 is taken into the editor's lines at once.
    memo->setPlainText(memo->toPlainText().replace(QStringLiteral("?>Первый"),
                                                   QStringLiteral("?>Исправлен вручную")));
    EXPECT_TRUE(text().contains(QStringLiteral("?>Исправлен вручную")));

    // Leaving the title regenerates the text, and the hand edit of the off-screen variant 1 must
    // come through unchanged.
    type(QStringLiteral("Edit1"), QStringLiteral("!"));
    leave();
    EXPECT_EQ(text().value(1), QStringLiteral("Examora!"));
    EXPECT_TRUE(text().contains(QStringLiteral("?>Исправлен вручную")));
    // Picking variant 1 loads its fields from the text, so the hand edit shows in Memo3.
    find<QListWidget>(QStringLiteral("ComboBox2"))->setCurrentRow(0);
    EXPECT_EQ(find<QTextEdit>(QStringLiteral("Memo3"))->toPlainText(),
              QStringLiteral("Исправлен вручную"));
    // N18 switches text editor mode off again, which disables Memo1.
    triggerAsUser(find<QAction>(QStringLiteral("N18")));
    EXPECT_FALSE(memo->isEnabled());
}

TEST_F(EditorWindowTest, LeavingTheTitleRegeneratesTheText)
{
    startAsTeacher();
    type(QStringLiteral("Edit1"), QStringLiteral(" по физике"));
    EXPECT_EQ(text().value(1), QStringLiteral("Examora")) << "typing alone does not regenerate";
    leave();
    EXPECT_EQ(text().value(1), QStringLiteral("Examora по физике"));
    EXPECT_TRUE(find<QPlainTextEdit>(QStringLiteral("Memo1"))
                    ->toPlainText()
                    .contains(QStringLiteral("\nExamora по физике\n")));
    // Regeneration sets both marks to red, and the save frame Shape18 takes the unsaved mark's
    // colour.
    EXPECT_EQ(main()->unsavedMark(), Mark::Red);
    EXPECT_EQ(main()->unpreviewedMark(), Mark::Red);
    EXPECT_EQ(main()->findChild<ToolFrame*>(QStringLiteral("Shape18"))->outline(), QColor(Qt::red));

    // Each blink toggles the unsaved mark between red and black, and the frame outline follows it.
    main()->marks().blink();
    EXPECT_EQ(main()->unsavedMark(), Mark::Black);
    EXPECT_EQ(main()->findChild<ToolFrame*>(QStringLiteral("Shape18"))->outline(),
              QColor(Qt::black));
    main()->marks().blink();
    EXPECT_EQ(main()->unsavedMark(), Mark::Red);
}

TEST_F(EditorWindowTest, LongTitleIsLimitedToOneLineOfTheTest)
{
    startAsTeacher();
    // Seventy characters is seven more than the title's 63-character limit.
    const QString title(70, u'Ж');
    auto* edit = find<LimitedLineEdit>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    // The field stops taking characters at 63, so the counter reads 0 and the regenerated index 1
    // holds the first 63.
    type(QStringLiteral("Edit1"), title);
    EXPECT_EQ(edit->remainingText(), QStringLiteral("осталось 0"));
    leave();
    EXPECT_EQ(text().value(1), title.left(63));
    EXPECT_EQ(edit->text(), title.left(63)) << "the field takes what the line holds";
    EXPECT_TRUE(fakePlatform().messages.isEmpty()) << "nothing had to be cut";
}

TEST_F(EditorWindowTest, NewCopiedAndDeletedVariants)
{
    startAsTeacher();
    auto* list = find<QListWidget>(QStringLiteral("ComboBox2"));
    type(QStringLiteral("Memo3"), QStringLiteral("Первый вопрос"));
    leave();

    click(QStringLiteral("Button8")); // "Новый"
    EXPECT_EQ(listItems(list), (QStringList{"1", "2"}));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("2"));
    EXPECT_TRUE(find<QTextEdit>(QStringLiteral("Memo3"))->toPlainText().isEmpty());
    EXPECT_TRUE(text().contains(QStringLiteral("->Вопрос id: 2")));
    // The map gets a row for each new variant, and the new id 2 stands in row 1 of StringGrid5.
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("SpinEdit6"))->value(), 2)
        << "the full map got a row for the new variant";
    EXPECT_EQ(cellText(find<QTableWidget>(QStringLiteral("StringGrid5")), 1, 0),
              QStringLiteral("2"));

    type(QStringLiteral("Memo3"), QStringLiteral("Второй вопрос"));
    leave();
    // Copying takes the current variant 2 with its question and adds it as id 3.
    click(QStringLiteral("Button16")); // "Копировать"
    EXPECT_EQ(listItems(list), (QStringList{"1", "2", "3"}));
    const int copy = int(text().indexOf(QStringLiteral("->Вопрос id: 3")));
    ASSERT_GE(copy, 0);
    EXPECT_TRUE(text().mid(copy).contains(QStringLiteral("?>Второй вопрос")));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Panel7"))->text(), QStringLiteral("3  "));

    // Picking variant 1 loads it from the text.
    list->setCurrentRow(0);
    EXPECT_EQ(find<QTextEdit>(QStringLiteral("Memo3"))->toPlainText(),
              QStringLiteral("Первый вопрос"));

    // Each Yes deletes the current variant. After variant 1 is deleted, the next one, 2, is loaded
    // into the fields.
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    click(QStringLiteral("Button9")); // "Удалить" variant 1
    EXPECT_EQ(listItems(list), (QStringList{"2", "3"}));
    EXPECT_FALSE(text().contains(QStringLiteral("->Вопрос id: 1")));
    EXPECT_EQ(find<QTextEdit>(QStringLiteral("Memo3"))->toPlainText(),
              QStringLiteral("Второй вопрос"));
    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    click(QStringLiteral("Button9"));
    EXPECT_EQ(listItems(list), QStringList{"3"});
    ASSERT_EQ(fakePlatform().messages.size(), 2); // each deletion was asked about
    EXPECT_EQ(fakePlatform().messages[1].title, QStringLiteral("Examora: Удаление"));
    // The last variant cannot be deleted. The program says so instead of asking, which is why no
    // answer is queued.
    click(QStringLiteral("Button9"));
    EXPECT_EQ(listItems(list), QStringList{"3"});
    ASSERT_EQ(fakePlatform().messages.size(), 3);
    EXPECT_EQ(fakePlatform().messages[2].title, QStringLiteral("Examora: Удаление невозможно"));
    // The remaining id is 3, so the next new variant gets id 4.
    click(QStringLiteral("Button8"));
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("4"));
}

TEST_F(EditorWindowTest, AnswersTableKeepsItsBlankLastRow)
{
    startAsTeacher();
    auto* grid = find<QTableWidget>(QStringLiteral("StringGrid4"));
    ASSERT_EQ(grid->rowCount(), 1);
    // Filling a cell of the blank last row makes that row real and appends a new blank row, so the
    // table always ends with one blank row.
    setCell(QStringLiteral("StringGrid4"), 0, 1, QStringLiteral("4"));
    EXPECT_EQ(grid->rowCount(), 2) << "typing into the blank row adds a new one";
    setCell(QStringLiteral("StringGrid4"), 0, 2, QStringLiteral("1"));
    EXPECT_EQ(grid->rowCount(), 2);
    setCell(QStringLiteral("StringGrid4"), 1, 1, QStringLiteral("5"));
    setCell(QStringLiteral("StringGrid4"), 1, 2, QStringLiteral("0"));
    ASSERT_EQ(grid->rowCount(), 3);

    grid->setCurrentCell(2, 1); // the blank last row cannot be deleted
    click(QStringLiteral("Button6"));
    EXPECT_EQ(grid->rowCount(), 3);

    grid->setCurrentCell(1, 1); // a blank answer inserted above "5"
    click(QStringLiteral("Button7"));
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(cellText(grid, 2, 1), QStringLiteral("5"));
    const int block = int(text().indexOf(QStringLiteral("->Вопрос id: 1")));
    // Each written row becomes three "!>" lines: answer, score and message. Rows 4/1, the inserted
    // blank row and 5/0 give nine lines; the blank last row is not written.
    const QStringList answers = text().mid(block).filter(QRegularExpression(QStringLiteral("^!>")));
    EXPECT_EQ(answers, (QStringList{"!>4", "!>1", "!>", "!>", "!>", "!>", "!>5", "!>0", "!>"}));

    grid->setCurrentCell(1, 1);
    // Deleting the inserted row moves 5/0 back to row 1, and row 2 is the blank last row again.
    click(QStringLiteral("Button6"));
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(cellText(grid, 2, 1).isEmpty());
    EXPECT_EQ(find<QLabel>(QStringLiteral("Panel62"))->text(), QStringLiteral("1  "));

    // A reaction typed into the list goes into the cell, and the list keeps it.
    auto* reactions = find<QComboBox>(QStringLiteral("ComboBox1"));
    focus(grid);
    // A click on column 3 of the blank row shows the reaction combo box over that cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 3)).center());
    ASSERT_TRUE(reactions->isVisible());
    reactions->setEditText(QStringLiteral("Почти!"));
    // Leaving commits the typed reaction to the cell and hides the combo box. The combo keeps the
    // new text as a third item after the two defaults, and the now-filled row gets a blank row
    // after it.
    leave();
    EXPECT_FALSE(reactions->isVisible());
    EXPECT_EQ(cellText(grid, 2, 3), QStringLiteral("Почти!"));
    EXPECT_EQ(grid->rowCount(), 4) << "the filled row got a blank row after it";
    EXPECT_EQ(comboItems(reactions), (QStringList{"Ответ верный!", "Ответ неверный!", "Почти!"}));
}

TEST_F(EditorWindowTest, MapCellChooserOffersOnlyUnplacedIds)
{
    startAsTeacher();
    click(QStringLiteral("Button8"));
    click(QStringLiteral("Button8")); // the map holds 1, 2, 3 in three rows
    auto* rows = find<QSpinBox>(QStringLiteral("SpinEdit6"));
    focus(rows);
    // Shrinking the map to one row and leaving rewrites the map, which now holds the single row
    // "1<,>".
    rows->setValue(1);
    leave();
    EXPECT_TRUE(text().contains(QStringLiteral("1<,>")));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Panel61"))->text(), QStringLiteral("1  "));

    auto* grid = find<QTableWidget>(QStringLiteral("StringGrid5"));
    auto* chooser = find<QComboBox>(QStringLiteral("ComboBox3"));
    focus(grid);
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    // The chooser offers only ids not yet placed in the map. With 1 placed, it lists 2 and 3.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(comboItems(chooser), (QStringList{"2", "3"})) << "1 stands in the map already";
    chooser->hidePopup();
    chooser->setCurrentIndex(1);
    // activated is emitted directly because the popup was hidden; index 1 picks id 3.
    Q_EMIT chooser->activated(1);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(cellText(grid, 0, 0), QStringLiteral("3"));
    const int map = int(text().indexOf(QStringLiteral("=>КАРТА ВОПРОСОВ")));
    // The map section is the header, the two lines after it and one row per map row; the only row
    // now reads "3<,>".
    EXPECT_EQ(text().mid(map, 4), (QStringList{"=>КАРТА ВОПРОСОВ", "1", "1", "3<,>"}));

    // Leaving the chooser without a choice empties the cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // With 3 in the cell, the chooser offers 1 and 2.
    EXPECT_EQ(comboItems(chooser), (QStringList{"1", "2"}));
    chooser->hidePopup();
    // Leaving without a choice empties the cell, and the map row becomes an empty line.
    leave();
    EXPECT_TRUE(cellText(grid, 0, 0).isEmpty());
    EXPECT_EQ(text().value(map + 3), QString());
}

TEST_F(EditorWindowTest, AccessClicksFollowTheLevelRulesAndTheStatusCounts)
{
    startAsTeacher();
    auto* persons = find<QTableWidget>(QStringLiteral("StringGrid3"));
    auto* groups = find<QTableWidget>(QStringLiteral("StringGrid1"));
    auto* editors = find<QLabel>(QStringLiteral("Panel8"));
    auto* unlimited = find<QLabel>(QStringLiteral("Panel6"));
    auto* limited = find<QLabel>(QStringLiteral("Panel5"));
    const int ivanov = 1; // persons in folder order: 10000002, 10000003, 10000004, 10000005
    ASSERT_EQ(cellText(persons, ivanov, 2), QStringLiteral("Иванов"));
    ASSERT_EQ(cellText(groups, 1, 2), QStringLiteral("ИТ-11"));

    // The teacher who started the new test may edit it.
    EXPECT_EQ(cellText(persons, 0, 1), QStringLiteral("может редактировать"));
    // Panel8 counts the persons at the editing level; only the teacher is counted so far.
    EXPECT_EQ(editors->text(), QStringLiteral("1"));

    // With anyone-may-take, a person at "сколько угодно" goes on to "редактировать".
    persons->setCurrentCell(ivanov, 1);
    // With the anyone-may-take flag on, one click takes the student from unlimited taking straight
    // to editing.
    click(QStringLiteral("PersonsAccessButton"));
    EXPECT_EQ(cellText(persons, ivanov, 1), QStringLiteral("может редактировать"));
    EXPECT_EQ(editors->text(), QStringLiteral("2"));
    EXPECT_EQ(unlimited->text(), QStringLiteral("ВСЕ"));

    click(QStringLiteral("CheckBox13")); // anyone-may-take off
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("CheckBox13"))->isChecked());
    // With the flag off, Panel6 shows a count instead of ВСЕ.
    EXPECT_EQ(unlimited->text(), QStringLiteral("2"));

    // SpinEdit4 sets the number of takings used by the limited level, here 5.
    find<QSpinBox>(QStringLiteral("SpinEdit4"))->setValue(5);
    groups->setCurrentCell(1, 1); // ИТ-11 from "нет" to a limited level: its members follow
    // Raising ИТ-11 from "нет" gives both of its members, rows 1 and 2, the same limited level.
    // The first student leaves editing, so the editor count drops back to 1.
    click(QStringLiteral("GroupsAccessButton"));
    EXPECT_EQ(cellText(groups, 1, 1), QStringLiteral("может сдавать 5 раз(а)"));
    EXPECT_EQ(cellText(persons, ivanov, 1), QStringLiteral("может сдавать 5 раз(а)"));
    EXPECT_EQ(cellText(persons, 2, 1), QStringLiteral("может сдавать 5 раз(а)"));
    EXPECT_EQ(limited->text(), QStringLiteral("2"));
    EXPECT_EQ(editors->text(), QStringLiteral("1")); // the teacher

    // A member follows his group however often he is clicked.
    persons->setCurrentCell(ivanov, 1);
    // A member of a group that has a level keeps the group's level however often he is clicked.
    click(QStringLiteral("PersonsAccessButton"));
    EXPECT_EQ(cellText(persons, ivanov, 1), QStringLiteral("может сдавать 5 раз(а)"));

    // Leaving the table writes the group entry, not its members.
    focus(groups);
    // Only the group line "->ИТ-11" is written, not the member's own key file line.
    leave();
    EXPECT_TRUE(text().contains(QStringLiteral("->ИТ-11")));
    EXPECT_FALSE(text().contains(QStringLiteral("->10000003.KEY")));

    // The overview lists the persons by their levels.
    click(QStringLiteral("ViewAccessButton"));
    AccessOverviewDialog* overview = m_program->accessOverview();
    EXPECT_TRUE(overview->isVisible());
    // List 2 and its total both count the two members at the limited level, matching Panel5.
    EXPECT_EQ(overview->list(2)->count(), 2);
    EXPECT_EQ(overview->totalLabel(2)->text(), QStringLiteral("всего: 2"));
    overview->hide();

    click(QStringLiteral("Button10")); // "Запретить всем"
    EXPECT_EQ(editors->text(), QStringLiteral("НЕТ"));
    EXPECT_EQ(unlimited->text(), QStringLiteral("НЕТ"));
    EXPECT_EQ(limited->text(), QStringLiteral("НЕТ"));
    EXPECT_EQ(cellText(groups, 1, 1), QStringLiteral("нет"));
    const int access = int(text().indexOf(QStringLiteral("=>ДОСТУП")));
    // After forbidding everyone, both lines after the access header become "-" and the group and
    // person lists are empty.
    EXPECT_EQ(text().mid(access, 5),
              (QStringList{"=>ДОСТУП", "-", "-", "+>ГРУППЫ:", "+>ПЕРСОНЫ:"}));
}

TEST_F(EditorWindowTest, SavedTestIsLoadedAndScoredByTheTester)
{
    startAsTeacher();
    type(QStringLiteral("Memo3"), QStringLiteral("Сколько будет 2+2?"));
    leave();
    // Answer 4 scores 2 and answer 5 scores 0. Filling row 0 adds row 1 for the second answer.
    setCell(QStringLiteral("StringGrid4"), 0, 1, QStringLiteral("4"));
    setCell(QStringLiteral("StringGrid4"), 0, 2, QStringLiteral("2"));
    setCell(QStringLiteral("StringGrid4"), 1, 1, QStringLiteral("5"));
    setCell(QStringLiteral("StringGrid4"), 1, 2, QStringLiteral("0"));

    const QString chosen = m_run.file(QStringLiteral("TESTS/test1"));
    fakePlatform().saveFiles.enqueue(chosen);
    // Ctrl+S with no file yet asks for a name in TESTS/. The file is written with ".tst" appended,
    // while the title shows the path as chosen.
    QTest::keyClick(main(), Qt::Key_S, Qt::ControlModifier); // "Сохранить"
    ASSERT_EQ(fakePlatform().fileRequests.size(), 1);
    EXPECT_EQ(fakePlatform().fileRequests[0].caption, QStringLiteral("Сохранить тест"));
    EXPECT_EQ(fakePlatform().fileRequests[0].folder, m_run.file(QStringLiteral("TESTS/")));
    const QString written = chosen + QStringLiteral(".tst");
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Examora [") + chosen + u']');
    EXPECT_EQ(main()->unsavedMark(), Mark::Off);
    // Saving turns off only the unsaved mark; the preview mark stays red.
    EXPECT_EQ(main()->unpreviewedMark(), Mark::Red);

    // "Сохранить" again writes the same file without a dialog.
    triggerAsUser(find<QAction>(QStringLiteral("N8")));
    // The second save reuses the remembered file, so the request count stays at one.
    EXPECT_EQ(fakePlatform().fileRequests.size(), 1);

    // A fixed seed makes the tester's loading repeatable.
    QRandomGenerator random(7);
    tester::LoadOutcome loaded = tester::LoadTestRunFromFile(written, random);
    ASSERT_TRUE(loaded.ok());
    // With one variant in the map, positions are {"1"}, and the best answer's score of 2 is the
    // maximum.
    EXPECT_EQ(loaded.run->positions, QStringList{"1"});
    EXPECT_DOUBLE_EQ(loaded.run->maxScore, 2);
    LoginSession student;
    student.keyFileName = QStringLiteral("10000003.KEY");
    student.role = kRoleStudent;
    tester::Attempt attempt(*loaded.run, student);
    attempt.start();
    // answer(0) picks the first answer, 4, which scores 2.
    attempt.answer(0);
    EXPECT_DOUBLE_EQ(attempt.score(), 2);
}

TEST_F(EditorWindowTest, OpeningATestTheUserMayNotEditIsRefused)
{
    startAsTeacher();
    // The access section makes only a student's key file an editor. The teacher is refused, and
    // the current text and title stay unchanged.
    const QString refused = m_run.writeEncoded(
        QStringLiteral("TESTS/CHUZHOJ.TST"),
        testText({"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->10000003.KEY",
                  "->может редактировать"}));
    const QStringList before = text();
    fakePlatform().openFiles.enqueue(refused);
    QTest::keyClick(main(), Qt::Key_O, Qt::ControlModifier); // "Открыть"
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Нет доступа"));
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Ваш доступ в системе не даёт Вам права редактировать этот файл!"));
    EXPECT_EQ(text(), before);
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Examora"));

    // The same test with the teacher's own entry opens.
    const QString allowed = m_run.writeEncoded(
        QStringLiteral("TESTS/SVOJ.TST"), testText({"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:",
                                                    "->10000002.key", "->может редактировать"}));
    // The lowercase ".key" still matches the teacher's 10000002.KEY, and this test opens.
    fakePlatform().openFiles.enqueue(allowed);
    triggerAsUser(find<QAction>(QStringLiteral("N7")));
    // Still one message, so this open raised nothing new.
    EXPECT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Examora [") + allowed + u']');
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Edit1"))->text(), QStringLiteral("Чужой тест"));
    EXPECT_EQ(find<QTextEdit>(QStringLiteral("Memo3"))->toPlainText(),
              QStringLiteral("Сколько будет 2+2?"));
    // The answered row plus the blank last row make two rows.
    EXPECT_EQ(find<QTableWidget>(QStringLiteral("StringGrid4"))->rowCount(), 2);
    EXPECT_EQ(main()->unsavedMark(), Mark::Off);
    EXPECT_EQ(main()->rememberedFileName(), allowed);
}

// What a tool tip shows: Qt takes a text that looks like markup for rich text.
QString shownToolTip(const QString& toolTip)
{
    // Qt shows a tool tip as rich text when it looks like markup. Such text is rendered to its
    // plain text, so the comparison uses what the user would read.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

TEST_F(EditorWindowTest, FileNamesFromATestAreShownAsPlainTextInToolTips)
{
    startAsTeacher();
    // A picture and a texture whose name the test file gives as markup.
    const QString name = QStringLiteral("<b>фон<img src=x>.bmp");
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString picture = m_run.file(QStringLiteral("TESTS/") + name);
    ASSERT_TRUE(image.save(picture, "BMP"));
    // The full path must look like markup; otherwise the check would prove nothing.
    ASSERT_TRUE(Qt::mightBeRichText(picture));
    QStringList lines = testText({"=>ДОСТУП", "-", "+", "+>ГРУППЫ:", "+>ПЕРСОНЫ:", "->10000002.KEY",
                                  "->может редактировать"});
    // Index 9 is the line the loaded design takes its texture path from, as the assertion below
    // shows.
    lines[9] = name;
    const qsizetype window = lines.indexOf(QStringLiteral("%>Оформление:"));
    // The picture lines go just before variant 1's window section, with the file name right after
    // the header.
    const QStringList pictureLines = {QStringLiteral("#>Картинка:"), name, "4", "3", "1", "1"};
    for (qsizetype i = 0; i < pictureLines.size(); ++i)
        lines.insert(window + i, pictureLines[i]);
    fakePlatform().openFiles.enqueue(m_run.writeEncoded(QStringLiteral("TESTS/MARKUP.TST"), lines));
    triggerAsUser(find<QAction>(QStringLiteral("N7")));
    ASSERT_TRUE(fakePlatform().messages.isEmpty());
    ASSERT_EQ(editor().document().variant.picturePath, picture);
    ASSERT_EQ(editor().document().design.texturePath, picture);

    // Both panels' tool tips must read as the full path in plain text, with the markup in the name
    // not rendered.
    for (const char* panel : {"Panel38", "Panel15"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(shownToolTip(find(QString::fromLatin1(panel))->toolTip()), picture);
    }
}

TEST_F(EditorWindowTest, PreviewSelectsTheTabOfTheCurrentVariant)
{
    startAsTeacher();
    click(QStringLiteral("Button8"));
    click(QStringLiteral("Button8")); // variants 1, 2, 3 in map rows 1, 2, 3
    auto* time = find<QCheckBox>(QStringLiteral("CheckBox4"));
    focus(time);
    // The time checkbox is clicked as a user would. The two spin boxes then give the "1:30:00"
    // shown in the preview.
    clickAsUser(time);
    find<QSpinBox>(QStringLiteral("SpinEdit21"))->setValue(1);
    find<QSpinBox>(QStringLiteral("SpinEdit5"))->setValue(30);

    // Row 2 is variant 3, so the preview must open on its third tab, index 2.
    find<QListWidget>(QStringLiteral("ComboBox2"))->setCurrentRow(2);
    QTest::keyClick(main(), Qt::Key_F3);
    PreviewWindow* preview = m_program->preview();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->objectName(), QStringLiteral("TForm3"));
    EXPECT_EQ(preview->screen()->tabCaptions(), (QStringList{" 1 ", " 2 ", " 3 "}));
    EXPECT_EQ(preview->screen()->currentTab(), 2);
    EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
              QStringLiteral("1:30:00"));
    EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("???"));
    // Showing the preview turns off the unpreviewed mark.
    EXPECT_EQ(main()->unpreviewedMark(), Mark::Off);

    // A click beside the question window closes the preview.
    const QPoint beside(10, preview->height() / 2);
    QWidget* area = preview->childAt(beside);
    ASSERT_NE(area, nullptr);
    // A point 10 pixels from the left edge at half height lies beside the question window, and
    // clicking there hides the preview.
    QTest::mouseClick(area, Qt::LeftButton, {}, area->mapFrom(preview, beside));
    EXPECT_FALSE(preview->isVisible());

    // Shown again, it closes as soon as another window takes the focus from it.
    QTest::keyClick(main(), Qt::Key_F3);
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    // Activating the main window takes the focus from the preview, which hides it.
    main()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(EditorWindowTest, ToolbarButtonsHoverAndClick)
{
    startAsTeacher();
    auto* toolbar = find<Toolbar>(QStringLiteral("Panel1"));
    auto* previewFrame = find<ToolFrame>(QStringLiteral("Shape15"));
    auto* saveFrame = find<ToolFrame>(QStringLiteral("Shape18"));
    // Pointing at a button highlights only its frame, and pointing at the toolbar clears the
    // highlights.
    toolbar->pointAtPreview();
    EXPECT_TRUE(previewFrame->isHighlighted());
    EXPECT_FALSE(saveFrame->isHighlighted());
    toolbar->pointAtSave();
    EXPECT_FALSE(previewFrame->isHighlighted());
    EXPECT_TRUE(saveFrame->isHighlighted());
    toolbar->pointAtToolbar();
    EXPECT_FALSE(saveFrame->isHighlighted());

    // Image3 opens the about box, and its LabelOk closes it.
    click(QStringLiteral("Image3"));
    QWidget* about = m_program->aboutBox();
    EXPECT_TRUE(about->isVisible());
    QTest::mouseClick(about->findChild<QWidget*>(QStringLiteral("LabelOk")), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());

    click(QStringLiteral("Image5")); // no file yet: the save dialog, cancelled
    ASSERT_EQ(fakePlatform().fileRequests.size(), 1);
    EXPECT_EQ(fakePlatform().fileRequests[0].caption, QStringLiteral("Сохранить тест"));
    // With no path queued, the dialog is cancelled and the title stays unchanged.
    EXPECT_EQ(main()->windowTitle(), QStringLiteral("Examora"));
}

TEST_F(EditorWindowTest, LeavingAsksTheExitQuestion)
{
    startAsTeacher();
    fakePlatform().answers.enqueue(MessageAnswer::No);
    // SpeedButton10 asks before leaving. No keeps the window shown and enabled, with no end
    // request.
    click(QStringLiteral("SpeedButton10"));
    ASSERT_EQ(fakePlatform().messages.size(), 1);
    EXPECT_EQ(fakePlatform().messages[0].title, QStringLiteral("Examora: Выход"));
    EXPECT_EQ(fakePlatform().messages[0].text,
              QStringLiteral("Уверены ли Вы, что хотите прекратить работу с нашей программой?"));
    EXPECT_TRUE(main()->isVisible());
    EXPECT_TRUE(main()->isEnabled());
    EXPECT_EQ(m_endRequests, 0);

    fakePlatform().answers.enqueue(MessageAnswer::Yes);
    // N10 asks the same exit question. With no unsaved change, Yes ends the program once.
    triggerAsUser(find<QAction>(QStringLiteral("N10")));
    EXPECT_EQ(m_endRequests, 1);
}

} // namespace
} // namespace examora::editor::testing
