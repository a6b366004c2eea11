/*
 * Builds the design tab and carries its values between the controls and the document's design
 * section. load copies each field into the controls; store copies them back, taking the colours
 * from the panels and the texture path kept by showTexture. Check box clicks, font and colour
 * choices and texture changes regenerate at once, while the title and the three spin fields
 * regenerate only when the focus leaves them, through the shared LeaveWatcher. The main colour
 * panel carries the texture picture as a child, which the panel stretches over itself.
 */
#include "general_design_page.h"

#include "editor/core/editor_texts.h"

#include "editor/core/field_limits.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include "common/core/folder_listing.h"
#include "common/ui/screen_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace examora::editor {

// m_texture is built from m_mainColor, which works because m_mainColor is declared before it in
// the class; the picture becomes the panel's child, so ColorPanel::resizeEvent keeps it covering
// the panel.
GeneralDesignPage::GeneralDesignPage(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_title(named(new LimitedLineEdit(FieldLimits::kWholeLine, this), QStringLiteral("Edit1"))),
      m_showAtPosition(makeCheckBox(QStringLiteral("CheckBox1"), kTitlePositionCaption, this)),
      m_x(makeSpinEdit(QStringLiteral("SpinEdit1"), 0, Bounds::kPositionMax, this)),
      m_y(makeSpinEdit(QStringLiteral("SpinEdit2"), 0, Bounds::kPositionMax, this)),
      m_titleFont(named(new FontPanel(this), QStringLiteral("Panel13"))),
      m_shadow(makeCheckBox(QStringLiteral("CheckBox2"), kShadowCaption, this)),
      m_shadowColor(named(new ColorPanel(this), QStringLiteral("Panel12"))),
      m_shadowOffset(makeSpinEdit(QStringLiteral("SpinEdit3"), Bounds::kShadowOffsetMin,
                                  Bounds::kShadowOffsetMax, this)),
      m_headerSample(named(new ColorShape(this), QStringLiteral("Shape4"))),
      m_footerSample(named(new ColorShape(this), QStringLiteral("Shape5"))),
      m_mainColor(named(new ColorPanel(this), QStringLiteral("Panel15"))),
      m_texture(named(new StretchedPicture(m_mainColor), QStringLiteral("Image1")))
{
    const QString positionHint = kTitlePositionHint;
    m_x->setToolTip(positionHint);
    m_y->setToolTip(positionHint);
    m_shadowColor->setToolTip(kShadowColorHint);
    m_shadowColor->setFixedSize(60, 25);
    m_titleFont->setFixedSize(120, 40);
    m_shadowOffset->setToolTip(kShadowOffsetHint);

    auto* titleBox = new QGroupBox(kTitleBoxCaption, this);
    auto* titleLayout = new QGridLayout(titleBox);
    // The grid has seven columns: the title spans them all, row 1 holds the position check box, X,
    // Y and their labels, the font panel fills column 5 over rows 1 and 2, and column 6 takes all
    // spare width.
    titleLayout->addWidget(m_title, 0, 0, 1, 7);
    m_title->setParent(titleBox);
    titleLayout->addWidget(m_showAtPosition, 1, 0);
    titleLayout->addWidget(m_x, 1, 1);
    titleLayout->addWidget(makeLabel(QStringLiteral("X"), titleBox), 1, 2);
    titleLayout->addWidget(m_y, 1, 3);
    titleLayout->addWidget(makeLabel(kPixelsCaption, titleBox), 1, 4);
    titleLayout->addWidget(m_titleFont, 1, 5, 2, 1);
    titleLayout->addWidget(m_shadow, 2, 0);
    auto* shadowRow = new QHBoxLayout;
    shadowRow->addWidget(m_shadowColor);
    shadowRow->addWidget(m_shadowOffset);
    shadowRow->addStretch();
    titleLayout->addLayout(shadowRow, 2, 1, 1, 4);
    titleLayout->setColumnStretch(6, 1);

    auto* lookBox = new QGroupBox(kLookBoxCaption, this);
    auto* lookLayout = new QGridLayout(lookBox);
    auto* sample = new QVBoxLayout;
    // With no spacing the header shape, main panel and footer shape read as one screen sample;
    // only the main panel grows with the box.
    sample->setSpacing(0);
    m_headerSample->setFixedHeight(22);
    m_footerSample->setFixedHeight(22);
    m_mainColor->setMinimumSize(220, 70);
    // Here the main colour panel is only a sample: no frame, no focus, an arrow cursor and an
    // unconnected clicked signal; its colour is changed through its button.
    m_mainColor->setFrameStyle(QFrame::NoFrame);
    m_mainColor->setFocusPolicy(Qt::NoFocus);
    m_mainColor->setCursor(Qt::ArrowCursor);
    sample->addWidget(m_headerSample);
    sample->addWidget(m_mainColor, 1);
    sample->addWidget(m_footerSample);
    lookLayout->addLayout(sample, 0, 0, 4, 1);
    auto* headerButton = makeButton(QStringLiteral("Button11"), kHeaderColorCaption, lookBox);
    auto* mainButton = makeButton(QStringLiteral("Button15"), kMainColorCaption, lookBox);
    auto* textureButton = makeButton(QStringLiteral("Button1"), kChangeTextureCaption, lookBox);
    auto* noTextureButton = makeButton(QStringLiteral("Button2"), kRemoveTextureCaption, lookBox);
    lookLayout->addWidget(headerButton, 0, 1);
    lookLayout->addWidget(mainButton, 1, 1);
    lookLayout->addWidget(textureButton, 2, 1);
    lookLayout->addWidget(noTextureButton, 3, 1);
    lookLayout->setColumnStretch(0, 1);
    // The sample widgets were created with the page as parent and are moved into the look box,
    // where its layout places them.
    for (QWidget* child :
         {static_cast<QWidget*>(m_headerSample), static_cast<QWidget*>(m_footerSample),
          static_cast<QWidget*>(m_mainColor)})
        child->setParent(lookBox);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleBox);
    layout->addWidget(lookBox, 1);

    // clicked fires only on user action, not on setChecked in load, so loading a test does not
    // regenerate through these connections.
    connect(m_showAtPosition, &QCheckBox::clicked, this, [this] { regenerate(); });
    connect(m_shadow, &QCheckBox::clicked, this, [this] { regenerate(); });
    connect(m_titleFont, &FontPanel::clicked, this, &GeneralDesignPage::chooseTitleFont);
    connect(m_shadowColor, &ColorPanel::clicked, this, &GeneralDesignPage::chooseShadowColor);
    connect(headerButton, &QPushButton::clicked, this, &GeneralDesignPage::chooseHeaderColor);
    connect(mainButton, &QPushButton::clicked, this, &GeneralDesignPage::chooseMainColor);
    connect(textureButton, &QPushButton::clicked, this, &GeneralDesignPage::chooseTexture);
    connect(noTextureButton, &QPushButton::clicked, this, &GeneralDesignPage::removeTexture);
    // Text and number fields regenerate once when the focus leaves them rather than on each
    // keystroke.
    for (QWidget* control : {static_cast<QWidget*>(m_title), static_cast<QWidget*>(m_x),
                             static_cast<QWidget*>(m_y), static_cast<QWidget*>(m_shadowOffset)})
        watcher.watch(control, [this] { regenerate(); });

    setTabOrderChain({m_title, m_showAtPosition, m_x, m_y, m_titleFont, m_shadow, m_shadowColor,
                      m_shadowOffset});
}

