// Camera profiles of the RAW adjust module in a fresh home: the files, their
// hash and validity, what a file restores to, the folder listing with the
// automatic profile, and the profile row's buttons and confirmations.
#include "raw/rawmodule_fixture.h"

#include "support/inifile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace rawmoduletest {
namespace {

using D = SRawModuleData;

class RawModuleProfiles : public RawModuleTest {
protected:
    // Writes a valid profile of that name with one value changed.
    void WriteProfile(const QString& name, float noise = 0.25f)
    {
        // The hash is computed from the file name with its suffix, so the file name is set first.
        // Name, hash and major version have to fit together, or the folder listing leaves the
        // profile out.
        CRawModuleProfile p;
        p.m_Data = Module().DefaultData();
        p.m_Data.strName = name;
        p.m_strFileName = name + ".prf";
        p.m_Data.strHash = CRawModuleProfile::HashFilename(p.m_strFileName);
        p.m_Data.SetValue(D::eDENOISE_NOISE, noise);
        ASSERT_TRUE(p.Store(&Values()));
    }
    QStringList ComboItems()
    {
        QStringList items;
        for (int i = 0; i < Profiles().ProfileComboBox()->count(); ++i)
            items << Profiles().ProfileComboBox()->itemText(i);
        return items;
    }
    // Reads a file over the dialog's defaults, so keys missing from the file show up as default
    // values. A failed read is reported with its reason, and the test goes on with a fresh record.
    D Restored(const QString& file)
    {
        D out;
        QString reason;
        EXPECT_TRUE(CRawModuleProfile::Read(ProfileDir() + file, Module().DefaultData(), &Values(), &out, &reason))
            << reason.toStdString();
        return out;
    }
    void SetUp() override
    {
        RawModuleTest::SetUp();
        // Store skips values that are not active. Without this step the profiles written by the
        // helper would lack values the tests read back.
        Module().m_pValueContainer->SetValuesActive();
    }
};

TEST_F(RawModuleProfiles, TheListIsSortedAndTheAutomaticProfileIsWrittenOnce)
{
    // The names are written in an order that is not alphabetical, so the sorted list cannot come
    // from the order of writing.
    for (const char* name : {"Sony A7 - ISO 3200", "Nikon D800 - ISO 100", "Canon EOS 5D - ISO 800"})
        WriteProfile(name);
    // No file of this name exists, so Open creates one from the defaults. It becomes the fourth
    // entry and sorts to index 1.
    host_.profileName = "Leica M - ISO 400";
    Open();
    EXPECT_EQ(ComboItems(), QStringList({"Canon EOS 5D - ISO 800", "Leica M - ISO 400", "Nikon D800 - ISO 100",
                                         "Sony A7 - ISO 3200"}));
    EXPECT_EQ(Profiles().AutoProfileIdx(), 1);
    EXPECT_EQ(Profiles().ProfileLabel()->text(), "Profile (4):");
    // Opening lists the profiles but selects none, not even the automatic one.
    EXPECT_EQ(Profiles().ProfileComboBox()->currentIndex(), -1);
    ASSERT_TRUE(QFile::exists(ProfileDir() + "Leica M - ISO 400.prf"));
    const D automatic = Restored("Leica M - ISO 400.prf");
    EXPECT_TRUE(automatic.AreSettingsEqual(Module().DefaultData()));
    EXPECT_TRUE(automatic.IsValid(CRawModuleProfile::HashFilename("Leica M - ISO 400.prf")));
    // The item's data is the profile's place in the folder's list.
    const int idx = Profiles().ProfileComboBox()->itemData(1).toInt();
    EXPECT_EQ(Profiles().FindProfile("Leica M - ISO 400"), idx);
}

TEST_F(RawModuleProfiles, ValidityCoversNameHashAndMajorVersion)
{
    WriteProfile("Canon EOS 5D - ISO 800");
    const QString hash = CRawModuleProfile::HashFilename("Canon EOS 5D - ISO 800.prf");
    EXPECT_EQ(hash.size(), 32);
    EXPECT_EQ(hash, hash.toLower());
    // The copy still carries the hash of the original file name. Under its new name the computed
    // hash differs, so a copied or renamed file is not accepted.
    ASSERT_TRUE(QFile::copy(ProfileDir() + "Canon EOS 5D - ISO 800.prf", ProfileDir() + "Copy.prf"));
    D copy = Restored("Copy.prf");
    EXPECT_FALSE(copy.IsValid(CRawModuleProfile::HashFilename("Copy.prf")));
    EXPECT_TRUE(Lines().contains("strHash isn't valid: " + hash));

    // The major version has to be at least 1, so 0 and -1 fail while 99 passes. The minor version
    // plays no part, whether it is -7 or 12345.
    struct Case {
        int major, minor;
        bool valid;
    } cases[] = {{0, 0, false}, {-1, 0, false}, {1, -7, true}, {99, 12345, true}};
    for (const Case& c : cases) {
        D d = Restored("Canon EOS 5D - ISO 800.prf");
        d.iVersionMajor = c.major;
        d.iVersionMinor = c.minor;
        EXPECT_EQ(d.IsValid(hash), c.valid) << c.major << "." << c.minor;
    }
    // Hash and major version are right here, so the name left at its placeholder is the one reason
    // for the rejection.
    testsupport::WriteIniKeys(ProfileDir() + "NoName.prf",
                              {{"Header/iVersionMajor", "1"}, {"Header/strHash", CRawModuleProfile::HashFilename("NoName.prf").toStdString()}});
    EXPECT_FALSE(Restored("NoName.prf").IsValid(CRawModuleProfile::HashFilename("NoName.prf")));
    EXPECT_TRUE(Lines().contains("strName isn't valid: ___EMPTY___"));

    // The automatic profile already exists under this name, so Open adds no file. Of the three
    // files in the folder the copy and the nameless one are left out.
    host_.profileName = "Canon EOS 5D - ISO 800";
    Open();
    EXPECT_EQ(ComboItems(), QStringList({"Canon EOS 5D - ISO 800"}));
    EXPECT_TRUE(Lines().contains("Profile isn't valid: Copy.prf"));
}

TEST_F(RawModuleProfiles, WhatAFileRestoresTo)
{
    const D& defaults = Module().DefaultData();
    QDir().mkpath(ProfileDir());
    // A file without any value is readable. Each word then comes from the defaults, which the byte
    // comparison checks over the whole block.
    testsupport::WriteIniKeys(ProfileDir() + "Empty.prf", {{"Header/iVersionMajor", "1"}});
    const D empty = Restored("Empty.prf");
    EXPECT_EQ(std::memcmp(&empty.Block(), &defaults.Block(), sizeof(MP_RAWADJUST_DATA)), 0);

    // Unreadable numbers and words keep the default; FX keys are never read.
    testsupport::WriteIniKeys(ProfileDir() + "Odd.prf", {{"Param/eEXPOSE_CONTRAST", "nan"},
                                                         {"Param/eEXPOSE_GAMMA", "inf"},
                                                         {"Param/eCOLOR_DYNAMIC", "0.75"},
                                                         {"Param/eCOLOR_LIGHTS", "7"},
                                                         {"Param/eDISTORTION_AUTOFIT", "false"},
                                                         {"Param/ePANORAMA_MODE", "abc"},
                                                         {"Param/eFX_ND_TOP", "0.9"}});
    const D odd = Restored("Odd.prf");
    EXPECT_EQ(odd.GetValue(D::eEXPOSE_CONTRAST), defaults.GetValue(D::eEXPOSE_CONTRAST));
    EXPECT_EQ(odd.GetValue(D::eEXPOSE_GAMMA), defaults.GetValue(D::eEXPOSE_GAMMA));
    EXPECT_EQ(odd.GetValue(D::eCOLOR_DYNAMIC), 0.75f);
    // 7 is a readable number outside the range, so it is clamped to 1, unlike nan and inf, which
    // are replaced by the default.
    EXPECT_EQ(odd.GetValue(D::eCOLOR_LIGHTS), 1.0f);
    EXPECT_FALSE(odd.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(odd.GetValue(D::ePANORAMA_MODE)) << "\"abc\" keeps the default";
    // The 0.9 in the file is ignored because FX values are not available; 0.5 is the default.
    EXPECT_EQ(odd.GetValue(D::eFX_ND_TOP), 0.5f);

    // A stored profile carries no FX key.
    WriteProfile("Canon EOS 5D - ISO 800");
    const testsupport::IniKeys keys = testsupport::ReadIniKeys(ProfileDir() + "Canon EOS 5D - ISO 800.prf");
    EXPECT_EQ(keys.count("Param/eFX_FOG"), 0u);
    EXPECT_EQ(keys.count("Param/eDENOISE_NOISE"), 1u);
    EXPECT_EQ(keys.count("Param/ePANORAMA_MODE"), 1u);
}

TEST_F(RawModuleProfiles, AnInactiveValueKeepsItsStaleEntry)
{
    QDir().mkpath(ProfileDir());
    const QString file = ProfileDir() + "Small.prf";
    testsupport::WriteIniKeys(file, {{"Param/eDENOISE_BANDING", "0.7"}});
    // A shorter side of 300 makes the banding value inactive. SetValuesActive has to run again
    // after the size change, because the active list still belongs to the earlier size.
    SetImageSize(QSize(400, 300));
    Module().m_pValueContainer->SetValuesActive();
    CRawModuleProfile p;
    p.m_strFileName = "Small.prf";
    p.m_Data.SetValue(D::eDENOISE_BANDING, 0.1f);
    ASSERT_TRUE(p.Store(&Values()));
    // Store updates the existing file and does not replace it as a whole. The skipped key keeps
    // its 0.7 although the profile holds 0.1, so a small picture does not wipe a setting made for
    // a larger one.
    EXPECT_EQ(testsupport::ReadIniKeys(file).at("Param/eDENOISE_BANDING"), "0.7");
    EXPECT_TRUE(Lines().contains("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eDENOISE_BANDING'."));
}

TEST_F(RawModuleProfiles, StoringNothingAndAFailedWrite)
{
    // A cleared profile has the placeholder as its file name. Store has to refuse it, or a file of
    // that name would turn up in the folder.
    CRawModuleProfile cleared;
    EXPECT_FALSE(cleared.IsSet());
    EXPECT_FALSE(cleared.Store(&Values()));
    EXPECT_FALSE(QFile::exists(ProfileDir() + "___EMPTY___"));

    // A folder where the file should be: the write fails and says so.
    QDir().mkpath(ProfileDir() + "Blocked.prf");
    CRawModuleProfile blocked;
    blocked.m_strFileName = "Blocked.prf";
    EXPECT_FALSE(blocked.Store(&Values()));
    EXPECT_TRUE(Lines().contains("CRawModuleProfile::Store() -> File could not be written: " + ProfileDir() +
                                 "Blocked.prf"))
        << Lines().join('\n').toStdString();
    // Such a name is not read as a profile either.
    D out;
    QString reason;
    EXPECT_FALSE(CRawModuleProfile::Read(ProfileDir() + "Blocked.prf", D(), &Values(), &out, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST_F(RawModuleProfiles, AnInvalidAutomaticProfileOnDiskIsNotOverwritten)
{
    QDir().mkpath(ProfileDir());
    const QString file = ProfileDir() + "Canon EOS 5D - ISO 800.prf";
    // Name and version are right but the hash is not, so the file is invalid while it occupies the
    // name of the automatic profile.
    testsupport::WriteIniKeys(file, {{"Header/iVersionMajor", "1"},
                                     {"Header/strName", "Canon EOS 5D - ISO 800"},
                                     {"Header/strHash", "from another program"},
                                     {"Param/eDENOISE_NOISE", "0.9"}});
    const QByteArray before = testsupport::FileBytes(file);
    Open();
    // The whole file is compared byte by byte: Open has to leave it as it is. The price is that
    // there is no automatic profile in this session, hence 0 profiles and index -1.
    EXPECT_EQ(testsupport::FileBytes(file), before);
    EXPECT_EQ(Profiles().NumProfiles(), 0);
    EXPECT_EQ(Profiles().AutoProfileIdx(), -1);
}

TEST_F(RawModuleProfiles, ButtonsFollowTheSelectionAndTheSettings)
{
    WriteProfile("Nikon D800 - ISO 100", 0.5f);
    Open();
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    EXPECT_FALSE(Profiles().ResetButton()->isEnabled());
    EXPECT_FALSE(Profiles().SaveButton()->isEnabled());
    EXPECT_FALSE(Profiles().AutoProfileButton()->isEnabled());
    // Called directly because the button is disabled. With no profile set the method has to return
    // before it asks anything.
    Profiles().SaveProfileQuestion();
    EXPECT_TRUE(prompter_.titles.isEmpty()) << "no profile is set";

    // Selecting the automatic profile loads its values, so the settings equal the stored ones:
    // there is nothing to save, and no way back to offer.
    Profiles().OnSetAutoProfile();
    ASSERT_EQ(Profiles().ProfileComboBox()->currentIndex(), Profiles().AutoProfileIdx());
    EXPECT_EQ(Current().strName, "Canon EOS 5D - ISO 800");
    EXPECT_FALSE(Profiles().AutoProfileButton()->isEnabled());
    EXPECT_FALSE(Profiles().SaveButton()->isEnabled());

    // A finished slider change enables reset and save.
    CRawModuleSlider* contrast = nullptr;
    for (CRawModuleSlider* s : Controls().Sliders())
        if (s->m_Desc.eValue == D::eEXPOSE_CONTRAST)
            contrast = s;
    ASSERT_NE(contrast, nullptr);
    // The slider runs from -100 to 100, so 40 is stored as (40 + 100) / 200 = 0.7. That is the 140
    // / 200 expected from the file after saving.
    contrast->SetValue(40, false);
    EXPECT_TRUE(Profiles().ResetButton()->isEnabled());
    EXPECT_TRUE(Profiles().SaveButton()->isEnabled());

    // "Nein" keeps everything; "Ja" saves and both buttons go off again.
    prompter_.answer = false;
    QTest::mouseClick(Profiles().SaveButton(), Qt::LeftButton);
    EXPECT_EQ(prompter_.titles, QStringList({"Einstellungen speichern"}));
    EXPECT_TRUE(Profiles().SaveButton()->isEnabled());
    prompter_.answer = true;
    QTest::mouseClick(Profiles().SaveButton(), Qt::LeftButton);
    EXPECT_FALSE(Profiles().SaveButton()->isEnabled());
    EXPECT_FALSE(Profiles().ResetButton()->isEnabled());
    EXPECT_FLOAT_EQ(Restored("Canon EOS 5D - ISO 800.prf").GetValue(D::eEXPOSE_CONTRAST), 140.0f / 200.0f);

    // Another profile enables the way back to the automatic one.
    Profiles().ProfileComboBox()->setCurrentIndex(1 - Profiles().AutoProfileIdx());
    EXPECT_EQ(Current().strName, "Nikon D800 - ISO 100");
    EXPECT_FLOAT_EQ(Current().GetValue(D::eDENOISE_NOISE), 0.5f);
    EXPECT_TRUE(Profiles().AutoProfileButton()->isEnabled());
    QTest::mouseClick(Profiles().AutoProfileButton(), Qt::LeftButton);
    EXPECT_EQ(Current().strName, "Canon EOS 5D - ISO 800");
}

TEST_F(RawModuleProfiles, WithPromptsOffTheSuppressedLineIsWrittenAndTheProfileSaved)
{
    Open();
    Module().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Module()));
    Profiles().OnSetAutoProfile();
    SetPrompts(false);
    // Changes the settings without going through a slider, so the save is requested by calling the
    // method and not by a click on the button.
    Current().SetValue(D::eCOLOR_DYNAMIC, 0.9f);
    Profiles().SaveProfileQuestion();
    // With prompts off no title is recorded and the question counts as answered with yes. The log
    // line is the one trace of it, and the value still reaches the file.
    EXPECT_TRUE(prompter_.titles.isEmpty());
    EXPECT_TRUE(Lines().contains("CRawModuleProfileControls::SaveProfileQuestion() -> Security query suppressed."));
    EXPECT_FLOAT_EQ(Restored("Canon EOS 5D - ISO 800.prf").GetValue(D::eCOLOR_DYNAMIC), 0.9f);

    // The value differs from the 0.9 saved above, so getting 0.9 back shows that the reset takes
    // the stored profile and does not keep the current settings.
    Current().SetValue(D::eCOLOR_DYNAMIC, 0.1f);
    Profiles().OnResetToProfile();
    EXPECT_TRUE(Lines().contains("CRawModuleProfileControls::OnResetToProfile() -> Security query suppressed."));
    EXPECT_FLOAT_EQ(Current().GetValue(D::eCOLOR_DYNAMIC), 0.9f);
}

} // namespace
} // namespace rawmoduletest
