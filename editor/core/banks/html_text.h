#pragma once
// HTML of a question bank turned into the plain lines of a test: tags are
// dropped, entities decoded, <br> and the ends of paragraphs break lines,
// runs of blanks become one blank. One pass over the text.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace examora::editor::banks {

struct PlainText
{
    QStringList lines;
    QStringList images; // the src of every <img>, in order
    QStringList media;  // audio, video and embedded objects, by tag name
};

enum class LineBreaks
{
    AsBlanks, // HTML proper: a line end in the source is a blank
    Kept,     // text that may hold tags, where a line end stays one (GIFT's default)
};

PlainText htmlToPlainText(QStringView html, LineBreaks breaks = LineBreaks::AsBlanks);
// The same, one line: the lines joined with a blank.
QString htmlToPlainLine(QStringView html);
// Decodes one entity starting at `html[at]` ('&'); the characters and the
// length it takes, or an empty text when it is none.
QString decodeEntity(QStringView html, qsizetype at, qsizetype* length);
// The text with &, <, > and " written as entities.
QString escapeHtml(const QString& text);

} // namespace examora::editor::banks
