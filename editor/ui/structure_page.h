#pragma once
// Tab "Структура теста": the question map. Random mode or map mode, the
// number of questions (rows) and variants (columns), the map table
// StringGrid5 whose cells are chosen with the list ComboBox3, and the
// automatic fill. The map lives in the core's document; this tab shows it
// and sends every change through the core.

#include "editor_host.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace examora::editor {

class LeaveWatcher;

class StructurePage : public EditorPage
{
    Q_OBJECT
public:
    StructurePage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

    QTableWidget* grid() const { return m_grid; }
    QComboBox* chooser() const { return m_chooser; }

public Q_SLOTS:
    void switchMode();
    void resizeMap();
    void openCellChooser(int row, int column);
    void writeChosenCell();
    void fillMapAutomatically();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showMap(const QuestionMap& map);
    void showMode(bool random);
    void placeCornerHeading();

    QRadioButton* m_random;
    QRadioButton* m_mapMode;
    QSpinBox* m_questions;
    QLabel* m_variantsCaption;
    QSpinBox* m_variants;
    QPushButton* m_autoFill;
    QWidget* m_mapFrame;
    QTableWidget* m_grid;
    QLabel* m_corner;
    QComboBox* m_chooser;
    int m_chooserRow = -1;
    int m_chooserColumn = -1;
};

} // namespace examora::editor
