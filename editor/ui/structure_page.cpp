/*
 * Shows the core's question map as a table and edits it only through host().editor(): each handler
 * calls the core, then redraws the table from document().map with showMap. load fills the controls
 * with their signals blocked, and showMode hides the map controls in random mode. A cell is edited
 * by placing the combo box over it (openCellChooser) and writing the picked variant back
 * (writeChosenCell). m_chooserRow and m_chooserColumn carry the chosen cell between those two
 * calls and are -1 whenever no choice is open.
 */
#include "structure_page.h"

#include "editor/core/editor_texts.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

// Fixed cell size of the map table; 60 is also the minimum width of the row header, which leaves
// room for the corner heading.
constexpr int kCellWidth = 60;
constexpr int kCellHeight = 18;
// Number of entries the chooser list shows before it scrolls.
constexpr int kChooserLines = 24;

} // namespace

StructurePage::StructurePage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_random(makeRadioButton(QStringLiteral("SimpleVariant"), kRandomModeCaption, this)),
      m_mapMode(makeRadioButton(QStringLiteral("MapVariant"), kMapModeCaption, this)),
      m_questions(makeSpinEdit(QStringLiteral("SpinEdit6"), 1, QuestionMap::kMaxQuestions, this)),
      m_variantsCaption(makeLabel(kMaxVariantsCaption, this)),
      m_variants(makeSpinEdit(QStringLiteral("SpinEdit7"), 1, QuestionMap::kMaxVariants, this)),
      m_autoFill(makeButton(QStringLiteral("Button14"), kAutoFillCaption, this)),
      m_mapFrame(new QWidget(this)), m_grid(new QTableWidget(m_mapFrame)),
      m_corner(new QLabel(QStringLiteral("       №"), m_grid)),
      m_chooser(named(new QComboBox(m_grid->viewport()), QStringLiteral("ComboBox3")))
{
    // Both headers use fixed section sizes, so every cell is 60 by 18 pixels and cannot be dragged
    // wider; openCellChooser takes its geometry from these cells.
    m_grid->setObjectName(QStringLiteral("StringGrid5"));
    m_grid->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kCellHeight);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumWidth(kCellWidth);
    m_grid->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->setCornerButtonEnabled(false);
    // Cells are never edited in place: a click goes through cellClicked to openCellChooser
    // instead.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    // The corner label lies on top of the grid, so it lets clicks through to the table beneath.
    m_corner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_chooser->setMaxVisibleItems(kChooserLines);
    // The chooser is a child of the grid's viewport, so the viewport coordinates from visualRect
    // place it directly over a cell; it stays hidden until a cell is clicked.
    m_chooser->hide();

    auto* mapLayout = new QVBoxLayout(m_mapFrame);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    auto* headings = new QHBoxLayout;
    headings->addWidget(makeLabel(kQuestionHeading, m_mapFrame));
    headings->addStretch();
    headings->addWidget(makeLabel(kVariantsHeading, m_mapFrame));
    headings->addStretch();
    mapLayout->addLayout(headings);
    mapLayout->addWidget(m_grid, 1);

    auto* counts = new QHBoxLayout;
    counts->addWidget(makeLabel(kMaxQuestionsCaption, this));
    counts->addWidget(m_questions);
    counts->addSpacing(20);
    counts->addWidget(m_variantsCaption);
    counts->addWidget(m_variants);
    counts->addSpacing(20);
    counts->addWidget(m_autoFill);
    counts->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_random);
    layout->addWidget(m_mapMode);
    layout->addLayout(counts);
    layout->addWidget(m_mapFrame, 1);

    connect(m_random, &QRadioButton::clicked, this, &StructurePage::switchMode);
    connect(m_mapMode, &QRadioButton::clicked, this, &StructurePage::switchMode);
    // makeSpinEdit turns keyboard tracking off, so valueChanged, and with it resizeMap, fires once
    // per committed value and not for each typed digit.
    connect(m_questions, &QSpinBox::valueChanged, this, &StructurePage::resizeMap);
    connect(m_variants, &QSpinBox::valueChanged, this, &StructurePage::resizeMap);
    connect(m_autoFill, &QPushButton::clicked, this, &StructurePage::fillMapAutomatically);
    connect(m_grid, &QTableWidget::cellClicked, this, &StructurePage::openCellChooser);
    // The choice is written both when an entry is activated and when the watcher calls back for
    // the chooser; the first call resets the stored cell, so the second returns at its guard.
    connect(m_chooser, &QComboBox::activated, this, [this] { writeChosenCell(); });
    watcher.watch(m_chooser, [this] { writeChosenCell(); });
    for (QSpinBox* count : {m_questions, m_variants})
        watcher.watch(count, [this] { regenerate(); });

    setTabOrderChain({m_random, m_mapMode, m_questions, m_variants, m_autoFill, m_grid});
}

