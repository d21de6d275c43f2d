// The preset library dock with real preset files in temporary folders: which
// files become tiles and in which order, the grid, selection, categories, search
// and tags, the thumbnail ticks and the timer guard, and the settings pushed into
// every preset.
#include "postprocessing/presettest_support.h"

#include "pipeline/pipeline_fakes.h"
#include "postprocessing/hdrpresetgroupbox.h"
#include "postprocessing/hdrpresetsdockwidget.h"
#include "widgets/GUI_Controls.h"
#include "support/engine_start.h"

#include <QApplication>
#include <QGridLayout>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

using presettest::WritePreset;

namespace {

using Update2 = void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*);
using Update3 = void (HDRPresetsDockWidget::*)(CPostProcessing*, HDRPresetGroupBox*, bool);

// Fixture that runs the dock against the folders of a scripted host. The dock reads its presets
// while it is constructed, so a test writes its files first and calls Make() afterwards; a preset
// file written later has no tile.
class PresetsDockTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::StartEngineOnce(); }
    void TearDown() override { CPostProcessing::DeleteBuffer(); }

    // Joined without a separator, so the host's folder strings have to end in a slash themselves.
    // The same holds for User().
    QString Sys(const QString& name) const { return host_.system + name; }
    QString User(const QString& name) const { return host_.user + name; }

    // Builds the dock with std::cout redirected into a string, because the constructor prints its
    // timing and folder lines there. The text ends up in log_, which the listing test searches.
    std::unique_ptr<HDRPresetsDockWidget> Make()
    {
        std::ostringstream captured;
        std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
        auto dock = std::make_unique<HDRPresetsDockWidget>("Voreinstellungen", nullptr, Qt::WindowFlags());
        // Has to happen before `captured` goes out of scope, or std::cout would go on writing into
        // a destroyed buffer.
        std::cout.rdbuf(old);
        log_ = captured.str();
        return dock;
    }
    // Reads the m_bVisible flag and not QWidget::isVisible(), which is false for the children of a
    // dock that was never shown. Most tests here filter without showing the dock.
    static QStringList Titles(const HDRPresetsDockWidget& dock, bool visibleOnly = false)
    {
        QStringList out;
        for (HDRPresetGroupBox* tile : dock.PresetGroupBoxes())
            if (!visibleOnly || tile->m_bVisible)
                out << tile->title();
        return out;
    }
    // A library of one kind of each category, plus a broken and a user preset.
    void WriteLibrary()
    {
        // Tests address these tiles by index: a to d become 0 to 3 and the user preset becomes 4,
        // because the user folder comes after the system folder. The last argument is the search
        // tag text from which the tag list is built. Changing a name, a category or the order
        // shifts the expectations of many tests.
        WritePreset(Sys("noctaropp_v2_a.ini"), "ISO 50", "percent", "Entrauschen");
        WritePreset(Sys("noctaropp_v2_b.ini"), "ISO 50", "sharpen", "Schärfen");
        WritePreset(Sys("noctaropp_v2_c.ini"), "Night Sky", "web", "Night Sky");
        WritePreset(Sys("noctaropp_v2_d.ini"), "Portrait", "jpg", "Sky");
        WritePreset(User("noctaropp_vu_e.ini"), "Mine", "user", "über Nacht");
    }
    // Gives the host a 64 x 48 picture with three 16-bit values per pixel, 9216 in all. The
    // document holds a raw pointer into pixels_, so the vector must not be resized or destroyed
    // while the document is set.
    void SetDocument()
    {
        pixels_.assign(size_t(64) * 48 * 3, 30000);
        PPPresets::SDocument d;
        d.preview = pixels_.data();
        d.previewSize = QSize(64, 48);
        d.width = 64;
        d.height = 48;
        host_.document = d;
    }

    // Records what the dock asked the main window to compute.
    struct SRuns {
        std::vector<HDRPresetGroupBox*> applied;                     // the two-argument signal
        std::vector<std::pair<HDRPresetGroupBox*, bool>> runs;       // the thumbnail-run signal
    };
    // The signal is overloaded, so the casts to Update2 and Update3 choose which overload each
    // lambda listens to. Both lambdas hold r by reference and have no context object, so r must be
    // alive whenever the dock emits.
    void Record(HDRPresetsDockWidget* dock, SRuns& r)
    {
        QObject::connect(dock, static_cast<Update2>(&HDRPresetsDockWidget::updatePostProcessing),
                         [&r](CPostProcessing*, HDRPresetGroupBox* t) { r.applied.push_back(t); });
        QObject::connect(dock, static_cast<Update3>(&HDRPresetsDockWidget::updatePostProcessing),
                         [&r](CPostProcessing*, HDRPresetGroupBox* t, bool p) { r.runs.emplace_back(t, p); });
    }

    presettest::ScriptedHost host_;
    std::string log_;
    std::vector<unsigned short> pixels_;
};

