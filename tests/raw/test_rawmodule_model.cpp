// The RAW adjust module's model: the settings record over the series' 77-word
// block, the three description tables and which values and groups a picture of
// a given size makes active.
#include "raw/rawmoduledata.h"
#include "raw/rawmoduledesc.h"
#include "raw/rawmodulevalues.h"

#include <gtest/gtest.h>

#include <QSize>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace {

using D = SRawModuleData;
using MP = MP_RAWADJUST_DATA;

// Float ids and flag ids are counted separately, while the block holds both kinds in one row of
// words. With a flag in front of the FX floats, an FX id cannot serve directly as a word index.
// Writing both and reading each word back shows that neither lands on the other.
TEST(RawModuleData, FxValuesLieBehindTheFirstFlag)
{
    D d;
    d.SetValue(D::eDISTORTION_AUTOFIT, true);
    d.SetValue(D::eFX_FOG, 0.25f);
    // A word is read as float through f and as integer through i, so the check has to use the
    // member that fits the kind of value.
    EXPECT_EQ(d.Block().w[MP::eFX_FOG].f, 0.25f);
    EXPECT_EQ(d.Block().w[MP::eDISTORTION_AUTOFIT].i, 1);
    EXPECT_TRUE(d.GetValue(D::eDISTORTION_AUTOFIT));
    d.SetValue(D::ePANORAMA_MODE, true);
    EXPECT_EQ(d.Block().w[MP::ePANORAMA_MODE].i, 1);
    // The block the series is handed is the record's own words.
    EXPECT_EQ(static_cast<const void*>(&d.Block()), static_cast<const void*>(&d));
    // One pointer for a value behind the flag and one for a value outside the FX range: both have
    // to point into the block itself, so a write through them changes the record.
    EXPECT_EQ(d.GetValuePtr(D::eFX_FOG), &d.Block().w[MP::eFX_FOG].f);
    EXPECT_EQ(d.GetValuePtr(D::eDISTORTION_SCROLLV), &d.Block().w[MP::eDISTORTION_SCROLLV].f);
    const MP byValue = d.Block();
    EXPECT_EQ(byValue.Value(MP::eFX_FOG), 0.25f);
}

