// Every icon name of the Silk mapping is compiled into the program's icon theme
// as a 16 x 16 picture, and the preset search field's background image is there
// under the name its style sheet uses. The theme as the program installs it also
// finds the icons the build draws for the denoise area.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTextStream>

#include "app/icontheme.h"
#include "support/programtheme.h"

// Outside any namespace, as the resource macro requires.
static void InitMainWindowResources() { Q_INIT_RESOURCE(mainwindow); }

namespace {

QStringList MappedNames()
{
    QFile file(NOCTARO_SOURCE_DIR "/resources/icons/silk/mapping.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList names;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            names << line.section(' ', 0, 0);
    }
    return names;
}

TEST(IconMapping, EveryMappedNameIsASixteenPixelIconInTheResources)
{
    InitMainWindowResources();
    const QStringList names = MappedNames();
    ASSERT_FALSE(names.isEmpty());
    for (const char* preset : {"PresetFavourite", "PresetFavouriteUnselected", "PresetCopy", "PresetDelete",
                               "PresetEdit", "PresetSave", "PresetToDefault", "AddonItem", "AddonItemPart", "ShopPage",
                               "RealtimeMode", "ZoomFit2Screen", "ProgressWait", "ProgressContinue", "ProgressStop"})
        EXPECT_TRUE(names.contains(preset)) << preset;
    for (const QString& name : names) {
        const QImage image(":/icons/silk/16x16/" + name + ".png");
        EXPECT_EQ(image.size(), QSize(16, 16)) << name.toStdString();
    }
    EXPECT_EQ(QImage(":/FilterSearch.png").size(), QSize(16, 16));
}

// The denoise area's icons: Silk pictures for its buttons, drawn ISO plates
// (64 x 20) and colour swatches (16 x 16) that the build writes beside bin/.
TEST(IconMapping, EveryDenoiseIconResolvesThroughTheProgramTheme)
{
    const char* const silk[] = {"NoiseShowAreas",       "NoisePresetSelect",     "NoisePresetSelectSharpen",
                                "NoiseCustomSelect",    "DeNoiseRGB_01ShowRGB",  "DeNoiseRGB_02ShowLum",
                                "DeNoiseRGB_03ShowCol", "DeNoiseRGB_04ShowRed",  "DeNoiseRGB_05ShowGreen",
                                "DeNoiseRGB_06ShowBlue", "DeNoiseRGB_07ShowDifference"};
    const char* const plates[] = {
        "iso000000", "iso000080", "iso000100", "iso000125", "iso000200", "iso000250",   "iso000400",   "iso000500",
        "iso000800", "iso001000", "iso001250", "iso001600", "iso002000", "iso002500",   "iso003200",   "iso004000",
        "iso005000", "iso006400", "iso008000", "iso010000", "iso012800", "iso025600",   "iso051200",   "iso102400",
        "iso204800", "iso409600", "iso819200", "iso1million", "iso2million", "iso4million"};
    const char* const swatches[] = {"DeNoiseRGB_Auto", "DeNoiseRGB_weiss", "DeNoiseRGB_rot",  "DeNoiseRGB_orange",
                                    "DeNoiseRGB_gelb", "DeNoiseRGB_grun",  "DeNoiseRGB_cyan", "DeNoiseRGB_blau",
                                    "DeNoiseRGB_violett", "DeNoiseRGB_Eye"};
    const QStringList mapped = MappedNames();
    InitMainWindowResources();
    testsupport::ProgramTheme theme;
    const QString drawn = IconTheme::DrawnIconFolder() + "/silk/";
    struct Group {
        const char* const* names;
        int count;
        QSize size;
        QString file;  // where the picture lies, %1 the name
    };
    const Group groups[] = {
        {silk, int(std::size(silk)), QSize(16, 16), ":/icons/silk/16x16/%1.png"},
        {plates, int(std::size(plates)), QSize(64, 20), drawn + "64x20/%1.png"},
        {swatches, int(std::size(swatches)), QSize(16, 16), drawn + "16x16/%1.png"},
    };
    for (const Group& g : groups)
        for (int i = 0; i < g.count; ++i) {
            const QString name = QString::fromLatin1(g.names[i]);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(mapped.contains(name), g.names == silk);
            const QImage file(g.file.arg(name));
            ASSERT_EQ(file.size(), g.size);
            const QIcon icon = QIcon::fromTheme(name, QIcon());
            ASSERT_FALSE(icon.isNull());
            // As the denoise area renders it: at the picture's size, normal and off.
            const QImage shown = icon.pixmap(g.size, QIcon::Normal, QIcon::Off).toImage();
            // Compared premultiplied, as a pixmap holds it (the Silk pictures have soft edges).
            EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    EXPECT_TRUE(QIcon::fromTheme(QStringLiteral("iso000123"), QIcon()).isNull());
}

// The selective painter's panels ask the theme for these names; each must resolve.
TEST(IconMapping, EverySelectivePainterIconResolvesThroughTheProgramTheme)
{
    const char* const names[] = {
        "SP_paint_add",     "SP_paint_add_clip", "SP_paint_sub",        "SP_paint_sub_clip",
        "SP_paint_smooth",  "SP_create_mask",    "SP_fill_mask",        "SP_mode_fill",
        "SP_mode_raycast",  "SP_create_fromcolor", "SP_create_fromluminance", "SP_1zu1",
        "SP_ModeEffects",   "SP_ModeComposite",  "SP_ModeTexture",      "SP_RemoveMask",
        "SP_Undo",          "SP_MaskInvert",     "SP_MaskClear",        "SP_MaskCopy",
        "SP_MaskPaste",     "SP_save_mask",      "SP_load_mask",        "SP_MaskActive",
        "SP_MaskInActive",  "SP_Tiling",         "SP_AspectLock",       "SP_ToDefault"};
    const QStringList mapped = MappedNames();
    InitMainWindowResources();
    testsupport::ProgramTheme theme;
    for (const char* n : names) {
        const QString name = QString::fromLatin1(n);
        SCOPED_TRACE(n);
        EXPECT_TRUE(mapped.contains(name));
        const QIcon icon = QIcon::fromTheme(name, QIcon());
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  QImage(":/icons/silk/16x16/" + name + ".png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

} // namespace
