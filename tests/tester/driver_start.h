#pragma once
// The start both tester driver programs make: log in with the password typed
// into the login window and start the first test of the catalogue.

#include "tester/ui/catalogue_window.h"
#include "tester/ui/test_window.h"
#include "tester/ui/tester_program.h"

#include "common/ui/login_dialog.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

namespace examora::tester {

// One line "name<TAB>value" on standard output, at once: the test reads the
// driver's lines while it runs.
inline void printField(const QString& name, const QString& value)
{
    QTextStream out(stdout);
    out << name << '\t' << value << '\n';
    out.flush();
}

// 0 when the attempt runs; 3 when the catalogue lists no test, 4 when no attempt started.
inline int logInAndStartFirstTest(TesterProgram& program, const QString& password)
{
    program.start();
    auto* edit = program.login()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QTest::keyClicks(edit, password);
    QTest::keyClick(edit, Qt::Key_Return);
    if (program.catalogue()->rows().isEmpty())
        return 3;
    program.catalogue()->grid()->setCurrentCell(0, 1);
    program.catalogue()->startChosenRow();
    return program.testWindow()->attempt() ? 0 : 4;
}

} // namespace examora::tester
