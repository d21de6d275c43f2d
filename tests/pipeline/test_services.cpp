// The service registry's defaults, the published luminance weights and the
// noise-to-ISO rule the denoise area uses.
#include <gtest/gtest.h>

#include "app/services_ui.h"
#include "engine/MP_calc.h"
#include "pipeline/services.h"

// The tests work on the static Services registry and the engine's luminance weights, state that
// the whole process shares. A test that replaces the pixmap maker, the options or the weights
// therefore puts them back before it ends. The defaults checked first hold only while nothing has
// registered a window or options.
TEST(Services, DefaultsWithoutRegisteredWindows)
{
    EXPECT_EQ(Services::MainWindow(), nullptr);
    EXPECT_EQ(Services::PostProcessingDock(), nullptr);
    ASSERT_NE(Services::Options(), nullptr);
    EXPECT_TRUE(Services::Options()->IsPreviewBuffer());
    EXPECT_EQ(Services::Options()->LocaleName(), QString("de_DE"));
    ASSERT_NE(Services::UserMessages(), nullptr);
    // A core-only process makes no pixmaps.
    EXPECT_TRUE(Services::MakePixmap(QImage(4, 4, QImage::Format_ARGB32)).isNull());
}

TEST(Services, PixmapMakerIsReplaceable)
{
    // Static, so the lambda can count without capturing anything.
    static int calls = 0;
    const Services::PixmapMaker previous = Services::SetPixmapMaker([](const QImage&) {
        ++calls;
        return QPixmap();
    });
    Services::MakePixmap(QImage(2, 2, QImage::Format_ARGB32));
    Services::SetPixmapMaker(previous);
    EXPECT_EQ(calls, 1);
}

TEST(Services, IsoLevelOfNoise)
{
    // value x 100 against the thresholds 0.37, 0.76, 1.01, ... 4.64, 6.44, ... 19.79, 21.83, ...
    // 83.32, 100.03, 105.23, 124.62: the first threshold the value stays below picks the level.
    const std::pair<float, int> cases[] = {{0.0f, 50},     {0.0036f, 50},  {0.0037f, 80},        {0.01f, 100},
                                           {0.05f, 800},   {0.2f, 8000},   {1.0f, 819200},       {1.2461f, 2000000},
                                           {1.25f, 4000000}, {5.0f, 4000000}};
    // For example 0.0036 gives 0.36, below 0.37, so ISO 50, while 0.0037 reaches 0.37 and moves on
    // to 80. 1.25 gives 125, past the last threshold 124.62, and takes the top level.
    for (const auto& [value, iso] : cases)
        EXPECT_EQ(Services::IsoLevelOfNoise(value), iso) << value;
}

namespace {
// Settings with or without the options dialog's luminance weights.
class WeightOptions : public Services::IOptions {
public:
    bool published = false;
    float rgb[3] = {0.25f, 0.5f, 0.25f};
    bool IsPreviewBuffer() const override { return true; }
    QString LocaleName() const override { return QStringLiteral("de_DE"); }
    bool LuminanceWeights(float out[3]) const override
    {
        // The loop condition includes the flag, so out stays untouched until the weights are
        // published.
        for (int i = 0; published && i < 3; ++i)
            out[i] = rgb[i];
        return published;
    }
};
} // namespace

TEST(Services, LuminanceWeightsReachTheEngineOnlyOncePublished)
{
    // The engine's weights outlive the test, so they are kept here and written back at the end.
    float r0 = 0, g0 = 0, b0 = 0;
    MP_UI_GetLuminanzConvRGB(&r0, &g0, &b0);
    WeightOptions options;
    Services::SetOptions(&options);
    // Green 0.7 differs from the 0.5 in options, so reading green back tells which set the engine
    // holds.
    MP_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    Services::ApplyLuminanceWeights(); // nothing published: the engine keeps its weights
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(g, 0.7f, 1e-6f);
    options.published = true;
    Services::ApplyLuminanceWeights();
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 0.25f, 1e-6f);
    EXPECT_NEAR(g, 0.5f, 1e-6f);
    EXPECT_NEAR(b, 0.25f, 1e-6f);
    // options is a local object, so the registry must drop its pointer before the test returns.
    Services::SetOptions(nullptr);
    EXPECT_FALSE(Services::Options()->IsHDRGammaInView()) << "no dialog, no gamma view";
    MP_UI_SetLuminanzConvRGB(r0, g0, b0);
}
