#pragma once
// The generator (TForm1.Edit1Change): the whole TestText rebuilt from the
// document. Every section and the current variant's block are written from
// the document; the blocks of the other variants are copied unchanged from
// the previous text, so an edited variant keeps its place and a new one goes
// last. Afterwards the list of variants, the status bar counts and MaxScore
// are derived from the new text, and lines over 63 characters are cut.

#include "common/core/test_format.h"
#include "editor/core/access_rules.h"
#include "editor/core/editor_document.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace examora::editor {

constexpr int kMaxLineLength = 63;

// A line that was longer than 63 characters; the text holds its first 63.
struct CutLine
{
    int lineIndex = 0;
    QString fullLine;
};

// A field whose text holds characters that Windows-1251 cannot hold.
struct UnencodableField
{
    QString field; // the field as the author knows it, e.g. "Название теста"
    QString line;  // the text line that holds it
};

// Appends text lines, remembering for each which field it comes from, so that
// a character the code page lacks can be traced back to its field.
class TestTextWriter
{
public:
    void setField(const QString& field) { m_field = field; }
    void add(const QString& line);
    void add(const QStringList& lines, const QString& prefix);
    QStringList& lines() { return m_lines; }
    const QList<UnencodableField>& unencodable() const { return m_unencodable; }

private:
    QStringList m_lines;
    QString m_field;
    QList<UnencodableField> m_unencodable;
};

// What the status bar shows after a generation (UpdateStatusCounts).
struct StatusCounts
{
    QString questions;   // Panel61: rows of the map and two blanks
    QString variants;    // Panel7: variants in the list and two blanks
    AccessCounts access; // Panel8, Panel6, Panel5
    QString maxScore;    // Panel62: "####0.##" and two blanks
};

struct GenerationResult
{
    QStringList text;             // the new TestText (Memo1)
    QStringList variantIds;       // the list of variants (ComboBox2), text order
    int currentVariantIndex = -1; // the selected item: the current variant's id in the list
    double maxScore = 0;
    StatusCounts counts;
    QList<CutLine> cutLines;             // for the one warning about long lines
    QList<UnencodableField> unencodable; // for the warning naming the fields
    QList<int> droppedMessageRows;       // filled rows of StringGrid2 not written (0-based)
    QString pictureError;      // the current picture could not be stored in the CurrentTestsFolder
    bool wrappedTexts = false; // long lines of the question, help or introduction were wrapped
};

// Edit1Change: the new TestText from the document and the previous text.
GenerationResult generateTestText(const EditorDocument& document, const QStringList& previousText);

// Appends the current variant's block.
void WriteCurrentVariant(const QuestionVariantFields& variant, TestTextWriter& writer);
// One FontSpec line.
QString WriteFontLine(const FontSpec& font);
// The highest score the text can give: for each answer group, the sum of its
// positive scores in a multiple-choice variant, else its largest score but not below 0.
double computeMaxScore(const QStringList& text);
// The counts of the status bar for a document and its number of variants.
StatusCounts UpdateStatusCounts(const EditorDocument& document, int variantCount, double maxScore);

// The warning about cut lines ("Examora: Некорректный формат"), listing every cut line.
QString lineLimitWarningTitle();
QString lineLimitWarningText(const QList<CutLine>& cutLines);
// The warning about text the code page cannot hold, naming each field once.
QString unencodableWarningTitle();
QString unencodableWarningText(const QList<UnencodableField>& fields);

} // namespace examora::editor