TEST_F(PresetsDockTest, FolderListingsGiveTilesInOrder)
{
    WritePreset(Sys("noctaropp_v2_b.ini"), "b", "percent");
    WritePreset(Sys("noctaropp_v2_A.ini"), "A", "percent");
    // The system listing takes the v2 prefix, so this v3 file gets no tile.
    WritePreset(Sys("noctaropp_v3_c.ini"), "c", "percent");
    // Prefix and extension match in any case, but the order goes by character code: 'N' sorts
    // before 'n', and 'A' before 'b'. That gives X, A, b, where an order that ignores case would
    // give A, b, X.
    WritePreset(Sys("NOCTAROPP_V2_X.INI"), "X", "percent");
    // A folder whose name matches the pattern must not turn into a tile.
    QDir().mkpath(Sys("noctaropp_v2_folder.ini"));
    // Each entry pairs a slot number with the file prefix of its presets. The matching file goes
    // into Addons/settings below the per-user folder.
    host_.addons = {{3, "addonx_"}, {4, QString()}};
    WritePreset(host_.perUser + "Addons/settings/addonx_1.ini", "Addon", "web");
    WritePreset(User("noctaropp_vu_mine.ini"), "Mine", "user");
    // Lacks the user prefix, so it is passed over although it lies in the user folder.
    WritePreset(User("other.ini"), "Other", "user");
    auto dock = Make();
    EXPECT_EQ(host_.fatalCalls, 0);
    // System tiles come first, then addon tiles, then user tiles. A title is the translated
    // category name followed by the display name from the file.
    EXPECT_EQ(Titles(*dock), QStringList({"Prozentual X", "Prozentual A", "Prozentual b", "Web Addon",
                                          "Benutzer Mine"}));
    const std::vector<bool> editable = {false, false, false, true, true};
    for (int i = 0; i < dock->PresetGroupBoxes().size(); ++i)
        EXPECT_EQ(dock->GetPresetGroupBox(i)->m_bEditable, editable[i]) << i;
    // The slot with an empty prefix is not scanned at all.
    size_t addonLines = 0;
    // Counts the occurrences by restarting the search one character past each hit; the loop ends
    // when find() returns npos.
    for (size_t p = log_.find("Addon getPresetsFromFolder"); p != std::string::npos;
         p = log_.find("Addon getPresetsFromFolder", p + 1))
        ++addonLines;
    EXPECT_EQ(addonLines, 1u);
    // The search text starts after the number, since the measured milliseconds differ from run to
    // run.
    EXPECT_NE(log_.find(" ms - System CreatePresetGroupBoxes"), std::string::npos);
    EXPECT_NE(log_.find(" ms - ActivateFirstPresetInCategory"), std::string::npos);
    EXPECT_EQ(g_pHDRPresetsDockWidget, dock.get());
}

TEST_F(PresetsDockTest, NoSystemPresetCallsTheFatalHookOnce)
{
    // A user preset does not make up for missing system presets: the hook is called and even this
    // file gets no tile.
    WritePreset(User("noctaropp_vu_mine.ini"), "Mine", "user");
    auto dock = Make();
    EXPECT_EQ(host_.fatalCalls, 1);
    EXPECT_TRUE(dock->PresetGroupBoxes().isEmpty());
    dock->Tiles()->ReLayout();  // nothing to lay out, nothing fails
    dock->CreateAllPreviews(true);
}

