// The service registry's defaults and the noise-to-ISO rule the denoise area uses.
#include <gtest/gtest.h>

#include "pipeline/services.h"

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
    for (const auto& [value, iso] : cases)
        EXPECT_EQ(Services::IsoLevelOfNoise(value), iso) << value;
}
