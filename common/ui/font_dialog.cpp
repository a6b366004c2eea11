/*
 * Builds a font editor whose controls start from a FontSpec and whose chosenFont builds a FontSpec
 * back from them. Each control change, and each colour picked through the platform services, calls
 * showSample, which runs chosenFont and previews the result. chosenFont copies the initial spec
 * and overwrites size and style only when those controls differ from their initial values, so
 * fields the controls cannot show, such as the height or a mix of styles, survive an unchanged OK.
 * The colour is kept in m_color as a Windows colour value, not in a control.
 */
#include "font_dialog.h"

#include "common/core/common_texts.h"

#include "colors.h"
#include "fonts.h"
#include "platform_services.h"

#include "common/core/font_families.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace examora {

namespace {

// Upper bound of the size box; initial sizes outside 1..720 are clamped into it.
constexpr int kLargestPoints = 720;

enum Style
{
    kRegular,
    kBold,
    kItalic,
    kUnderline,
    kStrikeOut,
};

// A spec may set several style flags, but the box shows one: the first of bold, italic, underline,
// strike-out. A bold italic font therefore shows as bold.
int styleOf(const FontSpec& spec)
{
    return spec.bold        ? kBold
           : spec.italic    ? kItalic
           : spec.underline ? kUnderline
           : spec.strikeOut ? kStrikeOut
                            : kRegular;
}

// Shows the colour as a 32x16 icon on the colour button.
void paintSwatch(QPushButton* button, int windowsColor)
{
    QPixmap swatch(32, 16);
    swatch.fill(colorFromWindowsValue(windowsColor));
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

} // namespace

FontDialog::FontDialog(const FontSpec& initial, QWidget* parent)
    : QDialog(parent), m_initial(initial), m_color(initial.color), m_family(new QComboBox(this)),
      m_size(new QSpinBox(this)), m_style(new QComboBox(this)),
      m_colorButton(new QPushButton(kColorButtonCaption, this)), m_sample(new QLabel(this))
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(kFontTitle);
    m_family->setObjectName(QStringLiteral("FontFamily"));
    m_size->setObjectName(QStringLiteral("FontSize"));
    m_style->setObjectName(QStringLiteral("FontStyle"));
    m_colorButton->setObjectName(QStringLiteral("FontColor"));
    m_sample->setObjectName(QStringLiteral("FontSample"));

    // Each family is listed under its own name but drawn in the font of metricCompatibleFamily, so
    // the list shows how it will look here.
    for (const QString& family : offeredFontFamilies(QFontDatabase::families(), initial.face)) {
        m_family->addItem(family);
        m_family->setItemData(m_family->count() - 1, QFont(metricCompatibleFamily(family)),
                              Qt::FontRole);
    }
    m_family->setCurrentIndex(m_family->findText(initial.face, Qt::MatchFixedString));
    m_size->setRange(1, kLargestPoints);
    // chosenFont compares against the same clamped value, so an out-of-range size such as 0 is
    // kept unless the user changes the box.
    m_size->setValue(std::clamp(initial.size, 1, kLargestPoints));
    m_size->setSuffix(kPointsSuffix);
    m_style->addItems(kFontStyles);
    // Indices follow the Style enum, so kFontStyles has to list regular, bold, italic, underline
    // and strike-out in that order.
    m_style->setCurrentIndex(styleOf(initial));
    paintSwatch(m_colorButton, m_color);
    m_sample->setText(kFontSample);
    m_sample->setMinimumSize(320, 80);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setAutoFillBackground(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(kOkCaption);
    buttons->button(QDialogButtonBox::Cancel)->setText(kCancelCaption);
    auto* form = new QFormLayout;
    form->addRow(kFontFamilyCaption, m_family);
    form->addRow(kFontSizeCaption, m_size);
    form->addRow(kFontStyleCaption, m_style);
    form->addRow(kFontColorCaption, m_colorButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_sample, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_colorButton, &QPushButton::clicked, this, &FontDialog::chooseColor);
    // Connected after the controls are filled, so setting the initial values triggers no previews;
    // the explicit call below shows the first one.
    connect(m_family, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);
    connect(m_size, &QSpinBox::valueChanged, this, &FontDialog::showSample);
    connect(m_style, &QComboBox::currentIndexChanged, this, &FontDialog::showSample);
    showSample();
}

FontSpec FontDialog::chosenFont() const
{
    FontSpec spec = m_initial;
    spec.face = m_family->currentText();
    // Example: an initial size of 0 shows as 1; while the box still reads 1, spec.size stays 0 and
    // the height stays as loaded. A changed size also recomputes the height from the points.
    if (m_size->value() != std::clamp(m_initial.size, 1, kLargestPoints)) {
        spec.size = m_size->value();
        spec.height = fontHeightForPoints(spec.size);
    }
    // With the style unchanged, a bold italic spec keeps both flags; a newly chosen style sets
    // exactly one flag, or none for regular.
    if (m_style->currentIndex() != styleOf(m_initial)) {
        const int style = m_style->currentIndex();
        spec.bold = style == kBold;
        spec.italic = style == kItalic;
        spec.underline = style == kUnderline;
        spec.strikeOut = style == kStrikeOut;
    }
    spec.color = m_color;
    return spec;
}

void FontDialog::chooseColor()
{
    // When the picker gives no colour, the colour, swatch and sample stay as they were.
    if (const auto color = platformServices().chooseColor(colorFromWindowsValue(m_color))) {
        m_color = windowsValueFromColor(*color);
        paintSwatch(m_colorButton, m_color);
        showSample();
    }
}

void FontDialog::showSample()
{
    const FontSpec spec = chosenFont();
    m_sample->setFont(fontFromSpec(spec));
    QPalette colors = m_sample->palette();
    colors.setColor(QPalette::WindowText, fontColor(spec));
    // A white font stays readable on a grey sample.
    colors.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
    m_sample->setPalette(colors);
}

} // namespace examora