TEST_F(PresetsDockTest, ReLayoutColumns)
{
    for (int i = 0; i < 7; ++i)
        WritePreset(Sys(QString("noctaropp_v2_%1.ini").arg(i)), QString::number(i), "percent");
    auto dock = Make();
    struct Case {
        bool floating;
        int dockWidth;
        int tileWidth;
        std::vector<int> rowSizes;
    };
    // Seven tiles each time. Docked, they stand in one column. Floating at 800, the inner width is
    // 788, which takes three tiles of 250 but not four, so the rows hold 3, 3 and 1. At 312 the
    // inner 300 is less than one tile of 400, and the column count must not drop to zero. A
    // tileWidth of 0 keeps the tiles' own width; that case has to come first because a fixed width
    // stays set for the later ones.
    const Case cases[] = {
        {false, 312, 0, {1, 1, 1, 1, 1, 1, 1}},
        {true, 800, 250, {3, 3, 1}},
        {true, 312, 400, {1, 1, 1, 1, 1, 1, 1}},  // wider than the dock: still one column
    };
    for (const Case& c : cases) {
        dock->setFloating(c.floating);
        if (c.tileWidth > 0)
            for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes())
                tile->setFixedWidth(c.tileWidth);
        // Pins minimum and maximum width, so the resize below can change the height alone and the
        // layout cannot widen the dock again.
        dock->setFixedWidth(c.dockWidth);
        dock->resize(c.dockWidth, 700);
        dock->Tiles()->ReLayout();
        QGridLayout* grid = dock->Tiles()->TileGrid();
        std::vector<int> rows;
        for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes()) {
            int row = 0, col = 0, rs = 0, cs = 0;
            const int index = grid->indexOf(tile);
            // Stops the test when a tile is missing from the grid. With an index of -1,
            // getItemPosition() would leave row at 0 and the tile would be counted in the first
            // row.
            ASSERT_GE(index, 0);
            grid->getItemPosition(index, &row, &col, &rs, &cs);
            // Grows the list when a higher row turns up, so the count does not depend on knowing
            // the number of rows beforehand.
            if (int(rows.size()) <= row)
                rows.resize(row + 1, 0);
            ++rows[row];
        }
        EXPECT_EQ(rows, c.rowSizes) << c.dockWidth;
        EXPECT_EQ(grid->verticalSpacing(), 20);
        EXPECT_EQ(dock->Tiles()->width(), c.dockWidth - 12);
    }
}

TEST_F(PresetsDockTest, SelectionHighlightsOneAndAppliesOnce)
{
    WriteLibrary();
    auto dock = Make();
    SRuns r;
    Record(dock.get(), r);
    auto& applied = r.applied;
    HDRPresetGroupBox* second = dock->GetPresetGroupBox(1);
    // Set on the tile directly, past the dock's own selection, so no signal has been emitted yet.
    // The click that follows has to clear this highlight and emit once.
    dock->GetPresetGroupBox(0)->SetLabelHighlight(true);
    QTest::mouseClick(second->Label(), Qt::LeftButton);
    ASSERT_EQ(int(applied.size()), 1);
    EXPECT_EQ(applied.at(0), second);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), second);
    int highlighted = 0;
    for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes())
        highlighted += tile->IsLabelHighlighted() ? 1 : 0;
    EXPECT_EQ(highlighted, 1);
    // Titles meet by exact text; a shared title finds the earlier tile.
    dock->GetPresetGroupBox(3)->setTitle("Prozentual ISO 50");
    // Tile 0 already carries this title, so two tiles now share it and the lower index wins.
    EXPECT_EQ(dock->GetPresetGroupBoxByTitle("Prozentual ISO 50"), dock->GetPresetGroupBox(0));
    EXPECT_EQ(dock->GetPresetGroupBoxByTitle("prozentual ISO 50"), nullptr);
    // With automatic selection off, SelectFirstVisiblePreset() neither emits nor moves the
    // highlight away from the clicked tile.
    dock->Tiles()->m_bAutoSelect = false;
    dock->SelectFirstVisiblePreset();
    EXPECT_EQ(int(applied.size()), 1);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), second);
}

