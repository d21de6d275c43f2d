// Preset files: key layout and value encoding, the reader's tolerance rules, the
// naming helpers, and a round trip through write and read.
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

#include "pipeline/postprocessing.h"
#include "pipeline_fakes.h"

using namespace pipelinetest;

namespace {

// Builds an operator as the reader would leave it, with the ID derived from the kernel name. An
// empty parameter list is allowed and gives an operator without sets.
SOperator Op(const QString& kernel, std::initializer_list<SParameter> params)
{
    SOperator op;
    op.sKernel = kernel;
    op.uiID = SOperator::IdOf(kernel);
    for (const SParameter& p : params)
        op.aParameters.append(p);
    return op;
}

QString ReadText(const QString& path)
{
    QFile f(path);
    // ASSERT cannot be used in a function that returns a value. If the open fails, the text is
    // empty; that also satisfies the EXPECT_FALSE checks of the callers, so this recorded failure
    // matters.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT leaves only this helper; the calling test goes on. The file is closed when f
    // goes out of scope, so the bytes are on disk before a reader opens the path.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class PresetFile : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each gets an empty directory of its own,
    // removed afterwards. Tests can therefore reuse names such as a.ini.
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.path() + "/" + name; }
};

} // namespace

TEST(PresetGroupNames, IndexToName)
{
    // The group name ends in a single lower-case hex digit, which limits an operator to 16 groups.
    // Any index outside 0 to 15 gives an empty name.
    const std::pair<int, const char*> cases[] = {{0, "Parameter_0"},  {9, "Parameter_9"},  {10, "Parameter_a"},
                                                 {15, "Parameter_f"}, {16, ""},            {-1, ""},
                                                 {255, ""}};
    for (const auto& [index, name] : cases)
        EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(index), QString(name)) << index;
}

TEST_F(PresetFile, WritesThousandthsWithGapsAndReadsThemBack)
{
    CPostProcessing pp;
    // Values are stored as whole thousandths under keys that count from 1: 0.25 becomes 250 under
    // key 1 and 0.5 becomes 500 under key 3. The zero between them gets no key, but the size still
    // counts it.
    pp.m_vecOperators.append(Op("MP_calcPixelDeNoiseLumHD", {Param(eSPLINE, {0.25f, 0.0f, 0.5f})}));
    pp.ToSettings(Path("a.ini"), false);
    const QString text = ReadText(Path("a.ini"));
    EXPECT_TRUE(text.contains("[Operator_000000]"));
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\size=3"));
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\1\\uiValue=250"));
    EXPECT_FALSE(text.contains("Parameter_0\\pfValues\\2\\uiValue"));
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\3\\uiValue=500"));
    EXPECT_TRUE(text.contains("VersionBuild=2653"));

    CPostProcessing back;
    back.SetSettingsPath(Path("a.ini"));
    EXPECT_TRUE(back.FromSettings());
    ASSERT_EQ(back.m_vecOperators.size(), 1);
    const SParameter& p = back.m_vecOperators[0].aParameters[0];
    EXPECT_FLOAT_EQ(p.pfValues[0], 0.25f);
    // The missing key must read as zero and must not pull the third value forward.
    EXPECT_FLOAT_EQ(p.pfValues[1], 0.0f);
    EXPECT_FLOAT_EQ(p.pfValues[2], 0.5f);
}

TEST_F(PresetFile, LastValueSetsTheArraySize)
{
    SParameter geo;
    geo.eType = eGEO;
    // Only the last of the 256 values is set. The array size follows the last non-zero value, so
    // it is 256, and 1.5 is written as 1500 under key 256, with no keys for the 255 zeros before
    // it.
    geo.pfValues[255] = 1.5f;
    CPostProcessing pp;
    pp.m_vecOperators.append(Op("MP_calcPixelSepia", {geo}));
    pp.ToSettings(Path("b.ini"), false);
    const QString text = ReadText(Path("b.ini"));
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\size=256"));
    EXPECT_TRUE(text.contains("Parameter_0\\pfValues\\256\\uiValue=1500"));
    EXPECT_FALSE(text.contains("\\257\\"));
    EXPECT_FALSE(text.contains("\\1\\uiValue"));
}

