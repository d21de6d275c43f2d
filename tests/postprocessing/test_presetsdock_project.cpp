// The library's part of project files, saved into and loaded from a project in a
// temporary folder by one library and read back by another, as a reopened
// program would: the selected tile, the category buttons, and unsaved preset
// changes kept as copies in a subfolder of the data folder that the project
// names and put back into their own tiles; older projects keep them in the data
// folder itself.
#include "postprocessing/presettest_support.h"

#include "app/project.h"
#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/presetfiles.h"
#include "support/engine_start.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using presettest::Change;
using presettest::FirstValue;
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
    // The copies the saved project names.
    QStringList Copies() const
    {
        QSettings settings(project_, QSettings::IniFormat);
        const QString folder = PresetFiles::ProjectCopyFolder(settings, data_);
        return folder.isEmpty() ? QStringList() : QDir(folder).entryList(QDir::Files, QDir::Name);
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
        dock->Tiles()->resetLabelHighlights();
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
        dock->Filter()->EnableFilterButtons();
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

// Where a project keeps its copies, by its key: older projects (no key) in the
// data folder itself, newer ones in the subfolder the key names; an empty key or
// one that names no folder a save writes means none, whatever lies about.
TEST_F(LibraryProject, CopiesAreReadFromTheFolderTheProjectNames)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "percent");
    // Copies of tile 1 with 0.25 in the data folder, 0.5 in "presets2" and 0.75 outside it.
    QDir().mkpath(data_ + "/presets2");
    QDir().mkpath(host_.root.path() + "/elsewhere");
    {
        auto dock = presettest::MakeDock();
        CPostProcessing* preset = dock->GetPresetGroupBox(1)->PostProcessing();
        const std::pair<float, QString> copies[] = {{0.25f, data_},
                                                     {0.5f, data_ + "/presets2"},
                                                     {0.75f, host_.root.path() + "/elsewhere"}};
        for (const auto& [value, folder] : copies) {
            preset->m_vecOperators.clear();
            Change(dock->GetPresetGroupBox(1), value);
            ASSERT_TRUE(PresetFiles::Write(*preset, folder + "/noctaropp_v2_b.ini", false, false, nullptr));
        }
    }
    const struct {
        const char* key; // null: no key
        float value;     // of tile 1 after loading; -1: no copy taken
    } cases[] = {
        {nullptr, 0.25f}, {"presets2", 0.5f}, {"", -1.0f}, {"presets3", -1.0f}, {"presets0", -1.0f},
        {"../elsewhere", -1.0f}, {"timeline2", -1.0f}, {"presets2/..", -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "(no key)");
        {
            QSettings settings(project_, QSettings::IniFormat);
            settings.clear();
            if (c.key)
                settings.setValue(PresetFiles::PROJECT_COPIES_KEY, QString(c.key));
        }
        auto reopened = presettest::MakeDock();
        Load(*reopened);
        EXPECT_FLOAT_EQ(FirstValue(reopened->GetPresetGroupBox(1)), c.value);
        EXPECT_EQ(reopened->GetPresetGroupBox(1)->ResetButton()->isEnabled(), c.value >= 0);
    }
}

// A save stages its copies in a new folder and names it; the copies of the save
// before stay (the project on disk may still name them) until the clean-up.
TEST_F(LibraryProject, EachSaveWritesItsCopiesIntoAFolderOfItsOwn)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "percent");
    WritePreset(data_ + "/noctaropp_v2_b.ini", "older layout", "percent");
    auto dock = presettest::MakeDock();
    Change(dock->GetPresetGroupBox(1), 0.25f);
    Save(*dock);
    EXPECT_EQ(QSettings(project_, QSettings::IniFormat).value(PresetFiles::PROJECT_COPIES_KEY).toString(), "presets1");
    Change(dock->GetPresetGroupBox(1), 0.5f);
    Save(*dock);
    EXPECT_EQ(QSettings(project_, QSettings::IniFormat).value(PresetFiles::PROJECT_COPIES_KEY).toString(), "presets2");
    EXPECT_EQ(Copies(), QStringList{"noctaropp_v2_b.ini"});
    EXPECT_EQ(QDir(data_ + "/presets1").entryList(QDir::Files), QStringList{"noctaropp_v2_b.ini"});
    EXPECT_TRUE(QFileInfo(data_ + "/noctaropp_v2_b.ini").isFile());

    // The clean-up after the new project is in place keeps only what it names.
    QSettings saved(project_, QSettings::IniFormat);
    PresetFiles::RemoveProjectCopiesExcept(saved, data_);
    EXPECT_EQ(QDir(data_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"presets2"});
    auto reopened = presettest::MakeDock();
    Load(*reopened);
    EXPECT_EQ(reopened->GetPresetGroupBox(1)->PostProcessing()->m_vecOperators.size(), 2);
}

