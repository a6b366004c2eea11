// The tester program driven from outside, as a process of its own, so that a
// test can kill it in the middle of an attempt and start it again. It runs in
// an installation folder on the offscreen platform, logs in through the login
// dialog and starts the first catalogue row; resuming answers Yes to going on
// with the interrupted attempt.
// Its clock starts at NOW and moves one second with every tick.
//
//   tester_process_driver FOLDER PASSWORD NOW start TICKS
//     ticks TICKS seconds, answers the first question with its first answer,
//     prints "result<TAB>path" and waits to be killed.
//   tester_process_driver FOLDER PASSWORD NOW resume
//     prints every message box, the result file, the question, the score and
//     the time shown, then answers the question on screen and ends.

#include "tester/ui/catalogue_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"
#include "tests/tester/driver_start.h"

#include "common/core/login_session.h"
#include "common/ui/login_dialog.h"
#include "common/ui/question_screen.h"
#include "tests/support/fake_platform_services.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>

#include <unistd.h>

using namespace examora;
using namespace examora::tester;

namespace {

QString labelText(QWidget* window, const char* name)
{
    const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.size() < 4)
        return 2;
    QDir::setCurrent(args[0]);
    QDateTime now = QDateTime::fromString(args[2], Qt::ISODate);
    const QString action = args[3];
    FakePlatformServices& platform = installFakePlatformServices();
    if (action == QLatin1String("resume"))
        platform.answers.enqueue(MessageAnswer::Yes); // go on with the interrupted attempt

    TesterProgram program;
    program.setClock([&now] { return now; });
    if (const int failed = logInAndStartFirstTest(program, args[1]))
        return failed;
    TestWindow* window = program.testWindow();

    if (action == QLatin1String("start")) {
        for (int tick = 0; tick < args.value(4).toInt(); ++tick) {
            now = now.addSecs(1);
            window->clockTick();
        }
        Q_EMIT window->screen()->answerActivated(0);
        printField(QStringLiteral("result"), window->resultFilePath());
        for (;;)
            pause(); // no event loop: nothing more happens until the kill
    }

    for (const RecordedMessage& message : platform.messages)
        printField(QStringLiteral("message"),
                   message.text.section(u'\n', 0, 0)); // first lines only
    printField(QStringLiteral("result"), window->resultFilePath());
    printField(QStringLiteral("question"),
               window->findChild<QTextEdit*>(QStringLiteral("Memo1"))->toPlainText());
    printField(QStringLiteral("score"), labelText(window, "Label4"));
    printField(QStringLiteral("time"), labelText(window, "Label3"));
    now = now.addSecs(1);
    window->clockTick();
    Q_EMIT window->screen()->answerActivated(0);
    return 0;
}
