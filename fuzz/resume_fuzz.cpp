// A result file of any content offered for resumption: reading it back,
// rebuilding the attempt over a small test with the ids it names and going
// on with it must never crash, hang or read past the file.

#include "tester/core/attempt.h"
#include "tester/core/resumption.h"

#include "common/core/number_list_file.h"

#include <cstdint>

namespace {

// Two questions, drawn at random, ten minutes.
const QStringList kTest = QStringLiteral(R"(=>ТЕСТ
Тест
+
/\ШРИФТ/\0<,>-24<,>Arial<,>18<,>+---
25
30
+
0
2

255
0
=>КАРТА ВОПРОСОВ
-
2
=>ДОСТУП
-
+
=>ОБЩИЙ ВИД
+>КОНТРОЛЬ ВРЕМЕНИ
0
10
+
=>ВОПРОСЫ
->Вопрос id: 1
/\ШРИФТ/\0<,>-19<,>Arial<,>14<,>----
Left
100
?>Первый
/\ШРИФТ/\0<,>-19<,>Arial<,>14<,>----
28
!>Да
!>1
!>
!>Нет
!>0
!>
->Вопрос id: 2
/\ШРИФТ/\0<,>-19<,>Arial<,>14<,>----
Left
100
?>Второй
MultiVariant
/\ШРИФТ/\0<,>-19<,>Arial<,>14<,>----
28
!>А
!>0,5
!>)")
                              .split(u'\n');

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace examora::tester;
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::NumberListFile file = examora::decodeNumberListContent(content, "fuzz.000");
    if (!file.ok())
        return 0;
    const std::optional<StoredResult> stored = parseResultFileLines(file.lines);
    if (!stored)
        return 0;
    const QDateTime now(QDate(2024, 1, 1), QTime(12, 0));
    const CatalogueRow row{1, "Тест", "/nonexistent/fuzz.tst"};
    Resumption resumption = rebuildAttempt(*stored, row, kTest, examora::LoginSession(),
                                           examora::Accommodations(), QString(), now);
    if (!resumption.run)
        return 0;
    Attempt attempt(
        std::move(*resumption.run), examora::LoginSession(), [](const QString&) { return false; },
        resumption.point);
    attempt.resume();
    for (int step = 0; step < 8 && attempt.running(); ++step) {
        attempt.activateRow(step % 2);
        attempt.confirm();
        attempt.tick();
    }
    attempt.report();
    return 0;
}
