// The chain editor of the post-processing dock: binding a preset, every chain
// command with the rule of when it asks for a recomputation (one table), the
// bulk activation commands, confirmations, and the guards for unbound docks,
// mismatched entries and operators the catalogue does not know. After every
// command the preset's chain and the chosen-operator list must agree.
#include "test_chain_fixture.h"

#include "engine/MP_calc.h"
#include "postprocessing/ppfilterstack.h"
#include "widgets/GUI_Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <cmath>
#include <cstring>

namespace {

using chaintest::DockFixture;

// One dock serves the whole suite, so a test inherits whatever chain, selection and marks the one
// before left. SetUp renews just the host and the preset's name; a test therefore has to begin
// with Bind or ArrangeThree before it looks at the chain.
class ChainTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fx = new DockFixture(false); }
    static void TearDownTestSuite()
    {
        delete s_fx;
        s_fx = nullptr;
    }
    void SetUp() override
    {
        // Drops the confirmations, answers, tool-area values and logged questions that an earlier
        // test put into the shared host.
        fx().host = chaintest::ChainHost();
        fx().preset.SetDisplayName("Testvorgabe");
    }
    static DockFixture& fx() { return *s_fx; }
    static HDRPostProcessingDockWidget* dock() { return s_fx->dock; }
    static _QListWidget* list() { return s_fx->list; }

    // Three entries, the second inactive, row 0 selected, no marks.
    static void ArrangeThree()
    {
        // Unchecking a row itself asks for a recomputation, so ClearMarks has to come last;
        // otherwise the counts in the tests would start above zero.
        fx().Bind({"MP_calcPixelHSL", "MP_calcPixelColorSmooth", "MP_calcPixelWhitebalance"});
        list()->item(1)->setCheckState(Qt::Unchecked);
        list()->setCurrentRow(0);
        fx().ClearMarks();
    }
    // Runs a move command through the list's context menu, opened over the given row. The callback
    // captures the action by reference, so it has to run before this function returns.
    static void MoveRow(int row, _QListWidget::EAction where)
    {
        chaintest::RunContextMenu(list(), chaintest::RowPoint(list(), row),
                                  [&](QMenu*) { list()->Action(where)->trigger(); });
    }

    static DockFixture* s_fx;
};
DockFixture* ChainTest::s_fx = nullptr;

