// The tester program with its real message boxes, for a test that resets the
// machine while the reaction box of an answer is on screen. It runs in an
// installation folder on the platform it is given (xcb under Xvfb), logs in
// through the login dialog, starts the first catalogue row and answers the
// first question with its first answer by Enter on the answers grid. Its
// clock stands at NOW and moves five seconds before the answer.
//
//   tester_reset_driver FOLDER PASSWORD NOW
//     prints "result<TAB>path" once the attempt runs and "box<TAB>text" once a
//     message box is on screen, then waits in that box until it is killed.

#include "tester/ui/catalogue_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"
#include "tests/tester/driver_start.h"

#include "common/ui/login_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

using namespace examora;
using namespace examora::tester;

namespace {

// The message box on screen, if any: mapped and exposed by the X server.
const QMessageBox* boxOnScreen()
{
    const auto* box = qobject_cast<const QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
        return nullptr;
    return box;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const QStringList args = application.arguments().mid(1);
    if (args.size() != 3)
        return 2;
    QDir::setCurrent(args[0]);
    QDateTime now = QDateTime::fromString(args[2], Qt::ISODate);

    TesterProgram program;
    program.setClock([&now] { return now; });
    if (const int failed = logInAndStartFirstTest(program, args[1]))
        return failed;
    TestWindow* window = program.testWindow();
    printField(QStringLiteral("result"), window->resultFilePath());

    QTimer watch;
    bool reported = false;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&reported] {
        if (const QMessageBox* box = boxOnScreen(); box && !reported) {
            reported = true;
            printField(QStringLiteral("box"), box->text());
        }
    });
    watch.start(20);
    QTimer::singleShot(0, window, [window, &now] {
        auto* answers = window->findChild<QTableWidget*>(QStringLiteral("StringGrid4"));
        if (!answers)
            return;
        now = now.addSecs(5);
        answers->setCurrentCell(0, answers->columnCount() - 1);
        QTest::keyClick(answers, Qt::Key_Return);
    });
    return application.exec();
}