void GeneralDesignPage::load(const EditorDocument& document)
{
    const GeneralDesign& design = document.design;
    m_title->setText(design.title);
    m_showAtPosition->setChecked(design.showTitleAtPosition);
    m_x->setValue(design.titleX);
    m_y->setValue(design.titleY);
    m_titleFont->setFontSpec(design.titleFont);
    m_shadow->setChecked(design.shadowOn);
    m_shadowColor->setColorValue(design.shadowColor);
    m_shadowOffset->setValue(design.shadowOffset);
    m_headerSample->setColorValue(design.headerColor);
    // Header and footer samples always hold the same colour; store reads it from the header sample
    // alone.
    m_footerSample->setColorValue(design.headerColor);
    m_mainColor->setColorValue(design.mainColor);
    // The texture goes through showTexture, so the kept path and the panel's caption are set the
    // same way as when the user picks a picture.
    showTexture(design.texturePath);
}

void GeneralDesignPage::store(EditorDocument& document) const
{
    GeneralDesign& design = document.design;
    design.title = m_title->text();
    design.showTitleAtPosition = m_showAtPosition->isChecked();
    design.titleX = m_x->value();
    design.titleY = m_y->value();
    design.titleFont = m_titleFont->fontSpec();
    design.shadowOn = m_shadow->isChecked();
    design.shadowColor = m_shadowColor->colorValue();
    design.shadowOffset = m_shadowOffset->value();
    design.headerColor = m_headerSample->colorValue();
    design.mainColor = m_mainColor->colorValue();
    design.texturePath = m_texturePath;
}

void GeneralDesignPage::showTexture(const QString& path)
{
    // The path kept is the one showPictureFile returns; when it is empty the panel shows the
    // no-texture caption, otherwise none.
    m_texturePath = showPictureFile(m_texture, m_mainColor, path);
    m_mainColor->setCaption(m_texturePath.isEmpty() ? kNoTextureCaption : QString());
}

void GeneralDesignPage::chooseTitleFont()
{
    // chooseFont returns false on cancel, so a cancelled dialog regenerates nothing.
    if (m_titleFont->chooseFont())
        regenerate();
}

void GeneralDesignPage::chooseShadowColor()
{
    // The chooser starts from the current colour and yields nothing on cancel, leaving the panel
    // and the test untouched.
    if (const auto color = chooseColorValue(m_shadowColor->colorValue())) {
        m_shadowColor->setColorValue(*color);
        regenerate();
    }
}

void GeneralDesignPage::chooseHeaderColor()
{
    if (const auto color = chooseColorValue(m_headerSample->colorValue())) {
        // Both samples take the new colour so they stay equal.
        m_headerSample->setColorValue(*color);
        m_footerSample->setColorValue(*color);
        regenerate();
    }
}

void GeneralDesignPage::chooseMainColor()
{
    if (const auto color = chooseColorValue(m_mainColor->colorValue())) {
        m_mainColor->setColorValue(*color);
        regenerate();
    }
}

void GeneralDesignPage::chooseTexture()
{
    // The picture chooser opens in the current tests folder and is given the last picture name; a
    // cancelled choice changes nothing.
    const auto path =
        chooseTestPicture(host().editor().document().currentTestsFolder, m_lastPictureName);
    if (!path)
        return;
    showTexture(*path);
    regenerate();
}

void GeneralDesignPage::removeTexture()
{
    // An empty path goes through the same showTexture step as loading a test with no texture, then
    // the test is regenerated.
    showTexture(QString());
    regenerate();
}

} // namespace examora::editor
