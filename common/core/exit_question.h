#pragma once
// The question every program asks before it ends: Yes ends the program, No
// keeps its window open.

#include <QString>

namespace examora {

inline const QString kExitQuestionText =
    QStringLiteral("Уверены ли Вы, что хотите прекратить работу с нашей программой?");

struct ExitQuestion
{
    QString text;
    QString title;

    bool operator==(const ExitQuestion&) const = default;
};

// The question titled "<programTitle>: Выход"; `text` only where a program
// words it its own way.
inline ExitQuestion exitQuestion(const QString& programTitle,
                                 const QString& text = kExitQuestionText)
{
    return {text, programTitle + QStringLiteral(": Выход")};
}

} // namespace examora
