// The RAW adjust module's composed geometry correction.
#include <cmath>
#include <vector>

#include "engine/MP_interpol.h"
#include "engine/blur/MP_remap.h"
#include "remap_fixture.h"

namespace {

using namespace remaptest;
namespace R = RAWGeometryRows;

// The record the RAW adjust chain hands over with every value neutral: fitting
// off, zoom offset 0, the centre in the middle.
MP_Params neutral()
{
    MP_Params p;
    testsupport::clearParams(p);
    p.previewscalingfactor = 1.f;
    for (int32_t row : {R::Lens, R::Vertical, R::Horizontal, R::Rotation, R::Aspect})
        MP_value(p, row) = 0.5f;
    MP_row(p, R::Shift)[0] = MP_row(p, R::Shift)[1] = 0.5f;
    MP_row(p, R::Centre)[0] = MP_row(p, R::Centre)[1] = 0.5f;
    for (int i = 0; i < 4; ++i)
        MP_row(p, R::Trapezoid)[i] = 0.5f;
    return p;
}

// A picture with no black pixel anywhere.
Image bright(int w, int h)
{
    return picture(w, h, [](int x, int y, int c) { return 9000.f + float((x * 7 + y * 13 + c * 5) % 40) * 700.f; });
}

// Black pixels of an output.
int blackPixels(const Image& img)
{
    int n = 0;
    for (size_t i = 0; i + 2 < img.size(); i += 3)
        n += img[i] == 0 && img[i + 1] == 0 && img[i + 2] == 0;
    return n;
}

// The expected pixel of a pure scaling about the centre by the factors fx, fy
// (the source offset is the destination offset times the factor).
Image scaledAboutCentre(const Image& src, int w, int h, float fx, float fy)
{
    Image out(src.size(), 0);
    const float cx = 0.5f * float(w), cy = 0.5f * float(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float xs = (float(x) - cx) * fx + cx, ys = (float(y) - cy) * fy + cy;
            if (xs >= 0.f && ys >= 0.f && xs < float(w - 1) && ys < float(h - 1))
                MP_floatToPixel(MP_tex2D16intBilinear(w, h, src.data(), xs, ys), out.data() + (size_t(y) * w + x) * 3);
        }
    return out;
}

class RAWGeometryTest : public RemapTest {};

TEST_F(RAWGeometryTest, NeutralValuesMagnifyByTheRimFactorWithoutABlackEdge)
{
    const int w = 40, h = 30;
    const Image src = ramp(w, h);
    const Image out = run(MP_calcPixelRAWGeometry, neutral(), src, w, h);
    EXPECT_EQ(blackPixels(out), 0);
    EXPECT_LE(largestDifference(out, scaledAboutCentre(src, w, h, 0.9995f, 0.9995f)), 2);
}

// Aspect at its ends: x offsets divided by 1 + aspect, y offsets multiplied by it.
TEST_F(RAWGeometryTest, AspectEndsStretchOneDirectionAndShrinkTheOther)
{
    const int w = 48, h = 36;
    const Image src = ramp(w, h);
    struct Case {
        float control;
        float a; // 1 + aspect
    };
    for (const Case c : {Case{1.f, 1.2f}, Case{0.f, 0.8f}}) {
        MP_Params p = neutral();
        MP_value(p, R::Aspect) = c.control;
        const Image out = run(MP_calcPixelRAWGeometry, p, src, w, h);
        EXPECT_LE(largestDifference(out, scaledAboutCentre(src, w, h, 0.9995f / c.a, 0.9995f * c.a)), 2)
            << "control " << c.control;
    }
}

// The zoom offset adds to the fitted (or unit) zoom: offset 0.5 shows 1/1.5.
TEST_F(RAWGeometryTest, TheZoomOffsetAddsToTheUnitZoom)
{
    const int w = 40, h = 30;
    const Image src = ramp(w, h);
    MP_Params p = neutral();
    MP_value(p, R::Zoom) = 0.5f;
    const Image out = run(MP_calcPixelRAWGeometry, p, src, w, h);
    EXPECT_LE(largestDifference(out, scaledAboutCentre(src, w, h, 0.9995f / 1.5f, 0.9995f / 1.5f)), 2);
}

// A rotation of 10 degrees (control 0) leaves black corners unless the zoom is
// fitted; fitted, the frame is full and the picture is magnified only as much
// as the turn needs (a 10-degree turn of a 4:3 frame needs about 1.31).
TEST_F(RAWGeometryTest, FittingARotationLeavesNoBlackCorner)
{
    const int w = 64, h = 48;
    const Image src = bright(w, h);
    MP_Params p = neutral();
    MP_value(p, R::Rotation) = 0.f;
    const Image turned = run(MP_calcPixelRAWGeometry, p, src, w, h);
    EXPECT_GT(blackPixels(turned), 20);
    EXPECT_EQ(turned[0], 0) << "the top left corner maps outside";

    MP_value(p, R::AutoFit) = 1.f;
    const Image fitted = run(MP_calcPixelRAWGeometry, p, src, w, h);
    EXPECT_EQ(blackPixels(fitted), 0);
    // The fitted zoom is the smallest that fills the frame: slightly less shows black.
    MP_value(p, R::AutoFit) = 0.f;
    const float c = std::cos(3.1415927f / 18.f), s = std::sin(3.1415927f / 18.f);
    const float needed = c + s * float(w) / float(h); // the rotated frame's corners inside
    MP_value(p, R::Zoom) = needed * 0.97f - 1.f;
    EXPECT_GT(blackPixels(run(MP_calcPixelRAWGeometry, p, src, w, h)), 0);
}

// Fitting with everything neutral finds a zoom just above 0.9995: the picture is
// very nearly the source.
TEST_F(RAWGeometryTest, FittingNeutralValuesLeavesThePictureNearlyUnscaled)
{
    const int w = 40, h = 30;
    const Image src = ramp(w, h);
    MP_Params p = neutral();
    MP_value(p, R::AutoFit) = 1.f;
    const Image out = run(MP_calcPixelRAWGeometry, p, src, w, h);
    EXPECT_EQ(blackPixels(out), 0);
    EXPECT_LE(largestDifference(out, floatView(src)), 40);
}

// One-pixel-wide and one-pixel-high images: the source comes out, no black and
// no division by zero; with fitting on as well.
TEST_F(RAWGeometryTest, OnePixelDimensionsGiveTheSource)
{
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{1, 9}, Size{9, 1}, Size{1, 1}}) {
        const Image src = picture(s.w, s.h, [](int x, int y, int c) { return 20000.f + float(x + y) * 3.f + c; });
        for (float fit : {0.f, 1.f}) {
            MP_Params p = neutral();
            MP_value(p, R::AutoFit) = fit;
            const Image out = run(MP_calcPixelRAWGeometry, p, src, s.w, s.h);
            EXPECT_EQ(blackPixels(out), 0) << s.w << "x" << s.h << " fit " << fit;
            EXPECT_LE(largestDifference(out, src), 4) << s.w << "x" << s.h << " fit " << fit;
        }
    }
}