// The file is written by hand because the cases include a kind the reader does not know. Kind 0 is
// read as a slider and kind 5 as a combo, which takes two values: 2000 and 100000 become 2 and
// 100.
TEST_F(PresetFile, ReaderTakesAtMostTheKindsValues)
{
    // A slider written with three values reads back with only its first.
    WriteBytes(Path("c.ini"), "[Operator_000000]\nKernel=MP_calcPixelSepia\nbActive=true\n"
                              "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=3\n"
                              "Parameter_0\\pfValues\\1\\uiValue=100\nParameter_0\\pfValues\\2\\uiValue=200\n"
                              "Parameter_0\\pfValues\\3\\uiValue=300\n"
                              "Parameter_1\\eType=9\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=7\n"
                              "Parameter_2\\eType=5\nParameter_2\\pfValues\\size=2\n"
                              "Parameter_2\\pfValues\\1\\uiValue=2000\nParameter_2\\pfValues\\2\\uiValue=100000\n");
    CPostProcessing pp;
    pp.SetSettingsPath(Path("c.ini"));
    EXPECT_TRUE(pp.FromSettings());
    ASSERT_EQ(pp.m_vecOperators.size(), 1);
    const SOperator& op = pp.m_vecOperators[0];
    // Slider, combo (kind 9 dropped, the next group still read), and the added geometry set.
    ASSERT_EQ(op.aParameters.size(), 3);
    EXPECT_EQ(op.aParameters[0].eType, eSLIDER);
    EXPECT_FLOAT_EQ(op.aParameters[0].pfValues[0], 0.1f);
    // The file holds 200 here; a slider has one value, so the rest of its array stays zero.
    EXPECT_EQ(op.aParameters[0].pfValues[1], 0.0f);
    EXPECT_EQ(op.aParameters[1].eType, eCOMBO);
    EXPECT_FLOAT_EQ(op.aParameters[1].pfValues[0], 2.0f);
    EXPECT_FLOAT_EQ(op.aParameters[1].pfValues[1], 100.0f);
    // The file has no geometry set. The reader appends one, so code that looks for it finds it
    // after loading.
    EXPECT_EQ(op.aParameters[2].eType, eGEO);
    EXPECT_TRUE(op.bActive);
    EXPECT_EQ(op.uiID, SOperator::IdOf("MP_calcPixelSepia"));
}

