/*
 * Builds the text of a test file as a list of lines, for the tester tests to write into an
 * installation. testText lays out the header, then the question map, access, look and message
 * sections in a fixed order, and appends the lines that variantLines makes for each VariantSpec.
 * TestSpec, VariantSpec and AnswerSpec give every part a default, so a test overrides only the
 * fields it checks. singleChoice, multipleChoice and fixedMap fill in the usual shapes of variants
 * and maps.
 */
#pragma once
// Test texts for the tester's core tests, built from a few parts so that
// each test states only what it is about.

#include <QString>
#include <QStringList>

namespace examora::testing {

// One answer of a variant; variantLines writes each field as its own "!>" line, in the order text,
// score, reaction.
struct AnswerSpec
{
    QString text;
    QString score;
    QString reaction;
};

// By default a variant has a one-line question and no answers, and its tail closes it with the
// layout section; tests append help lines to the tail.
struct VariantSpec
{
    QString id;
    QStringList textLines = {QStringLiteral("Вопрос")};
    bool multiple = false;
    QList<AnswerSpec> answers = {};
    // The windows tests expect a question window of 600 x 300 at 100 % scale, matching the first
    // two numbers after the layout heading.
    QStringList tail = {QStringLiteral("%>Оформление:"), QStringLiteral("600"),
                        QStringLiteral("300"), QStringLiteral("16768991")};
};

// The defaults give an open test with a one-row question map and a score indicator; variants
// starts empty, so each test fills it.
struct TestSpec
{
    QString title = QStringLiteral("Проверка");
    bool withColours = true;
    QStringList map = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1<,>")};
    QStringList access = {QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("+>ГРУППЫ:"),
                          QStringLiteral("+>ПЕРСОНЫ:")};
    QStringList look = {QStringLiteral("+>ИНДИКАТОР БАЛЛОВ")};
    QStringList messages = {QStringLiteral("+")}; // empty: no "=>СООБЩЕНИЯ" section
    QList<VariantSpec> variants;
};

// Each question line gets a "?>" prefix and each answer three "!>" lines. The "MultiVariant" line
// is written only for multiple choice, and it sits between the question text and the answers' font
// line.
inline QStringList variantLines(const VariantSpec& v)
{
    QStringList lines = {QStringLiteral("->Вопрос id: ") + v.id,
                         QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----"),
                         QStringLiteral("Left"), QStringLiteral("100")};
    for (const QString& line : v.textLines)
        lines << QStringLiteral("?>") + line;
    if (v.multiple)
        lines << QStringLiteral("MultiVariant");
    lines << QStringLiteral("/\\ШРИФТ/\\0<,>-19<,>Arial<,>14<,>----") << QStringLiteral("28");
    for (const AnswerSpec& a : v.answers)
        lines << QStringLiteral("!>") + a.text << QStringLiteral("!>") + a.score
              << QStringLiteral("!>") + a.reaction;
    lines << v.tail;
    return lines;
}

// The two colour lines are written only when withColours is set, and the message section only when
// messages is not empty; all other sections are always present.
inline QStringList testText(const TestSpec& spec)
{
    QStringList lines = {
        QStringLiteral("=>ТЕСТ"), spec.title,
        QStringLiteral("+"),      QStringLiteral("/\\ШРИФТ/\\16777215<,>-24<,>Arial<,>18<,>+---"),
        QStringLiteral("25"),     QStringLiteral("30"),
        QStringLiteral("+"),      QStringLiteral("0"),
        QStringLiteral("2"),      QString()};
    if (spec.withColours)
        lines << QStringLiteral("255") << QStringLiteral("0");
    lines << QStringLiteral("=>КАРТА ВОПРОСОВ") << spec.map;
    lines << QStringLiteral("=>ДОСТУП") << spec.access;
    lines << QStringLiteral("=>ОБЩИЙ ВИД") << spec.look;
    if (!spec.messages.isEmpty())
        lines << QStringLiteral("=>СООБЩЕНИЯ") << spec.messages;
    lines << QStringLiteral("=>ВОПРОСЫ");
    for (const VariantSpec& v : spec.variants)
        lines << variantLines(v);
    return lines;
}

// A single choice variant whose answers score the given values, "Ответ 1", "Ответ 2", ...
inline VariantSpec singleChoice(const QString& id, const QStringList& scores,
                                const QString& reaction = QString())
{
    VariantSpec v;
    v.id = id;
    v.textLines = {QStringLiteral("Вопрос ") + id};
    // Answers are numbered from 1, and every answer shares the same reaction, which is empty by
    // default.
    for (int i = 0; i < scores.size(); ++i)
        v.answers.append({QStringLiteral("Ответ %1").arg(i + 1), scores[i], reaction});
    return v;
}

inline VariantSpec multipleChoice(const QString& id, const QStringList& scores)
{
    // Same texts and scores as singleChoice, but with no reaction.
    VariantSpec v = singleChoice(id, scores);
    v.multiple = true;
    return v;
}

// A map-mode question map with one id per row: "1<,>", "2<,>", ...
inline QStringList fixedMap(const QStringList& ids)
{
    // The second line is the row count. An empty id gives an empty row rather than "<,>", so {"1",
    // "2"} gives "1", "2", "1<,>", "2<,>".
    QStringList map = {QStringLiteral("1"), QString::number(ids.size())};
    for (const QString& id : ids)
        map << (id.isEmpty() ? QString() : id + QStringLiteral("<,>"));
    return map;
}

} // namespace examora::testing