// A centre far outside makes the perspective's logarithm fail: those pixels are
// black, and no NaN is ever converted to an integer.
TEST_F(RAWGeometryTest, ANonPositiveLogarithmGivesBlackNotGarbage)
{
    const int w = 32, h = 24;
    const Image src = bright(w, h);
    MP_Params p = neutral();
    MP_value(p, R::Vertical) = 1.f; // vertical 0.5: the argument is (Y - Cy) / (2H) + 1
    MP_row(p, R::Centre)[1] = 2.5f; // Cy = 2.5H: rows above H / 2 fail
    const Image out = run(MP_calcPixelRAWGeometry, p, src, w, h);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(at(out, w, x, y)[0] + at(out, w, x, y)[1] + at(out, w, x, y)[2], 0) << x << ", " << y;
}

// The chain's in-place call equals the run against two buffers, and the task
// count does not change the result, fitting included.
TEST_F(RAWGeometryTest, InPlaceAndAnyTaskCountGiveTheSameResult)
{
    const int w = 53, h = 300;
    const Image src = bright(w, h);
    MP_Params p = neutral();
    MP_value(p, R::Rotation) = 0.2f;
    MP_value(p, R::Lens) = 0.8f;
    MP_value(p, R::Vertical) = 0.3f;
    MP_row(p, R::Trapezoid)[0] = 0.7f;
    MP_row(p, R::Trapezoid)[1] = 0.35f;
    MP_row(p, R::Trapezoid)[2] = 0.2f;
    MP_row(p, R::Trapezoid)[3] = 0.9f;
    MP_value(p, R::AutoFit) = 1.f;
    const Image reference = run(MP_calcPixelRAWGeometry, p, src, w, h);
    EXPECT_EQ(runInPlace(MP_calcPixelRAWGeometry, p, src, w, h), reference);
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(run(MP_calcPixelRAWGeometry, p, src, w, h), reference) << threads << " tasks";
    }
}

TEST_F(RAWGeometryTest, AFailedScratchBufferGivesMinusOneAndAnUntouchedDestination)
{
    const int w = 16, h = 12;
    const Image src = ramp(w, h);
    MP_ClearBuffer();
    MP_failMemoryAfter(0);
    int32_t r = 0;
    const Image out = run(MP_calcPixelRAWGeometry, neutral(), src, w, h, &r);
    MP_failMemoryAfter(-1);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(out, Image(src.size(), 12345));
}

} // namespace
