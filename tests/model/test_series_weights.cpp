// Global HDR weight presets and automatic de-ghosting of a series loaded from
// 16-bit PNGs written at run time: presets that change nothing, the luminance,
// master-dominant, light- and dark-dominant presets at their edge cases, the
// congruence presets against the master, and de-ghosting that paints only the
// moved exposure (never the master or a synthetic one), smooths with the blur
// radius of the sharpness, reports progress category 8 and takes the local-MTB
// switch from the image-preparation options.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/MP_blur.h"
#include "engine/MP_calc.h"
#include "engine/MP_stats.h"
#include "engine/analysis/MP_deghost.h"
#include "engine/analysis/MP_mtb.h"
#include "model/exposureseries.h"
#include "model/loading_fixtures.h"
#include "pipeline/rawdevelopmentoptions.h"

namespace {

// A left-to-right gradient with a dark square whose top edge is at `top` (a fraction of the height).
fixtures::Pattern Scene(float top)
{
    return [top](unsigned x, unsigned y, float c[3]) {
        const float fx = float(x) / 400.0f, fy = float(y) / 300.0f;
        const bool square = fx >= 0.7f && fx < 0.82f && fy >= top && fy < top + 0.16f;
        c[0] = c[1] = c[2] = square ? 0.03f : 0.1f + 0.8f * fx;
    };
}

class SeriesWeights : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixtures::InitEngine();
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
        MP_UI_SetPreviewSize(0.1f);
        MP_UI_GetLuminanzConvRGB(&lum_[0], &lum_[1], &lum_[2]);
        // With these weights the sampled mean luminance of a grey v is v / 65536.
        MP_UI_SetLuminanzConvRGB(0.5f, 0.5f, 0.0f);
        localMode_ = MP_UI_GetDeGhostLocalMode();
    }
    void TearDown() override
    {
        MP_UI_SetLuminanzConvRGB(lum_[0], lum_[1], lum_[2]);
        MP_UI_SetDeGhostLocalMode(localMode_);
        ImageLoading::RawDevelopmentOptions() = ImageLoading::SRawDevelopmentOptions();
    }
    QString File(const QString& name, const fixtures::Pattern& p)
    {
        FIBITMAP* b = fixtures::MakeRGB16(400, 300, p);
        EXPECT_TRUE(fixtures::Save(b, dir.path(name), FIF_PNG));
        FreeImage_Unload(b);
        return dir.path(name);
    }
    // Loads the named scenes; returns the exposures in the order of `names`.
    std::vector<CExposure*> Load(CExposureSeries& s, const QStringList& names, const std::vector<float>& tops)
    {
        QVector<CExposureSeries::SExposure> files;
        for (int i = 0; i < names.size(); ++i)
            files.append({File(names[i], Scene(tops[size_t(i)])), nullptr, -1.0f});
        s.AddSeries(files);
        std::vector<CExposure*> out;
        for (const QString& n : names)
            for (CExposure* e : s.m_vecExposures)
                if (e->m_strFileName == n)
                    out.push_back(e);
        EXPECT_EQ(out.size(), size_t(names.size()));
        return out;
    }
    // Three loaded exposures, the middle one (in series order) the master.
    std::vector<CExposure*> Three(CExposureSeries& s)
    {
        Load(s, {"a.png", "b.png", "c.png"}, {0.1f, 0.4f, 0.6f});
        s.SetMaster(s.m_vecExposures[1]);
        return {s.m_vecExposures[0], s.m_vecExposures[1], s.m_vecExposures[2]};
    }
    static void FillPreview(const CExposureSeries& s, CExposure* e, uint16_t v)
    {
        std::fill(e->m_pusPreviewBuffer, e->m_pusPreviewBuffer + size_t(s.m_uiPreviewWidth) * s.m_uiPreviewHeight * 3,
                  v);
    }
    static std::vector<float> Weights(const CExposureSeries& s)
    {
        std::vector<float> w;
        for (CExposure* e : s.m_vecExposures)
            w.push_back(e->m_fGlobalWeight);
        return w;
    }
    static bool AllZero(const short* map, size_t n)
    {
        return std::all_of(map, map + n, [](short v) { return v == 0; });
    }

    fixtures::TempFolder dir;
    fixtures::RecordingProgress progress;
    float lum_[3] = {};
    int localMode_ = 1;
};

