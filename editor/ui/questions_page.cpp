#include "questions_page.h"

#include "editor/core/editor_texts.h"

#include "editor/core/field_limits.h"

#include "answers_table.h"
#include "editor_widgets.h"
#include "ui_helpers.h"

#include "common/core/folder_listing.h"
#include "common/ui/colors.h"
#include "common/ui/fonts.h"
#include "common/ui/plain_text.h"
#include "common/ui/platform_services.h"
#include "common/ui/screen_parts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace examora::editor {

namespace {

QToolButton* makeSpeedButton(const QString& name, const QString& caption, const QString& hint,
                             QWidget* parent)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setCheckable(true);
    return button;
}

} // namespace

QuestionsPage::QuestionsPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_variants(named(new QListWidget(this), QStringLiteral("ComboBox2"))),
      m_pages(named(new QTabWidget(this), QStringLiteral("TabbedNotebook2")))
{
    auto* newButton = makeButton(QStringLiteral("Button8"), kNewItem, this);
    auto* copyButton = makeButton(QStringLiteral("Button16"), kCopyVariantCaption, this);
    auto* deleteButton = makeButton(QStringLiteral("Button9"), kDeleteVariantCaption, this);
    m_variants->setFixedWidth(110);

    auto* side = new QVBoxLayout;
    side->addWidget(makeLabel(kVariantIdCaption, this));
    side->addWidget(m_variants, 1);
    side->addWidget(newButton);
    side->addWidget(copyButton);
    side->addWidget(deleteButton);

    m_pages->addTab(buildTextPage(), kQuestionTextItem);
    m_pages->addTab(buildAnswersPage(watcher), kAnswersItem);
    m_pages->addTab(buildPicturePage(), kPictureItem);
    m_pages->addTab(buildWindowPage(), kWindowItem);
    m_pages->addTab(buildHelpPage(), kHelpItem);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(side);
    layout->addWidget(m_pages, 1);

    connect(m_variants, &QListWidget::currentRowChanged, this, &QuestionsPage::showChosenVariant);
    connect(newButton, &QPushButton::clicked, this, &QuestionsPage::newVariant);
    connect(copyButton, &QPushButton::clicked, this, &QuestionsPage::copyVariant);
    connect(deleteButton, &QPushButton::clicked, this, &QuestionsPage::deleteVariant);

    for (QWidget* control :
         {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_textHeight),
          static_cast<QWidget*>(m_answers), static_cast<QWidget*>(m_rowHeight),
          static_cast<QWidget*>(m_pictureWidth), static_cast<QWidget*>(m_pictureHeight),
          static_cast<QWidget*>(m_windowWidth), static_cast<QWidget*>(m_windowHeight),
          static_cast<QWidget*>(m_helpText), static_cast<QWidget*>(m_helpCommand)})
        watcher.watch(control, [this] { regenerate(); });
}

QWidget* QuestionsPage::buildTextPage()
{
    auto* page = new QWidget;
    m_text = named(new QTextEdit(page), QStringLiteral("Memo3"));
    m_text->setAcceptRichText(false);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_questionFont = named(new FontPanel(page), QStringLiteral("Panel46"));
    m_questionFont->setFixedSize(90, 30);
    m_alignButtons[0] =
        makeSpeedButton(QStringLiteral("SpeedButton4"), kAlignLeftCaption, kAlignLeftHint, page);
    m_alignButtons[1] = makeSpeedButton(QStringLiteral("SpeedButton5"), kAlignCentreCaption,
                                        kAlignCentreHint, page);
    m_alignButtons[2] =
        makeSpeedButton(QStringLiteral("SpeedButton6"), kAlignRightCaption, kAlignRightHint, page);
    m_alignGroup = new QButtonGroup(page);
    m_alignGroup->setExclusive(true);
    for (int index = 0; index < 3; ++index)
        m_alignGroup->addButton(m_alignButtons[index], index);
    m_alignButtons[0]->setChecked(true);
    m_textHeight = makeSpinEdit(QStringLiteral("SpinEdit12"), Bounds::kTextHeightMin,
                                Bounds::kTextHeightMax, page);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_questionFont);
    for (QToolButton* button : m_alignButtons)
        tools->addWidget(button);
    tools->addSpacing(20);
    tools->addWidget(makeLabel(kTextHeightCaption, page));
    tools->addWidget(m_textHeight);
    tools->addWidget(makeLabel(kPixelsCaption, page));
    tools->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(tools);
    layout->addWidget(m_text, 1);

    connect(m_questionFont, &FontPanel::clicked, this, &QuestionsPage::chooseQuestionFont);
    connect(m_alignGroup, &QButtonGroup::idClicked, this, [this] { alignQuestionText(); });
    QWidget::setTabOrder(m_text, m_questionFont);
    return page;
}