// Which commands ask the main window to recompute, and with which marks.
TEST_F(ChainTest, RecomputeOrNot)
{
    // The lambda hands back the page record by value, but the widget pointers in it still lead to
    // the dock's own widgets. Looking the page up when a case runs keeps the table free of widget
    // state.
    const auto hsl = [] { return fx().Page("MP_calcPixelHSL"); };
    // The three expectations are independent. A request to the main window need not mark the
    // preset as changed (the tiny slider move), and only the two view toggles, radius display and
    // panorama, expect the preset tile to be kept.
    const struct {
        const char* command;
        std::function<void()> act;
        int asked;        // calls of the main window's update
        bool updateNeeded;
        bool keepTile;
    } cases[] = {
        {"add an operator", [] { dock()->Chain()->addNewOperator(fx().CatalogueItem("MP_calcPixelImageSmooth")); }, 1, true,
         false},
        {"copy an inactive row", [] { dock()->Chain()->copyOperator(list()->item(1)); }, 1, true, false},
        {"reset a checked row", [] { dock()->Chain()->resetOperator(list()->item(0)); }, 1, true, false},
        {"reset an unchecked row", [] { dock()->Chain()->resetOperator(list()->item(1)); }, 0, false, false},
        {"remove a checked row", [] { dock()->Chain()->removeOperator(list()->item(2)); }, 1, true, false},
        {"remove an unchecked row", [] { dock()->Chain()->removeOperator(list()->item(1)); }, 0, false, false},
        {"remove all", [] { dock()->Chain()->removeAllOperators(); }, 1, true, false},
        {"remove all of an empty chain",
         [] {
             // Emptying the chain first and clearing the marks afterwards isolates the last call:
             // removing all from an empty chain still asks once.
             dock()->Chain()->clearOperatorList();
             fx().ClearMarks();
             dock()->Chain()->removeAllOperators();
         },
         1, true, false},
        {"move a checked current row to the top", [] { MoveRow(2, _QListWidget::eToTop); }, 1, true, false},
        {"move an unchecked row to the top, making it current", [] { MoveRow(1, _QListWidget::eToTop); }, 0, false,
         false},
        {"check a row", [] { list()->item(1)->setCheckState(Qt::Checked); }, 1, true, false},
        {"uncheck a row", [] { list()->item(0)->setCheckState(Qt::Unchecked); }, 1, true, false},
        {"change a row's tool tip and icon",
         [] {
             // Qt emits itemChanged for a new tool tip or icon as well as for a new check state,
             // so the dock has to tell them apart or each cosmetic change would start a
             // calculation.
             list()->item(0)->setToolTip("anders");
             list()->item(0)->setIcon(QIcon());
         },
         0, false, false},
        {"refresh the layer icons", [] { dock()->Chain()->updateAllLayerIcons(); }, 0, false, false},
        {"select another row", [] { list()->setCurrentRow(2); }, 0, false, false},
        {"bind the preset again", [] { dock()->SetCurrentPostProcessing(&fx().preset); }, 0, false, false},
        {"bulk: all on", [] { dock()->FilterStack()->StackButton(0)->click(); }, 1, true, false},
        {"bulk: all off", [] { dock()->FilterStack()->StackButton(3)->click(); }, 1, true, false},
        {"radius display", [] { dock()->FilterStack()->RadiusDisplayButton()->click(); }, 1, true, true},
        {"panorama mode", [] { dock()->FilterStack()->PanoramaCheckBox()->click(); }, 1, true, true},
        {"slider moved on a checked row",
         [hsl] {
             // Jumping to whichever end the slider is not at guarantees a real change wherever an
             // earlier case left it. The signal is emitted by hand because the chain editor takes
             // the value over on valueUpdated.
             HDRSlider* s = hsl().apSliders[1];
             s->SetValueInt(s->GetValueInt() == s->maximum() ? s->minimum() : s->maximum());
             emit s->valueUpdated();
         },
         1, true, false},
        {"slider moved by less than 0.0002",
         [hsl] {
             HDRSlider* s = hsl().apSliders[1];
             // Instead of moving the slider, the entry is set 0.0001 above it. The signal then
             // finds a difference below 0.0002: the main window is asked, but the preset is not
             // marked as needing an update.
             fx().Chain()[0].aParameters[1].pfValues[0] = s->GetValueF() + 0.0001f;
             emit s->valueUpdated();
         },
         1, false, false},
        {"slider moved on an unchecked row",
         [] {
             // Page edits go to the current row's entry, so the inactive row has to be selected
             // first. Selecting does not ask by itself, which keeps the expected count at zero.
             list()->setCurrentRow(1);
             HDRSlider* s = fx().Page("MP_calcPixelColorSmooth").apSliders[1];
             s->SetValueInt(s->GetValueInt() == s->maximum() ? s->minimum() : s->maximum());
             emit s->valueUpdated();
         },
         0, false, false},
        {"blend mode changed", [hsl] { hsl().apComboBoxes[0]->setCurrentIndex(1); }, 1, true, false},
        {"opacity changed by 1 %", [hsl] { hsl().apOpacitySpinBoxes[0]->setValue(99.0); }, 1, true, false},
        {"opacity changed while the engine calculates",
         [hsl] {
             // The calculating flag belongs to the engine, not to the dock, so the case has to set
             // it back to 0 itself; ArrangeThree does not, and later cases would run as if a
             // calculation were going on.
             MP_UI_SetIsCalculatingMode(1);
             hsl().apOpacitySpinBoxes[0]->setValue(50.0);
             MP_UI_SetIsCalculatingMode(0);
         },
         0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Rebuilding the chain for each case makes the rows independent of one another, apart from
        // the two view toggles, which stay switched on until the end of the test.
        ArrangeThree();
        c.act();
        EXPECT_EQ(fx().spy->count(), c.asked);
        EXPECT_EQ(fx().preset.m_bUpdateNeeded, c.updateNeeded);
        EXPECT_EQ(fx().preset.m_bKeepPresetTile, c.keepTile);
        fx().ExpectInStep(c.command);
        EXPECT_TRUE(fx().host.asked.isEmpty()); // confirmations are off
    }
    // The radius and panorama cases each clicked once and left their mode on. The modes live in
    // the engine and the dock is shared, so they are switched off here before other tests run.
    if (dock()->FilterStack()->RadiusDisplayButton()->isChecked())
        dock()->FilterStack()->RadiusDisplayButton()->click();
    if (dock()->FilterStack()->PanoramaCheckBox()->isChecked())
        dock()->FilterStack()->PanoramaCheckBox()->click();
    EXPECT_EQ(MP_UI_GetRadiusDisplayMode(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST_F(ChainTest, BindingShowsTheChainAndTakesTheToolAreaSettings)
{
    ArrangeThree();
    CPostProcessing other;
    other.SetDisplayName("Zweite Vorgabe");
    // The second preset starts with the same three operators but with old names, so that binding
    // can be seen to replace a stored name with the catalogue's. Its first value is set to 0.125
    // to tell its entry apart from the earlier preset's.
    other.m_vecOperators = fx().Chain();
    for (SOperator& op : other.m_vecOperators)
        op.sName = "alter Name";
    other.m_vecOperators[0].aParameters[0].pfValues[0] = 0.125f;
    // These have to be set before the binding, since that is the moment the preset takes over hue,
    // intensity and film type from the host.
    fx().host.hue = 0.3f;
    fx().host.intensity = 0.6f;
    fx().host.filmType = 7;
    dock()->SetCurrentPostProcessing(&other);

    EXPECT_EQ(dock()->CurrentPostProcessing(), &other);
    EXPECT_EQ(dock()->windowTitle(), "Expertenmodus: Zweite Vorgabe");
    EXPECT_FLOAT_EQ(other.GetGreyScaleColor(), 0.3f);
    EXPECT_FLOAT_EQ(other.GetGreyScaleSaturation(), 0.6f);
    EXPECT_EQ(other.m_iFilmType, 7);
    ASSERT_EQ(list()->count(), 3);
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list()->currentRow(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(other.m_vecOperators[i].sName, list()->item(i)->text());
    EXPECT_EQ(list()->item(0)->text(), fx().CatalogueItem("MP_calcPixelHSL")->text());
    // The title counts active entries against all entries: three in the chain with the second
    // unchecked gives 2/3.
    EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(" (2/3)"));
    // Row 0's page shows entry 0's values.
    EXPECT_EQ(dock()->Pages()->Stack()->currentIndex(), fx().Index("MP_calcPixelHSL"));
    // The slider works in whole steps while the entry holds a float, so the displayed value is
    // compared with a tolerance.
    EXPECT_NEAR(fx().Page("MP_calcPixelHSL").apSliders[0]->GetValueF(), 0.125f, 0.01f);
    EXPECT_FALSE(dock()->Pages()->Stack()->isHidden());
    // Pickers that draw the preview learn the preset; colour pickers are left out.
    EXPECT_EQ(fx().Page("MP_calcPixelHSL").apSplinePickers[0]->GetPostProcessing(), &other);
    EXPECT_EQ(fx().Page("MP_calcPixelHSL").apGeometryPickers[0]->GetPostProcessing(), &other);
    EXPECT_EQ(fx().Page("MP_calcPixelWhitebalance").apColorPickers[0]->GetPostProcessing(), nullptr);
    EXPECT_EQ(fx().spy->count(), 0);
    // The earlier preset is untouched.
    EXPECT_EQ(fx().Chain()[0].sName, fx().CatalogueItem("MP_calcPixelHSL")->text());

    // The dock keeps a pointer to the bound preset, and the second one is a local variable.
    // Binding the fixture's preset again before the test returns keeps the shared dock from
    // pointing at a destroyed object.
    dock()->SetCurrentPostProcessing(&fx().preset);
    fx().ExpectInStep("rebound");
}

TEST_F(ChainTest, AddedEntriesFollowTheirPageDefaults)
{
    fx().Bind({"MP_calcPixelHSL", "MP_calcPixelWhitebalance"});
    const auto& page = fx().Page("MP_calcPixelHSL");
    const SOperator& catalogue = dock()->Catalogue().Operators()[fx().Index("MP_calcPixelHSL")];
    // A reference into the chain, usable here because nothing is added or removed after Bind; a
    // growing chain may move its entries.
    const SOperator& entry = fx().Chain()[0];
    EXPECT_EQ(entry.sKernel, catalogue.sKernel);
    EXPECT_EQ(entry.uiID, catalogue.uiID);
    EXPECT_EQ(entry.iprecalcSmooth, catalogue.iprecalcSmooth);
    EXPECT_EQ(entry.bCalcGradation, catalogue.bCalcGradation);
    EXPECT_TRUE(entry.bActive);
    // Sliders, then splines, then the blend-mode row, then the geometry.
    std::vector<int> kinds;
    for (const SParameter& p : entry.aParameters)
        kinds.push_back(p.eType);
    // Other tests in this suite rely on this layout by index: 0 to 2 are the sliders, 3 the
    // spline, 4 the blend mode with its opacity, 5 the geometry.
    EXPECT_EQ(kinds, std::vector<int>({eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO}));
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(entry.aParameters[j].pfValues[0], page.apSliders[j]->GetCenterValueF()) << j;
    float spline[256];
    page.apSplinePickers[0]->GetDefaultValues(spline);
    EXPECT_EQ(std::vector<float>(spline, spline + 12),
              std::vector<float>(entry.aParameters[3].pfValues, entry.aParameters[3].pfValues + 12));
    // One combo parameter carries two settings: value 0 is the blend mode, value 1 the opacity in
    // percent. A new entry starts with mode 0 at 100 %.
    EXPECT_EQ(entry.aParameters[4].pfValues[0], 0.0f);
    EXPECT_EQ(entry.aParameters[4].pfValues[1], 100.0f);
    EXPECT_EQ(entry.aParameters[5].pfValues[0], 0.0f);
    std::vector<int> white;
    for (const SParameter& p : fx().Chain()[1].aParameters)
        white.push_back(p.eType);
    // This page has no slider or spline, so the colour comes first and the blend mode and geometry
    // move up to indices 1 and 2.
    EXPECT_EQ(white, std::vector<int>({eCOLOR, eCOMBO, eGEO}));
    // The newest row is the selected one.
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(dock()->Pages()->Stack()->currentIndex(), fx().Index("MP_calcPixelWhitebalance"));
}

TEST_F(ChainTest, TwoEntriesOfOneOperatorShareThePageButNotTheirValues)
{
    fx().Bind({"MP_calcPixelHSL", "MP_calcPixelHSL"});
    // Written straight into the entry while row 1, the newest, is current. Selecting row 0 is then
    // a real change of row, and the slider can show 0.1 only if the page is reloaded from the
    // entry although the page itself stays the same.
    fx().Chain()[0].aParameters[2].pfValues[0] = 0.1f;
    HDRSlider* slider = fx().Page("MP_calcPixelHSL").apSliders[2];
    list()->setCurrentRow(0);
    EXPECT_NEAR(slider->GetValueF(), 0.1f, 0.011f);
    list()->setCurrentRow(1);
    EXPECT_NEAR(slider->GetValueF(), slider->GetCenterValueF(), 0.011f);
    // An edit on row 1 leaves row 0's entry alone.
    slider->SetValueInt(slider->maximum());
    emit slider->valueUpdated();
    EXPECT_FLOAT_EQ(fx().Chain()[1].aParameters[2].pfValues[0], 1.0f);
    EXPECT_FLOAT_EQ(fx().Chain()[0].aParameters[2].pfValues[0], 0.1f);
}

TEST_F(ChainTest, CopyAppendsAnActiveCopyWithTheCatalogueHeader)
{
    ArrangeThree();
    // This reference is not used after the copy, because appending may move the entries in memory;
    // the comparisons below index the chain afresh.
    SOperator& source = fx().Chain()[1];
    source.aParameters[0].pfValues[0] = 0.9f;
    source.aParameters[2].pfValues[3] = 0.42f;
    // 99 is planted so the source differs from the catalogue. The copy has to carry the
    // catalogue's value, which shows that the header comes from there while the parameters come
    // from the source.
    source.iprecalcSmooth = 99;
    dock()->Chain()->copyOperator(list()->item(1));
    ASSERT_EQ(fx().Chain().size(), 4);
    const SOperator& copy = fx().Chain()[3];
    EXPECT_TRUE(copy.bActive);
    EXPECT_EQ(list()->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(copy.iprecalcSmooth, dock()->Catalogue().Operators()[fx().Index("MP_calcPixelColorSmooth")].iprecalcSmooth);
    ASSERT_EQ(copy.aParameters.size(), fx().Chain()[1].aParameters.size());
    for (int i = 0; i < copy.aParameters.size(); ++i) {
        EXPECT_EQ(copy.aParameters[i].eType, fx().Chain()[1].aParameters[i].eType);
        // Compares the whole value array bit for bit, so a copy that took just value 0 would be
        // caught by the 0.42 in value 3.
        EXPECT_EQ(0, std::memcmp(copy.aParameters[i].pfValues, fx().Chain()[1].aParameters[i].pfValues,
                                 sizeof(copy.aParameters[i].pfValues)));
    }
    EXPECT_EQ(list()->currentRow(), 3);
    // Two of three were active; the copy of the inactive row arrives active, which makes 3 of 4.
    EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(" (3/4)"));
    fx().ExpectInStep("copy");
}

TEST_F(ChainTest, ResetWritesDefaultsAndShowsThemOnThePage)
{
    ArrangeThree();
    const auto& page = fx().Page("MP_calcPixelHSL");
    SOperator& entry = fx().Chain()[0];
    // One parameter of each kind on this page is moved off its default: slider, spline, blend mode
    // with opacity, and geometry. The reference stays usable because a reset does not change the
    // chain's length.
    entry.aParameters[0].pfValues[0] = 0.05f;
    entry.aParameters[3].pfValues[2] = 0.77f;
    entry.aParameters[4].pfValues[0] = 13.0f;
    entry.aParameters[4].pfValues[1] = 40.0f;
    entry.aParameters[5].pfValues[0] = 1.0f;
    // Selecting another row first proves that a reset works on the row it is given, not on the
    // current one.
    list()->setCurrentRow(2);
    dock()->Chain()->resetOperator(list()->item(0));
    EXPECT_FLOAT_EQ(entry.aParameters[0].pfValues[0], page.apSliders[0]->GetCenterValueF());
    EXPECT_NEAR(page.apSliders[0]->GetValueF(), page.apSliders[0]->GetCenterValueF(), 0.011f);
    float spline[256];
    page.apSplinePickers[0]->GetDefaultValues(spline);
    EXPECT_EQ(entry.aParameters[3].pfValues[2], spline[2]);
    EXPECT_EQ(entry.aParameters[4].pfValues[0], 0.0f);
    EXPECT_EQ(entry.aParameters[4].pfValues[1], 100.0f);
    EXPECT_EQ(page.apComboBoxes[0]->currentIndex(), 0);
    EXPECT_EQ(page.apOpacitySpinBoxes[0]->value(), 100.0);
    EXPECT_EQ(entry.aParameters[5].pfValues[0], 0.0f);
    // The page changes although another row is selected.
    EXPECT_EQ(list()->currentRow(), 2);
}

TEST_F(ChainTest, RemovingAsksWhenConfirmationsAreOn)
{
    ArrangeThree();
    fx().host.confirmations = true;
    // With the answer no, the question is logged and nothing else happens: the row stays and no
    // recomputation is asked for. The host logs a question as title, bar and text.
    fx().host.answer = false;
    const QString name = list()->item(0)->text();
    dock()->Chain()->removeOperator(list()->item(0));
    ASSERT_EQ(fx().host.asked.size(), 1);
    EXPECT_EQ(fx().host.asked[0],
              "Operator entfernen | Soll der Operator \"" + name + "\" aus der Liste entfernt werden?");
    EXPECT_EQ(list()->count(), 3);
    EXPECT_EQ(fx().spy->count(), 0);
    // A double click removes through the same question.
    fx().host.answer = true;
    // The log grows from one question to two, so a double click asks exactly once.
    emit list()->itemDoubleClicked(list()->item(0));
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(fx().host.asked.size(), 2);
    fx().ExpectInStep("removed after yes");

    fx().host.answer = false;
    dock()->Chain()->removeAllOperators();
    EXPECT_EQ(fx().host.asked.last(),
              "Alle Operatoren entfernen | Sollen alle Operatoren aus der Liste entfernt werden?");
    EXPECT_EQ(list()->count(), 2);
    fx().host.answer = true;
    dock()->Chain()->removeAllOperators();
    EXPECT_EQ(list()->count(), 0);
    // With no entry left there are no values to show, so the page area is hidden rather than left
    // on the last operator.
    EXPECT_TRUE(dock()->Pages()->Stack()->isHidden());
    EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(" (0/0)"));
    fx().ExpectInStep("emptied");
}

TEST_F(ChainTest, RemovingTheCurrentRowShowsTheNextEntrysValues)
{
    fx().Bind({"MP_calcPixelHSL", "MP_calcPixelHSL", "MP_calcPixelHSL"});
    // The entries get 0.1, 0.2 and 0.3. They share one page, so removing the middle row causes no
    // page change that would refresh the slider by itself. If it kept showing 0.2, it would miss
    // both remaining values by 0.1, far beyond the tolerance.
    for (int i = 0; i < 3; ++i)
        fx().Chain()[i].aParameters[2].pfValues[0] = 0.1f * float(i + 1);
    list()->setCurrentRow(1);
    dock()->Chain()->removeOperator(list()->item(1));
    ASSERT_EQ(list()->count(), 2);
    // Which neighbour becomes current is left to the list; the test just requires that some row is
    // current and that the page matches it.
    const int current = list()->currentRow();
    ASSERT_GE(current, 0);
    EXPECT_NEAR(fx().Page("MP_calcPixelHSL").apSliders[2]->GetValueF(),
                fx().Chain()[current].aParameters[2].pfValues[0], 0.011f);
    fx().ExpectInStep("current removed");
}

TEST_F(ChainTest, ReorderingMovesTheEntries)
{
    ArrangeThree();
    const uint32_t white = fx().Chain()[2].uiID;
    const uint32_t hsl = fx().Chain()[0].uiID;
    // HSL, ColorSmooth, Whitebalance becomes Whitebalance, HSL, ColorSmooth. Moving row 0 to the
    // bottom afterwards restores the first order, so the inactive ColorSmooth is back at index 1
    // and its flag has travelled with it.
    MoveRow(2, _QListWidget::eToTop);
    EXPECT_EQ(fx().Chain()[0].uiID, white);
    EXPECT_EQ(fx().Chain()[1].uiID, hsl);
    fx().ExpectInStep("to top");
    MoveRow(0, _QListWidget::eToBottom);
    EXPECT_EQ(fx().Chain()[2].uiID, white);
    EXPECT_EQ(dock()->Chain()->OperatorActiveFlags().size(), 3);
    EXPECT_FALSE(dock()->Chain()->OperatorActiveFlags()[1]);
    fx().ExpectInStep("to bottom");
}

TEST_F(ChainTest, TogglingTwiceRecomputesTwice)
{
    ArrangeThree();
    list()->item(2)->setCheckState(Qt::Unchecked);
    list()->item(2)->setCheckState(Qt::Checked);
    // Returning to the first state does not cancel the earlier request; each change of a check
    // mark counts for itself.
    EXPECT_EQ(fx().spy->count(), 2);
    EXPECT_TRUE(fx().Chain()[2].bActive);
    // The menu's "deaktivieren" goes through the same path.
    chaintest::RunContextMenu(list(), chaintest::RowPoint(list(), 0),
                              [](QMenu*) { list()->Action(_QListWidget::eDeactivate)->trigger(); });
    EXPECT_FALSE(fx().Chain()[0].bActive);
    EXPECT_EQ(fx().spy->count(), 3);
    // Row 0 was just deactivated and row 1 was inactive from the start, which leaves row 2 as the
    // one active entry of three.
    EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(" (1/3)"));
}

TEST_F(ChainTest, DoubleClickOnTheCatalogueAddsOnce)
{
    fx().Bind({});
    QListWidgetItem* item = fx().CatalogueItem("MP_calcPixelImageSmooth");
    emit dock()->Lists()->PostProcessList()->itemDoubleClicked(item);
    EXPECT_EQ(fx().Chain().size(), 1);
    emit dock()->Lists()->PostProcessList()->contextItemAdd(item);
    EXPECT_EQ(fx().Chain().size(), 2);
    emit dock()->Lists()->TonemappingList()->itemDoubleClicked(dock()->Lists()->TonemappingList()->item(0));
    EXPECT_EQ(fx().Chain().size(), 3);
    // Three additions by three routes give three requests. The count runs from Bind on, so a route
    // that added or asked twice would show up here.
    EXPECT_EQ(fx().spy->count(), 3);
    fx().ExpectInStep("added");
}

TEST_F(ChainTest, BulkCommands)
{
    fx().Bind({"MP_calcPixelHSL", "MP_calcPixelColorSmooth", "MP_calcPixelWhitebalance", "MP_calcPixelHSL",
               "MP_calcPixelImageSmooth", "MP_calcPixelBasicTools"});
    // Created after Bind so that it records just the bulk commands. They have to change the check
    // marks without itemChanged; otherwise each altered row would trigger its own recomputation.
    QSignalSpy changes(list(), &QListWidget::itemChanged);
    const auto checks = [] {
        QString s;
        for (int r = 0; r < list()->count(); ++r)
            s += list()->item(r)->checkState() == Qt::Checked ? '1' : '0';
        return s;
    };
    // The check marks carry over from one case to the next. With row 3 selected, button 1 leaves
    // rows 0 to 3 on and the rest off, hence 4/6; without a selection it leaves row 0 on. Button 2
    // leaves just the selected row on, or none without a selection. Buttons 0 and 3 switch
    // everything on or off whatever is selected.
    const struct {
        int button;
        int selected; // -1: none
        const char* rows;
        const char* title;
    } cases[] = {
        {1, 3, "111100", " (4/6)"},  {1, -1, "100000", " (1/6)"}, {2, 4, "000010", " (1/6)"},
        {2, -1, "000000", " (0/6)"}, {0, -1, "111111", " (6/6)"}, {3, 2, "000000", " (0/6)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << ", selected " << c.selected);
        fx().ClearMarks();
        // The previous case's selection has to go first, or the cases marked -1 would still find a
        // selected row.
        list()->clearSelection();
        if (c.selected >= 0)
            list()->item(c.selected)->setSelected(true);
        dock()->FilterStack()->StackButton(c.button)->click();
        EXPECT_EQ(checks(), c.rows);
        EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(c.title));
        // The full comparison catches counters piling up: a title that kept the old count and
        // appended the new one would still pass the endsWith check.
        EXPECT_EQ(dock()->ChosenFilterGroup()->title(), "gewählte Filter" + QString(c.title));
        EXPECT_EQ(fx().spy->count(), 1);
        EXPECT_TRUE(fx().preset.m_bUpdateNeeded);
        fx().ExpectInStep("bulk");
    }
    EXPECT_EQ(changes.count(), 0);

    // The list's menu reaches the same commands.
    chaintest::RunContextMenu(list(), QPoint(100, list()->height() - 3),
                              [](QMenu*) { list()->Action(_QListWidget::eAllActivate)->trigger(); });
    // The last case in the table left the rows unchecked, so six ones can come only from the menu
    // command.
    EXPECT_EQ(checks(), "111111");

    dock()->Chain()->clearOperatorList();
    // Without any row the four buttons have nothing to switch, yet each still asks for one
    // recomputation and the title stays at 0/0.
    for (int b = 0; b < 4; ++b) {
        fx().ClearMarks();
        dock()->FilterStack()->StackButton(b)->click();
        EXPECT_EQ(fx().spy->count(), 1) << b;
        EXPECT_TRUE(dock()->ChosenFilterGroup()->title().endsWith(" (0/0)"));
    }
}

TEST_F(ChainTest, MismatchedEntriesAreBoundsChecked)
{
    fx().Bind({});
    const SOperator& catalogue = dock()->Catalogue().Operators()[fx().Index("MP_calcPixelHSL")];
    // The wide entry holds more than the page can show: five sliders against three, two blend
    // modes against one, and a last parameter of an unknown kind. Its indices are 0 to 4 for
    // sliders, 5 and 6 for blend modes, 7 for the odd one.
    SOperator wide = catalogue;
    wide.bActive = true;
    wide.aParameters.clear();
    const float sliderValues[5] = {0.11f, 0.22f, 0.33f, 0.44f, 0.55f};
    for (float v : sliderValues) {
        SParameter p;
        p.eType = eSLIDER;
        p.pfValues[0] = v;
        wide.aParameters.append(p);
    }
    for (float mode : {13.0f, 3.0f}) {
        SParameter p;
        p.eType = eCOMBO;
        p.pfValues[0] = mode;
        p.pfValues[1] = 50.0f;
        wide.aParameters.append(p);
    }
    SParameter odd;
    odd.eType = 42; // a kind no widget has
    wide.aParameters.append(odd);
    SOperator narrow = catalogue;
    narrow.aParameters = {wide.aParameters[0]};
    fx().preset.m_vecOperators = {wide, narrow};
    // The chain was assigned directly, past the editor's commands, so the preset has to be bound
    // again for the list to get its two rows.
    dock()->SetCurrentPostProcessing(&fx().preset);
    fx().ClearMarks();

    const auto& page = fx().Page("MP_calcPixelHSL");
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(page.apSliders[j]->GetValueF(), sliderValues[j], 0.011f) << j;
    // The n-th parameter of a kind belongs to the n-th widget of that kind, so the single combo
    // box shows the first mode, 13, and not the second, 3. The mode number is the item's data, not
    // its index.
    EXPECT_EQ(page.apComboBoxes[0]->currentData().toInt(), 13);

    dock()->Chain()->resetOperator(list()->item(0));
    // A live reference into the entry, so the check after the slider edit below reads the value
    // that edit wrote.
    const QVector<SParameter>& params = fx().Chain()[0].aParameters;
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(params[j].pfValues[0], page.apSliders[j]->GetCenterValueF()) << j;
    EXPECT_FLOAT_EQ(params[3].pfValues[0], 0.44f); // no widget: left alone
    EXPECT_FLOAT_EQ(params[4].pfValues[0], 0.55f);
    // The first blend mode has a combo box and goes back to 0; the second has none and keeps its
    // 3.
    EXPECT_EQ(params[5].pfValues[0], 0.0f);
    EXPECT_EQ(params[6].pfValues[0], 3.0f);

    HDRSlider* third = page.apSliders[2];
    third->SetValueInt(third->minimum());
    emit third->valueUpdated();
    EXPECT_FLOAT_EQ(params[2].pfValues[0], 0.0f);

    // The narrow entry has no place for the third slider's value.
    list()->setCurrentRow(1);
    fx().ClearMarks();
    third->SetValueInt(third->maximum());
    emit third->valueUpdated();
    // The edit must neither write past the single parameter nor append one to make room.
    EXPECT_EQ(fx().Chain()[1].aParameters.size(), 1);
    EXPECT_EQ(fx().spy->count(), 0);
    dock()->Chain()->resetOperator(list()->item(1));
    EXPECT_FLOAT_EQ(fx().Chain()[1].aParameters[0].pfValues[0], page.apSliders[0]->GetCenterValueF());
    fx().ExpectInStep("mismatched");
}

TEST_F(ChainTest, UnknownOperatorsKeepTheirOwnNameAndId)
{
    fx().Bind({"MP_calcPixelHSL"});
    SOperator stranger;
    stranger.sKernel = "MP_calcPixelUnbekannt";
    stranger.uiID = SOperator::IdOf(stranger.sKernel);
    stranger.sName = "Fremder Filter";
    stranger.bActive = false;
    // Put into the chain directly because the catalogue has no item to add it from; the binding
    // that follows builds its row. Known operators get the catalogue's name at that point, but
    // this one has to keep its own.
    fx().Chain().prepend(stranger);
    dock()->SetCurrentPostProcessing(&fx().preset);
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), "Fremder Filter");
    EXPECT_EQ(fx().Chain()[0].sName, "Fremder Filter");
    EXPECT_EQ(list()->item(0)->checkState(), Qt::Unchecked);
    fx().ExpectInStep("stranger bound");
    dock()->Chain()->resetOperator(list()->item(0));
    dock()->Chain()->copyOperator(list()->item(0));
    // The copy is appended behind the stranger and the HSL entry, at index 2. With no catalogue
    // header to take, it has to keep the source's kernel name.
    EXPECT_EQ(fx().Chain()[2].sKernel, "MP_calcPixelUnbekannt");
    fx().ExpectInStep("stranger copied");
}

