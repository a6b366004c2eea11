#pragma once
// An attempt at a test written into a temporary tests folder, with its result
// file written after every outcome that asks for it, as the test window does.

#include "test_texts.h"
#include "tests/support/temp_folder.h"

#include "tester/core/attempt.h"
#include "tester/core/result_file.h"
#include "tester/core/test_run.h"

#include "common/core/login_session.h"
#include "common/core/number_list_file.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRandomGenerator>

#include <optional>

namespace examora::testing {

inline const QString kStudentKeyFile = QStringLiteral("00012345.KEY");

inline LoginSession student()
{
    LoginSession session;
    session.keyFileName = kStudentKeyFile;
    session.userName = "Иванов И.И.";
    session.group = "ИТ-11";
    session.role = "Студент";
    return session;
}

class AttemptSetup
{
public:
    // Writes the test as TESTS/T.TST beside an empty RESULT folder; the clock
    // stands at `start` for every write.
    AttemptSetup(const TestSpec& spec, const QDateTime& start) : now(start)
    {
        m_testPath = m_folder.writeEncoded("TESTS/T.TST", testText(spec));
        m_folder.makeFolder("RESULT");
    }

    // Loads the test and makes a fresh attempt of the student with the name
    // of its result file; false when the test does not load.
    bool load(int seed)
    {
        QRandomGenerator random(seed);
        tester::LoadOutcome loaded = tester::LoadTestRunFromFile(m_testPath, random);
        if (!loaded.ok())
            return false;
        m_attempt.emplace(std::move(*loaded.run), student());
        m_resultPath = tester::ChooseResultFileName(results(), kStudentKeyFile);
        return true;
    }

    // Writes the result file when the outcome asks for it.
    tester::AttemptOutcome apply(tester::AttemptOutcome outcome)
    {
        if (outcome.resultFile) {
            EXPECT_TRUE(tester::WriteResultFile(m_resultPath, *outcome.resultFile, now));
        }
        return outcome;
    }

    tester::Attempt& attempt() { return *m_attempt; }
    QString testPath() const { return m_testPath; }
    QString results() const { return m_folder.file("RESULT/"); }
    QString resultPath() const { return m_resultPath; }
    QStringList resultLines() const
    {
        return readNumberListFile(m_resultPath, FileKind::ResultFile).lines;
    }

    QDateTime now;

protected:
    TempFolder m_folder;
    QString m_testPath;
    QString m_resultPath;
    std::optional<tester::Attempt> m_attempt;
};

} // namespace examora::testing
