/*
 * Compares sort keys, with empty keys last, and works out the sort that a heading click gives.
 */
#include "sort_key.h"

namespace examora::stats {

int compareSortKeys(const SortKey& a, const SortKey& b)
{
    const bool emptyA = a.isEmpty();
    const bool emptyB = b.isEmpty();
    // Empty against nonempty gives 1 - 0 = 1, so the empty key sorts after; two empty keys are
    // equal.
    if (emptyA || emptyB)
        return static_cast<int>(emptyA) - static_cast<int>(emptyB);
    // A number key and a text key fall through to the text comparison.
    if (a.isNumber && b.isNumber)
        return *a.number < *b.number ? -1 : *a.number > *b.number ? 1 : 0;
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

TableSort sortAfterHeadingClick(const TableSort& current, int column)
{
    // A second click on the same column flips the direction; another column starts ascending.
    if (current.column == column)
        return {column, !current.descending};
    return {column, false};
}

} // namespace examora::stats
