// Review pictures of the view renderers, written as PNG into the build's
// test-output folder for a person to look at: the compare view, the luminance
// bar, the histogram, the panorama, the position-box modes, the brush shapes and
// the film strip. Each picture is read back to check that it was written whole.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "engine/MP_calc.h"
#include "engine/views/MP_compareview.h"
#include "engine/views/MP_drawing.h"
#include "engine/views/MP_panoramaview.h"
#include "engine/views/MP_positionbox.h"
#include "engine/views/MP_sequenceview.h"
#include "support/testpaths.h"

using enginetest::Image;

namespace {

// Writes a W x H ARGB picture (top row first) as 32-bit PNG and reads back its size.
void writePicture(const std::string& name, int W, int H, const uint32_t* px)
{
    FIBITMAP* bmp = FreeImage_Allocate(W, H, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    // An ASSERT in this helper returns from the helper only; the calling test goes on to its next
    // picture with the failure recorded.
    ASSERT_NE(bmp, nullptr);
    for (int y = 0; y < H; ++y) {
        // FreeImage keeps the bottom row first, so source row y goes to scan line H - 1 - y.
        // Without the flip the pictures would be upside down.
        BYTE* line = FreeImage_GetScanLine(bmp, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const uint32_t p = px[size_t(y) * W + x];
            // The FI_RGBA constants give each channel's byte position for the platform, so the
            // packed ARGB value is taken apart by shifts and not copied as a whole.
            line[x * 4 + FI_RGBA_RED] = BYTE(p >> 16);
            line[x * 4 + FI_RGBA_GREEN] = BYTE(p >> 8);
            line[x * 4 + FI_RGBA_BLUE] = BYTE(p);
            line[x * 4 + FI_RGBA_ALPHA] = BYTE(p >> 24);
        }
    }
    const std::string path = testsupport::outputDir() + "/views_" + name + ".png";
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bmp, path.c_str(), 0));
    FreeImage_Unload(bmp);
    FIBITMAP* back = FreeImage_Load(FIF_PNG, path.c_str(), 0);
    ASSERT_NE(back, nullptr) << path;
    EXPECT_EQ(int(FreeImage_GetWidth(back)), W);
    EXPECT_EQ(int(FreeImage_GetHeight(back)), H);
    FreeImage_Unload(back);
}

// A colourful scene: hue ramp across, brightness ramp down, a few rings.
Image scene(int w, int h)
{
    return enginetest::noisyImage(w, h, 11, 0.01f, [=](int x, int y, int c) {
        const float fx = float(x) / float(w), fy = float(y) / float(h);
        const float ring = 0.5f + 0.5f * std::sin(30.f * std::hypot(fx - 0.5f, fy - 0.5f));
        // Each channel's hue wave is shifted by a third of a period, which gives the colours. The
        // two weights add up to 1 and the brightness stays below 0.85, so before noise a sample
        // stays below about 55705.
        const float hue = 0.5f + 0.5f * std::sin(6.28318f * (fx + float(c) / 3.f));
        return 65535.f * (0.15f + 0.7f * fy) * (0.6f * hue + 0.4f * ring);
    });
}