QWidget* QuestionsPage::buildAnswersPage(LeaveWatcher& watcher)
{
    auto* page = new QWidget;
    m_answers = new AnswersTable(watcher, page);
    m_answerFont = named(new FontPanel(page), QStringLiteral("Panel51"));
    m_answerFont->setFixedSize(90, 30);
    m_rowHeight = makeSpinEdit(QStringLiteral("SpinEdit13"), Bounds::kRowHeightMin,
                               Bounds::kRowHeightMax, page);
    m_multiVariant = makeCheckBox(QStringLiteral("MultiVariant"), kMultipleChoiceCaption, page);
    auto* deleteRow = makeButton(QStringLiteral("Button6"), kDeleteRowCaption, page);
    auto* insertRow = makeButton(QStringLiteral("Button7"), kInsertRowCaption, page);
    auto* asList =
        makeSpeedButton(QStringLiteral("SpeedButton8"), kAnswersAsListCaption, QString(), page);
    auto* asPictures = makeSpeedButton(QStringLiteral("SpeedButton11"), kAnswersAsPicturesCaption,
                                       QString(), page);
    asList->setChecked(true);
    asList->setEnabled(false);
    asPictures->setEnabled(false);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_answerFont);
    tools->addWidget(makeLabel(kRowHeightCaption, page));
    tools->addWidget(m_rowHeight);
    tools->addWidget(makeLabel(kPixelsCaption, page));
    tools->addSpacing(12);
    tools->addWidget(insertRow);
    tools->addWidget(deleteRow);
    tools->addSpacing(12);
    tools->addWidget(asList);
    tools->addWidget(asPictures);
    tools->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(tools);
    layout->addWidget(m_answers, 1);
    layout->addWidget(m_multiVariant);

    connect(m_answerFont, &FontPanel::clicked, this, &QuestionsPage::chooseAnswerFont);
    connect(m_rowHeight, &QSpinBox::valueChanged, this, &QuestionsPage::applyRowHeight);
    connect(deleteRow, &QPushButton::clicked, this, &QuestionsPage::deleteAnswerRow);
    connect(insertRow, &QPushButton::clicked, this, &QuestionsPage::insertAnswerRow);
    connect(m_multiVariant, &QCheckBox::clicked, this, [this] { regenerate(); });
    QWidget::setTabOrder(m_answers, m_answerFont);
    return page;
}

QWidget* QuestionsPage::buildPicturePage()
{
    auto* page = new QWidget;
    m_picturePanel = named(new ColorPanel(page), QStringLiteral("Panel38"));
    m_picturePanel->setColorValue(kSystemButtonFace);
    m_picturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picturePanel->setFocusPolicy(Qt::NoFocus);
    m_picturePanel->setCursor(Qt::ArrowCursor);
    m_picturePanel->setMinimumSize(200, 150);
    m_picture = named(new StretchedPicture(m_picturePanel), QStringLiteral("Image2"));
    m_picture->setKeepsProportions(true);
    auto* change = makeButton(QStringLiteral("Button12"), kChangePictureCaption, page);
    auto* remove = makeButton(QStringLiteral("Button13"), kRemovePictureCaption, page);

    auto* sizeBox = new QGroupBox(kSizeBoxCaption, page);
    m_pictureWidth = makeSpinEdit(QStringLiteral("SpinEdit8"), 0, Bounds::kSizeMax, sizeBox);
    m_pictureHeight = makeSpinEdit(QStringLiteral("SpinEdit9"), 0, Bounds::kSizeMax, sizeBox);
    auto* sizeLayout = new QGridLayout(sizeBox);
    sizeLayout->addWidget(m_pictureWidth, 0, 0);
    sizeLayout->addWidget(makeLabel(kWidthCaption, sizeBox), 0, 1);
    sizeLayout->addWidget(m_pictureHeight, 1, 0);
    sizeLayout->addWidget(makeLabel(kHeightCaption, sizeBox), 1, 1);

    auto* placementBox = new QGroupBox(kPlacementBoxCaption, page);
    auto* placementLayout = new QVBoxLayout(placementBox);
    const QStringList placements = {kPlacementLeft, kPlacementRight, kPlacementTop,
                                    kPlacementBottom};
    auto* frameBox = new QGroupBox(kFrameBoxCaption, page);
    auto* frameLayout = new QVBoxLayout(frameBox);
    const QStringList frames = {kFrameLine, kFrameRaised, kFrameSunken, kFrameNone};
    for (int index = 0; index < 4; ++index) {
        m_placements[index] = makeRadioButton(QStringLiteral("RadioButton%1").arg(index + 1),
                                              placements[index], placementBox);
        placementLayout->addWidget(m_placements[index]);
        m_frames[index] = makeRadioButton(QStringLiteral("RadioButton%1").arg(index + 5),
                                          frames[index], frameBox);
        frameLayout->addWidget(m_frames[index]);
        connect(m_placements[index], &QRadioButton::clicked, this, [this] { regenerate(); });
        connect(m_frames[index], &QRadioButton::clicked, this, [this] { regenerate(); });
    }

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(change);
    buttons->addWidget(remove);
    buttons->addWidget(sizeBox);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(m_picturePanel, 1);
    layout->addLayout(buttons);
    layout->addWidget(placementBox);
    layout->addWidget(frameBox);
    placementBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    frameBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->setAlignment(placementBox, Qt::AlignTop);
    layout->setAlignment(frameBox, Qt::AlignTop);

    connect(change, &QPushButton::clicked, this, &QuestionsPage::choosePicture);
    connect(remove, &QPushButton::clicked, this, &QuestionsPage::removePicture);
    return page;
}

