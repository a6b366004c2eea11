// Importing a GIFT bank of 10,000 questions (500 categories of 20) into a new
// test and writing it, against the floor of reading the file and splitting
// it into lines, both measured in each iteration.

#include "../ratio_to_floor.h"

#include "common/core/file_io.h"
#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_readers.h"
#include "editor/core/test_editor.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace examora;
using namespace examora::editor;
using namespace examora::editor::banks;

namespace {

// Every 20th question (0, 20, 40 and so on) opens category i / 20, so 10,000 questions give 500
// categories of 20. For question 7 the right answer is 8, the wrong ones are 9 and 10, and 7
// carries a -50% weight.
QByteArray giftBank(int questions)
{
    QByteArray bank;
    for (int i = 0; i < questions; ++i) {
        if (i % 20 == 0)
            bank += "$CATEGORY: $course$/top/Раздел " + QByteArray::number(i / 20) + "\n\n";
        const QByteArray n = QByteArray::number(i);
        bank += "// вопрос " + n + "\n::Вопрос " + n + "::Сколько будет " + n +
                " + 1? Выберите один ответ из четырёх. {\n"
                "\t=" +
                QByteArray::number(i + 1) +
                "#Верно, молодец\n"
                "\t~" +
                QByteArray::number(i + 2) +
                "#Нет, на единицу больше\n"
                "\t~%-50%" +
                QByteArray::number(i) +
                "#Нет\n"
                "\t~" +
                QByteArray::number(i + 3) + "\n}\n\n";
    }
    return bank;
}

// The bank file and the saved test share one temporary folder, which also serves as the persons
// and tests folders.
void BM_GiftImport10000(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bank.gift"));
    // Without the file every iteration would time a failed read, so the run stops here.
    if (!writeFileAtomically(path, giftBank(10000)))
        qFatal("cannot write %s", qPrintable(path));
    const QString tests = folder.path() + u'/';
    EditorEnvironment environment;
    environment.user.role = QStringLiteral("Администратор");
    environment.personsFolder = tests;
    environment.testsFolder = tests;
    qint64 importNs = 0;
    qint64 floorNs = 0;
    int variants = 0;
    bool saved = false;
    // Each timed part reads the file itself, so the floor and the import each pay for one read per
    // iteration.
    for (auto _ : state) {
        floorNs += bench::elapsedNs([&] {
            const FileContent content = readWholeFile(path, kBankFileKind);
            QStringList lines = decodeBankText(content.bytes).split(u'\n');
            benchmark::DoNotOptimize(lines);
        });
        importNs += bench::elapsedNs([&] {
            const FileContent content = readWholeFile(path, kBankFileKind);
            const BankReadResult bank = readBank(BankFormat::Gift, content.bytes);
            // A new editor in every iteration makes each import start from a fresh test.
            TestEditor editor(environment);
            const ImportPlan plan = planImport(bank, {}, editor.document().variant);
            // The count of returned ids stands for the imported variants and is kept only from the
            // last iteration.
            variants = int(applyImport(editor, plan, true).ids.size());
            // Only the last save's outcome reaches the check after the loop.
            saved = editor.saveTestFile(tests + QStringLiteral("bank.tst")).ok();
        });
    }
    if (variants != 10000)
        state.SkipWithError("not every question was imported");
    if (!saved)
        state.SkipWithError("the imported test was not saved");
    // Three iterations totalling 900,000,000 ns give an import_ms of 300.
    state.counters["import_ms"] = double(importNs) / 1e6 / double(state.iterations());
    bench::reportRatioToFloor(state, importNs, floorNs, "ms");
}

// One line of 10 MB in each format (a question with 400,000 answers in GIFT,
// a question text in Aiken, an HTML text in Moodle XML): read in time linear
// in its size, measured against the same floor.
void BM_TenMegabyteLine(benchmark::State& state)
{
    QByteArray gift = "::Длинный::Вопрос {=да";
    // The loop stops at the first size at or past 10,000,000 bytes, so the line overshoots by less
    // than one answer.
    while (gift.size() < 10'000'000)
        gift += " ~нет#отзыв";
    gift += "}\n";
    QByteArray aiken = "Вопрос " + QByteArray(10'000'000, 'x') + "\nA) да\nB) нет\nANSWER: A\n";
    QByteArray html;
    // Every piece is entity-escaped, so the text element holds one unbroken run of escaped markup.
    while (html.size() < 10'000'000)
        html += "&lt;b&gt;слово&lt;/b&gt;&amp;nbsp;";
    const QByteArray xml = "<quiz><question type=\"multichoice\"><questiontext><text>" + html +
                           "</text></questiontext><answer fraction=\"100\"><text>a</text></answer>"
                           "<answer fraction=\"0\"><text>b</text></answer></question></quiz>";
    const std::pair<BankFormat, const QByteArray*> inputs[] = {
        {BankFormat::Gift, &gift}, {BankFormat::Aiken, &aiken}, {BankFormat::MoodleXml, &xml}};
    qint64 readNs = 0;
    qint64 floorNs = 0;
    bool allRead = true;
    for (auto _ : state) {
        // Floor and read alternate format by format, so both sums cover all three inputs in every
        // iteration.
        for (const auto& [format, bytes] : inputs) {
            floorNs += bench::elapsedNs([&] {
                QStringList lines = decodeBankText(*bytes).split(u'\n');
                benchmark::DoNotOptimize(lines);
            });
            readNs += bench::elapsedNs([&] {
                const BankReadResult bank = readBank(format, *bytes);
                // Once any reader fails or yields other than one question, the flag stays false
                // for the rest of the run.
                allRead = allRead && bank.ok && bank.questions.size() == 1;
                // The plan is made against an empty target variant.
                const ImportPlan plan = planImport(bank, {}, {});
                benchmark::DoNotOptimize(plan);
            });
        }
    }
    if (!allRead)
        state.SkipWithError("a reader refused its long line");
    bench::reportRatioToFloor(state, readNs, floorNs, "ms");
}

} // namespace

BENCHMARK(BM_TenMegabyteLine)->Unit(benchmark::kMillisecond)->UseRealTime();
// The import runs for at least two seconds of measurement in wall-clock time.
BENCHMARK(BM_GiftImport10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
