/*
 * Tests the layer between the programs and the desktop. It covers splitting a command line into a
 * program and its arguments, and the fake services that record messages and hand out queued
 * answers. It also covers the Qt services' message boxes, command start and key-disk lookup, plus
 * the colour and font conversions. Tests that drive real boxes install a QtPlatformServices with
 * setPlatformServices. They answer the modal box from a zero-delay timer, which runs once
 * showMessage has entered the box's own event loop. Tests of the fake reset it first, so no
 * answers or records from another test carry over.
 */
#include "common/ui/colors.h"
#include "common/ui/fonts.h"
#include "common/ui/platform_services.h"
#include "common/ui/qt_platform_services.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace examora;

TEST(PlatformServices, SplitsCommandLineWithoutAShell)
{
    // Quotes group words into one argument, and shell symbols come through as ordinary arguments:
    // the seven arguments after "viewer" include ";", "rm" and "-rf".
    const auto command = splitCommandLine(R"(viewer "help file.pdf" --page 3 ; rm -rf x)");
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, "viewer");
    EXPECT_EQ(command->arguments,
              (QStringList{"help file.pdf", "--page", "3", ";", "rm", "-rf", "x"}));
    // A line of blanks has no program, so no command at all.
    EXPECT_FALSE(splitCommandLine("   ").has_value());
}

TEST(PlatformServices, FakeRecordsMessagesAndAnswersQuestions)
{
    FakePlatformServices& fake = fakePlatform();
    fake.reset();
    // Answers are taken in queue order: the first question gets No, the second Yes.
    fake.answers.enqueue(MessageAnswer::No);
    fake.answers.enqueue(MessageAnswer::Yes);
    EXPECT_FALSE(platformServices().askYesNo("Выйти?", "Examora: Выход"));
    EXPECT_TRUE(platformServices().askYesNo("Ещё?", "t"));
    // Each question is recorded, with its title and the Question icon.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.messages[0].title, "Examora: Выход");
    EXPECT_EQ(fake.messages[0].icon, MessageIcon::Question);
}

TEST(PlatformServices, FakeFailsTheTestOnAQuestionItDidNotExpect)
{
    FakePlatformServices& fake = fakePlatform();
    fake.reset();
    bool answer = true;
    // With the queue empty, askYesNo reports a non-fatal failure naming the question;
    // EXPECT_NONFATAL_FAILURE catches it, so this test itself passes.
    EXPECT_NONFATAL_FAILURE(answer = platformServices().askYesNo("Удалить?", "t"),
                            "unexpected question \"Удалить?\"");
    EXPECT_FALSE(answer); // and nothing is done on a question nobody answered
    platformServices().showMessage("Готово.", "t", MessageIcon::Information); // no question
    // The unanswered question is still on record, next to the plain message.
    EXPECT_EQ(fake.messages.size(), 2);
}

TEST(QtPlatformServices, ACommandLineThatDoesNotStartSaysWhy)
{
    QtPlatformServices services;
    const Result<void> started =
        services.startCommandLine("/nonexistent/examora-help --page 3", QString());
    ASSERT_FALSE(started.ok());
    EXPECT_TRUE(started.reason().contains("/nonexistent/examora-help"))
        << started.reason().toStdString();
    // A blank command line fails too, with a reason that is not empty.
    const Result<void> empty = services.startCommandLine("   ", QString());
    EXPECT_FALSE(empty.ok());
    EXPECT_FALSE(empty.reason().isEmpty());
}

TEST(QtPlatformServices, EnterAnswersTheDefaultButtonOfAQuestion)
{
    // The previous services are kept and put back at the end, so later tests find the ones they
    // had.
    std::unique_ptr<PlatformServices> previous =
        setPlatformServices(std::make_unique<QtPlatformServices>());
    // One row per button set, with what Return and Escape are each expected to answer: with
    // YesNoDefaultNo both give No, and with YesNoCancel Escape gives Cancel.
    struct Case
    {
        MessageButtons buttons;
        MessageAnswer enter;
        MessageAnswer escape;
    } cases[] = {
        {MessageButtons::YesNo, MessageAnswer::Yes, MessageAnswer::No},
        {MessageButtons::YesNoDefaultNo, MessageAnswer::No, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Yes, MessageAnswer::Cancel},
    };
    for (const Case& c : cases) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            // Labels a failure with the button set's number times 1000, plus 1 for Escape.
            SCOPED_TRACE(int(c.buttons) * 1000 + int(key == Qt::Key_Escape));
            bool pressed = false;
            // Runs once the box's event loop is going; if no modal widget exists then, pressed
            // stays false and the check below fails.
            QTimer::singleShot(0, [&] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    QTest::keyClick(box, key);
                    pressed = true;
                }
            });
            const MessageAnswer answer = platformServices().showMessage(
                "Прекратить?", "Тест", MessageIcon::Question, c.buttons);
            EXPECT_TRUE(pressed);
            EXPECT_EQ(answer, key == Qt::Key_Return ? c.enter : c.escape);
        }
    }
    setPlatformServices(std::move(previous));
}

