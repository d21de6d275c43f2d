// The preset tile bound to real preset files: which buttons a path gives, the
// favourites file, and reset, save, rename, duplicate and delete answered through
// scripted prompts.
#include "postprocessing/presettest_support.h"

#include "pipeline/pipeline_fakes.h"
#include "postprocessing/chainhost.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "support/engine_start.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextStream>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>

using presettest::WritePreset;

namespace {

using presettest::ScriptedConfirmations;

// Works on single tiles without a library. There is no SetUp, so the engine is not started; a test
// that draws must start it itself.
class PresetTileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return host_.user + name; }
    // Binding the path loads the preset, so the file has to be written before this is called.
    std::unique_ptr<HDRPresetGroupBox> Tile(const QString& path, bool editable = true)
    {
        auto tile = std::make_unique<HDRPresetGroupBox>(nullptr, editable);
        tile->SetSettingsPath(path);
        return tile;
    }
    // Returns the lines in file order with duplicates kept. A file that cannot be opened, as
    // before the first favourite, gives an empty list.
    QStringList FavouriteLines() const
    {
        QFile f(host_.perUser + "favourites.ini");
        QStringList out;
        if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&f);
            while (!in.atEnd())
                out << in.readLine();
        }
        return out;
    }

    presettest::ScriptedHost host_;
    ScriptedConfirmations confirm_;
};

// The category is "user" in every case, so the path alone decides. The match on "_vu_" is
// case-sensitive and covers folders too: "noctaropp_VU_a.ini" is no user preset, while
// "my_vu_folder/noctaropp_v2_a.ini" is one.
TEST_F(PresetTileTest, UserPresetPathsDecideTheButtons)
{
    struct Case {
        const char* relative;
        bool editable;
        bool user;
    };
    const Case cases[] = {
        {"noctaropp_vu_a.ini", true, true},
        {"noctaropp_VU_a.ini", true, false},
        {"my_vu_folder/noctaropp_v2_a.ini", true, true},
        {"noctaropp_v2_a.ini", true, false},
        {"noctaropp_vu_a.ini", false, true},  // not editable: no buttons to show
    };
    for (const Case& c : cases) {
        const QString path = Path(c.relative);
        // The case with a subfolder needs that folder before the preset can be written.
        QDir().mkpath(QFileInfo(path).path());
        WritePreset(path, "Name", "user");
        auto tile = Tile(path, c.editable);
        tile->show();
        SCOPED_TRACE(c.relative);
        EXPECT_EQ(tile->m_bUserPreset, c.user);
        EXPECT_FALSE(tile->m_bLoadFailed);
        EXPECT_EQ(tile->title(), "Benutzer Name");
        EXPECT_TRUE(tile->FavouriteButton()->isVisible());
        EXPECT_TRUE(tile->CopyButton()->isVisible());
        EXPECT_FALSE(tile->ResetButton()->isEnabled());
        for (QPushButton* b : {tile->SaveButton(), tile->RenameButton(), tile->DeleteButton()}) {
            // A tile that is not editable has no save, rename or delete button at all, and the
            // accessors return null. An editable one always has them and merely hides them for
            // presets that are not the user's.
            EXPECT_EQ(b != nullptr, c.editable);
            if (b) {
                EXPECT_EQ(b->isVisible(), c.user);
            }
        }
        tile->saveClicked();  // absent buttons are skipped
        tile->HideAllButtons();
        EXPECT_FALSE(tile->FavouriteButton()->isVisible());
    }
}

