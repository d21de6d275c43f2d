// Parameter edits of the selected chain entry: which widget edits reach the
// entry and the preview, pickers that report unchanged points, the texture
// button (served through its explicit slider, which here is not the first one),
// the geometry buttons with copy, paste and clear, the real-time playback of one
// slider, and the magnifier's tool tip.
#include "test_chain_fixture.h"

#include "engine/MP_calc.h"
#include "widgets/GUI_Controls.h"
#include "widgets/hdrcollapsible.h"

#include <QStackedWidget>
#include <cmath>
#include <cstring>

namespace {

using chaintest::DockFixture;

// Runs parameter edits through one DockFixture that the whole suite shares. A test binds a chain,
// edits a widget on an operator's page, and then reads three things: the floats stored in the
// chain entry, the preset's m_bUpdateNeeded mark and the number of signals in the spy. SetUp
// renews only the host's script, so slider positions, the geometry clipboard and the global MP_UI
// settings carry over from one test to the next. Tests that count signals therefore call
// ClearMarks just before the edit they measure.
class ParamsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fx = new DockFixture(true); }
    static void TearDownTestSuite()
    {
        delete s_fx;
        s_fx = nullptr;
    }
    // The host is overwritten in place, because PPChain::SetHost was given the address of this
    // very object. The assignment also drops callbacks an earlier test left in painterEdit or
    // textureChoice.
    void SetUp() override { fx().host = chaintest::ChainHost(); }
    static DockFixture& fx() { return *s_fx; }
    static HDRPostProcessingDockWidget* dock() { return s_fx->dock; }
    static const HDRPostProcessingDockWidget::SParameterSet& Own() { return fx().Page("MP_calcPixelChainTest"); }
    // The entry's parameters: sliders 0-1, position 2, line 3, combo 4, geometry 5.
    static SParameter& Param(int row, int i) { return fx().Chain()[row].aParameters[i]; }
    static DockFixture* s_fx;
};
DockFixture* ParamsTest::s_fx = nullptr;