QWidget* QuestionsPage::buildWindowPage()
{
    auto* page = new QWidget;
    auto* box = new QGroupBox(kWindowBoxCaption, page);
    m_windowWidth = makeSpinEdit(QStringLiteral("SpinEdit10"), 0, Bounds::kSizeMax, box);
    m_windowHeight = makeSpinEdit(QStringLiteral("SpinEdit11"), 0, Bounds::kSizeMax, box);
    const QString sizeHint = kWindowSizeHint;
    m_windowWidth->setToolTip(sizeHint);
    m_windowHeight->setToolTip(sizeHint);
    m_windowColor = named(new ColorPanel(box), QStringLiteral("Panel49"));
    m_windowColor->setCaption(kWindowColorCaption);
    m_windowColor->setToolTip(kWindowColorCaption);
    m_windowColor->setFixedSize(120, 40);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(m_windowWidth);
    boxLayout->addWidget(makeLabel(QStringLiteral("x"), box));
    boxLayout->addWidget(m_windowHeight);
    boxLayout->addSpacing(20);
    boxLayout->addWidget(m_windowColor);
    boxLayout->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    layout->addStretch();
    connect(m_windowColor, &ColorPanel::clicked, this, &QuestionsPage::chooseWindowColor);
    return page;
}

QWidget* QuestionsPage::buildHelpPage()
{
    auto* page = new QWidget;
    m_helpOn = makeCheckBox(QStringLiteral("CheckBox11"), kShowHelpCaption, page);
    m_helpText = named(new QPlainTextEdit(page), QStringLiteral("Memo5"));
    m_helpText->setToolTip(kHelpMemoHint);
    auto* commandPanel = named(new QWidget(page), QStringLiteral("Panel57"));
    m_helpCommand =
        named(new LimitedLineEdit(FieldLimits::kWholeLine, commandPanel), QStringLiteral("Edit2"));
    m_helpCommand->setToolTip(kHelpCommandHint);
    auto* commandLayout = new QHBoxLayout(commandPanel);
    commandLayout->setContentsMargins(0, 0, 0, 0);
    commandLayout->addWidget(m_helpCommand);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_helpOn);
    layout->addWidget(m_helpText, 1);
    layout->addWidget(commandPanel);
    connect(m_helpOn, &QCheckBox::clicked, this, &QuestionsPage::switchHelp);
    return page;
}

void QuestionsPage::load(const EditorDocument& document)
{
    const QuestionVariantFields& variant = document.variant;
    m_questionFont->setFontSpec(variant.questionFont);
    m_alignButtons[int(variant.alignment)]->setChecked(true);
    m_text->setPlainText(variant.questionText.join(u'\n'));
    applyQuestionFont();
    applyAlignment();
    m_textHeight->setValue(variant.textHeight);
    m_multiVariant->setChecked(variant.multiVariant);
    m_answerFont->setFontSpec(variant.answerFont);
    m_answers->setAnswerFont(variant.answerFont);
    {
        const QSignalBlocker blocker(m_rowHeight);
        m_rowHeight->setValue(variant.rowHeight);
    }
    m_answers->setAnswerRowHeight(variant.rowHeight);
    m_answers->setAnswers(variant.answers);
    showPicture(variant.picturePath);
    m_pictureWidth->setValue(variant.pictureWidth);
    m_pictureHeight->setValue(variant.pictureHeight);
    if (variant.placement >= 1 && variant.placement <= 4)
        m_placements[variant.placement - 1]->setChecked(true);
    if (variant.frame >= 1 && variant.frame <= 4)
        m_frames[variant.frame - 1]->setChecked(true);
    m_windowWidth->setValue(variant.windowWidth);
    m_windowHeight->setValue(variant.windowHeight);
    m_windowColor->setColorValue(variant.windowColor);
    m_helpOn->setChecked(variant.helpOn);
    m_helpText->setPlainText(variant.helpText.join(u'\n'));
    m_helpCommand->setText(variant.helpCommand);
    enableHelp();
}