TEST(RawModuleData, ValuesAreClampedAndNonFiniteReadsAsTheDefault)
{
    D d;
    d.SetValue(D::eEXPOSE_CONTRAST, 1.7f);
    EXPECT_EQ(d.GetValue(D::eEXPOSE_CONTRAST), 1.0f);
    d.SetValue(D::eEXPOSE_CONTRAST, -0.2f);
    EXPECT_EQ(d.GetValue(D::eEXPOSE_CONTRAST), 0.0f);
    // A foreign block with NaN or infinity never reaches the kernels as such.
    const float temperatureDefault = 4700.0f / 13500.0f;
    // Written straight into the word, past the clamp in SetValue. The check therefore has to
    // happen on reading as well. The expected default is (5700 - 1000) / (14500 - 1000) = 0.348.
    d.Block().w[MP::eWHITEBALANCE_TEMPERATURE].f = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(d.GetValue(D::eWHITEBALANCE_TEMPERATURE), temperatureDefault);
    // Infinity is not clamped to 1 like 1.7 above but replaced by the default of 0.5, and the
    // stored word is finite afterwards.
    d.SetValue(D::eEXPOSE_CONTRAST, std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(d.GetValue(D::eEXPOSE_CONTRAST), 0.5f);
    EXPECT_TRUE(std::isfinite(d.Block().w[MP::eEXPOSE_CONTRAST].f));
    // An out-of-range word copied in still reads inside 0..1.
    d.Block().w[MP::eCOLOR_DYNAMIC].f = 3.0f;
    EXPECT_EQ(d.GetValue(D::eCOLOR_DYNAMIC), 1.0f);
}

TEST(RawModuleData, UnknownIdsReadAsNothingAndChangeNothing)
{
    D d;
    // Gives the block a word that was set on purpose, so that a stray reset would show in the byte
    // comparison as well as a stray write.
    d.SetValue(D::eEXPOSE_GAMMA, 0.75f);
    const MP before = d.Block();
    // Float ids run from 0 to 74 and flag ids from 0 to 1, so 75 and 2 are the first ones past the
    // end and -1 lies before the start. Reads give 0 or false, writes are dropped, and pointers
    // are null.
    EXPECT_EQ(d.GetValue(D::EValueFloat(75)), 0.0f);
    EXPECT_EQ(d.GetValue(D::EValueFloat(-1)), 0.0f);
    EXPECT_FALSE(d.GetValue(D::EValueBool(2)));
    d.SetValue(D::EValueFloat(75), 0.5f);
    d.SetValue(D::EValueBool(2), true);
    EXPECT_EQ(std::memcmp(&before, &d.Block(), sizeof(MP)), 0);
    EXPECT_EQ(d.GetValuePtr(D::EValueFloat(75)), nullptr);
    EXPECT_EQ(d.GetValuePtr(D::EValueBool(2)), nullptr);
    EXPECT_EQ(D::GetValueName(D::EValueFloat(75)), "___UNKNOWN___");
    EXPECT_EQ(D::GetValueName(D::EValueBool(2)), "___UNKNOWN___");
    EXPECT_EQ(D::GetValueName(D::eFX_ND_RIGHT), "eFX_ND_RIGHT");
    EXPECT_EQ(D::GetValueName(D::ePANORAMA_MODE), "ePANORAMA_MODE");
}

TEST(RawModuleData, AForeignFlagWordReadsAsSet)
{
    D d;
    // A block filled elsewhere may hold a number other than 0 or 1 in a flag word. Anything
    // nonzero has to read as true, so a comparison with 1 would be wrong here.
    d.Block().w[MP::ePANORAMA_MODE].i = 2;
    EXPECT_TRUE(d.GetValue(D::ePANORAMA_MODE));
}

TEST(RawModuleData, EqualityUsesTheToleranceAndIgnoresTheIdentity)
{
    D a, b;
    a.SetValue(D::eCOLOR_LIGHTS, 0.5f);
    // The tolerance lies between 1e-6, which still counts as equal, and 1e-5, which does not.
    // Floats near 0.5 are about 6e-8 apart, so both offsets survive the addition.
    b.SetValue(D::eCOLOR_LIGHTS, 0.5f + 1e-6f);
    b.strName = "Canon EOS 5D - ISO 800";
    b.strHash = "0123";
    b.iVersionMajor = 7;
    EXPECT_TRUE(a.AreSettingsEqual(b));
    b.SetValue(D::eCOLOR_LIGHTS, 0.5f + 1e-5f);
    EXPECT_FALSE(a.AreSettingsEqual(b));
    // Plain assignment makes the two records alike again, so the flag set next is the one
    // difference the comparison can find.
    b = a;
    b.SetValue(D::eDISTORTION_AUTOFIT, true);
    EXPECT_FALSE(a.AreSettingsEqual(b));
}

TEST(RawModuleData, ClearAndCopySettings)
{
    D source;
    EXPECT_EQ(source.strName, "___EMPTY___");
    EXPECT_EQ(source.strHash, "___EMPTY___");
    EXPECT_EQ(source.iVersionMajor, 1);
    EXPECT_EQ(source.iVersionMinor, 0);
    source.SetValue(D::eDENOISE_NOISE, 0.4f);
    source.SetValue(D::ePANORAMA_MODE, true);
    source.strName = "source";
    D target;
    target.strName = "Nikon D800 - ISO 100";
    target.strHash = "abc";
    // Copies the value block byte for byte but leaves the target's name and hash alone. That keeps
    // a profile's identity when it takes over settings; Clr below resets values and identity
    // together.
    target.CopySettings(source);
    EXPECT_EQ(std::memcmp(&source.Block(), &target.Block(), sizeof(MP)), 0);
    EXPECT_EQ(target.strName, "Nikon D800 - ISO 100");
    EXPECT_EQ(target.strHash, "abc");
    target.Clr();
    EXPECT_EQ(target.GetValue(D::eDENOISE_NOISE), 0.0f);
    EXPECT_FALSE(target.GetValue(D::ePANORAMA_MODE));
    EXPECT_EQ(target.strName, "___EMPTY___");
}

// The tables are built once per process through the dialog's container.
class RawModuleTables : public ::testing::Test {
protected:
    // Each test has its own container and with it its own lists of active values and groups. The
    // availability counts are static and shared by all containers.
    CRawModuleValueContainer values{nullptr};
};

TEST_F(RawModuleTables, RowsDefaultsAndTheDefaultRow)
{
    const auto& sliders = values.SliderDescs();
    // 72 sliders and 3 spin boxes describe the 75 float values, and 2 check boxes the flags, which
    // adds up to the 77 words of the block.
    ASSERT_EQ(sliders.GetNum(), 72);
    EXPECT_EQ(values.SpinBoxDescs().GetNum(), 3);
    EXPECT_EQ(values.CheckBoxDescs().GetNum(), 2);

    const SRawModuleSliderDesc& t = sliders.Get(0);
    EXPECT_EQ(t.eValue, D::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(t.iMin, 1000);
    EXPECT_EQ(t.iMax, 14500);
    EXPECT_EQ(t.iDefault, 5700);
    EXPECT_EQ(t.strUnit, "K");
    // The relative default is (default - minimum) / (maximum - minimum), here 4700 / 13500. The
    // same number is what a non-finite temperature falls back to.
    EXPECT_FLOAT_EQ(t.GetDefaultRel(), 4700.0f / 13500.0f);
    EXPECT_EQ(sliders.Get(71).eValue, D::eFX_ND_RIGHT);
    EXPECT_EQ(sliders.Get(1).strLabelRight, "hoch ");
    EXPECT_EQ(sliders.Get(62).strLabelRight, "rechts ");
    EXPECT_EQ(sliders.Get(2).strUnit, QString::fromUtf8("\u2030"));
    EXPECT_EQ(sliders.Get(53).strUnit, "'");
    EXPECT_FLOAT_EQ(sliders.Get(26).GetDefaultRel(), 1.0f);
    EXPECT_FLOAT_EQ(sliders.Get(1).GetDefaultRel(), 2.0f / 9.0f);
    // Rows 57 to 60 follow the screen, not the enumeration.
    EXPECT_EQ(sliders.Get(57).eValue, D::eDISTORTION_TRAPEZV);
    EXPECT_EQ(sliders.Get(57).strTitle, "Trapez L-R");
    EXPECT_EQ(sliders.Get(57).strToolTip, "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal");
    EXPECT_EQ(sliders.Get(58).eValue, D::eDISTORTION_TRAPEZH);
    EXPECT_EQ(sliders.Get(59).eValue, D::eDISTORTION_STRETCHH);
    EXPECT_EQ(sliders.Get(60).eValue, D::eDISTORTION_STRETCHV);

    // One index below and one past the 72 rows: both return a default row with -1 as value and
    // group, so a caller can recognise it and nothing outside the table is read.
    for (int bad : {-1, 72}) {
        const SRawModuleSliderDesc& d = sliders.Get(bad);
        EXPECT_EQ(int(d.eValue), -1);
        EXPECT_EQ(d.iGroup, -1);
        EXPECT_EQ(d.iMinImageSize, -1);
        EXPECT_EQ(d.iMin + d.iMax + d.iDefault + d.iSpaceAbove, 0);
        // The title is empty but not null, a difference that isNull() would report and isEmpty()
        // would not.
        EXPECT_TRUE(d.strTitle.isEmpty() && !d.strTitle.isNull());
    }
    EXPECT_EQ(int(values.CheckBoxDescs().Get(2).eValue), -1);
    EXPECT_EQ(values.CheckBoxDescs().Get(2).iGroup, -1);
    EXPECT_FALSE(values.CheckBoxDescs().Get(2).bDefault);
}

// An empty range gives 0 instead of dividing by zero, and a default outside the range is held at
// its end: -10 gives 0 and 110 gives 1. For -100 to 100 at 0 the result is 100 / 200 = 0.5.
TEST_F(RawModuleTables, RelativeDefaultEdges)
{
    struct Case {
        int min, max, def;
        float rel;
    } cases[] = {{5, 5, 5, 0.0f}, {0, 100, -10, 0.0f}, {0, 100, 110, 1.0f}, {-100, 100, 0, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SRawModuleValueFloatDesc({}, c.min, c.max, c.def).GetDefaultRel(), c.rel)
            << c.min << ".." << c.max << " at " << c.def;
}

TEST_F(RawModuleTables, EveryFloatValueHasOneDescriptionAndTheFxRowsAreUnavailable)
{
    // A multiset keeps duplicates. A value described twice counts 2 and a forgotten one 0, so the
    // comparison with 1 catches both.
    std::multiset<int> described;
    for (int i = 0; i < values.SliderDescs().GetNum(); ++i)
        described.insert(values.SliderDescs().Get(i).eValue);
    for (int i = 0; i < values.SpinBoxDescs().GetNum(); ++i)
        described.insert(values.SpinBoxDescs().Get(i).eValue);
    for (int id = 0; id < D::eVALUE_FLOAT_COUNT; ++id)
        EXPECT_EQ(described.count(id), 1u) << D::GetValueName(D::EValueFloat(id)).toStdString();

    for (int id = D::eFX_FOG; id <= D::eFX_ND_RIGHT; ++id)
        EXPECT_FALSE(CRawModuleValueContainer::sIsValueAvailable(D::EValueFloat(id)));
    EXPECT_FALSE(CRawModuleValueContainer::sIsGroupAvailable(8));
    EXPECT_TRUE(CRawModuleValueContainer::sIsGroupAvailable(9));
    // 75 float values less the unavailable FX rows leave 67, and of the ten groups 0 to 9 group 8
    // drops out, which leaves 9.
    EXPECT_EQ(CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues(), 67);
    EXPECT_EQ(CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues(), 2);
    EXPECT_EQ(CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups(), 9);
    // A second container adds nothing.
    CRawModuleValueContainer second(nullptr);
    EXPECT_EQ(CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues(), 67);
}

// The picture size comes from a provider the test sets.
class RawModuleAvailability : public RawModuleTables {
protected:
    // The provider is static and would outlive the test. Clearing it keeps the next test from
    // working with this picture size.
    void TearDown() override { CRawModuleValueContainer::SetSizeProvider({}); }
    // The provider has to be in place before SetValuesActive asks for the size. The lambda
    // captures the size by value because it is kept after this call has returned.
    void Activate(QSize size)
    {
        CRawModuleValueContainer::SetSizeProvider([size] { return size; });
        values.SetValuesActive();
    }
};

TEST_F(RawModuleAvailability, ShorterSideDecidesWhatIsActive)
{
    // The longer side plays no part: with 500 as the shorter side all 67 available values are
    // active, while the 3000 in the next case does not help a width of 400.
    Activate(QSize(6000, 500));
    EXPECT_EQ(values.DBG_GetNumberOfActiveFloatValues(), 67);
    EXPECT_EQ(values.DBG_GetNumberOfActiveBoolValues(), 2);
    EXPECT_EQ(values.DBG_GetNumberOfActiveGroups(), 9);
    EXPECT_FALSE(values.IsValueActive(D::eFX_FOG));
    EXPECT_FALSE(values.IsGroupActive(8));

    Activate(QSize(400, 3000));
    for (D::EValueFloat v : {D::eDENOISE_BANDING, D::eDETAIL_CLARITY, D::eDETAIL_CLARITY_SHADOWS,
                             D::eDETAIL_CLARITY_MIDTONES, D::eDETAIL_CLARITY_LIGHTS})
        EXPECT_FALSE(values.IsValueActive(v)) << D::GetValueName(v).toStdString();
    EXPECT_TRUE(values.IsValueActive(D::eDETAIL_MICRODETAIL));
    // A group stays active as long as one of its values does. Microdetail keeps group 4 alive at
    // 400 pixels; at 40 pixels the group goes too.
    EXPECT_TRUE(values.IsGroupActive(4));

    Activate(QSize(40, 40));
    EXPECT_FALSE(values.IsGroupActive(4));
    for (D::EValueFloat v : {D::eCOLOR_ABERRATION, D::eDENOISE_QUALITY, D::eDENOISE_NOISE, D::eDENOISE_SHARPEN})
        EXPECT_TRUE(values.IsValueActive(v)) << D::GetValueName(v).toStdString();
    EXPECT_FALSE(values.IsValueActive(D::eDENOISE_SMOOTH));

    // The minimum size is inclusive: 250 is enough and 249 is not, even though the other side is
    // still 250.
    Activate(QSize(250, 250));
    EXPECT_TRUE(values.IsValueActive(D::eDENOISE_COLORCLOUDS));
    Activate(QSize(249, 250));
    EXPECT_FALSE(values.IsValueActive(D::eDENOISE_COLORCLOUDS));

    // Without a picture only the rows without a minimum size are usable.
    Activate(QSize(-1, -1));
    // This value was active at 40 x 40 and is not here, so it has a minimum size. The white
    // balance temperature has none and stays active.
    EXPECT_FALSE(values.IsValueActive(D::eDENOISE_QUALITY));
    EXPECT_TRUE(values.IsValueActive(D::eWHITEBALANCE_TEMPERATURE));
    EXPECT_TRUE(values.IsValueUsable(0));
}

TEST_F(RawModuleAvailability, ActiveListsHoldEachEntryOnce)
{
    values.SetValueActive(D::eEXPOSE_GAMMA);
    // Setting an entry that is already active must not add it again, or the counts and any walk
    // through the list would see it twice.
    values.SetValueActive(D::eEXPOSE_GAMMA);
    values.SetGroupActive(3);
    values.SetGroupActive(3);
    EXPECT_EQ(values.DBG_GetNumberOfActiveFloatValues(), 1);
    EXPECT_EQ(values.DBG_GetNumberOfActiveGroups(), 1);
}

TEST(RawModuleGroups, Names)
{
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(9), "Allgemein");
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(0), QString::fromUtf8("Weißabgleich"));
    // Names exist for groups 0 to 9. The first index past the end and the first before the start
    // get the placeholder text, so a lookup by a wrong number still returns a string.
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(10), "___UNKNOWN___");
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(-1), "___UNKNOWN___");
}

} // namespace
