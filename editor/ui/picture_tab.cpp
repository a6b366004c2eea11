/*
 * Builds the picture page of a question variant: a sunken panel showing the picture scaled with
 * its proportions kept, buttons to change or remove it, two size spin boxes, and two groups of
 * four radio buttons for placement and frame. load copies the variant's picture fields into these
 * controls, and store copies them back, with placement and frame kept as 1-based button numbers.
 * Every user change ends in regenerate(): a radio click, a picture choice or removal, or a size
 * edit reported through the LeaveWatcher. showPicture is the only place that assigns
 * m_picturePath, so the path store writes is the one last returned by showPictureFile.
 */
#include "picture_tab.h"

#include "editor/core/editor_texts.h"

#include "editor_widgets.h"
#include "ui_helpers.h"

#include "common/ui/colors.h"
#include "common/ui/screen_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace examora::editor {

PictureTab::PictureTab(EditorHost& host, LeaveWatcher& watcher, QWidget* parent)
    : EditorPage(host, parent),
      m_picturePanel(named(new ColorPanel(this), QStringLiteral("Panel38"))),
      m_picture(named(new StretchedPicture(m_picturePanel), QStringLiteral("Image2")))
{
    m_picturePanel->setColorValue(kSystemButtonFace);
    m_picturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picturePanel->setFocusPolicy(Qt::NoFocus);
    m_picturePanel->setCursor(Qt::ArrowCursor);
    // The minimum size keeps the picture area usable on a narrow page; otherwise the panel takes
    // all width left over, since it is added to the row with stretch 1.
    m_picturePanel->setMinimumSize(200, 150);
    m_picture->setKeepsProportions(true);
    auto* change = makeButton(QStringLiteral("Button12"), kChangePictureCaption, this);
    auto* remove = makeButton(QStringLiteral("Button13"), kRemovePictureCaption, this);

    auto* sizeBox = new QGroupBox(kSizeBoxCaption, this);
    m_pictureWidth = makeSpinEdit(QStringLiteral("SpinEdit8"), 0, Bounds::kSizeMax, sizeBox);
    m_pictureHeight = makeSpinEdit(QStringLiteral("SpinEdit9"), 0, Bounds::kSizeMax, sizeBox);
    auto* sizeLayout = new QGridLayout(sizeBox);
    sizeLayout->addWidget(m_pictureWidth, 0, 0);
    sizeLayout->addWidget(makeLabel(kWidthCaption, sizeBox), 0, 1);
    sizeLayout->addWidget(m_pictureHeight, 1, 0);
    sizeLayout->addWidget(makeLabel(kHeightCaption, sizeBox), 1, 1);

    auto* placementBox = new QGroupBox(kPlacementBoxCaption, this);
    auto* placementLayout = new QVBoxLayout(placementBox);
    const QStringList placements = {kPlacementLeft, kPlacementRight, kPlacementTop,
                                    kPlacementBottom};
    auto* frameBox = new QGroupBox(kFrameBoxCaption, this);
    auto* frameLayout = new QVBoxLayout(frameBox);
    const QStringList frames = {kFrameLine, kFrameRaised, kFrameSunken, kFrameNone};
    // One loop fills both groups. Placement buttons are named RadioButton1..RadioButton4 and frame
    // buttons RadioButton5..RadioButton8 (index + 5), so index 0 gives RadioButton1 and
    // RadioButton5. Labels come from the two lists in the same order, so a button's index plus one
    // is the number stored in the variant.
    for (int index = 0; index < 4; ++index) {
        m_placements[index] = makeRadioButton(QStringLiteral("RadioButton%1").arg(index + 1),
                                              placements[index], placementBox);
        placementLayout->addWidget(m_placements[index]);
        m_frames[index] = makeRadioButton(QStringLiteral("RadioButton%1").arg(index + 5),
                                          frames[index], frameBox);
        frameLayout->addWidget(m_frames[index]);
        // Only clicked is connected, so a setChecked call in load does not regenerate; only a
        // user's click does.
        connect(m_placements[index], &QRadioButton::clicked, this, [this] { regenerate(); });
        connect(m_frames[index], &QRadioButton::clicked, this, [this] { regenerate(); });
    }

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(change);
    buttons->addWidget(remove);
    buttons->addWidget(sizeBox);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picturePanel, 1);
    layout->addLayout(buttons);
    layout->addWidget(placementBox);
    layout->addWidget(frameBox);
    // A Maximum vertical policy plus top alignment keeps both groups at their natural height at
    // the top, instead of stretching to the picture panel's height.
    placementBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    frameBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->setAlignment(placementBox, Qt::AlignTop);
    layout->setAlignment(frameBox, Qt::AlignTop);

    connect(change, &QPushButton::clicked, this, &PictureTab::choosePicture);
    connect(remove, &QPushButton::clicked, this, &PictureTab::removePicture);
    // The size spin boxes are not connected directly; the watcher is given each one with a
    // callback that regenerates.
    for (QSpinBox* size : {m_pictureWidth, m_pictureHeight})
        watcher.watch(size, [this] { regenerate(); });
}

void PictureTab::load(const EditorDocument& document)
{
    const QuestionVariantFields& variant = document.variant;
    showPicture(variant.picturePath);
    m_pictureWidth->setValue(variant.pictureWidth);
    m_pictureHeight->setValue(variant.pictureHeight);
    // Numbers outside 1..4 check nothing, so the button already checked in that group stays
    // checked. For example, placement 3 checks m_placements[2].
    if (variant.placement >= 1 && variant.placement <= 4)
        m_placements[variant.placement - 1]->setChecked(true);
    if (variant.frame >= 1 && variant.frame <= 4)
        m_frames[variant.frame - 1]->setChecked(true);
}

void PictureTab::store(EditorDocument& document) const
{
    QuestionVariantFields& variant = document.variant;
    variant.picturePath = m_picturePath;
    variant.pictureWidth = m_pictureWidth->value();
    variant.pictureHeight = m_pictureHeight->value();
    // If no button in a group is checked, the variant keeps its previous placement or frame value.
    for (int index = 0; index < 4; ++index) {
        if (m_placements[index]->isChecked())
            variant.placement = index + 1;
        if (m_frames[index]->isChecked())
            variant.frame = index + 1;
    }
}

void PictureTab::showPicture(const QString& path)
{
    // showPictureFile decides which path is kept; when it returns an empty string, the caption
    // shows the no-picture text instead of a path.
    m_picturePath = showPictureFile(m_picture, m_picturePanel, path);
    m_picturePanel->setCaption(m_picturePath.isEmpty() ? kNoPictureCaption : m_picturePath);
}

void PictureTab::choosePicture()
{
    const auto path =
        chooseTestPicture(host().editor().document().currentTestsFolder, m_lastPictureName);
    // An empty optional returns at once, leaving the picture, the sizes and the document
    // untouched.
    if (!path)
        return;
    showPicture(*path);
    if (!m_picturePath.isEmpty()) {
        // Asks QImageReader only for the image's size, and fills the spin boxes only when that
        // size is valid. For example, a 640 x 480 file sets width 640 and height 480, within the
        // spin boxes' 0..Bounds::kSizeMax range.
        const QSize size = QImageReader(m_picturePath).size();
        if (size.isValid()) {
            m_pictureWidth->setValue(size.width());
            m_pictureHeight->setValue(size.height());
        }
    }
    regenerate();
}

void PictureTab::removePicture()
{
    // Removing clears the path and caption but leaves the size spin boxes and the radio choices as
    // they are.
    showPicture(QString());
    regenerate();
}

} // namespace examora::editor
