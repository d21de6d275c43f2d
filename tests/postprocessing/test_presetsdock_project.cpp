// The library's part of project files, saved into and loaded from a project in a
// temporary folder by one library and read back by another, as a reopened
// program would: the selected tile, the category buttons, and unsaved preset
// changes kept as copies in the data folder and put back into their own tiles.
#include "postprocessing/presettest_support.h"

#include "app/project.h"
#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "support/engine_start.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>

using presettest::WritePreset;

namespace {

class LibraryProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        project_ = host_.root.path() + "/p.noctaro";
        data_ = host_.root.path() + "/p.noctarodata";
        QDir().mkpath(data_);
    }
    void TearDown() override { CPostProcessing::DeleteBuffer(); }

    QString Sys(const QString& name) const { return host_.system + name; }
    QString User(const QString& name) const { return host_.user + name; }
    void Save(HDRPresetsDockWidget&)
    {
        QSettings settings(project_, QSettings::IniFormat);
        IProject::Save(settings, data_);
    }
    void Load(HDRPresetsDockWidget&)
    {
        QSettings settings(project_, QSettings::IniFormat);
        IProject::Load(settings, data_);
    }
    QStringList Copies() const { return QDir(data_).entryList(QDir::Files, QDir::Name); }
    // Changes a tile's preset in memory, as an edit in the post-processing dock does.
    static void Change(HDRPresetGroupBox* tile, float value)
    {
        SOperator op;
        op.sKernel = QStringLiteral("MP_calcPixelDeNoiseLumHD");
        SParameter amount;
        amount.pfValues[0] = value;
        SParameter geo;
        geo.eType = eGEO;
        op.aParameters = {amount, geo};
        tile->PostProcessing()->m_vecOperators.append(op);
        tile->SetReloadButtonEnabledState(true);
        if (tile->SaveButton())
            tile->SaveButton()->setEnabled(true);
    }
    static float FirstValue(const HDRPresetGroupBox* tile)
    {
        const auto& ops = tile->PostProcessing()->m_vecOperators;
        return ops.isEmpty() ? -1.0f : ops.first().aParameters.first().pfValues[0];
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    presettest::ScriptedHost host_;
    pipelinetest::ServiceScope services_;
    QString project_, data_;
};

TEST_F(LibraryProject, NothingHighlightedLeavesNothingCalculatedAndUnchangedPresetsNoCopy)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "percent");
    // Copies an earlier save left, of every kind the load takes back.
    for (const char* stale : {"noctaropp_v2_a.ini", "noctaropp_vu_000000.ini", "addon_va_x.ini"})
        WritePreset(data_ + "/" + stale, "stale", "user");
    {
        auto dock = presettest::MakeDock();
        dock->resetLabelHighlights();
        Save(*dock);
        EXPECT_EQ(QSettings(project_, QSettings::IniFormat).value("PresetsDock/Selected").toInt(), -1);
    }
    EXPECT_TRUE(Copies().isEmpty()) << Copies().join(",").toStdString();
    auto reopened = presettest::MakeDock();
    Load(*reopened);
    for (HDRPresetGroupBox* tile : reopened->PresetGroupBoxes()) {
        EXPECT_FALSE(tile->m_bCalculated);
        EXPECT_FALSE(tile->ResetButton()->isEnabled());
    }
}