TEST_F(PresetsDockTest, CategoriesCountsAndEnabling)
{
    WriteLibrary();
    // Sorts after the four other system files and before the user folder, so it takes index 4 and
    // moves the user preset to 5.
    WritePreset(Sys("noctaropp_v2_z.ini"), "Broken", "raw");
    auto dock = Make();
    // A preset the reader rejected: never shown, never counted.
    dock->GetPresetGroupBox(4)->m_bLoadFailed = true;
    // Counts and visibility were worked out before the flag was set by hand, so both have to be
    // computed again.
    dock->Filter()->EnableFilterButtons();
    dock->Filter()->setAllVisibleStates();
    ASSERT_EQ(dock->Filter()->CategoryButtonCount(), 9);
    QStringList texts;
    QList<bool> enabled;
    for (int i = 0; i < 9; ++i) {
        texts << dock->Filter()->CategoryButton(i)->text();
        enabled << dock->Filter()->CategoryButton(i)->isEnabled();
    }
    // Six tiles exist, but the failed one is left out, which gives "Alle: 5". It is also the one
    // raw preset, so RAW shows no number. A category without a countable preset shows its bare
    // name and is disabled.
    EXPECT_EQ(texts, QStringList({"Alle: 5", "Benutzer: 1", "Prozentual: 1", "Schärfen: 1", "Jpg: 1", "RAW", "Mobile",
                                  "Web: 1", "Favouriten"}));
    EXPECT_EQ(enabled, QList<bool>({true, true, true, true, true, false, false, true, false}));
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_EQ(dock->Filter()->SearchField()->text(), QString());
    // Entry 1 stands for an empty search field. Entry 0 is taken when the text equals none of the
    // tags.
    EXPECT_EQ(dock->Filter()->TagComboBox()->currentIndex(), 1);
    EXPECT_FALSE(dock->GetPresetGroupBox(4)->m_bVisible) << "the broken preset is never shown";
    dock->SelectFilterButton(5);  // disabled: no effect
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_EQ(dock->GetCategoryName(2), "Prozentual");
    // The valid indices are 0 to 8; one past the end gives an empty string.
    EXPECT_EQ(dock->GetCategoryName(9), QString());
    EXPECT_EQ(dock->Filter()->GetActiveCategoryName(), "Alle");
    EXPECT_EQ(dock->PresetGroupBoxes().first()->width(), dock->PresetGroupBoxes().last()->width());
}

TEST_F(PresetsDockTest, TagComboFromSearchTags)
{
    WriteLibrary();
    auto dock = Make();
    // "Night Sky" then "Sky": the second is already a word; "über" stays whole.
    EXPECT_EQ(dock->Filter()->TagList().mid(2),
              QStringList({"Entrauschen", "Schärfen", "Night Sky", "Night", "Sky", "über Nacht", "über", "Nacht"}));
    EXPECT_EQ(dock->Filter()->TagComboBox()->count(), dock->Filter()->TagList().size());
    // Choosing a tag writes it into the search field, and the changed text does the filtering. The
    // jpg preset matches through its tag, since its title "Jpg Portrait" does not contain "Sky".
    dock->Filter()->TagComboBox()->setCurrentIndex(dock->Filter()->TagList().indexOf("Sky"));
    EXPECT_EQ(dock->Filter()->SearchField()->text(), "Sky");
    EXPECT_EQ(Titles(*dock, true), QStringList({"Web Night Sky", "Jpg Portrait"}));
    // Part of a tag is still a valid search, but it equals no entry, so the combo box falls back
    // to 0.
    dock->Filter()->SearchField()->setText("Sk");
    EXPECT_EQ(dock->Filter()->TagComboBox()->currentIndex(), 0);
    dock->Filter()->SearchField()->setText("");
    EXPECT_EQ(dock->Filter()->TagComboBox()->currentIndex(), 1);
}

TEST_F(PresetsDockTest, SearchAndCategoryClicks)
{
    WriteLibrary();
    auto dock = Make();
    SRuns r;
    Record(dock.get(), r);
    auto& applied = r.applied;
    dock->SelectFilterButton(7);  // "Web"
    EXPECT_EQ(Titles(*dock, true), QStringList({"Web Night Sky"}));
    ASSERT_EQ(int(applied.size()), 1) << "no tile was highlighted: the first visible one is applied";
    HDRPresetGroupBox* night = dock->GetPresetGroupBox(2);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), night);

    // Typing while "Web" is checked switches to "Alle", keeps the text, applies nothing.
    dock->Filter()->SearchField()->setText("NIGHT");
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_FALSE(dock->IsFilterButtonChecked(7));
    EXPECT_EQ(dock->Filter()->SearchField()->text(), "NIGHT");
    // The search ignores case. The user preset stays hidden because its tag holds "Nacht" and not
    // "night".
    EXPECT_EQ(Titles(*dock, true), QStringList({"Web Night Sky"}));
    EXPECT_EQ(int(applied.size()), 1);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), night);

    // "Benutzer" with text: the text goes unapplied, the user tile is chosen.
    dock->SelectFilterButton(1);
    EXPECT_EQ(dock->Filter()->SearchField()->text(), QString());
    EXPECT_EQ(dock->Filter()->TagComboBox()->currentIndex(), 1);
    EXPECT_EQ(Titles(*dock, true), QStringList({"Benutzer Mine"}));
    // The highlighted Web tile is hidden by the new category, so the first visible tile is
    // applied. The search before did not do this, as its highlighted tile stayed in view.
    ASSERT_EQ(int(applied.size()), 2);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(4));

    // A search over the translated tag finds "über" in any case.
    dock->Filter()->SearchField()->setText("ÜBER");
    EXPECT_EQ(Titles(*dock, true), QStringList({"Benutzer Mine"}));
}

