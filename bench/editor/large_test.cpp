/*
 * Builds the shared large test by making each variant current in turn and regenerating the text
 * from the previous one, then filling the map with all their ids and regenerating once more with a
 * middle variant current.
 */
#include "large_test.h"

#include "editor/core/test_text_generator.h"

namespace examora::editor {

namespace {

// The ten answers share one text pattern; the second field cycles through "0", "1", "2", so answer
// 4 gets "1".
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

} // namespace

LargeTest makeLargeTest(int variants)
{
    LargeTest test;
    QStringList ids;
    // Each pass makes variant `id` current and generates again from the text so far.
    for (int id = 1; id <= variants; ++id) {
        test.document.variant = variantWithTenAnswers(id);
        test.text = generateTestText(test.document, test.text).text;
        ids.append(QString::number(id));
    }
    test.document.map.resize(variants, 1);
    test.document.map.autoFill(ids);
    // With 1000 variants the current one is 500; with one variant it is 0, which is not among the
    // filled ids.
    test.document.variant = variantWithTenAnswers(variants / 2);
    test.text = generateTestText(test.document, test.text).text;
    return test;
}

} // namespace examora::editor
