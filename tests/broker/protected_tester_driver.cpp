// The tester program with its real windows and message boxes, run by a
// student in a protected installation: it chooses its mode itself, logs in
// through the login dialog, starts the first catalogue row and answers each
// question with the keys a student presses (a row's number and Enter; for a
// multiple choice question the rows' numbers with Space, then Ctrl+Enter). Each
// message box is read and closed with Enter.
//
//   protected_tester_driver FOLDER PASSWORD ANSWERS...
//     ANSWERS: one per question, "2" or "1+3" (rows, 1-based).
//   prints "mode<TAB>protected|direct", "box<TAB>text" for each message box,
//   "result<TAB>path" and "answered<TAB>n" at the end, and the results
//   window's summary lines as "summary<TAB>line". Exit 0 once the attempt
//   ended; 3 no test listed, 4 no attempt started, 5 nothing ended in time.

#include "tester/ui/results_window.h"
#include "tests/tester/driver_start.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>

using namespace examora;
using namespace examora::tester;

namespace {

// The keys that answer a question with `rows` ("2" or "1+3").
void pressAnswer(QWidget* answers, const QString& rows, bool multipleChoice)
{
    const QStringList chosen = rows.split(u'+');
    for (const QString& row : chosen) {
        QTest::keyClicks(answers, row);
        QTest::keyClick(answers, multipleChoice ? Qt::Key_Space : Qt::Key_Return);
    }
    if (multipleChoice)
        QTest::keyClick(answers, Qt::Key_Return, Qt::ControlModifier);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    const QStringList args = application.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    QDir::setCurrent(args[0]);
    const QStringList answers = args.mid(2);

    TesterProgram program;
    printField(QStringLiteral("mode"),
               program.protectedMode() ? QStringLiteral("protected") : QStringLiteral("direct"));
    if (const int failed = logInAndStartFirstTest(program, args[1]))
        return failed;
    TestWindow* window = program.testWindow();

    int answered = -1;     // the question whose keys were pressed last
    bool pressing = false; // keys are being pressed (a box may open meanwhile)
    int waitedForResults = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            box && box->isVisible()) {
            printField(QStringLiteral("box"), box->text());
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        const AttemptDriver* attempt = window->attempt();
        if (pressing)
            return;
        if (!attempt->running()) {
            // The results window follows the end, once the catalogue is active again.
            if (!program.resultsWindow()->isVisible() && ++waitedForResults < 40)
                return;
            watch.stop();
            printField(QStringLiteral("result"), window->resultFilePath());
            printField(QStringLiteral("answered"), QString::number(attempt->answeredCount()));
            if (program.resultsWindow()->isVisible()) {
                for (const QString& line : program.resultsWindow()->summaryLines())
                    printField(QStringLiteral("summary"), line);
            }
            application.exit(0);
            return;
        }
        const int next = attempt->answeredCount();
        if (!attempt->questionShown() || next == answered || next >= answers.size())
            return;
        answered = next;
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("StringGrid4"));
        const bool multipleChoice = attempt->currentView().multipleChoice;
        pressing = true;
        // Pressed from a timer of its own: a box the keys open runs its own
        // event loop, in which this watch must go on (a timer never fires
        // again while its own call is still running).
        QTimer::singleShot(0, grid, [&pressing, grid, rows = answers[next], multipleChoice] {
            pressAnswer(grid, rows, multipleChoice);
            pressing = false;
        });
    });
    watch.start(50);
    QTimer::singleShot(60000, &application, [&application] { application.exit(5); });
    return application.exec();
}
