/*
 * Builds one throwaway installation on disk for every tester benchmark in a binary to share.
 * InstallationFolders makes a temporary root holding TESTS and RESULT. Installation extends it by
 * generating the test files through testLines and the result files through WriteResultFile, then
 * listing them back. installation() keeps a single static instance, so the slow setup runs on the
 * first call only. student() returns a session whose group is the group the tests limit to three
 * attempts and whose key file shares the 00000003 base name of every result file.
 */
#pragma once
// What the tester's benchmarks share: test texts of any size, the folders of
// an installation, an installation of 1,000 tests with a student's 300 result
// files, and the report of a time against its floor.

#include "bench/ratio_to_floor.h"
#include "tester/core/catalogue.h"
#include "tester/core/result_file.h"

#include "common/core/folder_listing.h"
#include "common/core/login_session.h"
#include "common/core/number_list_file.h"
#include "common/core/test_format.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace examora::tester::bench {

// The tests are spread by t % kSubfolders over folders "Раздел 0" to "Раздел 9", so each folder
// holds 100 tests.
inline constexpr int kTests = 1000;
inline constexpr int kSubfolders = 10;
// The result files are named 00000003.000 to 00000003.299.
inline constexpr int kResultFiles = 300;
// The same group appears in each test's access section, limited by limitedTakeText(3), and in
// student(), so the student falls under that limit.
inline const QString kGroup = QStringLiteral("ИТ-11");

// Any write failure ends the process through qFatal, so no benchmark ever times a partly written
// installation.
inline void writeLines(const QString& path, const QStringList& lines)
{
    if (!writeNumberListFile(path, lines))
        qFatal("cannot write %s", qPrintable(path));
}

// A question is 22 + textLines lines: a 4-line head, the text lines, a font line and a number,
// four answers of three lines each (text, a flag built from a == 0, reaction), and a 4-line layout
// block.
inline QStringList variantBlock(int id, int textLines)
{
    QStringList lines = {QStringLiteral("->Вопрос id: %1").arg(id),
                         QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----"),
                         QStringLiteral("Left"), QStringLiteral("100")};
    for (int i = 0; i < textLines; ++i)
        lines << QStringLiteral("?>Текст вопроса номер %1, строка %2 из нескольких").arg(id).arg(i);
    lines << QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----") << QStringLiteral("28");
    for (int a = 0; a < 4; ++a)
        lines << QStringLiteral("!>Вариант ответа %1").arg(a) << QStringLiteral("!>%1").arg(a == 0)
              << QStringLiteral("!>Ответ неверный!");
    lines << QStringLiteral("%>Оформление:") << QStringLiteral("600") << QStringLiteral("300")
          << QStringLiteral("16768991");
    return lines;
}

// A test of `questions` map rows (one variant each), limited to 3 attempts for the group.
inline QStringList testLines(const QString& title, int questions, int textLines)
{
    // The header ends with a question map of one row holding `questions` entries, written as
    // "1<,>" to "N<,>".
    QStringList lines = {QStringLiteral("=>ТЕСТ"),
                         title,
                         QStringLiteral("+"),
                         QStringLiteral("/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---"),
                         QStringLiteral("25"),
                         QStringLiteral("25"),
                         QStringLiteral("+"),
                         QStringLiteral("0"),
                         QStringLiteral("1"),
                         QString(),
                         QStringLiteral("15532031"),
                         QStringLiteral("8388608"),
                         QStringLiteral("=>КАРТА ВОПРОСОВ"),
                         QStringLiteral("1"),
                         QString::number(questions)};
    for (int q = 1; q <= questions; ++q)
        lines << QString::number(q) + QStringLiteral("<,>");
    // The access section has 14 lines, so with 7 questions of 3 text lines a test is 15 + 7 + 14 +
    // 7 × 25 = 211 lines.
    lines << QStringLiteral("=>ДОСТУП") << QStringLiteral("-") << QStringLiteral("-")
          << QStringLiteral("+>ГРУППЫ:") << QStringLiteral("->ЭК-21")
          << QStringLiteral("->может сдавать сколько угодно") << QStringLiteral("->") + kGroup
          << QStringLiteral("->") + limitedTakeText(3) << QStringLiteral("+>ПЕРСОНЫ:")
          << QStringLiteral("=>ОБЩИЙ ВИД") << QStringLiteral("+>ИНДИКАТОР БАЛЛОВ")
          << QStringLiteral("=>СООБЩЕНИЯ") << QStringLiteral("+") << QStringLiteral("=>ВОПРОСЫ");
    for (int q = 1; q <= questions; ++q)
        lines << variantBlock(q, textLines);
    return lines;
}

