// The painting records: brush-size limits and slider clamps of the paint
// settings, the brush's validity, and the effect record's reset and setters.
#include "tools/selectivepainter/sepa_records.h"
#include "tools/common/toollog.h"

#include <gtest/gtest.h>

namespace {

// Init turns the slider fraction into the largest brush size as a share of 1024, held between 2
// and 1024: 0.5 gives 512, 0 is raised to 2 and 3 is cut to 1024.
TEST(SePaPaintParam, InitLimitsTheLargestBrushToTheCanvas)
{
    struct Case {
        float rel;
        int max;
    };
    for (const Case c : {Case{0.f, 2}, Case{0.5f, 512}, Case{1.f, 1024}, Case{3.f, 1024}}) {
        // A fresh capture for each case, opened before the object exists. The whole list is
        // compared below, so a second line from the constructor or Init would fail, and the logged
        // limit is the clamped one.
        ToolLog::CCapture log;
        CSePa_PaintParam p;
        p.Init(c.rel);
        EXPECT_EQ(p.iBrushSizeMax, c.max) << c.rel;
        EXPECT_EQ(log.Lines(), QStringList{QString("CSePa_BrushParam::Init() -> Brush size: 2 - %1").arg(c.max)});
    }
    // The default slider position between 2 and 1024.
    CSePa_PaintParam p;
    p.Init(1.f);
    EXPECT_EQ(p.GetBrushSize(), 508);
    // The full slider gives the limit of 1024, and the normalised size is the brush size over
    // 1024, hence exactly 1.
    p.SetBrushSizeRel(1.f);
    EXPECT_EQ(p.GetParam().fBrushSizeNorm, 1.f);
    // Without room the brush stays at 2 wherever the slider is.
    CSePa_PaintParam flat;
    for (float rel : {0.f, 0.3f, 1.f}) {
        flat.SetBrushSizeRel(rel);
        EXPECT_EQ(flat.GetBrushSize(), 2);
    }
}

TEST(SePaPaintParam, SettersClampToTheSliderRange)
{
    using Setter = void (CSePa_PaintParam::*)(float);
    using Field = float CSePa_PaintParam::*;
    // Member pointers pair each setter with the field it writes, so a setter that stores into a
    // neighbour's field fails here as well.
    const std::pair<Setter, Field> rows[] = {
        {&CSePa_PaintParam::SetBrushSizeRel, &CSePa_PaintParam::fBrushSizeRel},
        {&CSePa_PaintParam::SetOpacityRel, &CSePa_PaintParam::fOpacityRel},
        {&CSePa_PaintParam::SetEdgeDetectRel, &CSePa_PaintParam::fEdgeDetectRel},
        {&CSePa_PaintParam::SetSoftnessRel, &CSePa_PaintParam::fSoftnessRel},
        {&CSePa_PaintParam::SetToleranceRel, &CSePa_PaintParam::fToleranceRel}};
    for (const auto& [set, field] : rows) {
        CSePa_PaintParam p;
        (p.*set)(1.5f);
        EXPECT_EQ(p.*field, 1.f);
        (p.*set)(-0.2f);
        EXPECT_EQ(p.*field, 0.f);
    }
    // The capture opens after the loop so that it sees just one call. The log shows the value
    // passed in, 1.5, although the field is clamped to 1.
    ToolLog::CCapture log;
    CSePa_PaintParam p;
    p.SetBrushSizeRel(1.5f);
    EXPECT_EQ(log.Lines(), QStringList{"CSePa_PaintParam::SetBrushSizeRel() -> 1.5"});
}

TEST(SePaPaintParam, SnapshotCarriesModesAndAbsoluteValues)
{
    CSePa_PaintParam p;
    p.SetOpacityRel(0.25f);
    p.SetToleranceRel(0.75f);
    CSePa_PaintParam::SParam s = p.GetParam();
    EXPECT_EQ(s.iBrushMode, 2);
    EXPECT_EQ(s.iPickMode, 1);
    EXPECT_EQ(s.iBrushSize, 2);
    // Init was not called, so the brush has its smallest size of 2, still measured against 1024
    // and not against its own limit.
    EXPECT_FLOAT_EQ(s.fBrushSizeNorm, 2.f / 1024.f);
    EXPECT_FLOAT_EQ(s.fOpacity, 0.25f);
    EXPECT_FLOAT_EQ(s.fEdgeDetect, 0.5f);
    EXPECT_FLOAT_EQ(s.fTolerance, 0.75f);
    p.EnableRayCast(true);
    p.EnablePickLuminance(true);
    // The snapshot is a value of its own, so it has to be taken again to see the switched modes:
    // ray cast turns brush mode 2 into 1, luminance turns pick mode 1 into 2.
    s = p.GetParam();
    EXPECT_EQ(s.iBrushMode, 1);
    EXPECT_EQ(s.iPickMode, 2);
    s.Reset();
    EXPECT_EQ(s.iBrushMode, 0);
    EXPECT_EQ(s.fOpacity, 0.f);
}

TEST(SePaBrush, ValidOnlyWhenSetInsideTheViewAndImage)
{
    // Only a non-null image is needed, so its pixels stay unset.
    const QImage picture(4, 4, QImage::Format_ARGB32);
    SSePa_Brush b;
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(b.ptImage, Helper::CPoint(-1, -1));
    // The valid base case, with both points on the lowest allowed coordinate. The cases after it
    // break one condition each: a negative view coordinate, a null image, a size of 0.
    b.Set({0, 0}, {0, 0}, 10, 10.f / 1024.f, picture);
    EXPECT_TRUE(b.IsValid());
    b.Set({-1, 3}, {0, 0}, 10, 10.f / 1024.f, picture);
    EXPECT_FALSE(b.IsValid());
    b.Set({1, 1}, {1, 1}, 10, 10.f / 1024.f, QImage());
    EXPECT_FALSE(b.IsValid());
    b.Set({1, 1}, {1, 1}, 0, 0.f, picture);
    EXPECT_FALSE(b.IsValid());
}

TEST(SePaData, ResetAndSetters)
{
    SSePa_Data d;
    // The fields are dirtied first, otherwise Reset could pass by doing nothing.
    d.iBrushX = 5;
    d.fBrushSizeNorm = 0.5f;
    d.aiTXT_TextureIdx[3] = 7;
    d.aiSTD_Active[2] = 1;
    d.Reset();
    EXPECT_EQ(d.iBrushX, -1);
    EXPECT_EQ(d.iBrushY, -1);
    EXPECT_EQ(d.fBrushSizeNorm, 0.f);
    EXPECT_EQ(d.aiSTD_Active[2], 0);
    // Texture indices reset to -1 while the active flags reset to 0, so clearing the whole record
    // to zero would not do.
    for (int i = 0; i < MP_SP_TEXTURE_MASKS; ++i)
        EXPECT_EQ(d.aiTXT_TextureIdx[i], -1) << i;

    const QImage picture(4, 4, QImage::Format_ARGB32);
    SSePa_Brush brush;
    // The two points differ to show that SetBrush takes the second one. It is passed on as (10,
    // 20) even though the picture is only 4 x 4.
    brush.Set({3, 4}, {10, 20}, 100, 100.f / 1024.f, picture);
    d.SetBrush(brush);
    EXPECT_EQ(d.iBrushX, 10);
    EXPECT_EQ(d.iBrushY, 20);
    EXPECT_FLOAT_EQ(d.fBrushSizeNorm, 100.f / 1024.f);
    // A brush that was never set must wipe the previous position, not leave (10, 20) standing.
    d.SetBrush(SSePa_Brush());
    EXPECT_EQ(d.iBrushX, -1);
    EXPECT_EQ(d.iBrushY, -1);
    EXPECT_EQ(d.fBrushSizeNorm, 0.f);

    d.SetImageResolution(Helper::CSize(64, 48));
    d.SetMaskResolution(Helper::CSize(32, 24));
    EXPECT_EQ(d.iImageWidth, 64);
    EXPECT_EQ(d.iImageHeight, 48);
    EXPECT_EQ(d.iMaskWidth, 32);
    EXPECT_EQ(d.iMaskHeight, 24);
}

} // namespace
