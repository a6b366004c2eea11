/*
 * Turns the question variants of a test text into bank questions, then into GIFT or Moodle XML
 * bytes. `exportTestQuestions` scans the text for variant headers and converts the first block of
 * each id through `questionOf`. It then orders the results: variants outside the question map
 * first, then each map row's variants under a category made from the test title and the row
 * number. Refused variants, unlisted fractions and missing pictures become notes sorted by text
 * line. `exportBank` adds per-picture notes for GIFT and calls the matching writer.
 */
#include "bank_export.h"

#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_writers.h"
#include "editor/core/editor_texts.h"
#include "editor/core/pictures.h"

#include "common/core/file_io.h"
#include "common/core/formats.h"
#include "common/core/test_text_reader.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace examora::editor::banks {

namespace {

namespace L = TestLiterals;

std::optional<BankQuestion> questionOf(const VariantBlock& block, const QString& id,
                                       const QString& testsFolder, QList<BankNote>& notes)
{
    // The header index counts from 0, while notes use 1-based text lines.
    const int line = block.header + 1;
    BankQuestion question;
    question.line = line;
    question.text = block.questionLines;
    question.kind = block.multiVariant ? QuestionKind::MultipleChoice : QuestionKind::SingleChoice;
    QList<double> scores;
    for (const AnswerRow& answer : block.answers) {
        // Answer rows that are completely blank are dropped and have no score.
        if (answer.text.isEmpty() && answer.score.isEmpty() && answer.reaction.isEmpty())
            continue;
        const std::optional<double> score = parseDecimal(answer.score);
        // A single score that does not parse refuses the whole variant.
        if (!score) {
            notes.append(
                BankNote{BankNote::Kind::Refused, line, kExportBadScore.arg(id, answer.score)});
            return std::nullopt;
        }
        scores.append(*score);
        question.answers.append(BankAnswer{answer.text, 0, answer.reaction, line});
    }
    double mark = 0;
    // Example: scores 2, 1, −1 give single choice mark 2 with fractions 1, 0.5, −0.5, and multiple
    // choice mark 3 with fractions 2/3, 1/3, −1/3.
    for (double score : scores)
        mark = block.multiVariant ? mark + std::max(score, 0.0) : std::max(mark, score);
    // A variant whose scores give no positive mark is refused; with single choice this happens
    // when every score is 0 or below.
    if (mark <= 0) {
        notes.append(BankNote{BankNote::Kind::Refused, line, kExportNoScore.arg(id)});
        return std::nullopt;
    }
    question.mark = mark;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        const double fraction = scores[i] / mark;
        question.answers[i].fraction = fraction;
        // A fraction that is not listed produces only a note; the question is still exported.
        if (!listedFraction(fraction, false))
            notes.append(BankNote{BankNote::Kind::Note, line,
                                  kExportUnlistedFraction.arg(id, percentText(fraction))});
    }
    // This needs exactly two answers carrying the true and false texts in that order.
    if (!block.multiVariant && question.answers.size() == 2 &&
        question.answers[0].text == kTrueAnswer && question.answers[1].text == kFalseAnswer)
        question.kind = QuestionKind::TrueFalse;
    // The help lines, joined and with whitespace simplified, become the question's name.
    if (block.help)
        question.name = block.help->lines.join(u' ').simplified();
    if (block.picture) {
        // A picture that is not found or cannot be read produces a note, and the question is kept
        // without it.
        const PictureLookup lookup = lookUpTestPicture(testsFolder, block.picture->name, {});
        const FileContent content = lookup.status == PictureLookup::Status::Found
                                        ? readWholeFile(lookup.path, FileKind::Picture)
                                        : FileContent();
        if (content.ok)
            question.pictures.append(BankPicture{block.picture->name, content.bytes});
        else
            notes.append(BankNote{BankNote::Kind::Note, line,
                                  kExportPictureMissing.arg(id, block.picture->name)});
    }
    return question;
}

QString positionCategory(const QString& title, int row)
{
    // Slashes would start new category levels, so they become '-'. Example: title "A/B" and row 0
    // give "A-B/" followed by `kExportPosition` filled with 1.
    QString folder = title.simplified();
    folder.replace(u'/', u'-');
    if (folder.isEmpty())
        folder = QStringLiteral("Examora");
    return folder + u'/' + kExportPosition.arg(row + 1);
}

} // namespace

BankExport exportTestQuestions(const QStringList& text, const QString& testsFolder)
{
    BankExport result;
    const TestTextReader reader(text);
    QStringList ids;
    QHash<QString, BankQuestion> questions;
    for (int i = 1; i < reader.size(); ++i) {
        if (!text[i].startsWith(L::kVariantHeader))
            continue;
        const QString id = text[i].mid(L::kVariantHeader.size());
        // If an id appears again, only its first block is exported.
        if (questions.contains(id))
            continue;
        std::optional<BankQuestion> question =
            questionOf(reader.variantBlock(i), id, testsFolder, result.notes);
        // A refused variant gets no entry, so map cells that name it are skipped below.
        if (!question)
            continue;
        ids.append(id);
        questions.insert(id, std::move(*question));
    }

    // Variants outside the map first, without category; then each row of the map.
    QList<QPair<QString, QString>> order; // id, category
    QSet<QString> placed;
    const std::optional<MapSection> map = reader.map();
    // The map is used only when it is not in random mode and its question count parsed.
    if (map && !map->randomMode && map->questions.ok()) {
        const QString title = reader.title().title;
        // Rows are limited to the text lines that actually exist after the map's first row.
        const int rows = std::min(map->questions.value, reader.size() - map->firstRow);
        for (int row = 0; row < rows; ++row) {
            for (const QString& id : splitMapRow(reader.at(map->firstRow + row))) {
                // A variant listed more than once is placed only at its first cell, in the first
                // row that names it.
                if (!questions.contains(id) || placed.contains(id))
                    continue;
                placed.insert(id);
                order.append({id, positionCategory(title, row)});
            }
        }
    }
    QList<QPair<QString, QString>> outside;
    for (const QString& id : std::as_const(ids)) {
        if (!placed.contains(id))
            outside.append({id, QString()});
    }
    // Unplaced variants keep their text order and come before every map row.
    order = outside + order;
    for (const auto& [id, category] : std::as_const(order)) {
        BankQuestion question = questions.value(id);
        question.category = category;
        result.questions.append(std::move(question));
    }
    // A stable sort keeps notes that share a line in the order they were added.
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const BankNote& a, const BankNote& b) { return a.line < b.line; });
    return result;
}

BankFile exportBank(BankFormat format, const QStringList& text, const QString& testsFolder)
{
    BankExport exported = exportTestQuestions(text, testsFolder);
    BankFile file;
    file.questions = int(exported.questions.size());
    file.notes = exported.notes;
    if (format == BankFormat::MoodleXml) {
        file.bytes = writeMoodleXml(exported.questions);
    } else {
        for (const BankQuestion& question : std::as_const(exported.questions)) {
            for (const BankPicture& picture : question.pictures)
                file.notes.append(BankNote{BankNote::Kind::Note, question.line,
                                           kExportPictureNamed.arg(picture.name)});
        }
        file.bytes = writeGift(exported.questions);
    }
    return file;
}

} // namespace examora::editor::banks
