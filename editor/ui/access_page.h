#pragma once
// Tab "Разделение доступа": the two switches for everybody, the attempts
// count, the persons table StringGrid3 and the groups table StringGrid1 with
// their lamps. Clicks and switches are core commands (access rules); the
// tables show the core's document.

#include "editor_host.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace examora::editor {

class LeaveWatcher;

class AccessPage : public EditorPage
{
    Q_OBJECT
public:
    AccessPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent);
    void load(const EditorDocument& document) override;
    void store(EditorDocument& document) const override;

    QTableWidget* personsGrid() const { return m_persons; }

public Q_SLOTS:
    void changePersonLevel();
    void changeGroupLevel();
    void switchAnyoneMayEdit();
    void switchAnyoneMayTake();
    void forbidAll();

Q_SIGNALS:
    // "Просмотр": the access overview.
    void overviewRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTables(const AccessRights& rights);
    void showSwitches(const AccessRights& rights);
    void afterLevelChange();

    QCheckBox* m_anyoneMayEdit;
    QCheckBox* m_anyoneMayTake;
    QSpinBox* m_attempts;
    QTabWidget* m_tables;
    QTableWidget* m_persons;
    QTableWidget* m_groups;
    QWidget* m_groupsPage;
};

} // namespace examora::editor
