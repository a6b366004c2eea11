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
    QStringList wrapped;
    for (QString line : lines) {
        while (line.size() > width) {
            const qsizetype blank = line.lastIndexOf(u' ', width);
            if (blank > 0) {
                wrapped.append(line.left(blank));
                line = line.mid(blank + 1);
            } else {
                wrapped.append(line.left(width));
                line = line.mid(width);
            }
        }
        wrapped.append(line);
    }
    return wrapped;
}

} // namespace examora::editor
