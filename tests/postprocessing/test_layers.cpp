// Layer blend modes and the layer icons of the chosen-operator rows: every
// blend mode of the page's box stores its own value and picks the row's icon,
// geometry shapes add the "+selective" variant, and rows without a blend-mode
// box show the unavailable icon.
#include "test_chain_fixture.h"

#include "postprocessing/pplayerbox.h"
#include "widgets/GUI_Controls.h"

#include <cmath>
#include <limits>

namespace {

using chaintest::DockFixture;

// The tests drive one dock shared by the whole suite. They load operators with Bind, set a blend
// mode either through the page's combo box or straight in the operator's parameters, and then read
// the icon and tooltip of the chosen-operator row. A choice in the box has to reach the row on its
// own, while a direct write to the parameters shows only after updateAllLayerIcons. As the dock
// outlives the single test, each test starts with its own Bind and does not build on what an
// earlier one left.
class LayersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fx = new DockFixture(false); }
    static void TearDownTestSuite()
    {
        delete s_fx;
        // Cleared so that no dangling pointer stays behind when the suite is set up again, for
        // instance under --gtest_repeat.
        s_fx = nullptr;
    }
    static DockFixture& fx() { return *s_fx; }
    // The name the icon was created with is compared, not its pixels. The row must exist, because
    // item() returns null for a row out of range.
    static QString IconOf(int row) { return fx().list->item(row)->icon().name(); }
    static QString TipOf(int row) { return fx().list->item(row)->toolTip(); }
    static DockFixture* s_fx;
};
DockFixture* LayersTest::s_fx = nullptr;

TEST_F(LayersTest, EveryBlendModeStoresItsValueAndPicksTheIcon)
{
    fx().Bind({"MP_calcPixelHSL"});
    GUI::CComboBox* combo = fx().Page("MP_calcPixelHSL").apComboBoxes[0];
    EXPECT_EQ(IconOf(0), "Layer_00_normal");
    EXPECT_TRUE(TipOf(0).startsWith("<H3><p>Layer Effekt: normal<br/><br/>"));

    const struct {
        const char* text;
        int value;
        const char* icon;
        const char* state;
    } modes[] = {
        {"Blendmode Normal", 0, "Layer_00_normal", "normal"},
        {"Blendmode Aufhellen", 1, "Layer_01_lighten", "aktiv"},
        {"Blendmode Abdunkeln", 2, "Layer_01_lighten", "aktiv"},
        {"Blendmode Durchschnitt", 4, "Layer_01_lighten", "aktiv"},
        {"Blendmode Multiplizieren", 3, "Layer_01_lighten", "aktiv"},
        {"Blendmode Länge", 5, "Layer_01_lighten", "aktiv"},
        {"Blendmode Doppelte Stärke", 6, "Layer_01_lighten", "aktiv"},
        {"Blendmode Kubisch", 26, "Layer_01_lighten", "aktiv"},
        {"Blendmode Euklidisch", 27, "Layer_01_lighten", "aktiv"},
        {"Blendmode Überblenden", 30, "Layer_01_lighten", "aktiv"},
        {"Blendmode Differenz", 7, "Layer_01_lighten", "aktiv"},
        {"Blendmode Negation", 8, "Layer_01_lighten", "aktiv"},
        {"Blendmode Ausschluss", 10, "Layer_01_lighten", "aktiv"},
        {"Blendmode Invers Addieren", 31, "Layer_01_lighten", "aktiv"},
        {"Blendmode Negativ Multiplizieren", 9, "Layer_01_lighten", "aktiv"},
        {"Blendmode Weiches Licht", 12, "Layer_01_lighten", "aktiv"},
        {"Blendmode Hartes Licht", 13, "Layer_01_lighten", "aktiv"},
        {"Blendmode Lineares Licht", 18, "Layer_01_lighten", "aktiv"},
        {"Blendmode Strahlendes Licht", 19, "Layer_01_lighten", "aktiv"},
        {"Blendmode Lichtpunkt", 20, "Layer_01_lighten", "aktiv"},
        {"Blendmode Farbig abwedeln", 14, "Layer_01_lighten", "aktiv"},
        {"Blendmode Farbig nachbelichten", 15, "Layer_01_lighten", "aktiv"},
        {"Blendmode Linear abwedeln", 16, "Layer_01_lighten", "aktiv"},
        {"Blendmode Linear nachbelichten", 17, "Layer_01_lighten", "aktiv"},
        {"Blendmode Reflektieren", 22, "Layer_01_lighten", "aktiv"},
        {"Blendmode Leuchten", 23, "Layer_01_lighten", "aktiv"},
        {"Blendmode Farbe expandieren", 28, "Layer_01_lighten", "aktiv"},
        {"Blendmode Farbe komprimieren", 29, "Layer_01_lighten", "aktiv"},
        {"Blendmode Harte Mischung", 21, "Layer_01_lighten", "aktiv"},
        {"Blendmode Quadratische Division", 11, "Layer_01_lighten", "aktiv"},
        {"Blendmode Phoenix", 24, "Layer_01_lighten", "aktiv"},
        {"Blendmode Division", 25, "Layer_01_lighten", "aktiv"},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.text);
        // Several names hold umlauts, so the literal is decoded as UTF-8 before the search.
        // findText gives -1 for a missing entry, and the assertion then stops the test before that
        // -1 could clear the box's selection.
        const int index = combo->findText(QString::fromUtf8(m.text));
        ASSERT_GE(index, 0);
        // Start from another mode so that every choice is a change.
        combo->setCurrentIndex(m.value == 0 ? 1 : 0);
        // Must come after the preparatory change above, which is itself a change of mode.
        // Otherwise its traces would count towards the update flag and the single signal expected
        // below.
        fx().ClearMarks();
        combo->setCurrentIndex(index);
        // Parameter 4 of this operator holds the blend mode in its first float. The modes 0 to 31
        // are exact as floats, so plain equality is enough.
        EXPECT_EQ(fx().Chain()[0].aParameters[4].pfValues[0], float(m.value));
        // Mode 0 alone gives the normal icon. The other 31 modes share one icon, so "Division"
        // stores 25 and still shows Layer_01_lighten.
        EXPECT_EQ(IconOf(0), m.icon);
        EXPECT_TRUE(TipOf(0).startsWith("<H3><p>Layer Effekt: " + QString::fromUtf8(m.state) + "<br/><br/>"));
        EXPECT_TRUE(TipOf(0).endsWith("tooltip MP_calcPixelHSL</p></H3><p></p>"));
        EXPECT_TRUE(fx().preset.m_bUpdateNeeded);
        // One choice must announce itself exactly once; a second emission would fail here.
        EXPECT_EQ(fx().spy->count(), 1);
    }
    // "Multiplizieren" is entry 5 and combo index 5, yet stores the value 3.
    EXPECT_EQ(combo->findText("Blendmode Multiplizieren"), 5);
    // The box holds six entries more than the 32 modes of the table, so an index in the box must
    // not be taken for a mode value.
    EXPECT_EQ(combo->count(), 38);
}

