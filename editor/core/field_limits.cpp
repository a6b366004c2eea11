#include "field_limits.h"

#include "editor/core/editor_texts.h"

#include <algorithm>

namespace examora::editor {

QString remainingCharactersText(int used, int limit)
{
    return kRemainingCharacters.arg(std::max(0, limit - used));
}

QStringList wrapLongLines(const QStringList& lines, int width)
{
    // The rest of a line is a view, so that a very long line is broken in
    // time linear in its length.
    QStringList wrapped;
    for (const QString& line : lines) {
        QStringView rest(line);
        while (rest.size() > width) {
            const qsizetype blank = rest.lastIndexOf(u' ', width);
            const qsizetype partEnd = blank > 0 ? blank : width;
            wrapped.append(rest.left(partEnd).toString());
            rest = rest.mid(blank > 0 ? blank + 1 : width);
        }
        wrapped.append(rest.toString());
    }
    return wrapped;
}

} // namespace examora::editor
