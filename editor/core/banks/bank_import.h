#pragma once
// Questions of a bank turned into question variants of a test. planImport()
// decides everything without touching a file: which questions become
// variants (with their answers, scores, reactions, help and picture), which
// are refused and why, and how the question map places them. applyImport()
// then stores the pictures beside the test and adds the variants to the
// editor's text in one generation: new variants, unsaved until saved.

#include "editor/core/banks/bank_model.h"
#include "editor/core/editor_document.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace examora::editor {
class TestEditor;
}

namespace examora::editor::banks {

struct ImportOptions
{
    std::optional<double> mark; // the mark of every question; else its own (Moodle XML) or 1
    bool nearest = false;       // a fraction off the platform's list takes the nearest on it
    bool replaceUnencodable = false;
    bool namesAsHelp = true; // a question's name becomes the variant's help text
    // The natural size of a picture file, when it can be known.
    std::function<std::optional<QSize>(const QString& path)> pictureSize;
};

struct ImportedVariant
{
    int line = 0;                 // where the question starts in the bank
    QuestionVariantFields fields; // without id; picturePath empty
    std::optional<BankPicture> picture;
};

struct ImportPlan
{
    QList<ImportedVariant> variants;
    // The positions of the question map: indexes into `variants`, at most 20 each.
    QList<QList<int>> positions;
    QList<BankNote> notes; // the reader's and the conversion's, by line
    int skipped = 0;       // left out: types a test cannot hold, refused contents
};

// The fractions the learning platform accepts (1 is 100 %), each also negated.
const QList<double>& allowedFractions();
// The fraction on the list within its rounding, or the nearest when `nearest`; none otherwise.
std::optional<double> listedFraction(double fraction, bool nearest);
// A score as the test holds it (formatRounded): up to five decimals.
constexpr int kScoreDecimals = 5;
// The nearest character Windows-1251 holds: the letter without its accent, or "?".
QString nearestEncodable(QChar c);

// `start`: the variant a new one starts from ("Новый": fonts, sizes and window stay).
ImportPlan planImport(const BankReadResult& bank, const ImportOptions& options,
                      const QuestionVariantFields& start);

struct ImportOutcome
{
    QStringList ids;       // the new variants, in order
    QList<BankNote> notes; // pictures stored under other names, or not stored
};

// Adds the planned variants to the editor's test. With `replaceStartVariant`
// (a test just started, written by examora-cli) the start's empty variant
// and map give way to the imported ones. Pictures go into the editor's
// CurrentTestsFolder, under a free name when theirs is taken.
ImportOutcome applyImport(TestEditor& editor, const ImportPlan& plan, bool replaceStartVariant,
                          const ImportOptions& options = {});

// The report: every note as "file:line: text", in line order.
QStringList reportLines(const QString& fileName, const QList<BankNote>& notes);

// A bank file read and planned, with the one message the author sees first:
// why it cannot be read, that nothing can be imported, or the report and
// the question whether to add the good questions.
struct ImportPreview
{
    enum class Status
    {
        Unreadable, // an error box: nothing is imported
        Nothing,    // a warning box: no question can be imported
        Ready,      // a Yes/No question: import `plan.variants`?
    } status = Status::Unreadable;
    QString message;
    ImportPlan plan;
};
ImportPreview previewImport(const QString& path, const ImportOptions& options,
                            const QuestionVariantFields& start);
// What the author is told after the import: how many were added, and the
// pictures stored under other names.
QString importDoneText(const QString& fileName, const ImportOutcome& outcome);

} // namespace examora::editor::banks
