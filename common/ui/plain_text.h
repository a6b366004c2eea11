#pragma once
// Text from files (names, groups, titles, paths, question texts) on widgets
// that would take something that looks like markup for rich text, and then
// load what an <img> names (a FIFO blocks the program for ever). A QLabel
// that shows such text gets setTextFormat(Qt::PlainText); a tool tip, which
// has no format of its own, goes through plainToolTip().

#include <QString>

namespace examora {

// The tool tip that shows `text` as it stands: unchanged when Qt would take
// it for plain text anyway, otherwise escaped, its line breaks kept.
QString plainToolTip(const QString& text);

} // namespace examora
