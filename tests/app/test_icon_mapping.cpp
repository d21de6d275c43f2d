// Every icon name of the Silk mapping is compiled into the program's icon theme
// as a 16 x 16 picture, and the preset search field's background image is there
// under the name its style sheet uses.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTextStream>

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
                               "RealtimeMode", "ZoomFit2Screen"})
        EXPECT_TRUE(names.contains(preset)) << preset;
    for (const QString& name : names) {
        const QImage image(":/icons/silk/16x16/" + name + ".png");
        EXPECT_EQ(image.size(), QSize(16, 16)) << name.toStdString();
    }
    EXPECT_EQ(QImage(":/FilterSearch.png").size(), QSize(16, 16));
}

} // namespace
