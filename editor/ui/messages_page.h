#pragma once
// Tab "Сообщения": the statistical report switch and the score messages
// table StringGrid2 (12 rows: text, lower and upper bound of the score).

#include "editor_host.h"

class QCheckBox;
class QTableWidget;

namespace examora::editor {

class LeaveWatcher;

class MessagesPage : public EditorPage
{
    Q_OBJECT
public:
    MessagesPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

    QTableWidget* grid() const { return m_grid; }

private:
    QString cellText(int row, int column) const;

    QCheckBox* m_report;
    QTableWidget* m_grid;
};

} // namespace examora::editor
