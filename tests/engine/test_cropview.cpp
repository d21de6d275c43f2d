// The caption shadow: a text pixel darkens its radius-5 neighbourhood by the
// non-text share of each pixel's mask window, text pixels and everything outside
// the widened text box or the crop stay as they were, and no read or write leaves
// the image or the mask (buffers are allocated to the exact size, so the
// sanitizer build catches any stray access).
#include "engine/views/MP_cropview.h"
#include "engine_fixture.h"

#include <gtest/gtest.h>
#include <array>
#include <cstdlib>
#include <random>

using enginetest::Image;

namespace {

// A crop rectangle of an image and its text mask (mask pixel (0, 0) at (x0, y0)).
struct Scene {
    int imgW, imgH;
    int x0, x1, y0, y1; // the crop, right and bottom exclusive
    int maskW, maskH;   // usually the crop's size
    Image image, mask;

    Scene(int w, int h, int cx0, int cx1, int cy0, int cy1, int mw = -1, int mh = -1)
        : imgW(w), imgH(h), x0(cx0), x1(cx1), y0(cy0), y1(cy1), maskW(mw < 0 ? cx1 - cx0 : mw),
          maskH(mh < 0 ? cy1 - cy0 : mh),
          image(enginetest::noisyImage(w, h, 7, 0.f,
                                       [](int x, int y, int c) { return float(30000 + 97 * x + 61 * y + 5000 * c); })),
          mask(size_t(maskW) * size_t(maskH) * 3, 0)
    {
    }
    void SetText(int ix, int iy) // image position
    {
        uint16_t* m = &mask[(size_t(iy - y0) * maskW + size_t(ix - x0)) * 3];
        m[0] = m[1] = m[2] = 65535;
    }
    bool IsText(int mx, int my) const
    {
        return mx >= 0 && my >= 0 && mx < maskW && my < maskH && mask[(size_t(my) * maskW + mx) * 3] != 0;
    }
    void Run(int tx0, int tx1, int ty0, int ty1)
    {
        MP_UI_calcCropViewShadowedText(image.data(), mask.data(), imgW, maskW, maskH, tx0, tx1, ty0, ty1, x0, x1, y0,
                                       y1);
    }
    uint16_t At(const Image& img, int x, int y, int c) const { return img[(size_t(y) * imgW + x) * 3 + c]; }
};

// The rule written out plainly: the widened, clipped box; per non-text pixel the
// clipped 11 x 11 window; w = trunc(non-text share x 256).
Image Reference(const Scene& s, int tx0, int tx1, int ty0, int ty1)
{
    Image out = s.image;
    const auto clamp = [](int v, int a, int b) { return std::min(b, std::max(a, v)); };
    const int wx0 = std::max(0, clamp(tx0 - 5, s.x0, s.x1)), wx1 = std::min(s.imgW, clamp(tx1 + 5, s.x0, s.x1));
    const int wy0 = std::max(0, clamp(ty0 - 5, s.y0, s.y1)), wy1 = clamp(ty1 + 5, s.y0, s.y1);
    for (int y = wy0; y < wy1; ++y)
        for (int x = wx0; x < wx1; ++x) {
            const int mx = x - s.x0, my = y - s.y0;
            if (s.IsText(mx, my))
                continue;
            int count = 0, area = 0;
            for (int ky = std::max(0, my - 5); ky <= std::min(my + 5, s.maskH - 1); ++ky)
                for (int kx = std::max(0, mx - 5); kx <= std::min(mx + 5, s.maskW - 1); ++kx) {
                    ++area;
                    count += s.IsText(kx, ky);
                }
            if (area == 0)
                continue;
            const int w = int(float(area - count) / float(area) * 256.f);
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = out[(size_t(y) * s.imgW + x) * 3 + c];
                v = uint16_t((unsigned(w) * v) >> 8);
            }
        }
    return out;
}

class CropViewShadow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { MP_UI_SetIdealThreadCount(GetParam()); }
    enginetest::KeepRunSettings keep_;
};

TEST_P(CropViewShadow, SingleTextPixelDarkensItsNeighbourhoodByTheNonTextShare)
{
    Scene s(40, 30, 5, 35, 4, 26);
    s.SetText(20, 15);
    const Image before = s.image;
    s.Run(20, 21, 15, 16);
    const unsigned w = unsigned(120.f / 121.f * 256.f); // one text pixel in a full 11 x 11 window
    ASSERT_EQ(w, 253u);
    for (int y = 0; y < s.imgH; ++y)
        for (int x = 0; x < s.imgW; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool near = std::abs(x - 20) <= 5 && std::abs(y - 15) <= 5 && !(x == 20 && y == 15);
                const uint16_t expected = near ? uint16_t((w * s.At(before, x, y, c)) >> 8) : s.At(before, x, y, c);
                ASSERT_EQ(s.At(s.image, x, y, c), expected) << x << "," << y << " c" << c;
            }
}

