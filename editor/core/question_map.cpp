/*
 * Keeps the question map as stored cells that may reach beyond the visible counts, so shrinking
 * hides cells rather than dropping them. storedCell grows the storage on demand and every write
 * goes through it. cell, rowCells and everything built on them read only within the visible
 * counts. Searches and comparisons therefore ignore hidden cells, while resize clears cells as
 * they come back into view.
 */
#include "question_map.h"

#include "common/core/test_format.h"

#include <QSet>

#include <algorithm>

namespace examora::editor {

// One stored row with one empty cell matches the starting counts of 1 by 1.
QuestionMap::QuestionMap() : m_cells{QStringList{QString()}} {}

QString& QuestionMap::storedCell(int row, int column)
{
    // The storage grows so that the returned reference is always valid; values already stored,
    // hidden ones too, survive.
    if (m_cells.size() <= row)
        m_cells.resize(row + 1);
    QStringList& cells = m_cells[row];
    if (cells.size() <= column)
        cells.resize(column + 1);
    return cells[column];
}

void QuestionMap::resize(int questions, int variants)
{
    // The old counts tell which rows and columns newly come into view.
    const int oldQuestions = m_questions;
    const int oldVariants = m_variants;
    m_questions = std::clamp(questions, 1, kMaxQuestions);
    m_variants = std::clamp(variants, 1, kMaxVariants);
    // Clearing newly visible cells keeps old hidden ids from coming back; e.g. 3 rows shrunk to 2
    // and grown back to 3 gives an empty row 2.
    for (int row = oldQuestions; row < m_questions; ++row) {
        for (int column = 0; column < m_variants; ++column)
            storedCell(row, column).clear();
    }
    for (int column = oldVariants; column < m_variants; ++column) {
        for (int row = 0; row < m_questions; ++row)
            storedCell(row, column).clear();
    }
}

QString QuestionMap::cell(int row, int column) const
{
    if (row < 0 || row >= m_questions || column < 0 || column >= m_variants)
        return QString();
    // A stored row shorter than the visible counts reads as empty.
    if (row >= m_cells.size() || column >= m_cells[row].size())
        return QString();
    return m_cells[row][column];
}

void QuestionMap::setCell(int row, int column, const QString& id)
{
    if (row < 0 || row >= m_questions || column < 0 || column >= m_variants)
        return;
    storedCell(row, column) = id;
}

QStringList QuestionMap::rowCells(int row) const
{
    QStringList cells;
    for (int column = 0; column < m_variants; ++column)
        cells.append(cell(row, column));
    return cells;
}

QString QuestionMap::rowText(int row) const
{
    return joinMapRow(rowCells(row));
}

void QuestionMap::setRowFromText(int row, QStringView mapRow)
{
    if (row < 0 || row >= m_questions)
        return;
    const QStringList ids = splitMapRow(mapRow);
    // Every piece is stored, even beyond the visible columns; resize clears those cells if they
    // later come into view.
    for (int column = 0; column < ids.size(); ++column)
        storedCell(row, column) = ids[column];
    for (int column = int(ids.size()); column < m_variants; ++column)
        storedCell(row, column).clear();
}

void QuestionMap::autoFill(const QStringList& variantIds)
{
    int next = 0;
    for (int row = 0; row < m_questions; ++row) {
        for (int column = 0; column < m_variants; ++column)
            storedCell(row, column) = next < variantIds.size() ? variantIds[next++] : QString();
    }
}

QStringList QuestionMap::visibleIds() const
{
    QStringList ids;
    for (int row = 0; row < m_questions; ++row)
        ids.append(rowCells(row));
    return ids;
}

bool QuestionMap::operator==(const QuestionMap& other) const
{
    // Hidden stored cells take no part in equality.
    return m_randomMode == other.m_randomMode && m_questions == other.m_questions &&
           m_variants == other.m_variants && visibleIds() == other.visibleIds();
}

QuestionMap::Placement QuestionMap::placeNewId(const QString& id)
{
    // Columns come first, so column 0 is filled top to bottom before column 1.
    for (int column = 0; column < m_variants; ++column) {
        for (int row = 0; row < m_questions; ++row) {
            if (cell(row, column).isEmpty()) {
                storedCell(row, column) = id;
                return Placement::Placed;
            }
        }
    }
    // At the maximum number of rows the map stays unchanged.
    if (m_questions >= kMaxQuestions)
        return Placement::LeftOut;
    // resize clears the new row, then the id goes into its first column.
    resize(m_questions + 1, m_variants);
    storedCell(m_questions - 1, 0) = id;
    return Placement::RowAdded;
}

void QuestionMap::removeId(const QString& id)
{
    for (int row = 0; row < m_questions; ++row) {
        for (int column = 0; column < m_variants; ++column) {
            // The comparison here is exact, letter case included.
            if (cell(row, column) == id)
                storedCell(row, column).clear();
        }
    }
}

QStringList QuestionMap::idsWithoutVariant(const QStringList& variantIds) const
{
    const QSet<QString> known(variantIds.begin(), variantIds.end());
    QStringList unknown;
    for (int row = 0; row < m_questions; ++row) {
        for (int column = 0; column < m_variants; ++column) {
            const QString id = cell(row, column);
            // The ids are compared exactly; the list check keeps the order in which ids are first
            // met.
            if (!id.isEmpty() && !known.contains(id) && !unknown.contains(id))
                unknown.append(id);
        }
    }
    return unknown;
}

QStringList QuestionMap::variantsNotInMap(const QStringList& variantIds) const
{
    const QStringList ids = visibleIds();
    const QSet<QString> placed(ids.begin(), ids.end());
    QStringList missing;
    for (const QString& id : variantIds) {
        // The comparison is exact, and a duplicate in the variant list is reported once for each
        // occurrence.
        if (!placed.contains(id))
            missing.append(id);
    }
    return missing;
}

} // namespace examora::editor
