// The main window's start-up scan: a per-user folder holding a fitting and a
// wrong-family package gives one accepted and one rejected slot, logged in order.
#include "mainwindow/mainwindow_fixture.h"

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
    WriteText(addons + "xml/gut.xml", "<catalogue/>");
    WriteText(addons + "good.ini", "[General]\nAmount=1\nname0=\"" + (addons + "xml/gut.xml").toUtf8() +
                                       "\"\nsize0=12\nremove0=true\nchecksize0=true\n");
    WriteText(addons + "other.lmaddon", "[Addon]\nname=Fremd\nfamily=4\nmajorversion=1\n");
    WriteText(addons + "other.ini", "[General]\nAmount=1\nname0=\"" + (addons + "xml/gut.xml").toUtf8() +
                                        "\"\nsize0=12\nchecksize0=true\n");

    auto w = Make();
    const size_t loading = log_.find("Loading Addons...\n");
    const size_t accepted = log_.find(" Addon 'Gut' accepted\n");
    const size_t rejected = log_.find(" Addon 'Fremd' rejected\n");
    const size_t underline = log_.find(std::string(61, '_') + "\n");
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

    EXPECT_TRUE(w->AddonIsValid(0));
    EXPECT_EQ(w->AddonGetXmlName(0), "gut.xml");
    EXPECT_EQ(w->AddonGetPresetPrefix(0), "gut_");
    EXPECT_FALSE(w->AddonIsValid(1));
    EXPECT_EQ(w->Addons().Slot(1).iState, 1);
    EXPECT_FALSE(w->AddonIsValid(128));
}