TEST_F(LibraryProject, AChangedSystemPresetComesBackIntoItsTileAndTheLibraryFileStays)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "sharpen");
    const QByteArray library = Bytes(Sys("noctaropp_v2_b.ini"));
    {
        auto dock = presettest::MakeDock();
        dock->LabelClicked(dock->GetPresetGroupBox(1));
        Change(dock->GetPresetGroupBox(1), 0.25f);
        dock->SelectFilterButton(3);
        Save(*dock);
    }
    EXPECT_EQ(Copies(), QStringList{"noctaropp_v2_b.ini"});
    EXPECT_EQ(Bytes(Sys("noctaropp_v2_b.ini")), library);
    auto reopened = presettest::MakeDock();
    Load(*reopened);
    HDRPresetGroupBox* tile = reopened->GetPresetGroupBox(1);
    EXPECT_TRUE(tile->m_bCalculated);
    EXPECT_FALSE(reopened->GetPresetGroupBox(0)->m_bCalculated);
    EXPECT_FLOAT_EQ(FirstValue(tile), 0.25f);
    EXPECT_EQ(tile->PostProcessing()->m_sSettingsPath, Sys("noctaropp_v2_b.ini"));
    EXPECT_TRUE(tile->ResetButton()->isEnabled());
    EXPECT_TRUE(reopened->GetPresetGroupBox(0)->PostProcessing()->m_vecOperators.isEmpty());
    EXPECT_TRUE(reopened->IsFilterButtonChecked(3));
    EXPECT_EQ(Bytes(Sys("noctaropp_v2_b.ini")), library);
    // A reset drops the copy at the next save.
    tile->reloadClicked(true, false);
    Save(*reopened);
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(LibraryProject, TwoCombinedUserPresetsWithStampZeroComeBackIntoTheirOwnTiles)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(User("noctaropp_vu_000000.ini"), "A + B", "user", QString(), 0);
    WritePreset(User("noctaropp_vu_000001.ini"), "B + A", "user", QString(), 0);
    {
        auto dock = presettest::MakeDock();
        Change(dock->GetPresetGroupBox(1), 0.125f);
        Change(dock->GetPresetGroupBox(2), 0.75f);
        Save(*dock);
    }
    EXPECT_EQ(Copies(), QStringList({"noctaropp_vu_000000.ini", "noctaropp_vu_000001.ini"}));
    auto reopened = presettest::MakeDock();
    Load(*reopened);
    EXPECT_FLOAT_EQ(FirstValue(reopened->GetPresetGroupBox(1)), 0.125f);
    EXPECT_FLOAT_EQ(FirstValue(reopened->GetPresetGroupBox(2)), 0.75f);
    for (int i : {1, 2}) {
        EXPECT_TRUE(reopened->GetPresetGroupBox(i)->ResetButton()->isEnabled());
        EXPECT_TRUE(reopened->GetPresetGroupBox(i)->SaveButton()->isEnabled());
    }
    // Saving the restored change writes each preset into its own file.
    reopened->GetPresetGroupBox(2)->saveClicked();
    EXPECT_EQ(QSettings(User("noctaropp_vu_000001.ini"), QSettings::IniFormat).value("DisplayName").toString(), "B + A");
    EXPECT_EQ(QSettings(User("noctaropp_vu_000000.ini"), QSettings::IniFormat).value("DisplayName").toString(), "A + B");
}

TEST_F(LibraryProject, AnAddonCopyIsStoredUnderANameTheLoadFindsAgain)
{
    host_.addons = {{2, "addon_"}};
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(host_.perUser + "Addons/settings/addon_x.ini", "X", "web", QString(), 77);
    {
        auto dock = presettest::MakeDock();
        Change(dock->GetPresetGroupBox(1), 0.5f);
        Save(*dock);
    }
    ASSERT_EQ(Copies().size(), 1);
    EXPECT_TRUE(Copies().first().contains("_va_"));
    auto reopened = presettest::MakeDock();
    Load(*reopened);
    EXPECT_FLOAT_EQ(FirstValue(reopened->GetPresetGroupBox(1)), 0.5f);
    // The next save of an unchanged library removes it again.
    reopened->GetPresetGroupBox(1)->reloadClicked(true, false);
    Save(*reopened);
    EXPECT_TRUE(Copies().isEmpty());
}

TEST_F(LibraryProject, FavouritesViewWithANonFavouriteCalculatedPresetShowsAll)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "percent");
    const int favourites = 8;
    {
        auto dock = presettest::MakeDock();
        HDRPresetGroupBox::HandleFavouritesList(true, Sys("noctaropp_v2_a.ini"));
        dock->EnableFilterButtons();
        dock->SelectFilterButton(favourites);
        Save(*dock);
    }
    QSettings(project_, QSettings::IniFormat).setValue("PresetsDock/Selected", 1);
    auto reopened = presettest::MakeDock();
    Load(*reopened);
    EXPECT_FALSE(reopened->IsFilterButtonChecked(favourites));
    EXPECT_TRUE(reopened->IsFilterButtonChecked(0));
    EXPECT_TRUE(reopened->GetPresetGroupBox(1)->m_bCalculated);
}

TEST_F(LibraryProject, AFileInTheDataFolderThatIsNoPresetChangesNoTile)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    QDir().mkpath(data_ + "/noctaropp_v2_a.ini");  // a folder under a copy's name
    WritePreset(data_ + "/noctaropp_vu_000009.ini", "Orphan", "user", QString(), 5);
    auto dock = presettest::MakeDock();
    Load(*dock);
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->ResetButton()->isEnabled());
    EXPECT_EQ(dock->GetPresetGroupBox(0)->title(), "percent A");
}

} // namespace
