// Slider positions to absolute units for the paint settings, the brush record,
// and the kit-typed setters of the engine's effect record.
#include "tools/selectivepainter/sepa_records.h"

#include "tools/common/toollog.h"
#include "widgets/GUI_HelperMath.h"

#include <algorithm>

namespace {
// Slider fractions are limited to 0..1 when they are set and turned into absolute values only when
// GetParam takes its snapshot, so a later change of range needs no new slider value. A brush
// record is filled in one go by Set and judged by IsValid. Its image position and normalised size
// are what SetBrush hands to the effect record.
float clamp01(float v) { return Helper::MathClamp(v, 0.f, 1.f); }
}

void CSePa_PaintParam::Reset()
{
    // Minimum and maximum are equal until Init raises the maximum, so the slider has no effect on
    // the brush size before that.
    iBrushSizeMin = 2;
    iBrushSizeMax = 2;
    fOpacityMin = fEdgeDetectMin = fSoftnessMin = fToleranceMin = 0.f;
    fOpacityMax = fEdgeDetectMax = fSoftnessMax = fToleranceMax = 1.f;
    bRayCast = false;
    bPickLuminance = false;
    fBrushSizeRel = 0.495f;
    fOpacityRel = fEdgeDetectRel = fSoftnessRel = fToleranceRel = 0.5f;
}

void CSePa_PaintParam::Init(float relMax)
{
    // A share of 0.5 gives 512 pixels; 0 still gives 2, which keeps the maximum from falling below
    // the minimum, and shares above 1 stop at 1024.
    iBrushSizeMax = Helper::MathClamp(Helper::MathRound(relMax * 1024.f), 2, 1024);
    ToolLog::Write(QString("CSePa_BrushParam::Init() -> Brush size: %1 - %2").arg(iBrushSizeMin).arg(iBrushSizeMax));
}

void CSePa_PaintParam::SetBrushSizeRel(float rel)
{
    ToolLog::Write(QString("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(double(rel)));
    fBrushSizeRel = clamp01(rel);
}

void CSePa_PaintParam::SetOpacityRel(float rel) { fOpacityRel = clamp01(rel); }
void CSePa_PaintParam::SetEdgeDetectRel(float rel) { fEdgeDetectRel = clamp01(rel); }
void CSePa_PaintParam::SetSoftnessRel(float rel) { fSoftnessRel = clamp01(rel); }
void CSePa_PaintParam::SetToleranceRel(float rel) { fToleranceRel = clamp01(rel); }

// With the range 2..1024, slider position 0.5 gives 2 + 1022 * 0.5 = 513 pixels.
int CSePa_PaintParam::GetBrushSize() const { return Helper::MathLerp<int>(iBrushSizeMin, iBrushSizeMax, fBrushSizeRel); }

CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    p.iBrushMode = bRayCast ? 1 : 2;
    p.iBrushSize = GetBrushSize();
    p.iPickMode = bPickLuminance ? 2 : 1;
    // The factor is 1/1024, the share of the canvas width: 512 pixels become 0.5, and the smallest
    // brush of 2 still gives a value above 0, as IsValid demands.
    p.fBrushSizeNorm = clamp01(float(GetBrushSize()) * 0.0009765625f);
    p.fOpacity = Helper::MathLerp<float>(fOpacityMin, fOpacityMax, fOpacityRel);
    p.fEdgeDetect = Helper::MathLerp<float>(fEdgeDetectMin, fEdgeDetectMax, fEdgeDetectRel);
    p.fSoftness = Helper::MathLerp<float>(fSoftnessMin, fSoftnessMax, fSoftnessRel);
    p.fTolerance = Helper::MathLerp<float>(fToleranceMin, fToleranceMax, fToleranceRel);
    return p;
}

void SSePa_Brush::Reset()
{
    iSize = 0;
    fSizeNorm = 0.f;
    ptView = Helper::CPoint(-1, -1);
    ptImage = Helper::CPoint(-1, -1);
    imgBrush = QImage();
    bSet = false;
}

void SSePa_Brush::Set(const Helper::CPoint& view, const Helper::CPoint& image, int size, float sizeNorm,
                      const QImage& picture)
{
    Reset();
    ptView = view;
    ptImage = image;
    iSize = size;
    fSizeNorm = sizeNorm;
    imgBrush = picture;
    bSet = true;
}

bool SSePa_Brush::IsValid() const
{
    // Set stores its arguments unchecked; they are judged here, so a position of -1 or a null
    // picture makes a set brush invalid.
    return bSet && iSize >= 1 && fSizeNorm > 0.f && ptView.x() >= 0 && ptView.y() >= 0 && ptImage.x() >= 0 &&
           ptImage.y() >= 0 && !imgBrush.isNull();
}

void SSePa_Data::Reset()
{
    *this = SSePa_Data();
    // The default brush puts position -1,-1 and size 0 into the record.
    SetBrush(SSePa_Brush());
}

void SSePa_Data::SetImageResolution(const Helper::CSize& size)
{
    iImageWidth = size.width;
    iImageHeight = size.height;
}

void SSePa_Data::SetMaskResolution(const Helper::CSize& size)
{
    iMaskWidth = size.width;
    iMaskHeight = size.height;
}

void SSePa_Data::SetBrush(const SSePa_Brush& brush)
{
    iBrushX = brush.ptImage.x();
    iBrushY = brush.ptImage.y();
    fBrushSizeNorm = brush.fSizeNorm;
}
