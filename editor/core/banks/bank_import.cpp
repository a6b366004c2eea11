/*
 * Converts a question bank that has been read into test variants and writes them into the editor.
 * `previewImport` reads and parses the file, then `planImport` runs each question through
 * `convertQuestion`. There, a `QuestionConversion` collects notes and the first refusal, and
 * `checkedFractions` matches each fraction to the allowed list. Accepted variants are grouped into
 * map positions by category. `applyImport` then assigns fresh ids, stores pictures in the tests
 * folder, appends the variant blocks, fills the question map and regenerates. All notes carry
 * source lines and are sorted by line for the reports.
 */
#include "bank_import.h"

#include "editor/core/banks/bank_readers.h"
#include "editor/core/editor_texts.h"
#include "editor/core/field_limits.h"
#include "editor/core/pictures.h"
#include "editor/core/test_editor.h"
#include "editor/core/test_text_generator.h"

#include "common/core/cp1251.h"
#include "common/core/file_io.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace examora::editor::banks {

namespace {

// A fraction within 1e-5 of a listed value counts as that value, and such a match produces no
// note.
constexpr double kListTolerance = 1e-5; // a fraction written with five decimals of per cent
constexpr double kSumTolerance = 1e-6;
// This is the longest picture file name kept, extension included.
constexpr qsizetype kPictureNameLimit = 40;

QString percentShown(double fraction)
{
    // Per cent is rounded to five decimals; for example, 1/3 shows as 33.33333.
    return formatGeneral(std::round(fraction * 100 * 1e5) / 1e5);
}

// A question's texts, checked and converted one by one; the first refusal wins.
class QuestionConversion
{
public:
    explicit QuestionConversion(const ImportOptions& options) : m_options(options) {}

    // The text as the test can hold it: unencodable characters replaced or refused.
    QString encodable(const QString& text, int line)
    {
        // The whole text is tested first, so the common case skips the per-character pass.
        if (isCp1251Encodable(text))
            return text;
        QString result;
        result.reserve(text.size());
        for (const QChar c : text) {
            if (isCp1251Encodable(QStringView(&c, 1))) {
                result += c;
                continue;
            }
            // Example: U+2014 yields the code "2014", zero-padded to four upper-case hex digits.
            const QString code =
                QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
            // Without replacement, the first unencodable character refuses the question, and the
            // text comes back unchanged because it will not be used.
            if (!m_options.replaceUnencodable) {
                refuse(line, kBankUnencodable.arg(c).arg(code).arg(text));
                return text;
            }
            const QString replacement = nearestEncodable(c);
            note(line, kBankReplaced.arg(c).arg(code).arg(replacement));
            result += replacement;
        }
        return result;
    }

    QString limited(const QString& text, int line, const QString& cutNote)
    {
        // Longer texts are cut to `FieldLimits::kPrefixedLine` characters, and a note quotes the
        // full text.
        if (text.size() <= FieldLimits::kPrefixedLine)
            return text;
        note(line, cutNote.arg(text));
        return text.left(FieldLimits::kPrefixedLine);
    }