TEST_F(LayersTest, IconIndexTable)
{
    fx().Bind({"MP_calcPixelHSL"});
    // Taken after Bind and used through the whole loop, so nothing in the loop may rebuild the
    // chain.
    SOperator& entry = fx().Chain()[0];
    // NaN compares unequal to every number, zero included, so a mode that cannot be read has to
    // end up on the "aktiv" side.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        float mode;
        float opacity;
        float shapeKind; // first float of geometry slot 5
        const char* icon;
        const char* state;
    } cases[] = {
        {"normal", 0.f, 100.f, 0.f, "Layer_00_normal", "normal"},
        {"opacity 0 stays normal", 0.f, 0.f, 0.f, "Layer_00_normal", "normal"},
        {"lighten", 1.f, 100.f, 0.f, "Layer_01_lighten", "aktiv"},
        {"a fraction below 1 is normal", 0.7f, 100.f, 0.f, "Layer_00_normal", "normal"},
        {"normal with a shape", 0.f, 100.f, 1.f, "Layer_00_normal+selective", "normal"},
        {"blend with a shape", 31.f, 100.f, 2.f, "Layer_01_lighten+selective", "aktiv"},
        {"an unreadable mode is no normal mode", nan, 100.f, 0.f, "Layer_01_lighten", "aktiv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes mode, opacity and shape, so nothing carries over from the case before.
        // These writes bypass the widgets, hence the explicit icon update below.
        entry.aParameters[4].pfValues[0] = c.mode;
        entry.aParameters[4].pfValues[1] = c.opacity;
        // Each geometry slot takes eight floats, so slot 5 starts at index 5 * 8 = 40.
        entry.aParameters[5].pfValues[5 * 8] = c.shapeKind;
        fx().dock->Chain()->updateAllLayerIcons();
        EXPECT_EQ(IconOf(0), c.icon);
        EXPECT_TRUE(TipOf(0).startsWith("<H3><p>Layer Effekt: " + QString(c.state) + "<br/>"));
    }
}