TEST_F(PresetTileTest, FavouritesFile)
{
    const QString a = Path("noctaropp_vu_a.ini"), b = Path("noctaropp_vu_b.ini");
    struct Step {
        bool add;
        QString path;
        QStringList expected;
    };
    // The steps share one file, so each expectation builds on the steps before it and their order
    // matters.
    const Step steps[] = {
        {true, a, {a}},
        {true, b, {a, b}},
        {true, a.toUpper(), {a, b}},  // present in another case: nothing added
        {false, a.toUpper(), {a, b}}, // removal compares exactly
        {true, b + "x", {a, b, b + "x"}},
        {false, b + "x", {a, b}},     // on and off again: the rest keeps its order
    };
    for (const Step& s : steps) {
        HDRPresetGroupBox::HandleFavouritesList(s.add, s.path);
        EXPECT_EQ(FavouriteLines(), s.expected) << s.path.toStdString();
    }
    // The lookup ignores case as adding does, unlike removal.
    EXPECT_TRUE(HDRPresetGroupBox::IsInFavouritesList(a.toUpper()));
    // A path twice in the file: both lines go.
    HDRPresetGroupBox::HandleFavouritesList(true, b + "y");
    // The duplicate is appended by hand because HandleFavouritesList would not add a path already
    // present. The file then reads a, b, b + "y", a, and removing a leaves b and b + "y".
    QFile f(host_.perUser + "favourites.ini");
    ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
    f.write((a + "\n").toUtf8());
    // Closing flushes the line, so the next call reads it from the file.
    f.close();
    HDRPresetGroupBox::HandleFavouritesList(false, a);
    EXPECT_EQ(FavouriteLines(), QStringList({b, b + "y"}));

    // The tile's button follows the file and writes it.
    WritePreset(b, "B", "user");
    auto tile = Tile(b);
    EXPECT_TRUE(tile->FavouriteButton()->isChecked());
    QSignalSpy spy(tile.get(), &HDRPresetGroupBox::favouritePresetClicked);
    // The button starts checked, so the click removes the favourite. The entry b + "y" survives
    // although it begins with the same path, as removal compares whole lines.
    tile->FavouriteButton()->click();
    EXPECT_EQ(FavouriteLines(), QStringList({b + "y"}));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PresetTileTest, ResetAsksReadsAgainAndReapplies)
{
    const QString path = WritePreset(Path("noctaropp_vu_r.ini"), "Kept", "user");
    auto tile = Tile(path);
    QSignalSpy clicked(tile.get(), qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));
    // Declining comes first: it must leave the changed name, the enabled button and a signal count
    // of 0. Accepting then reads "Kept" back from the file and emits labelClicked once.
    for (bool yes : {false, true}) {
        tile->PostProcessing()->SetDisplayName("changed");
        tile->SetReloadButtonEnabledState(true);
        confirm_.yes = yes;
        tile->ResetButton()->click();
        EXPECT_EQ(tile->PostProcessing()->GetDisplayName(), yes ? "Kept" : "changed");
        EXPECT_EQ(clicked.count(), yes ? 1 : 0);
        EXPECT_EQ(tile->ResetButton()->isEnabled(), !yes);
    }
    // The question names the preset as it was when asked, before the reload restored "Kept".
    EXPECT_EQ(confirm_.asked.last(),
              "Voreinstellung zurücksetzen|Soll die Voreinstellung \"changed\" wirklich zurückgesetzt werden?");
    EXPECT_TRUE(tile->IsLabelHighlighted());
    EXPECT_TRUE(tile->PostProcessing()->m_bForceUpdate);
    // With the confirmations off, nothing is asked.
    confirm_.enabled = false;
    // Comparing the count before and after shows that no question was added to the log.
    const int asked = confirm_.asked.size();
    tile->reloadClicked(false, true);
    EXPECT_EQ(confirm_.asked.size(), asked);
    EXPECT_FALSE(tile->PostProcessing()->m_bForceUpdate);
}

TEST_F(PresetTileTest, RenameAndDuplicateThroughTheNameDialog)
{
    const QString path = WritePreset(Path("noctaropp_vu_n.ini"), "Old", "user");
    auto tile = Tile(path);
    // The answers are used up one per click: cancel, "New", then an empty name.
    host_.answers = {std::nullopt, QString("New"), QString("")};
    tile->RenameButton()->click();  // cancelled
    EXPECT_EQ(tile->title(), "Benutzer Old");
    tile->RenameButton()->click();
    EXPECT_EQ(tile->title(), "Benutzer New");
    // A fresh QSettings reads the file, so this shows that the rename was written and not just
    // kept in memory.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("DisplayName").toString(), "New");
    tile->RenameButton()->click();  // an empty name is accepted
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("DisplayName").toString(), "");
    EXPECT_EQ(host_.asked.first(), "Voreinstellung umbenennen|Old");

    QSignalSpy copies(tile.get(), &HDRPresetGroupBox::copyPresetClicked);
    host_.answers = {std::nullopt};
    tile->CopyButton()->click();
    EXPECT_EQ(copies.count(), 0);
    // The last rename left the name empty, so a new one is set for the copy proposal to be built
    // from: "Night" gives "Night (Kopie)".
    tile->PostProcessing()->SetDisplayName("Night");
    host_.answers = {QString("Night (Kopie)")};
    tile->CopyButton()->click();
    ASSERT_EQ(copies.count(), 1);
    // The second signal argument carries the name entered for the copy. A cancelled prompt emits
    // no signal.
    EXPECT_EQ(copies.at(0).at(1).toString(), "Night (Kopie)");
    EXPECT_EQ(host_.asked.last(), "Voreinstellung kopieren|Night (Kopie)");
}