void StructurePage::load(const EditorDocument& document)
{
    const QuestionMap& map = document.map;
    m_random->setChecked(map.randomMode());
    m_mapMode->setChecked(!map.randomMode());
    {
        // Blocking keeps setValue from emitting valueChanged, so loading does not reach resizeMap
        // and send a resize to the core; the block ends at the closing brace.
        const QSignalBlocker questions(m_questions);
        const QSignalBlocker variants(m_variants);
        m_questions->setValue(map.questionCount());
        m_variants->setValue(map.variantCount());
    }
    showMode(map.randomMode());
    showMap(map);
}

void StructurePage::store(EditorDocument&) const
{
    // The map is changed through the core only.
}

void StructurePage::showMode(bool random)
{
    m_mapFrame->setVisible(!random);
    m_variantsCaption->setVisible(!random);
    m_variants->setVisible(!random);
    m_autoFill->setVisible(!random);
}

void StructurePage::showMap(const QuestionMap& map)
{
    // setRowCount and setColumnCount drop items outside the new size and keep the rest; only
    // missing cells get a new item, enabled and selectable but not editable, and every cell's text
    // is then refreshed from the map.
    m_grid->setRowCount(map.questionCount());
    m_grid->setColumnCount(map.variantCount());
    for (int row = 0; row < map.questionCount(); ++row) {
        for (int column = 0; column < map.variantCount(); ++column) {
            QTableWidgetItem* item = m_grid->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                m_grid->setItem(row, column, item);
            }
            item->setText(map.cell(row, column));
        }
    }
    // The header sizes can change with the new counts, so the corner label is placed again.
    placeCornerHeading();
}

void StructurePage::placeCornerHeading()
{
    // The label starts at frameWidth on both axes and spans the row header's width and the column
    // header's height, covering the header corner; raise keeps it above the headers.
    const int frame = m_grid->frameWidth();
    m_corner->setGeometry(frame, frame, m_grid->verticalHeader()->width(),
                          m_grid->horizontalHeader()->height());
    m_corner->raise();
}

void StructurePage::resizeEvent(QResizeEvent* event)
{
    EditorPage::resizeEvent(event);
    placeCornerHeading();
}

void StructurePage::switchMode()
{
    // While the host is loading, a change of the radio buttons is not sent to the core.
    if (host().isLoading())
        return;
    // storeControls runs before the core changes and showGeneration after, the same order as in
    // fillMapAutomatically and writeChosenCell.
    host().storeControls();
    host().editor().setRandomMode(m_random->isChecked());
    showMode(m_random->isChecked());
    host().showGeneration();
}

void StructurePage::resizeMap()
{
    if (host().isLoading())
        return;
    // Sends both counts at once; unlike the other handlers it calls neither storeControls nor
    // showGeneration.
    host().editor().resizeMap(m_questions->value(), m_variants->value());
    showMap(host().editor().document().map);
}

void StructurePage::fillMapAutomatically()
{
    host().storeControls();
    host().editor().autoFillMap();
    showMap(host().editor().document().map);
    host().showGeneration();
}

void StructurePage::openCellChooser(int row, int column)
{
    // Negative indices are ignored and leave no chooser open.
    if (row < 0 || column < 0)
        return;
    TestEditor& editor = host().editor();
    m_chooserRow = row;
    m_chooserColumn = column;
    {
        const QSignalBlocker blocker(m_chooser);
        m_chooser->clear();
        // The list offers only the variant ids that variantsNotInMap leaves out of the current
        // map; blocking keeps clear and addItems from emitting, and index -1 leaves no entry
        // picked.
        m_chooser->addItems(editor.document().map.variantsNotInMap(editor.variantIds()));
        m_chooser->setCurrentIndex(-1);
    }
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, column));
    // At least 90 pixels wide and 4 higher than the cell: for a 60 by 18 cell the chooser is 90 by
    // 22.
    m_chooser->setGeometry(cell.x(), cell.y(), qMax(cell.width(), 90), cell.height() + 4);
    m_chooser->show();
    m_chooser->setFocus();
    m_chooser->showPopup();
}

void StructurePage::writeChosenCell()
{
    // -1 means no chooser is open, which also stops a second call for the same choice.
    if (m_chooserRow < 0)
        return;
    const int row = m_chooserRow;
    const int column = m_chooserColumn;
    m_chooserRow = m_chooserColumn = -1;
    // With no entry picked the index is -1 and currentText is empty; that empty text is passed to
    // setMapCell as it is.
    const QString id = m_chooser->currentText();
    m_chooser->hide();
    host().storeControls();
    host().editor().setMapCell(row, column, id);
    showMap(host().editor().document().map);
    host().showGeneration();
}

} // namespace examora::editor