TEST_F(SeriesWeights, CustomAndUnknownPresetsChangeNothingEqualGivesOneHalf)
{
    CExposureSeries s;
    auto e = Three(s);
    const std::vector<float> before = {0.3f, 0.6f, 0.9f};
    for (size_t i = 0; i < 3; ++i)
        e[i]->m_fGlobalWeight = before[i];
    for (int preset : {0, -1, 8, 100}) {
        s.CalcGlobalHDRWeights(preset);
        EXPECT_EQ(Weights(s), before) << preset;
    }
    s.CalcGlobalHDRWeights(1);
    EXPECT_EQ(Weights(s), std::vector<float>(3, 0.5f));
}

TEST_F(SeriesWeights, LuminancePresetFavoursFortyPercent)
{
    CExposureSeries s;
    auto e = Three(s);
    FillPreview(s, e[0], 26214); // 0.4
    FillPreview(s, e[1], 0);     // 0.0
    FillPreview(s, e[2], 52429); // 0.8
    s.CalcGlobalHDRWeights(2);
    EXPECT_NEAR(e[0]->m_fGlobalWeight, 1.0f, 0.004f);
    EXPECT_NEAR(e[1]->m_fGlobalWeight, 1.0f - std::sqrt(0.4f), 1e-4f);
    EXPECT_NEAR(e[2]->m_fGlobalWeight, 1.0f - std::sqrt(0.4f), 1e-4f);
}

TEST_F(SeriesWeights, MasterDominantPresetFallsOffWithTheDistanceToTheMaster)
{
    CExposureSeries s;
    auto e = Three(s);
    const float neighbour = 1.0f - std::pow(1.0f / 3.0f, 0.75f); // about 0.561
    s.CalcGlobalHDRWeights(5);
    EXPECT_NEAR(e[0]->m_fGlobalWeight, neighbour, 1e-5f);
    EXPECT_NEAR(e[1]->m_fGlobalWeight, 1.0f, 1e-6f);
    EXPECT_NEAR(e[2]->m_fGlobalWeight, neighbour, 1e-5f);
    EXPECT_NEAR(neighbour, 0.561f, 0.001f);
    // Master first: the last exposure is two steps away.
    s.SetMaster(e[0]);
    s.CalcGlobalHDRWeights(5);
    EXPECT_NEAR(e[0]->m_fGlobalWeight, 1.0f, 1e-6f);
    EXPECT_NEAR(e[2]->m_fGlobalWeight, 1.0f - std::pow(2.0f / 3.0f, 0.75f), 1e-5f);
}