// A temporary installation's tests and results folders, both made.
struct InstallationFolders
{
    // dir must stay the first member, because members are initialised in declaration order and
    // root, tests and results all read dir.path().
    QTemporaryDir dir;
    // The trailing slash lets the folder names and file names below be appended directly.
    QString root = dir.path() + u'/';
    QString tests = root + QStringLiteral("TESTS/");
    QString results = root + QStringLiteral("RESULT/");

    // QTemporaryDir removes the whole tree, both folders included, when the object is destroyed.
    InstallationFolders()
    {
        QDir().mkpath(tests);
        QDir().mkpath(results);
    }
};

struct Installation : InstallationFolders
{
    QStringList allFiles; // every test and result file, for the floor
    // The sum of the sizes of allFiles, reported as the benchmarks' MB counter.
    qint64 bytes = 0;

    Installation()
    {
        QStringList testPaths;
        for (int t = 0; t < kTests; ++t) {
            // For example, t = 23 gives "Раздел 3/TEST0023.TST".
            const QString folder = tests + QStringLiteral("Раздел %1/").arg(t % kSubfolders);
            QDir().mkpath(folder);
            const QString path =
                folder + QStringLiteral("TEST%1.TST").arg(t, 4, 10, QLatin1Char('0'));
            // 7 questions of 3 text lines: about 210 lines.
            writeLines(path, testLines(QStringLiteral("Тест номер %1").arg(t), 7, 3));
            testPaths << path;
        }
        for (int r = 0; r < kResultFiles; ++r) {
            ResultFileState state;
            // 7 and 1000 share no factor and r stays below 1000, so the 300 result files point at
            // 300 different tests; r = 150 gives test 1050 % 1000 = 50.
            state.testFilePath = testPaths[(r * 7) % kTests];
            state.title = QStringLiteral("Тест");
            state.closed = true;
            state.userName = QStringLiteral("Студент Студентов");
            state.group = kGroup;
            // Each result file is closed and has 10 positions, all answered, with one five-field
            // row each.
            state.positions = 10;
            state.answered = 10;
            for (int q = 1; q <= 10; ++q)
                state.rows.append(
                    {QString::number(q), QStringLiteral("Текст вопроса номер %1").arg(q),
                     QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0:00:05")});
            const QString path =
                results + QStringLiteral("00000003.%1").arg(r, 3, 10, QLatin1Char('0'));
            if (!WriteResultFile(path, state, QDateTime::currentDateTime()))
                qFatal("cannot write a result file");
        }
        // allFiles is filled by listing the folders back, not from testPaths, so it holds exactly
        // what the listings find.
        for (const QString& folder : catalogueFolders(tests))
            for (const QString& name : listMatchingFiles(folder + QStringLiteral("*.TST")))
                allFiles << folder + name;
        for (const QString& name : listMatchingFiles(results + QStringLiteral("*")))
            allFiles << results + name;
        for (const QString& path : allFiles)
            bytes += QFileInfo(path).size();
    }
};

// The function-local static is built on the first call, with initialisation the language
// guarantees to run once, and lives until the program exits.
inline Installation& installation()
{
    static Installation instance;
    return instance;
}

// Only the role, the group and the key file name are set; every other field keeps its default.
inline LoginSession student()
{
    LoginSession session;
    session.role = QStringLiteral("Студент");
    session.group = kGroup;
    session.keyFileName = QStringLiteral("00000003.KEY");
    return session;
}

using examora::bench::elapsedNs;
using examora::bench::reportRatioToFloor;

} // namespace examora::tester::bench
