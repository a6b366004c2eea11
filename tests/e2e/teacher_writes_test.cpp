// The teacher's part of the school's day, written through the editor's core
// (TestEditor), the state behind the editor's main window: she logs in
// through the shared login dialog, fills the tabs as the window would and
// saves under the name the save dialog gives.

#include "tests/e2e/teacher_writes_test.h"

#include "editor/core/test_editor.h"

#include "common/core/installation_folders.h"
#include "common/core/login_session.h"
#include "common/core/number_list_file.h"
#include "common/core/test_format.h"
#include "common/ui/key_pad.h"
#include "common/ui/login_dialog.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace examora::e2e {

using editor::AnswerRow;
using editor::EditorEnvironment;
using editor::EditorUser;
using editor::TestEditor;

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

    LoginDialog login; // resolves the folders, as the editor's login does
    login.setEndProgramHandler([] {});
    login.show();
    for (const QChar digit : password)
        QTest::mouseClick(login.findChild<QWidget*>(QStringLiteral("Key") + digit), Qt::LeftButton);
    QTest::mouseClick(login.findChild<QWidget*>(QStringLiteral("KeyOk")), Qt::LeftButton);
    EXPECT_EQ(loginSession().role, QStringLiteral("Преподаватель"));

    EditorEnvironment environment;
    environment.user = EditorUser::fromLoginSession();
    environment.personsFolder = installationFolders().personsFolder;
    environment.testsFolder = installationFolders().testsFolder;
    TestEditor editor(environment);
    editor::EditorDocument& document = editor.document();

    // "Общий дизайн", "Индикаторы", "Сообщения".
    document.design.title = kTestTitle;
    document.indicators.timeControl = true;
    document.indicators.hours = 0;
    document.indicators.minutes = 10;
    document.messages.rows[0] = {kBestScoreMessage, QStringLiteral("4"), QStringLiteral("4")};
    document.messages.rows[1] = {kGoodScoreMessage, QStringLiteral("2,5"), QStringLiteral("3,99")};
    document.messages.rows[2] = {kPoorScoreMessage, QStringLiteral("-10"), QStringLiteral("2,49")};

    // "Вопросы": three variants, each on its own position of the map.
    document.variant.questionText = {kMultipleChoiceQuestion};
    document.variant.multiVariant = true;
    document.variant.answers = {AnswerRow{QStringLiteral("Процессор"), QStringLiteral("1"), {}},
                                AnswerRow{QStringLiteral("Память"), QStringLiteral("1"), {}},
                                AnswerRow{QStringLiteral("Монитор"), QStringLiteral("-1"), {}}};
    editor.generate();

    editor.newVariant(false);
    document.variant.questionText = {kPictureQuestion};
    document.variant.multiVariant = false; // a new variant keeps the previous one's switch
    document.variant.answers = {
        AnswerRow{QStringLiteral("Клавиатура"), QStringLiteral("1"), kPictureReaction},
        AnswerRow{QStringLiteral("Мышь"), QStringLiteral("0"), {}}};
    document.variant.picturePath = picturePath;
    editor.generate();

    editor.newVariant(false);
    document.variant.questionText = {kHelpQuestion};
    document.variant.answers = {AnswerRow{QStringLiteral("8"), QStringLiteral("1"), {}},
                                AnswerRow{QStringLiteral("10"), QStringLiteral("0"), {}}};
    document.variant.helpOn = true;
    document.variant.helpText = kHelpLines;
    editor.generate();
    EXPECT_EQ(document.map.questionCount(), 3);

    // "Разделение доступа": nobody, then the admitted group twice.
    editor.forbidAll();
    document.access.attempts = 2;
    int groupRow = -1;
    for (int row = 0; row < document.access.groups.size(); ++row) {
        if (document.access.groups[row].name == admittedGroup)
            groupRow = row;
    }
    EXPECT_TRUE(editor.nextGroupLevel(groupRow));
    EXPECT_EQ(document.access.groups.value(groupRow).level, limitedTakeText(2));
    editor.generate();

    const editor::SaveOutcome saved = editor.saveTestFile(environment.testsFolder + kTestFileName);
    EXPECT_TRUE(saved.ok) << saved.error.toStdString();
    return saved.ok ? saved.path : QString();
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
    const NumberListFile file = readNumberListFile(path);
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
    for (const QString& id : {"1", "2", "3"})
        EXPECT_TRUE(text.contains("->Вопрос id: " + id)) << id.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("MultiVariant")), 1);
    EXPECT_TRUE(text.contains("?>" + kPictureQuestion));
    EXPECT_TRUE(text.contains(kPictureFileName));
    EXPECT_TRUE(QFile::exists(QFileInfo(path).path() + u'/' + kPictureFileName));
    EXPECT_TRUE(text.contains("$>" + kHelpLines[0]));
    EXPECT_EQ(text.filter(kPictureReaction).size(), 1);
}

} // namespace examora::e2e
