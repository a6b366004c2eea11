/*
 * Builds the access tab: two switches, the attempts spin box, and a notebook with a persons grid
 * and a groups grid. In both grids the first column shows a lamp painted from the level in the
 * second. Level changes, the switches and forbid-all go to the editor behind host(). The page then
 * redraws switches and tables from the editor's document and has the host refresh the status
 * counts or the generated text. load and store move the attempts value between control and
 * document, and resizeEvent shares the persons grid's width among its columns.
 */
#include "access_page.h"

#include "editor/core/editor_texts.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include "common/ui/colors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

constexpr int kLampColumn = 0;
constexpr int kLevelColumn = 1;
constexpr int kRowHeight = 20;

// The lamp's face; "нет" is red for persons and grey for groups.
QColor lampColor(AccessLamp lamp, const QColor& none)
{
    switch (lamp) {
    case AccessLamp::MayEdit:
        return QColor(0, 255, 0); // lime
    case AccessLamp::Unlimited:
        return QColor(0, 128, 0); // green
    case AccessLamp::None:
        return none;
    case AccessLamp::Limited:
        break;
    }
    // Limited falls out of the switch to yellow, as would any value the switch does not list.
    return Qt::yellow;
}

void setCells(QTableWidget* grid, int row, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column) {
        QTableWidgetItem* item = grid->item(row, column);
        // Items are created once per cell and reused afterwards; they are selectable but not
        // editable.
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(row, column, item);
        }
        item->setText(texts[column]);
    }
}

void installLamps(QTableWidget* grid, const QColor& none)
{
    auto paint = [grid, none](QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) {
        // Other columns return false and are drawn as usual.
        if (index.column() != kLampColumn)
            return false;
        painter->fillRect(option.rect, grid->palette().color(QPalette::Base));
        // The lamp follows the level column's text, so a row without a level item is painted as
        // for an empty level.
        const QTableWidgetItem* level = grid->item(index.row(), kLevelColumn);
        paintAccessLamp(*painter, option.rect,
                        lampColor(accessLampOf(level ? level->text() : QString()), none));
        return true;
    };
    grid->setItemDelegate(new CellDelegate({}, paint, grid));
    // A row height of 20 and a lamp column 20 wide make the lamp cell square.
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setColumnWidth(kLampColumn, kRowHeight);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

} // namespace

AccessPage::AccessPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_anyoneMayEdit(makeCheckBox(QStringLiteral("CheckBox12"), kAnyoneMayEditCaption, this)),
      m_anyoneMayTake(makeCheckBox(QStringLiteral("CheckBox13"), kAnyoneMayTakeCaption, this)),
      m_attempts(makeSpinEdit(QStringLiteral("SpinEdit4"), AccessRights::kMinAttempts,
                              AccessRights::kMaxAttempts, this)),
      m_tables(named(new QTabWidget(this), QStringLiteral("TabbedNotebook3"))),
      m_persons(makeGrid(QStringLiteral("StringGrid3"),
                         {QString(), kLevelHeading, kNameHeading, kRoleHeading, kGroupHeading},
                         nullptr)),
      m_groups(makeGrid(QStringLiteral("StringGrid1"), {QString(), kLevelHeading, kGroupHeading},
                        nullptr)),
      m_groupsPage(new QWidget)
{
    installLamps(m_persons, Qt::red);
    installLamps(m_groups, palette().color(QPalette::Button));
    m_persons->setColumnWidth(kLevelColumn, 230);
    m_persons->setColumnWidth(3, 120);
    m_groups->setColumnWidth(kLevelColumn, 230);
    m_groups->horizontalHeader()->setStretchLastSection(true);

    auto* personsPage = new QWidget;
    auto* personsButton =
        makeButton(QStringLiteral("PersonsAccessButton"), kChangeAccessCaption, personsPage);
    auto* personsLayout = new QVBoxLayout(personsPage);
    // The grids were created without a parent and are moved onto their tab pages here.
    m_persons->setParent(personsPage);
    personsLayout->addWidget(m_persons, 1);
    personsLayout->addWidget(personsButton, 0, Qt::AlignLeft);
    auto* groupsButton =
        makeButton(QStringLiteral("GroupsAccessButton"), kChangeAccessCaption, m_groupsPage);
    auto* groupsLayout = new QVBoxLayout(m_groupsPage);
    m_groups->setParent(m_groupsPage);
    groupsLayout->addWidget(m_groups, 1);
    groupsLayout->addWidget(groupsButton, 0, Qt::AlignLeft);
    m_tables->addTab(personsPage, kPersonsTab);
    m_tables->addTab(m_groupsPage, kGroupsTab);

    auto* forbid = makeButton(QStringLiteral("Button10"), kForbidAllCaption, this);
    auto* overview = makeButton(QStringLiteral("ViewAccessButton"), kViewAccessCaption, this);

    auto* attempts = new QHBoxLayout;
    attempts->addWidget(makeLabel(kAttemptsLimitCaption, this));
    attempts->addWidget(m_attempts);
    attempts->addWidget(makeLabel(kTimesCaption, this));
    attempts->addStretch();
    attempts->addWidget(forbid);
    attempts->addWidget(overview);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_anyoneMayEdit);
    layout->addWidget(m_anyoneMayTake);
    layout->addLayout(attempts);
    layout->addWidget(m_tables, 1);

    connect(m_anyoneMayEdit, &QCheckBox::clicked, this, &AccessPage::switchAnyoneMayEdit);
    connect(m_anyoneMayTake, &QCheckBox::clicked, this, &AccessPage::switchAnyoneMayTake);
    connect(forbid, &QPushButton::clicked, this, &AccessPage::forbidAll);
    connect(overview, &QPushButton::clicked, this, &AccessPage::overviewRequested);
    connect(m_persons, &QTableWidget::cellDoubleClicked, this, &AccessPage::changePersonLevel);
    connect(personsButton, &QPushButton::clicked, this, &AccessPage::changePersonLevel);
    connect(m_groups, &QTableWidget::cellDoubleClicked, this, &AccessPage::changeGroupLevel);
    connect(groupsButton, &QPushButton::clicked, this, &AccessPage::changeGroupLevel);
    // SpinEdit4 only sets the count of the next limited level given.
    connect(m_attempts, &QSpinBox::valueChanged, this,
            [this](int value) { this->host().editor().document().access.attempts = value; });
    // Both grids are registered with the watcher, whose callback regenerates the text.
    for (QTableWidget* grid : {m_persons, m_groups})
        watcher.watch(grid, [this] { regenerate(); });
}