void QuestionsPage::store(EditorDocument& document) const
{
    QuestionVariantFields& variant = document.variant;
    variant.questionFont = m_questionFont->fontSpec();
    variant.alignment = checkedAlignment();
    variant.textHeight = m_textHeight->value();
    variant.questionText = editorLines(m_text);
    variant.multiVariant = m_multiVariant->isChecked();
    variant.answerFont = m_answerFont->fontSpec();
    variant.rowHeight = m_rowHeight->value();
    variant.answers = m_answers->answers();
    variant.picturePath = m_picturePath;
    variant.pictureWidth = m_pictureWidth->value();
    variant.pictureHeight = m_pictureHeight->value();
    for (int index = 0; index < 4; ++index) {
        if (m_placements[index]->isChecked())
            variant.placement = index + 1;
        if (m_frames[index]->isChecked())
            variant.frame = index + 1;
    }
    variant.windowWidth = m_windowWidth->value();
    variant.windowHeight = m_windowHeight->value();
    variant.windowColor = m_windowColor->colorValue();
    variant.helpOn = m_helpOn->isChecked();
    variant.helpText = editorLines(m_helpText);
    variant.helpCommand = m_helpCommand->text();
}

void QuestionsPage::showWrappedTexts(const QuestionVariantFields& variant)
{
    if (editorLines(m_text) != variant.questionText) {
        m_text->setPlainText(variant.questionText.join(u'\n'));
        applyAlignment();
    }
    if (editorLines(m_helpText) != variant.helpText)
        m_helpText->setPlainText(variant.helpText.join(u'\n'));
}

void QuestionsPage::showVariantList(const QStringList& ids, int current)
{
    const QSignalBlocker blocker(m_variants);
    bool same = m_variants->count() == ids.size();
    for (int row = 0; same && row < ids.size(); ++row)
        same = m_variants->item(row)->text() == ids[row];
    if (!same) {
        m_variants->clear();
        m_variants->addItems(ids);
    }
    m_variants->setCurrentRow(current);
}

void QuestionsPage::showPage(Page page)
{
    m_pages->setCurrentIndex(page);
    switch (page) {
    case kTextPage:
        m_text->setFocus();
        break;
    case kAnswersPage:
        m_answers->setFocus();
        break;
    default:
        break;
    }
}

TextAlignment QuestionsPage::checkedAlignment() const
{
    const int id = m_alignGroup->checkedId();
    return id == 1 ? TextAlignment::Center : id == 2 ? TextAlignment::Right : TextAlignment::Left;
}

void QuestionsPage::applyQuestionFont()
{
    const FontSpec& spec = m_questionFont->fontSpec();
    m_text->setFont(fontFromSpec(spec));
    QPalette colors = m_text->palette();
    colors.setColor(QPalette::Text, fontColor(spec));
    m_text->setPalette(colors);
}

