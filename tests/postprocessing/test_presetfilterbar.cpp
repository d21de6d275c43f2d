// The library's filter bar and tile grid on their own, in a bare dock: a category
// click shows its tiles and applies the first of them, a search typed under
// another category falls back to "Alle" without applying a tile, and a quiet
// button click leaves the selection alone.
#include "postprocessing/presettest_support.h"

#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/presetfilterbar.h"
#include "postprocessing/presettilegrid.h"
#include "support/engine_start.h"
#include "widgets/GUI_Controls.h"

#include <QDockWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

using presettest::WritePreset;

namespace {

// Sets up the bar and the grid without the library dock. Both widgets belong to dock_ through Qt
// parentage, so the raw pointers are never deleted here.
class PresetFilterBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartEngineOnce();
        auto* content = new QWidget(&dock_);
        auto* column = new QVBoxLayout(content);
        filter_ = new HDRPresetFilterBar(content);
        column->addWidget(filter_);
        // The two need each other: the grid takes the bar in its constructor, and the bar learns
        // of the grid afterwards through SetTiles.
        tiles_ = new HDRPresetTileGrid(&dock_, filter_, content);
        column->addWidget(tiles_);
        filter_->SetTiles(tiles_);
        dock_.setWidget(content);
        // One percent and two web presets become tiles 0, 1 and 2. Only "Noon" contains "noo",
        // which the search test relies on.
        const struct {
            const char* file;
            const char* name;
            const char* category;
        } kPresets[] = {{"noctaropp_v2_a.ini", "ISO 50", "percent"},
                        {"noctaropp_v2_b.ini", "Night", "web"},
                        {"noctaropp_v2_c.ini", "Noon", "web"}};
        for (const auto& p : kPresets)
            tiles_->CreateHDRPresetGroupBox(WritePreset(host_.system + p.file, p.name, p.category), false);
        // Records each applied tile in order. It is connected before the bar is enabled, so a tile
        // applied by the rest of the setup would upset the counts in the tests.
        QObject::connect(tiles_, &HDRPresetTileGrid::updatePostProcessing,
                         [this](CPostProcessing*, HDRPresetGroupBox* tile) { applied_.push_back(tile); });
        filter_->EnableFilterButtons();
        filter_->setAllVisibleStates();
    }
    void TearDown() override { CPostProcessing::DeleteBuffer(); }

    // Reads the tiles' own flag in grid order. The dock is never shown, so QWidget::isVisible()
    // would be false for every tile.
    QList<bool> Visible() const
    {
        QList<bool> out;
        for (HDRPresetGroupBox* tile : tiles_->PresetGroupBoxes())
            out << tile->m_bVisible;
        return out;
    }

    presettest::ScriptedHost host_;
    QDockWidget dock_;
    HDRPresetFilterBar* filter_ = nullptr;
    HDRPresetTileGrid* tiles_ = nullptr;
    std::vector<HDRPresetGroupBox*> applied_;
};

TEST_F(PresetFilterBarTest, ACategoryShowsItsTilesAndAppliesTheFirst)
{
    EXPECT_EQ(Visible(), QList<bool>({true, true, true}));
    EXPECT_EQ(filter_->CategoryButton(7)->text(), "Web: 2");
    // Button 7 is the web category. Its first tile is number 1, as tile 0 is a percent preset.
    filter_->SelectFilterButton(7);
    EXPECT_EQ(Visible(), QList<bool>({false, true, true}));
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_EQ(applied_[0], tiles_->GetPresetGroupBox(1));
    EXPECT_EQ(tiles_->GetSelectedPresetGroupBox(), tiles_->GetPresetGroupBox(1));
    EXPECT_EQ(filter_->CheckedCategoryKey(), "web");
    EXPECT_EQ(filter_->GetActiveCategoryName(), "Web");
}

TEST_F(PresetFilterBarTest, SearchFallsBackToAllWithoutApplyingATile)
{
    // This click applies one tile, so the count of 1 is the baseline that the search must leave
    // unchanged.
    filter_->SelectFilterButton(2);
    ASSERT_EQ(applied_.size(), 1u);
    // Matching ignores case, as "noo" finds "Noon". Button 0 is "Alle" and its key is the empty
    // string.
    filter_->SearchField()->setText("noo");
    EXPECT_TRUE(filter_->IsFilterButtonChecked(0));
    EXPECT_EQ(filter_->CheckedCategoryKey(), QString());
    EXPECT_EQ(Visible(), QList<bool>({false, false, true}));
    EXPECT_EQ(applied_.size(), 1u) << "the search applies no tile of its own";
    EXPECT_TRUE(tiles_->m_bAutoSelect);
}

TEST_F(PresetFilterBarTest, AQuietClickChangesTheCategoryButNotTheSelection)
{
    tiles_->LabelClicked(tiles_->GetPresetGroupBox(0));
    ASSERT_EQ(applied_.size(), 1u);
    // The false makes the click quiet. Tile 0 stays selected although it does not belong to the
    // web category now checked.
    filter_->SelectFilterButton(7, false);
    EXPECT_TRUE(filter_->IsFilterButtonChecked(7));
    EXPECT_EQ(applied_.size(), 1u);
    EXPECT_EQ(tiles_->GetSelectedPresetGroupBox(), tiles_->GetPresetGroupBox(0));
    EXPECT_TRUE(tiles_->m_bAutoSelect);
}

} // namespace