void AccessPage::load(const EditorDocument& document)
{
    {
        // Blocking the spin box's signals keeps loading from running the lambda that writes the
        // value into the editor's document.
        const QSignalBlocker blocker(m_attempts);
        m_attempts->setValue(document.access.attempts);
    }
    showSwitches(document.access);
    showTables(document.access);
}

void AccessPage::store(EditorDocument& document) const
{
    // The value is already written on each change; store copies it again for callers that store
    // all controls.
    document.access.attempts = m_attempts->value();
}

void AccessPage::showSwitches(const AccessRights& rights)
{
    m_anyoneMayEdit->setChecked(rights.anyoneMayEdit);
    m_anyoneMayTake->setChecked(rights.anyoneMayTake);
    // Whether anyone-may-take can be clicked depends on the rights, so its enabled state is
    // refreshed along with its check mark.
    m_anyoneMayTake->setEnabled(rights.anyoneMayTakeEnabled());
}

void AccessPage::showTables(const AccessRights& rights)
{
    m_persons->setRowCount(int(rights.persons.size()));
    for (int row = 0; row < rights.persons.size(); ++row) {
        const PersonRow& person = rights.persons[row];
        // Column 0 receives the key file name as its text, beneath the painted lamp; groups get an
        // empty string there.
        setCells(m_persons, row,
                 {person.keyFileName, person.level, person.userName, person.role, person.group});
    }
    m_groups->setRowCount(int(rights.groups.size()));
    for (int row = 0; row < rights.groups.size(); ++row)
        setCells(m_groups, row, {QString(), rights.groups[row].level, rights.groups[row].name});
    m_persons->setToolTip(personsTableHint(int(rights.persons.size())));
    m_groups->setToolTip(groupsTableHint(int(rights.groups.size())));
    const bool hasGroups = !rights.groups.isEmpty();
    // The groups tab is hidden while there are no groups.
    m_tables->setTabVisible(m_tables->indexOf(m_groupsPage), hasGroups);
    m_persons->viewport()->update();
    m_groups->viewport()->update();
}

void AccessPage::resizeEvent(QResizeEvent* event)
{
    // After the base handling, the name column gets the grid width minus 450, but at least 120: at
    // 800 it is 350, and below 570 it stays at 120.
    EditorPage::resizeEvent(event);
    // Panel3Resize: the name column takes what the others leave.
    m_persons->setColumnWidth(2, qMax(120, m_persons->width() - 450));
    // The group column is set wider than the window so it always runs to the right edge.
    m_persons->setColumnWidth(4, 1000);
}

void AccessPage::afterLevelChange()
{
    showTables(host().editor().document().access);
    host().showStatusCounts();
}

void AccessPage::changePersonLevel()
{
    // The editor gets the current row, which is -1 with no selection, and the tables are redrawn
    // only when it reports a change.
    if (host().editor().nextPersonLevel(m_persons->currentRow()))
        afterLevelChange();
}

void AccessPage::changeGroupLevel()
{
    if (host().editor().nextGroupLevel(m_groups->currentRow()))
        afterLevelChange();
}

void AccessPage::switchAnyoneMayEdit()
{
    // Values still only in the controls are stored first, so the editor's change and the following
    // generation work on the full document.
    host().storeControls();
    host().editor().setAnyoneMayEdit(m_anyoneMayEdit->isChecked());
    // Switches and tables are redrawn from the document the editor just changed, then the host
    // shows the new generation.
    showSwitches(host().editor().document().access);
    showTables(host().editor().document().access);
    host().showGeneration();
}

void AccessPage::switchAnyoneMayTake()
{
    host().storeControls();
    host().editor().setAnyoneMayTake(m_anyoneMayTake->isChecked());
    showSwitches(host().editor().document().access);
    showTables(host().editor().document().access);
    host().showGeneration();
}

void AccessPage::forbidAll()
{
    // Forbid-all follows the same order as the switches: store, change, redraw, regenerate.
    host().storeControls();
    host().editor().forbidAll();
    showSwitches(host().editor().document().access);
    showTables(host().editor().document().access);
    host().showGeneration();
}

} // namespace examora::editor