TEST_P(CropViewShadow, MatchesThePlainRuleForTextCutByTheCropEdges)
{
    // Text scattered over the whole crop, touching its edges, so windows are cut
    // on every side and the widened box runs into the crop's limits.
    Scene s(48, 36, 3, 45, 2, 33);
    std::mt19937 rng(11);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            if (rng() % 7 == 0)
                s.SetText(x, y);
    for (auto box : {std::array<int, 4>{3, 45, 2, 33}, std::array<int, 4>{10, 20, 30, 33},
                     std::array<int, 4>{-20, 8, -9, 4}, std::array<int, 4>{40, 90, 20, 70}}) {
        Scene run = s;
        const Image expected = Reference(run, box[0], box[1], box[2], box[3]);
        run.Run(box[0], box[1], box[2], box[3]);
        ASSERT_EQ(run.image, expected) << box[0] << " " << box[1] << " " << box[2] << " " << box[3];
        // Outside the crop nothing changes.
        for (int y = 0; y < s.imgH; ++y)
            for (int x = 0; x < s.imgW; ++x) {
                if (x >= s.x0 && x < s.x1 && y >= s.y0 && y < s.y1)
                    continue;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(run.At(run.image, x, y, c), s.At(s.image, x, y, c));
            }
    }
}

TEST_P(CropViewShadow, TextAtTheImageCornersReadsNothingOutside)
{
    // The crop is the whole image; text in two corners and the box beyond the image.
    Scene s(16, 12, 0, 16, 0, 12);
    s.SetText(0, 0);
    s.SetText(15, 11);
    const Image expected = Reference(s, -3, 19, -3, 15);
    s.Run(-3, 19, -3, 15);
    EXPECT_EQ(s.image, expected);
    // The pixel right of the corner text: its window is cut to columns 0..6 and
    // rows 0..5, 42 pixels with one text pixel.
    const Image plain = enginetest::noisyImage(16, 12, 7, 0.f, [](int x, int y, int c) {
        return float(30000 + 97 * x + 61 * y + 5000 * c);
    });
    const unsigned w = unsigned(41.f / 42.f * 256.f);
    EXPECT_EQ(s.At(s.image, 1, 0, 0), uint16_t((w * s.At(plain, 1, 0, 0)) >> 8));
    EXPECT_EQ(s.At(s.image, 0, 0, 0), s.At(plain, 0, 0, 0));
}

TEST_P(CropViewShadow, LimitsBeyondTheImageAndAMaskSmallerThanTheCropStayInside)
{
    // The crop claims columns past the image's width and the mask covers only part
    // of the crop: columns are cut at the image, windows at the mask.
    Scene s(20, 14, 2, 26, 1, 14, 9, 6);
    s.SetText(6, 3);
    s.SetText(10, 6); // the mask's last column and row
    const Image before = s.image;
    s.Run(0, 30, 0, 14);
    Scene ref(20, 14, 2, 26, 1, 14, 9, 6);
    ref.SetText(6, 3);
    ref.SetText(10, 6);
    EXPECT_EQ(s.image, Reference(ref, 0, 30, 0, 14));
    // A pixel beyond the mask but within 5 of its text is shaded (its window is
    // cut to the mask); one farther away is not.
    EXPECT_LT(s.At(s.image, 12, 6, 0), s.At(before, 12, 6, 0));
    EXPECT_EQ(s.At(s.image, 17, 6, 0), s.At(before, 17, 6, 0));
    EXPECT_EQ(s.At(s.image, 10, 6, 0), s.At(before, 10, 6, 0));
}

TEST_P(CropViewShadow, EmptyOrInvertedBoxesAndMissingBuffersChangeNothing)
{
    Scene s(30, 20, 0, 30, 0, 20);
    s.SetText(15, 10);
    const Image before = s.image;
    s.Run(30, 0, 20, 0); // the writer's box before any text was found: widened, still empty
    EXPECT_EQ(s.image, before);
    Scene none(30, 20, 0, 30, 0, 20);
    none.Run(0, 30, 0, 20); // no text pixel: every weight is 256
    EXPECT_EQ(none.image, before);
    MP_UI_calcCropViewShadowedText(nullptr, s.mask.data(), 30, 30, 20, 0, 30, 0, 20, 0, 30, 0, 20);
    MP_UI_calcCropViewShadowedText(s.image.data(), nullptr, 30, 30, 20, 0, 30, 0, 20, 0, 30, 0, 20);
    MP_UI_calcCropViewShadowedText(s.image.data(), s.mask.data(), 30, 0, 20, 0, 30, 0, 20, 0, 30, 0, 20);
    EXPECT_EQ(s.image, before);
    Scene inverted = s;
    inverted.x0 = 30;
    inverted.x1 = 0; // limits the wrong way round: nothing to work on
    inverted.Run(0, 30, 0, 20);
    EXPECT_EQ(inverted.image, before);
}

INSTANTIATE_TEST_SUITE_P(Threads, CropViewShadow, ::testing::Values(1, 3));

} // namespace