    // Only the first refusal becomes a note; later ones just keep the flag set, while ordinary
    // notes go on accumulating.
    void refuse(int line, const QString& reason)
    {
        if (!m_refused)
            m_notes.append(BankNote{BankNote::Kind::Refused, line, reason});
        m_refused = true;
    }
    void note(int line, const QString& text)
    {
        m_notes.append(BankNote{BankNote::Kind::Note, line, text});
    }
    bool refused() const { return m_refused; }
    QList<BankNote>& notes() { return m_notes; }

private:
    // This is a reference, so the options must outlive the conversion; in `convertQuestion` both
    // live in the same call.
    const ImportOptions& m_options;
    QList<BankNote> m_notes;
    bool m_refused = false;
};

// The fractions of the answers checked as the platform checks them.
QList<double> checkedFractions(const BankQuestion& question, const ImportOptions& options,
                               QuestionConversion& conversion)
{
    QList<double> fractions;
    for (const BankAnswer& answer : question.answers) {
        // With `options.nearest`, any finite fraction snaps to the closest listed value, and a
        // note appears when it moves by more than the tolerance.
        const std::optional<double> listed = listedFraction(answer.fraction, options.nearest);
        if (!listed) {
            conversion.refuse(answer.line,
                              kBankFractionNotListed.arg(percentShown(answer.fraction)));
            // The first unlisted fraction returns an empty list; the refusal then stops the
            // caller's answer loop.
            return {};
        }
        if (std::abs(*listed - answer.fraction) > kListTolerance)
            conversion.note(answer.line, kBankNearestFraction.arg(percentShown(answer.fraction),
                                                                  percentShown(*listed)));
        fractions.append(*listed);
    }
    // Example: fractions 0.5, 0.5 and −1 have a positive sum of 1 and are accepted, while 0.5 and
    // 0.3 sum to 0.8 and are refused.
    if (question.kind == QuestionKind::MultipleChoice) {
        double sum = 0;
        for (double fraction : fractions)
            sum += std::max(fraction, 0.0);
        if (std::abs(sum - 1) > kSumTolerance)
            conversion.refuse(question.line, kBankSumNot100.arg(percentShown(sum)));
    } else {
        // The list is not empty here, because this runs only after `convertQuestion` has required
        // at least two answers.
        const double best = *std::max_element(fractions.begin(), fractions.end());
        if (std::abs(best - 1) > kSumTolerance)
            conversion.refuse(question.line, kBankNoFullAnswer);
    }
    return fractions;
}

std::optional<ImportedVariant> convertQuestion(const BankQuestion& question,
                                               const ImportOptions& options,
                                               const QuestionVariantFields& start,
                                               QList<BankNote>& notes)
{
    QuestionConversion conversion(options);
    const int line = question.line;
    bool hasText = false;
    for (const QString& textLine : question.text)
        hasText = hasText || !textLine.trimmed().isEmpty();
    // A question needs either some non-blank text or a picture, and at least two answers.
    if (!hasText && question.pictures.isEmpty())
        conversion.refuse(line, kBankNoText);
    if (question.answers.size() < 2)
        conversion.refuse(line, kBankNoAnswers);
    QList<double> fractions;
    // Fractions are checked only if nothing has refused yet; otherwise the list stays empty and
    // the answer loop never starts.
    if (!conversion.refused())
        fractions = checkedFractions(question, options, conversion);

    ImportedVariant imported;
    imported.line = line;
    QuestionVariantFields& fields = imported.fields;
    // The starting fields supply the settings, `clearForNewVariant` resets the rest, and the id is
    // cleared because `applyImport` assigns it.
    fields = start;
    fields.clearForNewVariant();
    fields.id.clear();
    QStringList text;
    for (const QString& textLine : question.text)
        text.append(conversion.encodable(textLine, line));
    fields.questionText = wrapLongLines(text, FieldLimits::kPrefixedLine);
    fields.multiVariant = question.kind == QuestionKind::MultipleChoice;
    // Order of precedence: the option's mark, then the question's own mark, then 1. Example:
    // fraction 0.5 with mark 2 gives a score of 1, rounded to `kScoreDecimals`.
    const double mark = options.mark ? *options.mark : question.mark.value_or(1.0);
    for (qsizetype i = 0; i < question.answers.size() && !conversion.refused(); ++i) {
        const BankAnswer& answer = question.answers[i];
        AnswerRow row;
        row.text = conversion.limited(conversion.encodable(answer.text, answer.line), answer.line,
                                      kBankCutAnswer);
        row.reaction = conversion.limited(conversion.encodable(answer.feedback, answer.line),
                                          answer.line, kBankCutReaction);
        row.score = formatRounded(fractions.value(i) * mark, kScoreDecimals);
        row.scoreIsNumber = true;
        fields.answers.append(row);
    }
    // The question name is carried over as help only when the option asks for it and the name is
    // not empty.
    if (options.namesAsHelp && !question.name.isEmpty()) {
        fields.helpOn = true;
        fields.helpText =
            wrapLongLines({conversion.encodable(question.name, line)}, FieldLimits::kPrefixedLine);
    }
    // General feedback, each `notCarried` item and every picture after the first produce notes
    // only.
    if (!question.generalFeedback.isEmpty())
        conversion.note(line,
                        kBankNotCarried.arg(kBankGeneralFeedback.arg(question.generalFeedback)));
    for (const QString& item : question.notCarried)
        conversion.note(line, kBankNotCarried.arg(item));
    for (qsizetype i = 0; i < question.pictures.size(); ++i) {
        if (i == 0)
            imported.picture = question.pictures.first();
        else
            conversion.note(line,
                            kBankNotCarried.arg(kBankSecondPicture.arg(question.pictures[i].name)));
    }
    // Notes are handed on even for a refused question, so the report explains why it was skipped.
    notes.append(conversion.notes());
    if (conversion.refused())
        return std::nullopt;
    return imported;
}

// A picture's name as a file of the test: no folders, no characters a
// Windows disk refuses, short enough for its line.
QString pictureFileName(const QString& name)
{
    // Backslashes become slashes so that Windows-style folders are also removed; for example,
    // "img\\a:b.png" becomes "a_b.png".
    QString safe = fileNameOf(QString(name).replace(u'\\', u'/'));
    for (QChar& c : safe) {
        if (QStringLiteral("<>:\"|?*").contains(c) || c.unicode() < 32 ||
            !isCp1251Encodable(QStringView(&c, 1)))
            c = u'_';
    }
    // An empty name or one starting with a dot gets "picture" in front; for example, ".png"
    // becomes "picture.png".
    if (safe.startsWith(u'.') || safe.isEmpty())
        safe.prepend(QStringLiteral("picture"));
    if (safe.size() > kPictureNameLimit) {
        const qsizetype dot = safe.lastIndexOf(u'.');
        // An extension is kept only if the dot is not the first character and the extension, dot
        // included, is at most 6 characters. Example: a 50-character "….jpeg" keeps its first 35
        // characters plus ".jpeg".
        const QString extension = dot > 0 && safe.size() - dot <= 6 ? safe.mid(dot) : QString();
        safe = safe.left(kPictureNameLimit - extension.size()) + extension;
    }
    return safe;
}

} // namespace

