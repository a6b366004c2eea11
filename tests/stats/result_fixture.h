#pragma once
// Result files for the statistics tests, laid out as the tester writes them.

#include "stats/core/result_list.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace examora::stats::fixtures {

struct ResultFixture
{
    QString testPath = QStringLiteral("/data/TESTS/DEMO.TST");
    QString title = QStringLiteral("Демонстрационный тест");
    QString state = QStringLiteral("ЗАКРЫТ");
    QString name = QStringLiteral("Сидоров Пётр");
    QString group = QStringLiteral("ИТ-11");
    QString answered = QStringLiteral("7");
    QString questions = QStringLiteral("10");
    QString points = QStringLiteral("12,5");
    QString maxPoints = QStringLiteral("20");
    QString spent = QStringLiteral("0:12:00");
    QString limit = QStringLiteral("0:30:00");
    QString writtenAt = QStringLiteral("05.03.2024 10:00:00");
    // Each block: VariantId, question text, points, maximum points, time.
    QList<QStringList> blocks;
    // Record lines beyond this count are dropped (a file cut short).
    int keepLines = -1;

    QStringList lines() const
    {
        QStringList lines = {testPath,
                             title,
                             state,
                             name,
                             group,
                             answered,
                             questions,
                             points,
                             maxPoints,
                             spent,
                             limit,
                             writtenAt,
                             QString::number(blocks.size())};
        for (const QStringList& block : blocks)
            lines += block;
        if (keepLines >= 0)
            lines = lines.mid(0, keepLines);
        return lines;
    }
};

// The list row of a file holding `fixture`, its fields as stored; the ratio
// cells are left to the test.
inline ResultRow storedRow(const ResultFixture& fixture,
                           const QString& fileName = QStringLiteral("10000001.000"))
{
    ResultRow row;
    row.fileName = fileName;
    row.open = fixture.state == kStateOpen;
    row.userName = fixture.name;
    row.group = fixture.group;
    row.testTitle = fixture.title;
    row.answered = fixture.answered;
    row.questions = fixture.questions;
    row.points = fixture.points;
    row.maxPoints = fixture.maxPoints;
    row.timeSpent = fixture.spent;
    row.timeLimit = fixture.limit;
    row.writtenAt = fixture.writtenAt;
    return row;
}

// A block of one answered question.
inline QStringList questionBlock(const QString& text, const QString& points = QStringLiteral("1"),
                                 const QString& maxPoints = QStringLiteral("1"),
                                 const QString& time = QStringLiteral("0:01:00"))
{
    return {QStringLiteral("В1"), text, points, maxPoints, time};
}

} // namespace examora::stats::fixtures