void QuestionsPage::applyAlignment()
{
    QTextCursor cursor(m_text->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(qtAlignment(checkedAlignment()));
    cursor.mergeBlockFormat(format);
}

void QuestionsPage::showPicture(const QString& path)
{
    m_picturePath.clear();
    m_picture->clear();
    if (!path.isEmpty() && QFileInfo::exists(path) && m_picture->loadFile(path))
        m_picturePath = path;
    m_picture->setVisible(!m_picturePath.isEmpty());
    m_picturePanel->setCaption(m_picturePath.isEmpty() ? kNoPictureCaption : m_picturePath);
    m_picturePanel->setToolTip(plainToolTip(m_picturePath));
}

void QuestionsPage::enableHelp()
{
    const bool on = m_helpOn->isChecked();
    const QColor background = palette().color(on ? QPalette::Base : QPalette::Button);
    for (QWidget* editor :
         {static_cast<QWidget*>(m_helpText), static_cast<QWidget*>(m_helpCommand)}) {
        editor->setEnabled(on);
        setBackground(editor, background);
    }
}

void QuestionsPage::showChosenVariant()
{
    if (host().isLoading())
        return;
    const QListWidgetItem* item = m_variants->currentItem();
    if (!item)
        return;
    TestEditor& editor = host().editor();
    const VariantLoad load = editor.selectVariant(item->text());
    if (load.status == VariantLoad::Status::Loaded) {
        host().loadControls();
        showPage(kTextPage);
        return;
    }
    if (load.status == VariantLoad::Status::Failed) {
        platformServices().showMessage(kVariantNotShown + load.reason, kReadErrorTitle,
                                       MessageIcon::Error);
    }
    // The variant on screen stays the current one.
    showVariantList(editor.variantIds(),
                    int(editor.variantIds().indexOf(editor.document().variant.id)));
}

void QuestionsPage::newVariant()
{
    addVariant(false);
}

void QuestionsPage::copyVariant()
{
    addVariant(true);
}

void QuestionsPage::addVariant(bool copy)
{
    host().storeControls();
    QuestionMap::Placement placement = QuestionMap::Placement::Placed;
    const QString id = host().editor().newVariant(copy, &placement);
    host().loadControls();
    host().showGeneration();
    if (placement == QuestionMap::Placement::LeftOut) {
        platformServices().showMessage(kMapFullText.arg(QuestionMap::kMaxQuestions).arg(id),
                                       kEditorTitle, MessageIcon::Information);
    }
    showPage(kTextPage);
}

void QuestionsPage::deleteVariant()
{
    host().storeControls();
    TestEditor& editor = host().editor();
    if (editor.checkDeleteVariant().status == DeleteOutcome::Status::Deleted &&
        !platformServices().askYesNo(deleteVariantQuestionText(editor.document().variant.id),
                                     deleteVariantQuestionTitle()))
        return;
    const DeleteOutcome outcome = editor.deleteVariant();
    switch (outcome.status) {
    case DeleteOutcome::Status::OnlyVariant:
        platformServices().showMessage(outcome.message, outcome.title, MessageIcon::Warning);
        return;
    case DeleteOutcome::Status::Failed:
        platformServices().showMessage(outcome.message, outcome.title, MessageIcon::Error);
        return;
    case DeleteOutcome::Status::NoBlock:
        host().loadControls();
        return;
    case DeleteOutcome::Status::Deleted:
        host().loadControls();
        host().showGeneration();
        return;
    }
}

void QuestionsPage::alignQuestionText()
{
    applyAlignment();
    regenerate();
}

void QuestionsPage::chooseQuestionFont()
{
    const auto font = platformServices().chooseFont(m_questionFont->fontSpec());
    if (!font)
        return;
    m_questionFont->setFontSpec(*font);
    applyQuestionFont();
    regenerate();
}

void QuestionsPage::chooseAnswerFont()
{
    const auto font = platformServices().chooseFont(m_answerFont->fontSpec());
    if (!font)
        return;
    const FontSpec spec = *font;
    m_answerFont->setFontSpec(spec);
    m_answers->setAnswerFont(spec);
    // The next generation writes the font and the row height.
    const int height = int(std::lround(QFontMetrics(fontFromSpec(spec)).height() * 1.5));
    m_rowHeight->setValue(height);
}

void QuestionsPage::applyRowHeight()
{
    m_answers->setAnswerRowHeight(m_rowHeight->value());
}

void QuestionsPage::deleteAnswerRow()
{
    if (m_answers->deleteAnswerRow())
        regenerate();
}

void QuestionsPage::insertAnswerRow()
{
    if (m_answers->insertAnswerRow())
        regenerate();
}

void QuestionsPage::choosePicture()
{
    const auto path =
        chooseTestPicture(host().editor().document().currentTestsFolder, m_lastPictureName);
    if (!path)
        return;
    showPicture(*path);
    if (!m_picturePath.isEmpty()) {
        const QSize size = QImageReader(m_picturePath).size();
        if (size.isValid()) {
            m_pictureWidth->setValue(size.width());
            m_pictureHeight->setValue(size.height());
        }
    }
    regenerate();
}

void QuestionsPage::removePicture()
{
    showPicture(QString());
    regenerate();
}

void QuestionsPage::chooseWindowColor()
{
    if (const auto color = chooseColorValue(m_windowColor->colorValue())) {
        m_windowColor->setColorValue(*color);
        regenerate();
    }
}

void QuestionsPage::switchHelp()
{
    enableHelp();
    regenerate();
}

} // namespace examora::editor
