#pragma once
// The question map of the tab "Структура теста": rows are the question
// positions of a run, columns the variants that may stand there, each data
// cell one VariantId or empty (StringGrid5 with SpinEdit6, SpinEdit7 and the
// mode buttons SimpleVariant / MapVariant). Indexes are 0-based data cells.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace examora::editor {

class QuestionMap
{
public:
    static constexpr int kMaxQuestions = 1000; // SpinEdit6
    static constexpr int kMaxVariants = 20;    // SpinEdit7

    QuestionMap(); // map mode, one empty cell

    bool randomMode() const { return m_randomMode; } // SimpleVariant checked
    void setRandomMode(bool random) { m_randomMode = random; }

    int questionCount() const { return m_questions; } // SpinEdit6
    int variantCount() const { return m_variants; }   // SpinEdit7
    // SpinEdit7Change: both counts clamped into their bounds. Cells that come
    // into view are emptied; cells that go out of view are hidden, not written.
    void resize(int questions, int variants);

    QString cell(int row, int column) const;              // empty outside the visible table
    void setCell(int row, int column, const QString& id); // ComboBox3Exit; ignored outside
    QStringList rowCells(int row) const;                  // the visible cells of a row
    QString rowText(int row) const;                       // the MapRow of a row
    // Puts the ids of a MapRow into the row from column 1 on; the remaining
    // visible cells are emptied and pieces beyond the last column stay hidden.
    void setRowFromText(int row, QStringView mapRow);

    // Button14Click: the ids row by row, left to right; later cells emptied.
    void autoFill(const QStringList& variantIds);

    enum class Placement
    {
        Placed,   // into the first empty cell, column by column
        RowAdded, // the map was full: a new last row holds the id in column 1
        LeftOut,  // the map was full with the maximum of rows: the id stays out
    };
    // Places the id of a new variant.
    Placement placeNewId(const QString& id);
    // Empties every visible cell that holds the id (a deleted variant).
    void removeId(const QString& id);

    // Ids standing in the map that name none of the variants (each once, in map order).
    QStringList idsWithoutVariant(const QStringList& variantIds) const;
    // Variants that stand in no visible cell, in list order (also what the
    // cell chooser offers).
    QStringList variantsNotInMap(const QStringList& variantIds) const;

    // Equal when the mode, the counts and every visible cell are equal.
    bool operator==(const QuestionMap& other) const;

private:
    QStringList visibleIds() const;
    QString& storedCell(int row, int column);

    bool m_randomMode = false;
    int m_questions = 1;
    int m_variants = 1;
    // Stored cells; rows and columns beyond the counts are hidden ones.
    QList<QStringList> m_cells;
};

} // namespace examora::editor
