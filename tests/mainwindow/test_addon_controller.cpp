// The family's installed siblings as the send-to combo box lists them, and the
// choice the box remembers per user: chosen in one window, found again in the
// next; a remembered sibling that is no longer installed leaves the first entry.
#include "mainwindow_fixture.h"
#include "mainwindow/shell/addoncontroller.h"

#include "app/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

class SiblingChoice : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const QString bin = Home() + "/bin";
        QDir().mkpath(bin);
        QDir().mkpath(Platform::FamilyFolder());
        for (const char* name : {"Erster", "Zweiter"}) {
            QFile program(bin + "/" + name);
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        Register("erster.ini", "id.erster", "Erster", 1, bin);
        Register("zweiter.ini", "id.zweiter", "Zweiter", 2, bin);
    }
    void Register(const QString& file, const QString& app, const QString& name, int family, const QString& path)
    {
        QSettings ini(Platform::FamilyFolder() + file, QSettings::IniFormat);
        ini.setValue("Application", app);
        ini.setValue("Display_Name", name);
        ini.setValue("Path", path);
        ini.setValue("Version_Family", family);
        ini.setValue("Version_Version", 0);
    }
    QString Stored() const
    {
        return QSettings(PerUser() + "selectedexternal.ini", QSettings::IniFormat).value("Selected").toString();
    }
};

TEST_F(SiblingChoice, TheChosenSiblingIsRememberedAndRestoredByTheNextWindow)
{
    {
        auto w = Make();
        const QStringList names = w->AddonController().SiblingNames();
        ASSERT_EQ(names.size(), 2);
        ASSERT_EQ(w->sendToComboBox->count(), 2);
        // Filling the box and restoring an absent choice store nothing.
        EXPECT_FALSE(QFileInfo::exists(PerUser() + "selectedexternal.ini"));
        w->sendToComboBox->setCurrentIndex(1);
        EXPECT_EQ(Stored(), names[1]);
    }
    auto again = Make();
    EXPECT_EQ(again->sendToComboBox->currentIndex(), 1);
    EXPECT_EQ(again->sendToComboBox->currentText(), Stored());
}

TEST_F(SiblingChoice, ARememberedSiblingThatIsGoneLeavesTheFirstEntry)
{
    QDir().mkpath(PerUser());
    QSettings(PerUser() + "selectedexternal.ini", QSettings::IniFormat).setValue("Selected", "Entfernt");
    auto w = Make();
    ASSERT_EQ(w->sendToComboBox->count(), 2);
    EXPECT_EQ(w->sendToComboBox->currentIndex(), 0);
    // Restoring never rewrites the stored choice.
    EXPECT_EQ(Stored(), "Entfernt");
}

} // namespace
