// The main window's start-up scan: a per-user folder holding a fitting and a
// wrong-family package gives one accepted and one rejected slot, logged in order,
// and the docks built after it read the accepted package's catalogue and presets.
#include "mainwindow/mainwindow_fixture.h"
#include "mainwindow/shell/addoncontroller.h"
#include "postprocessing/hdrpostprocessingdockwidget.h"
#include "postprocessing/ppcatalogue.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "postprocessing/pp_testsupport.h"
#include "postprocessing/presettest_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void WriteText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

TEST_F(MainWindowTest, StartUpScansTheInstalledAddons)
{
    const QString addons = PerUser() + "Addons/";
    WriteText(addons + "good.lmaddon", "[Addon]\nname=Gut\nfamily=5\nmajorversion=1\nminorversion=21\n"
                                       "buildversion=2653\nppxml=gut.xml\npresets=gut_\n");
    const QByteArray catalogue = pptest::CatalogueHead() +
        "<operators><operator visible=\"1\" version=\"0\" kernel=\"MP_calcPixelGutAddon\" name=\"Gut\" "
        "type=\"enhance\"/></operators>";
    WriteText(addons + "xml/gut.xml", catalogue);
    // Each list names its package's preset, as the import writes it, so the start-up clean-up keeps it.
    WriteText(addons + "good.ini", "[General]\nAmount=2\nname0=\"" + (addons + "xml/gut.xml").toUtf8() +
                                       "\"\nsize0=" + QByteArray::number(catalogue.size()) +
                                       "\nremove0=true\nchecksize0=true\nname1=\"" +
                                       (addons + "settings/gut_eins.ini").toUtf8() + "\"\n");
    // Presets are not size-checked; the rejected package's catalogue and presets stay unread.
    presettest::WritePreset(addons + "settings/gut_eins.ini", "GutPreset", "web");
    presettest::WritePreset(addons + "settings/fremd_eins.ini", "FremdPreset", "web");
    WriteText(addons + "other.lmaddon", "[Addon]\nname=Fremd\nfamily=4\nmajorversion=1\nppxml=gut.xml\n"
                                        "presets=fremd_\n");
    WriteText(addons + "other.ini", "[General]\nAmount=2\nname0=\"" + (addons + "xml/gut.xml").toUtf8() +
                                        "\"\nsize0=12\nchecksize0=true\nname1=\"" +
                                        (addons + "settings/fremd_eins.ini").toUtf8() + "\"\n");

    auto w = Make();
    EXPECT_EQ(log_.find(" Removing: "), std::string::npos);
    const size_t loading = log_.find("Loading Addons...\n");
    const size_t accepted = log_.find(" Addon 'Gut' accepted\n");
    const size_t rejected = log_.find(" Addon 'Fremd' rejected\n");
    // The clean-up before the scan ends with a line of its own; the scan's follows its packages.
    const size_t underline = log_.find(std::string(61, '_') + "\n", loading);
    const size_t timed = log_.find(" ms - AddonLoadAllInformation\n");
    ASSERT_NE(loading, std::string::npos);
    ASSERT_NE(accepted, std::string::npos);
    ASSERT_NE(rejected, std::string::npos);
    ASSERT_NE(underline, std::string::npos);
    ASSERT_NE(timed, std::string::npos);
    EXPECT_LT(loading, accepted);
    EXPECT_LT(accepted, rejected);
    EXPECT_LT(rejected, underline);
    EXPECT_LT(underline, timed);

    EXPECT_TRUE(w->AddonController().Registry().AddonIsValid(0));
    EXPECT_EQ(w->AddonController().Registry().AddonGetXmlName(0), "gut.xml");
    EXPECT_EQ(w->AddonController().Registry().AddonGetPresetPrefix(0), "gut_");
    EXPECT_FALSE(w->AddonController().Registry().AddonIsValid(1));
    EXPECT_EQ(w->AddonController().Registry().Slot(1).iState, 1);
    EXPECT_FALSE(w->AddonController().Registry().AddonIsValid(128));

    // The catalogue is read once, for the accepted slot only.
    const QString kernel = "MP_calcPixelGutAddon";
    EXPECT_EQ(w->m_pPostProcessingDockWidget->Catalogue().Kernels().count(kernel), 1);
    const std::string read = "Addon XML " + (addons + "xml/gut.xml").toStdString() + " successful";
    EXPECT_NE(log_.find(read), std::string::npos);
    EXPECT_EQ(log_.find(read), log_.rfind(read));
    QStringList titles;
    for (HDRPresetGroupBox* tile : w->m_pPresetsDockWidget->PresetGroupBoxes())
        titles << tile->title();
    EXPECT_EQ(titles.filter("GutPreset").size(), 1) << titles.join('|').toStdString();
    EXPECT_TRUE(titles.filter("FremdPreset").isEmpty());
}