TEST(ViewPictures, WritesReviewPictures)
{
    enginetest::KeepRunSettings keep;
    const Image a = scene(600, 400);
    // The same scene at 60 percent brightness, so the divider is visible as a step in brightness
    // while the details line up across it.
    const Image b = enginetest::noisyImage(600, 400, 12, 0.f, [&](int x, int y, int c) {
        return float(a[(size_t(y) * 600 + x) * 3 + size_t(c)]) * 0.6f;
    });

    std::vector<uint32_t> compare(400 * 300);
    ASSERT_EQ(MP_UI_previewCompareViewLumMode(400, 300, compare.data(), 600, 400, a.data(), 0.3f, 0.f, 0.7f, 1.f,
                                              0.25f, 0.6f, b.data(), 0, 0, 0, 2, 1),
              1);
    writePicture("compare", 400, 300, compare.data());

    std::vector<uint32_t> bar(256 * 24);
    ASSERT_EQ(MP_UI_previewCompareViewBarLumMode(256, 24, bar.data(), 1, 2, 0.3f, 0.7f), 1);
    writePicture("bar", 256, 24, bar.data());

    std::vector<uint32_t> histogram(270 * 160);
    // The histogram, panorama, position box and film strip calls report success as 0, while the
    // compare view and the bar report it as 1.
    ASSERT_EQ(MP_UI_calcHistogram(a.data(), histogram.data(), 270, 600, 400, 270, 160, 1, 1, 1, 1, 0, 1), 0);
    writePicture("histogram", 270, 160, histogram.data());

    const Image pano = enginetest::noisyImage(1024, 512, 13, 0.f, [](int x, int y, int c) {
        const bool grid = x % 64 < 3 || y % 64 < 3;
        return grid ? 60000.f : float(((x / 128 + y / 128) % 4) * 12000 + c * 3000);
    });
    std::vector<uint32_t> panorama(512 * 256);
    ASSERT_EQ(MP_MT_CalcPanoramaView(512, 256, 512, 1024, 512, pano.data(), 0.5f, 0.4f, 1.f, panorama.data()), 0);
    writePicture("panorama", 512, 256, panorama.data());

    const float values[16] = {0.3f, 0.4f, 0.7f, 0.6f, 0.5f, 0.2f, 0.8f, 0.9f, 0.1f, 0.5f, 0.5f, 0.5f, 0.f, 0.f, 0.f, 0.f};
    const char* modes[] = {"position", "direction", "triangle", "curve", "colour"};
    const Image thumb = scene(100, 100);
    // Exactly one of the five mode flags is set in each pass, in the same order as the names, so
    // the file name tells which mode was drawn.
    for (int m = 0; m < 5; ++m) {
        std::vector<uint32_t> box(100 * 100);
        ASSERT_EQ(MP_UI_positionBox(100, 100, thumb.data(), 100, 100, box.data(), values, 0x2E00, 0x2E00, 0x2E00, 0, 1,
                                    m == 0, m == 1, m == 2, m == 3, m == 4, 0, 0, 1),
                  0);
        writePicture(std::string("positionbox_") + modes[m], 100, 100, box.data());
    }

    const int savedBrush = MP_UI_GetBrushTypeMode();
    for (int type = 0; type < 5; ++type) {
        // The type has to be set before generating. The result arrives in the global
        // MP_Brush_buffer and not in a buffer of the test's own, so each shape is written out
        // before the next pass generates another.
        MP_UI_SetBrushTypeMode(type);
        MP_UI_BrushGenerateToBuffer(65, 65, 255, 200, 40, 2.f);
        ASSERT_NE(MP_Brush_buffer, nullptr);
        writePicture("brush_" + std::to_string(type), 65, 65, reinterpret_cast<const uint32_t*>(MP_Brush_buffer));
    }
    MP_UI_SetBrushTypeMode(savedBrush);

    std::vector<Image> frames;
    std::vector<const unsigned short*> ptrs;
    for (int k = 0; k < 5; ++k)
        frames.push_back(enginetest::noisyImage(300, 200, 20 + k, 0.f, [&](int x, int y, int c) {
            // Takes each second sample of the 600 x 400 scene; the highest indices are 598 and
            // 398, inside the image. The factor rises from 0.4 to 1.0 over the five frames, so
            // their order can be seen in the strip.
            return float(a[(size_t(y * 2) * 600 + size_t(x * 2)) * 3 + size_t(c)]) * (0.4f + 0.15f * float(k));
        }));
    // The pointers are collected once the list of frames is complete. They own nothing, so frames
    // must stay unchanged until the strip is drawn.
    for (const Image& f : frames)
        ptrs.push_back(f.data());
    std::vector<uint32_t> strip(600 * 60);
    ASSERT_EQ(MP_UI_previewSequenceTimeline(300, 200, 600, 60, 5, ptrs.data(), strip.data(), 1), 0);
    writePicture("filmstrip", 600, 60, strip.data());
}

} // namespace