const QList<double>& allowedFractions()
{
    // The list is built once, on the first call: 20 positive values, then 0, then the 20
    // negatives, 41 in all.
    static const QList<double> fractions = [] {
        const QList<double> positive = {1.0,     0.9,     5.0 / 6, 0.8,     0.75, 0.7,  2.0 / 3,
                                        0.6,     0.5,     0.4,     1.0 / 3, 0.3,  0.25, 0.2,
                                        1.0 / 6, 1.0 / 7, 0.125,   1.0 / 9, 0.1,  0.05};
        QList<double> all = positive;
        all.append(0.0);
        for (double value : positive)
            all.append(-value);
        return all;
    }();
    return fractions;
}

std::optional<double> listedFraction(double fraction, bool nearest)
{
    // NaN and infinities never match a listed value, even with `nearest`.
    if (!std::isfinite(fraction))
        return std::nullopt;
    double best = 0;
    double distance = INFINITY;
    for (double value : allowedFractions()) {
        // This is a linear scan; the strict '<' keeps the first of two equally close values.
        // Example: 0.34 is nearest to 1/3, but it is listed only when `nearest` is set.
        if (std::abs(value - fraction) < distance) {
            distance = std::abs(value - fraction);
            best = value;
        }
    }
    if (distance <= kListTolerance || nearest)
        return best;
    return std::nullopt;
}

QString nearestEncodable(QChar c)
{
    QString base;
    // NFKD splits accents off as non-spacing marks, which are dropped; for example, 'ō' becomes
    // 'o'. A result that still cannot be encoded gives "?".
    for (const QChar part : QString(c).normalized(QString::NormalizationForm_KD)) {
        if (part.category() != QChar::Mark_NonSpacing)
            base += part;
    }
    if (!base.isEmpty() && isCp1251Encodable(base))
        return base;
    return QStringLiteral("?");
}