// A copy that cannot be written fails the save with a message naming it, and
// leaves no key behind; without changed presets no copy is needed.
TEST_F(LibraryProject, ACopyThatCannotBeWrittenFailsTheSave)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    WritePreset(Sys("noctaropp_v2_b.ini"), "B", "percent");
    const QString blocked = data_ + "/file"; // a file where the copies' folder would be made
    WritePreset(blocked, "no folder", "percent");
    auto dock = presettest::MakeDock();
    QSettings settings(project_, QSettings::IniFormat);
    EXPECT_TRUE(IProject::Save(settings, blocked));
    EXPECT_EQ(settings.value(PresetFiles::PROJECT_COPIES_KEY, "unset").toString(), "");

    Change(dock->GetPresetGroupBox(1), 0.25f);
    settings.clear();
    services_.progress.entries.clear();
    EXPECT_FALSE(IProject::Save(settings, blocked));
    EXPECT_FALSE(settings.contains(PresetFiles::PROJECT_COPIES_KEY));
    bool named = false;
    for (const auto& entry : services_.progress.entries)
        named = named || entry.text.contains(blocked + "/presets1");
    EXPECT_TRUE(named);

    EXPECT_TRUE(IProject::Save(settings, data_));
    EXPECT_EQ(settings.value(PresetFiles::PROJECT_COPIES_KEY).toString(), "presets1");
    EXPECT_TRUE(QFileInfo(data_ + "/presets1/noctaropp_v2_b.ini").isFile());
}

// The next folder name steps past every "presets<n>" entry of any kind; the
// clean-up removes unnamed copy folders, and a link under such a name is removed
// itself: it follows no link out of the data folder.
TEST_F(LibraryProject, CopyFolderNamesAndTheCleanUp)
{
    const struct {
        QStringList entries;
        const char* next;
    } cases[] = {
        {{}, "presets1"},
        {{"presets1", "presets7", "presetsx", "presets007", "presets0"}, "presets8"},
        {{"presets4294967295", "presets1", "presets2"}, "presets3"},
        {{"presets99999999999"}, "presets1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        QTemporaryDir folder;
        for (const QString& entry : c.entries)
            ASSERT_TRUE(QDir(folder.path()).mkdir(entry));
        EXPECT_EQ(PresetFiles::NextProjectCopyFolderName(folder.path()), c.next);
    }
    QTemporaryDir folder;
    WritePreset(folder.path() + "/presets5", "a file", "percent");
    EXPECT_EQ(PresetFiles::NextProjectCopyFolderName(folder.path()), "presets6");

    const QString outside = host_.root.path() + "/outside";
    WritePreset(outside + "/noctaropp_v2_b.ini", "Outside", "percent");
    for (const char* name : {"presets1", "presets2", "presets3"})
        WritePreset(data_ + "/" + name + "/noctaropp_v2_b.ini", name, "percent");
    ASSERT_TRUE(QFile::link(outside, data_ + "/presets4"));
    {
        QSettings named(project_, QSettings::IniFormat);
        named.setValue(PresetFiles::PROJECT_COPIES_KEY, "presets2");
    }
    QSettings named(project_, QSettings::IniFormat);
    PresetFiles::RemoveProjectCopiesExcept(named, data_);
    EXPECT_EQ(QDir(data_).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"presets2"}));
    EXPECT_TRUE(QFileInfo(outside + "/noctaropp_v2_b.ini").isFile());
}

TEST_F(LibraryProject, AFileInTheDataFolderThatIsNoPresetChangesNoTile)
{
    WritePreset(Sys("noctaropp_v2_a.ini"), "A", "percent");
    QDir().mkpath(data_ + "/noctaropp_v2_a.ini");  // a folder under a copy's name
    WritePreset(data_ + "/noctaropp_vu_000009.ini", "Orphan", "user", QString(), 5);
    auto dock = presettest::MakeDock();
    Load(*dock);
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->ResetButton()->isEnabled());
    EXPECT_EQ(dock->GetPresetGroupBox(0)->title(), "Prozentual A");
}

} // namespace
