#pragma once
// How much text the author's fields take. A line of a test holds at most 63
// characters; single-line fields accept no more than fits in their line, and
// the multi-line texts are wrapped at a blank before generation, so that the
// generator never has to cut what the author wrote.

#include <QString>
#include <QStringList>

namespace examora::editor {

namespace FieldLimits {
// A field that is a line of its own: the title, the help command line.
constexpr int kWholeLine = 63;
// A field written after a two-character prefix ("!>", "->", "?>", "$>"):
// answers, scores, reactions, score messages and their bounds, text lines.
constexpr int kPrefixedLine = 61;
} // namespace FieldLimits

// What a field shows about the characters left, e.g. "осталось 12".
QString remainingCharactersText(int used, int limit);

// Every line longer than `width` broken into several: at the last blank that
// keeps the first part within `width` (the blank itself goes), or at `width`
// when the part has no blank.
QStringList wrapLongLines(const QStringList& lines, int width);

} // namespace examora::editor