TEST_F(PresetFile, RoundTripKeepsTheChain)
{
    CPostProcessing pp;
    pp.SetDisplayName(QString::fromUtf8("Nachtaufnahme äöü"));
    pp.SetCategory("Entrauschen");
    pp.m_sSearchTag = "night iso";
    // Read as a signed 32-bit number, this would come back as -294967296.
    pp.m_uiTimeStamp = 4000000000u; // after 2038: written unsigned, read back whole
    // This operator carries its own geometry set, so the reader has nothing to add. The one below
    // has none and comes back with three sets instead of two.
    SOperator a = Op("MP_calcPixelDeNoiseLumHD", {Param(eSLIDER, {0.3f}), Param(eSLIDER, {0.223f}),
                                                  Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}),
                                                  Param(eCOMBO, {0, 100}), Param(eGEO, {1, 0.5f, 0.25f, 1})});
    a.eType = eSMOOTH;
    a.iprecalcSmooth = 95;
    a.bCalcBW = true;
    SOperator b = Op("MP_calcPixelBasicTools", {Param(eSLIDER, {0.6f}), Param(eCOLOR, {0.1f, 0.2f, 1, 0.5f, 0})});
    b.bActive = false;
    b.bReadBWPoint = true;
    b.bCalcGradation = true;
    pp.m_vecOperators = {a, b};
    pp.ToSettings(Path("r.ini"), false);

    CPostProcessing back;
    back.SetSettingsPath(Path("r.ini"));
    ASSERT_TRUE(back.FromSettings());
    EXPECT_EQ(back.m_sDisplayName, pp.m_sDisplayName);
    EXPECT_EQ(back.m_sCategory, pp.m_sCategory);
    EXPECT_EQ(back.m_sSearchTag, pp.m_sSearchTag);
    // The translated tag is filled on reading and equals the plain tag here.
    EXPECT_EQ(back.m_sTranslatedSearchTag, pp.m_sSearchTag);
    EXPECT_EQ(back.m_uiTimeStamp, 4000000000u);
    ASSERT_EQ(back.m_vecOperators.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const SOperator& x = pp.m_vecOperators[i];
        const SOperator& y = back.m_vecOperators[i];
        EXPECT_EQ(y.sKernel, x.sKernel);
        EXPECT_EQ(y.uiID, SOperator::IdOf(x.sKernel));
        EXPECT_EQ(y.eType, x.eType);
        EXPECT_EQ(y.bActive, x.bActive);
        EXPECT_EQ(y.iprecalcSmooth, x.iprecalcSmooth);
        EXPECT_EQ(y.bReadBWPoint, x.bReadBWPoint);
        EXPECT_EQ(y.bCalcBW, x.bCalcBW);
        EXPECT_EQ(y.bCalcGradation, x.bCalcGradation);
    }
    // The first operator keeps its five sets; the second gains a geometry set.
    ASSERT_EQ(back.m_vecOperators[0].aParameters.size(), 5);
    ASSERT_EQ(back.m_vecOperators[1].aParameters.size(), 3);
    EXPECT_EQ(back.m_vecOperators[1].aParameters[2].eType, eGEO);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < pp.m_vecOperators[i].aParameters.size(); ++j) {
            const SParameter& x = pp.m_vecOperators[i].aParameters[j];
            const SParameter& y = back.m_vecOperators[i].aParameters[j];
            EXPECT_EQ(y.eType, x.eType);
            // Compares the whole value array, which also proves that values past the stored size
            // come back as zero. The tolerance is one thousandth, the step of the file format.
            for (int k = 0; k < PP_PARAMETER_VALUES; ++k)
                EXPECT_NEAR(y.pfValues[k], x.pfValues[k], 0.001f) << i << "/" << j << "/" << k;
        }
}

TEST_F(PresetFile, WriterClampsWhatTheFormatCannotHold)
{
    SParameter geo;
    geo.eType = eGEO;
    geo.pfValues[0] = -0.5f;                       // negative: written as 0
    geo.pfValues[1] = std::nanf("");               // NaN: written as 0
    geo.pfValues[2] = 1.0e12f;                     // too large: clamped to the top
    // Times 1000 this is 4294967000, just below the 32-bit limit of 4294967295, so it still fits
    // without clamping.
    geo.pfValues[3] = 4294967.0f;                  // largest encodable region
    // Infinity is clamped like any value that is too large, so it counts as a value and sets the
    // array size to 5.
    geo.pfValues[4] = std::numeric_limits<float>::infinity();
    geo.pfValues[7] = std::nanf("");               // trailing NaN does not extend the array
    CPostProcessing pp;
    pp.m_vecOperators.append(Op("MP_calcPixelSepia", {geo}));
    pp.ToSettings(Path("clamp.ini"), false);
    const QString text = ReadText(Path("clamp.ini"));
    EXPECT_TRUE(text.contains("pfValues\\size=5"));
    // Key 3 is index 2, the 1.0e12 clamped to the largest unsigned 32-bit number.
    EXPECT_TRUE(text.contains("pfValues\\3\\uiValue=4294967295"));
    EXPECT_FALSE(text.contains("pfValues\\1\\uiValue"));
    EXPECT_FALSE(text.contains("pfValues\\2\\uiValue"));

    CPostProcessing back;
    back.SetSettingsPath(Path("clamp.ini"));
    back.FromSettings();
    const SParameter& p = back.m_vecOperators[0].aParameters[0];
    EXPECT_EQ(p.pfValues[0], 0.0f);
    EXPECT_EQ(p.pfValues[1], 0.0f);
    // Near 4.29 million a float moves in steps of 0.5, so 4294967.295 cannot be held exactly and a
    // tolerance in thousandths would fail.
    EXPECT_NEAR(p.pfValues[2], 4294967.295f, 1.0f);
    EXPECT_NEAR(p.pfValues[3], 4294967.0f, 1.0f);
    EXPECT_NEAR(p.pfValues[4], 4294967.295f, 1.0f);
}

