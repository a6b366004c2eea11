/*
 * Counts equal lines from the front, then equal lines from the back, and reports the run between
 * them as the change.
 */
#include "line_change.h"

#include <algorithm>

namespace examora::editor {

LineChange changedLines(const QStringList& before, const QStringList& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // The cap of shorter minus head stops a trailing match from reusing a leading one; e.g. [a, a]
    // to [a] gives head 1 and tail 0.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    LineChange change;
    change.first = int(head);
    change.removed = int(before.size() - head - tail);
    change.inserted = after.mid(head, after.size() - head - tail);
    return change;
}

} // namespace examora::editor
