#pragma once
// A question bank as the exchange formats (GIFT, Aiken, Moodle XML) hold it,
// independent of any one of them: what the readers give and the writers take.
// Texts are plain lines; fractions are parts of the mark (1 is 100 %).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace examora::editor::banks {

enum class BankFormat
{
    Gift,
    Aiken,
    MoodleXml,
};

enum class QuestionKind
{
    SingleChoice,
    MultipleChoice,
    TrueFalse,
};

struct BankPicture
{
    QString name;
    QByteArray bytes;
};

struct BankAnswer
{
    QString text;
    double fraction = 0; // -1..1
    QString feedback;
    int line = 0;
    bool operator==(const BankAnswer&) const = default;
};

struct BankQuestion
{
    int line = 0; // where the question starts in its file (1-based)
    QString name;
    QStringList text;
    QuestionKind kind = QuestionKind::SingleChoice;
    QList<BankAnswer> answers; // a true/false question: "Верно" first, "Неверно" second
    QString generalFeedback;
    QString category;            // empty: no category
    std::optional<double> mark;  // the question's own mark (Moodle XML's defaultgrade)
    bool shuffleAnswers = false; // Examora shows the answers in their order
    QList<BankPicture> pictures; // the question text's pictures, in order
    QStringList notCarried;      // what the file holds for it that a test cannot (audio, ...)
};

// A line of the report: a question left out, or something said about one.
struct BankNote
{
    enum class Kind
    {
        Skipped, // a question type a test cannot hold
        Refused, // a question a test could hold, but its content is refused
        Note,    // imported, with a remark
    } kind = Kind::Note;
    int line = 0;
    QString text;
};

// What a reader gives: the questions, or the reason the file cannot be read.
struct BankReadResult
{
    bool ok = true;
    int errorLine = 0;
    QString error; // why the file cannot be read
    QList<BankQuestion> questions;
    QList<BankNote> notes;
};

} // namespace examora::editor::banks