TEST_F(SeriesWeights, LightAndDarkDominantPresets)
{
    struct Case {
        uint16_t a, b;      // preview greys of the first two exposures (the third equals the first)
        float light[2];     // preset 6
        float dark[2];      // preset 7
    } cases[] = {
        // Equal luminance: hi = lo + 0.001.
        {30000, 30000, {std::pow(0.001f, 0.25f), std::pow(0.001f, 0.25f)}, {1.0f, 1.0f}},
        // 0.25 and 0.5: the darker one gets 0.001^0.25 / 1, the brighter 1 / 1 - 0.25 / 0.35.
        {16384, 32768, {std::pow(0.001f, 0.25f), 1.0f}, {1.0f, 1.0f - 0.25f / 0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        CExposureSeries s;
        auto e = Three(s);
        FillPreview(s, e[0], c.a);
        FillPreview(s, e[1], c.b);
        FillPreview(s, e[2], c.a);
        s.CalcGlobalHDRWeights(6);
        EXPECT_NEAR(e[0]->m_fGlobalWeight, c.light[0], 1e-4f);
        EXPECT_NEAR(e[1]->m_fGlobalWeight, c.light[1], 1e-4f);
        s.CalcGlobalHDRWeights(7);
        EXPECT_NEAR(e[0]->m_fGlobalWeight, c.dark[0], 1e-4f);
        EXPECT_NEAR(e[1]->m_fGlobalWeight, c.dark[1], 1e-4f);
    }
    EXPECT_NEAR(std::pow(0.001f, 0.25f), 0.178f, 0.001f);
}

// An exposure whose preview has another size than the series' is not read: it keeps
// its weight and does not move the luminance range of the others.
TEST_F(SeriesWeights, ExposureWithoutAUsablePreviewKeepsItsWeight)
{
    CExposureSeries s;
    auto e = Three(s);
    FillPreview(s, e[0], 16384); // 0.25
    FillPreview(s, e[1], 32768); // 0.5
    e[2]->m_fGlobalWeight = 0.3f;
    e[2]->m_uiPreviewWidth += 1;
    for (int preset : {2, 6, 7}) {
        SCOPED_TRACE(preset);
        s.CalcGlobalHDRWeights(preset);
        EXPECT_EQ(e[2]->m_fGlobalWeight, 0.3f);
    }
    EXPECT_NEAR(e[0]->m_fGlobalWeight, 1.0f, 1e-4f) << "dark preset: the range is 0.25..0.5";
    e[2]->m_uiPreviewWidth -= 1;
}

TEST_F(SeriesWeights, CongruencePresetsCompareWithTheMaster)
{
    CExposureSeries s;
    auto e = Three(s);
    const size_t n = size_t(s.m_uiPreviewWidth) * s.m_uiPreviewHeight * 3;
    // e[0] is a copy of the master, e[2] its negative, made synthetic below.
    std::memcpy(e[0]->m_pusPreviewBuffer, e[1]->m_pusPreviewBuffer, n * 2);
    for (size_t i = 0; i < n; ++i)
        e[2]->m_pusPreviewBuffer[i] = uint16_t(65535 - e[1]->m_pusPreviewBuffer[i]);
    s.CalcGlobalHDRWeights(3);
    EXPECT_EQ(e[0]->m_fGlobalWeight, 1.0f); // never above 1, whatever the size
    EXPECT_EQ(e[1]->m_fGlobalWeight, 1.0f);
    EXPECT_LT(e[2]->m_fGlobalWeight, 0.5f);
    EXPECT_GE(e[2]->m_fGlobalWeight, 0.0f);

    // Preset 4 adds the luminance term 0.5 + 0.5 (2 |0.5 - a|)^(1/4).
    s.CalcGlobalHDRWeights(4);
    const float a = MP_UI_GetAverageLuminance(e[0]->m_pusPreviewBuffer, float(s.m_uiPreviewWidth),
                                              float(s.m_uiPreviewHeight));
    EXPECT_NEAR(e[0]->m_fGlobalWeight, 0.5f + 0.5f * std::pow(2.0f * std::fabs(0.5f - a), 0.25f), 1e-5f);
    EXPECT_EQ(e[1]->m_fGlobalWeight, 1.0f);

    // Synthetic exposures count as congruent; without a master nothing changes.
    e[2]->m_bSynthetic = true;
    s.CalcGlobalHDRWeights(3);
    EXPECT_EQ(e[2]->m_fGlobalWeight, 1.0f);
    for (CExposure* x : e) {
        x->m_bMaster = false;
        x->m_fGlobalWeight = 0.25f;
    }
    s.CalcGlobalHDRWeights(3);
    s.CalcGlobalHDRWeights(4);
    EXPECT_EQ(Weights(s), std::vector<float>(3, 0.25f));
}

TEST_F(SeriesWeights, BlurRadiusFollowsTheSharpness)
{
    struct Case {
        float sharpness;
        unsigned w, h;
        float radius;
    } cases[] = {
        {1.0f, 640, 480, 0.02f * 0.48f * 640 - 1},
        {0.0f, 640, 480, 0.5f * 0.48f * 640 - 1},
        {0.0f, 300, 500, 0.5f * 0.48f * 500 - 1},
        {0.5f, 200, 100, 0.26f * 0.48f * 200 - 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CExposureSeries::DeGhostBlurRadius(c.sharpness, c.w, c.h), c.radius, 1e-3f) << c.sharpness;
}

// The moved exposure is painted exactly as the engine paints it, then blurred in two
// passes with the radius of the sharpness; the master and a synthetic exposure stay clear.
TEST_F(SeriesWeights, DeGhostingPaintsOnlyTheMovedExposure)
{
    CExposureSeries s;
    auto e = Load(s, {"moved.png", "master.png", "synthetic.png"}, {0.55f, 0.15f, 0.6f});
    s.SetMaster(e[1]);
    e[2]->m_bSynthetic = true;
    s.ClearManualWeightmaps();
    const unsigned pw = s.m_uiPreviewWidth, ph = s.m_uiPreviewHeight, fw = s.m_uiWidth, fh = s.m_uiHeight;
    const size_t pn = size_t(pw) * ph, fn = size_t(fw) * fh;
    ASSERT_TRUE(AllZero(e[0]->m_psMWeightmapPreview, pn));

    // What the engine paints for the moved exposure with global bitmaps ("use local
    // MTB" off), then the series' smoothing.
    ImageLoading::RawDevelopmentOptions().deghostLocalMTB = false;
    MP_UI_SetDeGhostLocalMode(0);
    std::vector<uint8_t> reference(pn);
    MP_convertToDeGhostMTB(e[1]->m_pusPreviewBuffer, reference.data(), int(pw), int(ph), nullptr, nullptr);
    std::vector<int16_t> preview(pn, 0), full(fn, 0);
    const float sharpness = 0.7f;
    ASSERT_EQ(MP_CalcDeGhost(int(pw), int(ph), int(fw), int(fh), e[0]->m_pusPreviewBuffer, reference.data(), sharpness,
                             preview.data(), full.data()),
              1);
    auto blur = [&](std::vector<int16_t>& map, unsigned w, unsigned h) {
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = CExposureSeries::DeGhostBlurRadius(sharpness, w, h);
        p.p[1][0] = 2.0f;
        MP_BlurSignedShortBuffer(int(w), int(h), map.data(), map.data(), 2, 2, &p);
    };
    blur(preview, pw, ph);
    blur(full, fw, fh);

    s.CalcDeGhostWeights(sharpness);
    EXPECT_EQ(MP_UI_GetDeGhostLocalMode(), 0);
    EXPECT_EQ(std::vector<int16_t>(e[0]->m_psMWeightmapPreview, e[0]->m_psMWeightmapPreview + pn), preview);
    EXPECT_EQ(std::vector<int16_t>(e[0]->m_psMWeightmap, e[0]->m_psMWeightmap + fn), full);
    EXPECT_LT(*std::min_element(preview.begin(), preview.end()), -1000);
    for (CExposure* x : {e[1], e[2]}) {
        EXPECT_TRUE(AllZero(x->m_psMWeightmapPreview, pn)) << x->m_strFileName.toStdString();
        EXPECT_TRUE(AllZero(x->m_psMWeightmap, fn)) << x->m_strFileName.toStdString();
    }

    // Progress category 8 from "Ermittle Geisterbilder" to the end.
    EXPECT_TRUE(progress.Titles().contains(QStringLiteral("Geisterbildkorrektur")));
    EXPECT_EQ(progress.Count(8, ImageLoading::MSG_INFO, QStringLiteral("Ermittle Geisterbilder")), 1);
    EXPECT_EQ(progress.Count(8, ImageLoading::MSG_INFO, QStringLiteral("Glätte Geisterbildbereiche")), 1);
    EXPECT_EQ(progress.Progress(8), (QVector<float>{0.0f, 0.2f, 0.7f, 1.0f}));
}

TEST_F(SeriesWeights, LocalMTBSwitchComesFromThePreparationOptions)
{
    CExposureSeries s;
    auto e = Load(s, {"moved.png", "master.png"}, {0.55f, 0.15f});
    s.SetMaster(e[1]);
    s.ClearManualWeightmaps();
    ImageLoading::RawDevelopmentOptions().deghostLocalMTB = true;
    s.CalcDeGhostWeights(0.5f);
    EXPECT_EQ(MP_UI_GetDeGhostLocalMode(), 1);
    EXPECT_EQ(MP_UI_GetDeGhostLocalMethod(), 0);
    EXPECT_TRUE(AllZero(e[1]->m_psMWeightmapPreview, size_t(s.m_uiPreviewWidth) * s.m_uiPreviewHeight));
    EXPECT_EQ(progress.Progress(8).last(), 1.0f);
}

TEST_F(SeriesWeights, EmptySeriesEndsTheProgressAtOnce)
{
    CExposureSeries s;
    s.CalcDeGhostWeights(0.5f);
    EXPECT_EQ(progress.Progress(8).last(), 1.0f);
    s.CalcGlobalHDRWeights(3);
    s.CalcGlobalHDRWeights(6);
}

} // namespace