TEST_F(PresetsDockTest, FavouritesCategory)
{
    WriteLibrary();
    // Registered by file path before the dock exists, because the counts on the buttons are worked
    // out while it is built.
    HDRPresetGroupBox::HandleFavouritesList(true, Sys("noctaropp_v2_d.ini"));
    auto dock = Make();
    EXPECT_EQ(dock->Filter()->CategoryButton(8)->text(), "Favouriten: 1");
    EXPECT_TRUE(dock->Filter()->CategoryButton(8)->isEnabled());
    dock->SelectFilterButton(8);
    EXPECT_EQ(Titles(*dock, true), QStringList({"Jpg Portrait"}));
}

TEST_F(PresetsDockTest, ThumbnailRunAndTicks)
{
    WriteLibrary();
    auto dock = Make();
    // A tick does nothing while the dock is hidden or the host has no document, so both must be in
    // place before the run.
    dock->show();
    SetDocument();
    SRuns r;
    Record(dock.get(), r);
    auto& runs = r.runs;
    dock->GetPresetGroupBox(1)->SetLabelHighlight(true);
    dock->GetPresetGroupBox(3)->SetLabelHighlight(true);
    // Emits twice: first with true for the highlighted tile, then with false for the run's other
    // request. Two tiles are highlighted on purpose, to show which one is taken.
    dock->CreateAllPreviews(true);
    ASSERT_EQ(int(runs.size()), 2);
    EXPECT_EQ(runs.at(0).first, dock->GetPresetGroupBox(3)) << "the last highlighted";
    EXPECT_TRUE(runs.at(0).second);
    EXPECT_FALSE(runs.at(1).second);
    EXPECT_TRUE(dock->Previews()->m_Timer.isActive());
    // From here the ticks are called by hand. A running timer could make a preview between two
    // checks.
    dock->Previews()->m_Timer.stop();

    auto made = [&dock] {
        QList<bool> out;
        for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes())
            out << tile->m_bPreviewMade;
        return out;
    };
    // "Jpg" shown: its preset is the one already made, so pass 1 finds none of "jpg".
    dock->SelectFilterButton(4);
    dock->Previews()->m_Timer.stop();
    for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes())
        tile->m_bPreviewMade = false;
    // One tick makes up to two previews. The pass for the shown category takes tile 3, the one jpg
    // preset, and the pass over all tiles takes tile 0, the first not yet made.
    dock->Previews()->createOnePreview();
    EXPECT_EQ(made(), QList<bool>({true, false, false, true, false})) << "the jpg preset first, then the first of any";
    EXPECT_EQ(dock->GetPresetGroupBox(3)->m_iLabelUpdates, 1);
    dock->Previews()->createOnePreview();
    EXPECT_EQ(made(), QList<bool>({true, true, false, true, false})) << "no jpg left: only the first of any";

    // A hidden dock or no document: nothing is computed.
    for (bool hide : {true, false}) {
        if (hide)
            dock->hide();
        else {
            dock->show();
            host_.document.reset();
        }
        dock->Previews()->createOnePreview();
        EXPECT_FALSE(dock->GetPresetGroupBox(4)->m_bPreviewMade);
        EXPECT_EQ(dock->Previews()->m_iRunningPreviews, 0);
    }
}

TEST_F(PresetsDockTest, FavouritesTickLooksForAFavouritesCategory)
{
    WriteLibrary();
    HDRPresetGroupBox::HandleFavouritesList(true, Sys("noctaropp_v2_d.ini"));
    auto dock = Make();
    dock->show();
    SetDocument();
    dock->SelectFilterButton(8);
    for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes())
        tile->m_bPreviewMade = false;
    dock->Previews()->createOnePreview();
    int made = 0;
    for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes())
        made += tile->m_bPreviewMade ? 1 : 0;
    // One preview and not two. The category pass compares the presets' own categories, and none is
    // called favourites, so the favourite at index 3 gets no preference and the pass over all
    // tiles makes tile 0.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(dock->GetPresetGroupBox(0)->m_bPreviewMade);
}