// Saving with the second argument true puts the category "user" and the current time into the
// file, while the object in memory keeps its own path, category and time stamp.
TEST_F(PresetFile, SavingAsUserRewritesOnlyTheFile)
{
    CPostProcessing pp;
    pp.SetCategory("Landschaft");
    pp.m_uiTimeStamp = 1000;
    pp.SetSettingsPath(Path("own.ini"));
    // Taken before saving, so the stamp in the file can be equal or later but not earlier, even
    // when both fall within the same second.
    const qint64 before = QDateTime::currentDateTimeUtc().toSecsSinceEpoch();
    pp.ToSettings(Path("u.ini"), true);
    EXPECT_EQ(pp.m_sSettingsPath, Path("own.ini"));
    EXPECT_EQ(pp.m_sCategory, QString("Landschaft"));
    EXPECT_EQ(pp.m_uiTimeStamp, 1000u);
    CPostProcessing back;
    back.SetSettingsPath(Path("u.ini"));
    back.FromSettings();
    EXPECT_EQ(back.m_sCategory, QString("user"));
    EXPECT_GE(qint64(back.m_uiTimeStamp), before);

    // A preset that is already in the user category keeps its time stamp: the file holds 1000
    // again, not the time of saving.
    pp.SetCategory("user");
    pp.ToSettings(Path("u2.ini"), true);
    back.SetSettingsPath(Path("u2.ini"));
    back.FromSettings();
    EXPECT_EQ(back.m_sCategory, QString("user"));
    EXPECT_EQ(back.m_uiTimeStamp, 1000u);
}

TEST_F(PresetFile, AppendFormJoinsChainsAndKeepsTheHeader)
{
    CPostProcessing a;
    a.SetDisplayName("A");
    a.m_vecOperators.append(Op("MP_calcPixelSepia", {}));
    a.ToSettings(Path("a.ini"), false);
    CPostProcessing b;
    b.SetDisplayName("B");
    b.m_vecOperators.append(Op("MP_calcPixelBasicTools", {}));
    b.m_vecOperators.append(Op("MP_calcPixelAddGrain", {}));
    b.ToSettings(Path("b.ini"), false);

    CPostProcessing joined;
    joined.SetDisplayName("J");
    // This file is never written. The path is set only to show that reading other files by path
    // leaves it alone.
    joined.SetSettingsPath(Path("keep.ini"));
    // FromSettings with a path adds that file's operators to the end of the chain, so the order of
    // the calls is the order of the operators: one from a.ini, then two from b.ini.
    joined.FromSettings(Path("a.ini"));
    joined.FromSettings(Path("b.ini"));
    ASSERT_EQ(joined.m_vecOperators.size(), 3);
    EXPECT_EQ(joined.m_vecOperators[2].sKernel, QString("MP_calcPixelAddGrain"));
    EXPECT_EQ(joined.m_sDisplayName, QString("J"));
    EXPECT_EQ(joined.m_sSettingsPath, Path("keep.ini"));
    // Append mode must not outlast the call that uses it.
    EXPECT_FALSE(joined.m_bAppend);
}

