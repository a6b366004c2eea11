// The font dialog edits a test's font: OK without a change keeps it exactly
// (family, style, colour), the Windows families are offered with the fonts
// that stand in for them, and the colour can be chosen.

#include "common/core/font_families.h"
#include "common/ui/colors.h"
#include "common/ui/font_dialog.h"
#include "tests/support/fake_platform_services.h"
#include "tests/support/window_input.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace examora {
namespace {

FontSpec titleFont()
{
    // Bold is set on top of makeFont. The dialog test below expects the dialog to drop it once
    // another style is picked.
    FontSpec spec = makeFont(QStringLiteral("Arial"), 18, 16777215);
    spec.bold = true;
    return spec;
}

TEST(FontDialog, OkWithoutAChangeKeepsTheFontExactly)
{
    // Each odd field here stands for a value read from a file that the dialog cannot show, such as
    // a family that is not installed or a raw height. All of them must survive a round trip
    // through the dialog unchanged.
    FontSpec unusual = makeFont(QStringLiteral("Шрифт, которого нет"), 11, -2147483633);
    unusual.strikeOut = true;
    unusual.height = -99; // as read from a file: kept while the size is not changed
    for (const FontSpec& spec : {titleFont(), unusual}) {
        SCOPED_TRACE(spec.face.toStdString());
        FontDialog dialog(spec);
        EXPECT_EQ(dialog.chosenFont(), spec);
    }
}

TEST(FontDialog, OffersTheWindowsFamiliesInTheirStandInFonts)
{
    FontDialog dialog(titleFont());
    // The widgets are found by object name, so renaming "FontFamily", "FontSize", "FontStyle" or
    // "FontColor" breaks these tests.
    auto* families = dialog.findChild<QComboBox*>(QStringLiteral("FontFamily"));
    ASSERT_NE(families, nullptr);
    EXPECT_EQ(families->currentText(), QStringLiteral("Arial"));
    for (const char* name :
         {"Arial", "Times New Roman", "Courier New", "Verdana", "Tahoma", "MS Sans Serif"}) {
        SCOPED_TRACE(name);
        const int index = families->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0);
        EXPECT_EQ(families->itemData(index, Qt::FontRole).value<QFont>().family(),
                  metricCompatibleFamily(QString::fromLatin1(name)));
    }
    families->setCurrentIndex(families->findText(QStringLiteral("Times New Roman")));
    dialog.findChild<QSpinBox*>(QStringLiteral("FontSize"))->setValue(12);
    dialog.findChild<QComboBox*>(QStringLiteral("FontStyle"))->setCurrentIndex(2); // italic
    const FontSpec chosen = dialog.chosenFont();
    EXPECT_EQ(chosen.face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(chosen.size, 12);
    // Changing the size recomputes the height, unlike the -99 kept when the size is left alone.
    EXPECT_EQ(chosen.height, -16);
    EXPECT_TRUE(chosen.italic);
    EXPECT_FALSE(chosen.bold) << "a test's font carries one style";
}

// The recording fake, which also keeps the colour each colour dialog opened with.
class ColourRecordingServices : public FakePlatformServices
{
public:
    // Records the colour the dialog proposes, then defers to the fake, which answers with its
    // preset colour.
    std::optional<QColor> chooseColor(const QColor& initial) override
    {
        offered.append(initial);
        return FakePlatformServices::chooseColor(initial);
    }
    QList<QColor> offered;
};

TEST(FontDialog, TheColourButtonChoosesTheFontColourThroughThePlatformServices)
{
    auto services = std::make_unique<ColourRecordingServices>();
    ColourRecordingServices& recording = *services;
    recording.nextColor = QColor(Qt::red);
    // The fake becomes the process-wide service and the old one is returned. It is put back only
    // after the inner block has destroyed the dialog, and recording stays valid in the meantime
    // because the global now owns the object.
    std::unique_ptr<PlatformServices> previous = setPlatformServices(std::move(services));
    {
        FontDialog dialog(titleFont());
        dialog.show();
        clickAsUser(dialog.findChild<QPushButton*>(QStringLiteral("FontColor")));
        // Exactly one colour dialog is opened, and it starts from the font's current colour.
        EXPECT_EQ(recording.offered, QList<QColor>{QColor(Qt::white)});
        EXPECT_EQ(dialog.chosenFont().color, windowsValueFromColor(Qt::red));
        EXPECT_EQ(dialog.chosenFont().face, QStringLiteral("Arial"));
    }
    setPlatformServices(std::move(previous));
}

TEST(FontFamilies, WindowsFamiliesFirstThenTheCurrentOneThenTheInstalled)
{
    const QStringList offered = offeredFontFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        QStringLiteral("Old Face"));
    // "arial" among the installed families duplicates a fixed Windows family when case is ignored,
    // so it is not listed a second time. The current face "Old Face" is inserted after the fixed
    // six even though it is not installed.
    EXPECT_EQ(offered.mid(0, 7), (QStringList{"Arial", "Times New Roman", "Courier New", "Verdana",
                                              "Tahoma", "MS Sans Serif", "Old Face"}));
    EXPECT_EQ(offered.mid(7), (QStringList{"DejaVu Sans", "Liberation Sans"}));
    EXPECT_EQ(metricCompatibleFamily(QStringLiteral("ARIAL")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(metricCompatibleFamily(QStringLiteral("Georgia")), QStringLiteral("Georgia"));
}

} // namespace
} // namespace examora