TEST_F(PresetsDockTest, RunSkipsLoadFailedTilesAndStopInsideATickReturns)
{
    WritePreset(Sys("noctaropp_v2_0.ini"), "Broken", "percent");
    WritePreset(Sys("noctaropp_v2_1.ini"), "Good", "percent");
    auto dock = Make();
    dock->GetPresetGroupBox(0)->m_bLoadFailed = true;
    // Matches no tile, so nothing is visible and nothing can be highlighted when the run starts.
    // The run still emits twice, and its second request skips the failed tile 0 for tile 1.
    dock->Filter()->SearchField()->setText("nothing matches");
    SRuns r;
    Record(dock.get(), r);
    auto& runs = r.runs;
    dock->CreateAllPreviews(true);
    ASSERT_EQ(int(runs.size()), 2);
    EXPECT_EQ(runs.at(1).first, dock->GetPresetGroupBox(1));
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), nullptr) << "no visible tile: none highlighted";
    // A stop reached from within a tick does not wait for that tick.
    dock->Previews()->m_iRunningPreviews = 1;
    dock->StopAllPreviews();
    EXPECT_FALSE(dock->Previews()->m_Timer.isActive());
    dock->Previews()->m_iRunningPreviews = 0;
}

TEST_F(PresetsDockTest, NestedGuardsStopOnceAndRestartOnce)
{
    WritePreset(Sys("noctaropp_v2_1.ini"), "Good", "percent");
    auto dock = Make();
    // Differs from the 20 ms the guards restart with, so the interval check below proves a restart
    // and not a timer that ran on.
    dock->Previews()->m_Timer.start(500);
    {
        HDRPresetTimerStopHelper a;
        EXPECT_FALSE(dock->Previews()->m_Timer.isActive());
        {
            HDRPresetTimerStopHelper b;
            HDRPresetTimerStopHelper c;
            // The count is static and shared by a, b and c. When the inner block ends it drops to
            // 1 and the timer stays stopped; the end of a brings it to 0 and starts the timer.
            EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 3u);
        }
        EXPECT_FALSE(dock->Previews()->m_Timer.isActive());
    }
    EXPECT_TRUE(dock->Previews()->m_Timer.isActive());
    EXPECT_EQ(dock->Previews()->m_Timer.interval(), 20);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
    // Marks the tiles as made without computing anything and stops the timer, as there is nothing
    // left to do.
    dock->Previews()->SetAllPresetsCalculated();
    EXPECT_FALSE(dock->Previews()->m_Timer.isActive());
    EXPECT_TRUE(dock->GetPresetGroupBox(0)->m_bPreviewMade);
}

TEST_F(PresetsDockTest, SettingsPushedIntoEveryPreset)
{
    WriteLibrary();
    auto dock = Make();
    dock->SetAllFilmTypes(7);
    dock->SetAllGreyScale(0.25f, 0.75f);
    // The five floats fill m_fStructure and the last four integers fill m_iStructure. The checks
    // read the last element of each array, which would show an argument shifted by one place.
    dock->SetAllStructureData(2, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, true, 1, 2, 3, 4);
    for (HDRPresetGroupBox* tile : dock->PresetGroupBoxes()) {
        const CPostProcessing* p = tile->PostProcessing();
        EXPECT_EQ(p->m_iFilmType, 7);
        EXPECT_FLOAT_EQ(p->m_fGreyScaleColor, 0.25f);
        EXPECT_FLOAT_EQ(p->m_fGreyScaleSaturation, 0.75f);
        EXPECT_EQ(p->m_iStructureType, 2);
        EXPECT_FLOAT_EQ(p->m_fStructure[4], 0.5f);
        EXPECT_TRUE(p->m_bStructure);
        EXPECT_EQ(p->m_iStructure[3], 4);
    }
    // A new project reads every preset again and disables every reset button.
    HDRPresetGroupBox* tile = dock->GetPresetGroupBox(0);
    // Changes the preset in memory and leaves its file alone, so the name "ISO 50" can come back
    // only by reading the file again.
    tile->PostProcessing()->SetDisplayName("edited");
    tile->SetReloadButtonEnabledState(true);
    dock->Tiles()->ResetAllPresets();
    EXPECT_EQ(tile->PostProcessing()->GetDisplayName(), "ISO 50");
    EXPECT_FALSE(tile->ResetButton()->isEnabled());

    QSignalSpy combine(dock.get(), &HDRPresetsDockWidget::combineClicked);
    dock->combineButtonClicked();
    EXPECT_EQ(combine.count(), 1);
    dock->shopButtonClicked();
    EXPECT_EQ(host_.homePages, 1);
}

} // namespace
