// A test text of any content taken by the tester: loading it and running an
// attempt over it (answers, confirmation, tabs, ticks, break off) must never
// crash, hang or read past the text.

#include "tester/core/attempt.h"
#include "tester/core/test_run.h"

#include "common/core/number_list_file.h"

#include <QRandomGenerator>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile file = examora::decodeNumberListContent(content, "fuzz.tst");
    if (!file.ok())
        return 0;
    QRandomGenerator random(size);
    examora::tester::LoadOutcome loaded =
        examora::tester::LoadTestRun("/nonexistent/fuzz.tst", file.lines, random);
    if (!loaded.ok())
        return 0;
    examora::tester::Attempt attempt(std::move(*loaded.run), examora::LoginSession(),
                                     [](const QString&) { return false; });
    attempt.start();
    for (int step = 0; step < 8 && attempt.running(); ++step) {
        attempt.toggleMark(step % 3);
        attempt.confirm();
        attempt.activateRow(step % 2);
        attempt.selectTab(step % 2);
        attempt.tick();
    }
    if (attempt.running())
        attempt.breakOff();
    attempt.report();
    return 0;
}
