// One generation of a large test: N variants of 10 answers each (about 26
// lines per variant), the current variant in the middle of the text.

#include "editor/core/test_text_generator.h"

#include <benchmark/benchmark.h>

using namespace examora;
using namespace examora::editor;

namespace {

QuestionVariantFields variantWithTenAnswers(int id)
{
    QuestionVariantFields variant;
    variant.id = QString::number(id);
    variant.questionText = {QStringLiteral("Вопрос номер %1 о чём-нибудь важном?").arg(id)};
    for (int answer = 0; answer < 10; ++answer)
        variant.answers.append(AnswerRow{QStringLiteral("Ответ %1").arg(answer),
                                         QString::number(answer % 3),
                                         QStringLiteral("Ответ верный!")});
    return variant;
}

// The document and the text of a test of `variants` variants, with the map filled.
struct LargeTest
{
    EditorDocument document;
    QStringList text;
};

LargeTest makeLargeTest(int variants)
{
    LargeTest test;
    QStringList ids;
    for (int id = 1; id <= variants; ++id) {
        test.document.variant = variantWithTenAnswers(id);
        test.text = generateTestText(test.document, test.text).text;
        ids.append(QString::number(id));
    }
    test.document.map.resize(variants, 1);
    test.document.map.autoFill(ids);
    test.document.variant = variantWithTenAnswers(variants / 2);
    test.text = generateTestText(test.document, test.text).text;
    return test;
}

void BM_Generation(benchmark::State& state)
{
    const LargeTest test = makeLargeTest(int(state.range(0)));
    for (auto _ : state) {
        GenerationResult result = generateTestText(test.document, test.text);
        benchmark::DoNotOptimize(result);
    }
    state.counters["lines"] = double(test.text.size());
}

} // namespace

BENCHMARK(BM_Generation)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