TEST_F(PresetTileTest, FailedRenameKeepsNameAndTitle)
{
    const QString path = WritePreset(Path("noctaropp_vu_f.ini"), "Old", "user");
    auto tile = Tile(path);
    // The file's place is taken by a folder: the write fails.
    QDir().mkpath(host_.user + "taken/noctaropp_vu_f.ini");
    // Only the path of the loaded preset changes. Its name is still "Old", so the rename gets as
    // far as the write before it fails.
    tile->PostProcessing()->SetSettingsPath(host_.user + "taken/noctaropp_vu_f.ini");
    // Marks the preset as changed, so the check below can tell that a failed write does not clear
    // this state.
    tile->SetReloadButtonEnabledState(true);
    host_.answers = {QString("New")};
    std::ostringstream captured;
    // Catches the failure message. The old buffer has to be put back before captured goes out of
    // scope, or std::cout would be left with a dangling pointer.
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    tile->RenameButton()->click();
    std::cout.rdbuf(old);
    EXPECT_EQ(tile->title(), "Benutzer Old");
    EXPECT_EQ(tile->PostProcessing()->GetDisplayName(), "Old");
    EXPECT_TRUE(tile->ResetButton()->isEnabled()) << "the change is still unsaved";
    EXPECT_NE(captured.str().find("Preset not written"), std::string::npos);
}

TEST_F(PresetTileTest, DeleteAsksAndDropsTheFavourite)
{
    const QString path = WritePreset(Path("noctaropp_vu_d.ini"), "Gone", "user");
    // Made a favourite first, so that both outcomes show in the file: declining keeps the line and
    // emits nothing, confirming drops it and emits deletePresetClicked once.
    HDRPresetGroupBox::HandleFavouritesList(true, path);
    auto tile = Tile(path);
    QSignalSpy deleted(tile.get(), &HDRPresetGroupBox::deletePresetClicked);
    confirm_.yes = false;
    tile->DeleteButton()->click();
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_EQ(FavouriteLines(), QStringList({path}));
    confirm_.yes = true;
    tile->DeleteButton()->click();
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(FavouriteLines().isEmpty());
}

TEST_F(PresetTileTest, ThumbnailNeedsADocument)
{
    testsupport::StartEngineOnce();
    const QString path = WritePreset(Path("noctaropp_vu_t.ini"), "T", "user");
    auto tile = Tile(path);
    // Without a document there is nothing to draw from, so the call returns with the update
    // counter still at 0.
    tile->UpdatePostProcessingInternal();
    EXPECT_EQ(tile->m_iLabelUpdates, 0);
    // A flat grey image of 64 x 48 pixels with three channels. The document only points at it, so
    // the vector must outlive the update below.
    std::vector<unsigned short> pixels(size_t(64) * 48 * 3, 40000);
    PPPresets::SDocument d;
    d.preview = pixels.data();
    d.previewSize = QSize(64, 48);
    d.width = 64;
    d.height = 48;
    host_.document = d;
    tile->UpdatePostProcessingInternal();
    EXPECT_EQ(tile->m_iLabelUpdates, 1);
    ASSERT_FALSE(tile->Label()->pixmap().isNull());
    // The thumbnail may not be wider than 230 pixels.
    EXPECT_LE(tile->Label()->pixmap().width(), 230);
    tile->ClearLabel();
    EXPECT_TRUE(tile->Label()->pixmap().isNull());
    // The fixture has no TearDown, so the test that drew a thumbnail releases the shared buffer
    // itself.
    CPostProcessing::DeleteBuffer();
}

} // namespace