TEST_F(LayersTest, RowsWithoutBlendModeOrParametersAreUnavailable)
{
    // Three copies of one operator: row 0 stays intact for the checks further down, row 1 loses
    // its blend mode, row 2 loses all parameters.
    fx().Bind({"MP_calcPixelHSL", "MP_calcPixelHSL", "MP_calcPixelHSL"});
    QVector<SParameter>& noCombo = fx().Chain()[1].aParameters;
    noCombo.remove(4); // the blend-mode parameter
    fx().Chain()[2].aParameters.clear();
    fx().dock->Chain()->updateAllLayerIcons();
    EXPECT_EQ(IconOf(1), "Layer_xx_impossible");
    EXPECT_TRUE(TipOf(1).startsWith("<H3><p>Layer Effekt: nicht verfügbar<br/><br/>"));
    EXPECT_EQ(IconOf(2), "Layer_xx_impossible");
    // No blend mode but a shape: index 6, still unavailable.
    noCombo.last().pfValues[0] = 1.0f;
    EXPECT_EQ(fx().preset.GetLayerIconIndex(1), 6);
    fx().dock->Chain()->updateAllLayerIcons();
    EXPECT_EQ(IconOf(1), "Layer_xx_impossible");

    // A negative index leaves the icon and empties the state; a null item is left alone.
    QListWidgetItem* row = fx().list->item(0);
    HDRPPLayerBox::setOperatorLayerIcon(row, -1, fx().dock->Catalogue());
    EXPECT_EQ(row->icon().name(), "Layer_00_normal");
    EXPECT_TRUE(row->toolTip().startsWith("<H3><p>Layer Effekt: <br/><br/>"));
    // There is nothing to compare afterwards; the call only has to return.
    HDRPPLayerBox::setOperatorLayerIcon(nullptr, 1, fx().dock->Catalogue());

    // Icon changes do not reach the check-state slot.
    QSignalSpy changes(fx().list, &QListWidget::itemChanged);
    // Row 0 lost its state text above, so this update really rewrites a tooltip. Without blocked
    // signals the list would emit itemChanged for it.
    fx().dock->Chain()->updateAllLayerIcons();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(LayersTest, OpacityBoxAndNewEntries)
{
    fx().Bind({"MP_calcPixelImageSmooth"});
    const auto& page = fx().Page("MP_calcPixelImageSmooth");
    QDoubleSpinBox* opacity = page.apOpacitySpinBoxes[0];
    EXPECT_EQ(opacity->minimum(), 0.0);
    EXPECT_EQ(opacity->maximum(), 100.0);
    EXPECT_EQ(opacity->singleStep(), 10.0);
    EXPECT_EQ(opacity->decimals(), 0);
    EXPECT_EQ(opacity->text(), "100%");
    EXPECT_EQ(IconOf(0), "Layer_00_normal");
    opacity->setValue(0.0);
    // The blend-mode parameter is counted from the end, as second to last, so the index does not
    // depend on how many parameters the operator has before it. Its second float is the opacity.
    EXPECT_EQ(fx().Chain()[0].aParameters.at(fx().Chain()[0].aParameters.size() - 2).pfValues[1], 0.0f);
    EXPECT_EQ(IconOf(0), "Layer_00_normal");
    // A stored mode the box does not offer leaves the box at its last entry.
    page.apComboBoxes[0]->setCurrentIndex(0);
    fx().Chain()[0].aParameters[fx().Chain()[0].aParameters.size() - 2].pfValues[0] = 77.0f;
    // Deselecting first makes the selection of row 0 a real change of row.
    fx().list->setCurrentRow(-1);
    fx().dock->Chain()->selectOperator(0);
    EXPECT_EQ(page.apComboBoxes[0]->currentIndex(), page.apComboBoxes[0]->count() - 1);
    // Showing the fallback entry must not write back, or merely looking at an operator would
    // replace its stored 77.
    EXPECT_EQ(fx().Chain()[0].aParameters[fx().Chain()[0].aParameters.size() - 2].pfValues[0], 77.0f);
}

} // namespace