// A name from a file that looks like markup is shown as it stands: as rich
// text an <img> naming a FIFO would block the program for ever.
TEST(QtPlatformServices, AMessageIsPlainTextWhateverItHolds)
{
    std::unique_ptr<PlatformServices> previous =
        setPlatformServices(std::make_unique<QtPlatformServices>());
    const QString text = R"(<img src="/nonexistent/fifo"> <b>Иванов</b>)";
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
    // Reads the formats and the label text from the live box, then closes it with Return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxFormat = box->textFormat();
        // qt_msgbox_label is the object name QMessageBox gives the label that holds its text.
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            labelFormat = label->textFormat();
            labelText = label->text();
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    platformServices().showMessage(text, "<b>Тест</b>", MessageIcon::Warning, MessageButtons::Ok);
    // The box, its label and the label's unchanged text are all checked, so markup in either text
    // or title is never interpreted.
    EXPECT_EQ(boxFormat, Qt::PlainText);
    EXPECT_EQ(labelFormat, Qt::PlainText);
    EXPECT_EQ(labelText, text);
}

TEST(QtPlatformServices, ABoxIsWideEnoughForItsTitle)
{
    std::unique_ptr<PlatformServices> previous =
        setPlatformServices(std::make_unique<QtPlatformServices>());
    const QString title = QStringLiteral("Основы информатики и вычислительной техники: зачёт");
    int boxWidth = 0;
    int titleWidth = 0;
    // The box's font, made bold, is used to measure how wide the title runs.
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxWidth = box->width();
            QFont bold = box->font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(title);
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    platformServices().showMessage(QStringLiteral("Ответ верный!"), title,
                                   MessageIcon::Information);
    ASSERT_GT(titleWidth, 0);
    // The box must be at least as wide as the title plus the room kTitleBarButtonsWidth leaves for
    // the title bar buttons.
    EXPECT_GE(boxWidth, titleWidth + kTitleBarButtonsWidth);
    setPlatformServices(std::move(previous));
}

TEST(PlatformServices, KeyDiskVolumesComeFromTheRootsInForce)
{
    QtPlatformServices services;
    // By default the user's removable volumes and the floppy mount point.
    EXPECT_EQ(services.keyDiskRoots().fixed, QStringList({"/media/floppy/"}));
    ASSERT_EQ(services.keyDiskRoots().parents.size(), 2);
    EXPECT_TRUE(services.keyDiskRoots().parents[0].startsWith("/media/"));
    EXPECT_TRUE(services.keyDiskRoots().parents[1].startsWith("/run/media/"));

    TempFolder media;
    media.makeFolder("ivan/STICK");
    // ivan/ goes in as a parent whose subfolders are volumes, and floppy/ as a fixed root; floppy/
    // was never made, so only ivan/STICK/ is listed, with its trailing slash.
    services.setKeyDiskRoots({{media.file("ivan/")}, {media.file("floppy/")}});
    EXPECT_EQ(services.keyDiskFolders(), QStringList({media.file("ivan/STICK/")}));
}

TEST(Colors, WindowsValuesAndSystemColours)
{
    // Windows values keep red in the low byte and blue in the third: 8388608 is 128 in the third
    // byte, so QColor(0, 0, 128), and 255 is pure red.
    EXPECT_EQ(colorFromWindowsValue(8388608), QColor(0, 0, 128));
    EXPECT_EQ(colorFromWindowsValue(255), QColor(255, 0, 0));
    // The other way: 0xDF + 0xDF * 256 + 0xFF * 65536 = 223 + 57088 + 16711680 = 16768991.
    EXPECT_EQ(windowsValueFromColor(QColor(0xDF, 0xDF, 0xFF)), 16768991);
    // A negative value names a system colour; this one is expected to follow the application
    // palette's Button colour.
    EXPECT_EQ(colorFromWindowsValue(-2147483633), QApplication::palette().color(QPalette::Button));
}

TEST(Fonts, SpecToFontAndBack)
{
    FontSpec spec = makeFont("Arial", 18, 16777215);
    spec.italic = true;
    const QFont font = fontFromSpec(spec);
    // 18 points at 96 pixels per inch: 18 * 96 / 72 = 24 pixels, which specFromFont keeps as the
    // negative height -24.
    EXPECT_EQ(font.pixelSize(), 24);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(fontColor(spec), QColor(Qt::white));
    const FontSpec back = specFromFont(font, Qt::white);
    EXPECT_EQ(back.size, 18);
    EXPECT_EQ(back.height, -24);
    EXPECT_TRUE(back.italic);
    EXPECT_EQ(back.color, 16777215);

    // Sizes are clamped: the largest int gives 1000 pixels and 0 gives 1.
    EXPECT_EQ(fontFromSpec(makeFont("Arial", 2147483647, 0)).pixelSize(), 1000);
    EXPECT_EQ(fontFromSpec(makeFont("Arial", 0, 0)).pixelSize(), 1);
}
