/*
 * Turns an EditorDocument into the lines of a test text and reports on them. generateTestText
 * writes the sections in a fixed order through TestTextWriter: design, map, access, look,
 * messages, then the variant blocks. Before each group of lines a field name is set, and any line
 * that cannot be encoded is recorded under it. Variant blocks other than the document's single
 * current variant are copied unchanged from the previous text, so the text keeps every variant.
 * After writing, the ids are listed, over-long lines are cut, and the maximum score and status
 * counts are computed from the result.
 */
#include "test_text_generator.h"

#include "editor/core/editor_texts.h"

#include "common/core/cp1251.h"
#include "common/core/folder_listing.h"
#include "common/core/formats.h"
#include "common/core/test_text_reader.h"
#include "editor/core/pictures.h"

#include <QSet>

#include <algorithm>

namespace examora::editor {

namespace L = TestLiterals;

void TestTextWriter::add(const QString& line)
{
    // The line is kept even when it cannot be encoded; it is also recorded under the field last
    // set by setField, so the warning can say where it came from.
    m_lines.append(line);
    if (!isCp1251Encodable(line))
        m_unencodable.append(UnencodableField{m_field, line});
}

void TestTextWriter::add(const QStringList& lines, const QString& prefix)
{
    // Each line goes through the single-line add with the prefix in front, so the encoding check
    // sees the prefixed line; an empty list adds nothing.
    for (const QString& line : lines)
        add(prefix + line);
}

QString WriteFontLine(const FontSpec& font)
{
    return writeFontLine(font);
}

namespace {

// Whether a line holds a variant header anywhere (a cheap scan; most lines hold none).
bool containsVariantHeader(QStringView line)
{
    // Only positions holding '-' followed by '>' are compared with the whole header, so startsWith
    // runs rarely; a line shorter than the header makes last negative and returns false at once.
    const QString& header = L::kVariantHeader;
    const qsizetype last = line.size() - header.size();
    for (qsizetype i = 0; i <= last; ++i) {
        if (line[i] == u'-' && line[i + 1] == u'>' && line.sliced(i).startsWith(header))
            return true;
    }
    return false;
}

QString number(int value)
{
    return QString::number(value);
}

void writeGeneralDesign(const GeneralDesign& design, TestTextWriter& writer)
{
    // kTest is always the first line written, which is why the later scans of a text start at
    // index 1.
    writer.setField(QString());
    writer.add(L::kTest);
    writer.setField(FieldNames::kTitle);
    writer.add(design.title);
    writer.add(flagText(design.showTitleAtPosition));
    writer.setField(FieldNames::kTitleFont);
    writer.add(WriteFontLine(design.titleFont));
    writer.add(number(design.titleX));
    writer.add(number(design.titleY));
    writer.add(flagText(design.shadowOn));
    writer.add(number(design.shadowColor));
    writer.add(number(design.shadowOffset));
    writer.setField(FieldNames::kTexture);
    // The texture's file name is written only when the file exists; otherwise an empty line keeps
    // the section's line count unchanged.
    const bool textureShown =
        !design.texturePath.isEmpty() && pictureFileExists(design.texturePath);
    writer.add(textureShown ? fileNameOf(design.texturePath) : QString());
    writer.add(number(design.mainColor));
    writer.add(number(design.headerColor));
}

void writeMap(const QuestionMap& map, TestTextWriter& writer)
{
    writer.setField(QString());
    writer.add(L::kMap);
    // In random mode kNo stands where the variant count would be; the map's rows follow, one line
    // each.
    writer.add(map.randomMode() ? L::kNo : number(map.variantCount()));
    writer.add(number(map.questionCount()));
    writer.setField(FieldNames::kQuestionMap);
    for (int row = 0; row < map.questionCount(); ++row)
        writer.add(map.rowText(row));
}

void writeAccess(const AccessRights& access, TestTextWriter& writer)
{
    writer.setField(QString());
    writer.add(L::kAccess);
    writer.add(flagText(access.anyoneMayEdit));
    writer.add(flagText(access.anyoneMayTake));
    // When anyone may edit, neither the groups nor the persons are listed, so the section ends
    // after the two flags.
    if (access.anyoneMayEdit)
        return;
    writer.add(L::kGroups);
    writer.setField(FieldNames::kGroups);
    // Groups without access are left out; each listed group takes two prefixed lines, name then
    // level.
    for (const GroupRow& group : access.groups) {
        if (group.level == AccessTexts::kNone)
            continue;
        writer.add(L::kEntryPrefix + group.name);
        writer.add(L::kEntryPrefix + group.level);
    }
    writer.setField(QString());
    writer.add(L::kPersons);
    writer.setField(FieldNames::kUsers);
    for (const PersonRow& person : access.persons) {
        if (person.level == AccessTexts::kNone)
            continue;
        // When anyone may take the test, only persons who may edit need an entry.
        if (access.anyoneMayTake && person.level != AccessTexts::kMayEdit)
            continue;
        // Groups are written before persons, so a person whose prefixed group name is already
        // found among the written lines is left out.
        if (findMarker(writer.lines(), QString(L::kEntryPrefix + person.group), 1) >= 0)
            continue;
        writer.add(L::kEntryPrefix + person.keyFileName);
        writer.add(L::kEntryPrefix + person.level);
    }
}

void writeGeneralLook(const Indicators& indicators, TestTextWriter& writer)
{
    writer.setField(QString());
    writer.add(L::kLook);
    // The introduction is written only when switched on and non-empty; the field returns to empty
    // so the markers after it are not reported under the introduction.
    if (indicators.introductionOn && !indicators.introduction.isEmpty()) {
        writer.add(L::kIntroduction);
        writer.setField(FieldNames::kIntroduction);
        writer.add(indicators.introduction, L::kEntryPrefix);
        writer.setField(QString());
    }
    if (indicators.scoreIndicator)
        writer.add(L::kScoreIndicator);
    if (indicators.timeControl) {
        writer.add(L::kTimeControl);
        writer.add(number(indicators.hours));
        writer.add(number(indicators.minutes));
        writer.add(flagText(indicators.timeIndicator));
    }
}

QList<int> writeMessages(const ScoreMessages& messages, TestTextWriter& writer)
{
    QList<int> dropped;
    writer.setField(QString());
    writer.add(L::kMessages);
    writer.add(flagText(messages.report));
    writer.setField(FieldNames::kMessages);
    // Only complete rows are written, three prefixed lines each; a row neither complete nor blank
    // is dropped and its index returned, e.g. a partly filled row 3 gives [3].
    for (int row = 0; row < ScoreMessages::kRows; ++row) {
        const ScoreMessageRow& message = messages.rows[row];
        if (!message.isComplete()) {
            if (!message.isBlank())
                dropped.append(row);
            continue;
        }
        writer.add(L::kEntryPrefix + message.text);
        writer.add(L::kEntryPrefix + message.lower);
        writer.add(L::kEntryPrefix + message.upper);
    }
    return dropped;
}

QString variantField(const QString& id, const QString& part)
{
    // E.g. id "2" with a part gives kVariant + "2, " + part; without a part, kVariant + "2".
    return FieldNames::kVariant + id + (part.isEmpty() ? QString() : QStringLiteral(", ") + part);
}

// Copies the other variants from the previous text and writes the current one in its place.
void writeVariantBlocks(const QuestionVariantFields& variant, const QStringList& previous,
                        TestTextWriter& writer)
{
    writer.setField(QString());
    writer.add(L::kQuestions);
    // Lines before the first header are skipped, since the general sections are written anew
    // above; a block runs from a header line up to the line before the next header, or to the last
    // line.
    const QString currentHeader = L::kVariantHeader + variant.id;
    const int last = int(previous.size()) - 1;
    bool currentWritten = false;
    int i = 1;
    while (i < last) {
        if (!containsVariantHeader(previous[i])) {
            ++i;
            continue;
        }
        int next = i + 1;
        while (next <= last && !containsVariantHeader(previous[next]))
            ++next;
        // Only a line exactly equal to the current header is replaced. With blocks 1, 2, 3 and
        // current id 2 the output is copy 1, new 2, copy 3; with id 4 it is copies 1 to 3, then 4
        // appended below.
        if (previous[i] == currentHeader) {
            WriteCurrentVariant(variant, writer);
            currentWritten = true;
        } else {
            // A copied block is reported under the id that follows the header, so an unencodable
            // copied line still names its variant.
            writer.setField(variantField(withoutPrefix(previous[i], L::kVariantHeader), {}));
            for (int line = i; line < next; ++line)
                writer.add(previous[line]);
        }
        i = next;
    }
    if (!currentWritten)
        WriteCurrentVariant(variant, writer);
}

// A line that holds a header anywhere names a variant here, unlike the
// list read when a test is opened (test_text_parser.h).
QStringList variantListOf(const QStringList& text)
{
    QStringList ids;
    // The id is the rest of the line past the header's length.
    for (int i = 1; i < text.size(); ++i) {
        if (containsVariantHeader(text[i]))
            ids.append(text[i].mid(L::kVariantHeader.size()));
    }
    return ids;
}

QList<CutLine> cutLongLines(QStringList& text)
{
    QList<CutLine> cut;
    for (int i = 0; i < text.size(); ++i) {
        // Lines longer than kMaxLineLength are truncated in place; each cut keeps its index and
        // the full line for the warning.
        if (text[i].size() > kMaxLineLength) {
            cut.append(CutLine{i, text[i]});
            text[i].truncate(kMaxLineLength);
        }
    }
    return cut;
}

QString withTwoBlanks(const QString& text)
{
    return text + QStringLiteral("  ");
}

} // namespace

void WriteCurrentVariant(const QuestionVariantFields& variant, TestTextWriter& writer)
{
    const QString& id = variant.id;
    // Each part of the variant sets its own field name first, so a warning names, say, the answers
    // of that variant rather than the variant alone.
    writer.setField(variantField(id, {}));
    writer.add(L::kVariantHeader + id);
    writer.setField(variantField(id, FieldNames::kQuestionFont));
    writer.add(WriteFontLine(variant.questionFont));
    writer.add(alignmentText(variant.alignment));
    writer.add(number(variant.textHeight));
    writer.setField(variantField(id, FieldNames::kQuestionText));
    writer.add(variant.questionText, L::kQuestionPrefix);
    if (variant.multiVariant)
        writer.add(L::kMultiVariant);
    writer.setField(variantField(id, FieldNames::kAnswersFont));
    writer.add(WriteFontLine(variant.answerFont));
    writer.add(number(variant.rowHeight));
    writer.setField(variantField(id, FieldNames::kAnswers));
    // Every answer is three lines (text, score, reaction), each with the answer prefix;
    // computeMaxScore finds answer groups by that prefix.
    for (const AnswerRow& answer : variant.answers) {
        writer.add(L::kAnswerPrefix + answer.text);
        writer.add(L::kAnswerPrefix + answer.score);
        writer.add(L::kAnswerPrefix + answer.reaction);
    }
    // The picture section is written only when a path is set, and it holds just the file name, not
    // the folder.
    if (!variant.picturePath.isEmpty()) {
        writer.setField(variantField(id, FieldNames::kPicture));
        writer.add(L::kPicture);
        writer.add(fileNameOf(variant.picturePath));
        writer.add(number(variant.pictureWidth));
        writer.add(number(variant.pictureHeight));
        writer.add(number(variant.placement));
        writer.add(number(variant.frame));
    }
    writer.setField(variantField(id, {}));
    writer.add(L::kWindow);
    writer.add(number(variant.windowWidth));
    writer.add(number(variant.windowHeight));
    writer.add(number(variant.windowColor));
    // Help is written only when switched on and at least one of command or text is non-empty.
    if (variant.helpOn && (!variant.helpCommand.isEmpty() || !variant.helpText.isEmpty())) {
        writer.add(L::kHelp);
        writer.setField(variantField(id, FieldNames::kHelpCommand));
        writer.add(variant.helpCommand);
        writer.setField(variantField(id, FieldNames::kHelpText));
        writer.add(variant.helpText, L::kHelpPrefix);
    }
}

double computeMaxScore(const QStringList& text)
{
    // Unlike the tester's MaxScore of the drawn variants, every answer group
    // of the text counts here, and the line that ends a group is not examined
    // itself.
    const TestTextReader reader(text);
    double total = 0;
    // multiple is reset at each header and set by the kMultiVariant line, so it applies only to
    // the answers of the variant that holds that line.
    bool multiple = false;
    int i = 1;
    const int size = int(text.size());
    while (i < size) {
        const QString& line = text[i];
        if (containsVariantHeader(line))
            multiple = false;
        if (line == L::kMultiVariant)
            multiple = true;
        if (!line.startsWith(L::kAnswerPrefix)) {
            ++i;
            continue;
        }
        // answerGroupMaximum moves i through the group; the ++i then steps past the line where it
        // stopped.
        total += reader.answerGroupMaximum(&i, multiple);
        ++i;
    }
    return total;
}

StatusCounts UpdateStatusCounts(const EditorDocument& document, int variantCount, double maxScore)
{
    StatusCounts counts;
    counts.questions = withTwoBlanks(QString::number(document.map.questionCount()));
    counts.variants = withTwoBlanks(QString::number(variantCount));
    counts.access = countAccess(document.access);
    counts.maxScore = withTwoBlanks(formatScore(maxScore));
    return counts;
}

GenerationResult generateTestText(const EditorDocument& document, const QStringList& previousText)
{
    GenerationResult result;
    TestTextWriter writer;
    // Room for the previous text plus the general sections, which the variant blocks mostly
    // repeat.
    writer.lines().reserve(previousText.size() + 64);
    writeGeneralDesign(document.design, writer);
    writeMap(document.map, writer);
    writeAccess(document.access, writer);
    writeGeneralLook(document.indicators, writer);
    result.droppedMessageRows = writeMessages(document.messages, writer);
    writeVariantBlocks(document.variant, previousText, writer);

    result.text = std::move(writer.lines());
    result.unencodable = writer.unencodable();
    // The ids and the current index are found before long lines are cut; the index is -1 when the
    // current id is not in the list.
    result.variantIds = variantListOf(result.text);
    result.currentVariantIndex = int(result.variantIds.indexOf(document.variant.id));
    // Cutting follows the encoding check and precedes the score, so the maximum score is computed
    // from the truncated text.
    result.cutLines = cutLongLines(result.text);
    result.maxScore = computeMaxScore(result.text);
    result.counts = UpdateStatusCounts(document, int(result.variantIds.size()), result.maxScore);
    return result;
}

QString lineLimitWarningTitle()
{
    return kFormatWarningTitle;
}

QString lineLimitWarningText(const QList<CutLine>& cutLines)
{
    QString text = kLineLimitText;
    if (cutLines.isEmpty())
        return text;
    text += kCutLinesHeading;
    for (const CutLine& cut : cutLines)
        text += u'\n' + QString::number(cut.lineIndex + 1) + QStringLiteral(": ") + cut.fullLine;
    return text;
}

QString unencodableWarningTitle()
{
    return lineLimitWarningTitle(); // both are faults of the test's format
}

QString unencodableWarningText(const QList<UnencodableField>& fields)
{
    QString text = kUnencodableText;
    QSet<QString> named;
    for (const UnencodableField& field : fields) {
        // Each field is named once, with the first of its lines; a line recorded without a field
        // name is named by the line itself.
        const QString name = field.field.isEmpty() ? field.line : field.field;
        if (named.contains(name))
            continue;
        named.insert(name);
        text += QStringLiteral("\n«") + name + QStringLiteral("»: ") + field.line;
    }
    return text;
}

} // namespace examora::editor