// Uses a fixture of its own, created without a bound preset, because the shared one of the suite
// has a preset bound. Signals and direct calls must come through without a chain to work on.
TEST(ChainUnbound, CommandsWithoutAPresetDoNothing)
{
    DockFixture fx(true);
    HDRPostProcessingDockWidget* dock = fx.dock;
    QListWidgetItem* item = fx.CatalogueItem("MP_calcPixelHSL");
    emit dock->Lists()->PostProcessList()->itemDoubleClicked(item);
    dock->Chain()->addNewOperator(item);
    EXPECT_EQ(fx.list->count(), 0);
    for (int b = 0; b < 4; ++b)
        dock->FilterStack()->StackButton(b)->click();
    dock->Chain()->removeAllOperators();
    dock->Chain()->clearOperatorList();
    dock->Chain()->operatorOrderChanged();
    // Two clicks, so that the engine's radius display mode ends as it began.
    dock->FilterStack()->RadiusDisplayButton()->click();
    dock->FilterStack()->RadiusDisplayButton()->click();

    // A row that no preset stands behind.
    fx.list->addItem(new QListWidgetItem(*item));
    fx.list->setCurrentRow(0);
    fx.list->item(0)->setCheckState(Qt::Unchecked);
    for (int b = 0; b < 4; ++b)
        dock->FilterStack()->StackButton(b)->click();
    // Even the button that switches everything on leaves this row unchecked, since there is no
    // entry whose state could change with it.
    EXPECT_EQ(fx.list->item(0)->checkState(), Qt::Unchecked);
    dock->Chain()->copyOperator(fx.list->item(0));
    dock->Chain()->resetOperator(fx.list->item(0));
    dock->Chain()->removeOperator(fx.list->item(0));
    const auto& page = fx.Page("MP_calcPixelHSL");
    emit page.apSliders[0]->valueUpdated();
    page.apComboBoxes[0]->setCurrentIndex(3);
    for (QPushButton* b : {page.apGeometryEditButtons[0], page.apGeometryCopyButtons[0],
                           page.apGeometryDeleteButtons[0]})
        b->click();
    // The host answers the texture question with a real choice, so the click gets beyond the
    // selection to the point where a value would be stored. The row is first given the data of an
    // operator whose page has a texture button.
    fx.host.textureChoice = [](const HDRSlider* s) { return s->maximum(); };
    fx.list->item(0)->setData(Qt::UserRole, fx.CatalogueItem("MP_calcPixelChainTest")->data(Qt::UserRole));
    fx.Page("MP_calcPixelChainTest").apTextureButtons[0]->click();
    dock->Chain()->removeOperator(nullptr);
    dock->Chain()->copyOperator(nullptr);
    dock->Chain()->addNewOperator(nullptr);
    EXPECT_EQ(fx.list->count(), 1);
    EXPECT_EQ(fx.spy->count(), 0);
    EXPECT_EQ(dock->CurrentPostProcessing(), nullptr);
    // The list owns the rows it holds; takeItem hands this one back, so the test has to delete it.
    delete fx.list->takeItem(0);
}

} // namespace
