#pragma once
// Sorting of a table by one column: numbers as numbers, texts ignoring letter
// case, and cells without a value after all others in either direction.

#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace examora::stats {

struct SortKey
{
    std::optional<double> number; // a number column's value; nothing when the cell has none
    QString text;                 // a text column's value
    bool isNumber = false;

    static SortKey ofNumber(std::optional<double> value) { return {value, QString(), true}; }
    static SortKey ofText(const QString& value) { return {std::nullopt, value, false}; }
    bool isEmpty() const { return isNumber ? !number.has_value() : text.isEmpty(); }
};

// <0, 0 or >0; an empty key sorts after every other one.
int compareSortKeys(const SortKey& a, const SortKey& b);

// The column a table is sorted by; -1 keeps the rows in the order they came.
struct TableSort
{
    int column = -1;
    bool descending = false;
    bool operator==(const TableSort&) const = default;
};

// A click on a column heading: the first click sorts ascending, a second click
// on the same column reverses the order.
TableSort sortAfterHeadingClick(const TableSort& current, int column);

// Sorts stably by the key that `keyOf(row, column)` gives; rows with equal
// keys keep their order. Empty keys stay last also in descending order.
template <typename Row, typename KeyOf>
void sortTable(QList<Row>& rows, const TableSort& sort, KeyOf keyOf)
{
    if (sort.column < 0)
        return;
    QList<std::pair<SortKey, qsizetype>> keys;
    keys.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.append({keyOf(rows[i], sort.column), i});
    std::stable_sort(keys.begin(), keys.end(), [&sort](const auto& a, const auto& b) {
        const bool emptyA = a.first.isEmpty();
        const bool emptyB = b.first.isEmpty();
        if (emptyA || emptyB)
            return !emptyA && emptyB;
        const int order = compareSortKeys(a.first, b.first);
        return sort.descending ? order > 0 : order < 0;
    });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto& key : keys)
        sorted.append(std::move(rows[key.second]));
    rows = std::move(sorted);
}

} // namespace examora::stats