ImportPlan planImport(const BankReadResult& bank, const ImportOptions& options,
                      const QuestionVariantFields& start)
{
    ImportPlan plan;
    plan.notes = bank.notes;
    // Each note the bank reader left counts as one skipped question.
    plan.skipped = int(bank.notes.size());
    QHash<QString, int> positionOfCategory;
    int shuffledLine = 0;
    for (const BankQuestion& question : bank.questions) {
        std::optional<ImportedVariant> variant =
            convertQuestion(question, options, start, plan.notes);
        if (!variant) {
            ++plan.skipped;
            continue;
        }
        // Only the first shuffled question's line is recorded, so a single note covers all of
        // them.
        if (question.shuffleAnswers && shuffledLine == 0)
            shuffledLine = question.line;
        const int index = int(plan.variants.size());
        plan.variants.append(std::move(*variant));
        if (question.category.isEmpty()) {
            plan.positions.append(QList<int>{index});
            continue;
        }
        const auto found = positionOfCategory.constFind(question.category);
        // A category fills its position up to `QuestionMap::kMaxVariants`. After that, a new
        // position opens with a note, and the hash then points to that newest position.
        if (found != positionOfCategory.constEnd() &&
            plan.positions[found.value()].size() < QuestionMap::kMaxVariants) {
            plan.positions[found.value()].append(index);
            continue;
        }
        if (found != positionOfCategory.constEnd())
            plan.notes.append(BankNote{BankNote::Kind::Note, question.line,
                                       kBankCategorySplit.arg(question.category)});
        positionOfCategory.insert(question.category, int(plan.positions.size()));
        plan.positions.append(QList<int>{index});
    }
    if (shuffledLine > 0)
        plan.notes.append(
            BankNote{BankNote::Kind::Note, shuffledLine, kBankNotCarried.arg(kBankShuffle)});
    std::stable_sort(plan.notes.begin(), plan.notes.end(),
                     [](const BankNote& a, const BankNote& b) { return a.line < b.line; });
    return plan;
}

ImportOutcome applyImport(TestEditor& editor, const ImportPlan& plan, bool replaceStartVariant,
                          const ImportOptions& options)
{
    ImportOutcome outcome;
    EditorDocument& document = editor.document();
    const QString folder = document.currentTestsFolder;
    QStringList text = editor.text();
    QStringList idsInUse;
    // When replacing, every existing variant block is removed and its id becomes free; otherwise
    // the existing ids are avoided.
    if (replaceStartVariant) {
        for (const QString& id : editor.variantIds())
            text = removeVariantBlock(text, id);
    } else {
        idsInUse = editor.variantIds();
    }

    TestTextWriter writer;
    QList<QuestionVariantFields> added;
    // The first id avoids the ids in use; each following id is derived from the one just assigned.
    QString id = nextVariantId(idsInUse);
    for (const ImportedVariant& variant : plan.variants) {
        QuestionVariantFields fields = variant.fields;
        fields.id = id;
        if (variant.picture) {
            QString name = pictureFileName(variant.picture->name);
            // A name that clashes, ignoring case, is replaced by a free one, and a note says where
            // the picture was stored.
            if (!findFileIgnoringCase(folder, name).isEmpty()) {
                name = freePictureName(folder, name);
                outcome.notes.append(
                    BankNote{BankNote::Kind::Note, variant.line, kBankPictureStored.arg(name)});
            }
            const QString path = folder + name;
            const PictureCheck& check = editor.environment().pictureCheck;
            // If the write fails, or if the check rejects the file (which is then removed), the
            // variant is kept without a picture.
            if (const Result<void> written = writeFileAtomically(path, variant.picture->bytes);
                !written) {
                outcome.notes.append(BankNote{BankNote::Kind::Note, variant.line,
                                              kBankNotCarried.arg(variant.picture->name) +
                                                  QStringLiteral(": ") + written.reason()});
            } else if (check && !check(path)) {
                QFile::remove(path);
                outcome.notes.append(BankNote{
                    BankNote::Kind::Note, variant.line,
                    kBankNotCarried.arg(kBankPictureUndecodable.arg(variant.picture->name))});
            } else {
                fields.picturePath = path;
                if (options.pictureSize) {
                    if (const std::optional<QSize> size = options.pictureSize(path)) {
                        // A size reported by the option is clamped to 0..`Bounds::kSizeMax`.
                        fields.pictureWidth = std::clamp(size->width(), 0, Bounds::kSizeMax);
                        fields.pictureHeight = std::clamp(size->height(), 0, Bounds::kSizeMax);
                    }
                }
            }
        }
        // Every variant is written into one writer, and its lines are appended to the text in a
        // single step below.
        WriteCurrentVariant(fields, writer);
        outcome.ids.append(id);
        added.append(fields);
        id = nextVariantId({id});
    }
    text.append(writer.lines());

    QuestionMap& map = document.map;
    if (replaceStartVariant)
        map = QuestionMap();
    // When replacing, the map was just reset and starts at row 0; otherwise new rows follow the
    // existing questions.
    const int firstRow = replaceStartVariant ? 0 : map.questionCount();
    // Positions beyond `kMaxQuestions` get no row and receive a note, but their variants stay in
    // the text.
    const int rows = std::min(int(plan.positions.size()), QuestionMap::kMaxQuestions - firstRow);
    // The column count covers the widest new position and never drops below the current count (1
    // after a reset).
    int widest = replaceStartVariant ? 1 : map.variantCount();
    for (int row = 0; row < rows; ++row)
        widest = std::max(widest, int(plan.positions[row].size()));
    if (rows > 0)
        map.resize(firstRow + rows, widest);
    for (int row = 0; row < int(plan.positions.size()); ++row) {
        const QList<int>& position = plan.positions[row];
        if (row >= rows) {
            outcome.notes.append(
                BankNote{BankNote::Kind::Note, plan.variants[position.first()].line, kBankMapFull});
            continue;
        }
        for (int column = 0; column < position.size(); ++column)
            map.setCell(firstRow + row, column, outcome.ids[position[column]]);
    }

    // The text is set first; the current variant is then set to the first added one when
    // replacing, and generation runs last.
    editor.setText(text);
    if (replaceStartVariant && !added.isEmpty())
        document.variant = added.first();
    editor.setRegenerationEnabled(true);
    editor.generate();
    return outcome;
}