TEST_F(ParamsTest, PickerEditsCountOnlyTheirOwnPoints)
{
    fx().Bind({"MP_calcPixelChainTest"});
    HDRPositionPicker* position = Own().apPositionPickers[0];
    HDRPositionPicker* line = Own().apLinePickers[0];
    // The values come from the add-on catalogue. A point takes two floats, so index 2 of the line
    // is x2, which is 0.8.
    EXPECT_FLOAT_EQ(Param(0, 2).pfValues[0], 0.25f);
    EXPECT_FLOAT_EQ(Param(0, 3).pfValues[2], 0.8f);

    // The rows run in order on one entry without a new binding, so a row starts from the floats
    // the previous one left. The last argument of SetPos is the point index: index 2 lands in
    // floats 4 and 5, past the four a line uses, and index 3 on the position picker is past its
    // single point. Only a change inside the picker's own points asks for a recompute. The NaN row
    // stands last because NaN compares unequal even to itself and stays stored in the line.
    const struct {
        const char* name;
        HDRPositionPicker* picker;
        int param;
        std::function<void(HDRPositionPicker*)> edit;
        bool recompute;
    } cases[] = {
        {"same point, other floats", position, 2, [](HDRPositionPicker* p) { p->SetPos(0.5f, 0.5f, 3); }, false},
        {"point moved", position, 2, [](HDRPositionPicker* p) { p->SetPos(0.3f, 0.75f, 0); }, true},
        {"second line point moved", line, 3, [](HDRPositionPicker* p) { p->SetPos(0.8f, 0.5f, 1); }, true},
        {"line beyond its four floats", line, 3, [](HDRPositionPicker* p) { p->SetPos(0.9f, 0.9f, 2); }, false},
        {"NaN counts as a change", line, 3, [](HDRPositionPicker* p) { p->SetPos(NAN, 0.2f, 0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fx().ClearMarks();
        c.edit(c.picker);
        c.picker->ForceValueUpdate();
        float now[256];
        c.picker->GetValues(now);
        // A byte comparison is needed here: a stored NaN would fail a float comparison with
        // itself.
        EXPECT_EQ(0, std::memcmp(now, Param(0, c.param).pfValues, sizeof(now))); // stored either way
        EXPECT_EQ(fx().preset.m_bUpdateNeeded, c.recompute);
        // The signal comes once even when no recompute is due, so the signal alone does not mean
        // new work; m_bUpdateNeeded carries that.
        EXPECT_EQ(fx().spy->count(), 1);
    }
}

TEST_F(ParamsTest, EditsOfUncheckedRowsAndOtherPagesChangeNoPreview)
{
    fx().Bind({"MP_calcPixelChainTest", "MP_calcPixelHSL"});
    fx().list->item(0)->setCheckState(Qt::Unchecked);
    fx().list->setCurrentRow(0);
    // Cleared only after the row was unchecked and selected, so that signals from those two steps
    // are not counted as the slider's.
    fx().ClearMarks();
    HDRSlider* first = Own().apSliders[0];
    // The stored value is normalised: the slider's maximum arrives in the entry as 1.0. The test
    // emits valueUpdated itself, as the edit's notification.
    first->SetValueInt(first->maximum());
    emit first->valueUpdated();
    EXPECT_FLOAT_EQ(Param(0, 0).pfValues[0], 1.0f);
    EXPECT_EQ(fx().spy->count(), 0);
    EXPECT_FALSE(fx().preset.m_bUpdateNeeded);

    // A widget of a page that is not the selected row's changes nothing.
    HDRSlider* other = fx().Page("MP_calcPixelHSL").apSliders[0];
    // Row 1 is the entry that owns this page, but row 0 is selected, so the edit must not reach
    // row 1 either.
    const float before = Param(1, 0).pfValues[0];
    other->SetValueInt(other->minimum());
    emit other->valueUpdated();
    EXPECT_EQ(Param(1, 0).pfValues[0], before);
    EXPECT_EQ(fx().spy->count(), 0);
}

TEST_F(ParamsTest, TextureButtonServesItsOwnSlider)
{
    fx().Bind({"MP_calcPixelChainTest"});
    ASSERT_EQ(Own().apTextureButtons.size(), 1);
    HDRSlider* first = Own().apSliders[0];
    HDRSlider* texture = Own().apSliders[1];
    const int firstBefore = first->GetValueInt();
    // The lambda answers from whichever slider it is handed. If the editor passed the page's first
    // slider, the answer would be built from that one's minimum and the checks on the texture
    // slider would fail.
    fx().host.textureChoice = [](const HDRSlider* s) { return s->minimum() + 5; };
    fx().ClearMarks();
    Own().apTextureButtons[0]->click();
    EXPECT_EQ(fx().host.textureSelections, 1);
    EXPECT_EQ(texture->GetValueInt(), texture->minimum() + 5);
    EXPECT_EQ(first->GetValueInt(), firstBefore);
    EXPECT_FLOAT_EQ(Param(0, 1).pfValues[0], texture->GetValueF());
    EXPECT_TRUE(fx().preset.m_bUpdateNeeded);

    // Nothing chosen: the selector answers the current value, which is reported but changes nothing.
    fx().ClearMarks();
    fx().host.textureChoice = [](const HDRSlider* s) { return s->GetValueInt(); };
    Own().apTextureButtons[0]->click();
    EXPECT_EQ(fx().spy->count(), 1);
    EXPECT_FALSE(fx().preset.m_bUpdateNeeded);
    // A negative answer leaves the slider alone.
    fx().ClearMarks();
    // The host also answers -1 when no textureChoice is set, so this is the "nothing chosen" path
    // that other tests rely on. The slider still holds minimum + 5 from the first click.
    fx().host.textureChoice = [](const HDRSlider*) { return -1; };
    Own().apTextureButtons[0]->click();
    EXPECT_EQ(texture->GetValueInt(), texture->minimum() + 5);
    EXPECT_EQ(fx().spy->count(), 0);
}

TEST_F(ParamsTest, GeometryEditCopyPasteClear)
{
    fx().Bind({"MP_calcPixelChainTest", "MP_calcPixelHSL"});
    fx().list->setCurrentRow(0);
    const auto& hsl = fx().Page("MP_calcPixelHSL");
    // Paste is disabled until something has been copied. The clipboard lives in the shared
    // fixture, so a test that copies geometry before this one would make this line fail.
    EXPECT_FALSE(hsl.apGeometryPasteButtons[0]->isEnabled());

    // The editor draws one shape; the preview mode is switched on for it and back afterwards.
    fx().host.previewMode = false;
    fx().host.painterEdit = [](HDRPositionPicker* p) {
        // The shape goes to index 2. A shape takes eight floats, so its first one is stored at 2 *
        // 8 = 16, which is why pfValues[16] is read below and must be 1.0.
        p->SetGeometry(1.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 2);
        p->ForceValueUpdate();
    };
    testing::internal::CaptureStdout();
    Own().apGeometryEditButtons[0]->click();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("corresponding GeometryPicker found"), std::string::npos);
    EXPECT_EQ(fx().host.painterCaptions, QStringList({"Kettentest"}));
    // One toggle switches the preview on before the painter opens, the second switches it back
    // after the painter returned true.
    EXPECT_EQ(fx().host.toggles, 2);
    EXPECT_FALSE(fx().host.previewMode);
    EXPECT_EQ(Param(0, 5).pfValues[16], 1.0f);
    EXPECT_EQ(fx().list->item(0)->icon().name(), "Layer_00_normal+selective");
    // Closed from outside: the preview mode stays on.
    fx().host.painterEdit = nullptr;
    fx().host.painterResult = false;
    Own().apGeometryEditButtons[0]->click();
    // The two earlier toggles plus one for switching on; the false result suppresses the switch
    // back.
    EXPECT_EQ(fx().host.toggles, 3);
    EXPECT_TRUE(fx().host.previewMode);

    Own().apGeometryCopyButtons[0]->click();
    EXPECT_TRUE(hsl.apGeometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(dock()->Pages()->GeometryClipboard(2)[0], 1.0f);
    EXPECT_EQ(dock()->Pages()->GeometryClipboard(2)[7], 0.8f);

    fx().list->setCurrentRow(1);
    fx().host.confirmations = true;
    // The refused paste must leave both the floats and the row's icon untouched, so a write before
    // the question would show up here.
    fx().host.answer = false;
    hsl.apGeometryPasteButtons[0]->click();
    EXPECT_EQ(fx().host.asked.last(),
              "Geometrien einfügen | Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?");
    EXPECT_EQ(Param(1, 5).pfValues[16], 0.0f);
    EXPECT_EQ(fx().list->item(1)->icon().name(), "Layer_00_normal");
    fx().host.answer = true;
    fx().ClearMarks();
    hsl.apGeometryPasteButtons[0]->click();
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(Param(1, 5).pfValues[i], Param(0, 5).pfValues[i]) << i;
    EXPECT_EQ(fx().list->item(1)->icon().name(), "Layer_00_normal+selective");
    EXPECT_TRUE(fx().preset.m_bUpdateNeeded);
    // The clipboard survives another binding.
    dock()->SetCurrentPostProcessing(&fx().preset);
    EXPECT_EQ(dock()->Pages()->GeometryClipboard(2)[0], 1.0f);

    // The row is selected again after the binding, because the delete button acts only while its
    // own page's row is the selected one.
    fx().list->setCurrentRow(1);
    fx().host.answer = false;
    hsl.apGeometryDeleteButtons[0]->click();
    EXPECT_EQ(fx().host.asked.last(),
              "Alle Geometrien löschen | Sollen alle Geometrien für diesen Effekt entfernt werden?");
    EXPECT_EQ(Param(1, 5).pfValues[16], 1.0f);
    fx().host.answer = true;
    hsl.apGeometryDeleteButtons[0]->click();
    float defaults[256];
    // Clearing writes the picker's defaults, so the entry is compared with those and not with
    // assumed zeros.
    hsl.apGeometryPickers[0]->GetDefaultValues(defaults);
    EXPECT_EQ(0, std::memcmp(defaults, Param(1, 5).pfValues, sizeof(defaults)));
    EXPECT_EQ(fx().list->item(1)->icon().name(), "Layer_00_normal");
    // Without confirmations nothing is asked.
    fx().host.confirmations = false;
    fx().host.asked.clear();
    // This paste also shows that clearing row 1 did not empty the clipboard.
    hsl.apGeometryPasteButtons[0]->click();
    EXPECT_TRUE(fx().host.asked.isEmpty());
    EXPECT_EQ(Param(1, 5).pfValues[16], 1.0f);

    // The buttons of a page that is not the selected row's do nothing.
    fx().list->setCurrentRow(0);
    const float kept = Param(0, 5).pfValues[16];
    // Confirmations are off by now, so only the check for the selected row can hold this deletion
    // back.
    hsl.apGeometryDeleteButtons[0]->click();
    EXPECT_EQ(Param(0, 5).pfValues[16], kept);
}

TEST_F(ParamsTest, RealTimePlaybackSweepsOnceAndReturns)
{
    fx().Bind({"MP_calcPixelChainTest"});
    HDRSlider* texture = Own().apSliders[1];
    QPushButton* button = Own().apTextureButtons[0];
    texture->SetValueF(0.3f);
    // Read back because the integer-stepped slider need not hold exactly 0.3.
    const float start = texture->GetValueF();
    // Only the slot's own connection: the texture selector answers "nothing".
    QObject::connect(button, &QPushButton::clicked, dock()->Chain(), &HDRPPChainEditor::sliderButtonPressed);
    // Chosen to differ from the 0.45 and 3.5 expected during playback, so that the checks
    // afterwards can tell a restored setting from one left behind.
    MP_UI_SetKernelSampleRate(1.0f);
    MP_UI_SetKernelExponent(2.0f);
    float highest = 0.0f;
    float lowest = 1.0f;
    float rateDuring = 0.0f;
    float exponentDuring = 0.0f;
    int frames = 0;
    QMetaObject::Connection watch =
        QObject::connect(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing, [&] {
            // Reads the chain entry and not the slider, so a frame counts only if its value was
            // stored before the signal went out.
            const float v = Param(0, 1).pfValues[0];
            highest = std::max(highest, v);
            lowest = std::min(lowest, v);
            // Samples the settings at the eleventh frame, while the sweep is still under way.
            if (frames++ == 10) {
                rateDuring = MP_UI_GetKernelSampleRate();
                exponentDuring = MP_UI_GetKernelExponent();
            }
        });
    fx().host.previewMode = true;
    fx().ClearMarks();
    // The click returns only after the whole sweep, so the lines below see its final state.
    button->click();
    EXPECT_GT(frames, 10);
    EXPECT_NEAR(highest, 1.0f, 0.05f);
    EXPECT_NEAR(lowest, 0.0f, 0.05f);
    // With a catalogue range of 140 to 171 one step is 1/31, about 0.032, so the tolerance allows
    // for a single step.
    EXPECT_NEAR(texture->GetValueF(), start, 0.04f);
    EXPECT_FLOAT_EQ(rateDuring, 0.45f);
    EXPECT_FLOAT_EQ(exponentDuring, 3.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
    EXPECT_TRUE(fx().preset.m_bKeepPresetTile);
    ASSERT_FALSE(fx().host.displayTexts.isEmpty());
    EXPECT_TRUE(fx().host.displayTexts.last().startsWith("Textur "));

    // A cancel request ends the sweep where it stands.
    QObject::disconnect(watch);
    // The first observer had to be disconnected before this, as it increments the same counter.
    frames = 0;
    watch = QObject::connect(dock()->Chain(), &HDRPPChainEditor::updateCurrentPostProcessing, [&] {
        if (++frames == 200)
            MP_UI_SetKeyPressedMode(1);
    });
    texture->SetValueF(0.3f);
    button->click();
    EXPECT_LT(frames, 210);
    // A sweep that had run to its end would be back near 0.3.
    EXPECT_GT(texture->GetValueF(), 0.4f);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
    // The key mode is global and would otherwise reach later playbacks.
    MP_UI_SetKeyPressedMode(0);

    // Outside the preview mode the user is asked first; "no" plays nothing.
    QObject::disconnect(watch);
    fx().host.previewMode = false;
    fx().host.answer = false;
    fx().ClearMarks();
    button->click();
    // The question comes although this host has confirmations switched off, so it does not depend
    // on that setting.
    EXPECT_EQ(fx().host.asked.size(), 1);
    EXPECT_EQ(fx().spy->count(), 0);
    EXPECT_EQ(fx().host.toggles, 0);
    // The dock outlives this test; with the connection left in place, later clicks on the texture
    // button would start a playback too.
    QObject::disconnect(button, &QPushButton::clicked, dock()->Chain(), &HDRPPChainEditor::sliderButtonPressed);
    // Reached without a button, the slot has nothing to play.
    QMetaObject::invokeMethod(dock()->Chain(), "sliderButtonPressed");
    EXPECT_EQ(fx().spy->count(), 0);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
}

TEST_F(ParamsTest, MagnifierToolTip)
{
    dock()->UpdateRadarTooltip("");
    EXPECT_EQ(dock()->RadarSection()->toolTip(), "<H3><p>tooltip Radar groupBox</p></H3><p></p>");
    // Looks the method up by its exact signature, so it must stay known to Qt's meta-object system
    // for calls by name.
    EXPECT_GE(dock()->metaObject()->indexOfMethod("UpdateRadarTooltip(QString)"), 0);
}

} // namespace