TEST_F(PresetFile, UnknownKernelIsDroppedWhenTheDockKnowsTheCatalogue)
{
    // The unknown kernel stands between two known ones, which shows that the reader drops it and
    // still goes on to the next operator.
    WriteBytes(Path("k.ini"), "[Operator_000000]\nKernel=MP_calcPixelSepia\n[Operator_000001]\nKernel=MP_calcPixelNoSuch\n"
                              "[Operator_000002]\nKernel=MP_calcPixelAddGrain\n");
    {
        ServiceScope scope;
        scope.dock.Offer(QStringList{"MP_calcPixelSepia", "MP_calcPixelAddGrain"});
        CPostProcessing pp;
        pp.SetSettingsPath(Path("k.ini"));
        // The false result reports the dropped kernel only; the operators that are known have been
        // loaded all the same.
        EXPECT_FALSE(pp.FromSettings());
        ASSERT_EQ(pp.m_vecOperators.size(), 2);
        EXPECT_EQ(pp.m_vecOperators[1].sKernel, QString("MP_calcPixelAddGrain"));
    }
    // Without a dock no kernel is checked.
    CPostProcessing pp;
    pp.SetSettingsPath(Path("k.ini"));
    EXPECT_TRUE(pp.FromSettings());
    EXPECT_EQ(pp.m_vecOperators.size(), 3);
}

TEST(PresetLayerIcon, IndexFromComboAndGeometry)
{
    CPostProcessing pp;
    SParameter geo;
    geo.eType = eGEO;
    // Each slot has eight values and starts with its shape type, so slot 3 starts at 2 * 8 = 16.
    geo.pfValues[16] = 1.0f; // slot 3's shape type
    pp.m_vecOperators.append(Op("k0", {Param(eSLIDER, {0.5f}), Param(eCOMBO, {2.0f, 100}), geo}));
    pp.m_vecOperators.append(Op("k1", {Param(eSLIDER, {0.5f}), Param(eSLIDER, {0.2f})}));
    pp.m_vecOperators.append(Op("k2", {Param(eCOMBO, {0.0f, 50}), Param(eGEO, {})}));
    pp.m_vecOperators.append(Op("k3", {geo, Param(eCOMBO, {0.0f, 50})})); // combo after geometry wins
    pp.m_vecOperators.append(Op("k4", {}));
    SParameter nanGeo;
    nanGeo.eType = eGEO;
    // 31 * 8 = 248 is the shape type of the last slot, so the search must reach the end of the
    // array.
    nanGeo.pfValues[248] = std::nanf("");
    pp.m_vecOperators.append(Op("k5", {Param(eCOMBO, {std::nanf(""), 100}), nanGeo}));
    // Of combo and geometry, the later set that says something decides. Row 0 has a shape after
    // its combo and gives 3, while row 3 ends with combo 0 and gives 0. In row 2 the empty
    // geometry set leaves combo 0 in force. A NaN shape type in row 5 counts as a shape. Rows with
    // neither set, and rows outside the chain, give 4.
    const std::pair<int, int> cases[] = {{0, 3}, {1, 4}, {2, 0}, {3, 0}, {4, 4}, {5, 3}, {-1, 4}, {6, 4}};
    for (const auto& [row, icon] : cases)
        EXPECT_EQ(pp.GetLayerIconIndex(row), icon) << row;
}

TEST(PresetDisplayName, UserPresetsAreNeverTranslated)
{
    ServiceScope scope(false);
    CPostProcessing pp;
    pp.SetDisplayName("Mein Preset");
    pp.SetCategory("user");
    for (const char* locale : {"de_DE", "en_US", "fr_FR"}) {
        // The locale changes while the same object lives, so the name must hold on each call and
        // not only for the first locale asked.
        scope.options.locale = locale;
        EXPECT_EQ(pp.GetDisplayName(), QString("Mein Preset")) << locale;
    }
    pp.SetCategory("");
    // Without a category there must be no leading space; with one, a single space joins the two
    // parts.
    EXPECT_EQ(pp.GetDisplayNameWithCategory(), QString("Mein Preset"));
    pp.SetCategory("Landschaft");
    EXPECT_EQ(pp.GetDisplayNameWithCategory(), QString("Landschaft Mein Preset"));
}