QStringList reportLines(const QString& fileName, const QList<BankNote>& notes)
{
    QStringList lines;
    for (const BankNote& note : notes)
        lines.append(kBankLine.arg(fileName).arg(note.line).arg(note.text));
    return lines;
}

ImportPreview previewImport(const QString& path, const ImportOptions& options,
                            const QuestionVariantFields& start)
{
    ImportPreview preview;
    const QString name = fileNameOf(path);
    const FileContent content = readWholeFile(path, kBankFileKind);
    if (!content.ok) {
        preview.message = content.error + u'\n' + kBankCannotRead;
        return preview;
    }
    // The format is guessed from both the path and the bytes; a parse failure reports the reader's
    // line and error.
    const BankReadResult bank = readBank(guessBankFormat(path, content.bytes), content.bytes);
    if (!bank.ok) {
        preview.message =
            kBankLine.arg(name).arg(bank.errorLine).arg(bank.error) + u'\n' + kBankCannotRead;
        return preview;
    }
    preview.plan = planImport(bank, options, start);
    const QStringList report = reportLines(name, preview.plan.notes);
    // The report follows the message after a blank line, and is left out when there are no notes.
    const QString reportText =
        report.isEmpty() ? QString() : QStringLiteral("\n\n") + report.join(u'\n');
    // Nothing can be imported when every question was refused.
    if (preview.plan.variants.isEmpty()) {
        preview.status = ImportPreview::Status::Nothing;
        preview.message = kImportNothing + reportText;
        return preview;
    }
    preview.status = ImportPreview::Status::Ready;
    preview.message = kImportAsk.arg(preview.plan.variants.size()) + reportText + kImportAgree;
    return preview;
}

QString importDoneText(const QString& fileName, const ImportOutcome& outcome)
{
    // The count of added variants comes first, then one line for each note.
    QString text = kImportDone.arg(outcome.ids.size());
    for (const QString& line : reportLines(fileName, outcome.notes))
        text += u'\n' + line;
    return text;
}

} // namespace examora::editor::banks
